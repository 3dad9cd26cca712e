// Hooks that the paste import of the result-document page fills. Until then they do nothing.
#include "Uform_result.h"

void TFrmResult::cmbImportTypeChange() {}
void TFrmResult::btnChangeFuncClick() {}
void TFrmResult::chkRankDelegationClick() {}
void TFrmResult::chkRankDelegationChange() {}
