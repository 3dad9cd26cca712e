/*
 * Hands one unpacked zip entry to QXmlStreamReader and stops the read once the entry breaks a
 * limit. The reader pulls bytes through readData(), and the token functions report back to the
 * stream: nextToken() restarts the piece count, and the depth count follows the start and end
 * tags. The first refusal is kept as the reason and fails the reads that follow. A parser must ask
 * failed() afterwards, as the XML reader knows nothing of the cause.
 */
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
    // Tested before the read, so a piece may overshoot the limit by one block.
    if (m_delivered - m_pieceStart > kMaxPieceBytes)
        return fail(QStringLiteral("工作簿的组成部分 %1 中有一段内容超过 %2 MB，不是表格的数据")
                        .arg(m_name)
                        .arg(kMaxPieceBytes / (1024 * 1024)));
    // With 100 bytes stated, a read of 0 after 60 means a part cut short, and a total of 101 one
    // that is longer than stated.
    const zip_int64_t got = zip_fread(m_file, data, zip_uint64_t(maxSize));
    // libzip checks the unpacked bytes against the part's checksum when it reaches their end.
    if (got < 0 || m_delivered + got > m_expected || (got == 0 && m_delivered != m_expected))
        return fail(QStringLiteral("工作簿的组成部分 %1 已损坏").arg(m_name));
    m_delivered += got;
    return got;
}

void PartStream::counted(QXmlStreamReader &xml, QXmlStreamReader::TokenType token) {
    if (token == QXmlStreamReader::EndElement) {
        --m_depth;
    } else if (token == QXmlStreamReader::StartElement && ++m_depth > kMaxElementDepth) {
        fail(QStringLiteral("工作簿的组成部分 %1 中的元素嵌套超过 %2 层，不是表格的数据")
                 .arg(m_name)
                 .arg(kMaxElementDepth));
        xml.raiseError(m_reason);
    }
}

namespace {

PartStream *partStream(const QXmlStreamReader &xml) {
    return dynamic_cast<PartStream *>(xml.device());
}

} // namespace

QXmlStreamReader::TokenType nextToken(QXmlStreamReader &xml) {
    const QXmlStreamReader::TokenType token = readToken(xml);
    if (PartStream *stream = partStream(xml))
        stream->pieceEnded();
    return token;
}

QXmlStreamReader::TokenType readToken(QXmlStreamReader &xml) {
    const QXmlStreamReader::TokenType token = xml.readNext();
    if (PartStream *stream = partStream(xml))
        stream->counted(xml, token);
    return token;
}

QString readElementText(QXmlStreamReader &xml) {
    QString text = xml.readElementText();
    // The reader consumes the end tag itself here, while the start tag was already counted.
    // Without this the depth would grow by one with each text, until a sound part was refused.
    if (PartStream *stream = partStream(xml); stream && xml.isEndElement())
        stream->counted(xml, QXmlStreamReader::EndElement);
    return text;
}

void skipElement(QXmlStreamReader &xml) {
    // Starts at 1 for the element already open: <f><x/></f> runs 1, 2, 1, 0.
    for (int depth = 1; depth > 0 && !xml.atEnd();) {
        const QXmlStreamReader::TokenType token = readToken(xml);
        depth += token == QXmlStreamReader::StartElement ? 1
                 : token == QXmlStreamReader::EndElement ? -1
                                                         : 0;
    }
}

} // namespace platform::xlsx
