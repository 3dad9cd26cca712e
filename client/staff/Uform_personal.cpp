#include "Uform_personal.h"

#include "Datamodule.h"
#include "FormKit.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFrmPersonal *FrmPersonal = nullptr;

TFrmPersonal::TFrmPersonal(TDM &dm, QWidget *parent)
    : THostedForm(dm, "FrmPersonal", QStringLiteral("个人中心"), parent) {
    FrmPersonal = this;
    lbFormTitle->setText(QStringLiteral("个人中心"));
    btnLogOut = kit::button(LayoutForm, "btnLogOut", QStringLiteral("注销该帐号"));
    PageBody->addWidget(btnLogOut, 0, Qt::AlignLeft | Qt::AlignTop);
    PageBody->addStretch(1);
    connect(btnLogOut, &QPushButton::clicked, this, &TFrmPersonal::btnLogOutClick);
}

TFrmPersonal::~TFrmPersonal() {
    if (FrmPersonal == this)
        FrmPersonal = nullptr;
}

void TFrmPersonal::InitPersonalPage(QObject *) {
    ReloadPage();
}

void TFrmPersonal::btnLogOutClick() {
    LayoutForm->hide();
    Host().HideAllPages();
    m_dm.PersonalReloadPending = true;
    Host().ReturnToLogin();
}
