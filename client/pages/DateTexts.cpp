#include "DateTexts.h"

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
    };
    return forms[int(kind)];
}

bool hasShape(const QString &text, DateKind kind) {
    return QRegularExpression(QLatin1String(formOf(kind).shape)).match(text).hasMatch();
}

bool names(const QString &text, DateKind kind) {
    const QString pattern = QLatin1String(formOf(kind).pattern);
    switch (kind) {
    case DateKind::Day:
    case DateKind::Month:
        return QDate::fromString(text, pattern).isValid();
    case DateKind::Time:
        return QTime::fromString(text, pattern).isValid();
    case DateKind::Moment:
        return QDateTime::fromString(text, pattern).isValid();
    }
    return false;
}

} // namespace

DateTextFault dateTextFault(const QString &text, DateKind kind) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return DateTextFault::Empty;
    if (kind == DateKind::Month && hasShape(t, DateKind::Day))
        kind = DateKind::Day;
    if (!hasShape(t, kind))
        return DateTextFault::WrongForm;
    return names(t, kind) ? DateTextFault::None : DateTextFault::NoSuchDay;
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

} // namespace kit
