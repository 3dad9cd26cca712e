// The organisation's logo from the report-logo cache reaches the footer of the PDF pages; an
// organisation without a cached picture gets pages without one. The cache is filled from the
// organisation's server once the library knows both.
#include "DocsmithTestSupport.h"
#include "FakeServer.h"
#include "ReceivedRequests.h"
#include "ReportLibrary.h"
#include "ReportServerFunc.h"
#include "Report_form_vcl.h"
#include "Rveframe.h"

#include "platform/Dialogs.h"
#include "shared/DeploymentSettings.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

using docsmithtest::calls;

// Exports a one-row table for the organisation and returns the path of the PDF, or an empty string
// when no export was reported. The path comes from the calls that the export-end callback records.
QString exportTablePdf(const QString &orgId) {
    ReportLibrary &lib = ReportLibrary::instance();
    // An open window would be reused with the identity it was created with. Closing it first makes
    // the export build a new one from the orgId set on the next line.
    lib.closeForm();
    lib.settings.orgId = orgId;
    // Drops the records of earlier exports; otherwise the loop below could return the path of the
    // previous PDF.
    calls().clear();
    // With a callback set, a finished export is handed to it instead of being opened on the
    // desktop.
    lib.exportEnd = docsmithtest::onExportEnd;
    lib.oneCallExport(
        true,
        [](TReportForm &w) {
            // The row's keys match the field list "name;score", and the titles and widths that
            // follow are given in the same order, separated by semicolons.
            QJsonArray rows;
            rows.append(QJsonObject{{"name", "张三"}, {"score", "9.50"}});
            w.StandardTableFromRows(&rows, "name;score", "姓名;成绩", "80;60", "", "成绩表", "", "",
                                    0, 0, 30);
        },
        [](TReportForm &w) { w.ExportPdf(); });
    // The library object is shared by the whole process, so the callback is taken off again before
    // the next test uses it.
    lib.exportEnd = nullptr;
    lib.closeForm();
    for (const std::string &call : calls())
        if (call.rfind("export:", 0) == 0)
            return QString::fromStdString(call.substr(7));
    // No recorded call began with "export:". The prefix is 7 characters long, so
    // "export:/tmp/r.pdf" would have given "/tmp/r.pdf".
    return {};
}

// The lines of `pdfimages -list` after its two heading lines; -1 when the tool did not run.
int imageCount(const QString &pdf) {
    QProcess tool;
    tool.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    // waitForFinished also returns false when the program could not be started, so a missing tool,
    // a run over 60 seconds and an error exit all end in -1.
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
        return -1;
    // Skipping empty parts keeps the newline at the end of the output from counting as another
    // line.
    const QStringList lines =
        QString::fromUtf8(tool.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    // Three lines of output mean one picture, and the two heading lines alone mean none.
    return int(lines.size()) - 2;
}

// Exports the same table twice for the same organisation. Only the cached file differs between the
// two runs, so a change in the picture count can come only from the logo.
TEST(ReportLogo, CachedOrganisationLogoIsOnEveryPageAndMissingOneGivesNone) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty()) {
        // A missing tool fails the test where CI is set, so that the check cannot silently drop
        // out there; elsewhere the test is skipped.
        if (qEnvironmentVariableIsSet("CI"))
            FAIL() << "pdfimages is not installed";
        GTEST_SKIP() << "pdfimages is not installed";
    }
    const QString org = QStringLiteral("LOGO-ORG");
    // The picture is written straight to the path where the library looks for it, so no server
    // takes part. The two empty arguments select the organisation's own logo, without a game or a
    // sport.
    const QString logoFile = ReportServerAccess::logoCacheFiles(org, {}, {}).left;
    QImage logo(150, 20, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    ASSERT_TRUE(logo.save(logoFile, "JPG"));

    const QString withLogo = exportTablePdf(org);
    ASSERT_FALSE(withLogo.isEmpty());
    EXPECT_EQ(imageCount(withLogo), 1) << "one page, one logo";

    // Without this the second export would find the same file again. It also leaves the cache
    // without this logo for later runs.
    QFile::remove(logoFile);
    const QString without = exportTablePdf(org);
    ASSERT_FALSE(without.isEmpty());
    EXPECT_EQ(imageCount(without), 0);
}

} // namespace

namespace {

// The library's settings and the platform port, as they were before a test.
class LibraryLogoTest : public ::testing::Test {
protected:
    // The settings and the port are copied in the initialiser list, before the body changes them;
    // a copy taken later would restore the test's own values.
    LibraryLogoTest()
        : server(fake::Keys{docsmithtest::kSignKey, docsmithtest::kCipherKey}),
          saved(ReportLibrary::instance().settings),
          savedPort(DeploymentSettings::instance().value(QStringLiteral("PlatformPort"))) {
        // The handler below captures this text by value because it runs after the constructor has
        // returned, when the local variable is gone.
        const std::string port = std::to_string(server.port());
        DeploymentSettings::setOverrideForTests(QStringLiteral("PlatformPort"),
                                                QString::number(server.port()));
        ReportLibrary::instance().settings.orgId.clear(); // no organisation known yet
        // The organisation look-up on the platform server names the organisation's server.
        server.on("APP_Open_Sql", [port](const fake::Received &) {
            return fake::Answer::rows(
                R"([{"OrgID":"x","APP_Server_Address":"127.0.0.1","APP_Server_Port":")" + port +
                R"(","OrgName":"测试机构","OrgSystemName":"x"}])");
        });
    }
    // Puts back what the constructor saved. Settings and port override live in process-wide
    // objects, so the test server's port would otherwise reach the tests that run afterwards.
    ~LibraryLogoTest() override {
        ReportLibrary::instance().settings = saved;
        DeploymentSettings::setOverrideForTests(QStringLiteral("PlatformPort"), savedPort);
    }
    // Returns the id as a QString after deleting both cached logos. A file left by an earlier run
    // would keep the library from asking the server, and the request counts would be 0 instead of
    // 1.
    static QString freshOrg(const char *org) {
        const QString id = QString::fromLatin1(org);
        const auto files = ReportServerAccess::logoCacheFiles(id, {}, {});
        QFile::remove(files.left);
        QFile::remove(files.right);
        return id;
    }
    // Counts by functitle as well, because other requests go through the same server function.
    size_t logoRequests() const {
        size_t n = 0;
        for (const fake::Received &r : fake::requestsOf(server, "Interface_VRS_Arrange_Func"))
            n += r.functitle == "get_report_logo";
        return n;
    }

    fake::FakeServer server;
    ReportLibrarySettings saved;
    QString savedPort;
};

} // namespace

// Follows one logo from the server's answer into the open window and the cache file, then checks
// that the cached file prevents further requests.
TEST_F(LibraryLogoTest, TheOrganisationsLogoIsFetchedOnceIntoTheCache) {
    server.on("Interface_VRS_Arrange_Func", "get_report_logo",
              fake::Answer::rows(R"([{"leftlogo":")" +
                                 docsmithtest::jpegBase64(QSize(60, 12), Qt::darkGreen) +
                                 R"(","rightlogo":""}])"));
    const QString org = freshOrg("LOGO-FETCH");
    ReportLibrary &lib = ReportLibrary::instance();
    lib.closeForm();
    // The window has to exist before the organisation is named, since the test checks that a logo
    // arriving later is shown in it.
    lib.createForm();
    // The server is given while orgId is still empty, so the logo can be asked for only when
    // setUserId names the organisation.
    lib.setOrgServer(QStringLiteral("127.0.0.1"), server.port());
    lib.setUserId(org, QStringLiteral("u1"), QStringLiteral("m1"), QStringLiteral("fp"));
    // The open window shows it at once.
    EXPECT_EQ(lib.window()->myRVE->Image1->pixmap().size(), QSize(60, 12));
    lib.closeForm();
    ASSERT_EQ(logoRequests(), 1u);
    // Stops the test here if the list is empty, because back() on an empty container is undefined.
    ASSERT_FALSE(fake::requestsOf(server, "Interface_VRS_Arrange_Func").empty());
    const fake::Received asked = fake::requestsOf(server, "Interface_VRS_Arrange_Func").back();
    EXPECT_EQ(asked.member("orgid"), "LOGO-FETCH");
    EXPECT_EQ(asked.member("gameid"), "") << "the organisation's own logo";
    EXPECT_EQ(asked.member("sportid"), "");
    EXPECT_EQ(asked.member("userid"), "u1");
    // The format is named so that the file has to be readable as a JPEG whatever its suffix says.
    const QImage cached(ReportServerAccess::logoCacheFiles(org, {}, {}).left, "JPEG");
    ASSERT_FALSE(cached.isNull());
    EXPECT_EQ(cached.size(), QSize(60, 12));

    // Set up again, or at another server while cached: nothing is asked again.
    lib.setUserId(org, QStringLiteral("u1"), QStringLiteral("m1"), QStringLiteral("fp"));
    lib.setOrgServer(QStringLiteral("127.0.0.1"), server.port());
    // Another spelling of the address counts as another server, yet the cached file still answers
    // for the organisation and the count stays at 1.
    lib.setOrgServer(QStringLiteral("localhost"), server.port());
    EXPECT_EQ(logoRequests(), 1u);
}

// The server refuses with -3. The user must not see a dialog, no cache file may appear, and the
// library must remember the attempt.
TEST_F(LibraryLogoTest, AFailedFetchIsSilentAndLeavesNoLogo) {
    server.on("Interface_VRS_Arrange_Func", "get_report_logo", fake::Answer::error(-3, "无标志"));
    const QString org = freshOrg("LOGO-NONE");
    // Has to be in place before the calls below, as it collects the dialogs that would otherwise
    // be shown.
    platform::ScriptedDialogs dialogs;
    ReportLibrary &lib = ReportLibrary::instance();
    lib.setOrgServer(QStringLiteral("127.0.0.1"), server.port());
    lib.setUserId(org, QStringLiteral("u1"), QString(), QString());
    EXPECT_EQ(logoRequests(), 1u);
    EXPECT_FALSE(QFile::exists(ReportServerAccess::logoCacheFiles(org, {}, {}).left));
    EXPECT_TRUE(dialogs.shown().isEmpty());
    // Not asked again in this run: the host's next set-up does not wait for it once more.
    lib.setUserId(org, QStringLiteral("u1"), QString(), QString());
    // There is no cached file this time, so the unchanged count shows that the failed attempt
    // itself is remembered, not just a stored picture.
    EXPECT_EQ(logoRequests(), 1u);
}
