#include "AthleteCardRules.h"

#include "shared/OneOf.h"

#include <algorithm>
#include <initializer_list>

namespace athleteform {

namespace {

const QString UnknownType = QStringLiteral("运动员类别不明，无法执行！");
const QString NoUnit = QStringLiteral("请先选择申报单位！");

// Sports-school athletes (type 12) are registered without a unit.
bool unitMissing(int pageAthleteType, const QString &unit) {
    return unit.isEmpty() && pageAthleteType != 12;
}

CardReading refused(const QString &text) {
    CardReading r;
    r.refusal = text;
    return r;
}

} // namespace

CardReading registerByCard(int pageAthleteType, const QString &unit, const QString &sport,
                           const QString &schoolId) {
    if (pageAthleteType <= -4)
        return refused(UnknownType);
    if (sport.isEmpty())
        return refused(QStringLiteral("请先选择申报项目！"));
    if (unitMissing(pageAthleteType, unit))
        return refused(NoUnit);
    return {{}, pageAthleteType, unit, sport, schoolId, 3};
}

CardReading declareByCard(int pageAthleteType, const QString &unit) {
    if (pageAthleteType <= -4 || pageAthleteType > 20)
        return refused(UnknownType);
    if (unitMissing(pageAthleteType, unit))
        return refused(NoUnit);
    return {{}, -3, unit, {}, {}, 4};
}

CardReading lookUpByCard(int pageAthleteType, const QString &unit, int userFlag,
                         const QString &schoolId) {
    if (pageAthleteType < -4 || pageAthleteType > 30)
        return refused(UnknownType);
    if (unitMissing(pageAthleteType, unit))
        return refused(NoUnit);
    const bool trainees = pageAthleteType == 16;
    CardReading r{{}, trainees ? 16 : -3, unit, {}, {}, 0};
    if (!trainees && userFlag == 30)
        r.schoolId = schoolId;
    if (trainees && oneOf(userFlag, {20, 24, 22}))
        r.workMode = 4;
    return r;
}

CardMenu cardMenu(const CardMenuInputs &in) {
    if (in.hasIdCard == 0 || (in.pageAccess == 4 && in.userPower < 9))
        return CardMenu::None;
    const bool full = in.userPower >= 9;
    const bool unlink =
        (in.userFlag == 22 && full) ||
        (in.userFlag == 30 && full && in.athleteStatus < 2 && oneOf(in.enrollType, {0, 4, 5})) ||
        (oneOf(in.userFlag, {20, 34, 24}) && (in.userPower == 2 || in.userPower == 6 || full) &&
         in.athleteStatus <= 2 && in.enrollType == 0);
    if (unlink)
        return CardMenu::WithUnlink;
    if (oneOf(in.userFlag, {20, 34}) && full)
        return CardMenu::WithoutUnlink;
    return CardMenu::None;
}

} // namespace athleteform
