#include "AthleteCaptureRequests.h"

namespace athleteform {

JsonValue photoDeleteBody(const Login &login, const QString &athleteId, int kind,
                          const QString &finger) {
    JsonValue body = JsonValue::object();
    body.add("orgid", login.orgId).add("userid", login.userId).add("mstaffid", login.staffId);
    body.add("athleteid", athleteId).add("functionpass", login.functionPass);
    body.add("phototype", QString::number(kind));
    if (!finger.isEmpty())
        body.add("finger", finger);
    body.add("functitle", "photodelete");
    return body;
}

JsonValue athleteFlagsBody(const Login &login, const QString &athleteId, const AthleteFlag &flag) {
    JsonValue body = JsonValue::object();
    body.add("orgid", login.orgId).add("athleteid", athleteId).add("idcardno", QString());
    body.add("functype", flag.functype).add("flagvalue", flag.value);
    if (flag.functype == QLatin1String("6"))
        body.add("dutyflag", flag.dutyFlag);
    body.add("remark", flag.remark).add("functionpass", login.functionPass);
    body.add("userid", login.userId).add("mstaffid", login.staffId);
    if (!flag.functitle.isEmpty())
        body.add("functitle", flag.functitle);
    return body;
}

AthleteFlag noFingerFlag() {
    return {QStringLiteral("5"), {}, {}, QStringLiteral("nofinger"), {}};
}

AthleteFlag cardNameFlag(const QString &cardName) {
    return {QStringLiteral("41"), cardName, QStringLiteral("根据身份证姓名修改"), {}, {}};
}

AthleteFlag cardGenderFlag(const QString &cardGender) {
    return {QStringLiteral("42"), cardGender, QStringLiteral("根据身份证性别修改"), {}, {}};
}

QString photoUploadParams(const Login &login, const QString &athleteId, int kind) {
    return QStringList{login.userId, login.staffId, login.functionPass}.join(QLatin1Char('|')) +
           QLatin1Char('/') +
           QStringList{login.orgId, athleteId, QString::number(kind)}.join(QLatin1Char('/'));
}

JsonValue cardUnlinkBody(const Login &login, const QString &athleteId) {
    JsonValue body = JsonValue::object();
    body.add("orgid", login.orgId).add("athleteid", athleteId).add("functype", "3");
    body.add("infotype", QString()).add("functionpass", login.functionPass);
    return body;
}

} // namespace athleteform
