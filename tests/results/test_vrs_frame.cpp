// The request frame: refusals before anything is sent, the senders' own checks, and the error
// texts a caller reads afterwards.
#include "VrsTestBed.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vrstest;

namespace {
using Call = std::function<int(TSQLServerFunc &)>;

// The name becomes part of the generated test's name, so it must be unique in the table and hold
// letters, digits and underscores only.
struct FramedCase {
    const char *name;
    Call call;
};

// One operation of each framed family: arrangement, query, publishing, single result call.
const FramedCase kFramed[] = {
    {"DeleteSchedule", [](TSQLServerFunc &c) { return c.DeleteSchedule(3); }},
    {"GetJudgePower", [](TSQLServerFunc &c) { return c.GetJudgePower(QStringLiteral("J1")); }},
    {"GetEventStartlist", [](TSQLServerFunc &c) { return c.GetEventStartlist(1, 0, {}, {}, {}); }},
    {"GetSportEventnames", [](TSQLServerFunc &c) { return c.GetSportEventnames({}, {}); }},
    {"PublishEventRanklist", [](TSQLServerFunc &c) { return c.PublishEventRanklist(1, {}, {}); }},
    {"SetWindHeat", [](TSQLServerFunc &c) { return c.SetWindHeat(1, 1, QStringLiteral("+0.3")); }},
    {"GetPublishedReport",
     [](TSQLServerFunc &c) { return c.GetPublishedReport(1, 1, 0, {}, {}, {}); }},
};

// Each pairing of test and table entry gets its own bed with no session opened, so the refusals
// start from an untouched client.
class FrameTest : public ::testing::TestWithParam<FramedCase> {
protected:
    VrsTestBed bed;
};
} // namespace

TEST_P(FrameTest, WithoutOrganisationRefusesBeforeTheGame) {
    TSQLServerFunc &client = bed.client();
    // Neither organisation nor game is set here, yet the organisation's text must come back, which
    // shows that it is checked first. The code is also kept in ErrorCode.
    EXPECT_EQ(GetParam().call(client), -999);
    EXPECT_EQ(client.LastErrorText(), QStringLiteral("赛事机构未设置！"));
    EXPECT_EQ(client.ErrorCode, -999);
    EXPECT_TRUE(bed.sent().empty());
}

TEST_P(FrameTest, WithOrganisationButNoGameRefusesWithTheGameText) {
    TSQLServerFunc &client = bed.client();
    // Credentials with an organisation find its server but open no game.
    client.SetCredentials(QStringLiteral("1001"), QStringLiteral("u1"), QStringLiteral("s1"),
                          QStringLiteral("p1"));
    // These two preconditions make sure the refusal below comes from the missing game. Setting
    // credentials may itself have sent requests, which is why the record is cleared before the
    // call.
    ASSERT_TRUE(client.IsOrgSet());
    ASSERT_FALSE(client.IsGameSessionOpen());
    bed.clear();
    EXPECT_EQ(GetParam().call(client), -999);
    EXPECT_EQ(client.LastErrorText(), QStringLiteral("赛事未设置！"));
    EXPECT_TRUE(bed.sent().empty());
}

INSTANTIATE_TEST_SUITE_P(Operations, FrameTest, ::testing::ValuesIn(kFramed),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Senders, RefuseWithoutServerAndWithoutSession) {
    VrsTestBed bed;
    TSQLServerFunc &client = bed.client();
    const JsonValue body = JsonValue::object();
    const std::function<int()> senders[] = {
        [&] { return client.CallInfoFunc(body); },
        [&] { return client.CallArrangeFunc(body); },
        [&] { return client.CallArrangeFuncEx(body, true); },
        [&] { return client.CallByMode(body); },
    };
    for (const auto &send : senders) {
        EXPECT_EQ(send(), -999);
        EXPECT_EQ(client.LastErrorText(), QStringLiteral("服务器地址没有初始化！"));
    }
    // Unlike the operations above, the senders name the missing address first and then the missing
    // game; filling in the address moves all four from one text to the other. Nothing may reach
    // the server in either round.
    client.ServerAddress = QStringLiteral("127.0.0.1");
    for (const auto &send : senders) {
        EXPECT_EQ(send(), -999);
        EXPECT_EQ(client.LastErrorText(), QStringLiteral("赛事未设置！"));
    }
    EXPECT_TRUE(bed.server().received().empty());
}

TEST(Senders, CallByModeFollowsTheWorkMode) {
    VrsTestBed bed;
    bed.openSession();
    TSQLServerFunc &client = bed.client();
    // Both services answer, so a body sent to the wrong one would still succeed; the function name
    // recorded below is what tells them apart.
    bed.server().on("Interface_VRS_Info_Func", fake::Answer::rows("[]"));
    bed.server().on("Interface_VRS_Arrange_Func", fake::Answer::rows("[]"));
    JsonValue body = JsonValue::object();
    body.add(QStringLiteral("functitle"), QStringLiteral("x"));
    // Mode 0 goes to the info service, 1 and 2 to the arrangement service.
    const std::pair<int, const char *> cases[] = {{0, "Interface_VRS_Info_Func"},
                                                  {1, "Interface_VRS_Arrange_Func"},
                                                  {2, "Interface_VRS_Arrange_Func"}};
    for (const auto &[mode, function] : cases) {
        bed.clear();
        client.SetArrangeMode(mode);
        EXPECT_EQ(client.CallByMode(body), 0);
        ASSERT_EQ(bed.sent().size(), 1u);
        EXPECT_EQ(bed.sent()[0].function, function) << mode;
    }
}

TEST(Senders, ServerRefusalKeepsItsTextAndPositiveCodesAreSuccess) {
    VrsTestBed bed;
    bed.openSession();
    TSQLServerFunc &client = bed.client();
    bed.server().on("Interface_VRS_Arrange_Func", "get_matches_list",
                    fake::Answer::error(-7, "赛程不存在"));
    EXPECT_EQ(client.GetMatchesList(QString()), -7);
    EXPECT_EQ(client.LastErrorText(), QStringLiteral("赛程不存在"));

    fake::Answer notice = fake::Answer::rows(R"([{"matchname":"上午"}])");
    // A positive code counts as success: 3 is returned as 0, the rows are kept, and the message is
    // read through LastNoticeText. Negative codes such as -7 above pass unchanged, with their
    // message in LastErrorText.
    notice.ret = 3;
    notice.msg = "100米|200米";
    bed.server().on("Interface_VRS_Arrange_Func", "get_matches_list", notice);
    EXPECT_EQ(client.GetMatchesList(QString()), 0);
    EXPECT_EQ(client.LastNoticeText(), QStringLiteral("100米|200米"));
    EXPECT_EQ(client.RecordCount(), 1);
}

TEST(Construction, DefaultsAndKeysReachTheEngine) {
    VrsTestBed bed;
    TSQLServerFunc fresh;
    EXPECT_EQ(fresh.UserID, QStringLiteral("Tarveloc_Interface"));
    // StaffID starts as the engine's default identity hash, so both sides must agree on it without
    // any credentials set.
    EXPECT_EQ(fresh.StaffID, fresh.GetEngine()->GetDefaultIdentityHash());
    EXPECT_TRUE(fresh.FunctionPass.isEmpty());
    EXPECT_EQ(fresh.ServerPort, QStringLiteral("6818"));
    EXPECT_FALSE(fresh.IsGameSessionOpen());
    EXPECT_TRUE(fresh.InterfaceReady);
    EXPECT_FALSE(fresh.GetClientAddressText().isEmpty());
    // The setters must pass the keys on to the engine object; a client that merely kept its own
    // copy would fail here.
    fresh.SetSignKey(QStringLiteral("s"));
    fresh.SetCipherKey(QStringLiteral("c"));
    EXPECT_EQ(fresh.GetEngine()->SignKey, QStringLiteral("s"));
    EXPECT_EQ(fresh.GetEngine()->CipherKey, QStringLiteral("c"));
}
