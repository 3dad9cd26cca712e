// The identity-card frame over the card simulator, with timers on simulated time: the reader
// road, the work steps, the blinking reader message, the miss limit, the auto close, and the
// card processing against the fake server.

#include "DevicesFixture.h"

#include "Idcardfmx.h"
#include "WorkingFolder.h"
#include "platform/IdCardSimulator.h"
#include "platform/Timers.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

using namespace devicestest;

namespace {

// The reader message switches between these two colours. Both have full alpha, so they compare
// equal to the palette colour once passed through QColor::fromRgba.
constexpr QRgb Crimson = 0xFFDC143C;
constexpr QRgb DarkViolet = 0xFF9400D3;

// Puts the frame on a simulated card reader and manual timers. A test drops card files into the
// cards folder, moves time on with tick() and then looks at the frame's work step, labels and
// callbacks. dm, org, sounds and dialogs are not declared here; they come from the base fixture.
class CardFrame : public DevicesFixture {
protected:
    // The base set-up has to run first because dm is used on the next line. The simulator must be
    // installed before the frame is built, so that the frame meets it from its first call on.
    void SetUp() override {
        DevicesFixture::SetUp();
        dm->BaseFolder = sounds_.path();
        // The files are created but left empty. The tests compare the names of the paths recorded
        // in sounds.played, not what the files hold.
        for (const char *name : {"readcard.wav", "sele.wav", "CAMERA.WAV"}) {
            QFile wav(QDir(sounds_.path()).filePath(name));
            ASSERT_TRUE(wav.open(QIODevice::WriteOnly));
        }
        // install() hands back the reader it replaces. Keeping it lets TearDown restore the global
        // state for the tests that follow.
        previous = platform::IdCardReader::install(&reader);
        frame = std::make_unique<TIDCard_Frame>();
        // Collects the ID number of each card handed to this callback. The lambda captures the
        // fixture, so the frame must be gone before cardsRead is; TearDown sees to that.
        frame->SetCardReadCallback([this](const QString &number) { cardsRead << number; });
    }
    // Runs the set-up backwards: the frame goes while its reader is still installed, then the
    // earlier reader returns, then the base cleans up.
    void TearDown() override {
        frame.reset();
        platform::IdCardReader::install(previous);
        DevicesFixture::TearDown();
    }

    // One card "NAME.txt" with its photo, as the simulator plays them.
    void putCard(const QString &name, const QString &idNumber, bool withPhoto = true) {
        // A failed ASSERT in this helper leaves only the helper, not the calling test, so a card
        // that could not be written shows up as a failure here plus later ones in the test.
        QFile text(QDir(cards.path()).filePath(name + ".txt"));
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        // One value per line, in fixed order: name, gender, nation, birth date, address, ID
        // number, issuing office, valid from, valid to. The two-argument arg() fills both places
        // in one pass, so a percent sign in a name would not be replaced again.
        text.write(QStringLiteral("%1\n男\n汉\n20080101\n北京市东城区景山前街4号\n%2\n东城分局\n"
                                  "20200101\n20300101\n")
                       .arg(name, idNumber)
                       .toUtf8());
        // Leaving the photo out makes the simulator's card unreadable for the frame, which the
        // miss-limit test uses to get a failed read.
        if (withPhoto) {
            QFile photo(QDir(cards.path()).filePath(name + ".jpg"));
            ASSERT_TRUE(photo.open(QIODevice::WriteOnly));
            photo.write(pictureBytes("JPG", {60, 80}));
        }
    }
    // One tick is one simulated second, and the frame takes one work step in it. The cast widens
    // the count before it is multiplied into milliseconds.
    void tick(int count = 1) { timers.advance(qint64(count) * 1000); }
    QColor errorColour() const { return frame->lbError->palette().color(QPalette::WindowText); }
    // Reduces the paths to file names, since the temporary folder has a different path on every
    // run.
    QStringList soundNames() const {
        QStringList names;
        for (const QString &path : sounds.played)
            names << QFileInfo(path).fileName();
        return names;
    }

    // Declared ahead of the frame, as are the folders and the reader, so these members outlive it
    // even if it is still there when the fixture is destroyed.
    platform::ManualTimers timers;
    QTemporaryDir cards;
    QTemporaryDir sounds_;
    // Takes its folder from cards, which must therefore stay declared above it: members are
    // initialised in order of declaration.
    platform::IdCardSimulator reader{cards.path()};
    platform::IdCardReader *previous = nullptr;
    std::unique_ptr<TIDCard_Frame> frame;
    QStringList cardsRead;
};

// Follows one card through the whole cycle at one step per tick: Polling, CardRead, CardShown,
// CardHandled, Restart and, on the fifth tick, Polling again.
TEST_F(CardFrame, OneCardReadShownHandledAndReadingGoesOn) {
    putCard("张三", "11010120080101001X");
    frame->StartReading(true);
    EXPECT_TRUE(frame->IsReading());
    EXPECT_EQ(frame->Work.WorkStep, TIDCard_Frame::Polling);
    EXPECT_EQ(frame->lbStatus->text(), "身份证查询模式");
    EXPECT_TRUE(frame->btnClose->isEnabled());
    EXPECT_EQ(reader.calls(), QStringList({"FindReader()", "SetPhotoType(0)", "SetPhotoName(0)",
                                           "SetPhotoPath(1,<folder>)"}));
    // Drops the start-up calls, so the next comparison sees just what one tick sends to the
    // reader.
    reader.clearCalls();

    tick();
    EXPECT_EQ(frame->Work.WorkStep, TIDCard_Frame::CardRead);
    // The port is opened and closed within the same tick, so it is not held between polls. The
    // exact list also pins the order: set-up calls, OpenPort, find, select, read, ClosePort.
    EXPECT_EQ(reader.calls(),
              QStringList({"SetPhotoType(2)", "SetSexType(1)", "SetNationType(1)", "SetBornType(1)",
                           "SetUserLifeBType(0)", "SetUserLifeEType(0,1)", "OpenPort(1001)",
                           "SetMaxRFByte(1001,80,0)", "StartFindIDCard(1001,0)",
                           "SelectIDCard(1001,0)", "ReadMsg(1001,0)", "ClosePort(1001)"}));
    // Joins the last two lines of the card file with a "-". The card processing later takes the
    // end year from behind that sign.
    EXPECT_EQ(frame->Card.Validity, "20200101-20300101");
    EXPECT_EQ(frame->Card.Photo, pictureBytes("JPG", {60, 80}));
    EXPECT_FALSE(QFile::exists(devices::workingFile("tmp.JPG"))) << "the photo is not left behind";
    EXPECT_TRUE(frame->lbName->text().isEmpty()) << "shown one tick later";

    tick();
    EXPECT_EQ(frame->Work.WorkStep, TIDCard_Frame::CardShown);
    EXPECT_EQ(frame->lbName->text(), QStringLiteral("张三"));
    EXPECT_EQ(frame->lbAddress->text(), QStringLiteral("北京市东城区景山前街4号"));
    EXPECT_FALSE(frame->ImageID->pixmap().isNull());
    EXPECT_TRUE(cardsRead.isEmpty()) << "handled one tick later";

    tick();
    EXPECT_EQ(frame->Work.WorkStep, TIDCard_Frame::CardHandled);
    EXPECT_EQ(cardsRead, QStringList{"11010120080101001X"});

    tick();
    EXPECT_EQ(frame->Work.WorkStep, TIDCard_Frame::Restart);
    tick();
    EXPECT_EQ(frame->Work.WorkStep, TIDCard_Frame::Polling);
    EXPECT_EQ(frame->lbName->text(), QStringLiteral("张三")) << "the last card stays on view";
    // Going back to Polling empties the card data but not the labels, so the data is ready for the
    // next card while the operator still sees the last one.
    EXPECT_TRUE(frame->Card.Name.isEmpty());
    EXPECT_EQ(soundNames(), QStringList({"readcard.wav", "CAMERA.WAV"}));
    EXPECT_FALSE(reader.isPortOpen());
}

// Three misses are allowed; the fourth calls the absent callback, sets the count back to 0 and
// clears the card view. The message goes on blinking throughout.
TEST_F(CardFrame, ReaderMessageBlinksAndTheMissLimitClearsTheView) {
    int absent = 0;
    frame->SetCardAbsentCallback([&absent](TIDCard_Frame *) { ++absent; });
    frame->SetMaxMisses(3);
    frame->SetMaxMisses(0); // keeps 3
    frame->StartReading(true);
    // Text written straight into the label shows when the view is cleared: it must survive three
    // misses and be gone after the fourth.
    frame->lbName->setText("earlier card");
    // The colour changes on each miss, starting with crimson. The fourth miss is dark violet
    // again, so passing the limit does not restart the blinking.
    const QRgb colours[] = {Crimson, DarkViolet, Crimson};
    for (QRgb colour : colours) {
        tick();
        EXPECT_EQ(frame->lbError->text(), "请放身份证！");
        EXPECT_EQ(errorColour(), QColor::fromRgba(colour));
    }
    EXPECT_EQ(absent, 0);
    EXPECT_EQ(frame->lbName->text(), "earlier card");
    tick(); // the fourth miss passes the limit
    EXPECT_EQ(absent, 1);
    EXPECT_EQ(frame->Card.MissCount, 0);
    EXPECT_TRUE(frame->lbName->text().isEmpty());
    EXPECT_EQ(errorColour(), QColor::fromRgba(DarkViolet));
    EXPECT_EQ(frame->lbError->text(), "请放身份证！");

    // A card without its photo is a failed read.
    putCard("李四", "110101200901010021", false);
    tick();
    EXPECT_EQ(frame->lbError->text(), "身份证读取错误！");
}

// The auto close counts ten-second ticks and acts on the eleventh, which gives 110 seconds. It
// ends the reading, returns the work mode to 0 and stops both timers.
TEST_F(CardFrame, AutoCloseEndsAnIdleReadingAfter110Seconds) {
    int stopped = 0;
    frame->SetReadingStoppedCallback([&stopped](TIDCard_Frame *) { ++stopped; });
    frame->SetWorkMode(2);
    frame->StartReading(true);
    // One millisecond short of the eleventh tick; the next advance of 1 ms delivers it.
    timers.advance(109'999);
    EXPECT_TRUE(frame->IsReading());
    timers.advance(1);
    EXPECT_FALSE(frame->IsReading());
    EXPECT_EQ(frame->WorkMode, 0);
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(frame->AutoCloseTimer->isActive());
    EXPECT_FALSE(frame->ReadIDCardTimer->isActive());
    // last() must not be called on an empty list, hence the ASSERT before it.
    ASSERT_FALSE(soundNames().isEmpty());
    EXPECT_EQ(soundNames().last(), "sele.wav");

    // A good read starts the count again.
    frame->StartReading(true);
    timers.advance(50'000);
    putCard("张三", "11010120080101001X");
    // The card is put down at 50 s and read at 51 s, which sets the count back. Without that the
    // tick at 110 s would have ended the reading.
    timers.advance(60'000); // 110 s after the start
    EXPECT_TRUE(frame->IsReading());
    // Now at 160 s. The ticks since the read fell at 60, 70 and so on up to 160 s, which makes
    // eleven again.
    timers.advance(50'000);
    EXPECT_FALSE(frame->IsReading());

    // Reading once stops by itself after the card; the card stays on view.
    putCard("王五", "110101200901010037");
    frame->StartReading(false);
    // Three ticks read, show and handle the card; by the fourth the reading has ended instead of
    // going back to Polling.
    tick(4);
    EXPECT_FALSE(frame->IsReading());
    EXPECT_EQ(frame->lbName->text(), QStringLiteral("王五"));
    ASSERT_FALSE(cardsRead.isEmpty());
    EXPECT_EQ(cardsRead.last(), "110101200901010037");
}

TEST_F(CardFrame, WithoutAReaderTheStartShowsWhyAndTheAutoCloseStillEndsTheMode) {
    // A simulator on a folder that does not exist behaves as if no reader were installed.
    platform::IdCardSimulator none(cards.path() + "/missing");
    platform::IdCardReader::install(&none);
    int started = 0;
    frame->SetReadingStartedCallback([&started](TIDCard_Frame *) { ++started; });
    frame->SetWorkMode(4);
    frame->StartReading(true);
    EXPECT_FALSE(frame->IsReading());
    EXPECT_EQ(frame->lbStatus->text(), "未安装身份证阅读器！");
    // Only the auto close runs after a failed start. That is what later takes the work mode from 4
    // back to 0, although no reading ever began.
    EXPECT_TRUE(frame->AutoCloseTimer->isActive());
    EXPECT_FALSE(frame->ReadIDCardTimer->isActive());
    EXPECT_EQ(started, 0);
    EXPECT_TRUE(sounds.played.isEmpty());
    tick(10 * 10); // ten ticks of ten seconds: still the mode chosen
    EXPECT_EQ(frame->WorkMode, 4);
    tick(10); // the eleventh
    EXPECT_EQ(frame->WorkMode, 0);
    // The local simulator dies with this test, so the global pointer must leave it first. The
    // checks above are EXPECTs, which do not end the test early, so this line is reached.
    platform::IdCardReader::install(&reader);
}

TEST_F(CardFrame, ChangingTheTargetWhileReadingStopsFully) {
    putCard("张三", "11010120080101001X");
    frame->StartReading(true);
    // Two ticks bring the card to CardShown, one step before it would be handled. The ASSERT then
    // makes sure there is a view to clear when the target changes.
    tick(2);
    ASSERT_FALSE(frame->lbName->text().isEmpty());
    frame->SetRegistrationTarget(11, "一中", "田径", "S1");
    EXPECT_FALSE(frame->IsReading());
    EXPECT_TRUE(frame->lbName->text().isEmpty());
    EXPECT_EQ(frame->Unit, "一中");
}

TEST_F(CardFrame, RegistrationByCardAgainstTheServer) {
    // Without the fixture's callback the handled card goes on to the card processing and its
    // requests to the server.
    frame->SetCardReadCallback(nullptr);
    QStringList added;
    frame->SetRecordAddedCallback([&added](const QString &id, const QString &name,
                                           const QString &unit, const QString &sport) {
        added << QStringList{id, name, unit, sport}.join(u'/');
    });
    org.on("Interface_Athlete_Info_Function", fake::Answer::rows(R"([{"athleteid":"A77"}])"));
    org.on("Interface_Athlete_Info_Function", "idcardstatus",
           fake::Answer::rows(R"([{"idcardstatus":"x","athleteid":""}])"));
    // The target is set before the start because setting it during a reading stops the reading.
    frame->SetRegistrationTarget(11, "一中", "田径", "S1");
    frame->SetWorkMode(3);
    putCard("张三", "11010120080101001X");
    frame->StartReading(true);
    // Read, show, handle: both requests go out in the third tick.
    tick(3);
    EXPECT_EQ(frame->Work.WorkStep, TIDCard_Frame::CardHandled);
    const auto sent = requestsOf(org, "Interface_Athlete_Info_Function");
    // The first request asks for the card's status, the second registers the athlete with the
    // card's texts and photo. The ASSERT protects the indexing below.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(bodyKeys(sent[0]),
              QStringList({"orgid", "userid", "mstaffid", "idcardno", "unit", "sport",
                           "athletetype", "schoolid", "workmode", "functionpass", "functitle"}));
    EXPECT_EQ(sent[0].member("idcardno"), "11010120080101001X");
    EXPECT_EQ(sent[0].member("workmode"), "3");
    EXPECT_EQ(sent[1].member("adress"), "北京市东城区景山前街4号");
    EXPECT_EQ(sent[1].member("photo"), base64Of(pictureBytes("JPG", {60, 80})).toStdString());
    // The id comes from the server's answer, the name from the card, unit and sport from the
    // registration target.
    EXPECT_EQ(added, QStringList{QStringLiteral("A77/张三/一中/田径")});
    EXPECT_TRUE(dialogs.messages().isEmpty());

    // A failed status request says why on the reader's line.
    org.on("Interface_Athlete_Info_Function", "idcardstatus", fake::Answer::error(-8, "服务器忙"));
    putCard("李四", "110101200901010021");
    // Five ticks lead from CardHandled round to CardHandled: Restart, Polling, CardRead,
    // CardShown, CardHandled.
    tick(5);
    EXPECT_EQ(frame->Work.WorkStep, TIDCard_Frame::CardHandled);
    EXPECT_EQ(frame->lbError->text(), "服务器忙");
    // Still the one record from the first card: a failed status request ends the processing before
    // a registration is tried.
    EXPECT_EQ(added.size(), 1);
}

TEST_F(CardFrame, StoredCardOfAnAthlete) {
    QWidget panel;
    // The panel has no parent and starts hidden. The test looks at isHidden(), the explicit state,
    // so nothing has to appear on a screen.
    panel.hide();
    frame->SetHostPanel(&panel);
    org.on("Interface_Athlete_Info_Function", "idcardinfo", fake::Answer::error(-99, "稍后再试"));
    // An id of blanks alone is dropped before a request is made.
    frame->ShowCardByIdNumber("   ");
    EXPECT_TRUE(org.received().empty());
    frame->lbName->setText("earlier");
    frame->ShowCardByIdNumber("A5");
    EXPECT_EQ(org.received().size(), 2u) << "one retry after -99";
    // A failed request leaves the view empty, not showing the earlier athlete, and does not bring
    // up the host panel.
    EXPECT_TRUE(frame->lbName->text().isEmpty());
    EXPECT_EQ(frame->lbError->text(), "稍后再试");
    EXPECT_TRUE(panel.isHidden());

    org.on("Interface_Athlete_Info_Function", "idcardinfo",
           fake::Answer::rows(R"([{"athleteid":"A5","name":"张三","gender":"男",)"
                              R"("address":"北京","term":"20200101-20300101","photostr":""}])"));
    frame->ShowCardByIdNumber("A5");
    EXPECT_EQ(frame->lbName->text(), QStringLiteral("张三"));
    EXPECT_EQ(frame->GetCardGender(), QStringLiteral("男"));
    EXPECT_FALSE(panel.isHidden());
    // Records that it was the frame that made the hidden panel visible.
    EXPECT_TRUE(frame->PanelShownByFrame);
}

} // namespace
