// One athlete's school-record sheets: fitness tests, culture courses, game results, outline
// exams, level awards and level requests.
#include "Uform_athlete.h"

void TFrmAthlete::mAthlete_TestClick(QObject *) {}
void TFrmAthlete::mAthlete_CultureClick(QObject *) {}
void TFrmAthlete::mAthlete_GameListClick(QObject *) {}
void TFrmAthlete::mAthlete_OutlineClick(QObject *) {}
void TFrmAthlete::mAthlete_LevelClick(QObject *) {}
void TFrmAthlete::MenuItem52Click(QObject *) {}
