#pragma once
// The medical prints as plain values: which records a print asks the server for, and the one
// call per record that hands its key to the print library.

#include "shared/PathValues.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace athleteform {

enum class MedicalPeriod {
    ThisYear, // from the login's registration year on
    TwoYears, // from the year before it on
    All,
};

// The condition the server adds to its query of the records: the training date's year from
// `year` on, as " AND left(trainingdate,4)>='2022' ".
QString medicalYearCondition(int year);
// "APP_School_Get_MedicalList": organisation, school, athlete and, for the year prints, the
// year condition. Nullopt when a year print meets a registration year that is no whole number.
std::optional<PathValues> medicalListParams(MedicalPeriod period, const QString &orgId,
                                            const QString &schoolId, const QString &athleteId,
                                            const QString &enrollYear);

struct MedicalPaperCall {
    QString orgId, athleteId, trainingDate;
    int firstRecord = 0; // 1 begins the document, 0 adds a page to it
    bool operator==(const MedicalPaperCall &) const = default;
};
// One call per date, in the given order; only the first begins the document.
QList<MedicalPaperCall> medicalPaperCalls(const QString &orgId, const QString &athleteId,
                                          const QStringList &trainingDates);

} // namespace athleteform
