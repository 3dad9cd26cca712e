// Every request of the organisation, registration and judge pages: its server function, its road
// (platform or organisation server; encrypted or path parameters) and its body with the keys in
// the order sent. The gun unit's path text and its refusals.

#include "JsonKeys.h"
#include "RegistrationRequests.h"

#include <gtest/gtest.h>

namespace {

using namespace RegRequests;

// Four different values, so that each can be told apart in a body: O1 appears as "orgid", U1 as
// "userid", S1 as "mstaffid" and P1 as "functionpass". A builder that mixed two of them up would
// show it in the compared text.
const Session s{"O1", "U1", "S1", "P1"};

// One row of the table: a request already built, and what it must look like. Building a request
// contacts no server, so the rows need no fixture and no fake.
struct Case {
    // Printed with a failed check, as it is the only thing that tells which row of the loop was
    // wrong.
    const char *name;
    Request request;
    // The table uses the platform and the organisation server; the third road, path parameters,
    // has a test of its own below.
    Road road;
    // The complete JSON text, keys in the order sent. The literals hold Chinese names and are read
    // as UTF-8 when compared.
    const char *body;
};

// Compares every body as text and not as parsed JSON, so a key that moves, disappears or turns up
// in addition fails its row. The orders are not uniform and cannot be derived from one another: a
// new judge duty sends "dutyname" before "sportname", its deletion the other way round. A change
// to a shared builder can therefore break one row while its neighbours still pass.
TEST(RegistrationRequests, RoadsAndKeyOrders) {
    using Y = YearOperation;
    // All rows of the table go to this one server function; what is to be done is told by
    // "functitle" inside the body, at times together with "functype" and "paratype".
    const QString org = "Interface_Org_Para_Function";
    // Several rows differ only in small marks. "enrolltype" is 0 for athletes, 1 for coaches and 2
    // for judges. Adding, deleting and initialising an athlete year, and setting its dates, send a
    // "functype" (21, 22 or 23) and no "userid"; the birth year and the coach and judge years send
    // "userid" and no "functype". A "paratype" of 9 marks a deletion where adding and deleting
    // share one "functitle", as with "newunit", where 0 adds a registration unit and 4 a
    // participating one. Deleting a subunit has its own "functitle" and keeps "paratype" 0.
    const Case cases[] = {
        {"orginfo", OrgInfo(s, "C9"), Road::Platform,
         R"({"orgid":"C9","userid":"U1","mstaffid":"S1","functionpass":"P1","functitle":"orginfo"})"},
        {"neworg", NewOrg(s, "DEV101", "区局", "区", "127.0.0.21"), Road::Platform,
         R"({"orgid":"O1","mstaffid":"S1","functype":"9","neworgid":"DEV101","orgname":"区局",)"
         R"("shortname":"区","serverip":"127.0.0.21","paratype":"0","functionpass":"P1","functitle":"neworg"})"},
        {"athlete year add", EnrollYear(s, YearKind::Athlete, Y::Add, "2027"), Road::Organisation,
         R"({"orgid":"O1","mstaffid":"S1","enrollyear":"2027","enrolltype":"0","functionpass":"P1",)"
         R"("functitle":"newenrollyear","functype":"21"})"},
        {"athlete date",
         EnrollYear(s, YearKind::Athlete, Y::SetDate, "2027",
                    {"SBEndDate", "申报截止日期", "2027-03-01"}),
         Road::Organisation,
         R"({"orgid":"O1","mstaffid":"S1","enrollyear":"2027","enrolltype":"0","fieldname":"SBEndDate",)"
         R"("fieldvalue":"2027-03-01","fieldtitle":"申报截止日期","functionpass":"P1",)"
         R"("functitle":"setenrollyear","functype":"22"})"},
        {"birth year",
         EnrollYear(s, YearKind::Athlete, Y::SetBirthYear, "2027",
                    {"EndBirthYear", "截止申报年龄", "2012"}),
         Road::Organisation,
         R"({"orgid":"O1","mstaffid":"S1","enrollyear":"2027","enrolltype":"0","fieldname":"EndBirthYear",)"
         R"("fieldvalue":"2012","fieldtitle":"截止申报年龄","functionpass":"P1","userid":"U1",)"
         R"("functitle":"setenrollyear"})"},
        {"athlete delete", EnrollYear(s, YearKind::Athlete, Y::Delete, "2027"), Road::Organisation,
         R"({"orgid":"O1","mstaffid":"S1","enrollyear":"2027","enrolltype":"0","fieldname":"Delete",)"
         R"("fieldvalue":"Delete","fieldtitle":"","functionpass":"P1","functitle":"setenrollyear",)"
         R"("functype":"22"})"},
        {"athlete init", EnrollYear(s, YearKind::Athlete, Y::Initialise, "2027"),
         Road::Organisation,
         R"({"orgid":"O1","mstaffid":"S1","enrollyear":"2027","enrolltype":"0","functionpass":"P1",)"
         R"("functitle":"initenrollyear","functype":"23"})"},
        {"coach add", EnrollYear(s, YearKind::Coach, Y::Add, "2024"), Road::Organisation,
         R"({"orgid":"O1","mstaffid":"S1","enrollyear":"2024","enrolltype":"1","functionpass":"P1",)"
         R"("userid":"U1","functitle":"newenrollyear"})"},
        {"judge date",
         EnrollYear(s, YearKind::Judge, Y::SetDate, "2024",
                    {"SPEndDate", "审批截止日期", "2024-05-01"}),
         Road::Organisation,
         R"({"orgid":"O1","mstaffid":"S1","enrollyear":"2024","enrolltype":"2","fieldname":"SPEndDate",)"
         R"("fieldvalue":"2024-05-01","fieldtitle":"审批截止日期","functionpass":"P1","userid":"U1",)"
         R"("functitle":"setenrollyear"})"},
        {"judge delete", EnrollYear(s, YearKind::Judge, Y::Delete, "2024"), Road::Organisation,
         R"({"orgid":"O1","mstaffid":"S1","enrollyear":"2024","enrolltype":"2","fieldname":"Delete",)"
         R"("fieldvalue":"Delete","fieldtitle":"","functionpass":"P1","userid":"U1",)"
         R"("functitle":"setenrollyear"})"},
        {"coach init", EnrollYear(s, YearKind::Coach, Y::Initialise, "2024"), Road::Organisation,
         R"({"orgid":"O1","mstaffid":"S1","enrollyear":"2024","enrolltype":"1","functionpass":"P1",)"
         R"("userid":"U1","functitle":"initenrollyear"})"},
        {"sport choices", SportChoices(s), Road::Organisation,
         R"({"orgid":"O1","userid":"U1","mstaffid":"S1","functionpass":"P1","functitle":"sportslist"})"},
        {"sports addon", SportsAddon(s, "2027"), Road::Organisation,
         R"({"orgid":"O1","userid":"U1","mstaffid":"S1","enrollyear":"2027","functionpass":"P1",)"
         R"("functitle":"sportsaddon"})"},
        {"new addon", NewSportAddon(s, "游泳", "2027-06-30", "2027"), Road::Organisation,
         R"({"orgid":"O1","userid":"U1","mstaffid":"S1","functionpass":"P1","sportname":"游泳",)"
         R"("enddate":"2027-06-30","enrollyear":"2027","functitle":"newsportaddon"})"},
        {"delete addon", DeleteSportAddon(s, "游泳", "2027"), Road::Organisation,
         R"({"orgid":"O1","userid":"U1","mstaffid":"S1","functionpass":"P1","sportname":"游泳",)"
         R"("enrollyear":"2027","functitle":"deletesportaddon"})"},
        {"add sport", OrgSport(s, "跳水", false), Road::Platform,
         R"({"orgid":"O1","mstaffid":"S1","functype":"3","sportname":"跳水","paratype":"0",)"
         R"("functionpass":"P1","functitle":"newsport"})"},
        {"remove sport", OrgSport(s, "跳水", true), Road::Platform,
         R"({"orgid":"O1","mstaffid":"S1","functype":"3","sportname":"跳水","paratype":"9",)"
         R"("functionpass":"P1","functitle":"newsport"})"},
        {"participating unit", NewUnit(s, "俱乐部", "俱", true), Road::Platform,
         R"({"orgid":"O1","mstaffid":"S1","functype":"2","unitname":"俱乐部","shortname":"俱",)"
         R"("paratype":"4","functionpass":"P1","functitle":"newunit"})"},
        {"registration unit", NewUnit(s, "一中", "一", false), Road::Platform,
         R"({"orgid":"O1","mstaffid":"S1","functype":"2","unitname":"一中","shortname":"一",)"
         R"("paratype":"0","functionpass":"P1","functitle":"newunit"})"},
        {"delete unit", DeleteUnit(s, "一中"), Road::Platform,
         R"({"orgid":"O1","mstaffid":"S1","functype":"2","unitname":"一中","paratype":"9",)"
         R"("functionpass":"P1","functitle":"newunit"})"},
        {"rename unit", RenameUnit(s, "一中", "一中", ""), Road::Organisation,
         R"({"orgid":"O1","mstaffid":"S1","functype":"8","unitname":"一中","newunitname":"一中",)"
         R"("shortname":"","paratype":"0","functionpass":"P1","userid":"U1","functitle":"unitname"})"},
        {"unit order", UnitOrder(s, "一中", "12"), Road::Organisation,
         R"({"orgid":"O1","mstaffid":"S1","functype":"10","unitname":"一中","unitid":"12",)"
         R"("paratype":"0","functionpass":"P1","userid":"U1","functitle":"unitorder"})"},
        {"full name", UnitFullName(s, "一中", "第一中学"), Road::Organisation,
         R"({"orgid":"O1","mstaffid":"S1","unitname":"一中","fullname":"第一中学","paratype":"0",)"
         R"("functionpass":"P1","userid":"U1","functitle":"unitfullname"})"},
        {"governing unit", AdminUnit(s, "XX", "XX"), Road::Organisation,
         R"({"orgid":"O1","mstaffid":"S1","functype":"11","unitname":"XX","adminunit":"XX",)"
         R"("paratype":"0","functionpass":"P1","userid":"U1","functitle":"adminunit"})"},
        {"mobile", AdminMobile(s, "一中", "138-1"), Road::Organisation,
         R"({"orgid":"O1","mstaffid":"S1","functype":"13","unitname":"一中","fieldvalue":"138-1",)"
         R"("paratype":"0","functionpass":"P1","userid":"U1","functitle":"adminmobile"})"},
        {"subunit switch", SetUnitSwitch(s, "一中", UnitSwitch::Subunit, true), Road::Organisation,
         R"({"orgid":"O1","mstaffid":"S1","functype":"14","unitname":"一中","fieldvalue":"1",)"
         R"("paratype":"0","functionpass":"P1","userid":"U1","functitle":"subunit"})"},
        {"declare switch", SetUnitSwitch(s, "一中", UnitSwitch::SubunitDeclare, false),
         Road::Organisation,
         R"({"orgid":"O1","mstaffid":"S1","functype":"12","unitname":"一中","fieldvalue":"0",)"
         R"("paratype":"0","functionpass":"P1","userid":"U1","functitle":"subdeclare"})"},
        {"new subunit", NewSubunit(s, "一区", " 一中 "), Road::Organisation,
         R"({"orgid":"O1","mstaffid":"S1","functype":"17","unitname":"一区","unit2":" 一中 ",)"
         R"("paratype":"0","functionpass":"P1","userid":"U1","functitle":"newsubunit"})"},
        {"rename subunit", RenameSubunit(s, "一区", "一中", "二中"), Road::Organisation,
         R"({"orgid":"O1","mstaffid":"S1","functype":"15","unitname":"一区","unitname2":"一中",)"
         R"("value":"二中","paratype":"0","functionpass":"P1","userid":"U1","functitle":"subunitname"})"},
        {"delete subunit", DeleteSubunit(s, "一区", "一中"), Road::Organisation,
         R"({"orgid":"O1","mstaffid":"S1","functype":"18","unitname":"一区","unit2":"一中",)"
         R"("paratype":"0","functionpass":"P1","userid":"U1","functitle":"deletesubunit"})"},
        {"new duty", NewJudgeDuty(s, "发令员", "田径"), Road::Platform,
         R"({"orgid":"O1","mstaffid":"S1","functype":"4","dutyname":"发令员","sportname":"田径",)"
         R"("paratype":"0","functionpass":"P1","functitle":"judgeduty"})"},
        {"delete duty", DeleteJudgeDuty(s, "田径", "发令员"), Road::Platform,
         R"({"orgid":"O1","mstaffid":"S1","functype":"4","sportname":"田径","dutyname":"发令员",)"
         R"("paratype":"9","functionpass":"P1","functitle":"judgeduty"})"},
        {"new score", NewDutyScore(s, "田径", "3", "市级比赛", "2.5"), Road::Platform,
         R"({"orgid":"O1","mstaffid":"S1","functype":"5","sportname":"田径","dutyid":"3",)"
         R"("gameclass":"市级比赛","score":"2.5","paratype":"0","functionpass":"P1",)"
         R"("functitle":"judgedutyscore"})"},
        {"delete score", DeleteDutyScore(s, "田径", "3", "7"), Road::Platform,
         R"({"orgid":"O1","mstaffid":"S1","functype":"5","sportname":"田径","dutyid":"3",)"
         R"("gameclassid":"7","score":"0","paratype":"9","functionpass":"P1","functitle":"judgedutyscore"})"},
        {"scores", DutyScores(s, "田径", "3"), Road::Organisation,
         R"({"orgid":"O1","userid":"U1","mstaffid":"S1","functionpass":"P1","sportname":"田径",)"
         R"("dutyid":"3","functitle":"dutyscore"})"},
        {"new judge game", NewJudgeGame(s, "市运会", "田径", "市级比赛"), Road::Platform,
         R"({"orgid":"O1","mstaffid":"S1","functype":"6","gamename":"市运会","sportname":"田径",)"
         R"("gameclass":"市级比赛","paratype":"0","functionpass":"P1","functitle":"newjudgegame"})"},
        {"delete judge game", DeleteJudgeGame(s, "田径", "5"), Road::Platform,
         R"({"orgid":"O1","mstaffid":"S1","functype":"6","sportname":"田径","gameid":"5",)"
         R"("paratype":"9","functionpass":"P1","functitle":"newjudgegame"})"},
        {"judge game", JudgeGameInfo(s, "O2", "5"), Road::Organisation,
         R"({"orgid":"O2","userid":"U1","mstaffid":"S1","functionpass":"P1","gameid":"5",)"
         R"("functitle":"judgegameinfo"})"},
        {"judge date", SetJudgeGame(s, "5", JudgeField::Date, {"EndTime", "", "2026-08-15"}),
         Road::Platform,
         R"({"orgid":"O1","mstaffid":"S1","gameid":"5","functype":"7","fieldname":"EndTime",)"
         R"("fieldvalue":"2026-08-15","fieldtitle":"","paratype":"0","functionpass":"P1",)"
         R"("functitle":"setjudgegame"})"},
        {"judge text", SetJudgeGame(s, "5", JudgeField::Text, {"Address", "", "体育中心"}),
         Road::Platform,
         R"({"orgid":"O1","gameid":"5","mstaffid":"S1","functype":"7","fieldname":"Address",)"
         R"("fieldvalue":"体育中心","fieldtitle":"","paratype":"0","functionpass":"P1",)"
         R"("functitle":"setjudgegame"})"},
        {"judge choice", SetJudgeGame(s, "5", JudgeField::Choice, {"EntryMode", "", "2"}),
         Road::Organisation,
         R"({"orgid":"O1","gameid":"5","mstaffid":"S1","functype":"7","fieldname":"EntryMode",)"
         R"("fieldvalue":"2","fieldtitle":"","paratype":"0","functionpass":"P1","userid":"U1",)"
         R"("functitle":"setjudgegame"})"},
        {"import one", ImportJudgeGame(s, "市运会", "田径|田径径赛", "市级比赛"),
         Road::Organisation,
         R"({"orgid":"O1","mstaffid":"S1","functype":"6","gamename":"市运会","sportname":"田径|田径径赛",)"
         R"("gameclass":"市级比赛","paratype":"0","fromgamename":"市运会","functionpass":"P1",)"
         R"("userid":"U1","functitle":"newjudgegame"})"},
        {"recommendation period", SyncJudgePeriod(s, "5", false), Road::Platform,
         R"({"orgid":"O1","gameid":"5","mstaffid":"S1","functype":"38","functionpass":"P1",)"
         R"("functitle":"syncjudgeentry"})"},
        {"assignment period", SyncJudgePeriod(s, "5", true), Road::Platform,
         R"({"orgid":"O1","gameid":"5","mstaffid":"S1","functype":"39","functionpass":"P1",)"
         R"("functitle":"syncjudgeapprove"})"},
    };
    // The checks inside are EXPECTs, so a wrong row does not hide the ones after it and a single
    // run lists every difference.
    for (const Case &c : cases) {
        EXPECT_EQ(c.request.function, org) << c.name;
        // The road cannot be read off the subject of a request. A unit is added and deleted on the
        // platform but renamed on the organisation server, and a judge game's dates and texts go
        // to the platform while its choices go to the organisation server.
        EXPECT_EQ(c.request.road, c.road) << c.name;
        // Even requests with the same "functitle" differ: a judge game's date puts "mstaffid"
        // before "gameid", its text puts "gameid" first, and its choice adds a "userid" after the
        // password.
        EXPECT_EQ(c.request.body.toJsonText(), QString::fromUtf8(c.body)) << c.name;
        // A request that may be sent has an empty refusal. Text is there only when the builder
        // declined, as the gun unit's test shows.
        EXPECT_TRUE(c.request.refusal.isEmpty()) << c.name;
    }
}

// These sports are read through the game function, unlike the requests in the table above, though
// still on the organisation server. The test covers the request with and without a part of the
// sport's name to search for.
TEST(RegistrationRequests, CompetitionSportsGoToTheGameFunctionOfTheOrganisation) {
    // The last argument is the name to search for; empty means no restriction by name.
    const Request all = CompetitionSports(s, "2026", "锦标赛", "");
    EXPECT_EQ(all.function, "Interface_Game_Para_Function");
    EXPECT_EQ(all.road, Road::Organisation);
    // The whole text is compared to show that "addon" is left out altogether when there is no
    // name, and not sent as an empty condition.
    EXPECT_EQ(
        all.body.toJsonText(),
        QStringLiteral(R"({"userid":"U1","mstaffid":"S1","orgid":"O1","enrollyear":"2026",)"
                       R"("gametype":"锦标赛","functionpass":"P1","functitle":"gamesportlist"})"));
    // The name becomes part of an SQL condition, so its quote is doubled: O'田 turns into '%O''田%',
    // with a wildcard on each side so that it matches anywhere in the sport's name. The escape
    // clause is present even though nothing in this name needed escaping.
    EXPECT_EQ(arena::test::valueOf(CompetitionSports(s, "2026", "锦标赛", "O'田").body, "addon"),
              QStringLiteral("sportname like '%O''田%' escape '\\'"));
}

// The gun unit goes out as path values and not as a JSON body. Its record is a single value whose
// parts are joined by bars and known only by their position, so the test pins the order, the
// number of parts and the characters that may not appear in them.
TEST(RegistrationRequests, TheGunUnitTravelsAsFourFieldsAndRefusesRecordSeparators) {
    // Twelve values, filled in the order of the record's fields. The joined text below repeats the
    // same order, so swapping two fields in the record would show up there.
    GunUnitRecord record{"演示射击队", "张三", "体育路1号", "0531-1", "12", "30",
                         "李四",       "138",  "王五",      "139",    "8",  "a@b.cn"};
    const Request saved = GunUnit(s, "射击队", record);
    EXPECT_EQ(saved.function, "APP_Gun_Set_UnitInfo");
    EXPECT_EQ(saved.road, Road::Path);
    EXPECT_TRUE(saved.refusal.isEmpty());
    // Four values: the organisation, the staff id and password joined by a bar, the unit's name,
    // and the whole record as one text with eleven bars between its twelve parts.
    EXPECT_EQ(saved.path.values(),
              QStringList({"O1", "S1|P1", "射击队",
                           "演示射击队|张三|体育路1号|0531-1|12|30|李四|138|王五|139|8|a@b.cn"}));
    // Only the full name is set. The other eleven parts stay empty, yet each keeps its bar, so
    // that every part is still found at its place.
    GunUnitRecord named;
    named.fullName = "新队";
    // Guards the next check, since last() may not be called on an empty list.
    ASSERT_FALSE(GunUnit(s, "射击队", named).path.values().isEmpty());
    EXPECT_EQ(GunUnit(s, "射击队", named).path.values().last(), QStringLiteral("新队|||||||||||"))
        << "eleven empty parts";

    // A bar inside a value would look like the border between two parts: an address of a|b would
    // make thirteen parts out of twelve and shift all that follow. The second value holds a single
    // backslash, which is refused as well.
    for (QString bad : {"a|b", "c\\d"}) {
        // A fresh copy for each turn keeps the other eleven fields valid, so the refusal can only
        // come from the address, and leaves the original record usable for the checks after the
        // loop.
        GunUnitRecord wrong = record;
        wrong.address = bad;
        const Request refused = GunUnit(s, "射击队", wrong);
        // A refused request carries no path values at all, so there is nothing half built that
        // could be sent by mistake.
        EXPECT_TRUE(refused.path.isEmpty()) << bad.toStdString();
        // The refusal quotes the offending value, which lets the user find the field to correct.
        EXPECT_TRUE(refused.refusal.contains(bad)) << refused.refusal.toStdString();
    }
    // The record is the valid one here, so the bar in the unit's name alone causes the refusal.
    EXPECT_FALSE(GunUnit(s, "一|队", record).refusal.isEmpty()) << "the unit name is a part too";
    // Slashes are allowed in both the address and the unit's name. The count must stay at four: a
    // slash that split its value would give more.
    record.address = "体育路1/2号";
    EXPECT_EQ(GunUnit(s, "一/队", record).path.values().size(), 4) << "a slash stays in its field";
}

} // namespace
