#include "AthleteBatch.h"

#include "TwoLineList.h"
#include "platform/Dialogs.h"

#include <QProgressBar>

namespace athleteform {

namespace {

// The shown athlete's own row: the selection may have moved to another row meanwhile.
TTwoLineListItem *rowOf(const TTwoLineList *list, const QString &athleteId) {
    for (int i = 0; i < list->count(); ++i)
        if (list->Row(i)->DataValue(QStringLiteral("athleteid")) == athleteId)
            return list->Row(i);
    return nullptr;
}

void runShown(const BatchCommand &c, const BatchList &l, const QString &athleteId) {
    if (athleteId.isEmpty() || !l.list->SelectedRow())
        return;
    c.refreshPass();
    if (!c.send(athleteId)) {
        platform::Dialogs::instance().information(c.errorText());
        return;
    }
    if (c.rowSucceeded)
        c.rowSucceeded(rowOf(l.list, athleteId));
    if (c.shownSucceeded)
        c.shownSucceeded();
}

void runRows(const BatchCommand &c, const BatchList &l, int count) {
    if (platform::Dialogs::instance().confirmYesNo(c.confirmText) != platform::Dialogs::Yes)
        return;
    if (!c.refreshPerRow)
        c.refreshPass();
    TTwoLineList *list = l.list;
    list->setEnabled(false);
    list->setUpdatesEnabled(false);
    l.progress->setRange(0, count);
    l.progress->setValue(0);
    l.progress->show();
    for (int i = 0; i < list->count(); ++i) {
        TTwoLineListItem *row = list->Row(i);
        if (!row->IsChecked())
            continue;
        if (c.refreshPerRow)
            c.refreshPass();
        if (c.send(row->DataValue(QStringLiteral("athleteid")))) {
            if (c.rowSucceeded)
                c.rowSucceeded(row);
        } else {
            platform::Dialogs::instance().information(row->DataValue(QStringLiteral("name")) +
                                                      c.failurePrefix + c.errorText());
        }
        row->SetChecked(false);
        l.progress->setValue(l.progress->value() + 1);
    }
    l.progress->hide();
    list->setUpdatesEnabled(true);
    list->setEnabled(true);
}

} // namespace

int batchRowCount(const BatchList &l) {
    if (!l.list->EditMode() || l.printSelectMode)
        return 0;
    l.list->setUpdatesEnabled(false);
    const int count = int(l.list->CheckedRows().size());
    l.list->setUpdatesEnabled(true);
    return count;
}

void runBatchCommand(const BatchCommand &c, const BatchList &l, const QString &shownAthleteId) {
    const int count = batchRowCount(l);
    if (count == 0)
        runShown(c, l, shownAthleteId);
    else
        runRows(c, l, count);
}

} // namespace athleteform
