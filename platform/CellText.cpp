/*
 * Turns a cell's number into text in two steps. classifyNumberFormat reduces a number format to a
 * NumberFormat, from a table of ids when there is no code and by scanning the code otherwise.
 * serialDateText then renders the serial number by it, and passes whatever cannot be shown as a
 * date or time on to numberText. Nothing here keeps state, so one NumberFormat can serve every
 * cell that shares its format.
 */
#include "platform/CellText.h"

#include <QDate>

#include <charconv>
#include <cmath>

namespace platform::cell {
namespace {

struct FormatScan {
    bool date = false;
    bool time = false;
    int secondDecimals = 0;
};

DateKind builtInKind(int id) {
    if ((id >= 14 && id <= 17) || (id >= 27 && id <= 31) || id == 36 || (id >= 50 && id <= 54) ||
        id == 57 || id == 58)
        return DateKind::Date;
    if ((id >= 18 && id <= 21) || (id >= 32 && id <= 35) || (id >= 45 && id <= 47) || id == 55 ||
        id == 56)
        return DateKind::Time;
    return id == 22 ? DateKind::DateTime : DateKind::None;
}

// Looks ahead from an "m" run for the next date or time letter, skipping separators such as ":". A
// quote, a bracket or the end of the section stops the search with a null QChar, which matches no
// letter.
QChar nextToken(const QString &code, qsizetype from) {
    for (qsizetype i = from; i < code.size(); ++i) {
        const QChar c = code[i].toLower();
        if (c == u'"' || c == u'[' || c == u';')
            return {};
        if (c == u'y' || c == u'd' || c == u'h' || c == u'm' || c == u's')
            return c;
    }
    return {};
}

FormatScan scanFormat(const QString &code) {
    FormatScan scan;
    QChar previous;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i].toLower();
        if (c == u';')
            break;
        if (c == u'"') {
            const qsizetype close = code.indexOf(u'"', i + 1);
            // Without a closing quote the rest of the code counts as quoted, and the loop ends.
            i = close < 0 ? code.size() : close;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            // The character after one of these is a literal or a filler, so a "d" there is no day.
            ++i;
        } else if (c == u'[') {
            const qsizetype close = code.indexOf(u']', i + 1);
            const QString inner = code.mid(i + 1, close < 0 ? -1 : close - i - 1).toLower();
            // Only a run of one letter, as in [h] or [ss], is elapsed time; [Red] is not. The
            // empty test is needed because in "[]" both count and size are 0 and would match.
            if (!inner.isEmpty() &&
                (inner.count(u'h') == inner.size() || inner.count(u'm') == inner.size() ||
                 inner.count(u's') == inner.size()))
                scan.time = true;
            i = close < 0 ? code.size() : close;
        } else if (c == u'y' || c == u'd') {
            scan.date = true;
            previous = c;
        } else if (c == u'h') {
            scan.time = true;
            previous = c;
        } else if (c == u'm') {
            while (i + 1 < code.size() && code[i + 1].toLower() == u'm')
                ++i;
            // "m" is minutes after an hour or before seconds, and months otherwise. In "yyyy-mm-dd
            // hh:mm" the first run follows y and precedes d, so it is the month; the second
            // follows h, so it is minutes.
            const bool minute = previous == u'h' || nextToken(code, i + 1) == u's';
            (minute ? scan.time : scan.date) = true;
            previous = c;
        } else if (c == u's') {
            scan.time = true;
            previous = c;
            while (i + 1 < code.size() && code[i + 1].toLower() == u's')
                ++i;
            if (i + 1 < code.size() && code[i + 1] == u'.') {
                int zeros = 0;
                while (i + 2 + zeros < code.size() && code[i + 2 + zeros] == u'0')
                    ++zeros;
                // "ss.00" gives 2; longer runs are cut to 3, the most a NumberFormat holds.
                scan.secondDecimals = std::min(zeros, 3);
            }
        } else if (code.mid(i, 5).compare(u"am/pm", Qt::CaseInsensitive) == 0 ||
                   code.mid(i, 3).compare(u"a/p", Qt::CaseInsensitive) == 0 || c == u'上' ||
                   c == u'下') {
            scan.time = true;
        }
    }
    return scan;
}

QString dateText(qint64 days, bool date1904) {
    if (date1904)
        return QDate(1904, 1, 1).addDays(days).toString(QStringLiteral("yyyy-MM-dd"));
    // The workbook program counts 1900 as a leap year and shows day 0 as "January 0".
    if (days == 0)
        return QStringLiteral("1900-01-00");
    if (days == 60)
        return QStringLiteral("1900-02-29");
    // Day 60 does not exist in QDate, so the base moves back by one day after it: day 59 is
    // 1900-02-28 and day 61 is 1900-03-01.
    const QDate base = days < 60 ? QDate(1899, 12, 31) : QDate(1899, 12, 30);
    return base.addDays(days).toString(QStringLiteral("yyyy-MM-dd"));
}

// `units` counts fractions of a second, `perSecond` of them to one second, and `perSecond` must be
// 10 to the power `decimals`. 6532 units at 100 per second are 65 seconds and 32 left over, giving
// 00:01:05.32.
QString timeText(qint64 units, int decimals, qint64 perSecond) {
    const qint64 seconds = units / perSecond;
    QString text = QStringLiteral("%1:%2:%3")
                       .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
                       .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                       .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    if (decimals > 0)
        text += u'.' + QStringLiteral("%1").arg(units % perSecond, decimals, 10, QLatin1Char('0'));
    return text;
}

} // namespace

NumberFormat classifyNumberFormat(int numFmtId, const QString &formatCode) {
    if (formatCode.isEmpty()) {
        const DateKind kind = builtInKind(numFmtId);
        return {kind, numFmtId == 47 ? 1 : 0};
    }
    if (formatCode.compare(u"General", Qt::CaseInsensitive) == 0)
        return {};
    const FormatScan scan = scanFormat(formatCode);
    const DateKind kind = scan.date ? (scan.time ? DateKind::DateTime : DateKind::Date)
                                    : (scan.time ? DateKind::Time : DateKind::None);
    return {kind, kind == DateKind::None || kind == DateKind::Date ? 0 : scan.secondDecimals};
}

QString numberText(double value) {
    // Negative zero compares equal to 0 too, and so loses the sign that to_chars would write.
    if (value == 0)
        return QStringLiteral("0");
    char buffer[400];
    const double magnitude = std::fabs(value);
    // The upper limit also keeps fixed notation short enough for the buffer. NaN and infinity take
    // the scientific branch, where to_chars writes them as words.
    const bool fixed = std::isfinite(value) && magnitude >= 1e-6 && magnitude < 1e21;
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value,
                      fixed ? std::chars_format::fixed : std::chars_format::scientific);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

QString serialDateText(double serial, bool date1904, const NumberFormat &format) {
    // NaN passes the comparison with 0 and is caught by isfinite. The upper limit keeps the
    // product below well inside qint64, even at 1000 units per second.
    if (format.kind == DateKind::None || serial < 0 || !std::isfinite(serial) || serial > 2958466)
        return numberText(serial);
    qint64 perSecond = 1;
    for (int i = 0; i < format.secondDecimals; ++i)
        perSecond *= 10;
    const qint64 perDay = 86400 * perSecond;
    // The whole serial is rounded before it is split, so that a time rounded up carries into the
    // day. 1.999999 at whole seconds becomes 172800 units: day 2 at 00:00:00, never day 1 at
    // 24:00:00.
    const qint64 units = std::llround(serial * double(perDay));
    const qint64 days = units / perDay;
    const qint64 rest = units % perDay;
    switch (format.kind) {
    case DateKind::Date:
        // A date alone takes the day the serial lies in, not the rounded one: 1.999999 stays day
        // 1.
        return dateText(qint64(std::floor(serial)), date1904);
    case DateKind::Time:
        return timeText(rest, format.secondDecimals, perSecond);
    default:
        return dateText(days, date1904) + u' ' + timeText(rest, format.secondDecimals, perSecond);
    }
}

QString booleanText(bool value) {
    return value ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

} // namespace platform::cell
