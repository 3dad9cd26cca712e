// Request-side rules that show before or without an answer: refusals, callbacks, URLs, payloads.
// Requests go to a refusing port on the loopback, so they fail in transport after being built.
#include "EngineTestSupport.h"
#include "LoopbackPorts.h"

#include <QDateTime>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

const QString kLoopback = QStringLiteral("127.0.0.1");
// Held for the whole run: a port that refuses at once and that no other test can take.
const arena::test::RefusingPort kRefusing;
const QString kClosedPort = QString::number(kRefusing.port());

// A body whose JSON text is exactly `length` characters long.
JsonValue bodyOfLength(int length, const char *extraKey = nullptr,
                       const char *extraValue = nullptr) {
    JsonValue body = JsonValue::object();
    if (extraKey)
        body.add(QString::fromLatin1(extraKey), QString::fromLatin1(extraValue));
    body.add(QStringLiteral("p"), QString());
    const int filler = length - int(body.toJsonText().size());
    body.set(QStringLiteral("p"), QString(filler, u'x'));
    return body;
}

class LocalRequest : public ::testing::Test {
protected:
    TInterfaceFunc engine;
    int starts = 0;
    int ends = 0;
    void SetUp() override {
        engine.SetSignKey(kTestSignKey);
        engine.SetCipherKey(kTestCipherKey);
        engine.SetWorkStartCallback([this] { ++starts; });
        engine.SetWorkEndCallback([this] { ++ends; });
    }
    const JsonValue *send(int selector, const JsonValue *body, int mode, bool progress = false,
                          const QString &suffix = {}, const QString &extra = {}) {
        return engine.SendRequest(selector, kLoopback, kClosedPort, QStringLiteral("Fn"), suffix,
                                  body, extra, mode, progress);
    }
};

} // namespace

TEST_F(LocalRequest, MissingKeysRefuseBeforeSending) {
    const JsonValue body = bodyOfLength(20);
    struct Case {
        const char *name;
        bool cipherKey, signKey;
        int mode;
        int code;
        const char *text;
    } cases[] = {
        {"mode 2 without cipher key", false, true, 2, -990, "请先设置加密密钥！"},
        {"mode 2 without any key", false, false, 2, -990, "请先设置加密密钥！"},
        {"mode 2 without sign key", true, false, 2, -991, "请先设置签名密钥！"},
        {"mode 1 without sign key", true, false, 1, -991, "请先设置签名密钥！"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        engine.SetCipherKey(c.cipherKey ? kTestCipherKey : QString());
        engine.SetSignKey(c.signKey ? kTestSignKey : QString());
        starts = ends = 0;
        EXPECT_EQ(send(0, &body, c.mode, true), nullptr);
        EXPECT_EQ(engine.GetLastErrorCode(), c.code);
        EXPECT_EQ(engine.GetLastErrorText(), QString::fromUtf8(c.text));
        EXPECT_EQ(engine.LastRequestUrl, QString()); // nothing went out
        EXPECT_EQ(starts, 1);
        EXPECT_EQ(ends, 1);
    }
}

TEST_F(LocalRequest, KeysAreTestedOnlyWhereTheyAreUsed) {
    const JsonValue body = bodyOfLength(20);
    engine.SetCipherKey(QString());
    send(0, &body, 1); // Base64 payload needs no cipher key
    EXPECT_EQ(engine.GetLastErrorCode(), -999);
    EXPECT_EQ(engine.LastPayload, TInterfaceFunc::Base64Encode(body.toJsonText()));
    engine.SetSignKey(QString());
    send(9, nullptr, 2); // no body: a GET without payload, signature or key test
    EXPECT_EQ(engine.GetLastErrorCode(), -999);
    EXPECT_EQ(engine.LastPayload, QString());
    EXPECT_EQ(engine.LastSignature, QString());
}

TEST_F(LocalRequest, UnlistedSelectorSendsNothingButDropsTheRows) {
    feedAnswer(engine, envelope(R"({"Ret":0,"Data":[{"a":"1"}]})"));
    engine.SetLastError(-5, QStringLiteral("kept"));
    EXPECT_EQ(send(5, nullptr, 0, true), nullptr);
    EXPECT_EQ(engine.GetLastErrorCode(), -5);
    EXPECT_EQ(engine.GetLastErrorText(), QStringLiteral("kept"));
    EXPECT_EQ(engine.RecordCount(), 0);
    EXPECT_EQ(engine.GetResultArray(), nullptr);
    EXPECT_EQ(starts, 0);
}

TEST_F(LocalRequest, TransportFailureTextAndTheReportPrefix) {
    for (int selector : {0, 1, 2, 3, 9}) {
        starts = ends = 0;
        EXPECT_EQ(send(selector, nullptr, 0, true), nullptr);
        EXPECT_EQ(engine.GetLastErrorCode(), -999);
        const QString prefix = selector == 1 ? QStringLiteral("服务器连接失败！\r ")
                                             : "无法连接服务器：127.0.0.1:" + kClosedPort + " ";
        EXPECT_EQ(engine.GetLastErrorText(), prefix + QStringLiteral("连接被拒绝或网络不通"))
            << selector;
        EXPECT_EQ(starts, 1);
        EXPECT_EQ(ends, 1);
    }
}

// The user reads why the server was not reached in the program's language, not in the
// transfer library's English.
TEST_F(LocalRequest, TheTransportCauseIsToldInChinese) {
    const arena::test::SilentServer silent;
    const TimeoutBound bound(engine, 300);
    const struct {
        const char *name;
        QString host, port;
        const char *cause;
    } cases[] = {
        {"refused", kLoopback, kClosedPort, "连接被拒绝或网络不通"},
        {"no answer in time", kLoopback, QString::number(silent.port()), "等待服务器应答超时"},
        {"bad address", QStringLiteral("127.0.0.1 x"), kClosedPort, "服务器地址格式错误"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(engine.SendRequest(0, c.host, c.port, QStringLiteral("Fn"), QString(), nullptr,
                                     QString(), 0, false),
                  nullptr)
            << c.name;
        EXPECT_EQ(engine.GetLastErrorText(), QStringLiteral("无法连接服务器：") + c.host + u':' +
                                                 c.port + u' ' + QString::fromUtf8(c.cause))
            << c.name;
    }
}

TEST_F(LocalRequest, CallbackWeightRule) {
    struct Case {
        const char *name;
        int selector;
        int length;
        const char *key, *value;
        bool progress;
        bool fires;
    } cases[] = {
        {"1024 characters", 0, 1024, nullptr, nullptr, false, false},
        {"1025 characters", 0, 1025, nullptr, nullptr, false, true},
        {"1025 on selector 2", 2, 1025, nullptr, nullptr, false, true},
        {"disable silences the size", 0, 2000, "disablecallback", "1", false, false},
        {"disable never silences the flag", 0, 2000, "disablecallback", "1", true, true},
        {"disable 0 is no disable", 0, 2000, "disablecallback", "0", false, true},
        {"enable fires a small body", 1, 30, "enablecallback", "1", false, true},
        {"enable in upper case", 0, 30, "ENABLECALLBACK", "1", false, true},
        {"enable 0 is no enable", 0, 30, "enablecallback", "0", false, false},
        {"selector 9 ignores size", 9, 2000, nullptr, nullptr, false, false},
        {"selector 9 ignores enable", 9, 30, "enablecallback", "1", false, false},
        {"selector 3 with flag", 3, 30, nullptr, nullptr, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const JsonValue body = bodyOfLength(c.length, c.key, c.value);
        ASSERT_EQ(body.toJsonText().size(), c.length);
        starts = ends = 0;
        send(c.selector, &body, 0, c.progress);
        EXPECT_EQ(starts, c.fires ? 1 : 0);
        EXPECT_EQ(ends, c.fires ? 1 : 0);
    }
}

TEST_F(LocalRequest, ARequestFromInsideARunningOneIsRefused) {
    int innerCode = 0;
    QString innerText;
    const JsonValue *innerAnswer = reinterpret_cast<const JsonValue *>(1);
    engine.SetWorkStartCallback([&] {
        innerAnswer = send(0, nullptr, 0);
        innerCode = engine.GetLastErrorCode();
        innerText = engine.GetLastErrorText();
        EXPECT_EQ(engine.OpenQuery(QStringLiteral("a"), QStringLiteral("select 1")), -997);
        EXPECT_EQ(engine.ExecSql(kLoopback, kClosedPort, QStringLiteral("delete x")), -999);
    });
    send(0, nullptr, 0, true);
    EXPECT_EQ(innerAnswer, nullptr);
    EXPECT_EQ(innerCode, -997);
    EXPECT_EQ(innerText, QStringLiteral("上一个请求尚未完成，请稍候再试！"));
    // The outer request ran and its own outcome stands.
    EXPECT_EQ(engine.GetLastErrorCode(), -999);
    EXPECT_FALSE(engine.IsBusy());
    EXPECT_NE(engine.LastRequestUrl, QString());
}

TEST_F(LocalRequest, UrlsOfEverySelectorAndTheAppPaths) {
    engine.ClientAddressText = QStringLiteral("127.0.0.5|WIN32");
    engine.UserID = QStringLiteral("user 1");
    const QString base = QStringLiteral("http://127.0.0.1:%1/datasnap/rest/").arg(kClosedPort);
    const QString address = QString::fromLatin1(QUrl::toPercentEncoding(engine.GetClientAddress()));

    struct Case {
        int selector;
        const char *suffix;
        QString expected; // after the function name; %T = the time text
    } cases[] = {
        {0, "", "TResult_ServerMethods1/Fn"},
        {0, "a/b c", "TResult_ServerMethods1/Fn/a/b%20c"},
        {1, "x", "TReport_ServerMethods1/Fn/x"},
        {2, "", "TSchool_ServerMethods1/Fn"},
        {3, "", "TVehicle_ServerMethods1/Fn/" + address + "/%T"},
        {9, "", "TResult_ServerMethods1/Fn/" + address + "/%T"},
        {9, "p/q", "TResult_ServerMethods1/Fn/" + address + "/%T/p/q"},
    };
    for (const Case &c : cases) {
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        send(c.selector, nullptr, 0, false, QString::fromUtf8(c.suffix));
        const QString url = engine.LastRequestUrl;
        bool matched = false;
        for (qint64 t = before; t <= before + 1 && !matched; ++t)
            matched =
                url == base + QString(c.expected).replace(QStringLiteral("%T"), QString::number(t));
        EXPECT_TRUE(matched) << url.toStdString();
    }

    struct AppCase {
        int kind; // 0 CallApp, 1 CallAppBare, 2 CallAppWithExtra
        const char *parameters;
        const char *expected;
    } apps[] = {
        {0, "", "/Fn/127.0.0.5%7CWIN32/user%201"},
        {0, "ORG/S1|pw/中", "/Fn/127.0.0.5%7CWIN32/user%201/ORG/S1%7Cpw/%E4%B8%AD"},
        {1, "", "/Fn/127.0.0.5%7CWIN32"},
        {1, "a/b", "/Fn/127.0.0.5%7CWIN32/a/b"},
        {2, "a", "/Fn/127.0.0.5%7CWIN32/user%201/a"},
    };
    for (const AppCase &c : apps) {
        const QString parameters = QString::fromUtf8(c.parameters);
        if (c.kind == 0)
            engine.CallApp(0, kLoopback, kClosedPort, QStringLiteral("Fn"), parameters, nullptr,
                           false);
        else if (c.kind == 1)
            engine.CallAppBare(0, kLoopback, kClosedPort, QStringLiteral("Fn"), parameters, nullptr,
                               false);
        else
            engine.CallAppWithExtra(0, kLoopback, kClosedPort, QStringLiteral("Fn"), parameters,
                                    QStringLiteral("e"), false);
        EXPECT_EQ(engine.LastRequestUrl,
                  base + QStringLiteral("TResult_ServerMethods1") + QString::fromUtf8(c.expected));
    }

    // Values given as a list are one segment each, whatever they hold.
    engine.CallApp(0, kLoopback, kClosedPort, QStringLiteral("Fn"),
                   QStringList{QStringLiteral("A/B"), QString(), QStringLiteral("x?y#z"),
                               QStringLiteral("..")},
                   nullptr, false);
    EXPECT_EQ(engine.LastRequestUrl,
              base + QStringLiteral("TResult_ServerMethods1/Fn/127.0.0.5%7CWIN32/user%201/"
                                    "A%2FB//x%3Fy%23z/%2E%2E"));
}

TEST_F(LocalRequest, SignatureIsHmacOfTimeTextAndPayload) {
    const JsonValue body = bodyOfLength(40);
    send(9, &body, 2);
    const QString url = engine.LastRequestUrl;
    const QString time = url.section(u'/', -1);
    EXPECT_EQ(engine.LastSignature.size(), 64);
    EXPECT_EQ(engine.LastSignature, engine.LastSignature.toLower());
    EXPECT_EQ(engine.LastSignature, engine.HmacSignature(time + engine.LastPayload));
    EXPECT_EQ(engine.DecryptText(engine.LastPayload), body.toJsonText());
}

TEST(ClientAddress, RuleForHostNames) {
    QString address;
    EXPECT_EQ(TInterfaceFunc::ClientAddressForHostName(QByteArray(), address), -2);
    EXPECT_EQ(address, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(TInterfaceFunc::ClientAddressForHostName("localhost", address), 0);
    EXPECT_EQ(address, QStringLiteral("127.0.0.1|WIN32"));
    TInterfaceFunc engine;
    EXPECT_FALSE(engine.LocalHostName.isEmpty());
    EXPECT_TRUE(engine.ClientAddressText == QStringLiteral("127.0.0.1") ||
                engine.ClientAddressText.endsWith(QStringLiteral("|WIN32")));
}

TEST(EngineDefaults, IdentityAndTargetAfterConstruction) {
    auto made = makeTestEngine();
    TInterfaceFunc &engine = *made;
    EXPECT_EQ(engine.UserID, QStringLiteral("Tarveloc_Interface"));
    EXPECT_EQ(engine.StaffID, TInterfaceFunc::Md5Hex(kTestIdentity, true));
    EXPECT_EQ(engine.GetDefaultIdentityHash(), engine.StaffID);
    EXPECT_EQ(engine.Port, QStringLiteral("6818"));
    EXPECT_EQ(engine.PlatformPort, QStringLiteral("6818"));
    EXPECT_EQ(engine.Host, QString());
    EXPECT_EQ(engine.ResultKind, -1);
    EXPECT_FALSE(engine.ServerFixed);
    EXPECT_FALSE(engine.UserSet);
    // With an empty host a request fails in transport.
    JsonValue body = JsonValue::object();
    EXPECT_EQ(engine.CallInterfaceAt(engine.Host, engine.Port, QStringLiteral("Fn"), QString(),
                                     &body, QString(), false),
              -999);
}

TEST(EngineIdentity, SetUserLooksUpOnlyWhenNotFixed) {
    TInterfaceFunc engine;
    engine.SetServer(QStringLiteral("127.0.0.1"), QStringLiteral("1"));
    engine.OrgID = QStringLiteral("KEEP");
    engine.SetUser(QString(), QStringLiteral("u"), QString(), QStringLiteral("fp"));
    EXPECT_EQ(engine.OrgID, QStringLiteral("KEEP"));
    EXPECT_EQ(engine.StaffID, QString());
    EXPECT_TRUE(engine.UserSet);
    engine.SetUser(QStringLiteral("ORG9"), QStringLiteral("u"), QStringLiteral("s"),
                   QStringLiteral("fp"));
    EXPECT_EQ(engine.OrgID, QStringLiteral("ORG9"));
    EXPECT_EQ(engine.LastRequestUrl, QString()); // fixed: nothing looked up
    EXPECT_EQ(engine.Host, QStringLiteral("127.0.0.1"));
}
