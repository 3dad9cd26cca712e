// The demo's road end to end: the built devserver with the project's fixtures as the server and
// the built report library libDocsmith.so, as scripts/run.sh runs them.

#include "ViewsFixture.h"

#include "DemoSession.h"
#include "PdfText.h"

#include <QFileInfo>

namespace {

using namespace viewstest;

using arena::test::pdfText;

class DemoRoad : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(demo.start(files.path()));
        dm = demo.dataModule();
        arena::test::logInDemoUser(*dm, QStringLiteral("10001"), 22); // the demo administrator
        dm->ReportModuleFolder = QStringLiteral(ARENA_BIN_DIR);
        dm->DocumentsFolder = documents.path();
    }
    void TearDown() override { dm.reset(); }

    QTemporaryDir files, documents;
    arena::test::DemoSession demo;
    platform::ScriptedDialogs dialogs;
    RecordingOpener opener;
    std::unique_ptr<TDM> dm;
};

TEST_F(DemoRoad, TheHomeMessageBecomesAPaperOfTheReportLibrary) {
    const auto answer = dm->ParseFormattedMessage(QStringLiteral("注册统计"));
    ASSERT_NE(answer, nullptr) << dm->GetLastErrorText().toStdString();
    const QString title = dm->GetAnswerItem(answer, QStringLiteral("Title"));
    EXPECT_EQ(title, QStringLiteral("演示市体育局2026年度注册统计"));
    dm->NewTextPaper(title, dm->GetAnswerItem(answer, QStringLiteral("Msg")));
    ASSERT_EQ(opener.launched.size(), 1) << dialogs.messages().join(u'|').toStdString();
    const QString pdf = opener.launched[0].toLocalFile();
    EXPECT_EQ(QFileInfo(pdf).suffix().toLower(), "pdf");
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("注册统计"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("待审核"))) << text.toStdString();
}

TEST_F(DemoRoad, TheServerMakesTheStatisticsDocumentAndTheListsAnswer) {
    dm->Standard_PDF_Athlete_Total(105, dm->OrgID, QStringLiteral("2026"), {}, {}, {}, true);
    ASSERT_EQ(opener.launched.size(), 1) << dialogs.messages().join(u'|').toStdString();
    const QString pdf = opener.launched[0].toLocalFile();
    EXPECT_EQ(QFileInfo(pdf).fileName(), QStringLiteral("演示市体育局注册统计.pdf"));
    EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("演示市体育局运动员注册统计表")));

    const auto sports = dm->GetAthleteSportList(-1, 0);
    ASSERT_NE(sports, nullptr);
    EXPECT_EQ(dm->GetResultCount(sports), 4);
    const auto powers = dm->GetUserPowers(22);
    ASSERT_NE(powers, nullptr) << "the platform's code lists";
    EXPECT_EQ(dm->GetResultText(powers, 2, QStringLiteral("userpower")),
              QStringLiteral("系统管理员"));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

} // namespace
