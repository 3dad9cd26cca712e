// The judge pages: duties restricted to the user's own sports up to power 9, the duty and score
// checks, the judge games of recent years with their setters, the import of a competition's
// sports behind its confirmation, and the period copies.

#include "Found.h"
#include "JudgeParaRules.h"
#include "NullableDateEdit.h"
#include "RegistrationFixture.h"
#include "UserInput.h"
#include "platform/Clock.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

using namespace paramstest;

// Sets up one judge game, id 5, that the list query and the detail request agree on. Two fake
// servers matter here: org and platform record their requests separately, and the tests check
// which of them receives an operation as well as what it carries.
class JudgePages : public RegistrationFixture {
protected:
    void SetUp() override {
        RegistrationFixture::SetUp();
        answerJudgeLookups();
        answerSql(JudgeRules::JudgeGameFields,
                  R"([{"OrgID":"DEV001","JudgeGameID":"5","GameName":"市运会","SportEnroll":"田径",
                       "GameClass":"市级比赛","GameClassID":"2"}])");
        org.on("Interface_Org_Para_Function", "judgegameinfo",
               fake::Answer::rows(R"([{"JudgeGameID":"5","GameName":"市运会","EntryMode":"2",
                                       "NeedApprove":"7","StartTime":"2026-08-08"}])"));
    }
    // Gives the latest SQL statement that mentions the table, or an empty string when there is
    // none. Taking the last one matters because pages are opened several times within a test.
    QString lastListQuery(const char *table) {
        const QStringList found = statements(org).filter(QLatin1String(table));
        return found.isEmpty() ? QString() : found.last();
    }

    // Holds the day at 18 December 2026, the date behind the EnrollYear limits of 2026 and 2025
    // expected below.
    platform::ManualClock clock{QDateTime(QDate(2026, 12, 18), QTime(9, 0))};
};

TEST_F(JudgePages, DutiesOfOwnSportsUpToPower9AndTheirChecks) {
    answerSql("Counts", R"([{"Counts":"2"}])");
    open(2);
    form->btnJudgeDutyClick();
    EXPECT_TRUE(lastListQuery("Info_Judge_Duty").contains("SportEnroll in (select"));
    EXPECT_EQ(texts(form->ListDutys), QStringList{QStringLiteral("田径-发令员")});
    // Raising the power by hand and opening the page again shows the other side of the limit: at
    // 10 the sub-select on the user's own sports disappears from the query.
    dm->UserPower = 10;
    form->btnJudgeDutyClick();
    EXPECT_FALSE(lastListQuery("Info_Judge_Duty").contains("SportEnroll in"));

    form->edtDutyName->setText("  ");
    form->btnAddDutyClick();
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.messages().last(), QStringLiteral("请输入岗位名称"));
    // No duty has been picked yet, so the score button must refuse; the list is filled but has no
    // selection that counts.
    form->btnDutyScoreClick();
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.messages().last(), QStringLiteral("请先选择裁判岗位！"));

    org.on("Interface_Org_Para_Function", "dutyscore",
           fake::Answer::rows(
               R"([{"orgid":"DEV001","sportname":"田径","dutyid":"3","dutyname":"发令员",
                                   "gameclassid":"2","gameclass":"市级比赛","score":"3"}])"));
    form->ListDutys->setCurrentRow(0);
    ASSERT_GT(form->ListDutys->count(), 0);
    form->ListDutysItemClick(form->ListDutys->Row(0));
    EXPECT_EQ(form->lbDutySelected->text(), QStringLiteral("当前岗位名称:发令员"));
    ASSERT_EQ(details(form->ListDutyScores), QStringList{QStringLiteral("市级比赛 赛事计 3 分")});
    ASSERT_GT(operations(org, "dutyscore").size(), 0u);
    EXPECT_EQ(member(operations(org, "dutyscore")[0], "dutyid"), "3");
    dialogs.nextAnswer(platform::Dialogs::Yes);
    form->ListDutyScoresButtonClick(form->ListDutyScores->Row(0));
    // Scores are read from org with dutyscore but changed on platform with judgedutyscore.
    // Removing one is not a separate operation: the row's class is sent with a score of 0.
    const auto removed = operations(platform, "judgedutyscore");
    ASSERT_EQ(removed.size(), 1u) << shown();
    EXPECT_EQ(member(removed[0], "gameclassid"), "2");
    EXPECT_EQ(member(removed[0], "score"), "0");
}

TEST_F(JudgePages, RecentJudgeGamesAndTheirSetters) {
    answerSql("Counts", R"([{"Counts":"2"}])"); // power 9 still sees every judge game
    open(2);
    EXPECT_EQ(form->Control_OrgInfo->currentWidget(), form->tabJudgeGames);
    QString list = lastListQuery("Info_Games_Judge");
    // Without a sport chosen the list covers the current year only. Choosing one widens it by a
    // year, so the same clock gives 2026 here and 2025 in the query after the popup closes.
    EXPECT_TRUE(list.contains("a.EnrollYear>=2026")) << list.toStdString();
    EXPECT_FALSE(list.contains("SportEnroll in"));
    EXPECT_EQ(texts(form->ListJudgeGames), QStringList{QStringLiteral("市运会【市级比赛】-田径")});
    form->cmbSports_Judge->setCurrentIndex(0);
    form->cmbSports_JudgeClosePopup();
    list = lastListQuery("Info_Games_Judge");
    EXPECT_TRUE(list.contains(QStringLiteral("a.SportEnroll='田径' and a.EnrollYear>=2025")));

    // No game shown (the panel opens with the first game): a text is kept, a choice refused.
    form->plJudgeGameInfo->setEnabled(true);
    focus(form->edtJudgeGameAddress, QEvent::FocusIn);
    typeText(form->edtJudgeGameAddress, QStringLiteral("体育中心"));
    focus(form->edtJudgeGameAddress, QEvent::FocusOut);
    // The text is neither sent nor thrown away: the dirty flag stays up, whereas the combo box
    // below answers at once with a message.
    EXPECT_TRUE(form->EditDirty);
    form->cmbEntryMode->setCurrentIndex(1);
    Q_EMIT form->cmbEntryMode->activated(1);
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.messages().last(), QStringLiteral("请先选择执裁赛事！"));
    // Both servers are checked because setjudgegame can go to either, depending on the field.
    EXPECT_TRUE(operations(platform, "setjudgegame").empty());
    EXPECT_TRUE(operations(org, "setjudgegame").empty());

    ASSERT_GT(form->ListJudgeGames->count(), 0);
    form->ListJudgeGamesItemClick(form->ListJudgeGames->Row(0));
    EXPECT_EQ(form->lbJudgeNameSelected->text(), QStringLiteral("当前赛事名称:市运会"));
    EXPECT_EQ(form->edtJudgeGameID->text(), "5");
    EXPECT_EQ(form->edtJudgeStartTime->Text(), "2026-08-08");
    EXPECT_EQ(form->cmbEntryMode->currentIndex(), 2);
    // An unknown code leaves the box without a selection instead of falling back to the first
    // item, which would show a choice the record does not hold.
    EXPECT_EQ(form->cmbNeedApprove->currentIndex(), -1) << "7 is no choice";
    EXPECT_TRUE(form->plJudgeGameInfo->isEnabled());

    form->edtJudgeEndTime->ShowPopup();
    // Picking a day through the calendar's clicked signal is enough to send the date; no focus
    // events are needed as they are for the text boxes.
    Q_EMIT arena::test::found(form->edtJudgeEndTime->findChild<QCalendarWidget *>(),
                              "the judge game end date's calendar")
        ->clicked(QDate(2026, 8, 15));
    focus(form->cmbNeedApprove, QEvent::FocusIn);
    form->cmbNeedApprove->setCurrentIndex(1);
    Q_EMIT form->cmbNeedApprove->activated(1);
    const auto dates = operations(platform, "setjudgegame");
    // The end date goes to platform and the approval choice to org, one request each. The counts
    // also show that the address typed before a game was selected is not sent afterwards.
    ASSERT_EQ(dates.size(), 1u) << shown();
    EXPECT_EQ(member(dates[0], "fieldname"), "EndTime");
    EXPECT_EQ(member(dates[0], "fieldvalue"), "2026-08-15");
    EXPECT_EQ(member(dates[0], "gameid"), "5");
    const auto choices = operations(org, "setjudgegame");
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_EQ(member(choices[0], "fieldname"), "NeedApprove");
    EXPECT_EQ(member(choices[0], "fieldvalue"), "1");

    platform.on("Interface_Org_Para_Function", "syncjudgeentry", fake::Answer::rows("[]"));
    form->mEntryDateClick();
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.messages().last(), QStringLiteral("推荐时间已同步。"));
    ASSERT_GT(operations(platform, "syncjudgeentry").size(), 0u);
    EXPECT_EQ(fake::bodyKeys(operations(platform, "syncjudgeentry")[0]).join(','),
              "orgid,gameid,mstaffid,functype,functionpass,functitle");
}

TEST_F(JudgePages, ImportingACompetitionsSportsAsksWithTheCountAndGoesOnPastAFailure) {
    // The two rows differ where the import has to decide: the first has a sport name unlike its
    // enrol name, the second has equal names and a class of its own.
    org.on("Interface_Game_Para_Function", "gamesportlist", fake::Answer::rows(R"([
        {"sportenroll":"田径","sportname":"田径径赛","gamename":"锦标赛A","gameclass":"省级比赛"},
        {"sportenroll":"游泳","sportname":"游泳","gamename":"锦标赛B","gameclass":"市级比赛"}])"));
    // Refusing only 锦标赛A, the first row, makes the second request proof that the import carries on
    // after a failure.
    handle(org, "newjudgegame", [](const fake::Received &r) {
        return r.member("gamename") == "锦标赛A" ? fake::Answer::error(-4, "赛事已存在")
                                                 : fake::Answer::rows("[]");
    });
    open(2);
    form->btnCopyFromGameClick();
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.messages().last(), QStringLiteral("请输入赛事年份"));
    form->edtGame_Year->setText("2026");
    form->edtGame_Type->setText(QStringLiteral("锦标赛"));
    form->edtGame_Sport->setText(QStringLiteral("径"));
    dialogs.nextAnswer(platform::Dialogs::No);
    form->btnCopyFromGameClick();
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.messages().last(),
              QStringLiteral("已发现2条匹配的赛事项目信息。\r\r是否确实要复制为执裁赛事？"));
    EXPECT_TRUE(operations(org, "newjudgegame").empty());
    // The search has already run although the user said No, since its row count has to appear in
    // the question.
    ASSERT_GT(sent("Interface_Game_Para_Function", "gamesportlist").size(), 0u);
    EXPECT_EQ(member(sent("Interface_Game_Para_Function", "gamesportlist")[0], "addon"),
              QStringLiteral("sportname like '%径%' escape '\\'"));

    dialogs.nextAnswer(platform::Dialogs::Yes);
    form->btnCopyFromGameClick();
    const auto imported = operations(org, "newjudgegame");
    ASSERT_EQ(imported.size(), 2u) << shown();
    // Enrol name and sport name are joined with a bar when they differ, giving 田径|田径径赛. When they
    // are equal the name is sent once, as for 游泳.
    EXPECT_EQ(member(imported[0], "sportname"), QStringLiteral("田径|田径径赛"));
    EXPECT_EQ(member(imported[1], "sportname"), QStringLiteral("游泳"));
    EXPECT_EQ(member(imported[1], "gameclass"), QStringLiteral("省级比赛")) << "the first row's";
    EXPECT_EQ(member(imported[1], "fromgamename"), QStringLiteral("锦标赛B"));
    // The refusal is looked for among all messages, since the import continues and it need not be
    // the last one.
    EXPECT_TRUE(dialogs.messages().contains(QStringLiteral("赛事已存在")));
    // The judge game list is then filtered by the sport text as typed, with an exact match on 径,
    // where the search itself matched any name containing it.
    EXPECT_TRUE(lastListQuery("Info_Games_Judge").contains(QStringLiteral("a.SportEnroll='径'")));

    org.on("Interface_Game_Para_Function", "gamesportlist", fake::Answer::rows("[]"));
    // An empty result still asks the question, with a count of 0. Saying Yes then sends nothing,
    // so the total stays at the two requests of the earlier import.
    dialogs.nextAnswer(platform::Dialogs::Yes);
    form->btnCopyFromGameClick();
    EXPECT_TRUE(dialogs.messages().contains(
        QStringLiteral("已发现0条匹配的赛事项目信息。\r\r是否确实要复制为执裁赛事？")));
    EXPECT_EQ(operations(org, "newjudgegame").size(), 2u);
}

} // namespace
