// Operations of the athlete form that belong to its editing, capture, record, import and team
// functions. The list and the detail already call them where those functions hook in; each does
// nothing until its function is built.
#include "Uform_athlete.h"

// ---- Editing, declaration, approval and requests.

void TFrmAthlete::btnReportClick(QObject *) {}
void TFrmAthlete::btnQueryTotalClick(QObject *) {}
void TFrmAthlete::btnTeamManageClick(QObject *) {}

// ---- Result and school records.

// ---- Imports, guns and training plans.

void TFrmAthlete::plFunc_AthleteDblClick(QObject *) {}
void TFrmAthlete::LoadGunList() {}
void TFrmAthlete::LoadBuyPlanTotals() {}
void TFrmAthlete::ShowGunInfo(const QString &) {}
void TFrmAthlete::LoadBuyPlans(const QString &, const QString &) {}
void TFrmAthlete::LoadAthleteGuns(const QString &) {}
void TFrmAthlete::LoadTrainingPlans(int, const QString &, const QString &) {}
void TFrmAthlete::LoadTrainingList(int, const QString &, const QString &) {}
void TFrmAthlete::LoadGameLineup(const QString &, const QString &) {}
