#pragma once
// The identity-card frame: polls the card reader once a second while reading is on, shows the
// card it read on a picture of an identity card, and hands the card on: to the host's card-read
// callback, or to the card processing that asks the server what to do with it by work mode.
// It can also show the card the server keeps for an athlete. Everything runs on the
// user-interface thread, driven by two timers.

#include "IdCardData.h"
#include "IdCardProcessing.h"

#include <QLabel>
#include <QWidget>

#include <functional>
#include <memory>

class QPushButton;
class TIDCard_Frame;

namespace platform {
class IdCardReader;
class Timer;
} // namespace platform

// Host callbacks. Hosts install plain functions that reach their form through its one instance.
using TIDCardRecordAddedCallback = std::function<void(const QString &athleteId, const QString &name,
                                                      const QString &unit, const QString &sport)>;
using TIDCardTextCallback = std::function<void(const QString &text)>;
using TIDCardFrameCallback = std::function<void(TIDCard_Frame *frame)>;

// What happened during reading; only the work step drives anything.
struct IDCardWorkFlags {
    bool StopClearMarker = false;
    bool StartMarker = false;
    bool StopMarker = false;
    bool CancelMarker = false;
    bool StoppedFlag = false;   // set by every stop
    bool CancelledFlag = false; // set by a cancel
    qint32 WorkStep = 0;
};

// The card picture: hosts open their card menu on a double click at the last mouse position.
class TCardPicture : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

Q_SIGNALS:
    void doubleClicked();
    void mouseMoved(const QPoint &position);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
};

class TIDCard_Frame : public QWidget {
    Q_OBJECT
public:
    // Work steps of the reading state machine.
    enum Step {
        Created = 0,
        Restart = 1,
        Stopped = 7,
        Polling = 8,
        CardRead = 9,
        CardShown = 10,
        CancelRequested = 12,
        CardHandled = 13
    };

    explicit TIDCard_Frame(QWidget *parent = nullptr);
    ~TIDCard_Frame() override;

    void Setup(int athleteType, const QString &unit, const QString &sport, int labelFontSize,
               quint8 flag, QWidget *hostPanel);
    void SetHostPanel(QWidget *panel);
    void SetLabelFontSize(int size);
    void SetDefaultRegistrationTarget(int athleteType, const QString &unit, const QString &sport);
    void SetRegistrationTarget(int athleteType, const QString &unit, const QString &sport,
                               const QString &schoolId);
    void SetWorkMode(int mode);
    void SetWorkOption(int value);
    void SetMaxMisses(int count);
    void DisableAutoClose();

    void SetRecordAddedCallback(TIDCardRecordAddedCallback callback);
    void SetCardLinkedCallback(TIDCardTextCallback callback);
    void SetDeclaredCallback(TIDCardTextCallback callback);
    void SetCardFoundCallback(TIDCardTextCallback callback);
    void SetCardReadCallback(TIDCardTextCallback callback);
    void SetReadingStartedCallback(TIDCardFrameCallback callback);
    void SetReadingStoppedCallback(TIDCardFrameCallback callback);
    void SetCardAbsentCallback(TIDCardFrameCallback callback);

    void StartReading(bool continuous);
    // Mode 1 is the full stop: the view is cleared and a panel the frame showed is hidden.
    void StopReading(int mode);
    void StopAndReset();
    void PauseReading();
    void ResumeReading();
    bool IsReading() const { return Reading; }
    void ResetMissCount() { Card.MissCount = 0; }

    void ClearCardView();
    void ClearCardData();
    QString GetCardName() const { return Card.Name; }
    QString GetCardGender() const { return Card.Gender; }

    // The card the server keeps for the athlete. An answer that names another athlete is no
    // card of this one: nothing of it is kept or shown.
    enum class StoredCard { Shown, Unread, OtherAthletes };
    StoredCard ShowCardByIdNumber(const QString &athleteId);
    // Card texts with the photo as Base64 text (decoded when not empty).
    void ShowCardData(const QString &name, const QString &gender, const QString &nation,
                      const QString &birthDay, const QString &address, const QString &idNumber,
                      const QString &issuingOffice, const QString &validity,
                      const QString &photoBase64);
    void ShowCardFields(const QString &name, const QString &gender, const QString &nation,
                        const QString &birthDay, const QString &address, const QString &idNumber,
                        const QString &issuingOffice, const QString &validity,
                        const QByteArray &photo);
    void ShowReadCard();

    // One attempt at the reader; true when a card was read.
    bool ReadCard(bool clearFirst);
    // Asks the server about the card and handles it by work mode; leaves the work step at 13.
    void ProcessReadCard(const QString &idNumber, const QString &name);

    void ReadIDCardTimerTimer();
    void AutoCloseTimerTimer();
    void btnCloseClick() { StopReading(1); }
    void btnStopClick() { StopReading(1); }
    void btnCancelIDCardClick();

    // The address as shown: GBK texts longer than 30 bytes break after byte 29, or after byte
    // 28 where byte 30 would end a character.
    static QStringList AddressLines(const QString &address);
    static QString WorkModeText(int mode);

    bool Reading = false;
    int ReaderPort = 0;
    bool Continuous = false;
    bool AutoCloseAllowed = true;
    int AutoCloseInterval = 10000;
    int AutoCloseLimit = 10;
    int AutoCloseTicks = 0;
    int MaxMisses = 30;
    int WorkMode = 0;
    int WorkOption = 0;
    int AthleteType = 0;
    QString Unit;
    QString Sport;
    QString SchoolID;
    QWidget *HostPanel = nullptr;
    bool PanelShownByFrame = false;
    quint8 Flag = 0;
    IDCardDataStru Card;
    IDCardWorkFlags Work;

    QWidget *IDCard_Layout1 = nullptr;
    QWidget *plButtons = nullptr;
    QPushButton *btnClose = nullptr;
    QLabel *lbStatus = nullptr;
    TCardPicture *Image2 = nullptr;
    QLabel *ImageID = nullptr;
    QLabel *lbName = nullptr;
    QLabel *lbGender = nullptr;
    QLabel *lbNation = nullptr;
    QLabel *lbBirthDay = nullptr;
    QLabel *lbAddress = nullptr;
    QLabel *lbID = nullptr;
    QLabel *lbOrg = nullptr;
    QLabel *lbTerm = nullptr;
    QLabel *lbError = nullptr;
    std::unique_ptr<platform::Timer> ReadIDCardTimer;
    std::unique_ptr<platform::Timer> AutoCloseTimer;

private:
    void buildCardFace();
    QList<QLabel *> cardLabels() const;
    void showHostPanel();
    void setErrorColour(QRgb colour);
    bool attemptRead(platform::IdCardReader &reader);
    void playSound(const QString &name);
    idcard::CardContext cardContext() const;

    TIDCardRecordAddedCallback m_recordAdded;
    TIDCardTextCallback m_cardLinked;
    TIDCardTextCallback m_declared;
    TIDCardTextCallback m_cardFound;
    TIDCardTextCallback m_cardRead;
    TIDCardFrameCallback m_readingStarted;
    TIDCardFrameCallback m_readingStopped;
    TIDCardFrameCallback m_cardAbsent;

    friend class FrameCardActions;
};
