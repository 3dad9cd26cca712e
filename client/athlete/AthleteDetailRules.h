#pragma once
// The small rules of the detail loader that decide a text or a choice from the athlete row and
// the page: the double-scoring unit, the identity and fingerprint status, the registration
// label, the birth or competition age field, which school and coach fields show, which field
// set applies, the coach history rows, the coach panel's case and the coach tree's node texts.

#include "AthleteLogin.h"

#include <QString>

namespace athleteform {

// U, or U【50% 协议到期 2023-12-31】 with the terms that are given; "" without a unit.
QString scoreUnitText(const QString &unit, const QString &ratio, const QString &period);
// "已关联身份证" or "未关联身份证", then "...未采集指纹" or "..." and the fingerprint status.
QString fingerStatusText(int haveIdCard, const QString &fingerStatus);
// "注册号:" + id + " ", with " 注册证号:" + card + " " for users of power above 5.
QString enrollIdLabel(const QString &enrollId, const QString &cardNo, int userPower);

struct BirthField {
    QString caption, prompt, text;
    bool fromBirthday = false; // the text is "birthday" of the row (school athletes)
};
// The birth or competition age field; a passport-like number without age shows an empty field.
BirthField birthField(int systemKind, int athleteType, const QString &birthYear,
                      const QString &idNumber);

// The answer keys of the school, school-time and coach fields.
struct SchoolKeys {
    const char *school, *schoolTime, *coach;
};
SchoolKeys schoolKeys(int pageCode, int systemKind, int athleteType, const QString &schoolId,
                      const Login &login);

enum class FieldSet { SchoolMode, Family, SportsSchool, SchoolNumberOnly };
FieldSet fieldSet(int pageCode, int systemKind, int athleteType, const QString &schoolId,
                  const Login &login);

// One row of the coach history list.
struct CoachHistoryRow {
    QString text, detail, button;
};
CoachHistoryRow coachHistoryRow(const QString &name, const QString &isMain, const QString &isDuty,
                                const QString &startDate, const QString &endDate);

enum class CoachPanelCase { None, School, Registration };
CoachPanelCase coachPanelCase(int systemKind, int athleteType, int pageUserKind, int userPower);
// The user may change the coach on this page.
bool mayChangeCoach(int pageAccess, int userPower);

// A coach node: the name, with the shortened professional title and the class in 【】.
QString coachNodeText(const QString &name, const QString &professional, const QString &coachClass);

} // namespace athleteform
