// The organisation page beyond its bound fields: one organisation record loaded (and locked until
// the unlock gesture), the organisations the user may see, and a new organisation. Records and
// the list live on the platform server.

#include "OneAction.h"
#include "Uform_para.h"

#include "Datamodule.h"
#include "EventBinding.h"
#include "FormKit.h"
#include "OrgPageRules.h"
#include "ParaPanelRows.h"
#include "RegistrationCalls.h"
#include "TwoLineList.h"
#include "UserKinds.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

void TFrmPara::buildOrgExtras() {
    QVBoxLayout *add =
        panelrows::section(plOrgNew, "plOrgNewBox", QStringLiteral("添加新的赛事管理机构"));
    QWidget *box = add->parentWidget();
    edtNewOrgID = kit::edit(box, "edtNewOrgID");
    edtNewOrgName = kit::edit(box, "edtNewOrgName");
    edtNewOrgCode = kit::edit(box, "edtNewOrgCode");
    edtServerAddress = kit::edit(box, "edtServerAddress");
    btnAddOrg = kit::button(box, "btnAddOrg", QStringLiteral("添加新的赛事管理机构"));
    btnAddOrg->setIcon(m_dm.ImageList1.Icon(QStringLiteral("add")));
    panelrows::row(add, {{"机构代码"}, {edtNewOrgID, 1}});
    panelrows::row(add, {{"机构名称"}, {edtNewOrgName, 1}});
    panelrows::row(add, {{"机构简称"}, {edtNewOrgCode, 1}});
    panelrows::row(add, {{"服务器地址"}, {edtServerAddress, 1}});
    panelrows::row(add, {{btnAddOrg}});

    QVBoxLayout *list =
        panelrows::section(plOrgs, "plOrgsBox", QStringLiteral("管理机构（双击查看或修改）"));
    ListOrgs = new TTwoLineList(list->parentWidget());
    ListOrgs->setObjectName("ListOrgs");
    ListOrgs->setAccessibleName(QStringLiteral("管理机构"));
    SetUpItemList(ListOrgs); // no item buttons: organisations are not deleted here
    list->addWidget(ListOrgs, 1);
    static_cast<QVBoxLayout *>(plOrgs->layout())->setStretchFactor(list->parentWidget(), 1);

    lbOrgLocked = kit::label(plOrgPara_Admin->parentWidget(), "lbOrgLocked",
                             QStringLiteral("机构参数已锁定：在本页双击上方页面按钮区的空白处，"
                                            "可按权限解锁修改。"));
    lbOrgLocked->setStyleSheet(QStringLiteral("color: #8B4513;"));
    static_cast<QVBoxLayout *>(plOrgPara_Admin->parentWidget()->layout())
        ->insertWidget(0, lbOrgLocked);

    kit::onAction(btnAddOrg, this, [this] { btnAddOrgClick(); });
    connect(ListOrgs, &QListWidget::itemDoubleClicked, this, [this] { ListOrgsDblClick(); });
    bind::onDoubleClick(plGridButtons, [this] { plGridButtonsDblClick(); });
    plGridButtons->setToolTip(QStringLiteral("在机构参数页双击此处解锁机构参数的修改"));
    PageButtonOf(btnParaOrgs).load = [this] {
        // The side column only holds what the power offers.
        plOrgNew->parentWidget()->setVisible(!plOrgNew->isHidden() || !plOrgs->isHidden());
        LoadOrgInfo(m_dm.OrgID);
        LoadOrgPictures(m_dm.OrgID);
        if (m_dm.UserPower >= UserPower::System)
            LoadOrgs(ListOrgs);
    };
}

void TFrmPara::LoadOrgInfo(const QString &orgId) {
    const RegRequests::Request request = RegRequests::OrgInfo(session(), orgId);
    if (!tookRecord(OrgRecord, RegRequests::Send(m_dm, request), request.body))
        return;
    const FieldFill::Reader read = answerReader();
    Loading = true;
    FieldFill::text(edtOrgID, read);
    for (QObject *child : plOrgPara_Admin->children() + plOrgPara->children()) {
        if (auto *edit = qobject_cast<QLineEdit *>(child))
            FieldFill::text(edit, read);
        else if (auto *combo = qobject_cast<QComboBox *>(child))
            FieldFill::index(combo, read);
    }
    for (QCheckBox *box : std::as_const(OrgSwitches))
        FieldFill::check(box, read);
    Loading = false;
    if (orgId == m_dm.OrgID)
        OrgPrefix = read(QStringLiteral("OrgPrefix"));
    plOrgPara_Admin->setEnabled(false); // locked until the page's unlock gesture
    plOrgPara->setEnabled(false);
    lbOrgLocked->show();
}

bool TFrmPara::LoadOrgs(TTwoLineList *list) {
    SelectedUnitID.clear();
    SelectedUnitName.clear();
    list->clear();
    const JsonValue *rows =
        m_dm.OpenPlatformSql(QStringLiteral("OrgID;OrgName;OrgFuncType;APP_Server_Address"),
                             OrgRules::OrgListSql(m_dm.OrgID, m_dm.UserPower));
    if (!rows || !rows->isArray())
        return false;
    for (int i = 0; i < rows->size(); ++i) {
        TTwoLineListItem *item = list->AddRow(
            TDM::GetJsonArrayText(rows, i, QStringLiteral("OrgName")),
            OrgRules::FuncTypeText(TDM::GetJsonArrayInt(rows, i, QStringLiteral("OrgFuncType"))));
        item->SetDataValue(QStringLiteral("orgid"),
                           TDM::GetJsonArrayText(rows, i, QStringLiteral("OrgID")));
    }
    return true;
}

void TFrmPara::ListOrgsDblClick() {
    const TTwoLineListItem *item = ListOrgs->SelectedRow();
    if (!item)
        return;
    const QString orgId = item->DataValue(QStringLiteral("orgid"));
    LoadOrgInfo(orgId);
    LoadOrgPictures(orgId);
}

void TFrmPara::plGridButtonsDblClick() {
    // No record shown (its read failed): nothing to unlock.
    if (Control_OrgInfo->currentWidget() != tabOrgs || edtOrgID->text().trimmed().isEmpty())
        return;
    const OrgRules::Unlock unlock =
        OrgRules::UnlockPanels(m_dm.UserPower, edtOrgID->text() == m_dm.OrgID,
                               edtAPP_Server_Address->text() == m_dm.ServerIP);
    plOrgPara_Admin->setEnabled(unlock.recordFields);
    plOrgPara->setEnabled(unlock.policySwitches);
    lbOrgLocked->setVisible(!unlock.recordFields && !unlock.policySwitches);
}

void TFrmPara::btnAddOrgClick() {
    const QString id = edtNewOrgID->text().trimmed(), name = edtNewOrgName->text().trimmed(),
                  code = edtNewOrgCode->text().trimmed();
    if (id.isEmpty() || name.isEmpty() || code.isEmpty())
        return;
    if (ask(QStringLiteral("是否确定添加该赛事管理机构？")) != platform::Dialogs::Yes)
        return;
    const QList<kit::AddedRecord> added{{QStringLiteral("赛事管理机构"), m_dm.OrgID, name}};
    if (!TakenAdds.MayAdd(added))
        return;
    const RegRequests::Request request =
        RegRequests::NewOrg(freshSession(), OrgRules::NewOrgID(id, OrgPrefix, m_dm.UserPower), name,
                            code, edtServerAddress->text().trimmed());
    const QString newOrgId =
        m_dm.NewRecordId(RegRequests::Send(m_dm, request), QStringLiteral("orgid"));
    if (newOrgId.isEmpty()) {
        tellLastError();
        return;
    }
    const QString unread = TakenAdds.Reread([&] {
        LoadOrgInfo(newOrgId);
        LoadOrgPictures(newOrgId);
        return kit::unreadList(m_dm, LoadOrgs(ListOrgs));
    });
    TakenAdds.Taken(added, unread);
}
