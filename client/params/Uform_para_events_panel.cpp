// The event panel: one event's record, each control naming its field of the event in its Hint
// and sending it with "setevent"; and, on the group panel, the inputs that add an event and
// the memo that imports events.

#include "OneAction.h"
#include "Uform_para.h"

#include "Datamodule.h"
#include "EventBinding.h"
#include "EventCodes.h"
#include "FormKit.h"
#include "ParaPanelRows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using panelrows::row;

// Creates the event panel's controls from two constant tables, lays them out and connects them to
// their setters, then does the same for the adding and importing inputs of the group panel.
// buildEventPanel runs the steps in a fixed order, because the layout and the setters use member
// pointers that it assigns first. buildEventSetters also collects the edits, combos and check
// boxes in EventFields, the list that loadEventRecord walks to fill them. The hint set on a
// control is the field name that its setter sends.
struct EventEdit {
    // A pointer to member, resolved with this->*member, so the table can be constant and still
    // reach the controls of the form being built.
    QLineEdit *TFrmPara::*member;
    // The two need not match: edtEntryAthletesLimited_Event carries the field
    // EntryAthletesLimited. A new row needs the field name the server knows.
    const char *name, *field;
    bool count; // digits only, at most 2
};

// The edits of the event record, in the order the loader fills them.
const EventEdit kEventEdits[] = {
    {&TFrmPara::edtEventID, "edtEventID", "EventID", false},
    {&TFrmPara::edtEventName, "edtEventName", "EventName", false},
    {&TFrmPara::edtEntriesLimited, "edtEntriesLimited", "EntriesLimited", true},
    {&TFrmPara::edtEntriesTypeLimited, "edtEntriesTypeLimited", "EntriesTypeLimited", true},
    {&TFrmPara::edtEntryIDCode, "edtEntryIDCode", "EntryIDCode", false},
    {&TFrmPara::edtEntryAthletesLimited_Event, "edtEntryAthletesLimited_Event",
     "EntryAthletesLimited", true},
    {&TFrmPara::edtEntryAthletesMale, "edtEntryAthletesMale", "EntryAthletesMale", true},
    {&TFrmPara::edtEntryAthletesFemale, "edtEntryAthletesFemale", "EntryAthletesFemale", true},
    {&TFrmPara::edtEntryAthletesNoLess, "edtEntryAthletesNoLess", "EntryAthletesNoLess", true},
    {&TFrmPara::edtOnlyOneCode, "edtOnlyOneCode", "OnlyOneCode", false},
    {&TFrmPara::edtOnlyOneExclude, "edtOnlyOneExclude", "OnlyOneExclude", false},
    {&TFrmPara::edtTeamAthletesLimited, "edtTeamAthletesLimited", "TeamAthletesLimited", true},
    {&TFrmPara::edtTeamEventName, "edtTeamEventName", "TeamEventName", false},
    {&TFrmPara::edtEntryReservesLimited, "edtEntryReservesLimited", "EntryReservesLimited", true},
    {&TFrmPara::edtSubEventNames, "edtSubEventNames", "SubEventNames", false},
};

// Has no member pointer, unlike EventEdit: the boxes live in EventSwitches and four of them are
// picked out by position. A row inserted or moved in the table therefore shifts the indexes used
// in buildEventPanel.
struct Switch {
    const char *name, *field, *caption;
};

// The 16 boxes of the event setter, in the order the loader fills them.
const Switch kEventSwitches[] = {
    {"chkNeedTeamEvent", "NeedTeamEvent", "为该项设置团体赛"},
    {"chkOnlyEntryFlag", "OnlyEntryFlag", "仅用于参赛报名，成绩处理屏蔽"},
    {"chkOnlyResultFlag", "OnlyResultFlag", "仅用于成绩录入，参赛报名屏蔽"},
    {"chkIsAllAround", "IsAllAround", "该项设置为全能单项"},
    {"chkSpecialQuotaFlag", "SpecialQuotaFlag", "该项可使用特增名额"},
    {"chkEnableCrossDelegation", "EnableCrossDelegation", "该项允许跨队伍组队报名（联合组队）"},
    {"chkDisableGroupAthletesLimited", "DisableGroupAthletesLimited",
     "该项不参与年龄组报名人数控制"},
    {"chkOnlyMaleFlag", "OnlyMaleFlag", "仅允许男子报名"},
    {"chkOnlyFemaleFlag", "OnlyFemaleFlag", "仅允许女子报名"},
    {"chkDisableAthleteEventsLimited", "DisableAthleteEventsLimited", "该项不参与个人报项数控制"},
    {"chkDisableSportAthletesLimited", "DisableSportAthletesLimited",
     "该项不参与大项报名总人数控制（含年龄组同性别总控人数）"},
    {"chkIsOnlyOne", "IsOnlyOne", "本项设置为同类排他项"},
    {"chkIsSameLimitedCrossGroup", "IsSameLimitedCrossGroup", "同控项或排他项采用跨年龄组同控模式"},
    {"chkEnableGenderX", "EnableGenderX", "该项允许混合性别报名"},
    {"chkEnableCrossGroupEvent", "EnableCrossGroup", "该项允许跨年龄组报名"},
    {"chkDisableUpControl", "DisableUpControl", "该项不参与报齐升组项目控制"},
};

} // namespace

// To be run once per form, since EventSwitches is only appended to; a second run would add another
// set of boxes behind the first.
void TFrmPara::buildEventPanel() {
    QWidget *p = plEventInfo;
    p->setToolTip(QStringLiteral("鼠标双击空白处可删除该小项"));
    for (const EventEdit &e : kEventEdits) {
        QLineEdit *edit = kit::edit(p, e.name);
        SetHint(edit, QString::fromLatin1(e.field));
        // Two digits give a range of 0 to 99.
        if (e.count)
            panelrows::limit(edit, 2, QStringLiteral("0123456789"));
        // From here on the named member is valid; the lines after the loop, the layout and the
        // setters all use it.
        this->*e.member = edit;
    }
    edtEventID->setEnabled(false);
    // Read-only rather than disabled, so the text can still be focused, selected and copied.
    edtSubEventNames->setReadOnly(true);
    // Kept as a member because layOutEventKind rewrites its caption for the kind of event shown.
    lbEntriesLimited = kit::label(p, "lbEntriesLimited", QStringLiteral("每单位限报人数"));
    kit::setLabelFor(lbEntriesLimited, edtEntriesLimited);
    // This combo is not created here, so it must exist before the panel is built. Its items depend
    // on the game and come from loadGameLists.
    SetHint(cmbScoreTypeNo, QStringLiteral("ScoreTypeNo"));
    cmbHaveToEntryFlag = kit::combo(p, "cmbHaveToEntryFlag", RuleCodes::HaveToEntryItems());
    SetHint(cmbHaveToEntryFlag, QStringLiteral("HaveToEntryFlag"));
    cmbEventTypeNo = kit::combo(p, "cmbEventTypeNo", RuleCodes::EventTypeCodes().texts());
    SetHint(cmbEventTypeNo, QStringLiteral("EventTypeNo"));
    cmbEventClassNo = kit::combo(p, "cmbEventClassNo", RuleCodes::EventClassCodes().texts());
    SetHint(cmbEventClassNo, QStringLiteral("EventClassNo"));
    for (const Switch &s : kEventSwitches) {
        // The captions are Chinese and need fromUtf8; the field names are plain ASCII, for which
        // fromLatin1 is enough.
        QCheckBox *box = kit::checkBox(p, s.name, QString::fromUtf8(s.caption));
        SetHint(box, QString::fromLatin1(s.field));
        EventSwitches << box;
    }
    // Positions in kEventSwitches, counted from 0: NeedTeamEvent is 0, OnlyMaleFlag 7,
    // OnlyFemaleFlag 8 and IsOnlyOne 11. These four are named because other code shows, hides or
    // reads them.
    chkNeedTeamEvent = EventSwitches[0];
    chkOnlyMaleFlag = EventSwitches[7];
    chkOnlyFemaleFlag = EventSwitches[8];
    chkIsOnlyOne = EventSwitches[11];
    cmbScoreTypeNo->show();
    layOutEventPanel();
    buildEventSetters();
    buildEventInputs();
}

// Only arranges controls that already exist, in four sections from top to bottom, so every member
// used here must have been assigned before.
void TFrmPara::layOutEventPanel() {
    QWidget *p = plEventInfo;
    auto *base = panelrows::section(p, "plEventBase", QStringLiteral("比赛小项设置"));
    row(base, {"小项代码", edtEventID, "小项名称", {edtEventName, 1}});
    row(base, {"小项类别", cmbEventTypeNo, "计分模式", {cmbScoreTypeNo, 1}});
    row(base, {"报名成绩格式", cmbEventClassNo, "必赛项设置", {cmbHaveToEntryFlag, 1}});

    auto *limits = panelrows::section(p, "plEventLimits", QStringLiteral("报名人数"));
    // A starting value only; layOutEventKind sets the name again with each event's caption.
    edtEntriesLimited->setAccessibleName(lbEntriesLimited->text());
    // The first label is passed as a widget, not as a text like the others, so that its caption
    // can change later.
    row(limits, {lbEntriesLimited, edtEntriesLimited, "替补人数", edtEntryReservesLimited,
                 "同控项总限人数", edtEntriesTypeLimited, "同控标识", edtEntryIDCode});
    row(limits,
        {"每报项最多人数", edtEntryAthletesLimited_Event, "每报项最少人数", edtEntryAthletesNoLess,
         "男子最多人数", edtEntryAthletesMale, "女子最多人数", edtEntryAthletesFemale});

    auto *team = panelrows::section(p, "plEventTeam", QStringLiteral("团体、排他与全能"));
    row(team, {"团体限报人数", edtTeamAthletesLimited, "团体名称", {edtTeamEventName, 1}});
    row(team, {"排他项标识", {edtOnlyOneCode, 1}, "排他例外标识", {edtOnlyOneExclude, 1}});
    row(team, {"全能项设置", {edtSubEventNames, 1}});

    auto *flags = panelrows::section(p, "plEventFlags", QStringLiteral("报名控制"));
    // The single-gender boxes last: only mixed events show them, and no gap is left.
    QList<QCheckBox *> shown = EventSwitches;
    // Moves boxes in the copy, so EventSwitches keeps the table's order. With 16 boxes the male
    // one goes from 7 to the end, which brings the female one to 7; it then follows, and they
    // finish at 14 and 15.
    for (QCheckBox *box : {chkOnlyMaleFlag, chkOnlyFemaleFlag})
        shown.append(shown.takeAt(shown.indexOf(box)));
    panelrows::checks(flags, shown, 2);
    // The stretch takes the spare height, so the sections stay together at the top. The cast is
    // unchecked: the panel's layout has to be a QVBoxLayout.
    static_cast<QVBoxLayout *>(p->layout())->addStretch(1);
}

// Gives each control that can be changed one entry in the setter table and one wire that triggers
// it. The path is: wire, handler, Commit, sendEventField, and reloadEventField to show the
// server's value again.
void TFrmPara::buildEventSetters() {
    EventSetters = std::make_unique<TSetterTable>(*this, [this] { tellLastError(); });
    const auto road = [this](const THintField &f, const QString &v) {
        return sendEventField(f, v);
    };
    // Captures by reference because it is used only inside this method. The callbacks stored in
    // the table outlive it, so they capture the form and the control by value.
    const auto add = [&](QWidget *control, Gate gate, FieldValues::Reader value,
                         std::function<void()> afterEither = {},
                         std::function<void()> afterSuccess = {}) {
        // Mind the order: add takes afterEither before afterSuccess, while ReadBackSetter takes
        // them the other way round. Both have the same type, so a swap would compile.
        EventSetters->Add(control, ReadBackSetter(
                                       gate, road, std::move(value),
                                       [this, control] { reloadEventField(control); },
                                       std::move(afterSuccess), std::move(afterEither)));
    };
    for (const EventEdit &e : kEventEdits) {
        QLineEdit *edit = this->*e.member;
        // Appended before the skip below, so that the id and the sub-event names are still filled
        // when an event is loaded.
        EventFields << edit;
        if (edit == edtEventID || edit == edtSubEventNames)
            continue; // shown, never sent
        add(edit, Gate::Entered, FieldValues::text(edit));
        Binding.WireEdit(
            edit, DirtyRule::Changed, [this, edit] { edtEventNameValidate(edit); },
            [this, edit] { edtEventNameExit(edit); });
    }
    const auto codeOf = [](const RuleCodes::CodeList &codes, QComboBox *combo) {
        // Only the address of the list is kept, so the list passed in must live as long as the
        // setters do.
        return FieldValues::itemCode(combo, [list = &codes](int i) { return list->codeAt(i); });
    };
    add(cmbScoreTypeNo, Gate::Dirty, [this]() -> std::optional<QString> {
        // The combo and ScoreTypeList run in parallel: index 0 gives "0", the entry for no points.
        // No selection (-1) or an index past the list gives no value instead of reading outside
        // it.
        const int index = cmbScoreTypeNo->currentIndex();
        if (index < 0 || index >= ScoreTypeList.size())
            return std::nullopt;
        return ScoreTypeList[index];
    });
    add(cmbHaveToEntryFlag, Gate::Dirty, FieldValues::itemIndex(cmbHaveToEntryFlag));
    // The layout changes only after success. On a refusal the combo is read back and EventKind was
    // never touched, so the layout still fits.
    add(cmbEventTypeNo, Gate::Dirty, codeOf(RuleCodes::EventTypeCodes(), cmbEventTypeNo), {},
        [this] { layOutEventKind(true); });
    add(cmbEventClassNo, Gate::Dirty, codeOf(RuleCodes::EventClassCodes(), cmbEventClassNo));
    EventFields << cmbScoreTypeNo << cmbHaveToEntryFlag << cmbEventTypeNo << cmbEventClassNo;
    Binding.WireCombo(cmbScoreTypeNo, DirtyRule::Changed, [this] { cmbScoreTypeNoClosePopup(); });
    Binding.WireCombo(cmbHaveToEntryFlag, DirtyRule::Changed,
                      [this] { cmbHaveToEntryFlagClosePopup(); });
    Binding.WireCombo(cmbEventTypeNo, DirtyRule::Changed, [this] { cmbEventTypeNoClosePopup(); });
    Binding.WireCombo(cmbEventClassNo, DirtyRule::Changed, [this] { cmbEventClassNoClosePopup(); });
    for (QCheckBox *box : std::as_const(EventSwitches)) {
        // These two boxes govern edits of their own. Their callback runs after either outcome,
        // because a refusal can put the tick back and the edits must follow it.
        const bool enables = box == chkNeedTeamEvent || box == chkIsOnlyOne;
        add(box, Gate::Entered, FieldValues::checked(box),
            enables ? std::function<void()>([this] { enableEventInputs(); }) : nullptr);
        Binding.WireCheck(box, [this, box] { chkNeedTeamEventChange(box); });
        EventFields << box;
    }
    // Bound to the panel itself, where a double-click starts the deletion, which asks before it
    // sends anything.
    bind::onDoubleClick(plEventInfo, [this] { plEventInfoDblClick(); });
}

// On the group panel: one new event by name, and the memo that imports many.
void TFrmPara::buildEventInputs() {
    QWidget *p = plGroupInfo;
    edtNewEventName = kit::edit(p, "edtNewEventName");
    edtNewEventLimited = kit::edit(p, "edtNewEventLimited");
    panelrows::limit(edtNewEventLimited, 2, QStringLiteral("0123456789"));
    btnEventNew = kit::button(p, "btnEventNew", QStringLiteral("添加新小项"));
    btnEventNew->setIcon(m_dm.ImageList1.Icon(QStringLiteral("add")));
    auto *add = panelrows::section(p, "plEventNew", QStringLiteral("添加比赛小项"));
    // Keeps the widget that holds the section, not the section itself; plEventAdd below is taken
    // in the same way.
    plEventNew = add->parentWidget();
    row(add, {"新小项名称",
              {edtNewEventName, 1},
              "每单位限报数：人/艇/对/队",
              edtNewEventLimited,
              btnEventNew});

    btnEventImport = kit::button(p, "btnEventImport", QStringLiteral("批量设置比赛小项"));
    btnEventImport->setIcon(m_dm.ImageList1.Icon(QStringLiteral("import")));
    btnAllRoundImport = kit::button(p, "btnAllRoundImport", QStringLiteral("导入全能项目设置"));
    // importEventLines takes the tick away again, so clearing has to be chosen anew for each
    // import.
    chkAutoClearEvents =
        kit::checkBox(p, "chkAutoClearEvents", QStringLiteral("导入时自动清除原有小项"));
    // The memo exists already and is moved to this panel. Qt hides a widget when its parent
    // changes, which is why show() is called below.
    edtEvents->setParent(p);
    edtEvents->setAccessibleName(QStringLiteral("比赛小项导入列表"));
    edtEvents->setToolTip(QStringLiteral("每行一个小项；双击读取本组已有的小项"));
    edtEvents->setMinimumHeight(120);
    edtEvents->show();
    auto *import =
        panelrows::section(p, "plEventAdd", QStringLiteral("批量设置比赛小项（每行一项）"));
    plEventAdd = import->parentWidget();
    row(import, {{edtEvents, 1}});
    row(import, {btnEventImport, btnAllRoundImport, chkAutoClearEvents});
    static_cast<QVBoxLayout *>(p->layout())->addStretch(1);

    kit::onAction(btnEventNew, this, [this] { btnEventNewClick(); });
    // Enter in the name field does the same as the button, including its check for an empty name.
    connect(edtNewEventName, &QLineEdit::returnPressed, this, [this] { btnEventNewClick(); });
    kit::onAction(btnEventImport, this, [this] { btnEventImportClick(); });
    kit::onAction(btnAllRoundImport, this, [this] { btnAllRoundImportClick(); });
    // A text edit is a scroll area whose mouse events arrive at its viewport, so the double-click
    // is bound there and not to the edit.
    bind::onDoubleClick(edtEvents->viewport(), [this] { edtEventsDblClick(); });
}
