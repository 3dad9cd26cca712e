// The athlete form's handlers bound to what the user does (clicks, picks, double-clicks, keys);
// fills by code send nothing (see FormEvents.h).
#include "Uform_athlete.h"

#include "EventBinding.h"
#include "FormEvents.h"
#include "Idcardfmx.h"
#include "TwoLineList.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

namespace {

using Handler = void (TFrmAthlete::*)(QObject *);

// A double-click on a combo box, on its edit part too when it has one.
void onDoubleClick(QComboBox *box, std::function<void()> handler) {
    bind::onDoubleClick(box, handler);
    if (box->lineEdit())
        bind::onDoubleClick(box->lineEdit(), handler);
}

} // namespace

void TFrmAthlete::connectHandlers() {
    auto click = [this](QAbstractButton *button, Handler handler) {
        views::onUserClick(button, this, [this, button, handler] { (this->*handler)(button); });
    };
    auto pick = [this](QComboBox *box, Handler handler) {
        views::onUserPick(box, this, [this, box, handler](int) { (this->*handler)(box); });
    };
    auto dbl = [this](QComboBox *box, Handler handler) {
        onDoubleClick(box, [this, box, handler] { (this->*handler)(box); });
    };
    click(btnQuery, &TFrmAthlete::btnQueryClick);
    dbl(cmbUnit, &TFrmAthlete::cmbUnitDblClick);
    dbl(cmbSport, &TFrmAthlete::cmbSportDblClick);
    dbl(cmbUnitDeclare_Title, &TFrmAthlete::cmbUnitDeclare_TitleDblClick);
    dbl(cmbClass, &TFrmAthlete::cmbClassDblClick);
    dbl(cmbFromCounty, &TFrmAthlete::cmbFromCountyDblClick);
    dbl(cmbCoach, &TFrmAthlete::cmbCoachDblClick);
    dbl(cmbAthlete_Flag, &TFrmAthlete::cmbAthlete_FlagDblClick);
    dbl(cmbQueryRequestType, &TFrmAthlete::cmbQueryRequestTypeDblClick);
    bind::onDoubleClick(edtName_Search, [this] { edtName_SearchDblClick(edtName_Search); });
    connect(edtName_Search, &QLineEdit::returnPressed, this,
            [this] { edtName_SearchKeyUp(edtName_Search, Qt::Key_Return); });
    click(chkOnlyToDo, &TFrmAthlete::chkOnlyToDoChange);
    click(chkOnlyFail, &TFrmAthlete::chkOnlyFailChange);
    click(chkOnlyOK, &TFrmAthlete::chkOnlyOKChange);
    pick(cmbUnit, &TFrmAthlete::cmbUnitClosePopup);
    pick(cmbQuerySchool, &TFrmAthlete::cmbQuerySchoolChange);
    pick(cmbEntryGame, &TFrmAthlete::cmbEntryGameChange);

    connect(ListAthletes, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        ListAthletesItemClick(ListAthletes, static_cast<TTwoLineListItem *>(item));
    });
    connect(ListAthletes, &QListWidget::itemDoubleClicked, this,
            [this] { ListAthletesDblClick(ListAthletes); });
    connect(ListAthletes, &TTwoLineList::buttonClicked, this,
            [this](TTwoLineListItem *item) { ListAthletesButtonClick(ListAthletes, item); });
    click(chkAllAthletes, &TFrmAthlete::chkAllAthletesChange);
    for (QPushButton *back :
         {btnToEntry, btnToEntry2, btnToEntry3, btnToEntry4, btnToEntry5, btnToEntry6, btnToEntry7,
          btnBackEntry, btnToEntry9, CornerButton1, CornerButton2, CornerButton5})
        click(back, &TFrmAthlete::btnToEntryClick);

    connect(treeCoachs, &QTreeWidget::itemClicked, this, [this] { treeCoachsClick(treeCoachs); });
    connect(treeCoachs, &QTreeWidget::itemDoubleClicked, this,
            [this] { treeCoachsDblClick(treeCoachs); });
    connect(pmApproveFail, &QMenu::triggered, this,
            [this](QAction *item) { mAgeErrorClick(item); });
    connectActionSlots();
    connectEditHandlers();
    connectCaptureHandlers();
    connectRecordMenus();
    connectRecordLists();
    connectRecordTabs();
    connectImportTab();
    connectGunTab();
    connectBuyPlanTab();
    connectTrainingPlanTab();
    connectNationalTrainingTab();
    connectGameLineupTab();
    connectUnsavedFormGuards();
}

void TFrmAthlete::connectActionSlots() {
    auto click = [this](QAbstractButton *button, Handler handler) {
        views::onUserClick(button, this, [this, button, handler] { (this->*handler)(button); });
    };
    const std::pair<QPushButton *, Handler> slots[] = {
        {btnSave_Athlete, &TFrmAthlete::btnSave_AthleteClick},
        {btnDeleteAthlete, &TFrmAthlete::btnDeleteAthleteClick},
        {btnModify_Athlete, &TFrmAthlete::btnModify_AthleteClick},
        {btnAthleteModify, &TFrmAthlete::btnAthleteModifyClick},
        {btnDeclare, &TFrmAthlete::btnDeclareClick},
        {btnDeclareCancel, &TFrmAthlete::btnDeclareCancelClick},
        {btnApproveOK, &TFrmAthlete::btnApproveOKClick},
        {btnApproveFail, &TFrmAthlete::btnApproveFailClick},
        {btnApproveUndo, &TFrmAthlete::btnApproveUndoClick},
        {btnDeclareNoIDCard, &TFrmAthlete::btnDeclareNoIDCardClick},
        {btnInfoEntry, &TFrmAthlete::btnInfoEntryClick},
        {btnRequest, &TFrmAthlete::btnRequestClick},
        {btnRequest_School, &TFrmAthlete::btnRequest_SchoolClick},
        {btnReturnSchool, &TFrmAthlete::btnReturnSchoolClick},
        {btnToRecord, &TFrmAthlete::btnToRecordClick},
        {btnReport, &TFrmAthlete::btnReportClick},
        {btnQueryTotal, &TFrmAthlete::btnQueryTotalClick},
        {btnTeamManage, &TFrmAthlete::btnTeamManageClick},
        {btnClose, &TFrmAthlete::btnCloseClick},
        {btnAddAthlete, &TFrmAthlete::btnAddAthleteClick},
        {btnApproveOK2, &TFrmAthlete::btnApproveOK2Click},
        {btnApproveFail2, &TFrmAthlete::btnApproveFail2Click},
        {btnRequestUndo, &TFrmAthlete::btnRequestUndoClick},
        {btnApproveCancel, &TFrmAthlete::btnApproveCancelClick},
        {btnRequestGo, &TFrmAthlete::btnRequestGoClick},
        {btnRequestApproveOK, &TFrmAthlete::btnRequestApproveOKClick},
        {btnRequestApproveBack, &TFrmAthlete::btnRequestApproveBackClick},
        {btnRequestApproveModify, &TFrmAthlete::btnRequestApproveModifyClick},
        {btnRequestApproveReturn, &TFrmAthlete::btnRequestApproveReturnClick},
        {btnRequestApproveCancel, &TFrmAthlete::btnRequestApproveCancelClick},
        {btnCoachFUnc, &TFrmAthlete::btnCoachFUncClick},
        {btnPhotoTake, &TFrmAthlete::btnPhotoTakeClick},
        {btnPhotoDelete, &TFrmAthlete::btnPhotoDeleteClick},
        {btnFinger1, &TFrmAthlete::btnFinger1Click},
        {btnFinger2, &TFrmAthlete::btnFinger2Click},
        {btnSetNoFinger, &TFrmAthlete::btnSetNoFingerClick},
        {btnMatchFinger, &TFrmAthlete::btnMatchFingerClick},
        {btnStartIDCard, &TFrmAthlete::btnStartIDCardClick},
        {btnStartCard, &TFrmAthlete::btnStartCardClick},
        {btnDeleteCard, &TFrmAthlete::btnDeleteCardClick},
    };
    for (const auto &[button, handler] : slots)
        click(button, handler);
    views::onUserPick(cmbPhotoTitles, this, [this](int) { cmbPhotoTitlesChange(cmbPhotoTitles); });
    views::onUserPick(cmbAthlete_Coach, this,
                      [this](int) { cmbAthlete_CoachClosePopup(cmbAthlete_Coach); });
    connect(ListCoachHistory, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        ListCoachHistoryItemClick(ListCoachHistory, static_cast<TTwoLineListItem *>(item));
    });
    connect(ListCoachHistory, &TTwoLineList::buttonClicked, this, [this](TTwoLineListItem *item) {
        ListCoachHistoryButtonClick(ListCoachHistory, item);
    });
    connect(edtBirthYear, &QLineEdit::returnPressed, this,
            [this] { edtBirthYearKeyUp(edtBirthYear, Qt::Key_Return); });
}
