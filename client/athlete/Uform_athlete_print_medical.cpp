// The medical prints: the record selected in the medical list, or the athlete's records of a
// period, each handed by its key to the print library, which lays out one paper per record.
#include "Uform_athlete.h"

#include "AthleteReportsMedical.h"
#include "Datamodule.h"
#include "FormKit.h"
#include "platform/Dialogs.h"

using namespace athleteform;

namespace {

void printMedicalPeriod(TFrmAthlete &f, TDM &dm, MedicalPeriod period) {
    if (f.CurAthleteID.isEmpty())
        return;
    const std::optional<PathValues> params =
        medicalListParams(period, dm.OrgID, f.SchoolID, f.CurAthleteID, dm.EnrollYear);
    if (!params)
        return platform::Dialogs::instance().information(QStringLiteral("注册年度未正确设置！"));
    const auto answer = dm.CallApp(QStringLiteral("APP_School_Get_MedicalList"), *params);
    if (!answer)
        return;
    QString message;
    QStringList dates;
    const int count = dm.GetResultCountEx(answer, message);
    for (int row = 0; row < count; ++row)
        if (kit::answerIsFor(dm.GetResultText(answer, row, QStringLiteral("athleteid")),
                             f.CurAthleteID))
            dates << dm.GetResultText(answer, row, QStringLiteral("trainingdate"));
    AthleteRoad road = f.printRoad();
    if (!road.beginBlock())
        return;
    for (const MedicalPaperCall &call : medicalPaperCalls(dm.OrgID, f.CurAthleteID, dates))
        road.medicalPaper(call.orgId, call.athleteId, call.trainingDate, call.firstRecord);
}

} // namespace

void TFrmAthlete::mMedical_CurClick(QObject *) {
    if (!MedicalRecordSelected || CurAthleteID.isEmpty())
        return;
    AthleteRoad road = printRoad();
    if (road.beginBlock())
        road.medicalPaper(MedicalOrgID, MedicalAthleteID, MedicalDate, 1);
}

void TFrmAthlete::mMedical_YearClick(QObject *) {
    printMedicalPeriod(*this, m_dm, MedicalPeriod::ThisYear);
}

void TFrmAthlete::mMedical_Year2Click(QObject *) {
    printMedicalPeriod(*this, m_dm, MedicalPeriod::TwoYears);
}

void TFrmAthlete::mMedical_AllClick(QObject *) {
    printMedicalPeriod(*this, m_dm, MedicalPeriod::All);
}
