#pragma once
// Bodies of the staff form's one-record actions (approval, declaration, deletion, rights, the
// authorised period), the server function each goes to, and the remote reads of the rights
// lists. Pure: no widget, no request sent.

#include "StaffSession.h"
#include "shared/JsonValue.h"

#include <QDateTime>
#include <QList>
#include <QPair>

namespace staffpage {

using Keys = QList<QPair<QString, QString>>;

inline const QString StaffFunction = QStringLiteral("Interface_Staff_Function");
inline const QString CoachFunction = QStringLiteral("Interface_Coach_Function");
inline const QString CoachEnrollFunction = QStringLiteral("Interface_Coach_Enroll_Function");
inline const QString OrgParaFunction = QStringLiteral("Interface_Org_Para_Function");

// "orgid", "userid", "mstaffid", "staffid", "functionpass", the extra keys in order, then
// "functitle": the shape of every action on the record shown.
JsonValue recordActionBody(const Session &session, const QString &staffId, const Keys &extra,
                           const QString &functitle);
// "orgid", "userid", "mstaffid", "functionpass", "staffid", the extra keys, "functitle": the record
// tabs' lists, the resume delete and the picture requests.
JsonValue personBody(const Session &session, const QString &staffId, const Keys &extra,
                     const QString &functitle);
// "orgid", "staffid", the values, "functionpass", "userid", "mstaffid", "functitle": the save
// requests and the other deletes.
JsonValue recordBody(const Session &session, const QString &staffId, const Keys &values,
                     const QString &functitle);

// The game right goes with "functionpass" ahead of "staffid"; the item names the game as
// name|id.
JsonValue gameRightBody(const Session &session, const QString &staffId, const QString &gameItem);
// The judge duty and game lists of a sport on the officiating-record page.
JsonValue judgeSportListBody(const Session &session, const QString &sport,
                             const QString &functitle);

// Approval on the registration pages of coaches, judges and game staff goes to the enrolment
// function; user accounts, school staff and the other pages to the staff function.
QString approvalFunction(int functionCode);

// Remote reads of the rights lists; every value is a quoted literal.
inline constexpr char UnitDeclareFields[] = "fUnitName;fUnitName_Declare";
QString unitDeclareSql(const QString &orgId, const QString &unitName);
inline constexpr char StaffGamesFields[] = "GameID;GameName;EnrollYear";
QString staffGamesSql(const QString &orgId, const QString &staffId);

// Time stamps of the authorised period: the start now, the end four hours on.
QString periodStartStamp(const QDateTime &now);
QString periodEndStamp(const QDateTime &now);

} // namespace staffpage
