// Before a round is run: its arrangement plan, the service's automatic draw of heats and lanes,
// lane changes by hand and the start list's publication.
#include "Uform_result.h"

#include "Frame_stringgrid.h"
#include "LiveSaveRules.h"
#include "ScheduleTreeView.h"
#include "shared/vrs/Vrs_function.h"

using namespace results;

void TFrmResult::btnSavePlanListClick() {
    SaveLiveRows(3);
}

void TFrmResult::btnSaveStartListClick() {
    SaveLiveRows(5);
}

void TFrmResult::mArrangeAutoClick() {
    // Pending lane changes would keep the grid on the old list while the service redraws it.
    if (NodeScheduleID == -1 || RefusedWhileEditing())
        return;
    if (ArrangeClient->CreateStartlistLane(NodeScheduleID, {}, {}, {}) != 0)
        return ShowClientError();
    const int code = ArrangeClient->GetEventStartlistArrange(NodeScheduleID, 0, {}, {}, {});
    GridTitleParts parts = ReadTitleParts(code);
    parts.withRound = false;
    ShowNodeRows(*FindNodeView(5), DrawnStartListLists(LiveSportEnroll), parts);
    // The drawn round's match alone; the rebuild resets the node state it is read from.
    const QString match = NodeMatchName;
    BuildScheduleTree(treeSchedlues, match, ScheduleLeafLevel);
}

// The public would get the list the service holds, not the lanes typed but not saved.
void TFrmResult::PublishStartList(bool publish) {
    if (NodeScheduleID == -1 || (publish && RefusedWhileEditing()))
        return;
    TSQLServerFunc &c = *ArrangeClient;
    const int code = publish ? c.PublishEventStartlist(NodeScheduleID, 0, {}, {}, {})
                             : c.PublishUndoStartlist(NodeScheduleID, 0, {}, {}, {});
    if (code != 0)
        return ShowClientError();
    RetitleCurrentNode();
}

void TFrmResult::mPublishStartListClick() {
    PublishStartList(true);
}

void TFrmResult::mUnPublishStartListClick() {
    PublishStartList(false);
}
