/*
 * Checks a running devserver from outside: one child process serves the whole DevServerTest suite,
 * and a WireClient sends signed calls to it and decodes the replies. The port is known once the
 * child has started, so SetUpTestSuite has to run before a fixture object builds its client, an
 * order googletest keeps. The tests share that process and its log. Two tests stand apart: one
 * starts its own child on a broken fixture file and reads the exit status, the other calls
 * formatServerTime in process.
 */
#include "DevServerChild.h"
#include "ServerTime.h"
#include "WireClient.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

using namespace wiretest;
using devtest::Child;
using devtest::deploymentValues;

namespace {

const std::string kFixtures = ARENA_SOURCE_DIR "/tools/devserver/fixtures";
constexpr const char *kDemoPhoneBase64 = "MTM4MDAxMzgwMDA="; // 13800138000

// The phone text is pasted in without JSON escaping, which works for Base64 because its alphabet
// has no quotes or backslashes. The password goes in as its md5Upper digest, not as plain text.
std::string loginBody(const std::string &phoneBase64, const std::string &password) {
    return R"({"userid":")" + phoneBase64 + R"(","passmode":"7","password":")" +
           md5Upper(password) + R"(","ostitle":"WIN32-V-9.0.2022.0522"})";
}

class DevServerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(server.start(kFixtures)) << "devserver did not start";
    }
    static void TearDownTestSuite() { server.stop(); }

    Reply login(const std::string &phoneBase64, const std::string &password,
                const std::string &signKey = {}) {
        Call call;
        call.function = "Interface_User_Login";
        call.bodyJson = loginBody(phoneBase64, password);
        call.signKey = signKey;
        return client.send(call);
    }

    // Static because SetUpTestSuite and TearDownTestSuite run without a fixture object; inline
    // lets it be defined inside the class.
    static inline Child server;
    // Must stay above client: members are initialised in the order they are declared, and client
    // reads its two keys from this map.
    std::map<std::string, std::string> settings = deploymentValues();
    WireClient client{server.port, settings["SignKey"], settings["CipherKey"]};
};

TEST_F(DevServerTest, DemoLoginAnswersWithDecodableRows) {
    const Reply r = login(kDemoPhoneBase64, "Arena2026");
    ASSERT_EQ(r.ret, 0) << r.msg;
    EXPECT_EQ(r.retArray, 8);
    rapidjson::Document rows;
    rows.Parse(r.data.c_str());
    // ASSERT rather than EXPECT, since rows[0] and the member reads below need an object in the
    // first row.
    ASSERT_TRUE(rows.IsArray() && rows.Size() == 1 && rows[0].IsObject()) << r.data;
    const auto &row = rows[0];
    EXPECT_STREQ(row["serverip"].GetString(), "127.0.0.1");
    // The row holds the port as a text. One side is a std::string, so EXPECT_EQ compares contents;
    // for two char pointers it would compare addresses, hence EXPECT_STREQ around it.
    EXPECT_EQ(row["serverport"].GetString(), std::to_string(server.port));
    EXPECT_STREQ(row["userflag"].GetString(), "22");
    EXPECT_STREQ(row["userpower"].GetString(), "9");
    EXPECT_STRNE(row["functionpass"].GetString(), "");
}

TEST_F(DevServerTest, RefusesWrongPasswordUnknownUserAndWrongSignature) {
    const Reply wrongPassword = login(kDemoPhoneBase64, "Arena2025");
    EXPECT_LT(wrongPassword.ret, 0);
    EXPECT_EQ(wrongPassword.msg, "用户密码错误！");
    EXPECT_TRUE(wrongPassword.data.empty());
    EXPECT_LT(login(toBase64("13900000000"), "Arena2026").ret, 0);
    // Phone and password are the ones that log in above, so -101 can come from the signing key
    // alone.
    const Reply forged = login(kDemoPhoneBase64, "Arena2026", "not-the-sign-key");
    EXPECT_EQ(forged.ret, -101);
    EXPECT_TRUE(forged.data.empty());
}

TEST_F(DevServerTest, AnswersServerTimeInTheRequestedFormat) {
    const struct {
        const char *format, *pattern;
    } cases[] = {{"yyyy-mm-dd", R"(\d{4}-\d{2}-\d{2})"},
                 {"yyyymmdd", R"(\d{8})"},
                 {"yyyy", R"(20\d\d)"},
                 {"yyyy-mm-dd hh:nn:ss", R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2})"}};
    for (const auto &c : cases) {
        const Reply r = client.app("APP_Get_FormatDataServerTime", "Tarveloc_Interface", c.format);
        ASSERT_EQ(r.ret, 0) << c.format;
        rapidjson::Document rows;
        rows.Parse(r.data.c_str());
        ASSERT_TRUE(rows.IsArray() && rows.Size() == 1) << r.data;
        // regex_match wants the whole text to fit, so an answer like 2026-12-23 would fail the
        // eight digits expected for yyyymmdd.
        EXPECT_TRUE(std::regex_match(rows[0]["datetimestr"].GetString(), std::regex(c.pattern)))
            << r.data;
    }
}

TEST_F(DevServerTest, CallsWithoutARouteFailAndSqlIsGuarded) {
    // A business call no route expects fails as a real server would refuse it, naming itself.
    Call unknown;
    unknown.function = "Interface_Nothing_Yet";
    unknown.bodyJson = R"({"functitle":"list"})";
    const Reply refused = client.send(unknown);
    EXPECT_LT(refused.ret, 0);
    EXPECT_EQ(refused.msg, "开发服务器没有该功能的数据：Interface_Nothing_Yet [list]");
    EXPECT_TRUE(refused.data.empty());

    Call versions;
    versions.function = "Interface_Common_Function_Portal";
    versions.bodyJson = R"({"functitle":"checkversion"})";
    const Reply portal = client.send(versions);
    EXPECT_EQ(portal.ret, 0);
    EXPECT_NE(portal.data.find(R"("version_win32_v9":"9.0.2022.0522")"), std::string::npos)
        << portal.data;

    Call sql;
    sql.function = "APP_Open_Sql";
    // The encoding member carries the right query number, so the refusal with -103 is owed to the
    // wrong functionpass.
    sql.bodyJson =
        R"({"userid":"Tarveloc_Interface","orgid":"XXXX","functionpass":"WRONG","sqltype":"0","encoding":")" +
        settings["SqlQueryNumber"] + R"(","titles":"orgid","sqlstr":"select OrgID from Info_Org"})";
    EXPECT_EQ(client.send(sql).ret, -103);

    const Reply plainApp = client.app("APP_No_Such_Function", "10001", "DEV001");
    EXPECT_LT(plainApp.ret, 0);
}

TEST_F(DevServerTest, LogsOneLinePerRequestWithoutSecrets) {
    // One accepted and one forged login leave both lines looked for below, so the test also holds
    // when it is run alone.
    login(kDemoPhoneBase64, "Arena2026");
    login(kDemoPhoneBase64, "Arena2026", "not-the-sign-key");
    const std::string log = server.logText();
    EXPECT_NE(log.find("Interface_User_Login -> Ret 0"), std::string::npos) << log;
    EXPECT_NE(log.find("-> refused: signature"), std::string::npos) << log;
    // The digest is searched for as well as the keys, because that is the form in which a login
    // body carries the password.
    for (const std::string &secret : {md5Upper("Arena2026"), std::string(kDemoPhoneBase64),
                                      settings["SignKey"], settings["CipherKey"]})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
}

TEST(DevServerStart, BadFixtureFileIsNamedAndStopsTheStart) {
    // The process id keeps test runs that go on at the same time out of each other's folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("fixtures-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the child reads it.
    std::ofstream(folder / "Interface_Broken.json") << R"({"routes":[{"answer":)";
    Child child;
    std::string line;
    EXPECT_FALSE(child.start(folder.string(), &line));
    // A failed start still needs stop(), which hands back the wait status. WIFEXITED is tested
    // first because WEXITSTATUS has a meaning only for a process that exited by itself.
    const int status = child.stop();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2);
    EXPECT_NE(child.logText().find("Interface_Broken.json"), std::string::npos) << child.logText();
    std::filesystem::remove_all(folder);
}

TEST(ServerTimeFormat, FollowsTheClientsFormatLetters) {
    // formatServerTime shows local time, so the zone is fixed before the expected texts can hold.
    // The setting applies to the whole test process.
    setenv("TZ", "UTC", 1);
    tzset();
    // These seconds are 2026-12-23 08:40:05 in UTC; the 7 milliseconds show that zzz pads to three
    // digits.
    const auto when =
        std::chrono::system_clock::from_time_t(1798015205) + std::chrono::milliseconds(7);
    // "mm" is the month unless it follows the hours: 12 in yyyy-mm-dd, but 40 in hh:mm:ss, while
    // "nn" gives the minutes. Quoted text is copied as it is and does not count as hours, so
    // 'mm:'mm gives mm:12.
    const struct {
        const char *format, *expected;
    } cases[] = {{"yyyy-mm-dd", "2026-12-23"},
                 {"yyyymmdd", "20261223"},
                 {"yy/m/d", "26/12/23"},
                 {"hh:mm:ss", "08:40:05"},
                 {"hh:nn:ss.zzz", "08:40:05.007"},
                 {"'mm:'mm", "mm:12"},
                 {"yyyy-mm-dd hh:nn", "2026-12-23 08:40"}};
    for (const auto &c : cases)
        EXPECT_EQ(devserver::formatServerTime(c.format, when), c.expected) << c.format;
}

} // namespace
