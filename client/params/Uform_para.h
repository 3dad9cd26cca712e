#pragma once
// The parameter page shell: mode and title; the parameter subsystem fills the page.

#include "HostedForm.h"

class TFrmPara : public THostedForm {
    Q_OBJECT
public:
    explicit TFrmPara(TDM &dm, QWidget *parent = nullptr);
    ~TFrmPara() override;

    void SetParaMode(int mode) { ParaMode = mode; }
    void InitParaForm(QObject *sender);

    int ParaMode = 0;    // 1 registration, 2 judge registration, 3 competition rules
    int RulesGameID = 0; // the game the rules page opened on, 0 for the whole list
};

extern TFrmPara *FrmPara;
