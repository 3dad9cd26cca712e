#include "Uform_para.h"

#include "Datamodule.h"

#include <QLabel>

TFrmPara *FrmPara = nullptr;

TFrmPara::TFrmPara(QWidget *parent) : THostedForm("FrmPara", QStringLiteral("参数设置"), parent) {
    FrmPara = this;
}

void TFrmPara::InitParaForm(QObject *) {
    switch (ParaMode) {
    case 1:
        lbFormTitle->setText(DM && DM->OrgFuncType == 10
                                 ? QStringLiteral("枪支管理参数设置")
                                 : QStringLiteral("运动员注册管理参数设置"));
        break;
    case 2:
        lbFormTitle->setText(QStringLiteral("裁判员注册管理参数设置"));
        break;
    case 3:
        lbFormTitle->setText(QStringLiteral("赛事竞赛规程设置"));
        RulesGameID = DM && DM->PendingRulesGameID > 0 ? DM->PendingRulesGameID : 0;
        if (DM)
            DM->PendingRulesGameID = 0;
        break;
    default:
        break;
    }
    ReloadPage();
}
