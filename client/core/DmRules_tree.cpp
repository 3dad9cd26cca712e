// The rule tree of a game and the rank-score and age-segment trees: one request each, one bulk
// fill, one record per node.

#include "DmRules.h"
#include "RuleSideTrees.h"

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

// The tree emptied, then the root and all below it, every node expanded.
void fillExpanded(QTreeWidget *tree, const RuleTree::Node *root) {
    tree->setUpdatesEnabled(false);
    tree->clear();
    if (root) {
        auto *item = new QTreeWidgetItem(tree, {root->text});
        TDMViews::SetTreeNodeData(item, root->record);
        addChildren(item, root->children);
        tree->expandAll();
    }
    tree->setUpdatesEnabled(true);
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

bool TDMRules::LoadScoreTypeTree(QTreeWidget *tree, const QString &orgId, int gameId) {
    if (!tree)
        return false;
    fillExpanded(tree, nullptr);
    const JsonValue *rows =
        OpenSql(RuleTree::ScoreTypeTreeFields(), RuleTree::ScoreTypeTreeSql(orgId, gameId));
    if (!rows || !rows->isArray())
        return false;
    const RuleTree::Node root = RuleTree::ScoreTypeTree(*rows, orgId);
    fillExpanded(tree, &root);
    return true;
}

bool TDMRules::LoadGroupAgeTree(QTreeWidget *tree, const QString &orgId, int gameId,
                                const QString &sportId) {
    if (!tree || orgId.isEmpty())
        return false;
    tree->setCursor(Qt::WaitCursor);
    fillExpanded(tree, nullptr);
    const JsonValue body =
        RuleTree::GroupAgeTreeRequest(orgId, gameId, sportId, FunctionPass, UserID, StaffID);
    const Answer answer =
        CallInterfaceEx(QStringLiteral("Interface_Game_Para_Function"), QString(), &body, true);
    const JsonValue *rows = answer ? DecodeAnswer(answer) : nullptr;
    const bool listed = rows && rows->isArray();
    if (listed) {
        const RuleTree::Node root = RuleTree::GroupAgeTree(*rows);
        fillExpanded(tree, &root);
    }
    tree->unsetCursor();
    return listed;
}
