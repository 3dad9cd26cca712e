/*
 * Holds the function list as data and turns a user session into instructions for the window,
 * without touching a widget. functionGroups() supplies the groups and buttons to create.
 * arrangeFunctionGroups() filters one rule table by user kind and guard into an ordered list of
 * actions, and periodButtonStates() evaluates a second table into button states. The two rule
 * tables refer to groups and buttons by name, so a renamed entry must be changed in every table
 * that mentions it. Both functions depend on nothing but the session passed in.
 */
#include "FunctionGroupTable.h"

#include "UserKinds.h"
#include "shared/OneOf.h"

namespace shell {

// The list is built on the first call and returned by reference from then on. Group and button
// names serve as lookup keys in the window, so each must be unique. Tags need not be: 76 belongs
// to both btnAthlete_Entry_Test and btnGame_Entry_Test, and 39 to both btnSchool_Para and
// btnSchool_Para_Manage. Captions are UTF-8; a single leading space, as in btnUnit_Para, is
// trimmed by the window, while a longer run inside a caption becomes a line break.
const QList<FunctionGroupDef> &functionGroups() {
    static const QList<FunctionGroupDef> groups = {
        {"gbNotice", "竞赛通知管理", {{"btnNoticeManage", "注册及竞赛通知", 126}}},
        {"gbTest",
         "测试功能",
         {{"btnOldInterface", "旧版界面", 8}, {"btnTestInterface", "接口测试", 9}}},
        {"gbAthlete",
         "运动员注册管理",
         {{"btnAthleteInfo", "注册资料管理", 11},
          {"btnAthleteDeclare", "注册申报", 12},
          {"btnAthlete_ApproveBack", "退回资料补录", 16},
          {"btnAthleteRequest", "注册业务申请", 13},
          {"btnAthleteQuery", "注册统计及报表", 14},
          {"btnAthlete_Fitness", "体能测试成绩管理", 21},
          {"btnAthlete_Culture", "文化测试成绩管理", 22},
          {"btnAthlete_Record", "运动员备案管理", 24},
          {"btnQueryPublic", "运动员公示查询", 27},
          {"btnApprove_School", "学校组注册审核", 18},
          {"btnUnit_Para", " 二级单位参数设置", 23},
          {"btnApprove_Unit", " 二级申报内部审核", 17}}},
        {"gbAthlete_Manage",
         "运动员注册管理",
         {{"btnAthleteManage", "注册资料管理", 51},
          {"btnAthleteApprove", "注册资料审核", 52},
          {"btnRequestApprove", "业务申请审核", 53},
          {"btnAthleteQuery_Manage", "注册统计及报表", 54},
          {"btnRecord_Query", "运动员备案查询", 58},
          {"btnVerifyBoneage", "骨龄采集身份验证", 57},
          {"btnApprove_School_Org", "学校组注册查询", 63}}},
        {"gbSchool",
         "业余体校管理",
         {{"btnSchool_Athlete", "运动员资料管理", 31},
          {"btnSchool_Athlete_Enroll", "运动员注册申报", 32},
          {"btnSchool_Request", "业务申请审核", 33},
          {"btnSchool_Coach", "教练员资料管理", 36},
          {"btnSchool_Total", "统计查询及报表", 34},
          {"btnSchool_User", "本校用户审核", 37},
          {"btnSchool_Evaluate", "基地评估辅助", 38},
          {"btnSchool_Para", "体校参数设置", 39},
          {"btnResult_Test", "身体机能素质            测试成绩管理", 41},
          {"btnResult_Culture", "文化课成绩管理", 42},
          {"btnResult_Outline", "大纲考核成绩管理", 43},
          {"btnResult_Game", "参赛成绩管理", 44},
          {"btnAthlete_Enroll", "注册运动员管理", 35}}},
        {"gbGameEntry",
         "赛事参赛报名",
         {{"btnAthlete_Game", "参赛运动员登记", 71},
          {"btnAthlete_Entry", "运动员参赛报名", 72},
          {"btnStaff_Game", "工作人员登记", 73},
          {"btnStaff_Entry", "工作人员报名", 74},
          {"btnEntryQuery", "报名查询及报表", 75},
          {"btnAthlete_Entry_Test", "参赛报名测试", 76}}},
        {"gbCoach_Manage",
         "教练员注册管理",
         {{"btnCoach_Info", "教练资料管理", 81},
          {"btnCoach_Approve", "教练资料审核", 82},
          {"btnCoach_Plan", "教练训练计划管理", 83}}},
        {"gbJudge_Manage",
         "裁判员注册管理",
         {{"btnJudge_Info", "裁判资料管理", 91},
          {"btnJudge_Approve", "裁判资料审核", 92},
          {"btnJudge_Resume", "裁判执裁简历管理", 93},
          {"btnJudge_Recommend", "裁判执裁推荐", 96},
          {"btnJudge_Duty", "执裁推荐或指派", 97},
          {"btnJudge_Para", "裁判管理参数设置", 98}}},
        {"gbCoach_Judge",
         "教练裁判注册申报",
         {{"btnCoach_Declare", "教练员资料申报", 101},
          {"btnCoach_Plan_Declare", "教练训练计划上传", 102},
          {"btnJudge_Declare", "裁判员资料申报", 103},
          {"btnJudge_Resume_Declare", "裁判执裁简历录入", 104},
          {"btnJudge_Request", "裁判执裁申请", 95}}},
        {"gbGameManage",
         "常规赛事管理",
         {{"btnGame_Athlete", "参赛运动员查询", 111},
          {"btnGame_Staff", "参赛工作人员查询", 112},
          {"btnGame_Rules", "竞赛规程设置", 113},
          {"btnGame_Entry_Report", "报名查询及报表", 114},
          {"btnGame_Verify", "赛场身份验证", 115},
          {"btnGame_Result_IRS", "成绩信息发布处理", 116},
          {"btnGame_Result_Query", "赛事成绩信息查询", 117},
          {"btnGame_VRS", "竞赛编排及             现场成绩处理", 119},
          {"btnGame_Entry_Test", "参赛报名测试", 76}}},
        {"gbUserPara",
         "用户及参数管理",
         {{"btnUser_Approve", "新用户审核", 121},
          {"btnUser_Query", "用户资料查询", 123},
          {"btnPara", "注册参数设置", 122}}},
        {"gbSchoolQuery",
         "辖区体校查询",
         {{"btnSchool_Athlete_Query", "体校运动员查询", 47},
          {"btnSchool_Coach_Query", "体校教练员查询", 48},
          {"btnSchool_Para_Manage", "体校参数设置", 39}}},
        {"gbAthlete_Unit",
         "二级单位注册",
         {{"bnAthlete_Unit", "注册资料管理", 11},
          {"btnRequest_Unit", "注册业务申请", 13},
          {"btnTotal_Unit", "注册统计及报表", 14}}},
        {"gbGameUnit",
         "二级赛事管理",
         {{"btnGame_Athlete_Unit", "参赛运动员查询", 111},
          {"btnGame_Staff_Unit", "参赛工作人员查询", 112},
          {"btnGame_Rules_Unit", "二级赛事规程设置", 113},
          {"btnGame_Report_Unit", "报名查询及报表", 118},
          {"btnGame_Verify_Unit", "赛场身份验证", 115},
          {"btnGame_IRS_Unit", "成绩信息发布处理", 116},
          {"btnGame_Result_Unit", "赛事成绩信息查询", 117}}},
    };
    return groups;
}

namespace {

using S = const GroupSession &;
using Guard = bool (*)(S);

// Marks a row that applies to every user kind. It works only as long as no real kind has the value
// -1.
constexpr int AnyKind = -1;

// One conditional instruction. A row can only cause its operation, never undo it when the guard
// fails, so a button that needs both outcomes has two rows with opposite guards. Order carries
// meaning: groups appear on screen in the order of their ShowGroup rows, and when two matching
// rows set the same property of a button, the later one wins.
struct GroupRule {
    int kind;
    // A plain function pointer, so a lambda used here cannot capture anything and has to decide
    // from the session alone. It is called without a null check; rows with no condition use
    // always.
    Guard when;
    GroupOp op;
    // Must be a group name for ShowGroup and Expand and a button name for the other operations,
    // spelled exactly as in functionGroups(). Nothing checks this when the table is compiled.
    const char *target;
};

bool always(S) {
    return true;
}
// Tests for exactly one power, not a minimum. That matters because other guards use >=, and a
// higher power must not inherit the restrictions tied to this one.
bool p7(S s) {
    return s.power == UserPower::JudgeOffice;
}
// Exact complement of p7. For btnAthlete_Game the p7 row disables and the notP7 row enables, so
// exactly one of them fires for a declaring unit.
bool notP7(S s) {
    return s.power != UserPower::JudgeOffice;
}
// A minimum: powers above Full pass as well. Together with below9 it splits all powers into two
// halves without a gap or an overlap.
bool p9(S s) {
    return s.power >= UserPower::Full;
}
bool below9(S s) {
    return s.power < UserPower::Full;
}
// Powers 1, 3 and 4 (and 6, 9 and 2 in the lists) count only with the empowerment flag.
// Game verification for organisation users: full power, or empowered checkers.
bool verifyPower(S s) {
    // Power 3 with imPower set passes through the list; the same power without the flag has to
    // reach Full. The period table calls this guard too, so a change here affects both tables.
    return s.power >= UserPower::Full || (oneOf(s.power, {6, 3, 4}) && s.imPower);
}
// Unit passes by its power alone, while 6 and 1 also need imPower. The Unit test is an equality,
// so a power between Unit and Full gains nothing from it. This guard is shared with the period
// table, which keeps both tables in agreement for organisation users.
bool resultPower(S s) {
    return s.power >= UserPower::Full || s.power == UserPower::Unit ||
           (oneOf(s.power, {6, 1}) && s.imPower);
}
// The threshold is System here, not Full as in the two guards above. Power 9 is therefore listed
// explicitly and, while it is below System, needs imPower like 2, 1 and 6.
bool livePower(S s) {
    return s.power >= UserPower::System || (oneOf(s.power, {9, 2, 1, 6}) && s.imPower);
}
// Named form of a single flag, for rows with no further condition. Rows that also test the power
// repeat the flag in their own lambda, so both the enabling and the disabling row stay silent when
// the flag is off.
bool secondary(S s) {
    return s.secondaryPlatform;
}
// Manager and JudgeOffice are matched by equality, so a power that lies below Full and equals
// neither of them fails. The rules negate this guard for the disabling row, which keeps the pair
// complementary.
bool unitReport(S s) {
    return s.power >= UserPower::Full || s.power == UserPower::Manager ||
           s.power == UserPower::JudgeOffice;
}
// Uses the same list as verifyPower but does not look at imPower: power 4 without the flag passes
// here and, if below Full, fails there.
bool unitVerify(S s) {
    return s.power >= UserPower::Full || oneOf(s.power, {6, 3, 4});
}
// JudgeOffice has to be excluded by name because a minimum of Manager alone could let it through.
// Further rows combine this guard with a test for Full to show or hide btnSchool_Para_Manage, so
// those rows act only when the group itself is shown.
bool schoolQuery22(S s) {
    return s.schoolFunctions && s.power >= UserPower::Manager && s.power != UserPower::JudgeOffice;
}

// Each row applies when the user kind matches and its guard holds; rows run in this order.
const GroupRule kRules[] = {
    // Declaring unit.
    {UserKind::DeclaringUnit, always, GroupOp::ShowGroup, "gbAthlete"},
    {UserKind::DeclaringUnit, always, GroupOp::ShowGroup, "gbGameEntry"},
    {UserKind::DeclaringUnit,
     [](S s) { return s.coachEnroll && (s.power == UserPower::Manager || s.power >= 8); },
     GroupOp::ShowGroup, "gbCoach_Manage"},
    {UserKind::DeclaringUnit, [](S s) { return s.judgeEnroll && s.power >= UserPower::Manager; },
     GroupOp::ShowGroup, "gbJudge_Manage"},
    {UserKind::DeclaringUnit, always, GroupOp::Enable, "btnJudge_Recommend"},
    {UserKind::DeclaringUnit, always, GroupOp::Disable, "btnJudge_Duty"},
    {UserKind::DeclaringUnit, p9, GroupOp::ShowGroup, "gbUserPara"},
    {UserKind::DeclaringUnit, p9, GroupOp::HideButton, "btnPara"},
    {UserKind::DeclaringUnit, [](S s) { return s.schoolFunctions; }, GroupOp::ShowGroup,
     "gbSchoolQuery"},
    {UserKind::DeclaringUnit, [](S s) { return s.schoolFunctions; }, GroupOp::HideButton,
     "btnSchool_Para_Manage"},
    {UserKind::DeclaringUnit, always, GroupOp::HideButton, "btnJudge_Para"},
    {UserKind::DeclaringUnit, p7, GroupOp::Disable, "btnAthlete_Game"},
    {UserKind::DeclaringUnit, p7, GroupOp::Disable, "btnAthlete_Entry"},
    {UserKind::DeclaringUnit, p7, GroupOp::Disable, "btnStaff_Game"},
    {UserKind::DeclaringUnit, p7, GroupOp::Disable, "btnStaff_Entry"},
    {UserKind::DeclaringUnit, notP7, GroupOp::Enable, "btnAthlete_Game"},
    {UserKind::DeclaringUnit, notP7, GroupOp::Enable, "btnAthlete_Entry"},
    {UserKind::DeclaringUnit, notP7, GroupOp::Enable, "btnStaff_Game"},
    {UserKind::DeclaringUnit, notP7, GroupOp::Enable, "btnStaff_Entry"},
    {UserKind::DeclaringUnit,
     [](S s) { return s.power < UserPower::Unit || s.power == UserPower::JudgeOffice; },
     GroupOp::HideButton, "btnApprove_School"},
    {UserKind::DeclaringUnit,
     [](S s) { return s.power < UserPower::Unit || s.power == UserPower::JudgeOffice; },
     GroupOp::HideButton, "btnApprove_Unit"},
    {UserKind::DeclaringUnit,
     [](S s) { return s.power < UserPower::Unit || s.power == UserPower::JudgeOffice; },
     GroupOp::HideButton, "btnUnit_Para"},
    {UserKind::DeclaringUnit,
     [](S s) { return !(s.power < UserPower::Unit || s.power == UserPower::JudgeOffice); },
     GroupOp::ShowButton, "btnApprove_School"},
    {UserKind::DeclaringUnit,
     [](S s) { return !(s.power < UserPower::Unit || s.power == UserPower::JudgeOffice); },
     GroupOp::ShowButton, "btnApprove_Unit"},
    {UserKind::DeclaringUnit,
     [](S s) { return !(s.power < UserPower::Unit || s.power == UserPower::JudgeOffice); },
     GroupOp::ShowButton, "btnUnit_Para"},
    {UserKind::DeclaringUnit, secondary, GroupOp::ShowGroup, "gbGameUnit"},
    {UserKind::DeclaringUnit, [](S s) { return s.secondaryPlatform && unitReport(s); },
     GroupOp::Enable, "btnGame_Report_Unit"},
    {UserKind::DeclaringUnit, [](S s) { return s.secondaryPlatform && !unitReport(s); },
     GroupOp::Disable, "btnGame_Report_Unit"},
    {UserKind::DeclaringUnit, [](S s) { return s.secondaryPlatform && s.power >= UserPower::Full; },
     GroupOp::Enable, "btnGame_Rules_Unit"},
    {UserKind::DeclaringUnit, [](S s) { return s.secondaryPlatform && s.power < UserPower::Full; },
     GroupOp::Disable, "btnGame_Rules_Unit"},
    {UserKind::DeclaringUnit, [](S s) { return s.secondaryPlatform && unitVerify(s); },
     GroupOp::Enable, "btnGame_Verify_Unit"},
    {UserKind::DeclaringUnit, [](S s) { return s.secondaryPlatform && !unitVerify(s); },
     GroupOp::Disable, "btnGame_Verify_Unit"},
    {UserKind::DeclaringUnit, secondary, GroupOp::Disable, "btnGame_IRS_Unit"},
    {UserKind::DeclaringUnit, always, GroupOp::Expand, "gbAthlete"},

    // Organisation management.
    {UserKind::OrgManager, notP7, GroupOp::ShowGroup, "gbAthlete_Manage"},
    {UserKind::OrgManager, [](S s) { return s.coachEnroll && s.power != UserPower::JudgeOffice; },
     GroupOp::ShowGroup, "gbCoach_Manage"},
    {UserKind::OrgManager, [](S s) { return s.judgeEnroll; }, GroupOp::ShowGroup, "gbJudge_Manage"},
    {UserKind::OrgManager, always, GroupOp::Disable, "btnJudge_Recommend"},
    {UserKind::OrgManager, always, GroupOp::Enable, "btnJudge_Duty"},
    {UserKind::OrgManager, always, GroupOp::ShowGroup, "gbGameManage"},
    {UserKind::OrgManager, schoolQuery22, GroupOp::ShowGroup, "gbSchoolQuery"},
    {UserKind::OrgManager, [](S s) { return schoolQuery22(s) && s.power >= UserPower::Full; },
     GroupOp::ShowButton, "btnSchool_Para_Manage"},
    {UserKind::OrgManager, [](S s) { return schoolQuery22(s) && s.power < UserPower::Full; },
     GroupOp::HideButton, "btnSchool_Para_Manage"},
    {UserKind::OrgManager, p9, GroupOp::ShowGroup, "gbUserPara"},
    {UserKind::OrgManager, always, GroupOp::ShowButton, "btnPara"},
    {UserKind::OrgManager, always, GroupOp::ShowButton, "btnJudge_Para"},
    {UserKind::OrgManager, notP7, GroupOp::Enable, "btnGame_Athlete"},
    {UserKind::OrgManager, p7, GroupOp::Disable, "btnGame_Athlete"},
    {UserKind::OrgManager, notP7, GroupOp::Enable, "btnGame_Staff"},
    {UserKind::OrgManager, p7, GroupOp::Disable, "btnGame_Staff"},
    {UserKind::OrgManager,
     [](S s) { return s.power >= UserPower::Full || s.power == UserPower::Manager; },
     GroupOp::Enable, "btnGame_Entry_Report"},
    {UserKind::OrgManager,
     [](S s) { return !(s.power >= UserPower::Full || s.power == UserPower::Manager); },
     GroupOp::Disable, "btnGame_Entry_Report"},
    {UserKind::OrgManager, p9, GroupOp::Enable, "btnGame_Rules"},
    {UserKind::OrgManager, below9, GroupOp::Disable, "btnGame_Rules"},
    {UserKind::OrgManager, verifyPower, GroupOp::Enable, "btnGame_Verify"},
    {UserKind::OrgManager, [](S s) { return !verifyPower(s); }, GroupOp::Disable, "btnGame_Verify"},
    {UserKind::OrgManager, resultPower, GroupOp::Enable, "btnGame_Result_IRS"},
    {UserKind::OrgManager, [](S s) { return !resultPower(s); }, GroupOp::Disable,
     "btnGame_Result_IRS"},
    {UserKind::OrgManager, livePower, GroupOp::ShowButton, "btnGame_VRS"},
    {UserKind::OrgManager, [](S s) { return !livePower(s); }, GroupOp::HideButton, "btnGame_VRS"},
    {UserKind::OrgManager, always, GroupOp::Enable, "btnStaff_Game"},
    {UserKind::OrgManager, always, GroupOp::Enable, "btnStaff_Entry"},
    {UserKind::OrgManager, p7, GroupOp::Expand, "gbJudge_Manage"},
    {UserKind::OrgManager, notP7, GroupOp::Expand, "gbAthlete_Manage"},

    // Coach.
    {UserKind::Coach, [](S s) { return s.schoolCoach; }, GroupOp::ShowGroup, "gbSchool"},
    {UserKind::Coach, [](S s) { return s.schoolCoach; }, GroupOp::Disable,
     "btnSchool_Athlete_Enroll"},
    {UserKind::Coach, [](S s) { return s.schoolCoach; }, GroupOp::Disable, "btnSchool_Coach"},
    {UserKind::Coach, [](S s) { return s.schoolCoach; }, GroupOp::Disable, "btnSchool_Total"},
    {UserKind::Coach, [](S s) { return s.schoolCoach; }, GroupOp::Disable, "btnSchool_User"},
    {UserKind::Coach, [](S s) { return s.schoolCoach; }, GroupOp::Disable, "btnSchool_Evaluate"},
    {UserKind::Coach, [](S s) { return s.schoolCoach; }, GroupOp::Disable, "btnSchool_Para"},
    {UserKind::Coach, [](S s) { return s.schoolCoach; }, GroupOp::Disable, "btnAthlete_Enroll"},
    {UserKind::Coach, always, GroupOp::ShowGroup, "gbCoach_Judge"},
    {UserKind::Coach, always, GroupOp::ShowGroup, "gbGameEntry"},
    {UserKind::Coach, always, GroupOp::Disable, "btnStaff_Game"},
    {UserKind::Coach, always, GroupOp::Disable, "btnStaff_Entry"},
    {UserKind::Coach, always, GroupOp::Expand, "gbGameEntry"},

    // Competing unit.
    {UserKind::CompetingUnit, always, GroupOp::ShowGroup, "gbGameEntry"},
    {UserKind::CompetingUnit, p9, GroupOp::ShowGroup, "gbUserPara"},
    {UserKind::CompetingUnit, p9, GroupOp::HideButton, "btnPara"},
    {UserKind::CompetingUnit, always, GroupOp::Enable, "btnStaff_Game"},
    {UserKind::CompetingUnit, always, GroupOp::Enable, "btnStaff_Entry"},
    {UserKind::CompetingUnit, always, GroupOp::Expand, "gbGameEntry"},

    // Registered judge, parent.
    {UserKind::Judge, always, GroupOp::ShowGroup, "gbCoach_Judge"},
    {UserKind::Judge, always, GroupOp::Expand, "gbCoach_Judge"},
    {UserKind::Parent, always, GroupOp::ShowGroup, "gbGameEntry"},

    // Sports school.
    {UserKind::SportsSchool, always, GroupOp::ShowGroup, "gbSchool"},
    {UserKind::SportsSchool, always, GroupOp::ShowGroup, "gbGameEntry"},
    {UserKind::SportsSchool, always, GroupOp::Disable, "btnAthlete_Game"},
    {UserKind::SportsSchool, always, GroupOp::Enable, "btnStaff_Game"},
    {UserKind::SportsSchool, always, GroupOp::Enable, "btnStaff_Entry"},
    {UserKind::SportsSchool, below9, GroupOp::Disable, "btnSchool_Para"},
    {UserKind::SportsSchool, below9, GroupOp::Disable, "btnSchool_User"},
    {UserKind::SportsSchool, p9, GroupOp::Enable, "btnSchool_Para"},
    {UserKind::SportsSchool, p9, GroupOp::Enable, "btnSchool_User"},
    {UserKind::SportsSchool, always, GroupOp::Expand, "gbSchool"},

    // County or second-level declaring unit.
    {UserKind::CountyUnit, always, GroupOp::ShowGroup, "gbAthlete_Unit"},
    {UserKind::CountyUnit, always, GroupOp::ShowGroup, "gbGameEntry"},
    {UserKind::CountyUnit, p9, GroupOp::ShowGroup, "gbUserPara"},
    {UserKind::CountyUnit, p9, GroupOp::HideButton, "btnPara"},
    {UserKind::CountyUnit, always, GroupOp::Enable, "btnStaff_Game"},
    {UserKind::CountyUnit, always, GroupOp::Enable, "btnStaff_Entry"},
    {UserKind::CountyUnit, always, GroupOp::Expand, "gbAthlete_Unit"},
    {UserKind::CountyUnit, always, GroupOp::HideButton, "btnApprove_School"},
    {UserKind::CountyUnit, always, GroupOp::HideButton, "btnApprove_Unit"},

    {AnyKind, always, GroupOp::ShowGroup, "gbNotice"},
};

// Unlike a GroupRule, a row here always yields a result, true or false, so it needs no opposite
// partner. It has no kind column either; a row that depends on the user kind tests it inside its
// guard.
struct PeriodRule {
    const char *button;
    // True makes the value drive visibility, false makes it drive the enabled state. btnGame_VRS
    // is the only row that uses visibility.
    bool visibleProperty;
    Guard value;
};

// With declareTime off and approveTime on, btnAthleteDeclare is disabled while
// btnAthlete_ApproveBack and btnAthleteApprove are enabled, since those two accept either period.
// The last three rows ignore the periods and repeat the power guards of the rule table with a test
// for OrgManager added, so btnGame_Verify is disabled and btnGame_VRS hidden for every other kind.
const PeriodRule kPeriodRules[] = {
    {"btnAthleteDeclare", false, [](S s) { return s.declareTime; }},
    {"btnSchool_Athlete_Enroll", false, [](S s) { return s.declareTime; }},
    {"btnAthlete_ApproveBack", false, [](S s) { return s.declareTime || s.approveTime; }},
    {"btnAthleteApprove", false, [](S s) { return s.declareTime || s.approveTime; }},
    {"btnQueryPublic", false, [](S s) { return s.publicTime; }},
    {"btnVerifyBoneage", false, [](S s) { return s.boneAgeTime; }},
    {"btnGame_Verify", false, [](S s) { return s.kind == UserKind::OrgManager && verifyPower(s); }},
    {"btnGame_Result_IRS", false,
     [](S s) {
         // Two separate routes: an organisation user with power 1 and imPower set passes through
         // resultPower, while a judge needs at least Manager and the flag plays no part.
         return (s.kind == UserKind::OrgManager && resultPower(s)) ||
                (s.kind == UserKind::Judge && s.power >= UserPower::Manager);
     }},
    {"btnGame_VRS", true, [](S s) { return s.kind == UserKind::OrgManager && livePower(s); }},
};

} // namespace

// Keeps the table order, which the window relies on when it applies the actions. A coach without
// schoolCoach gets six: show gbCoach_Judge, show gbGameEntry, disable btnStaff_Game, disable
// btnStaff_Entry, expand gbGameEntry, show gbNotice. A kind with no rows of its own gets only the
// gbNotice action, because that row matches any kind.
QList<GroupAction> arrangeFunctionGroups(const GroupSession &session) {
    QList<GroupAction> actions;
    // The kind is compared first, so a guard runs only for rows that concern this user.
    for (const GroupRule &rule : kRules)
        if ((rule.kind == AnyKind || rule.kind == session.kind) && rule.when(session))
            actions.append({rule.op, QString::fromLatin1(rule.target)});
    return actions;
}

// Returns one entry for every row, whatever the session holds, so the caller overwrites each
// listed button on every call and no state from an earlier period or user survives. The session
// must have kind, power, imPower and the four period flags filled in; the guards in this table
// read nothing else.
QList<PeriodButtonState> periodButtonStates(const GroupSession &session) {
    QList<PeriodButtonState> states;
    for (const PeriodRule &rule : kPeriodRules)
        states.append(
            {QString::fromLatin1(rule.button), rule.visibleProperty, rule.value(session)});
    return states;
}

} // namespace shell
