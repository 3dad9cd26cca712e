// The identity-check page of the result form: its two openers, the card reader and the search
// box leading to the lookup, the three confirmation roads and their outcomes, and the report
// menu, against the fake server with the card simulator and the module stand-ins.

#include "VerifyFormFixture.h"

#include "Frame_imageprocess.h"
#include "Idcardfmx.h"
#include "ReceivedRequests.h"
#include "StandinAccess.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace verifytest;

namespace {

// Both colours are written as alpha, red, green, blue, with FF for opaque, so they compare equal
// only to a fully opaque text colour.
constexpr QRgb Green = 0xFF008000;
constexpr QRgb Crimson = 0xFFDC143C;

// The fingerprint module reports a match, as the stand-in does on its own thread of events.
void moduleMatches(const char16_t *athleteId, const char16_t *finger) {
    arena::test::standinCall<void (*)(const char16_t *, const char16_t *)>(
        arena::test::standinFile("libTouchprint.so"), "StandinMatch", athleteId, finger);
}

// Adds nothing to the shared fixture; it only gives these tests a suite name of their own.
class VerifyPage : public VerifyFormFixture {};

TEST_F(VerifyPage, BoneAgeOpenerReadsCardsForTheStaffGroup) {
    dm->UserPower = 6;
    form->OpenBoneAgeVerification();
    EXPECT_EQ(form->TabControl1->currentWidget(), form->tabVerify);
    EXPECT_EQ(form->PageKind, 4);
    // This number travels to the server as the "mode" of each lookup, which the request below
    // confirms.
    EXPECT_EQ(form->VerifyKind, 38);
    EXPECT_EQ(form->lbFormTitle->text(), "测试局-骨龄采集身份验证");
    EXPECT_EQ(form->lbStaffGroupNo->text(), "第3组");
    EXPECT_TRUE(form->plQueryGame->isHidden());
    // The bone-age check does not depend on a sport, so the box is locked and the reader runs as
    // soon as the page opens.
    EXPECT_FALSE(form->cmbSport_Athlete->isEnabled());
    EXPECT_FALSE(form->chkDisableBoneageNo->isHidden());
    EXPECT_TRUE(form->myIDCardFrame->IsReading()) << "the bone-age check needs no sport";
    // The query button is off while the reader runs by itself; the entry test sees it enabled
    // again once the reader stops.
    EXPECT_FALSE(form->btnIDCardQuery->isEnabled());

    form->rbFirstPhoto->setChecked(true); // with no camera wanted here
    form->rbFirstFinger->setChecked(true);
    putCard("王五", "110101201001010011");
    readCard();
    // Compares the names of the members in their order. Neither gameid nor sport is among them,
    // unlike in the lookup of the entry check.
    EXPECT_EQ(bodyKeysOf("Interface_Athlete_Info_Function", "verifyinfo"),
              QStringList({"orgid", "mode", "idcardno", "functitle", "userid", "mstaffid",
                           "functionpass"}));
    // An assertion, not an expectation: going on with an empty list would index past its end.
    ASSERT_GT(bodies("Interface_Athlete_Info_Function", "verifyinfo").size(), 0u);
    EXPECT_EQ(bodies("Interface_Athlete_Info_Function", "verifyinfo")[0]["mode"], "38");
    EXPECT_EQ(form->lbAthlete_Name->text(), "王五");

    // Opening the same kind again only shows the tab: the athlete stays.
    server.clear();
    form->OpenBoneAgeVerification();
    EXPECT_EQ(form->lbAthlete_Name->text(), "王五");
    // The server's record was emptied just before, so a single request made by the second opening
    // would show here.
    EXPECT_TRUE(server.received().empty());
}

TEST_F(VerifyPage, EntryOpenerTakesTheOnlyGameAndTheChosenSportStartsTheReader) {
    form->OpenEntryVerification();
    EXPECT_EQ(form->PageKind, 3);
    EXPECT_FALSE(form->plQueryGame->isHidden());
    ASSERT_GT(bodies("Interface_Get_GameList").size(), 0u);
    EXPECT_EQ(bodies("Interface_Get_GameList")[0]["functitle"], "verifygamelist");
    EXPECT_EQ(bodies("Interface_Get_GameList")[0]["listmode"], "7");
    // The list of the fake server holds one game, and the page takes it without asking. With two
    // games, as in the demo, the user picks one.
    EXPECT_EQ(form->EntryGameID, 7);
    EXPECT_EQ(form->lbFormTitle->text(), "运动会-运动员参赛身份验证");
    EXPECT_EQ(form->cmbSport_Athlete->count(), 2);
    // No sport is preselected, so a lookup cannot run for a sport that nobody chose.
    EXPECT_EQ(form->cmbSport_Athlete->currentIndex(), -1);
    EXPECT_TRUE(form->lbTitleBoneageNo->isHidden());
    EXPECT_FALSE(form->myIDCardFrame->IsReading()) << "a sport starts the reader";

    form->edtSearchNo->setText("#DS001");
    // A search without a sport ends in the message, and nothing is sent.
    form->edtSearchNoKeyUp();
    EXPECT_EQ(dialogs->messages(), QStringList{"请先选择验证项目！"});
    EXPECT_TRUE(bodies("Interface_Athlete_Info_Function", "verifyinfo").empty());

    form->cmbSport_Athlete->setCurrentIndex(1);
    form->cmbSport_AthleteClosePopup();
    // Closing the list takes over the chosen sport. From here on lookups carry it, and the reader
    // starts.
    EXPECT_EQ(form->VerifySport, "游泳");
    EXPECT_TRUE(form->myIDCardFrame->IsReading());
    putCard("王五", "110101201001010011");
    readCard();
    // The entry check adds gameid and sport to the members the bone-age lookup sends.
    EXPECT_EQ(bodyKeysOf("Interface_Athlete_Info_Function", "verifyinfo"),
              QStringList({"orgid", "mode", "gameid", "idcardno", "sport", "functitle", "userid",
                           "mstaffid", "functionpass"}));
    ASSERT_GT(bodies("Interface_Athlete_Info_Function", "verifyinfo").size(), 0u);
    const Body sent = bodies("Interface_Athlete_Info_Function", "verifyinfo")[0];
    EXPECT_EQ(sent.at("gameid"), "7");
    EXPECT_EQ(sent.at("sport"), "游泳");
    EXPECT_EQ(sent.at("idcardno"), "110101201001010011");

    // Clearing the sport stops the reader.
    form->cmbSport_AthleteDblClick();
    // The double click empties the sport, which the lookups depend on, so the reader must not go
    // on delivering cards.
    EXPECT_FALSE(form->myIDCardFrame->IsReading());
    EXPECT_TRUE(form->VerifySport.isEmpty());
    EXPECT_TRUE(form->btnIDCardQuery->isEnabled());
}

TEST_F(VerifyPage, SearchTextsAreSentAsTheirKindAndBadOnesNotAtAll) {
    // Without a sport the lookups below would be refused with a message, whatever the text.
    openEntryOnSport();
    struct Case {
        const char *typed, *key, *value;
    };
    // A leading # marks an enrolment number and every # is dropped, so "#A1#23" becomes A123.
    // Plain digits are a card number, sent as eight hexadecimal digits: 123456 is 1E240, padded to
    // 0001E240. The full-width ！ marks a name and is not sent.
    for (const Case &c : {Case{"#A1#23", "enrollid", "A123"}, Case{"123456", "cardno", "0001E240"},
                          Case{"！王五", "name", "王五"}}) {
        // Empties the record so that the count of one below belongs to this text alone.
        server.clear();
        form->edtSearchNo->setText(QString::fromUtf8(c.typed));
        form->edtSearchNoKeyUp();
        const auto sent = bodies("Interface_Athlete_Info_Function", "verifyinfo");
        ASSERT_EQ(sent.size(), 1u) << c.typed;
        EXPECT_EQ(sent[0].at(c.key), QString::fromUtf8(c.value));
        EXPECT_EQ(sent[0].count("idcardno"), 0u);
        EXPECT_TRUE(form->edtSearchNo->text().isEmpty()) << "every lookup empties the box";
        form->ClearVerifyAthlete(); // the fingerprint road of the athlete found
    }
    server.clear();
    // No marker and no digits, so the text fits no kind and is refused before a request is built.
    form->edtSearchNo->setText("abc");
    form->edtSearchNoKeyUp();
    // The list holds this one message, which also shows that the three good texts raised none.
    EXPECT_EQ(dialogs->messages(), QStringList{"请输入有效的卡号/身份证号"});
    EXPECT_TRUE(server.received().empty());
    EXPECT_EQ(form->edtSearchNo->text(), "abc") << "the text stays to be corrected";
}

TEST_F(VerifyPage, LookupShowsTheAthleteAndTheFingerprintRoadWaitsForItsAthlete) {
    openEntryOnSport();
    putCard("王五", "110101201001010011");
    readCard();
    EXPECT_EQ(form->VerifyAthleteID, "A1");
    EXPECT_EQ(form->lbAthlete_Unit->text(), "第一中学");
    EXPECT_EQ(form->lbAthlete_Local->text(), "演示市");
    EXPECT_TRUE(form->chkAthlete_NonLocal->isChecked());
    EXPECT_FALSE(form->chkAthlete_Professional->isChecked());
    EXPECT_FALSE(form->imgPhoto->pixmap().isNull());
    EXPECT_EQ(form->lbFinger->text(), "身份证√,指纹：已采集2枚");
    EXPECT_EQ(form->lbFinger2->text(), "右手食指/左手食指");
    // The entries follow the order shown in lbFinger2, so index 1, chosen further down, is 左手食指.
    EXPECT_EQ(form->cmbFingers->count(), 2);
    EXPECT_EQ(form->myIDCardFrame->lbOrg->text(), "演示分局");
    EXPECT_TRUE(form->btnMatchFace1->isEnabled());
    // The manual road stays hidden as long as fingerprints are there to compare.
    EXPECT_TRUE(form->btnVerifyOK->isHidden());

    // Fingerprint first: the module starts at once and the reader waits for its answer.
    const QStringList calls = fingerCalls();
    // Guards mid and last below, which need at least three calls.
    ASSERT_GE(calls.size(), 3);
    // Takes the two calls before the last one: of five calls, the third and the fourth. Whatever
    // was called earlier, such as while loading, is left open.
    EXPECT_EQ(calls.mid(calls.size() - 3, 2), QStringList({"ShowForm()", "SetFingerType(1)"}));
    EXPECT_TRUE(calls.last().startsWith("StartMatch(A1,")) << calls.last().toStdString();
    EXPECT_TRUE(form->ConfirmInProgress);
    EXPECT_FALSE(form->myIDCardFrame->ReadIDCardTimer->isActive());
    server.clear();
    // The reader's timer is stopped, so the card is handed to the form directly to test the
    // refusal itself.
    form->VerifyCardRead("110101201001010099");
    EXPECT_TRUE(server.received().empty()) << "a card meanwhile is ignored";

    // An answer counts only for the athlete on the page. One for A9 is neither logged nor does it
    // end the wait for A1.
    moduleMatches(u"A9", u"右手食指");
    EXPECT_TRUE(bodies("Interface_Athlete_Flags_Function").empty()) << "another athlete's answer";
    EXPECT_TRUE(form->ConfirmInProgress);

    // Reports the second finger, so the log entry has to carry the finger the module names and not
    // simply the first on record.
    moduleMatches(u"A1", u"左手食指");
    EXPECT_EQ(bodyKeysOf("Interface_Athlete_Flags_Function", "verifyok"),
              QStringList({"orgid", "userid", "mstaffid", "athleteid", "gameid", "finger",
                           "idcardno", "functype", "functitle", "verifytype", "verifymode",
                           "remark", "functionpass"}));
    ASSERT_GT(bodies("Interface_Athlete_Flags_Function").size(), 0u);
    const Body logged = bodies("Interface_Athlete_Flags_Function")[0];
    EXPECT_EQ(logged.at("gameid"), "7");
    EXPECT_EQ(logged.at("finger"), "左手食指");
    // Success is logged with functype 31, failure with 32. The verifymode 1 belongs to fingerprint
    // and manual checks, while the ID-card face road sends 8.
    EXPECT_EQ(logged.at("functype"), "31");
    EXPECT_EQ(logged.at("verifytype"), "30");
    EXPECT_EQ(logged.at("verifymode"), "1");
    EXPECT_EQ(logged.at("functionpass"), "FP2") << "refreshed just before";
    EXPECT_EQ(form->lbErrorMsg->text(), "指纹比对成功！");
    EXPECT_EQ(outcomeColour(), Green);
    EXPECT_TRUE(form->lbBoneageNo->text().isEmpty());
    EXPECT_EQ(outcomeSounds(), QStringList{"pass.wav"});
    EXPECT_FALSE(form->ConfirmInProgress);
    EXPECT_TRUE(form->myIDCardFrame->ReadIDCardTimer->isActive()) << "the reader goes on";
    // A success closes the roads, so the same lookup cannot be confirmed twice through these
    // buttons; a failure leaves them open.
    EXPECT_FALSE(form->btnMatchFinger->isEnabled());
    EXPECT_FALSE(form->btnMatchFace->isEnabled());

    // The fingerprint pictures.
    server.clear();
    // The list sends the name of the chosen finger, not its position.
    form->cmbFingers->setCurrentIndex(1);
    form->cmbFingersClosePopup();
    ASSERT_GT(bodies("Interface_Athlete_Info_Function", "fingerpic").size(), 0u);
    EXPECT_EQ(bodies("Interface_Athlete_Info_Function", "fingerpic")[0]["fingername"], "左手食指");
}

// At the check, another athlete's fingerprint (the one checked before, a row naming another
// id) is not shown for the athlete being checked: the page keeps what it showed.
TEST_F(VerifyPage, AnotherAthletesFingerPictureIsRefusedAtTheCheck) {
    openEntryOnSport();
    putCard("王五", "110101201001010011");
    readCard();
    ASSERT_EQ(form->VerifyAthleteID, "A1");
    // The cache key changes when a pixmap is replaced, even by an equal picture, so an unchanged
    // key proves that the photo was left alone.
    const qint64 shown = form->imgPhoto->pixmap().cacheKey();
    for (const char *other : {"A0", "A9"}) {
        SCOPED_TRACE(other);
        // The reply carries a valid picture, so the refusal can only come from the athlete id,
        // which is not A1.
        server.on("Interface_Athlete_Info_Function", "fingerpic",
                  fake::Answer::rows(std::string(R"([{"athleteid":")") + other + R"(","photo":")" +
                                     picture64() + R"("}])"));
        form->cmbFingers->setCurrentIndex(1);
        form->cmbFingersClosePopup();
        ASSERT_FALSE(dialogs->messages().isEmpty());
        EXPECT_EQ(dialogs->messages().last(), "服务器返回的不是所选记录的资料，请重新选择！");
        EXPECT_EQ(form->imgPhoto->pixmap().cacheKey(), shown);
    }
}

TEST_F(VerifyPage, AthleteWithoutCardOrFingerprintsIsConfirmedByHand) {
    openEntryOnSport();
    // Looks up an athlete with a card first. Otherwise the card view would be empty anyway, and
    // the later check that it was cleared would prove nothing.
    form->edtSearchNo->setText("#DS001");
    form->edtSearchNoKeyUp();
    ASSERT_EQ(form->myIDCardFrame->lbName->text(), "王五");
    // Reading the calls also empties their record; the result is dropped so that the check further
    // down sees only what the second lookup starts.
    fingerCalls();
    // A server that fills absent members with empty texts has no card and no fingers either.
    answerLookupRow(R"({"athleteid":"A2","name":"赵六","needfinger":"0","finger":"未采集",)"
                    R"("idcardinfo":"","fingerlist":""})");
    form->edtSearchNo->setText("#DS002");
    form->edtSearchNoKeyUp();
    EXPECT_EQ(form->lbFinger->text(), "无身份证,指纹：未采集");
    EXPECT_TRUE(form->myIDCardFrame->lbName->text().isEmpty()) << "the last card leaves the view";
    EXPECT_TRUE(form->myIDCardFrame->ImageID->pixmap().isNull());
    EXPECT_EQ(form->lbFinger2->text(), "标记无指纹⊙");
    EXPECT_EQ(outcomeSounds(), QStringList{"no1.wav"}) << "no card on record";
    EXPECT_FALSE(form->btnVerifyOK->isHidden());
    // With no fingerprint and no ID-card photo, the registered-photo button and the manual
    // confirmation remain.
    EXPECT_FALSE(form->btnMatchFinger->isEnabled());
    EXPECT_TRUE(form->btnMatchFace->isEnabled());
    EXPECT_FALSE(form->btnMatchFace1->isEnabled());
    EXPECT_TRUE(fingerCalls().isEmpty()) << "no fingerprint to start";
    EXPECT_FALSE(form->ConfirmInProgress);
    server.clear();

    // Refusing must leave no trace: no log entry, no outcome text, and no check left in progress
    // that would block the next one.
    dialogs->nextAnswer(platform::Dialogs::No);
    form->btnVerifyOKClick();
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(),
              "该运动员无法指纹比对，请自行确认是否具有参赛资格！\r\r是否真的确认？");
    EXPECT_FALSE(form->ConfirmInProgress);
    EXPECT_TRUE(bodies("Interface_Athlete_Flags_Function").empty());
    EXPECT_TRUE(form->lbErrorMsg->isHidden());

    dialogs->nextAnswer(platform::Dialogs::Yes);
    form->btnVerifyOKClick();
    // at(0) throws when nothing was logged, which fails the test without reading past the end.
    const Body logged = bodies("Interface_Athlete_Flags_Function").at(0);
    // The sign ⊙ takes the place of a finger name when a check is confirmed by hand.
    EXPECT_EQ(logged.at("finger"), "⊙");
    EXPECT_EQ(logged.at("verifymode"), "1");
    EXPECT_EQ(form->lbErrorMsg->text(), "证件核验通过！");
    EXPECT_TRUE(form->btnVerifyOK->isHidden());
}

TEST_F(VerifyPage, UnansweredLookupClearsThePageWithTheReason) {
    openEntryOnSport();
    struct Case {
        fake::Answer answer;
        const char *text;
    };
    // An error shows the server's own text. An answer without rows is no error, so the page
    // supplies its own wording.
    const Case cases[] = {{fake::Answer::error(-5, "运动员未报名该项目"), "运动员未报名该项目"},
                          {fake::Answer::rows("[]"), "未找到该运动员的验证信息！"}};
    for (const Case &c : cases) {
        // Sounds add up over the test, so each case starts from an empty list.
        sounds.played.clear();
        answerLookup(c.answer);
        form->edtSearchNo->setText("#DS001");
        form->edtSearchNoKeyUp();
        EXPECT_EQ(form->lbErrorMsg->text(), QString::fromUtf8(c.text));
        EXPECT_FALSE(form->lbErrorMsg->isHidden());
        EXPECT_EQ(outcomeColour(), Crimson);
        EXPECT_EQ(outcomeSounds(), QStringList({"no1.wav", "no1.wav"}));
        // A failed lookup must leave no athlete id behind, or a later confirmation could be logged
        // for the athlete shown before.
        EXPECT_TRUE(form->VerifyAthleteID.isEmpty());
        EXPECT_FALSE(form->btnMatchFinger->isEnabled());
    }
}

TEST_F(VerifyPage, BoneAgeSuccessDrawsTheNumberOrLogsWithNumberingOff) {
    struct Case {
        const char *what;
        bool numberingOff;
        fake::Answer draw;
        const char *finger;
        const char *text, *number;
        QRgb colour;
    };
    // A drawn number is padded to four digits, "7" giving 0007, while the longer 12345 is shown
    // uncut. If the draw is refused, the identity still counts as verified, but the text gives the
    // reason in crimson and XXXX replaces the number. With numbering off, XXXX appears in green.
    const Case cases[] = {
        {"number drawn", false, fake::Answer::rows(R"([{"no":"7"}])", 1), "右手食指",
         "指纹比对成功！", "0007", Green},
        {"manual draws", false, fake::Answer::rows(R"([{"no":"12345"}])", 1), "⊙", "证件核验通过！",
         "12345", Green},
        {"draw refused", false, fake::Answer::error(-3, "序号已满"), "右手食指",
         "身份验证成功，但序号已满", "XXXX", Crimson},
        {"numbering off", true, fake::Answer::rows("[]", 1), "右手食指", "指纹比对成功！", "XXXX",
         Green},
    };
    // Opened once for all cases, so each case also shows that the result of the previous one does
    // not linger.
    form->OpenBoneAgeVerification();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        server.on("APP_Athlete_Set_Flags", c.draw);
        form->chkDisableBoneageNo->setChecked(c.numberingOff);
        form->edtSearchNo->setText("#DS001");
        // Every case needs a lookup of its own, since a success ends the check of the athlete
        // found before.
        form->edtSearchNoKeyUp();
        server.clear();
        // Enters where the fingerprint module's match would arrive, so no module event is needed.
        // The finger ⊙ switches the text to 证件核验通过！.
        form->FingerVerifySucceeded(0, "A1", QString::fromUtf8(c.finger));
        EXPECT_EQ(form->lbErrorMsg->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(form->lbBoneageNo->text(), c.number);
        EXPECT_EQ(outcomeColour(), c.colour);
        const auto drawn = fake::requestsOf(server, "APP_Athlete_Set_Flags");
        const auto logged = bodies("Interface_Athlete_Flags_Function");
        // With numbering off, the ordinary verification log replaces the draw. It names the group
        // but no game, as the bone-age check has none.
        if (c.numberingOff) {
            EXPECT_TRUE(drawn.empty());
            ASSERT_EQ(logged.size(), 1u);
            EXPECT_EQ(logged[0].at("groupno"), "3") << "the group, also with numbering off";
            EXPECT_EQ(logged[0].count("gameid"), 0u);
            continue;
        }
        // The draw carries the finger and the verifytype itself and takes the place of the log
        // entry, so one confirmation causes one request and not two.
        EXPECT_TRUE(logged.empty());
        ASSERT_EQ(drawn.size(), 1u);
        // S1 travels in the suffix of the request, and the body has no mstaffid.
        EXPECT_EQ(drawn[0].suffix.back(), "S1");
        EXPECT_EQ(fake::bodyKeys(drawn[0]),
                  QStringList({"orgid", "athleteid", "groupno", "verifytype", "finger", "idcardno",
                               "functype", "remark", "functionpass"}));
        EXPECT_EQ(drawn[0].member("finger"), c.finger);
    }
}

TEST_F(VerifyPage, FifthFingerprintFailureOffersTheManualRoad) {
    openEntryOnSport();
    putCard("王五", "110101201001010011");
    readCard();
    // Failures 1 to 4 keep the manual button hidden; the fifth shows it.
    for (int failure = 1; failure <= 5; ++failure) {
        dm->FingerMatchFailCallback(QStringLiteral("A1"), QStringLiteral("右手食指"));
        EXPECT_EQ(form->btnVerifyOK->isHidden(), failure < 5) << failure;
    }
    const auto logged = bodies("Interface_Athlete_Flags_Function", "verifyfail");
    ASSERT_EQ(logged.size(), 5u);
    // The callback names 右手食指, but a failure is logged with an empty finger.
    EXPECT_EQ(logged[0].at("finger"), "");
    EXPECT_EQ(logged[0].at("functype"), "32");
    EXPECT_EQ(logged[0].at("verifymode"), "1");
    EXPECT_EQ(form->lbErrorMsg->text(), "指纹比对失败！");
    EXPECT_EQ(outcomeColour(), Crimson);
    EXPECT_TRUE(outcomeSounds().isEmpty()) << "the module's window has told the user";
    EXPECT_TRUE(form->btnMatchFinger->isEnabled()) << "a failure leaves the roads open";
    // The sign ⊙ instead of a finger name selects the wording for a manual check, as it does for a
    // success.
    form->FingerVerifyFailed(0, "A1", "⊙");
    EXPECT_EQ(form->lbErrorMsg->text(), "证件核验失败！");

    // A new lookup counts afresh.
    putCard("王五", "110101201001010011");
    readCard();
    // Without this reset, a new athlete would inherit the failures of the last one and be offered
    // the manual road too early.
    EXPECT_EQ(form->FingerFailCount, 0);
    EXPECT_TRUE(form->btnVerifyOK->isHidden());
}

TEST_F(VerifyPage, FaceRoadsCompareWithTheirPhotoAndNeverWithoutOne) {
    // Preferred: the registered photo, which this athlete does not have.
    answerLookupRow(athleteRow({{"photo", ""}}));
    openEntryOnSport();
    // Chosen before the card is read, because the lookup starts the preferred road at once.
    form->rbFirstPhoto->setChecked(true);
    putCard("王五", "110101201001010011");
    readCard();
    EXPECT_EQ(form->lbErrorMsg->text(), "无可比对的照片");
    EXPECT_EQ(outcomeColour(), Crimson);
    EXPECT_FALSE(form->frmFaceMatch->IsFaceMatchActive());
    // A missing photo must not leave the page waiting: without a comparison no answer would ever
    // end the check.
    EXPECT_FALSE(form->ConfirmInProgress);
    // With the photo preferred, the fingerprint module is not even loaded.
    EXPECT_EQ(fingerCalls(), QStringList{"<not loaded>"});

    // Against the ID-card photo: a failed comparison is logged and offers the manual road,
    // then a match is logged as a success.
    face.answerWith(
        {R"({"error_code":0,"result":{"score":40}})", R"({"error_code":0,"result":{"score":92}})"});
    // Starts the comparison with the ID-card photo by hand. The two queued answers are used in
    // order: a score of 40 fails, and 92 matches.
    form->btnMatchFace1Click();
    EXPECT_TRUE(form->frmFaceMatch->IsFaceMatchActive());
    EXPECT_TRUE(form->ConfirmInProgress);
    EXPECT_FALSE(form->plFaceMatch->isHidden());
    // Feeds camera frames until both outcomes are logged. The limit of 40 ends the loop if a
    // comparison never comes, and the count below then fails.
    for (int frame = 0; frame < 40 && bodies("Interface_Athlete_Flags_Function").size() < 2;
         ++frame)
        camera->last()->deliverFrame();
    const auto logged = bodies("Interface_Athlete_Flags_Function");
    ASSERT_EQ(logged.size(), 2u);
    // The failed comparison is logged but does not stop the road; later frames are compared until
    // one matches.
    EXPECT_EQ(logged[0].at("functitle"), "verifyfail");
    EXPECT_EQ(logged[0].at("verifymode"), "8");
    EXPECT_EQ(logged[0].at("finger"), "");
    EXPECT_EQ(logged[1].at("functitle"), "verifyok");
    EXPECT_EQ(logged[1].at("finger"), "身份证人脸识别");
    EXPECT_EQ(logged[1].at("verifymode"), "8");
    EXPECT_EQ(form->lbErrorMsg->text(), "身份证人脸识别成功！");
    // Nothing clears the list in this test, so it also holds the sounds from before the match;
    // pass.wav comes last.
    EXPECT_EQ(outcomeSounds(), QStringList({"no1.wav", "no1.wav", "pass.wav"}));
    EXPECT_EQ(face.comparisons().size(), 2u);
    EXPECT_FALSE(form->ConfirmInProgress);
}

TEST_F(VerifyPage, ReportsAskForASportOrFullPowerFirst) {
    form->OpenEntryVerification();
    form->pmVerify_ReportPopup();
    // The entry check hides the menu for bone-age numbers, yet its handler is called below,
    // because it checks the user's power itself.
    EXPECT_FALSE(form->mBoneageNo->isVisible());
    form->mVerifyLog_TodayClick();
    EXPECT_EQ(dialogs->messages(), QStringList{"请先选择验证项目！"});
    dm->UserPower = 6;
    form->mBoneageNoTodayClick();
    ASSERT_FALSE(dialogs->messages().isEmpty());
    // Messages add up, so the refusal is the last one, after the request for a sport.
    EXPECT_EQ(dialogs->messages().last(), "无此报表权限！") << "in the entry check as well";
    EXPECT_TRUE(reportCalls("Standard_AthleteList_Report").isEmpty());

    // Index 0 is 田径, which has to appear in the report title below.
    form->cmbSport_Athlete->setCurrentIndex(0);
    form->cmbSport_AthleteClosePopup();
    form->mVerifyLog_TodayClick();
    const QStringList tables = reportCalls("StandardCommonTable");
    ASSERT_EQ(tables.size(), 1);
    // The same day must appear twice, as the filter on VerifyTime and in the heading, or the table
    // would carry the wrong date.
    EXPECT_TRUE(tables[0].contains("left(a.VerifyTime,10)='2026-05-02'"))
        << tables[0].toStdString();
    EXPECT_TRUE(tables[0].contains(",运动会运动员参赛资格验证记录【田径】,2026-05-02,,0,1,40"))
        << tables[0].toStdString();

    // Power 9 opens the report that power 6 was refused.
    dm->UserPower = 9;
    form->mBoneageNoTodayClick();
    const QStringList numbers = reportCalls("Standard_AthleteList_Report");
    ASSERT_EQ(numbers.size(), 1);
    // This list filters on the time of the bone-age number, not on VerifyTime as the log above
    // does.
    EXPECT_TRUE(numbers[0].contains("left(b.BoneAgeTime,10)='2026-05-02'"))
        << numbers[0].toStdString();
    // The title is put together from the year and the name of the organisation.
    EXPECT_TRUE(numbers[0].endsWith(",2026年度测试局青少年运动员参赛年龄采集序号对照表,4,33,)"))
        << numbers[0].toStdString();
}

} // namespace
