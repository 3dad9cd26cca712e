#include "Uform_result.h"

#include <QLabel>

TFrmResult *FrmResult = nullptr;

TFrmResult::TFrmResult(TDM &dm, QWidget *parent)
    : THostedForm(dm, "FrmResult", QStringLiteral("赛事成绩"), parent) {
    FrmResult = this;
}

TFrmResult::~TFrmResult() {
    if (FrmResult == this)
        FrmResult = nullptr;
}

void TFrmResult::open(const QString &tab, bool manage, const QString &title) {
    ShownTab = tab;
    ManageMode = manage;
    lbFormTitle->setText(title);
    ReloadPage();
}
