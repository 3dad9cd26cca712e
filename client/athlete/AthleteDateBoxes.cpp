/*
 * Holds one fixed table of date boxes and answers which rule a given box is held to. The rule
 * lookup searches the same table that callers can read whole, so both see the same rows. It passes
 * on the box name alone, without the page.
 */
#include "AthleteDateBoxes.h"

namespace athleteform {

namespace {

// Short names that keep each table row on a line or two; Month rows are held to a year and month,
// Day rows to a full date.
constexpr auto Day = kit::DateKind::Day;
constexpr auto Month = kit::DateKind::Month;

} // namespace

// Box names must stay unique across all pages, because the lookup has no page to tell two rows
// apart. Names that look alike are separate boxes: edtTrainingStart, edtTrainingStartDate and
// edtTraining_StartDate sit on three different pages.
const QList<views::DateBoxRow> &athleteDateBoxes() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Each periodEnd row names its start box, whose own row stands directly above it.
    static const QList<views::DateBoxRow> rows = {
        {"资料录入", "edtSchool_Time", "入校时间", Month},
        {"资料录入", "edtTrainingTime", "从训时间", Month},
        {"资料录入", "edtNationTime", "全国注册协议时间", Month},
        views::periodEnd("edtNationTime", {"资料录入", "edtNationTime2", "截止时间", Month}),
        {"资料录入", "edtTrainingStart", "集训开始时间", Day},
        views::periodEnd("edtTrainingStart", {"资料录入", "edtTrainingEnd", "集训截止", Day}),
        {"任教记录", "edtCoachStart", "任教开始时间", Day, true,
         "日期格式不正确，请按yyyy-mm-dd格式输入！"},
        views::periodEnd("edtCoachStart", {"任教记录", "edtCoachEnd", "任教截止时间", Day, true,
                                           "日期格式不正确，请按yyyy-mm-dd格式输入！"}),
        {"运动等级", "edtLevel_Date", "比赛时间", Day},
        {"从训简历", "edtResume_Startdate", "开始时间", Day},
        views::periodEnd("edtResume_Startdate", {"从训简历", "edtResume_Enddate", "结束时间", Day}),
        {"家长信息", "edtFamily_Birthday", "生日", Day},
        {"医疗档案", "edtMedicalDate", "医疗日期", Day, true},
        {"参赛成绩", "edtResult_GameDate", "比赛时间", Day, true},
        {"成绩导入", "edtGameDate", "比赛日期", Day, true, "请先输入赛事信息！"},
        {"身体机能测试", "edtTestDate", "测试日期", Day, true, "请先输入测试日期！"},
        {"大纲考核", "edtOutlineDate", "测试日期", Day, true, "请先输入测试日期！"},
        {"外训外赛", "edtTrainingStartDate", "起始日期", Day},
        views::periodEnd("edtTrainingStartDate",
                         {"外训外赛", "edtTrainingEndtDate", "截止日期", Day}),
        {"集训", "edtTraining_StartDate", "起始日期", Day},
        views::periodEnd("edtTraining_StartDate", {"集训", "edtTraining_EndDate", "截止日期", Day}),
        {"枪支管理", "edtBuyDate_Gun", "购买时间", Day},
        {"枪支管理", "edtEquipDate", "到货时间", Day},
        {"枪支管理", "edtScrapDate", "报废时间", Day},
        {"枪支管理", "edtLicenceDate", "持枪证时间", Month},
    };
    return rows;
}

kit::DateRule athleteDateRule(const char *box) {
    return views::ruleOfBox(athleteDateBoxes(), box);
}

} // namespace athleteform
