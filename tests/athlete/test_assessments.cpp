// Fitness tests and outline exams: the rows as values, then both tabs offscreen.
#include "AthleteFixture.h"
#include "SchoolRecords.h"
#include "TwoLineList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <QMap>

using namespace athleteform;
using namespace athletetest;

// The list text takes two forms. Without a title it is built from typename, sport and testdate
// joined by tabs, and the true argument adds generalscore and evaluation. With a title, the title
// alone stands there.
TEST(AssessmentRows, TitleOrTheTypeSportAndDate) {
    QMap<QString, QString> row{
        {"typename", "春季测试"}, {"sport", "田径"},    {"testdate", "2026-04-01"},
        {"generalscore", "85"},   {"evaluation", "良"}, {"details", "30米:4.1"},
        {"typeno", "3"}};
    // The lambda holds the map by reference, so the title inserted further down is seen by the
    // later calls. A column the map lacks reads as an empty string, which is how the first calls
    // find no title.
    auto column = [&row](const QString &c) { return row.value(c); };
    EXPECT_EQ(assessmentRow(false, column).text, "春季测试\t田径\t2026-04-01");
    EXPECT_EQ(assessmentRow(true, column).text, "春季测试\t田径\t2026-04-01\t85\t良");
    // The size is asserted first because at(1) on a shorter list would stop the whole test program
    // instead of failing this test.
    ASSERT_GT(assessmentRow(true, column).data.size(), 1);
    EXPECT_EQ(assessmentRow(true, column).data.at(1), qMakePair(QString("typeno"), QString("3")));
    // From here the same row has a title, so type, sport and date leave the text. The detail still
    // comes from the details column.
    row["title"] = "春季身体素质测试";
    EXPECT_EQ(assessmentRow(false, column).text, "春季身体素质测试");
    EXPECT_EQ(assessmentRow(false, column).detail, "30米:4.1");
}

namespace {

// Both tabs send requests as they open, so the answers must be in place before a test clicks
// anything. A test that needs another answer registers it again under the same name, as the last
// test does with the outline types.
class AssessmentTabTest : public AthleteFixture {
protected:
    void SetUp() override {
        AthleteFixture::SetUp();
        showRecordAthlete();
        form->CurSport = "田径/短跑"; // a "/" travels inside its path value
        org.on("APP_School_Get_OutlineTypes",
               fake::Answer::rows(R"([{"typename":"田径大纲","typeno":"7"}])", 1));
        org.on(
            "APP_School_Get_OutlineItems",
            fake::Answer::rows(R"([{"testitemname":"30米"},{"testitemname":"立定跳远/米"}])", 1));
        org.on("APP_School_Get_OutlineList", fake::Answer::rows("[]", 1));
        org.on("APP_School_Get_TestList", fake::Answer::rows("[]", 1));
        org.on("APP_School_Add_Result", fake::Answer::rows("[]", 1));
        QString items;
        // Writes thirty JSON objects, 项目1 to 项目30, with a comma before each but the first. Thirty
        // is more than the 24 boxes the tab is expected to fill, so the limit is really reached.
        for (int i = 1; i <= 30; ++i)
            items += QStringLiteral("%1{\"testitemname\":\"项目%2\"}").arg(i > 1 ? "," : "").arg(i);
        org.on("APP_School_Get_TestItems",
               fake::Answer::rows(("[" + items + "]").toStdString(), 1));
    }
};

} // namespace

// Runs the outline road from opening the tab to the import request: the only type is chosen, its
// items are asked for, a title line is made from the ticks, and one typed row is sent.
TEST_F(AssessmentTabTest, OutlineTabChoosesTheOnlyTypeAndImportsWithItsClosingColumns) {
    form->mInfo_ResultLevelClick(nullptr);
    EXPECT_EQ(form->TabControl1->currentWidget(), form->tabOutlineResult);
    EXPECT_EQ(form->cmbOutlineTypes->currentText(), "田径大纲");
    ASSERT_GT(form->OutlineItemChecks.size(), 2);
    // Two items were answered, so boxes 0 and 1 are in use and box 2 is put away. isHidden()
    // reports the box's own state, whatever its parents show.
    EXPECT_FALSE(form->OutlineItemChecks[1]->isHidden());
    EXPECT_TRUE(form->OutlineItemChecks[2]->isHidden());
    EXPECT_EQ(form->lbOutlineResult->text(), "张三 已登记的大纲考核成绩列表");
    ASSERT_FALSE(requestsOf(org, "APP_School_Get_OutlineItems").empty());
    const auto items = requestsOf(org, "APP_School_Get_OutlineItems").back().suffix;
    ASSERT_GE(items.size(), 4u);
    // Only the last four path values are compared. The sport stays a single value although it
    // contains a slash; split at the slash, it would make five values and shift the rest.
    EXPECT_EQ(std::vector<std::string>(items.end() - 4, items.end()),
              std::vector<std::string>({"O1", "X1", "田径/短跑", "7"}));
    ASSERT_FALSE(requestsOf(org, "APP_School_Get_OutlineTypes").empty());
    ASSERT_FALSE(requestsOf(org, "APP_School_Get_OutlineTypes").back().suffix.empty());
    EXPECT_EQ(requestsOf(org, "APP_School_Get_OutlineTypes").back().suffix.back(), "田径/短跑");
    ASSERT_GT(form->OutlineItemChecks.size(), 1);
    form->OutlineItemChecks[1]->setChecked(true);
    // The box is emptied so that the title line made by the button is the whole text compared
    // next.
    form->edtOutlineResult->clear();
    form->btnAddOutlineTitleClick(nullptr);
    EXPECT_EQ(form->edtOutlineResult->toPlainText(), "【姓名\t立定跳远/米\t综合评分\t评价】\n ");
    form->edtOutlineResult->appendPlainText("张三|A1\t2.35\t88\t良");
    // Forgets the requests made while the tab was opening, so the count below covers the import
    // alone. The registered answers stay in force.
    org.clear();
    dialogs->nextAnswer(platform::Dialogs::Yes);
    form->btnAddOutlineClick(nullptr);
    const auto sent = requestsOf(org, "APP_School_Add_Result");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(fake::bodyKeys(sent[0]),
              QStringList({"functype", "orgid", "athleteid", "sportname", "testdate", "typeno",
                           "course", "result", "functionpass", "schoolid"}));
    EXPECT_EQ(member(sent[0], "functype"), "2");
    EXPECT_EQ(member(sent[0], "typeno"), "7");
    // Course names and results are joined by bars in the same order, so 立定跳远/米 belongs to 2.35,
    // 综合评分 to 88 and 评价 to 良. The name and A1 are not part of the result.
    EXPECT_EQ(member(sent[0], "course"), "立定跳远/米|综合评分|评价"); // an outline keeps its "/"
    EXPECT_EQ(member(sent[0], "result"), "2.35|88|良");
}

TEST_F(AssessmentTabTest, TestTabFillsAtMost24ItemsAndRefusesWithoutAType) {
    // The type numbers run parallel to the entries of the combo box: index 0 is type 3 and index 1
    // is type 5. Both lists must keep the same order.
    form->TestTypeNos = QStringList{"3", "5"};
    form->cmbTestTypes->addItems({"春季测试", "专项测试"});
    // Filling an empty combo box selects its first entry, so the choice has to be taken back to
    // reach the refusal for a missing type.
    form->cmbTestTypes->setCurrentIndex(-1);
    form->mInfo_ResultTestClick(nullptr);
    form->edtTestResult->setPlainText("【姓名\t立定跳远/米】\n张三 2.35");
    form->btnAddTestResultClick(nullptr);
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "请先选择测试类别！");
    form->cmbTestTypes->setCurrentIndex(0);
    form->cmbTestTypesChange(form->cmbTestTypes);
    // Index 23 is the twenty-fourth box, which shows 项目24 out of the thirty items answered.
    ASSERT_GT(form->TestItemChecks.size(), 23);
    EXPECT_FALSE(form->TestItemChecks[23]->isHidden());
    EXPECT_EQ(form->TestItemChecks[23]->text(), "项目24");
    // Type 5 lists a team's items and needs the query bar's team or sport.
    form->cmbTestTypes->setCurrentIndex(1);
    form->cmbTestTypesChange(form->cmbTestTypes);
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "请先选择查询的队伍或项目！");
    ASSERT_GT(form->TestItemChecks.size(), 0);
    // The refusal also puts away the boxes that type 3 had filled, so items of the former type
    // cannot be ticked under the new one.
    EXPECT_TRUE(form->TestItemChecks[0]->isHidden());
    form->cmbTestTypes->setCurrentIndex(0);
    form->edtTestDate->setText("2026-04-01");
    org.clear();
    dialogs->nextAnswer(platform::Dialogs::Yes);
    // The rows set before the first refusal are still in the box, so this second try sends them
    // without typing them again.
    form->btnAddTestResultClick(nullptr);
    const auto sent = requestsOf(org, "APP_School_Add_Result");
    ASSERT_EQ(sent.size(), 1u);
    // A test result replaces the slash in the course name with ~^~, whereas the outline import
    // above sends it unchanged.
    EXPECT_EQ(member(sent[0], "course"), "立定跳远~^~米");
    EXPECT_EQ(member(sent[0], "typeno"), "3");
    EXPECT_EQ(member(sent[0], "testdate"), "2026-04-01");
}

TEST_F(AssessmentTabTest, OutlineWithoutAnyTypeListsAllAndSavesUnderTypeOne) {
    // Takes the place of the answer given in SetUp, and must come before the click that asks for
    // the types.
    org.on("APP_School_Get_OutlineTypes", fake::Answer::rows("[]", 1));
    form->mInfo_ResultLevelClick(nullptr);
    ASSERT_EQ(form->cmbOutlineTypes->count(), 0);
    ASSERT_FALSE(requestsOf(org, "APP_School_Get_OutlineList").empty());
    EXPECT_EQ(lastParams(requestsOf(org, "APP_School_Get_OutlineList").back(), 4), "O1/X1/A1/-1");
    ASSERT_FALSE(requestsOf(org, "APP_School_Get_OutlineItems").empty());
    EXPECT_EQ(lastParams(requestsOf(org, "APP_School_Get_OutlineItems").back(), 4),
              "O1/X1/田径/短跑/1");
    form->edtOutlineDate->setText("2026-04-01");
    form->edtOutlineResult->setPlainText("【姓名\t30米\t综合评分\t评价】\n张三|A1\t4.1\t90\t优");
    org.clear();
    dialogs->nextAnswer(platform::Dialogs::Yes);
    form->btnAddOutlineClick(nullptr);
    const auto sent = requestsOf(org, "APP_School_Add_Result");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(member(sent[0], "typeno"), "1");
}
