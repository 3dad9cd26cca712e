#include "PageHost.h"

void TPageHost::ShowGameQRCode(const QString &, const QString &, const QString &) {}
void TPageHost::OpenGameRules(int) {}
void TPageHost::OpenFunctionPage(QWidget *) {}
void TPageHost::HideAllPages() {}
void TPageHost::ReturnToLogin() {}
