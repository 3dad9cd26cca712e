// A node's document view in the grid: the arrangement service's read, the kind's lists, the
// grid title.
#include "Uform_result.h"

#include "Datamodule.h"
#include "FormKit.h"
#include "Frame_stringgrid.h"
#include "LiveSaveRules.h"
#include "ScheduleTreeView.h"
#include "platform/Dialogs.h"
#include "shared/vrs/Vrs_function.h"

using namespace results;

results::NodeViewLists TFrmResult::NodeViewListsOf(int docType) const {
    return ListsOfView(docType, NodeContext());
}

results::NodeViewContext TFrmResult::NodeContext() const {
    NodeViewContext context;
    context.sportEnroll = LiveSportEnroll;
    context.isAllround = NodeIsAllround;
    context.isHeight = NodeIsHeight;
    context.isDistance = NodeIsDistance;
    // A start list's heat column is editable once the round has more than one heat.
    const ScheduleTreeNode *current = treeSchedlues->currentItem();
    const JsonValue node = current ? current->data() : JsonValue::object();
    context.heatCounts = TDM::GetJsonObjectInt(&node, QStringLiteral("heatcounts"));
    context.trialGroup = NodeTrialNo;
    return context;
}

int TFrmResult::ReadNodeView(NodeRead read) {
    TSQLServerFunc &c = *ArrangeClient;
    const int id = NodeScheduleID, heat = NodeHeatNo;
    switch (read) {
    case NodeRead::EntryList:
        return c.GetEventEntrylist(id, {}, {}, {});
    case NodeRead::PlanList:
        return c.GetPlanListTrack(id, {}, {}, {});
    case NodeRead::StartList:
        return c.GetEventStartlist(id, 0, {}, {}, {});
    case NodeRead::RoundResults:
        return c.GetEventResultlist(id, 0, {}, {}, {});
    case NodeRead::RankList:
        return c.GetEventRanklist(id, {});
    case NodeRead::CheckList:
        return c.GetEventChecklist(id, 0, {}, {}, {});
    case NodeRead::HeatCheckList:
        return c.GetEventChecklist(id, heat, {}, {}, {});
    case NodeRead::HeatResults:
        return c.GetEventResultlist(id, heat, {}, {}, {});
    case NodeRead::HeatLaps:
        return c.GetEventResultlistLap(id, heat, NodeLapNo, {}, {}, {});
    case NodeRead::HeightTrials:
        return c.GetEventStartlistHeight(id, heat, NodeTrialNo, {}, {}, {});
    case NodeRead::DistanceTrials:
        return c.GetEventStartlistDistance(id, heat, NodeTrialNo, {}, {}, {});
    }
    return -1;
}

void TFrmResult::LoadNodeView() {
    LoadNodeView(NodeViewListsOf(NodeDocType), true);
}

int TFrmResult::LoadNodeView(const NodeViewLists &lists, bool withRound) {
    const NodeView *view = FindNodeView(NodeDocType);
    if (!view) {
        ResultGrid_VRS->ClearGrid();
        return -1;
    }
    const int code = ReadNodeView(view->read);
    if (code == 0 && !RowsAreForNode(*view)) {
        // A late or crossed answer for another node: nothing of it is shown, and no node is
        // left current for a save to write to.
        ResultGrid_VRS->ClearGrid();
        ResetNodeState();
        platform::Dialogs::instance().information(kit::OtherRecordAnswer);
        return -1;
    }
    GridTitleParts parts = ReadTitleParts(code);
    parts.withRound = withRound;
    ShowNodeRows(*view, lists, parts);
    return code;
}

// Every row names the schedule item it belongs to, and a heat view's rows their heat; rows that
// name none are taken as the node's.
bool TFrmResult::RowsAreForNode(const NodeView &view) const {
    const JsonValue *rows = ArrangeClient->ResultArray();
    const QString scheduleId = QString::number(NodeScheduleID);
    const QString heatNo =
        view.heatKind && NodeHeatNo > 0 ? QString::number(NodeHeatNo) : QString();
    const auto field = [](const JsonValue *row, const char *name) {
        const JsonValue *value = row->value(QLatin1StringView(name));
        return value ? value->valueText() : QString();
    };
    for (int i = 0; rows && i < rows->size(); ++i) {
        const JsonValue *row = rows->item(i);
        if (!kit::answerIsFor(field(row, "scheduleid"), scheduleId) ||
            !kit::answerIsFor(field(row, "heatno"), heatNo))
            return false;
    }
    return true;
}

GridTitleParts TFrmResult::ReadTitleParts(int code) {
    GridTitleParts parts;
    parts.eventTitle = NodeEventTitle;
    parts.eventClass = NodeEventClass;
    parts.round = NodeRound;
    parts.heatNo = NodeHeatNo;
    parts.readOk = code == 0;
    parts.rowCount = ArrangeClient->RecordCount();
    parts.errorText = ArrangeClient->LastErrorText();
    parts.trialGroup = NodeTrialNo;
    // The height view shows the height the service answered with, and stays on it.
    if (code == 0 && NodeDocType == 12 && ArrangeClient->First()) {
        parts.heightText = ArrangeClient->FieldByName(QStringLiteral("height"))->AsString();
        NodeTrialNo = ArrangeClient->FieldAsInt(QStringLiteral("heightno"));
        NodeHeight = ArrangeClient->FieldByName(QStringLiteral("height"))->AsFloat();
    }
    return parts;
}

void TFrmResult::ShowNodeRows(const NodeView &view, const NodeViewLists &lists,
                              const GridTitleParts &parts) {
    const JsonValue *read = ArrangeClient->ResultArray();
    JsonValue rows = read ? RowsAsShown(*read) : JsonValue::array();
    // A bar's rows say who is out or in a jump-off, which the bars before it tell.
    ShownHeightRules.reset();
    if (read && NodeDocType == 12 && parts.readOk && rows.size() > 0)
        if ((ShownHeightRules = ReadHeightRules(true)))
            rows = HeightRowsAsShown(rows, *ShownHeightRules);
    ResultGrid_VRS->LoadRowsEx(read ? &rows : nullptr, lists.fields, lists.titles, lists.specs,
                               NodeGridTitle(view, parts), 24, NodeReadOnly != 0);
}
