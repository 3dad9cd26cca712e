#include "Uform_schoolpara.h"

TFrmSchoolPara *FrmSchoolPara = nullptr;

TFrmSchoolPara::TFrmSchoolPara(TDM &dm, QWidget *parent)
    : THostedForm(dm, "FrmSchoolPara", QStringLiteral("体校参数设置"), parent) {
    FrmSchoolPara = this;
}

TFrmSchoolPara::~TFrmSchoolPara() {
    if (FrmSchoolPara == this)
        FrmSchoolPara = nullptr;
}

void TFrmSchoolPara::InitSchoolPara(QObject *) {
    ReloadPage();
}
