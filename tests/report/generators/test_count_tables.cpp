// Count tables: grouped server counts summed into rows, a total column and value columns, and
// the count generators' documents and failures.
#include "CountTable.h"
#include "GeneratorTestKit.h"
#include "RegistrationCounts.h"

using namespace gentest;

namespace {

// Checks the count tables from the bare summing up to the finished reports. The first tests hand
// grouped records straight to CountTable::build and compare captions and rows. The report tests
// set a year, give the fake server its answers, call one Build or total function on the window,
// and then read the finished text through document() and the query through statementWith. Answers
// are matched by field list or by a piece of the statement, so they must be in place before the
// report is called. The last two tests compare SQL terms and headings as plain functions of a kind
// number.
TEST(CountTableBuild, SumsGroupedCountsIntoRowsAndColumns) {
    const QJsonArray counted =
        rows({"RowKey", "Gender", "Grade", "Num"}, {{"二中", "男", "一级", "2"},
                                                    {"一中", "女", "二级", "3"},
                                                    {"一中", "男", "一级", "4"},
                                                    {"一中", "男", "", "1"},
                                                    {"三中", "女", "二级", "x"}});
    // The units asked for take the first rows in the order given, and other row keys follow as the
    // records bring them. Gender names its values up front, while Grade names none and takes its
    // columns from the records.
    const CountTable::Table t = CountTable::build(
        &counted, {QStringLiteral("RowKey"),
                   QStringLiteral("单位"),
                   {QStringLiteral("一中"), QStringLiteral("四中")},
                   {{QStringLiteral("Gender"), {"男", "女"}}, {QStringLiteral("Grade")}}});
    // 其他 stands here because one record has an empty grade. Gender gets no such column, since
    // every record carries one of its two values.
    EXPECT_EQ(t.captions, (QStringList{"单位", "合计", "男", "女", "一级", "二级", "其他"}));
    ASSERT_EQ(t.rows.size(), 5);
    // The three records of 一中 give 3+4+1 = 8. Each column group splits that same total: 5+3 by
    // gender and 4+3+1 by grade, the last 1 being the record without a grade.
    EXPECT_EQ(t.rows[0], (QStringList{"一中", "8", "5", "3", "4", "3", "1"}));
    EXPECT_EQ(t.rows[1], (QStringList{"四中", "0", "0", "0", "0", "0", "0"}))
        << "units asked for show without records";
    // 二中 is the first record, yet it stands behind both units that were asked for.
    EXPECT_EQ(t.rows[2], (QStringList{"二中", "2", "2", "0", "2", "0", "0"}));
    // The record with the count "x" still creates its row; only its number is read as 0.
    EXPECT_EQ(t.rows[3], (QStringList{"三中", "0", "0", "0", "0", "0", "0"}))
        << "a count that is no number counts nothing";
    // The closing row adds each column over all the rows above, such as 8+0+2+0 = 10 for the total
    // and 4+0+2+0 = 6 for 一级.
    EXPECT_EQ(t.rows[4], (QStringList{"合计", "10", "7", "3", "6", "3", "1"}));
}

// The empty grade is deliberately the first record: columns ordered by first appearance alone
// would put 其他 before 高级.
TEST(CountTableBuild, RecordsWithoutAValueComeLast) {
    const QJsonArray counted =
        rows({"RowKey", "Grade", "Num"}, {{"一中", "", "1"}, {"一中", "高级", "2"}});
    // With an empty unit list the rows come from the records alone.
    const CountTable::Table t = CountTable::build(
        &counted, {QStringLiteral("RowKey"), QStringLiteral("单位"), {}, {{"Grade"}}});
    EXPECT_EQ(t.captions, (QStringList{"单位", "合计", "高级", "其他"}));
    // value(0) yields an empty list when there are no rows, so a failed build shows as a mismatch
    // instead of an index out of range.
    EXPECT_EQ(t.rows.value(0), (QStringList{"一中", "3", "2", "1"}));
}

// Adds nothing to GeneratorTest; it only gives the report tests a suite name of their own.
class CountReportTest : public GeneratorTest {};

// No answer is given for the fUnitName query, so the unit list is empty and the report ends in a
// failure page rather than an empty table.
TEST_F(CountReportTest, OverviewWithoutUnitsIsRefused) {
    currentYear(QStringLiteral("2024"));
    window->BuildCoachCountOverview(QStringLiteral("1001"), 0, QString(), QString(), QString(),
                                    QString());
    EXPECT_EQ(document(), failurePage(QStringLiteral("系统中无注册单位设置！")));
}

TEST_F(CountReportTest, JudgeOverviewCountsEverySportByUnit) {
    currentYear(QStringLiteral("2024"));
    // The key is the field list of the query. The overview needs two answers: the units for its
    // rows and the counts by unit and sport for its cells.
    server->answerFields(QStringLiteral("fUnitName"), rows({"fUnitName"}, {{"一中"}, {"二中"}}));
    server->answerFields(
        QStringLiteral("Unit;Sport;Num"),
        rows({"Unit", "Sport", "Num"}, {{"一中", "田径", "3"}, {"二中", "游泳", "2"}}));
    // Kind 4 asks for status 4 in exactly the current year, which the statement below confirms.
    window->BuildJudgeCountOverview(QStringLiteral("1001"), 4, QString(), QString(), QString(),
                                    QString());
    const QStringList doc = document();
    EXPECT_EQ(doc.value(0), QStringLiteral("裁判员注册人数（审核通过）统计表"));
    // The sport columns do not follow the answer, where 田径 comes first. The cells below depend on
    // this order: 一中 has its 3 under 田径, the last column.
    EXPECT_EQ(doc.value(2), QStringLiteral("单位|合计|游泳|田径"));
    EXPECT_EQ(doc.value(3), QStringLiteral("一中|3|0|3"));
    EXPECT_EQ(doc.value(5), QStringLiteral("合计|5|2|3"));
    EXPECT_EQ(window->myRVE->Orientation(), 0) << "a narrow table stands upright";
    const QString sql = server->statementWith(QStringLiteral("count(*) as Num"));
    // Judges are picked by staff type in a, but their status and year are read from f, unlike
    // coaches, whose terms all use a.
    EXPECT_TRUE(sql.contains(QStringLiteral("a.StaffType=27 and f.EnrollStatus=4 and "
                                            "f.EnrollYear='2024'")))
        << sql.toStdString();
}

// The grades are answered out of order, so only a ranking can produce the expected captions. Both
// halves use the same field list with different grade names.
TEST_F(CountReportTest, GradesRunFromTheHighestDown) {
    currentYear(QStringLiteral("2024"));
    server->answerFields(QStringLiteral("RowKey;Gender;Grade;Education;Num"),
                         rows({"RowKey", "Gender", "Grade", "Education", "Num"},
                              {{"一中", "男", "三级", "", "1"},
                               {"一中", "男", "国际级", "", "1"},
                               {"一中", "女", "荣誉裁判", "", "1"},
                               {"一中", "女", "二级", "", "1"},
                               {"一中", "男", "国家级", "", "1"},
                               {"一中", "女", "一级", "", "1"}}));
    window->BuildJudgeCountTable(QStringLiteral("1001"), 0, QString(), QString(), QString(),
                                 QString());
    // 荣誉裁判 ranks behind 三级. Education is empty in every record, and the table then shows neither
    // an education column nor 其他 for it.
    EXPECT_EQ(document().value(2),
              QStringLiteral("单位|合计|男|女|国际级|国家级|一级|二级|三级|荣誉裁判"));
    // The new answer takes the place of the one above for the same field list; the captions that
    // follow hold no judge grade.
    server->answerFields(QStringLiteral("RowKey;Gender;Grade;Education;Num"),
                         rows({"RowKey", "Gender", "Grade", "Education", "Num"},
                              {{"一中", "男", "中级教练", "大专", "1"},
                               {"一中", "男", "高级教练", "硕士", "1"},
                               {"一中", "女", "国家级教练", "本科", "1"}}));
    window->BuildCoachCountTable(QStringLiteral("1001"), 0, QString(), QString(), QString(),
                                 QString());
    // Education is ranked as well: 大专 is answered first but stands last, after 硕士 and 本科.
    EXPECT_EQ(document().value(2),
              QStringLiteral("单位|合计|男|女|国家级教练|高级教练|中级教练|硕士|本科|大专"));
}

// Eleven sports plus the unit and total columns make thirteen. Together with the four-column table
// above this covers both orientations, though not the exact width at which the page turns.
TEST_F(CountReportTest, OverviewOfManySportsLiesOnItsSide) {
    currentYear(QStringLiteral("2024"));
    server->answerFields(QStringLiteral("fUnitName"), rows({"fUnitName"}, {{"一中"}}));
    QList<QStringList> counts;
    // Each sport counts 1, so the expected row is the same whatever order the sport columns take.
    for (const char *sport :
         {"田径", "游泳", "举重", "体操", "射击", "击剑", "柔道", "拳击", "跳水", "网球", "排球"})
        counts.append({"一中", sport, "1"});
    server->answerFields(QStringLiteral("Unit;Sport;Num"), rows({"Unit", "Sport", "Num"}, counts));
    window->BuildCoachCountOverview(QStringLiteral("1001"), 0, QString(), QString(), QString(),
                                    QString());
    EXPECT_EQ(document().value(3), QStringLiteral("一中|11|1|1|1|1|1|1|1|1|1|1|1"));
    EXPECT_EQ(window->myRVE->Orientation(), 1) << "thirteen columns need the landscape page";
}

// Naming a unit changes the row key from the unit to the sport, which alters both the first
// caption and the selected column.
TEST_F(CountReportTest, CoachTableOfAUnitIsBrokenDownBySport) {
    currentYear(QStringLiteral("2024"));
    server->answerFields(QStringLiteral("RowKey;Gender;Grade;Education;Num"),
                         rows({"RowKey", "Gender", "Grade", "Education", "Num"},
                              {{"田径", "男", "高级", "本科", "2"}}));
    // The fourth argument is the unit. Kind 2 keeps status 4 but takes every year up to the
    // current one, hence <= in the statement.
    window->BuildCoachCountTable(QStringLiteral("1001"), 2, QString(), QStringLiteral("一中"),
                                 QString(), QString());
    const QStringList doc = document();
    EXPECT_EQ(doc.value(0), QStringLiteral("教练员注册人数（审核通过）统计表"));
    // 女 has a column although no woman was counted, while grade and education show only values
    // found in the records.
    EXPECT_EQ(doc.value(2), QStringLiteral("项目|合计|男|女|高级|本科"));
    const QString sql = server->statementWith(QStringLiteral("count(*) as Num"));
    EXPECT_TRUE(sql.contains(QStringLiteral("a.Sport as RowKey"))) << sql.toStdString();
    EXPECT_TRUE(sql.contains(QStringLiteral("a.EnrollStatus=4 and a.EnrollYear<='2024' and "
                                            "a.Unit='一中'")));
}

TEST_F(CountReportTest, TotalsOfTheFramesYearBySport) {
    // This call must come before SetEnrollYear, as it checks the refusal when no year is set.
    window->StandardTotalList("1001", "", "", "", "", "", 11, 1, 0);
    EXPECT_EQ(document(), failurePage(QStringLiteral("系统中尚未设置注册年度！")))
        << "the totals read the year the host set";
    window->myRVE->SetEnrollYear(QStringLiteral("2026"));
    // The answer is matched by a piece of the statement here, not by its field list.
    server->answerSql(QStringLiteral("as GroupKey"),
                      rows({"GroupKey", "Counts", "Male", "Female"}, {{"田径", "5", "3", "2"}}));
    // The fourth argument is SQL text that goes into the condition as it stands, so it has to
    // bring its own leading " and ". The last three numbers choose the athlete type, the grouping
    // and the kind of total.
    window->StandardTotalList("1001", "一中", "", " and a.fxb<>''", "", "", 11, 1, 0);
    const QString sql = server->statementWith(QStringLiteral("as GroupKey"));
    // The year is part of the table name, so another year reads another table and not merely other
    // rows.
    EXPECT_TRUE(sql.contains(QStringLiteral("inner join tbAthlete_Declared_2026 b")))
        << sql.toStdString();
    EXPECT_TRUE(sql.contains(QStringLiteral(
        "b.fOK<>0 and a.AthleteType=11 and a.fDBDW='一中' and a.fxb<>'' group by a.fCSXM")));
    EXPECT_EQ(document().value(0), QStringLiteral("2026年度注册合格运动员人数统计表"));
    // Only a piece of the row is compared, because further columns such as the row number and
    // percentages surround these cells.
    EXPECT_TRUE(document().join('\n').contains(QStringLiteral("田径|5|3|2")))
        << document().join('\n').toStdString();
}

TEST_F(CountReportTest, ChosenUnitAndSportKeepTheirRowsOnly) {
    currentYear(QStringLiteral("2024"));
    server->answerFields(QStringLiteral("fUnitName"), rows({"fUnitName"}, {{"一中"}, {"二中"}}));
    // The key names all six fields of the query, but the records carry only three. The absent
    // fields add no columns to the table.
    server->answerFields(QStringLiteral("RowKey;Gender;RegType;Sport;Review;Num"),
                         rows({"RowKey", "Gender", "Num"}, {{"一中", "女", "4"}}));
    window->BuildYouthRegistrationCounts(QStringLiteral("1001"), 4, QString(),
                                         QStringLiteral("一中"), QStringLiteral("田径"), QString());
    const QStringList doc = document();
    // mid(1) leaves out the heading. The server lists 二中 too, yet only the chosen unit gets a row,
    // and the total covers that row alone.
    EXPECT_EQ(doc.mid(1), (QStringList{"演示体育局  2024年度  单位：一中  项目：田径",
                                       "单位|合计|男|女", "一中|4|0|4", "合计|4|0|4"}))
        << "no row for a unit that was not asked for";
    const QString sql = server->statementWith(QStringLiteral("count(*) as Num"));
    // Kind 4 means Status>=2 here, not the status 4 it means for coaches and judges. Ending the
    // text with "group by" proves that no further term follows the sport.
    EXPECT_TRUE(sql.contains(QStringLiteral(
        "a.fType in (0,1) and a.Status>=2 and a.fDBDW='一中' and a.fCSXM='田径' group by")))
        << sql.toStdString();
}

TEST_F(CountReportTest, TotalsGroupedByUnitSportGradeOrBirthYear) {
    // Ties each grouping number to the SQL column it groups by and to the caption of the second
    // column.
    struct Case {
        int groupBy;
        const char *groupColumn, *caption;
    };
    const Case cases[] = {{0, "a.fDBDW", "单位"},
                          {1, "a.fCSXM", "项目"},
                          {2, "a.FBKDD", "年级"},
                          {3, "left(a.fcsly,4)", "出生年份"}};
    window->myRVE->SetEnrollYear(QStringLiteral("2026"));
    // One answer serves all four calls, since each statement contains "as GroupKey".
    server->answerSql(QStringLiteral("as GroupKey"), rows({"GroupKey", "Counts"}, {{"甲", "5"}}));
    for (const Case &c : cases) {
        // Without clearing, statementWith could find the statement of an earlier pass.
        server->statements.clear();
        window->StandardTotalList("1001", "", "", "", "", "", 0, c.groupBy, 1);
        const QString sql = server->statementWith(QStringLiteral("as GroupKey"));
        EXPECT_TRUE(sql.startsWith(QStringLiteral("select %1 as GroupKey").arg(c.groupColumn)))
            << sql.toStdString();
        // arg replaces both %1 marks, so grouping and ordering must name the same column.
        EXPECT_TRUE(sql.endsWith(QStringLiteral("group by %1 order by %1").arg(c.groupColumn)));
        // Athlete type 0 adds no condition, which shows in "group by" following directly on the
        // declared term. The final argument 1 selects declared athletes and the 申报 heading.
        EXPECT_TRUE(sql.contains(QStringLiteral("b.OP_Flag>=1 and b.fDeclared=1 group by")))
            << "declared athletes of every type";
        EXPECT_EQ(document().value(0), QStringLiteral("2026年度申报运动员人数统计表"));
        // arg fills only a percent sign followed by a digit, so the (%) captions pass unchanged.
        EXPECT_EQ(document().value(1), QStringLiteral("序号|%1|人数|男|女|男(%)|女(%)|首次注册|"
                                                      "年度确认|可参赛")
                                           .arg(QString::fromUtf8(c.caption)));
    }
}

// Kinds 1 and 2 reach back over earlier years, 3 and 4 take the given year only. Odd kinds accept
// status 2 and above, even ones exactly 4, and kind 0 adds no term.
TEST(CountTerms, RegistrationStateByKind) {
    using namespace RegistrationCounts;
    const QString year = QStringLiteral("2024");
    // The index is the kind. Each term starts with " and ", so it can be joined to a condition
    // that already stands.
    const char *coach[] = {"", " and a.EnrollStatus>=2 and a.EnrollYear<='2024'",
                           " and a.EnrollStatus=4 and a.EnrollYear<='2024'",
                           " and a.EnrollStatus>=2 and a.EnrollYear='2024'",
                           " and a.EnrollStatus=4 and a.EnrollYear='2024'"};
    const char *judge[] = {"", " and f.EnrollStatus>=2 and f.EnrollYear<='2024'",
                           " and f.EnrollStatus=4 and f.EnrollYear<='2024'",
                           " and f.EnrollStatus>=2 and f.EnrollYear='2024'",
                           " and f.EnrollStatus=4 and f.EnrollYear='2024'"};
    for (int kind = 0; kind <= 4; ++kind) {
        EXPECT_EQ(personKindTerms(Person::Coach, kind, year), QString::fromUtf8(coach[kind]))
            << kind;
        EXPECT_EQ(personKindTerms(Person::Judge, kind, year), QString::fromUtf8(judge[kind]))
            << kind;
    }
}

// Kind numbers are read per report: 2 gives one heading for a coach overview and quite another for
// qualified athletes.
TEST(CountHeadings, ByKind) {
    using namespace RegistrationCounts;
    EXPECT_EQ(overviewHeading(Person::Coach, 2), QStringLiteral("教练员成功注册人数统计表"));
    EXPECT_EQ(tableHeading(Person::Judge, 3), QStringLiteral("裁判员注册申报人数统计表"));
    EXPECT_EQ(athleteHeading(AthleteCount::DeclaredByUnit, 1),
              QStringLiteral("青少年运动员年度确申报统计表（单位统计）"));
    EXPECT_EQ(athleteHeading(AthleteCount::Qualified, 2),
              QStringLiteral("青少年运动员年度报名参赛人数统计表"));
    EXPECT_EQ(athleteHeading(AthleteCount::Registration, 9),
              QStringLiteral("青少年运动员退役人数统计表"));
    // A kind of -1 gives the general heading that covers both declaration and review.
    EXPECT_EQ(athleteHeading(AthleteCount::Registration, -1),
              QStringLiteral("青少年运动员年度注册申报及审核统计表"));
}

} // namespace
