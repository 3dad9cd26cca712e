// The sports of a game: adding, deleting, copying and publishing them, and the date commands
// of the tree's menu, against the fake server.

#include "Found.h"
#include "NoRecordAnswers.h"
#include "ParamsFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>

namespace {

using namespace paramstest;

// Every test here starts with one sport open, an empty record of requests and one Yes waiting for
// the first question. The tests call the form's handlers directly, then compare three things: what
// the fake server received, what the dialogs said and what the form holds as its current sport.
class Sports : public ParamsFixture {
protected:
    void SetUp() override {
        ParamsFixture::SetUp();
        openSport();
        // Drops the requests that opening the sport made, so a count such as one "rulelist" covers
        // only what the test itself did.
        org.clear();
        dialogs.nextAnswer(platform::Dialogs::Yes);
    }
    std::vector<fake::Received> game(const char *functitle) const {
        return sent("Interface_Game_Para_Function", functitle);
    }
};

TEST_F(Sports, AnAddedSportIsOpenedFromTheRebuiltTree) {
    // The answer carries only the id. The name expected in the tree further down therefore has to
    // come from the tree's own reading.
    org.on("Interface_Game_Para_Function", "newsport", fake::Answer::rows(R"([{"sportid":"2"}])"));
    form->cmbSportEnroll->setCurrentIndex(1);
    form->cmbSportEnrollClosePopup();
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.messages().last(),
              QStringLiteral("选择的竞赛项目是：游泳\r\r是否确定要添加该竞赛项目？"));
    const auto added = game("newsport");
    ASSERT_EQ(added.size(), 1u);
    // The lists are compared in order, so a key that moves fails the test just as a missing one
    // does.
    EXPECT_EQ(fake::bodyKeys(added[0]),
              (QStringList{"userid", "mstaffid", "orgid", "gameid", "sportenroll", "sportname",
                           "functionpass", "functitle"}));
    EXPECT_EQ(member(added[0], "sportname"), "");
    EXPECT_EQ(game("rulelist").size(), 1u);
    EXPECT_EQ(form->CurrentSportID, "2");
    EXPECT_EQ(
        arena::test::found(form->treeGameInfo->currentItem(), "the chosen rule tree node")->text(0),
        QStringLiteral("游泳 "));
    // Index -1 is Qt's "nothing chosen": a successful add empties the choice, while a failed one
    // leaves it standing.
    EXPECT_EQ(form->cmbSportEnroll->currentIndex(), -1);
}

// An added or copied sport that the answer does not name is a failure said as one: the open
// sport stays open and nothing is reopened for an id the server never gave.
TEST_F(Sports, AnAddOrCopyThatNamesNoSportOpensNothing) {
    // The copy needs one match here, or it would end at the search and never send "newsportfrom".
    org.on("Interface_Game_Para_Function", "gamesportlist",
           fake::Answer::rows(R"([{"sportid":"4","gameid":"5"}])"));
    form->edtSport_Year->setText("2025");
    form->edtSport_Type->setText(QStringLiteral("锦标赛"));
    for (const fake::NoRecordAnswer &a : fake::answersNamingNoRecord("sportid")) {
        SCOPED_TRACE(a.kind);
        org.on("Interface_Game_Para_Function", "newsport", a.answer);
        copyAnswer = [&a](const fake::Received &) { return a.answer; };
        // Only the record of requests is emptied. The answers set just above stay in force, and
        // the counts of one below hold for each turn separately.
        org.clear();
        const QString reported = QString::fromUtf8(a.reported);
        dialogs.nextAnswer(platform::Dialogs::Yes);
        form->cmbSportEnroll->setCurrentIndex(1);
        form->cmbSportEnrollClosePopup();
        ASSERT_EQ(game("newsport").size(), 1u);
        ASSERT_FALSE(dialogs.messages().isEmpty());
        EXPECT_EQ(dialogs.messages().last(), reported);
        EXPECT_EQ(form->cmbSportEnroll->currentIndex(), 1) << "the choice waits to be sent again";

        dialogs.nextAnswer(platform::Dialogs::Yes);
        form->btnCopySportClick();
        ASSERT_EQ(game("newsportfrom").size(), 1u);
        EXPECT_EQ(dialogs.messages().last(), reported);
        EXPECT_EQ(form->CurrentSportID, "1");
        // Checked after both the add and the copy, so neither of them read the tree again.
        EXPECT_TRUE(game("rulelist").empty());
        dialogs.nextAnswer(platform::Dialogs::Yes); // SetUp's answer, for the next turn
    }
}

// Deleting goes out as "setsport" with paratype "9". Afterwards no sport is current, but the
// game's panel is still shown.
TEST_F(Sports, ADeletedSportLeavesTheGameOpen) {
    form->mSportDeleteClick();
    const auto deleted = game("setsport");
    ASSERT_EQ(deleted.size(), 1u);
    EXPECT_EQ(member(deleted[0], "paratype"), "9");
    EXPECT_EQ(member(deleted[0], "fieldname"), "");
    EXPECT_TRUE(form->CurrentSportID.isEmpty());
    EXPECT_FALSE(form->plGameInfo->isHidden());

    org.clear();
    form->plSportInfoEntryDblClick(); // no sport open any more
    EXPECT_TRUE(org.received().empty());
}

// Walks the copy through its three endings in turn: no year typed, no match found, and three
// matches of which the second cannot be copied.
TEST_F(Sports, CopiesFindLiterallyAskWithTheCountAndShowWhatWasCopied) {
    form->btnCopySportClick();
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.messages().last(), QStringLiteral("请输入赛事年份"));
    form->edtSport_Year->setText("2025");
    form->edtSport_Type->setText(QStringLiteral("锦标赛"));
    // The typed percent sign must match itself. It reaches the server as \% between the two
    // wildcards, with the backslash declared as the escape character.
    form->edtSport_Name->setText(QStringLiteral("田径%"));
    org.on("Interface_Game_Para_Function", "gamesportlist", fake::Answer::rows("[]"));
    form->btnCopySportClick();
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.messages().last(), QStringLiteral("未发现匹配的赛事项目信息！"));
    ASSERT_GT(game("gamesportlist").size(), 0u);
    EXPECT_EQ(member(game("gamesportlist")[0], "addon"),
              QStringLiteral("sportname like '%田径\\%%' escape '\\'"));

    // The second of three fails: the first stays copied and shows, the failure is told.
    org.on("Interface_Game_Para_Function", "gamesportlist",
           fake::Answer::rows(R"([{"sportid":"4","gameid":"5"},{"sportid":"5","gameid":"5"},)"
                              R"({"sportid":"6","gameid":"5"}])"));
    // Counts the copy requests: the first is answered with sport 2, the second with an error. A
    // final value of 2 shows that the third match was never sent.
    int copies = 0;
    copyAnswer = [&copies](const fake::Received &) {
        return ++copies == 1 ? fake::Answer::rows(R"([{"sportid":"2"}])")
                             : fake::Answer::error(-7, "来源大项不存在");
    };
    dialogs.nextAnswer(platform::Dialogs::Yes);
    form->btnCopySportClick();
    EXPECT_EQ(copies, 2);
    // The question with the count comes second to last, because the failure is reported after it.
    EXPECT_EQ(dialogs.messages()[dialogs.messages().size() - 2],
              QStringLiteral("已发现3条匹配的赛事项目信息。\r\r是否确实要复制？"));
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.messages().last(), QStringLiteral("来源大项不存在"));
    EXPECT_EQ(form->CurrentSportID, "2");
    // One reading for the whole test: the two attempts that copied nothing did not touch the tree.
    EXPECT_EQ(game("rulelist").size(), 1u);
}

TEST_F(Sports, PublishingGoesByPathWithTheFreshPassword) {
    org.on("APP_VRS_Copy_EntryData", fake::Answer::rows("[]", 1));
    form->mSportToInfoClick();
    const auto published = fake::requestsOf(org, "APP_VRS_Copy_EntryData");
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published[0].bodyMode, 0);
    ASSERT_FALSE(published[0].suffix.empty());
    EXPECT_EQ(published[0].suffix.back(), "s1");
    // The parameters are compared as one text, which fixes their order and keeps numbers such as
    // the game's "7" quoted.
    EXPECT_EQ(published[0].json,
              R"({"orgid":"DEV001","gameid":"7","sportid":"1","functionpass":"p2"})");
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.messages().last(), QStringLiteral("导入完成！"));
}

TEST_F(Sports, DateCommandsWriteEverySportOfTheGameOrClearTheSportsOwn) {
    form->mSportEntryTimeClick();
    // The Yes from SetUp serves the first command; the second asks its own question and needs
    // another.
    dialogs.nextAnswer(platform::Dialogs::Yes);
    form->mClearEntryTimeClick();
    const std::vector<QString> sql = sqlSent();
    // Other statements may be among those sent, so only the ones that begin with "update" are
    // counted: one for each command.
    const auto written = std::count_if(sql.begin(), sql.end(),
                                       [](const QString &s) { return s.startsWith("update"); });
    EXPECT_EQ(written, 2);
    // No SportID in the condition: the date goes to every sport of game 7.
    EXPECT_NE(std::find(sql.begin(), sql.end(),
                        "update Info_Game_Sports set EntryStartDate='2026-06-01',EntryEndDate='' "
                        "where OrgID='DEV001' and GameID=7"),
              sql.end());
    // Here SportID='1' limits the clearing to the open sport, and both dates are emptied.
    EXPECT_NE(std::find(sql.begin(), sql.end(),
                        "update Info_Game_Sports set EntryStartDate='',EntryEndDate='' where "
                        "OrgID='DEV001' and GameID=7 and SportID='1'"),
              sql.end());
    EXPECT_EQ(game("rulelist").size(), 2u) << "the tree shows the new dates";
}

} // namespace
