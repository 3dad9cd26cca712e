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
    if (refusal.isEmpty()) {
        const std::optional<QString> bar = RefusedNewBar(typed);
        if (!bar)
            return;
        refusal = *bar;
    }
    if (!refusal.isEmpty())
        return platform::Dialogs::instance().information(refusal);
    if (ArrangeClient->CreateResultHeight(NodeScheduleID, NodeHeatNo, *ParseBarHeight(typed)) != 0)
        return ShowClientError();
    LoadHeightStep(-1); // the current height, as at a node click
}

// A bar above the current one opens; one at or below it only for a jump-off, which the heat's
// bars so far tell.
std::optional<QString> TFrmResult::RefusedNewBar(const QString &typed) {
    TSQLServerFunc &c = *ArrangeClient;
    if (c.GetEventStartlistHeight(NodeScheduleID, NodeHeatNo, -1, {}, {}, {}) != 0) {
        ShowClientError();
        return std::nullopt;
    }
    const QString current =
        c.First() ? c.FieldByName(QStringLiteral("height"))->AsString() : QString();
    const QString above = RefusedNewHeight(typed, current);
    if (above.isEmpty())
        return above;
    const int last = c.FieldAsInt(QStringLiteral("heightno"));
    JsonValue lastRows = c.ResultArray() ? *c.ResultArray() : JsonValue::array();
    std::optional<JsonValue> bars = ReadBars(last - 1, false);
    if (!bars)
        return std::nullopt;
    for (int i = 0; i < lastRows.size(); ++i)
        bars->append(lastRows.at(i));
    const QString jumpOff = JumpOffRefusal(*bars);
    return jumpOff.isEmpty() ? jumpOff : above + u'\r' + jumpOff;
}

std::optional<JsonValue> TFrmResult::ReadBars(int upTo, bool quiet) {
    TSQLServerFunc &c = *ArrangeClient;
    JsonValue bars = JsonValue::array();
    for (int heightNo = 1; heightNo <= upTo; ++heightNo) {
        if (c.GetEventStartlistHeight(NodeScheduleID, NodeHeatNo, heightNo, {}, {}, {}) != 0) {
            if (!quiet)
                ShowClientError();
            return std::nullopt;
        }
        const JsonValue *rows = c.ResultArray();
        for (int i = 0; rows && i < rows->size(); ++i)
            bars.append(rows->at(i));
    }
    return bars;
}

std::optional<HeightRules> TFrmResult::ReadHeightRules(bool quiet) {
    const std::optional<JsonValue> before = ReadBars(NodeTrialNo - 1, quiet);
    if (!before)
        return std::nullopt;
    return HeightRulesAt(*before, NodeTrialNo, NodeHeight);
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
