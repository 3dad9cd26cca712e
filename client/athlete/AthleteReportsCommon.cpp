/*
 * Builds the SQL pieces that the list reports share: the status label, the register join, the
 * roster columns and the joining of conditions. They fit together through the aliases a (register)
 * and b (school record), so a query that takes the columns must also have tables under these
 * aliases.
 */
#include "AthleteReportsCommon.h"

#include "AthleteConditions.h"

namespace athleteform::reports {

const QList<TrainingStatus> &trainingStatuses() {
    // The order here is also the order of the "when" branches; the codes are distinct, so it does
    // not change a label.
    static const QList<TrainingStatus> statuses{
        {0, "正式"}, {1, "集训"}, {2, "临时集训"}, {8, "已输送"}, {9, "已退役"}};
    return statuses;
}

QString trainingStatusLabelColumn() {
    // Grows to "case b.AthleteFlag when 0 then '正式' when 1 then '集训' ... else '' end as Type". An
    // athlete without a school record has a null flag and gets the empty label. Labels enter the
    // quotes as they stand, so none may contain a single quote.
    QString column = QStringLiteral("case b.AthleteFlag");
    for (const TrainingStatus &s : trainingStatuses())
        column += QStringLiteral(" when %1 then '%2'").arg(s.code).arg(QString::fromUtf8(s.label));
    return column + QStringLiteral(" else '' end as Type");
}

// The left join keeps athletes without a school record, but a where condition on a column of b
// drops them again unless it allows for null.
QString registerWithSchoolRecord() {
    return QStringLiteral("tbAthlete_info a left join tbAthlete_info_School b on a.OrgID=b.OrgID "
                          "and a.fGlid=b.AthleteID");
}

QString rosterColumns() {
    // The school record's sending county, or its sending unit where the county is not filled.
    return QStringLiteral(
               "a.fCSXM,a.fXM,a.fXB,left(fCSly,7) as Birth,fQG,fBKDD,case when b.FromCounty is "
               "null or b.FromCounty='' then b.fromUnit else b.FromCounty end as FromUnit,"
               "left(a.fcxsj,7) as fCXSJ,left(a.fXRXSJ,7) as fXRXSJ,fSFZ,Remark,"
               "left(TeamDate,7) as TriningStart,left(TeamDateEnd,7) as TrainingEnd,Quality,"
               "a.fXJLXM,") +
           trainingStatusLabelColumn();
}

// Callers append a scope that begins with " and ", so at least one condition must be non-empty.
QString allOf(std::initializer_list<QString> conditions) {
    QString joined;
    for (const QString &c : conditions)
        joined = sql::andJoin(joined, c);
    return joined;
}

} // namespace athleteform::reports
