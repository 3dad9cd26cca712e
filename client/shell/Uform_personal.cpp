#include "Uform_personal.h"

#include "Datamodule.h"
#include "Frmmainnew.h"
#include "Ulogin.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFrmPersonal *FrmPersonal = nullptr;

TFrmPersonal::TFrmPersonal(QWidget *parent)
    : THostedForm("FrmPersonal", QStringLiteral("个人中心"), parent) {
    FrmPersonal = this;
    lbFormTitle->setText(QStringLiteral("个人中心"));
    btnLogOut = new QPushButton(QStringLiteral("注销该帐号"), LayoutForm);
    btnLogOut->setObjectName("btnLogOut");
    PageBody->addWidget(btnLogOut, 0, Qt::AlignLeft | Qt::AlignTop);
    PageBody->addStretch(1);
    connect(btnLogOut, &QPushButton::clicked, this, &TFrmPersonal::btnLogOutClick);
}

void TFrmPersonal::InitPersonalPage(QObject *) {
    ReloadPage();
}

void TFrmPersonal::btnLogOutClick() {
    LayoutForm->hide();
    if (NewMainForm) {
        NewMainForm->HideAllPages();
        NewMainForm->hide();
    }
    if (DM)
        DM->PersonalReloadPending = true;
    if (LoginForm)
        LoginForm->show();
}
