// Tab 5's test items, outline items and courses with their filters, and the bulk take-over of
// categories and source counties from the athlete records.

#include "SchoolParaFixture.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

using namespace schooltest;

// Drives the fifth tab through the page's own handlers against a faked server, then compares the
// recorded list loads, procedure parameters, SQL and messages. A helper sets a selector's index
// and calls its change handler, which reloads the list with a condition built from the current
// choices. Answers to confirmation questions are queued before the click that asks them. The type
// has to be chosen before the team, since a type change clears the team. The bulk tests at the end
// reuse the same opened school and tab.
constexpr int Physique = 2;  // "身体素质"
constexpr int TeamBound = 4; // "专项测试", kept per team

class SchoolParaItems : public SchoolParaFixture {
protected:
    // Ends with forget() because several tests compare the whole list of loads or messages, and
    // anything recorded while the school and tab were opening would be counted too.
    void SetUp() override {
        SchoolParaFixture::SetUp();
        openSchool();
        page->btnSchoolPara5Click();
        forget();
    }
    // The index is set first because the handler reads it. The exact lists of loads in the tests
    // count one load for each call.
    void chooseType(int index) {
        page->cmbTestType->setCurrentIndex(index);
        page->cmbTestTypeChange();
    }
    void chooseTestTeam(int index) {
        page->cmbTeam_Test->setCurrentIndex(index);
        page->cmbTeam_TestChange();
    }
};

// Four choices give four loads. The first has no type yet, so its condition holds only the team.
// Each type change clears the team, so its load filters by type alone, and the selector is enabled
// for type 4 but not for type 2. Only the last choice has both parts, joined by "and".
TEST_F(SchoolParaItems, TheTestTypeAndTeamFilterTheTestItems) {
    chooseTestTeam(0);
    chooseType(Physique);
    EXPECT_FALSE(page->cmbTeam_Test->isEnabled());
    EXPECT_EQ(page->cmbTeam_Test->currentIndex(), -1);
    chooseType(TeamBound);
    EXPECT_TRUE(page->cmbTeam_Test->isEnabled());
    EXPECT_EQ(page->cmbTeam_Test->currentIndex(), -1);
    chooseTestTeam(1);
    EXPECT_EQ(listLoads(), (QStringList{"S1/35/c.TeamName='田径队'", "S1/35/b.TypeName='身体素质'",
                                        "S1/35/b.TypeName='专项测试'",
                                        "S1/35/b.TypeName='专项测试' and c.TeamName='武术队'"}));
}

// The checks run in the order type, team, name. The first click has a name but no type, the second
// has type 4 without a team, and the third has type 2, which needs no team, but a name of blanks
// only.
TEST_F(SchoolParaItems, ATestItemIsCheckedSentAndItsFilteredListReloaded) {
    page->edtName_Test->setText("立定跳远");
    page->btnAddTestClick();
    chooseType(TeamBound);
    page->btnAddTestClick();
    chooseType(Physique);
    page->edtName_Test->setText("  ");
    page->btnAddTestClick();
    EXPECT_EQ(messages(),
              (QStringList{"请选择测试类别！", "请选择测试队伍！", "请输入测试项名称！"}));
    EXPECT_TRUE(paramsOf("APP_School_Add_TestItem").isEmpty());

    forget();
    page->edtName_Test->setText(" 立定跳远 ");
    answer({platform::Dialogs::Yes});
    // The question quotes the name with its blanks, exactly as typed.
    page->btnAddTestClick();
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_EQ(messages().last(), "是否确定添加【 立定跳远 】?");
    chooseType(TeamBound);
    chooseTestTeam(0);
    // Drops the record of the add just confirmed, so that the parameters compared below hold only
    // the team-bound one.
    forget();
    page->edtName_Test->setText("100米");
    page->edtUnit_Test->setText("秒");
    answer({platform::Dialogs::Yes});
    page->btnAddTestClick();
    // After the school come team, type, name and unit, separated by slashes.
    EXPECT_EQ(paramsOf("APP_School_Add_TestItem"),
              QStringList{"org9/s1|pass/S1/田径队/专项测试/100米/秒"});
    // The reload repeats the filter in force before the add, which is why the type and team
    // choices must survive it while both text boxes are emptied.
    EXPECT_EQ(listLoads(), QStringList{"S1/35/b.TypeName='专项测试' and c.TeamName='田径队'"});
    EXPECT_EQ(page->edtName_Test->text(), "");
    EXPECT_EQ(page->edtUnit_Test->text(), "");
    EXPECT_EQ(page->cmbTeam_Test->currentIndex(), 0) << "the choices stay";
}

TEST_F(SchoolParaItems, AnItemOfAnotherTypeSendsAnEmptyTeamAndARefusalKeepsTheTexts) {
    chooseType(Physique);
    forget();
    page->edtName_Test->setText("立定跳远");
    answer({platform::Dialogs::Yes});
    page->btnAddTestClick();
    // Empty values keep their place: the missing team leaves two slashes in a row and the missing
    // unit a slash at the end, so the type is still the third field after the staff field.
    EXPECT_EQ(paramsOf("APP_School_Add_TestItem"),
              QStringList{"org9/s1|pass/S1//身体素质/立定跳远/"});
    EXPECT_EQ(listLoads(), QStringList{"S1/35/b.TypeName='身体素质'"});

    // Replaces the successful answer for the same procedure. On a refusal the name stays in its
    // box to be corrected, and the list is not loaded again because nothing changed.
    org.on("APP_School_Add_TestItem", fake::Answer::error(-5, "测试项目已存在！"));
    forget();
    page->edtName_Test->setText("立定跳远");
    answer({platform::Dialogs::Yes});
    page->btnAddTestClick();
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_EQ(messages().last(), "测试项目已存在！");
    EXPECT_EQ(page->edtName_Test->text(), "立定跳远");
    EXPECT_TRUE(listLoads().isEmpty());
}

// The name is filled in from the start, so the first message can only come from the missing team.
// That name stays in the box for the first add further down.
TEST_F(SchoolParaItems, TheOutlineTeamBringsItsTrainingGroupsAndAnItemMayHaveNone) {
    page->edtName_Outline->setText("起跑");
    page->btnAddOutlineClick();
    EXPECT_EQ(messages(), QStringList{"请选择测试队伍！"});

    answerSql("Info_TeamGroup",
              fake::Answer::rows(R"([{"GroupName":"短跑组"},{"GroupName":"跨栏组"}])"));
    page->cmbTeam_Outline->setCurrentIndex(0);
    page->cmbTeam_OutlineChange();
    EXPECT_EQ(listLoads(), QStringList{"S1/36/c.TeamName='田径队'"});
    // The selector holds only the team's name while groups are stored by TeamID, so the statement
    // joins the team table to filter by name.
    EXPECT_EQ(statements(false),
              QStringList{"select a.* from School..Info_TeamGroup a left outer join "
                          "school..Info_team b on a.SchoolID=b.SchoolID and a.TeamID=b.TeamID "
                          "where a.SchoolID='S1' and b.TeamName='田径队' order by a.GroupName"});
    EXPECT_EQ(items(page->cmbTrainingGroup), (QStringList{"短跑组", "跨栏组"}));
    EXPECT_EQ(page->cmbTrainingGroup->currentIndex(), -1);

    // The first add goes out without a group and leaves that field empty. Its success clears name,
    // unit and group but not the team, so the second add must set the name again and is sent with
    // an empty unit.
    forget();
    page->edtUnit_Outline->setText("秒");
    answer({platform::Dialogs::Yes});
    page->btnAddOutlineClick();
    page->cmbTrainingGroup->setCurrentIndex(1);
    page->edtName_Outline->setText("起跑");
    answer({platform::Dialogs::Yes});
    page->btnAddOutlineClick();
    EXPECT_EQ(
        paramsOf("APP_School_Add_OutlineItem"),
        (QStringList{"org9/s1|pass/S1/田径队//起跑/秒", "org9/s1|pass/S1/田径队/跨栏组/起跑/"}));
    EXPECT_EQ(listLoads(), (QStringList{"S1/36/c.TeamName='田径队'", "S1/36/c.TeamName='田径队'"}));
    EXPECT_EQ(page->cmbTrainingGroup->currentIndex(), -1);
    EXPECT_EQ(page->edtName_Outline->text(), "");
    EXPECT_EQ(page->cmbTeam_Outline->currentIndex(), 0);
}

TEST_F(SchoolParaItems, ACourseIsAddedAndItsBoxEmptied) {
    page->edtCourse->setText(" ");
    page->btnAddCourseClick();
    EXPECT_EQ(messages(), QStringList{"请输入课程名称！"});
    // The blank at the end is gone in the parameters: "语文 " is sent as "语文".
    page->edtCourse->setText("语文 ");
    answer({platform::Dialogs::Yes});
    page->btnAddCourseClick();
    EXPECT_EQ(paramsOf("APP_School_Add_Course"), QStringList{"org9/s1|pass/S1/语文"});
    EXPECT_EQ(listLoads(), QStringList{"S1/6/"});
    EXPECT_EQ(page->edtCourse->text(), "");
}

// Adds nothing of its own. It gives the take-over tests their own suite name and inherits the
// opened school and tab.
class SchoolParaBulk : public SchoolParaItems {};

TEST_F(SchoolParaBulk, NothingNewInTheAthleteRecordsSaysSoAndSendsNothing) {
    page->cmbSchools->setCurrentIndex(-1);
    page->Panel14DblClick();
    EXPECT_TRUE(org.received().empty()) << "no school: nothing";
    chooseSchool(0);
    forget();
    // A row whose value is empty counts as no row, so the page reports that there is nothing to
    // add.
    answerSql("from tbAthlete_Info_School", fake::Answer::rows(R"([{"Quality":""}])"));
    page->Panel14DblClick();
    // A failed query gives the same kind of message as an empty result; the server's error text is
    // not shown.
    answerSql("from tbAthlete_Info_School", fake::Answer::error(-1, "查询失败"));
    page->Panel11DblClick();
    EXPECT_EQ(messages(),
              (QStringList{"没有要添加的学生类别数据！", "没有要添加的选送行政单位！"}));
    ASSERT_FALSE(statements(false).isEmpty());
    // The subselect leaves out values the school's list already has, so only new ones are read.
    EXPECT_EQ(statements(false).first(),
              "select distinct Quality from tbAthlete_Info_School where orgid='org9' and "
              "schoolid='S1' and Quality not in (select qualityname from school..Info_Quality "
              "where schoolid='S1')");
    answerSql("from tbAthlete_Info_School", fake::Answer::rows(R"([{"FromCounty":"东区"}])"));
    // Here there is a value to add, so the question appears, and No stops before the first
    // parameter is sent.
    answer({platform::Dialogs::No});
    page->Panel11DblClick();
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_EQ(messages().last(), "是否确定从资料中提取选送行政单位自动添加?");
    EXPECT_TRUE(paramsOf("APP_School_Set_Para").isEmpty());
}

TEST_F(SchoolParaBulk, EveryNewValueIsSentAndTheFailuresComeInOneSummary) {
    answerSql("from tbAthlete_Info_School",
              fake::Answer::rows(R"([{"Quality":"一线"},{"Quality":"二线"},{"Quality":" 试训"}])"));
    org.on("APP_School_Set_Para", [](const fake::Received &r) {
        // Counts from the end of the path: the last three fields are the texts, so size - 3 is the
        // first of them. In "3/-1/0/二线//" that is "二线", followed by two empty fields.
        return r.suffix[r.suffix.size() - 3] == "二线" ? fake::Answer::error(-3, "类别重复！")
                                                       : fake::Answer::rows("[]");
    });
    answer({platform::Dialogs::Yes});
    page->Panel14DblClick();
    const QString head = "org9/s1|pass/S1/3/-1/0/";
    EXPECT_EQ(paramsOf("APP_School_Set_Para"),
              (QStringList{head + "一线//", head + "二线//", head + " 试训//"}))
        << "every value as read, the third after the failed second";
    // Three values were sent and one was refused, so the summary reads 3 and 1, then gives the
    // refused value with the server's reason.
    EXPECT_EQ(messages(), (QStringList{"是否确定从资料中提取学生类别自动添加?",
                                       "共3项，其中1项添加失败：\r二线：类别重复！"}));
    // The list is loaded once after the whole run, not once for each value.
    EXPECT_EQ(listLoads(), QStringList{"S1/3/"});
}

} // namespace
