// The game line-up of a sport: the entries prepared for the coming major games, added one at a
// time and shown read-only afterwards.
#include "Uform_athlete.h"

#include "AthleteBuildKit.h"
#include "Datamodule.h"
#include "EventBinding.h"
#include "FormEvents.h"
#include "FormKit.h"
#include "GameLineup.h"
#include "TrainingPlans.h"
#include "TwoLineList.h"
#include "platform/Dialogs.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace athleteform;
using namespace athleteform::build;

// Builds the widgets only; connectGameLineupTab wires them and LoadGameLineup fills them. Data
// then goes round in a circle: btnAdd_GameTrainingClick opens the blank form,
// btnSave_GameTrainingClick posts it, and a reload shows the stored rows again.
void TFrmAthlete::buildGameLineupTab() {
    RecordTabParts t = recordTab(TabControl1, "tabGameTraining", "备战阵容");
    tabGameTraining = t.tab;
    CornerButton5 = kit::button(t.tab, "CornerButton5", QStringLiteral("返回资料界面"));
    t.top->addWidget(CornerButton5);
    lbGameTraining = kit::label(t.tab, "lbGameTraining");
    t.top->addWidget(lbGameTraining, 1);
    btnAdd_GameTraining = buttonInto(t.tab, t.top, "btnAdd_GameTraining", "添加备战名单");
    btnSave_GameTraining = buttonInto(t.tab, t.top, "btnSave_GameTraining", "保存资料");
    plGameTraining_Entry = panel(t.tab, "plGameTraining_Entry");
    QWidget *p = plGameTraining_Entry;
    cmbGameT_GameName = comboBox(p, "cmbGameT_GameName", true);
    cmbGameT_GameClass = comboBox(p, "cmbGameT_GameClass", true, planGameClasses());
    // Class and place stay disabled even while the panel is open, because cmbGameT_GameNameChange
    // fills them from the game chosen. They are still read when the entry is saved.
    cmbGameT_GameClass->setEnabled(false);
    edtGameT_Address = kit::edit(p, "edtGameT_Address");
    edtGameT_Address->setEnabled(false);
    edtGameT_Athlete = kit::edit(p, "edtGameT_Athlete");
    edtGameT_Athlete->setToolTip(QStringLiteral("双击填入运动员列表中选定的运动员"));
    edtGameT_Event = kit::edit(p, "edtGameT_Event");
    edtGameT_Result = kit::edit(p, "edtGameT_Result");
    cmbGameT_Rank = comboBox(p, "cmbGameT_Rank", true, lineupTargets());
    edtGameT_Coach = kit::edit(p, "edtGameT_Coach");
    edtGameT_Remark = kit::edit(p, "edtGameT_Remark");
    QList<QWidget *> laidOut;
    fieldGrid(p,
              {{"备战赛事", cmbGameT_GameName},
               {"赛事类别", cmbGameT_GameClass},
               {"比赛地点", edtGameT_Address},
               {"运动员姓名", edtGameT_Athlete},
               {"比赛小项", edtGameT_Event},
               {"上届成绩", edtGameT_Result},
               {"本届目标", cmbGameT_Rank},
               {"主教练", edtGameT_Coach},
               {"备注", edtGameT_Remark}},
              2, 2, laidOut);
    // The game name must stay first: connectGameLineupTab gives it a change handler of its own and
    // skips it with mid(1). The class and place are left out, as the user can't enter them.
    GameLineupInputs = {cmbGameT_GameName, edtGameT_Athlete, edtGameT_Event, edtGameT_Result,
                        cmbGameT_Rank,     edtGameT_Coach,   edtGameT_Remark};
    // The panel starts locked and is opened by btnAdd_GameTrainingClick. Loading the line-up or
    // clicking a row locks it again.
    plGameTraining_Entry->setEnabled(false);
    t.body->addWidget(plGameTraining_Entry);
    listGameTraining = recordList(t.tab, t.body, "listGameTraining", "大赛备战名单");
}

void TFrmAthlete::connectGameLineupTab() {
    // The team menu's entry of the same caption opens the line-up as the panel's button does.
    connect(mGameDeclare, &QAction::triggered, this,
            [this] { btnGameTrainingClick(mGameDeclare); });
    views::onUserClick(btnAdd_GameTraining, this,
                       [this] { btnAdd_GameTrainingClick(btnAdd_GameTraining); });
    views::onUserClick(btnSave_GameTraining, this,
                       [this] { btnSave_GameTrainingClick(btnSave_GameTraining); });
    bind::onDoubleClick(edtGameT_Athlete, [this] { edtGameT_AthleteDblClick(edtGameT_Athlete); });
    // Entering an input and leaving it are handled for all seven inputs alike. The loop variable
    // is captured by value, so each handler keeps its own widget after the loop ends.
    for (QWidget *input : GameLineupInputs) {
        bind::onFocusIn(input, [this, input] { edtResult_GameName1Enter(input); });
        views::onFocusOut(input, [this, input] { edtGameT_AthleteExit(input); });
    }
    // mid(1) drops the game name, whose changes go to cmbGameT_GameNameChange, where the class and
    // place are filled in as well.
    onInputsChanged(GameLineupInputs.mid(1), this,
                    [this](QComboBox *) { edtResult_GameName1Change(nullptr); });
    views::onUserPick(cmbGameT_GameName, this,
                      [this](int) { cmbGameT_GameNameChange(cmbGameT_GameName); });
    views::onUserEdit(cmbGameT_GameName->lineEdit(), this,
                      [this](const QString &) { cmbGameT_GameNameChange(cmbGameT_GameName); });
    connect(listGameTraining, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        listGameTrainingItemClick(static_cast<TTwoLineListItem *>(item));
    });
}

// The sport box counts only when one of its items is current. At index -1 an empty text is passed
// to lineupSport, even if something has been typed in the box.
QString TFrmAthlete::lineupSportChoice() const {
    return lineupSport(CurSport,
                       cmbSport->currentIndex() >= 0 ? cmbSport->currentText() : QString());
}

void TFrmAthlete::btnGameTrainingClick(QObject *) {
    // An empty sport ends the click before the tab changes, so the user stays where the sport or
    // athlete can be chosen. If the tab is already open, the click just reloads the line-up.
    const QString sport = lineupSportChoice();
    if (sport.isEmpty()) {
        platform::Dialogs::instance().information(QStringLiteral("请先选定项目或运动员！"));
        return;
    }
    if (TabControl1->currentWidget() != tabGameTraining)
        setCurrentTab(tabGameTraining);
    LoadGameLineup(sport, m_dm.EnrollYear);
}

void TFrmAthlete::LoadGameLineup(const QString &sportName, const QString &enrollYear) {
    const QString sql = lineupSql(m_dm.OrgID, SchoolID, sportName, enrollYear);
    // With no query to run, the method leaves at once and the rows, form and title of the earlier
    // line-up stay as they were.
    if (sql.isEmpty())
        return;
    loadRecordList(listGameTraining, lineupFields(), sql, lineupRow);
    // The edit flags are dropped before the form is emptied. While EditEntered is false,
    // cmbGameT_GameNameChange returns without marking anything as modified.
    EditEntered = EditModified = false;
    ClearGameLineupForm();
    plGameTraining_Entry->setEnabled(false);
    btnSave_GameTraining->setEnabled(false);
    btnAdd_GameTraining->setEnabled(true);
    if (listGameTraining->count() > 0) {
        listGameTraining->setCurrentRow(0);
        // setCurrentRow marks the row but emits no itemClicked signal, so the click handler is
        // called directly to fill the form. With an empty list the form stays blank and locked,
        // with adding still allowed.
        listGameTrainingItemClick(listGameTraining->Row(0));
    }
    lbGameTraining->setText(lineupTitle(m_dm.SchoolName, sportName, enrollYear));
}

void TFrmAthlete::ClearGameLineupForm() {
    for (QLineEdit *edit : {edtGameT_Athlete, edtGameT_Address, edtGameT_Event, edtGameT_Result,
                            edtGameT_Coach, edtGameT_Remark})
        edit->clear();
    clearInputs({cmbGameT_GameName, cmbGameT_GameClass, cmbGameT_Rank});
}

void TFrmAthlete::btnAdd_GameTrainingClick(QObject *) {
    ClearGameLineupForm();
    // The panel has to be enabled before setFocus, since a disabled widget can't take the focus.
    // The save button isn't touched here; edtGameT_AthleteExit enables it after an edit.
    plGameTraining_Entry->setEnabled(true);
    edtGameT_Athlete->setFocus();
    // Lets a double-click on the athlete field fill in the current athlete. A successful save
    // takes the flag down again.
    ResultAddPending = true;
}

// Works only during an add and with an athlete chosen. The text is name, bar, ID: name Li with ID
// 17 gives "Li|17", the same form in which listGameTrainingItemClick shows a stored entry.
void TFrmAthlete::edtGameT_AthleteDblClick(QObject *) {
    if (ResultAddPending && !CurAthleteID.isEmpty())
        edtGameT_Athlete->setText(CurAthleteName + u'|' + CurAthleteID);
}

void TFrmAthlete::cmbGameT_GameNameChange(QObject *) {
    if (!EditEntered)
        return;
    EditModified = true;
    // In an editable box the index can still point at an item after the text has been changed.
    // With item 2 chosen and one more letter typed, the index may stay 2 while the texts differ,
    // so both are compared.
    const int index = cmbGameT_GameName->currentIndex();
    // A typed name that is no planned game changes neither class nor place.
    if (index < 0 || cmbGameT_GameName->currentText() != cmbGameT_GameName->itemText(index))
        return;
    // PlanGameClasses and PlanGameAddresses run parallel to the items of the game box and must
    // keep its order. value() gives an empty text for an index past their end.
    cmbGameT_GameClass->setEditText(PlanGameClasses.value(index));
    edtGameT_Address->setText(PlanGameAddresses.value(index));
}

// Runs when any of the line-up inputs loses the focus, so the buttons change over on leaving a
// field, not at each key. Save being enabled already means the change was made. Add comes back
// with the next load or row click.
void TFrmAthlete::edtGameT_AthleteExit(QObject *) {
    if (EditModified && !btnSave_GameTraining->isEnabled()) {
        btnSave_GameTraining->setEnabled(true);
        btnAdd_GameTraining->setEnabled(false);
    }
}

void TFrmAthlete::btnSave_GameTrainingClick(QObject *) {
    // The pass is renewed first because lineupBody puts it into the request.
    m_dm.FunctionPass = m_dm.QueryFunctionPass(m_dm.OrgID, m_dm.StaffID);
    const QString sport = lineupSportChoice();
    // The members are set by position, and all are strings, so a wrong order would still compile.
    // Note that the remark comes before the coach here, the reverse of the form.
    const LineupEntry e{edtGameT_Athlete->text(),
                        cmbGameT_GameName->currentText(),
                        cmbGameT_GameClass->currentText(),
                        edtGameT_Address->text(),
                        edtGameT_Event->text(),
                        edtGameT_Result->text(),
                        cmbGameT_Rank->currentText(),
                        edtGameT_Remark->text(),
                        edtGameT_Coach->text()};
    const JsonValue body = lineupBody(m_dm.OrgID, sport, e, m_dm.FunctionPass, SchoolID);
    // A failed post returns before the reload, so the typed entry, the buttons and
    // ResultAddPending stay as they are and the user can save again.
    if (!m_dm.CallAppPost(QStringLiteral("APP_School_Add_Result"), m_dm.StaffID, &body)) {
        platform::Dialogs::instance().information(QStringLiteral("\r保存成绩数据失败！\r") +
                                                  m_dm.GetLastErrorText());
        return;
    }
    // The reload uses the sport read before the post, so the list shown is the one the entry was
    // saved to. It also locks the form.
    LoadGameLineup(sport, m_dm.EnrollYear);
    ResultAddPending = false;
}

void TFrmAthlete::listGameTrainingItemClick(TTwoLineListItem *item) {
    if (!item)
        return;
    const auto value = [item](const char *key) {
        return item->DataValue(QString::fromLatin1(key));
    };
    edtGameT_Athlete->setText(value("athletename") + u'|' + value("athleteid"));
    // setEditText shows a stored name even if the box has no such item, and leaves the box's index
    // alone.
    cmbGameT_GameName->setEditText(value("gamename"));
    cmbGameT_GameClass->setEditText(value("gameclass"));
    edtGameT_Address->setText(value("gameaddr"));
    edtGameT_Event->setText(value("eventname"));
    edtGameT_Result->setText(value("gameresult"));
    edtGameT_Coach->setText(value("coaches"));
    edtGameT_Remark->setText(value("remark"));
    cmbGameT_Rank->setEditText(value("recordtype"));
    // A stored row is for viewing only: the panel is locked and the buttons return to their state
    // after a load.
    plGameTraining_Entry->setEnabled(false);
    btnSave_GameTraining->setEnabled(false);
    btnAdd_GameTraining->setEnabled(true);
}
