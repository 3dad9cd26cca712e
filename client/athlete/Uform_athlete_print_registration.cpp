// Registration papers of the current athlete and the registration lists of the listed athletes.
#include "Uform_athlete.h"

void TFrmAthlete::mAthleteInfo_SchoolClick(QObject *) {}
void TFrmAthlete::mAthleteInfo_School_ApproveClick(QObject *) {}
void TFrmAthlete::mAthleteInfoClick(QObject *) {}
void TFrmAthlete::mAthleteLogClick(QObject *) {}
void TFrmAthlete::mAthleteEntryClick(QObject *) {}
void TFrmAthlete::mAthleteResultClick(QObject *) {}
void TFrmAthlete::mAthleteListClick(QObject *) {}
void TFrmAthlete::mDeclareList_NewClick(QObject *) {}
void TFrmAthlete::mDeclareList_ConfirmClick(QObject *) {}
void TFrmAthlete::MenuItem54Click(QObject *) {}
