#pragma once

#include "UpdateServer.h"
#include "UpdateTables.h"

#include "update/ClassicModuleHost.h"
#include "update/Downloadfile.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

namespace arena::modules {

// Where the update road reads and records installed versions, and how it ends the program.
// The program binds these to the data module and to its windows.
struct UpdateHooks {
    // The installed version of a module kind (TDM::ClientVersion, DocsmithVersion, ...).
    std::function<QString(int kind)> installedVersion;
    // RecordModuleVersion: kind 0 in memory only, kinds 1 to 4 then saved.
    std::function<void(int kind, const QString &version)> recordVersion;
    // Ends the application after the updater has started.
    std::function<void()> quit;
    // Module downloads run with the login form shown and the main window hidden; afterwards
    // the main window comes back.
    std::function<void()> showLoginForDownload;
    std::function<void()> restoreAfterDownload;
};

// Addresses, key and folders of the update road.
struct UpdateSettings {
    QString updateBaseUrl;  // used when the server names no "version_url"
    QString moduleBaseUrl;  // module downloads: this + "/downloadfiles/" + file
    QString publisherKey;   // verifies every downloaded file
    QString downloadFolder; // the user's Documents folder when empty
    QString programFolder; // libraries, "Update_" copy and Patchmover; the program's own when empty
    int autoStartMs = 60000;
    int copyRetryMs = 200;

    // DownloadBaseUrl, ModuleDownloadBaseUrl and PublisherKey of the deployment settings.
    static UpdateSettings fromDeployment();
};

// The version check and self-update of the login form.
//
// Wiring in TLoginForm:
//   FormShow            -> controller.FormShown()   (after the role boxes, before the hint)
//   btnLogin/lbReg*/Hide -> controller.StopTimer()
//   lbUpgrade click     -> controller.lbUpgradeClick()
//   upgradeOffered(b)   -> lbUpgrade->setVisible(b)
//   busyChanged(b)      -> btnLogin, the registration links and lbUpgrade disabled while b
//   panelStarted/panelProgress/panelText/panelHidden -> plUpgrade, lbTitle, ProgressBar1
// and for the classic window: TFrmMainForm gets controller.ModuleOffer().
//
// One update runs at a time: a second AutoUpdate or DownloadModule while one runs does
// nothing. Every downloaded file must carry the publisher's signature; one that does not is
// deleted, never copied and never started.
class TUpdateController : public QObject {
    Q_OBJECT
public:
    TUpdateController(UpdateServer server, UpdateHooks hooks, UpdateSettings settings,
                      QObject *parent = nullptr);
    ~TUpdateController() override;

    void FormShown();
    bool CheckNewVersion();
    void CheckVersion_TimerTimer();
    void lbUpgradeClick() { AutoUpdate(); }
    void AutoUpdate();
    void StopTimer() { CheckVersion_Timer.stop(); }

    bool CheckModuleVersion(int kind, QString &version);
    void DownloadModule(int kind, const QString &version);
    // The update offer the classic window makes before it loads a module of kind 3 or 4.
    arena::update::ModuleUpdateOffer ModuleOffer();

    bool UpdateAvailable = false;
    QString DownloadBaseURL;
    QString LatestClientVersion;
    QString LatestTouchprintVersion;
    QString LatestDocsmithVersion;
    QTimer CheckVersion_Timer;

    bool IsRunning() const { return m_running; }
    QString PanelText() const { return m_panelText; }
    bool PanelVisible() const { return m_panelVisible; }

Q_SIGNALS:
    void upgradeOffered(bool visible);
    void busyChanged(bool running);
    void panelStarted(int maximumKB, const QString &text);
    void panelProgress(int valueKB, const QString &text);
    void panelText(const QString &text);
    void panelHidden();

private:
    class RunGuard;
    QString LatestVersion(int kind) const;
    QString InstalledVersion(int kind) const;
    bool RunDownload(const UpdateDownload &row, const QString &base, const QString &version,
                     bool reportErrors);
    void UpdateStartHandler(int sizeKB, const QString &text);
    void UpdateProgressHandler(int receivedKB, const QString &text);
    void UpdateStatusHandler(const QString &text);
    void UpdateErrorHandler();
    void ModuleFinishHandler(int kind, const QString &file, const QString &version,
                             const QString &target, const QString &url);
    void MainProgramFinishHandler(int kind, const QString &file, const QString &version,
                                  const QString &target, const QString &url);
    bool Verified(const QString &file, const QString &url);
    void SetPanelText(const QString &text);
    void HidePanel();
    void WaitBeforeRetry() const;
    QString ProgramFolder() const;

    UpdateServer m_server;
    UpdateHooks m_hooks;
    UpdateSettings m_settings;
    std::unique_ptr<arena::update::TDownloadFile> Downloader;
    bool m_running = false;
    QString m_panelText;
    bool m_panelVisible = false;
};

// The message of a failed update download.
QString updateFailedText();

} // namespace arena::modules
