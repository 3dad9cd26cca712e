// The result-document page's catalogue click, the schedule editor (refresh, add, modify, save,
// delete), the document click with the document menu, and the download of a document.
#include "Uform_result.h"

#include "Datamodule.h"
#include "DateBoxes.h"
#include "DocCatalog.h"
#include "DropTarget.h"
#include "NullableDateEdit.h"
#include "ResultRules.h"
#include "TwoLineList.h"
#include "platform/DesktopOpener.h"
#include "platform/Dialogs.h"
#include "shared/FileNames.h"
#include "shared/vrs/Vrs_function.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSaveFile>
#include <QTreeWidget>

using namespace results;

namespace {

// Lets the click handler name its keys as plain literals; they are read as Latin-1, so a key must
// not contain other characters.
QString nodeText(const QTreeWidgetItem *node, const char *key) {
    return TDM::TreeNodeText(node, QLatin1String(key));
}

} // namespace

// Moves the page to the current node. First the choice made under the previous node is dropped. A
// node above the leaves then just sets the ids it knows and empties the lists and the editor. A
// schedule leaf loads its documents, the result data of the first one, and the editor.
// ShowCatalogMenu calls this too, so that a right click has the same effect.
void TFrmResult::treeDocCatalogClick() {
    QTreeWidgetItem *node = treeDocCatalog->currentItem();
    if (!node)
        return;
    SelectedDocOrgID.clear();
    SelectedDocSportID.clear();
    // "-1" stands for no document. mResultDoc_DownloadClick returns when it finds it, so a
    // document chosen under the previous node cannot be fetched from the new one.
    SelectedDocGameID = SelectedDocScheduleID = SelectedDocType = QStringLiteral("-1");
    DocNodeScheduleID = QStringLiteral("-1");
    // The numeric form of the schedule id, which mScheduleDeleteClick uses. A negative value means
    // that there is no item to delete.
    DocScheduleID = -1;
    const int level = NodeLevel(node);
    if (level != ScheduleLeafLevel) {
        if (level == 1) {
            DocNodeOrgID.clear();
            DocNodeGameID.clear();
            DocNodeSportID.clear();
            DocNodeGameDate.clear();
        } else {
            DocNodeOrgID = nodeText(node, "orgid");
            DocNodeGameID = nodeText(node, "gameid");
            DocNodeSportID = nodeText(node, "sportid");
            DocNodeSportName = nodeText(node, "sportname");
            // Just the level directly above the leaves supplies a date; a higher node clears it.
            // If the leaves were at level 4, a node at level 3 would set the date and one at level
            // 2 would leave it empty.
            DocNodeGameDate =
                level == ScheduleLeafLevel - 1 ? nodeText(node, "gamedate") : QString();
        }
        lbTarget1_Title->setText(QStringLiteral("未选定日程项"));
        dtResultDoc2->setEnabled(false);
        EmptyList(ListSchdules);
        EmptyList(ListResults);
        ClearDocEditor(); // no item chosen: the editor shows none, and reads the next one afresh
        // Example: item 17 is clicked, then its parent, then 17 again. If the id stayed 17,
        // RefreshScheduleEditor would take the item as already shown and return, leaving the
        // fields blank. "XX" makes the comparison fail. EditorSportID is kept, so the pick lists
        // are not loaded again for the same sport.
        EditorScheduleID = QStringLiteral("XX");
        lbGameName->setText(EntryGameName);
        return;
    }
    DocNodeOrgID = nodeText(node, "orgid");
    DocNodeGameID = nodeText(node, "gameid");
    DocNodeSportID = nodeText(node, "sportid");
    DocNodeSportName = nodeText(node, "sportname");
    DocNodeScheduleID = nodeText(node, "scheduleid");
    DocNodeEventID = nodeText(node, "eventid");
    DocNodeGameDate = nodeText(node, "gamedate");
    DocNodeEventTitle = nodeText(node, "eventtitle");
    DocScheduleID = DocNodeScheduleID.toInt();
    dtResultDoc2->setEnabled(true);
    lbTarget1_Title->setText(node->text(0));
    lbGameName->setText(EntryGameName + DocNodeSportName);
    LoadProcessingDocList(m_dm, ListSchdules, DocNodeOrgID, DocNodeGameID, DocNodeSportID,
                          DocNodeScheduleID, PageMode == 4 ? 0 : 2);
    if (ListSchdules->count() == 0) {
        EmptyList(ListResults);
    } else {
        // setCurrentRow does not emit itemClicked, so ListSchdulesItemClick does not run: the row
        // is highlighted, but the Selected fields still say that no document is chosen. That is
        // why the result data is loaded here directly from the row.
        ListSchdules->setCurrentRow(0);
        const TTwoLineListItem *first = ListSchdules->Row(0);
        // Kinds below 20 have result data to show; from 20 on the list is emptied. Kind 19 loads,
        // kind 20 does not. Text that is not a number becomes 0 and so counts as below 20.
        const int kind = first->DataValue(QStringLiteral("doctype")).toInt();
        if (kind < 20)
            LoadResultDataList(m_dm, ListResults, first->DataValue(QStringLiteral("orgid")),
                               first->DataValue(QStringLiteral("gameid")),
                               first->DataValue(QStringLiteral("sportid")),
                               first->DataValue(QStringLiteral("scheduleid")), kind);
        else
            EmptyList(ListResults);
    }
    RefreshScheduleEditor();
    // An item is first shown for reading. Editing begins with btnAddScheduleClick or
    // mSchduleModifyClick, and choosing a leaf ends an edit still open.
    plResultDoc_ArrangeInfo->setEnabled(false);
    btnAddSchedule->setEnabled(true);
    btnSaveSchedule->setEnabled(false);
    btnDeleteSchdule->setEnabled(true);
}

// Shows the clicked schedule item in the editor. EditorSportID and EditorScheduleID record what
// the editor holds: if both match the node, nothing is read; if just the item differs, the pick
// lists stay and one row is queried; if the sport differs, the pick lists are loaded first.
void TFrmResult::RefreshScheduleEditor() {
    if (EditorSportID == DocNodeSportID && EditorScheduleID == DocNodeScheduleID)
        return;
    if (EditorSportID != DocNodeSportID) {
        EditorSportID = DocNodeSportID;
        LoadEditorPickLists(DocNodeOrgID, DocNodeGameID.toInt(), DocNodeSportID);
    }
    EditorScheduleID = DocNodeScheduleID;
    // When scheduleItemSql gives no statement, no query is sent and rows stays null, which ends in
    // the same branch as an empty result.
    const std::optional<QString> sql =
        docs::scheduleItemSql(DocNodeOrgID, DocNodeGameID, DocNodeSportID, DocNodeScheduleID);
    const JsonValue *rows =
        sql ? m_dm.OpenSql(QString::fromLatin1(docs::ScheduleItemFields), *sql) : nullptr;
    if (!rows || !rows->isArray() || rows->size() == 0) {
        ClearDocEditor(); // a date or sport node: no item to show
        return;
    }
    // Reads from row 0 without checking, which is valid only after the test above has ruled out a
    // null, non-array or empty result.
    const auto text = [rows](const char *field) {
        return TDM::GetJsonArrayText(rows, 0, QLatin1String(field));
    };
    // setEditText also shows a value that is not among the pick list's entries; selecting by index
    // would lose such a value.
    edtScheduleGender->setEditText(GenderText(text("GroupGender")));
    edtScheduleGroup->setEditText(text("GroupName"));
    edtScheduleEvent->setEditText(text("EventName"));
    edtScheduleRound->setEditText(text("Round"));
    edtScheduleDate->SetText(text("Gamedate"));
    edtScheduleTime->setText(text("StartTime"));
    edtScheduleMatch->setText(text("MatchNo"));
    edtScheduleVenue->setText(text("VenueName"));
    chkScheduleIsFinal->setChecked(
        TDM::GetJsonArrayInt(rows, 0, QStringLiteral("IsScheduleFinal")) != 0);
}

// Keeps the add and save buttons opposite to each other: while editing, the fields and save are on
// and add is off, and afterwards the reverse. The delete button is not touched here.
void TFrmResult::SetDocEditorState(bool editing) {
    plResultDoc_ArrangeInfo->setEnabled(editing);
    btnAddSchedule->setEnabled(!editing);
    btnSaveSchedule->setEnabled(editing);
}

// Starts a new item with blank fields. It needs a sport in EditorSportID, which a click on a
// schedule leaf sets, because btnSaveScheduleClick rebuilds the catalogue for that sport.
void TFrmResult::btnAddScheduleClick() {
    if (PageMode == 4 || EditorSportID.isEmpty() || EditorSportID == u"XX")
        return;
    // With no current item, the delete entry of the schedule menu does nothing while a new item is
    // being typed.
    DocScheduleID = -1;
    ClearDocEditor();
    SetDocEditorState(true);
}

// The combo boxes get an empty edit text and not clear(), which in a QComboBox would remove the
// pick list entries. In the line edits clear() removes just the text.
void TFrmResult::ClearDocEditor() {
    for (QComboBox *box : {edtScheduleGender, edtScheduleGroup, edtScheduleEvent, edtScheduleRound})
        box->setEditText(QString());
    edtScheduleDate->SetText(QString());
    for (QLineEdit *edit : {edtScheduleTime, edtScheduleMatch, edtScheduleVenue})
        edit->clear();
    chkScheduleIsFinal->setChecked(false);
}

// Unlike btnAddScheduleClick, this leaves the fields and DocScheduleID as they are, so the shown
// item becomes editable in place.
void TFrmResult::mSchduleModifyClick() {
    SetDocEditorState(true);
}

void TFrmResult::btnSaveScheduleClick() {
    if (PageMode == 4)
        return;
    // An item of the server keeps what it came with; what was typed must be a date and a time.
    if (views::datesRefused(views::typedInto({edtScheduleDate, edtScheduleTime})))
        return;
    m_dm.RefreshFunctionPass();
    const QString gender = edtScheduleGender->currentText().trimmed(),
                  group = edtScheduleGroup->currentText().trimmed(),
                  event = edtScheduleEvent->currentText().trimmed();
    // Gender, group and event are required. The texts are trimmed first, so a box holding just
    // spaces counts as empty. The return gives no message and leaves the editor open with what was
    // typed.
    if (gender.isEmpty() || group.isEmpty() || event.isEmpty())
        return;
    // Group comes before gender in this call, the reverse of the order on screen. A result other
    // than 0 is a failure: its text is shown and the method returns before the rebuild, so the
    // input stays there for another try.
    if (InfoClient->SaveSchedules(
            group, gender, event, edtScheduleRound->currentText().trimmed(),
            edtScheduleMatch->text().trimmed(), edtScheduleDate->Text().trimmed(),
            edtScheduleTime->text().trimmed(), edtScheduleVenue->text().trimmed()) != 0) {
        platform::Dialogs::instance().information(InfoClient->LastErrorText());
        return;
    }
    RebuildCatalog(EditorSportID);
    SetDocEditorState(false);
}

// Deletes the item of the last clicked leaf. DocScheduleID is negative on a node above the leaves
// or after btnAddScheduleClick, and then nothing is asked or sent. An answer other than Yes also
// ends it. The tree is rebuilt once the call has reported 0.
void TFrmResult::mScheduleDeleteClick() {
    if (PageMode == 4 || DocScheduleID < 0)
        return;
    if (m_dm.ConfirmYesNo(
            QStringLiteral("继续操作将删除该项日程信息。\r请谨慎操作！\r是否要继续操作？")) !=
        platform::Dialogs::Yes)
        return;
    if (InfoClient->DeleteSchedule(DocScheduleID) != 0) {
        platform::Dialogs::instance().information(InfoClient->LastErrorText());
        return;
    }
    RebuildCatalog(EditorSportID);
    SetDocEditorState(false);
}

// Passes the same ScheduleLeafLevel that treeDocCatalogClick compares against, so the tree and the
// click's level test rest on one constant.
void TFrmResult::RebuildCatalog(const QString &sportId) {
    LoadScheduleTree(m_dm, treeDocCatalog, GameOrgID(), EntryGameID, sportId, ScheduleLeafLevel);
}

// The handler receives no event, so it relies on the position stored by the last mouse move. The
// menu opens 20 pixels to the right of it: a stored (100, 15) gives (120, 15) in Panel1, which is
// then converted to the screen.
void TFrmResult::Panel1DblClick() {
    pmFunc_Schedule->popup(Panel1->mapToGlobal(QPoint(LastMouseX + 20, LastMouseY)));
}

// Copies the clicked row into the Selected fields and prepares the document menu from them.
// WireListMenu calls it on a plain click, before a button click and before the menu opens, so the
// menu's entries match the row. Without a selected row it leaves the earlier values in place.
void TFrmResult::ListSchdulesItemClick() {
    const TTwoLineListItem *item = ListSchdules->SelectedRow();
    if (!item)
        return;
    UpdateTitle(QString());
    const auto value = [item](const char *key) { return item->DataValue(QLatin1String(key)); };
    SelectedDocOrgID = value("orgid");
    SelectedDocGameID = value("gameid");
    SelectedDocSportID = value("sportid");
    SelectedDocScheduleID = value("scheduleid");
    SelectedDocType = value("doctype");
    SelectedDocStatus = value("docstatus").toInt();
    SelectedDocHasRecord = value("hasrecord").toInt();
    const int kind = SelectedDocType.toInt();
    const docs::DocMenu m = docs::docMenuFor(PageMode, kind, SelectedDocStatus, GameHasAwardEvents,
                                             SelectedDocHasRecord != 0);
    // Pairs each action with its flag, so that a click sets both the shown and the hidden ones and
    // nothing remains from the previous row. The two award entries share one flag. Download is not
    // in the table: it stays visible and is just enabled or disabled.
    const std::pair<QAction *, bool> shown[] = {{mResultDoc_Confirm, m.resultConfirm},
                                                {mResultDoc_Cancel, m.resultCancel},
                                                {mRankList_Confirm, m.rankConfirm},
                                                {mRankList_Cancel, m.rankCancel},
                                                {mRankList_Temp, m.rankTemp},
                                                {mRecordList_Temp, m.recordTemp},
                                                {mShowAwardSport, m.award},
                                                {mDeleteAwardSport, m.award},
                                                {mBreaker1, m.breaker1},
                                                {mBreaker2, m.breaker2},
                                                {mRankListFromResult, m.rankFromResult},
                                                {mRecordListFromResult, m.recordFromResult}};
    for (const auto &[action, visible] : shown)
        action->setVisible(visible);
    mResultDoc_Download->setEnabled(m.download);
    if (kind < 20)
        LoadResultDataList(m_dm, ListResults, SelectedDocOrgID, SelectedDocGameID,
                           SelectedDocSportID, SelectedDocScheduleID, kind);
    else
        EmptyList(ListResults);
    // Choosing a document leaves import mode: the result list returns to the place of the import
    // panel, and the flag is reset with it.
    if (RankImportMode) {
        plRankImport->hide();
        plListResults->show();
        RankImportMode = false;
    }
}

// The node under the mouse is clicked first, so that the sport prints and exports follow it and
// not the node clicked before; on the free space below the nodes the menu keeps the last click's
// choice (its game-wide entries need none).
void TFrmResult::ShowCatalogMenu(const QPoint &at) {
    if (QTreeWidgetItem *node = treeDocCatalog->itemAt(at)) {
        // setCurrentItem does not emit itemClicked, so the click handler is called by hand; it
        // reads currentItem and therefore has to come second.
        treeDocCatalog->setCurrentItem(node);
        treeDocCatalogClick();
    }
    pmReport->popup(treeDocCatalog->viewport()->mapToGlobal(at));
}

// The menu keeps what the last document click decided.
void TFrmResult::pmFunc_ResultDocPopup() {}

// Reads the values from m_dm at the time of the call and keeps no copy in the form, so a request
// built later carries what m_dm holds then.
docs::Login TFrmResult::DocLogin() const {
    return {m_dm.UserID, m_dm.StaffID, m_dm.FunctionPass};
}

void TFrmResult::mResultDoc_DownloadClick() {
    if (SelectedDocScheduleID.isEmpty() || SelectedDocScheduleID == u"-1")
        return;
    UpdateTitle(QStringLiteral("正在下载，请稍候......"));
    const JsonValue body =
        docs::resultDocDownloadBody(m_dm.OrgID,
                                    {SelectedDocOrgID, SelectedDocGameID, SelectedDocSportID,
                                     SelectedDocScheduleID, SelectedDocType},
                                    DocLogin());
    const TDM::Answer answer =
        m_dm.CallInterfaceEx(QStringLiteral("Interface_Game_Info_Func"), QString(), &body, false);
    // There are three outcomes: without an answer the error text is shown; "0" in returndoc means
    // that docurl holds a link to open; otherwise the document itself is in the answer, as base64
    // in content with its name in filename.
    if (!answer) {
        platform::Dialogs::instance().information(m_dm.GetLastErrorText());
    } else if (m_dm.GetResultText(answer, 0, QStringLiteral("returndoc")) == u"0") {
        OpenDocumentLink(m_dm.GetResultText(answer, 0, QStringLiteral("docurl")));
    } else {
        SaveAndOpen(QDir(m_dm.DocumentsFolder).filePath(QStringLiteral("Export")),
                    m_dm.GetResultText(answer, 0, QStringLiteral("filename")),
                    m_dm.GetResultText(answer, 0, QStringLiteral("content")));
    }
    // Reached from all three branches, so the download notice does not stay in the title after a
    // failure.
    UpdateTitle(QString());
}

void TFrmResult::OpenDocumentLink(const QString &link) {
    // Trimmed before the check, so blanks around the link do not matter. What isWebAddress
    // refuses, an address of another form for example, is not opened but shown in the message.
    const QString address = link.trimmed();
    if (isWebAddress(address))
        platform::DesktopOpener::instance().open(QUrl(address));
    else
        platform::Dialogs::instance().information(QStringLiteral("报表地址无效，不能打开：") +
                                                  address);
}

// Writes a document to the folder and opens it. False means there was no content, the file could
// not be written, or it may not be opened; the first case gives no message.
bool TFrmResult::SaveAndOpen(const QString &folder, const QString &serverName,
                             const QString &base64) {
    if (base64.isEmpty())
        return false;
    // QDir::filePath returns an absolute name unchanged and would then ignore the folder, so the
    // server's name goes through plainFileName before the two are joined. If nothing is left of
    // it, the file is called 文档.
    const QString name = plainFileName(serverName);
    const QString path = QDir(folder).filePath(name.isEmpty() ? QStringLiteral("文档") : name);
    const QByteArray bytes = QByteArray::fromBase64(base64.toLatin1());
    QSaveFile file(path); // written under a temporary name, renamed when complete
    // The order matters: the folder must exist before the file is opened, and || stops at the
    // first failure. A short write counts as failure. Without a successful commit, QSaveFile drops
    // its temporary file and a document already at this path stays as it was.
    if (!QDir().mkpath(folder) || !file.open(QIODevice::WriteOnly) ||
        file.write(bytes) != bytes.size() || !file.commit()) {
        platform::Dialogs::instance().information(QStringLiteral("保存文件失败：") + path);
        return false;
    }
    // A file the desktop has no program for is named by the opener itself (where it was saved).
    QString reason;
    // Asked after saving, so a refused file is still in the folder although the method returns
    // false. The reason comes back through the pointer for the message.
    if (!platform::DesktopOpener::isAllowed(QUrl::fromLocalFile(path), &reason)) {
        platform::Dialogs::instance().information(reason);
        return false;
    }
    return platform::DesktopOpener::instance().openFile(path);
}
