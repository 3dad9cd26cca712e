// The personal centre's panels: the left column with photo, organisation and school rows and the
// account buttons, the app download codes, and the hidden photo, school and password panels.

#include "Uform_personal.h"

#include "Datamodule.h"
#include "FormKit.h"
#include "Frame_imageprocess.h"
#include "shared/DeploymentSettings.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int ColumnWidth = 400;
constexpr int PanelWidth = 340;

template <class W> W *named(W *widget, const char *name) {
    widget->setObjectName(QLatin1StringView(name));
    return widget;
}

QScrollArea *scrollBox(QWidget *parent, const char *name, QWidget *content) {
    auto *box = named(new QScrollArea(parent), name);
    box->setFrameShape(QFrame::NoFrame);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setWidgetResizable(true);
    box->setWidget(content);
    return box;
}

// A captioned input of a form layout; the caption is the input's buddy.
void addRow(QFormLayout *form, const char *name, const QString &caption, QWidget *input) {
    QLabel *label = kit::label(input->parentWidget(), name, caption);
    label->setBuddy(input);
    input->setAccessibleName(caption);
    form->addRow(label, input);
}

QGroupBox *sidePanel(QWidget *parent, const char *name, const QString &title) {
    auto *panel = named(new QGroupBox(title, parent), name);
    panel->setFixedWidth(PanelWidth);
    panel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    return panel;
}

// The panel's action button with its close button beside it, at the foot of its form; returns
// the close button.
QPushButton *addFoot(QFormLayout *form, QPushButton *action, const char *closeName,
                     const QIcon &closeIcon) {
    QPushButton *close = kit::button(action->parentWidget(), closeName, QStringLiteral("关闭"));
    close->setIcon(closeIcon);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(action, 1);
    buttons->addWidget(close);
    form->addRow(buttons);
    return close;
}

} // namespace

TFrmPersonal::TFrmPersonal(TDM &dm, QWidget *parent)
    : THostedForm(dm, "FrmPersonal", QStringLiteral("个人中心"), parent) {
    FrmPersonal = this;
    lbFormTitle->setText(QStringLiteral("用户个人中心"));
    RectBtClose->setIcon(m_dm.ImageList1.Icon(QStringLiteral("close")));
    plPersonal = named(new QWidget, "plPersonal");
    plPersonal1 = scrollBox(LayoutForm, "plPersonal1", plPersonal);
    // A narrow window scrolls sideways to the download codes while a panel is open.
    plPersonal1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    PageBody->addWidget(plPersonal1, 1);
    auto *row = new QHBoxLayout(plPersonal);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(12);
    buildLeftColumn();
    buildSchoolPanel();
    buildPasswordPanel();
    buildAppDownload();
    row->addWidget(plPersonalLeft1);
    row->addWidget(School_Layout, 0, Qt::AlignTop);
    row->addWidget(ChangePass_Layout, 0, Qt::AlignTop);
    row->addStretch(1);
    row->addWidget(plAppDownload, 0, Qt::AlignTop);
    buildPhotoPanel();
    bindEvents();
    // Only the left column and the download codes show until an action opens a panel.
    for (QWidget *panel : {School_Layout, ChangePass_Layout, plPhoto})
        panel->hide();
    // Until the user-photo upload and the older system's key link are defined.
    btnChangePhoto->hide();
    btnLinkKey->hide();
    cmbSportsSchool->clear();
    edtOrgKey1->clear();
}

void TFrmPersonal::buildLeftColumn() {
    plPersonalLeft = named(new QWidget, "plPersonalLeft");
    plPersonalLeft1 = scrollBox(plPersonal, "plPersonalLeft1", plPersonalLeft);
    plPersonalLeft1->setFixedWidth(ColumnWidth);
    auto *column = new QVBoxLayout(plPersonalLeft);
    column->setSpacing(10);
    imgPhoto = kit::label(plPersonalLeft, "imgPhoto");
    imgPhoto->setAccessibleName(QStringLiteral("用户照片"));
    imgPhoto->setFixedSize(150, 200);
    imgPhoto->setFrameShape(QFrame::StyledPanel);
    imgPhoto->setAlignment(Qt::AlignCenter);
    column->addWidget(imgPhoto, 0, Qt::AlignHCenter);
    buildOrganisationRow(plPersonalLeft);
    column->addWidget(Layout1);
    column->addWidget(buildSchoolRow(plPersonalLeft));
    btnChangePhoto = kit::button(plPersonalLeft, "btnChangePhoto", QStringLiteral("更改用户头像"));
    btnLinkKey = kit::button(plPersonalLeft, "btnLinkKey", QStringLiteral("关联到旧版密钥"));
    btnChangePass = kit::button(plPersonalLeft, "btnChangePass", QStringLiteral("修改用户密码"));
    btnLogOut = kit::button(plPersonalLeft, "btnLogOut", QStringLiteral("注销该帐号"));
    for (QPushButton *button : {btnChangePhoto, btnLinkKey, btnChangePass, btnLogOut}) {
        button->setMinimumHeight(34);
        column->addWidget(button);
    }
    column->addStretch(1);
    lbUserPower = kit::label(plPersonalLeft, "lbUserPower", QStringLiteral("用户权限"));
    lbUserPower->setEnabled(false);
    column->addWidget(lbUserPower);
    cmbUserFlag = kit::combo(plPersonalLeft, "cmbUserFlag");
    cmbUserFlag->setAccessibleName(QStringLiteral("用户类别"));
    cmbUserFlag->hide();
}

void TFrmPersonal::buildOrganisationRow(QWidget *parent) {
    Layout1 = named(new QWidget(parent), "Layout1");
    auto *form = new QFormLayout(Layout1);
    form->setContentsMargins(0, 0, 0, 0);
    edtOrgName = kit::edit(Layout1, "edtOrgName");
    edtOrgName->setReadOnly(true);
    addRow(form, "lbOrgName", QStringLiteral("现关注机构："), edtOrgName);
    edtOrgKey1 = kit::combo(Layout1, "edtOrgKey1", {}, true);
    addRow(form, "lbOrgKey1", QStringLiteral("输入关键字:"), edtOrgKey1);
    btnChangeOrg =
        kit::button(Layout1, "btnChangeOrg", QStringLiteral("输入机构关键字，点击切换机构"));
    form->addRow(btnChangeOrg);
}

QWidget *TFrmPersonal::buildSchoolRow(QWidget *parent) {
    auto *schoolRow = named(new QWidget(parent), "plSchoolRow");
    auto *layout = new QHBoxLayout(schoolRow);
    layout->setContentsMargins(0, 0, 0, 0);
    lbLinkSchool = kit::label(schoolRow, "lbLinkSchool", QStringLiteral("已关联到注册体校"));
    cmbSportsSchool = kit::combo(schoolRow, "cmbSportsSchool");
    cmbSportsSchool->setAccessibleName(QStringLiteral("已关联到注册体校"));
    lbLinkSchool->setBuddy(cmbSportsSchool);
    btnLinkSchool = kit::button(schoolRow, "btnLinkSchool", QStringLiteral("关联到注册体校"));
    btnLinkSchool->setMinimumHeight(34);
    layout->addWidget(lbLinkSchool);
    // The school's full name has the larger share.
    layout->addWidget(cmbSportsSchool, 3);
    layout->addWidget(btnLinkSchool, 2);
    return schoolRow;
}

void TFrmPersonal::buildAppDownload() {
    plAppDownload = named(new QWidget(plPersonal), "plAppDownload");
    auto *column = new QVBoxLayout(plAppDownload);
    column->setContentsMargins(0, 0, 0, 0);
    struct Code {
        QLabel **image;
        const char *name;
        const char *setting;
        const char *caption;
    };
    const Code codes[] = {
        {&imgAndroidApp, "imgAndroidApp", "AndroidAppAddress", "手机QQ扫一扫下载安卓APP"},
        {&imgAppleApp, "imgAppleApp", "AppleAppAddress", "手机QQ扫一扫下载苹果APP"},
    };
    bool any = false;
    for (const Code &code : codes) {
        const QString caption = QString::fromUtf8(code.caption);
        *code.image = kit::label(plAppDownload, code.name);
        (*code.image)->setAccessibleName(caption);
        const QString address =
            DeploymentSettings::instance().value(QString::fromLatin1(code.setting)).trimmed();
        if (address.isEmpty()) {
            (*code.image)->hide();
            continue;
        }
        any = true;
        m_dm.DrawQRCode(address, *code.image);
        column->addWidget(*code.image, 0, Qt::AlignHCenter);
        column->addWidget(kit::label(plAppDownload, "", caption), 0, Qt::AlignHCenter);
    }
    plAppDownload->setVisible(any);
}

void TFrmPersonal::buildPhotoPanel() {
    plPhoto = named(new QFrame(LayoutForm), "plPhoto");
    static_cast<QFrame *>(plPhoto)->setFrameShape(QFrame::Box);
    plPhoto->setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(plPhoto);
    frrmImage1 = new TfrrmImage(plPhoto);
    frrmImage1->setObjectName(QStringLiteral("frrmImage1"));
    layout->addWidget(frrmImage1);
    plPhoto->resize(frrmImage1->size() + QSize(24, 24));
}

void TFrmPersonal::buildSchoolPanel() {
    School_Layout = sidePanel(plPersonal, "School_Layout", QStringLiteral("关联到注册体校"));
    auto *form = new QFormLayout(School_Layout);
    edtKey = kit::edit(School_Layout, "edtKey", QStringLiteral("体校名称包含的关键字"));
    addRow(form, "lbKey", QStringLiteral("输入查询关键字"), edtKey);
    btnGetSchoolList =
        kit::button(School_Layout, "btnGetSchoolList", QStringLiteral("获取体校列表"));
    form->addRow(btnGetSchoolList);
    cmbSchoolList = kit::combo(School_Layout, "cmbSchoolList");
    addRow(form, "lbSchoolList", QStringLiteral("选择体校名称"), cmbSchoolList);
    edtSchoolPass = kit::passwordEdit(School_Layout, "edtSchoolPass");
    addRow(form, "lbSchoolPass", QStringLiteral("输入关联密码"), edtSchoolPass);
    cmbUserPower = kit::combo(School_Layout, "cmbUserPower");
    addRow(form, "lbUserPowerChoice", QStringLiteral("选择用户类别"), cmbUserPower);
    btnSchoolLinkGo =
        kit::button(School_Layout, "btnSchoolLinkGo", QStringLiteral("验证体校信息并关联"));
    btnStopLinkSchool = addFoot(form, btnSchoolLinkGo, "btnStopLinkSchool",
                                m_dm.ImageList1.Icon(QStringLiteral("close")));
}

void TFrmPersonal::buildPasswordPanel() {
    ChangePass_Layout = sidePanel(plPersonal, "ChangePass_Layout", QStringLiteral("修改用户密码"));
    auto *form = new QFormLayout(ChangePass_Layout);
    edtPassword_Old = kit::passwordEdit(ChangePass_Layout, "edtPassword_Old");
    addRow(form, "lbPassword_Old", QStringLiteral("原密码"), edtPassword_Old);
    edtPassword_New = kit::passwordEdit(ChangePass_Layout, "edtPassword_New",
                                        QStringLiteral("数字和字母，至少8位"));
    addRow(form, "lbPassword_New", QStringLiteral("新密码"), edtPassword_New);
    edtPassword_New2 = kit::passwordEdit(ChangePass_Layout, "edtPassword_New2");
    addRow(form, "lbPassword_New2", QStringLiteral("确认新密码"), edtPassword_New2);
    btnChangePassGo =
        kit::button(ChangePass_Layout, "btnChangePassGo", QStringLiteral("确认修改密码"));
    // Enter on the focused button confirms, as the repeat box's Enter leads there.
    btnChangePassGo->setAutoDefault(true);
    btnClosePass = addFoot(form, btnChangePassGo, "btnClosePass",
                           m_dm.ImageList1.Icon(QStringLiteral("close")));
}
