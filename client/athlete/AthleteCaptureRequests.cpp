#include "AthleteCaptureRequests.h"

#include <QStringList>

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
