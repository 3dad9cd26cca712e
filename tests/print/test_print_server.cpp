// The print library's server client against the fake server: its results-service road (plain
// JSON to "APP_VRS_Arrange_Function", no game token), its refusals, and the payload key it takes
// from a key text of any length.
#include "ReportServerFunc.h"

#include "FakeServer.h"
#include "LoopbackPorts.h"
#include "ReceivedRequests.h"
#include "shared/Aes_encryptor.h"
#include "shared/CryptoText.h"
#include "shared/Interface_function.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonObject>

#include <openssl/evp.h>

#include <gtest/gtest.h>

namespace {

using fake::bodyKeys;

const char kSignKey[] = "QUJDREVGR0hJSktMTU5PUFFSU1RVVldYWVphYmNkZWZnaGlq";
const char kCipherKey[] = "0123456789abcdef";

// A report frame's query link to the fake server, on the print library's roads or not.
void connectLink(TReportQueryLink &link, bool printLibrary, int port) {
    link.server().SetPrintLibraryRoads(printLibrary);
    link.server().SetSignKey(QString::fromLatin1(kSignKey));
    link.server().SetCipherKey(QString::fromLatin1(kCipherKey));
    link.SetServerAddress(QStringLiteral("127.0.0.1"), QString::number(port));
}

class PrintServerTest : public ::testing::Test {
protected:
    PrintServerTest() : server(fake::Keys{kSignKey, kCipherKey}) {
        client.SetPrintLibraryRoads(true);
        client.SetSignKey(QString::fromLatin1(kSignKey));
        client.SetCipherKey(QString::fromLatin1(kCipherKey));
        client.SetServerAddress(QStringLiteral("127.0.0.1"), QString::number(server.port()));
        client.GetEngine()->SetTimeout(10000);
        client.GetEngine()->ClientAddressText = QStringLiteral("127.1.2.3");
        client.GetEngine()->UserID = QStringLiteral("u1");
    }
    void openSession() {
        client.OrgSet = client.GameSet = true;
        client.OrgID = QStringLiteral("1001");
        client.GameID = QStringLiteral("17");
        client.SportID = QStringLiteral("S01");
        client.UserID = QStringLiteral("u1");
        client.StaffID = QStringLiteral("m1");
        client.FunctionPass = QStringLiteral("fp");
        client.GameToken = QStringLiteral("tok"); // the print library never sends it
    }
    fake::FakeServer server;
    TReportServerFunc client;
};

TEST_F(PrintServerTest, ResultsRequestsArePlainJsonWithoutAGameToken) {
    openSession();
    server.on("APP_VRS_Arrange_Function", "get_event_schedule",
              fake::Answer::rows(R"([{"eventname":"男子100米","wind":"+1.2"}])", 1));
    server.on("APP_VRS_Arrange_Function", "get_event_ranklist", fake::Answer::rows("[]", 1));

    ASSERT_EQ(client.GetEventSchedule(12, 3), 0) << client.LastErrorText().toStdString();
    const fake::Received r = server.last();
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.service, "TResult_ServerMethods1");
    EXPECT_EQ(r.bodyMode, 0) << "no encryption, no signature";
    EXPECT_EQ(r.suffix, (std::vector<std::string>{"127.1.2.3", "u1"}));
    EXPECT_EQ(bodyKeys(r), QStringList({"functitle", "userid", "mstaffid", "functionpass", "orgid",
                                        "gameid", "sportid", "scheduleid", "heatno", "datamode"}));
    EXPECT_EQ(r.member("heatno"), "3");
    EXPECT_EQ(r.member("functionpass"), "fp");
    EXPECT_EQ(r.member("datamode"), "6");
    const TSQLFieldFunc *name = client.FieldByName(QStringLiteral("eventname"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->AsString(), QStringLiteral("男子100米"));

    EXPECT_EQ(client.GetEventRanklistEx(-1, QStringLiteral("E9"), 0), 0)
        << "the print library has one results function, whatever the service flag";
    EXPECT_EQ(server.last().function, "APP_VRS_Arrange_Function");
    EXPECT_EQ(server.last().member("eventid"), "E9");
    EXPECT_EQ(client.FieldByName(QStringLiteral("eventname")), nullptr) << "no rows, no field";
}

TEST_F(PrintServerTest, EveryRetArrayFormOfTheAnswerGivesItsRows) {
    openSession();
    struct Case {
        int retArray;
        const char *data;
    };
    const Case cases[] = {
        {0, R"({"venue":"体育场"})"},   // one object
        {8, R"([{"venue":"体育场"}])"}, // encrypted with the payload key
        {9, R"([{"venue":"体育场"}])"}, // Base64
        {1, R"([{"venue":"体育场"}])"}, // a plain array
    };
    for (const Case &c : cases) {
        server.on("APP_VRS_Arrange_Function", fake::Answer::rows(c.data, c.retArray));
        ASSERT_EQ(client.GetEventSchedule(1, 1), 0) << c.retArray;
        const TSQLFieldFunc *venue = client.FieldByName(QStringLiteral("venue"));
        ASSERT_NE(venue, nullptr) << c.retArray;
        EXPECT_EQ(venue->AsString(), QStringLiteral("体育场")) << c.retArray;
    }
}

// The server writes \ " ' / of its texts as escape tokens in its encoded answers; every reader of
// the print library gets the texts whole: the results row, the row reader and a query's rows.
TEST_F(PrintServerTest, EveryReaderGetsTheServersTextsWhole) {
    openSession();
    const std::string rows = R"([{"venue":"体育场~@~东~@~~$~A~#~B~!~C"}])";
    const QString whole = QStringLiteral(R"(体育场"东"/A'B\C)");
    for (const int retArray : {8, 9}) {
        SCOPED_TRACE(retArray);
        server.on("APP_VRS_Arrange_Function", fake::Answer::rows(rows, retArray));
        ASSERT_EQ(client.GetEventSchedule(1, 1), 0) << client.LastErrorText().toStdString();
        const TSQLFieldFunc *venue = client.FieldByName(QStringLiteral("venue"));
        ASSERT_NE(venue, nullptr);
        EXPECT_EQ(venue->AsString(), whole);
        EXPECT_EQ(client.GetArrayText(client.ResultArray(), 0, QStringLiteral("venue")), whole);
    }
    server.on("APP_Open_Sql", fake::Answer::rows(rows));
    TReportQueryLink link;
    connectLink(link, true, server.port());
    ASSERT_EQ(link.OpenQuery(QStringLiteral("venue"), QStringLiteral("select 1")), 0)
        << link.LastErrorText().toStdString();
    ASSERT_NE(link.ResultArray(), nullptr);
    ASSERT_FALSE(link.ResultArray()->isEmpty());
    EXPECT_EQ(link.ResultArray()->at(0).toObject().value(QStringLiteral("venue")).toString(),
              whole);
}

TEST_F(PrintServerTest, RefusalsAndServerErrorsCarryTheirTexts) {
    EXPECT_EQ(client.GetEventSchedule(5, 1), -999);
    EXPECT_EQ(client.LastErrorText(), QStringLiteral("赛事机构未设置！"));
    client.OrgSet = true;
    EXPECT_EQ(client.GetEventSchedule(5, 1), -999);
    EXPECT_EQ(client.LastErrorText(), QStringLiteral("赛事未设置！"));
    openSession();
    client.SetServerAddress(QString(), QStringLiteral("6818"));
    EXPECT_EQ(client.GetEventSchedule(5, 1), -999);
    EXPECT_EQ(client.LastErrorText(), QStringLiteral("服务器地址没有初始化！"));
    EXPECT_TRUE(server.received().empty()) << "a refused request sends nothing";

    client.SetServerAddress(QStringLiteral("127.0.0.1"), QString::number(server.port()));
    server.on("APP_VRS_Arrange_Function", fake::Answer::error(-12, "日程不存在"));
    EXPECT_EQ(client.GetEventSchedule(5, 1), -12);
    EXPECT_EQ(client.LastErrorText(), QStringLiteral("日程不存在"));

    fake::Answer notANumber;
    notANumber.raw = R"({"result":[{"Ret":"ok","Msg":"日程已关闭","Data":[]}]})";
    server.on("APP_VRS_Arrange_Function", notANumber);
    EXPECT_EQ(client.GetEventSchedule(5, 1), -1) << "a Ret that is no integer is a failure";
    EXPECT_EQ(client.LastErrorText(), QStringLiteral("日程已关闭"));
}

QString md5(const char *text) {
    return QString::fromLatin1(
        QCryptographicHash::hash(QByteArray(text), QCryptographicHash::Md5).toHex());
}

TEST_F(PrintServerTest, RemoteSqlGoesInThePrintLibrarysForm) {
    server.on("APP_Open_Sql", fake::Answer::rows(R"([{"Name":"甲","Score":"9.5"}])"));
    client.SetCredentials(QString(), QStringLiteral("u9"), QStringLiteral("S9"), QString());
    // A pinned time the server still takes as fresh.
    const QString time = QString::number(QDateTime::currentSecsSinceEpoch() - 5);
    TInterfaceFunc::SetTimeTextForTests(time);
    const int code = client.OpenQuery(QStringLiteral("Name;Score"), QStringLiteral("select 1"));
    TInterfaceFunc::SetTimeTextForTests(QString());
    ASSERT_EQ(code, 0) << client.LastErrorText().toStdString();
    const fake::Received r = server.last();
    // The bytes of the request for a fixed time and key: payload, signature, the time suffix.
    EXPECT_EQ(r.target.rfind("/datasnap/rest/TResult_ServerMethods1/APP_Open_Sql/", 0), 0u)
        << r.target;
    EXPECT_EQ(QString::fromStdString(r.payload),
              AesEncryptor(QString::fromLatin1(kCipherKey))
                  .EncryptString(QString::fromStdString(r.json)));
    EXPECT_EQ(QString::fromStdString(r.signature),
              hmacSha256Hex(QByteArray(kSignKey),
                            time.toLatin1() + QByteArray::fromStdString(r.payload)));
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.bodyMode, 2) << "encrypted with the payload key";
    EXPECT_TRUE(r.signatureOk);
    ASSERT_EQ(r.suffix.size(), 2u);
    EXPECT_EQ(QString::fromStdString(r.suffix[1]), time) << "the time of the request";
    EXPECT_EQ(bodyKeys(r), QStringList({"orgid", "userid", "mstaffid", "functionpass", "sqltype",
                                        "encoding", "titles", "sqlstr"}));
    EXPECT_EQ(r.member("orgid"), "XXXX") << "whoever the user is";
    EXPECT_EQ(r.member("userid"), "u9");
    EXPECT_EQ(QString::fromStdString(r.member("mstaffid")),
              md5("arenadesk#test;identity@2026&loop"));
    EXPECT_EQ(QString::fromStdString(r.member("functionpass")).toLower(), md5("ArenaTest2026"));
    EXPECT_EQ(r.member("encoding"), "602618");
    EXPECT_EQ(r.member("titles"), "Name;Score") << "the field list as the caller wrote it";
    EXPECT_EQ(r.member("sqlstr"), "select 1");
}

TEST_F(PrintServerTest, APathRequestThatNeverLeftIsSentOnceMoreAndOnlyThen) {
    server.on("APP_Get_Image", fake::Answer::error(-4, "无此照片"));
    EXPECT_EQ(client.CallFunction({}, {}, QStringLiteral("APP_Get_Image"), QStringLiteral("A1")),
              nullptr);
    EXPECT_EQ(server.received().size(), 1u) << "an answered request is not sent again";
    EXPECT_EQ(server.last().suffix, (std::vector<std::string>{"127.1.2.3", "u1", "A1"}));

    arena::test::RefusingPort refusing;
    client.SetServerAddress(QStringLiteral("127.0.0.1"), QString::number(refusing.port()));
    EXPECT_EQ(client.CallFunction({}, {}, QStringLiteral("APP_Get_Image"), QStringLiteral("A1")),
              nullptr);
    EXPECT_EQ(client.LastErrorText(), QStringLiteral("用户机构数据服务器连接失败！"));

    arena::test::SilentServer silent;
    client.SetServerAddress(QStringLiteral("127.0.0.1"), QString::number(silent.port()));
    client.GetEngine()->SetTimeout(300);
    EXPECT_EQ(client.CallFunction({}, {}, QStringLiteral("APP_Get_Image"), QStringLiteral("A1")),
              nullptr);
    EXPECT_EQ(silent.connections(), 1) << "a request that timed out may have arrived: never twice";
    EXPECT_NE(client.LastErrorText(), QStringLiteral("用户机构数据服务器连接失败！"));
}

TEST(PrintRowReaders, FieldAsNamedThenUpperCaseAndLinesForServiceKindNine) {
    const auto rows = JsonValue::parse(QByteArray(
        R"([{"Name":"甲;乙;丙","SCORE":"12","low":"x","note":"a;b"},{"Name":"丁","Score":"n/a"}])"));
    ASSERT_TRUE(rows);
    TReportServerFunc server;
    struct Case {
        int kind, row;
        const char *field, *text;
        int number;
    };
    const Case cases[] = {
        {9, 0, "Name", "甲\r乙\r丙", 0}, // kind 9: each ";" a line
        {0, 0, "Name", "甲;乙;丙", 0},   // other kinds: unchanged
        {9, 0, "score", "12", 12},       // the upper-case form is found
        {9, 0, "LOW", "", 0},            // the lower-case form is not
        {9, 1, "Score", "n/a", 0},       // no number reads 0
        {9, 2, "Name", "", 0},           // no such row
        {9, 0, "missing", "", 0},        // no such field
    };
    for (const Case &c : cases) {
        server.SetServiceKind(c.kind);
        const QString field = QString::fromLatin1(c.field);
        EXPECT_EQ(server.GetArrayText(&*rows, c.row, field), QString::fromUtf8(c.text))
            << c.kind << " " << c.row << " " << c.field;
        EXPECT_EQ(server.GetArrayInt(&*rows, c.row, field), c.number) << c.field;
    }
    EXPECT_EQ(server.GetArrayText(nullptr, 0, QStringLiteral("Name")), QString());
}

// The rows a report reads from a query: in the print library each ";" of a text is a line break,
// in the report library the text stays as it came.
TEST(PrintRowReaders, QueryRowsOfThePrintLibraryBreakAtSemicolons) {
    fake::FakeServer server(fake::Keys{kSignKey, kCipherKey});
    server.on("APP_Open_Sql", fake::Answer::rows(R"([{"Name":"张一;李二","Score":"9.5"}])"));
    for (const bool printLibrary : {false, true}) {
        TReportQueryLink link;
        connectLink(link, printLibrary, server.port());
        ASSERT_EQ(link.OpenQuery(QStringLiteral("Name;Score"), QStringLiteral("select 1")), 0)
            << link.LastErrorText().toStdString();
        ASSERT_NE(link.ResultArray(), nullptr);
        const QJsonObject row = link.ResultArray()->at(0).toObject();
        EXPECT_EQ(row.value(QStringLiteral("Name")).toString(),
                  printLibrary ? QStringLiteral("张一\r李二") : QStringLiteral("张一;李二"));
        EXPECT_EQ(row.value(QStringLiteral("Score")).toString(), QStringLiteral("9.5"));
    }
}

// AES-128-ECB of the text with zero padding under exactly these 16 key bytes, as Base64.
QString referenceCipher(const QByteArray &key16, const QByteArray &plain) {
    QByteArray padded = plain;
    padded.append(16 - plain.size() % 16, '\0');
    QByteArray out(padded.size() + 16, '\0');
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    int written = 0, tail = 0;
    EVP_EncryptInit_ex(ctx, EVP_aes_128_ecb(), nullptr,
                       reinterpret_cast<const unsigned char *>(key16.constData()), nullptr);
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char *>(out.data()), &written,
                      reinterpret_cast<const unsigned char *>(padded.constData()),
                      int(padded.size()));
    EVP_EncryptFinal_ex(ctx, reinterpret_cast<unsigned char *>(out.data()) + written, &tail);
    EVP_CIPHER_CTX_free(ctx);
    return QString::fromLatin1(out.left(written + tail).toBase64());
}

TEST(PrintPayloadKey, TheKeyIsTheFirstSixteenBytesOfTheKeyTextZeroFilled) {
    const QByteArray plain = R"({"sqlstr":"select 1"})";
    struct Case {
        const char *keyText;
        QByteArray key16;
    };
    const Case cases[] = {
        {"0123456789abcdefQUJDREVGR0hJSktMTU5PUFFSU1RVVldY", "0123456789abcdef"}, // 48
        {"abcde", QByteArray("abcde").append(11, '\0')},
        {"", QByteArray(16, '\0')},
    };
    for (const Case &c : cases) {
        const AesEncryptor encryptor{QString::fromLatin1(c.keyText)};
        const QString sent = encryptor.EncryptString(QString::fromUtf8(plain));
        EXPECT_EQ(sent, referenceCipher(c.key16, plain)) << "key text of " << strlen(c.keyText);
        EXPECT_EQ(encryptor.DecryptString(sent), QString::fromUtf8(plain));
    }
}

} // namespace
