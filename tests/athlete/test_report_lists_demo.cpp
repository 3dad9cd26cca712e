// The school's list reports against the built devserver and the project's fixtures: each
// statement the reports send finds the demo school's rows in the order the report prints them
// (the devserver orders texts by code point: 水上中心 < 游泳 < 田径 < 竞走), and the coach tree's
// menu of the training-base login prints through the report library's recording stand-in.

#include "AthleteDemoFixture.h"
#include "AthleteReportsClasses.h"
#include "AthleteReportsPlans.h"
#include "AthleteReportsRosters.h"
#include "DemoSession.h"
#include "QStringPrinting.h"
#include "StandinAccess.h"

#include <QAction>
#include <QMenu>
#include <QStringList>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace athleteform::reports;

namespace {

class ReportListsDemo : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(demo.start(files.path()));
        dm = demo.dataModule();
        arena::test::logInDemoUser(*dm, "10031", 30);
    }

    // One column of the rows the report's statement brings back, row by row.
    QStringList column(const ReportTable &t, const char *field) {
        const JsonValue *rows = dm->OpenSql(t.fields, t.sql);
        QStringList out;
        if (!rows)
            return {QStringLiteral("<no answer>")};
        for (int i = 0; i < rows->size(); ++i)
            out << TDM::GetJsonArrayText(rows, i, QString::fromLatin1(field));
        return out;
    }

    const SchoolKeys school{"DEV001", "SCH01", "演示市体育运动学校"};
    QTemporaryDir files;
    arena::test::DemoSession demo;
    std::unique_ptr<TDM> dm;
};

TEST_F(ReportListsDemo, CoachListsAndACoachsAthletes) {
    EXPECT_EQ(column(coachList(school, {}, {}), "Name"),
              QStringList({"孙海", "赵丽", "李教练", "李明"}))
        << "by group (水上中心, 田径), then name";
    EXPECT_EQ(column(coachList(school, "田径", {}), "Name"), QStringList({"李教练", "李明"}));
    EXPECT_EQ(column(coachAthleteList(school, "S10023", "李教练"), "Type"),
              QStringList({"正式", "集训", "", "已输送"}));
}

TEST_F(ReportListsDemo, RostersByStatusForTheSchoolAndForAGroup) {
    EXPECT_EQ(column(roster(school, 1, {}, {}), "fXM").size(), 4);
    EXPECT_EQ(column(roster(school, 4, {}, {}), "fXM").size(), 9);
    EXPECT_EQ(column(roster(school, 4, "田径", {}), "fXM"),
              QStringList({"赵一鸣", "钱思远", "周雨桐", "褚天宇", "吴浩然"}));
    EXPECT_EQ(column(roster(school, 5, {}, {}), "Type"), QStringList({"已退役", "已输送"}));
    EXPECT_EQ(column(roster(school, 2, "水上中心", {}), "fXM"), QStringList({"郑可欣"}));
    EXPECT_EQ(column(roster(school, 3, "水上中心", {}), "fXM"), QStringList({"何雨晴"}));
}

TEST_F(ReportListsDemo, SummariesPlansAndNationalTeam) {
    EXPECT_EQ(
        column(resultClassSummary(school, ClassPeriod::CurrentYear, "2026", {}), "ResultClass"),
        QStringList({"第3档", "第2档", "未获得成绩", "第1档"}));
    EXPECT_EQ(column(resultClassSummary(school, ClassPeriod::AllYears, "2026", {}), "fXM").size(),
              6);
    EXPECT_EQ(column(lineUpSummary(school, "2026", "2026", {}).table, "Name").size(), 6);
    EXPECT_EQ(column(planList(school, 2, "2026", "2026", {}), "GameName"),
              QStringList({"全国青少年游泳锦标赛", "全国青少年田径锦标赛"}));
    EXPECT_EQ(column(nationalTeamList(school, "2026", "2026", {}, true), "Type"),
              QStringList({"运动员", "运动员", "教练员"}));
    EXPECT_EQ(column(nationalTeamList(school, "2026", "2026", {}, false), "Name").size(), 2);
}

} // namespace

namespace {

// The training office of the demo school run as a training base: the athlete page shows the
// coach tree, whose menu prints the school's coaches and its athletes in training.
class CoachTreeMenuDemo : public athletetest::AthleteDemo {
protected:
    void SetUp() override {
        AthleteDemo::SetUp();
        dm->ReportModuleFolder = QStringLiteral(ARENA_DOCSMITH_STANDIN "/full");
        logIn("10031", 30, 2, "市体育运动学校");
        dm->OrgFuncType = 6;
        dm->SchoolID = QStringLiteral("SCH01");
        dm->SchoolName = QStringLiteral("演示市体育运动学校");
        open(3, 12, false);
        arena::test::standinCalls(Library);
    }
    // Right-clicks a node and chooses an item of the menu that opens.
    void choose(QTreeWidgetItem *node, const char *item) {
        form->treeCoachs->setCurrentItem(node);
        form->treeCoachsContextMenu(QPoint(5, 5));
        ASSERT_EQ(form->LastPopupMenu, form->pmReport_School_Coach);
        auto *action = form->pmReport_School_Coach->findChild<QAction *>(QLatin1String(item));
        ASSERT_NE(action, nullptr) << item;
        ASSERT_TRUE(action->isEnabled()) << item;
        action->trigger();
    }
    const QString Library = QStringLiteral(ARENA_DOCSMITH_STANDIN "/full/libDocsmith.so");
};

TEST_F(CoachTreeMenuDemo, TheSchoolsCoachesAndItsAthletesInTraining) {
    QTreeWidgetItem *root = form->treeCoachs->topLevelItem(0);
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->text(0), QStringLiteral("演示市体育运动学校【共4人】"));
    choose(root->child(1), "mCoachTotal"); // 田径
    choose(root, "mAthleteTotal4");
    const QStringList printed = arena::test::standinCallsNamed(Library, "StandardTablePDF");
    ASSERT_EQ(printed.size(), 2) << dialogs.messages().join('|').toStdString();
    EXPECT_TRUE(printed[0].contains(",演示市体育运动学校教练员名单,,"));
    EXPECT_EQ(printed[0].count(QStringLiteral("\"groupsport\"")), 4) << "four coaches";
    EXPECT_TRUE(printed[1].contains(",演示市体育运动学校在训运动员名单,,"));
    EXPECT_EQ(printed[1].count(QStringLiteral("\"fxm\"")), 9) << "nine athletes in training";
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// A double-click on a coach lists the athletes he trains.
TEST_F(CoachTreeMenuDemo, ADoubleClickOnACoachListsHisAthletes) {
    QTreeWidgetItem *root = form->treeCoachs->topLevelItem(0);
    ASSERT_NE(root, nullptr);
    const auto listed = [this](QTreeWidgetItem *node) {
        form->treeCoachs->setCurrentItem(node);
        form->treeCoachsDblClick(nullptr);
        QStringList names;
        for (int i = 0; i < form->ListAthletes->count(); ++i)
            names << form->ListAthletes->Row(i)->text().section(u'\t', 0, 0);
        return names;
    };
    struct Case {
        const char *node;
        QStringList names;
    };
    const Case cases[] = {
        {"赵丽", {"孙悦"}},
        {"李教练", {"赵一鸣", "钱思远"}}, // the school's athletes, not his middle-school ones
        {"李明", {}}, // a coach without athletes: the team page's button instead
    };
    for (const Case &c : cases) {
        const QList<QTreeWidgetItem *> nodes = form->treeCoachs->findItems(
            QString::fromUtf8(c.node), Qt::MatchStartsWith | Qt::MatchRecursive);
        ASSERT_EQ(nodes.size(), 1) << c.node;
        EXPECT_EQ(listed(nodes.first()), c.names) << c.node;
    }
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join('|').toStdString();
}

} // namespace
