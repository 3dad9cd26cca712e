// The interface test bench: construction, panels and building the request body.

#include "InterfaceBench.h"

#include "Frame_imageprocess.h"
#include "platform/Dialogs.h"
#include "shared/DeploymentSettings.h"
#include "update/ModuleLibrary.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace arena::modules {

namespace {

template <class W> W *named(W *widget, const char *name) {
    widget->setObjectName(QLatin1StringView(name));
    return widget;
}

QPlainTextEdit *memo(QWidget *parent, const char *name, bool readOnly) {
    auto *m = named(new QPlainTextEdit(parent), name);
    m->setReadOnly(readOnly);
    return m;
}

} // namespace

QString firstMemoLine(const QPlainTextEdit *memo) {
    return memo->toPlainText().section(QLatin1Char('\n'), 0, 0);
}

InterfaceTestContext InterfaceTestContext::fromDeployment() {
    const DeploymentSettings &s = DeploymentSettings::instance();
    InterfaceTestContext context;
    context.signKey = s.value(QStringLiteral("SignKey"));
    context.cipherKey = s.value(QStringLiteral("CipherKey"));
    context.platformHost = s.value(QStringLiteral("PlatformHost0"));
    return context;
}

TInterfaceBench::TInterfaceBench(InterfaceTestContext context, const QString &moduleFolder,
                                 QWidget *parent)
    : QWidget(parent), Func(std::make_unique<TInterfaceFunc>()),
      VehicleModule(moduleFolder.isEmpty() ? arena::update::programFolder() : moduleFolder),
      m_context(std::move(context)) {
    setObjectName(QStringLiteral("InterfaceBench"));
    auto *outer = new QVBoxLayout(this);
    LayoutForm = named(new QWidget(this), "LayoutForm");
    outer->addWidget(LayoutForm);
    auto *page = new QVBoxLayout(LayoutForm);
    TopToolBar = named(new QWidget(LayoutForm), "TopToolBar");
    auto *bar = new QHBoxLayout(TopToolBar);
    lbFormTitle = named(new QLabel(QStringLiteral("接口测试"), TopToolBar), "lbFormTitle");
    RectBtClose = named(new QPushButton(QStringLiteral("关闭"), TopToolBar), "RectBtClose");
    bar->addWidget(lbFormTitle, 1);
    bar->addWidget(RectBtClose);
    page->addWidget(TopToolBar);
    BuildInterfacePanel();
    BuildModulePanel();
    page->addWidget(plTest_Interface, 1);
    page->addWidget(plTest_DLL, 1);
    plTest_DLL->hide();

    // The engine names its own host and port with every request; only the keys are set.
    Func->SetSignKey(m_context.signKey);
    Func->SetCipherKey(m_context.cipherKey);
    Body = std::make_unique<JsonValue>(JsonValue::object());
    edtServerIP->setText(m_context.platformHost);
    edtServerPort->setText(QStringLiteral("6818"));
    edtFunction_Name->clear();
}

TInterfaceBench::~TInterfaceBench() = default;

void TInterfaceBench::BuildInterfacePanel() {
    plTest_Interface = named(new QWidget(LayoutForm), "plTest_Interface");
    auto *form = new QFormLayout(plTest_Interface);
    QWidget *p = plTest_Interface;
    edtServerIP = named(new QLineEdit(QStringLiteral("127.0.0.1"), p), "edtServerIP");
    edtServerPort = named(new QLineEdit(p), "edtServerPort");
    edtFunction_Name = named(new QLineEdit(p), "edtFunction_Name");
    edtFunction_Name->setPlaceholderText(QStringLiteral("输入接口名称"));
    edtUrlPara = named(new QLineEdit(p), "edtUrlPara");
    memoPara = memo(p, "memoPara", false);
    edtJsonTitle = named(new QLineEdit(p), "edtJsonTitle");
    edtJsonTitle->setPlaceholderText(QStringLiteral("Json_Title"));
    edtJsonValue = named(new QLineEdit(p), "edtJsonValue");
    edtJsonValue->setPlaceholderText(QStringLiteral("Json_Value"));
    // The pair row has no label: its prompts are the captions.
    for (QLineEdit *e : {edtJsonTitle, edtJsonValue})
        e->setAccessibleName(e->placeholderText());
    btnAddPair = named(new QPushButton(QStringLiteral("添加Json对"), p), "btnAddPair");
    chkAesEncode = named(new QCheckBox(QStringLiteral("采用AES加密编码"), p), "chkAesEncode");
    chkAesEncode->setChecked(true);
    chkAutoUser = named(new QCheckBox(QStringLiteral("自动加入用户信息"), p), "chkAutoUser");
    btnNewInterface = named(new QPushButton(QStringLiteral("开始新接口"), p), "btnNewInterface");
    memoPhoto = memo(p, "memoPhoto", true);
    btnAddPic = named(new QPushButton(QStringLiteral("添加图片"), p), "btnAddPic");
    imgPhoto = named(new QLabel(p), "imgPhoto");
    edtInterfaceRet = named(new QLineEdit(p), "edtInterfaceRet");
    edtInterfaceRet->setPlaceholderText(QStringLiteral("Ret"));
    edtInterfaceMag = named(new QLabel(p), "edtInterfaceMag");
    memoData = memo(p, "memoData", true);
    btnPostInterface =
        named(new QPushButton(QStringLiteral("执行接口调用"), p), "btnPostInterface");
    imgPhotoShow = named(new QLabel(p), "imgPhotoShow");
    // The capture panel floats over the page, hidden until a picture is to be added.
    plPhoto = named(new QFrame(this), "plPhoto");
    static_cast<QFrame *>(plPhoto)->setFrameShape(QFrame::Box);
    frrmImage1 = named(new TfrrmImage(plPhoto), "frrmImage1");
    plPhoto->resize(frrmImage1->size());
    plPhoto->hide();
    OpenPhotoCapture();
    frrmImage1->SetFileSavedCallback([this](const QString &text) { PhotoTextReceived(text); });

    auto *pair = new QHBoxLayout;
    pair->addWidget(edtJsonTitle);
    pair->addWidget(edtJsonValue);
    pair->addWidget(btnAddPair);
    auto *options = new QHBoxLayout;
    options->addWidget(chkAesEncode);
    options->addWidget(chkAutoUser);
    options->addWidget(btnNewInterface);
    options->addWidget(btnAddPic);
    options->addWidget(btnPostInterface);
    form->addRow(QStringLiteral("输入服务器地址"), edtServerIP);
    form->addRow(QStringLiteral("输入服务器端口"), edtServerPort);
    form->addRow(QStringLiteral("输入接口名称"), edtFunction_Name);
    form->addRow(QStringLiteral("输入Url参数"), edtUrlPara);
    form->addRow(QStringLiteral("输入Post参数"), memoPara);
    form->addRow(pair);
    form->addRow(options);
    form->addRow(QStringLiteral("附加的图片参数返回调用的URL"), memoPhoto);
    form->addRow(imgPhoto);
    form->addRow(QStringLiteral("返回处理结果"), edtInterfaceRet);
    form->addRow(QStringLiteral("返回接口信息"), edtInterfaceMag);
    form->addRow(QStringLiteral("返回的结果数据"), memoData);
    form->addRow(imgPhotoShow);

    connect(btnNewInterface, &QPushButton::clicked, this, &TInterfaceBench::btnNewInterfaceClick);
    connect(btnAddPair, &QPushButton::clicked, this, &TInterfaceBench::btnAddPairClick);
    connect(btnAddPic, &QPushButton::clicked, this, &TInterfaceBench::btnAddPicClick);
    connect(btnPostInterface, &QPushButton::clicked, this, &TInterfaceBench::btnPostInterfaceClick);
    connect(memoPara, &QPlainTextEdit::textChanged, this, [this] {
        if (ParaEntered)
            ParaChanged = true;
    });
    for (QObject *watched : {static_cast<QObject *>(memoPara), static_cast<QObject *>(edtJsonTitle),
                             static_cast<QObject *>(edtJsonValue)})
        watched->installEventFilter(this);
}

bool TInterfaceBench::eventFilter(QObject *watched, QEvent *event) {
    if (watched == memoPara || watched == edtPackage) {
        if (event->type() == QEvent::FocusIn)
            memoParaEnter();
        else if (event->type() == QEvent::FocusOut)
            memoParaExit();
    } else if (event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == edtJsonTitle) {
                edtJsonValue->setFocus();
            } else if (watched == edtJsonValue) {
                btnAddPairClick();
                edtJsonTitle->setFocus();
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TInterfaceBench::SetWorkStartCallback(TWorkCallback cb) {
    if (Func)
        Func->SetWorkStartCallback(std::move(cb));
}

void TInterfaceBench::SetWorkEndCallback(TWorkCallback cb) {
    if (Func)
        Func->SetWorkEndCallback(std::move(cb));
}

void TInterfaceBench::ShowInterfacePanel() {
    plTest_DLL->hide();
    plTest_Interface->show();
}

void TInterfaceBench::ShowModulePanel() {
    plTest_DLL->show();
    plTest_Interface->hide();
    LoadVehicleModule();
}

void TInterfaceBench::ShowBodyText() {
    memoPara->setPlainText(Body ? Body->toJsonText() : QString());
}

void TInterfaceBench::btnNewInterfaceClick() {
    Body = std::make_unique<JsonValue>(JsonValue::object());
    imgPhotoShow->clear();
    imgPhoto->clear();
    ParaChanged = false;
    ParaEntered = false;
    for (QLineEdit *e : {edtUrlPara, edtInterfaceRet, edtJsonTitle, edtJsonValue})
        e->clear();
    for (QPlainTextEdit *m : {memoPara, memoPhoto, memoData})
        m->clear();
    edtInterfaceMag->clear();
    if (!chkAutoUser->isChecked())
        return;
    const InterfaceIdentity who = m_context.identity ? m_context.identity() : InterfaceIdentity{};
    Body->add(QStringLiteral("userid"), JsonValue(who.userId));
    Body->add(QStringLiteral("orgid"), JsonValue(who.orgId));
    Body->add(QStringLiteral("mstaffid"), JsonValue(who.loginStaffId));
    Body->add(QStringLiteral("functionpass"), JsonValue(who.functionPass));
    ShowBodyText();
}

void TInterfaceBench::btnAddPairClick() {
    const QString title = edtJsonTitle->text().trimmed();
    const QString value = edtJsonValue->text().trimmed();
    if (edtJsonTitle->text().isEmpty() || edtJsonValue->text().isEmpty())
        return;
    // A typed body that is no JSON object cannot take a pair; the user's text stays to be fixed.
    if (!Body || !Body->isObject()) {
        platform::Dialogs::instance().warning(
            QStringLiteral("Post参数不是有效的JSON对象，请修改后再添加！"));
        return;
    }
    Body->add(title, JsonValue(value)); // a key already there is kept: the body may repeat it
    ShowBodyText();
    edtJsonTitle->clear();
    edtJsonValue->clear();
}

void TInterfaceBench::memoParaEnter() {
    ParaEntered = true;
}

void TInterfaceBench::memoParaExit() {
    if (!ParaChanged)
        return;
    auto parsed = JsonValue::parse(firstMemoLine(memoPara));
    Body = parsed ? std::make_unique<JsonValue>(std::move(*parsed)) : nullptr;
    ParaChanged = false;
    ParaEntered = false;
}

void TInterfaceBench::PhotoTextReceived(const QString &text) {
    memoPhoto->clear();
    memoPhoto->setPlainText(text);
}

} // namespace arena::modules
