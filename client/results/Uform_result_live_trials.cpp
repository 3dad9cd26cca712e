// The trials of height and distance events: new bar heights, the heights' trials and the steps
// between heights; the distance trials by group and the step to the next group.
#include "Uform_result.h"

#include "Frame_stringgrid.h"
#include "LiveTrialRules.h"
#include "platform/Dialogs.h"
#include "shared/vrs/Vrs_function.h"

#include <QLineEdit>
#include <QWidget>

using namespace results;

void TFrmResult::btnHeightNewClick() {
    const QString typed = edtNewHeight->text().trimmed();
    if (NodeScheduleID == -1 || typed.isEmpty() || RefusedWhileEditing())
        return;
    // The typed height is judged before the service is asked anything.
    QString refusal = RefusedNewHeight(typed, {});
    std::optional<QString> current;
    if (refusal.isEmpty() && !(current = ReadCurrentHeight()))
        return;
    if (current)
        refusal = RefusedNewHeight(typed, *current);
    if (!refusal.isEmpty())
        return platform::Dialogs::instance().information(refusal);
    if (ArrangeClient->CreateResultHeight(NodeScheduleID, NodeHeatNo, *ParseBarHeight(typed)) != 0)
        return ShowClientError();
    LoadHeightStep(-1); // the current height, as at a node click
}

std::optional<QString> TFrmResult::ReadCurrentHeight() {
    TSQLServerFunc &c = *ArrangeClient;
    if (c.GetEventStartlistHeight(NodeScheduleID, NodeHeatNo, -1, {}, {}, {}) != 0) {
        ShowClientError();
        return std::nullopt;
    }
    return c.First() ? c.FieldByName(QStringLiteral("height"))->AsString() : QString();
}

// The heights are numbered from 1 in the order they were opened, each above the one before.
std::optional<FailuresCarried> TFrmResult::ReadFailuresCarried() {
    TSQLServerFunc &c = *ArrangeClient;
    JsonValue below = JsonValue::array();
    for (int heightNo = 1; heightNo < NodeTrialNo; ++heightNo) {
        if (c.GetEventStartlistHeight(NodeScheduleID, NodeHeatNo, heightNo, {}, {}, {}) != 0) {
            ShowClientError();
            return std::nullopt;
        }
        const JsonValue *rows = c.ResultArray();
        for (int i = 0; rows && i < rows->size(); ++i)
            below.append(rows->at(i));
    }
    return FailuresCarriedInto(below, NodeHeight);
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
