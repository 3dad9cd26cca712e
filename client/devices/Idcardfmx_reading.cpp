// The identity-card frame: the reader road and the reading state machine.

#include "Idcardfmx.h"

#include "WorkingFolder.h"
#include "platform/IdCardReader.h"
#include "platform/Timers.h"

#include <QFile>
#include <QPushButton>

namespace {

// QRgb holds alpha, red, green and blue from the high byte down; the leading FF makes both colours
// opaque.
constexpr QRgb Crimson = 0xFFDC143C;
constexpr QRgb DarkViolet = 0xFF9400D3;

const QString PhotoFile = QStringLiteral("tmp.JPG");

// The reader's working files: no earlier card may be taken for this one.
void removeReaderFiles() {
    // QFile::remove merely returns false for a file that does not exist, so the first read in a
    // new folder needs no special case.
    for (const char *name : {"wz.txt", "zp.bmp", "zp.jpg", "tmp.JPG"})
        QFile::remove(devices::workingFile(QString::fromLatin1(name)));
}

} // namespace

void TIDCard_Frame::StartReading(bool continuous) {
    showHostPanel();
    ClearCardData();
    ClearCardView();
    Work.StartMarker = true;
    Work.CancelMarker = Work.StoppedFlag = Work.CancelledFlag = false;

    // Disarmed first, so that a non-continuous start does not inherit the countdown of an earlier
    // continuous one.
    AutoCloseTimer->setActive(false);
    if (continuous && AutoCloseAllowed) {
        AutoCloseTimer->setInterval(AutoCloseInterval);
        AutoCloseTicks = 0;
        AutoCloseTimer->setActive(true);
    }
    // A start while already reading keeps the port and the reader settings, but still clears the
    // card and goes back to Polling.
    if (!Reading) {
        platform::IdCardReader &reader = platform::IdCardReader::instance();
        ReaderPort = reader.FindReader();
        if (ReaderPort == 0) {
            Card.StatusText = QStringLiteral("未安装身份证阅读器！");
            lbStatus->setText(Card.StatusText);
            // The auto-close timer stays armed: it still ends the page's card mode in time.
            return;
        }
        reader.SetPhotoType(0);
        reader.SetPhotoName(0);
        // The reader must write its photo into the same folder that removeReaderFiles cleans and
        // attemptRead opens.
        reader.SetPhotoPath(1, devices::workingFolder());
        Reading = true;
    }
    Continuous = continuous;
    btnClose->setEnabled(true);
    Work.WorkStep = Polling;
    ReadIDCardTimer->setActive(true);
    lbStatus->setText(WorkModeText(WorkMode));
    if (m_readingStarted)
        m_readingStarted(this);
    playSound(QStringLiteral("readcard.wav"));
}

// Makes one open, read and close cycle on the port found by StartReading. When OpenPort or
// SetMaxRFByte fails, StatusText stays empty, so the false result and not the text tells failure.
bool TIDCard_Frame::ReadCard(bool clearFirst) {
    if (clearFirst)
        ClearCardData();
    Card.StatusText.clear();
    Card.ReadOk = false;
    removeReaderFiles();
    if (ReaderPort == 0) {
        Card.StatusText = QStringLiteral("未检测到身份证阅读器！");
        return false;
    }
    platform::IdCardReader &reader = platform::IdCardReader::instance();
    reader.SetPhotoType(2);
    reader.SetSexType(1);
    reader.SetNationType(1);
    reader.SetBornType(1);
    reader.SetUserLifeBType(0);
    reader.SetUserLifeEType(0, 1);
    // Only the low 16 bits decide: a result of 0x10000 counts as opened, 0x10001 as failed.
    if ((reader.OpenPort(ReaderPort) & 0xFFFF) != 0)
        return false;
    // attemptRead has several early returns; closing the port here covers them all.
    const bool read = attemptRead(reader);
    reader.ClosePort(ReaderPort);
    return read;
}

bool TIDCard_Frame::attemptRead(platform::IdCardReader &reader) {
    if (reader.SetMaxRFByte(ReaderPort, 80, 0) != 0)
        return false;
    // The order is find, select, read. SelectIDCard runs only after a successful find, and either
    // failure is reported as no card present.
    if (reader.StartFindIDCard(ReaderPort, 0) != 0 || reader.SelectIDCard(ReaderPort, 0) != 0) {
        Card.StatusText = QStringLiteral("请放身份证！");
        return false;
    }
    QByteArray record;
    QFile photo(devices::workingFile(PhotoFile));
    // The photo belongs to the read: a card without it is a failed read, tried again.
    if (reader.ReadMsg(ReaderPort, 0, record) != 0 || !photo.open(QIODevice::ReadOnly)) {
        Card.StatusText = QStringLiteral("身份证读取错误！");
        return false;
    }
    const platform::IdCardTexts texts = platform::IdCardRecord::parse(record);
    Card.Name = texts.name;
    Card.Gender = texts.gender;
    Card.Nation = texts.nation;
    Card.BirthDay = texts.birthDate;
    Card.Address = texts.address;
    Card.IDNumber = texts.idNumber;
    Card.IssuingOffice = texts.issuingOffice;
    Card.Validity = texts.validFrom + u'-' + texts.validTo;
    // A successful read restarts the auto-close count, so the page stays open while cards keep
    // coming.
    AutoCloseTicks = 0;
    Card.ReadOk = true;
    Card.Photo = photo.readAll();
    photo.close();
    photo.remove();
    // The step is set here and not in the timer handler, so a direct call of ReadCard also leads
    // to the card being shown on the next tick.
    Work.WorkStep = CardRead;
    return true;
}

// Does one step per tick. In continuous mode a card read at tick 0 is shown at 1 and handed on at
// 2; tick 3 picks Restart, tick 4 clears the data and tick 5 polls again.
void TIDCard_Frame::ReadIDCardTimerTimer() {
    switch (Work.WorkStep) {
    case Restart:
        ClearCardData();
        // In continuous mode the last card stays visible until the next one replaces it or the
        // misses exceed MaxMisses.
        if (!Continuous)
            ClearCardView();
        Work.StartMarker = true;
        Work.CancelMarker = Work.StoppedFlag = Work.CancelledFlag = false;
        btnClose->setEnabled(true);
        Work.WorkStep = Polling;
        break;
    case Polling:
        if (ReadCard(false)) {
            playSound(QStringLiteral("CAMERA.WAV"));
            break;
        }
        // With MaxMisses at 30 the 31st miss in a row clears the view and tells the host. The
        // count then starts from zero, so an empty reader repeats this every 31 misses.
        if (++Card.MissCount > MaxMisses) {
            ClearCardView();
            Card.MissCount = 0;
            if (m_cardAbsent)
                m_cardAbsent(this);
        }
        // The reader's message changes colour with every miss, so that it blinks.
        setErrorColour(Card.MissCount % 2 ? Crimson : DarkViolet);
        lbError->setText(Card.StatusText);
        break;
    case CardRead:
        Card.MissCount = 0;
        ShowReadCard();
        Work.WorkStep = CardShown;
        break;
    case CardShown:
        if (m_cardRead) {
            // Set before the callback, so that a host which stops or restarts reading from inside
            // it keeps the step it chose.
            Work.WorkStep = CardHandled;
            m_cardRead(Card.IDNumber);
        } else {
            ProcessReadCard(Card.IDNumber, Card.Name);
        }
        break;
    case CancelRequested:
        btnCancelIDCardClick();
        // Must follow the call, because btnCancelIDCardClick itself sets the step to
        // CancelRequested and the cancel would otherwise repeat on each tick.
        Work.WorkStep = CardHandled;
        break;
    case CardHandled:
        if (Continuous)
            Work.WorkStep = Restart;
        else
            StopReading(0);
        break;
    default:
        break;
    }
}

void TIDCard_Frame::StopReading(int mode) {
    if (!Reading)
        return;
    AutoCloseTimer->setActive(false);
    // Cleared before the host is called, so a StopReading from within m_readingStopped returns at
    // once.
    Reading = false;
    Work.WorkStep = Stopped;
    Work.StoppedFlag = true;
    if (mode == 1) {
        Work.StopClearMarker = true;
        ClearCardView();
    } else if (!Continuous) {
        Work.StopClearMarker = true;
    }
    ReadIDCardTimer->setActive(false);
    btnClose->setEnabled(false);
    Work.StopMarker = true;
    lbError->clear();
    lbStatus->clear();
    if (m_readingStopped)
        m_readingStopped(this);
    // A panel that was already visible before the frame needed it is left alone.
    if (mode == 1 && PanelShownByFrame && HostPanel)
        HostPanel->hide();
    playSound(QStringLiteral("sele.wav"));
}

void TIDCard_Frame::StopAndReset() {
    if (Reading)
        StopReading(1);
    // Reset even when nothing was being read, and only after the stop, so the stopped callback
    // still sees the old mode.
    WorkMode = 0;
}

// Halts only the polling timer. Reading, the work step and the auto-close countdown carry on, so
// ResumeReading continues at the same step.
void TIDCard_Frame::PauseReading() {
    if (ReadIDCardTimer->isActive())
        ReadIDCardTimer->setActive(false);
}

void TIDCard_Frame::ResumeReading() {
    if (!ReadIDCardTimer->isActive())
        ReadIDCardTimer->setActive(true);
}

// With AutoCloseLimit at 10, ten firings count up and the eleventh stops reading, unless a card
// read set the count back to zero.
void TIDCard_Frame::AutoCloseTimerTimer() {
    if (AutoCloseTicks < AutoCloseLimit)
        ++AutoCloseTicks;
    else
        StopAndReset();
}

void TIDCard_Frame::btnCancelIDCardClick() {
    ClearCardView();
    Work.CancelMarker = Work.CancelledFlag = true;
    Work.WorkStep = CancelRequested;
    Card.MissCount = 0;
}
