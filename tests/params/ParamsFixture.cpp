/*
 * Runs the form against two fake servers: the platform one answers SQL with the address and port
 * of the organisation one, which serves the records, lists and setters. SetUp fills in the
 * logged-in user, registers the answers and builds the form last. Tests then open a page or a
 * sport, act on the form, and read back what reached the organisation server through sent() and
 * sqlSent().
 */
#include "ParamsFixture.h"

#include <QTreeWidget>

#include <regex>

namespace paramstest {

const char GameRow[] = R"([{"GameID":"7","GameName":"市运会","GameAddress":"体育中心",
  "EnrollYear":"2026","GameType":"24","Status":"0","EntryFromGameID":"0","FeeFlag":"0",
  "FeeSolo":"50","StartDate":"2026-08-08 00:00:00","EntrySourceType":"28","EntryType":"2",
  "InfoStatus":"1","RuleFlag":"1","NoticeFlag":"0","GameToken":"GT-1",
  "Info_Web_Address":"https://127.0.0.1/info","Entry_Web_Address":"https://127.0.0.1/entry?g=7"}])";

const char SportRow[] =
    R"([{"SportID":"1","SportEnroll":"田径","SportName":"田径","VenueName":"体育场",
  "EntrySourceType":"1","EntryAthletesLimited_G":"4","EntryStartDate":"2026-06-01",
  "EntryEndDate":"2026-06-30","NationalEnrollType":"2","DisableEntryType":"0",
  "DisableEntryFlag":"0","DisableGameYear":"2025","NeedResult":"1","ResultTitle":"最好成绩",
  "NeedResult3":"0","ResultTitle3":"第三成绩","RuleFlag":"0","NoticeFlag":"1",
  "SportToken":"ST-1"}])";

namespace {

// Both sports have "groupcounts" 0 and no groups, so this tree ends at the sports; openSport()
// takes the first, sport 1.
const char kRuleList[] = R"([{"gamename":"市运会","sportcounts":"2","orgid":"DEV001","gameid":"7",
  "gametype":"24","enrollyear":"2026","sports":[
  {"sportname":"田径","sportid":"1","sportenroll":"田径","groupcounts":"0"},
  {"sportname":"游泳","sportid":"2","sportenroll":"游泳","groupcounts":"0"}]}])";

// The field list of a remote-SQL request (it travels in lower case).
bool titled(const fake::Received &r, const char *fields) {
    // The whole list has to match, in order: "orgname;orgtype" matches "OrgName;OrgType", but
    // "orgtype;orgname" does not. Case aside, no list can be taken for a longer one that contains
    // it.
    return QString::fromStdString(r.member("titles"))
               .compare(QLatin1String(fields), Qt::CaseInsensitive) == 0;
}

} // namespace

// Makes one stored record serve whatever id is asked for: a read with gameid 9 gets the row of
// game 7 with "GameID":"9". The record is taken by value, so the fixture's own answer keeps its id
// for the next read.
fake::Answer answeredFor(fake::Answer record, const fake::Received &read, const char *field,
                         const char *key) {
    // The opening quote belongs to the pattern, so "GameID" leaves "EntryFromGameID" alone.
    // Matching is case-sensitive and expects a quoted value right after the colon.
    const std::regex id("(\"" + std::string(field) + "\":)\"[^\"]*\"");
    // The value's opening quote stands outside the group and so ends the reference: $1 directly
    // followed by id 9 would read as $19.
    record.dataJson = std::regex_replace(record.dataJson, id, "$1\"" + read.member(key) + "\"");
    return record;
}

void ParamsFixture::SetUp() {
    DmFixture::SetUp();
    dm->OrgID = "DEV001";
    dm->UserID = "u1";
    dm->StaffID = "s1";
    dm->FunctionPass = "p1";
    dm->UserFlag = 22;
    dm->UserPower = 9;
    dm->OrgFuncType = 0;
    dm->DocumentsFolder = documents.path();
    org.on("APP_Get_FormatDataServerTime", fake::Answer::rows(R"([{"datetimestr":"2026"}])"));
    // moreSql goes first and can override any list below; when it returns nullopt, the fixed
    // answers apply. Lists not named here get an empty result.
    org.on("APP_Open_Sql", [this](const fake::Received &r) {
        if (moreSql)
            if (std::optional<fake::Answer> answer = moreSql(r))
                return *answer;
        // Differs from the "p1" set on dm above, so a pass read from the server can be told from
        // the one held at login.
        if (titled(r, "FunctionPass"))
            return fake::Answer::rows(R"([{"FunctionPass":"p2"}])");
        if (titled(r, "GameName;GameID"))
            return fake::Answer::rows(gamesJson);
        if (titled(r, "OrgID;EnableCoachEnroll;EnableJudgeEnroll;OrgType;OrgFuncType"))
            return fake::Answer::rows(orgSwitchesJson);
        if (titled(r, "OrgName;OrgType"))
            return fake::Answer::rows(R"([{"OrgName":"演示市体育局","OrgType":"9"}])");
        if (titled(r, "ScoreTypeName;ScoreTypeNo"))
            return fake::Answer::rows(scoreTypesJson);
        if (titled(r, "EntryStartDate;EntryEndDate"))
            return fake::Answer::rows(R"([{"EntryStartDate":"2026-06-01","EntryEndDate":""}])");
        if (titled(r, "OrgID;GameID;GameName;LanguageType;ResultStatus;EndDate"))
            return fake::Answer::rows(R"([{"OrgID":"DEV001","GameID":"7","GameName":"市运会"}])");
        return fake::Answer::rows("[]");
    });
    platform.on("APP_Open_Sql", [this](const fake::Received &) {
        return fake::Answer::rows(R"([{"OrgID":"DEV001","OrgName":"演示市体育局","OrgType":"0",)"
                                  R"("APP_Server_Address":"127.0.0.1","APP_Server_Port":")" +
                                  std::to_string(org.port()) + R"("}])");
    });
    platform.on("Interface_Common_Function_Portal", "basesports",
                fake::Answer::rows(R"([{"sportname":"田径"},{"sportname":"游泳"}])"));
    // Every setter and operation succeeds; the records are the fixture's, the copy may fail.
    org.on("Interface_Game_Para_Function", [this](const fake::Received &r) {
        if (r.functitle == "gameinfo")
            return answeredFor(gameAnswer, r, "GameID", "gameid");
        if (r.functitle == "sportinfo")
            return answeredFor(sportAnswer, r, "SportID", "sportid");
        // Without a copyAnswer the copy falls through to the empty success below, like the
        // setters.
        if (r.functitle == "newsportfrom" && copyAnswer)
            return copyAnswer(r);
        return fake::Answer::rows("[]");
    });
    org.on("Interface_Game_Para_Function", "rulelist", fake::Answer::rows(kRuleList));
    for (const char *function : {"Interface_Game_Info_Func", "Interface_VRS_Info_Func"})
        org.on(function, fake::Answer::rows("[]"));
    // Built once dm holds the user's values and the answers are registered, so requests made
    // during construction would find them too.
    form = std::make_unique<TFrmPara>(*dm);
    form->resize(1400, 900);
}

void ParamsFixture::TearDown() {
    // The form was built on *dm, so it goes before the base fixture is torn down.
    form.reset();
    DmFixture::TearDown();
}

void ParamsFixture::open(int mode, int pendingGame) {
    // The pending game and the mode are both set before InitParaForm(), which receives neither as
    // an argument.
    dm->PendingRulesGameID = pendingGame;
    form->SetParaMode(mode);
    form->InitParaForm(nullptr);
}

void ParamsFixture::openSport() {
    open(3, 7);
    ASSERT_GT(form->treeGameInfo->topLevelItemCount(), 0);
    ASSERT_GT(form->treeGameInfo->topLevelItem(0)->childCount(), 0);
    QTreeWidgetItem *sport = form->treeGameInfo->topLevelItem(0)->child(0);
    // The click handler is called directly and takes no item, so the node has to be made current
    // first.
    form->treeGameInfo->setCurrentItem(sport);
    form->treeGameInfoClick();
}

std::vector<fake::Received> ParamsFixture::sent(const std::string &function,
                                                const std::string &functitle) const {
    std::vector<fake::Received> found;
    // An empty functitle keeps every request of the function; otherwise only exact matches stay,
    // in the order requestsOf() gives them.
    for (const fake::Received &r : fake::requestsOf(org, function))
        if (functitle.empty() || r.functitle == functitle)
            found.push_back(r);
    return found;
}

std::vector<QString> ParamsFixture::sqlSent() const {
    std::vector<QString> sql;
    for (const fake::Received &r : fake::requestsOf(org, "APP_Open_Sql")) {
        const QString text = member(r, "sqlstr");
        // With sqltype "1" the text is Base64 over UTF-8, so "U0VMRUNU" comes back as "SELECT";
        // other types are returned as sent. Base64 is plain ASCII, so toLatin1() loses nothing.
        sql.push_back(member(r, "sqltype") == "1"
                          ? QString::fromUtf8(QByteArray::fromBase64(text.toLatin1()))
                          : text);
    }
    return sql;
}

} // namespace paramstest
