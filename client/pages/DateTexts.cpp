#include "DateTexts.h"

#include "shared/HalfWidthText.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QTime>

namespace kit {

namespace {

struct KindForm {
    const char *shape;   // the typed form
    const char *pattern; // Qt's reading of it
    const char *shown;   // as users read it
    const char *what;    // what a text of that form may fail to name
};

const KindForm &formOf(DateKind kind) {
    static const KindForm forms[] = {
        {"^[0-9]{4}-[0-9]{2}-[0-9]{2}$", "yyyy-MM-dd", "yyyy-mm-dd", "日期"},
        {"^[0-9]{4}-[0-9]{2}$", "yyyy-MM", "yyyy-mm", "年月"},
        {"^[0-9]{2}:[0-9]{2}$", "HH:mm", "hh:mm", "时间"},
        {"^[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}$", "yyyy-MM-dd HH:mm:ss",
         "yyyy-mm-dd hh:mm:ss", "时间"},
        {"^[0-9]{4}$", "yyyy", "yyyy", "年份"},
    };
    return forms[int(kind)];
}

bool hasShape(const QString &text, DateKind kind) {
    return QRegularExpression(QLatin1String(formOf(kind).shape)).match(text).hasMatch();
}

// The moment a text of the kind's shape names, invalid for none: a day, a month or a year (its
// first day) at midnight, a time of day on one fixed day, so that texts of one kind compare.
QDateTime momentOf(const QString &text, DateKind kind) {
    const QString pattern = QLatin1String(formOf(kind).pattern);
    switch (kind) {
    case DateKind::Day:
    case DateKind::Month:
    case DateKind::Year:
        return QDate::fromString(text, pattern).startOfDay(Qt::UTC);
    case DateKind::Time: {
        const QTime time = QTime::fromString(text, pattern);
        return time.isValid() ? QDateTime(QDate(2000, 1, 1), time, Qt::UTC) : QDateTime();
    }
    case DateKind::Moment:
        return QDateTime::fromString(text, pattern);
    }
    return {};
}

// A month box takes a whole day too: it names its month.
DateKind shapeOf(const QString &plain, DateKind kind) {
    return kind == DateKind::Month && hasShape(plain, DateKind::Day) ? DateKind::Day : kind;
}

// The moment of a typed text that is one of the kind's; invalid for any other. A whole day in a
// month box stands for its month.
QDateTime typedMoment(const QString &text, DateKind kind) {
    const QString plain = plainDateText(text);
    const DateKind shape = shapeOf(plain, kind);
    if (!hasShape(plain, shape))
        return {};
    const QDateTime moment = momentOf(plain, shape);
    if (kind != DateKind::Month || !moment.isValid())
        return moment;
    const QDate day = moment.date();
    return QDate(day.year(), day.month(), 1).startOfDay(Qt::UTC);
}

} // namespace

QString plainDateText(const QString &text) {
    return halfWidthText(text).trimmed();
}

DateTextFault dateTextFault(const QString &text, DateKind kind) {
    const QString t = plainDateText(text);
    if (t.isEmpty())
        return DateTextFault::Empty;
    kind = shapeOf(t, kind);
    if (!hasShape(t, kind))
        return DateTextFault::WrongForm;
    return momentOf(t, kind).isValid() ? DateTextFault::None : DateTextFault::NoSuchDay;
}

QString datePattern(DateKind kind) {
    return QLatin1String(formOf(kind).shown);
}

QString dateRefusal(const DateRule &rule, const QString &text) {
    switch (dateTextFault(text, rule.kind)) {
    case DateTextFault::None:
        return {};
    case DateTextFault::Empty:
        if (!rule.required)
            return {};
        return rule.emptyMessage.isEmpty() ? QStringLiteral("请输入") + rule.caption + u'！'
                                           : rule.emptyMessage;
    case DateTextFault::WrongForm:
        return rule.caption + QStringLiteral("的格式应为") + datePattern(rule.kind) + u'！';
    case DateTextFault::NoSuchDay:
        return rule.caption + u'“' + text.trimmed() + QStringLiteral("”不是有效") +
               QString::fromUtf8(formOf(rule.kind).what) + u'！';
    }
    return {};
}

QString periodRefusal(const DateRule &start, const QString &startText, const DateRule &end,
                      const QString &endText) {
    const QDateTime from = typedMoment(startText, start.kind);
    const QDateTime to = typedMoment(endText, end.kind);
    if (!from.isValid() || !to.isValid() || !(to < from))
        return {};
    return end.caption + QStringLiteral("不能早于") + start.caption + u'！';
}

} // namespace kit
