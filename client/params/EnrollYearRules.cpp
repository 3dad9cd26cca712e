#include "EnrollYearRules.h"

#include "ParaShellRules.h"
#include "shared/SqlText.h"

namespace YearRules {
namespace {

constexpr const char *StaffFields = "EnrollYear;InitFlag;Enabled;SBStartDate;SBEndDate;SPStartDate;"
                                    "SPEndDate";

const KindTexts kKinds[] = {
    {"Info_EnrollPara",
     "EnrollYear;EndBirthYear;InitFlag;Enabled;SBStartDate;SBEndDate;SPStartDate;SPEndDate;"
     "YSStartDate;YSEndDate;BoneAgeStartDate;BoneAgeEndDate;FitnessStartDate;FitnessEndDate;"
     "CultureStartDate;CultureEndDate;ConfirmStartDate;ConfirmEndDate;PublicStartDate;"
     "PublicEndDate;DeclareGameStartDate;DeclareGameEndDate;SBEndDateAdd",
     "注册年度已添加！", "是否确实要删除当前申报年度？\r\r该操作具有风险，请谨慎操作！",
     "继续操作将执行年度注册数据初始化操作！\r\r该操作将重置运动员年度注册申报及审核标志，"
     "请谨慎操作！\r\r是否继续执行？",
     "注册年度初始化已正常完成！"},
    {"Info_EnrollPara_Coach", StaffFields, "教练注册年度已添加！",
     "是否确实要删除当前教练注册申报年度？\r\r该操作具有风险，请谨慎操作！",
     "继续操作将执行年度教练注册数据初始化操作！\r\r该操作将重置教练员年度注册申报及审核标志，"
     "请谨慎操作！\r\r是否继续执行？",
     "教练注册年度初始化已正常完成！"},
    {"Info_EnrollPara_Judge", StaffFields, "裁判注册年度已添加！",
     "是否确实要删除当前裁判注册申报年度？\r\r该操作具有风险，请谨慎操作！",
     "继续操作将执行年度裁判员注册数据初始化操作！\r\r该操作将重置裁判员年度注册申报及审核标志，"
     "请谨慎操作！\r\r是否继续执行？",
     "裁判注册年度初始化已正常完成！"},
};

} // namespace

const KindTexts &Of(Kind kind) {
    return kKinds[int(kind)];
}

QString NewestYearSql(Kind kind, const QString &orgId) {
    const KindTexts &k = Of(kind);
    return QStringLiteral("select top 1 %1 from %2 where OrgID=%3 and Enabled<>0 order by "
                          "EnrollYear desc")
        .arg(QString::fromLatin1(k.fields).replace(u';', u','), QLatin1String(k.table),
             sqlText(orgId));
}

PageState StateOf(Kind kind, bool hasRow, int initFlag, int orgFuncType) {
    const bool gun = orgFuncType == ParaShell::GunFuncType;
    PageState state;
    state.secondPanelShown = !(kind == Kind::Athlete && gun);
    if (!hasRow)
        return state;
    state.initFlag = initFlag;
    state.deleteShown = initFlag == 0;
    state.initShown = initFlag == 0 && !(kind == Kind::Athlete && gun);
    return state;
}

const QList<DateField> &AthleteDates() {
    static const QList<DateField> dates = {
        {"edtDeclare_Start", "SBStartDate", "申报开始日期", "申报开始日期"},
        {"edtDeclare_End", "SBEndDate", "申报截止日期", "申报截止日期", "edtDeclare_Start"},
        {"edtApprove_Start", "SPStartDate", "审批开始日期", "审核开始日期"},
        {"edtApprove_End", "SPEndDate", "审批截止日期", "审核截止日期", "edtApprove_Start"},
        {"edtDeclareGame_Start", "DeclareGameStartDate", "学校申报开始日期", "学校申报开始日期"},
        {"edtDeclareGame_End", "DeclareGameEndDate", "学校申报截止日期", "学校申报截止日期",
         "edtDeclareGame_Start"},
        {"edtSBEndDateAdd", "SBEndDateAdd", "补充申报截止日期", "补充申报截止日期"},
        {"edtTake_Start", "YSStartDate", "集中采集开始日期", "集中采集开始日期"},
        {"edtTake_End", "YSEndDate", "集中采集截止日期", "集中采集截止日期", "edtTake_Start"},
        {"edtBoneage_Start", "BoneAgeStartDate", "骨龄采集开始日期", "骨龄采集开始日期"},
        {"edtBoneage_End", "BoneAgeEndDate", "骨龄采集截止日期", "骨龄采集截止日期",
         "edtBoneage_Start"},
        {"edtFitness_Start", "FitnessStartDate", "体能测试开始日期", "体能测试开始日期"},
        {"edtFitness_End", "FitnessEndDate", "体能测试截止日期", "体能测试截止日期",
         "edtFitness_Start"},
        {"edtCulture_Start", "CultureStartDate", "文化测试开始日期", "文化测试开始日期"},
        {"edtCulture_End", "CultureEndDate", "文化测试截止日期", "文化测试截止日期",
         "edtCulture_Start"},
        {"edtReconfirm_Start", "ConfirmStartDate", "确认补申报开始日期", "确认补申报开始日期"},
        {"edtReconfirm_End", "ConfirmEndDate", "确认补申报截止日期", "确认补申报截止日期",
         "edtReconfirm_Start"},
        {"edtPublic_Start", "PublicStartDate", "公示查询开始日期", "公示查询开始日期"},
        {"edtPublic_End", "PublicEndDate", "公示查询截止日期", "公示查询截止日期",
         "edtPublic_Start"},
    };
    return dates;
}

int AthleteFirstPanelDates() {
    return 7;
}

const QList<DateField> &StaffDates() {
    static const QList<DateField> dates = AthleteDates().mid(0, 4);
    return dates;
}

} // namespace YearRules
