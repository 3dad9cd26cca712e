#pragma once
// The on-site schedule tree as a model of its own over compact nodes, shown in a tree view. A
// large game's tree has a million nodes: each is one entry of an array (its text, its record and
// where it sits), made in one pass from the schedule rows without a widget item per node, and a
// refresh drops the whole array at once. The view offers what the page reads of its nodes: the
// top node, the current node, the node at a point, and each node's text, data, parent and
// children.

#include "shared/JsonValue.h"
#include "shared/NodeRecord.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QTreeView>

#include <vector>

class ScheduleTreeModel;

// One node of the schedule tree; it stays valid until the tree is built again or cleared.
class ScheduleTreeNode {
public:
    QString text(int column = 0) const;
    // A new text for the node (a publication state, a confirmed round).
    void setText(int column, const QString &text);
    // The node's values as a JSON object of texts; data set later takes the record's place.
    JsonValue data() const;
    void setData(const JsonValue &data);
    ScheduleTreeNode *parent() const;
    int childCount() const { return m_childCount; }
    ScheduleTreeNode *child(int i) const;
    // 1 for the root, 2 for a match, and so on down to 5 for a heat.
    int level() const;

private:
    friend class ScheduleTreeModel;
    ScheduleTreeModel *m_model = nullptr;
    QString m_text;
    NodeRecord m_record;
    int m_parent = -1;
    int m_row = 0;
    int m_firstChild = 0; // into the model's list of children
    int m_childCount = 0;
};

class ScheduleTreeModel : public QAbstractItemModel {
public:
    using QAbstractItemModel::QAbstractItemModel;

    // Builds the tree of `rows` (see WalkScheduleTree) in place of the one shown.
    void build(const JsonValue *rows, const QString &gameName, const QString &sportName,
               int judgePower);
    void clear();

    int nodeCount() const { return int(m_nodes.size()); }
    ScheduleTreeNode *root() const;
    ScheduleTreeNode *nodeOf(const QModelIndex &index) const;
    QModelIndex indexOf(const ScheduleTreeNode *node) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    friend class ScheduleTreeNode;
    class Sink;
    int indexInArray(const ScheduleTreeNode *node) const { return int(node - m_nodes.data()); }
    void changed(const ScheduleTreeNode *node);

    mutable std::vector<ScheduleTreeNode> m_nodes; // depth first; the root first
    std::vector<int> m_children;                   // each node's children side by side
    QHash<int, JsonValue> m_setData;               // data set on nodes after the build
};

// The page's schedule tree: a tree view of one column without header over its own model.
class ScheduleTreeView : public QTreeView {
public:
    explicit ScheduleTreeView(QWidget *parent = nullptr);

    ScheduleTreeModel *treeModel() const { return m_model; }
    // Builds the tree of `rows`: the root and the matches open.
    void fill(const JsonValue *rows, const QString &gameName, const QString &sportName,
              int judgePower);
    void clear();

    int topLevelItemCount() const { return m_model->nodeCount() > 0 ? 1 : 0; }
    ScheduleTreeNode *topLevelItem(int i) const { return i == 0 ? m_model->root() : nullptr; }
    ScheduleTreeNode *currentItem() const;
    void setCurrentItem(const ScheduleTreeNode *node);
    ScheduleTreeNode *itemAt(const QPoint &at) const;
    QRect visualItemRect(const ScheduleTreeNode *node) const;
    bool isItemExpanded(const ScheduleTreeNode *node) const;
    void setItemExpanded(const ScheduleTreeNode *node, bool expanded);

private:
    ScheduleTreeModel *m_model;
};
