// The athlete form's report menus offscreen: their items and handlers, the menu each button
// opens, the opening handlers' rules, the report page's close button and the statistics query
// in the sports-school module's stand-in.

#include "AthleteReportFixture.h"
#include "Datamodule.h"
#include "Found.h"
#include "StandinAccess.h"
#include "TwoLineList.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

using namespace athletetest;

namespace {

class ReportMenus : public AthleteReportFixture {
protected:
    // Lists the entries in menu order with "-" for a separator. A submenu appears in its parent
    // through its action, which bears the submenu's name, so mAthleteTotal_Group is both an entry
    // of one menu and a menu that can be asked for itself.
    QStringList items(const char *menu) {
        QStringList names;
        for (QAction *a :
             arena::test::found(form->findChild<QMenu *>(QLatin1String(menu)), menu)->actions())
            names << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
        return names;
    }
    // Searches the whole form, so the caller need not know the menu. The type limits the search to
    // actions, which keeps a submenu of the same name out of the result.
    QAction *item(const char *name) {
        return arena::test::found(form->findChild<QAction *>(QLatin1String(name)), name);
    }
};

TEST_F(ReportMenus, EveryMenuHoldsItsItemsInOrder) {
    const struct {
        const char *menu;
        QStringList names;
    } menus[] = {
        {"pmReport",
         {"MenuItem8", "-", "MenuItem10", "MenuItem11", "MenuItem12", "-", "MenuItem20",
          "MenuItem21"}},
        {"pmReport_School",
         {"mAthleteInfo_School", "mAthleteInfo_School_Approve", "mAthleteInfo", "-", "mAthleteLog",
          "mAthleteEntry", "mAthleteResult", "mAthlete_Test", "mAthlete_Culture",
          "mAthlete_GameList", "mAthlete_Outline", "mAthlete_Level", "-", "mAthleteList", "-",
          "mGameResult_Certify"}},
        {"pmReport_Training",
         {"MenuItem39", "MenuItem40", "-", "MenuItem45", "MenuItem47", "MenuItem52", "-",
          "mAthleteResult_Cert", "-", "MenuItem54"}},
        {"pmReport_Test", {"mSelectAthlete_Test", "mReport_Test_Template", "mReport_Test"}},
        {"pmReport_Outline",
         {"mSelectAthlete_Outline", "mResport_Outline_Template", "mResport_Outline"}},
        {"pmReport_Medical", {"mMedical_Cur", "mMedical_Year", "mMedical_Year2", "mMedical_All"}},
        {"pmReport_School_Coach",
         {"mCoachTotal", "mCoachTotal_Group", "mAthleteTotal_Coach", "mAthleteTotal_Group",
          "mAthleteTotal", "-", "mTraining_Coach"}},
        {"mAthleteTotal_Group",
         {"mAthleteTotal_Group1", "mAthleteTotal_Group2", "mAthleteTotal_Group3",
          "mAthleteTotal_Group4", "mAthleteTotal_Group5"}},
        {"mAthleteTotal",
         {"mAthleteTotal1", "mAthleteTotal2", "mAthleteTotal3", "mAthleteTotal4",
          "mAthleteTotal5"}},
        {"pmReport_School_GameResult",
         {"mGameResultClassCur", "mGameResultClassLast", "mGameResultClassAll", "-", "MenuItem69",
          "MenuItem73", "-", "MenuItem70", "MenuItem74"}},
    };
    for (const auto &m : menus)
        EXPECT_EQ(items(m.menu), m.names) << m.menu;
    // The entries before the prints are left open here; only the tail of this menu is compared.
    const QStringList team = items("pmTeamManage");
    const QStringList prints{"-",
                             "mAthleteTotal_Training",
                             "mList_GameTraining",
                             "mTotalGame_Out",
                             "mTotalTraining_Out",
                             "mTotal_TrainingFrom",
                             "mTotal_Vaction",
                             "-",
                             "mResultCert",
                             "-",
                             "mLevelTotal_This",
                             "mResultTotal_This",
                             "mResultBook_This",
                             "-",
                             "mLevelTotal_Last",
                             "mResultTotal_Last",
                             "mResultBook_Last"};
    // Takes as many entries from the end as there are expected ones, 17 with the separators. In a
    // menu of 20 entries the comparison would start at index 3.
    EXPECT_EQ(team.mid(team.size() - prints.size()), prints);

    // Several items may share a tag, as the three with 161 do, so a tag does not identify an item.
    // A tag of 0 also matches an item that has no such property, since toInt() gives 0 for an
    // unset value.
    const struct {
        const char *name, *caption;
        int tag;
    } captions[] = {{"MenuItem8", "当前运动员注册登记表", 160},
                    {"MenuItem10", "当前运动员注册档案", 161},
                    {"mAthleteLog", "当前运动员资料档案", 161},
                    {"MenuItem45", "该运动员资料档案", 161},
                    {"mAthleteResult", "当前运动员参赛成绩记录", 163},
                    {"MenuItem21", "年度确认申报汇总表", 103},
                    {"mAthleteTotal_Group5", "已退役/输送运动员名单", 0},
                    {"mAthleteTotal4", "全部在训运动员名单", 0},
                    {"mMedical_Year2", "打印2年内所有医疗记录", 0}};
    for (const auto &c : captions) {
        ASSERT_NE(item(c.name), nullptr) << c.name;
        EXPECT_EQ(item(c.name)->text(), QString::fromUtf8(c.caption)) << c.name;
        EXPECT_EQ(item(c.name)->property("Tag").toInt(), c.tag) << c.name;
    }
}

TEST_F(ReportMenus, ButtonsOpenTheirMenus) {
    // With these values page 31 opens the training menu, and changing only the page to 13 leads to
    // the general one.
    dm->OrgFuncType = 6;
    form->PageCode = 31;
    form->SystemKind = 2;
    form->btnReportClick(form->btnReport);
    EXPECT_EQ(form->LastPopupMenu, form->pmReport_Training);
    form->PageCode = 13;
    form->btnReportClick(form->btnReport);
    EXPECT_EQ(form->LastPopupMenu, form->pmReport);
    dm->OrgFuncType = 1;
    dm->IsSchoolCoach = true;
    form->SystemKind = 1;
    form->PageCode = 31;
    form->CurAthleteType = 12;
    // A real click this time, where the calls above went straight to the handler; it also proves
    // that the button is connected.
    form->btnReport->click();
    EXPECT_EQ(form->LastPopupMenu, form->pmReport_School);

    const std::pair<QPushButton *, QMenu *> tabs[] = {
        {form->btnReport_Test, form->pmReport_Test},
        {form->btnReport_Outline, form->pmReport_Outline},
        {form->btnReportMedical, form->pmReport_Medical}};
    for (const auto &[button, menu] : tabs) {
        ASSERT_NE(button, nullptr);
        button->click();
        EXPECT_EQ(form->LastPopupMenu, menu) << button->objectName().toStdString();
    }
    EXPECT_EQ(form->btnReport_Test->text(), "测试成绩模版打印");
    EXPECT_EQ(form->btnReportMedical->text(), "医疗档案打印");
}

TEST_F(ReportMenus, CertificatesHideFromCoachesOfPowerZero) {
    // Power 0 comes first, so the second round has to bring back the items the first one hid.
    for (const int power : {0, 1}) {
        logIn(23, power);
        // The visibility is set when a menu is about to show. Emitting the signal by hand runs
        // that step without opening a popup, and isVisible() of an action reads its own flag, so
        // the menu need not be on screen.
        Q_EMIT form->pmReport_School->aboutToShow();
        Q_EMIT form->pmReport_Training->aboutToShow();
        EXPECT_EQ(form->mGameResult_Certify->isVisible(), power == 1);
        EXPECT_EQ(form->mAthleteResult_Cert->isVisible(), power == 1);
    }
}

TEST_F(ReportMenus, CoachTreeMenuEnablesByTheChosenNode) {
    QTreeWidget *tree = form->treeCoachs;
    // Three levels matter here: school, group, coach. The depth of the chosen node decides which
    // items are enabled. Each item is created with its parent, which owns it, so nothing is
    // deleted here.
    auto *school = new QTreeWidgetItem(tree, {"一校"});
    auto *group = new QTreeWidgetItem(school, {"射击组"});
    auto *coach = new QTreeWidgetItem(group, {"王"});
    // Reads the six items in menu order, leaving out the separator; the expected lists below
    // follow the same order.
    const auto enabled = [this] {
        QList<bool> on;
        for (QAction *a : {form->mCoachTotal, form->mCoachTotal_Group, form->mAthleteTotal_Coach,
                           form->mAthleteTotal_Group, form->mAthleteTotal, form->mTraining_Coach})
            on << a->isEnabled();
        return on;
    };
    tree->setCurrentItem(nullptr);
    form->treeCoachsContextMenu(QPoint(5, 5));
    EXPECT_EQ(form->LastPopupMenu, form->pmReport_School_Coach);
    EXPECT_EQ(enabled(), QList<bool>({true, true, true, true, true, true})) << "as designed";
    tree->setCurrentItem(school);
    form->treeCoachsContextMenu(QPoint(5, 5));
    // The school node leaves only the school-wide items, the first and the fifth.
    EXPECT_EQ(enabled(), QList<bool>({true, false, false, false, true, false}));
    tree->setCurrentItem(coach);
    form->treeCoachsContextMenu(QPoint(5, 5));
    // Chosen right after the school, so items that were switched off must come on again.
    EXPECT_EQ(enabled(), QList<bool>({true, true, true, true, true, true}));
    tree->setCurrentItem(group);
    form->treeCoachsContextMenu(QPoint(5, 5));
    // A group switches off the two items that need a coach, the third and the last.
    EXPECT_EQ(enabled(), QList<bool>({true, true, false, true, true, false}));
    // Must follow the group: its mixed state differs from the initial one, so this shows that a
    // menu opened without a node keeps the last state and does not reset it.
    tree->setCurrentItem(nullptr);
    form->treeCoachsContextMenu(QPoint(5, 5));
    EXPECT_EQ(enabled(), QList<bool>({true, true, false, true, true, false})) << "kept";

    // The school's results page gives the tree the games' menu; the next page takes it back.
    openPage(31, 12);
    form->treeCoachsContextMenu(QPoint(5, 5));
    EXPECT_EQ(form->LastPopupMenu, form->pmReport_School_GameResult);
    openPage(26, 12);
    form->treeCoachsContextMenu(QPoint(5, 5));
    EXPECT_EQ(form->LastPopupMenu, form->pmReport_School_Coach);
}

TEST_F(ReportMenus, CloseButtonOfTheReportPageReturnsToTheAthlete) {
    // The report page has to be in front first, or the final check could pass without the button
    // doing anything.
    form->TabControl1->setCurrentWidget(form->tabReport);
    ASSERT_NE(form->btnReturn, nullptr);
    EXPECT_EQ(form->btnReturn->text(), "关闭");
    form->btnReturn->click();
    EXPECT_EQ(form->TabControl1->currentWidget(), form->tbEntry);
}

TEST_F(ReportMenus, StatisticsQueryOpensInTheSportsSchoolModule) {
    const QString campusmod = arena::test::standinFile("libCampusmod.so");
    // The form does not own the module. It gets a pointer to the classic window's module and a
    // function that loads it there, so both work with the same loaded library.
    form->SchoolModule = &classic->SchoolModule;
    form->LoadSchoolModule = [this] { classic->LoadSchoolModule(); };
    form->SchoolID = "X1";
    form->SchoolName = "一校";
    // With an empty title setting the middle part of the query's title is 演示市体育局; the second round
    // below replaces it with the setting's own text.
    DeploymentSettings::setOverrideForTests("SchoolModuleTitle", "");
    form->btnQueryTotalClick(form->btnQueryTotal);
    const QList<QByteArray> calls = arena::test::standinCalls(campusmod);
    // Only the last four calls are compared, as the log may hold earlier ones. Their order counts:
    // server, user and title are set before the query opens. The user call ends with the school id
    // and name given to the form above.
    const QList<QByteArray> query = calls.mid(calls.size() - 4);
    EXPECT_EQ(query, (QList<QByteArray>{
                         "SetOrgServer(127.0.0.1,6818)", "SetUserID(O1,U1,S1,X1,一校)",
                         "SetTitle(一校--演示市体育局--运动员分类统计查询)", "GoAthleteQuery()"}));
    DeploymentSettings::setOverrideForTests("SchoolModuleTitle", "体校管理系统");
    form->btnQueryTotalClick(form->btnQueryTotal);
    EXPECT_TRUE(arena::test::standinCalls(campusmod).contains(
        "SetTitle(一校--体校管理系统--运动员分类统计查询)"));
    // The override is shared by the whole process and would otherwise reach the tests that run
    // later.
    DeploymentSettings::clearOverridesForTests();
    classic->UnloadSchoolModule();

    withoutPrintLibrary(); // a classic window whose folder holds no module at all
    // Set again so that the form refers to the classic window now in place.
    form->SchoolModule = &classic->SchoolModule;
    form->LoadSchoolModule = [this] { classic->LoadSchoolModule(); };
    form->btnQueryTotalClick(form->btnQueryTotal);
    // A module that cannot be found ends the query quietly: nothing is loaded and no message
    // appears.
    EXPECT_FALSE(classic->SchoolModule.IsLoaded());
    EXPECT_TRUE(dialogs->messages().isEmpty());
}

TEST_F(ReportMenus, ThePostGameLeaveListStaysHiddenAmongTheTeamPrints) {
    dm->OrgFuncType = 6;
    // The visibility is decided when the menu opens, so the handler has to run before the checks.
    // The hidden item still counts among the menu's entries, which is why the test of the order
    // lists it.
    form->btnTeamManageClick(form->btnTeamManage);
    EXPECT_FALSE(item("mTotal_Vaction")->isVisible()) << "it has nothing to print";
    EXPECT_TRUE(item("mList_GameTraining")->isVisible());
    EXPECT_TRUE(item("mResultBook_This")->isVisible());
}

TEST_F(ReportMenus, ResultBooksShowGreyedAndPrintNothing) {
    for (const char *book : {"MenuItem70", "MenuItem74", "mResultBook_This", "mResultBook_Last"}) {
        const QAction *action = item(book);
        ASSERT_NE(action, nullptr) << book;
        EXPECT_FALSE(action->isEnabled()) << book;
    }
    // The neighbour in the same menu stays enabled, so the grey state belongs to the books and not
    // to the menu.
    EXPECT_TRUE(item("MenuItem69")->isEnabled());
    choose("mResultBook_This");
    choose("MenuItem74");
    EXPECT_TRUE(reports().isEmpty());
    // Either answer means that nothing was printed: the library was loaded and got no call, or it
    // was not loaded at all.
    EXPECT_TRUE(roadCalls().isEmpty() || roadCalls() == QStringList{"<not loaded>"});
    EXPECT_TRUE(dialogs->messages().isEmpty());
}

} // namespace
