#pragma once
// The logged-in user's values that the athlete pages decide by, copied from the data module so
// that the page rules are plain functions over values and tests call them with tables of cases.

#include <QString>

class TDMBase;

namespace athleteform {

struct Login {
    QString orgId, userId, staffId, functionPass, unit;
    int userFlag = 0;  // the user kind
    int userPower = 0; // 9 or more: the organisation's full power
    QString userPowerText;
    int orgFuncType = 0;
    int orgType = 0;
    bool isSchoolCoach = false;
    QString schoolId, schoolName;
    int schoolAdminMode = 0;
    bool schoolOnlyMode = false;
    int idCardFlag = 0;
    QString nonLocalTitle;
    bool autoShowPhoto = false;

    // The user's own sports school names the pages: a school coach with a school name.
    bool ownSchool() const { return isSchoolCoach && !schoolName.isEmpty(); }
};

Login loginOf(const TDMBase &dm);

} // namespace athleteform
