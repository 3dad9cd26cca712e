#include "Frame_ledpanel.h"

#include "Frame_led.h"
#include "platform/Dialogs.h"

#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A size from an edit: a positive whole number, else a message naming the text.
bool screenSize(const QString &text, int &value) {
    bool ok = false;
    value = text.toInt(&ok);
    if (ok && value > 0)
        return true;
    platform::Dialogs::instance().warning(
        QStringLiteral("“%1”不是有效的大屏尺寸，请输入正整数！").arg(text));
    return false;
}

} // namespace

TLedPanel::TLedPanel(QWidget *parent, TfrmLED *led) : QWidget(parent), myLED(led) {
    setObjectName(QStringLiteral("plLED"));
    plLEDSettings = new QWidget(this);
    plLEDSettings->setObjectName(QStringLiteral("plLEDSettings"));
    edtLEDWidth = new QLineEdit(plLEDSettings);
    edtLEDWidth->setObjectName(QStringLiteral("edtLEDWidth"));
    edtLEDWidth->setPlaceholderText(QStringLiteral("宽"));
    edtLEDWidth->setAccessibleName(edtLEDWidth->placeholderText());
    edtLEDHeight = new QLineEdit(plLEDSettings);
    edtLEDHeight->setObjectName(QStringLiteral("edtLEDHeight"));
    edtLEDHeight->setPlaceholderText(QStringLiteral("高"));
    edtLEDHeight->setAccessibleName(edtLEDHeight->placeholderText());
    btnSetLEDSize = new QPushButton(QStringLiteral("设置大屏尺寸"), plLEDSettings);
    btnSetLEDSize->setObjectName(QStringLiteral("btnSetLEDSize"));
    lbLEDFileName = new QLabel(QStringLiteral("大屏接口文件"), plLEDSettings);
    lbLEDFileName->setObjectName(QStringLiteral("lbLEDFileName"));
    lbLEDFileName->setToolTip(QStringLiteral("双击选择大屏接口文件"));
    lbLEDFileName->installEventFilter(this);
    auto *strip = new QHBoxLayout(plLEDSettings);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->addWidget(edtLEDWidth);
    strip->addWidget(edtLEDHeight);
    strip->addWidget(btnSetLEDSize);
    strip->addWidget(lbLEDFileName, 1);

    plmyLED = new QWidget(this);
    plmyLED->setObjectName(QStringLiteral("plmyLED"));
    if (!myLED)
        myLED = new TfrmLED;
    myLED->setParent(plmyLED);
    auto *frame = new QVBoxLayout(plmyLED);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(myLED);

    GridLayout1 = new QWidget(this);
    GridLayout1->setObjectName(QStringLiteral("GridLayout1"));
    new QGridLayout(GridLayout1);
    btnLED_MatchInfo = PageButton("btnLED_MatchInfo", QStringLiteral("开场信息"), 0);
    btnLED_Schedule = PageButton("btnLED_Schedule", QStringLiteral("本场日程"), 1);
    btnLED_EventInfo = PageButton("btnLED_EventInfo", QStringLiteral("项目介绍"), 2);
    btnLED_StartList = PageButton("btnLED_StartList", QStringLiteral("上场信息"), 3);
    btnLED_Result = PageButton("btnLED_Result", QStringLiteral("即时成绩"), 4);
    btnLED_ResultList = PageButton("btnLED_ResultList", QStringLiteral("确认成绩"), 5);
    btnLED_ResultRank = PageButton("btnLED_ResultRank", QStringLiteral("成绩排序"), 6);
    btnLED_RankList = PageButton("btnLED_RankList", QStringLiteral("颁奖信息"), 7);
    btnLED_EndInfo = PageButton("btnLED_EndInfo", QStringLiteral("结束信息"), 8);
    btnLED_OtherInfo = PageButton("btnLED_OtherInfo", QStringLiteral("其他信息"), 9);
    // These pages have no feed yet: shown, but not offered.
    for (QPushButton *button : {btnLED_EventInfo, btnLED_EndInfo, btnLED_OtherInfo})
        button->setEnabled(false);

    auto *body = new QHBoxLayout;
    body->addWidget(plmyLED, 1);
    body->addWidget(GridLayout1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(plLEDSettings);
    layout->addLayout(body, 1);

    connect(btnSetLEDSize, &QPushButton::clicked, this, &TLedPanel::btnSetLEDSizeClick);
    connect(btnLED_MatchInfo, &QPushButton::clicked, this, &TLedPanel::btnLED_MatchInfoClick);
    connect(btnLED_Schedule, &QPushButton::clicked, this, &TLedPanel::btnLED_ScheduleClick);
    connect(btnLED_StartList, &QPushButton::clicked, this, &TLedPanel::btnLED_StartListClick);
    connect(btnLED_Result, &QPushButton::clicked, this, &TLedPanel::btnLED_ResultClick);
    connect(btnLED_ResultList, &QPushButton::clicked, this, &TLedPanel::btnLED_ResultListClick);
    connect(btnLED_ResultRank, &QPushButton::clicked, this, &TLedPanel::btnLED_ResultRankClick);
    connect(btnLED_RankList, &QPushButton::clicked, this, &TLedPanel::btnLED_RankListClick);
}

QPushButton *TLedPanel::PageButton(const char *name, const QString &caption, int index) {
    auto *button = new QPushButton(caption, GridLayout1);
    button->setObjectName(QString::fromLatin1(name));
    static_cast<QGridLayout *>(GridLayout1->layout())->addWidget(button, index / 2, index % 2);
    return button;
}

void TLedPanel::PrepareOnSitePage() {
    myLED->LoadSettings();
    myLED->SetFontStyle(QStringLiteral("新宋体"), 20, 255, 16, 65535);
    lbLEDFileName->setText(myLED->GetTextFileName());
}

void TLedPanel::RunFeed(TLedFeed feed) {
    TSQLServerFunc *client = Client ? Client() : nullptr;
    if (!Selection || !client)
        return;
    RunLedFeed(feed, Selection(), *client, *myLED, LedRows, LedFontName);
}

void TLedPanel::btnSetLEDSizeClick() {
    const QString width = edtLEDWidth->text().trimmed();
    const QString height = edtLEDHeight->text().trimmed();
    if (width.isEmpty() || height.isEmpty())
        return;
    int w = 0, h = 0;
    if (!screenSize(height, h) || !screenSize(width, w))
        return;
    myLED->SetLEDSize(w, h);
    edtLEDWidth->clear();
    edtLEDHeight->clear();
}

void TLedPanel::lbLEDFileNameDblClick() {
    const QString folder = QFileInfo(myLED->GetTextFileName()).absolutePath();
    const QString path = platform::Dialogs::instance().openFileName(
        QStringLiteral("选择大屏接口文件"), folder, QStringLiteral("TXT文件 (*.txt)"));
    if (path.isEmpty())
        return;
    lbLEDFileName->setText(path);
    myLED->SetTextFileName(path);
}

bool TLedPanel::eventFilter(QObject *watched, QEvent *event) {
    if (watched == lbLEDFileName && event->type() == QEvent::MouseButtonDblClick) {
        lbLEDFileNameDblClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
