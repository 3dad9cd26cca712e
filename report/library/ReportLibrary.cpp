/*
 * Keeps one report window for the host and runs the host's requests on it. Settings are stored
 * first and then passed to an existing window, so a window created later receives them too. An
 * export starts a road on the window, waits for it while host events run, and then hands over,
 * opens or moves the file. Those events can close the window or call in again: m_exporting
 * therefore admits one export at a time, and isOpen() is asked again before the window is used
 * after a wait.
 */
#include "ReportLibrary.h"

#include "LibraryExports.h"
#include "ReportExportWait.h"
#include "ReportServerFunc.h"
#include "Report_form_vcl.h"

#include "platform/DesktopOpener.h"
#include "platform/Dialogs.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QScreen>

#include <exception>

Q_LOGGING_CATEGORY(lcDocsmith, "arena.docsmith")

namespace {

QSize screenSize() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(800, 600);
}

// Every report step runs behind this: nothing thrown inside may reach the host.
template <typename F> bool guarded(const char *what, F &&f) {
    try {
        f();
        return true;
    } catch (const std::exception &e) {
        qCWarning(lcDocsmith, "%s failed: %s", what, e.what());
    } catch (...) {
        qCWarning(lcDocsmith, "%s failed", what);
    }
    return false;
}

} // namespace

ReportLibrary &ReportLibrary::instance() {
    static ReportLibrary library;
    return library;
}

// Runs at the first instance() call. Choosing the dialogs needs the platform name, so the
// application must exist by then.
ReportLibrary::ReportLibrary() {
    const LibraryExports::DeploymentDefaults defaults = LibraryExports::deploymentDefaults();
    settings.signKey = defaults.signKey;
    settings.cipherKey = defaults.cipherKey;
    settings.serverAddress = defaults.serverAddress;
    LibraryExports::installLibraryDialogs();
}

void ReportLibrary::createForm() {
    if (m_window)
        return;
    const QRect rect = settings.placementFor(screenSize());
    auto *window = new TReportForm();
    m_window = window;
    // The comparison matters when closeForm() has already let go of this window and another one
    // took its place: the late close of the old window must not clear the pointer to the new one.
    window->SetCloseCallback([this, window] {
        if (m_window == window)
            m_window = nullptr;
        settings.autoCentre = true;
    });
    window->SetPosition(rect.x(), rect.y(), rect.width(), rect.height());
    window->SetKeys(settings.signKey, settings.cipherKey);
    window->SetOrgServer(settings.serverAddress, settings.serverPort);
    window->SetUser(settings.orgId, settings.userId, settings.staffId);
}

void ReportLibrary::showForm() {
    if (!m_window) {
        createForm();
    } else {
        // An existing window gets the stored rectangle as it is; centring is worked out only when
        // a window is created.
        const QRect &r = settings.windowRect;
        m_window->SetPosition(r.x(), r.y(), r.width(), r.height());
    }
    m_window->LayOutDeferredTable(); // the window shows the whole report
    m_window->show();
}

void ReportLibrary::closeForm() {
    if (TReportForm *window = m_window.data()) {
        // Cleared before close(), so that an export waiting on this window finds isOpen() false
        // and ends as cancelled.
        m_window = nullptr;
        window->close(); // the close callback turns auto-centring on; the window frees itself
    }
}

void ReportLibrary::setPosition(int left, int top, int width, int height) {
    settings.setPosition(left, top, width, height);
    if (m_window)
        m_window->SetPosition(left, top, width, height);
}

void ReportLibrary::setOrgServer(const QString &address, int port) {
    settings.serverAddress = address;
    settings.serverPort = port;
    // Reads the server from `settings`, so it follows the two assignments, and it precedes
    // ShowOrganisationLogo() so that a newly fetched file is already in the cache.
    fetchOrganisationLogo();
    if (m_window) {
        m_window->SetOrgServer(address, port);
        m_window->ShowOrganisationLogo(settings.orgId);
    }
}

void ReportLibrary::setUserId(const QString &orgId, const QString &userId, const QString &staffId,
                              const QString &password) {
    settings.orgId = orgId;
    settings.userId = userId;
    settings.staffId = staffId;
    settings.functionPass = password;
    fetchOrganisationLogo();
    if (m_window)
        m_window->SetUserWithPass(orgId, userId, staffId, password); // shows the logo
}

void ReportLibrary::fetchOrganisationLogo() {
    const QString &org = settings.orgId;
    if (org.isEmpty() || settings.serverAddress.isEmpty())
        return;
    // Once for an organisation at a server, answered or not; a cached logo is not asked again.
    const QString asked = org + QLatin1Char('\n') + settings.serverAddress + QLatin1Char(':') +
                          QString::number(settings.serverPort);
    if (m_logosAsked.contains(asked))
        return;
    // Noted before the request, so a failed one is not repeated during this process. The same
    // organisation at another address or port is a new entry and is asked again.
    m_logosAsked.insert(asked);
    const ReportServerAccess::LogoFiles files = ReportServerAccess::logoCacheFiles(org, {}, {});
    // The left file alone stands for a cached logo; the right one is not checked.
    if (QFileInfo(files.left).isFile())
        return;
    // The logo is optional on the pages: a failed request leaves them without one, silently.
    guarded("fetching the organisation logo", [&] {
        TReportServerFunc client;
        client.SetSignKey(settings.signKey);
        client.SetCipherKey(settings.cipherKey);
        client.SetServerAddress(settings.serverAddress, QString::number(settings.serverPort));
        client.SetCredentials(org, settings.userId, settings.staffId, settings.functionPass);
        client.FetchOrganisationLogos(files.left, files.right);
    });
}

void ReportLibrary::withWindow(const WindowStep &step) {
    if (TReportForm *window = m_window.data())
        guarded("report step", [&] {
            window->LayOutDeferredTable(); // a step may read or extend the document
            step(*window);
        });
}

void ReportLibrary::withShownWindow(const WindowStep &step) {
    // Guarded apart from the step: if showing throws after the window was created, the step still
    // runs on it.
    guarded("showing the report window", [&] { showForm(); });
    withWindow(step);
}

void ReportLibrary::reapplyServerAndIdentity(TReportForm &window) {
    window.SetOrgServer(settings.serverAddress, settings.serverPort);
    window.SetUserWithPass(settings.orgId, settings.userId, settings.staffId,
                           settings.functionPass);
}

bool ReportLibrary::isOpen(const QPointer<TReportForm> &window) const {
    // The QPointer becomes null when the window is destroyed; the comparison also catches a window
    // that was let go of but not yet destroyed. Two null pointers count as not open.
    return window && m_window == window;
}

int ReportLibrary::waitForWindowExport(const QPointer<TReportForm> &window) {
    // A closed window reads as Cancelled, which is no working state, so the wait ends at the next
    // poll instead of running to its limit.
    const auto outcome = ReportExport::waitForExport(
        [&] { return isOpen(window) ? window->GetExportState() : int(ReportExport::Cancelled); },
        [&] { return isOpen(window) && window->ExportRoadFailed(); });
    // Still working after the wait means that the road reported failure or the polls ran out.
    if (ReportExport::isWorking(outcome.state))
        qCWarning(lcDocsmith, "export ended without a file (state %d)", outcome.state);
    return outcome.state;
}

void ReportLibrary::callWorkEnd() {
    if (workEnd)
        workEnd();
}

void ReportLibrary::workWithoutReport() {
    // Work start is called only for a host that also set work end, so that no host is left with a
    // start that nothing closes.
    if (workStart && workEnd)
        workStart();
    callWorkEnd();
}

void ReportLibrary::oneCallExport(bool reapply, const WindowStep &build,
                                  const WindowStep &startRoad, bool tableFill) {
    // A host event that arrives while an export waits must not start a second one on the same
    // window: it ends at once.
    if (m_exporting) {
        // The refused call still gives the host its work start and end, and leaves m_exporting and
        // the failure text to the export that is running.
        qCWarning(lcDocsmith, "an export was asked for while another one runs; ignored");
        workWithoutReport();
        return;
    }
    if (workStart && workEnd)
        workStart();
    m_exporting = true;
    // Forgets the reason of the export before, since a non-empty m_failure after the build stops
    // this one.
    m_failure.clear();
    guarded("creating the report window", [&] { createForm(); });
    // A separate copy, because m_window may be cleared or point to a newer window by the time the
    // build or the wait returns; isOpen() compares the two.
    QPointer<TReportForm> window = m_window;
    QString toOpen; // after the work ends: the host's waiting panel must not cover it
    if (window) {
        guarded("one-call export", [&] {
            if (reapply)
                reapplyServerAndIdentity(*window);
            if (!tableFill)
                window->LayOutDeferredTable();
            build(*window);
            // Host events run inside long builds: a window closed meanwhile cancels the export.
            int state = ReportExport::Cancelled;
            // If the window closed or the build called fail(), the state stays Cancelled and
            // oneCallDelivery() answers Nothing, so the export-end callback is not called either.
            if (isOpen(window) && m_failure.isEmpty()) {
                startRoad(*window);
                state = waitForWindowExport(window);
            }
            const QString name = isOpen(window) ? window->GetExportFileName() : QString();
            switch (ReportExport::oneCallDelivery(state, name, exportEnd != nullptr)) {
            case ReportExport::Delivery::Callback: {
                // The pointer passed to the host is valid only during the callback; a host that
                // needs the name later must copy it.
                const QByteArray utf8 = name.toUtf8();
                exportEnd(utf8.constData());
                break;
            }
            case ReportExport::Delivery::Open:
                toOpen = name;
                break;
            case ReportExport::Delivery::Nothing: // cancelled, or nothing to open
                break;
            }
        });
    }
    // guarded() has caught whatever the export threw, so these lines run on that path too. The
    // flag and the failure text are settled before work end is called: from that callback the host
    // can already read lastFailure() or start another export.
    m_exporting = false;
    m_failureText = m_failure.toUtf8();
    callWorkEnd();
    if (!toOpen.isEmpty())
        guarded("opening the export",
                [&] { platform::DesktopOpener::instance().openFile(toOpen); });
}

std::optional<ReportLibrary::RoadEnd> ReportLibrary::documentRoad(const WindowStep &startRoad,
                                                                  bool wait) {
    QPointer<TReportForm> window = m_window;
    // Work start and work end are not called for document exports, refused or not.
    if (!window || m_exporting)
        return std::nullopt;
    m_exporting = true;
    RoadEnd end;
    guarded("document export", [&] {
        window->LayOutDeferredTable();
        startRoad(*window);
        // Hidden only after the road has started, and only if the window is still there, as
        // starting the road may have closed it.
        if (isOpen(window))
            window->HideWindow();
        // The caller gets the default end, state 0 with no name, which leads to no delivery.
        if (!wait)
            return;
        end.state = waitForWindowExport(window);
        end.fileName = isOpen(window) ? window->GetExportFileName() : QString();
    });
    m_exporting = false;
    return end;
}

void ReportLibrary::documentExport(const WindowStep &startRoad) {
    const auto end = documentRoad(startRoad, true);
    if (end &&
        ReportExport::documentDelivery(end->state, end->fileName) == ReportExport::Delivery::Open)
        platform::DesktopOpener::instance().openFile(end->fileName);
}

void ReportLibrary::documentExportNoWait(const WindowStep &startRoad) {
    documentRoad(startRoad, false);
}

void ReportLibrary::pdfExportTo(const QString &target) {
    const auto end = documentRoad([](TReportForm &w) { w.ExportPdf(); }, true);
    // A wait that ran out, a cancellation and a refused export all stop here.
    if (!end || end->state != ReportExport::Done || end->fileName.isEmpty())
        return; // no new PDF: an existing target stays as it was
    if (target.isEmpty()) {
        qCWarning(lcDocsmith,
                  "no target name for the PDF; the produced file stays where it was made");
        platform::DesktopOpener::instance().openFile(end->fileName);
        return;
    }
    QString error;
    if (!replaceFileWith(end->fileName, target, &error)) {
        qCWarning(lcDocsmith, "the PDF could not be moved to its target: %s", qPrintable(error));
        return;
    }
    platform::DesktopOpener::instance().openFile(target);
}

// Moves in steps that can be undone. For the target "a.pdf", the existing file becomes
// "a.pdf.docsmith-old", the produced file takes the name "a.pdf", and then the old one is deleted.
// If the second step fails, the old file gets its name back.
bool replaceFileWith(const QString &produced, const QString &target, QString *error) {
    // With one and the same file, the steps below would move it aside and then find nothing to
    // move in.
    if (QFileInfo(produced).absoluteFilePath() == QFileInfo(target).absoluteFilePath())
        return true;
    const QString kept = target + QStringLiteral(".docsmith-old");
    const bool hadTarget = QFile::exists(target);
    // QFile::rename() does not overwrite, so a copy left by an earlier run would make the next
    // rename fail.
    QFile::remove(kept);
    if (hadTarget && !QFile::rename(target, kept)) {
        if (error)
            *error = QStringLiteral("the existing file cannot be replaced");
        return false;
    }
    // Across file systems Qt falls back to copying and removing, so the two paths may lie on
    // different volumes.
    if (!QFile::rename(produced, target)) {
        if (hadTarget)
            QFile::rename(kept, target);
        if (error)
            *error = QStringLiteral("the new file cannot be moved");
        return false;
    }
    if (hadTarget)
        QFile::remove(kept);
    return true;
}
