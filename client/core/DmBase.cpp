/*
 * Loads the keys, platform hosts and port once from the deployment settings, and gives the service
 * groups small helpers over the state they share. The request engine Func does not exist yet at
 * this point; the derived module creates it later in its own constructor. The error getters
 * therefore cope with a missing engine, while the callback setters dereference it and may run only
 * after that.
 */
#include "DmBase.h"

#include "platform/Dialogs.h"
#include "shared/DeploymentSettings.h"

TDMBase::TDMBase() {
    const DeploymentSettings &deployment = DeploymentSettings::instance();
    m_signKey = deployment.value(QStringLiteral("SignKey"));
    m_cipherKey = deployment.value(QStringLiteral("CipherKey"));
    for (size_t i = 0; i < PlatformHosts.size(); ++i)
        PlatformHosts[i] = deployment.value(QStringLiteral("PlatformHost%1").arg(i));
    // Text that is no number, zero or a negative value leaves the header's default port in place.
    bool ok = false;
    const int port = deployment.value(QStringLiteral("PlatformPort")).toInt(&ok);
    if (ok && port > 0)
        PlatformPort = port;
}

TDMBase::~TDMBase() = default;

QString TDMBase::GetSignKey() const {
    return m_signKey;
}

QString TDMBase::GetCipherKey() const {
    return m_cipherKey;
}

int TDMBase::GetLastErrorCode() const {
    return Func ? Func->GetLastErrorCode() : 0;
}

QString TDMBase::GetLastErrorText() const {
    return Func ? Func->GetLastErrorText() : QString();
}

void TDMBase::SetWorkStartCallback(TWorkCallback callback) {
    // The field takes a copy before the move below empties the parameter.
    WorkStartCallback = callback;
    Func->SetWorkStartCallback(std::move(callback));
}

void TDMBase::SetWorkEndCallback(TWorkCallback callback) {
    WorkEndCallback = callback;
    Func->SetWorkEndCallback(std::move(callback));
}

void TDMBase::SetProgressCallback(TRowProgressCallback callback) {
    WorkProgressCallback = callback;
    Func->SetProgressCallback(std::move(callback));
}

QString TDMBase::platformHost() const {
    // The remainder limits the choice to the first two hosts: index 3 gives entry 1.
    return PlatformHosts[size_t(PlatformHostIndex % 2)];
}

void TDMBase::countRequest() {
    ++RequestCount;
    IdleCounter = 0;
}

void TDMBase::showMessage(const QString &text) {
    platform::Dialogs::instance().information(text);
}

int TDMBase::confirmYesNo(const QString &text) {
    return platform::Dialogs::instance().confirmYesNo(text);
}
