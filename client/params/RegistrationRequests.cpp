/*
 * Builds the requests of the organisation, registration and judge pages as values; nothing here
 * keeps state or sends anything. Most builders go through one of three helpers that differ in road
 * and key order: orgPara takes a complete list of members, change wraps the values of a platform
 * operation, and unitRequest wraps those of a unit operation on the organisation's server.
 * EnrollYear and SetJudgeGame assemble their bodies by hand because their keys or key order depend
 * on the arguments. GunUnit alone fills a path instead of a body, and it alone can come back with
 * a refusal, which the caller has to check.
 */
#include "RegistrationRequests.h"

namespace RegRequests {
namespace {

// The server function of every request here except GunUnit and CompetitionSports; the operation
// itself is told apart inside the body, by "functitle" and often "functype" and "paratype".
const QString OrgPara = QStringLiteral("Interface_Org_Para_Function");

using Pairs = std::initializer_list<std::pair<const char *, QString>>;

// Adds the members in list order, which is the order the server expects, so the lists in the
// builders must not be sorted or regrouped. A Pairs list refers to a temporary array that ends
// with the caller's expression; read it at once and never store it.
JsonValue body(Pairs members) {
    JsonValue b = JsonValue::object();
    for (const auto &[key, value] : members)
        b.add(QString::fromLatin1(key), value);
    return b;
}

// For bodies whose keys are fixed. The two empty braces are the path and the refusal, which a body
// request leaves unset.
Request orgPara(Road road, Pairs members) {
    return {OrgPara, road, body(members), {}, {}};
}

// For the ASCII constants of the protocol only. Names typed by users arrive as QString and must
// not pass through here, since Latin-1 cannot hold Chinese text.
QString text(const char *latin1) {
    return QString::fromLatin1(latin1);
}

// A change kept by the platform: the session, the operation's type and values, whether it adds
// or sets ("0") or deletes ("9"), the password and the operation.
Request change(const Session &s, const char *functype, Pairs values, const char *paratype,
               const char *functitle) {
    // The operation's own values go between "functype" and "paratype". Unlike unitRequest, this
    // body carries no "userid".
    JsonValue b = body({{"orgid", s.orgId}, {"mstaffid", s.staffId}, {"functype", text(functype)}});
    for (const auto &[key, value] : values)
        b.add(text(key), value);
    b.add("paratype", text(paratype))
        .add("functionpass", s.functionPass)
        .add("functitle", text(functitle));
    return {OrgPara, Road::Platform, std::move(b), {}, {}};
}

} // namespace

// The organisation asked about is the argument, which may differ from the session's own; staff and
// password still come from the session.
Request OrgInfo(const Session &s, const QString &orgId) {
    return orgPara(Road::Platform, {{"orgid", orgId},
                                    {"userid", s.userId},
                                    {"mstaffid", s.staffId},
                                    {"functionpass", s.functionPass},
                                    {"functitle", text("orginfo")}});
}

Request NewOrg(const Session &s, const QString &newOrgId, const QString &name,
               const QString &shortName, const QString &serverIp) {
    // "orgid" stays the organisation of the session; the one being created travels as "neworgid".
    return change(s, "9",
                  {{"neworgid", newOrgId},
                   {"orgname", name},
                   {"shortname", shortName},
                   {"serverip", serverIp}},
                  "0", "neworg");
}

Request EnrollYear(const Session &s, YearKind kind, YearOperation operation, const QString &year,
                   const FieldChange &field) {
    // Both tables are indexed by YearOperation, so their entries must stay in the order of that
    // enum: Add 0, SetDate 1, SetBirthYear 2, Delete 3, Initialise 4.
    static const char *const titles[] = {"newenrollyear", "setenrollyear", "setenrollyear",
                                         "setenrollyear", "initenrollyear"};
    // The null entry marks SetBirthYear, which has no "functype" even for athletes and so takes
    // the branch that sends "userid". Delete shares "22" and "setenrollyear" with SetDate; the
    // field members tell them apart.
    static const char *const functypes[] = {"21", "22", nullptr, "22", "23"};
    const int op = int(operation);
    // Example: Athlete with SetDate sends enrolltype "0", the three field members, the password,
    // functitle "setenrollyear" and functype "22". Coach with SetDate sends enrolltype "1" and the
    // same field members, but ends with "userid" and "setenrollyear".
    JsonValue b = body({{"orgid", s.orgId},
                        {"mstaffid", s.staffId},
                        {"enrollyear", year},
                        {"enrolltype", QString::number(int(kind))}});
    // Deleting is sent as setting a field called "Delete", whatever field the caller passed. Add
    // and Initialise send no field members at all.
    if (operation == YearOperation::SetDate || operation == YearOperation::SetBirthYear)
        b.add("fieldname", field.name)
            .add("fieldvalue", field.value)
            .add("fieldtitle", field.title);
    else if (operation == YearOperation::Delete)
        b.add("fieldname", "Delete").add("fieldvalue", "Delete").add("fieldtitle", "");
    b.add("functionpass", s.functionPass);
    // The athlete year's operations name their "functype" last; the birth year and the coach
    // and judge years send the user instead.
    if (kind == YearKind::Athlete && functypes[op])
        b.add("functitle", text(titles[op])).add("functype", text(functypes[op]));
    else
        b.add("userid", s.userId).add("functitle", text(titles[op]));
    return {OrgPara, Road::Organisation, std::move(b), {}, {}};
}

Request SportChoices(const Session &s) {
    return orgPara(Road::Organisation, {{"orgid", s.orgId},
                                        {"userid", s.userId},
                                        {"mstaffid", s.staffId},
                                        {"functionpass", s.functionPass},
                                        {"functitle", text("sportslist")}});
}

Request SportsAddon(const Session &s, const QString &year) {
    return orgPara(Road::Organisation, {{"orgid", s.orgId},
                                        {"userid", s.userId},
                                        {"mstaffid", s.staffId},
                                        {"enrollyear", year},
                                        {"functionpass", s.functionPass},
                                        {"functitle", text("sportsaddon")}});
}

Request NewSportAddon(const Session &s, const QString &sport, const QString &endDate,
                      const QString &year) {
    // "enrollyear" comes after the password and the sport here, but before the password in
    // SportsAddon; each request keeps its own order.
    return orgPara(Road::Organisation, {{"orgid", s.orgId},
                                        {"userid", s.userId},
                                        {"mstaffid", s.staffId},
                                        {"functionpass", s.functionPass},
                                        {"sportname", sport},
                                        {"enddate", endDate},
                                        {"enrollyear", year},
                                        {"functitle", text("newsportaddon")}});
}

Request DeleteSportAddon(const Session &s, const QString &sport, const QString &year) {
    return orgPara(Road::Organisation, {{"orgid", s.orgId},
                                        {"userid", s.userId},
                                        {"mstaffid", s.staffId},
                                        {"functionpass", s.functionPass},
                                        {"sportname", sport},
                                        {"enrollyear", year},
                                        {"functitle", text("deletesportaddon")}});
}

Request OrgSport(const Session &s, const QString &sportName, bool remove) {
    // Adding and removing share functype "3" and the title "newsport"; only "paratype" separates
    // them, "0" against "9".
    return change(s, "3", {{"sportname", sportName}}, remove ? "9" : "0", "newsport");
}

Request GunUnit(const Session &s, const QString &unitName, const GunUnitRecord &r) {
    // The position in this list is the only thing that names a value in the record, so it has to
    // match the order of GunUnitRecord. An empty value keeps its place: twelve values always give
    // eleven bars, and with only fullName "A" the text is "A" followed by eleven bars.
    const QStringList values = {r.fullName,      r.legalPerson,    r.address,   r.telephone,
                                r.athleteCounts, r.athleteCounts2, r.manager,   r.managerTele,
                                r.contact,       r.contactTele,    r.gunCounts, r.remark};
    Request request{QStringLiteral("APP_Gun_Set_UnitInfo"), Road::Path, {}, {}, {}};
    // The unit name is checked too, although it travels as a path part of its own and not inside
    // the record.
    for (const QString &value : values + QStringList{unitName})
        if (value.contains(u'|') || value.contains(u'\\')) {
            // The first offending value ends the check. The path is still empty at this point, so
            // the request is not sendable and Send returns null for it.
            request.refusal = QStringLiteral("单位信息中不能含有“|”或“\\”：%1").arg(value);
            return request;
        }
    // Four path parts: organisation, staff and password joined by a bar, the unit name as it is
    // known now, and the record.
    request.path =
        QStringList{s.orgId, s.staffId + u'|' + s.functionPass, unitName, values.join(u'|')};
    return request;
}

Request NewUnit(const Session &s, const QString &name, const QString &shortName,
                bool participating) {
    // "paratype" carries the kind of unit here: "4" adds a participating unit, "0" a registration
    // unit.
    return change(s, "2", {{"unitname", name}, {"shortname", shortName}}, participating ? "4" : "0",
                  "newunit");
}

Request DeleteUnit(const Session &s, const QString &name) {
    // The unit is identified by name alone, and the request does not say which of the two kinds it
    // is. The title stays "newunit"; "9" makes it a deletion.
    return change(s, "2", {{"unitname", name}}, "9", "newunit");
}

namespace {
// The unit requests of the organisation server: the unit, then the values of the operation.
Request unitRequest(const Session &s, const char *functype, const QString &name,
                    std::initializer_list<std::pair<const char *, QString>> values,
                    const char *functitle) {
    // The unit's name goes before the values, and "paratype" is "0" for every operation, deletions
    // included: here "functype" and "functitle" choose the operation. A null functype leaves the
    // key out instead of sending it empty.
    JsonValue b = body({{"orgid", s.orgId}, {"mstaffid", s.staffId}});
    if (functype)
        b.add("functype", text(functype));
    b.add("unitname", name);
    for (const auto &[key, value] : values)
        b.add(text(key), value);
    b.add("paratype", "0")
        .add("functionpass", s.functionPass)
        .add("userid", s.userId)
        .add("functitle", text(functitle));
    return {OrgPara, Road::Organisation, std::move(b), {}, {}};
}
} // namespace

Request RenameUnit(const Session &s, const QString &name, const QString &newName,
                   const QString &shortName) {
    // "unitname" is the present name, by which the unit is found; the new one goes in
    // "newunitname".
    return unitRequest(s, "8", name, {{"newunitname", newName}, {"shortname", shortName}},
                       "unitname");
}

Request UnitOrder(const Session &s, const QString &name, const QString &unitId) {
    return unitRequest(s, "10", name, {{"unitid", unitId}}, "unitorder");
}

Request UnitFullName(const Session &s, const QString &name, const QString &fullName) {
    // The one unit operation without a "functype"; its title alone identifies it.
    return unitRequest(s, nullptr, name, {{"fullname", fullName}}, "unitfullname");
}

Request AdminUnit(const Session &s, const QString &name, const QString &adminUnit) {
    return unitRequest(s, "11", name, {{"adminunit", adminUnit}}, "adminunit");
}

Request AdminMobile(const Session &s, const QString &name, const QString &mobile) {
    return unitRequest(s, "13", name, {{"fieldvalue", mobile}}, "adminmobile");
}

Request SetUnitSwitch(const Session &s, const QString &name, UnitSwitch which, bool on) {
    // Example: switching Subunit off sends functype "14", fieldvalue "0" and the title "subunit";
    // switching SubunitDeclare on sends "12", "1" and "subdeclare".
    const bool declare = which == UnitSwitch::SubunitDeclare;
    return unitRequest(s, declare ? "12" : "14", name, {{"fieldvalue", text(on ? "1" : "0")}},
                       declare ? "subdeclare" : "subunit");
}

Request NewSubunit(const Session &s, const QString &name, const QString &subunit) {
    return unitRequest(s, "17", name, {{"unit2", subunit}}, "newsubunit");
}

Request RenameSubunit(const Session &s, const QString &name, const QString &subunit,
                      const QString &newName) {
    // Renaming calls the subunit "unitname2", while adding and deleting call it "unit2"; the keys
    // are not interchangeable.
    return unitRequest(s, "15", name, {{"unitname2", subunit}, {"value", newName}}, "subunitname");
}

Request DeleteSubunit(const Session &s, const QString &name, const QString &subunit) {
    return unitRequest(s, "18", name, {{"unit2", subunit}}, "deletesubunit");
}

Request NewJudgeDuty(const Session &s, const QString &duty, const QString &sport) {
    return change(s, "4", {{"dutyname", duty}, {"sportname", sport}}, "0", "judgeduty");
}

// Takes the sport first, whereas NewJudgeDuty takes the duty first. Both are QString, so swapped
// arguments compile without complaint. The bodies differ in order in the same way.
Request DeleteJudgeDuty(const Session &s, const QString &sport, const QString &duty) {
    return change(s, "4", {{"sportname", sport}, {"dutyname", duty}}, "9", "judgeduty");
}

Request NewDutyScore(const Session &s, const QString &sport, const QString &dutyId,
                     const QString &gameClass, const QString &score) {
    return change(
        s, "5",
        {{"sportname", sport}, {"dutyid", dutyId}, {"gameclass", gameClass}, {"score", score}}, "0",
        "judgedutyscore");
}

Request DeleteDutyScore(const Session &s, const QString &sport, const QString &dutyId,
                        const QString &gameClassId) {
    // A score is added under "gameclass" but deleted under "gameclassid". The score has no meaning
    // for a deletion, yet the key is still sent, as "0".
    return change(s, "5",
                  {{"sportname", sport},
                   {"dutyid", dutyId},
                   {"gameclassid", gameClassId},
                   {"score", text("0")}},
                  "9", "judgedutyscore");
}

Request DutyScores(const Session &s, const QString &sport, const QString &dutyId) {
    return orgPara(Road::Organisation, {{"orgid", s.orgId},
                                        {"userid", s.userId},
                                        {"mstaffid", s.staffId},
                                        {"functionpass", s.functionPass},
                                        {"sportname", sport},
                                        {"dutyid", dutyId},
                                        {"functitle", text("dutyscore")}});
}

Request NewJudgeGame(const Session &s, const QString &gameName, const QString &sport,
                     const QString &gameClass) {
    return change(s, "6", {{"gamename", gameName}, {"sportname", sport}, {"gameclass", gameClass}},
                  "0", "newjudgegame");
}

Request DeleteJudgeGame(const Session &s, const QString &sport, const QString &gameId) {
    // A game is added by name and class but deleted by its id; both use functype "6" and the title
    // "newjudgegame".
    return change(s, "6", {{"sportname", sport}, {"gameid", gameId}}, "9", "newjudgegame");
}

Request JudgeGameInfo(const Session &s, const QString &orgId, const QString &gameId) {
    return orgPara(Road::Organisation, {{"orgid", orgId},
                                        {"userid", s.userId},
                                        {"mstaffid", s.staffId},
                                        {"functionpass", s.functionPass},
                                        {"gameid", gameId},
                                        {"functitle", text("judgegameinfo")}});
}

Request SetJudgeGame(const Session &s, const QString &gameId, JudgeField kind,
                     const FieldChange &field) {
    // Built by hand because neither the key order nor the road is the same for the three kinds of
    // field.
    JsonValue b = JsonValue::object();
    // A date names the staff before the game; texts and choices the game first.
    if (kind == JudgeField::Date)
        b.add("orgid", s.orgId).add("mstaffid", s.staffId).add("gameid", gameId);
    else
        b.add("orgid", s.orgId).add("gameid", gameId).add("mstaffid", s.staffId);
    b.add("functype", "7")
        .add("fieldname", field.name)
        .add("fieldvalue", field.value)
        .add("fieldtitle", field.title)
        .add("paratype", "0")
        .add("functionpass", s.functionPass);
    // The user is sent exactly when the request takes the organisation road, as chosen below. A
    // Choice therefore reads orgid, gameid, mstaffid, functype "7", the field, paratype, password,
    // userid, functitle.
    if (kind == JudgeField::Choice)
        b.add("userid", s.userId);
    b.add("functitle", "setjudgegame");
    return {OrgPara,
            kind == JudgeField::Choice ? Road::Organisation : Road::Platform,
            std::move(b),
            {},
            {}};
}

Request CompetitionSports(const Session &s, const QString &year, const QString &gameType,
                          const QString &nameFilter) {
    // The body comes from the rules page's builder, so a change to GameSportList changes this
    // request as well.
    return {QStringLiteral("Interface_Game_Para_Function"),
            Road::Organisation,
            RuleRequests::GameSportList(s, year, gameType, nameFilter),
            {},
            {}};
}

Request ImportJudgeGame(const Session &s, const QString &gameName, const QString &sport,
                        const QString &gameClass) {
    // Has the functype, paratype and title of NewJudgeGame, but goes to the organisation's server
    // and adds "userid" and "fromgamename". The new game takes the name of its source, so gameName
    // is sent twice.
    return orgPara(Road::Organisation, {{"orgid", s.orgId},
                                        {"mstaffid", s.staffId},
                                        {"functype", text("6")},
                                        {"gamename", gameName},
                                        {"sportname", sport},
                                        {"gameclass", gameClass},
                                        {"paratype", text("0")},
                                        {"fromgamename", gameName},
                                        {"functionpass", s.functionPass},
                                        {"userid", s.userId},
                                        {"functitle", text("newjudgegame")}});
}

Request SyncJudgePeriod(const Session &s, const QString &gameId, bool assignment) {
    // The functype and the title must switch together: "39" with "syncjudgeapprove" for the
    // assignment period, "38" with "syncjudgeentry" for the recommendation period.
    return orgPara(Road::Platform,
                   {{"orgid", s.orgId},
                    {"gameid", gameId},
                    {"mstaffid", s.staffId},
                    {"functype", text(assignment ? "39" : "38")},
                    {"functionpass", s.functionPass},
                    {"functitle", text(assignment ? "syncjudgeapprove" : "syncjudgeentry")}});
}

} // namespace RegRequests
