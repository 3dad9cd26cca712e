#pragma once

#include "ModuleLibrary.h"
#include "ModuleSession.h"

namespace arena::update {

// The data module's binding of the general fingerprint module libTouchprint.so: loaded on the
// first capture or comparison, never unloaded while the program runs. The user, the server and
// the window position are handed over once, at loading; callbacks may change at any time and
// reach a loaded module at once. Texts go to the module as GBK bytes.
//
// Use (user-interface thread only):
//   bridge.SetFingerMatchOKCallback(&onMatchOk);  ...
//   if (!bridge.StartFingerTake(id, name, 0, session, mainWindowGeometry))
//       showMessage(TouchprintBridge::NotStartedText());
class TouchprintBridge {
public:
    explicit TouchprintBridge(const QString &folder = {});

    void SetFingerMatchFailCallback(ModuleTextPairCallback cb);
    void SetFingerMatchOKCallback(ModuleTextPairCallback cb);
    void SetFingerWorkEndCallback(ModuleNotify cb);
    void SetFingerFormShowCallback(ModuleNotify cb);
    void SetFingerFormHideCallback(ModuleNotify cb);

    // Loads, binds and sets the module up; false when the library cannot be loaded. Does
    // nothing when the module is loaded already.
    bool LoadTouchprintModule(const ModuleSession &session, const QRect &mainWindow);
    // Capture / comparison; loads the module first when needed. False when it is still not
    // loaded: the caller shows NotStartedText().
    bool StartFingerTake(const QString &athleteId, const QString &athleteName, int value,
                         const ModuleSession &session, const QRect &mainWindow);
    bool StartFingerMatch(const QString &athleteId, const QString &athleteName,
                          const ModuleSession &session, const QRect &mainWindow);
    // Hands the user and the server to a loaded module again (after another login).
    void HandSession(const ModuleSession &session) const;
    // At exit: QuitForm when loaded and bound. The module stays loaded.
    void QuitFingerModule();

    bool IsLoaded() const { return m_library.isLoaded(); }
    // The version text the module reported at loading (empty before).
    QString Version() const { return m_version; }
    const ModuleLibrary &Library() const { return m_library; }

    static QString NotStartedText();

private:
    bool PrepareStart(const ModuleSession &session, const QRect &mainWindow);
    // Stores a callback and, while the module is loaded, hands it over at once.
    template <class Callback> void Keep(Callback &field, const char *exportName, Callback cb);
    void HandOver(const char *exportName, ModuleNotify cb) const;
    void HandOver(const char *exportName, ModuleTextPairCallback cb) const;

    QString m_folder;
    ModuleLibrary m_library;
    QString m_version;
    ModuleNotify m_formShow = nullptr;
    ModuleNotify m_formHide = nullptr;
    ModuleNotify m_workStart = nullptr; // never set by the program; handed over empty
    ModuleNotify m_workEnd = nullptr;
    ModuleTextPairCallback m_matchOk = nullptr;
    ModuleTextPairCallback m_matchFail = nullptr;
    ModuleTextPairCallback m_verifyOk = nullptr;   // never set by the program
    ModuleTextPairCallback m_verifyFail = nullptr; // never set by the program
};

} // namespace arena::update
