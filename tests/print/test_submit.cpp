// The print library's server client entry points against the fake server (remote SQL on a named
// or the platform server, a posted payload that keeps the rows), and the frame's submit button
// posting the edited document.
#include "PaperlineLibrary.h"
#include "ReportDocumentFile.h"
#include "ReportEditor.h"
#include "ReportServerFunc.h"
#include "ReportStyles.h"
#include "Report_form_vcl.h"
#include "Rveframe.h"
#include "TRVE_FrameOutput.h"

#include "FakeServer.h"
#include "LoopbackPorts.h"
#include "ReceivedRequests.h"
#include "platform/Dialogs.h"
#include "shared/Interface_function.h"
#include "shared/JsonValue.h"

#include <QApplication>
#include <QTextDocument>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The fake server in both fixtures is built with this pair, and PrintEntryPointTest gives its
// client the same one, so signer and checker agree.
const char kSignKey[] = "QUJDREVGR0hJSktMTU5PUFFSU1RVVldYWVphYmNkZWZnaGlq";
const char kCipherKey[] = "0123456789abcdef";

// The cast checks nothing at run time: it holds only while the installed Dialogs instance is a
// ScriptedDialogs.
platform::ScriptedDialogs &dialogs() {
    return static_cast<platform::ScriptedDialogs &>(platform::Dialogs::instance());
}

class PrintEntryPointTest : public ::testing::Test {
protected:
    PrintEntryPointTest() : server(fake::Keys{kSignKey, kCipherKey}) {
        client.SetPrintLibraryRoads(true);
        client.SetSignKey(QString::fromLatin1(kSignKey));
        client.SetCipherKey(QString::fromLatin1(kCipherKey));
        client.GetEngine()->SetTimeout(10000);
        client.GetEngine()->ClientAddressText = QStringLiteral("127.1.2.3");
        // The same row answers whatever statement is sent: "select 1" yields it too. It carries
        // both Name and Unit because the tests read either.
        server.on("APP_Open_Sql", fake::Answer::rows(R"([{"Name":"甲","Unit":"一队"}])"));
    }
    QString port() const { return QString::number(server.port()); }
    // Declared before the client, so it is built first and destroyed last; the client never
    // outlives its server.
    fake::FakeServer server;
    TReportServerFunc client;
};

TEST_F(PrintEntryPointTest, RemoteSqlRunsOnTheNamedServerOrThePlatformServer) {
    // The client's own server is elsewhere: the address and port given are the ones asked.
    client.SetServerAddress(QStringLiteral("127.0.0.1"), QStringLiteral("1"));
    const JsonValue *rows =
        client.OpenSql(QStringLiteral("127.0.0.1"), port(), QStringLiteral("select Name from t"),
                       QStringLiteral("Name;Unit"));
    ASSERT_NE(rows, nullptr) << client.LastErrorText().toStdString();
    EXPECT_EQ(client.GetArrayText(rows, 0, QStringLiteral("Unit")), QStringLiteral("一队"));
    EXPECT_EQ(server.last().member("sqlstr"), "select Name from t");
    EXPECT_EQ(server.last().member("titles"), "Name;Unit");
    // Nothing in this test sets an orgid, so this is what the client sends by itself.
    EXPECT_EQ(server.last().member("orgid"), "XXXX");

    // The client's own address still points at port 1, so an answer proves that OpenPlatformSql
    // goes by these two engine fields.
    client.GetEngine()->PlatformHost = QStringLiteral("127.0.0.1");
    client.GetEngine()->PlatformPort = port();
    // The statement comes last here, whereas OpenSql takes it before the titles.
    ASSERT_NE(client.OpenPlatformSql(QStringLiteral("OrgID"), QStringLiteral("select OrgID")),
              nullptr);
    // One request from OpenSql and one from OpenPlatformSql. The count must still be 2 after the
    // call without an address.
    EXPECT_EQ(server.received().size(), 2u);
    EXPECT_EQ(server.last().member("sqlstr"), "select OrgID");

    // No address: refused before anything is sent.
    EXPECT_EQ(client.OpenSql({}, port(), QStringLiteral("select 1"), QStringLiteral("a")), nullptr);
    EXPECT_EQ(client.LastErrorText(), QStringLiteral("服务器地址未初始化！"));
    EXPECT_EQ(server.received().size(), 2u);
}

TEST_F(PrintEntryPointTest, APostedPayloadGoesAsItIsAndKeepsTheRows) {
    client.SetServerAddress(QStringLiteral("127.0.0.1"), port());
    // Loads the fixture's row into the client, where the post below must leave it.
    ASSERT_EQ(client.OpenQuery(QStringLiteral("Name;Unit"), QStringLiteral("select 1")), 0);
    server.on("APP_Save_Image", fake::Answer::rows("[]", 1));
    // Plus, slash and equals sign are characters that URL encoding or path handling would alter,
    // so a payload that arrives unchanged went through neither.
    const QString payload = QStringLiteral("QUJD+/=");
    const JsonValue *answer = client.PostFunction(
        QStringLiteral("127.0.0.1"), port(), payload,
        QStringList{QStringLiteral("img"), QStringLiteral("a/b"), QString(), QStringLiteral("x")},
        QStringLiteral("APP_Save_Image"));
    ASSERT_NE(answer, nullptr) << client.LastErrorText().toStdString();
    const fake::Received r = server.last();
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.bodyMode, 0) << "plain, unsigned";
    EXPECT_EQ(r.json, R"({"_parameters":["QUJD+/="]})");
    // Four values in, four out: the slash stays inside the second, and the empty third keeps its
    // place, so "x" is still the fourth.
    EXPECT_EQ(r.suffix, (std::vector<std::string>{"img", "a/b", "", "x"}))
        << "a path value never splits into two";
    const TSQLFieldFunc *name = client.FieldByName(QStringLiteral("Name"));
    ASSERT_NE(name, nullptr) << "the rows of the query before are still there";
    EXPECT_EQ(name->AsString(), QStringLiteral("甲"));

    // Replaces the answer registered above under the same name. The server's own text has to come
    // through as the client's last error.
    server.on("APP_Save_Image", fake::Answer::error(-7, "存储空间不足"));
    EXPECT_EQ(client.PostFunction(QStringLiteral("127.0.0.1"), port(), payload, {},
                                  QStringLiteral("APP_Save_Image")),
              nullptr);
    EXPECT_EQ(client.LastErrorText(), QStringLiteral("存储空间不足"));
    arena::test::RefusingPort refusing;
    EXPECT_EQ(client.PostFunction(QStringLiteral("127.0.0.1"), QString::number(refusing.port()),
                                  payload, {}, QStringLiteral("APP_Save_Image")),
              nullptr);
    // No server answered, so the code is the engine's own and not one a server sent, as -7 was.
    EXPECT_EQ(client.GetEngine()->GetLastErrorCode(), -999);
}

// The one text of the posted {"_parameters":[...]}.
QString postedPayload(const fake::Received &r) {
    // The pointers below reach into this value, so it has to stay alive until the text is taken.
    const std::optional<JsonValue> body = JsonValue::parse(QByteArray::fromStdString(r.json));
    const JsonValue *list = body ? body->value(QStringLiteral("_parameters")) : nullptr;
    const JsonValue *first = list ? list->item(0) : nullptr;
    // A body that does not parse, has no list or has more than one entry gives an empty text, so a
    // wrongly shaped post cannot pass for a payload.
    return first && list->size() == 1 ? first->text() : QString();
}

// The print library's window on the fake server, with a paper the user has edited.
class SubmitTest : public ::testing::Test {
protected:
    SubmitTest() : server(fake::Keys{kSignKey, kCipherKey}) {}
    void SetUp() override {
        // Cleared before quitForm so that a callback left by an earlier test does not run. The
        // settings are saved after this, so TearDown restores them without a callback too.
        lib().settings.afterClose = nullptr;
        lib().quitForm();
        QApplication::processEvents();
        saved = lib().settings;
        lib().settings.serverAddress = QStringLiteral("127.0.0.1");
        lib().settings.serverPort = server.port();
        lib().createForm();
        w = lib().window();
        w->NewTextPaper(QStringLiteral("训练日记"), QStringLiteral("今日训练：400米 x 6"));
        // An unmodified document is not sent at all, so the flag is set by hand.
        frame()->rve->document()->setModified(true);
        frame()->rve->setReadOnly(false);
    }
    // The window is closed while the server member still exists, and the library's settings,
    // shared by the whole process, are put back last.
    void TearDown() override {
        lib().quitForm();
        QApplication::processEvents();
        lib().settings = saved;
    }
    static PaperlineLibrary &lib() { return PaperlineLibrary::instance(); }
    TRVE_Frame *frame() const { return w->myRVE; }
    std::vector<fake::Received> posts() const { return fake::requestsOf(server, "APP_Save_Image"); }

    fake::FakeServer server;
    PaperlineSettings saved;
    TReportForm *w = nullptr;
};

TEST_F(SubmitTest, TheEditedDocumentGoesToTheServerAndIsLockedOnceTaken) {
    server.on("APP_Save_Image", fake::Answer::rows("[]", 1));
    frame()->SetUploadTarget(QStringLiteral("plan"), QStringLiteral("S9"),
                             QStringLiteral("2024;05"), QStringLiteral("diary"));
    EXPECT_TRUE(frame()->btnSaveRVE->isEnabled());
    // The post is looked for right after this line, so the whole submit has to finish inside
    // click().
    frame()->btnSaveRVE->click();

    ASSERT_EQ(posts().size(), 1u) << dialogs().messages().join('|').toStdString();
    const fake::Received r = posts().front();
    // The four target values become the path in order; the semicolon in "2024;05" arrives as a
    // comma.
    EXPECT_EQ(r.suffix, (std::vector<std::string>{"plan", "S9", "2024,05", "diary"}));
    // The payload is the document in the editor's own format, as Base64.
    QTextDocument copy;
    ReportStyleSheet styles;
    QString error;
    // Undoes the submit step by step: JSON text to Base64, Base64 to bytes, bytes into a fresh
    // document.
    ASSERT_TRUE(report::output::ReportDocumentFile::fromBytes(
        QByteArray::fromBase64(postedPayload(r).toLatin1()), copy, styles, &error))
        << error.toStdString();
    EXPECT_TRUE(copy.toPlainText().contains(QStringLiteral("今日训练：400米 x 6")));
    EXPECT_FALSE(frame()->rve->document()->isModified());
    EXPECT_TRUE(frame()->rve->isReadOnly());
    EXPECT_FALSE(frame()->btnSaveRVE->isEnabled());

    // Not modified since: nothing is sent.
    EXPECT_FALSE(w->Output->SubmitDocument());
    EXPECT_EQ(posts().size(), 1u);
}

TEST_F(SubmitTest, ARefusedSubmitSaysWhyAndKeepsTheDocumentEditable) {
    server.on("APP_Save_Image", fake::Answer::error(-3, "无上传权限"));
    frame()->SetUploadTarget(QStringLiteral("plan"), QString(), QString(), QString());
    // The scripted dialogs keep the messages of earlier tests, so only those added from here on
    // are compared.
    const qsizetype before = dialogs().messages().size();
    EXPECT_FALSE(w->Output->SubmitDocument());
    // The request did go out: the refusal is the server's, not a check made before sending.
    EXPECT_EQ(posts().size(), 1u);
    EXPECT_EQ(dialogs().messages().mid(before),
              QStringList{QStringLiteral("提交保存失败！\r无上传权限")});
    EXPECT_TRUE(frame()->rve->document()->isModified());
    EXPECT_FALSE(frame()->rve->isReadOnly());
    EXPECT_TRUE(frame()->btnSaveRVE->isEnabled());
    EXPECT_TRUE(frame()->rve->toPlainText().contains(QStringLiteral("400米")));
}

TEST_F(SubmitTest, WithoutATargetOrInTheReportLibraryNothingIsSent) {
    // SetUp has already marked the document as modified, so the missing target alone keeps the
    // button off.
    EXPECT_FALSE(frame()->btnSaveRVE->isEnabled());
    EXPECT_FALSE(w->Output->SubmitDocument());

    TRVE_Frame reportFrame(nullptr, TRVE_FrameVariant::Docsmith());
    TRVE_FrameOutput output(&reportFrame);
    // This frame gets both a target and a modified document, so only its variant can be what stops
    // the submit.
    reportFrame.SetUploadTarget(QStringLiteral("plan"), {}, {}, {});
    reportFrame.rve->document()->setModified(true);
    EXPECT_FALSE(reportFrame.btnSaveRVE->isEnabled());
    EXPECT_FALSE(output.SubmitDocument());
    EXPECT_TRUE(posts().empty());
}

} // namespace
