// The data module's upload steps: one client per step, the session, the logged-in identity, and
// the two messages a failed step shows.
#include "FakeWorkbook.h"
#include "VrsTestBed.h"
#include "shared/vrs/Vrs_steps.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vrstest;

namespace {
// Fixture that joins a step context to the scripted server. The callbacks capture this and write
// into messages and events, which is how a test sees what a step showed and when its work began
// and ended.
class Steps : public ::testing::Test {
protected:
    void SetUp() override {
        // Default answer for every request: one row with schedule 41. A test overrides single
        // functions with server().on() and leaves the rest to this row.
        bed.answerAll(R"([{"scheduleid":"41","doctype":"21"}])");
        document = dir.filePath(QStringLiteral("女子乙组跳高名次公告-决赛-20260502-1500.pdf"));
        QFile f(document);
        // The document is a real file on disk, unlike the /b/ paths, which exist only as keys for
        // the workbook opener. A fatal failure here keeps the test body from running.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("pdf");
        context.signKey = QString::fromLatin1(kSignKey);
        context.cipherKey = QString::fromLatin1(kCipherKey);
        context.orgId = QStringLiteral("1001");
        context.userId = QStringLiteral("login-user");
        context.staffId = QStringLiteral("login-staff");
        context.functionPass = QStringLiteral("fresh-pass");
        context.message = [this](const QString &text) { messages << text; };
        context.workStart = [this] { events << QStringLiteral("start"); };
        context.workEnd = [this] { events << QStringLiteral("end"); };
        const int port = bed.server().port();
        // Each step makes its own client, which the test never holds, so this hook is the place to
        // point it at the bed's port and give it in-memory workbooks. The port is captured by
        // value; the sheets are read through this at each call.
        context.prepare = [this, port](TSQLServerFunc &c) {
            c.GetEngine()->PlatformHost = QStringLiteral("127.0.0.1");
            c.GetEngine()->PlatformPort = QString::number(port);
            std::map<QString, Grid> books;
            for (const auto &[name, map] : sheets)
                books[name] = gridForMap(*map, 1);
            c.SetWorkbookOpener(gridOpener(books));
        };
    }
    // The schedule is passed by reference because a step may write a new id into it. Game 17 and
    // sport S01 are fixed, and workMode 1 selects arrangement mode.
    int run(VrsUploadStep step, const QString &file, int &schedule, int workMode = 0) {
        return runVrsUploadStep(context, step, file, QStringLiteral("17"), QStringLiteral("S01"),
                                schedule, workMode);
    }
    std::vector<Seen> documentRequests() const { return bed.sent(); }

    VrsTestBed bed;
    QTemporaryDir dir;
    QString document;
    VrsStepContext context;
    QStringList messages, events;
    // Pairs each path with the header map its grid is built from. A step run on a further workbook
    // needs its path here, spelt exactly as the test passes it.
    const std::vector<std::pair<QString, const WorkbookHeaderMap *>> sheets = {
        {QStringLiteral("/b/rank.xlsx"), &VrsMaps::FullRank},
        {QStringLiteral("/b/result.xlsx"), &VrsMaps::ResultList},
        {QStringLiteral("/b/start.xlsx"), &VrsMaps::StartList},
        {QStringLiteral("/b/schedule.xlsx"), &VrsMaps::Schedule},
        {QStringLiteral("/b/entries.xlsx"), &VrsMaps::EntryList},
        {QStringLiteral("/b/grades.xlsx"), &VrsMaps::SchoolgradeCorrection},
        {QStringLiteral("/b/positions.xlsx"), &VrsMaps::PositionCorrection},
        {QStringLiteral("/b/withdrawals.xlsx"), &VrsMaps::Withdrawal},
        {QStringLiteral("/b/points.xlsx"), &VrsMaps::Points},
    };
};
} // namespace

TEST_F(Steps, EveryStepSendsAsTheLoggedInUserInInformationMode) {
    struct Case {
        VrsUploadStep step;
        const char *file; // nullptr: the rule-named document on disk
        const char *functitle;
        const char *function;
    };
    // The award and contribution steps share one workbook and differ in functitle alone; they are
    // also the two that go to Interface_Game_Para_Function.
    const Case cases[] = {
        {VrsUploadStep::Ranklist, "/b/rank.xlsx", "add_ranklist_data", "Interface_VRS_Info_Func"},
        {VrsUploadStep::Resultlist, "/b/result.xlsx", "add_resultlist_data",
         "Interface_VRS_Info_Func"},
        {VrsUploadStep::Startlist, "/b/start.xlsx", "add_startlist_data",
         "Interface_VRS_Info_Func"},
        {VrsUploadStep::Schedule, "/b/schedule.xlsx", "add_schedule_data",
         "Interface_VRS_Info_Func"},
        {VrsUploadStep::Athleteinfo, "/b/entries.xlsx", "add_athleteinfo_data",
         "Interface_VRS_Info_Func"},
        {VrsUploadStep::SchoolgradeCorrections, "/b/grades.xlsx", "athleteinfo_schoolgrade_data",
         "Interface_VRS_Info_Func"},
        {VrsUploadStep::PositionCorrections, "/b/positions.xlsx", "athleteinfo_position_data",
         "Interface_VRS_Info_Func"},
        {VrsUploadStep::EntryDeletions, "/b/withdrawals.xlsx", "entry_delete_data",
         "Interface_VRS_Info_Func"},
        {VrsUploadStep::AwardList, "/b/points.xlsx", "newawardlist",
         "Interface_Game_Para_Function"},
        {VrsUploadStep::ContributionList, "/b/points.xlsx", "newcontributionlist",
         "Interface_Game_Para_Function"},
        {VrsUploadStep::RuleNamedDocument, nullptr, "upload_result_file",
         "Interface_VRS_Info_Func"},
    };
    for (const Case &k : cases) {
        // Clearing the bed and the events makes the checks below speak for this step alone.
        bed.clear();
        events.clear();
        int schedule = 5;
        const QString file = k.file ? QString::fromLatin1(k.file) : document;
        EXPECT_EQ(run(k.step, file, schedule), 0)
            << k.functitle << ": " << messages.join(u'|').toStdString();
        const std::vector<Seen> sent = documentRequests();
        ASSERT_FALSE(sent.empty()) << k.functitle;
        // A step may send more than one request; the last one is taken as its upload.
        const Seen &last = sent.back();
        EXPECT_EQ(last.functitle, QString::fromLatin1(k.functitle));
        EXPECT_EQ(last.function, k.function) << k.functitle;
        EXPECT_EQ(last.value("userid"), QStringLiteral("login-user")) << k.functitle;
        EXPECT_EQ(last.value("mstaffid"), QStringLiteral("login-staff")) << k.functitle;
        EXPECT_EQ(last.value("functionpass"), QStringLiteral("fresh-pass")) << k.functitle;
        EXPECT_EQ(last.value("orgid"), QStringLiteral("1001")) << k.functitle;
        EXPECT_EQ(last.value("gameid"), QStringLiteral("17")) << k.functitle;
        EXPECT_EQ(events, (QStringList{QStringLiteral("start"), QStringLiteral("end")}));
    }
    // The messages are not cleared inside the loop, so this one check covers all the steps.
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(Steps, TheScheduleStepInArrangementModeStillGoesToTheInformationService) {
    int schedule = 0;
    // The final argument is the work mode. With 1 the request must still name the same function as
    // with the default 0.
    ASSERT_EQ(run(VrsUploadStep::Schedule, QStringLiteral("/b/schedule.xlsx"), schedule, 1), 0);
    ASSERT_FALSE(documentRequests().empty());
    EXPECT_EQ(documentRequests().back().function, "Interface_VRS_Info_Func");
}

TEST_F(Steps, ASessionThatDoesNotOpenShowsItsRealReason) {
    struct Case {
        VrsUploadStep step;
        const char *message;
    };
    // The same missing game gives two reasons: the first is the text left by a refused open by
    // name, the second by a refused open by id. Each follows the fixed first line after a carriage
    // return.
    const Case cases[] = {
        {VrsUploadStep::Athleteinfo, "接口初始化失败！\r赛事名称未设置！"},
        {VrsUploadStep::SchoolgradeCorrections, "接口初始化失败！\r赛事代码无效！"},
    };
    bed.world().gameFound = false;
    for (const Case &k : cases) {
        messages.clear();
        events.clear();
        bed.clear();
        int schedule = 5;
        EXPECT_EQ(run(k.step, QStringLiteral("/b/entries.xlsx"), schedule), -999);
        EXPECT_EQ(messages, QStringList{QString::fromUtf8(k.message)});
        EXPECT_TRUE(documentRequests().empty());
        // A refused session never reaches workStart, so there is no workEnd to pair with it
        // either.
        EXPECT_TRUE(events.isEmpty());
    }
}

TEST_F(Steps, AFailedOperationShowsItsTextAndTheScheduleIdChangesOnlyOnSuccess) {
    // Overrides the upload function only; other requests still get the default row.
    bed.server().on("Interface_VRS_Info_Func", "upload_result_file",
                    fake::Answer::error(-9, "存储失败"));
    int schedule = 5;
    EXPECT_EQ(run(VrsUploadStep::RuleNamedDocument, document, schedule), -9);
    // The caller's 5 must survive a failed upload, even though the default row offers 41.
    EXPECT_EQ(schedule, 5);
    EXPECT_EQ(messages, QStringList{QStringLiteral("上传失败！\r存储失败")});
    // Once work has started, the end is signalled even when the upload fails.
    EXPECT_EQ(events, (QStringList{QStringLiteral("start"), QStringLiteral("end")}));

    bed.server().on("Interface_VRS_Info_Func", "upload_result_file", fake::Answer::rows("[]"));
    EXPECT_EQ(run(VrsUploadStep::RuleNamedDocument, document, schedule), 0);
    // The upload answer just set has no rows, so 41 must come from the default row, returned for
    // another request of the same step.
    EXPECT_EQ(schedule, 41);
}
