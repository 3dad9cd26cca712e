/*
 * Creates the athlete form, opens it in a page mode and resets it between uses. OpenPage only
 * records the request and picks the tab; ApplyPageMode later sets up the page and loads its data,
 * and returns at once when nothing has changed. PageDirty and ListsPending decide whether that
 * work is due, and PageQueried keeps the ordinary first query from running again. Dirty is the
 * form's second copy of PageDirty, so the operations that change the page state copy it over
 * afterwards.
 */
#include "Uform_athlete.h"

#include "AthleteDateBoxes.h"
#include "Datamodule.h"
#include "FormKit.h"
#include "Frame_imageprocess.h"
#include "Frame_stringgrid.h"
#include "Idcardfmx.h"
#include "TwoLineList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

using namespace athleteform;

// Set by the constructor and null again once that form is destroyed, so users of the pointer must
// allow for null.
TFrmAthlete *FrmAthlete = nullptr;

TFrmAthlete::TFrmAthlete(TDM &dm, QWidget *parent)
    : THostedForm(dm, "FrmAthlete", QStringLiteral("运动员"), parent) {
    // From here on the global pointer names this form, although its widgets do not exist until
    // buildForm has run.
    FrmAthlete = this;
    buildForm();
    kit::fitCurrentTab(TabControl1);
    // Before the handlers: a page's own leave handler then finds a wrong date already told.
    views::holdDates(this, athleteDateBoxes());
    connectHandlers();
    // Runs last because it works on the finished widgets. The handlers are connected by now, so a
    // signal raised by its changes can already reach them.
    FormCreate();
}

TFrmAthlete::~TFrmAthlete() {
    FormDestroy();
    // If a newer form has taken over the pointer, destroying the older one must leave it alone.
    if (FrmAthlete == this)
        FrmAthlete = nullptr;
}

Login TFrmAthlete::login() const {
    return loginOf(m_dm);
}

void TFrmAthlete::FormCreate() {
    ProgressBar1->hide();
    plLevel_Photo->hide();
    ProgressBar2->hide();
    setCurrentTab(tbEntry);
    for (QCheckBox *box : CourseChecks)
        box->hide();
    for (const QList<QCheckBox *> *boxes : {&TestItemChecks, &OutlineItemChecks})
        for (QCheckBox *box : *boxes) {
            box->setChecked(false);
            box->hide();
        }
    const std::pair<QPushButton *, const char *> icons[] = {
        {btnSave_Athlete, "save"},      {btnAddAthlete, "add"},     {btnDeleteAthlete, "delete"},
        {btnToEntry, "back"},           {btnToEntry2, "back"},      {btnToEntry3, "back"},
        {btnToEntry4, "back"},          {btnToEntry5, "back"},      {btnToEntry6, "back"},
        {btnToEntry7, "back"},          {btnToEntry9, "back"},      {btnBackEntry, "back"},
        {btnApproveOK, "approve"},      {btnApproveFail, "refuse"}, {btnRequest, "request"},
        {btnRequest_School, "request"}, {btnStartIDCard, "card"},   {btnStartCard, "card"},
    };
    for (const auto &[button, role] : icons)
        button->setIcon(m_dm.ImageList1.Icon(QString::fromLatin1(role)));
    plPhoto->hide();
    plBigImage->hide();
    myIDCardFrame->Setup(-1, QString(), QString(), 12, 0, nullptr);
    // These callbacks capture the bare form pointer, so the frames must not call them after the
    // form is gone.
    myIDCardFrame->SetRecordAddedCallback(
        [this](const QString &id, const QString &name, const QString &unit, const QString &sport) {
            AthleteFormCardRecordAdded(id, name, unit, sport);
        });
    myIDCardFrame->SetCardLinkedCallback([this](const QString &id) { AthleteFormCardLinked(id); });
    myIDCardFrame->SetDeclaredCallback([this](const QString &id) { AthleteFormCardDeclared(id); });
    myIDCardFrame->SetCardFoundCallback([this](const QString &id) { AthleteFormCardFound(id); });
    myIDCardFrame->SetReadingStoppedCallback(
        [this](TIDCard_Frame *) { AthleteFormCardReadingStopped(); });
    frrmImage1->SetPhotoSavedCallback(
        [this](const QString &id, int kind) { OnPhotoSaved(id, kind); });
    // Copies the data module's values as they stand at creation; OpenPage passes the then current
    // ones to OpenPageState again.
    SchoolID = m_dm.SchoolID;
    SchoolName = m_dm.SchoolName;
    plRemark_Athlete->hide();
    plGameResultEntry->hide();
    btnToEntry_Result->setText(QStringLiteral("切\n换\n到\n传\n统\n录\n入\n模\n式"));
}

// Stops only the card frame. The shown records and the page flags stay, since the form outlives
// its closing and is opened again.
void TFrmAthlete::FormClose() {
    myIDCardFrame->StopAndReset();
}

// Clears the id lists but not the boxes they run parallel to, so after this call a box index must
// not be used to look up an id until the lists are loaded again.
void TFrmAthlete::FormDestroy() {
    for (QStringList *list :
         {&PhotoTitleIDs,         &PhotoTitleWidths,  &PhotoTitleHeights,  &AthleteFlagIDs,
          &ScoreTypeRatios,       &ApproveStatusIDs,  &ApproveStatusNames, &TrainingFlagIDs,
          &TrainingFlagNames,     &FeedFlagIDs,       &FeedFlagNames,      &EntryGameIDs,
          &EntryGameAthleteTypes, &QuerySchoolIDs,    &SportIDs,           &ClassIDs,
          &ClassGrades,           &CourseFieldNames,  &CourseNames,        &TestTypeNos,
          &PlanGameClasses,       &PlanGameAddresses, &CoachStaffIDs,      &OutlineTypeNos})
        list->clear();
}

void TFrmAthlete::OpenPage(int userKind, const QString &staffId, int athleteType, int entryGameId,
                           const QString &baseListFilter, bool allowOpenQuery, bool canAddAthletes,
                           bool declarePage, int pageCode, int listScope) {
    const StartTabChoice start =
        OpenPageState({userKind, staffId, athleteType, entryGameId, baseListFilter, allowOpenQuery,
                       canAddAthletes, declarePage, pageCode, listScope},
                      m_dm.SchoolID, m_dm.SchoolName);
    Dirty = PageDirty;
    const std::pair<StartTab, QWidget *> tabs[] = {
        {StartTab::Guns, tabGuns},
        {StartTab::GunBuyPlan, tabGunBuyPlan},
        {StartTab::CultureEnroll, tabCultureResult_Enroll},
        {StartTab::GameResult, tabGameResult},
        {StartTab::CultureCourse, tabCultrueResult},
        {StartTab::TestResult, tabTestResult},
        {StartTab::Medical, tabMedical},
        {StartTab::OutlineResult, tabOutlineResult},
        {StartTab::Level, tabLevel},
    };
    // The double-click handler takes over the whole opening here, so no tab is chosen and no back
    // button changed by the code below.
    if (start.tab == StartTab::BatchImport) {
        plFunc_AthleteDblClick(nullptr);
        return;
    }
    // An earlier opening straight into a record tab may have hidden its way back. The entry page
    // shows these buttons again, because from here the user can reach the tabs and needs to
    // return.
    if (start.tab == StartTab::Entry) {
        setCurrentTab(tbEntry);
        for (QPushButton *back :
             {btnToEntry, btnToEntry3, btnToEntry4, btnToEntry9, btnToEntry5, btnToEntry6})
            back->show();
        return;
    }
    for (const auto &[tab, page] : tabs)
        if (tab == start.tab)
            setCurrentTab(page);
    // The button is looked up by object name, and a name that matches no child of LayoutForm
    // changes nothing.
    if (!start.hiddenBackButton.isEmpty())
        if (auto *back = LayoutForm->findChild<QPushButton *>(start.hiddenBackButton))
            back->hide();
}

void TFrmAthlete::SetBatchEditAllowed(bool allowed) {
    BatchEditAllowed = allowed;
}

void TFrmAthlete::SetSystemKind(int kind) {
    SetSystemKindState(kind);
    Dirty = PageDirty;
}

void TFrmAthlete::ApplyPageMode(QObject *sender) {
    // ListsPending lets a page through that is no longer dirty but whose lookup lists failed last
    // time; without it those lists would stay empty until the next change of page.
    if (!PageDirty && !ListsPending)
        return;
    // The class name is needed: this form overrides ReloadPage with an empty body, so an
    // unqualified call would do nothing.
    THostedForm::ReloadPage(); // counts the applications
    SetupPageForFunction(PageUserKind, AthleteType);
    // Lists that did not come back (a server away) are asked for again at the next opening.
    ListsPending =
        !LoadLookupLists(PageUserKind == 0 || PageUserKind == 21 ? QString() : UserStaffID);
    // Cleared even when a list failed to load, since ListsPending carries that case on to the next
    // opening.
    PageDirty = Dirty = false;
    Layout_InfoResize(sender);
    // These page codes load their own content and return, so they skip the coach tree and the
    // first query and leave PageQueried untouched.
    switch (PageCode) {
    case 31:
        // The athlete and the tree choices of an earlier page are dropped before the tree and the
        // results load, so that neither starts from an old selection.
        CurAthleteID.clear();
        TreeEnrollYear.clear();
        TreeGameClass.clear();
        TreeGameName.clear();
        m_dm.LoadSchoolGameResultTree(treeCoachs, SchoolID, SchoolName, TreeLeafLevel);
        mInfo_ResultGameClick(sender);
        return;
    case 41:
        LoadGunList();
        return;
    case 42:
        QueryAthleteList();
        return;
    case 43:
        LoadBuyPlanTotals();
        return;
    default:
        break;
    }
    const bool teamOrg = m_dm.OrgFuncType == 6 || SystemKind == 6;
    // A team organisation gets the coach tree instead of the first query, except for user flag 23
    // with power 0. With flag 23, power 1 loads the tree, while power 0 goes on to the switch
    // below.
    if (teamOrg && !(m_dm.UserFlag == 23 && m_dm.UserPower == 0)) {
        LoadCoachTree();
        return;
    }
    // Once the first query has run, applying the page again keeps the list the user has. Kinds
    // that load nothing return before the flag is set, so they come through here each time.
    if (PageQueried)
        return;
    switch (PageUserKind) {
    case 0:
        NewAthleteRecord();
        break;
    case 21:
        ShowAthleteInfo(UserStaffID);
        break;
    case 20:
    case 22:
    case 23:
    case 30:
        QueryAthleteList();
        break;
    default:
        return; // nothing is loaded for other kinds
    }
    PageQueried = true;
}

void TFrmAthlete::ResetPageAfterSave(int userKind, const QString &staffId) {
    ResetPageAfterSaveState(userKind, staffId);
    Dirty = PageDirty;
}

void TFrmAthlete::setCurrentTab(QWidget *tab) {
    TabControl1->setCurrentWidget(tab);
    fitListColumn(); // the tab's own width decides what the list column may keep
}

// Drops what belongs to the last login: the shown athlete, the lookup marks and the lists tied to
// a school, unit or game. The form itself stays alive, so a value left out here would still be
// there for the next user.
void TFrmAthlete::ForgetRecords() {
    PageDirty = true;
    UserStaffID.clear(); // the next opening takes its user afresh, and with it a reload
    LookupsLoaded = false;
    for (QString *text :
         {&CurAthleteID, &CurAthleteName, &CurGender, &CurUnit, &CurSport, &CurCoachEnroll,
          &CurCardNo, &CurSchoolGrade, &CurIDNumber, &CurTrainingPlace, &CurBirthYear,
          &CurScoreUnit, &CurOldUnit, &CurClassName, &CurUnitDeclare})
        text->clear();
    CurAthleteType = CurEnrollType = CurStatus = CurSchoolStatus = CurRequestID = 0;
    CurEnableFlag = CurApproveBack = CurNonLocal = CurHasIDCard = 0;
    EntryGameID = 0; // an opening without a game would keep the last login's
    // The lists of a school, unit or game of the last login; its next opening asks for its own.
    ForgetSchoolLookups();
    cmbUnitDeclare->clear();
    // The box and CultureGameIDs are emptied together because item i of the box takes its game
    // from entry i of the list.
    cmbGames->clear();
    CultureGameIDs.clear();
    frmReportSheet->ClearGrid();
}
