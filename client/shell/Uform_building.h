#pragma once
// The placeholder page, shown for every function code that has no page yet.

#include "HostedForm.h"

class QLabel;
class QWidget;

class TFrmBuilding : public THostedForm {
    Q_OBJECT
public:
    explicit TFrmBuilding(TDM &dm, QWidget *parent = nullptr);
    ~TFrmBuilding() override;

    QWidget *Panel1 = nullptr;
    QLabel *lbBuildingMsg = nullptr;

public Q_SLOTS:
    void FormCreate();
};

extern TFrmBuilding *FrmBuilding;
