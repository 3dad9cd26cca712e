#include "Uform_interfacetest.h"

#include "modules/Uform_interfacetest.h"

#include <QLabel>
#include <QVBoxLayout>

TFrmInterfaceTest *FrmInterfaceTest = nullptr;

TFrmInterfaceTest::TFrmInterfaceTest(arena::modules::InterfaceTestContext context,
                                     const QString &moduleFolder, QWidget *parent)
    : THostedForm("FrmInterfaceTest", QStringLiteral("接口测试"), parent) {
    FrmInterfaceTest = this;
    Bench = new arena::modules::TFrmInterfaceTest(std::move(context), moduleFolder, this);
    Bench->setObjectName("InterfaceBench");
    Bench->hide();
    // Only the bench's panels move into the page; its own title bar would be a second one.
    Bench->TopToolBar->hide();
    Bench->LayoutForm->setParent(LayoutForm);
    PageBody->addWidget(Bench->LayoutForm, 1);
    Bench->LayoutForm->show();
}

void TFrmInterfaceTest::SetWorkStartCallback(TWorkCallback callback) {
    Bench->SetWorkStartCallback(std::move(callback));
}

void TFrmInterfaceTest::SetWorkEndCallback(TWorkCallback callback) {
    Bench->SetWorkEndCallback(std::move(callback));
}

void TFrmInterfaceTest::ShowInterfacePanel() {
    lbFormTitle->setText(QStringLiteral("接口测试"));
    Bench->ShowInterfacePanel();
    ReloadPage();
}

void TFrmInterfaceTest::ShowModulePanel() {
    Bench->ShowModulePanel();
    ReloadPage();
}
