// The interface test bench: the panel of the vehicle-testing module library.

#include "InterfaceBench.h"

#include "platform/Dialogs.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <array>

namespace arena::modules {

using arena::update::RoadcheckModule;

namespace {

struct VehicleButton {
    QPushButton *TInterfaceBench::*button;
    const char *name;
    const char16_t *caption;
    void (TInterfaceBench::*handler)();
};

const std::array kVehicleButtons{
    VehicleButton{&TInterfaceBench::btnTest_Login, "btnTest_Login", u"检测线登录测试",
                  &TInterfaceBench::btnTest_LoginClick},
    VehicleButton{&TInterfaceBench::btnVehicleInfo, "btnVehicleInfo", u"查询车辆信息",
                  &TInterfaceBench::btnVehicleInfoClick},
    VehicleButton{&TInterfaceBench::btnVehicleStatus, "btnVehicleStatus", u"查询车辆检测状态",
                  &TInterfaceBench::btnVehicleStatusClick},
    VehicleButton{&TInterfaceBench::btnCheckData, "btnCheckData", u"上传设备自检数据",
                  &TInterfaceBench::btnCheckDataClick},
    VehicleButton{&TInterfaceBench::btnCalibration, "btnCalibration", u"上传设备校准数据",
                  &TInterfaceBench::btnCalibrationClick},
    VehicleButton{&TInterfaceBench::btnStart, "btnStart", u"开始车辆检测",
                  &TInterfaceBench::btnStartClick},
    VehicleButton{&TInterfaceBench::btnPackage, "btnPackage", u"上传检测数据",
                  &TInterfaceBench::btnPackageClick},
    VehicleButton{&TInterfaceBench::btnVehicleREsult, "btnVehicleREsult", u"查询检测结果",
                  &TInterfaceBench::btnVehicleREsultClick},
    VehicleButton{&TInterfaceBench::btnEnd, "btnEnd", u"结束车辆检测",
                  &TInterfaceBench::btnEndClick},
};

// Status codes 0 to 19 of the vehicle module.
constexpr std::array<const char16_t *, 20> kVehicleStatusTexts{u"车辆资料未确认",
                                                               u"无预约且未申请检测",
                                                               u"有预约且未申请检测",
                                                               u"已申请检测，待确认",
                                                               u"工单已确认的、等待外检",
                                                               u"已开始外检",
                                                               u"外检不合格终止",
                                                               u"外检合格、待环检",
                                                               u"已开始环检",
                                                               u"环检不合格终止",
                                                               u"环检合格",
                                                               u"开始安检",
                                                               u"安检不合格终止",
                                                               u"安检合格",
                                                               u"",
                                                               u"",
                                                               u"",
                                                               u"",
                                                               u"",
                                                               u"已全部完成"};

QLineEdit *edit(QWidget *parent, const char *name, const char *text = "") {
    auto *e = new QLineEdit(QString::fromUtf8(text), parent);
    e->setObjectName(QLatin1StringView(name));
    return e;
}

void say(const QString &text) {
    platform::Dialogs::instance().information(text);
}

} // namespace

QString TInterfaceBench::VehicleStatusText(int code) {
    if (code >= 0 && code < int(kVehicleStatusTexts.size()))
        return QString::fromUtf16(kVehicleStatusTexts[size_t(code)]);
    return QStringLiteral("未知的检测状态：%1").arg(code);
}

void TInterfaceBench::BuildModulePanel() {
    plTest_DLL = new QWidget(LayoutForm);
    plTest_DLL->setObjectName(QStringLiteral("plTest_DLL"));
    auto *form = new QFormLayout(plTest_DLL);
    // The test line's account, line and plate belong to a test set-up; the boxes start empty.
    edtUserID = edit(plTest_DLL, "edtUserID");
    edtPassword = edit(plTest_DLL, "edtPassword");
    edtPassword->setEchoMode(QLineEdit::Password);
    edtLineID = edit(plTest_DLL, "edtLineID");
    edtPlateNumber = edit(plTest_DLL, "edtPlateNumber");
    edtPackage = new QPlainTextEdit(plTest_DLL);
    edtPackage->setObjectName(QStringLiteral("edtPackage"));
    edtPackage->installEventFilter(this);
    edtItemID = edit(plTest_DLL, "edtItemID", "0");
    form->addRow(QStringLiteral("用户手机号"), edtUserID);
    form->addRow(QStringLiteral("用户登录密码"), edtPassword);
    form->addRow(QStringLiteral("检测线代码"), edtLineID);
    form->addRow(QStringLiteral("车牌号码"), edtPlateNumber);
    form->addRow(QStringLiteral("输入上传的数据包"), edtPackage);
    form->addRow(QStringLiteral("检测项目"), edtItemID);
    auto *grid = new QGridLayout;
    int i = 0;
    for (const VehicleButton &b : kVehicleButtons) {
        auto *button = new QPushButton(QString::fromUtf16(b.caption), plTest_DLL);
        button->setObjectName(QLatin1StringView(b.name));
        this->*b.button = button;
        connect(button, &QPushButton::clicked, this, b.handler);
        grid->addWidget(button, i / 3, i % 3);
        ++i;
    }
    form->addRow(grid);
}

void TInterfaceBench::LoadVehicleModule() {
    if (VehicleModule.Load() == RoadcheckModule::AlreadyLoaded)
        say(RoadcheckModule::GuardText());
}

QString TInterfaceBench::PackageText() const {
    return firstMemoLine(edtPackage).trimmed();
}

// Inputs are checked only when there is a module to hand them to: without one the buttons do
// nothing.
bool TInterfaceBench::ReadItem(int &item) const {
    if (!VehicleModule.IsLoaded())
        return false;
    bool ok = false;
    item = edtItemID->text().trimmed().toInt(&ok);
    if (!ok)
        platform::Dialogs::instance().warning(QStringLiteral("检测项目编号必须是整数！"));
    return ok;
}

bool TInterfaceBench::RequirePackage() const {
    if (!VehicleModule.IsLoaded())
        return false;
    if (!edtPackage->toPlainText().isEmpty())
        return true;
    say(QStringLiteral("请先输入检测数据!"));
    return false;
}

void TInterfaceBench::ShowVehicleAnswer(const RoadcheckModule::Answer &answer) {
    if (answer.called)
        say(answer.text);
}

void TInterfaceBench::btnTest_LoginClick() {
    ShowVehicleAnswer(VehicleModule.VehicleInit(
        edtUserID->text().trimmed(), edtPassword->text().trimmed(), edtLineID->text().trimmed()));
}

void TInterfaceBench::btnVehicleInfoClick() {
    ShowVehicleAnswer(VehicleModule.VehicleInfo(edtPlateNumber->text().trimmed()));
}

void TInterfaceBench::btnVehicleStatusClick() {
    RoadcheckModule::Answer answer = VehicleModule.VehicleStatus(edtPlateNumber->text().trimmed());
    if (answer.called && answer.code >= 0)
        answer.text = VehicleStatusText(answer.code);
    ShowVehicleAnswer(answer);
}

// The self-check upload needs a package as much as its two siblings do.
void TInterfaceBench::btnCheckDataClick() {
    int item = 0;
    if (ReadItem(item) && RequirePackage())
        ShowVehicleAnswer(VehicleModule.CheckResult(item, PackageText()));
}

void TInterfaceBench::btnCalibrationClick() {
    int item = 0;
    if (ReadItem(item) && RequirePackage())
        ShowVehicleAnswer(VehicleModule.CalibrationResult(item, PackageText()));
}

void TInterfaceBench::btnStartClick() {
    int item = 0;
    if (ReadItem(item))
        ShowVehicleAnswer(VehicleModule.InspectionStart(edtPlateNumber->text().trimmed(), item));
}

void TInterfaceBench::btnPackageClick() {
    if (RequirePackage())
        ShowVehicleAnswer(VehicleModule.InspectionPackage(PackageText()));
}

void TInterfaceBench::btnVehicleREsultClick() {
    ShowVehicleAnswer(VehicleModule.InspectionResult(edtPlateNumber->text().trimmed()));
}

void TInterfaceBench::btnEndClick() {
    ShowVehicleAnswer(VehicleModule.InspectionEnd());
}

} // namespace arena::modules
