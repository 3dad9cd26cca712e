// National-team training of a sport group: the athletes' records reached from the team menu and
// panel, the coaches' records from the coach tree, one record at a time in the panel.
#include "Uform_athlete.h"

#include "AthleteBuildKit.h"
#include "Datamodule.h"
#include "DateBoxes.h"
#include "EventBinding.h"
#include "FormEvents.h"
#include "FormKit.h"
#include "NationalTraining.h"
#include "NullableDateEdit.h"
#include "TwoLineList.h"
#include "platform/Dialogs.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace athleteform;
using namespace athleteform::build;

namespace {
// The type text, "national team training", that both Add handlers select in cmbTrainingType.
const QString kNationalTraining = QStringLiteral("国家队集训");

void say(const QString &text) {
    platform::Dialogs::instance().information(text);
}
} // namespace

// Must run before connectNationalTrainingTab, which uses the widgets and the TrainingInputs list
// made here, and before loadCodeLists, which fills cmbTrainingType.
void TFrmAthlete::buildNationalTrainingTab() {
    RecordTabParts t = recordTab(TabControl1, "tabTraining", "集训");
    tabTraining = t.tab;
    CornerButton2 = kit::button(t.tab, "CornerButton2", QStringLiteral("返回资料界面"));
    t.top->addWidget(CornerButton2);
    lbTitle_Training = kit::label(t.tab, "lbTitle_Training");
    t.top->addWidget(lbTitle_Training, 1);
    btnAdd_Training_Athlete = buttonInto(t.tab, t.top, "btnAdd_Training_Athlete", "添加运动员集训");
    btnAdd_Training_Coach = buttonInto(t.tab, t.top, "btnAdd_Training_Coach", "添加教练员集训");
    btnSave_Training = buttonInto(t.tab, t.top, "btnSave_Training", "保存资料");
    plTrainingInfo = panel(t.tab, "plTrainingInfo");
    cmbTrainingType = comboBox(plTrainingInfo, "cmbTrainingType", true);
    // The type is not the user's to choose: the Add handlers set it, and a clicked row shows its
    // own.
    cmbTrainingType->setEnabled(false);
    edtTraining_Name = kit::edit(plTrainingInfo, "edtTraining_Name");
    edtTraining_Name->setReadOnly(true);
    edtTeamName = kit::edit(plTrainingInfo, "edtTeamName");
    edtTraining_Address = kit::edit(plTrainingInfo, "edtTraining_Address");
    edtTraining_StartDate = new TNullableDateEdit(plTrainingInfo);
    edtTraining_StartDate->setObjectName(QStringLiteral("edtTraining_StartDate"));
    edtTraining_EndDate = new TNullableDateEdit(plTrainingInfo);
    edtTraining_EndDate->setObjectName(QStringLiteral("edtTraining_EndDate"));
    edtTraining_Remark = kit::edit(plTrainingInfo, "edtTraining_Remark");
    QList<QWidget *> laidOut;
    fieldGrid(plTrainingInfo,
              {{"集训类别", cmbTrainingType},
               {"姓名", edtTraining_Name},
               {"集训队名称", edtTeamName},
               {"集训地点", edtTraining_Address},
               {"起始日期", edtTraining_StartDate},
               {"截止日期", edtTraining_EndDate},
               {"备注及集训说明", edtTraining_Remark}},
              2, 2, laidOut);
    for (TNullableDateEdit *date : {edtTraining_StartDate, edtTraining_EndDate})
        date->edit()->setAccessibleName(date->accessibleName()); // the box the user types in
    chkTraining_Finished =
        kit::checkBox(plTrainingInfo, "chkTraining_Finished", QStringLiteral("标记完成返回"));
    // The cast relies on fieldGrid having given the panel a grid layout, so this line cannot move
    // above that call. Cells count from zero, which puts the box in the fourth row and fourth
    // column.
    static_cast<QGridLayout *>(plTrainingInfo->layout())->addWidget(chkTraining_Finished, 3, 3);
    // The inputs whose changes count as edits. The name is read-only and the finish box has its
    // own click handling, so neither is listed.
    TrainingInputs = {edtTeamName,         edtTraining_Address, edtTraining_StartDate,
                      edtTraining_EndDate, edtTraining_Remark,  cmbTrainingType};
    t.body->addWidget(plTrainingInfo);
    ListTraining = recordList(t.tab, t.body, "ListTraining", "国家队集训记录");
}

void TFrmAthlete::connectNationalTrainingTab() {
    connect(mTraining_Nation, &QAction::triggered, this,
            [this] { mTraining_NationClick(mTraining_Nation); });
    // The coach tree's menu carries the coaches' entry; it is found by name where it exists.
    if (auto *coaches = findChild<QAction *>(QStringLiteral("mTraining_Coach")))
        connect(coaches, &QAction::triggered, this,
                [this, coaches] { mTraining_CoachClick(coaches); });
    views::onUserClick(btnAdd_Training_Athlete, this,
                       [this] { btnAdd_Training_AthleteClick(btnAdd_Training_Athlete); });
    views::onUserClick(btnAdd_Training_Coach, this,
                       [this] { btnAdd_Training_CoachClick(btnAdd_Training_Coach); });
    views::onUserClick(btnSave_Training, this, [this] { btnSave_TrainingClick(btnSave_Training); });
    // Only a user's click reaches the finish step; a box set by code asks nothing.
    views::onUserClick(chkTraining_Finished, this, [this] {
        // The order is needed: the click step goes to the form's shared enter handler, and the
        // change step returns at once unless EditEntered is set.
        chkTraining_FinishedClick(chkTraining_Finished);
        chkTraining_FinishedChange(chkTraining_Finished);
    });
    // The cast requires that every row in this list is a TTwoLineListItem, so rows should be added
    // through addRecordRow.
    connect(ListTraining, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        ListTrainingItemClick(static_cast<TTwoLineListItem *>(item));
    });
    for (QWidget *input : TrainingInputs) {
        auto *date = qobject_cast<TNullableDateEdit *>(input);
        // In a date box the keyboard focus is held by the inner editor, so focus is watched there,
        // while the handlers still receive the outer widget as sender.
        QWidget *focused = date ? static_cast<QWidget *>(date->edit()) : input;
        bind::onFocusIn(focused, [this, input] { cmbTrainingTypeEnter(input); });
        views::onFocusOut(focused, [this, input] { cmbTrainingTypeExit(input); });
        if (!date)
            continue;
        connect(date, &TNullableDateEdit::dateEdited, this,
                [this, input](const QString &) { cmbTrainingTypeChange(input); });
        // A date picked from the calendar counts as left once the calendar closes.
        connect(date, &TNullableDateEdit::popupClosed, this,
                [this, input] { cmbTrainingTypeExit(input); });
    }
    // Reports a change without naming the input, as the callback passes nullptr. The date boxes
    // are connected separately above and do name themselves.
    onInputsChanged(TrainingInputs, this, [this](QComboBox *) { cmbTrainingTypeChange(nullptr); });
}

void TFrmAthlete::setTrainingAddButtons(bool enabled) {
    btnAdd_Training_Athlete->setEnabled(enabled);
    btnAdd_Training_Coach->setEnabled(enabled);
}

// Clears just what the panel shows. TrainingRecordID and TrainingAthleteID keep their values, so a
// caller starting a new record has to set them itself. The edit text is reset as well as the
// index, because an editable box can show text that is not among its items.
void TFrmAthlete::ClearTrainingForm() {
    cmbTrainingType->setCurrentIndex(-1);
    cmbTrainingType->setEditText(QString());
    for (QLineEdit *edit : {edtTraining_Name, edtTeamName, edtTraining_Address, edtTraining_Remark})
        edit->clear();
    edtTraining_StartDate->SetText(QString());
    edtTraining_EndDate->SetText(QString());
    chkTraining_Finished->setChecked(false);
}

// Type 0 stands for an athlete's training and uses the current athlete's sport as the group; the
// coach entry below uses type 1 and GroupSport.
void TFrmAthlete::mTraining_NationClick(QObject *) {
    if (CurAthleteID.isEmpty()) {
        say(QStringLiteral("请先选择运动员！"));
        return;
    }
    ClearTrainingForm();
    openTrainingPage(0, CurSport);
}

void TFrmAthlete::mTraining_CoachClick(QObject *) {
    if (coachTrainingPersonId(CoachFilter).isEmpty()) {
        say(QStringLiteral("请先选择教练员！"));
        return;
    }
    openTrainingPage(1, GroupSport); // the panel keeps what it showed
}

// An already open tab keeps its list; the type's Add starts a record in edit mode.
void TFrmAthlete::openTrainingPage(int type, const QString &group) {
    TrainingType = type;
    // The list is loaded only on switching to the tab. This has to come before the Add step,
    // because LoadTrainingList clears the person and record ids that Add then sets.
    if (TabControl1->currentWidget() != tabTraining) {
        setCurrentTab(tabTraining);
        if (!group.isEmpty())
            LoadTrainingList(type, group, QString());
    }
    // Has to follow the load, which enables the Add buttons for any access other than 4. With
    // access 2, for example, the load turns them on and this line turns them off again.
    if (PageAccess != 3)
        setTrainingAddButtons(false);
    else if (type == 0)
        btnAdd_Training_AthleteClick(nullptr);
    else
        btnAdd_Training_CoachClick(nullptr);
    btnSave_Training->setEnabled(false);
    cmbTrainingType->setEnabled(false);
    EditModified = EditEntered = false;
}

// An empty group returns before anything is touched, so the list and the selected record stay as
// they were.
void TFrmAthlete::LoadTrainingList(int trainingType, const QString &group, const QString &) {
    if (group.isEmpty())
        return;
    // After a reload no record is selected: -1 marks that, and the empty TrainingAthleteID makes
    // Save return at once until a row is clicked or an Add handler runs.
    TrainingRecordID = -1;
    TrainingAthleteID.clear();
    TrainingRecordSchoolID.clear();
    ListTraining->setUpdatesEnabled(false);
    ListTraining->clear();
    const auto answer =
        m_dm.CallApp(QStringLiteral("APP_School_Get_TrainingList"),
                     nationalTrainingListParams(m_dm.OrgID, SchoolID, trainingType, group));
    QString message;
    // A null answer gives zero rows, so a failed call shows an empty list instead of the previous
    // group's records.
    const int count = answer ? m_dm.GetResultCountEx(answer, message) : 0;
    for (int i = 0; i < count; ++i)
        addRecordRow(ListTraining, nationalTrainingRow([this, &answer, i](const QString &c) {
                         return m_dm.GetResultText(answer, i, c);
                     }));
    ListTraining->setUpdatesEnabled(true);
    setTrainingAddButtons(PageAccess != 4);
    lbTitle_Training->setText(nationalTrainingTitle(trainingType, group, lbTitle_Training->text()));
}

void TFrmAthlete::ListTrainingItemClick(TTwoLineListItem *item) {
    if (!item)
        return;
    // Unsaved input blocks the switch to another record, since filling the panel below would
    // overwrite it.
    if (EditModified) {
        say(QStringLiteral("请先保存已修改信息！"));
        return;
    }
    // The record is read from the data stored with the row, so a click needs no server call.
    const auto value = [item](const char *key) {
        return item->DataValue(QString::fromLatin1(key));
    };
    TrainingRecordID = value("trainingid").toInt();
    TrainingAthleteID = value("athleteid");
    TrainingRecordSchoolID = value("schoolid");
    cmbTrainingType->setEditText(value("trainingtype"));
    edtTraining_Name->setText(value("name"));
    edtTeamName->setText(value("teamname"));
    edtTraining_Address->setText(value("address"));
    // The first ten characters hold a date written as yyyy-MM-dd; a time part behind it is cut
    // off.
    edtTraining_StartDate->SetText(value("startdate").left(10));
    edtTraining_EndDate->SetText(value("enddate").left(10));
    edtTraining_Remark->setText(value("remark"));
    chkTraining_Finished->setChecked(trainingFinished(value("isfinished")));
    // Taken from the row, so that Save and the reload after it work with the clicked record's
    // type, whichever entry opened the tab.
    TrainingType = value("type").toInt();
    btnSave_Training->setEnabled(false);
    // Access 3 is the one that may edit. With any other the texts and dates are read-only and both
    // Add buttons are off.
    const bool editing = PageAccess == 3;
    for (QLineEdit *edit : {edtTeamName, edtTraining_Address, edtTraining_Remark})
        edit->setReadOnly(!editing);
    edtTraining_StartDate->SetReadOnly(!editing);
    edtTraining_EndDate->SetReadOnly(!editing);
    setTrainingAddButtons(editing);
    // A finished record cannot be unfinished.
    chkTraining_Finished->setEnabled(editing && !chkTraining_Finished->isChecked());
    // Comes last because filling the inputs by code can raise their change signals, and a freshly
    // shown record must not count as modified.
    EditEntered = EditModified = false;
}

void TFrmAthlete::btnAdd_Training_AthleteClick(QObject *) {
    if (EditModified) {
        say(QStringLiteral("请先保存已修改信息！"));
        return;
    }
    TrainingType = 0;
    // -1 marks a record the server does not have yet. The finish step refuses it, and Save sends
    // it on in the body.
    TrainingRecordID = -1;
    TrainingRecordSchoolID.clear();
    ClearTrainingForm();
    TDM::SelectComboEditItem(cmbTrainingType, kNationalTraining);
    cmbTrainingType->setEnabled(false);
    edtTraining_Name->setText(CurAthleteName);
    chkTraining_Finished->setEnabled(false);
    // Save sends this id, not the name shown in the panel, so the two must be set from the same
    // athlete.
    TrainingAthleteID = CurAthleteID;
    // With an athlete set, this button is now off, as the new record is already open; it stays
    // available while no athlete is chosen.
    btnAdd_Training_Athlete->setEnabled(CurAthleteID.isEmpty());
    btnAdd_Training_Coach->setEnabled(false);
    btnSave_Training->setEnabled(false);
    EditEntered = EditModified = false;
}

void TFrmAthlete::btnAdd_Training_CoachClick(QObject *) {
    if (EditModified) {
        say(QStringLiteral("请先保存已修改信息！"));
        return;
    }
    // The id is worked out from the coach tree's filter. An empty result means no single coach is
    // selected, and the method leaves before it has changed any state.
    const QString coachId = coachTrainingPersonId(CoachFilter);
    if (coachId.isEmpty()) {
        say(QStringLiteral("请先选择教练员！"));
        return;
    }
    TrainingType = 1;
    TrainingRecordID = -1;
    TrainingRecordSchoolID.clear();
    TrainingAthleteID = coachId;
    ClearTrainingForm();
    TDM::SelectComboEditItem(cmbTrainingType, kNationalTraining);
    cmbTrainingType->setEnabled(false);
    edtTraining_Name->setText(CoachFilterName);
    chkTraining_Finished->setEnabled(false);
    // The athlete button stays on, so the user can change over to an athlete's record as long as
    // nothing has been modified.
    btnAdd_Training_Athlete->setEnabled(true);
    btnAdd_Training_Coach->setEnabled(false);
    btnSave_Training->setEnabled(false);
    EditEntered = EditModified = false;
}

void TFrmAthlete::btnSave_TrainingClick(QObject *) {
    // Empty after a list load, when neither a row nor an Add has chosen a person.
    if (TrainingAthleteID.isEmpty())
        return;
    // Checked before anything is sent, so a refused date leaves the input and the edit flags as
    // they are.
    if (views::datesRefused({edtTraining_StartDate, edtTraining_EndDate}))
        return;
    // Must come before the body is built, because the body carries m_dm.FunctionPass.
    m_dm.RefreshFunctionPass();
    const NationalTrainingFields f{cmbTrainingType->currentText(), edtTeamName->text(),
                                   edtTraining_StartDate->Text(),  edtTraining_EndDate->Text(),
                                   edtTraining_Address->text(),    edtTraining_Remark->text()};
    const JsonValue body = nationalTrainingBody(m_dm.OrgID, TrainingAthleteID, TrainingType,
                                                TrainingRecordID, f, m_dm.FunctionPass);
    // On failure the method leaves before the flags and buttons are reset, so the input stays
    // marked as modified and can be saved again.
    if (!m_dm.CallAppPost(QStringLiteral("APP_School_Set_Training"), m_dm.StaffID, &body)) {
        say(m_dm.GetLastErrorText());
        return;
    }
    btnSave_Training->setEnabled(false);
    setTrainingAddButtons(true);
    EditEntered = EditModified = false;
    // Reloading brings the saved record into the list and also drops the selection, so a second
    // Save does nothing until a record is chosen or added again.
    LoadTrainingList(TrainingType, GroupSport, QString());
}

void TFrmAthlete::chkTraining_FinishedClick(QObject *sender) {
    edtResult_GameName1Enter(sender);
}

void TFrmAthlete::chkTraining_FinishedChange(QObject *) {
    if (!EditEntered)
        return;
    // Used up here, so one entry leads to at most one question.
    EditEntered = false;
    // The record shown in the panel is the one finished; a new record has nothing to finish.
    if (TrainingRecordID < 0 || TrainingRecordSchoolID.isEmpty())
        return;
    // The box is already ticked when this runs, so a refusal or a failed call has to untick it.
    // Doing that by code does not start the handler again, since it is bound to user clicks.
    const auto putBack = [this] { chkTraining_Finished->setChecked(false); };
    if (m_dm.ConfirmYesNo(QStringLiteral("继续操作将设置结束该项集训，返回本单位！\r\r操作以后不可"
                                         "恢复，请谨慎操作！\r\r是否继续操作？")) !=
        platform::Dialogs::Yes) {
        putBack();
        return;
    }
    const QStringList params =
        finishTrainingParams(m_dm.OrgID, m_dm.StaffID, m_dm.FunctionPass, TrainingRecordSchoolID,
                             QString::number(TrainingRecordID));
    // The server is told before the box is locked; if the call fails, the tick is taken back and
    // the record stays open.
    if (!m_dm.CallApp(QStringLiteral("APP_School_Finish_Training"), params)) {
        putBack();
        say(m_dm.GetLastErrorText());
        return;
    }
    chkTraining_Finished->setEnabled(false); // a finished record cannot be unfinished
    LoadTrainingList(TrainingType, GroupSport, QString());
}

// The panels share the form's edit tracking.
void TFrmAthlete::cmbTrainingTypeEnter(QObject *sender) {
    edtResult_GameName1Enter(sender);
}

void TFrmAthlete::cmbTrainingTypeChange(QObject *sender) {
    edtResult_GameName1Change(sender);
}

// Save becomes available on leaving a changed field, not while typing. From then on the Add
// buttons are off, so no new record can replace the unsaved one; a successful Save turns them on
// again. If Save is already enabled there is nothing left to do.
void TFrmAthlete::cmbTrainingTypeExit(QObject *) {
    if (EditModified && !btnSave_Training->isEnabled()) {
        btnSave_Training->setEnabled(true);
        setTrainingAddButtons(false);
    }
}
