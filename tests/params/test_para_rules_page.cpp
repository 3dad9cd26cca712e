// The rules page: opening it for one game or for the game list, choosing a game, and what a
// click on each level of the rule tree opens.

#include "ParamsFixture.h"

#include "NullableDateEdit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTreeWidget>

namespace {

using namespace paramstest;

// Opens the form in mode 3, either with the ID of a game, which is then loaded at once, or with 0,
// which lists the games and waits. The tests follow the choice from the list statement through the
// rulelist and gameinfo requests to the tree and its panels.
class RulesPage : public ParamsFixture {
protected:
    // Looks through all statements sent so far, not just the last one, since opening the page
    // sends others too. The part is read as Latin-1, so it has to be plain ASCII.
    bool sentSql(const char *part) const {
        const auto sql = sqlSent();
        return std::any_of(sql.begin(), sql.end(),
                           [part](const QString &s) { return s.contains(QLatin1String(part)); });
    }
};

TEST_F(RulesPage, OpenedForOneGameListsAndLoadsItWithoutTheNewGameStrip) {
    open(3, 7);
    EXPECT_EQ(form->lbFormTitle->text(), QStringLiteral("赛事竞赛规程设置"));
    EXPECT_TRUE(form->plNewGame->isHidden());
    EXPECT_TRUE(form->plGridButtons->isHidden());
    // The pending ID is back at 0 once the game has been taken over as CurrentGameID 7.
    EXPECT_EQ(dm->PendingRulesGameID, 0);
    EXPECT_TRUE(sentSql(" and GameID=7 and GameClass=0"));
    EXPECT_EQ(form->cmbGames->currentText(), QStringLiteral("市运会"));
    EXPECT_EQ(form->CurrentGameID, 7);
    ASSERT_EQ(sent("Interface_Game_Para_Function", "rulelist").size(), 1u);
    ASSERT_GT(form->treeGameInfo->topLevelItemCount(), 0);
    EXPECT_EQ(form->treeGameInfo->topLevelItem(0)->text(0), QStringLiteral("市运会【2项】"));
    EXPECT_FALSE(form->plGameInfo->isHidden());
    EXPECT_EQ(form->cmbSportEnroll->count(), 2);
    // The sports are there to choose from, but none is preselected: loading a game is not a choice
    // of a sport.
    EXPECT_EQ(form->cmbSportEnroll->currentIndex(), -1);
}

TEST_F(RulesPage, OpenedFromTheMenuListsRecentGamesAndWaitsForAChoice) {
    // Set before open, because the list is read while the page opens.
    gamesJson = R"([{"GameName":"市运会","GameID":"7"},{"GameName":"锦标赛","GameID":"8"}])";
    open(3, 0);
    EXPECT_FALSE(form->plNewGame->isHidden());
    EXPECT_TRUE(sentSql(" and EnrollYear>=2022 and GameClass=0"));
    EXPECT_EQ(form->cmbGames->count(), 2);
    // The index has to be -1. A preselected first game would look like a choice, and closing the
    // popup untouched could then load it.
    EXPECT_EQ(form->cmbGames->currentIndex(), -1);
    EXPECT_TRUE(sent("Interface_Game_Para_Function", "rulelist").empty());
    form->cmbGamesClosePopup(); // closed without a choice
    EXPECT_TRUE(sent("Interface_Game_Para_Function", "rulelist").empty());

    // Index 1 is the second row of the answer, so ID 8 has to reach both CurrentGameID and the
    // gameid of the request.
    form->cmbGames->setCurrentIndex(1);
    form->cmbGamesClosePopup();
    EXPECT_EQ(form->CurrentGameID, 8);
    EXPECT_EQ(form->CurrentGameName, QStringLiteral("锦标赛"));
    const auto info = sent("Interface_Game_Para_Function", "gameinfo");
    ASSERT_EQ(info.size(), 1u);
    EXPECT_EQ(fake::bodyKeys(info[0]),
              (QStringList{"functitle", "orgid", "userid", "mstaffid", "functionpass", "gameid"}));
    EXPECT_EQ(member(info[0], "gameid"), "8");
    EXPECT_EQ(sent("Interface_Game_Info_Func", "gamelogo").size(), 3u);
    EXPECT_TRUE(form->edtGroups->toPlainText().startsWith(QStringLiteral("【例如：甲组")));
}

TEST_F(RulesPage, TheGamePanelShowsTheStoredCodesFlagsAndAddresses) {
    open(3, 7);
    EXPECT_EQ(form->edtGameName->text(), QStringLiteral("市运会"));
    EXPECT_EQ(form->cmbGameType->currentText(), QStringLiteral("24-市级排名赛 "));
    EXPECT_EQ(form->cmbEntrySourceType->currentIndex(), 1); // code 28
    EXPECT_EQ(form->cmbEntryType->currentIndex(), 2);
    EXPECT_TRUE(form->chkStatus->isChecked()) << "Status 0: the game is closed";
    EXPECT_EQ(form->edtEntryFromGameID->text(), "");
    EXPECT_EQ(form->edtStartDate->Text(), "2026-08-08");
    EXPECT_EQ(form->edtFeeSolo->text(), "50");
    // The stored fee of 50 is shown all the same. Only the editing is locked.
    EXPECT_FALSE(form->edtFeeSolo->isEnabled()) << "fees wait for the fee switch";
    EXPECT_TRUE(form->chkRuleFlag->isChecked());
    EXPECT_TRUE(form->mRuleDelete->isEnabled());
    EXPECT_FALSE(form->mNoticeDelete->isEnabled());
    EXPECT_EQ(form->edtGame_Web_Staff->toPlainText(),
              QStringLiteral("https://127.0.0.1/entry?g=7&flag=staff"));
    for (QLabel *qr : {form->imgQRCode, form->imgQRCode2, form->imgQRCode3})
        EXPECT_FALSE(qr->pixmap().isNull());
    EXPECT_FALSE(form->plAddDelegation->isHidden()) << "mode 28 names its delegations freely";
    EXPECT_EQ(form->ScoreTypeList, QStringList{"0"});
    // Filling the widgets from the record changes them as typing would. After loading, none of the
    // three flags may be left set, or the untouched page would pass for one being edited.
    EXPECT_FALSE(form->EditEntered || form->EditDirty || form->Loading);
}

TEST_F(RulesPage, ClicksOpenTheLevelsPanelIdsAndCommands) {
    open(3, 7);
    ASSERT_GT(form->treeGameInfo->topLevelItemCount(), 0);
    QTreeWidgetItem *game = form->treeGameInfo->topLevelItem(0);
    ASSERT_GT(game->childCount(), 1);
    // The click handler works from the tree's current item, so the item has to be set first. Child
    // 1 is the second sport of the game and leads to sport ID 2.
    form->treeGameInfo->setCurrentItem(game->child(1));
    form->treeGameInfoClick();
    EXPECT_TRUE(form->plGameInfo->isHidden());
    EXPECT_FALSE(form->plSportInfo->isHidden());
    EXPECT_EQ(form->CurrentSportID, "2");
    EXPECT_EQ(form->CurrentSportEnroll, QStringLiteral("游泳"));
    EXPECT_EQ(form->CurrentGameType, 24);
    const auto info = sent("Interface_Game_Para_Function", "sportinfo");
    ASSERT_EQ(info.size(), 1u);
    EXPECT_EQ(fake::bodyKeys(info[0]), (QStringList{"functitle", "orgid", "userid", "mstaffid",
                                                    "functionpass", "gameid", "sportid"}));
    EXPECT_EQ(sent("Interface_Game_Info_Func", "sportlogo").size(), 1u);
    // The commands follow the level: a sport can be deleted but offers no rule import, and on the
    // game node below it is the other way round.
    EXPECT_TRUE(form->mSportDelete->isVisible());
    EXPECT_FALSE(form->mImportmSportRuleXml->isVisible());

    form->treeGameInfo->setCurrentItem(game);
    form->treeGameInfoClick();
    EXPECT_FALSE(form->plGameInfo->isHidden());
    // The sport ID has to be emptied on the way back up, or the page would still point at 游泳 while
    // showing the game.
    EXPECT_TRUE(form->CurrentSportID.isEmpty());
    EXPECT_TRUE(form->mImportmSportRuleXml->isVisible());
    EXPECT_FALSE(form->mSportDelete->isVisible());
    EXPECT_EQ(sent("Interface_Game_Para_Function", "gameinfo").size(), 1u)
        << "the game node shows the game loaded before";
}

TEST_F(RulesPage, TheSidePanelsCloseWhenTheMouseEntersTheTreeAndTheBoxScrollsBelowItsMinimum) {
    open(3, 7);
    // Shown first, so that the hidden state afterwards is the work of the mouse entering the tree
    // and not the state it started in.
    form->plRankScore->show();
    form->treeGameInfoMouseEnter();
    EXPECT_TRUE(form->plRankScore->isHidden());
    // The height has a lower bound of 840: a space of 600 still gives 840, so the box has to
    // scroll, while 900 is above the bound and is used as it is.
    EXPECT_EQ(TFrmPara::GameParaHeight(600), 840);
    EXPECT_EQ(TFrmPara::GameParaHeight(900), 900);
}

} // namespace
