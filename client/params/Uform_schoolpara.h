#pragma once
// The sports-school parameter page shell; the school-parameter subsystem fills the page.

#include "HostedForm.h"

class TFrmSchoolPara : public THostedForm {
    Q_OBJECT
public:
    explicit TFrmSchoolPara(TDM &dm, QWidget *parent = nullptr);
    ~TFrmSchoolPara() override;
    void InitSchoolPara(QObject *sender);
};

extern TFrmSchoolPara *FrmSchoolPara;
