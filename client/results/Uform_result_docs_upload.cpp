// The result-document page's uploads: the two drop boxes, rule-named documents, workbooks routed
// by the keywords of their names and dropped pictures; the schedule delete; publication and its
// withdrawal.
#include "Uform_result.h"

#include "Datamodule.h"
#include "DocCatalog.h"
#include "DropTarget.h"
#include "TwoLineList.h"
#include "platform/Dialogs.h"
#include "platform/widgets/LabelProgressText.h"
#include "shared/vrs/Vrs_function.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

using namespace results;
using docs::DropBox;
using docs::FileKind;

namespace {

// Turns dropped files and menu commands into calls on m_dm and then reloads the affected views. A
// drag-over handler sets the drop action from a verdict, where 1 is copy, 2 is move and anything
// else refuses the drop. The first box also stores DroppedDocKind, which its drop handler reads,
// so drag-over has to come before the drop. Both drop handlers choose the upload by file kind; the
// first passes an empty schedule ID, the second the selected one. Publication works on the
// SelectedDoc fields instead and reloads the list through the DocNode fields.
void setOperation(Qt::DropAction &operation, int verdict) {
    operation = verdict == 1 ? Qt::CopyAction : verdict == 2 ? Qt::MoveAction : Qt::IgnoreAction;
}

const QString kRefused = QStringLiteral("暂不支持该类文档上传！");

} // namespace

// The first file alone decides the verdict for the whole group. An empty list leaves both the
// operation and DroppedDocKind as they were.
void TFrmResult::dtResultDocDragOver(const QStringList &files, Qt::DropAction &operation) {
    if (files.isEmpty())
        return;
    UpdateTitle(QString());
    const docs::DragVerdict verdict = docs::dragVerdict(DropBox::RuleNamed, files.front());
    setOperation(operation, verdict.operation);
    DroppedDocKind = verdict.droppedKind;
}

// Unlike the other box, this one takes only the operation from the verdict and leaves
// DroppedDocKind untouched, since its drop handler does not read it.
void TFrmResult::dtResultDoc2DragOver(const QStringList &files, Qt::DropAction &operation) {
    if (files.isEmpty())
        return;
    UpdateTitle(QString());
    setOperation(operation, docs::dragVerdict(DropBox::ChosenItem, files.front()).operation);
}

void TFrmResult::dtResultDocDragDrop(const QStringList &files) {
    if (files.isEmpty())
        return;
    // Kind 1, stored during the drag, allows one file per drop; for other kinds the loop below
    // takes several.
    if (files.size() > 1 && DroppedDocKind == 1) {
        platform::Dialogs::instance().information(QStringLiteral("只能拖入单一文件！"));
        return;
    }
    // Files are handled in order, and an unsupported one ends the loop. With a document, an XML
    // file and a picture, the document is uploaded, the XML file is refused and the picture is not
    // looked at.
    for (const QString &file : files) {
        switch (docs::fileKindOf(file)) {
        case FileKind::Document:
            UploadRuleNamedFile(file, QString());
            break;
        case FileKind::Workbook:
            UploadWorkbookByKeyword(file, QString());
            break;
        case FileKind::Picture:
            DropPictures({file});
            break;
        case FileKind::Xml:
        case FileKind::Other:
            platform::Dialogs::instance().information(kRefused);
            return;
        }
    }
}

// Needs a real schedule and a sport to attach the file to; "-1" counts as no schedule. Only the
// first file is used, however many are dropped.
void TFrmResult::dtResultDoc2DragDrop(const QStringList &files) {
    if (files.isEmpty() || DocNodeScheduleID.isEmpty() || DocNodeScheduleID == u"-1" ||
        DocNodeSportID.isEmpty())
        return;
    const QString &file = files.front();
    switch (docs::fileKindOf(file)) {
    case FileKind::Document:
        UploadRuleNamedFile(file, DocNodeScheduleID);
        break;
    case FileKind::Workbook:
        UploadWorkbookByKeyword(file, DocNodeScheduleID);
        break;
    // Pictures end up here too: this box takes only documents and workbooks.
    default:
        platform::Dialogs::instance().information(kRefused);
        break;
    }
}

// A picture accepted by the server leaves its folder (through the desktop's trash where there is
// one); a refused one keeps the reason in its name, never over another file.
void TFrmResult::DropPictures(const QStringList &files) {
    for (const QString &file : files) {
        const int code = m_dm.ImportGamePhotoFiles(file, m_dm.OrgID, QString::number(EntryGameID));
        if (code == 0) {
            if (!QFile::moveToTrash(file))
                QFile::remove(file);
        } else if (code != -92) {
            // Code -92 does not reach this branch, so that picture keeps its name and place.
            const QString marked = docs::markedPictureName(file, m_dm.GetLastErrorText());
            QString target = marked;
            // Looks for a free name: if the marked name is taken, it tries the same name followed
            // by (2), then (3) and so on. An empty marked name skips both the search and the
            // renaming.
            for (int n = 2; !target.isEmpty() && QFileInfo::exists(target); ++n)
                target = marked + u'(' + QString::number(n) + u')';
            if (!target.isEmpty())
                QFile::rename(file, target);
        }
    }
}

// Returns false only when the file does not exist. True says that the upload call was made, not
// that the server accepted the document.
bool TFrmResult::UploadRuleNamedFile(const QString &path, const QString &scheduleId) {
    if (!QFileInfo::exists(path)) {
        UpdateTitle(QStringLiteral("上传文件不存在！"));
        return false;
    }
    bool isNumber = false;
    int schedule = scheduleId.toInt(&isNumber);
    // toInt gives 0 for empty text, which would look like a schedule number. The flag turns such
    // input into -1, the value for no schedule.
    if (!isNumber)
        schedule = -1;
    // Kept apart from the variable handed to the upload, so that the choice of what to reload
    // depends on what the caller asked for.
    const int given = schedule;
    dtResultDoc->setCursor(Qt::BusyCursor);
    m_dm.UploadRuleNamedResultDocument(path, EntryGameName, DocSportName, schedule);
    dtResultDoc->unsetCursor();
    // Without a given schedule the catalog is rebuilt for the editor's sport before the list is
    // loaded. With one, the catalog stays and only the selected node's list is read again.
    if (given == -1) {
        RebuildCatalog(EditorSportID);
        LoadProcessingDocList(m_dm, ListSchdules, GameOrgID(), QString::number(EntryGameID),
                              EditorSportID, QString::number(schedule), 2);
        SetDocEditorState(false);
    } else {
        LoadProcessingDocList(m_dm, ListSchdules, DocNodeOrgID, DocNodeGameID, DocNodeSportID,
                              QString::number(given), 2);
    }
    UpdateTitle(QString());
    return true;
}

// Chooses the upload from the file's name alone, without opening the workbook. The return value is
// 0 on every path, so it does not tell a caller how the upload went.
int TFrmResult::UploadWorkbookByKeyword(const QString &path, const QString &scheduleId) {
    if (!QFileInfo::exists(path)) {
        UpdateTitle(QStringLiteral("上传文件不存在！"));
        return 0;
    }
    const QString name = QFileInfo(path).fileName();
    bool isNumber = false;
    int schedule = scheduleId.toInt(&isNumber);
    if (!isNumber)
        schedule = -1;
    UpdateTitle(QString());
    m_dm.RefreshFunctionPass();
    const QString gameId = QString::number(EntryGameID);
    // Only the rank, start and result lists use the schedule number. The other routes work for the
    // game or sport, even when the file was dropped on a chosen schedule.
    switch (docs::routeWorkbook(name)) {
    case docs::WorkbookRoute::RecordList: {
        // The braces give the progress object its own scope: it lives until the import returns,
        // and the later case labels do not jump over its initialisation.
        platform::LabelProgressText progress(lbTarget1_Title, {dtResultDoc, dtResultDoc2});
        m_dm.ImportRecordListWorkbook(path, GameOrgID(), gameId, DocSportID, &progress);
        break;
    }
    case docs::WorkbookRoute::AwardList:
        m_dm.UploadAwardList(path, gameId);
        break;
    case docs::WorkbookRoute::ContributionList:
        m_dm.UploadContributionList(path, gameId);
        break;
    case docs::WorkbookRoute::RankList:
        m_dm.UploadRanklistDocument(path, EntryGameName, DocSportName, schedule);
        break;
    case docs::WorkbookRoute::StartList:
        m_dm.UploadStartlistDocument(path, EntryGameName, DocSportName, schedule);
        break;
    case docs::WorkbookRoute::ResultList:
        m_dm.UploadResultlistDocument(path, EntryGameName, DocSportName, schedule);
        break;
    case docs::WorkbookRoute::Schedule:
        m_dm.UploadScheduleDocumentInfoMode(path, EntryGameName, DocSportName);
        break;
    case docs::WorkbookRoute::Entries:
        m_dm.UploadAthleteinfoDocument(path, EntryGameName, DocSportName);
        break;
    case docs::WorkbookRoute::Unsupported:
        platform::Dialogs::instance().information(QStringLiteral("不支持该类别文档上传！"));
        break;
    }
    // Reached by every route, the unsupported one included. With no sport chosen the index is -1,
    // and value() then yields an empty ID instead of failing.
    RebuildCatalog(GameSportIDs.value(cmbGameSport->currentIndex()));
    return 0;
}

void TFrmResult::btnDeleteSchduleClick() {
    if (DocNodeScheduleID.isEmpty() || DocNodeScheduleID == u"-1")
        return;
    if (m_dm.ConfirmYesNo(
            QStringLiteral("继续操作将删除该项日程信息。\r请谨慎操作！\r是否要继续操作？")) !=
        platform::Dialogs::Yes)
        return;
    // Zero means the schedule was deleted. Any other code shows the service's error text and
    // leaves the catalog as it is.
    if (InfoClient->DeleteSchedule(DocNodeScheduleID.toInt()) != 0)
        platform::Dialogs::instance().information(InfoClient->LastErrorText());
    else
        RebuildCatalog(GameSportIDs.value(cmbGameSport->currentIndex()));
}

// ---- publication ----

void TFrmResult::mResultDoc_ConfirmClick() {
    Publish(docs::Publication::ConfirmDocument);
}

void TFrmResult::mResultDoc_CancelClick() {
    Publish(docs::Publication::WithdrawDocument);
}

void TFrmResult::mRankList_ConfirmClick() {
    Publish(docs::Publication::ConfirmRanks);
}

void TFrmResult::mRankList_CancelClick() {
    Publish(docs::Publication::WithdrawRanks);
}

// Shared by the four menu handlers, which differ only in the table entry looked up here. That
// entry supplies both the question put to the user and the request body.
void TFrmResult::Publish(docs::Publication member) {
    if (SelectedDocScheduleID.isEmpty() || SelectedDocScheduleID == u"-1")
        return;
    const docs::PublicationMember &m = docs::publicationMember(member);
    if (m_dm.ConfirmYesNo(QString::fromUtf16(m.prompt)) != platform::Dialogs::Yes)
        return;
    m_dm.RefreshFunctionPass();
    const JsonValue body =
        docs::publicationBody(m,
                              {SelectedDocOrgID, SelectedDocGameID, SelectedDocSportID,
                               SelectedDocScheduleID, SelectedDocType},
                              DocLogin());
    // The list is read again only after success, so after a refusal it still shows the state from
    // before the command.
    if (m_dm.CallInterfaceEx(QStringLiteral("Interface_VRS_Info_Func"), QString(), &body, false))
        ReloadChosenDocuments();
    else
        platform::Dialogs::instance().information(m_dm.GetLastErrorText());
}

void TFrmResult::ReloadChosenDocuments() {
    LoadProcessingDocList(m_dm, ListSchdules, DocNodeOrgID, DocNodeGameID, DocNodeSportID,
                          DocNodeScheduleID, 2);
}
