#pragma once
// A tree view's texts for comparing in tests: one line per node, indented two blanks a level.

#include <QStringList>
#include <QTreeWidget>

#include <functional>

namespace arena::test {

inline QStringList treeLines(const QTreeWidget &tree) {
    QStringList lines;
    std::function<void(QTreeWidgetItem *, int)> walk = [&](QTreeWidgetItem *node, int level) {
        lines << QString(level * 2, u' ') + node->text(0);
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i), level + 1);
    };
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        walk(tree.topLevelItem(i), 0);
    return lines;
}

} // namespace arena::test
