#pragma once
// The interface test page: the main window's page switcher hosts THostedForm pages, so this page
// carries the test bench's panels in its own page layout. The bench keeps its own engine; its
// title bar gives way to the page's, whose close button the main window handles.

#include "HostedForm.h"
#include "shared/Interface_function.h"

namespace arena::modules {
class TFrmInterfaceTest;
struct InterfaceTestContext;
} // namespace arena::modules

class TFrmInterfaceTest : public THostedForm {
    Q_OBJECT
public:
    // `moduleFolder`: where the bench looks for its vehicle-testing library; the program's
    // folder when empty.
    explicit TFrmInterfaceTest(arena::modules::InterfaceTestContext context,
                               const QString &moduleFolder = {}, QWidget *parent = nullptr);

    void SetWorkStartCallback(TWorkCallback callback);
    void SetWorkEndCallback(TWorkCallback callback);
    void ShowInterfacePanel();
    void ShowModulePanel();

    arena::modules::TFrmInterfaceTest *Bench = nullptr;
};

extern TFrmInterfaceTest *FrmInterfaceTest;
