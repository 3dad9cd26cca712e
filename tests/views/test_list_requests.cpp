// The list requests behind the forms' picking lists: server, function and body key order.

#include "ViewsFixture.h"

#include <functional>

namespace {

using namespace viewstest;

// Checks list requests from both ends: what a call on the data module puts on the wire, and what
// the caller reads back from the answer. Two fake servers, org and platform, record what reaches
// them, and each body is compared as one exact string, so a changed key order fails as surely as a
// changed value. The login made during set-up supplies the session values that open each body. For
// the answers, a server is told what to reply for a function and functitle pair before the call is
// made.
class ListRequests : public ViewsFixture {
protected:
    void SetUp() override {
        // GoogleTest calls just this override, so without the explicit call the fixture's own
        // set-up would be skipped, and the login has to come after it.
        ViewsFixture::SetUp();
        logIn();
    }
};

// Numbers travel as quoted text. An athlete type of -1 in GetAthleteSportList or 0 in
// GetDelegationList leaves the athletetype key out, whereas a game id of 0 and an empty school id
// are still sent.
TEST_F(ListRequests, EachSendsSessionKeysThenItsOwnThenFunctitle) {
    // The prefix ends in a comma and leaves the object open, so each row's own part completes the
    // JSON.
    const std::string session =
        R"({"orgid":"org9","userid":"u1","mstaffid":"s-u1","functionpass":"pass-u1",)";
    const struct {
        std::function<void(TDM &)> call;
        bool platformServer;
        const char *function;
        std::string body;
    } cases[] = {
        {[](TDM &d) { d.GetStaffGroupNo(); }, false, "Interface_Staff_Function",
         session + R"("staffid":"s-u1","functitle":"groupno"})"},
        {[](TDM &d) { d.GetSportsList(); }, false, "Interface_Org_Para_Function",
         session + R"("functitle":"sportslist"})"},
        {[](TDM &d) { d.GetAthleteSportList(-1, 0); }, false, "Interface_Athlete_Info_Function",
         session + R"("gameid":"0","schoolid":"","functitle":"sportlist"})"},
        {[](TDM &d) { d.GetAthleteSportListEx(1, 7, "sc1"); }, false,
         "Interface_Athlete_Info_Function",
         session + R"("gameid":"7","schoolid":"sc1","athletetype":"1","functitle":"sportlist"})"},
        {[](TDM &d) { d.GetDelegationList(21, 7); }, false, "Interface_Athlete_Info_Function",
         session + R"("gameid":"7","athletetype":"21","functitle":"delegationlist"})"},
        {[](TDM &d) { d.GetDelegationList(0, 0); }, false, "Interface_Athlete_Info_Function",
         session + R"("gameid":"0","functitle":"delegationlist"})"},
        {[](TDM &d) { d.GetSchoolList(""); }, false, "Interface_School_Function",
         session + R"("name":"","functitle":"schoollist"})"},
        {[](TDM &d) { d.GetPortalList("nationalitylist"); }, true,
         "Interface_Common_Function_Portal", session + R"("functitle":"nationalitylist"})"},
        {[](TDM &d) { d.GetCoachDelegationList(); }, false, "Interface_Coach_Function",
         session + R"("functitle":"delegationlist"})"},
        {[](TDM &d) { d.GetCoachSportList(); }, false, "Interface_Coach_Function",
         session + R"("functitle":"sportlist"})"},
        {[](TDM &d) { d.GetPhotoTitles(3); }, false, "Interface_Coach_Function",
         session + R"("stafftype":"3","functitle":"phototitles"})"},
        {[](TDM &d) { d.GetSchoolPowerList("sc1"); }, false, "Interface_School_Function",
         session + R"("schoolid":"sc1","functitle":"powerlist"})"},
        {[](TDM &d) { d.GetUserPowers(22); }, true, "Interface_Common_Function_Portal",
         session + R"("stafftype":"22","functitle":"userpowers"})"},
        {[](TDM &d) { d.GetResultDocument(7, "1", 3, 2, 1, 0); }, false, "Interface_Game_Info_Func",
         session + R"("gameid":"7","sportid":"1","scheduleid":"3","doctype":"2","mode":"0",)"
                   R"("returndoc":"1","functitle":"resultdoc"})"},
    };
    for (const auto &c : cases) {
        // Both records are emptied for each row, so the count of one below covers this call alone
        // and not the login or the row before.
        org.clear();
        platform.clear();
        c.call(*dm);
        const fake::FakeServer &server = c.platformServer ? platform : org;
        const fake::FakeServer &other = c.platformServer ? org : platform;
        // This has to be fatal: last() below needs a received request.
        ASSERT_EQ(server.received().size(), 1u) << c.function;
        // The second server is checked too, so a request sent to both would not pass.
        EXPECT_TRUE(other.received().empty()) << c.function;
        EXPECT_EQ(server.last().function, c.function);
        EXPECT_EQ(server.last().json, c.body) << c.function;
        EXPECT_TRUE(server.last().signatureOk);
    }
    EXPECT_EQ(workStarts, 0) << "no waiting panel for a list";
    EXPECT_TRUE(dialogs->messages().isEmpty()) << "a failed list says nothing";
}

TEST_F(ListRequests, AnswersLeaveTheirRowsAndTheGroupNumberReadsZeroWhenItCannot) {
    org.on("Interface_Athlete_Info_Function", "sportlist",
           fake::Answer::rows(R"([{"sportname":"田径"},{"sportname":"游泳"}])"));
    const auto answer = dm->GetAthleteSportList(1, 0);
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(dm->GetResultCount(answer), 2);
    // Rows count from zero, so row 1 is the second sport.
    EXPECT_EQ(dm->GetResultText(answer, 1, "sportname"), "游泳");

    org.on("Interface_Staff_Function", "groupno", fake::Answer::rows(R"([{"groupno":"3"}])"));
    EXPECT_EQ(dm->GetStaffGroupNo(), 3);
    // Registering the same pair again replaces the earlier answer. The number arrives as text: "3"
    // reads as 3, while "三" is no decimal number and reads as 0.
    org.on("Interface_Staff_Function", "groupno", fake::Answer::rows(R"([{"groupno":"三"}])"));
    EXPECT_EQ(dm->GetStaffGroupNo(), 0);
    // A refused request also gives 0, so the return value alone does not tell it from an
    // unreadable number; the server's text is kept as the last error.
    org.on("Interface_Staff_Function", "groupno", fake::Answer::error(-4, "无权限"));
    EXPECT_EQ(dm->GetStaffGroupNo(), 0);
    EXPECT_EQ(dm->GetLastErrorText(), "无权限");
}

} // namespace
