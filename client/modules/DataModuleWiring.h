#pragma once

#include "Frmmain.h"
#include "InterfaceBench.h"
#include "UpdateController.h"

class TDM;

namespace arena::modules {

// The update road, the classic window and the test bench bound to the data module: what the
// program's start-up hands to their constructors.
UpdateServer updateServerOf(TDM &dm);
// installedVersion / recordVersion over the data module's version fields; the window steps
// and quit are the caller's.
UpdateHooks updateVersionHooksOf(TDM &dm);
ClassicHostContext classicHostContextOf(TDM &dm, TUpdateController *controller);
InterfaceTestContext interfaceTestContextOf(TDM &dm);

} // namespace arena::modules
