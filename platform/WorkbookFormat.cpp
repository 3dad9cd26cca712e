/*
 * Tells workbook formats apart by leading bytes and turns markup files into text. Binary formats
 * are recognised by their magic numbers; anything else must look like markup and is searched for
 * telling words. Decoding tries the strongest evidence of the encoding first and ends with GBK as
 * the last resort.
 */
#include "platform/WorkbookFormat.h"

#include "shared/GbkCodec.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

namespace platform {
namespace {

const QByteArray kZipMagic("PK\x03\x04", 4);
const QByteArray kCompoundMagic("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);

bool startsWithUtf16Bom(const QByteArray &bytes) {
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

// The declared charset of an HTML meta tag or an XML declaration, lower case.
QString declaredCharset(const QByteArray &head) {
    // Quotes and spaces around the value are optional: charset=GB2312 and encoding = "GB2312" both
    // give gb2312. The first match wins.
    static const QRegularExpression pattern(
        QStringLiteral(R"((?:charset|encoding)\s*=\s*["']?\s*([A-Za-z0-9_.:-]+))"),
        QRegularExpression::CaseInsensitiveOption);
    // Latin-1 turns each byte into one character, so the ASCII declaration can be found before the
    // real encoding is known.
    const auto match = pattern.match(QString::fromLatin1(head.left(kWorkbookSniffBytes)));
    return match.hasMatch() ? match.captured(1).toLower() : QString();
}

bool isGbkName(const QString &charset) {
    return charset == u"gbk" || charset == u"gb2312" || charset == u"gb18030" ||
           charset == u"cp936" || charset == u"x-gbk" || charset == u"euc-cn";
}

} // namespace

QString decodeMarkupText(const QByteArray &bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    if (startsWithUtf16Bom(bytes)) {
        QStringDecoder decoder(QStringDecoder::Utf16, QStringDecoder::Flag::ConvertInitialBom);
        return decoder.decode(bytes);
    }
    const QString charset = declaredCharset(bytes);
    if (isGbkName(charset))
        return fromGbk(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    // A declared utf name keeps the UTF-8 reading even when some bytes are bad. Without one, a
    // single bad byte sends the whole text to GBK. Other declared names, such as iso-8859-1, have
    // no say.
    if (!utf8.hasError() || charset.startsWith(u"utf"))
        return text;
    return fromGbk(bytes);
}

std::optional<QString> readMarkupFile(const QString &fileName, QString &reason) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        reason = QStringLiteral("文件无法读取：%1").arg(file.errorString());
        return std::nullopt;
    }
    return decodeMarkupText(file.readAll());
}

WorkbookFormat sniffWorkbookFormat(const QByteArray &head) {
    if (head.startsWith(kZipMagic))
        return WorkbookFormat::Xlsx;
    if (head.startsWith(kCompoundMagic))
        return WorkbookFormat::Xls;
    QString text = startsWithUtf16Bom(head) ? decodeMarkupText(head)
                                            : QString::fromLatin1(head.left(kWorkbookSniffBytes));
    // Read as Latin-1, a UTF-8 byte-order mark shows up as these three characters, and would hide
    // the leading '<' from the test below.
    if (text.startsWith(QStringLiteral("\u00EF\u00BB\u00BF")))
        text = text.mid(3);
    // Lower-cased once here, so the words searched for below have to be written in lower case.
    text = text.trimmed().toLower();
    if (!text.startsWith(u'<'))
        return WorkbookFormat::Unknown;
    // The XML prolog alone does not decide: an XHTML page can start with it too, and goes on to
    // the HTML test.
    if (text.startsWith(u"<?xml") &&
        (text.contains(u"urn:schemas-microsoft-com:office:spreadsheet") ||
         text.contains(u"progid=\"excel.sheet\"")))
        return WorkbookFormat::XmlSpreadsheet;
    if (text.contains(u"<html") || text.contains(u"<table") || text.contains(u"<!doctype html"))
        return WorkbookFormat::Html;
    return WorkbookFormat::Unknown;
}

WorkbookFormat workbookFormatOf(const QString &fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return WorkbookFormat::Unknown;
    return sniffWorkbookFormat(file.read(kWorkbookSniffBytes));
}

} // namespace platform
