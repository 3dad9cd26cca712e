/*
 * Copies the login values field by field into a plain Login. The result is a snapshot, so later
 * changes in the data module need a new call, and a field added to Login keeps its default until
 * it is copied here.
 */
#include "AthleteLogin.h"

#include "DmBase.h"

namespace athleteform {

Login loginOf(const TDMBase &dm) {
    Login l;
    l.orgId = dm.OrgID;
    l.userId = dm.UserID;
    l.staffId = dm.StaffID;
    l.functionPass = dm.FunctionPass;
    l.unit = dm.Unit;
    l.userFlag = dm.UserFlag;
    l.userPower = dm.UserPower;
    l.userPowerText = dm.UserPowerText;
    l.orgFuncType = dm.OrgFuncType;
    l.orgType = dm.OrgType;
    l.isSchoolCoach = dm.IsSchoolCoach;
    l.schoolId = dm.SchoolID;
    l.schoolName = dm.SchoolName;
    l.schoolAdminMode = dm.SchoolAdminMode;
    l.schoolOnlyMode = dm.SchoolOnlyMode;
    l.idCardFlag = dm.IDCardFlag;
    l.nonLocalTitle = dm.NonLocalTitle;
    l.autoShowPhoto = dm.AutoShowPhoto;
    return l;
}

} // namespace athleteform
