// Prints of the athlete form that are not built yet: each does nothing.
#include "Uform_athlete.h"

// The sender has no name because nothing reads it, so a null sender is accepted too. No list, tick
// mode or document changes.
void TFrmAthlete::mSelectAthlete_OutlineClick(QObject *) {}
void TFrmAthlete::mReport_Test_TemplateClick(QObject *) {}
void TFrmAthlete::mReport_TestClick(QObject *) {}
void TFrmAthlete::mResport_Outline_TemplateClick(QObject *) {}
void TFrmAthlete::mResport_OutlineClick(QObject *) {}

// A click on one of these entries ends without a message, a request to the server or a print.
void TFrmAthlete::mMedical_CurClick(QObject *) {}
void TFrmAthlete::mMedical_YearClick(QObject *) {}
void TFrmAthlete::mMedical_Year2Click(QObject *) {}
void TFrmAthlete::mMedical_AllClick(QObject *) {}

void TFrmAthlete::mAthleteGameResultClick(QObject *) {}

void TFrmAthlete::mResultTotal_ThisClick(QObject *) {}
void TFrmAthlete::mResultTotal_LastClick(QObject *) {}
void TFrmAthlete::mLevelTotal_ThisClick(QObject *) {}
void TFrmAthlete::mLevelTotal_LastClick(QObject *) {}
