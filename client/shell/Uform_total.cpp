#include "Uform_total.h"

#include <QLabel>

TFrmTotal *FrmTotal = nullptr;

TFrmTotal::TFrmTotal(QWidget *parent)
    : THostedForm("FrmTotal", QStringLiteral("统计查询"), parent) {
    FrmTotal = this;
}

void TFrmTotal::OpenAthleteStatistics() {
    if (TotalMode != 1) {
        TotalMode = 1;
        lbFormTitle->setText(QStringLiteral("运动员注册统计查询"));
    }
    // The result grid starts empty at every opening.
    ReloadPage();
}
