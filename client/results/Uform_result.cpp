/*
 * Builds the results form, gives it its start state and clears it between logins. The constructor
 * keys both service clients, builds the tabs, wires the events and ends with FormCreate, which
 * works on the finished controls. Hiding and closing stop the school-score timer and the card
 * reader; ForgetRecords closes first and then empties the state that the page's entry points
 * share. FrmResult points to the form constructed last until that form is destroyed.
 */
#include "Uform_result.h"

#include "Datamodule.h"
#include "DropTarget.h"
#include "EventBinding.h"
#include "Frame_stringgrid.h"
#include "Idcardfmx.h"
#include "ResultDateBoxes.h"
#include "ScheduleTreeView.h"
#include "shared/vrs/Vrs_function.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

TFrmResult *FrmResult = nullptr;

TFrmResult::TFrmResult(TDM &dm, QWidget *parent)
    : THostedForm(dm, "FrmResult", QStringLiteral("赛事成绩"), parent),
      ArrangeClient(std::make_unique<TSQLServerFunc>()),
      InfoClient(std::make_unique<TSQLServerFunc>()) {
    FrmResult = this;
    // Both clients hold their keys before a tab is built or an event wired, so no handler can meet
    // a client without them.
    for (TSQLServerFunc *client : {ArrangeClient.get(), InfoClient.get()}) {
        client->SetSignKey(m_dm.GetSignKey());
        client->SetCipherKey(m_dm.GetCipherKey());
    }
    TabControl1 = new QTabWidget(LayoutForm);
    TabControl1->setObjectName(QStringLiteral("TabControl1"));
    // One page at a time: the entry points choose the tab, the user does not.
    TabControl1->tabBar()->hide();
    TabControl1->setDocumentMode(true);
    PageBody->addWidget(TabControl1, 1);
    BuildTopBar();
    BuildResultDocTab();
    BuildOnSiteTab();
    BuildVerifyTab();
    BuildNoticeTab();
    BuildCoachPlanTab();
    BuildCommonDocTab();
    views::holdDates(this, resultform::resultDateBoxes());
    ConnectOnSite();
    InstallLiveEntry();
    // Bound after the Build calls because FormHide uses the timer and the tick box without a null
    // check.
    bind::onEvent(LayoutForm, QEvent::Hide, [this] { FormHide(); });
    bind::onEvent(TabControl1, QEvent::Resize, [this] { TabControl1Resize(); });
    // Has to come last: the control pointers FormCreate uses start as null in the header and are
    // set while the tabs are built.
    FormCreate();
}

TFrmResult::~TFrmResult() {
    FormDestroy();
    // A form constructed later may have taken the pointer over; then it is left alone.
    if (FrmResult == this)
        FrmResult = nullptr;
}

void TFrmResult::FormCreate() {
    const TImageList &icons = m_dm.ImageList1;
    RectBtClose->setIcon(icons.Icon(QStringLiteral("close")));
    btnOpen_Notice->setIcon(icons.Icon(QStringLiteral("open")));
    btnOpen_CoachPlan->setIcon(icons.Icon(QStringLiteral("open")));
    btnMatchFinger->setIcon(icons.Icon(QStringLiteral("finger")));
    btnIDCardQuery->setIcon(icons.Icon(QStringLiteral("card")));
    plQueryGame->hide();
    plFaceMatch->hide();
    TabControl1->setCurrentWidget(tabResultDoc);
    rdOrderCoach->setChecked(true);
    raOrderYearMonth->setChecked(false);
    lbTarget2_Title->setText(QStringLiteral(
        "成绩文档命名规则：\r赛事项目(大项性别年龄组小项)及文档类别(秩序单成绩公告名次"
        "公告)-赛程或场次标识(预赛决赛)-比赛日期-比赛时间.PDF"));
    lbTarget1_Title->setText(QStringLiteral("未选定日程项"));
    dtResultDoc2->setEnabled(false);
    TimerSchoolScore->stop();
    chkAutoSchoolScore->hide();
    lbStaffGroupNo->hide();
    PageKind = 0;
}

void TFrmResult::FormHide() {
    // The untick is not blocked, so its change signal still goes out; the explicit stop ends the
    // timer whatever a handler does.
    if (TimerSchoolScore->isActive()) {
        chkAutoSchoolScore->setChecked(false);
        TimerSchoolScore->stop();
    }
    if (myIDCardFrame && myIDCardFrame->IsReading())
        myIDCardFrame->StopAndReset();
}

// The page lives for the whole run inside the main window, so closing only stops what runs.
void TFrmResult::FormClose() {
    // Unlike FormHide, this leaves the tick box unchanged; ForgetRecords unticks it separately.
    if (TimerSchoolScore->isActive())
        TimerSchoolScore->stop();
    if (myIDCardFrame)
        myIDCardFrame->StopAndReset();
}

void TFrmResult::closeEvent(QCloseEvent *event) {
    FormClose();
    event->accept();
}

void TFrmResult::ForgetRecords() {
    FormClose(); // the school-score timer and the card reader worked for the last login
    {
        // Blocked so that the untick runs no change handler for the login being dropped.
        const QSignalBlocker quiet(chkAutoSchoolScore);
        chkAutoSchoolScore->setChecked(false);
    }
    // Every opening then starts afresh: its game chooser, its client's login, its node.
    PageKind = 0;
    DocPageLogin.clear();
    // The resting values differ by field and match the header's initial ones: -1 for the entry
    // game, 0 for the live game.
    EntryGameID = -1;
    LiveGameID = 0;
    LiveJudgePower = -1;
    for (QString *text :
         {&EntryGameName,      &LiveGameName,      &LiveSportName,     &LiveSportID,
          &LiveSportEnroll,    &LiveEditorSportID, &DocSportName,      &DocSportID,
          &DocNodeOrgID,       &DocNodeGameID,     &DocNodeSportID,    &DocNodeSportName,
          &DocNodeEventID,     &DocNodeGameDate,   &DocNodeEventTitle, &SelectedDocOrgID,
          &SelectedDocSportID, &SelectedListDocID, &PlanStaffID,       &PlanSchoolID,
          &PlanCoachName,      &CoachPlanSchoolID, &VerifySport})
        text->clear();
    // These lists are matched to chooser items by index, so they are emptied together with the
    // boxes below; clearing one side alone would pair an item with the wrong id.
    for (QStringList *list : {&GameIDs, &GameOrgIDs, &GameWebAddresses, &GameSportIDs})
        list->clear();
    EditorSportID = EditorScheduleID = QStringLiteral("XX");
    DocNodeScheduleID = SelectedDocGameID = SelectedDocScheduleID = SelectedDocType =
        QStringLiteral("-1");
    DocScheduleID = PlanDocType = -1;
    SelectedDocStatus = SelectedDocHasRecord = 0;
    GameHasAwardEvents = GameNeedsSchoolScore = GameNeedsCountyScore = false;
    // Clearing a filled box changes its current index; the blocker keeps that from reaching
    // handlers while the state is half cleared.
    for (QComboBox *box : {cmbEntryGame, cmbGameSport, cmbGameSport_VRS, cmbSport_Athlete}) {
        const QSignalBlocker quiet(box);
        box->clear();
    }
    // Dropped before the tree is emptied, so nothing run by the next two calls can reach a node of
    // the last login through it.
    ClickedNode = nullptr;
    ResetNodeState();
    treeSchedlues->clear();
    ResultGrid_VRS->ClearGrid();
    ClearVerifyAthlete();
    FingerFailCount = 0;
    lbNoticeCounts->clear();
    // Blocked so that emptying a remark does not count as the user editing it.
    for (QPlainTextEdit *remark : {edtRemark_Technical, edtRemark_Medical, edtRemark_Manage}) {
        const QSignalBlocker quiet(remark);
        remark->clear();
    }
}

// Both pointers are null afterwards, and a second call does nothing. The destructor runs this
// before the base class and the child widgets go.
void TFrmResult::FormDestroy() {
    InfoClient.reset();
    ArrangeClient.reset();
}
