#include "LoginSession.h"

#include "shared/OneOf.h"

#include "Datamodule.h"
#include "ShellServices.h"
#include "UserKinds.h"

#include <QCryptographicHash>

namespace shell {

namespace {

QString base64Text(const QString &text) {
    return QString::fromLatin1(text.toUtf8().toBase64());
}

int intOf(const QString &text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

// A key of the answer row: a field of the session and how the key's text is taken.
enum class Take { Text, TextIfGiven, Int, IntIfGiven, Flag };

struct KeyRule {
    const char *key;
    Take take;
    QString TDMBase::*text = nullptr;
    int TDMBase::*number = nullptr;
    bool TDMBase::*flag = nullptr;
};

KeyRule text(const char *key, QString TDMBase::*field, bool ifGiven = false) {
    return {key, ifGiven ? Take::TextIfGiven : Take::Text, field};
}
KeyRule integer(const char *key, int TDMBase::*field, bool ifGiven = false) {
    return {key, ifGiven ? Take::IntIfGiven : Take::Int, nullptr, field};
}
KeyRule flag(const char *key, bool TDMBase::*field) {
    return {key, Take::Flag, nullptr, nullptr, field};
}

void readKeys(TDM &dm, const JsonValue *row, std::initializer_list<KeyRule> rules) {
    for (const KeyRule &rule : rules) {
        const QString value = TDM::GetJsonObjectText(row, QString::fromLatin1(rule.key));
        switch (rule.take) {
        case Take::Text:
            dm.*rule.text = value;
            break;
        case Take::TextIfGiven:
            if (!value.isEmpty())
                dm.*rule.text = value;
            break;
        case Take::Int:
            dm.*rule.number = intOf(value);
            break;
        case Take::IntIfGiven:
            if (!value.isEmpty())
                dm.*rule.number = intOf(value);
            break;
        case Take::Flag:
            dm.*rule.flag = value == "1";
            break;
        }
    }
}

} // namespace

QString passwordHash(const QString &trimmedPassword) {
    return QString::fromLatin1(
        QCryptographicHash::hash(trimmedPassword.toUtf8(), QCryptographicHash::Md5)
            .toHex()
            .toUpper());
}

JsonValue buildLoginRequest(const LoginInput &in) {
    JsonValue body = JsonValue::object();
    body.add("userid", base64Text(in.phone))
        .add("passmode", "7")
        .add("password", passwordHash(in.password))
        .add("ostitle", in.clientPlatform + "-V-" + in.clientVersion);
    if (!in.orgKey.isEmpty())
        body.add("orgkey", in.orgKey);
    else if (!in.presetOrgId.isEmpty())
        body.add("orgid", in.presetOrgId);
    if (!in.roleKind.isEmpty())
        body.add("stafftype", in.roleKind);
    return body;
}

bool usableLoginRow(const JsonValue *row) {
    return row && !TDM::GetJsonObjectText(row, "orgid").trimmed().isEmpty();
}

void readLoginAnswer(TDM &dm, const JsonValue *row) {
    readKeys(dm, row, {text("orgid", &TDMBase::OrgID), text("orgname", &TDMBase::OrgName)});
    dm.SetServer(TDM::GetJsonObjectText(row, "serverip"),
                 intOf(TDM::GetJsonObjectText(row, "serverport")));
    readKeys(dm, row, {text("userid", &TDMBase::UserID)});
    dm.StaffID = dm.LoginStaffID = TDM::GetJsonObjectText(row, "staffid");
    dm.SystemTitle = TDM::GetJsonObjectText(row, "systemname") + QStringLiteral("云终端");
    readKeys(dm, row,
             {text("parentorgid", &TDMBase::ParentOrgID), text("parentunit", &TDMBase::ParentUnit),
              text("parentserverip", &TDMBase::ParentServerIP), text("webpage", &TDMBase::WebPage),
              text("parentserverport", &TDMBase::ParentServerPort, true),
              integer("orgfunctype", &TDMBase::OrgFuncType, true)});
    if (oneOf(dm.OrgFuncType, {0, 3, 4, 5, 6}))
        dm.HasSchoolFunctions = true;
    readKeys(dm, row,
             {integer("orgtype", &TDMBase::OrgType, true),
              integer("idcardflag", &TDMBase::IDCardFlag, true),
              integer("fingerprintflag", &TDMBase::FingerprintFlag, true),
              integer("enablecoachenroll", &TDMBase::EnableCoachEnroll, true),
              integer("enablejudgeenroll", &TDMBase::EnableJudgeEnroll, true),
              flag("disableorgchange", &TDMBase::DisableOrgChange),
              integer("userflag", &TDMBase::UserFlag),
              text("nonlocal_title", &TDMBase::NonLocalTitle, true),
              text("enrollyear", &TDMBase::EnrollYear)});

    dm.SetOrgClientUrl(dm.ServerIP, dm.ServerPort);
    if (!dm.ParentServerIP.isEmpty())
        dm.SetParentClientUrl(dm.ParentServerIP, dm.ParentServerPort);
    dm.SchoolOnlyMode = dm.OrgFuncType == 0 || dm.OrgFuncType == 6;
    dm.PersonalReloadPending = true;
    dm.AccountUserFlag = dm.UserFlag;
    dm.StatusInt = dm.CoachType = dm.UserPower = 0;
    dm.FitnessFlag = dm.AttendanceFlag = dm.SchoolType = 0;
    dm.IsSchoolCoach = dm.IsDeclareTime = false;
    for (QString *field : {&dm.StaffEnrollYear, &dm.UserName, &dm.SchoolID, &dm.Unit, &dm.Sport,
                           &dm.SchoolName, &dm.UserPowerText})
        field->clear();

    readKeys(dm, row,
             {integer("coachtype", &TDMBase::CoachType), integer("statusint", &TDMBase::StatusInt),
              text("coachstaffid", &TDMBase::CoachStaffID),
              text("judgestaffid", &TDMBase::JudgeStaffID),
              integer("coachenableenroll", &TDMBase::CoachEnableEnroll),
              integer("judgeenableenroll", &TDMBase::JudgeEnableEnroll),
              integer("coachenablemodify", &TDMBase::CoachEnableModify),
              integer("judgeenablemodify", &TDMBase::JudgeEnableModify)});

    if (dm.UserFlag != UserKind::None && dm.UserFlag != UserKind::Athlete) {
        readKeys(
            dm, row,
            {text("name", &TDMBase::UserName), text("schoolid", &TDMBase::SchoolID),
             text("orguserid", &TDMBase::OrgUserID), flag("isschoolcoach", &TDMBase::IsSchoolCoach),
             flag("isdeclaretime", &TDMBase::IsDeclareTime),
             flag("isapprovetime", &TDMBase::IsApproveTime),
             integer("userpower", &TDMBase::UserPower),
             text("userpowertext", &TDMBase::UserPowerText), text("unit", &TDMBase::Unit),
             text("unitdeclare", &TDMBase::UnitDeclare), text("sport", &TDMBase::Sport),
             text("schoolname", &TDMBase::SchoolName), text("functionpass", &TDMBase::FunctionPass),
             flag("sportsflag", &TDMBase::SportsFlag), text("remark", &TDMBase::Remark)});
        if (dm.IsSchoolCoach)
            readKeys(dm, row,
                     {integer("schooladminmode", &TDMBase::SchoolAdminMode),
                      integer("fitnessflag", &TDMBase::FitnessFlag),
                      integer("attendanceflag", &TDMBase::AttendanceFlag),
                      integer("schooltype", &TDMBase::SchoolType),
                      text("coachgroup", &TDMBase::CoachGroup),
                      text("coachgroupid", &TDMBase::CoachGroupID),
                      text("coachsportgroup", &TDMBase::CoachSportGroup)});
        // Below status 4 the staff registration is not complete: no user kind, except for
        // judges, coaches and parents, who work on their own registration.
        if (dm.StatusInt < 4 &&
            !oneOf(dm.UserFlag, {UserKind::Judge, UserKind::Coach, UserKind::Parent})) {
            dm.AccountUserFlag = dm.UserFlag;
            dm.UserFlag = UserKind::None;
        }
    }
    readKeys(dm, row,
             {flag("secondaryplatform", &TDMBase::SecondaryPlatform),
              text("unitfullname", &TDMBase::UnitFullName)});
}

const QStringList &registrationKindItems() {
    static const QStringList items = {
        QStringLiteral("运动员用户"),       QStringLiteral("机构管理用户"),
        QStringLiteral("申报单位用户"),     QStringLiteral("传统校用户"),
        QStringLiteral("体校（基地）用户"), QStringLiteral("参赛单位用户"),
        QStringLiteral("教练用户"),         QStringLiteral("注册裁判用户"),
        QStringLiteral("赛事裁判用户"),     QStringLiteral("家长用户"),
        QStringLiteral("县区二级申报用户")};
    return items;
}

RegistrationKind registrationKindFor(const QString &t) {
    struct Rule {
        std::initializer_list<const char *> anyOf;
        const char *alsoNeeds;
        RegistrationKind result;
    };
    const QString none;
    const Rule rules[] = {
        {{"机构"}, nullptr, {UserKind::OrgManager, UserPower::Manager, false, none, false, none}},
        {{"县区", "二级"},
         nullptr,
         {UserKind::CountyUnit, UserPower::Unit, true, "所属单位", true, "县区/二级单位"}},
        {{"申报单位"},
         nullptr,
         {UserKind::DeclaringUnit, UserPower::Unit, true, "注册单位", false, none}},
        {{"参赛单位", "传统校"},
         nullptr,
         {UserKind::CompetingUnit, UserPower::Unit, true, "单位名称", false, none}},
        {{"体校", "基地"},
         nullptr,
         {UserKind::SportsSchool, UserPower::Unit, true, "体校名称", false, none}},
        {{"教练"},
         nullptr,
         {UserKind::Coach, UserPower::Plain, true, "注册单位或体校", true, "用户项目"}},
        {{"裁判"}, "注册", {UserKind::Judge, UserPower::Plain, true, "注册单位", true, "用户项目"}},
        {{"裁判"}, nullptr, {UserKind::Judge, UserPower::Manager, false, none, true, "用户项目"}},
        {{"运动员"}, nullptr, {UserKind::Athlete, UserPower::Plain, false, none, true, "用户项目"}},
        {{"家长"}, nullptr, {UserKind::Parent, UserPower::Plain, false, none, false, none}},
    };
    for (const Rule &rule : rules) {
        bool hit = false;
        for (const char *word : rule.anyOf)
            hit = hit || t.contains(QString::fromUtf8(word));
        if (hit && (!rule.alsoNeeds || t.contains(QString::fromUtf8(rule.alsoNeeds))))
            return rule.result;
    }
    return {};
}

InputCheck checkRegistration(const RegistrationInput &in, PasswordRule strength) {
    const int k = in.kind;
    struct Check {
        bool fails;
        const char *message;
        const char *focus;
    };
    // The focus goes where the registration form has always put it, also where that is not
    // the empty input: a missing code to the password, the kind's own inputs to the name.
    const Check checks[] = {
        {in.userId.isEmpty(), "请输入用户手机号码！", "edtUserID"},
        {in.verifyCode.isEmpty(), "请输入手机验证码！", "edtPassWord"},
        {in.userName.isEmpty(), "请输入用户姓名！", "edtUserName"},
        {in.password.isEmpty(), "请输入用户登录密码！", "edtPassWord"},
        {in.password2.isEmpty(), "请重复输入用户登录密码！", "edtPassWord2"},
        {in.password2 != in.password, "两次输入的用户密码不一致，请重新输入！", "edtPassWord"},
        {in.orgKey1.isEmpty() && in.presetOrgId.isEmpty(), "请输入赛事机构关键字！", "edtOrgKey1"},
        {k != UserKind::None && in.idCard.isEmpty(), "请输入身份证号！", "edtUserName"},
        {k == UserKind::Coach && in.sport.isEmpty(), "请输入执教项目！", "edtUserName"},
        {k == UserKind::Judge && in.sport.isEmpty(), "请输入执裁项目！", "edtUserName"},
        {(k == UserKind::DeclaringUnit || k == UserKind::CompetingUnit) && in.unit.isEmpty(),
         "请输入单位名称！", "edtUserName"},
        {k == UserKind::CountyUnit && in.unit.isEmpty(), "请输入所属单位名称！", "edtUserName"},
        {k == UserKind::CountyUnit && in.sport.isEmpty(), "请输入二级单位名称！", "edtUserName"},
    };
    for (const Check &check : checks)
        if (check.fails)
            return {QString::fromUtf8(check.message), check.focus};
    QString message;
    if (strength(in.password, message) != 0)
        return {message.isEmpty() ? QStringLiteral("密码不符合要求！") : message, "edtPassWord"};
    return {};
}

JsonValue buildRegistrationRequest(const RegistrationInput &in) {
    const ServiceCredential credential = serviceCredential();
    JsonValue body = JsonValue::object();
    body.add("userid", base64Text(in.userId))
        .add("username", in.userName)
        .add("verifycode", base64Text(in.verifyCode))
        .add("password", passwordHash(in.password))
        .add("adminuserid", credential.userId)
        .add("adminpassword", credential.password)
        .add("orgid", in.presetOrgId);
    if (in.presetOrgId.isEmpty())
        body.add("orgkey1", in.orgKey1).add("orgkey2", "");
    body.add("passmode", "7")
        .add("stafftype", QString::number(in.kind))
        .add("unit", in.unit)
        .add("idcard", in.idCard)
        .add("power", QString::number(in.power));
    if (in.shortNameMode == 1)
        body.add("shortname", in.sport).add("mode", "1");
    else
        body.add("sport", in.sport).add("mode", "0");
    return body;
}

InputCheck checkPasswordChange(const PasswordChangeInput &in, PasswordRule strength) {
    if (in.newPass.trimmed().isEmpty())
        return {QStringLiteral("请输入新密码！"), "edtNewPass"};
    if (in.newPass2 != in.newPass)
        return {QStringLiteral("两次输入的密码不一致，请重新输入！"), "edtNewPass"};
    QString message;
    if (strength(in.newPass.trimmed(), message) != 0)
        return {message.isEmpty() ? QStringLiteral("密码不符合要求！") : message, "edtNewPass"};
    return {};
}

JsonValue buildPasswordChangeRequest(const PasswordChangeInput &in) {
    return selfservice::passwordChangeBody(in.userId, in.oldPass, in.newPass.trimmed());
}

JsonValue buildInitialPasswordRequest(const QString &trimmedUserId) {
    JsonValue body = JsonValue::object();
    body.add("userid", base64Text(trimmedUserId))
        .add("smsmode", "1")
        .add("passmode", "6")
        .add("functitle", "passwordinit");
    return body;
}

} // namespace shell
