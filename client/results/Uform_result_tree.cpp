// The schedule tree of the on-site page: built from one list call of the arrangement client,
// never patched. A large game's tree has a million nodes: they are made away from the view and
// join it in one step, each keeping its text and its data (one compact record) itself. A refresh
// frees the old tree before it builds the new one.
#include "Uform_result.h"

#include "Datamodule.h"
#include "ScheduleTree.h"
#include "shared/vrs/Vrs_function.h"

#include <QTreeWidget>

#include <array>

namespace {

// A schedule item holds its node's text and record itself and gives them as its text and node
// data; data set on it later (a new text, a confirmed title) takes their place.
class ScheduleItem : public QTreeWidgetItem {
public:
    ScheduleItem(QTreeWidgetItem *parent, const QString &text, NodeRecord &&record)
        : QTreeWidgetItem(parent), m_text(text), m_record(std::move(record)) {}

    QVariant data(int column, int role) const override {
        if (column == 0 && m_ownText && (role == Qt::DisplayRole || role == Qt::EditRole))
            return m_text;
        if (column == 0 && role == TDM::NodeDataRole && !m_record.isNull())
            return QVariant::fromValue(m_record);
        return QTreeWidgetItem::data(column, role);
    }
    void setData(int column, int role, const QVariant &value) override {
        if (column == 0 && (role == Qt::DisplayRole || role == Qt::EditRole) && m_ownText) {
            m_ownText = false;
            m_text = QString();
        }
        if (column == 0 && role == TDM::NodeDataRole)
            m_record = {};
        QTreeWidgetItem::setData(column, role, value);
    }

private:
    QString m_text;
    NodeRecord m_record;
    bool m_ownText = true;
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
    // The old tree goes first: the new one then reuses its memory, and a refresh never holds
    // two trees at once.
    tree->clear();
    auto *root = new QTreeWidgetItem;
    ItemSink sink(root);
    root->setText(0, results::WalkScheduleTree(rows, gameName, sportName, judgePower, sink));
    tree->addTopLevelItem(root);
    root->setExpanded(true);
    for (int i = 0; i < root->childCount(); ++i)
        root->child(i)->setExpanded(true);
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
