#pragma once
// How the rule tree opens a clicked node: one sport branch and one group branch stay open, and
// the tree's pop-up menu offers the commands of the node's level. Works on the tree's items, not
// on the page.

#include <QStringList>

class QTreeWidgetItem;

namespace RuleTreeNavigation {

enum Level { None = 0, GameLevel = 1, SportLevel = 2, GroupLevel = 3, EventLevel = 4 };

int LevelOf(const QTreeWidgetItem *item); // 1 for a top item, 0 for none

// Collapses and expands for a click on `clicked` while `current` is the node last opened, and
// returns the node now last opened (events leave it as it was).
QTreeWidgetItem *Open(QTreeWidgetItem *current, QTreeWidgetItem *clicked);

// The object names of the pop-up commands shown at a level; every other one is hidden.
QStringList CommandsAt(int level);
// Every command of the menu, of all levels.
QStringList AllCommands();

} // namespace RuleTreeNavigation
