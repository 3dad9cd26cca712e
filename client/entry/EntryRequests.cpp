/*
 * Builds the JSON bodies of the entry page's requests and the texts and keys of its person rows;
 * nothing here sends a request or changes the page state. Each body carries the session's four
 * identity values, and most are put together by operation, which sets the function code and title
 * before the request's own keys. The ids come mainly from EntryPageState, so the page must have
 * stored the current game, sport, event and person before a body is built. Menu and panel entries
 * make the same "entryathlete" request and share entryTarget, but derive their flags and quota
 * kind in different ways.
 */
#include "EntryRequests.h"

#include "EntryModes.h"

namespace entrypage {

namespace {

using Pairs = QList<QPair<QString, QString>>;

// Adds the pairs in list order and returns the body it was given, so a builder can end with it.
// The public builders return JsonValue by value, so the reference to their local body does not
// outlive them.
JsonValue &addAll(JsonValue &body, const Pairs &pairs) {
    for (const auto &[key, value] : pairs)
        body.add(key, value);
    return body;
}

// "mstaffid" is the staff member who is logged in; the person a request is about goes separately
// as "staffid".
JsonValue &addSession(JsonValue &body, const EntrySession &s) {
    return addAll(body, {{"orgid", s.orgId},
                         {"userid", s.userId},
                         {"mstaffid", s.staffId},
                         {"functionpass", s.functionPass}});
}

// "functype", "functitle", the session, then the operation's keys.
JsonValue operation(const EntrySession &s, const QString &functype, const QString &functitle,
                    const Pairs &keys) {
    JsonValue body = JsonValue::object();
    // An empty functype leaves the key out instead of sending it empty; gameInfoBody and
    // eventInfoBody rely on this.
    if (!functype.isEmpty())
        body.add(QStringLiteral("functype"), functype);
    body.add(QStringLiteral("functitle"), functitle);
    addSession(body, s);
    return addAll(body, keys);
}

QString number(int value) {
    return QString::number(value);
}

} // namespace

JsonValue portalLookupBody(const EntrySession &s, const QString &functitle) {
    JsonValue body = JsonValue::object();
    addSession(body, s);
    return body.add(QStringLiteral("functitle"), functitle);
}

// Written out instead of using operation, because here "functionpass" follows the list mode and
// the function keys stand after the staff id. A reset in entry mode 0 with list mode 0 sends
// listmode "9" and querymode "1"; a refresh of the same page sends listmode "1" and no querymode.
JsonValue gameListBody(const EntrySession &s, const EntryPageState &state, bool refresh) {
    JsonValue body = JsonValue::object();
    addAll(body, {{"orgid", s.orgId},
                  {"userid", s.userId},
                  {"mstaffid", s.staffId},
                  {"functype", "0"},
                  {"functitle", "entrygamelist"},
                  {"listmode", gameListMode(state, refresh)},
                  {"functionpass", s.functionPass}});
    if (!refresh)
        body.add(QStringLiteral("querymode"), gameQueryMode(state));
    return body;
}

JsonValue gameInfoBody(const EntrySession &s, const EntryPageState &state) {
    return operation(s, {}, QStringLiteral("gameinfo"), {{"gameid", number(state.GameID)}});
}

// "testmode" is a translated code here, not the plain TestMode the athlete and event requests
// send: test mode 1 goes as "6", and entry mode 2 as "10". "stafftype" is the user's own flag. The
// function code "0" also serves the game list, so the title tells the two apart.
JsonValue sportListBody(const EntrySession &s, const EntryPageState &state) {
    return operation(s, "0", "sportlist",
                     {{"stafftype", number(s.userFlag)},
                      {"gameid", number(state.GameID)},
                      {"queryflag", queryFlagOfMode(state.EntryMode)},
                      {"testmode", sportListTestMode(state)},
                      {"logflag", "1"}});
}

JsonValue groupListBody(const EntrySession &s, const EntryPageState &state) {
    return operation(s, "1", "grouplist",
                     {{"stafftype", number(s.userFlag)},
                      {"gameid", number(state.GameID)},
                      {"sportid", state.SportID},
                      {"groupbyname", "0"}});
}

// Asks by the sport's SportEnroll value under the key "sport", not by a sport id, and for the
// judge game instead of the page's game.
JsonValue judgeDutyListBody(const EntrySession &s, const EntryPageState &state) {
    return operation(
        s, "29", "judgedutylist",
        {{"sport", state.SportEnroll}, {"gameid", number(state.JudgeGameID)}, {"queryflag", "0"}});
}

// Game and sport are parameters, so a list can be asked for without changing the page's selection;
// the modes still come from the state. A filter without a value leaves its key out, while one
// holding an empty string sends the key empty, so the caller has to choose between the two.
JsonValue athleteListBody(const EntrySession &s, const EntryPageState &state, int gameId,
                          const QString &sportId, const std::optional<QString> &delegationName,
                          const std::optional<QString> &groupName) {
    JsonValue body =
        operation(s, "2", "athletelist", {{"gameid", number(gameId)}, {"sportid", sportId}});
    if (delegationName)
        body.add(QStringLiteral("delegationname"), *delegationName);
    if (groupName)
        body.add(QStringLiteral("groupname"), *groupName);
    return addAll(body, {{"queryflag", queryFlagOfMode(state.EntryMode)},
                         {"testmode", number(state.TestMode)}});
}

JsonValue athleteInfoBody(const EntrySession &s, const EntryPageState &state) {
    return operation(s, "3", "athleteinfo",
                     {{"gameid", number(state.GameID)},
                      {"sportid", state.SportID},
                      {"athleteid", state.AthleteID},
                      {"testmode", number(state.TestMode)}});
}

// Unlike the athlete list, the query flag is the caller's choice and is not derived from the entry
// mode.
JsonValue eventListBody(const EntrySession &s, const EntryPageState &state, int gameId,
                        const QString &sportId, const QString &athleteId,
                        const QString &queryFlag) {
    return operation(s, "4", "eventlist",
                     {{"gameid", number(gameId)},
                      {"sportid", sportId},
                      {"athleteid", athleteId},
                      {"testmode", number(state.TestMode)},
                      {"queryflag", queryFlag}});
}

// Takes EntrySportID, as the entry and result requests do, while athleteInfoBody takes SportID.
// The two are separate fields of the state, so one must not be swapped for the other.
JsonValue eventInfoBody(const EntrySession &s, const EntryPageState &state) {
    return operation(s, {}, "eventinfo",
                     {{"gameid", number(state.GameID)},
                      {"sportid", state.EntrySportID},
                      {"eventid", state.EventID},
                      {"athleteid", state.AthleteID},
                      {"testmode", number(state.TestMode)}});
}

// One row per menu action, holding the message for an unclear game and the flags menuEntryBody
// sends. The -1 of A::Nonquota is no quota kind but a mark that the kind depends on the sport,
// which quotaKindOf settles. The two pairing rows end in true, because they join an entry that
// already exists.
const QList<EntryActionSpec> &entryActions() {
    using A = EntryAction;
    static const char16_t *const NoGame = u"赛事信息不明确，报名！";
    static const QList<EntryActionSpec> actions = {
        {A::New, "mEntryNewClick", u"赛事信息不明确！", false, false, 0, false},
        {A::Team, "mEntryTeamClick", NoGame, false, true, 0, false},
        {A::Nonquota, "mEntryNonquotaClick", NoGame, false, false, -1, false},
        {A::Special, "mEntrySpecialClick", NoGame, false, false, 4, false},
        {A::Substitute, "mEntrySubstituteClick", NoGame, false, false, 5, false},
        {A::NationalRank, "mEntryNationalRankClick", NoGame, false, false, 6, false},
        {A::PairingEntry, "mPairingEntryClick", NoGame, false, false, 0, true},
        {A::PairingReserve, "mPairingReserveClick", NoGame, true, false, 0, true},
    };
    return actions;
}

// Each EntryAction value needs a row in entryActions: reaching the end of the loop is undefined
// behaviour, not an error the caller could handle. The reference leads into the static table and
// stays valid.
const EntryActionSpec &entryActionSpec(EntryAction action) {
    for (const EntryActionSpec &spec : entryActions())
        if (spec.action == action)
            return spec;
    Q_UNREACHABLE();
}

// 0 is a real kind, so only negative values are resolved from the sport: A::Nonquota gives 7 when
// SportEnablePrepare is set and 2 otherwise, while A::Special gives 4 whatever the sport says.
int quotaKindOf(const EntryActionSpec &spec, const EntryPageState &state) {
    if (spec.quotaKind >= 0)
        return spec.quotaKind;
    return state.SportEnablePrepare != 0 ? 7 : 2;
}

namespace {

QString flag(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// The five ids that say who is entered for what. They are read from the state at the moment of the
// call, so the event and athlete must be the ones the user acted on.
Pairs entryTarget(const EntryPageState &state) {
    return {{"gameid", number(state.GameID)},
            {"sportid", state.EntrySportID},
            {"eventid", state.EventID},
            {"athleteid", state.AthleteID},
            {"delegationid", state.DelegationID}};
}

} // namespace

// For example, A::PairingReserve with EntryID 57 sends isreserved "1", isteammember "0",
// isnonquota "0" and entryid "57"; A::New sends "0" for the three flags and entryid "-1", which
// stands for no entry to join.
JsonValue menuEntryBody(const EntrySession &s, const EntryPageState &state, EntryAction action) {
    const EntryActionSpec &spec = entryActionSpec(action);
    JsonValue body = operation(s, "5", "entryathlete", entryTarget(state));
    // A menu action has no input fields, so the partner, result and rank keys go out empty;
    // panelEntryBody in contrast sends only the result keys it was given.
    for (const char *empty : {"partnerno", "partnername", "result", "result2", "result3", "result4",
                              "result5", "rankno"})
        body.add(QLatin1String(empty), QString());
    return addAll(body, {{"isreserved", flag(spec.reserved)},
                         {"isteammember", flag(spec.teamMember)},
                         {"isnonquota", number(quotaKindOf(spec, state))},
                         {"entryid", spec.joins ? number(state.EntryID) : QStringLiteral("-1")},
                         {"testmode", number(state.TestMode)}});
}

// Maps a result id to the key an entry request uses. Id 1 is plain "result", without a number, ids
// 2 to 5 give "result2" to "result5", and 9 is the rank. Spaces around the id are ignored, so " 3
// " gives "result3"; other numbers such as 0 or 7, empty text and non-numeric text give no key.
std::optional<QString> resultKeyOf(const QString &resultId) {
    bool ok = false;
    const int id = resultId.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    if (id == 1)
        return QStringLiteral("result");
    if (id >= 2 && id <= 5)
        return QStringLiteral("result") + number(id);
    if (id == 9)
        return QStringLiteral("rankno");
    return std::nullopt;
}

// The request has room for one kind, so the first box set in this order wins: special and
// substitute together give 4. With none set the kind is 0, an ordinary entry.
int panelQuotaKind(const PanelEntry &p) {
    if (p.nonQuota)
        return 2;
    if (p.special)
        return 4;
    if (p.substitute)
        return 5;
    return p.nationalRank ? 6 : 0;
}

JsonValue panelEntryBody(const EntrySession &s, const EntryPageState &state,
                         const PanelEntry &panel) {
    JsonValue body = operation(s, "5", "entryathlete", entryTarget(state));
    body.add(QStringLiteral("partnername"), panel.partnerName.trimmed());
    // A result whose id has no key is skipped without notice. A known one is sent even when its
    // text is empty after trimming.
    for (const auto &[resultId, text] : panel.results)
        if (const auto key = resultKeyOf(resultId))
            body.add(*key, text.trimmed());
    return addAll(body, {{"isreserved", flag(panel.reserved)},
                         {"isteammember", flag(panel.team)},
                         {"isnonquota", number(panelQuotaKind(panel))},
                         {"isunited", flag(panel.united)},
                         {"entryid", "-1"},
                         {"testmode", number(state.TestMode)}});
}

// Undoes the entry the page currently shows by handing its ids to the general form below.
JsonValue entryUndoBody(const EntrySession &s, const EntryPageState &state) {
    return entryUndoBody(s, state.TestMode, number(state.GameID), state.EntrySportID, state.EventID,
                         state.AthleteID);
}

// Takes the ids as text, so an entry other than the selected one can be undone without touching
// the page state.
JsonValue entryUndoBody(const EntrySession &s, int testMode, const QString &gameId,
                        const QString &sportId, const QString &eventId, const QString &athleteId) {
    return operation(s, "7", "entryundo",
                     {{"gameid", gameId},
                      {"sportid", sportId},
                      {"eventid", eventId},
                      {"athleteid", athleteId},
                      {"testmode", number(testMode)}});
}

// Only the test mode comes from the state; the ids are the caller's. The body has no "functype",
// and its title comes last, so it does not go through operation.
JsonValue pairingListBody(const EntrySession &s, const EntryPageState &state, int gameId,
                          const QString &sportId, const QString &eventId, const QString &athleteId,
                          const QString &delegationId) {
    JsonValue body = JsonValue::object();
    addSession(body, s);
    return addAll(body, {{"gameid", number(gameId)},
                         {"sportid", sportId},
                         {"eventid", eventId},
                         {"athleteid", athleteId},
                         {"delegationid", delegationId},
                         {"testmode", number(state.TestMode)},
                         {"functitle", "paringlist"}});
}

// The game is EventGameID, which is already text, and not the page's GameID; entryResultBody does
// the same, so results are read and written under the same game.
JsonValue resultInfoBody(const EntrySession &s, const EntryPageState &state) {
    return operation(s, "11", "resultinfo",
                     {{"gameid", state.EventGameID},
                      {"sportid", state.EntrySportID},
                      {"eventid", state.EventID},
                      {"entryid", number(state.EntryID)},
                      {"athleteid", state.AthleteID},
                      {"testmode", number(state.TestMode)}});
}

// The event, entry and result ids come from the slot, but the game, sport and athlete come from
// the state, so the state must still be on the athlete the slot was made for. The result id goes
// as it is: the third result is resultid "3" here, where panelEntryBody would use the key
// "result3".
JsonValue entryResultBody(const EntrySession &s, const EntryPageState &state,
                          const EntryResultSlot &slot, const QString &result) {
    return operation(s, "6", "entryresult",
                     {{"gameid", state.EventGameID},
                      {"sportid", state.EntrySportID},
                      {"eventid", slot.eventId},
                      {"entryid", slot.entryId},
                      {"resultid", slot.resultId},
                      {"result", result.trimmed()},
                      {"athleteid", state.AthleteID},
                      {"testmode", number(state.TestMode)}});
}

// Saves one titled piece of information per request. The text goes out unchanged, without the
// trimming that results get.
JsonValue entryInfoBody(const EntrySession &s, const EntryPageState &state,
                        const QString &infoTitle, const QString &info) {
    return operation(s, "8", "entryinfo",
                     {{"gameid", number(state.GameID)},
                      {"sportid", state.SportID},
                      {"athleteid", state.AthleteID},
                      {"infotitle", infoTitle},
                      {"info", info},
                      {"testmode", number(state.TestMode)}});
}

JsonValue pictureQueryBody(const EntrySession &s, const EntryPageState &state,
                           const QString &functitle) {
    JsonValue body = JsonValue::object();
    addSession(body, s);
    return addAll(body, {{"gameid", number(state.GameID)},
                         {"athleteid", state.AthleteID},
                         {"functitle", functitle}});
}

// Modes 2 and 3 get the same codes as in sportListTestMode, but here the test mode has no say and
// other modes give "0".
QString judgeFlagOfMode(int entryMode) {
    if (entryMode == 2)
        return QStringLiteral("10");
    return entryMode == 3 ? QStringLiteral("11") : QStringLiteral("0");
}

// The query flag and the judge flag both follow the entry mode: mode 0 sends "1" and "0", mode 2
// sends "0" and "10".
JsonValue staffListBody(const EntrySession &s, const EntryPageState &state, int gameId,
                        const QString &sportId) {
    return operation(s, "12", "stafflist",
                     {{"gameid", number(gameId)},
                      {"sportid", sportId},
                      {"queryflag", queryFlagOfMode(state.EntryMode)},
                      {"judgeflag", judgeFlagOfMode(state.EntryMode)}});
}

JsonValue staffInfoBody(const EntrySession &s, const EntryPageState &state) {
    return operation(s, "13", "staffinfo",
                     {{"gameid", number(state.GameID)},
                      {"sportid", state.SportID},
                      {"staffid", state.SelectedStaffID}});
}

// Shares function code and title with staffInfoBody; what makes it a judge request is the judge
// game, the delegation and the judge flag, so none of these can be dropped.
JsonValue judgeInfoBody(const EntrySession &s, const EntryPageState &state) {
    return operation(s, "13", "staffinfo",
                     {{"gameid", number(state.JudgeGameID)},
                      {"sportid", state.SportID},
                      {"staffid", state.SelectedStaffID},
                      {"delegationid", state.PersonDelegationID},
                      {"judgeflag", judgeFlagOfMode(state.EntryMode)}});
}

// "stafftype" is the kind the person is entered as, not the user's flag as in sportListBody. The
// test mode is fixed at "0", so the page's TestMode does not affect a staff entry; entryJudgeBody
// does likewise.
JsonValue entryStaffBody(const EntrySession &s, const EntryPageState &state,
                         const QString &kindId) {
    return operation(s, "15", "entrystaff",
                     {{"gameid", number(state.GameID)},
                      {"stafftype", kindId},
                      {"sportid", state.SportID},
                      {"delegationid", state.PersonDelegationID},
                      {"staffid", state.SelectedStaffID},
                      {"testmode", "0"}});
}

// Names the entry by game, sport, person and delegation; the kind chosen at entry is not needed to
// undo it.
JsonValue entryStaffUndoBody(const EntrySession &s, const EntryPageState &state) {
    return operation(s, "18", "entrystaffundo",
                     {{"gameid", number(state.GameID)},
                      {"sportid", state.SportID},
                      {"staffid", state.SelectedStaffID},
                      {"delegationid", state.PersonDelegationID}});
}

// The judge is entered by the name of the duty, not by an id, and for the judge game. No sport or
// delegation goes with it.
JsonValue entryJudgeBody(const EntrySession &s, const EntryPageState &state,
                         const QString &dutyName) {
    return operation(s, "25", "entryjudge",
                     {{"gameid", number(state.JudgeGameID)},
                      {"dutyname", dutyName},
                      {"staffid", state.SelectedStaffID},
                      {"testmode", "0"}});
}

// Function code "3" is also used by athleteInfoBody, so the title "photo" is what separates the
// two.
JsonValue staffPhotoBody(const EntrySession &s, const QString &staffId) {
    return operation(s, "3", "photo",
                     {{"staffid", staffId}, {"phototype", "20"}, {"photoid", "0"}});
}

QString personRowText(const QString &name, const QString &status) {
    return name + u'\t' + status;
}

QString staffRowDetail(const QString &unit, const QString &sport, const QString &gender) {
    return unit + u'\t' + sport + u'\t' + gender;
}

// Adds the judge class as a fourth column behind the staff columns, so unit, sport and gender keep
// their places in both kinds of row, and a change in staffRowDetail moves both.
QString judgeRowDetail(const QString &unit, const QString &sport, const QString &gender,
                       const QString &judgeClass) {
    return staffRowDetail(unit, sport, gender) + u'\t' + judgeClass;
}

const QStringList &personRowKeys() {
    static const QStringList keys = {"staffid", "name",   "stafftype",      "unit",
                                     "sport",   "gender", "entrystafftype", "status"};
    return keys;
}

} // namespace entrypage
