#pragma once
// The interface test page shell; the test bench fills it.

#include "HostedForm.h"
#include "shared/Interface_function.h"

class TFrmInterfaceTest : public THostedForm {
    Q_OBJECT
public:
    explicit TFrmInterfaceTest(QWidget *parent = nullptr);
    void SetWorkStartCallback(TWorkCallback callback) { WorkStart = std::move(callback); }
    void SetWorkEndCallback(TWorkCallback callback) { WorkEnd = std::move(callback); }
    void ShowInterfacePanel();

    TWorkCallback WorkStart, WorkEnd;
};

extern TFrmInterfaceTest *FrmInterfaceTest;
