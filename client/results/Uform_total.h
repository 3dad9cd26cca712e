#pragma once
// The statistics page shell; the statistics subsystem fills the page.

#include "HostedForm.h"

class TFrmTotal : public THostedForm {
    Q_OBJECT
public:
    explicit TFrmTotal(TDM &dm, QWidget *parent = nullptr);
    ~TFrmTotal() override;
    void OpenAthleteStatistics();
    int TotalMode = 0; // 1 registered athletes
};

extern TFrmTotal *FrmTotal;
