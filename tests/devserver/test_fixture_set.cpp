/*
 * Tests the fixture engine in process, without a socket: a test writes JSON files into its own
 * folder, loads them into a FixtureSet and passes made-up requests to answer(). Files have to be
 * written before loaded() is called, since that call reads the folder. An empty optional from
 * answer() means that no route fits, which differs from a route that answers with an error code.
 * The time functions behind the ${now} placeholders are tested directly, and one test puts a
 * DevServer on top of the set to reach its check of remote SQL.
 */
#include "DevServer.h"
#include "FixtureFolder.h"
#include "ServerTime.h"
#include "WireCodec.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

using FixtureSetTest = devtest::FixtureFolder;

// The route with the most conditions wins: "match" plus "contains" beats "contains" alone, which
// beats a route without conditions. The general routes are written first here, so neither the
// order of files nor the order within one decides.
TEST_F(FixtureSetTest, MostSpecificRouteWinsAcrossFiles) {
    write("APP_Open_Sql.json", R"({"routes":[{"answer":{"Ret":-7}}]})");
    // The function is the part of the file name before the first dot, so this file adds routes to
    // those of APP_Open_Sql.json.
    write("APP_Open_Sql.orgs.json", R"({"routes":[
        {"contains":{"sqlstr":"from Info_Org"},"answer":{"Data":[{"orgid":"A"}]}},
        {"match":{"titles":"orgid"},"contains":{"sqlstr":"from Info_Org"},"answer":{"Data":[{"orgid":"B"}]}}]})");
    // A "function" member takes the place of the file name, which here says nothing about the
    // function. The "suffix" list is compared with the last path parameters of the request.
    write("Any.json", R"({"function":"Interface_Staff","routes":[
        {"functitle":"list","answer":{"Ret":1}},
        {"functitle":"list","functype":"2","answer":{"Ret":2}},
        {"suffix":["DEV001","x"],"answer":{"Ret":3}}]})");
    const auto set = loaded();

    // With sqltype 1 the SQL arrives in Base64, and "contains" has to look at the decoded text for
    // the second case to find its route.
    const std::string write64 = fake::base64Encode("select OrgID from Info_Org where OrgID='A'");
    const struct {
        fake::Received req;
        int ret;
        std::string data;
    } cases[] = {
        {request("APP_Open_Sql",
                 R"({"sqltype":"0","titles":"orgid","sqlstr":"select OrgID from Info_Org"})"),
         0, R"([{"orgid":"B"}])"},
        {request("APP_Open_Sql", R"({"sqltype":"1","sqlstr":")" + write64 + R"("})"), 0,
         R"([{"orgid":"A"}])"},
        {request("APP_Open_Sql", R"({"sqltype":"0","sqlstr":"select 1"})"), -7, ""},
        {request("Interface_Staff", R"({"functitle":"list","functype":"1"})"), 1, "[]"},
        {request("Interface_Staff", R"({"functitle":"list","functype":"2"})"), 2, "[]"},
    };
    for (const auto &c : cases) {
        const auto answer = set.answer(c.req, self);
        // Stops the test before an empty optional is dereferenced below.
        ASSERT_TRUE(answer) << c.req.json;
        EXPECT_EQ(answer->ret, c.ret) << c.req.json;
        // Rows are compared for Ret 0 alone; in the other cases the data column is not looked at.
        if (c.ret == 0) {
            EXPECT_EQ(answer->dataJson, c.data);
        }
    }
    auto path = request("Interface_Staff", "{}");
    // Four parameters against a suffix of two: the first two are free, and DEV001 and x at the end
    // fit.
    path.suffix = {"127.0.0.1|WIN32", "1700000000", "DEV001", "x"};
    EXPECT_EQ(set.answer(path, self)->ret, 3);
    // back() on an empty vector is undefined, so this guards the next line.
    ASSERT_FALSE(path.suffix.empty());
    // With the last parameter changed the suffix route drops out, and the two others ask for a
    // functitle the empty body lacks, so nothing answers.
    path.suffix.back() = "y";
    EXPECT_FALSE(set.answer(path, self));
    EXPECT_FALSE(set.answer(request("Interface_Other", "{}"), self));
}

TEST_F(FixtureSetTest, AnswerDefaultsPlaceholdersAndTokens) {
    // "Count" is not a member the engine knows, so it is handed on in extraMembers as the text 2.
    // Msg and RetArray are left out to show their defaults.
    write("Interface_Org.json", R"({"routes":[{"answer":{"Count":2,
        "Data":[{"server":"${host}:${port}","year":"${now:yyyy}","path":"a/b","quote":"say \"hi\"","n":12}]}}]})");
    // ${now} without a format takes it from the last path parameter of the request, "yyyy" further
    // down.
    write("APP_Get_Time.json",
          R"({"routes":[{"answer":{"RetArray":0,"Data":{"datetimestr":"${now}"}}}]})");
    const auto set = loaded();

    const auto encrypted = set.answer(request("Interface_Org", "{}"), self);
    ASSERT_TRUE(encrypted);
    EXPECT_EQ(encrypted->msg, "OK");
    EXPECT_EQ(encrypted->retArray, 8); // an encrypted question gets an encrypted answer
    const std::string year = devserver::formatServerTime("yyyy", std::chrono::system_clock::now());
    // In an encrypted answer a slash inside a value becomes ~$~ and a quote ~@~, while the quotes
    // of the JSON itself stay. The number 12 stays unquoted.
    EXPECT_EQ(encrypted->dataJson, R"([{"server":"127.0.0.1:7001","year":")" + year +
                                       R"(","path":"a~$~b","quote":"say ~@~hi~@~","n":12}])");
    EXPECT_EQ(encrypted->extraMembers,
              (std::vector<std::pair<std::string, std::string>>{{"Count", "2"}}));

    // The same route asked in mode 0 falls back to RetArray 1 instead of 8.
    const auto plain = set.answer(request("Interface_Org", "{}", 0), self);
    EXPECT_EQ(plain->retArray, 1);
    EXPECT_NE(plain->dataJson.find(R"("path":"a/b")"),
              std::string::npos); // no tokens outside 8 and 9

    auto time = request("APP_Get_Time", "", -1);
    time.suffix = {"127.0.0.1|WIN32", "u", "yyyy"};
    EXPECT_EQ(set.answer(time, self)->dataJson, R"({"datetimestr":")" + year + "\"}");
}

// Local noon of a day, so that the shift never meets a change of summer time.
std::chrono::system_clock::time_point noonOf(int year, int month, int day) {
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so January 2026 is stored as 126 and 0.
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = 12;
    // A negative value lets mktime find out whether summer time applies on that day; 0 would move
    // the hour in zones where it does.
    t.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&t));
}

// A month step that lands on a day the month lacks stops at its last day: 31 March less one month
// is 28 February in 2026 and 29 February in 2024, not a day in March. Steps also cross the year,
// as December 2026 plus two months is February 2027.
TEST(ServerTime, DaysAndMonthsAwayKeepTheTimeAndEndAtTheMonthsLastDay) {
    const struct {
        int y, m, d, amount;
        char unit;
        const char *shifted;
    } cases[] = {
        {2026, 1, 1, -1, 'd', "2025-12-31 12:00"},  {2026, 3, 1, -1, 'd', "2026-02-28 12:00"},
        {2026, 3, 31, -1, 'm', "2026-02-28 12:00"}, {2024, 3, 31, -1, 'm', "2024-02-29 12:00"},
        {2026, 1, 15, -1, 'm', "2025-12-15 12:00"}, {2026, 12, 19, 2, 'm', "2027-02-19 12:00"},
        {2026, 12, 19, 0, 'd', "2026-12-19 12:00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(devserver::formatServerTime(
                      "yyyy-mm-dd hh:nn",
                      devserver::shiftedTime(noonOf(c.y, c.m, c.d), c.amount, c.unit)),
                  c.shifted)
            << c.y << "-" << c.m << "-" << c.d << " " << c.amount << c.unit;
}

TEST_F(FixtureSetTest, PlaceholdersGiveOtherDaysAndTheStartOfAText) {
    // The shift stands between "now" and the format, as a signed amount and a unit: d for days, m
    // for months. "left" counts characters, not bytes: 2 of the four-character name gives two
    // whole characters, which are six bytes in UTF-8, and 20 gives the whole name.
    write("Interface_Days.json", R"({"routes":[{"answer":{"Data":[{
        "yesterday":"${now:-1d:yyyy-mm-dd}","lastmonth":"${now:-1m:yyyy-mm}",
        "first":"${left:2:body.name}","all":"${left:20:body.name}"}]}}]})");
    const auto set = loaded();
    const auto answer = set.answer(request("Interface_Days", R"({"name":"李教练员"})", 0), self);
    ASSERT_TRUE(answer);
    const auto now = std::chrono::system_clock::now();
    // Builds the expected dates with the same shift and format functions as the server; their
    // results are checked against fixed dates in the ServerTime test.
    const auto shown = [&](int amount, char unit, const char *format) {
        return devserver::formatServerTime(format, devserver::shiftedTime(now, amount, unit));
    };
    EXPECT_EQ(answer->dataJson, R"([{"yesterday":")" + shown(-1, 'd', "yyyy-mm-dd") +
                                    R"(","lastmonth":")" + shown(-1, 'm', "yyyy-mm") +
                                    R"(","first":"李教","all":"李教练员"}])");
}

TEST_F(FixtureSetTest, BadFilesAreRefusedWithTheirName) {
    const struct {
        const char *content, *reason;
    } cases[] = {{"{", "at offset"},
                 {R"({"rows":[]})", "\"routes\" array"},
                 {R"({"routes":[{"match":"x","answer":{}}]})", "\"match\""},
                 {R"({"routes":[{"functitle":"a"}]})", "\"answer\""}};
    for (const auto &c : cases) {
        // Each round overwrites the same file, so the content under test is the single one in the
        // folder.
        write("Interface_Bad.json", c.content);
        // Loaded by hand, not through loaded(), because the load has to fail and its error text is
        // wanted.
        devserver::FixtureSet set;
        std::string error;
        EXPECT_FALSE(set.load(folder.string(), error)) << c.content;
        EXPECT_NE(error.find("Interface_Bad.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST_F(FixtureSetTest, RemoteSqlNeedsTheSharedPassAndQueryNumber) {
    write("APP_Open_Sql.json", R"({"routes":[{"answer":{"Data":[]}}]})");
    // The settings file lies in the fixture folder too; the load of the fixtures further down
    // passes over it.
    write("deployment.ini",
          "[Deployment]\nSqlPassPhrase=Abcdefgh12345678\nSqlQueryNumber=123456\n");
    devserver::Settings settings;
    std::string error;
    ASSERT_TRUE(settings.load((folder / "deployment.ini").string(), error));
    const devserver::DevServer dev(settings, loaded(), self);
    const std::string pass = fake::md5HexUpper("Abcdefgh12345678");
    // sqltype 0 needs both the digest of the pass phrase and the configured query number in
    // "encoding": pass with 123456 gives 0, pass with 1 gives -103. sqltype 1 is let through with
    // encoding 1. A wrong pass fails even with the right number. The one route has no conditions,
    // so the check alone decides the result.
    const struct {
        std::string body;
        int ret;
    } cases[] = {
        {R"({"functionpass":")" + pass +
             R"(","sqltype":"0","encoding":"123456","sqlstr":"select 1"})",
         0},
        {R"({"functionpass":")" + pass +
             R"(","sqltype":"1","encoding":"1","sqlstr":"c2VsZWN0IDE="})",
         0},
        {R"({"functionpass":")" + pass + R"(","sqltype":"0","encoding":"1","sqlstr":"select 1"})",
         -103},
        {R"({"functionpass":"00","sqltype":"0","encoding":"123456","sqlstr":"select 1"})", -103},
    };
    for (const auto &c : cases)
        EXPECT_EQ(dev.answer(request("APP_Open_Sql", c.body)).ret, c.ret) << c.body;
}

} // namespace
