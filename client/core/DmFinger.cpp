#include "DmFinger.h"

#include "update/TouchprintBridge.h"

using arena::update::ModuleSession;
using arena::update::TouchprintBridge;

namespace {

// The data module whose callbacks the module calls: its procedures carry no context.
TDMFinger *s_owner = nullptr;

QString fromModule(const char16_t *text) {
    return text ? QString::fromUtf16(text) : QString();
}

void formShowProc() {
    if (s_owner && s_owner->FingerFormShowCallback)
        s_owner->FingerFormShowCallback();
}
void formHideProc() {
    if (s_owner && s_owner->FingerFormHideCallback)
        s_owner->FingerFormHideCallback();
}
void workEndProc() {
    if (s_owner && s_owner->FingerWorkEndCallback)
        s_owner->FingerWorkEndCallback();
}
void matchOkProc(const char16_t *athleteId, const char16_t *finger) {
    if (s_owner && s_owner->FingerMatchOKCallback)
        s_owner->FingerMatchOKCallback(fromModule(athleteId), fromModule(finger));
}
void matchFailProc(const char16_t *athleteId, const char16_t *finger) {
    if (s_owner && s_owner->FingerMatchFailCallback)
        s_owner->FingerMatchFailCallback(fromModule(athleteId), fromModule(finger));
}

// The procedure handed to the module: ours when a callback is set, none when it is empty.
template <class Proc, class Callback> Proc procFor(const Callback &callback, Proc proc) {
    return callback ? proc : nullptr;
}

} // namespace

TDMFinger::TDMFinger() {
    s_owner = this;
}

TDMFinger::~TDMFinger() {
    if (s_owner == this)
        s_owner = nullptr;
}

TouchprintBridge &TDMFinger::bridge() {
    if (!m_bridge) {
        m_bridge = std::make_unique<TouchprintBridge>(FingerModuleFolder);
        m_bridge->SetFingerFormShowCallback(procFor(FingerFormShowCallback, &formShowProc));
        m_bridge->SetFingerFormHideCallback(procFor(FingerFormHideCallback, &formHideProc));
        m_bridge->SetFingerWorkEndCallback(procFor(FingerWorkEndCallback, &workEndProc));
        m_bridge->SetFingerMatchOKCallback(procFor(FingerMatchOKCallback, &matchOkProc));
        m_bridge->SetFingerMatchFailCallback(procFor(FingerMatchFailCallback, &matchFailProc));
    }
    return *m_bridge;
}

void TDMFinger::SetFingerMatchFailCallback(FingerResult callback) {
    FingerMatchFailCallback = std::move(callback);
    if (m_bridge)
        m_bridge->SetFingerMatchFailCallback(procFor(FingerMatchFailCallback, &matchFailProc));
}

void TDMFinger::SetFingerMatchOKCallback(FingerResult callback) {
    FingerMatchOKCallback = std::move(callback);
    if (m_bridge)
        m_bridge->SetFingerMatchOKCallback(procFor(FingerMatchOKCallback, &matchOkProc));
}

void TDMFinger::SetFingerWorkEndCallback(FingerNotify callback) {
    FingerWorkEndCallback = std::move(callback);
    if (m_bridge)
        m_bridge->SetFingerWorkEndCallback(procFor(FingerWorkEndCallback, &workEndProc));
}

void TDMFinger::SetFingerFormShowCallback(FingerNotify callback) {
    FingerFormShowCallback = std::move(callback);
    if (m_bridge)
        m_bridge->SetFingerFormShowCallback(procFor(FingerFormShowCallback, &formShowProc));
}

void TDMFinger::SetFingerFormHideCallback(FingerNotify callback) {
    FingerFormHideCallback = std::move(callback);
    if (m_bridge)
        m_bridge->SetFingerFormHideCallback(procFor(FingerFormHideCallback, &formHideProc));
}

ModuleSession TDMFinger::moduleSession() const {
    ModuleSession session;
    session.orgId = OrgID;
    session.userId = UserID;
    session.staffId = StaffID;
    session.functionPass = FunctionPass;
    session.serverIp = ServerIP;
    session.serverPort = ServerPortNo;
    session.localIp = LocalIP;
    return session;
}

QRect TDMFinger::mainWindow() const {
    return QRect(ReportLeft, ReportTop, ReportWidth, ReportHeight);
}

bool TDMFinger::IsTouchprintLoaded() const {
    return m_bridge && m_bridge->IsLoaded();
}

void TDMFinger::afterLoad() {
    m_handed = std::make_unique<ModuleSession>(moduleSession());
    if (m_bridge->Library().isBound("GetDLLVersion"))
        TouchprintVersion = m_bridge->Version();
}

void TDMFinger::LoadTouchprintModule() {
    if (IsTouchprintLoaded())
        return;
    if (bridge().LoadTouchprintModule(moduleSession(), mainWindow()))
        afterLoad();
}

void TDMFinger::handChangedSession() {
    const ModuleSession now = moduleSession();
    if (m_handed && *m_handed == now)
        return;
    m_bridge->HandSession(now);
    *m_handed = now;
}

bool TDMFinger::readyForStart() {
    if (IsTouchprintLoaded())
        handChangedSession();
    else
        LoadTouchprintModule();
    if (IsTouchprintLoaded())
        return true;
    showMessage(TouchprintBridge::NotStartedText());
    return false;
}

void TDMFinger::StartFingerTake(const QString &athleteId, const QString &athleteName, int value) {
    if (readyForStart())
        m_bridge->StartFingerTake(athleteId, athleteName, value, moduleSession(), mainWindow());
}

void TDMFinger::StartFingerMatch(const QString &athleteId, const QString &athleteName) {
    if (readyForStart())
        m_bridge->StartFingerMatch(athleteId, athleteName, moduleSession(), mainWindow());
}

void TDMFinger::QuitFingerBinding() {
    if (IsTouchprintLoaded())
        m_bridge->QuitFingerModule();
}
