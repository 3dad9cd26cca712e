// Page set-up: the plan of the page applied to the query bar, the list, the buttons and the
// menus, then the columns and the detail variant.
#include "Uform_athlete.h"

#include "AthleteDetailLayout.h"
#include "AthletePagePlan.h"
#include "Datamodule.h"
#include "Idcardfmx.h"
#include "TwoLineList.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTreeWidget>

using namespace athleteform;

namespace {

void applyBox(QCheckBox *box, const FilterBox &state) {
    if (state.checked)
        box->setChecked(*state.checked);
    box->setEnabled(state.enabled);
}

void applyChange(QWidget *w, const ControlChange &c) {
    QRect g = w->geometry();
    if (c.x)
        g.moveLeft(*c.x);
    if (c.y)
        g.moveTop(*c.y);
    if (c.width)
        g.setWidth(*c.width);
    w->setGeometry(g);
    if (c.caption) {
        if (auto *label = qobject_cast<QLabel *>(w))
            label->setText(*c.caption);
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            button->setText(*c.caption);
    }
    if (c.prompt)
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            edit->setPlaceholderText(*c.prompt);
    if (c.visible)
        w->setVisible(*c.visible);
}

} // namespace

void TFrmAthlete::SetupPageForFunction(int userKind, int athleteType) {
    const Login l = login();
    CoachFilter.clear();
    ClearAthleteInfo();
    plAthlete_Guns->hide();
    ProgressBar1->hide();
    lbAthleteCounts->clear();
    clearPageLists();
    chkAutoShowPhoto->setChecked(l.autoShowPhoto);
    myIDCardFrame->StopAndReset();
    const PagePlan plan = pagePlan(*this, userKind, athleteType, l);
    applyPagePlan(plan, athleteType);
}

void TFrmAthlete::clearPageLists() {
    for (TTwoLineList *list :
         {ListAthletes, ListCulture, ListCulture_Enroll, ListFamily, ListResult, ListBuyPlan,
          ListGun_Athletes, ListLevel, ListMedical, ListOutlineReuslt, ListResume, ListTestResult,
          ListTraining, ListTrainingGame}) {
        list->setUpdatesEnabled(false);
        list->clear();
        list->setUpdatesEnabled(true);
    }
    // The game-result panel, its coaches and its title belong to the athlete of the emptied list.
    ClearGameResultForm();
    {
        const QSignalBlocker quiet(edtResultCoach);
        edtResultCoach->clear();
    }
    lbGameResult->clear();
}

void TFrmAthlete::applyPagePlan(const PagePlan &p, int athleteType) {
    btnImportNationEnroll->setVisible(p.importNationEnrollVisible);
    chkNonLocal->setText(p.nonLocalCaption);
    plTeamButtons->setVisible(p.teamButtonsVisible);
    ListAthletes->setVisible(p.listVisible);
    if (p.gunAthletesFuncVisible)
        plFunc_Gun_Athletes->setVisible(*p.gunAthletesFuncVisible);
    if (p.clearNameSearch)
        edtName_Search->clear();
    if (p.classBoxVisible) {
        lbClass->setVisible(*p.classBoxVisible);
        cmbClass->setVisible(*p.classBoxVisible);
    }
    chkLeaveSchool->setChecked(false);
    chkLeaveSchool->setVisible(p.leaveSchoolVisible);
    btnFinger1->hide();
    btnFinger2->hide();
    myIDCardFrame->setVisible(p.cardFrameVisible);
    cmbFingers->setVisible(p.cardFrameVisible);
    cmbPhotoTitles->setVisible(p.photoTitlesVisible);
    btnAddAthlete->setVisible(p.addAthleteVisible);
    btnStartIDCard->setVisible(p.startIDCardVisible);
    for (QWidget *w : {PageControl("lbAthleteRemark"), PageControl("edtAthleteRemark")})
        w->hide();
    for (QWidget *w : {PageControl("lbUnit_Athlete"), static_cast<QWidget *>(cmbUnit_Athlete)})
        w->setVisible(p.unitAthleteVisible);

    applyArrangement(detailArrangement(*this, athleteType, login()));

    imgPhoto->clear();
    if (p.photoKinds == PhotoKinds::Empty) {
        cmbPhotoTitles->clear();
        cmbPhotoTitles->setCurrentIndex(-1);
    } else if (p.photoKinds == PhotoKinds::Load) {
        loadPhotoKinds(athleteType, p.boneAgePhotoKind);
    }

    ListAthletes->SetEditMode(p.listEditMode);
    ListAthletes->setSelectionMode(p.listSelectionShown ? QAbstractItemView::SingleSelection
                                                        : QAbstractItemView::NoSelection);
    ListAthletes->setProperty("RowButton", p.listRowButton);
    lbAthleteCounts->setText(p.countsText);
    chkAllAthletes->setChecked(false);
    chkAllAthletes->setVisible(p.allAthletesVisible);
    if (p.onlyToDoCaption) {
        chkOnlyToDo->setText(*p.onlyToDoCaption);
        chkOnlyToDo->setHidden(p.onlyToDoCaption->isEmpty()); // a tick without caption says nothing
    }
    if (p.infoStatusVisible)
        lbInfoStatus->setVisible(*p.infoStatusVisible);
    applyBox(chkOnlyToDo, p.onlyToDo);
    applyBox(chkOnlyAllInfo, p.onlyAllInfo);
    applyBox(chkOnlyFail, p.onlyFail);
    applyBox(chkOnlyOK, p.onlyOK);
    lbFormTitle->setText(p.title);
    if (p.listMode == ListMode::RequestApproval)
        cmbQueryRequestType->setCurrentIndex(-1);

    if (p.runCultureEnroll)
        mInfo_CultureClick(nullptr);
    mInfo_Culture->setVisible(p.cultureMenuVisible);
    mInfo_Fitness->setVisible(p.fitnessMenuVisible);
    if (p.addCultureEnrollVisible)
        btnAddCulture_Enroll->setVisible(*p.addCultureEnrollVisible);
    btnAddCultureResult->setEnabled(p.addCultureResultEnabled);
    btnAddResult->setEnabled(p.addResultEnabled);
    btnAddOutline->setEnabled(p.addOutlineEnabled);
    btnAddTestResult->setEnabled(p.addTestResultEnabled);
    btnAddCulture_Enroll->setEnabled(p.addCultureEnrollEnabled);
    btnSaveCoach->setVisible(p.saveCoachVisible);
    mInfo_AthleteMedical->setVisible(p.medicalMenuVisible);
    for (QPlainTextEdit *m : MedicalMemos)
        m->setReadOnly(!p.medicalEditable);
    edtMedicalDate->setVisible(p.medicalEditable);
    btnAddMedical->setVisible(p.medicalEditable);
    for (QPushButton *back : {btnToEntry2, btnToEntry, btnToEntry3, btnToEntry4, btnToEntry9})
        back->setVisible(p.backButtonsVisible);

    rbAll->setChecked(true);
    for (int i = 0; i < kQueryPanelCount; ++i)
        PageControl(QString::fromLatin1(queryPanelName(QueryPanel(i))))
            ->setVisible(p.queryPanels[size_t(i)]);
}

void TFrmAthlete::applyArrangement(const DetailArrangement &a) {
    if (a.leftVisible)
        plLeft->setVisible(*a.leftVisible);
    if (a.leftCoachVisible)
        plLeft_Coach->setVisible(*a.leftCoachVisible);
    if (a.leftBottomVisible)
        plLeft_Bottom->setVisible(*a.leftBottomVisible);
    if (a.info1Visible)
        plInfo1->setVisible(*a.info1Visible);
    if (a.leftCoachWidth)
        plLeft_Coach->setFixedWidth(*a.leftCoachWidth);
    if (a.leftWidth) {
        ListColumnWidth = *a.leftWidth;
        plLeft->setFixedWidth(*a.leftWidth);
    }
    if (a.imageAlign == ImageAlign::Right && a.image1Width)
        plImage1->setFixedWidth(*a.image1Width);
    else if (a.imageAlign == ImageAlign::Fill && a.image1Width) {
        plImage1->setMinimumWidth(*a.image1Width); // the photo column takes the room left
        plImage1->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    if (a.leftCoachText)
        lbLeft_Coach->setText(*a.leftCoachText);
    // The coach tree gets its own menu back after the school's results page.
    treeCoachs->setProperty("PopupMenu", a.gameResultTreeMenu ? "pmReport_School_GameResult"
                                                              : "pmReport_School_Coach");
    // Shown or hidden first: the columns are arranged around the photo column only when it shows.
    plImage1->setVisible(a.image1Visible);
    if (a.arrange)
        ArrangeInfoPanels();
    for (QWidget *w : {plResumeButtons, plFamilyButtons, plTestResult_Buttons, plCultureButtons,
                       plGameResultButtons, plLevelButtons, plOutlineButtons})
        w->setVisible(a.recordButtonsVisible);
    for (const ControlChange &c : a.changes)
        if (QWidget *w = PageControl(c.name))
            applyChange(w, c);
}

void TFrmAthlete::loadPhotoKinds(int athleteType, bool boneAge) {
    const auto answer = m_dm.CallApp(QStringLiteral("APP_Get_Athlete_PhotoTitles"),
                                     m_dm.OrgID + QLatin1Char('/') + QString::number(athleteType));
    cmbPhotoTitles->clear();
    PhotoTitleIDs.clear();
    PhotoTitleWidths.clear();
    PhotoTitleHeights.clear();
    QString message;
    const int count = answer ? m_dm.GetResultCountEx(answer, message) : 0;
    for (int row = 0; row < count; ++row) {
        cmbPhotoTitles->addItem(m_dm.GetResultTextEx(answer, row, "phototitle", message));
        PhotoTitleIDs << m_dm.GetResultTextEx(answer, row, "photoid", message);
        PhotoTitleWidths << m_dm.GetResultTextEx(answer, row, "width", message);
        PhotoTitleHeights << m_dm.GetResultTextEx(answer, row, "height", message);
    }
    PhotoKindsAthleteType = athleteType;
    if (boneAge) {
        cmbPhotoTitles->addItem(QStringLiteral("骨龄采集照片"));
        PhotoTitleIDs << QStringLiteral("92");
        PhotoTitleWidths << QStringLiteral("0");
        PhotoTitleHeights << QStringLiteral("0");
    }
    cmbPhotoTitles->setCurrentIndex(-1);
}
