// The shell's rules: the page buttons each user gets in each mode and the rules page's game
// list for each user.

#include "ParaShellRules.h"

#include <gtest/gtest.h>

namespace {

using ParaShell::OfferPageButtons;
using ParaShell::User;

// Each row fixes one mode and one user, and the lists are compared as joined strings, so a wrong
// order fails as surely as a missing name. The last two members of the user are the switches: with
// power 9 and type 0, {true, false} brings btnDeclareTime_Coach and {false, true} brings
// btnDeclareTime_Judge. With power 8 both switches are on and still no button is offered.
TEST(ParaShellRules, PageButtonsByModeKindPowerFunctionTypeAndRegistrationSwitches) {
    const struct {
        int mode;
        User user;
        const char *buttons; // in grid order
        // Independent of the buttons: mode 3 offers btnParaUnitGun with the grid hidden, while
        // kind 23 in mode 1 has a visible grid with nothing in it.
        bool grid;
        // The handlers expected in order. They need not match the buttons: kind 23 in mode 1 gets
        // no button but still btnDeclareTimeClick.
        const char *clicks;
    } cases[] = {
        {1,
         {22, 9, 0, false, true},
         "btnDeclareTime btnDeclareTime_Judge btnParaOrgs btnParaUnits btnParaSports",
         true,
         "btnDeclareTimeClick"},
        {1,
         {22, 9, 0, true, false},
         "btnDeclareTime btnDeclareTime_Coach btnParaOrgs btnParaUnits btnParaSports",
         true,
         "btnDeclareTimeClick"},
        {1, {22, 8, 0, true, true}, "", true, "btnDeclareTimeClick"},
        {1,
         {20, 9, 0, false, false},
         "btnParaUnits",
         true,
         "btnDeclareTimeClick btnParaUnitsClick"},
        {1,
         {24, 9, 0, false, false},
         "btnParaUnits",
         true,
         "btnDeclareTimeClick btnParaUnitsClick"},
        {1, {23, 9, 0, false, false}, "", true, "btnDeclareTimeClick"},
        {1,
         {22, 9, 10, true, true},
         "btnParaUnitGun btnDeclareTime",
         true,
         "btnParaUnitGunClick btnDeclareTimeClick"},
        {2, {22, 6, 0, false, false}, "btnJudgeGames btnJudgeDuty", true, "btnJudgeGamesClick"},
        {2, {22, 5, 0, false, false}, "", true, ""},
        {2,
         {22, 9, 10, false, false},
         "btnParaUnitGun btnDeclareTime",
         true,
         "btnParaUnitGunClick"},
        {3, {22, 9, 0, true, true}, "", false, ""},
        {3, {23, 0, 10, false, false}, "btnParaUnitGun", false, "btnParaUnitGunClick"},
    };
    for (const auto &c : cases) {
        const auto offer = OfferPageButtons(c.mode, c.user);
        // The label leaves out the two switches, so the first two rows print the same text; tell
        // them apart by the expected buttons.
        const QString at = QStringLiteral("mode %1 kind %2 power %3 type %4")
                               .arg(c.mode)
                               .arg(c.user.kind)
                               .arg(c.user.power)
                               .arg(c.user.funcType);
        EXPECT_EQ(offer.buttons.join(u' '), QString::fromLatin1(c.buttons)) << at.toStdString();
        EXPECT_EQ(offer.gridVisible, c.grid) << at.toStdString();
        EXPECT_EQ(offer.clicks.join(u' '), QString::fromLatin1(c.clicks)) << at.toStdString();
    }
}

// The users leave out both switches, since this answer decides whether they are read at all. Kind
// 24, function type 10 and mode 3 each turn it to false.
TEST(ParaShellRules, OnlyRegistrationAdministratorsReadTheOrganisationSwitches) {
    EXPECT_TRUE(ParaShell::ReadsOrgSwitches(1, {22, 9, 0}));
    EXPECT_TRUE(ParaShell::ReadsOrgSwitches(1, {20, 9, 0}));
    EXPECT_FALSE(ParaShell::ReadsOrgSwitches(1, {24, 9, 0}));
    EXPECT_FALSE(ParaShell::ReadsOrgSwitches(1, {22, 9, 10}));
    EXPECT_FALSE(ParaShell::ReadsOrgSwitches(3, {22, 9, 0}));
}

TEST(ParaShellRules, GameListByUserAndByTheGameThePageWasOpenedFor) {
    // The quote in O'1 must arrive doubled, or it would end the SQL string early.
    const QString head =
        QStringLiteral("select GameID,GameName from Info_Games where OrgID='O''1'");
    const QString order =
        QStringLiteral(" order by Status desc,EnrollYear desc,GameType,GameID desc");
    // A user with no right to a list gets "1=0", which keeps the statement valid but returns no
    // rows. The year passed below is 2026 and the list starts at 2022, four years back; a game id
    // such as 42 takes the place of that year condition.
    const struct {
        int gameId, kind, power;
        const char *unit, *conditions;
    } cases[] = {
        {0, 22, 9, "", " and EnrollYear>=2022 and GameClass=0"},
        {0, 22, 6, "", " and EnrollYear>=2022 and GameClass=0 and Status>0"},
        {0, 22, 7, "", " and EnrollYear>=2022 and 1=0"},
        {0, 20, 9, "第一'中学", " and EnrollYear>=2022 and GameClass=1 and GameUnit='第一''中学'"},
        {0, 20, 2, "第一中学", " and EnrollYear>=2022 and 1=0"},
        {0, 23, 9, "", " and EnrollYear>=2022 and 1=0"},
        {42, 22, 9, "", " and GameID=42 and GameClass=0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ParaShell::GameListSql(QStringLiteral("O'1"), c.gameId, 2026, c.kind, c.power,
                                         QString::fromUtf8(c.unit)),
                  head + QString::fromUtf8(c.conditions) + order)
            << c.kind << "/" << c.power;
}

// Function type 10 changes the title in mode 1 but not in mode 2.
TEST(ParaShellRules, TitlesByMode) {
    EXPECT_EQ(ParaShell::ModeTitle(1, 0), QStringLiteral("运动员注册管理参数设置"));
    EXPECT_EQ(ParaShell::ModeTitle(1, 10), QStringLiteral("枪支管理参数设置"));
    EXPECT_EQ(ParaShell::ModeTitle(2, 10), QStringLiteral("裁判员注册管理参数设置"));
    EXPECT_EQ(ParaShell::ModeTitle(3, 0), QStringLiteral("赛事竞赛规程设置"));
}

} // namespace
