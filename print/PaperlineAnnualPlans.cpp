// The coach's annual training plan, seven sections each on its own page with the coach's
// athletes, and the one-page annual training summary.
#include "PaperlineDocuments.h"
#include "PaperlinePlanKit.h"

#include "ReportTable.h"
#include "Report_form_vcl.h"
#include "Rveframe.h"

#include <QJsonArray>

using namespace CoachPlans;
using PlanKit::centred;

namespace {

struct Section {
    const char *title;
    const char *sideLabel; // null: the section has its own tables
};
// The order of the entries is part of the logic: BuildAnnualPlan chooses the table for an entry
// without a side label by its position, counted from 1. Entry 2 gets the athlete tables, entry 3
// the indicator table and a remaining one the load table, so adding or moving an entry means
// changing those tests too.
constexpr Section kSections[] = {
    {"一、全年训练基本任务", "全年训练基本任务"},
    {"二、重点运动员的个体分析", nullptr},
    {"三、全年运动员身体素质指标及专项技能成绩目标", nullptr},
    {"四、训练负荷、阶段划分", nullptr},
    {"五、比赛及考核安排", "训练负荷、比赛及定期综合考核安排"},
    {"六、检查和测定", "检查和测定各项训练指标的时间和次数"},
    {"七、实施计划的措施", "实施计划的措施"},
};

// Room for the coach's text, with the side label written downwards in the narrow column.
void writingTable(TRVE_Frame &f, const QString &sideLabel) {
    TReportTable *t = PlanKit::table(f, 1, {30, 0});
    if (!t)
        return;
    t->setVAlign(0, 0, ReportCellAlign::Middle);
    for (int k = 0; k < 3; ++k)
        centred(*t, 0, 0, QString(), 1);
    // One call per QChar puts each character on its own line, which is what makes the label run
    // downwards. The labels in kSections hold only characters that fit one QChar; one that needs a
    // surrogate pair would be cut in two here.
    for (const QChar ch : sideLabel)
        centred(*t, 0, 0, QString(ch), 0);
    for (int k = 0; k < 3; ++k)
        centred(*t, 0, 0, QString(), 0);
    f.WriteTableToPaper(0);
}

// Null rows give a blank form with the captions alone, which is how athleteTables asks for the
// empty table; row is then not used.
void athleteTable(TRVE_Frame &f, const QJsonArray *rows, int row) {
    TReportTable *t = PlanKit::table(f, 3, QList<int>(10, 50));
    if (!t)
        return;
    // The arguments are row, column, columns, rows: from column 1, nine columns make up the rest
    // of the ten, leaving column 0 for the caption and one wide cell for writing.
    t->mergeCells(1, 1, 9, 1);
    t->mergeCells(2, 1, 9, 1);
    const auto value = [rows, row](const char *field) {
        return rows ? TRVE_Frame::GetRowText(rows, row, QString::fromLatin1(field)) : QString();
    };
    // Caption and field name alternate, so an even index is a caption and the next one its field.
    // With c = 2 the birth caption goes to column 2 and the value of "birthday" to column 3.
    const char *const cells[] = {"姓名",   "name", "出生年月", "birthday", "项目",
                                 "teamid", "身高", "height",   "体重",     "weight"};
    for (int c = 0; c < 10; c += 2) {
        centred(*t, 0, c, QString::fromUtf8(cells[c]), 1);
        centred(*t, 0, c + 1, value(cells[c + 1]), 1);
    }
    centred(*t, 1, 0, QStringLiteral("运动员的现实状态"), 1);
    centred(*t, 2, 0, QStringLiteral("年度训练主要任务"), 1);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 10; ++c)
            t->setVAlign(r, c, ReportCellAlign::Middle);
    f.WriteTableToPaper(0);
}

// Four athlete tables to a page; a coach without athletes gets one empty table.
void athleteTables(TRVE_Frame &f, const QString &orgId, const QString &staffId) {
    // The rows are read until the last table is drawn, and the next query on the frame replaces
    // them, so nothing in the loop below may open one; athleteTable itself does not.
    const QJsonArray *rows = f.OpenSql(athleteFields(), athleteSql(orgId, staffId));
    const int count = rows ? int(rows->size()) : 0;
    if (count == 0)
        return athleteTable(f, nullptr, 0);
    for (int k = 0; k < count; ++k) {
        // The spacer line keeps neighbouring tables apart, and the break comes before athletes 4,
        // 8 and so on, counted from 0. Nine athletes give pages of four, four and one, with no
        // break after the last.
        if (k > 0) {
            f.AddTextLineToPaper(QStringLiteral(" "), 0, 1);
            if (k % 4 == 0)
                f.AddPageBreak();
        }
        athleteTable(f, rows, k);
    }
}

// The table has two heading rows, one row per athlete and four blank rows to write in: three
// athletes make nine rows, and a coach without athletes still gets six.
void indicatorTable(TRVE_Frame &f, const QString &orgId, const QString &staffId) {
    const QJsonArray *rows = f.OpenSql(athleteFields(), athleteSql(orgId, staffId));
    const int n = rows ? int(rows->size()) : 0;
    // Column 0 is the wider name column, columns 1 to 10 are five pairs of present state and
    // target, and column 11 stands alone.
    QList<int> widths(12, 40);
    widths[0] = 60;
    TReportTable *t = PlanKit::table(f, n + 6, widths);
    if (!t)
        return;
    for (int r = 0; r < n + 6; ++r)
        for (int c = 0; c < 12; ++c)
            t->setVAlign(r, c, ReportCellAlign::Middle);
    t->mergeCells(0, 0, 1, 2);
    t->mergeCells(0, 11, 1, 2);
    // Each pair shares one heading cell in row 0, starting at columns 1, 3, 5, 7 and 9. No text is
    // written there, so the indicator can be filled in by hand.
    for (int c = 1; c < 11; c += 2)
        t->mergeCells(0, c, 2, 1);
    centred(*t, 0, 0, QStringLiteral("姓名"), 1);
    centred(*t, 0, 11, QStringLiteral("输送\r指标"), 1);
    // Odd columns open a pair and hold the present state, even ones the target; this has to agree
    // with the merges that start at odd columns.
    for (int c = 1; c < 11; ++c)
        centred(*t, 1, c, c % 2 ? QStringLiteral("现状") : QStringLiteral("目标"), 1);
    // The shift by 2 skips the heading rows, so athlete 0 stands in row 2.
    for (int k = 0; k < n; ++k)
        centred(*t, k + 2, 0, TRVE_Frame::GetRowText(rows, k, QStringLiteral("name")), 1);
    f.WriteTableToPaper(0);
}

void loadTable(TRVE_Frame &f) {
    TReportTable *t = PlanKit::table(f, 15, QList<int>(14, 40));
    if (!t)
        return;
    // The percentages in column 1 of the top four rows sit at the bottom of their cells, as marks
    // of the curve's scale; the other cells are centred vertically.
    for (int r = 0; r < 15; ++r)
        for (int c = 0; c < 14; ++c)
            t->setVAlign(r, c, r < 4 && c == 1 ? ReportCellAlign::Bottom : ReportCellAlign::Middle);
    // Rows 0 to 3 are the curve area: one caption cell down column 0 and one field of 12 columns
    // by 4 rows to draw in. Column 1 stays split for the scale.
    t->mergeCells(0, 0, 1, 4);
    t->mergeCells(0, 2, 12, 4);
    t->mergeCells(8, 0, 1, 3);
    // Rows 8 to 10 are left out because their column 0 is already merged downwards and column 1
    // carries a caption of its own; in the other rows the caption spans both columns.
    for (int r = 4; r <= 14; ++r)
        if (r < 8 || r > 10)
            t->mergeCells(r, 0, 2, 1);
    // The twelve month columns split into 6 + 4 + 2 for the three periods. Row 4 is not merged, so
    // it keeps twelve single cells for the months.
    for (int r = 5; r <= 14; ++r) {
        t->mergeCells(r, 2, 6, 1);
        t->mergeCells(r, 8, 4, 1);
        t->mergeCells(r, 12, 2, 1);
    }
    // "\u2028" breaks the line inside the paragraph.
    const auto label = [&t](int r, int c, const char *text) {
        centred(*t, r, c, QString::fromUtf8(text), 1);
    };
    // Captions name the first cell of a merged block, so the columns 2, 8 and 12 in row 5 must
    // follow the merges above if the periods are resized.
    label(0, 0, "运动负荷曲线");
    label(0, 1, "100%");
    label(1, 1, "75%");
    label(2, 1, "50%");
    label(4, 0, "月份");
    label(5, 0, "阶段划分");
    label(5, 2, "准备期");
    label(5, 8, "比赛期");
    label(5, 12, "休整期");
    label(6, 0, "目的任务");
    label(7, 0, "时数");
    label(8, 0, "内容\u2028比例");
    label(8, 1, "基本\u2028素质");
    label(9, 1, "专项\u2028素质");
    label(10, 1, "专项\u2028技术");
    label(11, 0, "基本手段\u2028方法");
    label(12, 0, "比赛考核\u2028安排");
    label(13, 0, "检查测定\u2028时间次数");
    label(14, 0, "主要措施管理恢复保障");
    f.WriteTableToPaper(0);
}

} // namespace

void TReportForm::BuildAnnualSummary(const QString &orgId, const QString &staffId,
                                     const QString &year) {
    TRVE_Frame &f = *myRVE;
    PlanKit::build(f, orgId, staffId, QStringLiteral("年度训练总结"), [&](const Coach &coach) {
        f.AddTextLineToPaper(coach.heading() + year + QStringLiteral("年度教练员年度训练总结"), 2,
                             1);
        f.AddTextLineToPaper(QStringLiteral("教练员:") + coach.shownName() + QLatin1Char(' '), 0,
                             1);
        // Without a table only the five sections are missing; the signature line is still written.
        if (TReportTable *t = PlanKit::table(f, 5, {40, 0})) {
            const char *const labels[] = {"训练工作任务目标及完成情况", "训练计划实施情况",
                                          "经验体会", "缺点与不足", "今后努力方向"};
            for (int r = 0; r < 5; ++r) {
                t->setVAlign(r, 0, ReportCellAlign::Middle);
                centred(*t, r, 0, QString::fromUtf8(labels[r]), 0);
            }
            f.WriteTableToPaper(0);
        }
        PlanKit::signatureFooter(f, QStringLiteral("教练签名：") + PlanKit::blanks(14), 0);
        // The callback hands a suffix back to PlanKit::build, "-2024" for the year "2024".
        return QLatin1Char('-') + year;
    });
}

void TReportForm::BuildAnnualPlan(const QString &orgId, const QString &staffId,
                                  const QString &year) {
    TRVE_Frame &f = *myRVE;
    PlanKit::build(f, orgId, staffId, QStringLiteral("年度训练计划"), [&](const Coach &coach) {
        int number = 0;
        for (const Section &s : kSections) {
            // The test reads the old value and then counts up, so the first section gets no break
            // and seven sections get six. From here on number is the position counted from 1.
            if (number++ > 0)
                f.AddPageBreak();
            f.AddTextLineToPaper(coach.heading() + year + QStringLiteral("年度教练员年度训练计划"),
                                 2, 1);
            PlanKit::coachLine(f, QString::fromUtf8(s.title), coach);
            // The side label is tested first, so the position matters only for the entries without
            // one.
            if (s.sideLabel)
                writingTable(f, QString::fromUtf8(s.sideLabel));
            else if (number == 2)
                athleteTables(f, orgId, staffId);
            else if (number == 3)
                indicatorTable(f, orgId, staffId);
            else
                loadTable(f);
        }
        // The signature stands outside the loop and appears once, after the last section.
        PlanKit::signatureFooter(f, QStringLiteral("教练签名：") + PlanKit::blanks(14), 0);
        return QLatin1Char('-') + year;
    });
}
