// Operations of the athlete form that belong to its editing, capture, record, import and team
// functions. The list and the detail already call them where those functions hook in; each does
// nothing until its function is built.
#include "Uform_athlete.h"

// ---- Editing, declaration, approval and requests.

void TFrmAthlete::btnInfoEntryClick(QObject *) {}
void TFrmAthlete::btnReportClick(QObject *) {}
void TFrmAthlete::btnQueryTotalClick(QObject *) {}
void TFrmAthlete::btnTeamManageClick(QObject *) {}

// ---- Result and school records.

void TFrmAthlete::mInfo_ResultGameClick(QObject *) {}
void TFrmAthlete::mInfo_ResultCultureClick(QObject *) {}
void TFrmAthlete::mInfo_ResultTestClick(QObject *) {}
void TFrmAthlete::mInfo_AthleteMedicalClick(QObject *) {}
void TFrmAthlete::mInfo_CultureClick(QObject *) {}
void TFrmAthlete::ReloadGameResults(const QString &athleteId) {
    LoadGameResults(athleteId, QString());
}
void TFrmAthlete::LoadGameResults(const QString &, const QString &) {}
void TFrmAthlete::LoadCultureResults(const QString &) {}
void TFrmAthlete::LoadEnrollCultureResults(const QString &) {}
void TFrmAthlete::LoadTestResults(const QString &) {}
void TFrmAthlete::LoadOutlineResults(const QString &) {}
void TFrmAthlete::cmbOutlineTypesChange(QObject *) {}
void TFrmAthlete::LoadLevelList(const QString &) {}
void TFrmAthlete::LoadResumeList(const QString &) {}
void TFrmAthlete::LoadFamilyList(const QString &) {}
void TFrmAthlete::LoadMedicalList(const QString &) {}

// ---- Imports, guns and training plans.

void TFrmAthlete::plFunc_AthleteDblClick(QObject *) {}
void TFrmAthlete::LoadGunList() {}
void TFrmAthlete::LoadBuyPlanTotals() {}
void TFrmAthlete::ShowGunInfo(const QString &) {}
void TFrmAthlete::LoadBuyPlans(const QString &, const QString &) {}
void TFrmAthlete::LoadAthleteGuns(const QString &) {}
void TFrmAthlete::LoadTrainingPlans(int, const QString &, const QString &) {}
