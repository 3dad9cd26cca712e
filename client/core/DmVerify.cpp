#include "DmVerify.h"

#include "shared/JsonValue.h"

int TDMVerify::LogAthleteVerification(const QString &athleteId, int groupOrGame, int verifyKind,
                                      int verifyMode, const QString &finger, bool success) {
    RefreshFunctionPass();
    JsonValue body = JsonValue::object();
    body.add(QStringLiteral("orgid"), OrgID)
        .add(QStringLiteral("userid"), UserID)
        .add(QStringLiteral("mstaffid"), StaffID)
        .add(QStringLiteral("athleteid"), athleteId)
        .add(verifyKind == 38 ? QStringLiteral("groupno") : QStringLiteral("gameid"),
             QString::number(groupOrGame))
        .add(QStringLiteral("finger"), finger)
        .add(QStringLiteral("idcardno"), QString())
        .add(QStringLiteral("functype"), success ? QStringLiteral("31") : QStringLiteral("32"))
        .add(QStringLiteral("functitle"),
             success ? QStringLiteral("verifyok") : QStringLiteral("verifyfail"))
        .add(QStringLiteral("verifytype"), QString::number(verifyKind))
        .add(QStringLiteral("verifymode"), QString::number(verifyMode))
        .add(QStringLiteral("remark"), QString())
        .add(QStringLiteral("functionpass"), FunctionPass);
    const Answer answer =
        CallInterface(QStringLiteral("Interface_Athlete_Flags_Function"), QString(), &body);
    return answer ? 0 : GetLastErrorCode();
}

int TDMVerify::DrawBoneAgeNumber(const QString &athleteId, int groupNo, const QString &finger) {
    RefreshFunctionPass();
    JsonValue body = JsonValue::object();
    body.add(QStringLiteral("orgid"), OrgID)
        .add(QStringLiteral("athleteid"), athleteId)
        .add(QStringLiteral("groupno"), QString::number(groupNo))
        .add(QStringLiteral("verifytype"), QStringLiteral("38"))
        .add(QStringLiteral("finger"), finger)
        .add(QStringLiteral("idcardno"), QString())
        .add(QStringLiteral("functype"), QStringLiteral("30"))
        .add(QStringLiteral("remark"), QString())
        .add(QStringLiteral("functionpass"), FunctionPass);
    // An empty path parameter would drop the segment the server routes by.
    const QString staff = StaffID.isEmpty() ? QStringLiteral(" ") : StaffID;
    const Answer answer = CallAppPost(QStringLiteral("APP_Athlete_Set_Flags"), staff, &body);
    if (!answer)
        return qMin(GetLastErrorCode(), -1);
    return GetResultInt(answer, 0, QStringLiteral("no"));
}
