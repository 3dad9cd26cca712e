// The coach-plan page: its opening, the coach tree with its options, a leaf's plan list, a plan's
// review remarks on view, downloading, deleting and filing plans (picked or dropped).
#include "OneAction.h"
#include "Uform_result.h"

#include "CirculationRules.h"
#include "Datamodule.h"
#include "DocCatalog.h"
#include "DropTarget.h"
#include "EventBinding.h"
#include "TwoLineList.h"
#include "UnsavedForm.h"
#include "platform/Dialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

using namespace results;
namespace circ = results::circulation;

namespace {

// Drives the page where coaches' plans and summaries are listed, viewed, deleted and uploaded.
// OpenCoachPlans stores the school and root caption and loads the tree; a click on a leaf loads
// that leaf's plans, and a click on a plan fills the remark memos and the IDs that later requests
// send. The requests go through m_dm, and their bodies are built from those fields, so the order
// tree, leaf, plan matters. A deletion reloads the current leaf, while an upload rebuilds the
// whole tree.
const QString kPlanFilter = QStringLiteral(
    "Word 97-2003文件 (*.doc *.DOC);;Word文件 (*.docx *.DOCX);;PDF文件 (*.pdf *.PDF)");

// Adds the children of a node, not the node itself, so the caller has to create the root item
// first. Each child then becomes the parent for its own children, down to the leaves. Every item
// is created with a parent that owns it, which lets clear() on the tree free them all.
void addCoachNodes(QTreeWidgetItem *parent, const circ::CoachNode &node) {
    for (const circ::CoachNode &child : node.children) {
        auto *item = new QTreeWidgetItem(parent, {child.text});
        // Nodes without data get no tag; treeCoachsClick reads tags from items at the plan level
        // only.
        if (!child.data.isNull())
            TDMViews::SetTreeNodeData(item, child.data);
        addCoachNodes(item, child);
    }
}

// Starts a request with the fields that identify the session, plus the name of the wanted
// operation. The function pass is read at the moment of this call, so a caller that wants a
// renewed one must refresh it first, as deleting and uploading do. The operation name is read as
// Latin-1 and should stay plain ASCII.
JsonValue sessionBody(const TDM &dm, const char *functitle) {
    JsonValue body = JsonValue::object();
    body.add(QStringLiteral("orgid"), dm.OrgID)
        .add(QStringLiteral("userid"), dm.UserID)
        .add(QStringLiteral("mstaffid"), dm.StaffID)
        .add(QStringLiteral("functionpass"), dm.FunctionPass)
        .add(QStringLiteral("functitle"), QString::fromLatin1(functitle));
    return body;
}

} // namespace

void TFrmResult::ConnectCoachPlans() {
    connect(treeCoachs, &QTreeWidget::itemClicked, this, [this] { treeCoachsClick(); });
    WireListMenu(ListCoachPlans, pmFunc_CoachPlan, &TFrmResult::ListCoachPlansItemClick,
                 &TFrmResult::ListCoachPlansButtonClick);
    // Another plan, or another coach's plans, take the place of a remark typed and not saved.
    const auto remarkTyped = [this] {
        // An enabled save button stands for unsaved text: RemarkChanged enables one when a memo is
        // edited, and ShowRemarks disables all three. A new way of editing a remark must go
        // through the same buttons, or the question before replacing it would not come up.
        for (const QPushButton *save : {btnSave_Technical, btnSave_Medical, btnSave_Manage})
            if (save->isEnabled())
                return views::UnsavedInput::Changes;
        return views::UnsavedInput::None;
    };
    views::askBeforeReplacingForm(ListCoachPlans, remarkTyped);
    views::askBeforeReplacingForm(treeCoachs, remarkTyped);
    connect(pmFunc_CoachPlan, &QMenu::aboutToShow, this, [this] { pmFunc_CoachPlanPopup(); });
    connect(mCoachPlan_View, &QAction::triggered, this, [this] { mCoachPlan_ViewClick(); });
    connect(mCoachPlan_Delete, &QAction::triggered, this, [this] { mCoachPlan_DeleteClick(); });
    connect(mDeleteRemark, &QAction::triggered, this, [this] { mDeleteRemarkClick(); });
    connect(btnOpen_CoachPlan, &QPushButton::clicked, this, [this] { btnOpen_CoachPlanClick(); });
    dtPlans->OnDragOver = [this](const QStringList &f, Qt::DropAction &op) {
        dtPlansDragOver(f, op);
    };
    dtPlans->OnDragDrop = [this](const QStringList &f) { dtPlansDragDrop(f); };
    // The options load the tree only after the user has entered them: changes made by code do not.
    bind::onEvent(chkOnlyHave, QEvent::FocusIn, [this] { chkOnlyHaveEnter(); });
    // A press is watched as well as focus, because a box that already has the focus gets no
    // further FocusIn when it is clicked again, and each load resets the flag.
    bind::onEvent(chkOnlyHave, QEvent::MouseButtonPress, [this] { chkOnlyHaveEnter(); });
    for (QRadioButton *radio : {rdOrderCoach, raOrderYearMonth}) {
        bind::onEvent(radio, QEvent::FocusIn, [this] { rdOrderCoachEnter(); });
        bind::onEvent(radio, QEvent::MouseButtonPress, [this] { rdOrderCoachEnter(); });
    }
    connect(chkOnlyHave, &QCheckBox::toggled, this, [this] { chkOnlyHaveChange(); });
    connect(rdOrderCoach, &QRadioButton::toggled, this, [this] { rdOrderCoachChange(); });
    connect(raOrderYearMonth, &QRadioButton::toggled, this, [this] { raOrderYearMonthChange(); });
    // The activated signal is sent for a choice made by the user, not for an index set by code, so
    // filling the box does not reload the tree. It also fires when the same entry is picked again.
    connect(edtPlanSport, QOverload<int>::of(&QComboBox::activated), this,
            [this] { edtPlanSportChange(); });
    bind::onEvent(plPlanSport, QEvent::MouseButtonDblClick, [this] { Layout8DblClick(); });
    // Each memo has its own change handler, since that decides which save button is enabled, but
    // all three share one focus handler, because the edit flags are common to them.
    const std::pair<QPlainTextEdit *, void (TFrmResult::*)()> memos[] = {
        {edtRemark_Manage, &TFrmResult::edtRemark_ManageChange},
        {edtRemark_Technical, &TFrmResult::edtRemark_TechnicalChange},
        {edtRemark_Medical, &TFrmResult::edtRemark_MedicalChange}};
    for (const auto &[memo, change] : memos) {
        bind::onEvent(memo, QEvent::FocusIn, [this] { edtRemark_ManageEnter(); });
        connect(memo, &QPlainTextEdit::textChanged, this, change);
    }
    kit::onAction(btnSave_Manage, this, [this] { btnSave_ManageClick(); });
    kit::onAction(btnSave_Technical, this, [this] { btnSave_TechnicalClick(); });
    kit::onAction(btnSave_Medical, this, [this] { btnSave_MedicalClick(); });
    connect(mDeleteRemark_Technical, &QAction::triggered, this,
            [this] { mDeleteRemark_TechnicalClick(); });
    connect(mDeleteRemark_Medical, &QAction::triggered, this,
            [this] { mDeleteRemark_MedicalClick(); });
    connect(mDeleteRemark_Manage, &QAction::triggered, this, [this] { mDeleteRemarkClick(); });
}

void TFrmResult::OpenCoachPlans(int mode, const QString &schoolId, const QString &rootCaption) {
    TabControl1->setCurrentWidget(tabCoachPlan);
    plQueryGame->hide();
    SetManageMode(mode);
    // Both fields must be set before the load, which takes the school and the root caption from
    // them and not from its parameters.
    CoachPlanSchoolID = schoolId;
    CoachTreeRootText = rootCaption;
    LoadCoachPlanTree(m_dm.SchoolID, CoachGroupFlag, CoachOnlyWithPlans);
}

// Fetches the coaches and rebuilds the tree from scratch. The first parameter is ignored: the
// request uses CoachPlanSchoolID, and an empty one ends the method before anything on the page
// changes. On success as on failure the tree is replaced, the remark areas are hidden and the
// option flag is reset.
void TFrmResult::LoadCoachPlanTree(const QString &, int groupFlag, int onlyWithPlans) {
    if (CoachPlanSchoolID.isEmpty())
        return;
    EmptyList(ListCoachPlans);
    treeCoachs->setCursor(Qt::WaitCursor);
    // Read once, so that the listtype sent and the shape built from the answer agree: with the
    // coach option checked, "1" is sent and buildCoachTree gets true.
    const bool byCoach = rdOrderCoach->isChecked();
    JsonValue body = sessionBody(m_dm, "plancoachlist");
    body.add(QStringLiteral("sport"), QString())
        .add(QStringLiteral("name"), QString())
        .add(QStringLiteral("schoolid"), CoachPlanSchoolID)
        .add(QStringLiteral("groupflag"), QString::number(groupFlag))
        .add(QStringLiteral("onlyhave"), QString::number(onlyWithPlans))
        .add(QStringLiteral("listtype"), byCoach ? QStringLiteral("1") : QStringLiteral("0"))
        .add(QStringLiteral("funcmode"),
             CoachListQueryMode ? QStringLiteral("0") : QStringLiteral("1"));
    const TDM::Answer answer =
        m_dm.CallInterfaceEx(QStringLiteral("Interface_School_Function"), QString(), &body, false);
    // A failed call still yields a root with the caption and no children, so the old school's
    // coaches never stay on screen beside an error.
    const circ::CoachNode root =
        answer ? circ::buildCoachTree(m_dm.GetResultRows(), CoachTreeRootText, byCoach)
               : circ::CoachNode{CoachTreeRootText, JsonValue(), {}};
    treeCoachs->setUpdatesEnabled(false);
    treeCoachs->clear();
    addCoachNodes(new QTreeWidgetItem(treeCoachs, {root.text}), root);
    treeCoachs->setUpdatesEnabled(true);
    treeCoachs->expandAll();
    treeCoachs->unsetCursor();
    PlanCoachName.clear();
    CoachTreePlanLevel = circ::CoachTreeLeafLevel;
    // The next option change must be preceded by a new focus or press before it loads the tree
    // again.
    CoachListOptionTouched = false;
    for (QWidget *area : {plRemark_Technical, plRemark_Medical, plRemark_Manage})
        area->hide();
    RemarkEditStarted = false;
    // The error comes last, once the tree is drawn and the wait cursor is gone.
    if (!answer)
        platform::Dialogs::instance().information(m_dm.GetLastErrorText());
}

// Loads the plans of the current leaf. Besides the click, it serves as the reload after a plan is
// deleted or a remark is saved or cleared, which works because none of these moves the tree's
// current item. With no current item, or one on another level, nothing happens and the list stays
// as it is.
void TFrmResult::treeCoachsClick() {
    QTreeWidgetItem *node = treeCoachs->currentItem();
    if (!node || NodeLevel(node) != CoachTreePlanLevel)
        return;
    const auto tag = [node](const char *key) {
        return TDM::TreeNodeText(node, QLatin1String(key));
    };
    // Set before the load, because the count line above the list is built from it.
    PlanCoachName = tag("name");
    UpdateTitle(QString());
    LoadPlanList(tag("schoolid"), tag("staffid"), tag("planyear"), tag("planmonth"),
                 tag("docclass").toInt(), tag("doctype").toInt());
}

// Fills the list for one coach and period, then resets everything that belonged to the plan shown
// before. As in the tree's load, the school parameter is ignored in favour of CoachPlanSchoolID. A
// failed call and an empty answer both leave an empty list, and only the label tells them apart;
// no dialog opens.
void TFrmResult::LoadPlanList(const QString &, const QString &staffId, const QString &planYear,
                              const QString &planMonth, int docClass, int docType) {
    ListCoachPlans->setCursor(Qt::WaitCursor);
    JsonValue body = sessionBody(m_dm, "planlist");
    body.add(QStringLiteral("schoolid"), CoachPlanSchoolID)
        .add(QStringLiteral("planyear"), planYear)
        .add(QStringLiteral("planmonth"), planMonth)
        .add(QStringLiteral("staffid"), staffId)
        .add(QStringLiteral("docclass"), QString::number(docClass))
        .add(QStringLiteral("doctype"), QString::number(docType));
    ListCoachPlans->setUpdatesEnabled(false);
    ListCoachPlans->clear();
    const TDM::Answer answer =
        m_dm.CallInterfaceEx(QStringLiteral("Interface_School_Function"), QString(), &body, false);
    const JsonValue *rows = answer ? m_dm.GetResultRows() : nullptr;
    if (!answer) {
        lbCoachPlanList->setText(QStringLiteral("没有符合条件的计划或总结"));
    } else if (!rows || !rows->isArray() || rows->size() == 0) {
        lbCoachPlanList->setText(QStringLiteral("没有符合计划或总结"));
    } else {
        int counts[3] = {0, 0, 0};
        for (int i = 0; i < rows->size(); ++i) {
            const circ::ListRow row = circ::planRow(rows->item(i));
            AddListRow(ListCoachPlans, row);
            // The class serves as the index, so planClassOf may only give 0, 1 or 2; a fourth
            // class would need a larger array. Two plans of class 0 and one of class 2 give {2, 0,
            // 1}.
            ++counts[int(
                circ::planClassOf(TDM::GetJsonArrayInt(rows, i, QStringLiteral("doctypeint"))))];
        }
        // Year and month are joined without a separator: "2024" and "05" read 202405. The counts
        // are passed in the order 0, 2, 1, so for {2, 0, 1} the arguments are 2, 1, 0.
        lbCoachPlanList->setText(circ::planCountLine(PlanCoachName, planYear + planMonth, counts[0],
                                                     counts[2], counts[1]));
    }
    ListCoachPlans->unsetCursor();
    ListCoachPlans->setUpdatesEnabled(true);
    ListCoachPlans->setCurrentRow(ListCoachPlans->count() > 0 ? 0 : -1);
    // Cleared after the first row is made current, so that row is highlighted but not yet the
    // chosen plan. Viewing, deleting and the remark requests send nothing while this ID is empty;
    // ShowRemarks fills it.
    SelectedListDocID.clear();
    // Clearing a memo emits textChanged, which RemarkChanged would take for typing while
    // RemarkEditStarted is still set. Hence the blocked signals, and the flags are reset only
    // further down.
    for (QPlainTextEdit *memo : {edtRemark_Technical, edtRemark_Medical, edtRemark_Manage})
        memo->blockSignals(true), memo->clear(), memo->blockSignals(false);
    PlanDocType = -1;
    for (QWidget *area : {plRemark_Technical, plRemark_Medical, plRemark_Manage})
        area->hide();
    UserChangePending = false;
    RemarkEditStarted = false;
}

void TFrmResult::ListCoachPlansItemClick() {
    if (TTwoLineListItem *item = ListCoachPlans->SelectedRow())
        ShowRemarks(item);
}

// Makes a plan the chosen one: its IDs go into the fields that viewing, deleting, uploading and
// the remark requests send, and its three remarks into the memos. One table row per area ties
// together the field names, panel, memo and clear action, so a further area needs a row here and
// its own save button.
void TFrmResult::ShowRemarks(TTwoLineListItem *item) {
    UpdateTitle(QString());
    SelectedListDocID = item->DataValue(QStringLiteral("docid"));
    PlanStaffID = item->DataValue(QStringLiteral("staffid"));
    PlanSchoolID = item->DataValue(QStringLiteral("schoolid"));
    PlanDocType = item->DataValue(QStringLiteral("doctype")).toInt();
    const bool shown = circ::takesRemarks(PlanDocType);
    mDeleteRemark->setVisible(false);
    struct Area {
        circ::RemarkArea area;
        const char *remark, *writer;
        QWidget *panel;
        QPlainTextEdit *memo;
        QAction *clear;
    };
    const Area areas[] = {{circ::RemarkArea::Technical, "technical_remark", "technical_staff",
                           plRemark_Technical, edtRemark_Technical, mDeleteRemark_Technical},
                          {circ::RemarkArea::Medical, "medical_remark", "medical_staff",
                           plRemark_Medical, edtRemark_Medical, mDeleteRemark_Medical},
                          {circ::RemarkArea::Manage, "manage_remark", "manage_staff",
                           plRemark_Manage, edtRemark_Manage, mDeleteRemark_Manage}};
    for (const Area &a : areas) {
        a.panel->setVisible(shown);
        const QString remark = item->DataValue(QLatin1String(a.remark));
        // Worked out anew for each area and plan, from the user's flag and power, the document
        // type, and the stored writer's name beside the user's own.
        const circ::RemarkAccess access =
            circ::remarkAccess(a.area, m_dm.UserFlag, m_dm.UserPower, PlanDocType,
                               item->DataValue(QLatin1String(a.writer)), m_dm.UserName);
        // Filling a memo is not an edit, so textChanged must not reach RemarkChanged and enable a
        // save button.
        a.memo->blockSignals(true);
        a.memo->setPlainText(remark.isEmpty() ? QString() : circ::decodeRemark(remark));
        a.memo->blockSignals(false);
        // A stored remark is read-only; its writer may clear it.
        a.memo->setReadOnly(!remark.isEmpty() || !access.mayWrite);
        a.clear->setVisible(!remark.isEmpty() && access.mayClear);
        if (!remark.isEmpty() && access.mayClear)
            mDeleteRemark->setVisible(true);
    }
    // The memos now match the stored plan, so there is nothing to save, and remarkTyped answers
    // None until the next edit.
    for (QPushButton *save : {btnSave_Technical, btnSave_Medical, btnSave_Manage})
        save->setEnabled(false);
}

void TFrmResult::pmFunc_CoachPlanPopup() {
    // Decided each time the menu opens, so a change of PageMode needs no update of the menu
    // elsewhere.
    mCoachPlan_Delete->setVisible(PageMode == 3);
}

void TFrmResult::mCoachPlan_ViewClick() {
    // Both IDs are set by ShowRemarks, so this stops the request when no plan has been chosen
    // since the list was loaded.
    if (SelectedListDocID.isEmpty() || PlanStaffID.isEmpty())
        return;
    ListCoachPlans->setFocus();
    // Refreshed before the body is built, as the body takes the pass from m_dm.
    m_dm.RefreshFunctionPass();
    JsonValue body = JsonValue::object();
    body.add(QStringLiteral("orgid"), m_dm.OrgID)
        .add(QStringLiteral("functype"), QStringLiteral("10"))
        .add(QStringLiteral("schoolid"), PlanSchoolID)
        .add(QStringLiteral("docid"), SelectedListDocID)
        .add(QStringLiteral("staffid"), PlanStaffID)
        .add(QStringLiteral("functionpass"), m_dm.FunctionPass);
    m_dm.ReceiveServerDocument(m_dm.CallAppPostEx(QStringLiteral("APP_School_PlanDoc_Func"),
                                                  m_dm.OrgID + u'/' + m_dm.StaffID, &body, true));
}

void TFrmResult::mCoachPlan_DeleteClick() {
    if (m_dm.ConfirmYesNo(QStringLiteral("继续操作将删除该计划或总结文档。\r请谨慎操作！\r"
                                         "是否要继续修改？")) != platform::Dialogs::Yes)
        return;
    m_dm.RefreshFunctionPass();
    if (SelectedListDocID.isEmpty())
        return;
    JsonValue body = sessionBody(m_dm, "deleteplan");
    body.add(QStringLiteral("staffid"), PlanStaffID)
        .add(QStringLiteral("docid"), SelectedListDocID);
    if (m_dm.CallInterfaceEx(QStringLiteral("Interface_CoachPlan_Function"), QString(), &body,
                             false))
        treeCoachsClick();
    else
        platform::Dialogs::instance().information(m_dm.GetLastErrorText());
}

void TFrmResult::btnOpen_CoachPlanClick() {
    const QString path = PickUploadFile(QStringLiteral("选择计划或总结文件"), kPlanFilter);
    if (!path.isEmpty())
        PreparePlanUpload(path);
}

// Only judges the files while they hover; the verdict goes back through operation. The test is the
// one PreparePlanUpload repeats for the file itself.
void TFrmResult::dtPlansDragOver(const QStringList &files, Qt::DropAction &operation) {
    JudgeUploadDrag(files, operation, circ::isPlanFile);
}

void TFrmResult::dtPlansDragDrop(const QStringList &files) {
    // Of several dropped files only the first is uploaded.
    if (!files.isEmpty())
        PreparePlanUpload(files.front());
}

void TFrmResult::PreparePlanUpload(const QString &path) {
    // Checked here because picked and dropped files both pass through this method, and the drop
    // handler does no check of its own.
    if (!circ::isPlanFile(path)) {
        platform::Dialogs::instance().information(QStringLiteral("暂不支持该类文档上传！"));
        return;
    }
    QString newName;
    // isVisible() is also false when a parent is hidden, so a name is made up only while the panel
    // is really on screen, the box is checked and a plan type is chosen. Otherwise newName stays
    // empty and the newplan request carries the file's own name.
    if (plPlanFileAttach->isVisible() && chkFormatFileName->isChecked() &&
        !cmbPlanType->currentText().isEmpty())
        newName = circ::autoPlanFileName(QFileInfo(path).fileName(), cmbPlanType->currentText(),
                                         lbCoachSport->text(), lbCoachName->text(),
                                         m_dm.GetServerDate(QChar()));
    UploadPlanFile(path, newName);
}

// Uploads in two steps: newplan has the server check the file name and assign the document's ID,
// type, page and date, then uploadplan sends the content with those values. A refusal in the first
// step ends the method before the file is read. Progress and errors appear in the title, and true
// is returned only when both steps succeed.
bool TFrmResult::UploadPlanFile(const QString &path, const QString &newName) {
    QFile file(path);
    if (!OpenUploadFile(file, QStringLiteral("上传文件不存在！")))
        return false;
    UpdateTitle(QString());
    m_dm.RefreshFunctionPass();
    JsonValue body = sessionBody(m_dm, "newplan");
    body.add(QStringLiteral("staffid"), PlanStaffID)
        .add(QStringLiteral("filename"), newName.isEmpty() ? QFileInfo(path).fileName() : newName);
    const TDM::Answer made = m_dm.CallInterfaceEx(QStringLiteral("Interface_CoachPlan_Function"),
                                                  QString(), &body, false);
    ListCoachPlans->setFocus();
    if (!made) {
        UpdateTitle(QStringLiteral("上传规则检查未通过--") + m_dm.GetLastErrorText());
        return false;
    }
    // These values come from the first answer and are read before the second call is made. A
    // number that cannot be parsed becomes 0.
    const auto value = [&](const char *f) { return m_dm.GetResultText(made, 0, QLatin1String(f)); };
    const QString planDate = value("plandate");
    const int docId = value("docid").toInt(), docType = value("doctype").toInt(),
              pageNo = value("pageno").toInt();
    UpdateTitle(value("docstatus").toInt() == 1
                    ? QStringLiteral("计划或总结已存在，正在覆盖上传，请稍候......")
                    : QStringLiteral("正在上传，请稍候......"));
    ListCoachPlans->setCursor(Qt::WaitCursor);
    // The whole file is encoded in memory before it is sent, so memory use grows with its size, by
    // about a third for Base64.
    const QString content = TDM::EncodeStreamBase64(&file);
    JsonValue upload = sessionBody(m_dm, "uploadplan");
    upload.add(QStringLiteral("staffid"), PlanStaffID)
        .add(QStringLiteral("filename"), QFileInfo(path).fileName())
        .add(QStringLiteral("plandate"), planDate)
        .add(QStringLiteral("docid"), QString::number(docId))
        .add(QStringLiteral("doctype"), QString::number(docType))
        .add(QStringLiteral("pageno"), QString::number(pageNo));
    const bool sent = m_dm.CallInterfaceWithExtra(QStringLiteral("Interface_CoachPlan_Function"),
                                                  QString(), &upload, content, true) != nullptr;
    ListCoachPlans->unsetCursor();
    if (!sent) {
        UpdateTitle(QStringLiteral("上传失败--") + m_dm.GetLastErrorText());
        return false;
    }
    // The new plan may add a coach or month to the tree, so all of it is reloaded, not just the
    // current leaf. This empties the plan list as well.
    LoadCoachPlanTree(m_dm.SchoolID, CoachGroupFlag, CoachOnlyWithPlans);
    UpdateTitle(QString());
    return true;
}

// ---- the tree's options ----

void TFrmResult::chkOnlyHaveEnter() {
    CoachListOptionTouched = true;
}

void TFrmResult::rdOrderCoachEnter() {
    CoachListOptionTouched = true;
}

void TFrmResult::chkOnlyHaveChange() {
    // Stored before the flag is looked at, so a change made by code starts no load but still
    // counts in the next one.
    CoachOnlyWithPlans = chkOnlyHave->isChecked() ? 1 : 0;
    if (!CoachListOptionTouched)
        return;
    LoadCoachPlanTree(m_dm.SchoolID, CoachGroupFlag, CoachOnlyWithPlans);
    CoachListOptionTouched = false;
}

void TFrmResult::rdOrderCoachChange() {
    if (!CoachListOptionTouched)
        return;
    // The flag is dropped before the other button is set, because that can fire its toggled
    // handler, which would load the tree a second time. With the flag down, the handler returns at
    // once and one click gives one load.
    CoachListOptionTouched = false;
    raOrderYearMonth->setChecked(!rdOrderCoach->isChecked());
    LoadCoachPlanTree(m_dm.SchoolID, CoachGroupFlag, CoachOnlyWithPlans);
}

void TFrmResult::raOrderYearMonthChange() {
    if (!CoachListOptionTouched)
        return;
    // Mirrors rdOrderCoachChange: whichever of the two handlers runs first does the load. The
    // coach button must be set before loading, since LoadCoachPlanTree reads the order from it.
    CoachListOptionTouched = false;
    rdOrderCoach->setChecked(!raOrderYearMonth->isChecked());
    LoadCoachPlanTree(m_dm.SchoolID, CoachGroupFlag, CoachOnlyWithPlans);
}
