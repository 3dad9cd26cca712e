// The units page: the units the user sees, a unit's details with the panels and switches they
// allow, and adding, deleting, renaming and ordering units. Every successful change reloads the
// list, which selects its first unit again.

#include "Uform_para.h"

#include "Datamodule.h"
#include "RegistrationCalls.h"
#include "TwoLineList.h"
#include "UnitRules.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {

QString trimmed(const QLineEdit *edit) {
    return edit->text().trimmed();
}

} // namespace

bool TFrmPara::LoadOrgUnits(TTwoLineList *list) {
    SelectedUnitID.clear();
    SelectedUnitName.clear();
    list->clear();
    const JsonValue *rows = m_dm.OpenSql(
        QLatin1String(UnitRules::UnitListFields),
        UnitRules::UnitListSql(m_dm.OrgID, m_dm.UserFlag, m_dm.Unit, trimmed(edtSearchName)));
    for (int i = 0; rows && rows->isArray() && i < rows->size(); ++i) {
        const UnitRules::Field field = [rows, i](const QString &name) {
            return TDM::GetJsonArrayText(rows, i, name);
        };
        TTwoLineListItem *item =
            list->AddRow(UnitRules::UnitItemText(field), UnitRules::UnitItemDetail(field));
        for (const UnitRules::DataKey &data : UnitRules::UnitItemData())
            item->SetDataValue(QLatin1String(data.key), field(QLatin1String(data.field)));
        item->SetButtonText(QStringLiteral("删除"));
    }
    clearUnitInputs();
    const bool listed = rows && rows->isArray();
    if (list->count() == 0)
        return listed;
    list->setCurrentRow(0);
    ListOrgUnitsItemClick(list->Row(0));
    return listed;
}

void TFrmPara::clearUnitInputs() {
    for (QLineEdit *edit :
         {edtOldUnitName, edtNewUnitName, edtNewShortName, edtOldUnitID, edtNewUnitID,
          edtOldAdminUnit, edtNewAdminUnit, edtOldAdminMobile, edtNewAdminMobile, edtFullName})
        edit->clear();
    chkEnableUnitDeclare->setChecked(false);
}

void TFrmPara::ListOrgUnitsItemClick(TTwoLineListItem *item) {
    if (!item)
        return;
    const auto data = [item](const char *key) { return item->DataValue(QLatin1String(key)); };
    edtOldUnitName->setText(data("unitname"));
    edtOldUnitID->setText(data("unitid"));
    edtOldAdminUnit->setText(data("adminunit"));
    edtOldAdminMobile->setText(data("adminmobile"));
    edtFullName->setText(data("fullname"));
    for (QLineEdit *edit :
         {edtNewUnitName, edtNewShortName, edtNewAdminUnit, edtNewUnitID, edtNewAdminMobile})
        edit->clear();
    const UnitRules::UnitView view =
        UnitRules::DetailOf({m_dm.UserFlag, m_dm.UserPower, SessionOrgType, SessionOrgFuncType},
                            data("unittype"), data("enablesubunit"), data("subunitdeclare"));
    chkEnableSubunit->setChecked(view.subunitChecked);
    chkEnableUnitDeclare->setChecked(view.unitDeclareChecked);
    plUnitOther->setVisible(view.adminUnitPanel);
    chkEnableSubunit->setVisible(view.subunitSwitch);
    chkEnableUnitDeclare->setVisible(view.declarePanel);
    plAddUnitDeclare->setVisible(view.declarePanel);
    if (view.declarePanel)
        LoadUnitDeclares(trimmed(edtOldUnitName));
    else
        ListUnitDeclare->clear();
}

bool TFrmPara::sendUnitRequest(const RegRequests::Request &request) {
    if (!RegRequests::Send(m_dm, request)) {
        tellLastError();
        return false;
    }
    return true;
}

void TFrmPara::ListOrgUnitsButtonClick(TTwoLineListItem *item) {
    if (!item || ask(QStringLiteral("删除操作有风险，请谨慎操作。\r\r是否真的删除该注册单位？")) !=
                     platform::Dialogs::Yes)
        return;
    if (sendUnitRequest(
            RegRequests::DeleteUnit(freshSession(), item->DataValue(QStringLiteral("unitname")))))
        LoadOrgUnits(ListOrgUnits);
}

void TFrmPara::btnAddUnitClick() {
    if (trimmed(edtOrgUnitName).isEmpty())
        return tell(QStringLiteral("请输入单位名称！"));
    if (trimmed(edtShortName).isEmpty())
        return tell(QStringLiteral("请输入单位简称！"));
    if (cmbUnitType->currentIndex() < 0)
        return tell(QStringLiteral("请选择单位类别！"));
    const QList<kit::AddedRecord> added{
        {QStringLiteral("注册单位"), m_dm.OrgID, trimmed(edtOrgUnitName)}};
    if (!TakenAdds.MayAdd(added))
        return;
    if (!sendUnitRequest(RegRequests::NewUnit(freshSession(), trimmed(edtOrgUnitName),
                                              trimmed(edtShortName),
                                              cmbUnitType->currentIndex() == 1)))
        return;
    edtOrgUnitName->clear();
    edtShortName->clear();
    TakenAdds.Taken(added, kit::unreadList(m_dm, LoadOrgUnits(ListOrgUnits)));
}

void TFrmPara::btnRenameUnitClick() {
    const QString name = trimmed(edtOldUnitName), newName = trimmed(edtNewUnitName),
                  shortName = trimmed(edtNewShortName);
    if (name.isEmpty() || (newName.isEmpty() && shortName.isEmpty()))
        return;
    if (sendUnitRequest(RegRequests::RenameUnit(freshSession(), name,
                                                newName.isEmpty() ? name : newName, shortName)))
        LoadOrgUnits(ListOrgUnits);
}

void TFrmPara::btnSaveUnitIDClick() {
    if (trimmed(edtOldUnitName).isEmpty() || trimmed(edtNewUnitID).isEmpty())
        return;
    if (sendUnitRequest(
            RegRequests::UnitOrder(freshSession(), trimmed(edtOldUnitName), trimmed(edtNewUnitID))))
        LoadOrgUnits(ListOrgUnits);
}

void TFrmPara::btnSaveFullNameClick() {
    if (trimmed(edtOldUnitName).isEmpty() || trimmed(edtFullName).isEmpty())
        return;
    if (sendUnitRequest(RegRequests::UnitFullName(freshSession(), trimmed(edtOldUnitName),
                                                  trimmed(edtFullName))))
        LoadOrgUnits(ListOrgUnits);
}

void TFrmPara::edtSearchNameValidate() {
    LoadOrgUnits(ListOrgUnits);
}

void TFrmPara::btnSearchUnitClick() {
    LoadOrgUnits(ListOrgUnits);
}
