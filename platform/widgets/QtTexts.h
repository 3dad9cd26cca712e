#pragma once
// Qt's own texts (edit menus, file dialogs, message boxes) in Chinese like the rest of the
// program, whatever language the machine's system is set to.

namespace platform {

// Installs Qt's Chinese translations once: those of qtbase, and the few texts of the file
// dialog that they leave in English. Call it after the QApplication is made.
void installChineseQtTexts();

} // namespace platform
