// The demo's road end to end: the built devserver with the project's fixtures as the server and
// the built report library libDocsmith.so, as scripts/run.sh runs them.

#include "ViewsFixture.h"

#include "DemoSession.h"
#include "Oracles.h"
#include "PdfText.h"

#include <QFileInfo>

namespace {

using namespace viewstest;

using arena::test::pdfText;

// Drives the data module against a running demo server and the built report library, then compares
// what comes out with known figures. Set-up starts the session, takes the data module from it,
// logs in and points the module at its folders. A report call in a test ends with one file in the
// recording opener, whose PDF is turned back into text and searched. Dialog messages are recorded
// too, so a failed report can print its reason. The parameterised suite repeats the same path for
// several organisations and adds up their table columns.
class DemoRoad : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed assertion here leaves SetUp at once and GoogleTest skips the test body, so no
        // test runs with a null dm. TearDown still runs, and resetting an empty pointer does
        // nothing.
        ASSERT_TRUE(demo.start(files.path()));
        dm = demo.dataModule();
        arena::test::logInDemoUser(*dm, QStringLiteral("10001"), 22); // the demo administrator
        dm->ReportModuleFolder = QStringLiteral(ARENA_BIN_DIR);
        dm->DocumentsFolder = documents.path();
    }
    // The data module goes first, while the session, the dialogs and the opener it was used with
    // are still alive.
    void TearDown() override { dm.reset(); }

    // Members are destroyed in reverse order, so these directories outlive the session and the
    // data module. QTemporaryDir then deletes them with whatever was written there.
    QTemporaryDir files, documents;
    arena::test::DemoSession demo;
    platform::ScriptedDialogs dialogs;
    RecordingOpener opener;
    std::unique_ptr<TDM> dm;
};

TEST_F(DemoRoad, TheHomeMessageBecomesAPaperOfTheReportLibrary) {
    ARENA_REQUIRE_ORACLE("pdftotext");
    const auto answer = dm->ParseFormattedMessage(QStringLiteral("注册统计"));
    ASSERT_NE(answer, nullptr) << dm->GetLastErrorText().toStdString();
    const QString title = dm->GetAnswerItem(answer, QStringLiteral("Title"));
    EXPECT_EQ(title, QStringLiteral("演示市体育局2026年度注册统计"));
    dm->NewTextPaper(title, dm->GetAnswerItem(answer, QStringLiteral("Msg")));
    // This must be fatal, because the next line indexes the first entry. The dialog texts in the
    // failure output show what the module said instead of opening a file.
    ASSERT_EQ(opener.launched.size(), 1) << dialogs.messages().join(u'|').toStdString();
    const QString pdf = opener.launched[0].toLocalFile();
    EXPECT_EQ(QFileInfo(pdf).suffix().toLower(), "pdf");
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("注册统计"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("待审核"))) << text.toStdString();
}

TEST_F(DemoRoad, TheServerMakesTheStatisticsDocumentAndTheListsAnswer) {
    ARENA_REQUIRE_ORACLE("pdftotext");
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
    // Covers the whole test: neither the document nor the two list queries may have raised a
    // message.
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// The server's statistics document of each organisation counts its registers by unit: the
// declarations (first and yearly), each in one approval state, those who may enter games, and a
// total row that adds them up.
struct StatisticsDocument {
    // Both point to string literals, so copies of the parameter stay valid. The organisation id
    // also becomes part of the test name, while the file name is decoded as UTF-8.
    const char *orgId, *file;
    // Counts are kept as text so that a whole row can be compared with the cells cut from the PDF.
    QList<QStringList> units; // unit, first, passed, pending, returned, yearly, eligible
};

class StatisticsDocuments : public DemoRoad,
                            public ::testing::WithParamInterface<StatisticsDocument> {};

// Looks up each expected unit's row in the PDF text, sums the expected columns and holds the
// printed total row against those sums.
TEST_P(StatisticsDocuments, CountTheOrganisationsRegistersByUnit) {
    ARENA_REQUIRE_ORACLE("pdftotext");
    const StatisticsDocument &doc = GetParam();
    dm->Standard_PDF_Athlete_Total(105, QString::fromLatin1(doc.orgId), QStringLiteral("2026"), {},
                                   {}, {}, true);
    ASSERT_EQ(opener.launched.size(), 1) << dialogs.messages().join(u'|').toStdString();
    const QString pdf = opener.launched[0].toLocalFile();
    EXPECT_EQ(QFileInfo(pdf).fileName(), QString::fromUtf8(doc.file));
    const QStringList lines = pdfText(pdf, true).split(u'\n');
    // Returns the cells of the first line whose first cell equals the given name, or an empty list
    // if there is none. A missing unit therefore fails the comparison instead of stopping the
    // test.
    const auto row = [&](const QString &first) {
        for (const QString &line : lines) {
            // Runs of padding collapse to one space, so a unit row gives seven cells: its name and
            // six counts. A unit name containing a space would be split and not be found.
            const QStringList cells = line.simplified().split(u' ');
            if (cells.value(0) == first)
                return cells;
        }
        return QStringList();
    };
    // One sum per count column, in the order of the units' cells after the name.
    QList<int> sums(6, 0);
    for (const QStringList &unit : doc.units) {
        EXPECT_EQ(row(unit.first()), unit) << unit.first().toStdString();
        for (int i = 0; i < 6; ++i)
            sums[i] += unit.value(i + 1).toInt();
    }
    const QStringList total = row(QStringLiteral("合计"));
    // Checked fatally because the loop below indexes cells 1 to 6 directly. A missing total row
    // arrives here as an empty list.
    ASSERT_EQ(total.size(), 7) << pdfText(pdf, true).toStdString();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(total[i + 1].toInt(), sums[i]) << i;
    // Every declaration, first or yearly, is passed, pending or returned.
    EXPECT_EQ(sums[0] + sums[4], sums[1] + sums[2] + sums[3]);
}

// The rows repeat the demo's data, so a change to its declarations must be carried over here and
// into the message counts tested below.
INSTANTIATE_TEST_SUITE_P(
    DemoOrganisations, StatisticsDocuments,
    ::testing::Values(StatisticsDocument{"DEV001",
                                         "演示市体育局注册统计.pdf",
                                         {{"第一中学", "1", "1", "1", "0", "1", "1"},
                                          {"第二中学", "1", "1", "1", "0", "1", "1"},
                                          {"市体育运动学校", "1", "1", "0", "1", "1", "1"},
                                          {"演示区少体校", "0", "1", "0", "0", "1", "1"},
                                          {"演示一区代表团", "2", "1", "2", "1", "2",
                                           "0"}, // 陈博文: no game age
                                          {"演示二区代表团", "2", "1", "2", "1", "2", "1"},
                                          {"市体校代表团", "2", "1", "2", "1", "2", "1"}}},
                      StatisticsDocument{"DEV002",
                                         "演示市青少年体育中心注册统计.pdf",
                                         {{"东城区代表团", "1", "1", "1", "0", "1", "1"},
                                          {"西城区代表团", "1", "1", "1", "0", "1", "1"}}},
                      // The shooting centre's gun athletes are no youth registrations.
                      StatisticsDocument{"DEV010",
                                         "演示市射击运动管理中心注册统计.pdf",
                                         {{"市射击队", "0", "0", "0", "0", "0", "0"},
                                          {"区少体校射击队", "0", "0", "0", "0", "0", "0"}}}),
    [](const ::testing::TestParamInfo<StatisticsDocument> &info) {
        // GoogleTest accepts only letters, digits and underscores in this name and needs it to be
        // unique, so each organisation can appear once.
        return std::string(info.param.orgId);
    });

// The home page's message counts the same declarations as the document: 19, of which 8 wait.
TEST_F(DemoRoad, TheHomeMessageCountsTheRegistersDeclarations) {
    const auto answer = dm->ParseFormattedMessage(QStringLiteral("注册统计"));
    ASSERT_NE(answer, nullptr) << dm->GetLastErrorText().toStdString();
    const QString text = dm->GetAnswerItem(answer, QStringLiteral("Msg"));
    // The first four figures are the column sums of DEV001 above: 9 + 10 declarations, 8 pending,
    // 7 passed and 4 returned.
    for (const char *count : {"运动员注册：19人", "待审核：8人", "已审核：7人", "需修改：4人",
                              "教练员注册：7人", "裁判员注册：7人"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(count))) << count << "\n" << text.toStdString();
}

} // namespace
