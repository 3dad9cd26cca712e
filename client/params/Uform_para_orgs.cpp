// The organisation page's bound fields and their setters: one organisation field per request,
// to the platform server. The organisation shown is the one in edtOrgID.

#include "Uform_para.h"

#include "Datamodule.h"
#include "FormKit.h"
#include "OrgPageRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int PairsPerRow = 3;

struct OrgEdit {
    QLineEdit *TFrmPara::*member;
    const char *name, *field, *label;
    bool adminOnly, onPolicyPanel;
};

const OrgEdit kOrgEdits[] = {
    {&TFrmPara::edtOrgName, "edtOrgName", "OrgName", "机构名称", false, false},
    {&TFrmPara::edtOrgNo, "edtOrgNo", "OrgNo", "机构序号", false, false},
    {&TFrmPara::edtOrgSystemName, "edtOrgSystemName", "OrgSystemName", "系统标题名称", false,
     false},
    {&TFrmPara::edtAPP_Server_Address, "edtAPP_Server_Address", "APP_Server_Address",
     "机构服务器地址", true, false},
    {&TFrmPara::edtAPP_Server_Port, "edtAPP_Server_Port", "APP_Server_Port", "机构服务器端口",
     false, false},
    {&TFrmPara::edtParent_APP_Server_Address, "edtParent_APP_Server_Address",
     "Parent_APP_Server_Address", "上级机构服务器地址", true, false},
    {&TFrmPara::edtParent_APP_Server_Port, "edtParent_APP_Server_Port", "Parent_APP_Server_Port",
     "上级机构服务器端口", false, false},
    {&TFrmPara::edtParentOrgID, "edtParentOrgID", "ParentOrgID", "上级机构代码", true, false},
    {&TFrmPara::edtParent_Unit, "edtParent_Unit", "Parent_Unit", "上级机构代表单位", false, false},
    {&TFrmPara::edtInfo_Web_Address, "edtInfo_Web_Address", "Info_Web_Address", "竞赛信息发布地址",
     true, false},
    {&TFrmPara::edtApp_Web_Address, "edtApp_Web_Address", "App_Web_Address", "WEB客户端入口地址",
     true, false},
    {&TFrmPara::edtInfo_Web_Page, "edtInfo_Web_Page", "Info_Web_Page", "WEB网站门户地址", true,
     false},
    {&TFrmPara::edtOrgKey, "edtOrgKey", "OrgKey", "机构关键字", false, false},
    {&TFrmPara::edtLocalIDCardPrefix, "edtLocalIDCardPrefix", "LocalIDCardPrefix",
     "本地身份证号前缀", false, false},
    {&TFrmPara::edtOrgPrefix, "edtOrgPrefix", "OrgPrefix", "二级机构代码前缀", true, false},
    {&TFrmPara::edtMaxEnrollAge, "edtMaxEnrollAge", "MaxEnrollAge", "注册运动员最大年龄", false,
     true},
    {&TFrmPara::edtMaxEntryAge_Org, "edtMaxEntryAge_Org", "MaxEntryAge", "参赛运动员最大年龄",
     false, true},
};

struct OrgCombo {
    QComboBox *TFrmPara::*member;
    const char *name, *field, *label;
    bool adminOnly;
    const char *items; // "|"-separated; none: the function types
};

const OrgCombo kOrgCombos[] = {
    {&TFrmPara::cmbOrgFuncType, "cmbOrgFuncType", "OrgFuncType", "机构代功能模式", true,
     nullptr}, // the function types
    {&TFrmPara::cmbStatus, "cmbStatus", "Status", "机构状态", false, "关闭|正常"},
    {&TFrmPara::cmbAPPStatus, "cmbAPPStatus", "APPStatus", "APP功能状态", false, "关闭|开启"},
    {&TFrmPara::cmbInfoStatus, "cmbInfoStatus", "InfoStatus", "赛事信息发布功能", true,
     "关闭|开启"},
    {&TFrmPara::cmbEnableFitness, "cmbEnableFitness", "EnableFitness", "身体机能测试功能", true,
     "关闭|开启"},
    {&TFrmPara::cmbEnableCoachEnroll, "cmbEnableCoachEnroll", "EnableCoachEnroll",
     "开启教练注册功能", true, "关闭|开启"},
    {&TFrmPara::cmbEnableJudgeEnroll, "cmbEnableJudgeEnroll", "EnableJudgeEnroll",
     "开启裁判注册功能", true, "关闭|开启"},
    {&TFrmPara::cmbFingerPrintFlag, "cmbFingerPrintFlag", "FingerPrintFlag", "开启指纹验证功能",
     false, "关闭|开启"},
    {&TFrmPara::cmbIDCardFlag, "cmbIDCardFlag", "IDCardFlag", "开启身份证功能", false, "关闭|开启"},
};

struct OrgSwitch {
    const char *field, *caption;
};

const OrgSwitch kOrgSwitches[] = {
    {"OnlyAddAthleteByIDCard", "仅可读身份证添加运动员"},
    {"EnableCoachAthlete", "允许教练员登记运动员资料"},
    {"DisableAddIDCardInCheck", "屏蔽验证时关联身份证功能"},
    {"ExpiredIDCARDNotDeclareFlag", "身份证过期允许申报"},
    {"AutoModifyBoneAgeByIDCard", "根据身份证年龄设置参赛年龄"},
    {"EnableConfirmTake", "允许年度确认申报时补录指纹"},
    {"EnableConfirmModify", "允许年度确认申报时修改资料"},
    {"BoneAgeTakeType", "注册审核通过以后才能采集骨龄"},
    {"CoachUserNeedApprove", "教练用户需审核通过才有操作权限"},
    {"EnableAppEnroll", "开启APP登记运动员资料功能"},
    {"EnableCoachDeclare", "允许教练员申报运动员注册"},
    {"DisableEnrollFingerInCheck", "屏蔽验证时采集指纹功能"},
    {"ExpiredIDCARDNotApproveFlag", "身份证过期允许审核通过"},
    {"EnableApproveBack", "审核不通过自动退回补录"},
    {"EnableConfirmPhoto", "允许年度确认申报时补录图片"},
    {"Disable_PublicQuery", "屏蔽注册资料公示查询功能"},
    {"BoneAgeNoType", "指纹比对成功才能生成骨龄序号"},
    {"EnableAthleteTwice", "允许运动员注册2个项目"},
    {"DisableAutoDeclare", "不允许登记运动员资料时自动申报"},
    {"EnableDeclareHKM", "允许港澳运动员注册"},
    {"NeedUpdateSchoolCard", "年度确认申报必须更新学籍证明"},
};

// Places a caption and its control at the next free pair of the grid.
void addPair(QGridLayout *grid, QWidget *control, const QString &caption, int &at) {
    auto *label = new QLabel(caption, control->parentWidget());
    kit::setLabelFor(label, control);
    control->setAccessibleName(caption);
    grid->addWidget(label, at / PairsPerRow, (at % PairsPerRow) * 2);
    grid->addWidget(control, at / PairsPerRow, (at % PairsPerRow) * 2 + 1);
    ++at;
}

} // namespace

void TFrmPara::buildOrgPage() {
    OrgSetters = std::make_unique<TSetterTable>(*this, [this] { tellLastError(); });
    OrgSetters->SendOnlyWhile([this] { return !edtOrgID->text().trimmed().isEmpty(); });
    const auto fieldRoad = [this](const THintField &f, const QString &v) {
        return sendOrgField(f, v);
    };
    auto *admin = new QGridLayout;
    auto *policy = new QGridLayout;
    plOrgPara_Admin->layout()->addItem(admin);
    plOrgPara->layout()->addItem(policy);
    admin->setHorizontalSpacing(12);
    policy->setHorizontalSpacing(12);
    for (int column = 1; column < PairsPerRow * 2; column += 2) {
        admin->setColumnStretch(column, 1);
        policy->setColumnStretch(column, 1);
    }
    int adminAt = 0, policyAt = 0;

    edtOrgID = kit::edit(plOrgPara_Admin, "edtOrgID");
    edtOrgID->setReadOnly(true);
    SetHint(edtOrgID, QStringLiteral("OrgID"));
    addPair(admin, edtOrgID, QStringLiteral("机构代码"), adminAt);
    for (const OrgEdit &row : kOrgEdits) {
        QWidget *panel = row.onPolicyPanel ? plOrgPara : plOrgPara_Admin;
        QLineEdit *edit = kit::edit(panel, row.name);
        this->*row.member = edit;
        SetHint(edit, QString::fromLatin1(row.field));
        addPair(row.onPolicyPanel ? policy : admin, edit, QString::fromUtf8(row.label),
                row.onPolicyPanel ? policyAt : adminAt);
        if (row.adminOnly)
            AdminOnlyControls << edit;
        OrgSetters->Add(edit, {Gate::Dirty, Failure::Shown, fieldRoad, FieldValues::text(edit),
                               nullptr, nullptr});
        Binding.WireEdit(
            edit, DirtyRule::Changed, [this, edit] { edtOrgNoValidate(edit); },
            [this, edit] { edtOrgNoExit(edit); });
    }
    for (const OrgCombo &row : kOrgCombos) {
        QComboBox *combo = kit::combo(plOrgPara_Admin, row.name,
                                      row.items ? QString::fromUtf8(row.items).split(u'|')
                                                : OrgRules::FuncTypeTexts());
        this->*row.member = combo;
        SetHint(combo, QString::fromLatin1(row.field));
        addPair(admin, combo, QString::fromUtf8(row.label), adminAt);
        if (row.adminOnly)
            AdminOnlyControls << combo;
        OrgSetters->Add(combo, {Gate::Dirty, Failure::Shown, fieldRoad,
                                FieldValues::itemIndex(combo), nullptr, nullptr});
        Binding.WireCombo(combo, DirtyRule::Changed, [this, combo] { cmbStatusClosePopup(combo); });
    }
    const auto switchRoad = [this](const THintField &f, const QString &v) {
        return sendOrgSwitch(f, v);
    };
    const int firstSwitchRow = (policyAt + PairsPerRow - 1) / PairsPerRow;
    for (int i = 0; i < int(std::size(kOrgSwitches)); ++i) {
        const OrgSwitch &row = kOrgSwitches[i];
        QCheckBox *box = kit::checkBox(plOrgPara, QByteArray("chk").append(row.field).constData(),
                                       QString::fromUtf8(row.caption));
        SetHint(box, QString::fromLatin1(row.field));
        policy->addWidget(box, firstSwitchRow + i / PairsPerRow, (i % PairsPerRow) * 2, 1, 2);
        OrgSwitches << box;
        OrgSetters->Add(box, {Gate::Entered, Failure::Shown, switchRoad, FieldValues::checked(box),
                              nullptr, nullptr});
        Binding.WireCheck(box, [this, box] { chkOnlyAddAthleteByIDCardChange(box); });
    }
    buildOrgPictures();
    buildOrgExtras();
}

void TFrmPara::edtOrgNoExit(QWidget *sender) {
    OrgSetters->Commit(sender);
}

void TFrmPara::edtOrgNoValidate(QWidget *sender) {
    OrgSetters->Commit(sender);
}

void TFrmPara::cmbStatusClosePopup(QWidget *sender) {
    OrgSetters->Commit(sender);
}

void TFrmPara::chkOnlyAddAthleteByIDCardChange(QWidget *sender) {
    OrgSetters->Commit(sender);
}

bool TFrmPara::sendOrgField(const THintField &field, const QString &value) {
    const JsonValue body = RuleRequests::SetOrgField(freshSession(), edtOrgID->text().trimmed(),
                                                     {field.name, field.title, value});
    return m_dm.CallPlatformAppPost(QStringLiteral("APP_Org_Set_Para"), m_dm.StaffID, &body) !=
           nullptr;
}

bool TFrmPara::sendOrgSwitch(const THintField &field, const QString &value) {
    const JsonValue body = RuleRequests::SetOrgSwitch(freshSession(), edtOrgID->text().trimmed(),
                                                      {field.name, field.title, value});
    return m_dm.CallPlatformInterface(QStringLiteral("Interface_Org_Para_Function"), QString(),
                                      &body) != nullptr;
}
