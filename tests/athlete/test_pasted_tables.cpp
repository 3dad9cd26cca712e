// Pasted score tables and the culture tabs: the cutting rules as tables of cases, the culture
// rows and statements, then the imports offscreen against the fake server.
#include "AthleteFixture.h"
#include "CultureResults.h"
#include "PastedTables.h"
#include "TwoLineList.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <QMap>

using namespace athleteform;
using namespace athletetest;

// The name column is dropped from a title row, with or without the brackets, and runs of tabs and
// blanks count as one cut. An ordinary line is cut too but keeps its first cell: 张三 90 85 gives
// three columns. The column list alone therefore does not tell a title row from a score row.
TEST(PastedTables, TitleRowsAndColumns) {
    const struct {
        const char *line;
        bool title;
        QStringList columns;
    } cases[] = {
        {"【姓名\t语文\t数学】", true, {"语文", "数学"}},
        {"姓名 语文 数学", true, {"语文", "数学"}},
        {"【姓名】", true, {}},
        {"【姓名\t\t语文    英语】", true, {"语文", "英语"}},
        {"张三 90 85", false, {"张三", "90", "85"}},
    };
    for (const auto &c : cases) {
        const QString line = QString::fromUtf8(c.line);
        EXPECT_EQ(isPastedTitleRow(line), c.title) << c.line;
        EXPECT_EQ(pastedTitleColumns(line), c.columns) << c.line;
    }
    // The optional pairs replace text inside the column names, here the slash of 立定跳远/米 by ~^~.
    EXPECT_EQ(pastedTitleColumns("【姓名\t立定跳远/米】", {{"/", "~^~"}}),
              QStringList({"立定跳远~^~米"}));
}

// Cells are cut at tabs and ordinary blanks, and an empty cell leaves no placeholder: 张三, 90,
// nothing, 85 gives three cells, with 85 right after 90. For the same reason a name written with
// an ordinary blank becomes two cells, while a bar stays inside its cell.
TEST(PastedTables, LineCellsAndSkippedLines) {
    const struct {
        const char *line;
        QStringList cells;
    } cases[] = {
        {"张三\t90\t\t85", {"张三", "90", "85"}},
        {"张三|A1\t90  85", {"张三|A1", "90", "85"}},
        {"欧阳 小明 90", {"欧阳", "小明", "90"}},
        {"张三　丰 90", {"张三　丰", "90"}}, // a full-width blank stays in the cell
        {"张三", {"张三"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(pastedLineCells(QString::fromUtf8(c.line)), c.cells) << c.line;
    // A control character counts as blank here, and the next line is skipped because it holds 姓名,
    // although not at its start.
    EXPECT_TRUE(isSkippedPastedLine(" \t \x01"));
    EXPECT_TRUE(isSkippedPastedLine("王姓名 90"));
    EXPECT_TRUE(isSkippedPastedLine(""));
    EXPECT_FALSE(isSkippedPastedLine("　")); // a full-width blank is text
    EXPECT_EQ(pastedTitleRow({"语文", "数学"}), "【姓名\t语文\t数学】");
    // The second argument takes the place of the closing bracket, so a caller who passes one must
    // bring the bracket along.
    EXPECT_EQ(pastedTitleRow({"50米"}, "\t综合评分\t评价】"), "【姓名\t50米\t综合评分\t评价】");
    // With the flag set, an empty text gets a line with one blank below the title. A text that has
    // lines keeps them and has only its first line replaced, as old is in the next check.
    EXPECT_EQ(withPastedTitle({}, "【姓名】", true), QStringList({"【姓名】", " "}));
    EXPECT_EQ(withPastedTitle({"old", "张三 1"}, "【姓名】", true),
              QStringList({"【姓名】", "张三 1"}));
    EXPECT_EQ(withPastedTitle({}, "【姓名】", false), QStringList({"【姓名】"}));
}

// A course goes to the upper or lower line by its place in the column list, not by how many scores
// were filled in. YW at place 0 is empty and left out, SX at place 1 goes to the detail, and YY at
// place 2 goes back to the text. Counting only filled scores would put 数学 in the upper line.
TEST(CultureValues, CourseRowsAlternateTheirLines) {
    const QMap<QString, QString> row{
        {"CourseYear", "2024"}, {"Term", "上半年"}, {"AthleteID", "A1"},
        {"SchoolID", "X1"},     {"YW", ""},         {"SX", "95"},
        {"YY", "88.5"}};
    const RecordRow r = cultureCourseRow([&row](const QString &c) { return row.value(c); },
                                         {"语文", "数学", "英语"}, {"YW", "SX", "YY"});
    EXPECT_EQ(r.text, "2024年\t 英语:88.5");
    EXPECT_EQ(r.detail, "上半年\t 数学:95");
    ASSERT_GT(r.data.size(), 1);
    // The row keeps its fields under lower-case names, so later lookups by name must use that
    // spelling.
    EXPECT_EQ(r.data.at(1), qMakePair(QString("courseyear"), QString("2024")));
    EXPECT_EQ(cultureResultFields({"YW", "SX"}), "AthleteID;CourseYear;Term;SchoolID;YW;SX");
}

TEST(CultureValues, EnrolmentRowsAndGames) {
    QMap<QString, QString> row{{"GameName", "2024年文化测试"}, {"EnrollYear", "2024"},
                               {"Score_Total", "185.50"},      {"Score_Chinese", "90"},
                               {"Score_Maths", "95.5"},        {"Score_English", "0"},
                               {"Evaluation", "良好"},         {"GameID", "12"}};
    RecordRow r = enrollCultureRow([&row](const QString &c) { return row.value(c); });
    // Trailing zeros are cut, so 185.50 is shown as 185.5. The English score of 0 is left out of
    // the detail, where each score shown ends with its own tab.
    EXPECT_EQ(r.text, "2024年文化测试\t2024年\t总分:185.5\t良好");
    EXPECT_EQ(r.detail, "语文:90\t数学:95.5\t");
    // A total of 0 is still shown, unlike a course score of 0 or an empty one, so the detail ends
    // up empty while the text keeps its total.
    row["Score_Total"] = "0";
    row["Score_Chinese"] = row["Score_Maths"] = "";
    r = enrollCultureRow([&row](const QString &c) { return row.value(c); });
    EXPECT_TRUE(r.text.contains("总分:0\t"));
    EXPECT_TRUE(r.detail.isEmpty());
    // A game id above 0 selects that one game and drops the year, status and type conditions. The
    // quote in the organisation id is doubled to stay inside the SQL literal.
    EXPECT_EQ(cultureGamesSql("O'1", 123, 2025, 0),
              "select GameID,GameName,EnrollYear from Info_Games where OrgID='O''1' and GameID=123 "
              "order by GameID desc");
    // Without a game id the list starts one year before the given one, 2025 giving 2024. The last
    // argument decides on the entry status condition, which is present at 9 and gone at 10.
    EXPECT_EQ(cultureGamesSql("O1", 0, 2025, 9),
              "select GameID,GameName,EnrollYear from Info_Games where OrgID='O1' and "
              "EnrollYear>=2024 and Status<>0 and GameType=48 and EntryStatus<>0 order by GameID "
              "desc");
    EXPECT_FALSE(cultureGamesSql("O1", 0, 2025, 10).contains("EntryStatus"));
}

// ---- The imports offscreen.

namespace {

class CultureImportTest : public AthleteFixture {
protected:
    // The base fixture goes first because the form and the fake server are used right after it.
    // Any statement sent through APP_Open_Sql then gets the same single game, whatever it asks
    // for, which is how game 12 reaches the combo box.
    void SetUp() override {
        AthleteFixture::SetUp();
        showRecordAthlete();
        org.on("APP_Open_Sql",
               fake::Answer::rows(R"([{"GameID":"12","GameName":"2024年文化测试"}])", 1));
    }
};

} // namespace

TEST_F(CultureImportTest, EnrolmentImportSendsEachLineAndAsksOnAFailure) {
    form->mInfo_CultureClick(nullptr);
    EXPECT_EQ(form->TabControl1->currentWidget(), form->tabCultureResult_Enroll);
    EXPECT_EQ(form->cmbGames->currentText(), "2024年文化测试");
    EXPECT_EQ(form->edtCulture_Enroll->toPlainText(), "【姓名\t语文\t数学】\n");
    form->edtCulture_Enroll->setPlainText("【姓名\t语文\t数学】\n张三|A1\t90\t85\n\n李四\t！\t70");
    org.on("APP_School_Add_Result", [](const fake::Received &r) {
        return member(r, "athleteid") == "李四" ? fake::Answer::error(-4, "查无此人")
                                                : fake::Answer::rows("[]", 1);
    });
    // Clearing drops the requests made while the page was opened but keeps the prepared answers,
    // so the counts below cover the import alone.
    org.clear();
    dialogs->nextAnswer(platform::Dialogs::Yes); // the import
    dialogs->nextAnswer(platform::Dialogs::No);  // go on after the failure
    form->btnAddCulture_EnrollClick(form->btnAddCulture_Enroll);
    const auto sent = requestsOf(org, "APP_School_Add_Result");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(fake::bodyKeys(sent[0]),
              QStringList({"functype", "orgid", "athleteid", "resultyear", "gameid", "course",
                           "result", "functionpass", "schoolid"}));
    EXPECT_EQ(member(sent[0], "functype"), "5");
    EXPECT_EQ(member(sent[0], "gameid"), "12");
    EXPECT_EQ(member(sent[0], "course"), "语文|数学");
    EXPECT_EQ(member(sent[0], "result"), "90|85");
    // The full-width mark is sent as it was pasted; the client does not check that a score is a
    // number.
    EXPECT_EQ(member(sent[1], "result"), "！|70");
    ASSERT_EQ(dialogs->messages().size(), 2);
    // Message 0 is the question before the import. The failure text joins the pasted line, its
    // number, the server's reason and the question whether to stop, so No means go on.
    EXPECT_EQ(dialogs->messages().at(1),
              "李四\t！\t70\r第3行\r添加成绩数据失败！\r查无此人\r\r 是否终止添加后续记录？");
    EXPECT_EQ(form->lbLineNo->text(), "第3行");
    ASSERT_FALSE(functionsOf(org).isEmpty());
    EXPECT_EQ(functionsOf(org).last(), "APP_Open_Sql"); // the list was read again
}

// The pasted text has no title row from the beginning, yet the first complaint is about the year.
// The choices are thus checked before the text, and the missing title row is reported only once
// they are made.
TEST_F(CultureImportTest, CourseImportChecksItsChoicesAndTheTitleRow) {
    form->mInfo_ResultCultureClick(nullptr);
    form->edtCulture->setPlainText("张三 90");
    form->btnAddCultureResultClick(form->btnAddCultureResult);
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "请先选成绩年份！");
    form->cmbResultYear->setCurrentText("2024");
    form->cmbResultTerm->setCurrentIndex(0);
    org.clear();
    dialogs->nextAnswer(platform::Dialogs::Yes);
    form->btnAddCultureResultClick(form->btnAddCultureResult);
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "没有标题行，无法导入！");
    EXPECT_TRUE(requestsOf(org, "APP_School_Add_Result").empty());
}

TEST_F(CultureImportTest, CourseImportSendsItsBodyAndAYesStopsWithoutReload) {
    form->mInfo_ResultCultureClick(nullptr);
    form->cmbResultYear->setCurrentText("2023");
    form->cmbResultTerm->setCurrentIndex(1);
    const QString term = form->cmbResultTerm->currentText();
    ASSERT_FALSE(term.isEmpty());
    // Year and term must differ here, or a mix-up of the two members in the body would go
    // unnoticed.
    ASSERT_NE(term, "2023");
    form->edtCulture->setPlainText("【姓名\t语文\t数学】\n张三|A1\t90\t85\n李四\t88\t70");
    org.on("APP_School_Add_Result", fake::Answer::error(-4, "查无此人"));
    org.clear();
    dialogs->nextAnswer(platform::Dialogs::Yes); // the import
    // The server refuses every line, so the single request found below shows that Yes ended the
    // loop before 李四.
    dialogs->nextAnswer(platform::Dialogs::Yes); // stop after the first failure
    form->btnAddCultureResultClick(form->btnAddCultureResult);
    const auto sent = requestsOf(org, "APP_School_Add_Result");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(fake::bodyKeys(sent[0]),
              QStringList({"functype", "orgid", "athleteid", "resultyear", "term", "course",
                           "result", "functionpass", "schoolid"}));
    EXPECT_EQ(member(sent[0], "functype"), "4");
    EXPECT_EQ(member(sent[0], "athleteid"), "张三|A1");
    EXPECT_EQ(member(sent[0], "resultyear"), "2023");
    EXPECT_EQ(member(sent[0], "term"), term);
    EXPECT_EQ(member(sent[0], "course"), "语文|数学");
    EXPECT_EQ(member(sent[0], "result"), "90|85");
    ASSERT_FALSE(functionsOf(org).isEmpty());
    EXPECT_EQ(functionsOf(org).last(), "APP_School_Add_Result"); // no reload after a stop
}

// The scores of a line are joined with a bar, so 9|0 and 85 would arrive as three values for two
// courses. Such a line is refused before it is sent, and the next one still goes out. A bar in the
// name cell is accepted, as 张三|A1 shows in the other imports.
TEST_F(CultureImportTest, AValueHoldingTheSeparatorIsRefusedForItsLineOnly) {
    form->mInfo_CultureClick(nullptr);
    form->edtCulture_Enroll->setPlainText("【姓名\t语文\t数学】\n张三\t9|0\t85\n李四\t88\t70");
    // The server accepts everything here, so the refusal can only come from the form itself.
    org.on("APP_School_Add_Result", fake::Answer::rows("[]", 1));
    org.clear();
    dialogs->nextAnswer(platform::Dialogs::Yes); // the import
    dialogs->nextAnswer(platform::Dialogs::No);  // go on after 张三
    form->btnAddCulture_EnrollClick(form->btnAddCulture_Enroll);
    const auto sent = requestsOf(org, "APP_School_Add_Result");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(member(sent[0], "athleteid"), "李四");
    ASSERT_GT(dialogs->messages().size(), 1);
    EXPECT_EQ(dialogs->messages().at(1),
              "张三\t9|0\t85\r第1行\r添加成绩数据失败！\r成绩中不能含有“|”。\r\r "
              "是否终止添加后续记录？");
    // A bar in a column name would shift the courses of every line, so it stops the whole import
    // and nothing is sent.
    form->edtCulture_Enroll->setPlainText("【姓名\t语|文】\n张三\t90");
    org.clear();
    dialogs->nextAnswer(platform::Dialogs::Yes);
    form->btnAddCulture_EnrollClick(form->btnAddCulture_Enroll);
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "标题行的列名中不能含有“|”，请修改后再导入！");
    EXPECT_TRUE(requestsOf(org, "APP_School_Add_Result").empty());
}
