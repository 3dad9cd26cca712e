// Hooks that the later pages of the form fill: the result-document game loaders, the paste
// import and the review remarks of training plans. Until then they do nothing.
#include "Uform_result.h"

void TFrmResult::ShowResultDocGameQuery() {}
void TFrmResult::ShowResultDocGameManage() {}

void TFrmResult::cmbGameSportClosePopup() {}
void TFrmResult::cmbImportTypeChange() {}
void TFrmResult::btnChangeFuncClick() {}
void TFrmResult::chkRankDelegationClick() {}
void TFrmResult::chkRankDelegationChange() {}
void TFrmResult::btnSave_TechnicalClick() {}
void TFrmResult::btnSave_MedicalClick() {}
void TFrmResult::btnSave_ManageClick() {}
void TFrmResult::mDeleteRemark_TechnicalClick() {}
void TFrmResult::mDeleteRemark_MedicalClick() {}
void TFrmResult::mDeleteRemarkClick() {}
void TFrmResult::edtRemark_ManageEnter() {}
void TFrmResult::edtRemark_ManageChange() {}
void TFrmResult::edtRemark_MedicalChange() {}
void TFrmResult::edtRemark_TechnicalChange() {}
void TFrmResult::edtPlanSportChange() {}
