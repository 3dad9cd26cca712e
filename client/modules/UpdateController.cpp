#include "UpdateController.h"

#include "VersionNumber.h"

#include "platform/Dialogs.h"
#include "shared/DeploymentSettings.h"
#include "update/ArtifactNames.h"
#include "update/ModuleLibrary.h"

#include <QDir>

namespace arena::modules {

using namespace arena::update;

QString updateFailedText() {
    return QStringLiteral("更新下载失败！");
}

UpdateSettings UpdateSettings::fromDeployment() {
    const DeploymentSettings &s = DeploymentSettings::instance();
    UpdateSettings settings;
    settings.updateBaseUrl = s.value(QStringLiteral("DownloadBaseUrl"));
    settings.moduleBaseUrl = s.value(QStringLiteral("ModuleDownloadBaseUrl"));
    settings.publisherKey = s.value(QStringLiteral("PublisherKey"));
    return settings;
}

// Marks one update run: the login form disables its login, registration and upgrade controls
// for as long as it lasts.
class TUpdateController::RunGuard {
public:
    explicit RunGuard(TUpdateController &c) : m_c(c) {
        m_c.m_running = true;
        Q_EMIT m_c.busyChanged(true);
    }
    ~RunGuard() {
        m_c.m_running = false;
        Q_EMIT m_c.busyChanged(false);
    }
    RunGuard(const RunGuard &) = delete;
    RunGuard &operator=(const RunGuard &) = delete;

private:
    TUpdateController &m_c;
};

TUpdateController::TUpdateController(UpdateServer server, UpdateHooks hooks,
                                     UpdateSettings settings, QObject *parent)
    : QObject(parent), m_server(std::move(server)), m_hooks(std::move(hooks)),
      m_settings(std::move(settings)) {
    CheckVersion_Timer.setSingleShot(true);
    CheckVersion_Timer.setInterval(m_settings.autoStartMs);
    connect(&CheckVersion_Timer, &QTimer::timeout, this,
            &TUpdateController::CheckVersion_TimerTimer);
}

TUpdateController::~TUpdateController() = default;

void TUpdateController::FormShown() {
    CheckNewVersion();
    Q_EMIT upgradeOffered(UpdateAvailable);
    if (UpdateAvailable && !m_running)
        CheckVersion_Timer.start();
}

bool TUpdateController::CheckNewVersion() {
    VersionAnswer answer;
    if (!m_server.versions || !m_server.versions(answer))
        return false;
    DownloadBaseURL = answer.url.isEmpty() ? m_settings.updateBaseUrl : answer.url;
    LatestClientVersion = answer.client;
    LatestTouchprintVersion = answer.touchprint;
    LatestDocsmithVersion = answer.docsmith;
    for (const int kind : {KindMainProgram, KindTouchprint, KindDocsmith}) {
        if (isNewerVersion(LatestVersion(kind), InstalledVersion(kind)))
            UpdateAvailable = true;
    }
    return true;
}

void TUpdateController::CheckVersion_TimerTimer() {
    CheckVersion_Timer.stop();
    AutoUpdate();
}

void TUpdateController::AutoUpdate() {
    if (!UpdateAvailable || m_running)
        return;
    CheckVersion_Timer.stop();
    Q_EMIT upgradeOffered(false);
    RunGuard run(*this);
    for (const UpdateDownload &row : autoUpdateDownloads()) {
        const QString latest = LatestVersion(row.kind);
        if (!isNewerVersion(latest, InstalledVersion(row.kind)))
            continue;
        if (!RunDownload(row, DownloadBaseURL, latest, true))
            return;
    }
}

bool TUpdateController::CheckModuleVersion(int kind, QString &version) {
    const UpdateDownload *row = moduleDownload(kind);
    if (!row)
        return false;
    QString offered;
    if (!m_server.moduleVersion || !m_server.moduleVersion(QString::fromUtf16(row->label), offered))
        offered = QString::fromUtf16(kFallbackModuleVersion);
    version = offered;
    return isNewerVersion(offered, InstalledVersion(kind));
}

void TUpdateController::DownloadModule(int kind, const QString &version) {
    const UpdateDownload *row = moduleDownload(kind);
    if (!row || m_running)
        return;
    if (m_hooks.showLoginForDownload)
        m_hooks.showLoginForDownload();
    bool started = false;
    {
        RunGuard run(*this);
        QString base = m_settings.moduleBaseUrl;
        while (base.endsWith(QLatin1Char('/')))
            base.chop(1);
        started = RunDownload(*row, base + QStringLiteral("/downloadfiles"), version, false);
    }
    // A download that could not even start leaves the login form up, as the user last saw it.
    if (started && m_hooks.restoreAfterDownload)
        m_hooks.restoreAfterDownload();
}

ModuleUpdateOffer TUpdateController::ModuleOffer() {
    ModuleUpdateOffer offer;
    offer.checkVersion = [this](int kind, QString &version) {
        return CheckModuleVersion(kind, version);
    };
    offer.confirm = [](const QString &question) {
        return platform::Dialogs::instance().confirmYesNo(question) == platform::Dialogs::Yes;
    };
    offer.download = [this](int kind, const QString &version) { DownloadModule(kind, version); };
    return offer;
}

QString TUpdateController::LatestVersion(int kind) const {
    switch (kind) {
    case KindMainProgram:
        return LatestClientVersion;
    case KindTouchprint:
        return LatestTouchprintVersion;
    case KindDocsmith:
        return LatestDocsmithVersion;
    default:
        return {};
    }
}

QString TUpdateController::InstalledVersion(int kind) const {
    return m_hooks.installedVersion ? m_hooks.installedVersion(kind) : QString();
}

QString TUpdateController::ProgramFolder() const {
    return m_settings.programFolder.isEmpty() ? programFolder() : m_settings.programFolder;
}

bool TUpdateController::RunDownload(const UpdateDownload &row, const QString &base,
                                    const QString &version, bool reportErrors) {
    // The worker of the previous file has finished: the wait below saw to it.
    Downloader = std::make_unique<TDownloadFile>();
    TDownloadFile &d = *Downloader;
    const QString url = remoteAddress(row, base);
    d.SetOnStart([this](int kb, const QString &t) { UpdateStartHandler(kb, t); });
    d.SetOnProgress([this](int kb, const QString &t) { UpdateProgressHandler(kb, t); });
    d.SetOnStatus([this](const QString &t) { UpdateStatusHandler(t); });
    if (reportErrors)
        d.SetOnError([this] { UpdateErrorHandler(); });
    const bool mainProgram = row.mainProgram;
    d.SetOnFinish([this, url, mainProgram](int kind, const QString &file, const QString &v,
                                           const QString &target) {
        if (mainProgram)
            MainProgramFinishHandler(kind, file, v, target, url);
        else
            ModuleFinishHandler(kind, file, v, target, url);
    });
    d.SetCaption(QString::fromUtf16(row.caption));
    d.SetURL(url);
    d.SetFileName(localFileName(row));
    d.SetTargetFile(row.mainProgram ? targetFileName(row)
                                    : QDir(ProgramFolder()).filePath(targetFileName(row)));
    d.SetVersion(version);
    d.SetFileType(row.kind);
    if (!m_settings.downloadFolder.isEmpty())
        d.SetFolder(m_settings.downloadFolder);
    if (!d.Start()) {
        platform::Dialogs::instance().error(updateFailedText());
        return false;
    }
    waitUntilFinished(d);
    return true;
}

} // namespace arena::modules
