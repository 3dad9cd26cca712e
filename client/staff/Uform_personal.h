#pragma once
// The personal-centre page shell with its log-out; the accounts subsystem fills the page.

#include "HostedForm.h"

class QPushButton;

class TFrmPersonal : public THostedForm {
    Q_OBJECT
public:
    explicit TFrmPersonal(TDM &dm, QWidget *parent = nullptr);
    ~TFrmPersonal() override;
    void InitPersonalPage(QObject *sender);

    QPushButton *btnLogOut = nullptr;

public Q_SLOTS:
    void btnLogOutClick();
};

extern TFrmPersonal *FrmPersonal;
