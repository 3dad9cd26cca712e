// The team pages' plans of a sport group: outside training plans, outside game plans and
// incoming training units, opened from the team menu or the team button panel.
#include "Uform_athlete.h"

#include "AthleteBuildKit.h"
#include "Datamodule.h"
#include "DateBoxes.h"
#include "FormEvents.h"
#include "FormKit.h"
#include "TrainingPlans.h"
#include "TwoLineList.h"
#include "platform/Dialogs.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

using namespace athleteform;
using namespace athleteform::build;

void TFrmAthlete::buildTrainingPlanTab() {
    RecordTabParts t = recordTab(TabControl1, "tabTrainingGame", "外训外赛");
    tabTrainingGame = t.tab;
    CornerButton1 = kit::button(t.tab, "CornerButton1", QStringLiteral("返回资料界面"));
    t.top->addWidget(CornerButton1);
    lbTitle_TrainingGame = kit::label(t.tab, "lbTitle_TrainingGame");
    t.top->addWidget(lbTitle_TrainingGame, 1);
    btnAdd_TrainingGame = buttonInto(t.tab, t.top, "btnAdd_TrainingGame", "添加资料");
    btnSave_TrainingGame = buttonInto(t.tab, t.top, "btnSave_TrainingGame", "保存资料");
    plTrainingGameInfo = panel(t.tab, "plTrainingGameInfo");
    edtCoachGroup = kit::edit(plTrainingGameInfo, "edtCoachGroup");
    edtTraningTeam = kit::edit(plTrainingGameInfo, "edtTraningTeam");
    edtTrainingGameName = kit::edit(plTrainingGameInfo, "edtTrainingGameName");
    edtTrainingAddress = kit::edit(plTrainingGameInfo, "edtTrainingAddress");
    cmbTraining_GameClass =
        comboBox(plTrainingGameInfo, "cmbTraining_GameClass", true, planGameClasses());
    edtTrainingStartDate =
        kit::edit(plTrainingGameInfo, "edtTrainingStartDate", QStringLiteral("yyyy-mm-dd"));
    edtTrainingEndtDate =
        kit::edit(plTrainingGameInfo, "edtTrainingEndtDate", QStringLiteral("yyyy-mm-dd"));
    edtAthleteCounts = kit::edit(plTrainingGameInfo, "edtAthleteCounts");
    detCoachCounts = kit::edit(plTrainingGameInfo, "detCoachCounts");
    detStaffCounts = kit::edit(plTrainingGameInfo, "detStaffCounts");
    edtTRainingRemark = kit::edit(plTrainingGameInfo, "edtTRainingRemark");
    fieldGrid(plTrainingGameInfo,
              {{"项目(中心)", edtCoachGroup},
               {"训练或比赛队伍", edtTraningTeam},
               {"参加赛事名称", edtTrainingGameName},
               {"训练地点", edtTrainingAddress},
               {"赛事类别", cmbTraining_GameClass},
               {"起始日期", edtTrainingStartDate},
               {"截止日期", edtTrainingEndtDate},
               {"运动员人数", edtAthleteCounts},
               {"教练人数", detCoachCounts},
               {"工作人员人数", detStaffCounts},
               {"备注或实施情况", edtTRainingRemark}},
              3, 2, TrainingPlanInputs);
    for (const auto &[input, name] :
         {std::pair{edtTrainingGameName, "lbTraiingGameName"},
          std::pair{edtTrainingAddress, "lbTrainingAddress"},
          std::pair<QLineEdit *, const char *>{nullptr, "lbTraining_GameClass"}}) {
        QWidget *buddyOf = input ? static_cast<QWidget *>(input) : cmbTraining_GameClass;
        for (QLabel *label : plTrainingGameInfo->findChildren<QLabel *>())
            if (label->buddy() == buddyOf)
                label->setObjectName(QString::fromLatin1(name));
    }
    chkFinished = kit::checkBox(plTrainingGameInfo, "chkFinished", QStringLiteral("标记已完成"));
    static_cast<QGridLayout *>(plTrainingGameInfo->layout())->addWidget(chkFinished, 3, 4);
    t.body->addWidget(plTrainingGameInfo);
    ListTrainingGame = recordList(t.tab, t.body, "ListTrainingGame", "外训外赛计划");
}

// The team page's buttons, before its list drop target.
void TFrmAthlete::buildTeamButtons() {
    auto *row = qobject_cast<QBoxLayout *>(plTeamButtons->layout());
    const std::pair<const char *, const char *> buttons[] = {
        {"gbtnTraining", "国家集训登记"},    {"Button1", "外训计划登记"},
        {"Button2", "年度赛事计划"},         {"Button3", "外来训练登记"},
        {"btnGameTraining", "备战阵容申报"}, {"Button5", "赛后休假安排"},
        {"Button6", "运动等级申报"},         {"Button7", "参赛成绩登记"}};
    int at = 0;
    for (const auto &[name, text] : buttons) {
        QPushButton *b = kit::button(plTeamButtons, name, QString::fromUtf8(text));
        row->insertWidget(at++, b);
        TeamButtons << b;
    }
    gbtnTraining = TeamButtons.constFirst();
    btnGameTraining = TeamButtons.at(4);
}

void TFrmAthlete::connectTrainingPlanTab() {
    const std::function<void()> actions[] = {
        [this] { mTraining_NationClick(gbtnTraining); },
        [this] { OpenTrainingPlans(1); },
        [this] { OpenTrainingPlans(2); },
        [this] { OpenTrainingPlans(3); },
        [this] { btnGameTrainingClick(btnGameTraining); },
        [] { platform::Dialogs::instance().information(QStringLiteral("暂未提供")); },
        [this] { mRequest_AthleteLevelClick(nullptr); },
        [this] { mInfo_ResultGameClick(nullptr); }};
    for (int i = 0; i < TeamButtons.size(); ++i)
        views::onUserClick(TeamButtons.at(i), this, actions[i]);
    for (QAction *item : {mTraining_Out, mGame_Out, mTraining_From}) {
        const int kind = item == mTraining_Out ? 1 : item == mGame_Out ? 2 : 3;
        connect(item, &QAction::triggered, this, [this, kind] { OpenTrainingPlans(kind); });
    }
    connect(pmTeamManage, &QMenu::aboutToShow, this, [this] { pmTeamManagePopup(pmTeamManage); });
    connect(mSportLevel, &QAction::triggered, this,
            [this] { mRequest_AthleteLevelClick(mSportLevel); });
    connect(mAthlete_GameResult, &QAction::triggered, this,
            [this] { mInfo_ResultGameClick(mAthlete_GameResult); });
    connect(mVactionRequest, &QAction::triggered, this,
            [] { platform::Dialogs::instance().information(QStringLiteral("暂未提供")); });
    views::onUserClick(btnAdd_TrainingGame, this,
                       [this] { btnAdd_TrainingGameClick(btnAdd_TrainingGame); });
    views::onUserClick(btnSave_TrainingGame, this,
                       [this] { btnSave_TrainingGameClick(btnSave_TrainingGame); });
    views::onUserClick(chkFinished, this, [this] { trainingPlanChanged(); });
    onInputsChanged(TrainingPlanInputs, this, [this](QComboBox *) { trainingPlanChanged(); });
    views::onEditDone(edtTrainingGameName, this, [this] {
        if (cmbTraining_GameClass->currentText().isEmpty() && cmbTraining_GameClass->isEnabled())
            cmbTraining_GameClass->setEditText(gameClassFor(edtTrainingGameName->text().trimmed()));
    });
    for (QLineEdit *edit : plTrainingGameInfo->findChildren<QLineEdit *>())
        if (trainingPlanEnterTarget(edit))
            connect(edit, &QLineEdit::returnPressed, this,
                    [this, edit] { trainingPlanEnterTarget(edit)->setFocus(); });
    connect(ListTrainingGame, &QListWidget::itemClicked, this,
            [this] { ListTrainingGameItemClick(ListTrainingGame->SelectedRow()); });
}

QWidget *TFrmAthlete::trainingPlanEnterTarget(const QWidget *from) const {
    const auto enabledOr = [this](QWidget *first, QWidget *other) {
        return first->isEnabledTo(plTrainingGameInfo) ? first : other;
    };
    // Enter in the start date skips the end date, which is often left as it is.
    const std::pair<const QWidget *, QWidget *> order[] = {
        {edtTraningTeam, enabledOr(edtTrainingGameName, edtTrainingAddress)},
        {edtTrainingGameName, enabledOr(edtTrainingAddress, edtTrainingStartDate)},
        {edtTrainingAddress, edtTrainingStartDate},
        {edtTrainingStartDate, edtAthleteCounts},
        {edtTrainingEndtDate, edtAthleteCounts},
        {edtAthleteCounts, detCoachCounts},
        {detCoachCounts, detStaffCounts},
        {detStaffCounts, edtTRainingRemark},
        {edtTRainingRemark, btnSave_TrainingGame}};
    for (const auto &[input, next] : order)
        if (input == from)
            return next;
    return nullptr;
}

void TFrmAthlete::trainingPlanChanged() {
    TrainingPlanModified = true;
    btnSave_TrainingGame->setEnabled(true);
    btnAdd_TrainingGame->setEnabled(false);
}

void TFrmAthlete::ClearTrainingPlanForm() {
    clearInputs(TrainingPlanInputs);
    chkFinished->setChecked(false);
}

void TFrmAthlete::OpenTrainingPlans(int kind) {
    const TrainingPlanKindView *view = trainingPlanKind(kind);
    if (!view)
        return;
    if (TabControl1->currentWidget() != tabTrainingGame)
        setCurrentTab(tabTrainingGame);
    TrainingPlanKind = kind;
    btnAdd_TrainingGame->setEnabled(kind != 2 || PageAccess == 3);
    btnSave_TrainingGame->setEnabled(false);
    const auto label = [this](const char *name) {
        return plTrainingGameInfo->findChild<QLabel *>(QString::fromLatin1(name));
    };
    label("lbTraiingGameName")->setText(QString::fromUtf8(view->gameNameLabel));
    edtTrainingGameName->setEnabled(*view->gameNameLabel != 0);
    label("lbTrainingAddress")->setText(QString::fromUtf8(view->addressLabel));
    edtTrainingAddress->setEnabled(*view->addressLabel != 0);
    label("lbTraining_GameClass")->setText(QString::fromUtf8(view->classLabel));
    label("lbTraining_GameClass")->setEnabled(*view->classLabel != 0);
    chkFinished->setVisible(view->finishedShown);
    plTrainingGameInfo->setEnabled(false);
    TrainingPlanModified = false;
    ClearTrainingPlanForm();
    if (!GroupSport.isEmpty())
        LoadTrainingPlans(kind, GroupSport, QString());
}

void TFrmAthlete::LoadTrainingPlans(int planKind, const QString &group, const QString &) {
    if (group.isEmpty())
        return;
    TrainingPlanID = -1;
    ListTrainingGame->setUpdatesEnabled(false);
    ListTrainingGame->clear();
    const auto answer = m_dm.CallApp(QStringLiteral("APP_School_Get_TrainingPlan"),
                                     trainingPlanListParams(m_dm.OrgID, SchoolID, planKind, group));
    QString message;
    const int count = answer ? m_dm.GetResultCountEx(answer, message) : 0;
    for (int i = 0; i < count; ++i)
        addRecordRow(ListTrainingGame, trainingPlanRow([this, &answer, i](const QString &c) {
                         return m_dm.GetResultText(answer, i, c);
                     }));
    ListTrainingGame->setUpdatesEnabled(true);
    btnAdd_TrainingGame->setEnabled(PageAccess == 3);
    if (const TrainingPlanKindView *view = trainingPlanKind(planKind))
        lbTitle_TrainingGame->setText(group + QString::fromUtf8(view->titleSuffix));
}

void TFrmAthlete::ListTrainingGameItemClick(TTwoLineListItem *item) {
    if (!item)
        return;
    if (TrainingPlanModified && btnSave_TrainingGame->isEnabled()) {
        platform::Dialogs::instance().information(QStringLiteral("请先保存已修改信息！"));
        return;
    }
    TrainingPlanID = item->DataValue(QStringLiteral("planid")).toInt();
    const std::pair<QLineEdit *, const char *> fields[] = {
        {edtCoachGroup, "groupsport"},       {edtTraningTeam, "teamname"},
        {edtTrainingGameName, "gamename"},   {edtTrainingAddress, "address"},
        {edtTrainingStartDate, "startdate"}, {edtTrainingEndtDate, "enddate"},
        {edtAthleteCounts, "counts1"},       {detCoachCounts, "counts2"},
        {detStaffCounts, "counts3"},         {edtTRainingRemark, "remark"}};
    const bool editing = PageAccess == 3;
    for (const auto &[edit, key] : fields) {
        edit->setText(item->DataValue(QString::fromLatin1(key)));
        edit->setReadOnly(!editing);
    }
    cmbTraining_GameClass->setEditText(item->DataValue(QStringLiteral("gameclass")));
    chkFinished->setChecked(item->DataValue(QStringLiteral("isfinished")) != u"0");
    btnSave_TrainingGame->setEnabled(false);
    for (QWidget *w : {static_cast<QWidget *>(chkFinished),
                       static_cast<QWidget *>(btnAdd_TrainingGame), plTrainingGameInfo})
        w->setEnabled(editing);
    TrainingPlanModified = false;
}

void TFrmAthlete::btnAdd_TrainingGameClick(QObject *) {
    TrainingPlanID = -1;
    ClearTrainingPlanForm();
    edtCoachGroup->setText(GroupSport);
    btnAdd_TrainingGame->setEnabled(false);
    btnSave_TrainingGame->setEnabled(false);
    plTrainingGameInfo->setEnabled(true);
    edtCoachGroup->setEnabled(GroupSport.isEmpty());
    edtTraningTeam->setFocus();
    TrainingPlanModified = false;
}

void TFrmAthlete::btnSave_TrainingGameClick(QObject *) {
    if (GroupSport.isEmpty())
        return;
    if (views::datesRefused({edtTrainingStartDate, edtTrainingEndtDate}))
        return;
    m_dm.RefreshFunctionPass();
    const TrainingPlanFields f{edtCoachGroup->text(),
                               edtTraningTeam->text(),
                               edtTrainingGameName->text(),
                               edtTrainingAddress->text(),
                               cmbTraining_GameClass->currentText(),
                               edtTrainingStartDate->text(),
                               edtTrainingEndtDate->text(),
                               edtAthleteCounts->text(),
                               detCoachCounts->text(),
                               detStaffCounts->text(),
                               edtTRainingRemark->text(),
                               chkFinished->isChecked()};
    const JsonValue body = trainingPlanBody(m_dm.OrgID, SchoolID, TrainingPlanKind, TrainingPlanID,
                                            f, m_dm.FunctionPass);
    if (!m_dm.CallAppPost(QStringLiteral("APP_School_Set_TrainingPlan"), m_dm.StaffID, &body)) {
        platform::Dialogs::instance().information(m_dm.GetLastErrorText());
        return;
    }
    btnSave_TrainingGame->setEnabled(false);
    btnAdd_TrainingGame->setEnabled(true);
    TrainingPlanModified = false;
    LoadTrainingPlans(TrainingPlanKind, GroupSport, QString());
    // Locked until a record click or Add, so a second save cannot add the plan again.
    plTrainingGameInfo->setEnabled(false);
}

// The team menu's work entries; its print entries follow (buildReportMenus). Entries of pages
// not built yet stay hidden.
void TFrmAthlete::buildTeamMenu() {
    const auto item = [this](const char *name, const char *text) {
        QAction *a = pmTeamManage->addAction(QString::fromUtf8(text));
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    mSportLevel = item("mSportLevel", "运动等级申报");
    mGameDeclare = item("mGameDeclare", "备战阵容申报");
    mTraining_Nation = item("mTraining_Nation", "国家队集训登记");
    mTraining_Out = item("mTraining_Out", "外训计划登记");
    mGame_Out = item("mGame_Out", "年度赛事计划登记");
    mTraining_From = item("mTraining_From", "外来训练单位登记");
    mVactionRequest = item("mVactionRequest", "赛后调整休假安排");
    mAthlete_GameResult = item("mAthlete_GameResult", "运动员参赛成绩登记");
    TeamWorkEntries = {mSportLevel,    mGameDeclare,    mTraining_Nation, mTraining_Out,
                       mTraining_From, mVactionRequest, mGame_Out,        mAthlete_GameResult};
}

// The work entries show for sports schools (organisation kind 6) off the team page, whose
// button panel offers them instead; in query mode they need the full power.
void TFrmAthlete::pmTeamManagePopup(QObject *) {
    const bool shown = m_dm.OrgFuncType == 6 && PageCode != 35;
    const bool enabled = !(PageAccess == 4 && m_dm.UserPower < 9);
    for (QAction *entry : TeamWorkEntries) {
        entry->setVisible(shown);
        entry->setEnabled(enabled);
    }
}

void TFrmAthlete::btnTeamManageClick(QObject *) {
    pmTeamManagePopup(pmTeamManage);
    LastPopupMenu = pmTeamManage;
    popupMenu(pmTeamManage, btnTeamManage, 40, 20);
}
