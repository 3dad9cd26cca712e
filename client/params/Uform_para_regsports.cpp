// The registration sports page (the organisation's sports, added from the platform's base sports)
// and the gun-unit page (one record per registration unit, saved as a whole).

#include "OneAction.h"
#include "Uform_para.h"

#include "Datamodule.h"
#include "FormKit.h"
#include "ParaPanelRows.h"
#include "RegistrationCalls.h"
#include "TwoLineList.h"
#include "UnitRules.h"
#include "UnsavedForm.h"
#include "UserKinds.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

// Consulted only when the record is saved, in gunRecordRefusal: Any is not checked, Phone allows
// digits and hyphens, Digits allows digits alone. An empty box passes all three.
enum class Chars { Any, Phone, Digits };

// One row drives a box through its whole life: buildGunPage creates and lays it out,
// ListUnitsItemClick fills it and gunRecordRefusal checks it. The record sent by
// btnSaveUnitInfoClick is listed there by hand, so a new row needs a place there too.
struct GunEdit {
    // A pointer to the form's member, not to a box: the table is constant and exists before any
    // box does, so it is applied to a form with this->*row.member.
    QLineEdit *TFrmPara::*member;
    // The field is both the answer column that fills the box and the box's hint. An empty unit
    // means that no word follows the box.
    const char *name, *field, *label, *unit;
    Chars chars;
    const char *owner = ""; // the person a telephone belongs to, for its message
};

// In the order the record travels (RegRequests::GunUnitRecord).
const GunEdit kGunEdits[] = {
    {&TFrmPara::edtUnitFullName, "edtUnitFullName", "UnitFullName", "单位全称", "", Chars::Any},
    {&TFrmPara::edtName_Legal, "edtName_Legal", "LegalPerson", "法定代表人", "", Chars::Any},
    {&TFrmPara::edtUnitAddress, "edtUnitAddress", "Address", "单位地址", "", Chars::Any},
    {&TFrmPara::edtTele_Legal, "edtTele_Legal", "Telephone", "电话或手机", "", Chars::Phone,
     "法定代表人"},
    {&TFrmPara::edtAthleteCounts1, "edtAthleteCounts1", "AthleteCounts", "专业运动员编制", "人",
     Chars::Digits},
    {&TFrmPara::edtAthleteCounts2, "edtAthleteCounts2", "AthleteCounts2", "业余运动员编制", "人",
     Chars::Digits},
    {&TFrmPara::edtName_Manager, "edtName_Manager", "Manager", "枪支管理负责人", "", Chars::Any},
    {&TFrmPara::edtTele_Manager, "edtTele_Manager", "ManagerTele", "电话或手机", "", Chars::Phone,
     "枪支管理负责人"},
    {&TFrmPara::edtName_Linkman, "edtName_Linkman", "Contact", "枪支管理联系人", "", Chars::Any},
    {&TFrmPara::edtTele_Linkman, "edtTele_Linkman", "ContactTele", "电话或手机", "", Chars::Phone,
     "枪支管理联系人"},
    {&TFrmPara::edtGunCounts, "edtGunCounts", "GunCounts", "枪支配置总额", "支", Chars::Digits},
    {&TFrmPara::edtRemark, "edtRemark", "remark", "Email", "", Chars::Any},
};

// On the page each telephone stands under the person it belongs to.
constexpr int kGunPageOrder[] = {0, 2, 1, 3, 6, 7, 8, 9, 4, 5, 10, 11};
// Only the lengths are compared. Each index from 0 to 11 must still stand in the order exactly
// once, or one box is laid out twice and another gets no row.
static_assert(std::size(kGunPageOrder) == std::size(kGunEdits));

// The check and the request both read the boxes through this, so what was checked is what is sent,
// and a name of blanks counts as empty.
QString text(const QLineEdit *edit) {
    return edit->text().trimmed();
}

// What is wrong with the shown record, or "" when it may be saved. Letters in a count or a
// telephone stay in the box and are named here, rather than dropped while typing.
QString gunRecordRefusal(const TFrmPara &form) {
    // The full name is the one box that must be filled. It is tested first, then the table is
    // walked in its own order and the first fault found is the one told.
    if (text(form.edtUnitFullName).isEmpty())
        return QStringLiteral("请输入单位全称！");
    // The star lets an empty count pass: "" and "120" match, "120a" does not.
    static const QRegularExpression digits(QStringLiteral("^\\d*$"));
    static const QRegularExpression phone(QStringLiteral("^[0-9-]*$"));
    for (const GunEdit &row : kGunEdits) {
        const QString value = text(form.*row.member);
        // The label names the box at fault, for example 枪支配置总额只能输入数字！
        if (row.chars == Chars::Digits && !digits.match(value).hasMatch())
            return QString::fromUtf8(row.label) + QStringLiteral("只能输入数字！");
        // The three telephones share one label, so the owner tells them apart: "010-1234" passes,
        // while "010 1234" in the second one is refused in the name of 枪支管理负责人.
        if (row.chars == Chars::Phone && !phone.match(value).hasMatch())
            return QString::fromUtf8(row.owner) + QStringLiteral("的电话或手机只能含有数字和“-”！");
    }
    return {};
}

} // namespace

// Builds the frame only. The list stays empty until the load set on the page's button runs.
void TFrmPara::buildSportsPage() {
    auto *page = new QVBoxLayout(tabSports);
    QVBoxLayout *box = panelrows::section(tabSports, "plOrgSports", QStringLiteral("注册申报项目"));
    box->parentWidget()->setMaximumWidth(560);
    page->addWidget(box->parentWidget());
    cmbSportBase = kit::combo(box->parentWidget(), "cmbSportBase");
    cmbSportBase->setMinimumWidth(160);
    panelrows::row(box, {{"选择项目添加"}, {cmbSportBase}});
    ListOrgSports = new TTwoLineList(box->parentWidget());
    ListOrgSports->setObjectName("ListOrgSports");
    ListOrgSports->setAccessibleName(QStringLiteral("注册申报项目"));
    SetUpItemList(ListOrgSports);
    box->addWidget(ListOrgSports, 1);
    // The activated signal comes from a user's choice and not from code that fills the box or sets
    // its index, so filling it asks no question.
    connect(cmbSportBase, &QComboBox::activated, this, [this] { cmbSportBaseChange(); });
    connect(ListOrgSports, &TTwoLineList::buttonClicked, this,
            [this](TTwoLineListItem *item) { ListOrgSportsButtonClick(item); });
    PageButtonOf(btnParaSports).load = [this] { LoadOrgSports(ListOrgSports); };
}

// The list is emptied before the read, so a failed read shows no sports rather than old ones. The
// selected unit is forgotten too, and the gun page then refuses to save until a unit is chosen
// again.
void TFrmPara::LoadOrgSports(TTwoLineList *list) {
    SelectedUnitName.clear();
    SelectedUnitID.clear();
    list->clear();
    const JsonValue *rows = m_dm.OpenSql(QStringLiteral("OrgID;fEventOrder;fEventName;fEventID"),
                                         UnitRules::OrgSportsSql(m_dm.OrgID));
    if (!rows || !rows->isArray())
        return;
    for (int i = 0; i < rows->size(); ++i) {
        const auto field = [rows, i](const char *name) {
            return TDM::GetJsonArrayText(rows, i, QString::fromLatin1(name));
        };
        TTwoLineListItem *item =
            list->AddRow(field("fEventName"),
                         UnitRules::OrgSportDetail(field("fEventOrder"), field("fEventID")));
        // The values stay with the row so that a later click needs no new read; the deletion takes
        // its sport name from here.
        item->SetDataValue(QStringLiteral("orgid"), field("OrgID"));
        item->SetDataValue(QStringLiteral("sportid"), field("fEventID"));
        item->SetDataValue(QStringLiteral("sportname"), field("fEventName"));
        item->SetDataValue(QStringLiteral("order"), field("fEventOrder"));
        // This button raises buttonClicked, which leads to ListOrgSportsButtonClick with this row.
        item->SetButtonText(QStringLiteral("删除"));
    }
}

// The index is tested before the question, so nothing is asked when no sport is chosen.
void TFrmPara::cmbSportBaseChange() {
    if (cmbSportBase->currentIndex() < 0 ||
        ask(QStringLiteral("是否真的添加该注册项目？")) != platform::Dialogs::Yes)
        return;
    // The last argument separates the two uses of this request: false adds the sport, true deletes
    // it. After success the list is read again instead of being patched, so it shows what the
    // server holds.
    if (!RegRequests::Send(
            m_dm, RegRequests::OrgSport(freshSession(), cmbSportBase->currentText(), false)))
        tellLastError();
    else
        LoadOrgSports(ListOrgSports);
}

// The row must not be used after LoadOrgSports, which clears the list and destroys its items; its
// sport name is therefore read while the request is built.
void TFrmPara::ListOrgSportsButtonClick(TTwoLineListItem *item) {
    if (!item || ask(QStringLiteral("删除操作有风险，请谨慎操作。\r\r是否真的删除该注册项目？")) !=
                     platform::Dialogs::Yes)
        return;
    if (!RegRequests::Send(m_dm, RegRequests::OrgSport(freshSession(),
                                                       item->DataValue(QStringLiteral("sportname")),
                                                       true)))
        tellLastError();
    else
        LoadOrgSports(ListOrgSports);
}

void TFrmPara::buildGunPage() {
    auto *page = new QHBoxLayout(tabUnitGun);
    QVBoxLayout *units = panelrows::section(tabUnitGun, "plUnitList", QStringLiteral("持枪单位"));
    page->addWidget(units->parentWidget(), 1);
    ListUnits = new TTwoLineList(units->parentWidget());
    ListUnits->setObjectName("ListUnits");
    ListUnits->setAccessibleName(QStringLiteral("持枪单位"));
    SetUpItemList(ListUnits);
    units->addWidget(ListUnits, 1);

    QVBoxLayout *info = panelrows::section(tabUnitGun, "plUnitInfo", QStringLiteral("单位信息"));
    plUnitInfo = info->parentWidget();
    page->addWidget(plUnitInfo, 2, Qt::AlignTop);
    // Creating and laying out are two passes, because the page order differs from the table's:
    // every box must exist before the first row is placed.
    for (const GunEdit &row : kGunEdits) {
        QLineEdit *edit = kit::edit(plUnitInfo, row.name);
        this->*row.member = edit;
        SetHint(edit, QString::fromLatin1(row.field));
        // All twelve boxes share edtUnitFullNameExit, not just the one it is named after.
        Binding.WireEdit(edit, DirtyRule::ChangedWhileLoading, nullptr,
                         [this] { edtUnitFullNameExit(); });
    }
    // The second place takes index 2, the address, and the third takes index 1, the legal person,
    // whose telephone at index 3 then follows directly.
    for (const int i : kGunPageOrder) {
        const GunEdit &row = kGunEdits[i];
        if (*row.unit)
            panelrows::row(info, {{row.label}, {this->*row.member}, {row.unit}});
        else
            panelrows::row(info, {{row.label}, {this->*row.member, 1}});
    }
    // Starts at 1 because each step links a box to the one before it: eleven links for twelve
    // boxes, the first from index 0 to index 2. Otherwise Tab would follow the order of creation.
    for (qsizetype k = 1; k < qsizetype(std::size(kGunPageOrder)); ++k) // Tab follows the page
        QWidget::setTabOrder(this->*kGunEdits[kGunPageOrder[k - 1]].member,
                             this->*kGunEdits[kGunPageOrder[k]].member);
    btnSaveUnitInfo = kit::button(plUnitInfo, "btnSaveUnitInfo", QStringLiteral("保存单位信息"));
    btnSaveUnitInfo->setIcon(m_dm.ImageList1.Icon(QStringLiteral("save")));
    btnSaveUnitInfo->setEnabled(false);
    panelrows::row(info, {{btnSaveUnitInfo}});
    connect(ListUnits, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        ListUnitsItemClick(dynamic_cast<TTwoLineListItem *>(item));
    });
    // Another unit takes the place of the details changed and not saved.
    views::askBeforeReplacingForm(ListUnits, [this] {
        // The save button doubles as the mark of unsaved changes, so whatever enables or disables
        // it also decides whether this question is asked.
        return btnSaveUnitInfo->isEnabled() ? views::UnsavedInput::Changes
                                            : views::UnsavedInput::None;
    });
    kit::onAction(btnSaveUnitInfo, this, [this] { btnSaveUnitInfoClick(); });
    PageButtonOf(btnParaUnitGun).load = [this] { LoadGunUnits(); };
}

void TFrmPara::LoadGunUnits() {
    SelectedUnitName.clear();
    SelectedUnitID.clear();
    UnitCheckArmed = false;
    ListUnits->clear();
    const JsonValue *rows =
        m_dm.OpenSql(QStringLiteral("OrgID;fUnitID;fUnitName"),
                     UnitRules::GunUnitsSql(m_dm.OrgID, m_dm.UserFlag, m_dm.Unit));
    // A failed read or an answer that is not an array runs no turn of the loop and ends as an
    // empty list.
    for (int i = 0; rows && rows->isArray() && i < rows->size(); ++i) {
        const QString id = TDM::GetJsonArrayText(rows, i, QStringLiteral("fUnitID"));
        const QString name = TDM::GetJsonArrayText(rows, i, QStringLiteral("fUnitName"));
        TTwoLineListItem *item = ListUnits->AddRow(name, u'(' + id + u')');
        item->SetDataValue(QStringLiteral("orgid"),
                           TDM::GetJsonArrayText(rows, i, QStringLiteral("OrgID")));
        item->SetDataValue(QStringLiteral("unitid"), id);
        item->SetDataValue(QStringLiteral("unitname"), name);
    }
    if (ListUnits->count() == 0)
        return;
    // Selecting a row in code raises no itemClicked, so the handler is called directly to show the
    // first unit.
    ListUnits->setCurrentRow(0);
    ListUnitsItemClick(ListUnits->Row(0));
}

void TFrmPara::ListUnitsItemClick(TTwoLineListItem *item) {
    if (!item)
        return;
    // Set before the read because the query and the check of the answer both need it. If the read
    // fails, dropRecord clears the ID and the name again.
    SelectedUnitID = item->DataValue(QStringLiteral("unitid"));
    if (SelectedUnitID.isEmpty())
        return;
    SelectedUnitName = item->DataValue(QStringLiteral("unitname"));
    const JsonValue *rows = m_dm.OpenSql(QLatin1String(UnitRules::GunUnitFields),
                                         UnitRules::GunUnitSql(m_dm.OrgID, SelectedUnitID));
    EditRules::EndEdit(*this); // the shown unit starts unchanged
    // No row is a unit without a gun record yet, to be entered; a failed query, or another
    // unit's row, is no unit.
    if (const QString why =
            kit::listFailure(m_dm, rows, {{QStringLiteral("UnitID"), SelectedUnitID}});
        !why.isEmpty())
        return dropRecord(GunUnitRecord, why);
    GunUnitRecord.Open();
    // The pointer is used without a test here, which relies on listFailure having given a reason
    // for a null answer.
    const bool found = rows->size() > 0;
    // Marks the filling as the program's own, so that the boxes' handlers do not take it for
    // typing.
    Loading = true;
    // Without a row every box is emptied; otherwise the previous unit's details would stay and
    // could be saved for this one.
    for (const GunEdit &row : kGunEdits)
        (this->*row.member)
            ->setText(found ? TDM::GetJsonArrayText(rows, 0, QString::fromLatin1(row.field))
                            : QString());
    Loading = false;
    btnSaveUnitInfo->setEnabled(false);
}

// Leaving a box without having changed anything keeps the button disabled, and with it the unit
// list free of the question about unsaved input.
void TFrmPara::edtUnitFullNameExit() {
    if (EditDirty && !btnSaveUnitInfo->isEnabled())
        btnSaveUnitInfo->setEnabled(true);
}

// Every refusal and a failed send return early, leaving the typed text and the enabled button in
// place, so the user can mend the record and save again.
void TFrmPara::btnSaveUnitInfoClick() {
    if (SelectedUnitName.isEmpty()) {
        tell(QStringLiteral("请先选择单位！"));
        return;
    }
    if (const QString refusal = gunRecordRefusal(*this); !refusal.isEmpty()) {
        tell(refusal);
        return;
    }
    // The values are matched by position and are all strings, so two swapped lines would still
    // compile and save one field's text under another.
    const RegRequests::GunUnitRecord record{
        text(edtUnitFullName), text(edtName_Legal),     text(edtUnitAddress),
        text(edtTele_Legal),   text(edtAthleteCounts1), text(edtAthleteCounts2),
        text(edtName_Manager), text(edtTele_Manager),   text(edtName_Linkman),
        text(edtTele_Linkman), text(edtGunCounts),      text(edtRemark)};
    const RegRequests::Request request = RegRequests::GunUnit(session(), SelectedUnitName, record);
    if (!request.refusal.isEmpty()) {
        tell(request.refusal);
        return;
    }
    if (!RegRequests::Send(m_dm, request)) {
        tellLastError();
        return;
    }
    // Reached only after a successful send. Ending the edit and disabling the button together let
    // the user move to another unit without being asked.
    EditRules::EndEdit(*this);
    btnSaveUnitInfo->setEnabled(false);
}
