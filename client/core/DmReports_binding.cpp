// Loading and binding the report library, its set-up and the export-end callback.

#include "DmReports.h"
#include "ReportExports.h"
#include "update/ModuleLibrary.h"

#include "platform/DesktopOpener.h"

#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

using arena::update::ModuleLibrary;
namespace RX = ReportExports;

struct TDMReports::Binding {
    std::unique_ptr<ModuleLibrary> module;
    bool setupDone = false;
    // What the library was last told of the server and the user.
    QStringList handed;
};

namespace {

// The data module whose callbacks the library calls: plain C procedures carry no context.
TDMReports *s_owner = nullptr;

void workStartProc() {
    if (s_owner && s_owner->WorkStartCallback)
        s_owner->WorkStartCallback();
}

void workEndProc() {
    if (s_owner && s_owner->WorkEndCallback)
        s_owner->WorkEndCallback();
}

// The library keeps its window and the host's callbacks for the life of the process: once
// loaded it must never be unmapped, also when its binding is dropped and made again.
void pinLibrary(const QString &path) {
    if (void *handle =
            ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE))
        ::dlclose(handle);
}

const QString SetupFailedText = QStringLiteral("通用报表模块启动失败！");

} // namespace

TDMReports::TDMReports() : m_binding(std::make_unique<Binding>()) {}

TDMReports::~TDMReports() {
    if (s_owner == this)
        s_owner = nullptr;
}

bool TDMReports::IsReportExportBound(const char *name) const {
    return ReportLibrary && m_binding->module->isBound(name);
}

void TDMReports::LoadReportModule() {
    if (ReportLibrary)
        return;
    auto module = std::make_unique<ModuleLibrary>(QString::fromLatin1(RX::WindowsName), RX::Names);
    if (!module->load(ReportModuleFolder))
        return; // nothing said: every later report tries again
    pinLibrary(module->filePath(ReportModuleFolder));
    m_binding->module = std::move(module);
    ReportLibrary = m_binding->module.get();
    s_owner = this;
    m_binding->setupDone = runSetup();
}

bool TDMReports::runSetup() {
    const ModuleLibrary &lib = *m_binding->module;
    lib.call<RX::ReportCreateForm>("ReportCreateForm");
    if (const auto version = reinterpret_cast<RX::ReportVersion>(lib.slot("ReportVersion"))) {
        const char *text = version();
        DocsmithVersion = QString::fromUtf8(text ? text : "");
    }
    if (WorkStartCallback)
        lib.call<RX::ReportSetAfterWorkStart>("ReportSetAfterWorkStart", &workStartProc);
    if (WorkEndCallback)
        lib.call<RX::ReportSetAfterWorkEnd>("ReportSetAfterWorkEnd", &workEndProc);
    lib.call<RX::ReportSetAfterExportEnd>("ReportSetAfterExportEnd",
                                          &TDMReports::ReportModuleExportEnd);
    if (!handIdentity()) {
        showMessage(SetupFailedText);
        return false;
    }
    lib.call<RX::ReportSetPosition>("ReportSetPosition", ReportLeft, ReportTop, ReportWidth,
                                    ReportHeight);
    return true;
}

// Server and user as the library's own requests need them; false when the port is no number.
bool TDMReports::handIdentity() {
    bool ok = false;
    const int port = ServerPort.toInt(&ok);
    if (!ok)
        return false;
    const ModuleLibrary &lib = *m_binding->module;
    lib.call<RX::ReportSetOrgServer>("ReportSetOrgServer", ServerIP.toUtf8().constData(), port);
    lib.call<RX::ReportSetUserID>("ReportSetUserID", OrgID.toUtf8().constData(),
                                  UserID.toUtf8().constData(), StaffID.toUtf8().constData(),
                                  FunctionPass.toUtf8().constData());
    m_binding->handed = {ServerIP, ServerPort, OrgID, UserID, StaffID, FunctionPass};
    return true;
}

void *TDMReports::reportEntry(const char *name, bool tellUser) {
    if (!ReportLibrary) {
        LoadReportModule();
    } else if (!m_binding->setupDone) {
        m_binding->setupDone = runSetup();
    } else if (m_binding->handed !=
               QStringList{ServerIP, ServerPort, OrgID, UserID, StaffID, FunctionPass}) {
        // Another login or organisation: the library's own requests must go out as this user.
        if (!handIdentity()) {
            showMessage(SetupFailedText);
            m_binding->setupDone = false;
        }
    }
    void *fn = ReportLibrary ? m_binding->module->slot(name) : nullptr;
    if (!fn && tellUser)
        showMessage(QStringLiteral("报表模块未找到或未正常加载！"));
    return fn;
}

void TDMReports::SetReportPosition(int left, int top, int width, int height) {
    ReportLeft = left;
    ReportTop = top;
    ReportWidth = width;
    ReportHeight = height;
    if (ReportLibrary)
        m_binding->module->call<RX::ReportSetPosition>("ReportSetPosition", left, top, width,
                                                       height);
}

void TDMReports::CloseReportBinding() {
    if (!ReportLibrary)
        return;
    m_binding->module->call<RX::ReportCloseForm>("ReportCloseForm");
    ReportLibrary = nullptr; // the entries stay; the next report binds afresh
}

void TDMReports::ReportModuleExportEnd(const char *fileName) {
    const QString name = QString::fromUtf8(fileName ? fileName : "");
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || !QFileInfo::exists(trimmed))
        return;
    // The library ends its work only after this call: the waiting panel goes first, so that
    // the file, or the word of where it was saved, does not show under it.
    workEndProc();
    platform::DesktopOpener::instance().openFile(name);
}
