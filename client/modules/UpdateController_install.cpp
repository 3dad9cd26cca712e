// The worker callbacks of the update road: the progress panel, the signature check and putting
// the downloaded files in place.

#include "UpdateController.h"

#include "platform/Dialogs.h"
#include "update/ArtifactNames.h"
#include "update/CodeSignature.h"
#include "update/FileInstall.h"
#include "update/UpdaterLaunch.h"

#include <QFileInfo>
#include <QThread>

namespace arena::modules {

using namespace arena::update;

namespace {
constexpr int kCopyTries = 3;
} // namespace

void TUpdateController::UpdateStartHandler(int sizeKB, const QString &text) {
    m_panelVisible = true;
    m_panelText = text;
    Q_EMIT panelStarted(sizeKB, text);
}

void TUpdateController::UpdateProgressHandler(int receivedKB, const QString &text) {
    m_panelText = text;
    Q_EMIT panelProgress(receivedKB, text);
}

void TUpdateController::UpdateStatusHandler(const QString &text) {
    SetPanelText(text);
}

void TUpdateController::UpdateErrorHandler() {
    m_panelVisible = true;
    m_panelText.clear();
    Q_EMIT panelStarted(0, QString());
    platform::Dialogs::instance().error(updateFailedText());
}

void TUpdateController::SetPanelText(const QString &text) {
    m_panelText = text;
    Q_EMIT panelText(text);
}

void TUpdateController::HidePanel() {
    m_panelVisible = false;
    Q_EMIT panelHidden();
}

void TUpdateController::WaitBeforeRetry() const {
    QThread::msleep(ulong(m_settings.copyRetryMs));
}

bool TUpdateController::Verified(const QString &file, const QString &url) {
    QString reason;
    if (CodeSignature::checkDownload(file, url, m_settings.publisherKey, &reason))
        return true;
    qWarning("update: %s refused: %s", qPrintable(QFileInfo(file).fileName()), qPrintable(reason));
    platform::Dialogs::instance().error(updateFailedText());
    return false;
}

void TUpdateController::ModuleFinishHandler(int kind, const QString &file, const QString &version,
                                            const QString &target, const QString &url) {
    if (!file.isEmpty() && Verified(file, url)) {
        SetPanelText(QStringLiteral("正在更新") + target);
        // The copy replaces the library in one rename: a failed try leaves the old one whole.
        for (int attempt = 0; attempt < kCopyTries; ++attempt) {
            if (installFile(file, target)) {
                if (m_hooks.recordVersion)
                    m_hooks.recordVersion(kind, version);
                break;
            }
            WaitBeforeRetry();
        }
    }
    HidePanel();
}

void TUpdateController::MainProgramFinishHandler(int kind, const QString &file,
                                                 const QString &version, const QString &target,
                                                 const QString &url) {
    Q_UNUSED(kind);
    if (file.isEmpty())
        return;
    if (!Verified(file, url)) {
        SetPanelText(updateFailedText());
        return;
    }
    const QString name = QFileInfo(target).fileName();
    const QString newFile = updateCopyPath(name, ProgramFolder());
    QFile::remove(newFile);
    bool saved = false;
    for (int attempt = 0; attempt < kCopyTries && !saved; ++attempt) {
        saved = installFile(file, newFile);
        if (saved) {
            SetPanelText(QStringLiteral("成功拷贝：") + newFile);
            if (m_hooks.recordVersion)
                m_hooks.recordVersion(KindMainProgram, version);
        } else {
            SetPanelText(QStringLiteral("拷贝失败：") + newFile);
            WaitBeforeRetry();
        }
    }
    if (!saved)
        return;
    QString reason;
    if (!startPatchmover(name, ProgramFolder(), &reason)) {
        // Ending now would leave the user without a program to come back to.
        qWarning("update: %s", qPrintable(reason));
        SetPanelText(QStringLiteral("升级程序启动失败！"));
        return;
    }
    if (m_hooks.quit)
        m_hooks.quit();
}

} // namespace arena::modules
