// The coach tree of the training-team pages, and the query bar's own handlers.
#include "AthleteFixture.h"

#include "TwoLineList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace athletetest;

namespace {

// The tree counts asserted below come from these rows: two coaches share the first GroupName and
// one has the second, so 2 + 1 = 3. The apostrophe in the second StaffID shows whether values are
// quoted for SQL.
const char *kCoaches = R"([
  {"GroupName":"射击组","StaffID":"C1","Name":"王","GroupName1":"射击组","Sport":"步枪",
   "CoachClass":"一级","Professional":"高级教练"},
  {"GroupName":"射击组","StaffID":"C'2","Name":"李","GroupName1":"射击组","Sport":"手枪",
   "CoachClass":"","Professional":""},
  {"GroupName":"游泳","StaffID":"C3","Name":"赵","GroupName1":"","Sport":"游泳",
   "CoachClass":"二级","Professional":""}])";

class CoachTreeTest : public AthleteFixture {
protected:
    void SetUp() override {
        AthleteFixture::SetUp();
        // The same rows answer whatever statement is sent, so the tests judge a filter by the SQL
        // text and not by the coaches that come back.
        org.on("APP_Open_Sql", fake::Answer::rows(kCoaches));
        org.on("Interface_Athlete_Info_Function", "athletelist", fake::Answer::rows("[]"));
        dm->OrgFuncType = 6;
        form->SchoolID = "SCH'1";
        form->SchoolName = "一校";
        form->plLeft_Coach->show();
    }
    // The index counts from zero among the statements recorded since the last org.clear(), and
    // must be below their number.
    QString sqlOf(size_t index) const {
        return member(requestsOf(org, "APP_Open_Sql").at(index), "sqlstr");
    }
};

TEST_F(CoachTreeTest, GroupsCoachesWithCountsAndTitles) {
    form->LoadCoachTree();
    QTreeWidget *tree = form->treeCoachs;
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem *root = tree->topLevelItem(0);
    EXPECT_EQ(root->text(0), "一校【共3人】");
    ASSERT_EQ(root->childCount(), 2);
    EXPECT_EQ(root->child(0)->text(0), "射击组【共2人】");
    ASSERT_GT(root->child(0)->childCount(), 1);
    // The title is shortened and joined to the class, 高级教练 with 一级 giving 高教一级. The next coach has
    // neither, so his name stands without brackets.
    EXPECT_EQ(root->child(0)->child(0)->text(0), "王【高教一级】");
    EXPECT_EQ(root->child(0)->child(1)->text(0), "李");
    EXPECT_EQ(root->child(1)->text(0), "游泳【共1人】");
    EXPECT_EQ(TDM::TreeNodeText(root->child(1), "groupname"), "");
    EXPECT_EQ(TDM::TreeNodeText(root->child(1), "groupsport"), "游泳");
    EXPECT_TRUE(sqlOf(0).contains("c.OrgSchoolID='SCH''1'"));
    EXPECT_FALSE(form->plLeft_Coach->isHidden());
    EXPECT_EQ(form->TreePlanSport, "XX");

    // A double-click on a coach lists his athletes; on a group, the group's.
    ASSERT_GT(root->child(0)->childCount(), 1);
    tree->setCurrentItem(root->child(0)->child(1));
    form->treeCoachsDblClick(tree);
    // The filter keeps the ID as it is, with one apostrophe. Doubling belongs to the request text
    // alone, as the addon check below shows.
    EXPECT_EQ(form->CoachFilter, "C'2");
    EXPECT_EQ(form->QuerySport, "射击组");
    EXPECT_EQ(form->GroupSport, "射击组"); // the team pages' group
    ASSERT_FALSE(requestsOf(org, "Interface_Athlete_Info_Function").empty());
    const fake::Received coach = requestsOf(org, "Interface_Athlete_Info_Function").back();
    EXPECT_TRUE(member(coach, "addon").contains("StaffID='C''2'"));
    EXPECT_FALSE(form->btnTeamManage->isHidden()); // no athletes: the team button offers itself
    tree->setCurrentItem(root->child(0));
    form->treeCoachsClick(tree); // a single click only remembers the group
    EXPECT_TRUE(form->CoachFilter.isEmpty());
    // The one request is the double-click's, so the single click changed the filter without asking
    // the server.
    EXPECT_EQ(requestsOf(org, "Interface_Athlete_Info_Function").size(), 1u);
}

TEST_F(CoachTreeTest, CoachUsersSeeTheirGroupOrNothing) {
    dm->UserFlag = 23;
    dm->UserPower = 0;
    form->LoadCoachTree();
    EXPECT_TRUE(sqlOf(0).contains("='XX'")); // no group has that name
    dm->UserPower = 3;
    // Clearing drops the recorded statements, so sqlOf(0) is again the first of the next load. The
    // answers from SetUp still serve, and their first row supplies the group named in the second
    // statement.
    org.clear();
    form->plLeft_Coach->show();
    form->LoadCoachTree();
    EXPECT_TRUE(sqlOf(0).contains("c.StaffID='S1'")); // his own group first
    EXPECT_TRUE(sqlOf(1).contains("='射击组'"));
    // Without a school there is no tree to load and the panel hides. It was shown above so that
    // this can be seen.
    form->SchoolID.clear();
    form->LoadCoachTree();
    EXPECT_TRUE(form->plLeft_Coach->isHidden());
}

TEST_F(CoachTreeTest, QueryBarHandlers) {
    form->chkOnlyAllInfo->show();
    form->chkOnlyFail->setChecked(true);
    form->chkOnlyToDo->setChecked(true);
    // The handlers are called by hand with a null sender, so they have to work from the state of
    // the boxes. The box changed last wins and the others are cleared.
    form->chkOnlyToDoChange(nullptr);
    EXPECT_FALSE(form->chkOnlyFail->isChecked());
    EXPECT_TRUE(form->chkOnlyAllInfo->isChecked());
    form->chkOnlyOK->setChecked(true);
    form->chkOnlyOKChange(nullptr);
    EXPECT_FALSE(form->chkOnlyToDo->isChecked());
    EXPECT_FALSE(form->chkOnlyAllInfo->isChecked());

    form->cmbUnit->addItems({"一中", "二中"});
    form->cmbUnit->setCurrentIndex(1);
    form->cmbUnitDblClick(nullptr);
    EXPECT_EQ(form->cmbUnit->currentIndex(), -1);
    EXPECT_TRUE(form->cmbUnit->currentText().isEmpty());
    form->cmbUnitClosePopup(nullptr); // no unit: the second-level units are not asked
    EXPECT_TRUE(requestsOf(org, "APP_Get_UnitDeclare_List").empty());
}

} // namespace
