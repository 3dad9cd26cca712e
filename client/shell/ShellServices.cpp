#include "ShellServices.h"

#include "Datamodule.h"
#include "platform/Dialogs.h"

namespace shell {

void ResetSessionDefaults(TDM &dm) {
    dm.ServerPortNo = 6818;
    dm.SystemTitle = QStringLiteral("运动档案系统云终端");
    dm.EnrollYear.clear();
    dm.PersonalReloadPending = false;
    dm.IsSchoolCoach = dm.IsDeclareTime = dm.IsBoneAgeTime = dm.IsConfirmTime = false;
    dm.IsApproveTime = dm.IsPublicTime = dm.IsImPower = false;
    dm.DisableOrgChange = false;
    dm.SecondaryPlatform = false;
    dm.IDCardFlag = dm.FingerprintFlag = 0;
    dm.IdleCounter = dm.HomeRefreshCounter = 0;
    dm.SchoolAdminMode = 0;
    dm.OrgFuncType = -1;
    dm.FitnessFlag = dm.AttendanceFlag = dm.SchoolType = 0;
    dm.OrgType = 0;
    dm.SchoolOnlyMode = false;
    dm.EnableCoachEnroll = dm.EnableJudgeEnroll = 0;
    dm.HasSchoolFunctions = false;
    for (QString *text : {&dm.UserID,       &dm.StaffID,         &dm.LoginStaffID,
                          &dm.OrgID,        &dm.OrgName,         &dm.ServerIP,
                          &dm.ParentOrgID,  &dm.ParentOrgName,   &dm.ParentServerIP,
                          &dm.ParentUnit,   &dm.WebPage,         &dm.UnitOrgID,
                          &dm.UnitOrgName,  &dm.UnitServerIP,    &dm.CurrentGameID,
                          &dm.Remark,       &dm.StaffEnrollYear, &dm.UserName,
                          &dm.SchoolID,     &dm.SchoolName,      &dm.Unit,
                          &dm.Sport,        &dm.UserPowerText,   &dm.UnitDeclare,
                          &dm.UnitFullName, &dm.OrgUserID,       &dm.FunctionPass,
                          &dm.CoachGroup,   &dm.CoachSportGroup, &dm.CoachGroupID,
                          &dm.CoachStaffID, &dm.JudgeStaffID})
        text->clear();
    dm.ServerPort = dm.ParentServerPort = dm.UnitServerPort = QStringLiteral("6818");
    dm.PendingRulesGameID = -1;
    dm.UserFlag = dm.AccountUserFlag = dm.UserPower = dm.ForeignCoachFlag = dm.StatusInt = 0;
    dm.EnrollStatus = dm.ApproveStatus = dm.CoachType = 0;
    dm.NonLocalTitle = QStringLiteral("外地户籍");
    dm.CoachEnableEnroll = dm.JudgeEnableEnroll = dm.CoachEnableModify = dm.JudgeEnableModify = 0;
    dm.SportsFlag = false;
    // The engine keeps its target until the next login re-targets it, but no longer speaks
    // for the earlier user.
    if (dm.Func)
        dm.Func->SetUser({}, {}, {}, {});
}

} // namespace shell
