#pragma once

#include "PrintLibraryRoad.h"
#include "update/ClassicModuleHost.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;

namespace arena::modules {

// The data module's side of the classic window: the session handed to the modules, the
// versions the modules report, and the idle counter their windows reset.
struct ClassicHostContext {
    std::function<arena::update::ModuleSession()> session;
    std::function<QString(int kind)> installedVersion;
    // Plain assignment of the version field (TDM::TouchprintVersion for the fingerprint module).
    std::function<void(int kind, const QString &version)> setInstalledVersion;
    std::function<void()> resetIdle;
    // The update offer made before the sports-school and registration-control modules load
    // (TUpdateController::ModuleOffer()); without it the modules load as they are.
    arena::update::ModuleUpdateOffer offer;
};

// The classic main window: created at start-up and never shown. It hosts the fingerprint,
// sports-school and registration-control module libraries (loaded by absolute path from the
// program's folder only), mirrors the main window's bounds so that the module windows open over
// it, and carries the report-used flag with the print entry points.
class TFrmMainForm : public QWidget {
    Q_OBJECT
public:
    // `moduleFolder`: where the module libraries are looked for; the program's folder when empty.
    explicit TFrmMainForm(ClassicHostContext context, const QString &moduleFolder = {},
                          QWidget *parent = nullptr);
    ~TFrmMainForm() override;

    void SetContext(ClassicHostContext context) { m_context = std::move(context); }

    void SetHostBounds(int left, int top, int width, int height);
    void LoadFingerModule();
    void LoadSchoolModule();
    void LoadEnrollModule();
    void UnloadFingerModule() { FingerModule.Unload(); }
    // Never from inside one of the module's own callbacks; closing its window unloads it safely.
    void UnloadSchoolModule() { SchoolModule.Unload(); }
    // Loads the print library from the module folder and binds PrintSlots; ReportUsed becomes 1
    // only when the library loaded, so a later print tries again.
    void SetReportUsed();
    // Closes the print library's window with its document; the next print makes a new one.
    void QuitPrintWindow();

    void OnModuleFormShow();
    void OnModuleFormHide();
    void OnModuleFormClose();
    void DisablePages();
    void EnablePages();

    // Waiting-panel procedures for the data module.
    void OnWorkStart();
    void OnWorkEnd();
    void OnWorkProgress(int value);

    int MenuTag = -1;
    QWidget *CurrentPageLayout = nullptr;
    QWidget *PreviousPageLayout = nullptr;
    QWidget *SuspendedPageLayout = nullptr;
    bool CallbacksRegistered = false;
    int WorkProgressValue = 0;

    arena::update::ClassicModuleHost FingerModule;
    arena::update::ClassicModuleHost SchoolModule;
    arena::update::ClassicModuleHost EnrollModule;

    int ReportUsed = 0;
    PrintLibraryRoad PrintSlots;

    QWidget *LayoutMain = nullptr;
    QWidget *plWaitingMsg = nullptr;
    QLabel *lbWaitingSeconds = nullptr;
    QLabel *lbTitle = nullptr;
    QPushButton *btnInterfaceTest = nullptr;

private:
    void LoadModule(arena::update::ClassicModuleHost &host, int versionKind, bool offerUpdate);
    arena::update::ModuleHostEvents Events(bool unloadsOnClose);
    void ShowGuard(const arena::update::ClassicModuleHost &host) const;

    ClassicHostContext m_context;
    QString m_moduleFolder;
    // The print library runs Qt code of its own; once loaded it stays mapped for the rest of the
    // process (this window closes its report window on the way out), as the report library does.
    std::unique_ptr<arena::update::ModuleLibrary> m_printLibrary;
};

} // namespace arena::modules
