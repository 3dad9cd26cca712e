#pragma once
// One engine for the commands that act on the shown athlete or on every ticked row of the
// athlete list: declaration, approval and return, and the approval of business requests.
// Ticked rows count only while the list shows its ticks for this purpose; with none ticked the
// command acts on the shown athlete without asking.

#include <QString>

#include <functional>

class QProgressBar;
class TTwoLineList;
class TTwoLineListItem;

namespace athleteform {

struct BatchCommand {
    QString confirmText;        // asked once before a batch
    QString failurePrefix;      // a failed row's message: name + prefix + the server's text
    bool refreshPerRow = false; // refresh the function password before every row, else once
    std::function<void()> refreshPass;
    std::function<bool(const QString &athleteId)> send;      // one request; true on success
    std::function<QString()> errorText;                      // the last request's error text
    std::function<void(TTwoLineListItem *row)> rowSucceeded; // the row's new status, if any
    std::function<void()> shownSucceeded;                    // single mode: reload the athlete
};

struct BatchList {
    TTwoLineList *list = nullptr;
    QProgressBar *progress = nullptr;
    bool printSelectMode = false; // the ticks then pick a template print, not a batch
};

// The ticked rows that make a batch; 0 while the ticks are off or picking a print.
int batchRowCount(const BatchList &list);
// Runs the command on the ticked rows, or on `shownAthleteId` when none is ticked.
void runBatchCommand(const BatchCommand &command, const BatchList &list,
                     const QString &shownAthleteId);

} // namespace athleteform
