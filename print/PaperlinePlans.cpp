// The coach's lesson and weekly plans, and what all four plan forms share: the coach lookup, the
// date rules, the table look and the page a missing coach gets.
#include "PaperlineDocuments.h"
#include "PaperlinePlanKit.h"

#include "FormKit.h"
#include "GeneratorKit.h"
#include "ReportEditor.h"
#include "ReportTable.h"
#include "Report_form_vcl.h"
#include "Rveframe.h"

#include "shared/SqlText.h"

#include <QRegularExpression>

namespace CoachPlans {

// Reads "2021-3-5 08:00", "2021年3月5日" and "20210305" all as 5 March 2021, and returns nothing for
// text of another shape.
std::optional<QDate> parsePlanDate(const QString &text) {
    // A time after the date is no part of it.
    const QString day = text.trimmed().section(QRegularExpression(QStringLiteral("[ T]")), 0, 0);
    // Each separator is matched on its own, so mixed ones such as "2021/3-5" pass too.
    static const QRegularExpression separated(
        QStringLiteral("^(\\d{4})[-/.年](\\d{1,2})[-/.月](\\d{1,2})日?$"));
    // Needs exactly eight digits; "2021305" fits neither pattern.
    static const QRegularExpression compact(QStringLiteral("^(\\d{4})(\\d{2})(\\d{2})$"));
    QRegularExpressionMatch m = separated.match(day);
    if (!m.hasMatch())
        m = compact.match(day);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    // The patterns only count digits, so a day such as "2021-02-30" gets this far and is rejected
    // by the calendar check.
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

// Empty text and unreadable text differ: the first gives a default PlanDate, the second is taken
// as today.
PlanDate planDate(const QString &text, const QDate &today) {
    if (text.isEmpty())
        return {};
    const QDate d = parsePlanDate(text).value_or(today);
    static const char *const weekdays[] = {"星期天", "星期一", "星期二", "星期三",
                                           "星期四", "星期五", "星期六"};
    PlanDate out;
    // weekNumber gives the ISO week and stores the year that week belongs to, which can differ
    // from the date's own: 1 January 2021 is week 53 of 2020, while its stamp still reads
    // 20210101.
    out.week = d.weekNumber(&out.year);
    // Qt counts Monday as 1 and Sunday as 7; the remainder folds Sunday to 0, the first entry of
    // the table.
    out.weekday = QString::fromUtf8(weekdays[d.dayOfWeek() % 7]);
    out.stamp = d.toString(QStringLiteral("yyyyMMdd"));
    return out;
}

QString lessonDateText(const PlanDate &date, const QString &dateText) {
    if (date.week <= 0)
        return QStringLiteral("XXXX年第XX周星期X");
    // The brackets hold the host's own text, not the parsed date: "2021-03-05" gives
    // "2021年第9周星期五【2021-03-05】".
    return weekText(date) + date.weekday + QStringLiteral("【") + dateText + QStringLiteral("】");
}

QString weekText(const PlanDate &date) {
    if (date.week <= 0)
        return QStringLiteral("XXXX年第XX周");
    // Chaining arg is fine here because the first value is a number and cannot bring in a marker.
    // The week is not padded, so week 9 prints as "第9周".
    return QStringLiteral("%1年第%2周").arg(date.year).arg(date.week);
}

QString planYear(const QString &date, const QDate &today) {
    // The text is cut, not parsed: "20210305" gives "2021", and a shorter text such as "21" is
    // kept as it is.
    const QString year = date.left(4);
    return year.isEmpty() ? QString::number(today.year()) : year;
}

// Reads the first row only, by the result names of coachSql, so a renamed column must change in
// both places and in coachFields.
Coach coachFromRows(const QJsonArray *rows) {
    const auto text = [rows](const char *field) {
        return TRVE_Frame::GetRowText(rows, 0, QString::fromLatin1(field));
    };
    Coach c;
    c.orgName = text("OrgName");
    c.schoolName = text("SchoolName");
    c.sport = text("Sport");
    c.name = text("Name");
    c.staffType = TRVE_Frame::GetRowInt(rows, 0, QStringLiteral("StaffType"));
    return c;
}

QString coachFields() {
    return QStringLiteral("OrgName;SchoolName;StaffType;CoachType;Unit;Sport;Name");
}

QString coachSql(const QString &orgId, const QString &staffId) {
    // The outer joins keep the coach's row when no organisation or school matches; an inner join
    // would lose the coach and lead to the no-coach page.
    return QStringLiteral("select a.*,b.OrgName,c.SchoolName from Info_Staff a left outer join "
                          "Info_Org b on a.OrgID=b.OrgID left outer join School..Info_School c on "
                          "a.OrgID=c.OrgID and a.OrgSchoolID=c.SchoolID where a.OrgID=%1 and "
                          "a.StaffID=%2")
        .arg(sqlText(orgId), sqlText(staffId));
}

QString athleteFields() {
    // These are the aliases given in athleteSql, not the table's column names.
    return QStringLiteral("teamid;name;birthday;fromunit;height;weight;boneage;gender;schooldate");
}

QString athleteSql(const QString &orgId, const QString &staffId) {
    // The marker %1 stands twice, and arg fills both places with the organisation. left(…,7)
    // shortens a birthday such as 2008-05-17 to 2008-05.
    return QStringLiteral(
               "select a.fCSXM as teamid,a.fxm as name,left(a.fcsly,7) as birthday,b.fromunit,"
               "a.fsg as height,a.ftz as weight,a.fgl as boneage,a.fxb as gender,a.fCXSJ as "
               "schooldate from tbAthlete_info a left outer join tbAthlete_Info_School b on "
               "a.OrgID=b.OrgID and a.fGlid=b.AthleteID where a.OrgID=%1 and a.AthleteType<20 "
               "and a.fGlid in (select AthleteID from Info_Athlete_Staff where OrgID=%1 and "
               "StaffID=%2 and IsInDuty<>0 and RelationType=23) order by a.fxm")
        .arg(sqlText(orgId), sqlText(staffId));
}

ReportTableLook planLook() {
    ReportTableLook look = FormKit::formLook();
    look.cellPadding = 1;
    return look;
}

} // namespace CoachPlans

namespace PlanKit {

// Leaves the document writable whether or not a coach was found, so closePlan has to follow.
std::optional<CoachPlans::Coach> openPlan(TRVE_Frame &frame, const QString &orgId,
                                          const QString &staffId) {
    frame.rve->setReadOnly(false);
    frame.ClearDocument();
    const QJsonArray *rows =
        frame.OpenSql(CoachPlans::coachFields(), CoachPlans::coachSql(orgId, staffId));
    // A query without an answer and one without rows are treated alike.
    if (!rows || rows->isEmpty()) {
        frame.AddTextLineToPaper(CoachPlans::kNoCoach, 2, 1);
        return std::nullopt;
    }
    return CoachPlans::coachFromRows(rows);
}

void closePlan(TRVE_Frame &frame) {
    // Also marks the page that holds just the no-coach line.
    frame.rve->document()->setModified(true);
    frame.rve->setReadOnly(true);
}

void build(TRVE_Frame &frame, const QString &orgId, const QString &staffId, const QString &kind,
           const std::function<QString(const CoachPlans::Coach &)> &body) {
    // Tested before openPlan clears the document, so a refused run leaves the current paper
    // standing.
    const ReportGen::GeneratorRun run;
    if (run.refused())
        return;
    if (const std::optional<CoachPlans::Coach> coach = openPlan(frame, orgId, staffId)) {
        const QString title =
            kind + QLatin1Char('-') + coach->sport + QLatin1Char('-') + coach->shownName();
        // The title can only be set after the form is written, because its last part is what body
        // returns. A lesson plan dated 5 March 2021 ends in "-20210305"; without a coach no title
        // is set here.
        frame.SetPrnTitle(title + body(*coach));
    }
    closePlan(frame);
}

TReportTable *table(TRVE_Frame &frame, int rows, const QList<int> &widths) {
    QStringList specs;
    for (int w : widths)
        specs << QString::number(w);
    // The number of widths is also the number of columns: {30, 60, 0, 60, 60} becomes
    // "30;60;0;60;60" with five columns.
    TReportTable *t = frame.BeginEmptyTable(specs.join(u';'), rows, int(widths.size()), 0, 1, 1, 0);
    // Callers must test for null; the plans then leave out the table but still write the signature
    // line.
    if (!t)
        return nullptr;
    t->setLook(CoachPlans::planLook());
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < t->columnCount(); ++c)
            t->setVAlign(r, c, ReportCellAlign::Top);
    return t;
}

void centred(TReportTable &t, int row, int col, const QString &text, int textStyle) {
    t.addText(row, col, text, textStyle, 1, 1);
}

void coachLine(TRVE_Frame &frame, const QString &lead, const CoachPlans::Coach &coach) {
    frame.AddTextLineToPaper(
        lead + QStringLiteral("\t教练员:") + coach.shownName() + QLatin1Char(' '), 0, 1);
}

void signatureFooter(TRVE_Frame &frame, const QString &footer, int blankParaStyle) {
    frame.AddTextLineToPaper(QStringLiteral(" "), 0, blankParaStyle);
    frame.AddTextLineToPaper(footer + QLatin1Char(' '), 0, 1);
}

QString blanks(int count) {
    return QString(count, QLatin1Char(' '));
}

} // namespace PlanKit

using namespace CoachPlans;
using PlanKit::blanks;
using PlanKit::centred;

void TReportForm::BuildLessonPlan(const QString &orgId, const QString &staffId,
                                  const QString &dateText) {
    TRVE_Frame &f = *myRVE;
    const PlanDate date = planDate(dateText, QDate::currentDate());
    // The body captures the locals by reference, which holds because build calls it before
    // returning.
    PlanKit::build(f, orgId, staffId, QStringLiteral("课时训练计划"), [&](const Coach &coach) {
        f.AddTextLineToPaper(coach.heading() + QStringLiteral("教练员课时训练计划"), 2, 1);
        PlanKit::coachLine(f, lessonDateText(date, dateText), coach);
        if (TReportTable *t = PlanKit::table(f, 6, {30, 0, 0, 0, 30, 30, 30})) {
            for (int c = 0; c < 7; ++c)
                t->setVAlign(0, c, ReportCellAlign::Middle);
            // The last two numbers are columns, then rows, spanned. (0, 1, 3, 3) covers rows 0 to
            // 2 of columns 1 to 3, and (3, 3, 4, 1) covers columns 3 to 6 of row 3. Later calls
            // still address cells by the unmerged grid, using the top left cell of each merged
            // block.
            t->mergeCells(0, 0, 1, 3);
            t->mergeCells(0, 1, 3, 3);
            t->mergeCells(0, 4, 3, 1);
            t->mergeCells(3, 3, 4, 1);
            t->mergeCells(4, 3, 4, 1);
            t->mergeCells(5, 1, 6, 1);
            centred(*t, 0, 0, QStringLiteral("课的任务"), 1);
            centred(*t, 0, 4, QStringLiteral("运 动 量  √"), 0);
            centred(*t, 1, 4, QStringLiteral("大"), 0);
            centred(*t, 1, 5, QStringLiteral("中"), 0);
            centred(*t, 1, 6, QStringLiteral("小"), 0);
            centred(*t, 3, 1, QStringLiteral("准  备  部  分"), 0);
            centred(*t, 3, 2, QStringLiteral("基  本  部  分"), 0);
            centred(*t, 3, 3, QStringLiteral("结  束  部  分"), 0);
            centred(*t, 4, 0, QStringLiteral("训练内容方法时间"), 1);
            centred(*t, 5, 0, QStringLiteral("课后小结"), 1);
            f.WriteTableToPaper(0);
        }
        PlanKit::signatureFooter(f,
                                 QStringLiteral("课总训练时数：") + blanks(24) +
                                     QStringLiteral("教练签名：") + blanks(18),
                                 0);
        // Unreadable but non-empty text still adds a stamp, that of today, as planDate falls back
        // to it.
        return dateText.isEmpty() ? QString() : QLatin1Char('-') + date.stamp;
    });
}

void TReportForm::BuildWeeklyPlan(const QString &orgId, const QString &staffId,
                                  const QString &dateText) {
    TRVE_Frame &f = *myRVE;
    const PlanDate date = planDate(dateText, QDate::currentDate());
    PlanKit::build(f, orgId, staffId, QStringLiteral("周训练计划"), [&](const Coach &coach) {
        f.AddTextLineToPaper(coach.heading() + QStringLiteral("教练员周训练计划"), 2, 1);
        PlanKit::coachLine(f, weekText(date), coach);
        if (TReportTable *t = PlanKit::table(f, 8, {30, 60, 0, 60, 60})) {
            // The first heading spans columns 0 and 1, so the next one goes into column 2.
            t->mergeCells(0, 0, 2, 1);
            centred(*t, 0, 0, QStringLiteral("训练课"), 0);
            centred(*t, 0, 2, QStringLiteral("主 要 任 务 及 内 容"), 0);
            centred(*t, 0, 3, QStringLiteral("时间（分钟）"), 0);
            centred(*t, 0, 4, QStringLiteral("运动量"), 0);
            static const char16_t days[] = u"一二三四五六日";
            // Row 0 holds the headings, so r runs from 1 and the day index is r - 1: row 1 is
            // Monday, row 7 Sunday. Each of these characters is one UTF-16 unit, which makes
            // indexing the literal valid.
            for (int r = 1; r <= 7; ++r)
                centred(*t, r, 0, QStringLiteral("星\r期\r") + QChar(days[r - 1]), 0);
            f.WriteTableToPaper(0);
        }
        PlanKit::signatureFooter(f,
                                 QStringLiteral("训练课总数：") + blanks(14) +
                                     QStringLiteral("训练总时数：") + blanks(14) +
                                     QStringLiteral("教练签名：") + blanks(14),
                                 1);
        // The stamp is the given day and not the start of its week: a plan for Friday, 5 March
        // 2021 ends in "-20210305".
        return date.week > 0 ? QLatin1Char('-') + date.stamp : QString();
    });
}
