#pragma once
// The state of the loaded report library and the bodies of its exports: the single report
// window, the stored settings it receives, the host's callbacks, and the one-call and document
// exports that end in the export wait and the delivery of the produced file.

#include "ReportLibrarySettings.h"

#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

class TReportForm;

class ReportLibrary {
public:
    using WorkCallback = void (*)();
    using ExportEndCallback = void (*)(const char *fileName);
    using WindowStep = std::function<void(TReportForm &)>;

    static ReportLibrary &instance();

    ReportLibrarySettings settings;
    WorkCallback workStart = nullptr;
    WorkCallback workEnd = nullptr;
    ExportEndCallback exportEnd = nullptr;

    // The window, or null when there is none or it closed.
    TReportForm *window() const { return m_window.data(); }
    void createForm();
    void showForm();
    void closeForm();
    void setPosition(int left, int top, int width, int height);
    void setOrgServer(const QString &address, int port);
    void setUserId(const QString &orgId, const QString &userId, const QString &staffId,
                   const QString &password);

    // Gives the window the stored server and the full stored identity again.
    void reapplyServerAndIdentity(TReportForm &window);
    // Runs `step` on the window when there is one.
    void withWindow(const WindowStep &step);
    // Shows the window (creating it when missing), then runs `step` on it.
    void withShownWindow(const WindowStep &step);

    // Builds a report in the (possibly hidden) window, starts its export road and hands the
    // produced file to the host. Work start and work end frame the whole call; work end runs
    // exactly once. `reapply` gives the window the stored server and full identity first. A table
    // that an earlier fill left out of the document (see TRVE_Frame::LayOutDeferredTable) is laid
    // out before the build, unless `tableFill`: a table fill replaces the document or, appending,
    // lays that table out itself.
    // A build that wrote a failure paper instead of its report says why with fail(): then
    // nothing is exported nor handed over, and lastFailure() holds the reason for the host.
    void oneCallExport(bool reapply, const WindowStep &build, const WindowStep &startRoad,
                       bool tableFill = false);
    void fail(const QString &reason) { m_failure = reason; }
    // Why the last one-call export made no document; empty when it made one (UTF-8, kept until
    // the next one-call export).
    const char *lastFailure() const { return m_failureText.constData(); }
    // A one-call export that cannot build anything still frames the host's work.
    void workWithoutReport();
    // Exports the window's document, hides the window, waits and opens a produced file.
    void documentExport(const WindowStep &startRoad);
    // The PDF export moved to `target`; the target is replaced only by a new PDF.
    void pdfExportTo(const QString &target);
    // Starts a road that asks for its folder itself: no wait, nothing opened.
    void documentExportNoWait(const WindowStep &startRoad);

private:
    struct RoadEnd {
        int state = 0;
        QString fileName;
    };

    ReportLibrary();
    // Runs an export road on the existing window and hides it; with `wait`, waits for the road's
    // end. None when there is no window or another export runs.
    std::optional<RoadEnd> documentRoad(const WindowStep &startRoad, bool wait);
    // The window is still the library's: not closed by the host or the user meanwhile.
    bool isOpen(const QPointer<TReportForm> &window) const;
    // The state after the wait; a window closed meanwhile counts as a cancelled export.
    int waitForWindowExport(const QPointer<TReportForm> &window);
    void callWorkEnd();
    // Fills the report-logo cache with the organisation's logo when the library first knows
    // the organisation and its server.
    void fetchOrganisationLogo();

    QPointer<TReportForm> m_window;
    QSet<QString> m_logosAsked; // organisation and server
    bool m_exporting = false;   // an export runs (or waits); host events may call in meanwhile
    QString m_failure;          // of the one-call export that runs
    QByteArray m_failureText;   // of the last one-call export
};

// Moves `produced` onto `target`, keeping an existing target until the move succeeded.
bool replaceFileWith(const QString &produced, const QString &target, QString *error = nullptr);
