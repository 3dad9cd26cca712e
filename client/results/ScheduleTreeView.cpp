/*
 * Keeps the schedule tree as one array of nodes and serves it to a tree view as a model. A build
 * clears the array, lets the walk append nodes through Sink in depth-first order, and then lays
 * out a second list that holds each node's children side by side. Nodes name each other by array
 * position, and a model index carries that position as its internal id, so going between node and
 * index needs no search. The view's methods translate nodes to indexes and hand them to QTreeView.
 */
#include "ScheduleTreeView.h"

#include "ScheduleTree.h"

#include <QHeaderView>

#include <array>

QString ScheduleTreeNode::text(int column) const {
    return column == 0 ? m_text : QString();
}

// Another column than 0, or a text equal to the present one, returns without a signal to the view.
void ScheduleTreeNode::setText(int column, const QString &text) {
    if (column != 0 || text == m_text)
        return;
    m_text = text;
    m_model->changed(this);
}

JsonValue ScheduleTreeNode::data() const {
    // Data set after the build sits in the model's hash under the node's position and wins over
    // the record; a node with neither gives an empty object.
    const auto set = m_model->m_setData.constFind(m_model->indexInArray(this));
    if (set != m_model->m_setData.cend())
        return *set;
    return m_record.isNull() ? JsonValue::object() : m_record.toJson();
}

void ScheduleTreeNode::setData(const JsonValue &data) {
    m_model->m_setData.insert(m_model->indexInArray(this), data);
    m_model->changed(this);
}

ScheduleTreeNode *ScheduleTreeNode::parent() const {
    return m_parent < 0 ? nullptr : &m_model->m_nodes[size_t(m_parent)];
}

ScheduleTreeNode *ScheduleTreeNode::child(int i) const {
    if (i < 0 || i >= m_childCount)
        return nullptr;
    return &m_model->m_nodes[size_t(m_model->m_children[size_t(m_firstChild + i)])];
}

// Climbs the parents up to the root: a heat made at depth 4 takes four steps and gives 5.
int ScheduleTreeNode::level() const {
    int level = 1;
    for (const ScheduleTreeNode *node = this; node->m_parent >= 0; node = node->parent())
        ++level;
    return level;
}

// Appends the walk's nodes below the root; a node's parent is the last node one level up.
class ScheduleTreeModel::Sink : public results::ScheduleTreeSink {
public:
    Sink(ScheduleTreeModel *model, std::vector<ScheduleTreeNode> &nodes)
        : m_model(model), m_nodes(nodes) {}
    void node(int depth, const QString &text, NodeRecord &&data) override {
        // m_last has six slots, the root's and those of depths 1 to 5; a node of another depth is
        // dropped.
        if (depth < 1 || depth >= int(m_last.size()))
            return;
        // A position and not a pointer, because emplace_back may move the whole array. m_last
        // starts as zeros, so a depth 1 node finds the root at position 0.
        const int parent = m_last[size_t(depth - 1)];
        ScheduleTreeNode &node = m_nodes.emplace_back();
        node.m_model = m_model;
        node.m_text = text;
        node.m_record = std::move(data);
        node.m_parent = parent;
        // The parent's count before the increment is the row: its first child gets 0, the next one
        // 1.
        node.m_row = m_nodes[size_t(parent)].m_childCount++;
        m_last[size_t(depth)] = int(m_nodes.size() - 1);
    }

private:
    ScheduleTreeModel *m_model;
    std::vector<ScheduleTreeNode> &m_nodes;
    std::array<int, 6> m_last{};
};

void ScheduleTreeModel::build(const JsonValue *rows, const QString &gameName,
                              const QString &sportName, int judgePower) {
    beginResetModel();
    // The old tree goes first: the new one reuses the array, and a refresh never holds two.
    m_nodes.clear();
    m_children.clear();
    m_setData.clear();
    // The root has to be in place before the walk, since depth 1 nodes add themselves to its child
    // count.
    m_nodes.emplace_back().m_model = this;
    Sink sink(this, m_nodes);
    // Since C++17 the right side of an assignment is evaluated first, so front() is taken after
    // the walk has grown, and perhaps moved, the array.
    m_nodes.front().m_text = results::WalkScheduleTree(rows, gameName, sportName, judgePower, sink);
    // Children side by side, each node's in the order made.
    int next = 0;
    // A running sum of the child counts. For root, A, A1 (under A) and B the counts 2, 1, 0, 0
    // give the starts 0, 2, 3, 3, and the loop below fills the list as 1, 3, 2.
    for (ScheduleTreeNode &node : m_nodes) {
        node.m_firstChild = next;
        next += node.m_childCount;
    }
    m_children.resize(size_t(next));
    for (size_t i = 1; i < m_nodes.size(); ++i) {
        const ScheduleTreeNode &node = m_nodes[i];
        m_children[size_t(m_nodes[size_t(node.m_parent)].m_firstChild + node.m_row)] = int(i);
    }
    endResetModel();
}

void ScheduleTreeModel::clear() {
    beginResetModel();
    std::vector<ScheduleTreeNode>().swap(m_nodes); // a cleared page holds no tree's memory
    std::vector<int>().swap(m_children);
    m_setData.clear();
    endResetModel();
}

ScheduleTreeNode *ScheduleTreeModel::root() const {
    return m_nodes.empty() ? nullptr : &m_nodes.front();
}

ScheduleTreeNode *ScheduleTreeModel::nodeOf(const QModelIndex &index) const {
    // The bound check turns down an index kept from a larger tree whose position lies past the end
    // of this one.
    if (!index.isValid() || index.model() != this || index.internalId() >= m_nodes.size())
        return nullptr;
    return &m_nodes[size_t(index.internalId())];
}

QModelIndex ScheduleTreeModel::indexOf(const ScheduleTreeNode *node) const {
    if (!node || node->m_model != this)
        return {};
    return createIndex(node->m_row, 0, quintptr(indexInArray(node)));
}

void ScheduleTreeModel::changed(const ScheduleTreeNode *node) {
    const QModelIndex at = indexOf(node);
    Q_EMIT dataChanged(at, at);
}

QModelIndex ScheduleTreeModel::index(int row, int column, const QModelIndex &parent) const {
    if (column != 0 || row < 0)
        return {};
    // The root node is itself a row, the single one under the invalid index that stands for the
    // top.
    if (!parent.isValid())
        return row == 0 && !m_nodes.empty() ? createIndex(0, 0, quintptr(0)) : QModelIndex();
    const ScheduleTreeNode *node = nodeOf(parent);
    const ScheduleTreeNode *child = node ? node->child(row) : nullptr;
    return child ? createIndex(row, 0, quintptr(indexInArray(child))) : QModelIndex();
}

QModelIndex ScheduleTreeModel::parent(const QModelIndex &child) const {
    // For the root node parent() is null and indexOf answers with the invalid index, which marks
    // it as a top row.
    const ScheduleTreeNode *node = nodeOf(child);
    return node ? indexOf(node->parent()) : QModelIndex();
}

int ScheduleTreeModel::rowCount(const QModelIndex &parent) const {
    if (!parent.isValid())
        return m_nodes.empty() ? 0 : 1;
    const ScheduleTreeNode *node = nodeOf(parent);
    return node ? node->m_childCount : 0;
}

int ScheduleTreeModel::columnCount(const QModelIndex &) const {
    return 1;
}

QVariant ScheduleTreeModel::data(const QModelIndex &index, int role) const {
    const ScheduleTreeNode *node = nodeOf(index);
    if (!node || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return node->m_text;
}

ScheduleTreeView::ScheduleTreeView(QWidget *parent)
    : QTreeView(parent), m_model(new ScheduleTreeModel(this)) {
    setModel(m_model);
    setHeaderHidden(true);
    // Lets the view measure one row and use that height for the others, which counts in a very
    // large tree.
    setUniformRowHeights(true);
    setEditTriggers(NoEditTriggers);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
}

void ScheduleTreeView::fill(const JsonValue *rows, const QString &gameName,
                            const QString &sportName, int judgePower) {
    m_model->build(rows, gameName, sportName, judgePower);
    // build() has put a root in place by now, so it is not null here.
    ScheduleTreeNode *root = m_model->root();
    expand(m_model->indexOf(root));
    for (int i = 0; i < root->childCount(); ++i)
        expand(m_model->indexOf(root->child(i)));
}

void ScheduleTreeView::clear() {
    m_model->clear();
}

ScheduleTreeNode *ScheduleTreeView::currentItem() const {
    return m_model->nodeOf(currentIndex());
}

void ScheduleTreeView::setCurrentItem(const ScheduleTreeNode *node) {
    setCurrentIndex(m_model->indexOf(node));
}

ScheduleTreeNode *ScheduleTreeView::itemAt(const QPoint &at) const {
    return m_model->nodeOf(indexAt(at));
}

QRect ScheduleTreeView::visualItemRect(const ScheduleTreeNode *node) const {
    return visualRect(m_model->indexOf(node));
}

bool ScheduleTreeView::isItemExpanded(const ScheduleTreeNode *node) const {
    return isExpanded(m_model->indexOf(node));
}

void ScheduleTreeView::setItemExpanded(const ScheduleTreeNode *node, bool expanded) {
    setExpanded(m_model->indexOf(node), expanded);
}
