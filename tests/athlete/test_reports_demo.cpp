// The athlete form's reports tried as the training base's demo user (13800138032) would, against
// the built devserver and the project's fixtures; the report library and the print library are
// the recording stand-ins, so the test sees what they are handed.

#include "AthleteDemoFixture.h"
#include "StandinAccess.h"
#include "modules/Frmmain.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

namespace {

class ReportsDemo : public athletetest::AthleteDemo {
protected:
    void SetUp() override {
        AthleteDemo::SetUp();
        dm->ReportModuleFolder = QStringLiteral(ARENA_DOCSMITH_STANDIN "/full");
        logIn("10031", 30, 2, "市体育运动学校");
        dm->OrgFuncType = 6; // a training base: the team page with its coach tree
        dm->SchoolID = QStringLiteral("SCH01");
        dm->SchoolName = QStringLiteral("演示市体育运动学校");
        dm->IsSchoolCoach = true;
        classic = std::make_unique<arena::modules::TFrmMainForm>(
            arena::modules::ClassicHostContext{}, QStringLiteral(ARENA_TEST_MODULES "/full"));
        // PrintRoad keeps raw pointers into classic and a lambda that captures this, so classic
        // has to exist before this line and stay alive as long as the road is set.
        form->PrintRoad = {&classic->ReportUsed, [this] { classic->SetReportUsed(); },
                           &classic->PrintSlots};
        form->OpenPage(dm->UserFlag, dm->StaffID, 12, 0, QString(), false, true, false, 3, -1);
        form->SetBatchEditAllowed(false);
        form->SetSystemKind(2);
        form->ApplyPageMode(nullptr);
        // The result is dropped on purpose: whatever opening the page printed must not be taken
        // for a test's own report.
        reports();
    }
    void TearDown() override {
        // The road is emptied before classic is destroyed; in the other order the form would hold
        // pointers into a deleted object while the base class tears down.
        form->PrintRoad = {};
        classic.reset();
        AthleteDemo::TearDown();
    }
    QStringList reports() {
        return arena::test::standinCallTexts(
            QStringLiteral(ARENA_DOCSMITH_STANDIN "/full/libDocsmith.so"));
    }
    QStringList roadCalls() {
        return arena::test::standinCallTexts(arena::test::standinFile("libPaperline.so"));
    }
    // The sport is set before the query because the query reads it. A failing ASSERT in a helper
    // leaves the helper and not the test, which then goes on with no athlete chosen.
    void chooseAthlete(const QString &id) {
        form->cmbSport->setCurrentIndex(form->cmbSport->findText(QStringLiteral("田径")));
        form->btnQueryClick(form->btnQuery);
        const int row = rowOf(id);
        ASSERT_GE(row, 0);
        form->ListAthletes->setCurrentRow(row);
        form->ListAthletesItemClick(form->ListAthletes, form->ListAthletes->Row(row));
    }
    void choose(const char *name) {
        QAction *item = form->findChild<QAction *>(QLatin1String(name));
        ASSERT_NE(item, nullptr) << name;
        item->trigger();
    }

    std::unique_ptr<arena::modules::TFrmMainForm> classic;
};

TEST_F(ReportsDemo, CoachTreeMenuOnTheSchoolsGroupsAndCoaches) {
    QTreeWidget *tree = form->treeCoachs;
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem *school = tree->topLevelItem(0);
    EXPECT_EQ(school->text(0), "演示市体育运动学校【共4人】");
    ASSERT_EQ(school->childCount(), 2);
    tree->setCurrentItem(school->child(0));
    // The handler takes a position, not an item, so the centre of the group's own rectangle is
    // passed to hit that node.
    form->treeCoachsContextMenu(tree->visualItemRect(school->child(0)).center());
    EXPECT_EQ(form->LastPopupMenu, form->pmReport_School_Coach);
    // On a group node the coach list of the group is on offer, while the athletes of one coach are
    // not, since no coach is chosen.
    EXPECT_TRUE(form->mCoachTotal_Group->isEnabled());
    EXPECT_FALSE(form->mAthleteTotal_Coach->isEnabled());
    shoot("reports-coach-tree.png");
}

TEST_F(ReportsDemo, RosterAndLevelRequestsOfTheTrainingBase) {
    chooseAthlete(QStringLiteral("A10006"));
    form->btnReportClick(form->btnReport);
    EXPECT_EQ(form->LastPopupMenu, form->pmReport_Training);
    choose("MenuItem54");
    QStringList made = reports();
    ASSERT_FALSE(made.isEmpty());
    EXPECT_TRUE(made.last().startsWith("StandardTablePDF(")) << made.last().toStdString();
    // The list's athletes of 田径, not the school's swimmer.
    EXPECT_TRUE(made.last().contains("赵一鸣") && made.last().contains("钱思远"));
    EXPECT_FALSE(made.last().contains("孙悦"));
    EXPECT_TRUE(made.last().contains(",演示市体育运动学校运动员名单,"));
    choose("MenuItem52");
    made = reports();
    ASSERT_FALSE(made.isEmpty());
    EXPECT_TRUE(made.last().contains("一级运动员") && made.last().contains("2026-09"))
        << made.last().toStdString();
    EXPECT_TRUE(made.last().contains(",姓名：赵一鸣  项目：田径,"));
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join('|').toStdString();
}

TEST_F(ReportsDemo, FitnessSheetPrintsTheSchoolsTestTypesThroughTheRoad) {
    chooseAthlete(QStringLiteral("A10006"));
    roadCalls();
    choose("mAthlete_Test");
    QStringList tables;
    // Other calls of the same print, such as those that place the window, are passed over. Field 5
    // counted from 0 is the sixth comma-separated part, which works as long as no earlier argument
    // holds a comma.
    for (const QString &call : roadCalls())
        if (call.startsWith("StandardTableWithNext("))
            tables << call.section(u',', 5, 5); // the title
    EXPECT_EQ(tables, QStringList({"演示市体育运动学校身体机能指标测试【春季身体素质测试】",
                                   "演示市体育运动学校身体机能指标测试【秋季身体素质测试】",
                                   "演示市体育运动学校身体机能指标测试【专项身体素质测试】",
                                   "演示市体育运动学校运动员身体机能指标测试记录表【身形指数】"}));
    // A second read finds nothing because the loop above has already consumed the calls.
    EXPECT_TRUE(roadCalls().isEmpty()) << "all seen";
}

} // namespace
