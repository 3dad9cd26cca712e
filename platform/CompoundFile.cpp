#include "platform/CompoundFile.h"

#include <QList>
#include <QString>

namespace platform {
namespace {

constexpr quint32 kMaxRegularSector = 0xFFFFFFFA;

class CompoundFile {
public:
    explicit CompoundFile(const QByteArray &data) : m_data(data) {}

    bool open() {
        if (m_data.size() < 512)
            return false;
        m_sectorShift = u16(0x1E);
        m_miniShift = u16(0x20);
        if (m_sectorShift < 7 || m_sectorShift > 16 || m_miniShift > m_sectorShift)
            return false;
        m_cutoff = u32(0x38);
        QList<quint32> fatSectors;
        for (int i = 0; i < 109; ++i)
            fatSectors.append(u32(0x4C + 4 * i));
        quint32 difat = u32(0x44);
        const int perSector = int(sectorSize() / 4);
        for (int guard = 0; difat < kMaxRegularSector && guard < 1 << 16; ++guard) {
            const qint64 at = sectorOffset(difat);
            if (at < 0)
                return false;
            for (int i = 0; i < perSector - 1; ++i)
                fatSectors.append(u32(at + 4 * i));
            difat = u32(at + 4 * (perSector - 1));
        }
        for (quint32 sector : fatSectors) {
            if (sector >= kMaxRegularSector)
                continue;
            const qint64 at = sectorOffset(sector);
            if (at < 0)
                return false;
            for (int i = 0; i < perSector; ++i)
                m_fat.append(u32(at + 4 * i));
        }
        return true;
    }

    QByteArray stream(const QStringList &names) {
        const QByteArray dir = chain(u32(0x30), m_fat, m_data, sectorSize(),
                                     [this](quint32 s) { return sectorOffset(s); });
        if (dir.size() < 128)
            return {};
        for (qsizetype at = 0; at + 128 <= dir.size(); at += 128) {
            const QString name = entryName(dir, at);
            if (dir[at + 66] == 2 && names.contains(name))
                return entryStream(dir, at);
        }
        return {};
    }

private:
    qint64 sectorSize() const { return qint64(1) << m_sectorShift; }

    qint64 sectorOffset(quint32 sector) const {
        const qint64 at = (qint64(sector) + 1) << m_sectorShift;
        return at + sectorSize() <= m_data.size() ? at : -1;
    }

    quint16 u16(qint64 at) const { return quint16(littleEndian(m_data, at, 2)); }
    quint32 u32(qint64 at) const { return littleEndian(m_data, at, 4); }
    static quint32 u32Of(const QByteArray &bytes, qint64 at) { return littleEndian(bytes, at, 4); }

    static QString entryName(const QByteArray &dir, qsizetype at) {
        const int length = int(littleEndian(dir, at + 64, 2));
        const int chars = std::clamp(length / 2 - 1, 0, 31);
        return QString::fromUtf16(reinterpret_cast<const char16_t *>(dir.constData() + at), chars);
    }

    // Follows a sector chain through `table`; a loop or a broken link ends it.
    template <typename Offset>
    static QByteArray chain(quint32 start, const QList<quint32> &table, const QByteArray &source,
                            qint64 unit, Offset offsetOf) {
        QByteArray out;
        quint32 sector = start;
        for (qsizetype guard = 0; sector < kMaxRegularSector && guard <= table.size(); ++guard) {
            const qint64 at = offsetOf(sector);
            if (at < 0 || sector >= quint32(table.size()))
                break;
            out.append(source.constData() + at, unit);
            sector = table[sector];
        }
        return out;
    }

    QByteArray entryStream(const QByteArray &dir, qsizetype at) {
        const quint32 start = u32Of(dir, at + 116);
        const quint32 size = u32Of(dir, at + 120);
        if (size >= m_cutoff)
            return chain(start, m_fat, m_data, sectorSize(),
                         [this](quint32 s) { return sectorOffset(s); })
                .left(size);
        // Small streams live in the mini stream, which is the root entry's own stream.
        const QByteArray mini = chain(u32Of(dir, 116), m_fat, m_data, sectorSize(),
                                      [this](quint32 s) { return sectorOffset(s); });
        const QByteArray miniFatBytes = chain(u32(0x3C), m_fat, m_data, sectorSize(),
                                              [this](quint32 s) { return sectorOffset(s); });
        QList<quint32> miniFat;
        for (qsizetype i = 0; i + 4 <= miniFatBytes.size(); i += 4)
            miniFat.append(u32Of(miniFatBytes, i));
        const qint64 unit = qint64(1) << m_miniShift;
        return chain(start, miniFat, mini, unit,
                     [&](quint32 s) {
                         const qint64 off = qint64(s) * unit;
                         return off + unit <= mini.size() ? off : -1;
                     })
            .left(size);
    }

    const QByteArray &m_data;
    int m_sectorShift = 9;
    int m_miniShift = 6;
    quint32 m_cutoff = 4096;
    QList<quint32> m_fat;
};

} // namespace

quint32 littleEndian(const QByteArray &bytes, qint64 at, int width) {
    if (at < 0 || at + width > bytes.size())
        return 0xFFFFFFFF;
    quint32 value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | quint8(bytes[at + i]);
    return value;
}

QByteArray compoundFileStream(const QByteArray &file, const QStringList &names) {
    CompoundFile compound(file);
    return compound.open() ? compound.stream(names) : QByteArray();
}

} // namespace platform
