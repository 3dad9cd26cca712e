// The delegation panel: the game's delegations as a list, adding them from the registration
// units or by name, deleting them, and the setters of a delegation's name, short name, order and
// scoring switches.

#include "OneAction.h"
#include "Uform_para.h"

#include "Datamodule.h"
#include "FormKit.h"
#include "ParaPanelRows.h"
#include "RuleItemTexts.h"
#include "TwoLineList.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

using panelrows::row;

// The member pointer lets one table row say which form field receives the box, so a single loop
// can create every switch and another can lay them out. The caption is UTF-8 text, while name and
// field are plain Latin-1.
struct DelegationSwitch {
    QCheckBox *TFrmPara::*member;
    const char *name, *field, *caption;
};

// Row order here is the order on the panel. The same three boxes are also listed by hand in
// buildDelegationSetters and in LoadDelegations, so a fourth row would be drawn but neither sent
// nor cleared until it is added there too.
const DelegationSwitch kSwitches[] = {
    {&TFrmPara::chkNoScorePlace, "chkNoScorePlace", "NoScorePlace", "该队伍不参与团体总分排名"},
    {&TFrmPara::chkAutoDoubleScore, "chkAutoDoubleScore", "AutoDoubleScore",
     "该队伍运动员自动与双计分"},
    {&TFrmPara::chkAutoDoubleMedal, "chkAutoDoubleMedal", "AutoDoubleMedal",
     "该队伍运动员自动双计牌"},
};

// The hint holds the name of the record field behind the control, for example "ShortName" on
// edtShortNameDelgation. It is data the form works with, so rewording it as help text would break
// the link between control and field.
QLineEdit *boundEdit(QWidget *parent, const char *name, const char *field) {
    QLineEdit *edit = kit::edit(parent, name);
    SetHint(edit, QString::fromLatin1(field));
    return edit;
}

} // namespace

// Runs once per form. The panels, their parent layout and cmbDelegationEnroll must exist already,
// because this method only fills or arranges them. Controls are added from top to bottom:
// registration units, typed names, the list, then the details of one delegation.
void TFrmPara::buildDelegationPanel() {
    QWidget *p = plDelegationInfo;
    p->layout()->addWidget(kit::label(p, "lbDelegationInfo", QStringLiteral("参赛队伍设置")));
    btnAddDelegationEnroll = kit::button(plAddDelegationEnroll, "btnAddDelegationEnroll",
                                         QStringLiteral("添加选择的注册单位"));
    btnAllDelegationEnroll = kit::button(plAddDelegationEnroll, "btnAllDelegationEnroll",
                                         QStringLiteral("自动添加全部注册单位"));
    auto *units = new QVBoxLayout(plAddDelegationEnroll);
    units->setContentsMargins(0, 0, 0, 0);
    cmbDelegationEnroll->setAccessibleName(QStringLiteral("注册单位"));
    cmbDelegationEnroll->setPlaceholderText(QStringLiteral("选择注册单位"));
    cmbDelegationEnroll->show();
    row(units, {{cmbDelegationEnroll, 1}});
    row(units, {btnAddDelegationEnroll, btnAllDelegationEnroll});
    edtDelegationNameNew =
        kit::edit(plAddDelegation, "edtDelegationNameNew", QStringLiteral("输入注册单位名称"));
    edtTeamName = kit::edit(plAddDelegation, "edtTeamName", QStringLiteral("输入参赛队伍名称"));
    edtDelegationNameNew->setAccessibleName(QStringLiteral("注册单位名称"));
    edtTeamName->setAccessibleName(QStringLiteral("参赛队伍名称"));
    btnDelegationNew =
        kit::button(plAddDelegation, "btnDelegationNew", QStringLiteral("添加输入的参赛队伍"));
    auto *typed = new QVBoxLayout(plAddDelegation);
    typed->setContentsMargins(0, 0, 0, 0);
    row(typed, {{edtDelegationNameNew, 1}, {edtTeamName, 1}});
    row(typed, {btnDelegationNew});
    p->layout()->addWidget(plAddDelegationEnroll);
    p->layout()->addWidget(plAddDelegation);

    listDelegations = new TTwoLineList(p);
    listDelegations->setObjectName("listDelegations");
    listDelegations->setAccessibleName(QStringLiteral("参赛队伍"));
    listDelegations->setMinimumHeight(260);
    p->layout()->addWidget(listDelegations);

    edtDelegationID = boundEdit(p, "edtDelegationID", "DelegationID");
    edtDelegationEnroll = boundEdit(p, "edtDelegationEnroll", "DelegationEnroll");
    edtDelegationName = boundEdit(p, "edtDelegationName", "DelegationName");
    edtShortNameDelgation = boundEdit(p, "edtShortNameDelgation", "ShortName");
    edtShowOrderDelegation = boundEdit(p, "edtShowOrderDelegation", "ShowOrder");
    panelrows::limit(edtShowOrderDelegation, 3, QStringLiteral("0123456789"));
    // Code and registration unit are for display only: they are disabled here and get no setter in
    // buildDelegationSetters.
    for (QLineEdit *shown : {edtDelegationID, edtDelegationEnroll})
        shown->setEnabled(false);
    for (const DelegationSwitch &s : kSwitches) {
        QCheckBox *box = kit::checkBox(p, s.name, QString::fromUtf8(s.caption));
        SetHint(box, QString::fromLatin1(s.field));
        // Stores the new box in the form field that the table row names. The layout loop below and
        // buildDelegationSetters both read these fields, so the boxes must be created before
        // either runs.
        this->*s.member = box;
    }
    auto *detail = panelrows::section(p, "plDelegationEntry", QStringLiteral("参赛队伍信息"));
    row(detail, {"队伍代码", edtDelegationID, "显示顺序号", edtShowOrderDelegation});
    row(detail, {"注册单位", {edtDelegationEnroll, 1}});
    row(detail, {"队伍名称", {edtDelegationName, 1}});
    row(detail, {"队伍简称", {edtShortNameDelgation, 1}});
    for (const DelegationSwitch &s : kSwitches)
        row(detail, {this->*s.member});
    // addStretch belongs to the box layouts and not to QLayout, hence the cast; the panel's layout
    // must really be a QVBoxLayout. The stretch takes up spare height, so the rows stay together
    // at the top.
    static_cast<QVBoxLayout *>(p->layout())->addStretch(1);
    buildDelegationSetters();
}

// Ties each editable control to a setter that sends its value and can read it back, then connects
// the list and the buttons. It must run after all controls exist and only once: a second call
// would add the connections and the DelegationFields entries again.
void TFrmPara::buildDelegationSetters() {
    DelegationSetters = std::make_unique<TSetterTable>(*this, [this] { tellLastError(); });
    // All six setters share this way to the server. What differs between them is the field
    // description handed in and how the value is read: text for the edits, checked state for the
    // boxes.
    const auto road = [this](const THintField &f, const QString &v) {
        return sendDelegationField(f, v);
    };
    // These two have no setter but are still listed, because LoadDelegationInfo fills exactly the
    // controls found in DelegationFields.
    DelegationFields << edtDelegationID << edtDelegationEnroll;
    for (QLineEdit *edit : {edtDelegationName, edtShortNameDelgation, edtShowOrderDelegation}) {
        DelegationSetters->Add(edit, ReadBackSetter(
                                         Gate::Entered, road, FieldValues::text(edit),
                                         [this, edit] { reloadDelegationField(edit); }, nullptr,
                                         nullptr));
        // Validating and leaving an edit are wired separately, yet both end in Commit for the same
        // control.
        Binding.WireEdit(
            edit, DirtyRule::Changed, [this, edit] { edtDelegationNameValidate(edit); },
            [this, edit] { edtDelegationNameExit(edit); });
        DelegationFields << edit;
    }
    for (QCheckBox *box : {chkNoScorePlace, chkAutoDoubleScore, chkAutoDoubleMedal}) {
        DelegationSetters->Add(box,
                               ReadBackSetter(
                                   Gate::Entered, road, FieldValues::checked(box),
                                   [this, box] { reloadDelegationField(box); }, nullptr, nullptr));
        // One handler serves all three boxes despite its name; the captured box tells it which one
        // changed.
        Binding.WireCheck(box, [this, box] { chkAutoDoubleScoreChange(box); });
        DelegationFields << box;
    }
    // A click on the row opens the delegation below the list, while a click on the row's button
    // asks to delete it.
    connect(listDelegations, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { listDelegationsItemClick(item); });
    connect(listDelegations, &TTwoLineList::buttonClicked, this,
            [this](TTwoLineListItem *item) { listDelegationsButtonClick(item); });
    kit::onAction(btnAddDelegationEnroll, this, [this] { btnAddDelegationEnrollClick(); });
    kit::onAction(btnAllDelegationEnroll, this, [this] { btnAllDelegationEnrollClick(); });
    kit::onAction(btnDelegationNew, this, [this] { btnDelegationNewClick(); });
}

// Opens the panel for the current game. If it is already open, the method stops after hiding the
// ranking panel, so the list is not read again and the delegation being edited stays selected.
void TFrmPara::btnGoDelegationClick() {
    if (CurrentGameID < 1)
        return;
    plRankScore->hide();
    if (!plDelegationInfo->isHidden())
        return;
    plDelegationInfo->show();
    plDelegationInfo->raise();
    // The resize comes before scrolling because the scroll bar's maximum, read below, depends on
    // the size of the content.
    plVBGameParaResize();
    plVBGamePara->verticalScrollBar()->setValue(0); // the panel opens at its top
    plVBGamePara->horizontalScrollBar()->setValue(plVBGamePara->horizontalScrollBar()->maximum());
    LoadDelegations(listDelegations, CurrentGameID);
}

// Returns true when the server answered with an array, even an empty one. On a null or different
// answer the list stays empty and the result is false, which reloadDelegations passes on. Either
// way the detail fields are emptied and no delegation is selected afterwards.
bool TFrmPara::LoadDelegations(TTwoLineList *list, int gameId) {
    SelectedUnitID.clear();
    SelectedUnitName.clear();
    // Emptying the controls below can emit change signals while CurrentDelegationID still names
    // the old delegation. Loading therefore covers the whole reset, and the two edit flags are
    // lowered before the first control is touched.
    Loading = true;
    // Painting is off while rows are added, so a long list is drawn once instead of row by row.
    list->setUpdatesEnabled(false);
    list->clear();
    const JsonValue *rows = m_dm.OpenSql(RuleRequests::DelegationsFields(),
                                         RuleRequests::DelegationsSql(m_dm.OrgID, gameId));
    const bool listed = rows && rows->isArray();
    for (int i = 0; rows && rows->isArray() && i < rows->size(); ++i) {
        TTwoLineListItem *item = list->AddRow(RuleItemTexts::DelegationText(rows->at(i)),
                                              RuleItemTexts::DelegationDetail(rows->at(i)));
        item->SetButtonText(QStringLiteral("删除"));
        // Each row carries its own keys, so the click and delete handlers can work from the row
        // without asking the server which delegation it shows.
        for (const char *key : {"OrgID", "GameID", "DelegationID"})
            item->SetDataValue(QString::fromLatin1(key),
                               TDM::GetJsonArrayText(rows, i, QString::fromLatin1(key)));
    }
    list->setUpdatesEnabled(true);
    EditDirty = false;
    EditEntered = false;
    // Index -1 means no unit is chosen, and btnAddDelegationEnrollClick refuses to add in that
    // state.
    cmbDelegationEnroll->setCurrentIndex(-1);
    for (QLineEdit *edit : {edtDelegationNameNew, edtTeamName, edtDelegationID, edtDelegationEnroll,
                            edtDelegationName, edtShortNameDelgation, edtShowOrderDelegation})
        edit->clear();
    for (QCheckBox *box : {chkNoScorePlace, chkAutoDoubleScore, chkAutoDoubleMedal})
        box->setChecked(false);
    // The emptied fields show no delegation: leaving one must not blank the one clicked before.
    CurrentDelegationID.clear();
    Loading = false;
    return listed;
}

// Fills the detail controls from one delegation's record. If the record can't be opened, the
// method returns before touching any control.
void TFrmPara::LoadDelegationInfo(const QString &gameId, const QString &delegationId) {
    if (!openRecord(RuleRequests::DelegationInfo(session(), gameId, delegationId),
                    DelegationRecord))
        return;
    const FieldFill::Reader read = answerReader();
    for (QWidget *control : std::as_const(DelegationFields))
        fillItemControl(control, read);
    Loading = false;
}

void TFrmPara::listDelegationsItemClick(QListWidgetItem *item) {
    // The list's rows come from AddRow, which makes the downcast valid. A null item stays null
    // through the cast, so the check afterwards still catches it.
    const auto *row = static_cast<TTwoLineListItem *>(item);
    if (!row)
        return;
    // Set before loading, because the setters and reloadDelegationField address the delegation by
    // this ID.
    CurrentDelegationID = row->DataValue(QStringLiteral("DelegationID"));
    LoadDelegationInfo(gameIdText(), CurrentDelegationID);
}

// An empty name adds the unit without a team name of its own. The method only reports success or
// failure: the single additions show the error at once, while the bulk addition collects it.
bool TFrmPara::addDelegation(const QString &enroll, const QString &name) {
    return sendRules(RuleRequests::NewDelegation(session(), CurrentGameID, enroll, name), false);
}

void TFrmPara::btnAddDelegationEnrollClick() {
    if (CurrentGameID <= 0 || cmbDelegationEnroll->currentIndex() < 0)
        return;
    if (ask(QStringLiteral("继续操作将添加选择的注册单位作为参赛队伍，请谨慎操作。\r\r"
                           "是否真的添加该参赛队伍？")) != platform::Dialogs::Yes)
        return;
    const QString enroll = cmbDelegationEnroll->currentText();
    // Describes the addition by kind, game and unit. The same list goes to MayAdd before sending
    // and to Taken afterwards, so both must see identical text.
    const QList<kit::AddedRecord> delegation{{QStringLiteral("参赛队伍"), gameParent(), enroll}};
    if (!TakenAdds.MayAdd(delegation))
        return;
    // addDelegation builds its request from session(), not freshSession(), so the pass is renewed
    // here first.
    m_dm.RefreshFunctionPass();
    if (!addDelegation(enroll, QString())) {
        tellLastError();
        return;
    }
    // The list is reloaded while the argument is evaluated, so Taken starts only after the reload
    // and receives its outcome as text.
    TakenAdds.Taken(delegation, reloadDelegations());
}

// The unit name is required and the team name optional. Both are trimmed, so a unit name of spaces
// counts as empty and nothing is asked or sent.
void TFrmPara::btnDelegationNewClick() {
    const QString enroll = edtDelegationNameNew->text().trimmed();
    if (CurrentGameID <= 0 || enroll.isEmpty())
        return;
    if (ask(QStringLiteral(
            "继续操作将添加输入的参赛队伍，请谨慎操作。\r\r是否真的添加该参赛队伍？")) !=
        platform::Dialogs::Yes)
        return;
    const QString team = edtTeamName->text().trimmed();
    // The team name is part of the description: unit A with team B gives "A（B）", unit A alone
    // gives "A". Two teams of one unit therefore count as different additions.
    const QList<kit::AddedRecord> delegation{
        {QStringLiteral("参赛队伍"), gameParent(),
         team.isEmpty() ? enroll : enroll + QStringLiteral("（") + team + QStringLiteral("）")}};
    if (!TakenAdds.MayAdd(delegation))
        return;
    m_dm.RefreshFunctionPass();
    if (!addDelegation(enroll, team)) {
        tellLastError();
        return;
    }
    TakenAdds.Taken(delegation, reloadDelegations());
}

// Replaces the game's delegations by one per registration unit. A failed clearing stops it
// before anything is added; the additions that fail are listed once at the end.
void TFrmPara::btnAllDelegationEnrollClick() {
    if (CurrentGameID <= 0 || cmbDelegationEnroll->count() < 1)
        return;
    const QString risk =
        QStringLiteral("该操作将自动清除原有参赛队伍，具有较大风险，请谨慎操作。\r\r");
    // The second question appears only after a Yes to the first, and anything else at either one
    // leaves the delegations untouched.
    if (ask(risk + QStringLiteral("是否真的清除以后再添加？")) != platform::Dialogs::Yes ||
        ask(risk + QStringLiteral("请再次确认！")) != platform::Dialogs::Yes)
        return;
    m_dm.RefreshFunctionPass();
    // Only a negative result counts as failure; 0 lets the additions go ahead.
    if (m_dm.ExecSql(RuleRequests::DeleteDelegationsSql(m_dm.OrgID, CurrentGameID)) < 0) {
        tellLastError();
        return;
    }
    listDelegations->clear();
    // repaint() draws immediately instead of waiting for the event loop, so the emptied list is
    // visible before the additions start.
    listDelegations->repaint();
    listDelegations->setFocus();
    listDelegations->setCursor(Qt::WaitCursor);
    QStringList failed, added;
    // A refused unit doesn't stop the rest. With five units and two refusals, added holds three
    // names and failed two lines. The error text is fetched right after the failure, before the
    // next request can replace it.
    for (int i = 0; i < cmbDelegationEnroll->count(); ++i) {
        const QString enroll = cmbDelegationEnroll->itemText(i);
        if (addDelegation(enroll, QString()))
            added << enroll;
        else
            failed << enroll + QStringLiteral("：") + m_dm.GetLastErrorText();
    }
    listDelegations->unsetCursor();
    // Cleared first, the game holds none of them twice: nothing to ask before the next time.
    TakenAdds.Taken(kit::addedRecords(QStringLiteral("参赛队伍"), gameParent(), added),
                    reloadDelegations());
    if (!failed.isEmpty())
        tell(QStringLiteral("以下注册单位未能添加为参赛队伍：\r") + failed.join(u'\r'));
}

QString TFrmPara::reloadDelegations() {
    return kit::unreadList(m_dm, LoadDelegations(listDelegations, CurrentGameID));
}

// Deletes the row whose button was pressed, which need not be the delegation open below, so the ID
// comes from the row. The reload after a successful deletion also closes whichever delegation was
// open.
void TFrmPara::listDelegationsButtonClick(QListWidgetItem *item) {
    const auto *row = static_cast<TTwoLineListItem *>(item);
    if (!row || CurrentGameID <= 0)
        return;
    if (ask(QStringLiteral("删除操作有风险，请谨慎操作。\r\r是否真的删除该参赛队伍？")) !=
        platform::Dialogs::Yes)
        return;
    const JsonValue body = RuleRequests::DeleteDelegation(
        freshSession(), CurrentGameID, row->DataValue(QStringLiteral("DelegationID")));
    if (!sendRules(body, true))
        return;
    LoadDelegations(listDelegations, CurrentGameID);
}

// Guards the edit and check box handlers. It turns false as soon as LoadDelegations clears the ID,
// so leaving an emptied field sends nothing.
bool TFrmPara::delegationOpen() const {
    return CurrentGameID > 0 && !CurrentDelegationID.isEmpty();
}

// Sends one field, not the whole record, so changing the short name leaves the other values on the
// server alone.
bool TFrmPara::sendDelegationField(const THintField &field, const QString &value) {
    const JsonValue body = RuleRequests::SetDelegation(
        freshSession(), CurrentGameID, CurrentDelegationID, {field.name, field.title, value});
    return sendRules(body, false);
}

// After a refused change the control shows again what the server holds.
void TFrmPara::reloadDelegationField(QWidget *control) {
    readFieldBack(control,
                  RuleRequests::DelegationInfo(session(), gameIdText(), CurrentDelegationID),
                  &TFrmPara::fillItemControl);
}

void TFrmPara::edtDelegationNameExit(QWidget *sender) {
    if (delegationOpen())
        DelegationSetters->Commit(sender);
}

void TFrmPara::edtDelegationNameValidate(QWidget *sender) {
    if (delegationOpen())
        DelegationSetters->Commit(sender);
}

void TFrmPara::chkAutoDoubleScoreChange(QWidget *sender) {
    if (delegationOpen())
        DelegationSetters->Commit(sender);
}

// Another game: the side panels that show show the new game's delegations and score types.
void TFrmPara::refreshSidePanels() {
    ResetRankScore();
    // A hidden panel is skipped, since btnGoDelegationClick loads the list whenever it opens the
    // panel. isHidden() looks at the panel's own state, so it still counts as open while only a
    // parent is hidden.
    if (!plDelegationInfo->isHidden())
        LoadDelegations(listDelegations, CurrentGameID);
    if (!plRankScore->isHidden())
        m_dm.LoadScoreTypeTree(treeScoreTypes, m_dm.OrgID, CurrentGameID);
}
