#pragma once
// The data module's binding of the general fingerprint module libTouchprint.so: loaded on the
// first capture or comparison and never unloaded. Forms register the callbacks an operation
// needs and then start it; the outcome arrives through the callbacks, on the user-interface
// thread. A new login reaches the module before its next start.

#include "DmServices.h"

#include <QRect>

#include <functional>
#include <memory>

namespace arena::update {
class TouchprintBridge;
struct ModuleSession;
} // namespace arena::update

class TDMFinger : public virtual TDMServices {
public:
    using FingerNotify = std::function<void()>;
    // The athlete id given to the start call and the finger's identifier.
    using FingerResult = std::function<void(const QString &athleteId, const QString &finger)>;

    TDMFinger();
    ~TDMFinger() override;

    // Where libTouchprint.so is loaded from: the program's folder unless set before the first
    // start (tests).
    QString FingerModuleFolder;

    // Each is kept and, while the module is loaded, handed over at once; an empty one is
    // handed over as none.
    void SetFingerMatchFailCallback(FingerResult callback);
    void SetFingerMatchOKCallback(FingerResult callback);
    void SetFingerWorkEndCallback(FingerNotify callback);
    void SetFingerFormShowCallback(FingerNotify callback);
    void SetFingerFormHideCallback(FingerNotify callback);

    // Capture (the integer goes to the module unchanged; the athlete form passes 0) and
    // comparison. "指纹模块未正常启动！" when the module cannot be loaded.
    void StartFingerTake(const QString &athleteId, const QString &athleteName, int value);
    void StartFingerMatch(const QString &athleteId, const QString &athleteName);
    void LoadTouchprintModule();
    bool IsTouchprintLoaded() const;
    // At exit; installed as TDM::QuitFingerModule's hook. Does nothing when never loaded.
    void QuitFingerBinding();

    FingerNotify FingerFormShowCallback, FingerFormHideCallback, FingerWorkEndCallback;
    FingerResult FingerMatchOKCallback, FingerMatchFailCallback;

    // The login and server as the maker's module libraries are handed them.
    arena::update::ModuleSession moduleSession() const;

private:
    arena::update::TouchprintBridge &bridge();
    // Before a start on a loaded module: a changed login or server is handed over again.
    void handChangedSession();
    // Loads the module or hands it a changed session; says so when it cannot start.
    bool readyForStart();
    // The main window's bounds as last reported: the module's window sits in its corner.
    QRect mainWindow() const;
    void afterLoad();

    std::unique_ptr<arena::update::TouchprintBridge> m_bridge;
    std::unique_ptr<arena::update::ModuleSession> m_handed;
};
