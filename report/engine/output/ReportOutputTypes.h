#pragma once
// Values shared by every output road of the report frame: the page set-up handed in by the
// frame, the export outcome handed back, and the seam through which roads talk to the user.

#include <QDateTime>
#include <QImage>
#include <QString>

#include <functional>

class QTextDocument;

namespace report::output {

// Export state values that the one-call exports poll for.
enum ReportExportStateValue : int {
    ExportIdle = 0,
    ExportWordRunning = 2,
    ExportExcelRunning = 3,
    ExportDone = 9,
};

// Outcome of an export road. A road that fails keeps its running state (callers that poll for
// ExportDone find no file) and sets `failed`, so that a waiting caller can stop at once.
struct ReportExportStatus {
    int state = ExportIdle;
    QString fileName;
    bool failed = false;
};

// What the frame knows about the pages it prints: the decorations are drawn from this alone.
struct ReportPageSettings {
    QString title;           // page-header title (ordinary pages), PDF title
    int orientation = 0;     // 0 portrait, otherwise landscape
    bool bulletin = false;   // results bulletin: header document, note box, moved footer
    bool decorations = true; // false: no page header and footer at all
    int bottomMarginMm = 12;
    QString pageNote; // drawn on bulletin pages only
    int language = 0; // 0 Chinese texts and fonts, otherwise English
    QImage logo;
    const QTextDocument *headerDocument = nullptr; // bulletin page header (may be null)
    QDateTime timeStamp;                           // invalid: the time at painting
    int leftMarginMm = 8;
    int rightMarginMm = 8;
    int topMarginMm = 12;
    // A table of at least this many rows is laid out by rows (LongTablePages) where it can be;
    // shorter documents, and those it refuses, take the toolkit's own layout.
    int longTableRows = 200;
};

enum class ReportMessageKind {
    Plain, // plain message box with an OK button
    Error, // error dialog with a single Yes button
};

// Every message of an output road goes through this; tests record, the frame shows.
using ReportMessageSink = std::function<void(ReportMessageKind, const QString &)>;

// Opens a produced file for the user (the frame passes the platform's desktop opener).
using ReportFileOpener = std::function<void(const QString &)>;

} // namespace report::output
