// Operations of the athlete form that belong to its editing, capture, record, import and team
// functions. The list and the detail already call them where those functions hook in; each does
// nothing until its function is built.
#include "Uform_athlete.h"

// ---- Result and school records.

// ---- Imports, guns and training plans.

void TFrmAthlete::LoadTrainingList(int, const QString &, const QString &) {}
void TFrmAthlete::LoadGameLineup(const QString &, const QString &) {}
