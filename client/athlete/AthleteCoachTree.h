#pragma once
// The coach tree of a sports school: a root for the school, a node per sports group, a node per
// coach, each node carrying its data as a JSON object. Built from one remote query.

#include <QString>

class QTreeWidget;
class TDM;

namespace athleteform {

// The number of coaches put into the tree; 0 for an empty school id (nothing touched) or when no
// coach was found. A coach user of power 3 sees his own group only, of power 0 nothing.
int loadCoachGroupTree(TDM &dm, QTreeWidget *tree, const QString &schoolId,
                       const QString &rootCaption, int &leafLevel);

} // namespace athleteform
