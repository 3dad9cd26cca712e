// The library's own server access against the fake server: path requests, the bulletin
// requests and their refusals, logo files, statements, row conversion for the frame.
#include "DocsmithTestSupport.h"
#include "LibraryExports.h"
#include "PictureBytes.h"
#include "ReportServerFunc.h"
#include "ReportTextHelpers.h"

#include "FakeServer.h"
#include "ReceivedRequests.h"
#include "shared/Interface_function.h"

#include <QFile>
#include <QImage>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using fake::bodyKeys;

// Connects one client to a fake server that uses the same pair of keys. No organisation or game is
// set at the start, so that the refusals can be tested; openSession adds them.
class ReportServerAccessTest : public ::testing::Test {
protected:
    ReportServerAccessTest()
        : server(fake::Keys{docsmithtest::kSignKey, docsmithtest::kCipherKey}) {
        client.SetSignKey(QString::fromLatin1(docsmithtest::kSignKey));
        client.SetCipherKey(QString::fromLatin1(docsmithtest::kCipherKey));
        client.SetServerAddress(QStringLiteral("127.0.0.1"), QString::number(server.port()));
        // Limits a request that gets no answer to 10 seconds, so the test fails instead of
        // hanging.
        client.GetEngine()->SetTimeout(10000);
        // A fixed client address makes the path of a request predictable. Address and user id are
        // the first two parts that the server sees after the function name.
        client.GetEngine()->ClientAddressText = QStringLiteral("127.1.2.3");
        client.GetEngine()->UserID = QStringLiteral("u1");
    }
    void openSession() {
        // The two flags matter beside the ids: the bulletin requests are refused while they are
        // false.
        client.OrgSet = client.GameSet = true;
        client.OrgID = QStringLiteral("1001");
        client.GameID = QStringLiteral("17");
        client.SportID = QStringLiteral("S01");
        client.UserID = QStringLiteral("u1");
        client.StaffID = QStringLiteral("m1");
        client.FunctionPass = QStringLiteral("fp");
    }
    fake::FakeServer server;
    TReportServerFunc client;
};

TEST_F(ReportServerAccessTest, PathRequestCarriesAddressUserAndArguments) {
    server.on("APP_Get_List", fake::Answer::rows(R"([{"Name":"甲"}])"));
    const JsonValue *answer =
        client.CallFunction({}, {}, QStringLiteral("APP_Get_List"), QString());
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(server.last().method, "GET");
    // An empty argument text adds no path segment at all. The text "7/x" further down is split at
    // its slash and arrives as two segments after the address and the user.
    EXPECT_EQ(server.last().suffix, (std::vector<std::string>{"127.1.2.3", "u1"}))
        << "no trailing separator";
    EXPECT_EQ(TSQLServerFunc::GetArrayText(client.GetAnswerRows(answer), 0, QStringLiteral("Name")),
              QStringLiteral("甲"));

    ASSERT_NE(client.CallFunction({}, {}, QStringLiteral("APP_Get_List"), QStringLiteral("7/x")),
              nullptr);
    EXPECT_EQ(server.last().suffix, (std::vector<std::string>{"127.1.2.3", "u1", "7", "x"}));
}

// A positive code is refused just like a negative one, so the caller gets null for 1 as well as
// for -5. ExecSql differs here, as it hands the code itself to its caller.
TEST_F(ReportServerAccessTest, OnlyRetZeroIsAnAnswer) {
    server.on("APP_Get_List", fake::Answer::error(1, "positive"));
    EXPECT_EQ(client.CallFunction({}, {}, QStringLiteral("APP_Get_List"), QString()), nullptr);
    server.on("APP_Get_List", fake::Answer::error(-5, "refused"));
    EXPECT_EQ(client.CallFunction({}, {}, QStringLiteral("APP_Get_List"), QString()), nullptr);
    EXPECT_EQ(client.LastErrorText(), QStringLiteral("refused"));
}

TEST_F(ReportServerAccessTest, RowValueTests) {
    // The escapes stand in a raw string, so it is the JSON parser that turns them into control
    // characters, not the C++ compiler.
    const auto rows = JsonValue::parse(QByteArray(
        R"([{"NAME":"x","blank":"  ","zero":"0","num":0,"ctl":"\u0001\t\u001f","wrapped":"\u0002y\u0003"}])"));
    ASSERT_TRUE(rows);
    struct Case {
        int row;
        const char *field;
        bool expected;
    };
    // A field counts as filled when something is left besides blanks and control characters, so
    // "0" and the number 0 count but a tab does not. The name is matched without regard to case:
    // "name" finds "NAME". Rows outside the array, 1 and -1 here, have no value and are no error.
    for (const Case &c :
         {Case{0, "name", true}, Case{0, "blank", false}, Case{0, "zero", true},
          Case{0, "num", true}, Case{0, "missing", false}, Case{0, "ctl", false},
          Case{0, "wrapped", true}, Case{1, "NAME", false}, Case{-1, "NAME", false}})
        EXPECT_EQ(TReportServerFunc::HasRowValue(&*rows, c.row, QString::fromLatin1(c.field)),
                  c.expected)
            << c.field;
    EXPECT_FALSE(TReportServerFunc::HasRowValue(nullptr, 0, QStringLiteral("NAME")));
}

// The organisation is checked before the game, and each refusal returns -999 with its own text.
// The empty list at the end shows that the check comes before any request is sent.
TEST_F(ReportServerAccessTest, BulletinRequestsNeedOrganisationAndGame) {
    EXPECT_EQ(client.GetEventSchedule(5, 1), -999);
    EXPECT_EQ(client.LastErrorText(), QStringLiteral("赛事机构未设置！"));
    client.OrgSet = true;
    EXPECT_EQ(client.GetEventRanklistEx(5, QStringLiteral("E1"), 1), -999);
    EXPECT_EQ(client.LastErrorText(), QStringLiteral("赛事未设置！"));
    EXPECT_TRUE(server.received().empty());
}

TEST_F(ReportServerAccessTest, BulletinRequestBodies) {
    openSession();
    client.GameToken = QStringLiteral("tok");
    // An answer without rows is still a success, so the calls below return 0 and only the sent
    // bodies matter.
    server.on("Interface_VRS_Arrange_Func", fake::Answer::rows("[]"));
    server.on("Interface_VRS_Info_Func", fake::Answer::rows("[]"));

    EXPECT_EQ(client.GetEventSchedule(12, 3), 0);
    fake::Received r = server.last();
    EXPECT_EQ(r.function, "Interface_VRS_Arrange_Func");
    // Compares the complete key list with its order, so an added, missing or moved member fails
    // the test. The game token is last and is there only because it was set above.
    EXPECT_EQ(bodyKeys(r),
              QStringList({"functitle", "userid", "mstaffid", "functionpass", "orgid", "gameid",
                           "sportid", "scheduleid", "heatno", "datamode", "gametoken"}));
    EXPECT_EQ(r.functitle, "get_event_schedule");
    EXPECT_EQ(r.member("heatno"), "3");
    EXPECT_EQ(r.member("datamode"), "6");

    client.GameToken.clear();
    // The last argument selects the server function: 0 goes to the info function and 1 to the
    // arrange function. The schedule id -1 is sent as it is and not treated as missing.
    EXPECT_EQ(client.GetEventRanklistEx(-1, QStringLiteral("E9"), 0), 0);
    r = server.last();
    EXPECT_EQ(r.function, "Interface_VRS_Info_Func");
    EXPECT_EQ(r.member("scheduleid"), "-1");
    EXPECT_EQ(r.member("eventid"), "E9");
    // An empty token leaves the member out instead of sending it with an empty value.
    EXPECT_FALSE(bodyKeys(r).contains("gametoken"));
    EXPECT_EQ(client.GetEventRanklistEx(-1, QStringLiteral("E9"), 1), 0);
    EXPECT_EQ(server.last().function, "Interface_VRS_Arrange_Func");
}

// Three answers in turn: one picture and one empty text, bytes that are no picture, and a refusal.
// Each writes to file names not used before, so that a file left by the previous step cannot
// decide the result.
TEST_F(ReportServerAccessTest, LogosAreWrittenOnlyWhenSent) {
    openSession();
    QTemporaryDir dir;
    const QString left = dir.filePath(QStringLiteral("l.Jpg")),
                  right = dir.filePath(QStringLiteral("r.Jpg"));
    server.on("Interface_VRS_Arrange_Func", "get_report_logo",
              fake::Answer::rows(R"([{"leftlogo":" )" +
                                 docsmithtest::jpegBase64(QSize(4, 4), Qt::red) +
                                 R"( ","rightlogo":""}])"));
    EXPECT_EQ(client.FetchReportLogos(left, right), 0);
    // The text in the answer has a blank on either side of the Base64, and the picture must be
    // readable all the same.
    EXPECT_FALSE(QImage(left, "JPEG").isNull());
    // An empty text means no logo was sent, so no file is created, not even one of length zero.
    EXPECT_FALSE(QFile::exists(right));

    // Bytes that are no picture are kept as they came.
    server.on("Interface_VRS_Arrange_Func", "get_report_logo",
              fake::Answer::rows(R"([{"leftlogo":"", "rightlogo":")" +
                                 QByteArray("not a jpeg").toBase64().toStdString() + R"("}])"));
    EXPECT_EQ(client.FetchReportLogos(dir.filePath(QStringLiteral("l2.Jpg")), right), 0);
    QFile raw(right);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    EXPECT_EQ(raw.readAll(), QByteArray("not a jpeg"));

    server.on("Interface_VRS_Arrange_Func", "get_report_logo", fake::Answer::error(-3, "no logo"));
    // The server's own code -3 is passed on to the caller, and the target file is not created.
    EXPECT_EQ(client.FetchReportLogos(dir.filePath(QStringLiteral("l3.Jpg")),
                                      dir.filePath(QStringLiteral("r3.Jpg"))),
              -3);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("l3.Jpg"))));
}

TEST_F(ReportServerAccessTest, LogoAnswerWithoutARowWritesNothing) {
    openSession();
    QTemporaryDir dir;
    const QString left = dir.filePath(QStringLiteral("l.Jpg")),
                  right = dir.filePath(QStringLiteral("r.Jpg"));
    server.on("Interface_VRS_Arrange_Func", "get_report_logo", fake::Answer::rows("[]"));
    // An answer without a row counts as success: the return value tells that the server replied,
    // not that a logo exists. Callers find that out from the file.
    EXPECT_EQ(client.FetchReportLogos(left, right), 0);
    EXPECT_FALSE(QFile::exists(left));
    EXPECT_FALSE(QFile::exists(right));
}

// Line breaks within the text are skipped, but any other foreign character makes the whole result
// empty; the part before the "*" is not returned either. Five characters give no bytes at all,
// since the fifth carries only 6 bits.
TEST(ReportServerData, Base64AsMimeWritesItInLines) {
    struct Case {
        QString text;
        QByteArray expected;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("YWJjZGVm"), "abcdef"},
        {QStringLiteral("YWJj\r\nZGVm\r\n"), "abcdef"}, // MIME lines
        {QStringLiteral("YWJj*ZGVm"), {}},              // not Base64: no bytes
        {QStringLiteral("YWJjZ"), {}},                  // a lone last character holds no byte
        {QString(), {}},
        {QStringLiteral("//8="), "\xff\xff"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TReportServerFunc::DecodeBase64ToStream(c.text), c.expected)
            << c.text.toStdString();
    // Both clients have a decoder of their own, so this case with bytes above 127 is checked on
    // the second one as well.
    EXPECT_EQ(TSQLServerFunc::DecodeBase64ToStream(QStringLiteral("//8=")), "\xff\xff")
        << "the program's results client reads it alike";
}

// The ids become part of a file name, so dots, slashes and blanks are each replaced by one
// underscore: "../10" turns into "___10" and "S 1" into "S_1". The name then holds no separator
// that could lead to another folder.
TEST_F(ReportServerAccessTest, LogoCacheNamesCannotLeaveTheCacheFolder) {
    const auto files = ReportServerAccess::logoCacheFiles(
        QStringLiteral("../10"), QStringLiteral("7/.."), QStringLiteral("S 1"));
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    EXPECT_TRUE(files.left.startsWith(cache));
    EXPECT_TRUE(files.left.endsWith(QStringLiteral("/___10-7___-S_1-LeftPic.Jpg")))
        << files.left.toStdString();
    EXPECT_TRUE(files.right.endsWith(QStringLiteral("/___10-7___-S_1-RightPic.Jpg")));
}

TEST_F(ReportServerAccessTest, StatementsNeedAServerAddress) {
    server.on("APP_Open_Sql", fake::Answer::error(1, "done"));
    // A statement returns the server's code unchanged, so 1 is a result here and not an error as
    // in CallFunction.
    EXPECT_EQ(client.ExecSql(QStringLiteral("update t set a=1")), 1);
    EXPECT_EQ(server.last().member("sqltype"), "1");
    // Forgets the request above, so that the empty list at the end speaks only for the client
    // without an address.
    server.clear();
    TReportServerFunc unset;
    EXPECT_EQ(unset.ExecSql(QStringLiteral("update t set a=1")), -999);
    EXPECT_TRUE(server.received().empty());
}

// Follows a server row through the query link into the QJsonObject that the report frame reads,
// and then a failed query after a good one.
TEST_F(ReportServerAccessTest, FrameRowsAreTextsWithTheirDigits) {
    server.on("APP_Open_Sql", fake::Answer::rows(R"([{"Name":"甲","Score":1.50,"Note":null}])"));
    TReportQueryLink link;
    link.server().SetSignKey(QString::fromLatin1(docsmithtest::kSignKey));
    link.server().SetCipherKey(QString::fromLatin1(docsmithtest::kCipherKey));
    link.SetServerAddress(QStringLiteral("127.0.0.1"), QString::number(server.port()));
    ASSERT_EQ(link.OpenQuery(QStringLiteral("Name;Score;Note"), QStringLiteral("select 1")), 0);
    ASSERT_NE(link.ResultArray(), nullptr);
    const QJsonObject row = link.ResultArray()->at(0).toObject();
    // The number arrives as text with its digits as sent. Passing it through a double would turn
    // 1.50 into 1.5 and change the printed score.
    EXPECT_EQ(row.value("Score").toString(), QStringLiteral("1.50"));
    EXPECT_EQ(row.value("Note").toString(), QString());
    // The titles are sent in lower case, while the row above is still read with the spelling of
    // the answer.
    EXPECT_EQ(server.last().member("titles"), "name;score;note");

    server.on("APP_Open_Sql", fake::Answer::error(-7, "bad sql"));
    EXPECT_NE(link.OpenQuery(QStringLiteral("Name"), QStringLiteral("select 1")), 0);
    // The rows of the successful query before are gone after a failure, so the frame cannot print
    // old data under a new title.
    EXPECT_EQ(link.ResultArray(), nullptr);
    EXPECT_EQ(link.LastErrorText(), QStringLiteral("bad sql"));
}

// A host's cell list keeps a text that holds half a surrogate pair, with U+FFFD for the half;
// everything else, pairs and escaped backslashes too, reads as written.
TEST(ReportHostRows, HalfASurrogatePairInACellReadsAsTheReplacementCharacter) {
    // U+FFFD is the replacement character that Unicode provides for text that cannot be
    // represented.
    const QString bad(QChar(0xFFFD));
    // A list without a value means that the text is refused as a whole. In the fourth case a high
    // half stands before a complete pair: only the first half is replaced and the pair stays. An
    // escaped backslash before "ud800" is ordinary text and must not be taken for half a pair.
    const struct {
        const char *json;
        std::optional<QStringList> cells;
    } cases[] = {
        {R"(["a","\ud800x","b"])", QStringList{"a", bad + "x", "b"}},
        {R"(["\udc00"])", QStringList{bad}},
        {R"(["x\ud800"])", QStringList{"x" + bad}},
        {R"(["\ud800\ud83d\ude00"])", QStringList{bad + QString::fromUtf8("\xF0\x9F\x98\x80")}},
        {R"(["\\ud800","\"\ud800"])", QStringList{"\\ud800", "\"" + bad}},
        {R"(["\ud800")", std::nullopt},
        {"not json", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LibraryExports::cellList(c.json, "test"), c.cells) << c.json;
}

// A host's table rows keep a text that holds half a surrogate pair, high or low, with one U+FFFD
// for the half; the rows around it are kept as they are.
TEST(ReportHostRows, HalfASurrogatePairInTableRowsReadsAsOneReplacementCharacter) {
    const QString bad(QChar(0xFFFD));
    // The third case has both kinds of half in one text, written with capital hex digits. The last
    // has brackets, commas and an escaped quote inside texts, and nested arrays beside them, none
    // of which may disturb where a row begins or ends.
    const struct {
        const char *json;
        QStringList names; // of the rows, in order
    } cases[] = {
        {R"([{"n":"甲"},{"n":"\ud800x"},{"n":"丙"}])", {"甲", bad + "x", "丙"}},
        {R"([{"n":"甲"},{"n":"\udc00x"},{"n":"丙"}])", {"甲", bad + "x", "丙"}},
        {R"([{"n":"\uDBFFa\uDFFFb"},{"n":"\ud83d\ude00"}])",
         {bad + "a" + bad + "b", QString::fromUtf8("\xF0\x9F\x98\x80")}},
        {R"([{"n":"1,2","b":[1,2]},{"c":{"d":[3]},"n":"[,\""},{"n":"\\udc00"}])",
         {"1,2", "[,\"", "\\udc00"}},
    };
    for (const auto &c : cases) {
        QString reason = QStringLiteral("stale");
        const auto rows = LibraryExports::hostArray(c.json, "test", "row", &reason);
        // The rows are dereferenced below, so a refusal ends the test here and prints the reason
        // that was given.
        ASSERT_TRUE(rows) << c.json << ": " << reason.toStdString();
        QStringList names;
        for (const QJsonValue &row : *rows)
            names << row.toObject().value("n").toString();
        // Comparing the complete list also shows that no row was dropped or moved because of a
        // damaged neighbour.
        EXPECT_EQ(names, c.names) << c.json;
    }
}

// Table rows that are no JSON array are refused, and the reason says what they are: a text that
// ends before its array does (cut short, as a zero byte cuts a host's text) is told apart from
// one that holds something no JSON does.
TEST(ReportHostRows, UnreadableTableRowsSayWhy) {
    // The first and third texts stop before their array is closed, the third in the middle of a
    // string, and an empty text counts as cut short too. The second is valid JSON but an object.
    // The fifth has a stray character after a complete object, so it is invalid rather than
    // incomplete.
    const std::pair<const char *, const char *> cases[] = {
        {R"([{"a":"1"})", "数据不完整"},
        {R"({"a":"1"})", "数据不是JSON数组"},
        {R"(["\ud800)", "数据不完整"},
        {"", "数据不完整"},
        {R"([{"a":"1"}x])", "数据不是有效的JSON"},
        {"not json", "数据不是有效的JSON"},
    };
    for (const auto &[json, reason] : cases) {
        QString why;
        // The reason is written through the pointer only as a by-product; the missing value is
        // what tells the caller that the rows were refused.
        EXPECT_FALSE(LibraryExports::hostArray(json, "test", "row", &why)) << json;
        EXPECT_EQ(why, QString::fromUtf8(reason)) << json;
    }
}

// Two text helpers whose edge cases differ from the usual Qt functions: what an empty part at
// either end yields, and whether a replacement is searched again.
TEST(ReportTextRules, SplitAndReplaceAll) {
    QStringList list{"stale"};
    SplitTextToList(QStringLiteral(";a;;b;"), QLatin1Char(';'), list);
    // A separator at the start and two in a row each give an empty entry, but one at the end adds
    // none. The old content of the list is cleared first, which is why "stale" is gone.
    EXPECT_EQ(list, QStringList({"", "a", "", "b"}));
    SplitTextToList(QString(), QLatin1Char(';'), list);
    // An empty text gives no entries, whereas QString::split would return one empty entry.
    EXPECT_TRUE(list.isEmpty());

    // Text that comes together through a removal is replaced as well: "aabb" becomes "ab" and then
    // an empty text. A single pass would leave "ab".
    EXPECT_EQ(ReplaceAllText(QStringLiteral("aabb"), QStringLiteral("ab"), QString()), QString());
    EXPECT_EQ(ReplaceAllText(QStringLiteral("x|y|z"), QStringLiteral("|"), QStringLiteral("\n\n")),
              QStringLiteral("x\n\ny\n\nz"));
    EXPECT_EQ(ReplaceAllText(QStringLiteral("abc"), QStringLiteral("q"), QStringLiteral("r")),
              QStringLiteral("abc"));
    // Here the replacement contains the searched text, so repeating until nothing is found would
    // not end. Each "a" is replaced exactly once.
    EXPECT_EQ(ReplaceAllText(QStringLiteral("a-a"), QStringLiteral("a"), QStringLiteral("aa")),
              QStringLiteral("aa-aa"))
        << "a replacement holding the searched text ends";
}

} // namespace
