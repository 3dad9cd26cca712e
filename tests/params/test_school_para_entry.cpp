// The page's entry for each kind of user, the school selector, the tabs and tab 2's width.

#include "SchoolParaFixture.h"

#include "TwoLineList.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <algorithm>

namespace {

using namespace schooltest;

using SchoolParaEntry = SchoolParaFixture;

// These tests open the page as different kinds of user and check what each may see, which tab is
// shown and which list requests go out. InitSchoolPara decides this from the user flag and power:
// an administrator chooses among schools, a school user is fixed to the own one, and others get
// nothing. Lists load only once a school is current, and then tab by tab. The recorded requests
// are compared in order, so a list loaded twice or too early fails a test as well.
TEST_F(SchoolParaEntry, TheAdministratorGetsTheSchoolsAndNoListUntilHePicksOne) {
    openAsAdmin();
    EXPECT_EQ(dm->FunctionPass, "pass") << "the function password is read anew";
    EXPECT_EQ(page->lbFormTitle->text(), "添加新体校及体校信息修改");
    EXPECT_EQ(page->TabControl1->currentWidget(), page->tabSchoolPara1);
    EXPECT_EQ(items(page->cmbSchools), (QStringList{"一体校", "二体校"}));
    // Index -1 means that no school is chosen yet, although the selector is filled. The empty
    // listLoads() below depends on it.
    EXPECT_EQ(page->cmbSchools->currentIndex(), -1);
    EXPECT_EQ(page->SchoolIDs, (QStringList{"S1", "S2"}));
    // Each string joins a row's main text and its detail with a bar. S1 and S2 differ in the star
    // and in whether the category is known, so both forms are covered.
    EXPECT_EQ(rows(page->ListSchools), (QStringList{"一体校(S1)☆|市级体校\t市体育局",
                                                    "二体校(S2)|未知类别体校\t东区体育局"}));
    ASSERT_GT(page->ListSchools->count(), 1);
    EXPECT_EQ(page->ListSchools->Row(1)->ButtonText(), "修改");
    EXPECT_EQ(page->ListSchools->Row(1)->DataValue("unit"), "东区体育局");
    EXPECT_EQ(paramsOf("APP_School_Get_SchoolList"), QStringList{"org9/s1/"});
    EXPECT_EQ(paramsOf("APP_Get_Delegation_Enroll"), QStringList{"org9/0/s1"});
    for (QComboBox *units : {page->cmbUnit, page->cmbUnit_Add}) {
        EXPECT_EQ(items(units), (QStringList{"市体育局", "东区体育局", "西区体育局"}));
        EXPECT_EQ(units->currentIndex(), -1);
    }
    EXPECT_EQ(items(page->cmbTeam_Base), (QStringList{"田径队", "游泳队"}));
    EXPECT_EQ(items(page->cmbGrade), items(page->cmbGrade_Base));
    EXPECT_EQ(page->cmbTestType->count(), 5);
    EXPECT_FALSE(page->plEditSchool->isEnabled());
    EXPECT_FALSE(page->btnSchoolPara->isHidden());
    EXPECT_TRUE(listLoads().isEmpty());
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(SchoolParaEntry, ASchoolUserSeesOnlyTheOwnSchoolWithTab2Loaded) {
    dm->UserFlag = 30;
    dm->UserPower = 2;
    dm->SchoolID = "S7";
    dm->SchoolName = "七体校";
    // The own school is chosen by the entry itself. No change handler is called here, yet tab 2 is
    // loaded afterwards.
    page->InitSchoolPara(nullptr);
    EXPECT_EQ(items(page->cmbSchools), QStringList{"七体校"});
    EXPECT_EQ(page->cmbSchools->currentIndex(), 0);
    EXPECT_EQ(page->CurSchoolID, "S7");
    EXPECT_EQ(page->lbFormTitle->text(), "七体校参数设置");
    EXPECT_EQ(page->TabControl1->currentWidget(), page->tabSchoolPara2);
    EXPECT_EQ(listLoads(), (QStringList{"S7/9/", "S7/5/", "S7/7/ Graduated=0 "}))
        << "tab 2 loads once, its classes without the graduated ones";
    EXPECT_TRUE(page->btnSchoolPara->isHidden());
    EXPECT_TRUE(page->plAddSchool->isHidden());
    EXPECT_TRUE(page->btnDeleteSchool->isHidden());
    EXPECT_TRUE(paramsOf("APP_School_Get_SchoolList").isEmpty());
}

TEST_F(SchoolParaEntry, OtherUsersGetAnEmptySelectorAndNoListRequest) {
    // The first pair has the administrator's flag 22 without power 9, the second has power 9 with
    // another flag, and the third has neither. Both values have to match.
    const QList<QPair<int, int>> users = {{22, 8}, {20, 9}, {23, 0}};
    for (const auto &[kind, power] : users) {
        // The same page is opened again for each user, so requests from the round before must not
        // count.
        forget();
        dm->UserFlag = kind;
        dm->UserPower = power;
        page->InitSchoolPara(nullptr);
        EXPECT_EQ(page->cmbSchools->count(), 0) << kind << "/" << power;
        EXPECT_TRUE(page->btnSchoolPara->isHidden()) << kind << "/" << power;
        EXPECT_EQ(page->TabControl1->currentWidget(), page->tabSchoolPara2);
        EXPECT_TRUE(listLoads().isEmpty()) << kind << "/" << power;
        EXPECT_TRUE(paramsOf("APP_School_Get_SchoolList").isEmpty());
    }
}

TEST_F(SchoolParaEntry, PickingASchoolFromAnyTabLandsOnTab2WithItsLists) {
    openAsAdmin();
    // The switch happens before a school is picked, so that the later pick has to move the page
    // back to tab 2.
    page->btnSchoolPara5Click();
    EXPECT_EQ(page->TabControl1->currentWidget(), page->tabSchoolPara5);
    EXPECT_TRUE(listLoads().isEmpty()) << "no school: a tab switch loads nothing";
    chooseSchool(1);
    EXPECT_EQ(page->CurSchoolID, "S2");
    EXPECT_EQ(page->lbFormTitle->text(), "二体校参数设置");
    EXPECT_EQ(page->TabControl1->currentWidget(), page->tabSchoolPara2);
    EXPECT_EQ(listLoads(), (QStringList{"S2/9/", "S2/5/", "S2/7/ Graduated=0 "}));

    forget();
    page->btnSchoolPara2Click();
    EXPECT_TRUE(listLoads().isEmpty()) << "the button of the tab shown reloads nothing";
    // The clicks run one after another on the same page, starting from tab 2. No entry names the
    // tab already shown, which would load nothing. Tab 1 lists schools and not parameters, so its
    // entry expects no loads.
    const QList<QPair<void (TFrmSchoolPara::*)(QObject *), QStringList>> tabs = {
        {&TFrmSchoolPara::btnSchoolPara3Click, {"S2/3/", "S2/1/", "S2/2/"}},
        {&TFrmSchoolPara::btnSchoolPara4Click, {"S2/4/", "S2/32/"}},
        {&TFrmSchoolPara::btnSchoolPara5Click, {"S2/35/", "S2/36/", "S2/6/"}},
        {&TFrmSchoolPara::btnSchoolPara6Click, {"S2/37/", "S2/38/"}},
        {&TFrmSchoolPara::btnSchoolParaClick, {}},
    };
    for (const auto &[click, loads] : tabs) {
        forget();
        (page.get()->*click)(nullptr);
        EXPECT_EQ(listLoads(), loads);
    }
}

TEST_F(SchoolParaEntry, ReopeningClearsTheListsOfTheSchoolChosenBefore) {
    // The teams answer fills two places, the list on tab 2 and the team selector for test items.
    // Both have to be emptied on reopening.
    answerList(9, TeamsJson);
    openAsAdmin();
    chooseSchool(0);
    ASSERT_EQ(page->ListTeams->count(), 2);
    ASSERT_EQ(page->cmbTeam_Test->count(), 2);
    forget();
    openAsAdmin();
    // An administrator's entry lands on tab 1, so tab 2 is opened by hand. With no school current
    // the switch loads nothing, and rows left from S1 would still be there to see.
    page->btnSchoolPara2Click();
    EXPECT_EQ(page->ListTeams->count(), 0);
    EXPECT_EQ(page->cmbTeam_Test->count(), 0);
    EXPECT_TRUE(listLoads().isEmpty()) << "nothing loads until a school is chosen again";
}

// Tab 2 scrolls sideways only where its three columns would be squeezed below their controls: on
// the room of a laptop screen it shows them whole.
TEST_F(SchoolParaEntry, Tab2ScrollsSidewaysOnlyBelowTheLeastWidthOfItsColumns) {
    openAsAdmin();
    page->btnSchoolPara2Click();
    // The page has to be shown for the layout to give its widgets real sizes.
    host->show();
    const int least = page->plInfo2->minimumSizeHint().width();
    // One width below the least, one a little above it and one fixed wide one. The viewport is
    // measured after each resize, because margins and frames take part of the host's width.
    for (const int hostWidth : {least / 2, least + 160, 1600}) {
        SCOPED_TRACE(hostWidth);
        host->resize(hostWidth, 600);
        QCoreApplication::processEvents();
        page->HorzScrollBox1Resize();
        const int room = page->HorzScrollBox1->viewport()->width();
        // The panel fills the room but never goes below its least width. If the least were 900, a
        // room of 500 would give a panel of 900 and a scroll range, and a room of 1100 a panel of
        // 1100 and none.
        EXPECT_EQ(page->plInfo2->width(), std::max(room, least));
        EXPECT_EQ(page->HorzScrollBox1->horizontalScrollBar()->maximum() > 0, room < least);
    }
}

} // namespace
