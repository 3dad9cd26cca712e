/*
 * Turns a medical print into plain values: first the path values that ask for the records, then
 * one call per training date for the print library. The year is checked here, before it becomes
 * part of a condition.
 */
#include "AthleteReportsMedical.h"

#include "shared/SqlText.h"

namespace athleteform {

QString medicalYearCondition(int year) {
    // The years compare as text, which agrees with number order only while both have four digits.
    // The outer spaces let the condition stand between other SQL text.
    return QStringLiteral(" AND left(trainingdate,4)>=") + sqlText(QString::number(year)) + u' ';
}

std::optional<PathValues> medicalListParams(MedicalPeriod period, const QString &orgId,
                                            const QString &schoolId, const QString &athleteId,
                                            const QString &enrollYear) {
    // The values are read by position, so the year condition must come last; the print of all
    // years sends just these three and does not look at `enrollYear`.
    QStringList values{orgId, schoolId, athleteId};
    if (period != MedicalPeriod::All) {
        // The year goes into a condition the server runs: only a parsed number may enter it.
        bool ok = false;
        const int year = enrollYear.trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
        // With "2024" the two-year print starts at 2023 and the one-year print at 2024. There is
        // no upper limit, so later records are included.
        const int from = year - (period == MedicalPeriod::TwoYears ? 1 : 0);
        values << medicalYearCondition(from);
    }
    return PathValues(values);
}

QList<MedicalPaperCall> medicalPaperCalls(const QString &orgId, const QString &athleteId,
                                          const QStringList &trainingDates) {
    QList<MedicalPaperCall> calls;
    calls.reserve(trainingDates.size());
    // isEmpty() is read before the append, so it is true for the first date alone: three dates
    // give 1, 0, 0. No dates give no calls, and a repeated date gets a call each time.
    for (const QString &date : trainingDates)
        calls.append({orgId, athleteId, date, calls.isEmpty() ? 1 : 0});
    return calls;
}

} // namespace athleteform
