// The entry summary: the form of each report code, the requests of its rows, the cells of the
// server's answers and the document of the athlete and judge forms.
#include "../SheetChecks.h"
#include "EntrySummary.h"
#include "GeneratorTestKit.h"
#include "Oracles.h"
#include "ReportOutputTypes.h"

using namespace EntrySummary;
using namespace gentest;

namespace {

TEST(EntrySummaryRequests, PathsOfTheReportCodes) {
    struct Case {
        int code, selector;
        const char *sportRow, *totalRow, *staffRow;
    };
    // After the three slashes a path carries the selector, the closed flag and the short flag; a
    // sport row adds a fourth digit, 0 in the athlete form and 1 in the staff form. Code 7 with
    // selector 8 is closed and short, hence 8/1/1/0. Selector 13 turns code 5 into the staff form
    // and goes into the path as 3.
    const Case cases[] = {
        {5, 0, "1001/7/S1///0/0/1/0", "1001/7////0/0/1", "1001/7/领队///0/0/1"},
        {6, 9, "1001/7/S1///9/0/0/0", "1001/7////9/0/0", "1001/7/领队///9/0/0"},
        {7, 8, "1001/7/S1///8/1/1/0", "1001/7////8/1/1", "1001/7/领队///8/1/1"},
        {8, 0, "1001/7/S1///0/1/0/0", "1001/7////0/1/0", "1001/7/领队///0/1/0"},
        // the staff form of the live entries whatever the selector; its staff rows ask for 2
        {9, 8, "1001/7/S1///0/0/1/1", "", "1001/7/领队///0/0/2"},
        // a selector of 10 or more changes the form
        {5, 13, "1001/7/S1///3/0/1/1", "", "1001/7/领队///3/0/2"},
    };
    for (const Case &c : cases) {
        // The optional is dereferenced unchecked, so each code in the table has to be one that
        // codeArguments accepts.
        const CodeArguments a = *codeArguments(c.code, c.selector);
        const Form f = formOf(a.kind, a.closed, a.shortForm);
        EXPECT_EQ(sportRowPath(f, "1001", 7, "S1"), QString::fromUtf8(c.sportRow)) << c.code;
        // The staff form has no athletes' totals row, so the empty totalRow of those cases is a
        // filler that must not be compared.
        if (f.mode == Mode::Athletes) {
            EXPECT_EQ(athleteTotalPath(f, "1001", 7), QString::fromUtf8(c.totalRow)) << c.code;
        }
        EXPECT_EQ(staffRowPath(f, "1001", 7, "领队"), QString::fromUtf8(c.staffRow)) << c.code;
    }
    // Code 10 leads to the judge form, and its selector 9 shows up in neither path. The row of one
    // judge game leaves the third segment empty, while the total puts XXXX there.
    const CodeArguments judges = *codeArguments(10, 9);
    const Form f = formOf(judges.kind, judges.closed, judges.shortForm);
    EXPECT_EQ(f.mode, Mode::Judges);
    EXPECT_EQ(judgeGameRowPath(f, "1001", 12), QStringLiteral("1001/12////0/0/2/2"));
    EXPECT_EQ(judgeTotalPath(f, "1001", 7), QStringLiteral("1001/7/XXXX///0/0/2/2"));
    // 4 and 11 lie just outside the accepted codes 5 to 10 and yield no arguments. These codes are
    // a separate numbering from the first argument of formOf, where 11 is a valid value.
    EXPECT_FALSE(codeArguments(4, 0).has_value());
    EXPECT_FALSE(codeArguments(11, 0).has_value());
}

TEST(EntrySummaryCells, LineBreaksMissingMembersAndStaffRowPlacement) {
    // The answer mixes a JSON number (领队) with strings, and both must come out as text. It has no
    // 二区, 教练 or 其他人员, so those cells must hold a single space.
    const QJsonObject answer{{"项目", "田径|甲"},     {"一区", "3|2|1"}, {"参赛队数", "2|x"},
                             {"运动员总数", "5|3|2"}, {"领队", 2},       {"团部", "1"}};
    const QStringList keys{"一区", "二区"};
    // Bars become line breaks in the delegation and 运动员总数 cells only: the name 田径|甲 and the team
    // count 2|x keep theirs. The order is name, delegations, teams, athletes, extra places, then
    // the three staff columns.
    EXPECT_EQ(sportRowCells(Mode::Athletes, answer, keys),
              (QStringList{"田径|甲", "3\n2\n1", " ", "2|x", "5\n3\n2", " ", "2", " ", " "}));
    // The totals row ends after the extra places, six cells for two delegations, although the
    // answer also holds 领队. Its label is fixed and not taken from 项目.
    EXPECT_EQ(athleteTotalCells(answer, keys),
              (QStringList{"运动员总计", "3\n2\n1", " ", "2|x", "5\n3\n2", " "}));
    // Index 1 is the 领队 row. Its count goes to the first staff column, and the team and athlete
    // columns stay blank even though the answer has values for them.
    EXPECT_EQ(staffRowCells(Mode::Athletes, 1, answer, keys),
              (QStringList{"领队人数", "3\n2\n1", " ", " ", " ", " ", "2", " ", " "}));
    // Index 0 is the 团部 row, which has no column of its own; its count lands in the last one, 其他.
    EXPECT_EQ(staffRowCells(Mode::Athletes, 0, answer, keys),
              (QStringList{"团部人数", "3\n2\n1", " ", " ", " ", " ", " ", " ", "1"}));
    // The staff form has one count column after the delegations, so the same answer gives four
    // cells instead of nine.
    EXPECT_EQ(staffRowCells(Mode::Staff, 0, answer, keys),
              (QStringList{"团部人数", "3\n2\n1", " ", "1"}));
}

TEST(EntrySummaryTitles, TitlesColumnsAndStyles) {
    // The suffix after the underscore depends on the first argument of formOf and belongs to the
    // print title alone; heading gives the same text without it.
    EXPECT_EQ(printTitle(formOf(8, true, false), "全市运动会"),
              QStringLiteral("全市运动会参赛报名统计汇总表【已截止报名项目】_VRS成绩"));
    EXPECT_EQ(heading(formOf(8, true, false), "全市运动会"),
              QStringLiteral("全市运动会参赛报名统计汇总表【已截止报名项目】"));
    EXPECT_EQ(printTitle(formOf(11, false, true), "全市运动会"),
              QStringLiteral("全市运动会工作人员参赛报名统计汇总简表_测试"));
    // The judge title stays 汇总表 although the short flag is set, whereas the staff title above
    // changes to 简表.
    EXPECT_EQ(printTitle(formOf(27, false, true), "裁判大会"),
              QStringLiteral("裁判大会裁判员推荐及指派统计汇总表"));
    // One coach class gives three columns, since the judge form puts the sport before the classes
    // and the total after them.
    EXPECT_EQ(columns(Mode::Judges, {"国家级"}).specs, QStringLiteral("60C;60C;60C"));
    EXPECT_EQ(columns(Mode::Athletes, {}).captions,
              QStringLiteral("项目;参赛队数;运动员总数;增加名额;领队;教练;其他"));
    // The pairs sit on the edges of the style steps: 4 is the last count with style 12, 5 and 9
    // bound style 13, and 10 starts style 18.
    for (const auto &[keys, style] : {std::pair{4, 12}, {5, 13}, {9, 13}, {10, 18}})
        EXPECT_EQ(textStyle(keys), style) << keys;
}

TEST(EntrySummaryTitles, TheLegendOfEachForm) {
    const std::pair<Mode, const char *> cases[] = {
        {Mode::Athletes,
         "\r说明：每个方框中的并列的三个数字分别代表男女总人数、男子人数、女子人数，"
         "括号内数字为增加名额人数\r"},
        {Mode::Staff, "\r说明：单项行每个方框中的并列的三个数字分别代表领队人数、教练人数、"
                      "其他工作人员数，括号内数字为对应类别的女性人数\r"},
        {Mode::Judges, "\r说明：每个方框中的并列的三个数字分别代表已确认指派人数、单位推荐人数、"
                       "协会推荐人数\r"},
    };
    for (const auto &[mode, text] : cases) {
        EXPECT_EQ(legend(mode), QString::fromUtf8(text)) << int(mode);
        EXPECT_TRUE(briefLegend(mode).isEmpty()) << int(mode);
    }
}

class EntrySummaryTest : public GeneratorTest {
protected:
    // An athlete form of two delegations and two sports, the athletes' totals and two of the
    // four staff rows.
    void answerAthleteForm() {
        server->answerFields(QStringLiteral("ShowOrder;DelegationID;DelegationName"),
                             rows({"DelegationName"}, {{"一区"}, {"二区"}}));
        server->answerFields(QStringLiteral("SportID;SportName"),
                             rows({"SportID", "SportName"}, {{"S1", "田径"}, {"S2", "游泳"}}));
        // The trailing space is deliberate input: the titles expected from this name run straight
        // on without it.
        server->answerFields(QStringLiteral("GameName"), rows({"GameName"}, {{"全市运动会 "}}));
        const auto sport = [](const char *name, const char *first) {
            // 自费总数 is the member behind the 增加名额 column, so its 0 appears there in the finished
            // row.
            return rows({"项目", "一区", "二区", "参赛队数", "运动员总数", "自费总数"},
                        {{name, first, "1|1|0", "2", "4|3|1", "0"}});
        };
        // 游泳, 领队 and 其他人员 answer without rows: their rows are left out
        server->answerFunctionAnyPath("APP_Get_Game_Entry_Total", QJsonArray());
        // A rule for an exact path wins over the any-path rule set before it, so S1 gets a row
        // while S2 falls through to the empty answer.
        server->answerFunction("APP_Get_Game_Entry_Total 1001/7/S1///0/0/0/0",
                               sport("田径", "3|2|1"));
        // The totals answer lacks 二区 and 自费总数, which makes the row show blanks in those two
        // columns.
        server->answerFunction("APP_Get_Game_Entry_Total 1001/7////0/0/0",
                               rows({"一区", "参赛队数", "运动员总数"}, {{"3", "2", "4"}}));
        server->answerFunction("APP_Get_Game_Entry_Total 1001/7/团部///0/0/0",
                               rows({"一区", "团部"}, {{"2", "3"}}));
        server->answerFunction("APP_Get_Game_Entry_Total 1001/7/教练///0/0/0",
                               rows({"一区", "教练"}, {{"1", "2"}}));
    }
};

TEST_F(EntrySummaryTest, AthleteFormWithTotalsStaffRowsAndLegend) {
    answerAthleteForm();
    // The arguments after the game, 0, false and false, become the 0/0/0 in the paths the fixture
    // answers. With other values the requests would miss those rules and the table would lose its
    // rows.
    window->BuildEntrySummary(QStringLiteral("1001"), 7, 0, false, false);
    EXPECT_EQ(
        document(),
        (QStringList{"全市运动会参赛报名统计汇总表",
                     "项目|一区|二区|参赛队数|运动员总数|增加名额|领队|教练|其他",
                     "田径|3\n2\n1|1\n1\n0|2|4\n3\n1|0| | | ", // the totals row leaves the last
                                                               // three columns without cells
                     "运动员总计|3| |2|4| |||", "团部人数|2| | | | | | |3",
                     "教练人数|1| | | | | |2| ", " ",
                     "说明：每个方框中的并列的三个数字分别代表男女总人数、男子人数、女子人数"
                     "，括号内数字为增加名额人数"}));
    EXPECT_EQ(printTitle(), QStringLiteral("全市运动会参赛报名统计汇总表"));
    EXPECT_EQ(window->myRVE->Orientation(), 1);
    // Delegations in their show order, sports by name.
    EXPECT_TRUE(
        server->statementWith(QStringLiteral("e.DelegationName from Entry_Game_Event_Athletes"))
            .endsWith(QStringLiteral(" order by e.ShowOrder,a.DelegationID")));
    EXPECT_TRUE(server->statementWith(QStringLiteral("b.SportName from Entry_Game_Event_Athletes"))
                    .endsWith(QStringLiteral(" order by b.SportName,a.SportID")));
}

TEST_F(EntrySummaryTest, RowsWhoseCountsFailedAreNamedAboveTheTable) {
    server->answerFields(QStringLiteral("ShowOrder;DelegationID;DelegationName"),
                         rows({"DelegationName"}, {{"一区"}}));
    // The space after 游泳 checks that the name is trimmed before it goes into the failure note.
    server->answerFields(QStringLiteral("SportID;SportName"),
                         rows({"SportID", "SportName"}, {{"S1", "田径"}, {"S2", "游泳 "}}));
    server->answerFields(QStringLiteral("GameName"), rows({"GameName"}, {{"全市运动会"}}));
    server->answerFunction("APP_Get_Game_Entry_Total 1001/7/S1///0/0/1/0",
                           rows({"项目", "一区"}, {{"田径", "3"}}));
    // 游泳 and the 团部 row fail: the kit's server refuses a call without a rule of its own.
    for (const char *path : {"1001/7////0/0/1", "1001/7/领队///0/0/1", "1001/7/教练///0/0/1",
                             "1001/7/其他人员///0/0/1"})
        server->answerFunction(QStringLiteral("APP_Get_Game_Entry_Total ") + path, QJsonArray());
    // Only refused requests are listed. The totals row and three staff rows answered with no rows,
    // so they are dropped silently; without their empty rules they would be refused and named as
    // well.
    window->BuildEntrySummary(QStringLiteral("1001"), 7, 0, false, true);
    EXPECT_EQ(document(),
              (QStringList{"全市运动会参赛报名统计汇总简表", "本表不完整，以下各行获取数据失败：",
                           "游泳：测试服务器拒绝了查询", "团部人数：测试服务器拒绝了查询",
                           "项目|一区|参赛队数|运动员总数|增加名额|领队|教练|其他",
                           "田径|3| | | | | | "}));
    // The workbook says so too: an incomplete table never passes for a complete one.
    ARENA_REQUIRE_ORACLE("soffice");
    window->SaveToExcel();
    ASSERT_EQ(window->myRVE->ExportState(), report::output::ExportDone);
    const arena::test::BookSheet sheet =
        arena::test::readOfficeBook(window->myRVE->ExportFileName());
    ASSERT_TRUE(sheet.error.isEmpty()) << sheet.error.toStdString();
    // The two failure lines are looked up relative to this row, so it has to be found before the
    // offsets mean anything.
    const int note = sheet.findRow(QStringLiteral("本表不完整，以下各行获取数据失败："));
    ASSERT_GE(note, 0);
    EXPECT_EQ(sheet.rowText(note + 1), QStringLiteral("游泳：测试服务器拒绝了查询"));
    EXPECT_EQ(sheet.rowText(note + 2), QStringLiteral("团部人数：测试服务器拒绝了查询"));
}

TEST_F(EntrySummaryTest, TheWorkbookShowsEveryRowUnderItsHeadingsAfterTheShortTotalsRow) {
    ARENA_REQUIRE_ORACLE("soffice");
    answerAthleteForm();
    window->BuildEntrySummary(QStringLiteral("1001"), 7, 0, false, false);
    // Title and legend are plain paragraphs, so the document holds exactly one table to compare
    // the sheet with.
    const QList<QTextTable *> tables = tablesOf(window->myRVE->rve->document());
    ASSERT_EQ(tables.size(), 1);
    window->SaveToExcel();
    ASSERT_EQ(window->myRVE->ExportState(), report::output::ExportDone);
    const arena::test::BookSheet sheet =
        arena::test::readOfficeBook(window->myRVE->ExportFileName());
    ASSERT_TRUE(sheet.error.isEmpty()) << sheet.error.toStdString();
    EXPECT_EQ(sheet.at(0, 0).text, printTitle());
    // Under the caption, the table as the PDF shows it: headings, then each row in its columns.
    // Its counts are numbers; the stacked counts ("3\n2\n1"), labels and blanks texts.
    QTextTable *table = tables.first();
    // The table starts at sheet row 1, below the title. The callback tells which cells must be
    // numeric; it needs the isEmpty test because all_of is true for an empty string, and the
    // totals row has three empty cells.
    reporttest::expectSheetShowsTable(sheet, 1, table, [table](int r, int c) {
        const QString text = cellText(table, r, c);
        return r > 0 && !text.isEmpty() &&
               std::all_of(text.cbegin(), text.cend(), [](QChar ch) { return ch.isDigit(); });
    });
    // Below it the legend, as the PDF prints it.
    ASSERT_EQ(sheet.rowCount, 2 + table->rows());
    // The sheet is the title, the table and one legend row. With five table rows that makes seven
    // rows, the legend at index 6.
    EXPECT_TRUE(sheet.rowText(1 + table->rows()).startsWith(QStringLiteral("说明：")));
}

TEST_F(EntrySummaryTest, JudgeFormOfASourceGameAndAGameWithoutRecord) {
    server->answerFunctionAnyPath("APP_Get_Game_Entry_Total", QJsonArray()); // no rows: no row
    // No record for JudgeGameID=12 has been set up at this point, so the build must leave the
    // document empty.
    window->BuildEntrySummary(QStringLiteral("1001"), 12, 27, false, true);
    EXPECT_TRUE(document().isEmpty());
    EXPECT_TRUE(second->calls.isEmpty());

    // A judge game of its own: one row, titled with its own record's name.
    server->answerSql(QStringLiteral("JudgeGameID=12"),
                      rows({"JudgeGameID", "FromGameID", "GameName"}, {{"12", "0", "裁判培训赛"}}));
    // FromGameID 0 marks a game without a source, so its row is requested under its own ID 12. No
    // coach classes are set yet, which leaves just the sport and total columns.
    server->answerFunction("APP_Get_Game_Entry_Total 1001/12////0/0/2/2",
                           rows({"项目", "总人数"}, {{"田径", "4"}}));
    window->BuildEntrySummary(QStringLiteral("1001"), 12, 27, false, true);
    EXPECT_EQ(document(),
              (QStringList{"裁判培训赛裁判员推荐及指派统计汇总表", "项目|总人数", "田径|4"}));

    // The class name has a trailing space, and so does the member in the answers below. The
    // heading is shown trimmed, yet the counts must still be found.
    server->answerFunction("APP_Get_CoachClass_List 1", rows({"coachclass"}, {{"国家级 "}}));
    // This replaces the earlier record of game 12. With FromGameID 5 the title now comes from the
    // source game, 省运会, and not from 裁判报名.
    server->answerSql(QStringLiteral("JudgeGameID=12"),
                      rows({"JudgeGameID", "FromGameID", "GameName"}, {{"12", "5", "裁判报名"}}));
    // Each judge game sharing the source gives one row, here 12 and 13, while the total is
    // requested under 12, the game being built.
    server->answerSql(QStringLiteral("FromGameID=5"),
                      rows({"JudgeGameID", "FromGameID"}, {{"12", "5"}, {"13", "5"}}));
    server->answerFields(QStringLiteral("GameName"), rows({"GameName"}, {{"省运会"}}));
    server->answerFunction("APP_Get_Game_Entry_Total 1001/13////0/0/2/2",
                           rows({"项目", "国家级 ", "总人数"}, {{"游泳", "1|2|3", "6"}}));
    server->answerFunction("APP_Get_Game_Entry_Total 1001/12/XXXX///0/0/2/2",
                           rows({"国家级 ", "总人数"}, {{"1|2|3", "6"}}));
    // The 田径 row comes from the rule set earlier for game 12. That answer has no class member,
    // hence the blank before its 4.
    window->BuildEntrySummary(QStringLiteral("1001"), 12, 27, false, true);
    EXPECT_EQ(document(), (QStringList{"省运会裁判员推荐及指派统计汇总表", "项目|国家级|总人数",
                                       "田径| |4", "游泳|1\n2\n3|6", "推荐指派总计|1\n2\n3|6"}));
    EXPECT_EQ(window->myRVE->Orientation(), 0);
}

// A judge game whose counts fail is named by its name in the note, as its row would be.
TEST_F(EntrySummaryTest, AJudgeGameWhoseCountsFailedIsNamedByItsName) {
    server->answerFunction("APP_Get_CoachClass_List 1", rows({"coachclass"}, {{"国家级"}}));
    server->answerSql(QStringLiteral("JudgeGameID=12"),
                      rows({"JudgeGameID", "FromGameID", "GameName"}, {{"12", "5", "裁判报名"}}));
    // These records carry names, which a failed row needs as its label. A row that succeeds is
    // labelled by 项目 from its answer instead.
    server->answerSql(QStringLiteral("FromGameID=5"),
                      rows({"JudgeGameID", "FromGameID", "GameName"},
                           {{"12", "5", "田径裁判选派"}, {"13", "5", "游泳裁判选派"}}));
    server->answerFields(QStringLiteral("GameName"), rows({"GameName"}, {{"省运会"}}));
    server->answerFunction("APP_Get_Game_Entry_Total 1001/12////0/0/2/2",
                           rows({"项目", "国家级", "总人数"}, {{"田径", "4", "4"}}));
    server->answerFunction("APP_Get_Game_Entry_Total 1001/12/XXXX///0/0/2/2",
                           rows({"国家级", "总人数"}, {{"4", "4"}}));
    // 13's counts: the kit's server refuses a call without a rule of its own.
    window->BuildEntrySummary(QStringLiteral("1001"), 12, 27, false, true);
    const QStringList shown = document();
    // Entry 0 is the title and entries 1 and 2 are the note, so at least three must exist before
    // they are compared.
    ASSERT_GE(shown.size(), 3) << shown.join(u'/').toStdString();
    EXPECT_EQ(shown.mid(1, 2), (QStringList{"本表不完整，以下各行获取数据失败：",
                                            "游泳裁判选派：测试服务器拒绝了查询"}));
}

} // namespace
