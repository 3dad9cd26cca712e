#pragma once
// A tree view's texts for comparing in tests: one line per node, indented two blanks a level;
// a list view's: one line per row.

#include <QListWidget>
#include <QStringList>
#include <QTreeWidget>

#include <algorithm>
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

inline QStringList listLines(const QListWidget &list) {
    QStringList lines;
    for (int i = 0; i < list.count(); ++i)
        lines << list.item(i)->text();
    return lines;
}

// Whether a node of the tree reads `start` at its beginning.
inline bool treeShows(const QTreeWidget &tree, const QString &start) {
    const QStringList lines = treeLines(tree);
    return std::any_of(lines.begin(), lines.end(),
                       [&](const QString &line) { return line.trimmed().startsWith(start); });
}

} // namespace arena::test
