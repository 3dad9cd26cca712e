// Live result entry on the on-site page: the wiring of its buttons and menu items, the grid's
// edit hook that shows the kind's save panel, dropping pending edits, and the save steps that
// every save button shares.
#include "Uform_result.h"

#include "Datamodule.h"
#include "EventBinding.h"
#include "FormEvents.h"
#include "Frame_stringgrid.h"
#include "LiveSaveRules.h"
#include "ScheduleTreeView.h"
#include "platform/Dialogs.h"
#include "shared/ResultMarks.h"
#include "shared/vrs/Vrs_function.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

using namespace results;

void TFrmResult::InstallLiveEntry() {
    using Handler = void (TFrmResult::*)();
    const std::pair<QPushButton *, Handler> buttons[] = {
        {btnSavePlanList, &TFrmResult::btnSavePlanListClick},
        {btnSaveStartList, &TFrmResult::btnSaveStartListClick},
        {btnSaveCheckList, &TFrmResult::btnSaveCheckListClick},
        {btnCheckAll, &TFrmResult::btnCheckAllClick},
        {btnNextLapNo, &TFrmResult::btnNextLapNoClick},
        {btnSaveLapResult, &TFrmResult::btnSaveLapResultClick},
        {btnSaveResultHeat, &TFrmResult::btnSaveResultHeatClick},
        {btnSaveResultWind, &TFrmResult::btnSaveResultWindClick},
        {btnHeightNew, &TFrmResult::btnHeightNewClick},
        {btnSaveResultHeight, &TFrmResult::btnSaveResultHeightClick},
        {btnLastHeightNo, &TFrmResult::btnLastHeightNoClick},
        {btnNextHeightNo, &TFrmResult::btnNextHeightNoClick},
        {btnSaveResultDistance, &TFrmResult::btnSaveResultDistanceClick},
        {btnDistanceNext, &TFrmResult::btnDistanceNextClick},
    };
    for (const auto &[button, handler] : buttons)
        views::onUserClick(button, this, [this, handler = handler] { (this->*handler)(); });
    const std::pair<QAction *, Handler> items[] = {
        {mArrangeAuto, &TFrmResult::mArrangeAutoClick},
        {mPublishStartList, &TFrmResult::mPublishStartListClick},
        {mUnPublishStartList, &TFrmResult::mUnPublishStartListClick},
        {mConfirmResultRound, &TFrmResult::mConfirmResultRoundClick},
        {mPublishResult, &TFrmResult::mPublishResultClick},
        {mUnPublishResult, &TFrmResult::mUnPublishResultClick},
        {mPublishResultHeat, &TFrmResult::mPublishResultHeatClick},
        {mUnPublishResultHeat, &TFrmResult::mUnPublishResultHeatClick},
        {mResultListAllround, &TFrmResult::mResultListAllroundClick},
        {mPrintStartList, &TFrmResult::mPrintStartListClick},
        {mPrintStartListHeat, &TFrmResult::mPrintStartListHeatClick},
        {mPrintCheckList, &TFrmResult::mPrintCheckListClick},
        {mPrintResultListHeat, &TFrmResult::mPrintResultListHeatClick},
        {mPrintResultList, &TFrmResult::mPrintResultListClick},
        {mPrintResultAllround, &TFrmResult::mPrintResultAllroundClick},
    };
    for (const auto &[action, handler] : items)
        connect(action, &QAction::triggered, this, handler);
    // A typed wind is validated when the judge presses Enter or leaves the box.
    views::onEditDone(edtResultWind, this, [this] {
        if (!edtResultWind->isModified())
            return;
        edtResultWind->setModified(false);
        edtResultWindValidating();
        edtResultWindValidate();
    });
    bind::onDoubleClick(Panel13, [this] { Panel13DblClick(); });
}

void TFrmResult::ResultGrid_VRSmyStringGridEditingDone(int, int) {
    if (const LiveSaveKind *kind = FindLiveSave(NodeDocType))
        SetNodeItemShown(QString::fromLatin1(kind->panel), true);
}

void TFrmResult::plResultFuntionDblClick() {
    if (!ResultGrid_VRS->IsModified())
        return;
    if (m_dm.ConfirmYesNo(QStringLiteral("继续操作将放弃当前已做的修改操作。\r请谨慎操作！\r"
                                         "是否确认放弃？")) != 6)
        return;
    ResultGrid_VRS->ClearModified();
    // The cells show the service's values again, so nothing is left to save.
    if (const LiveSaveKind *kind = FindLiveSave(NodeDocType))
        SetNodeItemShown(QString::fromLatin1(kind->panel), false);
    LoadNodeView();
}

void TFrmResult::Panel13DblClick() {
    cmbGameSport_VRSChange();
}

bool TFrmResult::RefusedWhileEditing() {
    if (!ResultGrid_VRS->IsModified())
        return false;
    platform::Dialogs::instance().information(QString::fromUtf16(kUnsavedEdits));
    return true;
}

void TFrmResult::SaveLiveRows(int docType) {
    const LiveSaveKind *kind = FindLiveSave(docType);
    if (!kind || NodeScheduleID == -1 || (kind->needsHeat && NodeHeatNo <= 0))
        return;
    // Checked before the rows are collected, so that a refusal leaves the edits pending.
    if (RefusedGridMarks(docType))
        return;
    JsonValue rows = JsonValue::array();
    ResultGrid_VRS->CollectChangedRows(&rows);
    if (rows.size() == 0) {
        platform::Dialogs::instance().information(QStringLiteral("没有要提交的数据！"));
        return;
    }
    PlainMarks(rows, docType); // "１１.２０" and " dnf" are saved as 11.20 and DNF
    if (SendLiveRows(docType, rows) != 0) {
        // The rows stay marked and pending: the next press sends them again, and no node click
        // or step drops them unsaved.
        ResultGrid_VRS->RestoreModified();
        ShowClientError();
        return;
    }
    SetNodeItemShown(QString::fromLatin1(kind->panel), false);
    LoadNodeView(LiveReloadLists(docType, NodeContext()), kind->titleWithRound);
}

bool TFrmResult::RefusedCells(std::span<const resultmarks::MarkCell> cells) {
    const QString refusal = resultmarks::refusedMarks(cells);
    if (!refusal.isEmpty())
        platform::Dialogs::instance().information(refusal);
    return !refusal.isEmpty();
}

bool TFrmResult::NodeIsFieldEvent() const {
    if (NodeDocType == 12 || NodeDocType == 13)
        return true;
    return ClickedNode && IsFieldEventRow(ClickedNode->data());
}

bool TFrmResult::RefusedGridMarks(int docType) {
    const TfrmStringGrid *grid = ResultGrid_VRS;
    const JsonValue changed = grid->ChangedRowsShown();
    std::optional<FailuresCarried> carried;
    if (docType == 12 && changed.size() > 0 && !(carried = ReadFailuresCarried()))
        return true;
    return RefusedCells(
        MarkCellsOf(changed, {docType, NodeIsFieldEvent(), true, carried ? &*carried : nullptr},
                    [grid](const QString &field) { return grid->ColumnTitleOf(field); }));
}

bool TFrmResult::RefusedPublishedMarks(int heatNo) {
    const TfrmStringGrid *grid = ResultGrid_VRS;
    const auto gridTitle = [grid](const QString &field) { return grid->ColumnTitleOf(field); };
    const MarkEvent event{6, NodeIsFieldEvent()};
    // The grid holds these results when it shows the heat's (or the round's) result list; an
    // empty grid may be a failed read, so the service is asked then.
    const bool inGrid = ((NodeDocType == 6 && heatNo > 0 && heatNo == NodeHeatNo) ||
                         (NodeDocType == 8 && heatNo <= 0)) &&
                        grid->GetRowCount() > 0 && !gridTitle(QStringLiteral("result")).isEmpty();
    if (inGrid)
        return RefusedCells(MarkCellsOf(*grid->GetRows(), event, gridTitle));
    TSQLServerFunc &c = *ArrangeClient;
    if (c.GetEventResultlist(NodeScheduleID, qMax(heatNo, 0), {}, {}, {}) != 0) {
        ShowClientError();
        return true;
    }
    const JsonValue *rows = c.ResultArray();
    if (!rows || rows->size() == 0)
        return RefusedUnreadResults(heatNo);
    const NodeViewLists heatLists = ListsOfView(6, NodeContext());
    return RefusedCells(MarkCellsOf(*rows, event, [&heatLists](const QString &field) {
        return ColumnTitleOf(heatLists, field);
    }));
}

// A result list that comes back empty although the start list has athletes is a read that
// failed in all but its code: what would be published is then unknown, so it waits.
bool TFrmResult::RefusedUnreadResults(int heatNo) {
    TSQLServerFunc &c = *ArrangeClient;
    if (c.GetEventStartlist(NodeScheduleID, qMax(heatNo, 0), {}, {}, {}) != 0) {
        ShowClientError();
        return true;
    }
    if (c.RecordCount() == 0)
        return false; // nobody to have a result: the service decides
    platform::Dialogs::instance().information(
        heatNo > 0 ? QStringLiteral("未能读取本组成绩，成绩检查前不能发布，请稍后重试！")
                   : QStringLiteral("未能读取本轮成绩，成绩检查前不能发布，请稍后重试！"));
    return true;
}

int TFrmResult::SendLiveRows(int docType, JsonValue &rows) {
    TSQLServerFunc &c = *ArrangeClient;
    const int id = NodeScheduleID, heat = NodeHeatNo;
    switch (docType) {
    case 3: // the plan rows carry their own event and round
        return c.AddQualifyPlanData(&rows);
    case 5:
        return c.SaveStartlistLaneChanges(id, &rows);
    case 11:
        return c.SaveCheckHeat(id, heat, &rows);
    case 7:
        return c.SaveResultHeatLaps(id, heat, NodeLapNo, &rows);
    case 6:
        return c.SaveResultHeat(id, heat, &rows);
    case 12:
        return c.SaveResultHeight(id, heat, NodeHeight, &rows);
    case 13:
        return c.SaveResultDistance(id, heat, NodeTrialNo, &rows);
    }
    return -1;
}
