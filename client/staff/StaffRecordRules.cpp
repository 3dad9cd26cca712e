#include "StaffRecordRules.h"

#include "shared/OneOf.h"

#include <QStringList>

#include <algorithm>
#include <initializer_list>

namespace staffpage {

namespace {
bool accountPage(int code) {
    return code == 0 || code == 9;
}
} // namespace

JsonValue staffRecordRequest(const Session &s, const QString &staffId, int functionCode) {
    const bool accounts = accountPage(functionCode);
    const QString functype =
        accounts || functionCode == 10 ? QStringLiteral("1") : QStringLiteral("2");
    const QString entryflag = functionCode == 10 ? QStringLiteral("1")
                              : accounts         ? QStringLiteral("9")
                                                 : QStringLiteral("0");
    JsonValue body = JsonValue::object();
    body.add(QStringLiteral("functype"), functype)
        .add(QStringLiteral("orgid"), s.orgId)
        .add(QStringLiteral("userid"), s.userId)
        .add(QStringLiteral("mstaffid"), s.staffId)
        .add(QStringLiteral("functionpass"), s.functionPass)
        .add(QStringLiteral("staffid"), staffId)
        .add(QStringLiteral("entryflag"), entryflag);
    return body;
}

bool flagGranted(const QString &flag) {
    bool ok = false;
    const int value = flag.trimmed().toInt(&ok);
    return ok && value > 0;
}

RightsFlags rightsFlags(const QStringList &t) {
    const auto at = [&](int i) { return i < t.size() && flagGranted(t[i]); };
    return {at(0), at(1), at(2), at(3), at(4), at(5)};
}

ButtonPlan functionButtons(const ButtonContext &c) {
    ButtonPlan plan;
    const auto place = [&](const char *name, int extra = 0) {
        plan.placed.append({QLatin1String(name), 10 + 90 * int(plan.placed.size()) + extra});
    };
    const int code = c.functionCode;
    const bool administrator = c.userFlag == 22 && c.userPower >= 9;
    if (c.flags.modify) {
        place("btnModify_Staff");
        plan.modifiable = true;
        plan.photoTake = !accountPage(code);
    } else if (accountPage(code) && administrator) {
        place("btnModify_Staff");
        plan.modifiable = true;
    }
    if (!plan.photoTake && c.flags.take)
        plan.photoTake = true;
    if (oneOf(code, {1, 2, 21, 22, 3, 10, 7, 8})) {
        if (oneOf(code, {2, 22, 8}))
            place("btnJudgeResume");
        place("btnFunc");
        if (c.flags.declare)
            place("btnDeclare");
        if (c.flags.declareUndo)
            place("btnDeclareCancel");
    }
    const bool approval = oneOf(code, {0, 9, 1, 2, 7, 8}) ||
                          (code == 10 && (c.recordKind == 23 || c.recordKind == 27));
    if (approval && c.flags.approve) {
        place("btnApproveOK");
        place("btnApproveFail");
    }
    if (approval && c.flags.approveUndo)
        place("btnApproveUndo");
    place("btnReport");
    if (oneOf(code, {0, 9, 1, 2}) && c.userPower >= 9)
        place("btnInitPassword");
    if (accountPage(code) && c.hasSchool)
        place("btnSchoolCancel", 10);
    return plan;
}

AccountRights accountRecordRights(int kind, int power, int orgFuncType) {
    if (kind == 23)
        return {true, false};
    if (oneOf(kind, {20, 34, 24}) && oneOf(power, {2, 6, 7}) && orgFuncType != 10)
        return {true, false};
    if (kind == 30 && oneOf(power, {2, 6, 0, 1}))
        return {true, false};
    if (kind == 22)
        return power >= 9 ? AccountRights{false, true} : AccountRights{true, true};
    if (kind == 27)
        return {true, true};
    return {};
}

RecordBoxes recordBoxes(int kind, int userPower, bool unitEmpty) {
    if (oneOf(kind, {23, 27, 22, 26}))
        return {true, true, true, true, true};
    if (oneOf(kind, {20, 24, 34}))
        return {true, true, true, true, userPower >= 9};
    if (kind == 30)
        return {true, !unitEmpty, !unitEmpty, false, false};
    if (oneOf(kind, {31, 32, 33}))
        return {true, true, true, false, false};
    return {};
}

int coachTypeIndex(const QString &value) {
    bool ok = false;
    const int type = value.trimmed().toInt(&ok);
    if (!ok || type <= 0)
        return -1;
    return type > 9 ? 9 : type - 1;
}

QString recordStatusLine(int code, const QString &enrollStatus, const QString &approveStatus,
                         const QString &status) {
    if (oneOf(code, {1, 2, 21, 22, 3, 23}))
        return enrollStatus + QStringLiteral("||") + approveStatus;
    if (oneOf(code, {0, 9, 10}))
        return status;
    return {};
}

QString savedUserLine(int code, const QString &userIdPass, const QString &photoStatus) {
    if (userIdPass.contains(QStringLiteral("照片状态")) || !oneOf(code, {10, 1, 2, 21, 22, 3, 23}))
        return userIdPass;
    return userIdPass + QStringLiteral("照片状态:") +
           (photoStatus.isEmpty() ? QStringLiteral("无照片") : photoStatus);
}

} // namespace staffpage
