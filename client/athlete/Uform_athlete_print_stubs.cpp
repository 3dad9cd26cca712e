// Prints of the athlete form that are not built yet: each does nothing.
#include "Uform_athlete.h"

void TFrmAthlete::mSelectAthlete_OutlineClick(QObject *) {}
void TFrmAthlete::mReport_Test_TemplateClick(QObject *) {}
void TFrmAthlete::mReport_TestClick(QObject *) {}
void TFrmAthlete::mResport_Outline_TemplateClick(QObject *) {}
void TFrmAthlete::mResport_OutlineClick(QObject *) {}

void TFrmAthlete::mMedical_CurClick(QObject *) {}
void TFrmAthlete::mMedical_YearClick(QObject *) {}
void TFrmAthlete::mMedical_Year2Click(QObject *) {}
void TFrmAthlete::mMedical_AllClick(QObject *) {}

void TFrmAthlete::mAthleteGameResultClick(QObject *) {}

void TFrmAthlete::mResultTotal_ThisClick(QObject *) {}
void TFrmAthlete::mResultTotal_LastClick(QObject *) {}
void TFrmAthlete::mLevelTotal_ThisClick(QObject *) {}
void TFrmAthlete::mLevelTotal_LastClick(QObject *) {}

void TFrmAthlete::mCoachTotalClick(QObject *) {}
void TFrmAthlete::mCoachTotal_GroupClick(QObject *) {}
void TFrmAthlete::mAthleteTotal_CoachClick(QObject *) {}

void TFrmAthlete::mGameResultClassCurClick(QObject *) {}
void TFrmAthlete::mGameResultClassLastClick(QObject *) {}
void TFrmAthlete::mGameResultClassAllClick(QObject *) {}
void TFrmAthlete::mList_GameTrainingClick(QObject *) {}

void TFrmAthlete::mAthleteTotal_TrainingClick(QObject *) {}
void TFrmAthlete::mTotalGame_OutClick(QObject *) {}
void TFrmAthlete::mTotalTraining_OutClick(QObject *) {}
void TFrmAthlete::mTotal_TrainingFromClick(QObject *) {}

void TFrmAthlete::mAthleteTotal_Group1Click(QObject *) {}
void TFrmAthlete::mAthleteTotal_Group2Click(QObject *) {}
void TFrmAthlete::mAthleteTotal_Group3Click(QObject *) {}
void TFrmAthlete::mAthleteTotal_Group4Click(QObject *) {}
void TFrmAthlete::mAthleteTotal_Group5Click(QObject *) {}
void TFrmAthlete::mAthleteTotal1Click(QObject *) {}
void TFrmAthlete::mAthleteTotal2Click(QObject *) {}
void TFrmAthlete::mAthleteTotal3Click(QObject *) {}
void TFrmAthlete::mAthleteTotal4Click(QObject *) {}
void TFrmAthlete::mAthleteTotal5Click(QObject *) {}
