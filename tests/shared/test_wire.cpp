// The engine against the fake application server: what arrives on the wire, and what comes back.
#include "EngineTestSupport.h"

#include "shared/SqlText.h"

#include "FakeServer.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// The fake server works in std::string and the engine in QString; both sides are compared as
// UTF-8.
std::string s(const QString &text) {
    return text.toStdString();
}

// Gives each test a fake server on its own port and an engine pointed at it. Members are destroyed
// in reverse order, so the engine goes before the server it talks to.
class Wire : public ::testing::Test {
protected:
    // The server gets the same two keys as the engine, which lets it check signatures and decrypt
    // bodies. A test that changes a key on the engine alone makes the two disagree.
    fake::FakeServer server{fake::Keys{s(kTestSignKey), s(kTestCipherKey)}};
    std::unique_ptr<TInterfaceFunc> engine;
    QString host = QStringLiteral("127.0.0.1");
    QString port;

    void SetUp() override {
        engine = makeTestEngine();
        port = QString::number(server.port());
        // Organisation lookups and platform queries use this pair, so they too end at the fake
        // server and never leave the machine.
        engine->PlatformHost = host;
        engine->PlatformPort = port;
        // One served request proves the server loop runs; stopping it before then can hang.
        engine->SendRequest(0, host, port, QStringLiteral("Ping"), QString(), nullptr, QString(), 0,
                            false);
        // Drops the Ping from the record, so that counts of received requests start at zero.
        // Routes set with on() survive a clear, which the selector test relies on.
        server.clear();
    }
    // Holds the cases that are easily damaged on the way: a number given as text, so that 1.50
    // must not turn into 1.5, and a name with a Chinese character, a quote and a slash.
    static JsonValue businessBody() {
        JsonValue body = JsonValue::object();
        body.add(QStringLiteral("orgid"), QStringLiteral("ORG1"))
            .add(QStringLiteral("functitle"), QStringLiteral("athlete"))
            .add(QStringLiteral("functype"), QStringLiteral("2"))
            .add(QStringLiteral("amount"), JsonValue::numberText(QStringLiteral("1.50")))
            .add(QStringLiteral("name"), QStringLiteral("中\"文/x"));
        return body;
    }
    // Allows two seconds either way for the time between signing and checking. A text that is no
    // number converts to 0 and so counts as not recent.
    static bool isRecentTime(const std::string &text) {
        return std::llabs(QString::fromStdString(text).toLongLong() -
                          QDateTime::currentSecsSinceEpoch()) <= 2;
    }
};

} // namespace

TEST_F(Wire, EverySelectorAndBodyModeArrivesAsSent) {
    server.on("Fn", fake::Answer::rows("[]"));
    const JsonValue body = businessBody();
    // The first fields are what is asked of the engine, the later ones what the server should see.
    // A bodyMode of -1 stands for a request without a body: "signed GET" asks for mode 2 but has
    // nothing to encode, so it goes out as a plain GET.
    struct Case {
        const char *name;
        int selector;
        bool withBody;
        int mode;
        const char *extra;
        const char *service;
        const char *method;
        const char *contentType;
        int bodyMode;
    } cases[] = {
        {"path GET", 0, false, 0, "", "TResult_ServerMethods1", "GET", "", -1},
        {"plain JSON", 0, true, 0, "", "TResult_ServerMethods1", "POST", "application/json", 0},
        {"report Base64", 1, true, 1, "", "TReport_ServerMethods1", "POST", "text/plain", 1},
        {"school AES", 2, true, 2, "", "TSchool_ServerMethods1", "POST", "text/plain", 2},
        {"vehicle AES", 3, true, 2, "", "TVehicle_ServerMethods1", "POST", "text/plain", 2},
        {"vehicle GET", 3, false, 0, "", "TVehicle_ServerMethods1", "GET", "", -1},
        {"signed AES with extra", 9, true, 2, "QUJD\"\\x", "TResult_ServerMethods1", "POST",
         "text/plain", 2},
        {"signed Base64", 9, true, 1, "", "TResult_ServerMethods1", "POST", "text/plain", 1},
        {"signed GET", 9, false, 2, "", "TResult_ServerMethods1", "GET", "", -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Forgets the previous case, so the count below is of this request alone.
        server.clear();
        const JsonValue *answer = engine->SendRequest(
            c.selector, host, port, QStringLiteral("Fn"), QStringLiteral("p 1/中"),
            c.withBody ? &body : nullptr, QString::fromUtf8(c.extra), c.mode, false);
        EXPECT_NE(answer, nullptr);
        EXPECT_EQ(engine->GetLastErrorCode(), 0) << s(engine->GetLastErrorText());
        // ASSERT, because last() is meaningful only once a request has arrived.
        ASSERT_EQ(server.received().size(), 1u);
        const fake::Received r = server.last();
        EXPECT_EQ(r.service, c.service);
        EXPECT_EQ(r.function, "Fn");
        EXPECT_EQ(r.method, c.method);
        // rfind with start 0 asks whether the received type begins with the expected one, so a
        // charset after it does no harm.
        EXPECT_EQ(r.contentType.rfind(c.contentType, 0), 0u) << r.contentType;
        EXPECT_EQ(r.bodyMode, c.bodyMode);
        std::vector<std::string> suffix;
        // Selectors 3 and 9 put the client address and the time in seconds ahead of the
        // parameters. The time can't be known beforehand, so it is checked for being recent and
        // then copied into the expected list.
        if (c.selector == 3 || c.selector == 9) {
            ASSERT_GE(r.suffix.size(), 2u);
            EXPECT_EQ(r.suffix[0], s(engine->GetClientAddress()));
            EXPECT_TRUE(isRecentTime(r.suffix[1])) << r.suffix[1];
            suffix = {r.suffix[0], r.suffix[1]};
        }
        // The parameter text "p 1/中" is cut at the slash into two path parts, and the blank and
        // the Chinese character must come out unharmed.
        suffix.push_back("p 1");
        suffix.push_back("中");
        EXPECT_EQ(r.suffix, suffix);
        if (c.withBody) {
            // Compares the decoded body with the text the engine was given, character by
            // character, so the order of keys and the form of numbers count too.
            EXPECT_EQ(r.json, body.toJson().toStdString());
            EXPECT_EQ(r.functitle, "athlete");
            EXPECT_EQ(r.member("amount"), "1.50");
        }
        // Modes 1 and 2 wrap the body in a signed envelope. Its payload must be the very text kept
        // in LastPayload, and the extra text, here with a quote and a backslash, must arrive
        // beside it unchanged.
        if (c.bodyMode > 0) {
            EXPECT_TRUE(r.signatureOk);
            EXPECT_EQ(r.payload, s(engine->LastPayload));
            EXPECT_EQ(r.extra, c.extra);
        }
    }
}

// The server is up and would take a request, so an empty record at the end shows that the engine
// itself refused before sending.
TEST_F(Wire, RefusedRequestsSendNothing) {
    const JsonValue body = businessBody();
    engine->SetCipherKey(QString());
    EXPECT_EQ(engine->CallInterfaceAt(host, port, QStringLiteral("Fn"), QString(), &body, QString(),
                                      false),
              -990);
    // The cipher key is put back before the sign key is emptied, so that -991 can come only from
    // the missing sign key. With both missing, the test could not tell which check answered.
    engine->SetCipherKey(kTestCipherKey);
    engine->SetSignKey(QString());
    EXPECT_EQ(engine->CallInterfaceAt(host, port, QStringLiteral("Fn"), QString(), &body, QString(),
                                      false),
              -991);
    // 5 is none of the selectors used above (0, 1, 2, 3 and 9). It gives nullptr instead of
    // falling back to a default service.
    EXPECT_EQ(engine->SendRequest(5, host, port, QStringLiteral("Fn"), QString(), &body, QString(),
                                  0, false),
              nullptr);
    EXPECT_TRUE(server.received().empty());
}

TEST_F(Wire, PathCallsCarryAddressUserAndParameters) {
    server.on("APP_X", fake::Answer::rows(R"([{"a":"1"}])", 1));
    // Set directly and not through SetUser, which would send an organisation lookup first, since
    // no server has been set.
    engine->UserID = QStringLiteral("U1");
    // Only the slash separates parameters; the bar and the blank belong to their values. The three
    // parts expected below are ORG1, "S1|pw" and "中 文".
    const QString params = QStringLiteral("ORG1/S1|pw/中 文");
    const std::string address = s(engine->ClientAddressText);

    // CallApp puts the client address and the user id ahead of the caller's parameters, so a
    // caller must not pass them again.
    engine->CallApp(0, host, port, QStringLiteral("APP_X"), params, nullptr, false);
    EXPECT_EQ(server.last().suffix,
              (std::vector<std::string>{address, "U1", "ORG1", "S1|pw", "中 文"}));
    EXPECT_EQ(server.last().method, "GET");
    EXPECT_EQ(engine->GetRowText(0, QStringLiteral("a")), QStringLiteral("1"));

    // The bare form leaves the user id out, although one is set. Empty parameters add no empty
    // part to the path.
    engine->CallAppBare(2, host, port, QStringLiteral("APP_X"), QString(), nullptr, false);
    EXPECT_EQ(server.last().service, "TSchool_ServerMethods1");
    EXPECT_EQ(server.last().suffix, (std::vector<std::string>{address}));

    const JsonValue body = businessBody();
    // A body does not change the path: address and user stay there, and the body goes as plain
    // JSON, which is mode 0.
    engine->CallApp(0, host, port, QStringLiteral("APP_X"), QString(), &body, false);
    EXPECT_EQ(server.last().suffix, (std::vector<std::string>{address, "U1"}));
    EXPECT_EQ(server.last().bodyMode, 0);

    // Contains +, / and =, which have meanings of their own in a URL or a form. The text must
    // arrive as it is, since it goes in the body and not in the path.
    const QString photo = QStringLiteral("iVBORw0KGgo+/=");
    engine->CallAppWithExtra(0, host, port, QStringLiteral("APP_X"), QStringLiteral("ORG1"), photo,
                             false);
    const fake::Received r = server.last();
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.suffix, (std::vector<std::string>{address, "U1", "ORG1"}));
    EXPECT_EQ(r.extra, s(photo));
    // There is an envelope but no business body, so the payload is empty and only the extra text
    // carries data.
    EXPECT_EQ(r.payload, "");
    EXPECT_EQ(engine->GetLastErrorCode(), 0);
}

TEST_F(Wire, AnswersOfTheServerInEveryEncoding) {
    // The rows hold a slash, a backslash and an apostrophe, written as tokens. The leading * takes
    // the text out of the result of withEscapeTokens.
    const std::string rows =
        *fake::withEscapeTokens(R"([{"name":"张/三","path":"C:\\a","n":1.50},{"name":"it's"}])");
    // Kinds 8 and 9 carry the rows with tokens, 1 a plain array, and 0 a single object, which must
    // count as one row. The number 1.50 appears in each case and must keep its last zero.
    struct Case {
        int retArray;
        std::string data;
        int rows;
        const char *name0;
    } cases[] = {
        {8, rows, 2, "张/三"},
        {9, rows, 2, "张/三"},
        {1, R"([{"name":"x","n":1.50}])", 1, "x"},
        {0, R"({"name":"one","n":1.50})", 1, "one"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.retArray);
        // Setting the same function again replaces its answer, so each pass is served its own
        // data.
        server.on("Interface_Q", fake::Answer::rows(c.data, c.retArray));
        const JsonValue body = businessBody();
        EXPECT_EQ(engine->CallInterfaceAt(host, port, QStringLiteral("Interface_Q"), QString(),
                                          &body, QString(), false),
                  0);
        EXPECT_EQ(engine->RecordCount(), c.rows);
        // Asks for "NAME" while the row has "name": column names are matched without regard to
        // case.
        EXPECT_EQ(engine->GetRowText(0, QStringLiteral("NAME")), QString::fromUtf8(c.name0));
        EXPECT_EQ(engine->GetRowText(0, QStringLiteral("n")), QStringLiteral("1.50"));
        EXPECT_EQ(engine->GetLastRetArray(), c.retArray);
        if (c.data == rows) { // the tokens restore what the "\\" -> "_" rule would destroy
            // In the raw string "C:\\a" is the JSON form of a path with one backslash, and one
            // backslash is what must come back.
            EXPECT_EQ(engine->GetRowText(0, QStringLiteral("path")), QStringLiteral("C:\\a"));
            EXPECT_EQ(engine->GetRowText(1, QStringLiteral("name")), QStringLiteral("it's"));
        }
    }
}

// Walks through the ways a call can fail, from a refused signature to a proper error of the
// service. Each has its own code, so a caller can tell a dead connection (-999) from an unreadable
// answer (-998).
TEST_F(Wire, RefusalsAndBrokenAnswersOfTheServer) {
    const JsonValue body = businessBody();
    // Sends the same request each time. Everything is captured by reference, so a changed sign key
    // or a new answer takes effect on the next call.
    auto call = [&] {
        return engine->CallInterfaceAt(host, port, QStringLiteral("Interface_Q"), QString(), &body,
                                       QString(), false);
    };
    engine->SetSignKey(QStringLiteral("another-sign-key"));
    // This code comes from the server, not the engine: the request did arrive, with a signature
    // made from another key.
    EXPECT_EQ(call(), -101);
    EXPECT_EQ(engine->GetLastErrorText(), QStringLiteral("签名错误"));
    EXPECT_FALSE(server.last().signatureOk);
    engine->SetSignKey(kTestSignKey);

    EXPECT_EQ(call(), -1); // unrouted
    fake::Answer raw;
    // With raw set, the server sends this text as it is. Status 503 makes it a connection failure,
    // and the message names host, port and status.
    raw.raw = "<html>busy</html>";
    raw.httpStatus = 503;
    server.on("Interface_Q", raw);
    EXPECT_EQ(call(), -999);
    EXPECT_EQ(engine->GetLastErrorText(), "无法连接服务器：127.0.0.1:" + port + " HTTP 503");
    // Another status than 200 is a failure even when the body is a good answer.
    fake::Answer failedWithRows = fake::Answer::rows(R"([{"a":"1"}])", 1);
    failedWithRows.httpStatus = 500;
    server.on("Interface_Q", failedWithRows);
    // The rows in the body must not be loaded, or a caller that looks only at RecordCount would
    // take a failed call for a good one.
    EXPECT_EQ(call(), -999);
    EXPECT_EQ(engine->RecordCount(), 0);
    // The same text as before but with status 200: now the connection counts as good and it is the
    // content that is refused, hence -998.
    raw.raw = "<html>busy</html>";
    raw.httpStatus = 200;
    server.on("Interface_Q", raw);
    EXPECT_EQ(call(), -998);
    EXPECT_EQ(engine->GetLastErrorText(), QStringLiteral("无效的接口数据！"));
    server.on("Interface_Q", fake::Answer::error(-134, "请修改密码！"));
    // An error of the service is passed on with its own code and text, so a caller can react to a
    // certain code. No answer is left to read afterwards.
    EXPECT_EQ(call(), -134);
    EXPECT_EQ(engine->GetLastErrorText(), QStringLiteral("请修改密码！"));
    EXPECT_EQ(engine->GetLastAnswer(), nullptr);
}

TEST_F(Wire, RemoteQueryCursorAndWriteStatement) {
    // One function serves both reads and writes and tells them apart by sqltype. A write is
    // answered with -5 for the statement "fail" sent at the end, and with 3 for others; a read
    // that contains "none" gets no rows.
    server.on("APP_Open_Sql", [](const fake::Received &r) {
        if (r.member("sqltype") == "1") {
            fake::Answer a = fake::Answer::error(r.member("sqlstr") == "ZmFpbA==" ? -5 : 3, "m");
            return a;
        }
        if (r.member("sqlstr").find("none") != std::string::npos)
            return fake::Answer::rows("[]");
        return fake::Answer::rows(R"([{"orgid":"A","orgtype":"1"},{"orgid":"B","orgtype":"0"}])");
    });
    // Must come before SetUser. Otherwise SetUser would send a lookup to this same handler, whose
    // rows have no server address.
    engine->SetServer(host, port);
    engine->SetUser(QStringLiteral("ORG1"), QStringLiteral("U1"), QStringLiteral("S1"),
                    QStringLiteral("FP"));

    EXPECT_EQ(engine->OpenQuery(QStringLiteral("OrgID;OrgType"),
                                QStringLiteral("select OrgID,OrgType from Info_Org")),
              0);
    const fake::Received r = server.last();
    // A remote query goes out encrypted and signed, and the titles are put in lower case to fit
    // the keys of the rows.
    EXPECT_EQ(r.bodyMode, 2);
    EXPECT_TRUE(r.signatureOk);
    EXPECT_EQ(r.member("titles"), "orgid;orgtype");
    EXPECT_EQ(r.member("functionpass"), s(TInterfaceFunc::Md5Hex(kTestSqlPassPhrase, true)));
    QStringList seen;
    // The cursor stands on the first row after OpenQuery, so the loop reads before it moves. "1"
    // reads as true and "0" as false, which gives "A+" and "B-".
    for (; !engine->Eof(); engine->Next())
        seen << engine->FieldByName(QStringLiteral("OrgID"))->AsString() +
                    (engine->FieldByName(QStringLiteral("OrgType"))->AsBoolean()
                         ? QStringLiteral("+")
                         : QStringLiteral("-"));
    EXPECT_EQ(seen, (QStringList{"A+", "B-"}));
    // Reads a row by its number, so it still works after the cursor has run past the end.
    EXPECT_EQ(engine->GetRowText(1, QStringLiteral("OrgID")), QStringLiteral("B"));

    // No rows is a success, with result 0. Eof is true at once and FieldByName gives nullptr, so a
    // caller must test Eof before using a field.
    EXPECT_EQ(engine->OpenQuery(QStringLiteral("OrgID"), QStringLiteral("select none")), 0);
    EXPECT_TRUE(engine->Eof());
    EXPECT_FALSE(engine->First());
    EXPECT_EQ(engine->FieldByName(QStringLiteral("OrgID")), nullptr);
    EXPECT_TRUE(engine->OwnsRows);

    const JsonValue *rows =
        engine->OpenPlatformSqlArray(QStringLiteral("OrgID"), QStringLiteral("select x"));
    ASSERT_NE(rows, nullptr);
    // Counts the two rows of this answer, so nothing is left of the empty result before it.
    EXPECT_EQ(engine->RowCount, 2);
    EXPECT_TRUE(engine->OwnsRows);

    const QString statement =
        QStringLiteral("update T set Name=") + sqlText(QStringLiteral("李'四"));
    // A result from the server that is not negative is returned as it is, here 3.
    EXPECT_EQ(engine->ExecSql(host, port, statement), 3);
    // The statement is decoded from Base64 and compared as UTF-8 bytes. The apostrophe in the name
    // is doubled inside its quotes.
    EXPECT_EQ(QByteArray::fromBase64(QByteArray::fromStdString(server.last().member("sqlstr"))),
              QByteArray("update T set Name='李''四'"));
    // A refused write returns -999 whatever the server said. The server's own code, here -5, has
    // to be fetched with GetLastErrorCode.
    EXPECT_EQ(engine->ExecSql(host, port, QStringLiteral("fail")), -999);
    EXPECT_EQ(engine->GetLastErrorCode(), -5);
}

TEST_F(Wire, OrganisationLookupRetargetsTheEngine) {
    // Answers only when the statement has the code with its quote doubled, 'ORG''X'. A lookup with
    // the bare quote would get no rows and the checks below would fail.
    server.on("APP_Open_Sql", [this](const fake::Received &r) {
        if (r.member("sqlstr").find("'ORG''X'") == std::string::npos)
            return fake::Answer::rows("[]");
        return fake::Answer::rows(
            R"([{"orgid":"ORG'X","app_server_address":"127.0.0.1","app_server_port":")" +
            std::to_string(server.port()) + R"(","orgname":"测试局","orgsystemname":"系统"}])");
    });
    // No SetServer comes first, so SetUser asks the platform for the address and then moves the
    // engine to it.
    engine->SetUser(QStringLiteral("ORG'X"), QStringLiteral("U"), QStringLiteral("S"),
                    QStringLiteral("F"));
    EXPECT_EQ(server.last().member("orgid"), "XXXX"); // the lookup runs before the identity is set
    EXPECT_TRUE(engine->ServerFixed);
    // Host and port are those of the fake server again, since the row names its address;
    // ServerFixed shows that they were taken from the answer.
    EXPECT_EQ(engine->Host, host);
    EXPECT_EQ(engine->Port, port);
    EXPECT_EQ(engine->OrgName, QStringLiteral("测试局"));
    EXPECT_EQ(engine->GetOrgSystemName(), QStringLiteral("系统"));
    EXPECT_EQ(engine->OrgID, QStringLiteral("ORG'X"));

    // The lookup is answered, but with no rows. The error code is therefore 0, and only the text
    // and ServerFixed show the failure; the earlier host stays in place.
    engine->LookupOrgServer(QStringLiteral("NOPE"));
    EXPECT_FALSE(engine->ServerFixed);
    EXPECT_EQ(engine->GetLastErrorCode(), 0);
    EXPECT_EQ(engine->GetLastErrorText(), QStringLiteral("机构代码错误！"));
    EXPECT_EQ(engine->Host, host);
}

TEST_F(Wire, ParseMessageSendsTheStaffIdTwice) {
    server.on("APP_Parse_Msg", fake::Answer::rows(R"([{"k":"v"}])"));
    engine->SetServer(host, port);
    engine->SetUser(QStringLiteral("ORG1"), QStringLiteral("U1"), QStringLiteral("S1"),
                    QStringLiteral("FP"));
    ASSERT_NE(engine->ParseMessage(QStringLiteral("你好"), false), nullptr);
    const fake::Received r = server.last();
    // The whole text is compared, so the order of the members counts. The staff id stands under
    // both staffid and mstaffid, and openid is sent even though it is empty.
    EXPECT_EQ(
        r.json,
        R"({"orgid":"ORG1","userid":"U1","staffid":"S1","mstaffid":"S1","openid":"","content":"你好"})");
    server.on("APP_Parse_Msg", fake::Answer::error(-3, "x"));
    // On an error the method gives nullptr, not the rows of the good answer before it.
    EXPECT_EQ(engine->ParseMessage(QStringLiteral("你好"), false), nullptr);
}

TEST_F(Wire, PumpRunsWhileWaitingAndCannotReenter) {
    // The delay keeps the request open long enough for the event pump to run at least once.
    server.on("Slow", [](const fake::Received &) {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        return fake::Answer::rows(R"([{"a":"1"}])", 1);
    });
    server.on("Other", fake::Answer::rows("[]"));
    int pumps = 0;
    int innerCode = 0;
    int starts = 0, ends = 0;
    engine->SetWorkStartCallback([&] { ++starts; });
    engine->SetWorkEndCallback([&] { ++ends; });
    // Only the first run of the pump tries a second request. The engine is still waiting for its
    // answer then, so it must refuse with -997.
    engine->SetEventPump([&] {
        if (pumps++ == 0) {
            engine->SendRequest(0, host, port, QStringLiteral("Other"), QString(), nullptr,
                                QString(), 0, false);
            // The code has to be copied at this point. The outer request sets it again when it
            // ends, and it then reads 0.
            innerCode = engine->GetLastErrorCode();
        }
    });
    ASSERT_NE(engine->SendRequest(0, host, port, QStringLiteral("Slow"), QString(), nullptr,
                                  QString(), 0, true),
              nullptr);
    EXPECT_GT(pumps, 0);
    EXPECT_EQ(innerCode, -997);
    EXPECT_EQ(engine->GetLastErrorCode(), 0);
    // The refused inner call must not disturb the outer one: its answer is still loaded and can be
    // read.
    EXPECT_EQ(engine->GetRowText(0, QStringLiteral("a")), QStringLiteral("1"));
    // The start and end callbacks pair up once for the outer request; the refused one adds no call
    // of its own.
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(server.received().size(), 1u); // the inner request never went out
}

// The follow-ups of a new judge game (its record, field writes, reopening) as they can happen:
// the add waits on a slow server while the waiting panel pumps input, a second engine sends
// meanwhile, the busy engine refuses a nested request, and the writes follow after the wait.
// Each request is signed for its own second at sending, so none arrives outside the window.
TEST_F(Wire, OverlappingAndDelayedSignedRequestsAreEachSignedForTheirOwnTime) {
    // The pause is longer than one second on purpose. Times are signed in whole seconds, so a
    // shorter one could leave the add and the next write with the same time.
    server.on("Interface_Org_Para_Function", [](const fake::Received &r) {
        if (r.functitle == "newjudgegame")
            std::this_thread::sleep_for(std::chrono::milliseconds(1100));
        return fake::Answer::rows(R"([{"gameid":"77"}])");
    });
    // Whether an engine is busy is its own affair: a second engine may send while the first one
    // waits.
    auto other = makeTestEngine();
    // Takes the engine as a parameter, so that both engines send the same kind of body and differ
    // only in function title and value.
    const auto call = [&](TInterfaceFunc &e, const char *functitle, const char *value = "") {
        JsonValue body = JsonValue::object();
        body.add(QStringLiteral("gameid"), QStringLiteral("77"))
            .add(QStringLiteral("fieldvalue"), QString::fromUtf8(value))
            .add(QStringLiteral("functitle"), QString::fromUtf8(functitle));
        return e.CallInterfaceAt(host, port, QStringLiteral("Interface_Org_Para_Function"),
                                 QString(), &body, QString(), false);
    };
    // Starts at -1, so a pump that never ran can't pass for a successful overlapping call.
    int nested = 0, overlapping = -1;
    engine->SetEventPump([&] {
        if (nested++ == 0) {
            // The value "refused" marks this request, so the loop below can prove that it never
            // reached the server.
            EXPECT_EQ(call(*engine, "setjudgegame", "refused"), -997);
            overlapping = call(*other, "judgegameinfo");
        }
    });
    ASSERT_EQ(call(*engine, "newjudgegame"), 0) << s(engine->GetLastErrorText());
    // Takes the pump away, so the writes that follow run without it.
    engine->SetEventPump({});
    EXPECT_EQ(overlapping, 0) << s(other->GetLastErrorText());
    for (const char *value : {"体育路1/2号", "张三", "13800000000"})
        EXPECT_EQ(call(*engine, "setjudgegame", value), 0) << s(engine->GetLastErrorText());
    EXPECT_EQ(call(*engine, "judgegameinfo"), 0);

    const std::vector<fake::Received> sent = server.received();
    // The overlapping query, the add, three writes and the closing query make six.
    ASSERT_EQ(sent.size(), 6u) << "the nested request is never sent";
    for (const fake::Received &r : sent) {
        SCOPED_TRACE(r.functitle + " " + r.member("fieldvalue"));
        EXPECT_TRUE(r.signatureOk);
        ASSERT_GE(r.suffix.size(), 2u);
        // Checked after all requests are done, so the oldest one is already more than a second
        // old. That uses up part of the two seconds isRecentTime allows; a longer pause in the
        // handler would break this check.
        EXPECT_TRUE(isRecentTime(r.suffix[1])) << r.suffix[1];
        EXPECT_NE(r.member("fieldvalue"), "refused");
    }
    // The server records a request once answered: the overlapping one was answered while the
    // add waited, and the writes after the wait carry a later second than the add (no time text
    // is kept from one request for another).
    EXPECT_EQ(sent[0].functitle, "judgegameinfo");
    EXPECT_EQ(sent[1].functitle, "newjudgegame");
    // Both sizes are checked before the time, the second part of the path, is read from each.
    ASSERT_GT(sent[2].suffix.size(), 1u);
    ASSERT_GT(sent[1].suffix.size(), 1u);
    // At least 1.1 seconds lie between the two signings, so the whole seconds must differ: 100.0
    // and 101.1 give 100 and 101.
    EXPECT_GT(std::stoll(sent[2].suffix[1]), std::stoll(sent[1].suffix[1]));

    // The server's replay guard: the same envelope is taken up to the window's end, not after.
    const fake::Received &write = sent[2];
    // Rebuilds the request from what was recorded, so the check runs on exactly the bytes that
    // were sent.
    const fake::Inbound in{write.method, write.target, write.contentType, write.body};
    ASSERT_GT(write.suffix.size(), 1u);
    const std::time_t signedAt = std::stoll(write.suffix[1]);
    // Both ends of the window still count as inside, and one second later the envelope is refused.
    // The moment is passed in as an argument, so the test needs no waiting.
    for (const auto &[offset, verdict] :
         {std::pair{fake::kTimeWindowSeconds, fake::Verdict::Accepted},
          {-fake::kTimeWindowSeconds, fake::Verdict::Accepted},
          {fake::kTimeWindowSeconds + 1, fake::Verdict::BadSignature}})
        EXPECT_EQ(fake::checkRequest(in, fake::Keys{s(kTestSignKey), s(kTestCipherKey)},
                                     signedAt + offset)
                      .verdict,
                  verdict)
            << offset;
}
