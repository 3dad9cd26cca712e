#include "Uform_total.h"

#include <QLabel>

TFrmTotal *FrmTotal = nullptr;

TFrmTotal::TFrmTotal(TDM &dm, QWidget *parent)
    : THostedForm(dm, "FrmTotal", QStringLiteral("统计查询"), parent) {
    FrmTotal = this;
}

TFrmTotal::~TFrmTotal() {
    if (FrmTotal == this)
        FrmTotal = nullptr;
}

void TFrmTotal::OpenAthleteStatistics() {
    if (TotalMode != 1) {
        TotalMode = 1;
        lbFormTitle->setText(QStringLiteral("运动员注册统计查询"));
    }
    // The result grid starts empty at every opening.
    ReloadPage();
}
