#include "Uform_interfacetest.h"

#include <QLabel>

TFrmInterfaceTest *FrmInterfaceTest = nullptr;

TFrmInterfaceTest::TFrmInterfaceTest(QWidget *parent)
    : THostedForm("FrmInterfaceTest", QStringLiteral("接口测试"), parent)
{
    FrmInterfaceTest = this;
}

void TFrmInterfaceTest::ShowInterfacePanel()
{
    lbFormTitle->setText(QStringLiteral("接口测试"));
    ReloadPage();
}
