// The identity-card frame: construction, settings, callbacks and the card on view.

#include "Idcardfmx.h"

#include "Datamodule.h"
#include "FormKit.h"
#include "TextRules.h"
#include "platform/Timers.h"
#include "shared/GbkCodec.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QThread>

namespace {

constexpr QRgb Crimson = 0xFFDC143C;
constexpr QRgb DarkViolet = 0xFF9400D3;
constexpr QRgb DarkBlue = 0xFF00008B;

QLabel *cardLabel(QWidget *parent, const char *name, int x, int y, int width, int height = 17) {
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1StringView(name));
    label->setGeometry(x, y, width, height);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

void colour(QLabel *label, QRgb rgb) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgba(rgb));
    label->setPalette(palette);
}

// The face of an identity card with its captions, drawn once.
QPixmap cardFacePicture(QSize size) {
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(0x9db4c8));
    painter.setBrush(QColor(0xeef4f8));
    painter.drawRoundedRect(QRectF(6, 30, size.width() - 12, size.height() - 36), 10, 10);
    painter.setPen(QColor(0x4a6274));
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    const struct {
        int x, y;
        const char *text;
    } captions[] = {{16, 45, "姓名"},      {16, 63, "性别"},     {90, 63, "民族"},
                    {16, 81, "出生"},      {16, 99, "住址"},     {16, 129, "公民身份号码"},
                    {16, 159, "签发机关"}, {16, 178, "有效期限"}};
    for (const auto &caption : captions)
        painter.drawText(QRect(caption.x, caption.y, 100, 17), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromUtf8(caption.text));
    return picture;
}

} // namespace

void TCardPicture::mouseDoubleClickEvent(QMouseEvent *event) {
    Q_EMIT doubleClicked();
    QLabel::mouseDoubleClickEvent(event);
}

void TCardPicture::mouseMoveEvent(QMouseEvent *event) {
    Q_EMIT mouseMoved(event->position().toPoint());
    QLabel::mouseMoveEvent(event);
}

TIDCard_Frame::TIDCard_Frame(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("IDCard_Frame"));
    resize(320, 268);
    setMinimumSize(320, 268);
    SchoolID = DM ? DM->SchoolID : QString();

    IDCard_Layout1 = new QWidget(this);
    IDCard_Layout1->setObjectName(QStringLiteral("IDCard_Layout1"));
    IDCard_Layout1->setGeometry(0, 0, 320, 268);
    Image2 = new TCardPicture(IDCard_Layout1);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(0, 0, 320, 240);
    Image2->setMouseTracking(true);
    Image2->setPixmap(cardFacePicture(Image2->size()));
    buildCardFace();

    plButtons = new QWidget(IDCard_Layout1);
    plButtons->setObjectName(QStringLiteral("plButtons"));
    plButtons->setGeometry(0, 240, 320, 28);
    lbStatus = cardLabel(plButtons, "lbStatus", 4, 0, 288, 28);
    QFont statusFont = lbStatus->font();
    statusFont.setPixelSize(14);
    lbStatus->setFont(statusFont);
    colour(lbStatus, Crimson);
    btnClose = new QPushButton(QStringLiteral("×"), plButtons);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setToolTip(QStringLiteral("停止读卡"));
    btnClose->setGeometry(294, 2, 24, 24);
    btnClose->setEnabled(false);
    connect(btnClose, &QPushButton::clicked, this, &TIDCard_Frame::btnCloseClick);

    ReadIDCardTimer = platform::Timers::instance().create();
    ReadIDCardTimer->setInterval(1000);
    ReadIDCardTimer->setHandler([this] { ReadIDCardTimerTimer(); });
    AutoCloseTimer = platform::Timers::instance().create();
    AutoCloseTimer->setHandler([this] { AutoCloseTimerTimer(); });
}

TIDCard_Frame::~TIDCard_Frame() = default;

void TIDCard_Frame::buildCardFace() {
    lbName = cardLabel(IDCard_Layout1, "lbName", 54, 45, 50);
    lbGender = cardLabel(IDCard_Layout1, "lbGender", 54, 63, 38);
    lbNation = cardLabel(IDCard_Layout1, "lbNation", 119, 63, 50);
    lbBirthDay = cardLabel(IDCard_Layout1, "lbBirthDay", 54, 81, 126);
    lbAddress = cardLabel(IDCard_Layout1, "lbAddress", 54, 99, 187, 30);
    lbAddress->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbID = cardLabel(IDCard_Layout1, "lbID", 104, 129, 137);
    lbOrg = cardLabel(IDCard_Layout1, "lbOrg", 79, 159, 226);
    lbTerm = cardLabel(IDCard_Layout1, "lbTerm", 79, 178, 126);
    for (QLabel *label : cardLabels())
        colour(label, DarkBlue);
    lbError = cardLabel(IDCard_Layout1, "lbError", 16, 210, 289);
    colour(lbError, DarkViolet);
    ImageID = cardLabel(IDCard_Layout1, "ImageID", 243, 40, 60, 80);
    ImageID->setScaledContents(true);
}

QList<QLabel *> TIDCard_Frame::cardLabels() const {
    return {lbName, lbGender, lbNation, lbBirthDay, lbAddress, lbID, lbOrg, lbTerm};
}

void TIDCard_Frame::Setup(int athleteType, const QString &unit, const QString &sport,
                          int labelFontSize, quint8 flag, QWidget *hostPanel) {
    m_recordAdded = nullptr;
    m_cardLinked = m_declared = m_cardFound = m_cardRead = nullptr;
    if (Reading)
        StopReading(1);
    SetHostPanel(hostPanel);
    SetDefaultRegistrationTarget(athleteType, unit, sport);
    SetLabelFontSize(labelFontSize);
    Flag = flag;
    btnClose->setEnabled(false);
    ClearCardData();
    ClearCardView();
    WorkOption = 0;
}

void TIDCard_Frame::SetHostPanel(QWidget *panel) {
    HostPanel = panel;
}

void TIDCard_Frame::SetLabelFontSize(int size) {
    for (QLabel *label : cardLabels()) {
        QFont font = label->font();
        font.setPixelSize(std::max(1, size)); // hosts give the card's own pixel sizes
        label->setFont(font);
    }
}

void TIDCard_Frame::SetDefaultRegistrationTarget(int athleteType, const QString &unit,
                                                 const QString &sport) {
    SetRegistrationTarget(athleteType, unit, sport, DM ? DM->SchoolID : QString());
}

void TIDCard_Frame::SetRegistrationTarget(int athleteType, const QString &unit,
                                          const QString &sport, const QString &schoolId) {
    if (Reading)
        StopReading(1);
    AthleteType = athleteType;
    Unit = unit;
    Sport = sport;
    SchoolID = schoolId;
}

void TIDCard_Frame::SetWorkMode(int mode) {
    if (Reading)
        StopReading(1);
    WorkMode = mode;
}

void TIDCard_Frame::SetWorkOption(int value) {
    if (Reading)
        StopReading(1);
    WorkOption = value;
}

void TIDCard_Frame::SetMaxMisses(int count) {
    if (count > 0)
        MaxMisses = count;
}

void TIDCard_Frame::DisableAutoClose() {
    AutoCloseAllowed = false;
}

void TIDCard_Frame::SetRecordAddedCallback(TIDCardRecordAddedCallback callback) {
    m_recordAdded = std::move(callback);
}
void TIDCard_Frame::SetCardLinkedCallback(TIDCardTextCallback callback) {
    m_cardLinked = std::move(callback);
}
void TIDCard_Frame::SetDeclaredCallback(TIDCardTextCallback callback) {
    m_declared = std::move(callback);
}
void TIDCard_Frame::SetCardFoundCallback(TIDCardTextCallback callback) {
    m_cardFound = std::move(callback);
}
void TIDCard_Frame::SetCardReadCallback(TIDCardTextCallback callback) {
    m_cardRead = std::move(callback);
}
void TIDCard_Frame::SetReadingStartedCallback(TIDCardFrameCallback callback) {
    m_readingStarted = std::move(callback);
}
void TIDCard_Frame::SetReadingStoppedCallback(TIDCardFrameCallback callback) {
    m_readingStopped = std::move(callback);
}
void TIDCard_Frame::SetCardAbsentCallback(TIDCardFrameCallback callback) {
    m_cardAbsent = std::move(callback);
}

QString TIDCard_Frame::WorkModeText(int mode) {
    switch (mode) {
    case idcard::StoreCard:
        return QStringLiteral("身份证采集模式");
    case idcard::RegisterNew:
        return QStringLiteral("自动添加资料模式");
    case idcard::StoreAndDeclare:
        return QStringLiteral("身份证采集及申报模式");
    case idcard::Verify:
        return QStringLiteral("身份证验证模式");
    default:
        return QStringLiteral("身份证查询模式");
    }
}

void TIDCard_Frame::ClearCardView() {
    for (QLabel *label : cardLabels())
        label->clear();
    lbError->clear();
    ImageID->clear();
}

void TIDCard_Frame::ClearCardData() {
    Card.Clear();
}

QStringList TIDCard_Frame::AddressLines(const QString &address) {
    const QByteArray gbk = toGbk(address);
    if (gbk.size() <= 30)
        return {address};
    const QByteArray first = TextRules::cutGbkBytes(gbk, 29);
    return {fromGbk(first), fromGbk(gbk.mid(first.size()))};
}

void TIDCard_Frame::ShowCardFields(const QString &name, const QString &gender,
                                   const QString &nation, const QString &birthDay,
                                   const QString &address, const QString &idNumber,
                                   const QString &issuingOffice, const QString &validity,
                                   const QByteArray &photo) {
    lbName->setText(name);
    lbGender->setText(gender);
    lbNation->setText(nation);
    lbBirthDay->setText(birthDay);
    lbAddress->setText(AddressLines(address).join(u'\n'));
    lbID->setText(idNumber);
    lbOrg->setText(issuingOffice);
    lbTerm->setText(validity);
    // A photo that is no picture leaves the one on view.
    QPixmap picture;
    if (!photo.isEmpty() && picture.loadFromData(photo))
        ImageID->setPixmap(picture);
}

void TIDCard_Frame::ShowCardData(const QString &name, const QString &gender, const QString &nation,
                                 const QString &birthDay, const QString &address,
                                 const QString &idNumber, const QString &issuingOffice,
                                 const QString &validity, const QString &photoBase64) {
    ShowCardFields(name, gender, nation, birthDay, address, idNumber, issuingOffice, validity,
                   QByteArray::fromBase64(photoBase64.toLatin1()));
}

void TIDCard_Frame::ShowReadCard() {
    ShowCardFields(Card.Name, Card.Gender, Card.Nation, Card.BirthDay, Card.Address, Card.IDNumber,
                   Card.IssuingOffice, Card.Validity, Card.Photo);
}

void TIDCard_Frame::showHostPanel() {
    if (HostPanel && HostPanel->isHidden()) {
        HostPanel->setVisible(true);
        PanelShownByFrame = true;
    }
}

TIDCard_Frame::StoredCard TIDCard_Frame::ShowCardByIdNumber(const QString &athleteId) {
    if (athleteId.trimmed().isEmpty() || !DM)
        return StoredCard::Unread;
    QString error;
    int result = DM->LoadIDCardInfo(athleteId, Card, error);
    if (result == -99) {
        QThread::msleep(10);
        result = DM->LoadIDCardInfo(athleteId, Card, error);
    }
    if (result != 0) {
        ClearCardView();
        lbError->setText(error);
        return StoredCard::Unread;
    }
    if (!kit::answerIsFor(Card.AthleteID, athleteId)) {
        ClearCardData();
        ClearCardView();
        return StoredCard::OtherAthletes;
    }
    showHostPanel();
    ShowReadCard();
    return StoredCard::Shown;
}

void TIDCard_Frame::setErrorColour(QRgb rgb) {
    colour(lbError, rgb);
}

void TIDCard_Frame::playSound(const QString &name) {
    if (DM)
        DM->PlaySoundFile(name);
}
