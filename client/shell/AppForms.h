#pragma once
// Creates the data module and every form of the program in the order the program relies on
// (each global pointer is set before its constructor body runs), and frees them again.

class QString;
class QWidget;
class TDM;

// The login form is the first form and the application's main form. The module libraries are
// looked for in `moduleFolder`, the program's folder when empty.
void CreateApplicationForms(const QString &moduleFolder);
void CreateApplicationForms();

// Start-up in two steps, in the same order: the data module and the login window first; the
// main window, the page forms, the classic window and the interface test window once the login
// window has painted (CreatePageFormsAfterPaint), and at the latest when a login ends
// (EnsurePageForms, which does nothing once they exist).
void CreateLoginForms(const QString &moduleFolder);
void CreateLoginForms();
void CreatePageFormsAfterPaint(QWidget *loginForm);
void EnsurePageForms();
// Frees the forms in reverse order, then the data module.
void DestroyApplicationForms();

namespace arena::modules {
class TFrmMainForm;
class TUpdateController;
} // namespace arena::modules

// The update road bound to the data module and to the login and main windows; owned by
// `loginForm`.
arena::modules::TUpdateController *newUpdateController(TDM &dm, QWidget *loginForm);

// The hidden classic window that hosts the module libraries.
extern arena::modules::TFrmMainForm *FrmMainForm;
