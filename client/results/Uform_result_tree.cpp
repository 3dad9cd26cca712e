// The schedule tree of the on-site page: built from one list call of the arrangement client,
// never patched.
#include "Uform_result.h"

#include "Datamodule.h"
#include "ScheduleTree.h"
#include "shared/vrs/Vrs_function.h"

#include <QTreeWidget>

namespace {

void addNode(QTreeWidgetItem *parent, const results::ScheduleNode &node) {
    auto *item = new QTreeWidgetItem(parent, {node.text});
    TDM::SetTreeNodeData(item, node.data);
    for (const results::ScheduleNode &child : node.children)
        addNode(item, child);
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
    tree->clear();
    ArrangeClient->GetSchedulesList(match);
    const results::ScheduleTreeSpec spec = results::BuildScheduleTreeSpec(
        ArrangeClient->ResultArray(), LiveGameName, LiveSportName, LiveJudgePower);
    auto *root = new QTreeWidgetItem(tree, {spec.rootText});
    for (const results::ScheduleNode &matchNode : spec.matches)
        addNode(root, matchNode);
    leafLevel = 3;
    root->setExpanded(true);
    for (int i = 0; i < root->childCount(); ++i)
        root->child(i)->setExpanded(true);
    tree->setUpdatesEnabled(true);
    tree->unsetCursor();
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
