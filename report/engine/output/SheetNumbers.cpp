/*
 * Judges cell texts and column headings by their characters. sheetNumber() walks the text once
 * from sign to decimals and converts it only after its whole shape has passed; textHeading()
 * strips a heading of blanks and colons and then looks at its words and its ending.
 */
#include "SheetNumbers.h"

#include <QString>
#include <QStringList>

#include <algorithm>

namespace report::output {

namespace {

constexpr int kMaxWholeDigits = 9;
constexpr int kMaxDigits = 15; // what a double keeps of a decimal number

// ASCII digits only; QChar::isDigit() would also accept full-width ones, which a number cell would
// not show again.
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The length of the run of digits at `from`.
qsizetype digitsAt(QStringView text, qsizetype from) {
    qsizetype end = from;
    while (end < text.size() && isDigit(text[end]))
        ++end;
    return end - from;
}

} // namespace

std::optional<SheetNumber> sheetNumber(QStringView text) {
    const qsizetype start = text.startsWith(u'-') ? 1 : 0;
    const qsizetype whole = digitsAt(text, start);
    if (whole < 1 || whole > kMaxWholeDigits || (whole > 1 && text[start] == u'0'))
        return std::nullopt;
    qsizetype at = start + whole;
    int decimals = 0;
    if (at < text.size() && text[at] == u'.') {
        decimals = int(digitsAt(text, at + 1));
        if (decimals == 0)
            return std::nullopt;
        at += 1 + decimals;
    }
    // Anything left over makes it text: "12.5%" stops at 4 of 5 characters, while "10.50" ends at
    // 5 of 5 with two decimals.
    if (at != text.size() || whole + decimals > kMaxDigits)
        return std::nullopt;
    bool ok = false;
    const double value = text.toString().toDouble(&ok);
    // "-0" and "-0.00" would show without their sign.
    if (!ok || (value == 0 && start == 1))
        return std::nullopt;
    return SheetNumber{value, decimals};
}

bool textHeading(QStringView heading) {
    QString name = heading.toString();
    name.remove(u' ').remove(u'\u3000').remove(u'\n').remove(u'\r').remove(u'：').remove(u':');
    static const QStringList kTextWords = {QStringLiteral("电话"), QStringLiteral("手机"),
                                           QStringLiteral("联系方式"), QStringLiteral("有效期")};
    if (std::any_of(kTextWords.cbegin(), kTextWords.cend(),
                    [&name](const QString &word) { return name.contains(word); }))
        return true;
    // A value such as "3号" (a lane, a room) names no column.
    const bool digits =
        std::any_of(name.cbegin(), name.cend(), [](QChar c) { return c.isDigit(); });
    // "编号" passes; "3号" fails for its digit. The words above match first, so a digit beside "电话"
    // does not matter.
    return (name.endsWith(u'号') || name.endsWith(u'码')) && name != QStringLiteral("序号") &&
           !digits;
}

} // namespace report::output
