// The schedule tree of the on-site page: built from one list call of the arrangement client,
// never patched. A large game's tree has a million nodes: they are made away from the view and
// join it in one step, each keeping its data as one compact record, and the tree a refresh
// replaces leaves the view in one step and is freed on a worker thread.
#include "Uform_result.h"

#include "Datamodule.h"
#include "ScheduleTree.h"
#include "shared/vrs/Vrs_function.h"

#include <QThreadPool>
#include <QTreeWidget>

#include <array>

namespace {

// A schedule item holds its node's record itself and gives it as its node data; data set on it
// later (a confirmed title) takes the record's place.
class ScheduleItem : public QTreeWidgetItem {
public:
    ScheduleItem(QTreeWidgetItem *parent, const QString &text, NodeRecord &&record)
        : QTreeWidgetItem(parent, QStringList(text)), m_record(std::move(record)) {}

    QVariant data(int column, int role) const override {
        if (column == 0 && role == TDM::NodeDataRole && !m_record.isNull())
            return QVariant::fromValue(m_record);
        return QTreeWidgetItem::data(column, role);
    }
    void setData(int column, int role, const QVariant &value) override {
        if (column == 0 && role == TDM::NodeDataRole)
            m_record = {};
        QTreeWidgetItem::setData(column, role, value);
    }

private:
    NodeRecord m_record;
};

// Makes the tree's items below a root that is not in the view yet.
class ItemSink : public results::ScheduleTreeSink {
public:
    explicit ItemSink(QTreeWidgetItem *root) { m_parents[0] = root; }
    void node(int depth, const QString &text, NodeRecord &&data) override {
        if (depth < 1 || depth >= int(m_parents.size()))
            return;
        m_parents[depth] = new ScheduleItem(m_parents[depth - 1], text, std::move(data));
    }

private:
    std::array<QTreeWidgetItem *, 6> m_parents{};
};

// Takes the tree's items out of the view in one step; nothing refers to them any more.
QList<QTreeWidgetItem *> takeItems(QTreeWidget *tree) {
    QList<QTreeWidgetItem *> old;
    while (tree->topLevelItemCount() > 0)
        old << tree->takeTopLevelItem(tree->topLevelItemCount() - 1);
    tree->clear();
    return old;
}

// Frees taken items on a worker thread, once the new tree stands (freeing while it is built
// would slow the build down as much as freeing first).
void freeItems(const QList<QTreeWidgetItem *> &items) {
    if (!items.isEmpty())
        QThreadPool::globalInstance()->start([items] { qDeleteAll(items); });
}

} // namespace

void TFrmResult::BuildScheduleTree(QTreeWidget *tree, const QString &match, int &leafLevel) {
    if (!ArrangeClient->IsGameSessionOpen())
        return;
    LiveJudgePower = ArrangeClient->GetJudgePower(m_dm.LoginStaffID);
    ResetNodeState();
    tree->setCursor(Qt::WaitCursor);
    tree->setUpdatesEnabled(false);
    ClickedNode = nullptr;
    ArrangeClient->GetSchedulesList(match);
    FillScheduleTree(tree, ArrangeClient->ResultArray(), LiveGameName, LiveSportName,
                     LiveJudgePower);
    leafLevel = 3;
    tree->setUpdatesEnabled(true);
    tree->unsetCursor();
}

void TFrmResult::FillScheduleTree(QTreeWidget *tree, const JsonValue *rows, const QString &gameName,
                                  const QString &sportName, int judgePower) {
    const QList<QTreeWidgetItem *> old = takeItems(tree);
    auto *root = new QTreeWidgetItem();
    ItemSink sink(root);
    root->setText(0, results::WalkScheduleTree(rows, gameName, sportName, judgePower, sink));
    tree->addTopLevelItem(root);
    root->setExpanded(true);
    for (int i = 0; i < root->childCount(); ++i)
        root->child(i)->setExpanded(true);
    freeItems(old);
}

void TFrmResult::RefreshScheduleTree(QTreeWidget *tree, int &leafLevel) {
    int built = 0;
    BuildScheduleTree(tree, QString(), built);
    leafLevel = built;
}

int TFrmResult::NodeLevel(const QTreeWidgetItem *node) {
    int level = 0;
    for (; node; node = node->parent())
        ++level;
    return level;
}
