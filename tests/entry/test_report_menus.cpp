// The entry page's report menus: which items of the sport menu each kind of user sees, and the
// report number, game, sport and test mode each print item hands to the report library.

#include "EntryFixture.h"
#include "EntryReportMenus.h"
#include "Found.h"
#include "ReportCalls.h"

#include <QMenu>

namespace {

using namespace entrytest;
using entrypage::SportMenuColumn;

// The visibility table as the menus are meant to be, one column a letter in the order A0, A1,
// B, C, D1, D0: y shown, n hidden, c shown for game types 8, 11 and 21, g for game type 48,
// u for game type 48 to a declaring unit of power 9 or more.
const struct {
    const char *item;
    // Six letters, picked by int(user.column), so their order rests on the order of the values in
    // SportMenuColumn. In "ggunnn", for example, a user of column B has index 2 and reads u.
    const char *cells;
} Expected[] = {
    {"mStaffEntryGo", "yyynny"},
    {"mGameStaff", "yyynny"},
    {"mDelegationEntryGo", "yyynnn"},
    {"mGameDelegationStaff", "yyynnn"},
    {"mEntryList", "yyynny"},
    {"mBreak3", "yyynnn"},
    {"mSheet_EntryAthleteList", "yyynnn"},
    {"mSheet_EntryList_Event", "yyynnn"},
    {"mSheet_EntryList_Event1", "yyynnn"},
    {"mSheet_EntryList_Event2", "yyynnn"},
    {"mSheet_EntryList_Delegation", "ynynnn"},
    {"mSheet_EntryList_Local", "ynynnn"},
    {"mSheet_EntryList_NonLocal", "ynynnn"},
    {"mBreak4", "ynnnnn"},
    {"mSportTotal", "nnnnnn"},
    {"mGameTotal", "ynnnnn"},
    {"mEntryTotalSimple", "ynnnnn"},
    {"mGameTotalEnd", "ynnnnn"},
    {"mGameTotalSimple", "ynnnnn"},
    {"mGameTotalStaff", "ynnnnn"},
    {"mGameTotalJudge", "ynnnnn"},
    {"mBreak5", "yncnnn"},
    {"mCardInfo_Athlete", "yncnnn"},
    {"mCardInfo_Staff", "yncnnn"},
    {"mCardInfo_Judge", "yncnnn"},
    {"mPhoto_Athelte", "yncnnn"},
    {"mPhoto_Staff", "yncnnn"},
    {"mPhoto_Judge", "yncnnn"},
    {"mCardInfo_Delegation", "cncnnn"},
    {"mPhoto_Delegation", "cncnnn"},
    {"mTotalGrade", "gggnnn"},
    {"mCardInfo_Position", "ggunnn"},
    {"mListPayment", "yynnnn"},
};

// Turns one letter of the table into shown or hidden for a given user and game. Any letter other
// than y, c, g and u reads as hidden, n among them.
bool expectedCell(char cell, int gameType, int userFlag, int power) {
    switch (cell) {
    case 'y':
        return true;
    case 'c':
        return gameType == 8 || gameType == 11 || gameType == 21;
    case 'g':
        return gameType == 48;
    case 'u':
        // All three conditions count. Kind 20 with game type 48 sees the item at power 9 but not
        // at 8, and kind 34, though it shares column B, does not see it at any power.
        return gameType == 48 && userFlag == 20 && power >= 9;
    default:
        return false;
    }
}

// Asks sportMenuVisibility directly, without a form or a menu: seven users, five game types and
// three powers make 105 combinations, and each is checked against every row of the table.
TEST(SportMenuMatrix, EveryItemShowsAsTheTableSaysForEachUserColumnAndGameType) {
    // A user of each column: kind, test mode.
    const struct {
        SportMenuColumn column;
        int userFlag, testMode;
    } users[] = {{SportMenuColumn::A0, 22, 0}, {SportMenuColumn::A1, 22, 1},
                 {SportMenuColumn::B, 20, 1},  {SportMenuColumn::B, 34, 0},
                 {SportMenuColumn::C, 23, 0},  {SportMenuColumn::D1, 27, 1},
                 {SportMenuColumn::D0, 27, 0}};
    for (const auto &user : users) {
        // The column claimed in the users table is checked first, since a user who falls into
        // another column would be compared with the wrong letters from here on.
        ASSERT_EQ(entrypage::sportMenuColumn(user.userFlag, user.testMode), user.column);
        // Type 1 is the plain game that none of the letters c, g and u singles out, so there only
        // the cells with y may show.
        for (const int gameType : {8, 11, 21, 48, 1})
            for (const int power : {5, 8, 9}) { // 8: one below the power the 'u' cells need
                const auto shown =
                    entrypage::sportMenuVisibility(user.column, gameType, user.userFlag, power);
                // Equal size together with the search for each expected name means that an item
                // added to the menu without a row in Expected fails here instead of going
                // unchecked.
                ASSERT_EQ(shown.size(), int(std::size(Expected)));
                for (const auto &[item, cells] : Expected) {
                    const auto found =
                        std::find_if(shown.begin(), shown.end(),
                                     [&](const auto &pair) { return pair.first == item; });
                    ASSERT_NE(found, shown.end()) << item;
                    EXPECT_EQ(found->second,
                              expectedCell(cells[int(user.column)], gameType, user.userFlag, power))
                        << item << " kind " << user.userFlag << " game type " << gameType
                        << " power " << power;
                }
            }
    }
}

// Gives the form a different value in each field a report call can carry, so that a recorded call
// tells where its numbers came from: 7 is the game, 31 the judge game.
class ReportMenus : public EntryForm {
protected:
    void SetUp() override {
        EntryForm::SetUp();
        dm->ReportModuleFolder = reportStandinFolder();
        form->GameID = 7;
        form->SportID = QStringLiteral("SP");
        form->TestMode = 1;
        form->JudgeGameID = 31;
        reportCalls(); // an earlier test's calls are not this one's
    }
    QAction *item(const char *name) { return arena::test::found(form->reportAction(name), name); }
};

// Items about the whole game hand over an empty sport although the form holds SP, as in
// (6,O1,7,,1) for mGameTotal. mJudgeEntryTotal takes the judge game 31 in place of 7, and test
// mode 0 although the form is in test mode 1.
TEST_F(ReportMenus, EachPrintItemHandsItsReportNumberGameSportAndTestMode) {
    const struct {
        const char *item;
        const char *calls;
    } cases[] = {
        {"mEntrySheet", "Standard_Report_Game(1,O1,7,SP,1)"},
        {"mEntryList", "Standard_Report_Game(2,O1,7,SP,1)"},
        {"mGameStaff", "Standard_Report_Game(3,O1,7,SP,1)"},
        {"mGameDelegationStaff", "Standard_Report_Game(4,O1,7,,1)"},
        {"mEntryTotalSimple", "Standard_Report_Game(5,O1,7,,1)"},
        {"mGameTotal", "Standard_Report_Game(6,O1,7,,1)"},
        {"mGameTotalSimple", "Standard_Report_Game(7,O1,7,,1)"},
        {"mGameTotalEnd", "Standard_Report_Game(8,O1,7,,1)"},
        {"mGameTotalStaff", "Standard_Report_Game(9,O1,7,,1)"},
        {"mSheet_EntryAthleteList", "Standard_Report_Game(12,O1,7,SP,1);ReportSaveToExcel()"},
        {"mSheet_EntryList_Event", "Standard_Report_Game(13,O1,7,SP,1);ReportSaveToExcel()"},
        {"mSheet_EntryList_Event1", "Standard_Report_Game(14,O1,7,SP,1);ReportSaveToExcel()"},
        {"mSheet_EntryList_Event2", "Standard_Report_Game(15,O1,7,SP,1);ReportSaveToExcel()"},
        {"mJudgeEntryTotal", "Standard_Report_Game(10,O1,31,,0)"},
        {"mSportTotal", ""},
    };
    for (const auto &c : cases) {
        item(c.item)->trigger();
        // The split keeps the order of the calls, so the save to Excel must come after its report.
        // Skipping empty parts makes the "" of mSportTotal an empty list, not a list of one empty
        // string.
        const QStringList expected = QString::fromUtf8(c.calls).split(u';', Qt::SkipEmptyParts);
        // reportCalls() empties the record as it returns it, so each case sees the calls of its
        // own item alone.
        EXPECT_EQ(reportCalls(), expected) << c.item;
    }
    // Without a judge game there is nothing to report on: the item must not reach the library at
    // all, not even with game 0.
    form->JudgeGameID = 0;
    item("mJudgeEntryTotal")->trigger();
    EXPECT_TRUE(reportCalls().isEmpty());
}

TEST_F(ReportMenus, TheServerRoadNeedsASportAndTheGameTotalIsForManagersOnly) {
    // The sport is checked before anything is sent, so the user gets the message and the server no
    // request.
    form->SportID.clear();
    item("mReport_GameTotal")->trigger();
    EXPECT_EQ(dialogs->messages(), QStringList{"需明确赛事项目"});
    EXPECT_TRUE(fake::requestsOf(org, "Interface_Report_Function").empty());

    form->SportID = QStringLiteral("SP");
    org.on("Interface_Report_Function", fake::Answer::rows(rows({{{"returndoc", "1"},
                                                                  {"doctype", "0"},
                                                                  {"title", "市运会运动员报名表"},
                                                                  {"content", "JVBERi0xLjQK"}}})));
    item("mReport_GameList")->trigger();
    const auto documents = fake::requestsOf(org, "Interface_Report_Function");
    ASSERT_EQ(documents.size(), 1u);
    EXPECT_EQ(member(documents[0], "gameid"), "7");
    EXPECT_EQ(member(documents[0], "sportid"), "SP");
    ASSERT_EQ(opener.files().size(), 1);
    // The local documents, the list of requests, hides the fixture's member of that name, so
    // this-> is needed to reach the folder.
    EXPECT_TRUE(opener.files()[0].startsWith(this->documents.path()));
    EXPECT_TRUE(opener.files()[0].endsWith("/市运会运动员报名表.pdf"));

    for (const auto &[kind, shows] : {std::pair{22, true}, std::pair{20, false}}) {
        dm->UserFlag = kind;
        // The menu settles which items show when it is about to open. Emitting the signal stands
        // for opening it; without that a changed UserFlag would not be seen.
        Q_EMIT form->pmReport_Game->aboutToShow();
        EXPECT_EQ(item("mReport_GameTotal")->isVisible(), shows) << kind;
    }
    // The statistics of judge assignments never prints from the sport menu.
    dm->UserFlag = 22;
    // SetUp left test mode 1, which puts kind 22 in column A1, where this item is hidden. Mode 0
    // makes it A0, where it is shown but greyed.
    form->TestMode = 0;
    Q_EMIT form->pmSport->aboutToShow();
    EXPECT_TRUE(item("mGameTotalJudge")->isVisible());
    EXPECT_FALSE(item("mGameTotalJudge")->isEnabled());
}

// What a user's column hides leaves no empty submenu and no line without items on both sides.
TEST_F(ReportMenus, TheSportMenuShowsNoEmptySubmenuNorStrayLines) {
    for (const int kind : {22, 20, 23, 27}) {
        dm->UserFlag = kind;
        form->TestMode = 0;
        Q_EMIT form->pmSport->aboutToShow();
        QStringList shown; // "-" for a line, "[name]" for a submenu with its shown items
        for (QAction *a : form->pmSport->actions()) {
            // Hidden actions are passed over before anything is noted, so two lines whose items
            // between them are all hidden end up side by side in shown and are caught as "-|-".
            if (!a->isVisible())
                continue;
            if (a->menu()) {
                int items = 0;
                for (const QAction *child : a->menu()->actions())
                    items += child->isVisible() ? 1 : 0;
                EXPECT_GT(items, 0) << kind << ": " << a->text().toStdString();
            }
            shown << (a->text().startsWith(u'-') ? QStringLiteral("-") : a->text());
        }
        const QString menu = shown.join(u'|');
        ASSERT_FALSE(shown.isEmpty()) << kind;
        EXPECT_NE(shown.first(), "-") << kind << ": " << menu.toStdString();
        EXPECT_NE(shown.last(), "-") << kind << ": " << menu.toStdString();
        EXPECT_FALSE(menu.contains(QStringLiteral("-|-"))) << kind << ": " << menu.toStdString();
    }
    dm->UserFlag = 20;
    Q_EMIT form->pmSport->aboutToShow();
    EXPECT_FALSE(item("mSportTotal1")->isVisible()) << "none of its statistics is a unit's";
    // The same form goes from a unit back to a manager: what one opening hid, the next must show
    // again.
    dm->UserFlag = 22;
    Q_EMIT form->pmSport->aboutToShow();
    EXPECT_TRUE(item("mSportTotal1")->isVisible());
    EXPECT_TRUE(item("MenuItem1")->isVisible()) << "a line comes back when its items do";
}

} // namespace
