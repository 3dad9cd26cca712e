// A heat's roll call and lap results, its results and wind, the round's confirmation and the
// publication of heat and round results.
#include "Uform_result.h"

#include "Datamodule.h"
#include "Frame_stringgrid.h"
#include "LiveSaveRules.h"
#include "LiveTrialRules.h"
#include "ScheduleTreeView.h"
#include "shared/vrs/Vrs_function.h"

#include <QLineEdit>
#include <QPushButton>

using namespace results;

void TFrmResult::btnSaveCheckListClick() {
    SaveLiveRows(11);
}

void TFrmResult::btnCheckAllClick() {
    ResultGrid_VRS->SetColumnValue(QStringLiteral("检录结果"), QStringLiteral("已检"), true);
    if (ResultGrid_VRS->IsModified())
        plBtnCheckList->show();
}

void TFrmResult::btnNextLapNoClick() {
    if (NodeScheduleID == -1 || NodeHeatNo <= 0 || RefusedWhileEditing())
        return;
    const int previous = NodeLapNo;
    NodeLapNo = previous + kLapStep;
    const int code = ReadNodeView(NodeRead::HeatLaps);
    GridTitleParts parts = ReadTitleParts(code);
    NodeLapNo = LapMarkAfterStep(previous, code);
    // Past the last lap the service sends the navigation back to the first mark.
    if (code == kLapsRestart && ReadNodeView(NodeRead::HeatLaps) == 0)
        parts = ReadTitleParts(0);
    ShowNodeRows(*FindNodeView(7), NodeViewListsOf(7), parts);
}

void TFrmResult::btnSaveLapResultClick() {
    SaveLiveRows(7);
}

void TFrmResult::btnSaveResultHeatClick() {
    SaveLiveRows(6);
}

void TFrmResult::mConfirmResultRoundClick() {
    if (NodeScheduleID == -1)
        return;
    if (ArrangeClient->SumResultRound(NodeScheduleID) != 0)
        return ShowClientError();
    ScheduleTreeNode *node = treeSchedlues->currentItem();
    if (!node)
        return;
    JsonValue data = node->data();
    const auto number = [&data](const char *key) {
        return TDM::GetJsonObjectText(&data, QString::fromLatin1(key)).toInt();
    };
    const auto marked = ConfirmedNodeText(
        {NodeLevel(node), number("scheduleid"), number("doctype"), node->text(0)}, NodeScheduleID);
    if (!marked)
        return;
    node->setText(0, *marked);
    // A later retitle from the publication state starts from the title: it keeps the mark.
    const QString title = TDM::GetJsonObjectText(&data, QStringLiteral("title"));
    if (!title.contains(QStringLiteral("已确认")))
        data.set(QStringLiteral("title"), title + QString::fromUtf16(kConfirmedMark));
    node->setData(data);
}

// The public would get the results the service holds, not those typed but not saved, and
// none that a save would refuse.
void TFrmResult::PublishResults(bool publish, int heatNo) {
    if (publish && (RefusedWhileEditing() || RefusedPublishedMarks(heatNo)))
        return;
    TSQLServerFunc &c = *ArrangeClient;
    const int code = publish ? c.PublishEventResultlist(NodeScheduleID, heatNo, {}, {}, {})
                             : c.PublishUndoResultlist(NodeScheduleID, heatNo, {}, {}, {});
    if (code != 0)
        return ShowClientError();
    RetitleCurrentNode();
}

void TFrmResult::mPublishResultClick() {
    if (NodeScheduleID != -1)
        PublishResults(true, 0);
}

void TFrmResult::mUnPublishResultClick() {
    if (NodeScheduleID != -1)
        PublishResults(false, 0);
}

void TFrmResult::mPublishResultHeatClick() {
    if (NodeScheduleID != -1 && NodeHeatNo > 0)
        PublishResults(true, NodeHeatNo);
}

void TFrmResult::mUnPublishResultHeatClick() {
    if (NodeScheduleID != -1 && NodeHeatNo > 0)
        PublishResults(false, NodeHeatNo);
}

void TFrmResult::edtResultWindValidating() {
    if (!btnSaveResultWind->isEnabled())
        btnSaveResultWind->setEnabled(true);
}

void TFrmResult::edtResultWindValidate() {
    btnSaveResultWindClick();
}

// The wind is held to its rule as the grids' winds are, and saved in its plain form.
void TFrmResult::btnSaveResultWindClick() {
    const QString typed = edtResultWind->text().trimmed();
    if (NodeScheduleID == -1 || NodeHeatNo < 1 || typed.isEmpty())
        return;
    const resultmarks::MarkCell cell{
        {}, QStringLiteral("本组风速"), typed, resultmarks::MarkKind::Wind};
    if (RefusedCells({&cell, 1}))
        return;
    const QString wind = resultmarks::plainMark(typed);
    if (ArrangeClient->SetWindHeat(NodeScheduleID, NodeHeatNo, wind) != 0)
        return ShowClientError();
    edtResultWind->setText(wind);
    btnSaveResultWind->setEnabled(false);
}
