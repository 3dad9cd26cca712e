// Age groups: loading a group into its panel, the group setters, new groups from the small form
// or from memo lines, reading the sport's groups back into the memo, and deleting a group or all
// of its events.

#include "Uform_para.h"

#include "Datamodule.h"
#include "EventCodes.h"
#include "NullableDateEdit.h"
#include "ParaDateBoxes.h"
#include "RuleItemTexts.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

// Builds a setter that reads the server's value back after a refusal. afterEither runs on both
// outcomes, for state that depends on what the control ends up showing; the age switch for
// non-local athletes uses it to enable its two year edits.
TSetter TFrmPara::ReadBackSetter(Gate gate,
                                 std::function<bool(const THintField &, const QString &)> road,
                                 FieldValues::Reader value, std::function<void()> reload,
                                 std::function<void()> afterSuccess,
                                 std::function<void()> afterEither) {
    return {gate,
            Failure::Shown,
            std::move(road),
            std::move(value),
            [afterSuccess, afterEither] {
                // The two follow-ups are optional, and calling an empty std::function throws,
                // hence the tests. reload has no such test and must be given.
                if (afterSuccess)
                    afterSuccess();
                if (afterEither)
                    afterEither();
            },
            [reload, afterEither] {
                // The reload has to come before afterEither. Suppose ticking chkNonLocalGroupsAge
                // is refused: the box is first put back to unticked, then enableNonLocalYears
                // reads it and disables the years. The other way round it would enable them for
                // the refused tick.
                reload();
                if (afterEither)
                    afterEither();
            }};
}

// Taken from the current selection at the moment of the call. It checks nothing, so callers make
// sure first that a group is selected.
RuleRequests::GroupKey TFrmPara::groupKey() const {
    return {CurrentGameID, CurrentSportID, CurrentGroupID, CurrentGender, CurrentGroupName};
}

// Tests only that the IDs are present. Group "0" counts as open here, while mGroupDeleteClick
// applies a stricter test of its own.
bool TFrmPara::groupOpen() const {
    return CurrentGameID > 0 && !CurrentSportID.isEmpty() && !CurrentGroupID.isEmpty();
}

// Fills the group panel from one answer. If the record cannot be opened, the method leaves before
// touching any control. A gameId that is not a number becomes 0 in the request.
void TFrmPara::loadGroupRecord(const QString &gameId, const QString &sportId,
                               const QString &groupId) {
    if (!openRecord(RuleRequests::GroupInfo(session(), gameId.toInt(), sportId, groupId),
                    GroupRecord))
        return;
    const FieldFill::Reader read = answerReader();
    for (QWidget *control : std::as_const(GroupFields))
        fillItemControl(control, read);
    // Birth dates bound a group only where ages count to the month.
    const bool months = FieldFill::integer(read(QStringLiteral("BoneAgeNeedMonth"))) > 0;
    // The flag is a switch of the game, read here from the group's answer. With 1 both dates can
    // be edited; with 0 or no value they stay visible but disabled.
    edtGroupStartDate->setEnabled(months);
    edtGroupEndDate->setEnabled(months);
    // Must follow the fill loop, because it reads the tick that the loop has just set.
    enableNonLocalYears();
    Loading = false;
    // isHidden looks only at this panel's own state. isVisible would also be false while a parent
    // is not shown, and the segment tree would then be left with the previous sport's rows.
    if (!plGroupAgeInfo->isHidden()) { // the segments shown are those of the group's sport
        rebuildGroupAgeTree();
        forgetSegment();
    }
}

// Fills one control by its type, for groups and also for the event combos named below. A control
// of a type not listed is left as it is.
void TFrmPara::fillItemControl(QWidget *control, const FieldFill::Reader &read) {
    // The record shown again (after an upload, its node clicked): a date typed wrong stays.
    if (FieldFill::keepsTyped(control, OpenedRecord))
        return;
    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        FieldFill::text(edit, read);
    } else if (auto *date = qobject_cast<TNullableDateEdit *>(control)) {
        FieldFill::date(date, read);
    } else if (auto *box = qobject_cast<QCheckBox *>(control)) {
        FieldFill::check(box, read);
    } else if (control == cmbScoreTypeNo) {
        // Tested before the general combo branch, which would match this box too and fill it by
        // position instead of by its list value.
        TDM::SelectComboByListValue(cmbScoreTypeNo, &ScoreTypeList, read(HintOf(cmbScoreTypeNo)));
    } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
        // Combos with a code list are matched by code, the rest by position. If code 10 stood
        // third in its list, indexOfCode would give 2 and the third item would be shown; filling
        // by index would look for an item at position 10.
        const RuleCodes::CodeList *codes =
            combo == cmbGroupEntrySourceType ? &RuleCodes::EntrySourceTypeCodes()
            : combo == cmbEventTypeNo        ? &RuleCodes::EventTypeCodes()
            : combo == cmbEventClassNo       ? &RuleCodes::EventClassCodes()
                                             : nullptr;
        if (codes)
            FieldFill::code(combo, read, [codes](int code) { return codes->indexOfCode(code); });
        else
            FieldFill::index(combo, read);
    }
}

// After a refused change the control shows again what the server holds.
void TFrmPara::reloadGroupField(QWidget *control) {
    // Uses the same fill routine as a full load, so a restored field looks exactly as it would
    // after opening the group.
    readFieldBack(control,
                  RuleRequests::GroupInfo(session(), CurrentGameID, CurrentSportID, CurrentGroupID),
                  &TFrmPara::fillItemControl);
}

// The road that the group setters send through. Passing false leaves the report to the caller: the
// setters are marked Failure::Shown and their table calls tellLastError.
bool TFrmPara::sendGroupField(const THintField &field, const QString &value) {
    const JsonValue body =
        RuleRequests::SetGroup(freshSession(), groupKey(), RuleRequests::ItemOperation::SetField,
                               {field.name, field.title, value});
    return sendRules(body, false);
}

// Follows the box and not the record, so it is right after a load, after an accepted change and
// after a refused one.
void TFrmPara::enableNonLocalYears() {
    const bool own = chkNonLocalGroupsAge->isChecked();
    edtNonLocalStartBirthYear->setEnabled(own);
    edtNonLocalEndBirthYear->setEnabled(own);
}

// A renamed group shows its new name in the tree; the panel stays as it is.
void TFrmPara::showGroupName() {
    // Dropped before the tree is loaded again, so that it cannot point at a node the reload
    // removes. The group is then found by its IDs, which a rename does not alter.
    ClickedNode = nullptr;
    CurrentRuleNode = m_dm.LoadRuleTree(treeGameInfo, m_dm.OrgID, CurrentGameID);
    CurrentRuleNode =
        m_dm.SelectRuleTreeNode(treeGameInfo, gameIdText(), CurrentSportID, CurrentGroupID);
}

// Serves all the text edits of the group, not only the name. GroupSetters is given no
// SendOnlyWhile condition, unlike the game's table, so each of these handlers tests groupOpen
// itself; otherwise a field could go out without a group ID.
void TFrmPara::edtGroupNameExit(QWidget *sender) {
    if (groupOpen())
        GroupSetters->Commit(sender);
}

void TFrmPara::edtGroupNameValidate(QWidget *sender) {
    if (groupOpen())
        GroupSetters->Commit(sender);
}

void TFrmPara::edtGroupStartDateClosePicker(QWidget *sender) {
    if (groupOpen())
        GroupSetters->Commit(sender);
}

void TFrmPara::cmbGroupEntrySourceTypeClosePopup() {
    if (groupOpen())
        GroupSetters->Commit(cmbGroupEntrySourceType);
}

// Shared by all boxes in GroupSwitches; the sender tells the table which field to send.
void TFrmPara::chkNonLocalGroupsAgeChange(QWidget *sender) {
    if (groupOpen())
        GroupSetters->Commit(sender);
}

// Sends one request per ticked gender. All checks come before the first request, so a bad entry
// stops the action before any group exists.
void TFrmPara::btnGroupNewClick() {
    if (CurrentGameID < 1 || CurrentSportID.isEmpty())
        return;
    if (ask(QStringLiteral("继续操作将导入左侧的年龄组设置！\r\r是否真的导入？")) !=
        platform::Dialogs::Yes)
        return;
    QStringList genders;
    // The captions of the boxes are data here: they are sent as the gender and put in front of the
    // name. Changing a caption changes what the server receives.
    for (QCheckBox *box : {chkMale, chkFemale, chkMix})
        if (box->isChecked())
            genders << box->text();
    if (genders.isEmpty()) {
        tell(QStringLiteral("请至少勾选一个年龄组性别！"));
        return;
    }
    if (edtGroupNewStartYear->text().trimmed().isEmpty()) {
        tell(QStringLiteral("请先输入起始出生年份！"));
        return;
    }
    const QString span =
        paraform::newGroupSpanRefusal(edtGroupNewStartYear->text(), edtGroupNewEndYear->text());
    if (!span.isEmpty()) {
        tell(span);
        return;
    }
    // Built in step with genders, so names[i] belongs to genders[i]. With an empty name field the
    // name is the gender caption alone.
    QStringList names;
    for (const QString &gender : std::as_const(genders))
        names << gender + edtGroupNewName->text().trimmed();
    if (!TakenAdds.MayAdd(kit::addedRecords(QStringLiteral("年龄组"), sportParent(), names)))
        return;
    const RuleRequests::Session s = freshSession();
    const RuleRequests::NewGroupInputs inputs{
        edtGroupNewName->text().trimmed(), edtGroupNewStartYear->text().trimmed(),
        edtGroupNewEndYear->text().trimmed(), edtGroupLimitedAthletes->text().trimmed(),
        edtGroupLimitedEvents->text().trimmed()};
    QStringList added;
    // A refused gender does not stop the others. With three ticked and the second refused, added
    // holds the first and third names.
    for (qsizetype i = 0; i < genders.size(); ++i)
        if (sendRules(RuleRequests::NewGroup(s, CurrentGameID, CurrentSportID, genders[i], inputs),
                      true))
            added << names[i];
    const QList<kit::AddedRecord> taken =
        kit::addedRecords(QStringLiteral("年龄组"), sportParent(), added);
    // Only accepted groups are recorded, and the tree is reopened before Taken is entered, since
    // its result is an argument.
    TakenAdds.Taken(taken, ReopenRuleNode(CurrentSportID));
    // Unticking makes a second click stop at the gender check instead of sending the same groups
    // again.
    for (QCheckBox *box : {chkMale, chkFemale, chkMix})
        box->setChecked(false);
}

void TFrmPara::btnImportGroupClick() {
    if (CurrentGameID <= 0 || CurrentSportID.isEmpty())
        return;
    if (ask(QStringLiteral("继续操作将导入左侧的年龄组设置！\r\r删除操作具有风险，请谨慎操作！\r\r"
                           "是否真的导入？")) != platform::Dialogs::Yes)
        return;
    const QStringList memo = RuleItemTexts::MemoLines(edtGroups->toPlainText());
    if (memo.isEmpty()) {
        tell(QStringLiteral("没有输入要导入的信息！"));
        return;
    }
    const QStringList lines = RuleItemTexts::GroupImportLines(memo);
    const QString kind = QStringLiteral("年龄组");
    if (!TakenAdds.MayAdd(kit::addedRecords(kind, sportParent(), lines)))
        return;
    const RuleRequests::Session s = freshSession();
    QStringList added;
    // Lines go out one at a time and nothing is rolled back. If the third of five fails and the
    // user answers yes to stopping, the first two stay added and the last two are not sent; any
    // other answer goes on with the fourth.
    for (const QString &line : lines) {
        const JsonValue body = RuleRequests::NewGroupFromLine(s, CurrentGameID, CurrentSportID,
                                                              CurrentSportEnroll, line);
        if (sendRules(body, false)) {
            added << line;
            continue;
        }
        if (ask(line + QStringLiteral("\r添加年龄组数据失败！\r") + m_dm.GetLastErrorText() +
                QStringLiteral("\r\r 是否终止添加后续记录？")) == platform::Dialogs::Yes)
            break;
    }
    const QList<kit::AddedRecord> taken = kit::addedRecords(kind, sportParent(), added);
    TakenAdds.Taken(taken, ReopenRuleNode(CurrentSportID));
}

// Appends below what the memo already holds, so reading twice gives the lines twice. A null result
// leaves the memo unchanged.
void TFrmPara::edtGroupsDblClick() {
    if (CurrentGameID <= 0 || CurrentSportID.isEmpty())
        return;
    if (ask(QStringLiteral(
            "继续操作将读取该项目年龄组设置，并自动添加到该列表后面！\r\r是否继续？")) !=
        platform::Dialogs::Yes)
        return;
    const JsonValue *rows =
        m_dm.OpenSql(RuleRequests::GroupLinesFields(),
                     RuleRequests::GroupLinesSql(m_dm.OrgID, CurrentGameID, CurrentSportID));
    if (!rows)
        return;
    for (const QString &line : RuleItemTexts::GroupLines(*rows))
        edtGroups->appendPlainText(line);
}

void TFrmPara::plGroupInfoEntryDblClick() {
    mGroupDeleteClick();
}

// IDs are compared as text: "" and "0" are refused, "1" and "10" sort after "0" and pass. After
// the deletion the sport's node is reopened, because the group's own node is gone.
void TFrmPara::mGroupDeleteClick() {
    // No group, and the group "0" of old data, is never deleted.
    if (CurrentGameID <= 0 || CurrentSportID.isEmpty() || CurrentGroupID.compare(u"0") <= 0)
        return;
    if (ask(QStringLiteral("继续操作将删除该该年龄组！\r\r删除操作具有风险，请谨慎操作！\r\r"
                           "是否真的删除该年龄组？")) != platform::Dialogs::Yes)
        return;
    const JsonValue body =
        RuleRequests::SetGroup(freshSession(), groupKey(), RuleRequests::ItemOperation::Delete, {});
    if (!sendRules(body, true))
        return;
    ReopenRuleNode(CurrentSportID);
}

// The group itself remains, so its own node is reopened, unlike after mGroupDeleteClick.
void TFrmPara::mGroupDeleteEventClick() {
    if (!groupOpen())
        return;
    if (ask(QStringLiteral("继续操作将删除该组所有比赛小项！\r\r删除操作具有风险，请谨慎操作！\r\r"
                           "是否真的删除？")) != platform::Dialogs::Yes)
        return;
    const JsonValue body = RuleRequests::DeleteGroupEvents(freshSession(), groupKey());
    if (!sendRules(body, true))
        return;
    ReopenRuleNode(CurrentSportID, CurrentGroupID);
}
