#include "Uform_home.h"
#include "OneAction.h"

#include "FormKit.h"

#include "Datamodule.h"
#include "EventBinding.h"
#include "HomeTiles.h"
#include "ShellServices.h"
#include "platform/DesktopOpener.h"
#include "platform/Dialogs.h"
#include "shared/DeploymentSettings.h"

#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QUrl>

TFrmHome *FrmHome = nullptr;

namespace {
// The server's texts break lines with carriage returns; the labels break them at line feeds.
QString lineBreaks(QString text) {
    return text.replace('\r', '\n');
}
} // namespace

TFrmHome::TFrmHome(TDM &dm, QWidget *parent)
    : THostedForm(dm, "FrmHome", QStringLiteral("首页"), parent) {
    FrmHome = this;
    TopToolBar->hide();
    buildLayout();
    FormCreate();
}

TFrmHome::~TFrmHome() {
    if (FrmHome == this)
        FrmHome = nullptr;
}

void TFrmHome::buildLayout() {
    lbWebLink = new QLabel(
        QStringLiteral("点击此处可进入澜岳汇垣服务平台网站(WEB终端、软件及驱动下载)"), LayoutForm);
    lbWebLink->setObjectName("lbWebLink");
    lbWebLink->setFixedHeight(50);
    lbWebLink->setAlignment(Qt::AlignCenter);
    lbWebLink->setCursor(Qt::PointingHandCursor);
    PageBody->addWidget(lbWebLink);

    auto *middle = new QHBoxLayout;
    PageBody->addLayout(middle, 1);

    auto *leftScroll = new QScrollArea(LayoutForm);
    leftScroll->setObjectName("VertScrollBox1");
    leftScroll->setFixedWidth(272);
    leftScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    leftScroll->setWidgetResizable(true);
    plHomeLeft = new QWidget;
    plHomeLeft->setObjectName("plHomeLeft");
    auto *grid = new QGridLayout(plHomeLeft);
    grid->setObjectName("GridLayout1");
    for (int i = 0; i < 15; ++i) {
        auto *button = new QPushButton(plHomeLeft);
        button->setObjectName(QStringLiteral("btnFast_Button%1").arg(i + 1));
        button->setFixedSize(232, 68);
        button->setCursor(Qt::PointingHandCursor);
        button->hide();
        grid->addWidget(button, i, 0);
        kit::onAction(button, this, [this] { btnFast_Button1Click(); });
    }
    grid->setRowStretch(15, 1);
    leftScroll->setWidget(plHomeLeft);
    middle->addWidget(leftScroll);

    auto *plHomeMsg = new QWidget(LayoutForm);
    plHomeMsg->setObjectName("plHomeMsg");
    auto *msgLayout = new QVBoxLayout(plHomeMsg);
    auto *plMsgResult = new QScrollArea(plHomeMsg);
    plMsgResult->setObjectName("plMsgResult");
    plMsgResult->setWidgetResizable(true);
    lbStatistics = new QLabel;
    lbStatistics->setObjectName("lbStatistics");
    lbStatistics->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbStatistics->setWordWrap(true);
    plMsgResult->setWidget(lbStatistics);
    msgLayout->addWidget(plMsgResult, 1);
    btnPrnMsg = new QPushButton(QStringLiteral("上述信息保存为PDF"), plHomeMsg);
    btnPrnMsg->setObjectName("btnPrnMsg");
    msgLayout->addWidget(btnPrnMsg);
    plHistory = new QWidget(plHomeMsg);
    plHistory->setObjectName("plHistory");
    auto *historyLayout = new QVBoxLayout(plHistory);
    listHistory = new QPlainTextEdit(plHistory);
    listHistory->setObjectName("listHistory");
    listHistory->setReadOnly(true);
    historyLayout->addWidget(listHistory);
    msgLayout->addWidget(plHistory, 1);
    middle->addWidget(plHomeMsg, 1);

    plHomeRight = new QWidget(LayoutForm);
    plHomeRight->setObjectName("plHomeRight");
    plHomeRight->setFixedWidth(220);
    auto *rightLayout = new QVBoxLayout(plHomeRight);
    imgQrcode = new QLabel(plHomeRight);
    imgQrcode->setObjectName("imgQrcode");
    imgQrcode->setFixedSize(180, 180);
    lbQrcode = new QLabel(QStringLiteral("扫一扫关注微信公众号"), plHomeRight);
    lbQrcode->setObjectName("lbQrcode");
    rightLayout->addWidget(imgQrcode, 0, Qt::AlignHCenter);
    rightLayout->addWidget(lbQrcode, 0, Qt::AlignHCenter);
    // No public-account picture ships with the program: its caption would point at nothing.
    imgQrcode->hide();
    lbQrcode->hide();
    rightLayout->addStretch(1);
    middle->addWidget(plHomeRight);

    auto *plMsg = new QWidget(LayoutForm);
    plMsg->setObjectName("plMsg");
    auto *bar = new QHBoxLayout(plMsg);
    auto *label3 = new QLabel(QStringLiteral("智能消息操作"), plMsg);
    label3->setObjectName("Label3");
    edtMsg = new QLineEdit(plMsg);
    edtMsg->setObjectName("edtMsg");
    edtMsg->setPlaceholderText(QStringLiteral("输入格式化消息"));
    label3->setBuddy(edtMsg);
    btnSendMsg = new QPushButton(QStringLiteral("发送消息"), plMsg);
    btnSendMsg->setObjectName("btnSendMsg");
    bar->addWidget(label3);
    bar->addWidget(edtMsg, 1);
    bar->addWidget(btnSendMsg);
    PageBody->addWidget(plMsg);

    kit::onAction(btnSendMsg, this, [this] { btnSendMsgClick(); });
    connect(edtMsg, &QLineEdit::returnPressed, this, &TFrmHome::btnSendMsgClick);
    connect(btnPrnMsg, &QPushButton::clicked, this, &TFrmHome::btnPrnMsgClick);
    bind::onClick(lbWebLink, [this] { lbWebLinkClick(); });
    bind::onDoubleClick(plHomeRight, [this] { plHomeRightDblClick(); });
    bind::onFocusIn(edtMsg, [this] { edtMsgEnter(); });
}

void TFrmHome::FormCreate() {
    plHistory->hide();
    btnPrnMsg->hide();
    listHistory->setPlainText(m_dm.ReleaseNotes.join('\n'));
}

void TFrmHome::RefreshHome(QObject *) {
    btnPrnMsg->hide();
    lbStatistics->clear();
    plHistory->hide();
    for (int i = 0; i < 15; ++i) {
        FastButtons[size_t(i)] =
            plHomeLeft->findChild<QPushButton *>(QStringLiteral("btnFast_Button%1").arg(i + 1));
        FastButtons[size_t(i)]->hide();
    }
    if (!shell::homeAsksServer(m_dm.UserFlag))
        return;

    JsonValue body = JsonValue::object();
    body.add("orgid", m_dm.OrgID)
        .add("userid", m_dm.UserID)
        .add("mstaffid", m_dm.StaffID)
        .add("functype", "20")
        .add("functitle", "approvetotal")
        .add("functionpass", m_dm.FunctionPass);
    const JsonValue *answer =
        m_dm.CallInterface(QStringLiteral("Interface_Athlete_Enroll_Function"), {}, &body);
    if (!answer) {
        lbStatistics->setText(m_dm.GetLastErrorText());
        return;
    }
    // Each value has a few characters of room in its sentence.
    const shell::AnswerText text = [this, answer](const QString &key) {
        return kit::clippedText(m_dm.GetResultText(answer, 0, key), 40);
    };
    const QString year = text("enrollyear");
    if (!year.isEmpty())
        m_dm.EnrollYear = year;
    const std::pair<const char *, bool *> flags[] = {
        {"isdeclaretime", &m_dm.IsDeclareTime}, {"isapprovetime", &m_dm.IsApproveTime},
        {"isboneagetime", &m_dm.IsBoneAgeTime}, {"ispublictime", &m_dm.IsPublicTime},
        {"Isconfirmtime", &m_dm.IsConfirmTime}, {"isimpower", &m_dm.IsImPower}};
    for (const auto &[key, flag] : flags)
        if (!text(key).isEmpty())
            *flag = shell::answerInt(text, key) > 0;

    lbStatistics->setText(lineBreaks(shell::homeStatistics(m_dm.UserFlag, m_dm.EnrollYear, text)));
    shell::HomeSession session{m_dm.UserFlag,      m_dm.UserPower,     m_dm.IsDeclareTime,
                               m_dm.IsApproveTime, m_dm.IsConfirmTime, m_dm.SchoolID};
    const QList<shell::HomeTile> tiles = shell::homeTiles(session, text);
    for (int i = 0; i < tiles.size(); ++i) {
        QPushButton *button = FastButtons[size_t(i)];
        button->setText(lineBreaks(tiles[i].caption));
        button->setProperty("Tag", tiles[i].tag);
        if (tiles[i].setsHint)
            button->setProperty("Hint", tiles[i].hint);
        button->show();
    }
}

void TFrmHome::btnFast_Button1Click() {
    Host().OpenFunctionPage(qobject_cast<QWidget *>(sender()));
}

void TFrmHome::lbWebLinkClick() {
    QString address = m_dm.WebPage;
    if (address.isEmpty())
        address = DeploymentSettings::instance().value(QStringLiteral("PlatformWebSite"));
    if (isWebAddress(address))
        platform::DesktopOpener::instance().open(QUrl(address.trimmed()));
}

void TFrmHome::edtMsgEnter() {
    btnPrnMsg->hide();
    lbStatistics->clear();
}

void TFrmHome::plHomeRightDblClick() {
    plHistory->setVisible(plHistory->isHidden());
}

void TFrmHome::btnPrnMsgClick() {
    if (DM)
        DM->NewTextPaper(PdfTitle, PdfText);
}

void TFrmHome::btnSendMsgClick() {
    const QString message = edtMsg->text().trimmed();
    if (message.isEmpty())
        return;
    plHistory->hide();
    const JsonValue *answer = m_dm.ParseFormattedMessage(message);
    if (!answer) {
        platform::Dialogs::instance().information(m_dm.GetLastErrorText());
        return;
    }
    QString title = m_dm.GetAnswerItem(answer, QStringLiteral("Title"));
    QString text = m_dm.GetAnswerItem(answer, QStringLiteral("Msg"));
    const QString url = m_dm.GetAnswerItem(answer, QStringLiteral("Url"));
    const QString content = m_dm.GetAnswerItem(answer, QStringLiteral("content"));
    if (title.isEmpty() && text.contains('\n')) {
        const int feed = text.indexOf('\n');
        title = text.left(feed);
        text = text.mid(feed + 1);
    }
    lbStatistics->setText(lineBreaks(title + "\n\n" + text));
    const bool complete = !title.isEmpty() && !text.isEmpty();
    if (complete) {
        PdfTitle = title;
        PdfText = m_dm.ReplaceAllText(text, QStringLiteral("  "), QStringLiteral("\t"));
    }
    btnPrnMsg->setVisible(complete);
    if (!url.isEmpty()) {
        if (isWebAddress(url))
            platform::DesktopOpener::instance().open(QUrl(url.trimmed()));
    } else if (!content.isEmpty()) {
        const QByteArray bytes = QByteArray::fromBase64(content.toLatin1());
        const QString name = plainFileName(title);
        if (name.isEmpty())
            return;
        const QString path = QDir(m_dm.DocumentsFolder).filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes) != bytes.size()) {
            platform::Dialogs::instance().information(QStringLiteral("保存文件失败！"));
            return;
        }
        file.close();
        // The opener refuses programs and scripts: those are only saved.
        platform::DesktopOpener::instance().openFile(path);
    }
}
