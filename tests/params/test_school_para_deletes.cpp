// Deleting a parameter through the "删除" button of its row in any of the thirteen lists.

#include "SchoolParaFixture.h"

#include "TwoLineList.h"

#include <QComboBox>

namespace {

using namespace schooltest;

// These tests load a list with one known row, press that row's delete button and compare the
// question asked, the SQL sent and the list reloaded. The row belongs to school S3 while the page
// has S1 open, so a delete keyed on the page's school instead of the row's would show at once. The
// fixture's press() does the loading, and confirmation answers have to be queued before it is
// called. One table-driven test covers the thirteen lists, and the later ones cover delete order,
// reload filters and the ways a delete can stop.
const char Row[] =
    R"([{"schoolid":"S3","paraid":"12","paraname":"名称","paraflag":"5","teamid":"T9"}])";

using Press = void (TFrmSchoolPara::*)(TTwoLineListItem *);

class SchoolParaDeletes : public SchoolParaFixture {
protected:
    // The base set-up has to run first because openSchool() works on the page it prepares. The
    // reload expectations below show that the open school is S1.
    void SetUp() override {
        SchoolParaFixture::SetUp();
        openSchool();
    }
    // Loads the list with the one fixture row and presses that row's button.
    void press(TTwoLineList *list, int code, Press handler) {
        answerList(code, Row);
        page->LoadSchoolParaList(list, code, {});
        // The load just made is a list request too. Dropping it here leaves only what the button
        // press causes, so listLoads() afterwards means the reload alone.
        forget();
        // In a helper a failed ASSERT leaves only the helper, so it guards Row(0) but does not end
        // the calling test.
        ASSERT_GT(list->count(), 0);
        (page.get()->*handler)(list->Row(0));
    }
};

TEST_F(SchoolParaDeletes, EveryListDeletesItsRowOfTheItemsSchoolAndReloads) {
    using F = TFrmSchoolPara;
    // Pointers to members let one loop reach a different list widget and button handler per case.
    // The table is the one named by the first delete statement, and the reload is the parameter
    // string of the list request that follows.
    struct Case {
        TTwoLineList *F::*list;
        int code;
        Press handler;
        QString table;
        QString reload;
    };
    // The coach group row names its link table because those links are deleted before the group.
    // Classes are the one case whose reload carries a filter, which keeps graduated classes out.
    const Case cases[] = {
        {&F::ListQuality, 3, &F::ListQualityButtonClick, "Info_Quality", "S1/3/"},
        {&F::ListCounty, 1, &F::ListCountyButtonClick, "info_fromCounty", "S1/1/"},
        {&F::ListUnit2, 2, &F::ListUnit2ButtonClick, "Info_Unit", "S1/2/"},
        {&F::ListTeams, 9, &F::ListTeamsButtonClick, "Info_Team", "S1/9/"},
        {&F::ListGrades, 5, &F::ListGradesButtonClick, "Info_Grade", "S1/5/"},
        {&F::ListClasses, 7, &F::ListClassesButtonClick, "Info_Class", "S1/7/ Graduated=0 "},
        {&F::ListCoachGroup, 4, &F::ListCoachGroupButtonClick, "Info_Master_Group_Team", "S1/4/"},
        {&F::ListTrainingGroup, 32, &F::ListTrainingGroupButtonClick, "Info_TeamGroup", "S1/32/"},
        {&F::ListTest, 35, &F::ListTestButtonClick, "Info_TestItems", "S1/35/"},
        {&F::ListOutLine, 36, &F::ListOutLineButtonClick, "Info_OutlineItems", "S1/36/"},
        {&F::ListCourse, 6, &F::ListCourseButtonClick, "Info_Course", "S1/6/"},
        {&F::ListDeptment, 37, &F::ListDeptmentButtonClick, "Info_School_Office", "S1/37/"},
        {&F::ListAward, 38, &F::ListAwardButtonClick, "Info_School_Award", "S1/38/"},
    };
    for (const Case &c : cases) {
        // Messages pile up over the loop, so the count taken here lets mid(shown) pick out this
        // round's question.
        const int shown = int(messages().size());
        answer({platform::Dialogs::Yes});
        press(page.get()->*c.list, c.code, c.handler);
        EXPECT_EQ(messages().mid(shown), QStringList{"是否确定要删除【名称】?"}) << c.code;
        const QStringList sql = statements(true);
        ASSERT_FALSE(sql.isEmpty()) << c.code;
        // Only the shared start of the statement is compared, since the key condition differs by
        // table. For grades it is "delete from school..Info_Grade where SchoolID='S3' and ".
        EXPECT_TRUE(
            sql[0].startsWith("delete from school.." + c.table + " where SchoolID='S3' and "))
            << sql[0].toStdString();
        EXPECT_EQ(listLoads(), QStringList{c.reload}) << c.code;
    }
}

TEST_F(SchoolParaDeletes, ACoachGroupLosesItsTeamLinksFirstAndItselfOnlyAfterThem) {
    answer({platform::Dialogs::Yes});
    press(page->ListCoachGroup, 4, &TFrmSchoolPara::ListCoachGroupButtonClick);
    EXPECT_EQ(statements(true),
              (QStringList{
                  "delete from school..Info_Master_Group_Team where SchoolID='S3' and GroupID=12",
                  "delete from school..Info_Master_Group where SchoolID='S3' and GroupID=12"}));

    // The error matches the link table's name only. The group's own delete reads
    // "Info_Master_Group where", so it would not be caught by this answer and would appear as a
    // second statement if it were sent.
    answerSql("Info_Master_Group_Team", fake::Answer::error(-8, "教练组仍有关联队伍！"));
    answer({platform::Dialogs::Yes});
    press(page->ListCoachGroup, 4, &TFrmSchoolPara::ListCoachGroupButtonClick);
    EXPECT_EQ(statements(true).size(), 1) << "the group stays while its links do";
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_EQ(messages().last(), "教练组仍有关联队伍！");
    EXPECT_EQ(listLoads(), QStringList{"S1/4/"}) << "the list reloads in every case";
}

TEST_F(SchoolParaDeletes, TestAndOutlineListsReloadWithTheirCurrentFilter) {
    page->cmbTestType->setCurrentIndex(4);
    page->cmbTestTypeChange();
    // A team index is set as well, yet the expected filter holds the type alone.
    page->cmbTeam_Test->setCurrentIndex(0);
    answer({platform::Dialogs::Yes});
    press(page->ListTest, 35, &TFrmSchoolPara::ListTestButtonClick);
    EXPECT_EQ(listLoads(), QStringList{"S1/35/b.TypeName='专项测试'"}) << "by the type only";

    page->cmbTeam_Outline->setCurrentIndex(1);
    answer({platform::Dialogs::Yes});
    press(page->ListOutLine, 36, &TFrmSchoolPara::ListOutLineButtonClick);
    // The delete takes its keys from the row: paraflag 5 becomes TypeNo, teamid T9 becomes TeamID
    // and paraid 12 becomes TestItemID. The reload filter below comes from the selector instead,
    // which is why it names a different team.
    EXPECT_EQ(statements(true),
              QStringList{"delete from school..Info_OutlineItems where SchoolID='S3' and TypeNo=5 "
                          "and TeamID='T9' and TestItemID='12'"});
    EXPECT_EQ(listLoads(), QStringList{"S1/36/c.TeamName='武术队'"});
}

TEST_F(SchoolParaDeletes, NoABadIdOrARefusalLeaveTheRowWithAReason) {
    answer({platform::Dialogs::No});
    press(page->ListGrades, 5, &TFrmSchoolPara::ListGradesButtonClick);
    EXPECT_TRUE(org.received().empty()) << "No: nothing deleted, nothing reloaded";
    EXPECT_EQ(page->ListGrades->count(), 1);

    // "G-1" is not a number, while the grade's id is expected to be one. The refusal comes before
    // anything is sent.
    answerList(5, R"([{"schoolid":"S1","paraid":"G-1","paraname":"初一"}])");
    page->LoadSchoolParaList(page->ListGrades, 5, {});
    forget();
    ASSERT_GT(page->ListGrades->count(), 0);
    // The handler is called directly because press() would load the standard row over this one.
    page->ListGradesButtonClick(page->ListGrades->Row(0));
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_EQ(messages().last(), "【初一】的编号“G-1”不是有效的数字，无法删除！");
    EXPECT_TRUE(org.received().empty());

    // The server refuses the delete after a Yes. Its text reaches the user and the list is still
    // reloaded, so it shows what is really stored.
    answerSql("delete from", fake::Answer::error(-2, "删除失败！"));
    answer({platform::Dialogs::Yes});
    press(page->ListCourse, 6, &TFrmSchoolPara::ListCourseButtonClick);
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_EQ(messages().last(), "删除失败！");
    EXPECT_EQ(listLoads(), QStringList{"S1/6/"});
}

} // namespace
