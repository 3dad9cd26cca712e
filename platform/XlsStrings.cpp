/*
 * Decodes the text of BIFF records. readSharedStringTable() walks the joined SST data with a
 * cursor that goes from string to string and uses the recorded start offsets to notice where a
 * CONTINUE record begins. The bytes become characters in biffChars(), which gives nothing for a
 * span outside the stated end.
 */
#include "platform/XlsStrings.h"

#include "platform/CompoundFile.h"
#include "shared/GbkCodec.h"

#include <algorithm>

namespace platform {
namespace {

class SstCursor {
public:
    explicit SstCursor(const ContinuedData &sst) : m_sst(sst) {}

    bool atEnd() const { return m_pos >= m_sst.data.size(); }

    bool readString(QString &text) {
        const quint32 count = u(2);
        const quint32 flags = u(1);
        const quint32 runs = (flags & 0x08) ? u(2) : 0;
        const quint32 extra = (flags & 0x04) ? u(4) : 0;
        if (m_pos > m_sst.data.size())
            return false;
        text.clear();
        bool wide = flags & 0x01;
        // The string's header ended exactly at a record's end, so a flags byte stands before the
        // first character. An empty string has no characters and so no such byte.
        if (count > 0 && std::binary_search(m_sst.starts.begin(), m_sst.starts.end(), m_pos) &&
            m_pos < m_sst.data.size())
            wide = quint8(m_sst.data[m_pos++]) & 0x01; // the characters start in the next record
        qsizetype left = count;
        while (left > 0) {
            const qsizetype width = wide ? 2 : 1;
            // At most the characters up to this record's end: with 10 wide characters left and 6
            // bytes in the record, 3 are taken and 7 remain for the next one.
            const qsizetype take = std::min(left, (segmentEnd() - m_pos) / width);
            if (take <= 0 && m_pos >= m_sst.data.size())
                return false;
            text += biffChars(m_sst.data, m_pos, take, wide, m_sst.data.size());
            m_pos += take * width;
            left -= take;
            if (left > 0) {
                if (m_pos >= m_sst.data.size())
                    return false;
                wide = quint8(m_sst.data[m_pos++]) & 0x01; // run-on characters: fresh flags
            }
        }
        // The formatting runs, 4 bytes each, and the extra block follow the characters. Without
        // this skip the next string would be read from inside them.
        m_pos += qsizetype(runs) * 4 + qsizetype(extra);
        return m_pos <= m_sst.data.size();
    }

private:
    quint32 u(int width) {
        const quint32 value = littleEndian(m_sst.data, m_pos, width);
        m_pos += width;
        return value;
    }

    // The starts are in ascending order; a table of many CONTINUE records stays linear.
    qsizetype segmentEnd() const {
        const auto next = std::upper_bound(m_sst.starts.begin(), m_sst.starts.end(), m_pos);
        return next == m_sst.starts.end() ? m_sst.data.size() : *next;
    }

    const ContinuedData &m_sst;
    qsizetype m_pos = 8; // after the total and unique counts
};

} // namespace

QList<QString> readSharedStringTable(const ContinuedData &sst) {
    QList<QString> strings;
    // Cells refer to strings by position, so reading ends at a bad string; leaving it out would
    // shift those after it.
    const quint32 unique = littleEndian(sst.data, 4, 4);
    SstCursor cursor(sst);
    QString text;
    while (quint32(strings.size()) < unique && !cursor.atEnd() && cursor.readString(text))
        strings.append(text);
    return strings;
}

QString biffChars(const QByteArray &bytes, qsizetype at, qsizetype count, bool wide, qsizetype end,
                  int codePage) {
    const qsizetype size = wide ? count * 2 : count;
    if (at < 0 || count <= 0 || at + size > end || end > bytes.size())
        return {};
    if (!wide) {
        const QByteArray raw = bytes.mid(at, count);
        return codePage == 936 ? fromGbk(raw) : QString::fromLatin1(raw);
    }
    QString text(count, Qt::Uninitialized);
    for (qsizetype i = 0; i < count; ++i)
        text[i] = QChar(char16_t(littleEndian(bytes, at + 2 * i, 2)));
    return text;
}

} // namespace platform
