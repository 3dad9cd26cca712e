#include "Uform_para.h"

#include "Datamodule.h"

#include <QLabel>

TFrmPara *FrmPara = nullptr;

TFrmPara::TFrmPara(TDM &dm, QWidget *parent)
    : THostedForm(dm, "FrmPara", QStringLiteral("参数设置"), parent) {
    FrmPara = this;
}

TFrmPara::~TFrmPara() {
    if (FrmPara == this)
        FrmPara = nullptr;
}

void TFrmPara::InitParaForm(QObject *) {
    switch (ParaMode) {
    case 1:
        lbFormTitle->setText(m_dm.OrgFuncType == 10 ? QStringLiteral("枪支管理参数设置")
                                                    : QStringLiteral("运动员注册管理参数设置"));
        break;
    case 2:
        lbFormTitle->setText(QStringLiteral("裁判员注册管理参数设置"));
        break;
    case 3:
        lbFormTitle->setText(QStringLiteral("赛事竞赛规程设置"));
        RulesGameID = m_dm.PendingRulesGameID > 0 ? m_dm.PendingRulesGameID : 0;
        m_dm.PendingRulesGameID = 0;
        break;
    default:
        break;
    }
    ReloadPage();
}
