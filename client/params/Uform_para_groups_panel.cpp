// The group panel: one age group's record, each control naming its field of the group in its
// Hint and sending it with "setgroup"; below it the new-event inputs and the event import memo.
// On the sport panel: the new-group inputs and the group import memo.

#include "OneAction.h"
#include "Uform_para.h"

#include "Datamodule.h"
#include "EventBinding.h"
#include "FormKit.h"
#include "NullableDateEdit.h"
#include "ParaPanelRows.h"
#include "RuleCodes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using panelrows::row;

// The table rows hold the addresses of these two strings, which leaves nullptr free to mean that
// no character set applies.
const QString Digits = QStringLiteral("0123456789");
// The sign uses up one place of the length: with a limit of 2, "-1" fits and "-10" does not.
const QString SignedDigits = QStringLiteral("-0123456789");

// Each row is used twice: buildGroupPanel creates and limits the edit, buildGroupSetters gives it
// a setter. Placing it is separate work in layOutGroupPanel, which names each edit itself.
struct GroupEdit {
    QLineEdit *TFrmPara::*member;
    const char *name, *field;
    int length;           // 0: free text
    const QString *chars; // the characters allowed, or any
};

// The bound text edits of the group record, in the order the loader fills them.
const GroupEdit kGroupEdits[] = {
    {&TFrmPara::edtGroupName, "edtGroupName", "GroupName", 0, nullptr},
    {&TFrmPara::edtStartBirthYear, "edtStartBirthYear", "StartBirthYear", 4, &Digits},
    {&TFrmPara::edtEndBirthYear, "edtEndBirthYear", "EndBirthYear", 4, &Digits},
    {&TFrmPara::edtAthletesLimited, "edtAthletesLimited", "AthletesLimited", 2, &SignedDigits},
    {&TFrmPara::edtAthletesAllLimited, "edtAthletesAllLimited", "AthletesAllLimited", 2, &Digits},
    {&TFrmPara::edtSubstituteLimited, "edtSubstituteLimited", "SubstituteLimited", 2, &Digits},
    {&TFrmPara::edtNamesakeLimited, "edtNamesakeLimited", "NamesakeLimited", 2, &SignedDigits},
    {&TFrmPara::edtNamesakeGenderLimited, "edtNamesakeGenderLimited", "NamesakeGenderLimited", 2,
     &Digits},
    {&TFrmPara::edtSameGenderLimited, "edtSameGenderLimited", "SameGenderLimited", 2, &Digits},
    {&TFrmPara::edtEventsLimited, "edtEventsLimited", "EventsLimited", 2, &Digits},
    {&TFrmPara::edtNonlocalEventsLimited, "edtNonlocalEventsLimited", "NonlocalEventsLimited", 2,
     &Digits},
    {&TFrmPara::edtAthletesPerEvent, "edtAthletesPerEvent", "AthletesPerEvent", 2, &Digits},
    {&TFrmPara::edtAllEventsLimited, "edtAllEventsLimited", "AllEventsLimited", 2, &Digits},
    {&TFrmPara::edtRelayEventsLimited, "edtRelayEventsLimited", "RelayEventsLimited", 2, &Digits},
    {&TFrmPara::edtSameGroupAge, "edtSameGroupAge", "SameGroupAge", 0, nullptr},
    {&TFrmPara::edtNonLocalStartBirthYear, "edtNonLocalStartBirthYear", "NonLocalStartBirthYear", 4,
     &Digits},
    {&TFrmPara::edtNonLocalEndBirthYear, "edtNonLocalEndBirthYear", "NonLocalEndBirthYear", 4,
     &Digits},
    {&TFrmPara::edtGroupNonLocalPercent, "edtGroupNonLocalPercent", "NonLocalPercent", 2, &Digits},
    {&TFrmPara::edtGroupNameUp, "edtGroupNameUp", "GroupNameUp", 0, nullptr},
    {&TFrmPara::edtGroupShowOrder, "edtGroupShowOrder", "GroupShowOrder", 3, &Digits},
    {&TFrmPara::edtAthletesAllPerEvent, "edtAthletesAllPerEvent", "AthletesAllPerEvent", 2,
     &Digits},
    {&TFrmPara::edtSpecialEvents, "edtSpecialEvents", "SpecialEvents", 2, &Digits},
    {&TFrmPara::edtAthletesSpecialPerEvent, "edtAthletesSpecialPerEvent", "AthletesSpecialPerEvent",
     2, &Digits},
    {&TFrmPara::edtEndDateUp, "edtEndDateUp", "EndDateUp", 10, nullptr},
    {&TFrmPara::edtAthletesTypeLimited, "edtAthletesTypeLimited", "AthletesTypeLimited", 2,
     &Digits},
    {&TFrmPara::edtGroupTypeCode, "edtGroupTypeCode", "GroupTypeCode", 0, nullptr},
    {&TFrmPara::edtAthletesNoLess, "edtAthletesNoLess", "AthletesNoLess", 2, &Digits},
};

// The caption holds UTF-8 text, while the name and field are plain ASCII identifiers, hence the
// different conversions where the boxes are made.
struct Switch {
    const char *name, *field, *caption;
};

// chkNonLocalGroupsAge must stay the first row. buildGroupPanel takes it with first(), and
// layOutGroupPanel skips it with mid(1) because it is placed by hand; another row at the top would
// get its role and drop out of the grid.
const Switch kGroupSwitches[] = {
    {"chkNonLocalGroupsAge", "NonLocalGroupsAge", "外地户籍采用不同参赛年龄段"},
    {"chkEnableCrossGroup", "EnableCrossGroup", "该组运动员还可在其他组别报名"},
    {"chkEventsLimitedIncludeRelay", "EventsLimitedIncludeRelay", "限报项包含接力项目"},
    {"chkEventsLimitedIncludeTeam", "EventsLimitedIncludeTeam", "限报项包含团体项目"},
    {"chkUpBySameEventType", "UpBySameEventType",
     "报齐升组按同类项目控制（小项设置中相同“同控标识”的小项同控）"},
    {"chkIgnoreFromGame", "IgnoreFromGame", "忽略赛事设置中必须参加前续赛事的限制"},
};

// The Hint is the link to the record: filling a control and sending it both go by the field named
// there, so an edit made without it would not be bound.
QLineEdit *boundEdit(QWidget *parent, const char *name, const char *field) {
    QLineEdit *edit = kit::edit(parent, name);
    SetHint(edit, QString::fromLatin1(field));
    return edit;
}

TNullableDateEdit *boundDate(QWidget *parent, const char *name, const char *field) {
    auto *date = new TNullableDateEdit(parent);
    date->setObjectName(name);
    SetHint(date, QString::fromLatin1(field));
    return date;
}

} // namespace

// Expects plGroupInfo with its layout, and btnGroupAgeInfo, to exist already. It then makes the
// bound controls, places them and wires them, in that order, as the later steps use the members
// set by the earlier ones.
void TFrmPara::buildGroupPanel() {
    // The cast is not checked at run time, so the panel's layout has to be a QVBoxLayout when this
    // method is called.
    auto *panel = static_cast<QVBoxLayout *>(plGroupInfo->layout());
    panel->setContentsMargins(0, 0, 0, 0);
    plGroupInfoEntry = new QWidget(plGroupInfo);
    plGroupInfoEntry->setObjectName("plGroupInfoEntry");
    plGroupInfoEntry->setToolTip(QStringLiteral("鼠标双击空白处可删除该年龄组"));
    new QVBoxLayout(plGroupInfoEntry);
    plGroupInfoEntry->layout()->setContentsMargins(0, 0, 0, 0);
    // Made without a parent; addLayout below hands it to the panel's layout, which then owns it.
    auto *top = new QHBoxLayout;
    top->addWidget(plGroupInfoEntry, 1);
    btnGroupAgeInfo->setParent(plGroupInfo);
    btnGroupAgeInfo->setAccessibleName(QStringLiteral("年龄组分段设置"));
    // Fixed in width and expanding in height, the button forms a narrow strip along the whole side
    // of the group's fields.
    btnGroupAgeInfo->setFixedWidth(34);
    btnGroupAgeInfo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    top->addWidget(btnGroupAgeInfo);
    panel->addLayout(top);

    QWidget *p = plGroupInfoEntry;
    for (const GroupEdit &e : kGroupEdits) {
        // Rows with length 0 skip the limit and stay free text. A row with a length but no
        // character set, as edtEndDateUp has, passes an empty string, and its characters are set
        // further down.
        QLineEdit *edit = boundEdit(p, e.name, e.field);
        if (e.length > 0)
            panelrows::limit(edit, e.length, e.chars ? *e.chars : QString());
        this->*e.member = edit;
    }
    edtStartBirthYear->setPlaceholderText(QStringLiteral("4位数年份yyyy"));
    edtEndBirthYear->setPlaceholderText(QStringLiteral("4位数年份yyyy"));
    edtGroupNameUp->setPlaceholderText(QStringLiteral("多个年龄组名称用；隔开"));
    // Completes the table row, which gives only the length: a date such as 2008-09-01 takes
    // exactly 10 characters, digits and hyphens.
    panelrows::limit(edtEndDateUp, 10, QStringLiteral("0123456789-"));
    edtEndDateUp->setPlaceholderText(QStringLiteral("格式：yyyy-mm-dd"));
    edtEndDateUp->setMaximumWidth(140);
    edtEndDateUp->setMinimumWidth(130);
    // Shown for reference only. It is filled with the record but has no setter, so the group's ID
    // cannot be changed here.
    edtGroupID = boundEdit(p, "edtGroupID", "GroupID");
    edtGroupID->setEnabled(false);
    edtGroupStartDate = boundDate(p, "edtGroupStartDate", "StartDate");
    edtGroupEndDate = boundDate(p, "edtGroupEndDate", "EndDate");
    // Bound to the same field, EndDateUp, as the typed edit. Two controls share that Hint, which
    // is why buildGroupSetters takes this one out of the fill list again.
    edtEndDateUp1 = boundDate(p, "edtEndDateUp1", "EndDateUp");
    edtEndDateUp1->hide(); // the typed date above is the one shown
    // Both the date control and the inner editor that takes its focus are named, as a screen
    // reader announces the widget that has the focus. The cast gives the braced list one element
    // type.
    for (QWidget *named : {static_cast<QWidget *>(edtEndDateUp1), edtEndDateUp1->focusProxy()})
        named->setAccessibleName(QStringLiteral("升组截止出生日期"));
    cmbGroupEntrySourceType =
        kit::combo(p, "cmbGroupEntrySourceType", RuleCodes::GroupEntrySourceTypeItems());
    SetHint(cmbGroupEntrySourceType, QStringLiteral("EntrySourceType"));
    for (const Switch &s : kGroupSwitches) {
        QCheckBox *box = kit::checkBox(p, s.name, QString::fromUtf8(s.caption));
        SetHint(box, QString::fromLatin1(s.field));
        // The list keeps the order of the table, on which first() below and mid(1) in the layout
        // rely.
        GroupSwitches << box;
    }
    chkNonLocalGroupsAge = GroupSwitches.first();
    layOutGroupPanel();
    buildGroupSetters();
}

// Places controls that already exist and creates only the sections. edtEndDateUp1 has no row here,
// as it stays hidden.
void TFrmPara::layOutGroupPanel() {
    QWidget *p = plGroupInfoEntry;
    auto *base = panelrows::section(p, "plGroupBase", QStringLiteral("年龄组设置"));
    row(base,
        {"组别代码", edtGroupID, "组别名称", {edtGroupName, 1}, "显示顺序号", edtGroupShowOrder});
    row(base, {"起始出生年份", edtStartBirthYear, "截止出生年份 ", edtEndBirthYear});
    row(base, {"起始出生日期", edtGroupStartDate, "截止出生日期", edtGroupEndDate});
    row(base, {"运动员资料模式", {cmbGroupEntrySourceType, 1}});

    auto *limits = panelrows::section(p, "plGroupLimits", QStringLiteral("报名限制"));
    row(limits, {"本组限报人数", edtAthletesLimited, "名额限报人数", edtAthletesAllLimited,
                 "组内候补人数", edtSubstituteLimited, "本组最少报名人数", edtAthletesNoLess});
    row(limits, {"同名组限报人数", edtNamesakeLimited, "同名组同性别限报", edtNamesakeGenderLimited,
                 "同性别组限报人数", edtSameGenderLimited});
    row(limits, {"每人限报项数", edtEventsLimited, "外地户籍限报项数", edtNonlocalEventsLimited,
                 "每项限报人数", edtAthletesPerEvent});
    row(limits,
        {"每人全能限报项数", edtAllEventsLimited, "每人接力限报项数", edtRelayEventsLimited});
    row(limits, {"每项全名额限报数", edtAthletesAllPerEvent, "(人/艇/对/队)，另有",
                 edtSpecialEvents, "项可报", edtAthletesSpecialPerEvent, "人"});
    row(limits, {"同类组别限报人数总控",
                 edtAthletesTypeLimited,
                 "同类组别同控代码",
                 {edtGroupTypeCode, 1}});
    row(limits, {"分段同控代码", {edtSameGroupAge, 1}, "或全名额限报同控"});

    auto *others = panelrows::section(p, "plGroupOthers", QStringLiteral("外地户籍与升组"));
    // The switch stands in the same row as the two birth years that it enables or disables, and is
    // therefore left out of the grid of switches below.
    row(others, {chkNonLocalGroupsAge, "外地户籍起始年份", edtNonLocalStartBirthYear,
                 "外地户籍截止年份", edtNonLocalEndBirthYear});
    row(others, {"外地户籍人数比例", edtGroupNonLocalPercent, "%"});
    row(others, {"可升组组别名称", {edtGroupNameUp, 1}, "升组截止出生日期", edtEndDateUp});
    // mid(1) drops the first box, which already has its place in the row above; adding it twice
    // would move it out of that row.
    panelrows::checks(others, GroupSwitches.mid(1), 2);
}

// Does for the group what buildGameSetters does for the game, with two differences: the table has
// no sending condition, so the handlers test groupOpen, and a control may name extra steps to run
// after its change.
void TFrmPara::buildGroupSetters() {
    GroupSetters = std::make_unique<TSetterTable>(*this, [this] { tellLastError(); });
    const auto road = [this](const THintField &f, const QString &v) {
        return sendGroupField(f, v);
    };
    // The two optional steps default to empty functions. Callers also pass nullptr, which makes an
    // empty std::function, and ReadBackSetter tests for that before calling.
    const auto add = [&](QWidget *control, Gate gate, FieldValues::Reader value,
                         std::function<void()> afterSuccess = {},
                         std::function<void()> afterEither = {}) {
        // Adding a setter also puts the control in GroupFields, so whatever can be sent is filled
        // on loading as well, unless it is removed afterwards.
        GroupSetters->Add(control, ReadBackSetter(
                                       gate, road, std::move(value),
                                       [this, control] { reloadGroupField(control); },
                                       std::move(afterSuccess), std::move(afterEither)));
        GroupFields << control;
    };
    // Put in directly and not through add, so it is filled but has no entry in the setter table.
    GroupFields << edtGroupID;
    for (const GroupEdit &e : kGroupEdits) {
        QLineEdit *edit = this->*e.member;
        // Only the name needs a step after success, since the tree shows it. The lambda is wrapped
        // in std::function because a bare lambda and nullptr have no common type for the
        // conditional operator.
        add(edit, Gate::Entered, FieldValues::text(edit),
            edit == edtGroupName ? std::function<void()>([this] { showGroupName(); }) : nullptr);
        Binding.WireEdit(
            edit, DirtyRule::Changed, [this, edit] { edtGroupNameValidate(edit); },
            [this, edit] { edtGroupNameExit(edit); });
    }
    for (TNullableDateEdit *date : {edtGroupStartDate, edtGroupEndDate, edtEndDateUp1}) {
        add(date, Gate::Entered, FieldValues::dateText(date));
        Binding.WireDate(date, [this, date] { edtGroupStartDateClosePicker(date); });
    }
    // Only the filling is undone. The setter and the wiring made in the loop above remain in
    // place.
    GroupFields.removeOne(edtEndDateUp1); // never filled: the typed date shows the field
    // The items were taken from GroupEntrySourceTypeItems, but their positions are translated
    // through EntrySourceTypeCodes, here and in fillItemControl. The two lists therefore have to
    // run in the same order.
    add(cmbGroupEntrySourceType, Gate::Dirty,
        FieldValues::itemCode(cmbGroupEntrySourceType,
                              [](int i) { return RuleCodes::EntrySourceTypeCodes().codeAt(i); }));
    Binding.WireCombo(cmbGroupEntrySourceType, DirtyRule::Changed,
                      [this] { cmbGroupEntrySourceTypeClosePopup(); });
    for (QCheckBox *box : std::as_const(GroupSwitches)) {
        // The follow-up for the non-local switch is passed as afterEither and not as afterSuccess,
        // because a refused tick is put back and the year edits must follow that too.
        add(box, Gate::Entered, FieldValues::checked(box), nullptr,
            box == chkNonLocalGroupsAge ? std::function<void()>([this] { enableNonLocalYears(); })
                                        : nullptr);
        Binding.WireCheck(box, [this, box] { chkNonLocalGroupsAgeChange(box); });
    }
    // The double click is watched on the holder of the fields, so it applies to the blank space
    // between them, and it leads to deleting the group after a question.
    bind::onDoubleClick(plGroupInfoEntry, [this] { plGroupInfoEntryDblClick(); });
    connect(btnGroupAgeInfo, &QPushButton::clicked, this, [this] { btnGroupAgeInfoClick(); });
}

// New groups of the open sport: the small form, one group per ticked gender, and the memo that
// the server reads line by line.
void TFrmPara::buildNewGroupInputs() {
    // These inputs belong to the sport's panel and have no Hint: they describe groups that do not
    // exist yet and are read only when a button is clicked.
    QWidget *p = plSportInfo;
    edtGroupNewName = kit::edit(p, "edtGroupNewName", QStringLiteral("年龄组名称"));
    edtGroupNewStartYear = kit::edit(p, "edtGroupNewStartYear");
    edtGroupNewEndYear = kit::edit(p, "edtGroupNewEndYear");
    for (QLineEdit *year : {edtGroupNewStartYear, edtGroupNewEndYear}) {
        // Seven characters of digits and hyphens take a plain year such as 2008 and also an entry
        // such as 2008-09. Whether the two entries make a valid span is checked on clicking, by
        // newGroupSpanRefusal.
        panelrows::limit(year, 7, QStringLiteral("0123456789-"));
        year->setMaximumWidth(90);
    }
    edtGroupLimitedAthletes = kit::edit(p, "edtGroupLimitedAthletes");
    edtGroupLimitedEvents = kit::edit(p, "edtGroupLimitedEvents");
    // Two digits allow at most 99. An empty entry is not refused by btnGroupNewClick and is passed
    // on as an empty text.
    for (QLineEdit *limit : {edtGroupLimitedAthletes, edtGroupLimitedEvents})
        panelrows::limit(limit, 2, Digits);
    btnGroupNew = kit::button(p, "btnGroupNew", QStringLiteral("添加设定的年龄组"));
    btnImportGroup = kit::button(p, "btnImportGroup", QStringLiteral("智能导入年龄组设置"));
    btnGroupNew->setIcon(m_dm.ImageList1.Icon(QStringLiteral("add")));
    btnImportGroup->setIcon(m_dm.ImageList1.Icon(QStringLiteral("import")));
    // The memo is not created here, nor are the three gender boxes used below. They must exist
    // before this method is called.
    edtGroups->setToolTip(QStringLiteral("每行一个年龄组；双击读取本项目已有的年龄组"));
    edtGroups->setAccessibleName(QStringLiteral("年龄组导入列表"));
    edtGroups->setMinimumHeight(110);

    // Inset like the sport's own sections above them.
    auto *holder = new QWidget(plSportInfo);
    // The holder needs a layout of its own before the sections are put in it, and plSportInfo must
    // already have one to take the holder.
    new QVBoxLayout(holder);
    plSportInfo->layout()->addWidget(holder);
    auto *add = panelrows::section(holder, "plGroupNew", QStringLiteral("添加年龄组"));
    // section returns the layout for the rows; its parentWidget is the widget around them, which
    // the form keeps so that the whole block can be handled at once.
    plGroupNew = add->parentWidget();
    row(add, {"年龄组名称", {edtGroupNewName, 1}, chkMale, chkFemale, chkMix});
    row(add, {"起始出生年份", edtGroupNewStartYear, "截止出生年份", edtGroupNewEndYear, "限报人数",
              edtGroupLimitedAthletes, "限报项数", edtGroupLimitedEvents, btnGroupNew});
    auto *import =
        panelrows::section(holder, "plGroupAdd", QStringLiteral("智能导入年龄组（每行一组）"));
    plGroupAdd = import->parentWidget();
    row(import, {{edtGroups, 1}});
    row(import, {btnImportGroup});
    // Qt hides a widget when its parent changes, and these four come from another parent into the
    // new sections, so they have to be shown explicitly.
    for (QWidget *w : QList<QWidget *>{chkMale, chkFemale, chkMix, edtGroups})
        w->show();

    kit::onAction(btnGroupNew, this, [this] { btnGroupNewClick(); });
    kit::onAction(btnImportGroup, this, [this] { btnImportGroupClick(); });
    // In a QPlainTextEdit the mouse events go to the viewport, so a double click watched on the
    // memo itself would be missed.
    bind::onDoubleClick(edtGroups->viewport(), [this] { edtGroupsDblClick(); });
}
