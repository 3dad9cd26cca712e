/*
 * Maps codes and raw texts of an athlete row to captions, key names and enum cases. The functions
 * share no state, so results depend on the arguments alone and calls can come in any order.
 * Several work as a ladder of early returns in which an earlier test hides the later ones, so
 * swapping two tests changes results. schoolKeys and fieldSet each work out their own idea of a
 * school user, and a change to one does not reach the other.
 */
#include "AthleteDetailRules.h"

namespace athleteform {

QString scoreUnitText(const QString &unit, const QString &ratio, const QString &period) {
    if (unit.isEmpty() || (ratio.isEmpty() && period.isEmpty()))
        return unit;
    QString text = unit + QStringLiteral("【");
    // Both parts bring their own spacing, so a ratio of 50 without a period ends as "50% " before
    // the closing bracket.
    if (!ratio.isEmpty())
        text += ratio + QStringLiteral("% ");
    if (!period.isEmpty())
        text += QStringLiteral(" 协议到期 ") + period;
    return text + QStringLiteral("】");
}

QString fingerStatusText(int haveIdCard, const QString &fingerStatus) {
    QString text =
        haveIdCard >= 1 ? QStringLiteral("已关联身份证") : QStringLiteral("未关联身份证");
    if (fingerStatus.isEmpty())
        return text + QStringLiteral("...未采集指纹");
    return text + QStringLiteral("...") + fingerStatus;
}

QString enrollIdLabel(const QString &enrollId, const QString &cardNo, int userPower) {
    QString text = QStringLiteral("注册号:") + enrollId + QLatin1Char(' ');
    if (!cardNo.isEmpty() && userPower > 5)
        text += QStringLiteral(" 注册证号:") + cardNo + QLatin1Char(' ');
    return text;
}

BirthField birthField(int systemKind, int athleteType, const QString &birthYear,
                      const QString &idNumber) {
    // Tested first, so a given birthYear is ignored here; the text stays empty and the flag tells
    // the caller to take the birthday.
    if ((systemKind == 2 || systemKind == 6) && athleteType == 12)
        return {QStringLiteral("出生年月"), QStringLiteral("无出生年月"), {}, true};
    // Upper-casing lets "p-123" match as well, and left(2) of a shorter or empty number simply
    // matches no prefix.
    const QString head = idNumber.toUpper().left(2);
    const bool passport =
        head == QLatin1String("P-") || head == QLatin1String("M-") || head == QLatin1String("H-");
    if (birthYear.isEmpty() && passport)
        return {QStringLiteral("出生年月"), QStringLiteral("无出生年月"), {}, false};
    return {QStringLiteral("参赛年龄"), QStringLiteral("无参赛年龄"), birthYear, false};
}

SchoolKeys schoolKeys(int pageCode, int systemKind, int athleteType, const QString &schoolId,
                      const Login &login) {
    // These two pages are settled before system and athlete type are looked at.
    if (pageCode == 1 || pageCode == 2)
        return {login.userFlag == 30 ? "school" : "curschool", "schoolstarttime", "curcoach"};
    // Flag 23 is enough here, while fieldSet also asks for isSchoolCoach with it.
    const bool schoolUser = login.userFlag == 23 || login.userFlag == 30 || !schoolId.isEmpty();
    if (systemKind == 2 && athleteType == 12 && schoolUser)
        return {"school", "schoolstarttime", "coach"};
    return {"curschool", "schoolstarttime", "coach"};
}

FieldSet fieldSet(int pageCode, int systemKind, int athleteType, const QString &schoolId,
                  const Login &login) {
    if (login.orgFuncType == 6 || systemKind == 6)
        return FieldSet::SchoolMode;
    if (systemKind == 1 || pageCode == 1 || pageCode == 2)
        return FieldSet::Family;
    const bool schoolUser = login.userFlag == 30 || (login.userFlag == 23 && login.isSchoolCoach) ||
                            !schoolId.isEmpty();
    // System 2 needs no school user. In system 3, type 12 with flag 30 also ends here and never
    // reaches the SchoolNumberOnly test.
    if (systemKind == 2 || (athleteType == 12 && schoolUser))
        return FieldSet::SportsSchool;
    if (systemKind == 3 || athleteType == 22 || athleteType == 25)
        return FieldSet::SchoolNumberOnly;
    return FieldSet::Family;
}

CoachHistoryRow coachHistoryRow(const QString &name, const QString &isMain, const QString &isDuty,
                                const QString &startDate, const QString &endDate) {
    // Only an exact "0" means released; an empty or unknown value reads as still teaching, just as
    // isMain makes a main coach of everything but "0".
    const bool released = isDuty == QLatin1String("0");
    CoachHistoryRow row;
    row.text =
        name +
        (isMain == QLatin1String("0") ? QStringLiteral("\t次教练") : QStringLiteral("\t主教练")) +
        (released ? QStringLiteral("\t【已解除】") : QStringLiteral("\t【在教】"));
    row.detail = QStringLiteral("起始时间:") + startDate + QStringLiteral("\t截止时间:") + endDate;
    row.button = released ? QStringLiteral("恢复") : QStringLiteral("解除");
    return row;
}

CoachPanelCase coachPanelCase(int systemKind, int athleteType, int pageUserKind, int userPower) {
    const bool schoolSystem = systemKind == 2 || systemKind == 6;
    // Page user 23 with power 3 qualifies for any athlete type; the other kinds need type 12.
    if (schoolSystem &&
        ((athleteType == 12 && (pageUserKind == 30 || pageUserKind == 22 || pageUserKind == 20)) ||
         (pageUserKind == 23 && userPower == 3)))
        return CoachPanelCase::School;
    // Type 11 with page user 22 gets here in system 2 as in system 1, but type 12 never does.
    if (athleteType != 12 && (pageUserKind == 22 || pageUserKind == 20) && systemKind != 3 &&
        systemKind != 5)
        return CoachPanelCase::Registration;
    return CoachPanelCase::None;
}

bool mayChangeCoach(int pageAccess, int userPower) {
    // Powers 7 and 8 are left out: the list is 2, 6, and 9 upwards.
    return pageAccess == 3 && (userPower == 6 || userPower == 2 || userPower >= 9);
}

QString coachNodeText(const QString &name, const QString &professional, const QString &coachClass) {
    if (coachClass.isEmpty() && professional.isEmpty())
        return name;
    QString title = professional;
    // The first matching title wins. "高级教练" with class "A" gives 【高教A】; an unlisted title stays
    // whole.
    if (title.contains(QStringLiteral("国家教练")))
        title.replace(QStringLiteral("国家教练"), QStringLiteral("国家"));
    else if (title.contains(QStringLiteral("高级教练")))
        title.replace(QStringLiteral("高级教练"), QStringLiteral("高教"));
    else if (title.contains(QStringLiteral("助理教练")))
        title.replace(QStringLiteral("助理教练"), QStringLiteral("助教"));
    return name + QStringLiteral("【") + title + coachClass + QStringLiteral("】");
}

} // namespace athleteform
