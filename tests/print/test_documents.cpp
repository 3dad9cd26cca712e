// The documents only the print library makes, built in its window against rows keyed by field
// list: the plan forms with their dates, the gun plan with its counts and sums, the medical card
// new and appended, the staff paper's flavour; and the one-call exports with their fixed
// arguments and the coach-plan dispatch.
#include "../report/generators/FormTestKit.h"
#include "../report/generators/GeneratorTestKit.h"

#include "Paperline.h"
#include "PaperlineDocuments.h"
#include "PaperlineLibrary.h"
#include "Report_form_vcl.h"
#include "Rveframe.h"
#include "SchoolSheets.h"
#include "StaffForm.h"

#include "Oracles.h"
#include "PdfText.h"
#include "RecordingOpener.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>

#include <functional>

using namespace gentest;

namespace {

// A file that cannot be opened gives an empty array, not a failure here, so a missing fixture
// shows up later as a wrong text in the comparison. The bytes are returned as stored because the
// callers depend on their encoding.
QByteArray fixture(const char *name) {
    QFile file(QStringLiteral(ARENA_TEST_DATA "/print/documents/") + QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The library's own window, its server clients replaced by the kit's.
class PrintDocumentsTest : public ::testing::Test {
protected:
    // The library is one instance for the whole process, so the window of an earlier test is quit
    // and its pending events are delivered before a new one is created. Titles, flags and document
    // text of the previous test would otherwise still be there.
    void SetUp() override {
        lib().quitForm();
        QApplication::processEvents();
        lib().createForm();
        w = lib().window();
        ASSERT_NE(w, nullptr);
        w->myRVE->SetPumpMessages(false);
        // Ownership of both clients moves into the frame. The raw pointers taken first let a test
        // set answers and read back the recorded statements, and they hold only as long as the
        // frame keeps these clients.
        auto a = std::make_unique<FieldListClient>();
        auto b = std::make_unique<FieldListClient>();
        server = a.get();
        second = b.get();
        w->myRVE->SetQueryClients(std::move(a), std::move(b));
    }
    void TearDown() override {
        lib().quitForm();
        QApplication::processEvents();
    }
    static PaperlineLibrary &lib() { return PaperlineLibrary::instance(); }
    // The cast is unchecked: the dialogs installed for the test program must be the scripted ones.
    static platform::ScriptedDialogs &dialogs() {
        return static_cast<platform::ScriptedDialogs &>(platform::Dialogs::instance());
    }
    QTextDocument *doc() const { return w->myRVE->rve->document(); }
    QStringList document() const { return dump(doc()); }
    QList<QTextTable *> tables() const { return formtest::tables(doc()); }
    // Walks every block of the document, those inside table cells included, and tests one flag of
    // the policy. A break set on a table's own format instead of on a block is not counted, so the
    // expected numbers below rest on breaks carried by paragraphs.
    int pageBreaks() const {
        int count = 0;
        for (QTextBlock b = doc()->begin(); b.isValid(); b = b.next())
            if (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
                ++count;
        return count;
    }
    // Answers the coach query by its field list, so the staff ID a test passes does not matter for
    // finding the row. With an empty school the plan's heading falls back to the organisation's
    // name, as the weekly plan test shows.
    void coach(const QString &type, const QString &school = QStringLiteral("市体校")) {
        server->answerFields(CoachPlans::coachFields(),
                             rows({"OrgName", "SchoolName", "StaffType", "Sport", "Name"},
                                  {{"演示体育局", school, type, "田径", "李教练"}}));
    }
    // Names are numbered from 1, so athletes(5) ends with 运动员5. A test that wants a plan without
    // athletes leaves this call out, and the query then has no answer.
    void athletes(int count) {
        QList<QStringList> values;
        for (int k = 1; k <= count; ++k)
            values.append({QStringLiteral("运动员%1").arg(k), "2010-03-15", "100米", "160", "50"});
        server->answerFields(CoachPlans::athleteFields(),
                             rows({"name", "birthday", "teamid", "height", "weight"}, values));
    }

    TReportForm *w = nullptr;
    // The two clients record their statements separately. Most answers are set on the first; the
    // staff paper test reads the second to prove that no photo was asked for.
    FieldListClient *server = nullptr;
    FieldListClient *second = nullptr;
};

// The merged cells of a table, each as "row,column rows×columns", row by row.
QStringList mergeSpans(QTextTable *table) {
    QStringList spans;
    for (int r = 0; r < table->rows(); ++r)
        for (int c = 0; c < table->columns(); ++c) {
            // cellAt returns the same merged cell for every position it covers. Comparing the
            // cell's own row and column with r and c keeps just its top left corner, so a cell
            // merged over three rows from 0,0 is listed once, as "0,0 3×1".
            const QTextTableCell cell = table->cellAt(r, c);
            if (cell.row() == r && cell.column() == c &&
                (cell.rowSpan() > 1 || cell.columnSpan() > 1))
                spans << QStringLiteral("%1,%2 %3×%4")
                             .arg(r)
                             .arg(c)
                             .arg(cell.rowSpan())
                             .arg(cell.columnSpan());
        }
    return spans;
}

// ---- plan dates -------------------------------------------------------------------------------

TEST(PlanDates, WeekAndYearLabels) {
    // The fixed day makes the fallback testable. Text that is no date, such as 明天 or the
    // impossible 2024-02-30, takes the week, weekday and stamp of this day, while empty text gives
    // the XXXX placeholders and an empty stamp.
    const QDate today(2026, 12, 18); // a Friday in ISO week 51
    struct Case {
        const char *text, *lesson, *week, *stamp;
    } cases[] = {
        {"2021-01-01", "2020年第53周星期五【2021-01-01】", "2020年第53周", "20210101"},
        {"2024/6/16 08:30:00", "2024年第24周星期天【2024/6/16 08:30:00】", "2024年第24周",
         "20240616"},
        {"20240615", "2024年第24周星期六【20240615】", "2024年第24周", "20240615"},
        {"", "XXXX年第XX周星期X", "XXXX年第XX周", ""},
        {"明天", "2026年第51周星期五【明天】", "2026年第51周", "20261218"},
        {"2024-02-30", "2026年第51周星期五【2024-02-30】", "2026年第51周", "20261218"},
    };
    // The year of the week label is the ISO week's year, not the calendar year: 2021-01-01 lies in
    // week 53 of 2020, so the label says 2020 while the stamp stays 20210101. The lesson text
    // repeats the date exactly as given, time of day included, but the stamp is always reduced to
    // the day.
    for (const Case &c : cases) {
        const CoachPlans::PlanDate d = CoachPlans::planDate(QString::fromUtf8(c.text), today);
        EXPECT_EQ(CoachPlans::lessonDateText(d, QString::fromUtf8(c.text)), c.lesson) << c.text;
        EXPECT_EQ(CoachPlans::weekText(d), c.week) << c.text;
        EXPECT_EQ(d.stamp, c.stamp) << c.text;
    }
    // An empty date takes today's year. A short year is kept as written, so "24" is not widened to
    // 2024, and text after the digits is dropped, as in 2023年.
    const std::pair<const char *, const char *> years[] = {
        {"", "2026"}, {"2024-05-01", "2024"}, {"24", "24"}, {"2023年", "2023"}};
    for (const auto &[date, year] : years)
        EXPECT_EQ(CoachPlans::planYear(QString::fromUtf8(date), today), year) << date;
}

// ---- lesson and weekly plans ----------------------------------------------------------------

TEST_F(PrintDocumentsTest, TheLessonPlanIsASixBySevenGridWithItsMergesAndSpacedTexts) {
    coach("23");
    // The quote in the ID must arrive doubled in the SQL text, which the statement check below
    // looks for as 'S''1'. An undoubled quote would end the string literal early.
    w->BuildLessonPlan("1001", "S'1", "2021-01-01");
    EXPECT_EQ(w->myRVE->PrnTitle(), "课时训练计划-田径-李教练-20210101");
    const QString t = "课的任务", load = "运 动 量  √", end = "结  束  部  分";
    // The dump gives one string for each paragraph or table row, with cells parted by "|", and a
    // merged cell repeats its text in each column and row it covers. So 运 动 量 stands three times
    // in the first row though it is one cell over three columns, and 课的任务 opens three rows.
    EXPECT_EQ(
        document(),
        (QStringList{"市体校教练员课时训练计划", "2020年第53周星期五【2021-01-01】\t教练员:李教练 ",
                     t + "||||" + load + "|" + load + "|" + load, t + "||||大|中|小", t + "||||||",
                     "|准  备  部  分|基  本  部  分|" + end + "|" + end + "|" + end + "|" + end,
                     "训练内容方法时间||||||", "课后小结||||||", " ",
                     "课总训练时数：" + QString(24, ' ') + "教练签名：" + QString(18, ' ') + " "}));
    ASSERT_EQ(tables().size(), 1);
    // Two views of the same merges: the count of merged cells, and their exact places and spans.
    // Changing the grid means changing both, and also the repeated texts in the dump above.
    EXPECT_EQ(formtest::mergedCells(tables()[0]), 6);
    EXPECT_EQ(mergeSpans(tables()[0]),
              (QStringList{"0,0 3×1", "0,1 3×3", "0,4 1×3", "3,3 1×4", "4,3 1×4", "5,1 1×6"}));
    EXPECT_EQ(columnWidth(tables()[0], 0), 30);
    EXPECT_EQ(columnWidth(tables()[0], 6), 30);
    // value(0) gives an empty string when nothing was sent, so a builder that stops early fails
    // the check instead of reading past the list.
    EXPECT_TRUE(server->statements.value(0).contains("a.StaffID='S''1'"));
    EXPECT_TRUE(server->statements.value(0).contains("School..Info_School"));
    EXPECT_TRUE(w->myRVE->rve->isReadOnly());

    w->BuildLessonPlan("1001", "S1", "2021-01-01");
    EXPECT_EQ(tables().size(), 1) << "a second plan replaces the first";
}

// This run combines the fallbacks: a staff type of 27 gives XX in place of the name although the
// row has one, an empty school puts the organisation in the heading, and an empty date leaves XXXX
// and XX in the week label and no stamp in the title.
TEST_F(PrintDocumentsTest, TheWeeklyPlanIsAnEightByFiveGridWithTheDaysWrittenDownwards) {
    coach("27", "");
    w->BuildWeeklyPlan("1001", "S1", "");
    EXPECT_EQ(w->myRVE->PrnTitle(), "周训练计划-田径-XX") << "no coach: no name; no date: no stamp";
    QStringList expected{"演示体育局教练员周训练计划", "XXXX年第XX周\t教练员:XX ",
                         "训练课|训练课|主 要 任 务 及 内 容|时间（分钟）|运动量"};
    // Each day is one cell with a line for each character, followed by four empty cells to write
    // in. With the heading row these seven rows make the eight of the grid.
    for (const char *day : {"一", "二", "三", "四", "五", "六", "日"})
        expected << QStringLiteral("星\n期\n%1||||").arg(QString::fromUtf8(day));
    expected << " "
             << "训练课总数：" + QString(14, ' ') + "训练总时数：" + QString(14, ' ') +
                    "教练签名：" + QString(14, ' ') + " ";
    EXPECT_EQ(document(), expected);
    ASSERT_GT(tables().size(), 0);
    EXPECT_EQ(columnWidth(tables()[0], 1), 60);
}

// No answer is set for the coach query, so each builder finds no row. The title is set once before
// the loop and must survive all four builders: a plan may name the print job only after its coach
// has been found.
TEST_F(PrintDocumentsTest, AMissingCoachGivesTheNoDataPageOnly) {
    w->myRVE->SetPrnTitle("上一份");
    for (auto build : {&TReportForm::BuildLessonPlan, &TReportForm::BuildWeeklyPlan,
                       &TReportForm::BuildAnnualPlan, &TReportForm::BuildAnnualSummary}) {
        // Through std::invoke: GCC 12's vptr check of "(w->*build)" reads the test object from a
        // slot it fills only when the member is virtual, and reports a false type error.
        std::invoke(build, w, "1001", "404", "2024");
        EXPECT_EQ(document(), QStringList{"无此教练员数据 "});
        EXPECT_EQ(w->myRVE->PrnTitle(), "上一份");
        EXPECT_TRUE(w->myRVE->rve->isReadOnly());
    }
}

// ---- annual plan and summary ----------------------------------------------------------------

TEST_F(PrintDocumentsTest, TheAnnualPlanHasSevenSectionsAndFourAthleteTablesAPage) {
    coach("23");
    // Five is one more than the four athlete tables that fit on a page, so the fifth forces the
    // extra break. Seven sections give six breaks, since the first starts the document, and the
    // athletes add the seventh.
    athletes(5);
    w->BuildAnnualPlan("1001", "S1", "2024");
    EXPECT_EQ(w->myRVE->PrnTitle(), "年度训练计划-田径-李教练-2024");
    const QStringList lines = document();
    EXPECT_EQ(lines.count("市体校2024年度教练员年度训练计划"), 7);
    EXPECT_TRUE(lines.contains("三、全年运动员身体素质指标及专项技能成绩目标\t教练员:李教练 "));
    EXPECT_EQ(pageBreaks(), 7) << "six sections and the fifth athlete table on a new page";
    // 4 writing tables, 5 athlete tables, the indicator and the load tables.
    const QList<QTextTable *> t = tables();
    // The indexes below follow from this count. Table 0 is a writing table, 1 to 5 are the
    // athletes, 6 is the indicator table and 7 the load table. Each athlete more or less moves the
    // later indexes by one.
    ASSERT_EQ(t.size(), 11);
    EXPECT_EQ(tableRows(t[1]).value(0),
              "姓名|运动员1|出生年月|2010-03-15|项目|100米|身高|160|体重|50");
    EXPECT_EQ(tableRows(t[1]).value(1), "运动员的现实状态" + QString("|").repeated(9));
    EXPECT_EQ(tableRows(t[0]).value(0), QString("\n\n\n全\n年\n训\n练\n基\n本\n任\n务\n\n\n|"));
    QTextTable *indicator = t[6];
    // The indicator table has six rows plus one for each athlete, which gives 11 here and 6 in the
    // test without athletes. Two heading rows come first, so the fifth athlete stands in row 6.
    EXPECT_EQ(indicator->rows(), 11);
    EXPECT_EQ(tableRows(indicator).value(1), "姓名|现状|目标|现状|目标|现状|目标|现状|目标|现状|"
                                             "目标|输送\n指标");
    EXPECT_EQ(tableRows(indicator).value(6), "运动员5" + QString("|").repeated(11));
    QTextTable *load = t[7];
    EXPECT_EQ(load->rows(), 15);
    EXPECT_EQ(load->columns(), 14);
    EXPECT_TRUE(tableRows(load).value(5).startsWith("阶段划分|阶段划分|准备期"));
    // U+2028 is the line separator that breaks a line inside one paragraph, so these two-line
    // headings each remain a single block in their cell.
    EXPECT_TRUE(
        tableRows(load).value(8).startsWith(QString::fromUtf8("内容\u2028比例|基本\u2028素质|")));
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.last(), "教练签名：" + QString(14, ' ') + " ");
    EXPECT_EQ(lines.count(lines.last()), 1) << "one signature, at the end";
}

// Without athletes one blank athlete table still stands in for them: 4 writing tables, 1 athlete
// table, the indicator and the load table make 7. The indicator table moves up to index 2, and
// just the six breaks between sections remain.
TEST_F(PrintDocumentsTest, AnAnnualPlanWithoutAthletesKeepsAnEmptyTableAndSixRows) {
    coach("23");
    w->BuildAnnualPlan("1001", "S1", "2024");
    const QList<QTextTable *> t = tables();
    ASSERT_EQ(t.size(), 7);
    EXPECT_EQ(tableRows(t[1]).value(0), "姓名||出生年月||项目||身高||体重|");
    EXPECT_EQ(t[2]->rows(), 6);
    EXPECT_EQ(pageBreaks(), 6);
}

TEST_F(PrintDocumentsTest, TheAnnualSummaryIsOnePage) {
    coach("23");
    w->BuildAnnualSummary("1001", "S1", "2024");
    EXPECT_EQ(w->myRVE->PrnTitle(), "年度训练总结-田径-李教练-2024");
    EXPECT_EQ(document(), (QStringList{"市体校2024年度教练员年度训练总结", "教练员:李教练 ",
                                       "训练工作任务目标及完成情况|", "训练计划实施情况|",
                                       "经验体会|", "缺点与不足|", "今后努力方向|", " ",
                                       "教练签名：" + QString(14, ' ') + " "}));
    EXPECT_EQ(pageBreaks(), 0);
}

// ---- gun plan -------------------------------------------------------------------------------

class GunPlanTest : public PrintDocumentsTest {
protected:
    void unit(const QString &gunCounts) {
        // The second athlete count "x" is no number. It is printed as it stands but adds 0 to the
        // sum, so the establishment total is 12.
        server->answerFields(
            GunPlan::unitFields(),
            rows({"OrgName", "UnitName", "GunCounts", "AthleteCounts", "AthleteCounts2", "Manager",
                  "ManagerTele", "Contact", "ContactTele", "Address", "remark"},
                 {{"演示市", "射击队", gunCounts, "12", "x", "张主管", "0571-1", "王经办", "0571-2",
                   "体育路1号", "gun@example.org"}}));
    }
    // Counts keyed by a text of their statement.
    void count(const QString &contained, const QString &value) {
        // A statement is recognised by a piece of its text, so the piece must tell it from its
        // neighbours: fSFYXD<>0 and fSFYXD=0 differ in the operator alone. An empty value is a row
        // with an empty cell, which is a different case from a query without rows.
        server->answerSql(contained, rows({"Counts"}, {{value}}));
    }
};

// The sums to follow: 8 and 5 athletes make 13, and 15 usable and 3 scrapped guns make 18. The
// difference is the quota of 20 less the 15 usable ones, so 5; scrapped guns do not count against
// the quota. Ammunition is printed with two decimals, 1.5 as 1.50 and 2.346 as 2.35, and an empty
// gun count is printed as 0.
TEST_F(GunPlanTest, TheOrderPlanIsATwelveByNineGridWithItsTotalsAndFormats) {
    unit("20");
    count("fSFYXD<>0", "8");
    count("fSFYXD=0", "5");
    count("Status=0", "15");
    count("Status>0", "3");
    // The key spells out plan type, unit, year and origin in the order of the statement. This also
    // pins the builder's filter: a dropped or reordered condition would no longer match and the
    // expected figure would be missing.
    count("PlanType=0 and UnitName='射击队' and EnrollYear='2024' and Madein='进口'", "4");
    count("PlanType=0 and UnitName='射击队' and EnrollYear='2024' and Madein='国产'", "");
    count("PlanType=1 and UnitName='射击队' and EnrollYear='2024' and Madein='进口'", "1.5");
    count("PlanType=1 and UnitName='射击队' and EnrollYear='2024' and Madein='国产'", "2.346");
    // Set to the opposite first, so that the check for false after the build proves that the
    // builder resets it.
    w->myRVE->NoPageDecoration = true;
    w->BuildGunOrderPlan("1001", "射击队", "2024");
    const QString title = "2024年度演示市射击运动枪弹订购计划明细表";
    EXPECT_EQ(w->myRVE->PrnTitle(), title);
    const QString athletes = "运\n动\n员\n编\n制", present = "现有\n运\n动\n员\n人数",
                  guns = "现\n有\n枪\n支\n数量";
    const QString a =
        "地（市）体育行政主管部门意见：\n\n\n\n\n\n\n(公章)    \n________年____月____日";
    const QString b = "地（市）公安机关审查意见：\n\n\n\n\n\n\n(公章)    \n________年____月____日";
    EXPECT_EQ(
        document(),
        (QStringList{title, "申请单位：射击队\t\t\t\t\t\t\t________年____月____日",
                     athletes + "|专业队编制(人)|12|" + present + "|专业运动员(人)|8|" + guns +
                         "|堪用(支)|15",
                     athletes + "|业余队编制(人)|x|" + present + "|业余运动员(人)|5|" + guns +
                         "|报废(支)|3",
                     athletes + "|合计(人)|12|" + present + "|合计(人)|13|" + guns + "|合计(支)|18",
                     "运动枪支配置总额\n(支)|运动枪支配置总额\n(支)|20|20|20|差额(支)|差额(支)|5|5",
                     "订购进口枪支合计\n(支)|订购进口枪支合计\n(支)|4|4|4|订购进口子弹合计\n(万发)|"
                     "订购进口子弹合计\n(万发)|1.50|1.50",
                     "订购国产枪支合计\n(支)|订购国产枪支合计\n(支)|0|0|0|订购国产子弹合计\n(万发)|"
                     "订购国产子弹合计\n(万发)|2.35|2.35",
                     "主管人姓名|主管人姓名|张主管|张主管|张主管|联系电话|联系电话|0571-1|0571-1",
                     "经办人姓名|经办人姓名|王经办|王经办|王经办|联系电话|联系电话|0571-2|0571-2",
                     "单位地址|单位地址" + QString("|体育路1号").repeated(7),
                     "E-mail|E-mail" + QString("|gun@example.org").repeated(7),
                     QString("订购计划明细（附表）|").repeated(8) + "订购计划明细（附表）",
                     QString(a + "|").repeated(5) + QString(b + "|").repeated(3) + b}));
    EXPECT_FALSE(w->myRVE->NoPageDecoration) << "the plan prints its time line and page numbers";
    EXPECT_TRUE(w->myRVE->rve->isReadOnly());
    EXPECT_EQ(w->myRVE->rve->textCursor().position(), 0);
}

// A count of 0 and a query without rows must look different on paper, "0" or "0.00" against an
// empty cell, though both enter the sums as 0. With a quota of 7 and no rows the difference is
// therefore 7, and a quota of "abc" gives 0.
TEST_F(GunPlanTest, EmptyCountsAndAnUnknownUnit) {
    struct Case {
        const char *gunCounts;
        bool rows;
        const char *row0, *row3, *row4, *row5;
    } cases[] = {
        // Counts of no athletes, no guns and no plan lines; a total that is no number.
        {"abc", true, "|0|", "|0|0", "|0|0|0|", "|0.00|0.00"},
        // Queries without rows leave their cells empty and count 0.
        {"7", false, "|专业运动员(人)||", "|7|7", "订购进口枪支合计\n(支)|||", "(万发)||"},
    };
    for (const Case &c : cases) {
        // Both maps are emptied so that no count of the previous case answers the next one. The
        // statements are left alone, because the total at the end of the test runs over all the
        // builds.
        server->byFields.clear();
        server->bySql.clear();
        unit(QString::fromLatin1(c.gunCounts));
        if (c.rows)
            server->answerFields("Counts", rows({"Counts"}, {{"0"}}));
        w->BuildGunOrderPlan("1001", "射击队", "2024");
        const QStringList d = document();
        // The dump starts with the title and the unit line, so table row n is at index n + 2: d[2]
        // is row 0 and d[7] is row 5. Eight entries are the least that these reads need.
        ASSERT_GE(d.size(), 8) << c.gunCounts;
        EXPECT_TRUE(d[2].contains(c.row0)) << d[2].toStdString();
        EXPECT_TRUE(d[5].endsWith(c.row3)) << d[5].toStdString();
        EXPECT_TRUE(d[6].contains(c.row4)) << d[6].toStdString();
        EXPECT_TRUE(d[7].endsWith(c.row5)) << d[7].toStdString();
    }
    // Dropping the answers also drops the unit's row. The builder must then stop after that first
    // query, which makes 2 × 9 + 1 = 19 statements: a full plan asks once for the unit and eight
    // times for counts.
    server->byFields.clear();
    w->BuildGunOrderPlan("1001", "无此单位", "2024");
    EXPECT_EQ(document(), QStringList{"读取单位信息失败！ "});
    EXPECT_EQ(w->myRVE->PrnTitle(), "2024年度演示市射击运动枪弹订购计划明细表")
        << "the title of the last plan stays";
    EXPECT_EQ(server->statements.size(), 19) << "two plans of nine queries, then one";
}

// ---- medical card ---------------------------------------------------------------------------

class MedicalCardTest : public PrintDocumentsTest {
protected:
    void athlete(const QString &id, const QString &name) {
        // The closing quote belongs to the key, so the answer for A1 cannot also match a longer ID
        // that begins the same way.
        server->answerSql(QStringLiteral("fglid='%1'").arg(id),
                          rows({"fglid", "fxm", "fxb", "fcsly", "fcsxm", "fcxsj", "fQG"},
                               {{id, name, "男", "2008-04-02", "田径", "2019-09", "浙江杭州"}}));
    }
    void section(const char *field, const QString &date, const QString &stored) {
        // The path is built by the same function the card uses, so stored text and request agree
        // on its form. The result is dereferenced without a check, so the date given here must be
        // one that yields a path. Organisation 1001 and athlete A1 are fixed.
        const QString path =
            *MedicalCard::sectionPath(QString::fromLatin1(field), "1001", "A1", date);
        server->answerFunction("APP_Get_Image " + path, rows({"photo"}, {{stored}}));
    }
};

// One card covers the ways a section can arrive: UTF-8 with a byte order mark, GBK, text that is
// not Base64, and no answer at all. The first two must be shown as readable lines without the
// mark; the last two leave a blank cell and no error. Each text is repeated five times in the dump
// because its cell spans five columns.
TEST_F(MedicalCardTest, ANewCardShowsTheSectionsLineByLine) {
    athlete("A1", "赵一鸣");
    QString mime = QString::fromLatin1(fixture("complaint-utf8-bom.txt").toBase64());
    // Position 8 lies between two groups of four Base64 characters. The decoder has to skip the
    // line break; a strict one would refuse the whole text and leave the section blank.
    mime.insert(8, QStringLiteral("\r\n")); // the server may wrap its Base64 text
    section("Described", "2024-05-01", mime);
    section("Diagnose", "2024-05-01", QString::fromLatin1(fixture("diagnosis-gbk.txt").toBase64()));
    section("Special", "2024-05-01", QStringLiteral("这不是Base64!"));
    w->BuildMedicalRecordCard("1001", "A1", "2024-05-01", true);
    EXPECT_EQ(w->myRVE->PrnTitle(), "运动员医疗记录卡-赵一鸣-2024-05-01");
    EXPECT_EQ(document(),
              (QStringList{
                  "运 动 员 医 疗 记 录 卡 ", "运动员：赵一鸣\t日期：2024-05-01 ",
                  "姓名|赵一鸣|性别|男|生日|2008-04-02", "项目|田径|从训时间|2019-09|籍贯|浙江杭州",
                  "主诉" + QString("|咳嗽三天\n夜间加重\n伴有低热\n ").repeated(5),
                  "检查" + QString("| ").repeated(5), "特殊检查" + QString("| ").repeated(5),
                  "生化检查" + QString("| ").repeated(5),
                  "诊断及处理意见" + QString("|右膝关节肿胀\n建议冰敷\n ").repeated(5),
                  "对训练计划的建议" + QString("| ").repeated(5)}));
    // One call for each of the six sections, including those without an answer. The path parts are
    // separated by slashes, with the condition as the third part.
    EXPECT_EQ(server->calls.size(), 6);
    EXPECT_EQ(server->calls.value(0),
              "APP_Get_Image tbAthlete_Medical/Described/OrgID='1001' and AthleteID='A1' and "
              "TrainingDate='2024-05-01'/");
    EXPECT_TRUE(w->myRVE->NoPageDecoration);
    EXPECT_TRUE(w->myRVE->rve->isReadOnly());
    // The next report, here a query table of given rows, prints its page numbers again.
    const QJsonArray rows = gentest::rows({"name"}, {{"周七"}});
    // The medical card switches the page decoration off on the frame that all reports share. Each
    // later report has to switch it on again itself, or it would print without page numbers after
    // a card.
    w->StandardTableFromRows(&rows, "name", "姓名", "80", {}, "名单", {}, {}, 0, 0, 30);
    EXPECT_FALSE(w->myRVE->NoPageDecoration);
}

// The last argument decides between a new document, true, and an appended card, false. Each
// appending call sets its page break before it looks for the athlete, so three calls give three
// breaks although the one for A404 adds no table. The print title belongs to the document and
// stays that of the first card, whatever athlete or date follows.
TEST_F(MedicalCardTest, AppendedCardsFollowOnNewPagesAndKeepTheFirstTitle) {
    athlete("A1", "赵一鸣");
    athlete("A2", "钱二");
    w->BuildMedicalRecordCard("1001", "A1", "2024-05-01", true);
    w->BuildMedicalRecordCard("1001", "A1", "2024-06-01", false);
    w->BuildMedicalRecordCard("1001", "A2", "2024-06-01", false);
    w->BuildMedicalRecordCard("1001", "A404", "2024-06-01", false);
    EXPECT_EQ(tables().size(), 3);
    EXPECT_EQ(pageBreaks(), 3) << "a card that found no athlete leaves its page break only";
    EXPECT_EQ(document().count("运 动 员 医 疗 记 录 卡 "), 3);
    EXPECT_TRUE(document().contains("运动员：钱二\t日期：2024-06-01 "));
    EXPECT_EQ(w->myRVE->PrnTitle(), "运动员医疗记录卡-赵一鸣-2024-05-01");
    EXPECT_TRUE(w->myRVE->rve->isReadOnly());
}

// Unlike the coach plans, the card sets its title even when the athlete is not found, so the name
// between the hyphens is empty. In both halves of the test the builder must stop before it asks
// for a section. A date with a slash would add parts to the slash-separated path, so it is refused
// with a message.
TEST_F(MedicalCardTest, AMissingAthleteAndADateThatWouldSplitThePath) {
    w->BuildMedicalRecordCard("1001", "A404", "2024-05-01", true);
    EXPECT_EQ(document(), QStringList{"读取运动员数据失败！ "});
    EXPECT_EQ(w->myRVE->PrnTitle(), "运动员医疗记录卡--2024-05-01");
    EXPECT_TRUE(server->calls.isEmpty());

    athlete("A1", "赵一鸣");
    w->BuildMedicalRecordCard("1001", "A1", "2024/05/01", true);
    EXPECT_EQ(document(), QStringList{"训练日期不能包含“/”！ "});
    EXPECT_TRUE(server->calls.isEmpty()) << "nothing is sent";
    EXPECT_TRUE(w->myRVE->rve->isReadOnly());
}

// ---- staff paper ----------------------------------------------------------------------------

TEST_F(PrintDocumentsTest, TheStaffPaperTakesTheIdWholeAndKeepsItsTitle) {
    server->answerFields(StaffForm::personFields(),
                         rows({"OrgName", "StaffType", "Name", "EnrollStatus"},
                              {{"演示: 体育局", "23", "王, 芳", "2"}}));
    struct Case {
        void (*call)(const char *, const char *, int);
        const char *title;
    } cases[] = {
        {PrnCoachPaper, "演示: 体育局体育教练员资料表-王, 芳"},
        {PrnCoachPaper_Enroll, "演示: 体育局体育教练员注册登记表-王, 芳"},
    };
    for (const Case &c : cases) {
        // Cleared for each export, so that the statements found below come from this call. The
        // second client is not cleared: its check covers both exports, which pass 0 as the last
        // argument and so must not ask for a photo.
        server->statements.clear();
        c.call("1001", "S1_2021", 0);
        EXPECT_EQ(w->myRVE->PrnTitle(), c.title) << "the print library keeps the title as built";
        EXPECT_TRUE(server->statementWith("from Info_Staff a").contains("a.StaffID='S1_2021'"));
        EXPECT_TRUE(server->statementWith("Info_Staff_Resume").contains("StaffID='S1_2021'"));
        EXPECT_TRUE(second->statementWith("PhotoType").isEmpty());
    }
    EXPECT_EQ(document().filter("体育教练员注册登记表（续）").size(), 1)
        << "the enrolment continues";
}

// ---- one-call exports -----------------------------------------------------------------------

TEST_F(PrintDocumentsTest, EachExportReachesItsBuilderWithItsFixedArguments) {
    // Just enough data for each builder to get past its first query. The athlete answer is keyed
    // by "fglid=" alone, so it serves the athlete forms and the medical card alike.
    server->answerFields(StaffForm::personFields(),
                         rows({"OrgName", "StaffType", "Name"}, {{"演示体育局", "23", "王芳"}}));
    server->answerSql("fglid=",
                      rows({"OrgName", "fxm", "SchoolName"}, {{"演示体育局", "赵一鸣", "市体校"}}));
    server->answerFields(GunPlan::unitFields(), rows({"OrgName"}, {{"演示市"}}));
    const QString earlier = QStringLiteral("前一份文档");
    // The flags of 256 and 257 show that an export reads the lowest byte alone: 256 counts as 0
    // and 257 as 1. In the school form's WithNext call 257 therefore appends and 256 leaves the
    // caret where it is, while the approval form's 1 and 1 append and move it to the top. The
    // medical card works the other way round: its flag means a new document, so 256 appends.
    struct Case {
        const char *name;
        std::function<void()> call;
        const char *statementHolds; // in the first statement of the export
        bool keepsEarlier, caretAtTop;
    } cases[] = {
        {"PrnAthletePaper", [] { PrnAthletePaper("1001", "A1", 256); }, "fglid='A1'", false, true},
        {"PrnAthletePaper_WithNext", [] { PrnAthletePaper_WithNext("1001", "A1", 0, 1, 0); },
         "fglid='A1'", true, false},
        {"PrnAthletePaper_School", [] { PrnAthletePaper_School("1001", "A1", 0); }, "A1", false,
         true},
        {"PrnAthletePaper_School_WithNext",
         [] { PrnAthletePaper_School_WithNext("1001", "A1", 0, 257, 256); }, "A1", true, false},
        {"PrnAthletePaper_School_Approve", [] { PrnAthletePaper_School_Approve("1001", "A1", 0); },
         "A1", false, true},
        {"PrnAthletePaper_School_Approve_WithNext",
         [] { PrnAthletePaper_School_Approve_WithNext("1001", "A1", 0, 1, 1); }, "A1", true, true},
        {"PrnCoachPaper", [] { PrnCoachPaper("1001", "S1", 0); }, "a.StaffID='S1'", false, true},
        {"Print_Medical_Paper", [] { Print_Medical_Paper("1001", "A1", "2024-05-01", 256); },
         "fglid='A1'", true, false},
        {"Print_Gun_Paper", [] { Print_Gun_Paper("1001", "射击队", "2024"); }, "UnitName='射击队'",
         false, true},
    };
    for (const Case &c : cases) {
        // A known line is put into a fresh document before each call. Whether it is still there
        // afterwards tells an appending export from a replacing one.
        w->myRVE->InitNewPaper(earlier);
        w->myRVE->AddTextLineToPaper(earlier, 0, 0);
        server->statements.clear();
        c.call();
        EXPECT_TRUE(server->statements.value(0).contains(QString::fromUtf8(c.statementHolds)))
            << c.name << ": " << server->statements.value(0).toStdString();
        EXPECT_EQ(document().contains(earlier), c.keepsEarlier) << c.name;
        // Compared in both directions: an export that should leave the caret down in the document
        // fails just as one that should return it to the top.
        EXPECT_EQ(w->myRVE->rve->textCursor().position() == 0, c.caretAtTop) << c.name;
    }
}

TEST_F(PrintDocumentsTest, TheRegisterListsAndTotalsTakeTheHostsArguments) {
    w->SetEnrollYear("2024");
    server->statements.clear();
    // The year set on the window ends up in the table name, tbAthlete_Declared_2024, and the
    // unit's name in the condition. With the year emptied again the same export builds a failure
    // page instead of a table.
    Print_Standard_TotalList("1001", "一中", "田径", "", "注册合格人数", "", 0, 1, 0);
    EXPECT_TRUE(server->statementWith("a.fDBDW='一中'").contains("tbAthlete_Declared_2024"))
        << server->statements.join('\n').toStdString();
    w->SetEnrollYear("");
    Print_Standard_TotalList("1001", "", "", "", "", "", 0, 1, 0);
    EXPECT_EQ(document(), failurePage("系统中尚未设置注册年度！"))
        << "the totals need the year of ReportSetEnrollYear";

    server->answerSql("Enabled>0", rows({"OrgID", "EnrollYear"}, {{"1001", "2024"}}));
    // The window's year is still empty here, and both list exports must nevertheless send their
    // query. The host's own title, 名册, is taken over unchanged as the print title.
    for (const bool paged : {false, true}) {
        server->statements.clear();
        if (paged)
            Print_Standard_AthleteList_PageBreak("1001", "一中", "田径", "", "", "名册", 0, 0,
                                                 "fcsxm");
        else
            Print_Standard_AthleteList("1001", "一中", "田径", "", "", "名册", 0, 0);
        EXPECT_FALSE(server->statementWith("a.fCSXM='田径'").isEmpty()) << paged;
        EXPECT_EQ(w->myRVE->PrnTitle(), "名册") << paged;
    }
}

TEST_F(PrintDocumentsTest, AQueryTableAppendsByTheLowestByteOfItsFlag) {
    server->answerSql("from results", rows({"name", "score"}, {{"王五", "10.5"}}));
    const QString earlier = QStringLiteral("前一份文档");
    // 256 has a lowest byte of 0 and replaces the document; 257 has 1 and appends. The table
    // itself must appear in both cases, with the row number 1 placed before the queried cells.
    for (const auto &[append, keeps] : {std::pair{256, false}, std::pair{257, true}}) {
        w->myRVE->InitNewPaper(earlier);
        w->myRVE->AddTextLineToPaper(earlier, 0, 0);
        StandardTable("select name,score from results", "name;score", "姓名;成绩", "80;60", "",
                      "查询成绩", "", "", append, 0, 30);
        EXPECT_EQ(document().contains(earlier), keeps) << append;
        EXPECT_TRUE(document().contains(QStringLiteral("1|王五|10.5")))
            << document().join('\n').toStdString();
    }
}

// Each export that forwards to the window reaches its own operation.
TEST_F(PrintDocumentsTest, EachForwardingExportReachesItsWindowOperation) {
    server->answerSql("from results", rows({"name", "score"}, {{"王五", "10.5"}}));
    TRVE_Frame &f = *w->myRVE;
    const auto caretAtTop = [&f] { return f.rve->textCursor().position() == 0; };
    // Each case pairs a call with a check of the state that this call alone should change. The two
    // title exports also check that the print title is still 原标题, so a call forwarded to the wrong
    // setter does not pass.
    struct Case {
        const char *name;
        std::function<void()> call;
        std::function<bool()> reached;
    } cases[] = {
        {"ReportSetTitle", [] { ReportSetTitle("表格标题"); },
         [&f] { return f.ReportTitle() == "表格标题" && f.PrnTitle() == "原标题"; }},
        {"ReportShowString", [] { ReportShowString("显示文字"); },
         [&f] { return f.ReportTitle() == "显示文字" && f.PrnTitle() == "原标题"; }},
        {"ReportSetPrnTitle", [] { ReportSetPrnTitle("打印: 标题"); },
         [&f] { return f.PrnTitle() == "打印: 标题"; }},
        {"ReportSetEnrollYear", [] { ReportSetEnrollYear("2023"); },
         [&f] { return f.EnrollYear() == "2023"; }},
        {"SetPageOrientation", [] { SetPageOrientation(1); },
         [&f] { return f.Orientation() == 1; }},
        {"SetDetailsPageOrientation", [] { SetDetailsPageOrientation(1); },
         [&f] { return f.Orientation() == 0; }},
        {"SetNotShowKeyCells", [] { SetNotShowKeyCells(); }, [&f] { return f.KeyCellsHidden(); }},
        {"StandardTableWithNext",
         [] {
             StandardTableWithNext("select name,score from results", "name;score", "姓名;成绩",
                                   "80;60", "", "续表", "", "", 1, 0, 30);
         },
         [&] { return !caretAtTop() && document().contains(QStringLiteral("续表")); }},
        {"ReportMoveToTop", [] { ReportMoveToTop(); }, caretAtTop},
    };
    for (const Case &c : cases) {
        // The state is put back before each call so that the effect of one case cannot satisfy the
        // next. The order matters for the orientation: SetPageOrientation leaves 1, and the case
        // after it expects 0, so it also relies on the page orientation being back at 0 by then.
        f.InitNewPaper(QStringLiteral("原标题"));
        f.AddTextLineToPaper(QStringLiteral("前一份文档"), 0, 0);
        f.SetReportTitle(QString());
        f.SetEnrollYear(QString());
        f.ShowKeyCells();
        c.call();
        EXPECT_TRUE(c.reached()) << c.name;
    }
}

// ---- appended papers -------------------------------------------------------------------------

// The pages of a PDF as pdftotext reads them, blanks and line breaks removed.
QStringList pdfPages(const QString &file) {
    // Two pages come as "a\fb\f" and split into three parts, the last one empty. Just that one
    // part is removed, so a blank page at the end of the PDF is still counted and fails the page
    // checks.
    QStringList pages = arena::test::pdfText(file).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast(); // pdftotext ends every page with a form feed
    // The layout puts blanks and line breaks between and inside the words. With all of them
    // removed a label and its value are joined, so the texts to look for must be written without
    // blanks as well, as in 姓名赵一鸣.
    for (QString &page : pages)
        page.remove(QRegularExpression(QStringLiteral("\\s")));
    return pages;
}

TEST_F(PrintDocumentsTest, AnAppendedPaperFollowsTheDocumentOnPagesOfItsOwn) {
    ARENA_REQUIRE_ORACLE("pdftotext");
    for (const auto &[id, name] : {std::pair{"A1", "赵一鸣"}, std::pair{"A2", "钱二"}})
        server->answerSql(
            QStringLiteral("a.fglid='%1'").arg(QString::fromLatin1(id)),
            rows({"fglid", "fxm", "OrgName", "SchoolName"}, {{id, name, "演示体育局", "市体校"}}));
    server->answerSql("from results", rows({"name", "score"}, {{"王五", "10.5"}}));
    // The blank and the "and" before the column set this key apart from a.fglid='A2' above, so the
    // card's own query gets its own row.
    server->answerSql(" and fglid='A2'", rows({"fglid", "fxm"}, {{"A2", "钱二"}})); // the card's
    const QString first = QStringLiteral("姓名赵一鸣"); // the first form's name cell
    struct Case {
        const char *name;
        std::function<void()> first, next;
        const char *nextShows;
    } cases[] = {
        {"PrnAthletePaper_WithNext", [] { PrnAthletePaper("1001", "A1", 0); },
         [] { PrnAthletePaper_WithNext("1001", "A2", 0, 1, 0); }, "姓名钱二"},
        {"PrnAthletePaper_School_WithNext", [] { PrnAthletePaper_School("1001", "A1", 0); },
         [] { PrnAthletePaper_School_WithNext("1001", "A2", 0, 1, 0); }, "姓名钱二"},
        {"PrnAthletePaper_School_Approve_WithNext",
         [] { PrnAthletePaper_School_Approve("1001", "A1", 0); },
         [] { PrnAthletePaper_School_Approve_WithNext("1001", "A2", 0, 1, 1); }, "姓名钱二"},
        {"StandardTableWithNext", [] { PrnAthletePaper("1001", "A1", 0); },
         [] {
             StandardTableWithNext("select name,score from results", "name;score", "姓名;成绩",
                                   "80;60", "", "续表", "", "", 1, 0, 30);
         },
         "1王五10.5"},
        {"Print_Medical_Paper", [] { PrnAthletePaper("1001", "A1", 0); },
         [] { Print_Medical_Paper("1001", "A2", "2024-06-01", 0); },
         "运动员医疗记录卡运动员：钱二"},
    };
    arena::test::RecordingOpener opener;
    QTemporaryDir folder;
    for (const Case &c : cases) {
        // The first call starts a new document, which makes the cases independent of each other
        // although they share one window. The second call appends to it.
        c.first();
        c.next();
        const QString pdf = folder.filePath(QString::fromLatin1(c.name) + ".PDF");
        // The answer has to be queued before the save, which asks for the file name through the
        // scripted dialogs and writes the PDF to that path.
        dialogs().nextAnswer(pdf);
        ReportSaveToPDF();
        const QStringList pages = pdfPages(pdf);
        EXPECT_EQ(pages.size(), 2) << c.name << ": " << pages.join("\n----\n").toStdString();
        // The page count is an EXPECT so that the remaining cases still run; skipping here keeps
        // the index 1 below inside the list.
        if (pages.size() != 2)
            continue;
        const QString next = QString::fromUtf8(c.nextShows);
        // The four checks work as a pair: each page must show its own paper and must not show the
        // other's. A next paper that began at the foot of the first page would fail even though
        // the text is all there.
        EXPECT_TRUE(pages[0].contains(first)) << c.name << ": " << pages[0].toStdString();
        EXPECT_TRUE(pages[1].contains(next)) << c.name << ": " << pages[1].toStdString();
        EXPECT_FALSE(pages[0].contains(next)) << c.name;
        EXPECT_FALSE(pages[1].contains(first)) << c.name;
    }
}

// One athlete's team join and leave application, every field filled as a school fills it, with
// the photo and all three joining opinions, prints on one page; the next athlete's on the next.
TEST_F(PrintDocumentsTest, EachTeamApplicationStandsWholeOnOnePage) {
    ARENA_REQUIRE_ORACLE("pdftotext");
    // The row for the answer is built in the order of this list, so a field added to the form
    // arrives as an empty value unless it is also given below.
    const QStringList fields = SchoolSheets::applicationFields().split(';');
    const QString filled = QStringLiteral(
        "foldxm=赵明;fxb=男;fcsly=2010-03-15;fcxsj=2021-09-01;fQG=演示省演示市;fcsxm=田径;"
        "GroupName=短跑组;fCSDD=演示省演示市城关区;ClassName=初二(3)班;fBKDD=2021级;"
        "fXJLXM=王建华;sportlevel=二级运动员;fromUnit=演示市第一中学;fromUnitMaster=李教练;"
        "FromCounty=城关镇;fFKBCS=演示市城关区和平路01号;fFKBH=HH0001;fJZXM=赵建国;"
        "fJZDW=演示市供电公司;fJZSJ=13900000001;fJTDZ=演示市城关区和平路01号;"
        "SchoolName=演示市体育运动学校;AdminMode=1;ApproveStatus=7;CultureResult=92");
    const std::pair<const char *, const char *> athletes[] = {{"A1", "赵一鸣"}, {"A2", "钱二"}};
    for (const auto &[id, name] : athletes) {
        // The map begins with the athlete's ID and name, and the shared values are added after
        // them. The shared text must therefore not contain fglid or fxm, or both athletes would
        // become the same.
        QMap<QString, QString> values{{"fglid", id}, {"fxm", name}};
        for (const QString &pair : filled.split(';'))
            values.insert(pair.section('=', 0, 0), pair.section('=', 1));
        QStringList row;
        for (const QString &f : fields)
            row << values.value(f);
        server->answerSql(QStringLiteral("a.fglid='%1'").arg(QString::fromLatin1(id)),
                          rows(fields, {row}));
    }
    // The photo is keyed by its field list and not by an athlete. The third argument of 1 in the
    // calls below asks for it; the picture is 300 by 400 so that it takes up real space on the
    // page.
    server->answerFields("fglid;pageno;AttachmentPic",
                         rows({"fglid", "PageNo", "AttachmentPic"},
                              {{"A1", "0", formtest::jpegBase64(QSize(300, 400))}}));
    PrnAthletePaper_School_Approve("1001", "A1", 1);
    PrnAthletePaper_School_Approve_WithNext("1001", "A2", 1, 1, 1);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("申请表.PDF"));
    arena::test::RecordingOpener opener;
    dialogs().nextAnswer(pdf);
    ReportSaveToPDF();

    const QStringList pages = pdfPages(pdf);
    // An ASSERT, since the loop below reads pages 0 and 1 directly. A third page would mean that
    // one of the filled forms ran over its end.
    ASSERT_EQ(pages.size(), 2) << pages.join("\n----\n").toStdString();
    QStringList shown;
    for (const char *label : {"演示市体育运动学校运动员进队/离队申请表",
                              "资料类别：体校运动员",
                              "姓名",
                              "曾用名",
                              "性别",
                              "出生年月",
                              "入校时间",
                              "籍贯",
                              "训练项目",
                              "训练组别",
                              "出生地点",
                              "就读班级",
                              "学籍年级",
                              "现教练姓名",
                              "运动员等级",
                              "选送学校",
                              "选送教练",
                              "选送镇区",
                              "户口地址",
                              "家长姓名",
                              "户口本号",
                              "家长单位",
                              "家长电话",
                              "家庭地址",
                              "体检情况",
                              "血压",
                              "胸透",
                              "心脏",
                              "肝功能",
                              "体检评定",
                              "形态机能",
                              "骨龄",
                              "身高",
                              "体重",
                              "指距",
                              "神经类型",
                              "综合评定",
                              "教练员意见",
                              "请审批",
                              "科研所(室)意见",
                              "教务科意见",
                              "入校文化成绩:92分",
                              "训练科意见",
                              "校领导意见",
                              "离队原因",
                              "教练签名：年月日",
                              "签名：年月日",
                              "第1页/共2页"})
        shown << QString::fromUtf8(label);
    // Three fields are left out because they are not checked as plain values. The culture result,
    // for example, is printed with its label and unit and is already in the list above as
    // 入校文化成绩:92分.
    for (const QString &pair : filled.split(';'))
        if (!pair.startsWith(QStringLiteral("AdminMode")) &&
            !pair.startsWith(QStringLiteral("ApproveStatus")) &&
            !pair.startsWith(QStringLiteral("CultureResult")))
            shown << pair.section('=', 1);
    for (int p = 0; p < 2; ++p) {
        const QString page = pages[p];
        const auto own = [&athletes](int a) {
            return QStringLiteral("管理号：%1").arg(QString::fromLatin1(athletes[a].first));
        };
        EXPECT_TRUE(page.contains(own(p)) && page.contains(athletes[p].second))
            << "page " << p + 1 << ": " << page.toStdString();
        EXPECT_FALSE(page.contains(own(1 - p))) << "page " << p + 1;
        // The text is taken by copy because the page label is changed for the second page: 第1页/共2页
        // becomes 第2页/共2页. The other labels do not contain 第1页 and are looked for unchanged on
        // both pages.
        for (QString text : shown) {
            if (p == 1)
                text.replace(QStringLiteral("第1页"), QStringLiteral("第2页"));
            EXPECT_TRUE(page.contains(text)) << "page " << p + 1 << ": " << text.toStdString();
        }
    }
}

// ---- coach-plan dispatch --------------------------------------------------------------------

TEST_F(PrintDocumentsTest, CoachPlanKindsBuildTheirPlanAndOfferTheWordSave) {
    coach("23");
    // Kinds 1, 2, 3 and 5 each build a plan; 0, 4, 6 and 7 build none. The dates show the endings
    // of the titles: the annual plan takes the year, the weekly plan the full stamp, and the
    // lesson plan without a date has no ending at all.
    struct Case {
        int kind;
        const char *date, *title; // none: no plan and no save
    } cases[] = {
        {1, "2024-05-01", "年度训练计划-田径-李教练-2024"},
        {2, "2021-01-01", "周训练计划-田径-李教练-20210101"},
        {3, "", "课时训练计划-田径-李教练"},
        {5, "", "年度训练总结-田径-李教练-"},
        {4, "", nullptr},
        {6, "", nullptr},
        {7, "", nullptr},
        {0, "", nullptr},
    };
    for (const Case &c : cases) {
        // A neutral title and the number of dialogs so far are the starting point for each case.
        // Reading the dialogs from that number on leaves out those of earlier cases.
        w->myRVE->SetPrnTitle("之前");
        const qsizetype before = dialogs().shown().size();
        lib().createCoachPlan("1001", "S1", QString::fromUtf8(c.date), c.kind);
        const auto shown = dialogs().shown().mid(before);
        if (!c.title) {
            EXPECT_EQ(w->myRVE->PrnTitle(), "之前") << c.kind;
            // Other dialogs are allowed for a kind without a plan; what must not come is an offer
            // to save, since the document would not be the plan asked for.
            for (const auto &s : shown)
                EXPECT_NE(s.kind, platform::ScriptedDialogs::Kind::SaveFile) << c.kind;
            continue;
        }
        QString title = QString::fromUtf8(c.title);
        // The expected title ends with a hyphen and is completed with the current year, because an
        // empty date makes the summary one for this year. The lesson plan of kind 3 also has no
        // date but gets nothing added.
        if (c.kind == 5) // no date: this year's summary
            title += QString::number(QDate::currentDate().year());
        EXPECT_EQ(w->myRVE->PrnTitle(), title) << c.kind;
        // Exactly one dialog belongs to a built plan, and the ASSERT protects the reads of
        // shown[0]. The caption is compared without regard to case, so "DOC" and "doc" both count
        // as the Word save.
        ASSERT_EQ(shown.size(), 1) << c.kind;
        EXPECT_EQ(shown[0].kind, platform::ScriptedDialogs::Kind::SaveFile);
        EXPECT_TRUE(shown[0].caption.contains("doc", Qt::CaseInsensitive)) << c.kind;
    }
}

} // namespace
