#pragma once
// What both libraries' C exports do with their arguments: make sure a widget application exists,
// read UTF-8 texts and the JSON rows and cell lists of a host.

#include <QByteArray>
#include <QJsonArray>
#include <QString>
#include <QStringList>

#include <optional>

class TReportForm;

namespace LibraryExports {

// A host without a Qt application gets one named `name`; false for a host that runs a
// non-widget application, which cannot show reports.
bool haveWidgetApplication(const char *name);

// What a library takes from the deployment settings: the keys and the default server.
struct DeploymentDefaults {
    QString signKey, cipherKey, serverAddress;
};
DeploymentDefaults deploymentDefaults();
// The library's own widget dialogs, unless its host module (a test) installed others first or
// the host runs without a screen.
void installLibraryDialogs();

// A null text counts as empty.
inline QString text(const char *utf8) {
    return utf8 ? QString::fromUtf8(utf8) : QString();
}

// A JSON array that a host hands over: table rows, or the cells of a row (`item` names which,
// for the log). Half a surrogate pair (an escape of U+D800 to U+DFFF without its other half),
// which no text holds and which would refuse the whole text, reads as one U+FFFD, the character
// that stands for one that cannot be read; a log line names the first. None, with the reason,
// for a text that is no JSON array. `what` names the export in the log; null: no log lines.
std::optional<QJsonArray> hostArray(const QByteArray &json, const char *what, const char *item,
                                    QString *reason = nullptr);

// A cell list: the JSON text of an array of texts, read as hostArray() reads it. None for a null
// pointer, and, with the reason in `why`, for a text that is no JSON array.
std::optional<QStringList> cellList(const char *json, const char *what, QString *why = nullptr);

// The row writers of both libraries: the row of cells `json` added to the window's current table,
// or written to its row `row`. A null text is no row; a text that cannot be read takes no place
// in the table, which names it with its number and why.
void addRow(TReportForm &w, const char *json, int vAlign);
void writeRow(TReportForm &w, const char *json, int row, int vAlign);

} // namespace LibraryExports
