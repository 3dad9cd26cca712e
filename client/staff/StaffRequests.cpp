#include "StaffRequests.h"

#include "shared/SqlText.h"

namespace staffpage {

namespace {
JsonValue sessionHead(const Session &s) {
    JsonValue body = JsonValue::object();
    body.add(QStringLiteral("orgid"), s.orgId)
        .add(QStringLiteral("userid"), s.userId)
        .add(QStringLiteral("mstaffid"), s.staffId);
    return body;
}
} // namespace

JsonValue recordActionBody(const Session &session, const QString &staffId, const Keys &extra,
                           const QString &functitle) {
    JsonValue body = sessionHead(session);
    body.add(QStringLiteral("staffid"), staffId)
        .add(QStringLiteral("functionpass"), session.functionPass);
    for (const auto &[key, value] : extra)
        body.add(key, value);
    body.add(QStringLiteral("functitle"), functitle);
    return body;
}

JsonValue personBody(const Session &session, const QString &staffId, const Keys &extra,
                     const QString &functitle) {
    JsonValue body = sessionHead(session);
    body.add(QStringLiteral("functionpass"), session.functionPass)
        .add(QStringLiteral("staffid"), staffId);
    for (const auto &[key, value] : extra)
        body.add(key, value);
    body.add(QStringLiteral("functitle"), functitle);
    return body;
}

JsonValue recordBody(const Session &session, const QString &staffId, const Keys &values,
                     const QString &functitle) {
    JsonValue body = JsonValue::object();
    body.add(QStringLiteral("orgid"), session.orgId).add(QStringLiteral("staffid"), staffId);
    for (const auto &[key, value] : values)
        body.add(key, value);
    body.add(QStringLiteral("functionpass"), session.functionPass)
        .add(QStringLiteral("userid"), session.userId)
        .add(QStringLiteral("mstaffid"), session.staffId)
        .add(QStringLiteral("functitle"), functitle);
    return body;
}

JsonValue gameRightBody(const Session &session, const QString &staffId, const QString &gameItem) {
    JsonValue body = sessionHead(session);
    body.add(QStringLiteral("functionpass"), session.functionPass)
        .add(QStringLiteral("staffid"), staffId)
        .add(QStringLiteral("gamename"), gameItem)
        .add(QStringLiteral("functitle"), QStringLiteral("gamenew"));
    return body;
}

JsonValue judgeSportListBody(const Session &session, const QString &sport,
                             const QString &functitle) {
    JsonValue body = sessionHead(session);
    body.add(QStringLiteral("functionpass"), session.functionPass)
        .add(QStringLiteral("sport"), sport)
        .add(QStringLiteral("funcmode"), QStringLiteral("0"))
        .add(QStringLiteral("functitle"), functitle);
    return body;
}

QString approvalFunction(int functionCode) {
    switch (functionCode) {
    case 1:
    case 2:
    case 7:
    case 8:
    case 10:
        return CoachEnrollFunction;
    default:
        return StaffFunction;
    }
}

QString unitDeclareSql(const QString &orgId, const QString &unitName) {
    return QStringLiteral("select * from Info_Unit_Declare where OrgID=") + sqlText(orgId) +
           QStringLiteral(" and fUnitName=") + sqlText(unitName) +
           QStringLiteral(" order by fUnitName_Declare");
}

QString staffGamesSql(const QString &orgId, const QString &staffId) {
    return QStringLiteral("select a.GameID, b.GameName, b.EnrollYear from Info_Staff_Games a "
                          "left outer join Info_Games b on a.OrgID=b.OrgID and a.GameID=b.GameID "
                          "where a.OrgID=") +
           sqlText(orgId) + QStringLiteral(" and a.StaffID=") + sqlText(staffId) +
           QStringLiteral(" order by a.GameID desc");
}

QString periodStartStamp(const QDateTime &now) {
    return now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString periodEndStamp(const QDateTime &now) {
    return periodStartStamp(now.addSecs(4 * 3600));
}

} // namespace staffpage
