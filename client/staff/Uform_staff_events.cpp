// The staff form's event wiring: user actions only (see FormEvents.h), so that filling a
// control by code never sends a request.
#include "Uform_staff.h"

#include "EventBinding.h"
#include "FormEvents.h"
#include "RowChoice.h"
#include "TwoLineList.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>

using views::onUserClick;
using views::onUserPick;

namespace {
// Double-clicks on a typed combo land on its edit line.
QWidget *clickTarget(QComboBox *box) {
    return box->isEditable() ? static_cast<QWidget *>(box->lineEdit()) : box;
}
} // namespace

void TFrmStaff::bindEvents() {
    bindQueryEvents();
    bindRecordEvents();
    bindRightsEvents();
    bindAccountTools();
    bindRecordTabEvents();
    connectUnsavedFormGuards();
}

void TFrmStaff::bindQueryEvents() {
    onUserClick(btnQuery, this, [this] { btnQueryClick(); });
    onUserClick(btnReportTotal, this, [this] { btnReportTotalClick(); });
    onUserPick(cmbQuerySchool, this, [this](int) { cmbQuerySchoolChange(); });
    bind::onDoubleClick(cmbQuerySchool, [this] { cmbQuerySchoolDblClick(); });
    bind::onDoubleClick(cmbUserType, [this] { cmbUserTypeDblClick(); });
    bind::onDoubleClick(cmbUserPower, [this] { cmbUserPowerDblClick(); });
    bind::onDoubleClick(clickTarget(cmbUnit), [this] { cmbUnitDblClick(); });
    bind::onDoubleClick(clickTarget(cmbSport), [this] { cmbSportDblClick(); });
    onUserClick(chkOnlyToDo, this, [this] { chkOnlyToDoChange(); });
    onUserClick(chkOnlyFail, this, [this] { chkOnlyFailChange(); });
    onUserClick(chkOnlyOK, this, [this] { chkOnlyOKChange(); });
    connect(edtName_Search, &QLineEdit::returnPressed, this, [this] { edtName_SearchKeyUp(); });
    bind::onDoubleClick(edtName_Search, [this] { edtName_SearchDblClick(); });
    connect(ListAthletes, &QListWidget::itemClicked, this, &TFrmStaff::ListAthletesItemClick);
    // Enter loads the current row for keyboard users; a double click is two clicks already.
    bind::onEvent(ListAthletes, QEvent::KeyPress, [this](QEvent *event) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && ListAthletes->currentItem())
            ListAthletesItemClick(ListAthletes->currentItem());
    });
    // The judge menu prints for the person shown: the row right-clicked is chosen first, as a
    // click on it would choose it; where the click shows no other person, no menu.
    connect(ListAthletes, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        if (auto *row = static_cast<TTwoLineListItem *>(ListAthletes->itemAt(at))) {
            const QString staffId = row->DataValue(QStringLiteral("staffid"));
            if (!views::chooseRow(ListAthletes, row, [&] { return CurStaffID == staffId; }))
                return;
        }
        if (!pmReport_Judge->isEmpty())
            pmReport_Judge->popup(ListAthletes->viewport()->mapToGlobal(at));
    });
    connect(treeCoachs, &QTreeWidget::itemDoubleClicked, this, [this] { treeCoachsDblClick(); });
    onUserClick(btnAddStaff, this, [this] { btnAddStaffClick(); });
    connect(RectBtClose, &QPushButton::clicked, this, [this] { FormClose(); });
}

void TFrmStaff::bindRecordEvents() {
    const struct {
        QPushButton *button;
        void (TFrmStaff::*handler)();
    } clicks[] = {
        {btnApproveOK, &TFrmStaff::btnApproveOKClick},
        {btnApproveFail, &TFrmStaff::btnApproveFailClick},
        {btnApproveUndo, &TFrmStaff::btnApproveUndoClick},
        {btnSave_Coach, &TFrmStaff::btnSave_CoachClick},
        {btnModify_Staff, &TFrmStaff::btnModify_StaffClick},
        {btnClose, &TFrmStaff::btnCloseClick},
        {btnDeclare, &TFrmStaff::btnDeclareClick},
        {btnDeclareCancel, &TFrmStaff::btnDeclareCancelClick},
        {btnSchoolCancel, &TFrmStaff::btnSchoolCancelClick},
        {btnDelete_Coach, &TFrmStaff::btnDelete_CoachClick},
        {btnFunc, &TFrmStaff::btnFuncClick},
        {btnReport, &TFrmStaff::btnReportClick},
        {btnJudgeResume, &TFrmStaff::btnJudgeResumeClick},
        {btnInitPassword, &TFrmStaff::btnInitPasswordClick},
    };
    for (const auto &c : clicks)
        onUserClick(c.button, this, [this, handler = c.handler] { (this->*handler)(); });
    bind::onDoubleClick(edtStartTime_Impower, [this] { edtStartTime_ImpowerDblClick(); });
    bind::onDoubleClick(edtEndTime_Impower, [this] { edtEndTime_ImpowerDblClick(); });
    for (QLineEdit *e : {edtStartTime_Impower, edtEndTime_Impower})
        connect(e, &QLineEdit::returnPressed, this, [this] { edtEndTime_ImpowerKeyUp(); });
    onUserClick(chkIsForeign, this, [this] { chkIsForeignChange(); });
    bind::onDoubleClick(clickTarget(cmbSport_Staff), [this] { cmbSport_StaffDblClick(); });
    bind::onEvent(tbEntry, QEvent::Resize, [this] { Layout_InfoResize(); });
}

void TFrmStaff::bindRightsEvents() {
    onUserPick(cmbStaffSports, this, [this](int) { cmbStaffSportsChange(); });
    onUserClick(btnAddUnitDeclare, this, [this] { btnAddUnitDeclareClick(); });
    connect(edtUnitDeclare, &QLineEdit::returnPressed, this, [this] { btnAddUnitDeclareClick(); });
    bind::onFocusIn(cmbUnitDeclare, [this] { cmbUnitDeclareEnter(); });
    onUserPick(cmbUnitDeclare, this, [this](int) { cmbUnitDeclareChange(); });
    bind::onDoubleClick(cmbUnitDeclare, [this] { cmbUnitDeclareDblClick(); });
    onUserPick(cmbStaffGame, this, [this](int) { cmbStaffGameChange(); });
    onUserPick(cmbStaff_GroupNo, this, [this](int) { cmbStaff_GroupNoClosePopup(); });
    connect(ListSports, &TTwoLineList::buttonClicked, this, &TFrmStaff::ListSportsButtonClick);
    connect(ListResult, &TTwoLineList::buttonClicked, this, &TFrmStaff::ListResultButtonClick);
    connect(ListStaffGames, &TTwoLineList::buttonClicked, this,
            &TFrmStaff::ListStaffGamesButtonClick);
    for (TTwoLineList *list : {ListSports, ListResult, ListStaffGames})
        bind::onEvent(list->viewport(), QEvent::MouseMove, [this, list](QEvent *event) {
            ListResultMouseMove(list, static_cast<QMouseEvent *>(event)->position().toPoint());
        });
    connect(mDeleteListItem, &QAction::triggered, this, [this] { mDeleteListItemClick(); });
}
