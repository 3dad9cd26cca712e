#pragma once
// The interface test page: the hosted page that carries the interface test bench in its page
// layout. The bench keeps its own engine; its title bar gives way to the page's, whose close
// button the main window handles.

#include "HostedForm.h"
#include "shared/Interface_function.h"

namespace arena::modules {
class TInterfaceBench;
struct InterfaceTestContext;
} // namespace arena::modules

class TFrmInterfaceTest : public THostedForm {
    Q_OBJECT
public:
    // The bench with the data module's keys and identity, its module looked for in the program's
    // folder.
    explicit TFrmInterfaceTest(TDM &dm, QWidget *parent = nullptr);
    // `moduleFolder`: where the bench looks for its vehicle-testing library.
    TFrmInterfaceTest(TDM &dm, arena::modules::InterfaceTestContext context,
                      const QString &moduleFolder, QWidget *parent = nullptr);
    ~TFrmInterfaceTest() override;

    void SetWorkStartCallback(TWorkCallback callback);
    void SetWorkEndCallback(TWorkCallback callback);
    void ShowInterfacePanel();
    void ShowModulePanel();

    arena::modules::TInterfaceBench *Bench = nullptr;
};

extern TFrmInterfaceTest *FrmInterfaceTest;
