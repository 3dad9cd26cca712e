// The card data kept with an athlete, and the face comparison over the fake face service.

#include "DevicesFixture.h"

#include "FakeFaceService.h"
#include "IdCardData.h"

using namespace devicestest;

namespace {

// AthleteID and MissCount are left unset, so a test that finds them filled knows the call or the
// test itself did it. Photo holds raw bytes, not base64; the data module encodes them when sending
// and decodes them when loading.
IDCardDataStru readCard() {
    IDCardDataStru card;
    card.Name = QStringLiteral("张三");
    card.Gender = QStringLiteral("男");
    card.Nation = QStringLiteral("汉");
    card.BirthDay = "20080101";
    card.Address = QStringLiteral("北京市东城区");
    card.IDNumber = "11010120080101001X";
    card.IssuingOffice = QStringLiteral("东城分局");
    card.Validity = "20200101-20300101";
    card.Photo = "JPEGBYTES";
    return card;
}

class CardData : public DevicesFixture {};

// Saving and registering go to the same server function and are told apart by functitle
// "idcardsave" and functype "10". QStringList equality compares order as well as content, so
// moving a key fails the test just as a missing one does.
TEST_F(CardData, StoreAndRegisterSendTheServersKeys) {
    org.on("Interface_Athlete_Info_Function", fake::Answer::rows(R"([{"athleteid":"A77"}])"));
    IDCardDataStru card = readCard();
    ASSERT_EQ(dm->SaveIDCardInfo(card, 11, "A5", 0), 0);
    ASSERT_FALSE(requestsOf(org, "Interface_Athlete_Info_Function").empty());
    fake::Received r = requestsOf(org, "Interface_Athlete_Info_Function").back();
    EXPECT_EQ(bodyKeys(r), QStringList({"orgid", "userid", "mstaffid", "athleteid", "name",
                                        "idcard", "birthday", "nation", "gender", "org", "term",
                                        "adress", "photo", "functionpass", "functitle"}));
    // The key is spelt "adress" in both requests, and the server reads it under that name, so the
    // spelling must stay.
    EXPECT_EQ(r.member("adress"), "北京市东城区");
    EXPECT_EQ(r.member("photo"), "SlBFR0JZVEVT");
    EXPECT_EQ(r.functitle, "idcardsave");

    QString newId;
    ASSERT_EQ(dm->RegisterAthleteFromCard(card, 11, "一中", "田径", newId), 0);
    // The new athlete's id from the answer row is handed back twice, in newId and in the card
    // itself, so a caller can go on with either one.
    EXPECT_EQ(newId, "A77");
    EXPECT_EQ(card.AthleteID, "A77");
    ASSERT_FALSE(requestsOf(org, "Interface_Athlete_Info_Function").empty());
    r = requestsOf(org, "Interface_Athlete_Info_Function").back();
    EXPECT_EQ(bodyKeys(r), QStringList({"orgid", "userid", "mstaffid", "type", "unit", "sport",
                                        "name", "idcard", "birthday", "nation", "gender", "org",
                                        "term", "adress", "photo", "functionpass", "functype"}));
    EXPECT_EQ(r.member("type"), "11");
    EXPECT_EQ(r.functype, "10");

    // Without a sport nothing is sent; an empty photo goes as an empty text.
    org.clear();
    // A sport of two blanks counts as no sport. The refusal shows a message and comes before any
    // request, which the cleared record proves.
    EXPECT_EQ(dm->RegisterAthleteFromCard(card, 11, "", "  ", newId), TDM::NoSport);
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.messages().last(), "需要明确注册项目！");
    EXPECT_TRUE(org.received().empty());
    card.Photo.clear();
    // The result is not checked here because the request is the point: the photo key is still
    // sent, with an empty value.
    dm->SaveIDCardInfo(card, 11, "A5", 0);
    ASSERT_FALSE(requestsOf(org, "Interface_Athlete_Info_Function").empty());
    EXPECT_EQ(requestsOf(org, "Interface_Athlete_Info_Function").back().member("photo"), "");
}

TEST_F(CardData, StoredCardIsReadWithItsPhoto) {
    org.on("Interface_Athlete_Info_Function", "idcardinfo",
           fake::Answer::rows(R"([{"athleteid":"A5","name":"张三","gender":"男","nation":"汉",)"
                              R"("birthday":"20080101","address":"北京","idcard":"110101",)"
                              R"("org":"东城分局","term":"20200101-20300101",)"
                              R"("photostr":"SlBFR0JZVEVT"}])"));
    IDCardDataStru card = readCard();
    // MissCount does not come from the server. Loading has to replace the card's stored fields,
    // such as the longer address from readCard, and yet leave this counter at 4.
    card.MissCount = 4;
    QString error;
    ASSERT_EQ(dm->LoadIDCardInfo("A5", card, error), 0);
    EXPECT_EQ(card.AthleteID, "A5");
    EXPECT_EQ(card.Address, "北京");
    EXPECT_EQ(card.Validity, "20200101-20300101");
    EXPECT_EQ(card.Photo, "JPEGBYTES");
    EXPECT_EQ(card.MissCount, 4);
    EXPECT_EQ(bodyKeys(org.last()), QStringList({"orgid", "userid", "mstaffid", "athleteid",
                                                 "functionpass", "functitle"}));

    // This replaces the earlier answer for the same functitle. The card still holds the data of
    // the successful load, so the empty name and photo below prove that a failed load wipes the
    // old athlete's data rather than leaving it on show.
    org.on("Interface_Athlete_Info_Function", "idcardinfo", fake::Answer::error(-99, "忙"));
    EXPECT_EQ(dm->LoadIDCardInfo("A5", card, error), -99);
    EXPECT_EQ(error, "忙");
    // The server's text reaches the caller both through the error argument and through the card's
    // StatusText.
    EXPECT_EQ(card.StatusText, "忙");
    EXPECT_TRUE(card.Name.isEmpty());
    EXPECT_TRUE(card.Photo.isEmpty());
}

class FaceComparison : public DevicesFixture {
protected:
    void SetUp() override {
        DevicesFixture::SetUp();
        // The face member is constructed before SetUp runs, so its address is already known here.
        // Without this override the comparisons would go to the configured host instead of the
        // fake.
        DeploymentSettings::setOverrideForTests("FaceApiHost", QString::fromStdString(face.url()));
        DeploymentSettings::setOverrideForTests("FaceApiKey", "TestClientIdOfTwentyFour");
        DeploymentSettings::setOverrideForTests("FaceSecretKey",
                                                "testsecret0123456789abcdefghijkl");
    }
    fake::FakeFaceService face;
};

TEST_F(FaceComparison, RequestForBothReferenceKinds) {
    ASSERT_EQ(dm->CompareFace("LIVE64", "CARD64", TDM::IDCardPhoto), 0);
    ASSERT_EQ(dm->CompareFace("LIVE64", "REG64", TDM::RegisteredPhoto), 0);
    const auto sent = face.comparisons();
    ASSERT_EQ(sent.size(), 2u);
    const auto object = [](const QString &image, const QString &type, const QString &liveness) {
        // The expected body is compared as text, so key order, spacing and the quoted "1" all
        // matter. The arg call with three strings fills the placeholders in one pass, so a percent
        // sign inside an image text would not be taken for a placeholder.
        return QStringLiteral(R"({"image":"%1","image_type":"BASE64","face_field":"face_token",)"
                              R"("max_face_num":"1","face_type":"%2","liveness_control":"%3"})")
            .arg(image, type, liveness);
    };
    // The live image comes first and the stored one second. The liveness argument applies to the
    // live image; the stored one is sent with "NONE" in both kinds.
    const auto pair = [&](const QString &live, const QString &stored, const QString &storedType,
                          const QString &liveness) {
        return u'[' + object(live, "LIVE", liveness) + u',' + object(stored, storedType, "NONE") +
               u']';
    };
    // An identity card photo is compared with type "IDCARD" and no liveness check, a registered
    // photo with type "LIVE" and a "NORMAL" check on the live image.
    EXPECT_EQ(qs(sent[0].body), pair("LIVE64", "CARD64", "IDCARD", "NONE"));
    EXPECT_EQ(qs(sent[1].body), pair("LIVE64", "REG64", "LIVE", "NORMAL"));
    // The token was fetched for the first comparison and kept for the next.
    EXPECT_EQ(face.tokenRequests(), 1);
    EXPECT_EQ(sent[0].token, "tok-1");
    EXPECT_EQ(sent[1].token, "tok-1");
    EXPECT_EQ(dm->FaceApiToken, "tok-1");
}

// The limit of 80 is inclusive, and the score may be a number or a numeric text: 80.0 and "80"
// match, 79.999 does not. A missing, empty or non-numeric score is no match but leaves the error
// code at 0. An answer without error_code is rejected with -2 even though its score is 99.
TEST_F(FaceComparison, AnswersMapToMatchOrNot) {
    struct Case {
        const char *answer;
        int result, code;
        const char *text;
    } cases[] = {
        {R"({"error_code":0,"result":{"score":80.0}})", 0, 0, ""},
        {R"({"error_code":0,"result":{"score":"80"}})", 0, 0, ""},
        {R"({"error_code":0,"result":{"score":79.999}})", -999, 0, ""},
        {R"({"error_code":0,"result":{"score":""}})", -999, 0, ""},
        {R"({"error_code":0,"result":{"score":"high"}})", -999, 0, ""},
        {R"({"error_code":0})", -999, 0, ""},
        {R"({"error_code":222202,"error_msg":"pic not has face"})", -999, 222202,
         "pic not has face"},
        {R"({"result":{"score":99}})", -999, -2, "无效的接口返回值！"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answer);
        face.answerWith({c.answer});
        EXPECT_EQ(dm->CompareFaceWithRegisteredPhoto("L", "R"), c.result);
        // The result is -999 for every kind of failure, so the last error code and text are what
        // separate a low score from a service error.
        EXPECT_EQ(dm->GetLastErrorCode(), c.code);
        EXPECT_EQ(dm->GetLastErrorText(), QString::fromUtf8(c.text));
    }
}

TEST_F(FaceComparison, RefusedTokenIsRenewedOnce) {
    // A token already in place is used without asking for a new one, so the first request goes out
    // with "expired". The 111 answer then causes one token request and one repeat of the
    // comparison, which succeeds with 91.
    dm->Func->FaceToken = "expired";
    face.answerWith({R"({"error_code":111,"error_msg":"Access token expired"})",
                     R"({"error_code":0,"result":{"score":91}})"});
    EXPECT_EQ(dm->CompareFaceWithIDCardPhoto("L", "C"), 0);
    auto sent = face.comparisons();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].token, "expired");
    EXPECT_EQ(sent[1].token, "tok-1");

    // A token refused again is not renewed a second time within one comparison.
    face.answerWith({R"({"error_code":110,"error_msg":"Access token invalid"})"});
    EXPECT_EQ(dm->CompareFaceWithIDCardPhoto("L", "C"), -999);
    // The fake's record runs on: two requests from the first comparison and two from this one make
    // 4. Each comparison renewed its token once, hence 2 token requests, and the second refusal
    // ends as error 110.
    EXPECT_EQ(face.comparisons().size(), 4u);
    EXPECT_EQ(face.tokenRequests(), 2);
    EXPECT_EQ(dm->GetLastErrorCode(), 110);
}

} // namespace
