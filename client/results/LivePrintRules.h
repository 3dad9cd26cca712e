#pragma once
// The combined-event standings of the on-site grid and the on-site prints as data.

#include "NodeViews.h"

#include <QStringList>

#include <span>

namespace results {

// The standings' lists: the base columns, then one column per event the service names, in the
// order named; `events` are the pieces of the answer's "|"-list (empty pieces already left
// out), a piece of blanks adds no column but counts for the "score" + position field.
NodeViewLists AllroundLists(const QStringList &events);
// "event class-round-全能成绩单，共N行".
QString AllroundTitle(const QString &eventClass, const QString &round, int rowCount);

// One print of the tree menu: the report library's results-service report of that type for the
// node's schedule item.
struct OnSitePrint {
    const char *item; // the pmVRS item
    int reportType;   // the report library receives 500 more
    bool needsHeat;   // only on a heat (heat number above 0)
    bool wholeEvent;  // heat -1: the whole event or round; else the node's heat
};
std::span<const OnSitePrint> OnSitePrints();
const OnSitePrint *FindOnSitePrint(const QString &item);
// The heat number a print passes on.
int PrintHeatNo(const OnSitePrint &print, int nodeHeatNo);

} // namespace results
