#pragma once
// The coach tree of a sports school: a root for the school, a node per sports group, a node per
// coach, each node carrying its data as a JSON object. Built from one remote query.

#include <QString>

class QTreeWidget;
class QTreeWidgetItem;
class TDM;

namespace athleteform {

// The number of coaches put into the tree; 0 for an empty school id (nothing touched) or when no
// coach was found. A coach user of power 3 sees his own group only, of power 0 nothing.
int loadCoachGroupTree(TDM &dm, QTreeWidget *tree, const QString &schoolId,
                       const QString &rootCaption, int &leafLevel);

// The level of a node: 1 for a top node (the school), 2 for its children, and so on.
int treeNodeLevel(const QTreeWidgetItem *node);

} // namespace athleteform
