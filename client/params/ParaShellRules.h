#pragma once
// The parameter form's shell as rules: which page buttons a user gets in each page mode, which
// page buttons run on opening, the title of each mode, and the game list of the rules page for
// the user. Pure rules, no widgets and no requests.

#include <QString>
#include <QStringList>

namespace ParaShell {

enum Mode { RegistrationMode = 1, JudgeMode = 2, RulesMode = 3 };

struct User {
    int kind = 0;  // TDM::UserFlag
    int power = 0; // TDM::UserPower
    int funcType = 0;
    bool coachEnroll = false; // the organisation enables coach registration
    bool judgeEnroll = false; // ... and judge registration
};

struct Offer {
    QStringList buttons; // moved into plGridButtons, in this order; the rest stay parked
    bool gridVisible = false;
    QStringList clicks; // page-button handlers run, in this order ("btnDeclareTimeClick")
};

// Organisations of this function type manage guns.
constexpr int GunFuncType = 10;

Offer OfferPageButtons(int mode, const User &user);
// Registration mode reads the organisation's switches (coach and judge registration, its type)
// for administrators of the organisation and of declaring units.
bool ReadsOrgSwitches(int mode, const User &user);
QString ModeTitle(int mode, int funcType);

// The rules page's game list (fields "GameName;GameID"): one game when the page was opened for
// it, else the games of the last five registration years; then by user, nothing at all for users
// who keep no games.
QString GameListSql(const QString &orgId, int currentGameId, int serverYear, int kind, int power,
                    const QString &unit);

} // namespace ParaShell
