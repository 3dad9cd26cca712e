// Schedule maintenance on the on-site page: the editor's add, save and delete, and the schedule
// or entry workbook dropped on dtScheduleList.
#include "Uform_result.h"

#include "Datamodule.h"
#include "DateBoxes.h"
#include "NullableDateEdit.h"
#include "ResultRules.h"
#include "ScheduleTreeView.h"
#include "platform/Dialogs.h"
#include "shared/vrs/Vrs_function.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace results;

void TFrmResult::btnAddSchedule_VRSClick() {
    if (PageMode == 4)
        return;
    if (LiveEditorSportID.isEmpty() || LiveEditorSportID == u"XX")
        return;
    NodeScheduleID = -1;
    ClearEditorFields();
    edtScheduleDate_VRS->SetText(NodeGameDate);
    SetEditorState(true, false, true);
}

void TFrmResult::btnSaveSchedule_VRSClick() {
    // The rebuilt tree leaves no node for the grid's unsaved edits to be saved under.
    if (PageMode == 4 || RefusedWhileEditing())
        return;
    // An item of the server keeps what it came with; what was typed must be a date and a time.
    if (views::datesRefused(views::typedInto({edtScheduleDate_VRS, edtScheduleTime_VRS})))
        return;
    const QString match = edtScheduleMatch_VRS->text().trimmed();
    // Every save adds an item; the service knows no other.
    const int code = ArrangeClient->AddArrangeEvent(
        match, edtScheduleEvent_VRS->currentText().trimmed(),
        edtScheduleGroup_VRS->currentText().trimmed(),
        edtScheduleGender_VRS->currentText().trimmed(), match,
        edtScheduleRound_VRS->currentText().trimmed(), edtScheduleDate_VRS->Text().trimmed(),
        edtScheduleTime_VRS->text().trimmed(), edtScheduleVenue_VRS->text().trimmed());
    if (code != 0)
        ShowClientError();
    else
        RefreshScheduleTree(treeSchedlues, ScheduleLeafLevel);
}

void TFrmResult::btnDeleteSchdule_VRSClick() {
    if (NodeScheduleID == -1 || RefusedWhileEditing())
        return;
    if (m_dm.ConfirmYesNo(QStringLiteral("继续操作将删除该项日程信息。\r请谨慎操作！\r"
                                         "是否要继续操作？")) != 6)
        return;
    if (ArrangeClient->DeleteScheduleVrs(NodeScheduleID) != 0)
        ShowClientError();
    else
        RefreshScheduleTree(treeSchedlues, ScheduleLeafLevel);
}

void TFrmResult::dtScheduleListDragOver(const QStringList &files, Qt::DropAction &operation) {
    if (files.isEmpty())
        return;
    operation = IsWorkbookFile(files.first()) ? Qt::CopyAction : Qt::IgnoreAction;
}

void TFrmResult::dtScheduleListDragDrop(const QStringList &files) {
    if (files.isEmpty())
        return;
    const QString path = files.first();
    const ScheduleDrop route = RouteScheduleDrop(path);
    if (route == ScheduleDrop::Refused) {
        platform::Dialogs::instance().information(QStringLiteral("暂不支持该类文档上传！"));
        return;
    }
    if (route == ScheduleDrop::Ignored || RefusedWhileEditing())
        return;
    const int code = route == ScheduleDrop::Schedule
                         ? ArrangeClient->AddSessionScheduleDocument(path)
                         : ArrangeClient->AddAthleteinfoData(path);
    if (code != 0)
        ShowClientError();
    else
        RefreshScheduleTree(treeSchedlues, ScheduleLeafLevel);
}

// A request that succeeded without the answer the page needed leaves no text: no empty box then.
void TFrmResult::ShowClientError() {
    const QString text = ArrangeClient->LastErrorText();
    if (!text.isEmpty())
        platform::Dialogs::instance().information(text);
}
