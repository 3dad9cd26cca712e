#pragma once
// The main window at the size a laptop screen (1366×768) gives it, the smallest screen the window
// is laid out for with its function list.

#include "Frmmainnew.h"

#include <QSize>

inline constexpr QSize kLaptopScreen{1366, 768};

inline void sizeMainWindowForLaptop() {
    NewMainForm->SetScreenSize(kLaptopScreen);
    NewMainForm->setWindowState(Qt::WindowNoState);
    NewMainForm->resize(TNewMainForm::WindowSizeFor(kLaptopScreen));
}
