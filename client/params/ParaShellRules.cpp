/*
 * Turns a user's kind, power and function type into what the parameter form offers and runs, as
 * plain values with no widgets involved. OfferPageButtons fills one Offer per call: the gun step
 * comes first, then the step of the registration or judge mode appends to the same lists, so the
 * order of the calls is the order of the buttons and clicks. The other public functions stand
 * alone and share no state with it; they give the mode's title, whether the organisation's
 * switches are read, and the SQL of the game list.
 */
#include "ParaShellRules.h"

#include "UserKinds.h"
#include "shared/SqlText.h"

namespace ParaShell {
namespace {

using UserKind::CompetingUnit;
using UserKind::DeclaringUnit;
using UserKind::OrgManager;
using UserPower::Full;
using UserPower::Manager;

// Appends a button unless it is already listed, so the first offer fixes its place.
void offer(Offer &o, const char *button) {
    if (!o.buttons.contains(QLatin1String(button)))
        o.buttons << QString::fromLatin1(button);
}

bool orgAdmin(const User &u) {
    return u.kind == OrgManager && u.power >= Full && u.funcType != GunFuncType;
}

void registrationButtons(Offer &o, const User &u) {
    if (orgAdmin(u)) {
        offer(o, "btnDeclareTime");
        if (u.coachEnroll)
            offer(o, "btnDeclareTime_Coach");
        if (u.judgeEnroll)
            offer(o, "btnDeclareTime_Judge");
        offer(o, "btnParaOrgs");
        offer(o, "btnParaUnits");
        offer(o, "btnParaSports");
    }
    o.gridVisible = true;
    o.clicks << QStringLiteral("btnDeclareTimeClick");
    // Unit administrators land on their units.
    if ((u.kind == DeclaringUnit || u.kind == CompetingUnit) && u.power >= Full) {
        offer(o, "btnParaUnits");
        o.clicks << QStringLiteral("btnParaUnitsClick");
    }
}

void judgeButtons(Offer &o, const User &u) {
    // Manager power is enough here, while orgAdmin asks for Full.
    if (u.kind == OrgManager && u.power >= Manager && u.funcType != GunFuncType) {
        offer(o, "btnJudgeGames");
        offer(o, "btnJudgeDuty");
        o.clicks << QStringLiteral("btnJudgeGamesClick");
    }
    o.gridVisible = true;
}

} // namespace

Offer OfferPageButtons(int mode, const User &user) {
    Offer o;
    // Runs in every mode. In registration mode a Full declaring unit gets btnParaUnitGun,
    // btnParaUnits and three clicks: btnParaUnitGunClick, btnDeclareTimeClick, btnParaUnitsClick.
    if (user.funcType == GunFuncType) {
        offer(o, "btnParaUnitGun");
        if (user.kind == OrgManager && user.power >= Full)
            offer(o, "btnDeclareTime");
        o.clicks << QStringLiteral("btnParaUnitGunClick");
    }
    if (mode == RegistrationMode)
        registrationButtons(o, user);
    else if (mode == JudgeMode)
        judgeButtons(o, user);
    return o;
}

bool ReadsOrgSwitches(int mode, const User &u) {
    return mode == RegistrationMode && (u.kind == OrgManager || u.kind == DeclaringUnit) &&
           u.power >= Full && u.funcType != GunFuncType;
}

QString ModeTitle(int mode, int funcType) {
    switch (mode) {
    case RegistrationMode:
        return funcType == GunFuncType ? QStringLiteral("枪支管理参数设置")
                                       : QStringLiteral("运动员注册管理参数设置");
    case JudgeMode:
        return QStringLiteral("裁判员注册管理参数设置");
    case RulesMode:
        return QStringLiteral("赛事竞赛规程设置");
    default:
        return {};
    }
}

QString GameListSql(const QString &orgId, int currentGameId, int serverYear, int kind, int power,
                    const QString &unit) {
    QString sql =
        QStringLiteral("select GameID,GameName from Info_Games where OrgID=") + sqlText(orgId);
    // The bound includes the server's year: 2024 gives EnrollYear>=2020, five years. A game id
    // from 1 up replaces the year test.
    sql += currentGameId < 1 ? QStringLiteral(" and EnrollYear>=%1").arg(serverYear - 4)
                             : QStringLiteral(" and GameID=%1").arg(currentGameId);
    // Full must be tested before Manager's status filter; a CompetingUnit falls through to the
    // empty list.
    if (kind == OrgManager && power >= Full)
        sql += QStringLiteral(" and GameClass=0");
    else if (kind == OrgManager && power == Manager)
        sql += QStringLiteral(" and GameClass=0 and Status>0");
    else if (kind == DeclaringUnit && power >= Full)
        sql += QStringLiteral(" and GameClass=1 and GameUnit=") + sqlText(unit);
    else
        sql += QStringLiteral(" and 1=0"); // no games for anybody else
    return sql + QStringLiteral(" order by Status desc,EnrollYear desc,GameType,GameID desc");
}

} // namespace ParaShell
