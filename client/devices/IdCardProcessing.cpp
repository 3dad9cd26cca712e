#include "IdCardProcessing.h"

#include <QStringList>

namespace idcard {

namespace {

const QString Updated = QStringLiteral("身份证信息已自动更新！");

QString linkFailed(CardActions &actions) {
    return QStringLiteral("关联身份证操作失败：\r") + actions.lastErrorText();
}

QString registeredAt(const StatusRow &row) {
    QString text =
        QStringLiteral("\r登记单位：") + row.unit + QStringLiteral("\r登记项目：") + row.sport;
    if (!row.schoolId.isEmpty())
        text += QStringLiteral("\r登记学校：") + row.schoolName;
    return text;
}

void registerNew(const CardContext &c, CardActions &actions) {
    QString newId;
    if (actions.registerFromCard(newId) == 0)
        actions.recordAdded(newId, c.cardName, c.unit, c.sport);
    else
        actions.showMessage(QStringLiteral("凭身份证登记注册资料操作失败：\r") +
                            actions.lastErrorText());
}

bool mayDeclareFor(const CardContext &c, const StatusRow &row) {
    if ((c.userFlag == 20 || c.userFlag == 34) && row.unit != c.userUnit)
        return false;
    return !(c.userFlag == 30 && row.schoolId != c.userSchoolId);
}

// One row of mode 4; what the user is to read lands in `messages`.
void storeAndDeclareRow(const CardContext &c, const StatusRow &row, bool update,
                        CardActions &actions, QStringList &messages) {
    if (row.cardStatus == 1) {
        if (!mayDeclareFor(c, row)) {
            messages << QStringLiteral("该身份证登记在其他单位，没有申报权限！") +
                            registeredAt(row);
            return;
        }
        QString refusal;
        if (row.status == 1)
            refusal = QStringLiteral("该运动员处于冻结状态！不能申报！\r请与管理员联系！");
        else if (row.status != 0)
            refusal = QStringLiteral("该运动员已经申报！不能重复操作！");
        else if (actions.declare(row.athleteId) == 0)
            actions.declared(row.athleteId);
        else
            refusal = QStringLiteral("注册申报操作失败：\r") + actions.lastErrorText();
        if (!update && !refusal.isEmpty())
            messages << refusal;
        if (update && actions.storeCard(row.athleteId) == 0)
            messages << Updated;
    } else if (row.cardStatus == 2) {
        if (actions.storeCard(row.athleteId) != 0) {
            // Told at once, with the server's reason still the last error.
            actions.showMessage(linkFailed(actions));
            return;
        }
        actions.cardLinked(row.athleteId);
        if (actions.declare(row.athleteId) == 0)
            actions.declared(row.athleteId);
    } else {
        messages << QStringLiteral("该身份证未登记！不能申报！\r\r请先用身份证登记资料！");
    }
}

void storeCard(const StatusRow &row, bool update, CardActions &actions) {
    if (row.cardStatus == 1) {
        actions.showMessage(QStringLiteral("该身份证已经登记!") + registeredAt(row));
        if (update && actions.storeCard(row.athleteId) == 0)
            actions.showMessage(Updated);
    } else if (row.cardStatus == 2) {
        if (actions.storeCard(row.athleteId) == 0)
            actions.cardLinked(row.athleteId);
        else
            actions.showMessage(linkFailed(actions));
    } else {
        actions.showMessage(QStringLiteral("资料中未找到匹配的身份证号，无法关联！"));
    }
}

void lookUp(const CardContext &c, const StatusRow &row, bool update, CardActions &actions) {
    if (row.cardStatus == 1) {
        if (((row.approveBack & 32) != 0 || update) && actions.storeCard(row.athleteId) == 0)
            actions.showMessage(Updated);
        actions.cardFound(row.athleteId);
    } else if (row.cardStatus == 2 &&
               ((row.approveBack & 8) != 0 || (row.schoolId == c.schoolId && c.userFlag == 30))) {
        if (actions.storeCard(row.athleteId) == 0)
            actions.cardLinked(row.athleteId);
        else
            actions.showMessage(linkFailed(actions));
    } else {
        actions.showMessage(QStringLiteral("该身份证未登记！"));
    }
}

} // namespace

int statusNumber(const QString &text) {
    bool isNumber = false;
    const int value = text.trimmed().toInt(&isNumber);
    return isNumber ? value : 0;
}

QString expiryText(const QString &cardValidity) {
    const int dash = cardValidity.indexOf(u'-');
    return dash >= 0 ? cardValidity.mid(dash + 1, 4) : cardValidity.left(4);
}

bool cardUpdateNeeded(const StatusRow &first, const QString &cardValidity,
                      const QString &cardIssuingOffice) {
    if (!first.validity.isEmpty() && first.validity < expiryText(cardValidity))
        return true;
    return !first.issuingOffice.isEmpty() && first.issuingOffice != cardIssuingOffice;
}

void processCardStatus(const CardContext &context, const QList<StatusRow> &rows,
                       CardActions &actions) {
    const StatusRow first = rows.value(0);
    const bool update = cardUpdateNeeded(first, context.cardValidity, context.cardIssuingOffice);
    switch (context.workMode) {
    case RegisterNew:
        registerNew(context, actions);
        return;
    case StoreAndDeclare: {
        QStringList messages;
        for (const StatusRow &row : rows)
            storeAndDeclareRow(context, row, update, actions, messages);
        messages.removeDuplicates();
        if (!messages.isEmpty())
            actions.showMessage(messages.join(QStringLiteral("\r\r")));
        return;
    }
    case StoreCard:
        storeCard(first, update, actions);
        return;
    default:
        lookUp(context, first, update, actions);
        return;
    }
}

} // namespace idcard
