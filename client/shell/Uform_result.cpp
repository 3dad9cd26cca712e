#include "Uform_result.h"

#include <QLabel>

TFrmResult *FrmResult = nullptr;

TFrmResult::TFrmResult(QWidget *parent)
    : THostedForm("FrmResult", QStringLiteral("赛事成绩"), parent) {
    FrmResult = this;
}

void TFrmResult::open(const QString &tab, bool manage, const QString &title) {
    ShownTab = tab;
    ManageMode = manage;
    lbFormTitle->setText(title);
    ReloadPage();
}
