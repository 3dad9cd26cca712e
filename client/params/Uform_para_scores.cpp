// The rank-score panel: the game's rank-score types with their scoring places as a tree, the
// fields of a type and of one place, and adding, saving and deleting them. The fields are not
// bound: a change enables the save button, which sends the type (or the place) whole.

#include "OneAction.h"
#include "Uform_para.h"

#include "Datamodule.h"
#include "EventBinding.h"
#include "EventCodes.h"
#include "FormKit.h"
#include "ParaPanelRows.h"
#include "RuleTreeNavigation.h"
#include "UnsavedForm.h"
#include "platform/Dialogs.h"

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

// Pairs a form member with the object name its control gets and the Hint set on it. Holding a
// pointer to member lets one loop create, clear or wire the edits without naming them one by one.
struct ScoreEdit {
    QLineEdit *TFrmPara::*member;
    const char *name, *field;
};

// The type's edits in the order the loader fills them and the save sends them (after the name).
const ScoreEdit kTypeEdits[] = {
    {&TFrmPara::edtScoreTypeName, "edtScoreTypeName", "ScoreTypeName"},
    {&TFrmPara::edtMaxRank, "edtMaxRank", "MaxRank"},
    {&TFrmPara::edtScoreRank1, "edtScoreRank1", "ScoreRank1"},
    {&TFrmPara::edtScoreDiff1, "edtScoreDiff1", "ScoreDiff1"},
    {&TFrmPara::edtScoreDiff2, "edtScoreDiff2", "ScoreDiff2"},
    {&TFrmPara::edtScoreMulti, "edtScoreMulti", "ScoreMulti"},
    {&TFrmPara::edtMedalRatio, "edtMedalRatio", "MedalRatio"},
    {&TFrmPara::edtAgreementScore, "edtAgreementScore", "AgreementScore"},
    {&TFrmPara::edtAgreementMedal, "edtAgreementMedal", "AgreementMedal"},
    {&TFrmPara::edtDoubleScore, "edtDoubleScore", "DoubleScore"},
    {&TFrmPara::edtDoubleMedal, "edtDoubleMedal", "DoubleMedal"},
};

// The edits of one place; buildRankScorePanel adds them to ScorePlaceFields in this order and puts
// cmbMedalType after them. Place has to be in the list, because btnSaveScorePlaceClick passes the
// place in no other way.
const ScoreEdit kPlaceEdits[] = {
    {&TFrmPara::edtPlace, "edtPlace", "Place"},
    {&TFrmPara::edtScore, "edtScore", "Score"},
    {&TFrmPara::edtMedalAmount, "edtMedalAmount", "MedalAmount"},
};

// Makes a list whose Hint is the field name. scoreFields later takes the request key from that
// Hint, so a list made without one would have no proper key when saved.
QComboBox *scoreCombo(QWidget *parent, const char *name, const char *field,
                      const QStringList &items) {
    QComboBox *combo = kit::combo(parent, name, items);
    SetHint(combo, QString::fromLatin1(field));
    return combo;
}

} // namespace

// Creates the controls first, lays them out in three sections, then wires and empties them.
// buildSegmentPanel must have run before this, because wireRankScoreInputs also connects the
// edtGroupAge_ edits and cmbGroupAge_Gender, which are created there.
void TFrmPara::buildRankScorePanel() {
    QWidget *p = plRankScore;
    p->layout()->addWidget(kit::label(p, "lbRankScore", QStringLiteral("名次计分参数设置")));
    treeScoreTypes = new QTreeWidget(p);
    treeScoreTypes->setObjectName("treeScoreTypes");
    treeScoreTypes->setAccessibleName(QStringLiteral("名次计分类别"));
    treeScoreTypes->setHeaderHidden(true);
    treeScoreTypes->setMinimumHeight(220);
    p->layout()->addWidget(treeScoreTypes);
    // Stores each new edit in its member and appends it to ScoreTypeFields. The name has to stay
    // first in that list, since btnSaveScoreTypeClick cuts off the first entry. The list is
    // appended to and not cleared here, so the panel is to be built once per form.
    for (const ScoreEdit &e : kTypeEdits) {
        this->*e.member = kit::edit(p, e.name);
        SetHint(this->*e.member, QString::fromLatin1(e.field));
        ScoreTypeFields << this->*e.member;
    }
    cmbTiedScoreType =
        scoreCombo(p, "cmbTiedScoreType", "TiedScoreType", RuleCodes::TiedScoreTypeItems());
    cmbAgreementScoreType = scoreCombo(p, "cmbAgreementScoreType", "AgreementScoreType",
                                       RuleCodes::AgreementScoreTypeItems());
    cmbDoubleScoreType =
        scoreCombo(p, "cmbDoubleScoreType", "DoubleScoreType", RuleCodes::DoubleScoreTypeItems());
    // The three lists follow the eleven edits, which gives ScoreTypeFields 14 entries.
    // LoadScoreTypeInfo fills them and scoreFields reads them by the kind of control, so edits and
    // lists can share one list.
    ScoreTypeFields << cmbTiedScoreType << cmbAgreementScoreType << cmbDoubleScoreType;
    for (const ScoreEdit &e : kPlaceEdits) {
        this->*e.member = kit::edit(p, e.name);
        SetHint(this->*e.member, QString::fromLatin1(e.field));
        ScorePlaceFields << this->*e.member;
    }
    cmbMedalType = scoreCombo(p, "cmbMedalType", "MedalType", RuleCodes::MedalTypeItems());
    // The fourth and last entry of ScorePlaceFields, after the place, its score and its medal
    // amount.
    ScorePlaceFields << cmbMedalType;
    edtScoreTypeNameNew = kit::edit(p, "edtScoreTypeNameNew", QStringLiteral("新计分类别名称"));
    edtScoreTypeNameNew->setAccessibleName(QStringLiteral("新计分类别名称"));
    btnAddScoreType = kit::button(p, "btnAddScoreType", QStringLiteral("添加新的计分类别"));
    btnSaveScoreType =
        kit::button(p, "btnSaveScoreType", QStringLiteral("保存计分类别并生成名次计分明细"));
    btnDeleteScoreType = kit::button(p, "btnDeleteScoreType", QStringLiteral("删除该类名次计分"));
    btnSaveScorePlace = kit::button(p, "btnSaveScorePlace", QStringLiteral("保存名次计分设置"));
    const QList<std::pair<QPushButton *, const char *>> icons{{btnAddScoreType, "add"},
                                                              {btnSaveScoreType, "save"},
                                                              {btnDeleteScoreType, "delete"},
                                                              {btnSaveScorePlace, "save"}};
    for (const auto &[button, icon] : icons)
        button->setIcon(m_dm.ImageList1.Icon(QString::fromLatin1(icon)));

    auto *add = panelrows::section(p, "Panel17", QStringLiteral("添加计分类别"));
    Panel17 = add->parentWidget();
    row(add, {{edtScoreTypeNameNew, 1}, btnAddScoreType});
    auto *type = panelrows::section(p, "plScoreTypeEntry", QStringLiteral("计分类别"));
    // The section's parent widget is kept so that the type's entry can be switched off as a whole
    // when no type, or a single place, is chosen in the tree.
    plScoreTypeEntry = type->parentWidget();
    row(type, {"计分类别名称", {edtScoreTypeName, 1}});
    row(type, {"最大计分名次", edtMaxRank, "第1名计分值", edtScoreRank1});
    row(type, {"1-2名名次分差", edtScoreDiff1, "2名以后名次分差", edtScoreDiff2});
    row(type, {"计分倍率", edtScoreMulti, "倍", "计牌比例", edtMedalRatio, "%"});
    row(type, {"并列名次计分方式", {cmbTiedScoreType, 1}});
    row(type, {"协议计分模式", {cmbAgreementScoreType, 1}});
    row(type, {"协议计分比例", edtAgreementScore, "%", "协议计牌比例", edtAgreementMedal, "%"});
    row(type, {"双计分模式", {cmbDoubleScoreType, 1}});
    row(type, {"双计分比例", edtDoubleScore, "%", "双计牌比例", edtDoubleMedal, "%"});
    row(type, {btnSaveScoreType, btnDeleteScoreType});
    auto *place = panelrows::section(p, "Panel19", QStringLiteral("名次计分"));
    Panel19 = place->parentWidget();
    row(place, {"名次", edtPlace, "计分值", edtScore});
    row(place, {"计牌类别", cmbMedalType, "计牌数", edtMedalAmount});
    row(place, {btnSaveScorePlace});
    // The cast is unchecked: plRankScore must have been given a QVBoxLayout before this method
    // runs. The stretch takes the spare height, so the sections stay together at the top.
    static_cast<QVBoxLayout *>(p->layout())->addStretch(1);
    for (QLineEdit *number : {edtMaxRank, edtScoreRank1, edtScoreDiff1, edtScoreDiff2,
                              edtScoreMulti, edtMedalRatio, edtAgreementScore, edtAgreementMedal,
                              edtDoubleScore, edtDoubleMedal, edtPlace, edtScore, edtMedalAmount})
        number->setMaximumWidth(70);
    // Both calls come last because they use the controls made above. Emptying the inputs after
    // wiring them enables no save button: clear() does not emit textEdited, and setting a list's
    // index from code does not emit activated.
    wireRankScoreInputs();
    ResetRankScore();
}

// The type's and the segment's inputs open an edit when entered; a change enables the type's
// save (the segment's too, as it always has); the place's score and medals enable the place's.
void TFrmPara::wireRankScoreInputs() {
    // Gathers the edits that share one change handler: the type's own and the twelve of the
    // segment panel. The lists that belong with them are wired in a loop of their own below.
    QList<QLineEdit *> typeEdits;
    for (const ScoreEdit &e : kTypeEdits)
        typeEdits << this->*e.member;
    typeEdits << QList<QLineEdit *>{
        edtGroupAge_Name,     edtGroupAge_Start,         edtGroupAge_End,
        edtGroupAge_Athletes, edtGroupAge_Percent,       edtGroupAge_AthletesEvent,
        edtGroupAge_Events,   edtGroupAge_AthleteGender, edtGroupAge_D_Start,
        edtGroupAge_D_End,    edtGroupAge_D_Name,        edtGroupAge_D_Athletes};
    // Connects one input. `changed` is the handler to run after a change, or null when a change
    // should only open an edit. An input that is neither a QLineEdit nor a QComboBox gets the
    // focus handler and nothing else.
    const auto wire = [this](QWidget *input, void (TFrmPara::*changed)()) {
        // Entering the input opens the edit before anything is typed, so EditEntered can already
        // be set when the first change arrives.
        bind::onFocusIn(input, [this] { edtScoreTypeNameEnter(); });
        const auto onChange = [this, changed] {
            edtScoreTypeNameEnter(); // a change while no edit is open opens one
            if (changed)
                (this->*changed)();
        };
        // textEdited and activated are emitted for the user's own input and not for setText or
        // setCurrentIndex. Filling the fields from a loaded record therefore does not count as a
        // change; textChanged or currentIndexChanged would break that.
        if (auto *edit = qobject_cast<QLineEdit *>(input))
            connect(edit, &QLineEdit::textEdited, this, onChange);
        else if (auto *combo = qobject_cast<QComboBox *>(input))
            connect(combo, &QComboBox::activated, this, onChange);
    };
    for (QLineEdit *edit : std::as_const(typeEdits))
        wire(edit, &TFrmPara::edtScoreTypeNameValidating);
    for (QComboBox *combo :
         {cmbTiedScoreType, cmbAgreementScoreType, cmbDoubleScoreType, cmbGroupAge_Gender})
        wire(combo, &TFrmPara::edtScoreTypeNameValidating);
    // These three enable btnSaveScorePlace instead of btnSaveScoreType, so a changed place and a
    // changed type are saved separately.
    for (QWidget *input : QList<QWidget *>{edtScore, edtMedalAmount, cmbMedalType})
        wire(input, &TFrmPara::edtScoreValidating);
    wire(edtPlace, nullptr); // the place alone saves nothing new

    connect(treeScoreTypes, &QTreeWidget::itemClicked, this, [this] { treeScoreTypesClick(); });
    // Another type or place takes the place of the settings changed and not saved.
    views::askBeforeReplacingForm(treeScoreTypes, [this] {
        // The enabled state of the two save buttons doubles as the mark of unsaved changes. That
        // is why a successful load has to switch its own button off again: left on, it would raise
        // the question for a record nobody has touched.
        return btnSaveScoreType->isEnabled() || btnSaveScorePlace->isEnabled()
                   ? views::UnsavedInput::Changes
                   : views::UnsavedInput::None;
    });
    kit::onAction(btnAddScoreType, this, [this] { btnAddScoreTypeClick(); });
    connect(edtScoreTypeNameNew, &QLineEdit::returnPressed, this,
            [this] { btnAddScoreTypeClick(); });
    kit::onAction(btnSaveScoreType, this, [this] { btnSaveScoreTypeClick(); });
    kit::onAction(btnSaveScorePlace, this, [this] { btnSaveScorePlaceClick(); });
    connect(btnDeleteScoreType, &QPushButton::clicked, this, [this] { btnDeleteScoreTypeClick(); });
}

// Called on focus and again before each change handler, because those handlers give up while
// EditEntered is false.
void TFrmPara::edtScoreTypeNameEnter() {
    EditRules::BeginEdit(*this);
}

// Marks the type as changed. It does nothing while no edit is open or while a record is loading,
// so values put in by a loader cannot enable the save.
void TFrmPara::edtScoreTypeNameValidating() {
    if (!EditEntered || Loading)
        return;
    btnSaveScoreType->setEnabled(true);
    EditDirty = true;
}

// The counterpart for a place, with the same two guards. Typing in edtPlace alone does not lead
// here, as that edit is wired with a null handler.
void TFrmPara::edtScoreValidating() {
    if (!EditEntered || Loading)
        return;
    btnSaveScorePlace->setEnabled(true);
    EditDirty = true;
}

// Empties the type's edits and takes its three lists back to no choice (-1). The place's fields,
// the buttons and CurrentScoreTypeNo are left to the caller.
void TFrmPara::clearScoreTypeInputs() {
    for (const ScoreEdit &e : kTypeEdits)
        (this->*e.member)->clear();
    for (QComboBox *combo : {cmbTiedScoreType, cmbAgreementScoreType, cmbDoubleScoreType})
        TDM::SetComboIndex(combo, -1);
}

// Nothing of another game's type stays behind: no type chosen, its fields and the place's
// empty, nothing to save.
void TFrmPara::ResetRankScore() {
    // The save and delete handlers return when the number is 0 or less, so -1 blocks them even if
    // one is called by some way other than its button.
    CurrentScoreTypeNo = -1;
    clearScoreTypeInputs();
    for (const ScoreEdit &e : kPlaceEdits)
        (this->*e.member)->clear();
    TDM::SetComboIndex(cmbMedalType, -1);
    for (QWidget *w : QList<QWidget *>{btnSaveScoreType, btnDeleteScoreType, btnSaveScorePlace,
                                       plScoreTypeEntry})
        w->setEnabled(false);
}

// Opens the panel for the current game. The fields are reset before the panel is shown, so nothing
// of an earlier game appears while the tree is being read.
void TFrmPara::btnGoRankScoreClick() {
    plDelegationInfo->hide();
    // isHidden() looks at the panel's own state, not at whether its parents are on screen. A
    // second click while the panel is open stops here and so keeps the settings being edited.
    if (!plRankScore->isHidden())
        return;
    ResetRankScore();
    plRankScore->show();
    plRankScore->raise();
    plVBGameParaResize();
    plVBGamePara->verticalScrollBar()->setValue(0); // the panel opens at its top
    // maximum() is read after plVBGameParaResize, so that the scroll goes by the range valid once
    // the panel is shown.
    plVBGamePara->horizontalScrollBar()->setValue(plVBGamePara->horizontalScrollBar()->maximum());
    // The node belongs to the tree about to be filled again, so the pointer is dropped first and
    // cannot outlive its item.
    ClickedNode = nullptr;
    m_dm.LoadScoreTypeTree(treeScoreTypes, m_dm.OrgID, CurrentGameID);
}

// Follows the depth of the clicked node: level 1 has no type, level 2 is a type and level 3 one
// place of a type. The type number goes back to -1 first, so a click that ends without a type
// leaves none chosen.
void TFrmPara::treeScoreTypesClick() {
    ClickedNode = treeScoreTypes->currentItem();
    CurrentScoreTypeNo = -1;
    if (!ClickedNode)
        return;
    // Reads one named value stored with the clicked node; node("ScoreTypeNo") gives the number of
    // the type as text.
    const auto node = [this](const char *key) {
        return TDM::TreeNodeText(ClickedNode, QString::fromLatin1(key));
    };
    switch (RuleTreeNavigation::LevelOf(ClickedNode)) {
    case 1:
        clearScoreTypeInputs();
        for (QWidget *w : QList<QWidget *>{btnSaveScoreType, btnDeleteScoreType, plScoreTypeEntry})
            w->setEnabled(false);
        break;
    case 2:
        // The number is set before the load because it is both the key of the request and what a
        // later save or delete sends.
        CurrentScoreTypeNo = FieldFill::integer(node("ScoreTypeNo"));
        LoadScoreTypeInfo(gameIdText(), QString::number(CurrentScoreTypeNo));
        break;
    case 3:
        // With a place chosen, the type itself can be neither saved nor deleted.
        // CurrentScoreTypeNo is still set, as saving a place needs the number of its type.
        btnSaveScoreType->setEnabled(false);
        btnDeleteScoreType->setEnabled(false);
        CurrentScoreTypeNo = FieldFill::integer(node("ScoreTypeNo"));
        LoadScorePlaceInfo(gameIdText(), QString::number(CurrentScoreTypeNo), node("Place"));
        // Comes after the load and does not depend on its result, so the type's entry is off for a
        // place even when the place could not be read.
        plScoreTypeEntry->setEnabled(false);
        break;
    default:
        break;
    }
}

// Opens the type's record and fills the controls of ScoreTypeFields through one reader. When the
// record cannot be opened it returns at once, and neither the fields nor the buttons are touched
// here.
void TFrmPara::LoadScoreTypeInfo(const QString &gameId, const QString &typeNo) {
    if (!openRecord(RuleRequests::ScoreTypeInfo(session(), gameId, typeNo), ScoreTypeRecord))
        return;
    const FieldFill::Reader read = answerReader();
    for (QWidget *control : std::as_const(ScoreTypeFields))
        fillItemControl(control, read);
    // Lowered only after the last control is filled, because the change handlers ignore input
    // while Loading is set. From here on a change counts as the user's.
    Loading = false;
    btnSaveScoreType->setEnabled(false);
    btnDeleteScoreType->setEnabled(true);
}

// Works like LoadScoreTypeInfo for one place, which takes both the type number and the place as
// its key. It switches off only the place's save button; the type's buttons are set by
// treeScoreTypesClick.
void TFrmPara::LoadScorePlaceInfo(const QString &gameId, const QString &typeNo,
                                  const QString &place) {
    if (!openRecord(RuleRequests::ScorePlaceInfo(session(), gameId, typeNo, place),
                    ScorePlaceRecord))
        return;
    const FieldFill::Reader read = answerReader();
    for (QWidget *control : std::as_const(ScorePlaceFields))
        fillItemControl(control, read);
    Loading = false;
    btnSaveScorePlace->setEnabled(false);
}

// Each field under its Hint in lower case: an edit's trimmed text, a list's item number ("-1"
// for none).
RuleRequests::ScoreFields TFrmPara::scoreFields(const QList<QWidget *> &controls) const {
    RuleRequests::ScoreFields fields;
    for (QWidget *control : controls) {
        // With the Hint MaxRank and the text " 8 " the pair is "maxrank" and "8"; cmbMedalType
        // with nothing chosen gives "medaltype" and "-1". A control of another kind is skipped
        // without a word.
        const QString key = HintFieldBinding(HintOf(control)).name.toLower();
        if (auto *edit = qobject_cast<QLineEdit *>(control))
            fields.append({key, edit->text().trimmed()});
        else if (auto *combo = qobject_cast<QComboBox *>(control))
            fields.append({key, QString::number(combo->currentIndex())});
    }
    return fields;
}

// A change of the game's types shows in the tree and in the events' list of score types. False
// when the change failed; `unread` says why the tree could not be read again after it.
bool TFrmPara::sendScoreRequest(const JsonValue &body, QString *unread) {
    // A failed send returns before the tree is touched, so the chosen node, the fields and the
    // number of the type stay as they were.
    if (!sendRules(body, true))
        return false;
    // Loading the tree replaces its items, so the old node must be forgotten before that.
    ClickedNode = nullptr;
    const bool listed = m_dm.LoadScoreTypeTree(treeScoreTypes, m_dm.OrgID, CurrentGameID);
    if (unread)
        *unread = kit::unreadList(m_dm, listed);
    loadGameLists();
    // Still true when the tree could not be read again, because the change itself was accepted.
    // The caller learns of the unread tree through `unread` alone, if it passed one.
    return true;
}

// Adds a type that has just a name; its settings are filled in and saved afterwards. A name of
// nothing but blanks counts as empty, and the handler then ends without a message.
void TFrmPara::btnAddScoreTypeClick() {
    const QString name = edtScoreTypeNameNew->text().trimmed();
    if (CurrentGameID <= 0 || name.isEmpty())
        return;
    if (ask(QStringLiteral("继续操作将添加新的名次计分类别，请谨慎操作。\r\r是否真的添加？")) !=
        platform::Dialogs::Yes)
        return;
    // Describes the new record by kind, parent game and name. MayAdd is asked before the request
    // is sent, and Taken is told only after it succeeded, so a failed add is not recorded as made.
    const QList<kit::AddedRecord> added{{QStringLiteral("名次计分类别"), gameParent(), name}};
    if (!TakenAdds.MayAdd(added))
        return;
    QString unread;
    if (sendScoreRequest(RuleRequests::NewScoreType(freshSession(), CurrentGameID, name), &unread))
        TakenAdds.Taken(added, unread);
}

// Saves the chosen type. The type is found by CurrentScoreTypeNo and not by its name, so the name
// can be changed in the same save.
void TFrmPara::btnSaveScoreTypeClick() {
    const QString name = edtScoreTypeName->text().trimmed();
    if (CurrentGameID <= 0 || name.isEmpty() || CurrentScoreTypeNo <= 0)
        return;
    if (ask(QStringLiteral("继续操作将修改该计分类别设置，请谨慎操作。\r\r是否保存修改？")) !=
        platform::Dialogs::Yes)
        return;
    // mid(1) leaves out the name, which is passed as an argument of its own. Of the 14 controls 13
    // are sent as fields, starting with MaxRank.
    sendScoreRequest(RuleRequests::SaveScoreType(freshSession(), CurrentGameID, name,
                                                 CurrentScoreTypeNo,
                                                 scoreFields(ScoreTypeFields.mid(1))));
}

// Saves one place of the chosen type. There is no separate argument for the place: it is the first
// pair made from ScorePlaceFields, with the text now in edtPlace.
void TFrmPara::btnSaveScorePlaceClick() {
    if (CurrentGameID <= 0 || CurrentScoreTypeNo <= 0)
        return;
    if (ask(QStringLiteral("继续操作将修改该计分类别设置，请谨慎操作。\r\r是否保存修改？")) !=
        platform::Dialogs::Yes)
        return;
    sendScoreRequest(RuleRequests::SaveScorePlace(freshSession(), CurrentGameID, CurrentScoreTypeNo,
                                                  scoreFields(ScorePlaceFields)));
}

// Deletes the chosen type together with its places, as the question tells the user. The fields are
// reset only after a successful request; after a refusal the type stays chosen and the user can
// try again.
void TFrmPara::btnDeleteScoreTypeClick() {
    if (CurrentGameID <= 0 || CurrentScoreTypeNo <= 0)
        return;
    if (ask(QStringLiteral("继续操作将删除该名次计分类别及其各名次计分设置，请谨慎操作。\r\r"
                           "是否真的删除？")) != platform::Dialogs::Yes)
        return;
    // The deleted type is no longer there to be saved.
    if (sendScoreRequest(
            RuleRequests::DeleteScoreType(freshSession(), CurrentGameID, CurrentScoreTypeNo)))
        ResetRankScore();
}
