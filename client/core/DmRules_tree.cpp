// The rule tree of a game: one request, one bulk fill, one record per node.

#include "DmRules.h"
#include "RuleTree.h"

#include <QTreeWidget>

namespace {

void addChildren(QTreeWidgetItem *parent, const QList<RuleTree::Node> &nodes) {
    for (const RuleTree::Node &node : nodes) {
        auto *item = new QTreeWidgetItem(parent, {node.text});
        TDMViews::SetTreeNodeData(item, node.record);
        addChildren(item, node.children);
    }
}

void collapseBelow(QTreeWidgetItem *item) {
    for (int i = 0; i < item->childCount(); ++i) {
        collapseBelow(item->child(i));
        item->child(i)->setExpanded(false);
    }
}

} // namespace

QTreeWidgetItem *TDMRules::LoadRuleTree(QTreeWidget *tree, const QString &orgId, int gameId) {
    if (!tree || orgId.isEmpty())
        return nullptr;
    tree->setCursor(Qt::WaitCursor);
    tree->setUpdatesEnabled(false);
    tree->clear(); // the nodes take their records with them
    const JsonValue body = RuleTree::Request(orgId, gameId, FunctionPass, UserID, StaffID);
    // The progress flag frames the call with the work-start and work-end callbacks.
    const Answer answer =
        CallInterfaceEx(QStringLiteral("Interface_Game_Para_Function"), QString(), &body, true);
    const JsonValue *game = answer ? GetFirstResultRow(answer) : nullptr;
    QTreeWidgetItem *gameItem = nullptr;
    if (game) {
        const RuleTree::Node root = RuleTree::Build(*game);
        gameItem = new QTreeWidgetItem(tree, {root.text});
        SetTreeNodeData(gameItem, root.record);
        addChildren(gameItem, root.children);
        gameItem->setExpanded(true);
    }
    tree->setUpdatesEnabled(true);
    tree->unsetCursor();
    return gameItem;
}

QTreeWidgetItem *TDMRules::SelectRuleTreeNode(QTreeWidget *tree, const QString &gameId,
                                              const QString &sportId, const QString &groupId) {
    QTreeWidgetItem *game = tree->topLevelItemCount() > 0 ? tree->topLevelItem(0) : nullptr;
    if (!game)
        return nullptr;
    collapseBelow(game);
    game->setExpanded(true);
    QTreeWidgetItem *found = FindTreeItemByIds(tree, gameId, sportId, groupId);
    if (!found)
        return game;
    found->setExpanded(true);
    tree->setCurrentItem(found);
    return found;
}

QTreeWidgetItem *TDMRules::SelectRuleTreeSport(QTreeWidget *tree, const QString &gameId,
                                               const QString &sportId) {
    return SelectRuleTreeNode(tree, gameId, sportId, QString());
}
