// Documents of the game and registration reports, made by the server or by the library.

#include "ViewsFixture.h"

#include <QFile>

namespace {

using namespace viewstest;

// "%PDF-1.4\n" and two 0xFF bytes: the Base64 text holds "/", which the server sends as a token.
const char PdfBase64[] = "JVBERi0xLjQK//8=";
// The first nine bytes make twelve Base64 characters and the last two make "//8=", eleven bytes in
// sixteen characters. Comparing with these bytes shows whether the slashes came back from their
// tokens before decoding.
const QByteArray PdfBytes = QByteArray("%PDF-1.4\n\xff\xff");

// Drives the Standard_PDF calls whose last argument picks the road: true asks the server for the
// document, false hands the work to the report library. Files land in the fixture's documents
// folder and openings are caught in opener, so no real viewer starts.
class ServerDocuments : public ViewsFixture {
protected:
    void SetUp() override {
        ViewsFixture::SetUp();
        logIn();
        // The answer to any SQL query; its value must turn up as "functionpass" in the document
        // requests.
        org.on("APP_Open_Sql", fake::Answer::rows(R"([{"FunctionPass":"FP2"}])"));
    }
    // The server's answer row, with the text tokens the server puts into every string.
    void answerDocument(const std::string &row) {
        // The row is wrapped in brackets because the server answers with an array of rows, and it
        // is escaped as a whole, as in a real answer.
        org.on("Interface_Report_Function",
               fake::Answer::rows(*fake::withEscapeTokens("[" + row + "]")));
    }
    QString saved(const QString &name) const {
        return documents.filePath(QStringLiteral("Tarveloc/Tarveloc_Arena_Desk/") + name);
    }
    static QByteArray contentOf(const QString &path) {
        QFile file(path);
        // A file that cannot be opened gives a marker and not an empty array, so a missing file is
        // told apart from an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
};

// On the server road, missing input is refused with a message before the request. Kind 1003 is
// judged as 3 once its offset is off, so it needs a sport. Kind 22 needs none and goes straight to
// the game test, where 0 and -1 both count as no game.
TEST_F(ServerDocuments, GameReportsNeedSportAndGameBeforeAnythingIsSent) {
    const struct {
        int kind;
        const char *sport;
        int game;
        const char *message;
    } cases[] = {
        {3, "", 0, "需明确赛事项目"}, // the sport is tested first
        {1003, "", 7, "需明确赛事项目"}, {24, "", 7, "需明确赛事项目"},
        {22, "", 0, "需明确赛事"},       {3, "1", -1, "需明确赛事"},
    };
    // The calls all run before the messages are compared, so one that showed none, or two, would
    // shift the list and fail.
    for (const auto &c : cases)
        dm->Standard_PDF_Game(c.kind, dm->OrgID, c.game, QString::fromLatin1(c.sport), 0, true);
    QStringList expected;
    for (const auto &c : cases)
        expected << QString::fromUtf8(c.message);
    EXPECT_EQ(dialogs->messages(), expected);
    EXPECT_TRUE(requestsOf(org, "Interface_Report_Function").empty());
}

// Kind 1002 is sent as report type 2 with format 1. The file's name and ending then come from the
// answer's title and doctype.
TEST_F(ServerDocuments, AWordGameReportIsAskedWithoutItsOffsetAndSavedAsDoc) {
    answerDocument(std::string(R"({"returndoc":"1","doctype":"1","title":"成绩册","content":")") +
                   PdfBase64 + "\"}");
    dm->Standard_PDF_Game(1002, dm->OrgID, 7, QStringLiteral("1"), 0, true);
    const auto sent = requestsOf(org, "Interface_Report_Function");
    // ASSERT and not EXPECT, because the lines below read the first entry, which must exist.
    ASSERT_EQ(sent.size(), 1u);
    // The names are compared in order, which gives a shorter failure than the whole body checked
    // next.
    EXPECT_EQ(bodyKeys(sent[0]), (QStringList{"reporttype", "doctype", "returndoc", "portable",
                                              "orgid", "userid", "mstaffid", "gameid", "sportid",
                                              "staffid", "functionpass", "testmode"}));
    EXPECT_EQ(sent[0].json,
              R"({"reporttype":"2","doctype":"1","returndoc":"1","portable":"0",)"
              R"("orgid":"org9","userid":"u1","mstaffid":"s-u1","gameid":"7",)"
              R"("sportid":"1","staffid":"s-u1","functionpass":"FP2","testmode":"0"})");
    EXPECT_EQ(workStarts, 1) << "the waiting panel shows during the request";
    EXPECT_EQ(contentOf(saved(QStringLiteral("成绩册.doc"))), PdfBytes);
    ASSERT_EQ(opener->launched.size(), 1);
    // The file opened must be the one just saved, compared as a local path and not as URL text.
    EXPECT_EQ(opener->launched[0].toLocalFile(), saved(QStringLiteral("成绩册.doc")));
    EXPECT_TRUE(dialogs->messages().isEmpty());
}

// The first call gives neither unit nor sport, and their names are missing from its body. The
// second gives both, and they appear between "orgid" and "enrollyear". The year and the add-on
// condition are sent even when empty.
TEST_F(ServerDocuments, StatisticsSendUnitAndSportOnlyWhenGiven) {
    answerDocument(std::string(R"({"returndoc":"1","doctype":"2","title":"统计","content":")") +
                   PdfBase64 + "\"}");
    dm->Standard_PDF_Athlete_Total(2105, dm->OrgID, QStringLiteral("2026"), {}, {}, {}, true);
    // On the library road this flag would put the staff member's sports into an empty condition;
    // here the add-on must stay empty.
    dm->SportsFlag = true; // the server road never replaces the condition
    // Kind 105 asks for format 0, yet the answer still says doctype 2, so this document too is
    // saved as .xls under the same name.
    dm->Standard_PDF_Athlete_Total(105, dm->OrgID, {}, QStringLiteral("一中"),
                                   QStringLiteral("田径"), {}, true);
    const auto sent = requestsOf(org, "Interface_Report_Function");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].json, R"({"reporttype":"105","doctype":"2","orgid":"org9",)"
                            R"("enrollyear":"2026","addon":"","functionpass":"FP2",)"
                            R"("returndoc":"1","userid":"u1","mstaffid":"s-u1"})");
    EXPECT_EQ(bodyKeys(sent[1]),
              (QStringList{"reporttype", "doctype", "orgid", "unit", "sport", "enrollyear", "addon",
                           "functionpass", "returndoc", "userid", "mstaffid"}));
    EXPECT_EQ(sent[1].member("addon"), "");
    EXPECT_EQ(contentOf(saved(QStringLiteral("统计.xls"))), PdfBytes);
}

// "returndoc" chooses the branch: "0" means an address to open, "1" a document in the answer
// itself. The web address opens, while the file address is refused and named in the message. The
// request is the same for each row, so the differences come from the answer alone.
TEST_F(ServerDocuments, WhatTheAnswerSaysDecidesWhatOpens) {
    const struct {
        std::string row;
        const char *opened;  // a local file name under the folder, or an address
        const char *message; // or what the user is told
    } cases[] = {
        {R"({"returndoc":"0","docurl":"https://127.0.0.1/r/1.pdf"})", "https://127.0.0.1/r/1.pdf",
         ""},
        {R"({"returndoc":"0","docurl":"file:///etc/passwd"})", "",
         "报表地址无效，不能打开：file:///etc/passwd"},
        {std::string(R"({"returndoc":"1","doctype":"3","title":"清单","content":")") + PdfBase64 +
             "\"}",
         "清单.xml", ""},
        {std::string(R"({"returndoc":"1","doctype":"0","title":"","content":")") + PdfBase64 +
             "\"}",
         "report.pdf", ""},
        {R"({"returndoc":"1","doctype":"0","title":"空","content":""})", "", "文档内容为空！"},
        {R"({"returndoc":"1","doctype":"0","title":"坏","content":"@@@"})", "", "文档内容为空！"},
    };
    // The module is shared by the cases, so each one must be measured apart from those before it.
    for (const auto &c : cases) {
        answerDocument(c.row);
        opener->launched.clear();
        // Messages pile up over the cases; the count taken here lets the check below look at the
        // new ones alone.
        const int shown = int(dialogs->messages().size());
        dm->Standard_PDF_Game(3, dm->OrgID, 7, QStringLiteral("1"), 0, true);
        const QString opened = QString::fromUtf8(c.opened);
        if (opened.isEmpty()) {
            EXPECT_TRUE(opener->launched.isEmpty()) << c.row;
        } else {
            ASSERT_EQ(opener->launched.size(), 1) << c.row;
            const QUrl url = opener->launched[0];
            // A saved document is opened as a local file and compared by path under the folder; an
            // address is compared as it was sent.
            EXPECT_EQ(url.isLocalFile() ? url.toLocalFile() : url.toString(),
                      url.isLocalFile() ? saved(opened) : opened)
                << c.row;
        }
        // An empty expected text means that no message at all may appear, not that an empty one is
        // shown.
        EXPECT_EQ(dialogs->messages().mid(shown),
                  *c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList())
            << c.row;
    }
    // Empty content must stop the work before the file is written, so no empty document is left
    // behind.
    EXPECT_FALSE(QFile::exists(saved(QStringLiteral("空.pdf"))));
}

// The server's reason is shown word for word, with no second message about a missing document.
TEST_F(ServerDocuments, AFailedRequestShowsTheServersText) {
    org.on("Interface_Report_Function", fake::Answer::error(-7, "报表类别未开放"));
    dm->Standard_PDF_Athlete_Total(105, dm->OrgID, {}, {}, {}, {}, true);
    EXPECT_EQ(dialogs->messages(), QStringList{"报表类别未开放"});
    EXPECT_TRUE(opener->launched.isEmpty());
}

// For games the format offset is taken off before the library is called, so 1003 arrives as 3. For
// statistics 2105 arrives whole.
TEST_F(ServerDocuments, TheLibraryRoadTakesTheOffsetOffGamesAndLimitsStatisticsToOwnSports) {
    dm->Standard_PDF_Game(1003, dm->OrgID, 7, QString(), 0, false); // no guard on this road
    dm->Standard_PDF_Athlete_Total(2105, dm->OrgID, "2026", "", "", "", false);
    // The same call is made before and after the flag is set: first its empty condition stays
    // empty, then it becomes the limit to the staff member's own sports. The last call brings its
    // own condition, which is kept in place of that limit.
    dm->SportsFlag = true;
    dm->Standard_PDF_Athlete_Total(2105, dm->OrgID, "2026", "", "", "", false);
    dm->Standard_PDF_Athlete_Total(105, dm->OrgID, "2026", "", "", " and a.x=1", false);
    const QStringList calls = reportCalls();
    // The library's set-up calls may stand before these four, so the check takes the end of the
    // list; this line makes sure there are four to take.
    ASSERT_GE(calls.size(), 4);
    EXPECT_EQ(calls.mid(calls.size() - 4),
              (QStringList{"Standard_PDF_Game(3,org9,7,,0)",
                           "Standard_PDF_Athlete_Total(2105,org9,2026,,,)",
                           "Standard_PDF_Athlete_Total(2105,org9,2026,,, and a.fCSXM in (select "
                           "SportName from Info_Staff_Sports where OrgID='org9' and "
                           "StaffID='s-u1'))",
                           "Standard_PDF_Athlete_Total(105,org9,2026,,, and a.x=1)"}));
    EXPECT_TRUE(requestsOf(org, "Interface_Report_Function").empty());
    EXPECT_TRUE(dialogs->messages().isEmpty());
}

} // namespace
