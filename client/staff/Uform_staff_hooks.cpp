// What later work fills in, kept here so that each piece has one place to go: the coach and
// judge record tabs and the staff reports (the judge officiating record, the record menu, the
// report menus and the way back to the entry tab). Until then each does nothing.
#include "Uform_staff.h"

void TFrmStaff::ClearJudgeResumeForm() {}

void TFrmStaff::LoadJudgeResume(const QString &) {}

void TFrmStaff::btnFuncClick() {}

void TFrmStaff::btnReportClick() {}

void TFrmStaff::btnJudgeResumeClick() {}

void TFrmStaff::btnReportTotalClick() {}

void TFrmStaff::btnBackEntryClick() {}
