#include "TouchprintBridge.h"

#include "ModuleExports.h"
#include "shared/GbkCodec.h"

namespace arena::update {

using namespace modules;

TouchprintBridge::TouchprintBridge(const QString &folder)
    : m_folder(folder),
      m_library(QString::fromLatin1(Touchprint::kWindowsName), Touchprint::kExports) {}

QString TouchprintBridge::NotStartedText() {
    return QStringLiteral("指纹模块未正常启动！");
}

void TouchprintBridge::HandOver(const char *exportName, ModuleNotify cb) const {
    m_library.call<NotifyProc>(exportName, cb);
}

void TouchprintBridge::HandOver(const char *exportName, ModuleTextPairCallback cb) const {
    m_library.call<TextPairCallbackProc>(exportName, cb);
}

template <class Callback>
void TouchprintBridge::Keep(Callback &field, const char *exportName, Callback cb) {
    field = cb;
    HandOver(exportName, cb);
}

void TouchprintBridge::SetFingerMatchFailCallback(ModuleTextPairCallback cb) {
    Keep(m_matchFail, "SetAfterMatchFail", cb);
}
void TouchprintBridge::SetFingerMatchOKCallback(ModuleTextPairCallback cb) {
    Keep(m_matchOk, "SetAfterMatchOK", cb);
}
void TouchprintBridge::SetFingerWorkEndCallback(ModuleNotify cb) {
    Keep(m_workEnd, "SetAfterWorkEnd", cb);
}
void TouchprintBridge::SetFingerFormShowCallback(ModuleNotify cb) {
    Keep(m_formShow, "SetAfterFormShow", cb);
}
void TouchprintBridge::SetFingerFormHideCallback(ModuleNotify cb) {
    Keep(m_formHide, "SetAfterFormHide", cb);
}

bool TouchprintBridge::LoadTouchprintModule(const ModuleSession &s, const QRect &mainWindow) {
    if (m_library.isLoaded())
        return true; // loaded once and never bound again while the program runs
    if (!m_library.load(m_folder))
        return false;
    HandOver("SetAfterFormHide", m_formHide);
    HandOver("SetAfterFormShow", m_formShow);
    HandSession(s);
    const QRect r = fingerWindowRect(mainWindow);
    m_library.call<RectProc>("SetPosition", r.left(), r.top(), r.width(), r.height());
    if (const auto version =
            reinterpret_cast<Touchprint::GetDLLVersion>(m_library.slot("GetDLLVersion"))) {
        const char *text = version();
        m_version = fromGbk(QByteArray(text ? text : ""));
    }
    HandOver("SetAfterWorkStart", m_workStart);
    HandOver("SetAfterWorkEnd", m_workEnd);
    HandOver("SetAfterMatchOK", m_matchOk);
    HandOver("SetAfterMatchFail", m_matchFail);
    HandOver("SetAfterVerifyOK", m_verifyOk);
    HandOver("SetAfterVerifyFail", m_verifyFail);
    return true;
}

void TouchprintBridge::HandSession(const ModuleSession &s) const {
    m_library.call<Touchprint::SetUser>("SetUser", toGbk(s.userId).constData(),
                                        toGbk(s.staffId).constData(),
                                        toGbk(s.functionPass).constData());
    m_library.call<Touchprint::SetOrgServer>("SetOrgServer", toGbk(s.orgId).constData(),
                                             toGbk(s.serverIp).constData(), int32_t(s.serverPort));
}

// Loads the module when needed, then shows its window for a finger of kind 1.
bool TouchprintBridge::PrepareStart(const ModuleSession &session, const QRect &mainWindow) {
    if (!m_library.isLoaded() && !LoadTouchprintModule(session, mainWindow))
        return false;
    m_library.call<Proc>("ShowForm");
    m_library.call<IntProc>("SetFingerType", 1);
    return true;
}

bool TouchprintBridge::StartFingerTake(const QString &athleteId, const QString &athleteName,
                                       int value, const ModuleSession &session,
                                       const QRect &mainWindow) {
    if (!PrepareStart(session, mainWindow))
        return false;
    m_library.call<Touchprint::StartTake>("StartTake", toGbk(athleteId).constData(),
                                          toGbk(athleteName).constData(), int32_t(value));
    return true;
}

bool TouchprintBridge::StartFingerMatch(const QString &athleteId, const QString &athleteName,
                                        const ModuleSession &session, const QRect &mainWindow) {
    if (!PrepareStart(session, mainWindow))
        return false;
    m_library.call<Touchprint::StartMatch>("StartMatch", toGbk(athleteId).constData(),
                                           toGbk(athleteName).constData());
    return true;
}

void TouchprintBridge::QuitFingerModule() {
    m_library.call<Proc>("QuitForm");
}

} // namespace arena::update
