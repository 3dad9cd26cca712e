/*
 * Extracts one named stream from a compound file, a container cut into sectors that are linked
 * through an allocation table (FAT). open() checks the header and gathers the FAT into m_fat, and
 * must succeed before stream() is called. stream() reads the directory, finds the entry and has
 * entryStream() collect its data from regular sectors or from the mini stream. Both ways go
 * through chain(), which stops at bad links and refuses loops. Reads outside the data give all
 * ones, which counts as an end mark in a chain.
 */
#include "platform/CompoundFile.h"

#include <QList>
#include <QString>

#include <optional>
#include <vector>

namespace platform {
namespace {

// Numbers from here up are marks, such as end of chain or unused, and not sectors.
constexpr quint32 kMaxRegularSector = 0xFFFFFFFA;
constexpr int kHeaderFatEntries = 109;

class CompoundFile {
public:
    explicit CompoundFile(const QByteArray &data) : m_data(data) {}

    bool open() {
        // The header's FAT list ends at 0x4C + 4 * 109 = 512, so all header fields read later lie
        // within this size.
        if (m_data.size() < 512)
            return false;
        m_sectorShift = u16(0x1E);
        m_miniShift = u16(0x20);
        // The shifts come from the file and must be bounded before anything is shifted by them.
        // The lower limit makes a sector hold at least one directory entry of 128 bytes.
        if (m_sectorShift < 7 || m_sectorShift > 16 || m_miniShift > m_sectorShift)
            return false;
        m_cutoff = u32(0x38);
        // Every chain and list below is bounded by the sectors the file really has.
        m_sectors = quint32(std::max<qint64>((m_data.size() >> m_sectorShift) - 1, 0));
        const std::optional<QList<quint32>> fatSectors = fatSectorList();
        if (!fatSectors)
            return false;
        const int perSector = int(sectorSize() / 4);
        for (quint32 sector : *fatSectors) {
            // Unused places in the FAT list carry a mark and are passed over.
            if (sector >= kMaxRegularSector)
                continue;
            const qint64 at = sectorOffset(sector);
            if (at < 0)
                return false;
            // The position in m_fat is the sector number, so the FAT sectors must be added in list
            // order. The last one usually has more entries than the file has sectors; the surplus
            // is dropped.
            for (int i = 0; i < perSector && quint32(m_fat.size()) < m_sectors; ++i)
                m_fat.append(u32(at + 4 * i));
        }
        return true;
    }

    QByteArray stream(const QStringList &names) {
        const std::optional<QByteArray> dir = regularChain(u32(0x30));
        if (!dir || dir->size() < 128)
            return {};
        // Entries are read in stored order, without following the directory's tree. The first
        // stream bearing any of the names wins, whatever the order of `names`; case matters.
        for (qsizetype at = 0; at + 128 <= dir->size(); at += 128) {
            const QString name = entryName(*dir, at);
            if ((*dir)[at + 66] == 2 && names.contains(name))
                return entryStream(*dir, at).value_or(QByteArray());
        }
        return {};
    }

private:
    qint64 sectorSize() const { return qint64(1) << m_sectorShift; }

    qint64 sectorOffset(quint32 sector) const {
        // The header takes the place of one sector, hence the + 1: with 512-byte sectors, sector 0
        // starts at 512. A sector that does not fit wholly in the file gives -1.
        const qint64 at = (qint64(sector) + 1) << m_sectorShift;
        return at + sectorSize() <= m_data.size() ? at : -1;
    }

    quint16 u16(qint64 at) const { return quint16(littleEndian(m_data, at, 2)); }
    quint32 u32(qint64 at) const { return littleEndian(m_data, at, 4); }
    static quint32 u32Of(const QByteArray &bytes, qint64 at) { return littleEndian(bytes, at, 4); }

    static QString entryName(const QByteArray &dir, qsizetype at) {
        const int length = int(littleEndian(dir, at + 64, 2));
        // The stored length is in bytes and includes the closing zero: 18 means 8 characters. The
        // clamp keeps a wrong length within the name's 64 bytes.
        const int chars = std::clamp(length / 2 - 1, 0, 31);
        return QString::fromUtf16(reinterpret_cast<const char16_t *>(dir.constData() + at), chars);
    }

    // The FAT's own sectors: 109 in the header, the rest in the DIFAT sector chain, whose last
    // entry links on. No file has more FAT sectors than sectors; a DIFAT sector seen twice is
    // damage.
    std::optional<QList<quint32>> fatSectorList() const {
        QList<quint32> sectors;
        for (int i = 0; i < kHeaderFatEntries; ++i)
            sectors.append(u32(0x4C + 4 * i));
        const int perSector = int(sectorSize() / 4);
        std::vector<bool> seen(m_sectors, false);
        for (quint32 difat = u32(0x44); difat < kMaxRegularSector;) {
            const qint64 at = sectorOffset(difat);
            if (at < 0 || difat >= m_sectors || seen[difat] || quint32(sectors.size()) > m_sectors)
                return std::nullopt;
            seen[difat] = true;
            for (int i = 0; i < perSector - 1; ++i)
                sectors.append(u32(at + 4 * i));
            // With 512-byte sectors, entries 0 to 126 name FAT sectors and entry 127 names the
            // next DIFAT sector.
            difat = u32(at + 4 * (perSector - 1));
        }
        return sectors;
    }

    // Follows a chain of `unit`-sized pieces of `source` through `table`. A link outside the
    // table ends it; a piece met twice means the chain loops, and the file is damaged.
    template <typename Offset>
    static std::optional<QByteArray> chain(quint32 start, const QList<quint32> &table,
                                           const QByteArray &source, qint64 unit, Offset offsetOf) {
        QByteArray out;
        std::vector<bool> seen(size_t(table.size()), false);
        for (quint32 sector = start; sector < kMaxRegularSector; sector = table[sector]) {
            const qint64 at = offsetOf(sector);
            // offsetOf gets the number before it is checked against the table, so it must return
            // -1 itself for a piece outside the source. What was gathered up to a bad link is
            // still returned, so a cut-off file can give a shortened stream.
            if (at < 0 || sector >= quint32(table.size()))
                break;
            if (seen[sector])
                return std::nullopt;
            seen[sector] = true;
            out.append(source.constData() + at, unit);
        }
        return out;
    }

    std::optional<QByteArray> regularChain(quint32 start) const {
        return chain(start, m_fat, m_data, sectorSize(),
                     [this](quint32 s) { return sectorOffset(s); });
    }

    std::optional<QByteArray> entryStream(const QByteArray &dir, qsizetype at) const {
        const quint32 start = u32Of(dir, at + 116);
        const quint32 size = u32Of(dir, at + 120);
        // The size decides where `start` points: into the FAT from the cutoff up, into the mini
        // FAT below it. Chains come in whole pieces, so the padding is cut: 5000 bytes fill ten
        // 512-byte sectors, 5120 bytes, and left() drops 120.
        if (size >= m_cutoff) {
            const auto data = regularChain(start);
            return data ? std::optional<QByteArray>(data->left(size)) : std::nullopt;
        }
        // Small streams live in the mini stream, which is the root entry's own stream.
        const auto mini = regularChain(u32Of(dir, 116));
        const auto miniFatBytes = regularChain(u32(0x3C));
        if (!mini || !miniFatBytes)
            return std::nullopt;
        const qint64 unit = qint64(1) << m_miniShift;
        QList<quint32> miniFat;
        // Takes no more entries than the mini stream has pieces: 1024 bytes in units of 64 allow
        // 16.
        for (qsizetype i = 0; i + 4 <= miniFatBytes->size() && i / 4 * unit < mini->size(); i += 4)
            miniFat.append(u32Of(*miniFatBytes, i));
        const auto data = chain(start, miniFat, *mini, unit, [&](quint32 s) {
            // Mini pieces are counted from the start of the mini stream, with no header before
            // them: piece 3 of 64 bytes is at 192.
            const qint64 off = qint64(s) * unit;
            return off + unit <= mini->size() ? off : -1;
        });
        return data ? std::optional<QByteArray>(data->left(size)) : std::nullopt;
    }

    // A reference, not a copy: the caller's array must outlive this object.
    const QByteArray &m_data;
    int m_sectorShift = 9;
    int m_miniShift = 6;
    quint32 m_cutoff = 4096;
    quint32 m_sectors = 0;
    QList<quint32> m_fat; // one entry per sector of the file at the most
};

} // namespace

// Reads up to 4 bytes, lowest first: 34 12 gives 0x1234. The cast to quint8 keeps bytes from 0x80
// up from being sign-extended. A read outside the array gives all ones, which open() refuses as a
// shift and chain() takes as the end.
quint32 littleEndian(const QByteArray &bytes, qint64 at, int width) {
    if (at < 0 || at + width > bytes.size())
        return 0xFFFFFFFF;
    quint32 value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | quint8(bytes[at + i]);
    return value;
}

// An empty result can mean a damaged file, a missing stream or a stream of no bytes; the caller
// cannot tell them apart.
QByteArray compoundFileStream(const QByteArray &file, const QStringList &names) {
    CompoundFile compound(file);
    return compound.open() ? compound.stream(names) : QByteArray();
}

} // namespace platform
