#include "platform/XlsxPartStream.h"

#include <zip.h>

namespace platform::xlsx {

PartStream::PartStream(zip_file_t *file, QString partName, qint64 expectedBytes)
    : m_file(file), m_name(std::move(partName)), m_expected(expectedBytes) {
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

PartStream::~PartStream() {
    if (m_file)
        zip_fclose(m_file);
}

qint64 PartStream::fail(const QString &reason) {
    if (m_reason.isEmpty())
        m_reason = reason;
    return -1;
}

qint64 PartStream::readData(char *data, qint64 maxSize) {
    if (failed())
        return -1;
    if (m_delivered - m_pieceStart > kMaxPieceBytes)
        return fail(QStringLiteral("工作簿的组成部分 %1 中有一段内容超过 %2 MB，不是表格的数据")
                        .arg(m_name)
                        .arg(kMaxPieceBytes / (1024 * 1024)));
    const zip_int64_t got = zip_fread(m_file, data, zip_uint64_t(maxSize));
    // libzip checks the unpacked bytes against the part's checksum when it reaches their end.
    if (got < 0 || m_delivered + got > m_expected || (got == 0 && m_delivered != m_expected))
        return fail(QStringLiteral("工作簿的组成部分 %1 已损坏").arg(m_name));
    m_delivered += got;
    return got;
}

QXmlStreamReader::TokenType nextToken(QXmlStreamReader &xml) {
    const QXmlStreamReader::TokenType token = xml.readNext();
    if (auto *stream = dynamic_cast<PartStream *>(xml.device()))
        stream->pieceEnded();
    return token;
}

} // namespace platform::xlsx
