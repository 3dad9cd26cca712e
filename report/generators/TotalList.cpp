// The registration totals of the print library: qualified or declared athletes of the frame's
// registration year counted by unit, sport, grade or age, with men and women in per cent, first
// registrations, confirmations and those fit to compete.
#include "GeneratorKit.h"

#include "Report_form_vcl.h"
#include "Rveframe.h"

#include "shared/SqlText.h"

namespace TotalList {

// The grouping column and its caption: 0 unit, 1 sport, 2 school grade, 3 birth year (age).
struct Grouping {
    const char *column, *caption;
};

// Both texts feed one report: query() selects and groups by the column expression, and
// StandardTotalList heads the first table column with the caption. Any kind outside 1 to 3 falls
// to the unit grouping, so an unknown number still gives a complete statement.
Grouping grouping(int kind) {
    switch (kind) {
    case 1:
        return {"a.fCSXM", "项目"};
    case 2:
        return {"a.FBKDD", "年级"};
    case 3:
        return {"left(a.fcsly,4)", "出生年份"};
    default:
        return {"a.fDBDW", "单位"};
    }
}

QString query(int year, const QString &orgId, int athleteType, int groupBy, bool declared,
              const QString &unit, const QString &sport, const QString &addon) {
    const Grouping g = grouping(groupBy);
    // The qualified set lies inside the declared one, since OP_Flag=11 also meets OP_Flag>=1 and
    // fOK must be nonzero on top. A row with OP_Flag 3 and fDeclared 1 counts as declared only.
    const QString counted = declared
                                ? QStringLiteral("b.OP_Flag>=1 and b.fDeclared=1")
                                : QStringLiteral("b.OP_Flag=11 and b.fDeclared=1 and b.fOK<>0");
    // The year picks the table: 2024 reads tbAthlete_Declared_2024. The factor 100.0 makes the
    // division decimal, so 3 men among 7 athletes give 42.9, and count(*) cannot be 0 within a
    // group. A row whose ftype is neither 0 nor 1 adds to Counts but not to NewCounts or
    // ConfirmCounts. A non-empty addon must bring its own leading "and", because it follows the
    // last filter directly.
    return QStringLiteral(
               "select %1 as GroupKey,count(*) as Counts,sum(case when a.fxb='男' then 1 else 0 "
               "end) as Male,sum(case when a.fxb='女' then 1 else 0 end) as Female,"
               "convert(decimal(6,1),100.0*sum(case when a.fxb='男' then 1 else 0 end)/count(*)) "
               "as "
               "MalePercent,convert(decimal(6,1),100.0*sum(case when a.fxb='女' then 1 else 0 "
               "end)/count(*)) as FemalePercent,sum(case when b.ftype=0 then 1 else 0 end) as "
               "NewCounts,sum(case when b.ftype=1 then 1 else 0 end) as ConfirmCounts,sum(case "
               "when a.Status=4 and a.Have_BoneAge>0 then 1 else 0 end) as GameCounts from "
               "tbAthlete_Info a inner join tbAthlete_Declared_%2 b on a.OrgID=b.OrgID and "
               "a.fGLID=b.fGLID where a.OrgID=%3 and %4")
               .arg(QLatin1String(g.column))
               .arg(year)
               .arg(sqlText(orgId), counted) +
           (athleteType > 0 ? QStringLiteral(" and a.AthleteType=%1").arg(athleteType)
                            : QString()) +
           ReportGen::filterTerm(QStringLiteral("a.fDBDW"), unit) +
           ReportGen::filterTerm(QStringLiteral("a.fCSXM"), sport) + addon +
           QStringLiteral(" group by %1 order by %1").arg(QLatin1String(g.column));
}

} // namespace TotalList

void TReportForm::StandardTotalList(const QString &orgId, const QString &unit, const QString &sport,
                                    const QString &addon, const QString &title,
                                    const QString &subtitle, int athleteType, int groupBy,
                                    int declared) {
    const ReportGen::WaitCursor wait;
    TRVE_Frame &frame = *myRVE;
    bool ok = false;
    const int year = frame.EnrollYear().trimmed().toInt(&ok);
    // The year becomes part of a table name, so an empty, non-numeric or too early one ends in the
    // failure paper before a statement is built.
    if (!ok || year < 2000)
        return ReportGen::failurePaper(*this, ReportGen::kNoYearSet);
    const TotalList::Grouping g = TotalList::grouping(groupBy);
    const QString heading =
        title.isEmpty() ? QStringLiteral("%1年度%2运动员人数统计表")
                              .arg(year)
                              .arg(declared ? QStringLiteral("申报") : QStringLiteral("注册合格"))
                        : title;
    // Fields, captions and column specs run in parallel with nine entries each, so a new column
    // needs an entry at the same place in all three and an alias in the select.
    StandardCommonTableNarrow(
        TotalList::query(year, orgId, athleteType, groupBy, declared != 0, unit, sport, addon),
        QStringLiteral("GroupKey;Counts;Male;Female;MalePercent;FemalePercent;NewCounts;"
                       "ConfirmCounts;GameCounts"),
        QString::fromUtf8(g.caption) +
            QStringLiteral(";人数;男;女;男(%);女(%);首次注册;年度确认;可参赛"),
        QStringLiteral("100C;50CT0;50CT0;50CT0;50C;50C;50CT0;50CT0;50CT0"), QString(), heading,
        subtitle, QString(), 0, 0);
}
