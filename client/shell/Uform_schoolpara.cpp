#include "Uform_schoolpara.h"

TFrmSchoolPara *FrmSchoolPara = nullptr;

TFrmSchoolPara::TFrmSchoolPara(QWidget *parent)
    : THostedForm("FrmSchoolPara", QStringLiteral("体校参数设置"), parent) {
    FrmSchoolPara = this;
}

void TFrmSchoolPara::InitSchoolPara(QObject *) {
    ReloadPage();
}
