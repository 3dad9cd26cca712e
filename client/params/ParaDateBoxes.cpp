/*
 * Holds two constant tables that tie each date box of the form, by page title and object name, to
 * its caption and kind, and some boxes to a message of their own. An end box is wrapped in
 * periodEnd with the name of its start box, which makes the two one period. The check of a new
 * group looks up its rules in the same table, so typed spans and the group's own boxes follow one
 * rule.
 */
#include "ParaDateBoxes.h"

namespace paraform {

namespace {

// Day is a full date, Time a time of day and Year a year alone; the short names keep a table row
// readable.
constexpr auto Day = kit::DateKind::Day;
constexpr auto Time = kit::DateKind::Time;
constexpr auto Year = kit::DateKind::Year;

} // namespace

// Boxes are found by their name as text, so the compiler does not notice a misspelt one: renaming
// a box means changing its row, the periodEnd that names it as a start, and any ruleOfBox call.
// Names are unique across the whole table, not just within a page, because ruleOfBox is given no
// page.
const QList<views::DateBoxRow> &paraDateBoxes() {
    // Built once, on the first call, and shared by reference afterwards. Each period's start row
    // stands directly before its end row; keep new pairs that way so that they are easy to check.
    static const QList<views::DateBoxRow> rows = {
        {"补充申报注册项目", "edtSportEndDate", "项目截止日期", Day, true,
         "请先选择项目截止日期！"},
        {"赛事信息", "edtStartDate", "赛事开始日期", Day, true},
        views::periodEnd("edtStartDate", {"赛事信息", "edtEndDate", "赛事截止日期", Day, true}),
        {"赛事信息", "edtInfoStartDate", "信息发布开始日期", Day, true},
        views::periodEnd("edtInfoStartDate",
                         {"赛事信息", "edtInfoEndDate", "信息发布截止日期", Day, true}),
        {"赛事信息", "edtCardInfoStartDate", "参赛人员信息采集开始日期", Day, true},
        views::periodEnd("edtCardInfoStartDate",
                         {"赛事信息", "edtCardInfoEndDate", "参赛人员信息采集截止日期", Day, true}),
        // Times of day on the sports' first and last entry days: no period of their own.
        {"赛事信息", "edtEntryStartTime", "报名开始时间", Time},
        {"赛事信息", "edtEntryEndTime", "报名截止时间", Time},
        {"大项信息", "edtEntryStartDate", "报名开始日期", Day, true},
        views::periodEnd("edtEntryStartDate",
                         {"大项信息", "edtEntryEndDate", "报名截止日期", Day, true}),
        {"大项信息", "edtTestStartDate", "报名测试开始日期", Day, true},
        views::periodEnd("edtTestStartDate",
                         {"大项信息", "edtTestEndDate", "报名测试截止日期", Day, true}),
        {"大项信息", "edtEntryModifyDate", "延长调整截止日期", Day, true},
        // Its label is the middle of a sentence: "…岁，或在" the date "前出生".
        {"大项信息", "edtNationalEndDate", "全国注册出生截止日期", Day, true},
        {"组别信息", "edtGroupStartDate", "起始出生日期", Day, true},
        views::periodEnd("edtGroupStartDate",
                         {"组别信息", "edtGroupEndDate", "截止出生日期", Day, true}),
        // A group's, and its non-local athletes', span of birth years.
        {"组别信息", "edtStartBirthYear", "起始出生年份", Year},
        views::periodEnd("edtStartBirthYear",
                         {"组别信息", "edtEndBirthYear", "截止出生年份", Year}),
        {"组别信息", "edtNonLocalStartBirthYear", "外地户籍起始年份", Year},
        views::periodEnd("edtNonLocalStartBirthYear",
                         {"组别信息", "edtNonLocalEndBirthYear", "外地户籍截止年份", Year}),
        {"组别信息", "edtEndDateUp", "升组截止出生日期", Day},
        {"组别信息", "edtEndDateUp1", "升组截止出生日期", Day, true},
        // The birth years of an age segment, and of a delegation's.
        {"年龄段限制", "edtGroupAge_Start", "起始年份", Year},
        views::periodEnd("edtGroupAge_Start", {"年龄段限制", "edtGroupAge_End", "截止年份", Year}),
        {"代表队年龄段限制", "edtGroupAge_D_Start", "起始年份", Year},
        views::periodEnd("edtGroupAge_D_Start",
                         {"代表队年龄段限制", "edtGroupAge_D_End", "截止年份", Year}),
        {"裁判赛事", "edtJudgeStartTime", "比赛开始日期", Day, true},
        views::periodEnd("edtJudgeStartTime",
                         {"裁判赛事", "edtJudgeEndTime", "比赛结束日期", Day, true}),
        {"裁判赛事", "edtJudgeEntryStartTime", "裁判推荐开始日期", Day, true},
        views::periodEnd("edtJudgeEntryStartTime",
                         {"裁判赛事", "edtJudgeEntryEndTime", "裁判推荐截止日期", Day, true}),
        {"裁判赛事", "edtApproveStartTime", "裁判指派开始日期", Day, true},
        views::periodEnd("edtApproveStartTime",
                         {"裁判赛事", "edtApproveEndTime", "裁判指派截止日期", Day, true}),
    };
    return rows;
}

// A table of its own for the school pages; neither row belongs to a period, so each box is judged
// alone.
const QList<views::DateBoxRow> &schoolParaDateBoxes() {
    static const QList<views::DateBoxRow> rows = {
        {"体校信息", "edtSchool_Date", "建校日期", Day},
        {"获奖情况", "edtAwardDate", "获奖时间", Day, true, "请输入获奖时间！"},
    };
    return rows;
}

// With "2012" as the start and "2010" as the end the span runs backward and a refusal comes back;
// "2010" to "2012" gives "". Both rules come from the rows of the group page, so a caption changed
// there changes the rule used here as well.
QString newGroupSpanRefusal(const QString &startYear, const QString &endYear) {
    return kit::periodRefusal(views::ruleOfBox(paraDateBoxes(), "edtStartBirthYear"), startYear,
                              views::ruleOfBox(paraDateBoxes(), "edtEndBirthYear"), endYear);
}

} // namespace paraform
