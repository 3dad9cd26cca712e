// The list requests behind the forms' picking lists: the session keys, the operation's own keys,
// then "functitle"; no waiting panel, no message.

#include "DmViews.h"

using Extras = QList<QPair<QString, QString>>;

namespace {

QString number(int value) {
    return QString::number(value);
}

// "athletetype" goes out only for a real athlete type.
void addAthleteType(Extras &extras, int athleteType) {
    if (athleteType > 0)
        extras.append({QStringLiteral("athletetype"), number(athleteType)});
}

} // namespace

TDMViews::Answer TDMViews::sendList(const char *function, bool platform, const QString &functitle,
                                    const Extras &extras) {
    JsonValue body = JsonValue::object();
    body.add(QStringLiteral("orgid"), OrgID)
        .add(QStringLiteral("userid"), UserID)
        .add(QStringLiteral("mstaffid"), StaffID)
        .add(QStringLiteral("functionpass"), FunctionPass);
    for (const auto &[key, value] : extras)
        body.add(key, value);
    body.add(QStringLiteral("functitle"), functitle);
    const QString name = QLatin1String(function);
    return platform ? CallPlatformInterfaceEx(name, QString(), &body, false)
                    : CallInterfaceEx(name, QString(), &body, false);
}

int TDMViews::GetStaffGroupNo() {
    const Answer answer = sendList("Interface_Staff_Function", false, QStringLiteral("groupno"),
                                   {{QStringLiteral("staffid"), StaffID}});
    return answer ? GetResultInt(answer, 0, QStringLiteral("groupno")) : 0;
}

TDMViews::Answer TDMViews::GetSportsList() {
    return sendList("Interface_Org_Para_Function", false, QStringLiteral("sportslist"), {});
}

TDMViews::Answer TDMViews::GetAthleteSportList(int athleteType, int gameId) {
    return GetAthleteSportListEx(athleteType, gameId, QString());
}

TDMViews::Answer TDMViews::GetAthleteSportListEx(int athleteType, int gameId,
                                                 const QString &schoolId) {
    Extras extras{{QStringLiteral("gameid"), number(gameId)},
                  {QStringLiteral("schoolid"), schoolId}};
    addAthleteType(extras, athleteType);
    return sendList("Interface_Athlete_Info_Function", false, QStringLiteral("sportlist"), extras);
}

TDMViews::Answer TDMViews::GetDelegationList(int athleteType, int gameId) {
    Extras extras{{QStringLiteral("gameid"), number(gameId)}};
    addAthleteType(extras, athleteType);
    return sendList("Interface_Athlete_Info_Function", false, QStringLiteral("delegationlist"),
                    extras);
}

TDMViews::Answer TDMViews::GetSchoolList(const QString &name) {
    return sendList("Interface_School_Function", false, QStringLiteral("schoollist"),
                    {{QStringLiteral("name"), name}});
}

TDMViews::Answer TDMViews::GetPortalList(const QString &operation) {
    return sendList("Interface_Common_Function_Portal", true, operation, {});
}

TDMViews::Answer TDMViews::GetCoachDelegationList() {
    return sendList("Interface_Coach_Function", false, QStringLiteral("delegationlist"), {});
}

TDMViews::Answer TDMViews::GetCoachSportList() {
    return sendList("Interface_Coach_Function", false, QStringLiteral("sportlist"), {});
}

TDMViews::Answer TDMViews::GetPhotoTitles(int staffType) {
    return sendList("Interface_Coach_Function", false, QStringLiteral("phototitles"),
                    {{QStringLiteral("stafftype"), number(staffType)}});
}

TDMViews::Answer TDMViews::GetSchoolPowerList(const QString &schoolId) {
    return sendList("Interface_School_Function", false, QStringLiteral("powerlist"),
                    {{QStringLiteral("schoolid"), schoolId}});
}

TDMViews::Answer TDMViews::GetUserPowers(int staffType) {
    return sendList("Interface_Common_Function_Portal", true, QStringLiteral("userpowers"),
                    {{QStringLiteral("stafftype"), number(staffType)}});
}

TDMViews::Answer TDMViews::GetResultDocument(int gameId, const QString &sportId, int scheduleId,
                                             int docType, int returnDoc, int mode) {
    return sendList("Interface_Game_Info_Func", false, QStringLiteral("resultdoc"),
                    {{QStringLiteral("gameid"), number(gameId)},
                     {QStringLiteral("sportid"), sportId},
                     {QStringLiteral("scheduleid"), number(scheduleId)},
                     {QStringLiteral("doctype"), number(docType)},
                     {QStringLiteral("mode"), number(mode)},
                     {QStringLiteral("returndoc"), number(returnDoc)}});
}
