/*
 * Runs the statistics page's opening, its lookup boxes, its side panel and the rights in its two
 * menus, on controls that the build functions create. An opening goes through
 * OpenAthleteStatistics, where m_login and PageMode decide whether the page starts afresh, and
 * SetPageMode, which reloads the lookups when the mode changes. The chosen unit then decides the
 * second-level unit list. The menu buttons answer only in mode 1, and each menu is adjusted to the
 * user at the moment it opens.
 */
#include "Uform_total.h"

#include "Datamodule.h"
#include "EventBinding.h"
#include "Frame_stringgrid.h"
#include "NullableDateEdit.h"
#include "ResultDateBoxes.h"
#include "TotalListRules.h"
#include "shared/SqlText.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>

TFrmTotal *FrmTotal = nullptr;

// The order of the build calls matters: buildSheet creates plFunction, which buildFunctionPanel
// fills, and bindEvents comes last because it dereferences the bar's boxes, the panel's controls
// and both menus.
TFrmTotal::TFrmTotal(TDM &dm, QWidget *parent)
    : THostedForm(dm, "FrmTotal", QStringLiteral("统计查询"), parent) {
    FrmTotal = this;
    lbFormTitle->setText(QStringLiteral("注册统计查询"));
    buildToolBar();
    buildSheet();
    buildFunctionPanel();
    buildListMenu();
    buildReportMenu();
    views::holdDates(this, resultform::totalDateBoxes());
    bindEvents();
}

TFrmTotal::~TFrmTotal() {
    // Comes before the widgets are torn down, while this is still a whole page.
    bind::markClosing(this);
    // Cleared only while it still points here, so destroying an older page leaves a newer one's
    // pointer in place.
    if (FrmTotal == this)
        FrmTotal = nullptr;
}

void TFrmTotal::OpenAthleteStatistics() {
    // Another login starts the page afresh: its lookups, rights and conditions are its own.
    const QString login =
        QStringList{m_dm.OrgID, m_dm.UserID, m_dm.StaffID, QString::number(m_dm.UserFlag),
                    QString::number(m_dm.UserPower)}
            .join(QLatin1Char('/'));
    if (login != m_login) {
        m_login = login;
        // Mode 0 makes the SetPageMode(1) below see a change. With the mode left at 1 it would
        // return at once, and the new login would keep the old one's lookups.
        PageMode = 0;
        resetConditions();
    }
    SetPageMode(1);
    frmTotalSheet->ClearGrid();
    ReloadPage();
}

void TFrmTotal::ForgetRecords() {
    // The login text built in OpenAthleteStatistics holds four slashes even if its parts are
    // empty, so it never equals a cleared m_login and the next opening resets the page, even for
    // the same user.
    m_login.clear();
    AthleteQueryDone = false;
    btnSetBonage->hide();
    plFunction->hide();
    frmTotalSheet->ClearGrid();
}

// Covers the side panel and the report check boxes. The top bar's combos are not touched here;
// LoadLookups clears them when the mode change follows.
void TFrmTotal::resetConditions() {
    chkReportXls->setChecked(false);
    chkReportServer->setChecked(false);
    plFunctionDblClick();
    chkAthleteNew->setChecked(false);
    chkNoneBoneage->setChecked(false);
    chkApproveOK->setChecked(true);
    chkIsLocal->setChecked(true);
    btnSetBonage->hide();
    AthleteQueryDone = false;
    DropAccepted = 0;
}

// Does nothing when the mode stays the same, so reopening the page under one login keeps the
// lookups and what was chosen in them.
void TFrmTotal::SetPageMode(int mode) {
    if (mode == PageMode)
        return;
    PageMode = mode;
    frmTotalSheet->hide();
    plFunction->hide();
    // The panels keep their order on the bar; only the second-level unit box depends on the user.
    plQuery_Unit_Declare->setVisible(total::ShowsUnitDeclare(m_dm.UserFlag));
    lbFormTitle->setText(QStringLiteral("运动员注册统计查询"));
    LoadLookups();
}

namespace {

// Removes the selection, and the text of a combo edit.
void clearComboSelection(QComboBox *box) {
    box->setCurrentIndex(-1);
    if (box->isEditable())
        box->setEditText(QString());
}

void clearCombo(QComboBox *box) {
    box->clear();
    clearComboSelection(box);
}

} // namespace

// All four boxes are emptied first, so a lookup that gets no answer leaves its box empty instead
// of showing an earlier login's entries.
void TFrmTotal::LoadLookups() {
    for (QComboBox *box : {cmbEnrollYear, cmbUnit, cmbUnitDeclare_Title, cmbSport})
        clearCombo(box);
    // Descending order with top 10 gives the ten latest years, newest first.
    m_dm.LoadComboFromSql(cmbEnrollYear, QStringLiteral("EnrollYear"),
                          QStringLiteral("select top 10 EnrollYear from Info_EnrollPara where "
                                         "orgid=") +
                              sqlText(m_dm.OrgID) + QStringLiteral(" order by EnrollYear desc"),
                          false);
    // No year is preselected, which lets the box's placeholder show.
    cmbEnrollYear->setCurrentIndex(-1);

    const auto lookup = [this](const QString &functitle, const QString &field, QComboBox *box) {
        JsonValue body = total::LookupBody(session(), functitle);
        body.add(QStringLiteral("gameid"), QStringLiteral("0"))
            .add(QStringLiteral("athletetype"), QString::number(-3));
        if (const auto answer = m_dm.CallInterface(
                QStringLiteral("Interface_Athlete_Info_Function"), QString(), &body))
            TDM::LoadComboEditFromRows(box, field, m_dm.DecodeAnswer(answer), false);
        clearComboSelection(box);
    };
    lookup(QStringLiteral("delegationlist"), QStringLiteral("delegationname"), cmbUnit);
    lookup(QStringLiteral("sportlist"), QStringLiteral("sportname"), cmbSport);
    // A sole unit is chosen for the user. Setting the index in code opens no popup, so the step
    // that normally follows its closing is called by hand.
    if (cmbUnit->count() == 1) {
        cmbUnit->setCurrentIndex(0);
        cmbUnitClosePopup();
    }
}

// The box is editable, so its text can differ from the selected item. With item "AB" selected and
// the text changed to "ABC", no listed unit is meant and the second-level list is emptied; only an
// exact match loads it.
void TFrmTotal::cmbUnitClosePopup() {
    if (cmbUnit->currentIndex() < 0 ||
        cmbUnit->currentText() != cmbUnit->itemText(cmbUnit->currentIndex())) {
        clearCombo(cmbUnitDeclare_Title);
        return;
    }
    loadUnitDeclares();
}

// Expects a valid current index in cmbUnit, which cmbUnitClosePopup has checked; the item's own
// text goes into the request.
void TFrmTotal::loadUnitDeclares() {
    JsonValue body = total::LookupBody(session(), QStringLiteral("citylist"));
    body.add(QStringLiteral("unit"), cmbUnit->itemText(cmbUnit->currentIndex()));
    if (const auto answer =
            m_dm.CallInterface(QStringLiteral("Interface_Athlete_Info_Function"), QString(), &body))
        TDM::LoadComboEditFromRows(cmbUnitDeclare_Title, QStringLiteral("unitname"),
                                   m_dm.DecodeAnswer(answer), false);
    clearComboSelection(cmbUnitDeclare_Title);
}

void TFrmTotal::cmbEnrollYearDblClick() {
    cmbEnrollYear->setCurrentIndex(-1);
}

void TFrmTotal::cmbUnitDblClick() {
    clearComboSelection(cmbUnit);
}

void TFrmTotal::cmbSportDblClick() {
    clearComboSelection(cmbSport);
}

void TFrmTotal::cmbUnitDeclare_TitleDblClick() {
    clearComboSelection(cmbUnitDeclare_Title);
}

// Also serves resetConditions. It clears the date, the rank limit and the two combos; the check
// boxes keep their state.
void TFrmTotal::plFunctionDblClick() {
    edtStartDate->SetText(QString());
    edtGameEventRank->clear();
    cmbGender->setCurrentIndex(-1);
    cmbNationalEnrollType->setCurrentIndex(-1);
}

void TFrmTotal::btnListQueryClick() {
    if (PageMode == 1)
        popUp(pmList_Athlete_Enroll, btnListQuery);
}

void TFrmTotal::btnReportClick() {
    if (PageMode == 1)
        popUp(pmReport_Athlete_Enroll, btnReport);
}

// QMenu::popup takes screen coordinates, hence the mapping; the menu opens 40 pixels right of and
// 20 below the button's top left corner.
void TFrmTotal::popUp(QMenu *menu, QWidget *button) {
    menu->popup(button->mapToGlobal(QPoint(40, 20)));
}

// Runs at each opening, so a changed user flag or power takes effect without rebuilding the menu.
// The names must match those in the menu tables, because the lookups' results are used without a
// null check.
void TFrmTotal::pmList_Athlete_EnrollPopup() {
    const total::ListMenuRights r = total::ListRights(m_dm.UserFlag, m_dm.UserPower);
    submenu(QStringLiteral("mListEnroll"))->setEnabled(r.enroll);
    submenu(QStringLiteral("mListConfirm"))->setEnabled(r.confirm);
    submenu(QStringLiteral("mListAthlete"))->setEnabled(r.athlete);
    menuItem(QStringLiteral("mBonageList"))->setEnabled(r.boneAge);
    menuItem(QStringLiteral("mBoneageList_Today"))->setEnabled(r.boneAge);
}

void TFrmTotal::pmReport_Athlete_EnrollPopup() {
    const total::ReportGroups g = total::ReportGroupsFor(m_dm.UserFlag);
    // A submenu is shown or hidden in its parent through its menuAction, not through the QMenu
    // itself.
    submenu(QStringLiteral("mListEnrollTotal"))->menuAction()->setVisible(g.systemTotals);
    submenu(QStringLiteral("mAthleteList_UnitDeclare"))
        ->menuAction()
        ->setVisible(g.unitDeclareLists);
}

// A double-click while the panel is open changes nothing, so it can't wipe conditions being
// entered. Opening it drops the previous query's state: the done flag, the accepted count, the
// progress and the age button.
void TFrmTotal::TopToolBarDblClick() {
    if (!total::MayOpenFunctionPanel(m_dm.UserFlag, m_dm.UserPower) || plFunction->isVisible())
        return;
    plFunction->show();
    ProgressBar1->setRange(0, 1000);
    ProgressBar1->setValue(0);
    ProgressBar1->hide();
    lbCounts->clear();
    lbCounts->hide();
    AthleteQueryDone = false;
    DropAccepted = 0;
    edtStartDate->SetText(QString());
    cmbGender->setCurrentIndex(-1);
    btnFuncClose->show();
    btnSetBonage->hide();
}

void TFrmTotal::btnFuncCloseClick() {
    if (plFunction->isVisible())
        plFunction->hide();
}

// findChild searches all levels below the page, so nested submenus are found too; it returns null
// for a name not yet given to a menu.
QMenu *TFrmTotal::submenu(const QString &name) const {
    return findChild<QMenu *>(name);
}

QAction *TFrmTotal::menuItem(const QString &name) const {
    return findChild<QAction *>(name);
}

// Copied from m_dm at each call, so a request carries the values of that moment.
total::Session TFrmTotal::session() const {
    total::Session s;
    s.enrollYear = m_dm.EnrollYear;
    s.orgId = m_dm.OrgID;
    s.orgName = m_dm.OrgName;
    s.userId = m_dm.UserID;
    s.staffId = m_dm.StaffID;
    s.unit = m_dm.Unit;
    s.unitDeclare = m_dm.UnitDeclare;
    s.schoolId = m_dm.SchoolID;
    s.schoolName = m_dm.SchoolName;
    s.nonLocalTitle = m_dm.NonLocalTitle;
    s.userFlag = m_dm.UserFlag;
    s.userPower = m_dm.UserPower;
    s.sportsFlag = m_dm.SportsFlag;
    s.functionPass = m_dm.FunctionPass;
    return s;
}
