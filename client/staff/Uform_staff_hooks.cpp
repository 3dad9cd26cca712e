// What later work fills in, kept here so that each piece has one place to go:
// - the coach and judge record tabs and the staff reports: the judge officiating record, the
//   record menu, the report menus and the way back to the entry tab;
// - the staff photos (picking a photo kind, taking, viewing and deleting pictures, the photo
//   status and the camera frame's saved callback), the password reset and the staff import
//   with its tab and kind list.
// Until then each does nothing.
#include "Uform_staff.h"

void TFrmStaff::ClearJudgeResumeForm() {}

void TFrmStaff::LoadJudgeResume(const QString &) {}

void TFrmStaff::btnFuncClick() {}

void TFrmStaff::btnReportClick() {}

void TFrmStaff::btnJudgeResumeClick() {}

void TFrmStaff::btnReportTotalClick() {}

void TFrmStaff::btnBackEntryClick() {}

// Staff photos: the photo column's events are bound here.
void TFrmStaff::bindAccountTools() {}

void TFrmStaff::LoadPhotoStatus(const QString &) {}

void TFrmStaff::PhotoSavedCallback(const QString &, int) {}

void TFrmStaff::btnInitPasswordClick() {}

// The import tab and its kind list (the one kind "教练", code "23") are made here.
void TFrmStaff::prepareImportTab() {}
