// Fingerprints on the athlete form with the stand-in fingerprint modules: taking and comparing
// prints, the modules' callbacks (also from another thread, and about another athlete), the
// stored fingerprint pictures, a print taken from a picture and the no-finger mark.
#include "CaptureFixture.h"

#include "StandinAccess.h"
#include "shared/GbkCodec.h"
#include "update/ClassicModuleHost.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include <thread>

using namespace athletetest;
using arena::test::standinCall;
using arena::test::standinCalls;
using arena::test::standinFile;

namespace {

using TextPair = void (*)(const char16_t *, const char16_t *);

// Picks the module whose exported functions standinCall runs and whose call log standinCalls
// reads.
const QString Touchprint = standinFile("libTouchprint.so");
const QString Ridgecap = standinFile("libRidgecap.so");

class CaptureFingers : public CaptureFixture {
protected:
    void SetUp() override {
        // The module folder must be set before a test presses a button, since the module is loaded
        // on the first start and not at set-up.
        CaptureFixture::SetUp();
        dm->FingerModuleFolder = QStringLiteral(ARENA_TEST_MODULES "/full");
    }
    // Keeps the order of requestsOf, so tests can index the result. Refused requests are in it
    // too, because it filters what was sent and not how it was answered.
    std::vector<fake::Received> withTitle(const char *function, const char *title) const {
        std::vector<fake::Received> out;
        for (const fake::Received &r : requestsOf(org, function))
            if (r.functitle == title)
                out.push_back(r);
        return out;
    }
    void chooseFinger(int index) {
        form->cmbFingers->setCurrentIndex(index);
        // The handler is called directly, so it runs even when the index was already current, as
        // in the second pass of a loop that chooses the same finger again.
        form->cmbFingersChange(form->cmbFingers);
    }
    // The log lines of the module that begin with `call`.
    static QList<QByteArray> callsOf(const QList<QByteArray> &log, const char *call) {
        QList<QByteArray> out;
        for (const QByteArray &line : log)
            if (line.startsWith(call))
                out << line;
        return out;
    }
};

TEST_F(CaptureFingers, BothTakeButtonsAndTheComparisonStartTheModule) {
    form->btnFinger1Click(form->btnFinger1);
    form->btnMatchFingerClick(form->btnMatchFinger); // nobody shown: nothing at all
    EXPECT_EQ(dialogs->messages(), QStringList{"请选择运动员"});
    EXPECT_FALSE(dm->IsTouchprintLoaded());

    showAthlete();
    form->btnFinger2Click(form->btnFinger2);
    ASSERT_TRUE(dm->IsTouchprintLoaded());
    // The log is compared as bytes and this module receives the name in GBK; a UTF-8 literal would
    // not match.
    const QByteArray name = toGbk(QStringLiteral("张三"));
    EXPECT_EQ(callsOf(standinCalls(Touchprint), "StartTake"),
              QList<QByteArray>{"StartTake(A1," + name + ",0)"});
    form->btnFinger1Click(form->btnFinger1);
    form->btnMatchFingerClick(form->btnMatchFinger);
    // The log holds the calls since the previous read. Three starts have happened by now, yet one
    // StartTake and two SetAfterMatchFail lines are expected: those of the last two clicks.
    const QList<QByteArray> log = standinCalls(Touchprint);
    EXPECT_EQ(callsOf(log, "StartTake"), QList<QByteArray>{"StartTake(A1," + name + ",0)"});
    EXPECT_EQ(callsOf(log, "StartMatch"), QList<QByteArray>{"StartMatch(A1," + name + ")"});
    EXPECT_EQ(callsOf(log, "SetAfterMatchFail").size(), 2); // each start installs its own
    // Still the one prompt from the start of the test, so no start with an athlete shown raised a
    // message.
    EXPECT_EQ(dialogs->messages().size(), 1);
}

TEST_F(CaptureFingers, FailedMatchAfterATakeDeletesThatPrintOnTheFormsThread) {
    org.on("Interface_Athlete_Info_Function", "photodelete", fake::Answer::rows("[]"));
    showAthlete();
    form->btnFinger1Click(form->btnFinger1);
    // Showing the athlete has already sent athleteinfo requests, so later reloads are counted from
    // this number.
    const int loads = int(withTitle("Interface_Athlete_Info_Function", "athleteinfo").size());

    // The module reports from a thread of its own: nothing happens until the form's thread runs.
    std::thread module([] {
        standinCall<TextPair>(Touchprint, "StandinMatchFail", u"A1", u"右手食指");
        standinCall<TextPair>(Touchprint, "StandinMatchFail", u"A2", u"左手食指");
    });
    // After the join both callbacks have returned. An empty list on the next line therefore means
    // the deletions wait in the event queue, not that the thread is slow.
    module.join();
    EXPECT_TRUE(withTitle("Interface_Athlete_Info_Function", "photodelete").empty());
    QCoreApplication::processEvents();

    // Each print goes for the athlete the module names; only the one shown is loaded again.
    const auto deletions = withTitle("Interface_Athlete_Info_Function", "photodelete");
    ASSERT_EQ(deletions.size(), 2u);
    EXPECT_EQ(member(deletions[0], "athleteid"), "A1");
    // Both prints go under kind 98; the finger field tells them apart.
    EXPECT_EQ(member(deletions[0], "phototype"), "98");
    EXPECT_EQ(member(deletions[0], "finger"), "右手食指");
    EXPECT_EQ(member(deletions[1], "athleteid"), "A2");
    EXPECT_EQ(member(deletions[1], "finger"), "左手食指");
    EXPECT_EQ(withTitle("Interface_Athlete_Info_Function", "athleteinfo").size(),
              size_t(loads + 1));
    EXPECT_EQ(form->CurAthleteID, "A1");
    // One message for each report, including the one about A2, who is not shown.
    EXPECT_EQ(dialogs->messages(),
              QStringList(2, "指纹比对失败！\r\r已自动删除录入的指纹！\r\r请重新录入！"));

    // From here the server refuses deletions. The request is still sent, which matters for the
    // count of three at the end.
    org.on("Interface_Athlete_Info_Function", "photodelete", fake::Answer::error(-5, "失败"));
    standinCall<TextPair>(Touchprint, "StandinMatchFail", u"A1", u"右手食指");
    EXPECT_EQ(dialogs->messages().size(), 2); // a failed deletion shows nothing

    standinCall<void (*)()>(Touchprint, "StandinWorkEnd"); // the end of the work reloads him
    // One reload came from deleting A1's print and one from the end of the work. The refused
    // deletion added none, or this would be three more than at the start.
    EXPECT_EQ(withTitle("Interface_Athlete_Info_Function", "athleteinfo").size(),
              size_t(loads + 2));
    EXPECT_EQ(form->CurAthleteID, "A1");

    // Starting a comparison replaces the failure callback that the take had installed. The count
    // stays at three: two deletions from the thread and the refused one.
    form->btnMatchFingerClick(form->btnMatchFinger); // a comparison's failure deletes nothing
    standinCall<TextPair>(Touchprint, "StandinMatchFail", u"A1", u"右手食指");
    EXPECT_EQ(withTitle("Interface_Athlete_Info_Function", "photodelete").size(), 3u);
}

// Another athlete's fingerprint (the one shown before, a row naming another id) is not shown as
// this athlete's.
TEST_F(CaptureFingers, AnotherAthletesFingerPictureIsRefused) {
    showAthlete();
    // The picture is valid, so a refusal can come only from the id in the row.
    const QString picture = base64Of(pictureBytes({20, 30}));
    for (const char *other : {"A0", "A9"}) {
        SCOPED_TRACE(other);
        org.on("APP_Get_Athlete_FingerPic",
               fake::Answer::rows(QStringLiteral(R"([{"athleteid":"%1","photo":"%2"}])")
                                      .arg(other, picture)
                                      .toStdString(),
                                  1));
        chooseFinger(1);
        ASSERT_FALSE(dialogs->messages().isEmpty());
        EXPECT_EQ(dialogs->messages().last(), "服务器返回的不是所选记录的资料，请重新选择！");
        EXPECT_TRUE(form->imgPhoto->pixmap().isNull());
    }
}

TEST_F(CaptureFingers, StoredFingerPicturesShowAndDelete) {
    org.on("APP_Get_Athlete_FingerPic", fake::Answer::error(-4, "指纹图片不存在"));
    showAthlete();
    // Index 0 is 右手食指 and index 1 is 左手食指, as the requests below show.
    EXPECT_EQ(form->cmbFingers->count(), 2);
    chooseFinger(0);
    EXPECT_EQ(dialogs->messages(), QStringList{"指纹图片不存在"});
    EXPECT_TRUE(form->imgPhoto->pixmap().isNull());
    // Choosing a finger sets kind 2 even when no picture came back, unlike a missing photo, which
    // leaves 0.
    EXPECT_EQ(form->ShownPictureKind, 2);
    EXPECT_FALSE(form->btnPhotoTake->isEnabled());
    EXPECT_EQ(lastParams(requestsOf(org, "APP_Get_Athlete_FingerPic").at(0), 3), "O1/A1/右手食指");

    // This row names no athlete and is still shown; a row is refused when it names a different
    // one.
    org.on("APP_Get_Athlete_FingerPic",
           fake::Answer::rows(
               ("[{\"photo\":\"" + base64Of(pictureBytes({20, 30})) + "\"}]").toStdString(), 1));
    chooseFinger(1);
    EXPECT_EQ(form->imgPhoto->pixmap().size(), QSize(20, 30));

    org.on("Interface_Athlete_Info_Function", "photodelete", fake::Answer::rows("[]"));
    // The answer has to be queued before the click, because the question is asked inside the
    // handler. 6 agrees to the deletion.
    dialogs->nextAnswer(6);
    form->mImageDeleteClick(form->mFingerDelete);
    const auto deletions = withTitle("Interface_Athlete_Info_Function", "photodelete");
    ASSERT_EQ(deletions.size(), 1u);
    EXPECT_EQ(member(deletions[0], "finger"), "左手食指");
    EXPECT_EQ(member(deletions[0], "phototype"), "98");
    // Entry 0 is the server's message about the missing picture, so the question is entry 1.
    ASSERT_GT(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->shown().at(1).text,
              "继续操作将删除该指纹资料！\r\r指纹删除以后不可恢复，请谨慎操作！\r\r是否继续删除？");
    EXPECT_TRUE(form->imgPhoto->pixmap().isNull());
    EXPECT_EQ(form->cmbFingers->currentIndex(), -1); // the athlete was loaded again
}

TEST_F(CaptureFingers, PrintFromAPictureGoesToTheClassicWindowsModule) {
    arena::update::ClassicModuleHost ridgecap(arena::update::HostedModule::Ridgecap,
                                              QStringLiteral(ARENA_TEST_MODULES "/full"));
    int loads = 0;
    // Stands for the program's loader: it counts its calls and loads the module, but does not hand
    // it to the form.
    form->LoadFingerPictureModule = [&] {
        ++loads;
        ridgecap.Load({}, QRect());
    };
    showAthlete();
    // Kind 2 is forced with no finger chosen, so the refusal must come before the loader is
    // called.
    form->ShownPictureKind = 2;
    form->mFingerTypeClick(form->mFingerType);
    EXPECT_EQ(dialogs->messages(), QStringList{"请选择图片类别！"});
    EXPECT_EQ(loads, 0);

    org.on("APP_Get_Athlete_FingerPic",
           fake::Answer::rows(
               ("[{\"photo\":\"" + base64Of(pictureBytes({20, 30})) + "\"}]").toStdString(), 1));
    chooseFinger(0);
    form->mFingerTypeClick(form->mFingerType); // without the classic window it cannot start
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "指纹模块未正常启动！");
    EXPECT_EQ(loads, 1);

    // The module was loaded by the attempt above, but the form could not see it while this pointer
    // was unset.
    form->FingerPictureModule = &ridgecap;
    form->mFingerTypeClick(form->mFingerType);
    EXPECT_EQ(loads, 1); // loaded once, while it was not
    ASSERT_TRUE(ridgecap.IsLoaded());
    const QList<QByteArray> log = standinCalls(Ridgecap);
    EXPECT_EQ(callsOf(log, "SetAthlete"),
              QList<QByteArray>{QStringLiteral("SetAthlete(A1,张三,S1|P1,O1)").toUtf8()});
    const QList<QByteArray> take = callsOf(log, "StartTakeByImage");
    ASSERT_EQ(take.size(), 1);
    const QByteArray prefix = QStringLiteral("StartTakeByImage(A1,张三,右手食指,").toUtf8();
    ASSERT_TRUE(take[0].startsWith(prefix));
    QImage sent;
    // Removing the prefix leaves the Base64 text and the closing bracket of the log line, which
    // chopped(1) drops.
    sent.loadFromData(QByteArray::fromBase64(take[0].mid(prefix.size()).chopped(1)), "PNG");
    EXPECT_EQ(sent.size(), QSize(20, 30)); // the shown picture, as PNG

    org.on("Interface_Athlete_Info_Function", "photodelete", fake::Answer::rows("[]"));
    // Shows that this module's failure callback is wired to the same deletion; called on the
    // form's own thread, it acts without processEvents.
    standinCall<TextPair>(Ridgecap, "StandinMatchFail", u"A1", u"右手食指");
    EXPECT_EQ(withTitle("Interface_Athlete_Info_Function", "photodelete").size(), 1u);
    // ridgecap is local to this test while the form belongs to the fixture and outlives it, so the
    // pointer must not remain.
    form->FingerPictureModule = nullptr;
}

TEST_F(CaptureFingers, NoFingerMarkAsksFirst) {
    form->btnSetNoFingerClick(form->btnSetNoFinger); // nobody shown
    showAthlete();
    dialogs->nextAnswer(7);
    form->btnSetNoFingerClick(form->btnSetNoFinger);
    EXPECT_TRUE(requestsOf(org, "Interface_Athlete_Flags_Function").empty());

    org.on("Interface_Athlete_Flags_Function", fake::Answer::rows("[]"));
    dialogs->nextAnswer(6);
    // Forgets the requests made while showing the athlete, so that the list below begins with this
    // click.
    org.clear();
    form->btnSetNoFingerClick(form->btnSetNoFinger);
    // The mark goes out after APP_Open_Sql and is followed by a reload of the athlete. Requests
    // after the third are left unchecked.
    ASSERT_EQ(functionsOf(org).mid(0, 3),
              QStringList({"APP_Open_Sql", "Interface_Athlete_Flags_Function",
                           "Interface_Athlete_Info_Function"}));
    const fake::Received flag = requestsOf(org, "Interface_Athlete_Flags_Function").at(0);
    EXPECT_EQ(member(flag, "functype"), "5");
    EXPECT_EQ(member(flag, "functitle"), "nofinger");
    EXPECT_EQ(member(flag, "athleteid"), "A1");
    // The click with nobody shown added no message, otherwise there would be three.
    EXPECT_EQ(dialogs->messages().size(), 2); // the two questions

    org.on("Interface_Athlete_Flags_Function", fake::Answer::error(-2, "不允许"));
    dialogs->nextAnswer(6);
    form->btnSetNoFingerClick(form->btnSetNoFinger);
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "不允许");
}

} // namespace
