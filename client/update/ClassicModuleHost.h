#pragma once

#include "ModuleLibrary.h"
#include "ModuleSession.h"

#include <functional>
#include <memory>

class QObject;

namespace arena::update {

enum class HostedModule { Ridgecap, Campusmod, Signupmod };

struct HostedModuleSpec;

// What the classic main window does when a module's window is shown, hidden or closed (reset
// the idle counter, disable or enable the pages). Runs on the user-interface thread, inside the
// module's own call.
struct ModuleHostEvents {
    std::function<void()> formShown;
    std::function<void()> formHidden;
    std::function<void()> formClosed;
};

// The update offer made before the sports-school and registration-control modules load.
struct ModuleUpdateOffer {
    // The server's answer: true when it offers a newer version, which it leaves in `version`.
    std::function<bool(int kind, QString &version)> checkVersion;
    // Yes/No question; true for Yes.
    std::function<bool(const QString &question)> confirm;
    // Starts the module's download and installation instead of loading it.
    std::function<void(int kind, const QString &version)> download;
};

// One of the module libraries that the classic main window hosts: the fingerprint module
// libRidgecap.so, the sports-school module libCampusmod.so or the registration-control module
// libSignupmod.so. Load() binds the exports and makes the set-up calls in their fixed order; the
// forms then call further exports through Library().call<>() (signatures in ModuleExports.h),
// each call skipped when its export is missing.
//
// Closing the sports-school module's window unloads that module, and only it; the unload runs
// from the event loop after the module's callback has returned, never inside it. The other two
// stay loaded until the host is destroyed. One host per module per process.
class ClassicModuleHost {
public:
    enum LoadResult {
        Loaded,         // library loaded and set up
        AlreadyLoaded,  // nothing changed; the caller shows GuardText()
        NotLoaded,      // the library file could not be loaded; handle and slots stay null
        UpdateAccepted, // the user chose the update; the module is not loaded now
    };

    explicit ClassicModuleHost(HostedModule module, const QString &folder = {});
    ~ClassicModuleHost();
    ClassicModuleHost(const ClassicModuleHost &) = delete;
    ClassicModuleHost &operator=(const ClassicModuleHost &) = delete;

    void SetEvents(ModuleHostEvents events) { m_events = std::move(events); }

    // `hostBounds` are the classic window's bounds (mirroring the main window); `installedVersion`
    // is the version the data module holds for this module. The offer is skipped for the
    // fingerprint module and when `offer` has no checkVersion.
    LoadResult Load(const ModuleSession &session, const QRect &hostBounds,
                    const QString &installedVersion = {}, const ModuleUpdateOffer &offer = {});
    void Unload() { m_library.unload(); }

    bool IsLoaded() const { return m_library.isLoaded(); }
    // The version the module reported at its last loading.
    QString Version() const { return m_version; }
    // "...启动失败！" text for a loader entered while the module is loaded.
    QString GuardText() const;
    const ModuleLibrary &Library() const { return m_library; }

private:
    bool AcceptsUpdate(const QString &installedVersion, const ModuleUpdateOffer &offer) const;
    void SetUp(const ModuleSession &session, const QRect &hostBounds);
    template <HostedModule M> static void FormShown();
    template <HostedModule M> static void FormHidden();
    template <HostedModule M> static void FormClosed();

    const HostedModuleSpec &m_spec;
    QString m_folder;
    ModuleLibrary m_library;
    ModuleHostEvents m_events;
    QString m_version;
    std::unique_ptr<QObject> m_context; // deferred unloads are queued to it
};

} // namespace arena::update
