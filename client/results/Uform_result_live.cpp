// Live result entry on the on-site page: the wiring of its buttons and menu items, the grid's
// edit hook that shows the kind's save panel, dropping pending edits, and the save steps that
// every save button shares.
#include "Uform_result.h"

#include "Datamodule.h"
#include "EventBinding.h"
#include "FormEvents.h"
#include "Frame_stringgrid.h"
#include "LiveSaveRules.h"
#include "PublishedReadRules.h"
#include "ScheduleTreeView.h"
#include "platform/Dialogs.h"
#include "shared/ResultMarks.h"
#include "shared/vrs/Vrs_function.h"

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <algorithm>
#include <functional>
#include <map>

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

namespace {

// The cell the judge goes on in after a save: the first editable cell without a mark that may
// take one, column by column as the columns show, since marks are typed down a column; where
// every one holds a mark, the cell he was in.
QModelIndex goOnCell(const QTableView &grid, const QModelIndex &was,
                     const std::function<bool(int row, int column)> &mayTakeMark) {
    const QAbstractItemModel &model = *grid.model();
    const QHeaderView &header = *grid.horizontalHeader();
    for (int visual = 0; visual < header.count(); ++visual) {
        const int column = header.logicalIndex(visual);
        if (grid.isColumnHidden(column) || grid.columnWidth(column) == 0)
            continue;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex at = model.index(row, column);
            if ((model.flags(at) & Qt::ItemIsEditable) &&
                at.data().toString().trimmed().isEmpty() && mayTakeMark(row, column))
                return at;
        }
    }
    return model.index(std::min(was.row(), model.rowCount() - 1), was.column());
}

} // namespace

void TFrmResult::SaveLiveRows(int docType) {
    const LiveSaveKind *kind = FindLiveSave(docType);
    if (!kind || NodeScheduleID == -1 || (kind->needsHeat && NodeHeatNo <= 0))
        return;
    QTableView *grid = ResultGrid_VRS->myStringGrid;
    const QModelIndex was = grid->currentIndex();
    const bool saved = SendGridSave(*kind);
    // The judge types the next marks at once, saved or not: the grid takes the focus, on the
    // cell he goes on in (the reload leaves it none, and a key without one is lost), before the
    // save panel hides, or Qt hands the focus on to the next box, the heat's wind, whose text
    // it selects for the next mark to overwrite, and Return would save that as the wind.
    grid->setFocus(Qt::OtherFocusReason);
    grid->setCurrentIndex(goOnCell(*grid, was, CellTakesMark(docType)));
    if (saved)
        SetNodeItemShown(QString::fromLatin1(kind->panel), false);
}

// At a bar the judge goes on with the next athlete who still has a trial at it: not one who
// cleared it, passed it or is out.
std::function<bool(int, int)> TFrmResult::CellTakesMark(int docType) const {
    if (docType != 12)
        return [](int, int) { return true; };
    std::map<int, int> trials; // by column
    for (int trial = 1; trial <= 3; ++trial)
        if (const int column = ResultGrid_VRS->FindColumn(
                ResultGrid_VRS->ColumnTitleOf(QStringLiteral("trial%1").arg(trial)));
            column >= 0)
            trials[column] = trial;
    return [trials, rows = ResultGrid_VRS->RowsShown(), heights = ShownHeightRules](int row,
                                                                                    int column) {
        const auto trial = trials.find(column);
        return trial == trials.end() ||
               (row < rows.size() &&
                HeightTrialOpen(rows.at(row), trial->second, heights ? &*heights : nullptr));
    };
}

bool TFrmResult::SendGridSave(const LiveSaveKind &save) {
    const int docType = save.docType;
    // Checked before the rows are collected, so that a refusal leaves the edits pending.
    if (RefusedGridMarks(docType))
        return false;
    JsonValue rows = JsonValue::array();
    ResultGrid_VRS->CollectChangedRows(&rows);
    if (rows.size() == 0) {
        platform::Dialogs::instance().information(QStringLiteral("没有要提交的数据！"));
        return false;
    }
    PlainMarks(rows, docType); // "１１.２０" and " dnf" are saved as 11.20 and DNF
    if (SendLiveRows(docType, rows) != 0) {
        // The rows stay marked and pending: the next press sends them again, and no node click
        // or step drops them unsaved.
        ResultGrid_VRS->RestoreModified();
        ShowClientError();
        return false;
    }
    LoadNodeView(LiveReloadLists(docType, NodeContext()), save.titleWithRound);
    return true;
}

bool TFrmResult::RefusedCells(std::span<const resultmarks::MarkCell> cells) {
    const QString refusal = resultmarks::refusedMarks(cells);
    if (!refusal.isEmpty())
        platform::Dialogs::instance().information(refusal);
    return !refusal.isEmpty();
}

bool TFrmResult::NodeIsFieldEvent() const {
    return NodeEventShape() != EventShape::Track;
}

EventShape TFrmResult::NodeEventShape() const {
    if (NodeDocType == 12)
        return EventShape::Height;
    if (NodeDocType == 13)
        return EventShape::Distance;
    const ScheduleTreeNode *node = ClickedNode;
    // A rank node does not say its kind of event; the round's results node beside it does.
    const auto docTypeOf = [](const ScheduleTreeNode *n) {
        const JsonValue data = n->data();
        return TDM::GetJsonObjectInt(&data, QStringLiteral("doctype"));
    };
    if (node && NodeDocType == 9 && node->parent())
        for (int i = 0; i < node->parent()->childCount(); ++i)
            if (docTypeOf(node->parent()->child(i)) == 8)
                node = node->parent()->child(i);
    const JsonValue data = node ? node->data() : JsonValue::object();
    if (TDM::GetJsonObjectInt(&data, QStringLiteral("isheight")) > 0)
        return EventShape::Height;
    if (TDM::GetJsonObjectInt(&data, QStringLiteral("isdistance")) > 0)
        return EventShape::Distance;
    return EventShape::Track;
}

bool TFrmResult::RefusedGridMarks(int docType) {
    const TfrmStringGrid *grid = ResultGrid_VRS;
    const JsonValue changed = grid->ChangedRowsShown();
    std::optional<HeightRules> heights;
    if (docType == 12 && changed.size() > 0 && !(heights = ReadHeightRules()))
        return true;
    if (RefusedCells(
            MarkCellsOf(changed, {docType, NodeIsFieldEvent(), true, heights ? &*heights : nullptr},
                        [grid](const QString &field) { return grid->ColumnTitleOf(field); })))
        return true;
    // The places typed stand with those of the other rows, which the save does not send.
    const QString places = changed.size() > 0
                               ? RefusedPlaces(PlaceFaults(RankedRowsOf(docType, grid->RowsShown()),
                                                           PlaceOrder::FromOne))
                               : QString();
    if (!places.isEmpty())
        platform::Dialogs::instance().information(places);
    return !places.isEmpty();
}

bool TFrmResult::RefusedPublishedMarks(int heatNo) {
    return RefusedPublishedRead(
        heatNo > 0 ? PublishedList::HeatResults : PublishedList::RoundResults, heatNo);
}

bool TFrmResult::RefusedReportRead(int reportKind, int heatNo) {
    if (reportKind == 2)
        return RefusedPublishedMarks(heatNo);
    if (reportKind == 9)
        return RefusedPublishedRead(PublishedList::RankList, 0);
    return false;
}

// The public gets what the service holds, whatever the grid shows: it is read afresh, with the
// start list that says which athletes it must hold.
bool TFrmResult::RefusedPublishedRead(PublishedList list, int heatNo) {
    TSQLServerFunc &c = *ArrangeClient;
    const int heat = list == PublishedList::HeatResults ? heatNo : 0;
    const int code = list == PublishedList::RankList
                         ? c.GetEventRanklist(NodeScheduleID, {})
                         : c.GetEventResultlist(NodeScheduleID, heat, {}, {}, {});
    if (code != 0) {
        ShowClientError();
        return true;
    }
    // The start list's read replaces the client's rows.
    const std::optional<JsonValue> rows =
        c.ResultArray() ? std::optional<JsonValue>(*c.ResultArray()) : std::nullopt;
    if (c.GetEventStartlist(NodeScheduleID, heat, {}, {}, {}) != 0) {
        ShowClientError();
        return true;
    }
    const QString refusal = PublishedReadRefusal(
        {list, NodeEventShape(), NodeScheduleID, heat, rows ? &*rows : nullptr, c.ResultArray()});
    if (!refusal.isEmpty()) {
        platform::Dialogs::instance().information(refusal);
        return true;
    }
    return RefusedHeatWinds(list, heat, rows ? &*rows : nullptr);
}

// The wind of each heat goes public with its results, as the service holds it: the state of the
// heat, or of each of the round's heats, is read afresh and must be the heat's, with its
// distance and, where that takes one, a wind that passes the rule of the wind box's save.
bool TFrmResult::RefusedHeatWinds(PublishedList list, int heatNo, const JsonValue *rows) {
    TSQLServerFunc &c = *ArrangeClient;
    // A list without rows, read beside a start list without athletes, leaves the service to
    // decide, its heats' winds too.
    if (list == PublishedList::RankList || NodeEventShape() != EventShape::Track ||
        !HeatTakesWind(c.GetSportEnroll(), 1) || !rows || rows->size() == 0)
        return false;
    const std::vector<int> heats =
        list == PublishedList::HeatResults ? std::vector<int>{heatNo} : HeatsOfRows(rows);
    for (const int heat : heats) {
        if (c.GetScheduleStatus(NodeScheduleID, heat) != 0) {
            ShowClientError();
            return true;
        }
        const QString refusal =
            HeatWindRefusal({NodeScheduleID, heat, c.GetSportEnroll(), c.ResultArray()});
        if (!refusal.isEmpty()) {
            platform::Dialogs::instance().information(refusal);
            return true;
        }
    }
    return false;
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
