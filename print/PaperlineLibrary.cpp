/*
 * Holds the one library object of the process, with the host's stored settings and at most one
 * report window. Apart from the close callback, a setter stores its value first and then passes it
 * to an open window, so values given before a window exists reach it later through createForm.
 * When the window closes, forgetReportWindow drops it, and the next createForm builds a fresh one
 * from the same settings. Work on the document goes through withWindow, which does nothing without
 * a window and logs what a step throws.
 */
#include "PaperlineLibrary.h"

#include "LibraryExports.h"
#include "PaperlineDocuments.h"
#include "Report_form_vcl.h"
#include "Rveframe.h"

#include "platform/Dialogs.h"

#include <QLoggingCategory>

#include <exception>

Q_LOGGING_CATEGORY(lcPaperline, "arena.paperline")

PaperlineLibrary &PaperlineLibrary::instance() {
    // Built on the first call, so the deployment defaults are in place before a host setting can
    // overwrite them.
    static PaperlineLibrary library;
    return library;
}

PaperlineLibrary::PaperlineLibrary() {
    const LibraryExports::DeploymentDefaults defaults = LibraryExports::deploymentDefaults();
    settings.signKey = defaults.signKey;
    settings.cipherKey = defaults.cipherKey;
    settings.serverAddress = defaults.serverAddress;
    LibraryExports::installLibraryDialogs();
}

void PaperlineLibrary::createForm() {
    if (m_window)
        return;
    auto *window = new TReportForm(nullptr, TReportForm::Flavour::Paperline);
    // m_window is a QPointer: it does not own the window and turns null by itself if the window
    // object is destroyed.
    m_window = window;
    // The library forgets a closed window before the host hears of the close.
    window->SetAfterFormClose([this] { forgetReportWindow(); });
    // Null callbacks and zero work values are left out of this replay, whereas the setters do pass
    // them to an open window, which is how a host clears a callback there.
    if (settings.afterShow)
        window->SetAfterFormShow(settings.afterShow);
    if (settings.afterHide)
        window->SetAfterFormHide(settings.afterHide);
    if (settings.workStart != 0)
        window->SetAfterWorkStart(settings.workStart);
    if (settings.workEnd != 0)
        window->SetAfterWorkEnd(settings.workEnd);
    const QRect &r = settings.windowRect;
    window->SetPosition(r.x(), r.y(), r.width(), r.height());
    window->SetKeys(settings.signKey, settings.cipherKey);
    window->SetOrgServer(settings.serverAddress, settings.serverPort);
    window->SetUser(settings.orgId, settings.userId, settings.staffId);
    TReportForm::SetCurrentWindow(window);
}

void PaperlineLibrary::showForm() {
    createForm(); // an existing window keeps its rectangle
    m_window->show();
    m_window->raise();
}

void PaperlineLibrary::closeForm() {
    if (m_window)
        m_window->HideWindow();
}

void PaperlineLibrary::quitForm() {
    // The close routine may clear m_window while the call runs, so the call goes through a local
    // copy.
    if (TReportForm *window = m_window.data())
        window->QuitWindow(); // its close routine forgets it; the window frees itself
}

void PaperlineLibrary::forgetReportWindow() {
    // The pointer is cleared before the host is told, so a callback that calls showForm gets a new
    // window and not the closing one.
    m_window = nullptr;
    if (settings.afterClose)
        settings.afterClose();
}

void PaperlineLibrary::setAfterFormShow(PaperlineSettings::HostCallback callback) {
    settings.afterShow = callback;
    if (m_window)
        m_window->SetAfterFormShow(callback);
}

void PaperlineLibrary::setAfterFormHide(PaperlineSettings::HostCallback callback) {
    settings.afterHide = callback;
    if (m_window)
        m_window->SetAfterFormHide(callback);
}

void PaperlineLibrary::setAfterFormClose(PaperlineSettings::HostCallback callback) {
    settings.afterClose = callback; // the window's own close routine stays forgetReportWindow
}

void PaperlineLibrary::setAfterWorkStart(int value) {
    settings.workStart = value;
    if (m_window)
        m_window->SetAfterWorkStart(value);
}

void PaperlineLibrary::setAfterWorkEnd(int value) {
    settings.workEnd = value;
    if (m_window)
        m_window->SetAfterWorkEnd(value);
}

void PaperlineLibrary::setPosition(int left, int top, int width, int height) {
    settings.windowRect = QRect(left, top, width, height);
    if (m_window)
        m_window->SetPosition(left, top, width, height);
}

void PaperlineLibrary::setOrgServer(const QString &address, int port) {
    settings.serverAddress = address;
    settings.serverPort = port;
    if (m_window)
        m_window->SetOrgServer(address, port);
}

void PaperlineLibrary::setUserId(const QString &orgId, const QString &userId,
                                 const QString &staffId) {
    settings.orgId = orgId;
    settings.userId = userId;
    settings.staffId = staffId;
    if (m_window)
        m_window->SetUser(orgId, userId, staffId); // with an empty function password
}

void PaperlineLibrary::withWindow(const WindowStep &step) {
    TReportForm *window = m_window.data();
    if (!window)
        return;
    try {
        // An exception ends the step at that point; what it had already written is not rolled back
        // here.
        step(*window);
    } catch (const std::exception &e) {
        qCWarning(lcPaperline, "report step failed: %s", e.what());
    } catch (...) {
        qCWarning(lcPaperline, "report step failed");
    }
}

void PaperlineLibrary::saveDocument(const WindowStep &road) {
    // The print library's roads ask for their file and open what they wrote themselves; they
    // record no result, so nothing is waited for here.
    withWindow(road);
}

QString PaperlineLibrary::planYear(const QString &date) {
    return CoachPlans::planYear(date, QDate::currentDate());
}

void PaperlineLibrary::createCoachPlan(const QString &orgId, const QString &staffId,
                                       const QString &date, int kind) {
    using Build = void (TReportForm::*)(const QString &, const QString &, const QString &);
    // The four builders share one signature, so the switch only picks a member pointer and the
    // call is written once below.
    Build build = nullptr;
    QString when = date;
    switch (kind) {
    case 4:
    case 6:
    case 7:
        // Answered before the window check, so the message also appears when no window exists.
        platform::Dialogs::instance().information(QStringLiteral("暂未提供！"));
        return;
    case 1:
        build = &TReportForm::BuildAnnualPlan;
        // The yearly kinds 1 and 5 pass a year, "2021" for "2021-03-05"; kinds 2 and 3 pass the
        // date text unchanged.
        when = planYear(date);
        break;
    case 2:
        build = &TReportForm::BuildWeeklyPlan;
        break;
    case 3:
        build = &TReportForm::BuildLessonPlan;
        break;
    case 5:
        build = &TReportForm::BuildAnnualSummary;
        when = planYear(date);
        break;
    default:
        return;
    }
    if (!m_window)
        return;
    withWindow([&](TReportForm &w) { (w.*build)(orgId, staffId, when); });
    // A step of its own after the build, so it also runs when the build threw and was logged.
    saveDocument([](TReportForm &w) { w.SaveToDoc(); });
}
