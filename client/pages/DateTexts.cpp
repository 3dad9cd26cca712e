#include "DateTexts.h"

#include <QDate>
#include <QRegularExpression>

namespace kit {

DateTextFault dateTextFault(const QString &text) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return DateTextFault::Empty;
    static const QRegularExpression form(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"));
    if (!form.match(t).hasMatch())
        return DateTextFault::WrongForm;
    return QDate::fromString(t, QStringLiteral("yyyy-MM-dd")).isValid() ? DateTextFault::None
                                                                        : DateTextFault::NoSuchDay;
}

QString dateTextRefusal(const QString &caption, const QString &text, const QString &emptyMessage) {
    switch (dateTextFault(text)) {
    case DateTextFault::None:
        return {};
    case DateTextFault::Empty:
        return emptyMessage;
    case DateTextFault::WrongForm:
        return caption + QStringLiteral("的格式应为yyyy-mm-dd！");
    case DateTextFault::NoSuchDay:
        return caption + QStringLiteral("“") + text.trimmed() + QStringLiteral("”不是有效日期！");
    }
    return {};
}

} // namespace kit
