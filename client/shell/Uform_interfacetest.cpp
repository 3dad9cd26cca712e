#include "Uform_interfacetest.h"

#include "modules/DataModuleWiring.h"
#include "modules/InterfaceBench.h"

#include <QLabel>
#include <QVBoxLayout>

TFrmInterfaceTest *FrmInterfaceTest = nullptr;

TFrmInterfaceTest::TFrmInterfaceTest(TDM &dm, QWidget *parent)
    : TFrmInterfaceTest(dm, arena::modules::interfaceTestContextOf(dm), {}, parent) {}

TFrmInterfaceTest::TFrmInterfaceTest(TDM &dm, arena::modules::InterfaceTestContext context,
                                     const QString &moduleFolder, QWidget *parent)
    : THostedForm(dm, "FrmInterfaceTest", QStringLiteral("系统管理"), parent) {
    FrmInterfaceTest = this;
    Bench = new arena::modules::TInterfaceBench(std::move(context), moduleFolder, this);
    Bench->hide();
    // Only the bench's panels move into the page; its own title bar would be a second one.
    Bench->TopToolBar->hide();
    Bench->LayoutForm->setParent(LayoutForm);
    PageBody->addWidget(Bench->LayoutForm, 1);
    Bench->LayoutForm->show();
}

TFrmInterfaceTest::~TFrmInterfaceTest() {
    if (FrmInterfaceTest == this)
        FrmInterfaceTest = nullptr;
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
