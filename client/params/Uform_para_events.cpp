// Events: loading an event into its panel with the look its kind asks for, the event setters,
// and adding and deleting events of the open group.

#include "Uform_para.h"

#include "Datamodule.h"
#include "EventCodes.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

// Keeps one event's panel in step with the server. Loading fills every control in EventFields and
// then sets what is enabled or shown from the event's gender, kind and check boxes. The exit,
// validate and popup handlers hand their control to EventSetters, whose requests go out through
// sendEventField. Adding and deleting do not patch the panel; they end by reopening the group's
// node. The current game, sport, group and event ids are the shared state behind each request, so
// they are checked before one is built.
bool TFrmPara::eventOpen() const {
    return CurrentGameID > 0 && !CurrentSportID.isEmpty() && !CurrentEventID.isEmpty();
}

void TFrmPara::loadEventRecord(const QString &gameId, const QString &sportId,
                               const QString &eventId) {
    if (!openRecord(RuleRequests::EventInfo(session(), gameId.toInt(), sportId, eventId),
                    EventRecord))
        return;
    const FieldFill::Reader read = answerReader();
    // Upper-cased so that a stored "x" also passes the comparison with "X" below.
    EventGender = read(QStringLiteral("Gender")).toUpper();
    // Taken from the record itself because layOutEventKind replaces it only when the combo has a
    // selection; at index -1 this value picks the layout.
    EventKind = FieldFill::integer(read(QStringLiteral("EventTypeNo")));
    for (QWidget *control : std::as_const(EventFields))
        fillItemControl(control, read);
    // Has to follow the fill loop, since it reads the ticks that the loop has just set.
    enableEventInputs();
    const bool mixed = EventGender == u"X";
    chkOnlyMaleFlag->setVisible(mixed);
    chkOnlyFemaleFlag->setVisible(mixed);
    layOutEventKind(false);
    Loading = false;
}

// The caption of the limit per unit and which member limits take input, by the event's kind
// (the stored code, also where the list has no item for it) and gender.
void TFrmPara::layOutEventKind(bool afterSave) {
    if (cmbEventTypeNo->currentIndex() >= 0)
        EventKind = RuleCodes::EventTypeCodes().codeAt(cmbEventTypeNo->currentIndex());
    const RuleCodes::EventKindLayout look =
        afterSave ? RuleCodes::EventKindLayoutAfterSave(EventKind, EventGender)
                  : RuleCodes::EventKindLayoutOf(EventKind, EventGender);
    // The caption differs by kind, so the accessible name is set with it and the two stay the
    // same.
    lbEntriesLimited->setText(look.caption);
    edtEntriesLimited->setAccessibleName(look.caption);
    for (QLineEdit *edit : {edtEntryAthletesLimited_Event, edtEntryAthletesNoLess})
        edit->setEnabled(look.memberLimits);
    for (QLineEdit *edit : {edtEntryAthletesMale, edtEntryAthletesFemale})
        edit->setEnabled(look.genderLimits);
    edtEntryReservesLimited->setEnabled(look.reserves);
}

// Runs on loading and again after a commit of either box, whether accepted or refused, so the
// edits follow the tick that is finally shown.
void TFrmPara::enableEventInputs() {
    for (QLineEdit *edit : {edtTeamAthletesLimited, edtTeamEventName})
        edit->setEnabled(chkNeedTeamEvent->isChecked());
    for (QLineEdit *edit : {edtOnlyOneCode, edtOnlyOneExclude})
        edit->setEnabled(chkIsOnlyOne->isChecked());
}

// After a refused change the control shows again what the server holds.
void TFrmPara::reloadEventField(QWidget *control) {
    readFieldBack(control,
                  RuleRequests::EventInfo(session(), CurrentGameID, CurrentSportID, CurrentEventID),
                  &TFrmPara::fillItemControl);
}

bool TFrmPara::sendEventField(const THintField &field, const QString &value) {
    // Changes go out under freshSession(), while the reads in this file use session(). The field's
    // name and title come from the control's hint.
    const JsonValue body = RuleRequests::SetEvent(freshSession(), groupKey(), CurrentEventID,
                                                  RuleRequests::ItemOperation::SetField,
                                                  {field.name, field.title, value});
    return sendRules(body, false);
}

void TFrmPara::edtEventNameExit(QWidget *sender) {
    if (eventOpen())
        EventSetters->Commit(sender);
}

void TFrmPara::edtEventNameValidate(QWidget *sender) {
    if (eventOpen())
        EventSetters->Commit(sender);
}

void TFrmPara::cmbEventTypeNoClosePopup() {
    if (eventOpen())
        EventSetters->Commit(cmbEventTypeNo);
}

void TFrmPara::cmbEventClassNoClosePopup() {
    if (eventOpen())
        EventSetters->Commit(cmbEventClassNo);
}

void TFrmPara::cmbScoreTypeNoClosePopup() {
    if (eventOpen())
        EventSetters->Commit(cmbScoreTypeNo);
}

void TFrmPara::cmbHaveToEntryFlagClosePopup() {
    if (eventOpen())
        EventSetters->Commit(cmbHaveToEntryFlag);
}

// Serves all the check boxes of the panel, not just the one in its name; buildEventSetters wires
// each box here with itself as sender.
void TFrmPara::chkNeedTeamEventChange(QWidget *sender) {
    if (eventOpen())
        EventSetters->Commit(sender);
}

void TFrmPara::plEventInfoDblClick() {
    mEventDeleteClick();
}

void TFrmPara::mEventDeleteClick() {
    if (!eventOpen())
        return;
    if (ask(QStringLiteral("继续操作将删除该比赛小项！\r\r删除操作具有风险，请谨慎操作！\r\r"
                           "是否真的删除该比赛小项？")) != platform::Dialogs::Yes)
        return;
    // Deleting needs no field, so the field part stays empty and CurrentEventID alone names the
    // event.
    const JsonValue body = RuleRequests::SetEvent(freshSession(), groupKey(), CurrentEventID,
                                                  RuleRequests::ItemOperation::Delete, {});
    if (!sendRules(body, true))
        return;
    ReopenRuleNode(CurrentSportID, CurrentGroupID);
}

void TFrmPara::btnEventNewClick() {
    if (CurrentGameID < 1 || CurrentSportID.isEmpty() || CurrentGroupID.isEmpty())
        return;
    const QString name = edtNewEventName->text().trimmed();
    if (name.isEmpty()) {
        tell(QStringLiteral("请先输入小项名称！"));
        return;
    }
    // Kind, parent group and name describe the new event. The same list goes to MayAdd before the
    // request and to Taken after it.
    const QList<kit::AddedRecord> event{{QStringLiteral("小项"), groupParent(), name}};
    if (!TakenAdds.MayAdd(event))
        return;
    const RuleRequests::Session s = freshSession();
    const int limit = FieldFill::integer(edtNewEventLimited->text());
    const JsonValue body = RuleRequests::NewEvent(s, groupKey(), name, limit);
    if (!sendRules(body, true))
        return;
    // The argument is evaluated first, so the group has been reopened before Taken is called with
    // the outcome.
    TakenAdds.Taken(event, ReopenRuleNode(CurrentSportID, CurrentGroupID));
}
