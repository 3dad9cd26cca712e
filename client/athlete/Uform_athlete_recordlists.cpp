// The record lists' common handling: the delete menu and its dispatcher, the mouse position
// the menus open at, and the two record menus of the detail page's "关联资料" button.
#include "Uform_athlete.h"

#include "Datamodule.h"
#include "EventBinding.h"
#include "FitnessUser.h"
#include "RecordLists.h"
#include "RowChoice.h"
#include "TwoLineList.h"
#include "platform/Dialogs.h"
#include "update/ClassicModuleHost.h"
#include "update/ModuleCalls.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

using namespace athleteform;

namespace {

// The object name matters as much as the text: SchoolMenuAction() finds an action by it later.
QAction *menuItem(QMenu *menu, const char *name, const QString &text) {
    QAction *a = menu->addAction(text);
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

QAction *separator(QMenu *menu, const char *name) {
    QAction *a = menu->addSeparator();
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

} // namespace

// Must run before connectRecordMenus(), which uses the actions created here. The menus are
// children of the form and are deleted with it.
void TFrmAthlete::buildRecordMenus() {
    pmDeleteList = new QMenu(this);
    pmDeleteList->setObjectName(QStringLiteral("pmDeleteList"));
    mDeleteListItem =
        menuItem(pmDeleteList, "mDeleteListItem", QStringLiteral("删除记录或关联或解除关联"));
    // The action carries the code of the list it will act on. It starts with NoRecordList and is
    // overwritten by StoreListCode() when a list is entered or its menu is asked for.
    mDeleteListItem->setData(int(NoRecordList));

    pmInfoEntry_School = new QMenu(this);
    pmInfoEntry_School->setObjectName(QStringLiteral("pmInfoEntry_School"));
    // The fitness entry stands apart, below the first separator.
    for (const SchoolMenuItem &item : schoolMenuItems())
        if (qstrcmp(item.name, "mAthleteFitness_School") != 0)
            menuItem(pmInfoEntry_School, item.name, QString::fromUtf8(item.text));
    separator(pmInfoEntry_School, "MenuItem28");
    menuItem(pmInfoEntry_School, "mAthleteFitness_School",
             QStringLiteral("年度赛事体能测试成绩管理"));
    mBreaker_Info_1 = separator(pmInfoEntry_School, "mBreaker_Info_1");
    mAthleteImport =
        menuItem(pmInfoEntry_School, "mAthleteImport", QStringLiteral("批量导入运动员资料"));
    // This action was created in the loop over schoolMenuItems(), so it is looked up by name, and
    // only after that loop has run.
    mInfo_AthleteMedical = SchoolMenuAction("mInfo_AthleteMedical");

    pmInfoEntry_Enroll = new QMenu(this);
    pmInfoEntry_Enroll->setObjectName(QStringLiteral("pmInfoEntry_Enroll"));
    mInfo_Fitness =
        menuItem(pmInfoEntry_Enroll, "mInfo_Fitness", QStringLiteral("年度赛事体能测试成绩管理"));
    mInfo_Culture =
        menuItem(pmInfoEntry_Enroll, "mInfo_Culture", QStringLiteral("年度赛事文化测试成绩管理"));
    separator(pmInfoEntry_Enroll, "MenuItem30");
    mAthleteImport2 =
        menuItem(pmInfoEntry_Enroll, "mAthleteImport2", QStringLiteral("批量导入运动员资料"));
}

// Gives null for a name that is not in the menu. The popup handlers use the result without a test,
// so each name they pass must belong to an item built in buildRecordMenus().
QAction *TFrmAthlete::SchoolMenuAction(const char *name) const {
    return pmInfoEntry_School->findChild<QAction *>(QString::fromLatin1(name),
                                                    Qt::FindDirectChildrenOnly);
}

void TFrmAthlete::connectRecordMenus() {
    using Handler = void (TFrmAthlete::*)(QObject *);
    // The handlers expect a sender, so the lambda passes the action itself and drops the signal's
    // checked argument.
    auto bindItem = [this](QAction *item, Handler handler) {
        connect(item, &QAction::triggered, this, [this, item, handler] { (this->*handler)(item); });
    };
    bindItem(mDeleteListItem, &TFrmAthlete::mDeleteListItemClick);
    // The names must match the object names given in buildRecordMenus(). The fitness entry shares
    // its handler with the entry of the enrolment menu.
    const std::pair<const char *, Handler> school[] = {
        {"mInfo_ResultTest", &TFrmAthlete::mInfo_ResultTestClick},
        {"mInfo_ResultLevel", &TFrmAthlete::mInfo_ResultLevelClick},
        {"mInfo_ResultCulture", &TFrmAthlete::mInfo_ResultCultureClick},
        {"mInfo_ResultGame", &TFrmAthlete::mInfo_ResultGameClick},
        {"mInfo_AthleteLevel", &TFrmAthlete::mInfo_AthleteLevelClick},
        {"mRequest_AthleteLevel", &TFrmAthlete::mRequest_AthleteLevelClick},
        {"mInfo_AthleteResume", &TFrmAthlete::mInfo_AthleteResumeClick},
        {"mInfo_AthleteFamily", &TFrmAthlete::mInfo_AthleteFamilyClick},
        {"mInfo_AthleteMedical", &TFrmAthlete::mInfo_AthleteMedicalClick},
        {"mAthleteFitness_School", &TFrmAthlete::mInfo_FitnessClick},
    };
    // With a misspelt name the lookup gives null and Qt only logs a warning, leaving that menu
    // entry without effect.
    for (const auto &[name, handler] : school)
        bindItem(SchoolMenuAction(name), handler);
    bindItem(mAthleteImport, &TFrmAthlete::plFunc_AthleteDblClick);
    bindItem(mInfo_Fitness, &TFrmAthlete::mInfo_FitnessClick);
    bindItem(mInfo_Culture, &TFrmAthlete::mInfo_CultureClick);
    bindItem(mAthleteImport2, &TFrmAthlete::plFunc_AthleteDblClick);
    // aboutToShow comes before the menu is drawn, so visibility and enabling are worked out afresh
    // at each opening.
    connect(pmInfoEntry_School, &QMenu::aboutToShow, this,
            [this] { pmInfoEntry_SchoolPopup(pmInfoEntry_School); });
    connect(pmInfoEntry_Enroll, &QMenu::aboutToShow, this,
            [this] { pmInfoEntry_EnrollPopup(pmInfoEntry_Enroll); });
}

// ---- The record lists' handlers.

void TFrmAthlete::bindRecordList(TTwoLineList *list, std::function<int()> code, bool enter,
                                 bool doubleClick) {
    // Without tracking, Qt reports moves only while a button is held, and the stored position
    // would be out of date when a row's button opens the menu.
    list->viewport()->setMouseTracking(true);
    bind::onEvent(list->viewport(), QEvent::MouseMove, [this](QEvent *event) {
        const QPointF at = static_cast<QMouseEvent *>(event)->position();
        ListMouseX = int(at.x()); // truncated toward zero
        ListMouseY = int(at.y());
    });
    // The code is asked for when the event arrives, not when the list is bound, because one list
    // changes its code while the form is in use.
    if (enter)
        bind::onFocusIn(list, [this, code] { StoreListCode(code()); });
    // The row whose button or menu is asked for is chosen first, as a click on it would choose it:
    // the delete and the links act on the chosen row. A row that keeps the choice (a medical text
    // that could not be saved) gets no menu.
    connect(list, &TTwoLineList::buttonClicked, this, [this, list, code](TTwoLineListItem *item) {
        if (views::chooseRow(list, item))
            RecordListButtonClick(list, code());
    });
    // No row is chosen here: the clicks of the double click have already been handled by the list.
    // The menu opens at the last tracked mouse position.
    if (doubleClick)
        connect(list, &QListWidget::itemDoubleClicked, this,
                [this, list, code] { RecordListButtonClick(list, code()); });
    // A right click asks the list's own menu: the list's code first, then the same rules.
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list, &QWidget::customContextMenuRequested, this, [this, list, code](QPoint at) {
        // For a scroll area the signal gives viewport coordinates, which is what itemAt() and the
        // popup's viewport anchor both expect. Below the last row the item is null, and the rules
        // are asked without choosing a row.
        QListWidgetItem *item = list->itemAt(at);
        if (item && !views::chooseRow(list, item))
            return;
        ListMouseX = at.x();
        ListMouseY = at.y();
        RecordListButtonClick(list, code());
    });
}

void TFrmAthlete::connectRecordLists() {
    // Wraps a constant code in a function, so that lists with a fixed code and the list with a
    // changing one are bound the same way.
    auto fixed = [](int code) { return [code] { return code; }; };
    bindRecordList(ListTestResult, fixed(TestResultList));
    bindRecordList(ListOutlineReuslt, fixed(OutlineResultList));
    bindRecordList(ListResult, fixed(GameResultList), true, false);
    bindRecordList(ListCulture, fixed(CultureCourseList));
    bindRecordList(ListCulture_Enroll, fixed(EnrollCultureList));
    // Focus does not store the code of this list; its button or a right click does so through
    // RecordListButtonClick().
    bindRecordList(ListMedical, fixed(MedicalList), false, false);
    bindRecordList(ListLevel, fixed(LevelList));
    bindRecordList(ListFamily, fixed(FamilyList));
    bindRecordList(ListResume, fixed(ResumeList), true, false);
    // This list shows one of several plan kinds, so its code is derived from TrainingPlanKind at
    // the moment of the event.
    bindRecordList(ListTrainingGame, [this] { return trainingPlanListCode(TrainingPlanKind); });
    bindRecordList(ListTraining, fixed(NationalTrainingList), false, true);
    bindRecordList(listGameTraining, fixed(GameLineupList), false, true);
}

void TFrmAthlete::StoreListCode(int code) {
    mDeleteListItem->setData(code);
}

// The code is stored before the rules are asked, so the action points to this list even when no
// menu opens.
void TFrmAthlete::RecordListButtonClick(TTwoLineList *list, int code) {
    StoreListCode(code);
    if (recordMenuOpens(code, recordListState()))
        popupMenu(pmDeleteList, list->viewport(), ListMouseX, ListMouseY);
}

// Copies what the rules need from the form and the data module, so one call of the dispatcher
// judges the gate and the plan by the same values.
RecordListState TFrmAthlete::recordListState() const {
    RecordListState s;
    s.pageAccess = PageAccess;
    s.pageCode = PageCode;
    s.athleteId = CurAthleteID;
    s.trainingAthleteId = TrainingAthleteID;
    s.userFlag = m_dm.UserFlag;
    s.userPower = m_dm.UserPower;
    s.schoolOnly = m_dm.SchoolOnlyMode;
    s.linkMode = ResultLinkMode == 1;
    s.orgId = m_dm.OrgID;
    s.staffId = m_dm.StaffID;
    s.functionPass = m_dm.FunctionPass;
    return s;
}

// The way back from a code to its list, matching the bindings in connectRecordLists(). A new list
// needs an entry in both, and in ReloadRecordList().
TTwoLineList *TFrmAthlete::RecordList(int code) const {
    switch (code) {
    case TestResultList:
        return ListTestResult;
    case OutlineResultList:
        return ListOutlineReuslt;
    case GameResultList:
        return ListResult;
    case CultureCourseList:
        return ListCulture;
    case EnrollCultureList:
        return ListCulture_Enroll;
    case MedicalList:
        return ListMedical;
    case LevelList:
        return ListLevel;
    case FamilyList:
        return ListFamily;
    case ResumeList:
        return ListResume;
    // Three codes share one list widget; only the code tells which kind of plan the rows are.
    case OutsideTrainingList:
    case OutsideGameList:
    case IncomingUnitList:
        return ListTrainingGame;
    case NationalTrainingList:
        return ListTraining;
    case GameLineupList:
        return listGameTraining;
    default:
        // The dispatcher takes null as "no row selected".
        return nullptr;
    }
}

// ---- The dispatcher.

void TFrmAthlete::mDeleteListItemClick(QObject *) {
    const int code = mDeleteListItem->data().toInt();
    TTwoLineList *list = RecordList(code);
    TTwoLineListItem *item = list ? list->SelectedRow() : nullptr;
    const RecordListState state = recordListState();
    // The gate is judged before the missing row, so a refusal is told even when nothing is
    // selected. A closed gate ends without a message.
    const RecordGate gate = recordGate(code, state);
    if (!gate.open)
        return;
    if (!gate.refusal.isEmpty()) {
        platform::Dialogs::instance().information(gate.refusal);
        return;
    }
    // The plan reads the row through a lambda that dereferences it, so a missing row must end
    // here.
    if (!item)
        return;
    // The rules get a reading function instead of the list item, so they can ask for the values
    // they need without knowing the widget. They only describe the change; nothing is executed
    // yet.
    const RecordPlan plan = planRecordChange(
        code, [item](const QString &key) { return item->DataValue(key); }, state);
    if (!plan.act)
        return;
    if (!plan.refusal.isEmpty()) {
        platform::Dialogs::instance().information(plan.refusal);
        return;
    }
    // A plan without a question runs at once. Otherwise any answer but Yes leaves before the first
    // step.
    if (!plan.question.isEmpty() && m_dm.ConfirmYesNo(plan.question) != platform::Dialogs::Yes)
        return;
    const bool done = runRecordSteps(plan.steps);
    if (!plan.reload) {
        // After a failed step the row keeps its old type and button text, so it does not show a
        // link that was not stored.
        if (done) { // a link or unlink changes the row only
            item->SetDataValue(QStringLiteral("resulttype"), plan.newResultType);
            item->SetButtonText(plan.newButtonText);
        }
        return;
    }
    // A server function that did not answer leaves the list as it is; a statement the server
    // refused was reported, and the reload shows the record still there.
    if (!done && !plan.steps.isEmpty() && plan.steps.constFirst().kind == RecordStep::Call)
        return;
    // The sport name is read from the row before the reload starts, because the reload may replace
    // the row. Only the game line-up uses it.
    ReloadRecordList(code, item->DataValue(QStringLiteral("sportname")));
}

bool TFrmAthlete::runRecordSteps(const QList<RecordStep> &steps) {
    for (const RecordStep &step : steps) {
        // The two kinds report failure differently: a statement by a negative result, so that zero
        // affected rows still counts as success, and a server function by a null answer.
        const bool ok = step.kind == RecordStep::Sql
                            ? m_dm.ExecSql(step.text) >= 0
                            : m_dm.CallApp(step.text, step.params) != nullptr;
        if (!ok) {
            platform::Dialogs::instance().information(m_dm.GetLastErrorText());
            // Steps that ran before the failing one are not undone here.
            return false; // the next statement runs only after this one succeeded
        }
    }
    return true;
}

// Fetches the list again from its source instead of removing the row, so what is shown is what the
// server now holds.
void TFrmAthlete::ReloadRecordList(int code, const QString &sportName) {
    switch (code) {
    case TestResultList:
        LoadTestResults(CurAthleteID);
        break;
    case OutlineResultList:
        LoadOutlineResults(CurAthleteID);
        break;
    case GameResultList:
        // On this page the rows come by way of the coach tree, so its click handler does the
        // reload.
        if (PageCode == 31)
            treeCoachsClick(nullptr);
        else
            ReloadGameResults(CurAthleteID);
        // Both ways of reloading end with the coach's save button disabled and the memo mark
        // cleared.
        btnSaveCoach->setEnabled(false);
        CoachMemoEntered = false;
        break;
    case CultureCourseList:
        LoadCultureResults(CurAthleteID);
        break;
    case EnrollCultureList:
        LoadEnrollCultureResults(CurAthleteID);
        break;
    case MedicalList:
        LoadMedicalList(CurAthleteID);
        break;
    case LevelList:
        LoadLevelList(CurAthleteID);
        break;
    case FamilyList:
        LoadFamilyList(CurAthleteID);
        break;
    case ResumeList:
        LoadResumeList(CurAthleteID);
        break;
    case OutsideTrainingList:
    case OutsideGameList:
    case IncomingUnitList:
        // The kind comes from TrainingPlanKind and not from the code, so the three plan codes need
        // no branches of their own.
        LoadTrainingPlans(TrainingPlanKind, GroupSport, QString());
        break;
    case GameLineupList:
        LoadGameLineup(sportName, m_dm.EnrollYear);
        break;
    case NationalTrainingList:
        LoadTrainingList(TrainingType, GroupSport, QString());
        break;
    default:
        break;
    }
}

// ---- The record menus.

void TFrmAthlete::btnInfoEntryClick(QObject *) {
    // Any other mode opens no menu.
    if (InfoEntryMode == 1)
        popupMenu(pmInfoEntry_Enroll, btnInfoEntry, 40, 20);
    else if (InfoEntryMode == 2)
        popupMenu(pmInfoEntry_School, btnInfoEntry, 40, 20);
}

// Visibility follows the kind of organisation and enabling follows the user's rights. The two are
// set separately, so a visible item can still be disabled.
void TFrmAthlete::pmInfoEntry_SchoolPopup(QObject *) {
    const bool sportsSchool = m_dm.OrgFuncType == 6;
    for (const QString &name : sportsSchoolHiddenItems())
        SchoolMenuAction(name.toLatin1().constData())->setVisible(!sportsSchool);
    SchoolMenuAction("mRequest_AthleteLevel")->setVisible(sportsSchool);
    const QStringList enabled = enabledSchoolMenuItems(PageUserKind, m_dm.UserPower);
    // Each item is set either way, so nothing is left over from an earlier opening with other
    // rights.
    for (const SchoolMenuItem &item : schoolMenuItems())
        SchoolMenuAction(item.name)->setEnabled(enabled.contains(QLatin1String(item.name)));
}

void TFrmAthlete::pmInfoEntry_EnrollPopup(QObject *) {
    const bool team = m_dm.OrgFuncType == 6 || SystemKind == 6;
    SchoolMenuAction("mAthleteFitness_School")->setVisible(!team);
    SchoolMenuAction("mInfo_AthleteLevel")->setVisible(!team);
    mBreaker_Info_1->setVisible(!team);
    SchoolMenuAction("mRequest_AthleteLevel")->setVisible(team);
}

// ---- The annual-game fitness page of the registration-control module.

void TFrmAthlete::mInfo_FitnessClick(QObject *) {
    if (ListAthletes->count() == 0)
        return;
    // The page is asked for all listed athletes, not just the selected one; the selected one goes
    // along separately as athleteId.
    QStringList ids;
    for (int i = 0; i < ListAthletes->count(); ++i)
        ids << ListAthletes->Row(i)->DataValue(QStringLiteral("athleteid"));
    if (!EnrollModule)
        return;
    // The loader is an optional callback, so it is tested before the call. Loading can also fail,
    // hence the second IsLoaded() test.
    if (!EnrollModule->IsLoaded() && LoadEnrollModule)
        LoadEnrollModule();
    if (!EnrollModule->IsLoaded())
        return; // the loader said what there was to say
    const auto user = fitnessUser(
        {m_dm.UserFlag, m_dm.UserPower, m_dm.Unit, m_dm.SchoolID, m_dm.SchoolName, m_dm.StaffID});
    arena::update::FitnessRequest request;
    request.userText = user.text;
    request.level = user.powerCode;
    request.enrollYear = m_dm.EnrollYear;
    request.unitName = m_dm.OrgName;
    // The classic window mirrors the main window's bounds.
    request.mainWindow = MainWindowBounds();
    request.queryAddon = arena::update::fitnessQueryAddon(ids);
    request.page = arena::update::FitnessPage::AthleteResults;
    // The condition groups as (BatchEditAllowed || UserPower > 9) ? 3 : 4. Without batch editing,
    // a power of 9 gives 4 and a power of 10 gives 3.
    request.mode = BatchEditAllowed || m_dm.UserPower > 9 ? 3 : 4;
    request.athleteId = CurAthleteID;
    arena::update::openFitnessResults(*EnrollModule, m_dm.moduleSession(), request);
}
