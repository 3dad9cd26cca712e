// The page set-up: the staff form laid out for its function code and staff type by the page
// plan (StaffPagePlan), with the user kinds and photo kinds of the page.
#include "Uform_staff.h"

#include "Datamodule.h"
#include "NullableDateEdit.h"
#include "StaffPagePlan.h"
#include "StaffWidgets.h"
#include "TwoLineList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

using namespace staffpage;

namespace {

void apply(QWidget *w, Vis v) {
    if (v != Vis::Unchanged)
        w->setVisible(v == Vis::Shown);
}

void apply(const QList<QWidget *> &widgets, Vis v) {
    for (QWidget *w : widgets)
        apply(w, v);
}

} // namespace

staffpage::PageContext TFrmStaff::pageContext() const {
    PageContext p;
    p.functionCode = FunctionCode;
    p.staffType = StaffType;
    p.mayAdd = MayAdd;
    p.pageMode = PageMode;
    p.schoolId = SchoolID;
    p.schoolName = SchoolName;
    p.userFlag = m_dm.UserFlag;
    p.userPower = m_dm.UserPower;
    p.orgType = m_dm.OrgType;
    p.orgFuncType = m_dm.OrgFuncType;
    p.isSchoolCoach = m_dm.IsSchoolCoach;
    p.userSchoolName = m_dm.SchoolName;
    return p;
}

void TFrmStaff::SetupForEntry(int staffType) {
    PageContext page = pageContext();
    page.staffType = staffType;
    ListAthletes->setUpdatesEnabled(false);
    ListAthletes->clear();
    ListAthletes->setUpdatesEnabled(true);
    // The count of the list before would stand under an empty list.
    lbAthleteCounts->clear();
    clearRecordTabs();
    for (QWidget *w : {Layout_Judge, Layout_CoachType, Layout_CoachClass, Layout_UserPass,
                       Layout_Coach, Layout_Status, Layout_Impower, Layout_UnitDeclare})
        w->hide();
    for (QWidget *w :
         {plQuery_Sport, plQuery_School, plUserType, plQuery_Other, plbtnQuery, plQuery_ApproveType,
          plBtnRepoort, plStaffSports, plUnitDeclare, plStaffGames,
          static_cast<QWidget *>(lbNation2), static_cast<QWidget *>(cmbNation2)})
        w->hide();
    if (FunctionCode == 7 || FunctionCode == 8)
        tickApprovalFilter(chkOnlyToDo);
    btnAddStaff->setVisible(MayAdd);
    const bool tree = showsCoachTree(page);
    plLeft_Coach->setVisible(tree);
    // Narrower than the classic 280/300 and 300/260, so the record panel keeps room in the
    // main window's page area.
    plLeft->setWidth(tree ? 280 : 260);
    plImage->setWidth(tree ? 220 : 240);
    plImage->setVisible(!tree);
    FitRecordPanel();
    ClearRecordPanel();
    cmbUserPower->hide();
    cmbUserPower->setCurrentIndex(-1);
    applyRecordPlan(page);
    applyQueryPlan(page);
    if (isUserAccountPage(FunctionCode))
        applyAccountPlan(page);
    // The judge report menu is the person list's own only on the officiating-record page.
    if (FunctionCode != 23)
        ListAthletes->setContextMenuPolicy(Qt::DefaultContextMenu);
    if (FunctionCode == 23)
        applyJudgeResumePlan();
    else if (FunctionCode == 2 || FunctionCode == 22 || FunctionCode == 8)
        btnBackJudgeResume->setEnabled(true);
    plPhoto->hide();
    lbFormTitle->setText(pageTitle(page));
    plbtnQuery->show();
    loadPhotoKinds(staffType);
}

void TFrmStaff::applyRecordPlan(const PageContext &page) {
    const RecordPanelPlan plan = recordPanelPlan(page);
    apply({lbDuty_Staff, edtDuty_Staff}, plan.duty);
    apply({lbUnitTime, edtUnitTime, lbDutyTime, edtDutyTime, lbPostCode, edtPostcode_Staff},
          plan.timesAndPostCode);
    apply({lbDutyType, cmbDutyType, lbDutyLevel, cmbDutyLevel}, plan.dutyTypeAndLevel);
    apply({lbNation2, cmbNation2}, plan.secondNation);
    for (RecordGroup g : plan.stack)
        recordGroup(g)->show();
    if (!plan.coachClassCaption.isEmpty())
        lbCoachClass->setText(plan.coachClassCaption);
    for (QWidget *w : m_teachingPart)
        apply(w, plan.teachingPart);
    apply(chkIsForeign, plan.isForeign);
    apply(cmbSport_Staff, plan.recordSport);
}

// The groups stand in one fixed order on the panel, which every page's stacking order follows.
QWidget *TFrmStaff::recordGroup(RecordGroup g) const {
    switch (g) {
    case RecordGroup::CoachType:
        return Layout_CoachType;
    case RecordGroup::CoachClass:
        return Layout_CoachClass;
    case RecordGroup::Coach:
        return Layout_Coach;
    case RecordGroup::Judge:
        return Layout_Judge;
    case RecordGroup::UnitDeclare:
        return Layout_UnitDeclare;
    case RecordGroup::UserPass:
        return Layout_UserPass;
    case RecordGroup::Impower:
        return Layout_Impower;
    case RecordGroup::Status:
        break;
    }
    return Layout_Status;
}

void TFrmStaff::applyQueryPlan(const PageContext &page) {
    const QueryBarPlan plan = queryBarPlan(page);
    plQuery_School->setVisible(plan.school);
    if (plan.approve != ApproveFilter::Hidden)
        plQuery_ApproveType->show();
    plUserType->setVisible(plan.userType);
    plQuery_Other->setVisible(plan.userType);
    apply(plQuery_Unit, plan.unit);
    plQuery_Sport->setVisible(plan.sport != SportFilter::Hidden);
    lbSport->setVisible(plan.sport == SportFilter::Full);
    cmbSport->setVisible(plan.sport == SportFilter::Full);
    plBtnRepoort->setVisible(!plan.reportCaption.isEmpty());
    btnReportTotal->setText(plan.reportCaption);
}

// User-account pages: the power filter, the user kinds, the period and the rights panels.
void TFrmStaff::applyAccountPlan(const PageContext &page) {
    cmbUserPower->show();
    cmbUserPower->setCurrentIndex(0);
    fillUserKinds();
    if (FunctionCode == 9)
        tickApprovalFilter(chkOnlyOK);
    edtStartTime_Impower->setEnabled(false);
    edtEndTime_Impower->setEnabled(false);
    const RightsPanelsPlan rights = accountRightsPanels(page);
    plStaffSports->setVisible(rights.sports);
    plUnitDeclare->setVisible(rights.unitDeclare);
    plStaffGames->setVisible(rights.games);
    chkIsForeign->hide();
}

void TFrmStaff::applyJudgeResumePlan() {
    TabStaffInfo->setCurrentWidget(tbResume_Judge);
    for (QPushButton *b : {btnAdd_Judge, btnDelete_Judge, btnSave_Judge})
        b->setVisible(PageMode != 4);
    ClearJudgeResumeForm();
    ListAthletes->setContextMenuPolicy(Qt::CustomContextMenu);
    btnBackJudgeResume->setEnabled(false);
}

void TFrmStaff::tickApprovalFilter(QCheckBox *ticked) {
    for (QCheckBox *box : {chkOnlyToDo, chkOnlyFail, chkOnlyOK})
        box->setChecked(box == ticked);
    plQuery_ApproveType->show();
}

void TFrmStaff::fillUserKinds() {
    UserKindList.clear();
    cmbUserType->clear();
    for (const KindItem &item : userKindItems(m_dm.UserFlag, m_dm.OrgType)) {
        cmbUserType->addItem(item.text);
        UserKindList << QString::number(item.code);
    }
    cmbUserType->setCurrentIndex(-1);
}

// The photo kinds of a staff type are asked once; a failed answer leaves the kind unmarked so
// that the next set-up asks again.
void TFrmStaff::loadPhotoKinds(int staffType) {
    if (staffType == 0) {
        cmbPhotoTitles->clear();
        cmbPhotoTitles->setCurrentIndex(-1);
        return;
    }
    if (staffType == PhotoTitlesKind)
        return;
    cmbPhotoTitles->clear();
    PhotoTitleIDs.clear();
    PhotoTitleWidths.clear();
    PhotoTitleHeights.clear();
    if (const auto answer = m_dm.GetPhotoTitles(staffType)) {
        QString message;
        const int count = m_dm.GetResultCountEx(answer, message);
        for (int i = 0; i < count; ++i) {
            cmbPhotoTitles->addItem(m_dm.GetResultText(answer, i, QStringLiteral("phototitle")));
            PhotoTitleIDs << m_dm.GetResultText(answer, i, QStringLiteral("photoid"));
            PhotoTitleWidths << m_dm.GetResultText(answer, i, QStringLiteral("width"));
            PhotoTitleHeights << m_dm.GetResultText(answer, i, QStringLiteral("height"));
        }
        PhotoTitlesKind = staffType;
    }
    cmbPhotoTitles->setCurrentIndex(-1);
}
