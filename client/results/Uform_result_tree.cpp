// The schedule tree of the on-site page: built from one list call of the arrangement client,
// never patched. The tree is a model of its own over compact nodes (ScheduleTreeView.h).
#include "Uform_result.h"

#include "Datamodule.h"
#include "ScheduleTreeView.h"
#include "shared/vrs/Vrs_function.h"

#include <QTreeWidgetItem>

void TFrmResult::BuildScheduleTree(ScheduleTreeView *tree, const QString &match, int &leafLevel) {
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

void TFrmResult::FillScheduleTree(ScheduleTreeView *tree, const JsonValue *rows,
                                  const QString &gameName, const QString &sportName,
                                  int judgePower) {
    tree->fill(rows, gameName, sportName, judgePower);
}

void TFrmResult::RefreshScheduleTree(ScheduleTreeView *tree, int &leafLevel) {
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

int TFrmResult::NodeLevel(const ScheduleTreeNode *node) {
    return node ? node->level() : 0;
}
