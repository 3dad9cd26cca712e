#pragma once
// The places of one ranking, as a judge types them in the live grid or pastes them in a table:
// a code has no place, and the places run from 1 with a gap only after a tie (1, 2, 2, 4), as the
// results service ranks the marks. One rule for both roads.

#include <QString>
#include <QStringList>

#include <span>

namespace results {

// One row of a ranking: how a refusal names it (resultmarks::rowLabel()), its place and its mark.
struct PlacedRow {
    QString row;
    QString place;
    QString mark;
};

// What the places may hold, as a refusal says it.
extern const char16_t kPlaceOrderRule[];

// How the places of the rows rank: not at all (a code has no place all the same), as a whole
// ranking from 1, or as its part that runs on from its first place (a pasted table whose rows
// join the places a rank document holds already).
enum class PlaceOrder { None, FromOne, FromFirst };

// The rows whose places no ranking makes, one line each in row order: a place beside a code (DQ,
// DNS, DNF, NM), and the first place of each run that breaks the order. A place that is no
// whole number from 1 is left to the place column's own rule.
QStringList PlaceFaults(std::span<const PlacedRow> rows, PlaceOrder order);
// The refusal of those lines with the rule; empty when the places hold.
QString RefusedPlaces(const QStringList &faults);

} // namespace results
