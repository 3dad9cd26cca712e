/*
 * Loads a module library, prepares it through its exports and passes its window callbacks on to
 * the owner's events. Each module has one constant row in kSpecs, which steers the update offer,
 * the set-up calls and the unloading. Load() asks about an update first, then loads the library
 * and runs SetUp(). The callbacks are plain functions without an object, so they find their host
 * through g_hosts, which the constructor fills and the destructor clears.
 */
#include "ClassicModuleHost.h"

#include "ArtifactNames.h"
#include "ModuleExports.h"

#include <QObject>

#include <array>
#include <cassert>

namespace arena::update {

using namespace modules;

// The differences between the modules are data here, so Load(), SetUp() and FormClosed() need no
// branch on the module itself.
struct HostedModuleSpec {
    const char *windowsName;
    std::span<const char *const> exports;
    int kind;
    const char16_t *guardText;
    const char16_t *offerText;
    int servicePort1;
    int servicePort2;
    bool fingerprint;   // user, server and local address, placed at the lower right corner
    bool bindsLocalIp;  // data-server modules that also get the local address
    bool unloadOnClose; // goes back to not loaded whenever its window closes
};

namespace {

// Indexed by HostedModule; a slot is null while no host for that module exists, and callbacks
// arriving then do nothing.
std::array<ClassicModuleHost *, 3> g_hosts{};

int index(HostedModule m) {
    return static_cast<int>(m);
}

QString readVersion(const ModuleLibrary &library) {
    std::array<char16_t, kVersionCapacity> buffer{};
    if (!library.call<Ridgecap::GetDLLVersion>("GetDLLVersion", buffer.data(), kVersionCapacity))
        return {};
    // The module fills the buffer, so the last unit is forced to zero: fromUtf16() without a
    // length reads up to a terminator.
    buffer.back() = 0;
    return QString::fromUtf16(buffer.data());
}

} // namespace

// The rows must stay in the order of HostedModule, because the constructor picks one by index and
// SetUp() turns the row's position back into that index.
static const HostedModuleSpec kSpecs[] = {
    {Ridgecap::kWindowsName, Ridgecap::kExports, KindNone, u"指纹采集模块启动失败！", u"", 0, 0,
     true, false, false},
    {Campusmod::kWindowsName, Campusmod::kExports, KindCampusmod, u"体校模块启动失败！",
     u"体校管理模块已有新版本可升级！\r\r是否马上升级？", 6859, 6858, false, false, true},
    {Signupmod::kWindowsName, Signupmod::kExports, KindSignupmod, u"注册参数设置模块启动失败！",
     u"注册控制管理模块已有新版本可升级！\r\r是否马上升级？", 6809, 6808, false, true, false},
};

// m_spec is declared before m_library in the class and so is bound first; the library's name and
// export list are read from it.
ClassicModuleHost::ClassicModuleHost(HostedModule module, const QString &folder)
    : m_spec(kSpecs[index(module)]), m_folder(folder),
      m_library(QString::fromLatin1(m_spec.windowsName), m_spec.exports), m_context(new QObject) {
    assert(!g_hosts[index(module)] && "one host per module");
    g_hosts[index(module)] = this;
}

ClassicModuleHost::~ClassicModuleHost() {
    for (auto &h : g_hosts) {
        if (h == this)
            h = nullptr;
    }
}

QString ClassicModuleHost::GuardText() const {
    return QString::fromUtf16(m_spec.guardText);
}

// One instance per module is compiled, so each has its own address to hand to the library while
// sharing this body.
template <HostedModule M> void ClassicModuleHost::FormShown() {
    if (auto *h = g_hosts[index(M)]; h && h->m_events.formShown)
        h->m_events.formShown();
}

template <HostedModule M> void ClassicModuleHost::FormHidden() {
    if (auto *h = g_hosts[index(M)]; h && h->m_events.formHidden)
        h->m_events.formHidden();
}

// The unload is queued to m_context rather than to the application: destroying the host destroys
// m_context and drops a call still waiting, so the lambda never runs with a dead host.
template <HostedModule M> void ClassicModuleHost::FormClosed() {
    auto *h = g_hosts[index(M)];
    if (!h)
        return;
    if (h->m_events.formClosed)
        h->m_events.formClosed();
    // The module's code is still running this call: release it only after it has returned.
    if (h->m_spec.unloadOnClose)
        QMetaObject::invokeMethod(
            h->m_context.get(), [h] { h->Unload(); }, Qt::QueuedConnection);
}

bool ClassicModuleHost::AcceptsUpdate(const QString &installedVersion,
                                      const ModuleUpdateOffer &offer) const {
    if (m_spec.kind == KindNone || !offer.checkVersion)
        return false;
    // Goes in as the installed version and comes back as the offered one, which is then what
    // download() receives.
    QString version = installedVersion;
    if (!offer.checkVersion(m_spec.kind, version))
        return false;
    if (!offer.confirm || !offer.confirm(QString::fromUtf16(m_spec.offerText)))
        return false;
    if (offer.download)
        offer.download(m_spec.kind, version);
    return true;
}

ClassicModuleHost::LoadResult ClassicModuleHost::Load(const ModuleSession &session,
                                                      const QRect &hostBounds,
                                                      const QString &installedVersion,
                                                      const ModuleUpdateOffer &offer) {
    if (m_library.isLoaded())
        return AlreadyLoaded;
    // Asked before loading, so that an accepted update finds the library file not loaded by this
    // host.
    if (AcceptsUpdate(installedVersion, offer))
        return UpdateAccepted;
    if (!m_library.load(m_folder))
        return NotLoaded;
    SetUp(session, hostBounds);
    return Loaded;
}

void ClassicModuleHost::SetUp(const ModuleSession &s, const QRect &bounds) {
    static constexpr std::array<std::array<ModuleNotify, 3>, 3> kCallbacks{{
        {&FormHidden<HostedModule::Ridgecap>, &FormShown<HostedModule::Ridgecap>,
         &FormClosed<HostedModule::Ridgecap>},
        {&FormHidden<HostedModule::Campusmod>, &FormShown<HostedModule::Campusmod>,
         &FormClosed<HostedModule::Campusmod>},
        {&FormHidden<HostedModule::Signupmod>, &FormShown<HostedModule::Signupmod>,
         &FormClosed<HostedModule::Signupmod>},
    }};
    // The distance from the start of the table is the module's index: for Campusmod it is 1, which
    // selects the second row of callbacks. Within a row the order is hide, show, close.
    const auto &callbacks = kCallbacks[&m_spec - kSpecs];
    m_library.call<NotifyProc>("SetAfterFormHide", callbacks[0]);
    m_library.call<NotifyProc>("SetAfterFormShow", callbacks[1]);
    // The fingerprint module gets no close callback and no data-server ports; its window takes a
    // rectangle worked out from the bounds, while the others receive the bounds themselves.
    if (m_spec.fingerprint) {
        m_library.call<Ridgecap::SetUserID>("SetUserID", u16(s.userId));
        m_library.call<Ridgecap::SetOrgServer>("SetOrgServer", u16(s.serverIp),
                                               int32_t(s.serverPort));
        m_library.call<Ridgecap::SetLocalIP>("SetLocalIP", u16(s.localIp));
        const QRect r = fingerWindowRect(bounds);
        m_library.call<RectProc>("SetPosition", r.left(), r.top(), r.width(), r.height());
    } else {
        m_library.call<NotifyProc>("SetAfterFormClose", callbacks[2]);
        m_library.call<Campusmod::InitDataServer>(
            "InitDataServer", u16(s.serverIp), int32_t(m_spec.servicePort1),
            int32_t(m_spec.servicePort2), int32_t(s.serverPort));
        m_library.call<RectProc>("SetPosition", bounds.left(), bounds.top(), bounds.width(),
                                 bounds.height());
        if (m_spec.bindsLocalIp)
            m_library.call<Signupmod::SetLocalIP>("SetLocalIP", u16(s.localIp));
    }
    // Read at each loading, so Version() still answers after an unload.
    m_version = readVersion(m_library);
}

} // namespace arena::update
