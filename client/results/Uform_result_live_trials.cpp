// The trials of height and distance events: new bar heights, the heights' trials and the steps
// between heights; the distance trials by group and the step to the next group.
#include "Uform_result.h"

#include "Frame_stringgrid.h"
#include "LiveTrialRules.h"
#include "shared/vrs/Vrs_function.h"

#include <QLineEdit>
#include <QWidget>

using namespace results;

void TFrmResult::btnHeightNewClick() {
    const QString typed = edtNewHeight->text().trimmed();
    if (NodeScheduleID == -1 || typed.isEmpty() || RefusedWhileEditing())
        return;
    const std::optional<double> height = ParseBarHeight(typed);
    if (!height) {
        const resultmarks::MarkCell cell{
            {}, QStringLiteral("新高度"), typed, resultmarks::MarkKind::BarHeight};
        RefusedCells({&cell, 1});
        return;
    }
    if (ArrangeClient->CreateResultHeight(NodeScheduleID, NodeHeatNo, *height) != 0)
        return ShowClientError();
    LoadHeightStep(-1); // the current height, as at a node click
}

void TFrmResult::btnSaveResultHeightClick() {
    SaveLiveRows(12);
}

// Shows that height; a fetch that fails leaves the height number where it was.
void TFrmResult::LoadHeightStep(int heightNo) {
    const int previous = NodeTrialNo;
    NodeTrialNo = heightNo;
    if (LoadNodeView(NodeViewListsOf(12), true) != 0 && heightNo != -1)
        NodeTrialNo = previous;
}

void TFrmResult::btnLastHeightNoClick() {
    if (NodeScheduleID == -1 || NodeHeatNo <= 0 || RefusedWhileEditing() || NodeTrialNo <= 1)
        return;
    plSaveResultHeight->hide();
    LoadHeightStep(NodeTrialNo - 1);
}

void TFrmResult::btnNextHeightNoClick() {
    if (NodeScheduleID == -1 || NodeHeatNo <= 0 || RefusedWhileEditing())
        return;
    plSaveResultHeight->hide();
    LoadHeightStep(NodeTrialNo + 1);
}

void TFrmResult::btnSaveResultDistanceClick() {
    SaveLiveRows(13);
}

void TFrmResult::btnDistanceNextClick() {
    if (NodeScheduleID == -1 || NodeHeatNo <= 0 || RefusedWhileEditing())
        return;
    NodeTrialNo = NextTrialGroup(NodeTrialNo);
    LoadNodeView(NodeViewListsOf(13), true);
}
