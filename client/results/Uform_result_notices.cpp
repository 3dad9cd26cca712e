// The notice page: its two entries, the list of the category's notices or shared documents,
// publishing a file (picked or dropped), downloading and deleting.
#include "Uform_result.h"

#include "CirculationRules.h"
#include "Datamodule.h"
#include "DocCatalog.h"
#include "DropTarget.h"
#include "TwoLineList.h"
#include "platform/Dialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

using namespace results;
namespace circ = results::circulation;

namespace {

const QString kNoticeFilter = QStringLiteral(
    "PDF文件 (*.pdf *.PDF);;Word 97-2003文件 (*.doc *.DOC);;Word文件 (*.docx *.DOCX);;"
    "Excel 97-2003文件 (*.xls *.XLS);;Excel文件 (*.xlsx *.XLSX)");

} // namespace

void TFrmResult::ConnectNotices() {
    connect(btnOpen_Notice, &QPushButton::clicked, this, [this] { btnOpen_NoticeClick(); });
    DropTarget1->OnDragOver = [this](const QStringList &f, Qt::DropAction &op) {
        DropTarget1DragOver(f, op);
    };
    DropTarget1->OnDragDrop = [this](const QStringList &f) { DropTarget1DragDrop(f); };
    WireListMenu(ListNotices, pmFunc_Notice, &TFrmResult::ListNoticesItemClick,
                 &TFrmResult::ListNoticesButtonClick);
    connect(pmFunc_Notice, &QMenu::aboutToShow, this, [this] { pmFunc_NoticePopup(); });
    connect(mNotice_Download, &QAction::triggered, this, [this] { mNotice_DownloadClick(); });
    connect(mNotice_Delete, &QAction::triggered, this, [this] { mNotice_DeleteClick(); });
    connect(chkAllNotices, &QCheckBox::toggled, this, [this] { chkAllNoticesChange(); });
}

void TFrmResult::OpenNoticesManage() {
    OpenNotices(3);
}

void TFrmResult::OpenNoticesQuery() {
    OpenNotices(4);
}

// Every entry reloads the list; only a query user chooses between unread and all notices.
void TFrmResult::OpenNotices(int mode) {
    TabControl1->setCurrentWidget(tabNotice);
    plQueryGame->hide();
    PageKind = 7;
    SetManageMode(mode);
    chkAllNotices->setVisible(mode == 4);
    RefreshNoticeList();
}

void TFrmResult::RefreshNoticeList() {
    const std::optional<circ::NoticeScope> scope =
        circ::noticeScope(NoticeCategory, m_dm.UserFlag, m_dm.Unit, m_dm.SchoolID);
    if (!scope)
        return;
    const QString unit = scope->unit == u"本机构" ? QString() : scope->unit;
    if (scope->funcmode == u"0")
        LoadNotices(unit);
    else
        LoadNoticeList(unit, 1);
}

void TFrmResult::LoadNotices(const QString &unit) {
    LoadNoticeList(unit, 0);
}

namespace {

JsonValue noticeBody(const TDM &dm, const char *functitle, const char *functype) {
    JsonValue body = JsonValue::object();
    body.add(QStringLiteral("orgid"), dm.OrgID)
        .add(QStringLiteral("userid"), dm.UserID)
        .add(QStringLiteral("mstaffid"), dm.StaffID)
        .add(QStringLiteral("functionpass"), dm.FunctionPass)
        .add(QStringLiteral("functitle"), QString::fromLatin1(functitle));
    if (functype)
        body.add(QStringLiteral("functype"), QString::fromLatin1(functype));
    return body;
}

} // namespace

void TFrmResult::LoadNoticeList(const QString &unit, int funcmode) {
    ListNotices->setCursor(Qt::WaitCursor);
    JsonValue body = noticeBody(m_dm, "noticelist", nullptr);
    body.add(QStringLiteral("unit"), unit.isEmpty() ? QStringLiteral("本机构") : unit)
        .add(QStringLiteral("onlyunread"), circ::onlyUnread(PageMode, chkAllNotices->isChecked()))
        .add(QStringLiteral("funcmode"), QString::number(funcmode));
    ListNotices->setUpdatesEnabled(false);
    ListNotices->clear();
    const TDM::Answer answer =
        m_dm.CallInterfaceEx(QStringLiteral("Interface_Notice_Function"), QString(), &body, false);
    const JsonValue *rows = answer ? m_dm.GetResultRows() : nullptr;
    const int n = rows && rows->isArray() ? rows->size() : 0;
    lbNoticeCounts->setText(circ::noticeCountLine(NoticeCategory, n));
    for (int i = 0; i < n; ++i)
        AddListRow(ListNotices, circ::noticeRow(rows->item(i), PageMode));
    ListNotices->unsetCursor();
    ListNotices->setUpdatesEnabled(true);
    ListNotices->setCurrentRow(n > 0 ? 0 : -1);
    SelectedListDocID.clear();
    if (!answer)
        platform::Dialogs::instance().information(m_dm.GetLastErrorText());
}

bool TFrmResult::OpenUploadFile(QFile &file, const QString &missingNote) {
    QString note;
    if (!QFileInfo(file.fileName()).isFile())
        note = missingNote;
    else if (file.size() > circ::MaxUploadBytes)
        note = circ::uploadTooLargeText();
    else if (!file.open(QIODevice::ReadOnly))
        note = QStringLiteral("文件打开失败！");
    if (!note.isEmpty())
        UpdateTitle(note);
    return note.isEmpty();
}

bool TFrmResult::UploadNoticeFile(const QString &path) {
    QFile file(path);
    if (!OpenUploadFile(file, QStringLiteral("文件不存在！")))
        return false;
    m_dm.RefreshFunctionPass();
    JsonValue body = noticeBody(m_dm, "newnotice", "1");
    body.add(QStringLiteral("commonflag"), circ::noticeCommonFlag(NoticeCategory))
        .add(QStringLiteral("filename"), QFileInfo(path).fileName());
    const TDM::Answer made =
        m_dm.CallInterfaceEx(QStringLiteral("Interface_Notice_Function"), QString(), &body, false);
    // The file goes to the entry the answer names: without one it would go to none.
    const QString docId = m_dm.NewRecordId(made, QStringLiteral("docid"));
    if (docId.isEmpty()) {
        UpdateTitle(QStringLiteral("上传规则检查失败-") + m_dm.GetLastErrorText());
        return false;
    }
    UpdateTitle(QStringLiteral("正在上传，请稍候......"));
    ListNotices->setCursor(Qt::WaitCursor);
    const QString content = TDM::EncodeStreamBase64(&file);
    JsonValue upload = noticeBody(m_dm, "uploadnotice", "2");
    upload.add(QStringLiteral("docid"), docId);
    const bool sent = m_dm.CallInterfaceWithExtra(QStringLiteral("Interface_Notice_Function"),
                                                  QString(), &upload, content, true) != nullptr;
    ListNotices->unsetCursor();
    if (!sent) {
        UpdateTitle(QStringLiteral("上传失败-") + m_dm.GetLastErrorText());
        return false;
    }
    RefreshNoticeList();
    UpdateTitle(QString());
    return true;
}

QString TFrmResult::PickUploadFile(const QString &caption, const QString &filter) {
    const QString path =
        platform::Dialogs::instance().openFileName(caption, m_dm.DocumentsFolder, filter);
    if (!path.isEmpty())
        UpdateTitle(QString());
    return path;
}

void TFrmResult::JudgeUploadDrag(const QStringList &files, Qt::DropAction &operation,
                                 bool (*accepts)(const QString &)) {
    if (files.isEmpty())
        return;
    UpdateTitle(QString());
    operation = accepts(files.front()) ? Qt::CopyAction : Qt::IgnoreAction;
}

void TFrmResult::btnOpen_NoticeClick() {
    const QString path = PickUploadFile(QStringLiteral("选择通知文件"), kNoticeFilter);
    if (!path.isEmpty())
        UploadNoticeFile(path);
}

void TFrmResult::DropTarget1DragOver(const QStringList &files, Qt::DropAction &operation) {
    JudgeUploadDrag(files, operation, circ::isNoticeFile);
}

void TFrmResult::DropTarget1DragDrop(const QStringList &files) {
    if (files.isEmpty())
        return;
    if (!circ::isNoticeFile(files.front()))
        UpdateTitle(QStringLiteral("暂不支持该类文档上传！"));
    else
        UploadNoticeFile(files.front());
}

void TFrmResult::ListNoticesItemClick() {
    if (const TTwoLineListItem *item = ListNotices->SelectedRow())
        SelectedListDocID = item->DataValue(QStringLiteral("docid"));
}

void TFrmResult::pmFunc_NoticePopup() {
    mNotice_Delete->setVisible(PageMode == 3);
}

void TFrmResult::mNotice_DownloadClick() {
    if (SelectedListDocID.isEmpty())
        return;
    UpdateTitle(QStringLiteral("正在下载，请稍候......"));
    const QString folder = QDir(m_dm.DocumentsFolder).filePath(QStringLiteral("myNotice"));
    if (!QDir(folder).exists() && !QDir(m_dm.DocumentsFolder).mkdir(QStringLiteral("myNotice"))) {
        UpdateTitle(QString());
        platform::Dialogs::instance().information(QStringLiteral("建立通知存储目录失败！"));
        return;
    }
    JsonValue body = noticeBody(m_dm, "downloadnotice", "3");
    body.add(QStringLiteral("docid"), SelectedListDocID);
    const TDM::Answer answer =
        m_dm.CallInterfaceEx(QStringLiteral("Interface_Notice_Function"), QString(), &body, true);
    if (!answer)
        platform::Dialogs::instance().information(m_dm.GetLastErrorText());
    else
        SaveAndOpen(folder, m_dm.GetResultText(answer, 0, QStringLiteral("filename")),
                    m_dm.GetResultText(answer, 0, QStringLiteral("photo")));
    ListNotices->unsetCursor();
    UpdateTitle(QString());
}

void TFrmResult::mNotice_DeleteClick() {
    if (m_dm.ConfirmYesNo(QStringLiteral("继续操作将删除该通知或公告文档。\r请谨慎操作！\r"
                                         "是否要继续修改？")) != platform::Dialogs::Yes)
        return;
    m_dm.RefreshFunctionPass();
    if (SelectedListDocID.isEmpty())
        return;
    JsonValue body = noticeBody(m_dm, "deletenotice", "4");
    body.add(QStringLiteral("docid"), SelectedListDocID);
    if (m_dm.CallInterfaceEx(QStringLiteral("Interface_Notice_Function"), QString(), &body, true))
        RefreshNoticeList();
    else
        platform::Dialogs::instance().information(m_dm.GetLastErrorText());
}

void TFrmResult::chkAllNoticesChange() {
    RefreshNoticeList();
}
