// The age-segment panel: the tree of the open sport's groups with their birth-year segments and
// the delegations' own segments, the inputs of one segment and of one delegation segment, and
// adding, changing and removing them. The inputs are not bound: the buttons send them.

#include "OneAction.h"
#include "Uform_para.h"

#include "Datamodule.h"
#include "DateBoxes.h"
#include "EventBinding.h"
#include "EventCodes.h"
#include "FormKit.h"
#include "ParaPanelRows.h"
#include "RuleTreeNavigation.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

using panelrows::row;

// Like the score panel's table entry, with the two limits on typing added: the longest text and
// the characters allowed. Both go to panelrows::limit when the edit is created.
struct SegmentInput {
    QLineEdit *TFrmPara::*member;
    const char *name, *field;
    int length;
    const char *allowed; // UTF-8; empty: any text
};

// Two groups of inputs share Hints: StartBirthYear, EndBirthYear and AthletesLimited occur for the
// segment and again for the delegation's segment. This works because each loader fills just its
// own group from its own answer; one loop over the whole table would mix the two records.
const SegmentInput kSegmentInputs[] = {
    {&TFrmPara::edtGroupAge_Name, "edtGroupAge_Name", "GroupName", 40, ""},
    {&TFrmPara::edtGroupAge_Start, "edtGroupAge_Start", "StartBirthYear", 4, "0123456789"},
    {&TFrmPara::edtGroupAge_End, "edtGroupAge_End", "EndBirthYear", 4, "0123456789"},
    {&TFrmPara::edtGroupAge_Athletes, "edtGroupAge_Athletes", "AthletesLimited", 2, "0123456789"},
    {&TFrmPara::edtGroupAge_Percent, "edtGroupAge_Percent", "AthletesPercent", 2, "0123456789"},
    {&TFrmPara::edtGroupAge_AthletesEvent, "edtGroupAge_AthletesEvent", "EventAthletesLimited", 1,
     "0123456789"},
    {&TFrmPara::edtGroupAge_Events, "edtGroupAge_Events", "EventsLimited", 3, "0123456789"},
    {&TFrmPara::edtGroupAge_AthleteGender, "edtGroupAge_AthleteGender", "Gender", 1, "男女"},
    {&TFrmPara::edtGroupAge_D_Start, "edtGroupAge_D_Start", "StartBirthYear", 4, "0123456789"},
    {&TFrmPara::edtGroupAge_D_End, "edtGroupAge_D_End", "EndBirthYear", 4, "0123456789"},
    {&TFrmPara::edtGroupAge_D_Name, "edtGroupAge_D_Name", "DelegationName", 40, ""},
    {&TFrmPara::edtGroupAge_D_Athletes, "edtGroupAge_D_Athletes", "AthletesLimited", 2,
     "0123456789"},
};

// The text as it is sent, without blanks around it. The add and delete handlers take names and
// years through this, so the request and the text that describes an added record agree.
QString typed(const QLineEdit *edit) {
    return edit->text().trimmed();
}

} // namespace

// Creates the inputs from the table, lays them out in a section for the segment and one for the
// delegation's segment, and connects the buttons. It has to run before buildRankScorePanel, which
// wires these same inputs.
void TFrmPara::buildSegmentPanel() {
    QWidget *p = plGroupAgeInfo;
    auto *title = kit::label(p, "lbGroupAgeInfo", QStringLiteral("年龄组分段控制设置"));
    treeGroupAges = new QTreeWidget(p);
    treeGroupAges->setObjectName("treeGroupAges");
    treeGroupAges->setAccessibleName(QStringLiteral("年龄组分段设置"));
    treeGroupAges->setHeaderHidden(true);
    treeGroupAges->setMinimumHeight(240);
    p->layout()->addWidget(title);
    p->layout()->addWidget(treeGroupAges);
    for (const SegmentInput &s : kSegmentInputs) {
        QLineEdit *edit = kit::edit(p, s.name);
        SetHint(edit, QString::fromLatin1(s.field));
        // fromUtf8 is needed here, although the Hint gets by with fromLatin1: the allowed
        // characters of edtGroupAge_AthleteGender are Chinese.
        panelrows::limit(edit, s.length, QString::fromUtf8(s.allowed));
        this->*s.member = edit;
    }
    edtGroupAge_Name->setPlaceholderText(QStringLiteral("年龄组名称"));
    edtGroupAge_D_Name->setPlaceholderText(QStringLiteral("代表队名称"));
    edtGroupAge_AthleteGender->setPlaceholderText(QStringLiteral("男或女"));
    cmbGroupAge_Gender = kit::combo(p, "cmbGroupAge_Gender", RuleCodes::GroupAgeGenderItems());
    // LoadGroupAgeInfo reads this Hint back to find the field that holds the list's text, so the
    // two have to stay in step.
    SetHint(cmbGroupAge_Gender, QStringLiteral("GenderTitle"));
    cmbGroupAge_Gender->setMinimumWidth(76);
    chkGroupAge_NoEntry =
        kit::checkBox(p, "chkGroupAge_NoEntry", QStringLiteral("限制该年龄段运动员不能报名"));
    btnGroupAgeNew = kit::button(p, "btnGroupAgeNew", QStringLiteral("添加年龄段设置"));
    btnGroupAgeDelete = kit::button(p, "btnGroupAgeDelete", QStringLiteral("删除该年龄段设置"));
    btnGroupAgeNew_D = kit::button(p, "btnGroupAgeNew_D", QStringLiteral("添加代表队年龄段设置"));
    btnGroupAgeDelete_D = kit::button(p, "btnGroupAgeDelete_D", QStringLiteral("删除该年龄段设置"));
    // Both delete buttons show the same caption. The accessible name is what tells them apart for
    // a screen reader.
    btnGroupAgeDelete_D->setAccessibleName(QStringLiteral("删除该代表队年龄段设置"));

    auto *segment = panelrows::section(p, "plGroupAgeEntry", QStringLiteral("年龄段限制"));
    // Kept because treeGroupAgesClick switches this section off while a delegation's segment is
    // chosen, and forgetSegment switches it on again.
    plGroupAgeEntry = segment->parentWidget();
    row(segment, {"性别", cmbGroupAge_Gender, "年龄组名称", {edtGroupAge_Name, 1}});
    row(segment, {"起始年份", edtGroupAge_Start, "截止年份", edtGroupAge_End});
    row(segment,
        {"限报人数", edtGroupAge_Athletes, "人", "限制人数比例", edtGroupAge_Percent, "%"});
    row(segment, {"每项限报人数", edtGroupAge_AthletesEvent, "人/项", "每人限报项数",
                  edtGroupAge_Events, "项/人"});
    row(segment, {"该限制仅针对", edtGroupAge_AthleteGender, "子运动员"});
    row(segment, {chkGroupAge_NoEntry});
    row(segment, {btnGroupAgeNew, btnGroupAgeDelete});
    auto *delegation =
        panelrows::section(p, "plGroupAgeDelegation", QStringLiteral("代表队年龄段限制"));
    plGroupAgeDelegation = delegation->parentWidget();
    row(delegation, {"代表队名称", {edtGroupAge_D_Name, 1}});
    row(delegation, {"起始年份", edtGroupAge_D_Start, "截止年份", edtGroupAge_D_End});
    row(delegation, {"限报人数", edtGroupAge_D_Athletes, "人"});
    row(delegation, {btnGroupAgeNew_D, btnGroupAgeDelete_D});
    static_cast<QVBoxLayout *>(p->layout())->addStretch(1);
    // Nothing is loaded yet. lockSegmentAddress(true) enables the button once a segment has been
    // read.
    btnGroupAgeDelete->setEnabled(false);

    connect(treeGroupAges, &QTreeWidget::itemClicked, this, [this] { treeGroupAgesClick(); });
    kit::onAction(btnGroupAgeNew, this, [this] { btnGroupAgeNewClick(); });
    connect(btnGroupAgeDelete, &QPushButton::clicked, this, [this] { btnGroupAgeDeleteClick(); });
    kit::onAction(btnGroupAgeNew_D, this, [this] { btnGroupAgeNew_DClick(); });
    connect(btnGroupAgeDelete_D, &QPushButton::clicked, this,
            [this] { btnGroupAgeDelete_DClick(); });
}

// Opens the panel when a game and a group are set and the panel is still hidden. A click while it
// is open changes nothing, so half-typed input is kept.
void TFrmPara::btnGroupAgeInfoClick() {
    if (CurrentGameID <= 0 || CurrentGroupID.isEmpty() || !plGroupAgeInfo->isHidden())
        return;
    plGroupAgeInfo->show();
    plVBGameParaResize();
    plVBGamePara->horizontalScrollBar()->setValue(plVBGamePara->horizontalScrollBar()->maximum());
    // The tree is read on each opening, because the sport may have changed since the last one. The
    // inputs are emptied after it, to match a tree in which nothing is chosen.
    rebuildGroupAgeTree();
    forgetSegment();
}

// A rebuilt tree with nothing chosen: no segment of before (perhaps of another sport) stays in
// the inputs or the keys, so neither delete button can reach it.
void TFrmPara::forgetSegment() {
    ClearGroupAgeInputs();
    ClearGroupAgeDelegationInputs();
    SegmentGroupID.clear();
    SegmentStartYear.clear();
    DelegationSegmentStartYear.clear();
    CurrentDelegationID.clear();
    // Frees the address inputs and turns btnGroupAgeDelete off. btnGroupAgeDelete_D is not
    // switched here; its handler returns because CurrentDelegationID was emptied just above.
    lockSegmentAddress(false);
    // Undoes what a click on a delegation's segment did, so that a new segment can be typed again.
    plGroupAgeEntry->setEnabled(true);
}

// Fills the tree for the current game and sport, dropping the node of the old tree first. The
// result is the text from kit::unreadList; the add handlers pass it on to TakenAdds.Taken, the
// other callers ignore it.
QString TFrmPara::rebuildGroupAgeTree() {
    ClickedNode = nullptr;
    return kit::unreadList(
        m_dm, m_dm.LoadGroupAgeTree(treeGroupAges, m_dm.OrgID, CurrentGameID, CurrentSportID));
}

// Empties the segment's inputs and frees the three that form its address. The stored keys and
// btnGroupAgeDelete are left alone, so a caller that wants no segment chosen has to reset those as
// well.
void TFrmPara::ClearGroupAgeInputs() {
    cmbGroupAge_Gender->setCurrentIndex(-1);
    for (QLineEdit *edit : {edtGroupAge_Name, edtGroupAge_Start, edtGroupAge_End,
                            edtGroupAge_Athletes, edtGroupAge_Events, edtGroupAge_AthletesEvent,
                            edtGroupAge_Percent, edtGroupAge_AthleteGender})
        edit->clear();
    chkGroupAge_NoEntry->setChecked(false);
    for (QWidget *w : QList<QWidget *>{cmbGroupAge_Gender, edtGroupAge_Name, edtGroupAge_Start})
        w->setEnabled(true);
}

// The same for the delegation's inputs, of which the start year and the name form the address.
// CurrentDelegationID and DelegationSegmentStartYear are left to the caller.
void TFrmPara::ClearGroupAgeDelegationInputs() {
    for (QLineEdit *edit :
         {edtGroupAge_D_Start, edtGroupAge_D_Name, edtGroupAge_D_End, edtGroupAge_D_Athletes})
        edit->clear();
    edtGroupAge_D_Start->setEnabled(true);
    edtGroupAge_D_Name->setEnabled(true);
    plGroupAgeDelegation->setEnabled(true); // off while a chosen segment could not be read
}

// A loaded segment keeps its address (gender, group, start year) and may be removed.
void TFrmPara::lockSegmentAddress(bool locked) {
    // btnGroupAgeDeleteClick sends what stands in these three inputs, not the stored keys. Locking
    // them makes sure that the segment removed is the one that was loaded. With the address
    // locked, the add button sends the same address with new limits.
    for (QWidget *w : QList<QWidget *>{cmbGroupAge_Gender, edtGroupAge_Name, edtGroupAge_Start})
        w->setEnabled(!locked);
    btnGroupAgeDelete->setEnabled(locked);
}

// Levels 1 and 2 prepare a new segment, level 3 loads a segment and level 4 a delegation's
// segment. The keys needed by the requests are read from the node itself.
void TFrmPara::treeGroupAgesClick() {
    ClickedNode = treeGroupAges->currentItem();
    if (!ClickedNode)
        return;
    const auto node = [this](const char *key) {
        return TDM::TreeNodeText(ClickedNode, QString::fromLatin1(key));
    };
    const int level = RuleTreeNavigation::LevelOf(ClickedNode);
    if (level <= 2) { // the root, or a group: a new segment
        forgetSegment();
        // Runs after forgetSegment, which would otherwise wipe these values. A click on a group
        // fills in its name and gender, so just the years and the limits remain to be typed; the
        // root leaves the inputs empty.
        if (level == 2) {
            SegmentGroupID = node("GroupID");
            edtGroupAge_Name->setText(node("GroupName"));
            TDM::SelectComboItem(cmbGroupAge_Gender, node("GenderTitle"));
        }
    } else if (level == 3) {
        // The delegation's inputs and keys are emptied before the segment is loaded, so a
        // delegation's segment chosen earlier cannot be removed from here.
        ClearGroupAgeDelegationInputs();
        SegmentGroupID = node("GroupID");
        DelegationSegmentStartYear.clear();
        CurrentDelegationID.clear();
        SegmentStartYear = node("StartBirthYear");
        LoadGroupAgeInfo(gameIdText(), CurrentSportID, SegmentGroupID, SegmentStartYear);
    } else if (level == 4) {
        // The request below needs the delegation and the start year beside the game and the sport.
        // The group is only remembered.
        SegmentGroupID = node("GroupID");
        CurrentDelegationID = node("DelegationID");
        DelegationSegmentStartYear = node("StartBirthYear");
        LoadGroupAgeDelegation(gameIdText(), CurrentSportID, CurrentDelegationID,
                               DelegationSegmentStartYear);
        // Set after the load whatever came of it, so the segment's section is off and the
        // delegation's address is locked even when the record could not be read.
        plGroupAgeEntry->setEnabled(false);
        edtGroupAge_D_Start->setEnabled(false);
        edtGroupAge_D_Name->setEnabled(false);
    }
}

// Reads one segment, found by sport, group and start year, and fills the inputs. If the record
// cannot be opened it returns before the inputs are filled or the address is locked.
void TFrmPara::LoadGroupAgeInfo(const QString &gameId, const QString &sportId,
                                const QString &groupId, const QString &startYear) {
    if (!openRecord(RuleRequests::GroupAgeInfo(session(), gameId, sportId, groupId, startYear),
                    SegmentRecord))
        return;
    const FieldFill::Reader read = answerReader();
    for (QLineEdit *edit : {edtGroupAge_Name, edtGroupAge_Start, edtGroupAge_End,
                            edtGroupAge_Athletes, edtGroupAge_Percent, edtGroupAge_AthletesEvent,
                            edtGroupAge_Events, edtGroupAge_AthleteGender})
        FieldFill::text(edit, read);
    // Chosen by the text of the answer and not by an item number, unlike the lists of the
    // rank-score panel, whose numbers are what is sent.
    TDM::SelectComboItem(cmbGroupAge_Gender, read(HintOf(cmbGroupAge_Gender)));
    // A negative limit is how the server stores "may not enter".
    chkGroupAge_NoEntry->setChecked(FieldFill::integer(read(QStringLiteral("AthletesLimited"))) <
                                    0);
    // Comes after the filling: the address is now that of a stored segment, so it is locked and
    // the delete button is enabled.
    lockSegmentAddress(true);
    Loading = false;
}

// Reads one delegation's segment by delegation and start year. On success it locks the name and
// the start year, since btnGroupAgeDelete_DClick sends the text of these two inputs.
void TFrmPara::LoadGroupAgeDelegation(const QString &gameId, const QString &sportId,
                                      const QString &delegationId, const QString &startYear) {
    if (!openRecord(
            RuleRequests::GroupAgeDelegation(session(), gameId, sportId, delegationId, startYear),
            SegmentDelegationRecord))
        return;
    const FieldFill::Reader read = answerReader();
    for (QLineEdit *edit :
         {edtGroupAge_D_Start, edtGroupAge_D_End, edtGroupAge_D_Name, edtGroupAge_D_Athletes})
        FieldFill::text(edit, read);
    edtGroupAge_D_Start->setEnabled(false);
    edtGroupAge_D_Name->setEnabled(false);
    btnGroupAgeDelete_D->setEnabled(true);
    Loading = false;
}

// Adds a segment in this order: required inputs, years, record of what was added, request, tree.
// Each step can end the handler before the next one, and the inputs are emptied only after the
// request succeeded, so a refused segment can be corrected and sent again.
void TFrmPara::btnGroupAgeNewClick() {
    if (CurrentGameID < 1 || CurrentSportID.isEmpty())
        return;
    // The conditions are worked out once, and the first one that holds gives the message. The last
    // asks for at least one control value: a percentage alone is enough, and so is the ticked box,
    // but a text in edtGroupAge_AthleteGender alone is not.
    const struct {
        bool missing;
        const char *message;
    } checks[] = {
        {cmbGroupAge_Gender->currentIndex() < 0, "请先选择年龄组性别！"},
        {edtGroupAge_Name->text().isEmpty(), "请输入年龄组名称！"},
        {edtGroupAge_Start->text().isEmpty(), "请输入起始年份！"},
        {edtGroupAge_End->text().isEmpty(), "请输入截止年份！"},
        {edtGroupAge_Athletes->text().isEmpty() && edtGroupAge_Events->text().isEmpty() &&
             edtGroupAge_AthletesEvent->text().isEmpty() && edtGroupAge_Percent->text().isEmpty() &&
             !chkGroupAge_NoEntry->isChecked(),
         "请至少输入一个控制数据！"},
    };
    for (const auto &check : checks)
        if (check.missing) {
            tell(QString::fromUtf8(check.message));
            return;
        }
    if (views::datesRefused({edtGroupAge_Start, edtGroupAge_End}))
        return;
    // The values go by position, so their order must match AgeSegment; it differs from
    // kSegmentInputs, with the events per athlete before the athletes per event. A ticked box
    // overrides the typed limit: with 5 in edtGroupAge_Athletes, "-1" is sent, the negative value
    // that LoadGroupAgeInfo turns back into a tick.
    const RuleRequests::AgeSegment segment{
        cmbGroupAge_Gender->currentText(),
        typed(edtGroupAge_Name),
        typed(edtGroupAge_Start),
        typed(edtGroupAge_End),
        chkGroupAge_NoEntry->isChecked() ? QStringLiteral("-1") : typed(edtGroupAge_Athletes),
        typed(edtGroupAge_Events),
        typed(edtGroupAge_AthletesEvent),
        typed(edtGroupAge_Percent),
        typed(edtGroupAge_AthleteGender)};
    // The name of the record is built from its address and end year: gender 男, group 甲组 and the
    // years 2005 and 2006 give "男甲组 2005-2006". Segments of one group with different years
    // therefore count as different records.
    const QList<kit::AddedRecord> added{
        {QStringLiteral("年龄段"), sportParent(),
         segment.gender + segment.groupName + u' ' + segment.startYear + u'-' + segment.endYear}};
    if (!TakenAdds.MayAdd(added))
        return;
    if (!sendRules(
            RuleRequests::NewGroupAge(freshSession(), CurrentGameID, CurrentSportID, segment),
            true))
        return;
    const QString unread = rebuildGroupAgeTree();
    // Also frees the address inputs, which were locked if the segment sent had been loaded from
    // the tree.
    ClearGroupAgeInputs();
    TakenAdds.Taken(added, unread);
}

// Removes the segment that was loaded. Without the stored keys it ends silently, since no segment
// has been chosen.
void TFrmPara::btnGroupAgeDeleteClick() {
    if (CurrentGameID <= 0 || CurrentSportID.isEmpty() || SegmentGroupID.isEmpty() ||
        SegmentStartYear.isEmpty())
        return;
    // Without its address the server could not tell which segment goes.
    if (cmbGroupAge_Gender->currentIndex() < 0 || typed(edtGroupAge_Name).isEmpty() ||
        typed(edtGroupAge_Start).isEmpty()) {
        tell(QStringLiteral("请先在左侧选择要删除的年龄段设置！"));
        return;
    }
    if (ask(QStringLiteral("继续操作将修改删除该项年龄组分段设置！\r\r\r请谨慎操作！\n\n"
                           "是否继续执行？")) != platform::Dialogs::Yes)
        return;
    // There is no request of its own for removing: SegmentRemoval makes a segment out of the
    // address alone, and it goes out through NewGroupAge, the same call that adds one.
    const RuleRequests::AgeSegment removal = RuleRequests::SegmentRemoval(
        cmbGroupAge_Gender->currentText(), typed(edtGroupAge_Name), typed(edtGroupAge_Start));
    if (!sendRules(
            RuleRequests::NewGroupAge(freshSession(), CurrentGameID, CurrentSportID, removal),
            true))
        return;
    rebuildGroupAgeTree();
    ClearGroupAgeInputs();
    ClearGroupAgeDelegationInputs();
    SegmentGroupID.clear();
    SegmentStartYear.clear();
    // Needed beside ClearGroupAgeInputs, which frees the address inputs but does not touch this
    // button.
    btnGroupAgeDelete->setEnabled(false);
}

// Adds a segment for one delegation under the current sport. It needs no node chosen in the tree,
// because the delegation is given by the typed name and not by CurrentDelegationID.
void TFrmPara::btnGroupAgeNew_DClick() {
    if (CurrentGameID < 1 || CurrentSportID.isEmpty())
        return;
    // All four inputs are required here, the limit included, whereas a segment of a group may
    // choose among several limits. The first empty one is reported and ends the handler.
    const struct {
        QLineEdit *edit;
        const char *message;
    } checks[] = {{edtGroupAge_D_Start, "请输入起始年份！"},
                  {edtGroupAge_D_End, "请输入截止年份！"},
                  {edtGroupAge_D_Name, "请输入代表队名称！"},
                  {edtGroupAge_D_Athletes, "请至少限报数量！"}};
    for (const auto &check : checks)
        if (check.edit->text().isEmpty()) {
            tell(QString::fromUtf8(check.message));
            return;
        }
    if (views::datesRefused({edtGroupAge_D_Start, edtGroupAge_D_End}))
        return;
    // For a delegation X with the years 2005 and 2006 the record is named "X 2005-2006". The limit
    // is not part of it, so the same years with another limit make the same name.
    const QList<kit::AddedRecord> added{{QStringLiteral("代表队年龄段"), sportParent(),
                                         typed(edtGroupAge_D_Name) + u' ' +
                                             typed(edtGroupAge_D_Start) + u'-' +
                                             typed(edtGroupAge_D_End)}};
    if (!TakenAdds.MayAdd(added))
        return;
    if (!sendRules(RuleRequests::NewGroupAgeDelegation(
                       freshSession(), CurrentGameID, CurrentSportID, typed(edtGroupAge_D_Name),
                       typed(edtGroupAge_D_Start), typed(edtGroupAge_D_End),
                       typed(edtGroupAge_D_Athletes)),
                   true))
        return;
    // The tree is read again before the inputs are emptied, and its unread text is kept for Taken,
    // which is told last.
    const QString unread = rebuildGroupAgeTree();
    ClearGroupAgeInputs();
    ClearGroupAgeDelegationInputs();
    TakenAdds.Taken(added, unread);
}

// Removes the chosen delegation's segment. It requires both stored keys, which are set by a click
// at level 4, and ends silently without them.
void TFrmPara::btnGroupAgeDelete_DClick() {
    if (CurrentGameID <= 0 || CurrentSportID.isEmpty() || CurrentDelegationID.isEmpty() ||
        DelegationSegmentStartYear.isEmpty())
        return;
    // As with a group's segment, the keys can outlast the inputs: an add empties the edits and
    // leaves the keys, so the two texts that are sent are tested as well.
    if (typed(edtGroupAge_D_Name).isEmpty() || typed(edtGroupAge_D_Start).isEmpty()) {
        tell(QStringLiteral("请先在左侧选择要删除的代表队年龄段设置！"));
        return;
    }
    if (ask(QStringLiteral("继续操作将修改删除该项代表队年龄分段设置！\r\r\r请谨慎操作！\n\n"
                           "是否继续执行？")) != platform::Dialogs::Yes)
        return;
    // The request carries the name and the start year from the inputs, not the delegation's stored
    // ID. They match the chosen node because both edits are locked while it is chosen.
    if (!sendRules(RuleRequests::RemoveGroupAgeDelegation(freshSession(), CurrentGameID,
                                                          CurrentSportID, typed(edtGroupAge_D_Name),
                                                          typed(edtGroupAge_D_Start)),
                   true))
        return;
    rebuildGroupAgeTree();
    ClearGroupAgeInputs();
    ClearGroupAgeDelegationInputs();
    // The segment is gone, so its keys go too; a second click on delete then returns at the first
    // test.
    CurrentDelegationID.clear();
    DelegationSegmentStartYear.clear();
    // The click that chose the delegation's segment had switched this section off. With nothing
    // chosen any more, it is usable again.
    plGroupAgeEntry->setEnabled(true);
}
