// The selected unit's governing unit, administrator mobile and second-level switches, and the
// second-level declaring units of a registration unit: single and batch entry, renaming and the
// pop-up menu's deletion.

#include "Uform_para.h"

#include "Datamodule.h"
#include "RegistrationCalls.h"
#include "TwoLineList.h"
#include "UnitRules.h"
#include "platform/Dialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

namespace {

QString trimmed(const QLineEdit *edit) {
    return edit->text().trimmed();
}

constexpr int DeclareListTag = 12; // the list the pop-up menu's deletion acts on

} // namespace

void TFrmPara::btnSaveAdminUnitClick() {
    if (trimmed(edtOldUnitName).isEmpty() || trimmed(edtNewAdminUnit).isEmpty())
        return;
    if (sendUnitRequest(RegRequests::AdminUnit(freshSession(), trimmed(edtOldUnitName),
                                               trimmed(edtNewAdminUnit))))
        LoadOrgUnits(ListOrgUnits);
}

void TFrmPara::btnSetAdminUNitClick() {
    if (ask(QStringLiteral(
            "继续操作会将自动设置所有参赛单位所属的管辖单位！\r\r操作具有风险，请谨慎"
            "使用！\r\r是否继续操作？")) != platform::Dialogs::Yes)
        return;
    if (sendUnitRequest(
            RegRequests::AdminUnit(freshSession(), QStringLiteral("XX"), QStringLiteral("XX"))))
        LoadOrgUnits(ListOrgUnits);
}

void TFrmPara::btnSaveAdminMobileClick() {
    if (trimmed(edtOldUnitName).isEmpty() || trimmed(edtNewAdminMobile).isEmpty())
        return;
    if (sendUnitRequest(RegRequests::AdminMobile(freshSession(), trimmed(edtOldUnitName),
                                                 trimmed(edtNewAdminMobile))))
        LoadOrgUnits(ListOrgUnits);
}

void TFrmPara::chkEnableSubunitClick() {
    UnitCheckArmed = true;
}

void TFrmPara::chkEnableSubunitChange() {
    unitSwitchChanged(chkEnableSubunit, RegRequests::UnitSwitch::Subunit);
}

void TFrmPara::chkEnableUnitDeclareChange() {
    unitSwitchChanged(chkEnableUnitDeclare, RegRequests::UnitSwitch::SubunitDeclare);
}

// Only a switch the user clicked sends; after the reload the same list position shows again.
void TFrmPara::unitSwitchChanged(QCheckBox *box, RegRequests::UnitSwitch which) {
    if (!std::exchange(UnitCheckArmed, false))
        return;
    const int index = ListOrgUnits->currentRow();
    if (!sendUnitRequest(RegRequests::SetUnitSwitch(freshSession(), trimmed(edtOldUnitName), which,
                                                    box->isChecked())))
        return;
    LoadOrgUnits(ListOrgUnits);
    if (index < 0 || index >= ListOrgUnits->count())
        return;
    ListOrgUnits->setCurrentRow(index);
    ListOrgUnitsItemClick(ListOrgUnits->Row(index));
}

bool TFrmPara::LoadUnitDeclares(const QString &unitName) {
    ListUnitDeclare->clear();
    const JsonValue *rows = m_dm.OpenSql(QStringLiteral("fUnitName;fUnitName_Declare;AdminMobile"),
                                         UnitRules::UnitDeclareSql(m_dm.OrgID, unitName));
    for (int i = 0; rows && rows->isArray() && i < rows->size(); ++i) {
        const auto field = [rows, i](const char *name) {
            return TDM::GetJsonArrayText(rows, i, QLatin1String(name));
        };
        TTwoLineListItem *item = ListUnitDeclare->AddRow(
            field("fUnitName_Declare"),
            UnitRules::UnitDeclareDetail(field("fUnitName"), field("AdminMobile")));
        item->SetDataValue(QStringLiteral("unitname"), field("fUnitName"));
        item->SetDataValue(QStringLiteral("unitdeclare"), field("fUnitName_Declare"));
        item->SetButtonText(QStringLiteral("删除"));
    }
    return rows && rows->isArray();
}

void TFrmPara::btnAddUnitDeclareClick() {
    const QString unit = trimmed(edtOldUnitName);
    const QStringList memo = edtUnitDeclareList->toPlainText().split(u'\n');
    const bool batch = memo.size() >= 2;
    if (unit.isEmpty() || (!batch && trimmed(edtUnitDeclare).isEmpty()))
        return;
    const QStringList names =
        batch ? UnitRules::BatchLines(memo) : QStringList{trimmed(edtUnitDeclare)};
    const QString kind = QStringLiteral("二级申报单位");
    if (!TakenAdds.MayAdd(kit::addedRecords(kind, unit, names)))
        return;
    m_dm.RefreshFunctionPass();
    // Each line on its own: a refused line is told and the batch goes on.
    QStringList added;
    for (const QString &name : names)
        if (sendUnitRequest(RegRequests::NewSubunit(session(), unit, name)))
            added << name;
    if (added.isEmpty() && !batch)
        return;
    const QString unread = kit::unreadList(m_dm, LoadUnitDeclares(unit));
    if (batch)
        edtUnitDeclareListDblClick();
    else
        edtUnitDeclare->clear();
    TakenAdds.Taken(kit::addedRecords(kind, unit, added), unread);
}

void TFrmPara::edtUnitDeclareKeyUp(int key) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        btnAddUnitDeclareClick();
}

void TFrmPara::edtUnitDeclareListDblClick() {
    edtUnitDeclareList->setPlainText(QString::fromUtf8(UnitRules::BatchPrompt));
}

void TFrmPara::ListUnitDeclareItemClick(TTwoLineListItem *item) {
    if (!item)
        return;
    edtOldUnitName2->setText(item->DataValue(QStringLiteral("unitdeclare")));
    edtNewUnitName2->clear();
    edtUnitDeclareListDblClick();
}

void TFrmPara::btnRenameUnit2Click() {
    if (trimmed(edtOldUnitName2).isEmpty() || trimmed(edtNewUnitName2).isEmpty())
        return;
    if (sendUnitRequest(RegRequests::RenameSubunit(freshSession(), trimmed(edtOldUnitName),
                                                   trimmed(edtOldUnitName2),
                                                   trimmed(edtNewUnitName2))))
        LoadUnitDeclares(trimmed(edtOldUnitName));
}

void TFrmPara::ListUnitDeclareMouseMove(const QPoint &position) {
    DeclareMenuX = position.x();
    DeclareMenuY = position.y();
}

void TFrmPara::ListUnitDeclareButtonClick(TTwoLineListItem *item) {
    if (!item)
        return;
    // The menu acts on the list's selected item: the one whose button was pressed.
    ListUnitDeclare->setCurrentItem(item);
    mDeleteListItem->setData(DeclareListTag);
    pmDeleteList->popup(
        ListUnitDeclare->viewport()->mapToGlobal(QPoint(DeclareMenuX, DeclareMenuY)));
}

void TFrmPara::mDeleteListItemClick() {
    m_dm.FunctionPass = m_dm.QueryFunctionPass(m_dm.OrgID, m_dm.StaffID);
    if (mDeleteListItem->data().toInt() != DeclareListTag)
        return;
    const TTwoLineListItem *item = ListUnitDeclare->SelectedRow();
    if (!item)
        return;
    const QString unit = item->DataValue(QStringLiteral("unitname"));
    const QString subunit = item->DataValue(QStringLiteral("unitdeclare"));
    if (ask(QStringLiteral("继续操作将删除该二级申报单位记录！\r\r删除以后不可恢复，请谨慎操作！"
                           "\r\r是否继续操作？")) != platform::Dialogs::Yes)
        return;
    if (sendUnitRequest(RegRequests::DeleteSubunit(session(), unit, subunit)))
        LoadUnitDeclares(unit);
}
