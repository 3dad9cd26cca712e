// The report menus of the staff page as data, who sees the summary lists, and the periods of the
// operation statistics.
#include "StaffReports.h"

namespace staffpage {

namespace {

using A = ReportAction;
using P = OperationPeriod;

// The values of an entry go by position: control name, caption, action, number, flag, text,
// period; those at the end may be left off. An entry with nullptr as its caption has no text and
// names no action, and stands between two groups. The lists in this namespace are built at program
// start, so global initialisers of other files must not read them.
const QList<ReportMenuItem> UserItems = {
    {"mLog_Staff", "打印该用户资料档案", A::Personal, 401},
    {"mListStaffLog", "打印用户操作记录明细", A::Personal, 402},
    {"MenuItem45", nullptr},
    {"mUserList", "打印列表中用户清单", A::UserList},
};

// Three entries share A::Personal with 201, so action and number together do not identify an item
// here; the control name does.
const QList<ReportMenuItem> CoachItems = {
    {"mCoachPaper", "打印资料登记表", A::Personal, 201},
    {"mCoachTrainingList", "教练员进修培训记录", A::Personal, 201},
    {"mCoachPublishList", "教练员学术交流记录", A::Personal, 201},
    {"mCoachAwardList", "教练员奖惩记录"},
    {"mCoachExamine", "教练员任职考核记录"},
    {"mDeclareList_Confirm", "带训运动员参赛成绩汇总表", A::Personal, 204},
    {"mCoachAthleteList", "带训运动员资料清单", A::Personal, 203},
    {"mAthleteFeedList", "输送运动员名单", A::FeedList},
    {"MenuItem4", nullptr},
    {"mCoachList", "列表中教练员资料清单", A::CoachList},
    {"MenuItem33", nullptr},
    {"mCoachLog", "打印教练员注册档案", A::Personal, 202},
};

const QList<ReportMenuItem> JudgeItems = {
    {"MenuItem28", "打印资料登记表", A::Personal, 301},
    {"MenuItem29", "列表中人员资料清单", A::StaffList},
    {"MenuItem30", nullptr},
    {"mJudgeResume_Indiv", "裁判员个人执裁简历清单", A::Personal, 330},
    {"MenuItem35", nullptr},
    {"mLog_Judge", "打印裁判员注册档案", A::Personal, 302},
};

// Two of the numbers are shared with other menus: 301 also stands in JudgeItems and 401 in
// UserItems. A change to what either number prints shows in both menus.
const QList<ReportMenuItem> RegisterItems = {
    {"mStaffPaper", "打印资料登记表", A::Personal, 301},
    {"MenuItem39", "打印该用户资料档案", A::Personal, 401},
    {"MenuItem34", nullptr},
    {"mStaffList", "列表中人员资料清单", A::StaffList},
};

// The two name lists (210 and 211) pass true as their fifth value, while the statistics tables
// (221 to 224) leave it at its default.
const QList<ReportMenuItem> CoachTotalItems = {
    {"MenuItem48", nullptr},
    {"mCoachListSport", "注册教练员资料清单(已申报)", A::CoachSummary, 210, true},
    {"mCoachListUnit", "注册教练员资料清单(已审核通过)", A::CoachSummary, 211, true},
    {"MenuItem51", nullptr},
    {"mCoachTotalList1", "注册教练统计表（已申报）", A::CoachSummary, 221},
    {"mCoachTotalList2", "注册教练统计表（已审核通过）", A::CoachSummary, 222},
    {"MenuItem5", nullptr},
    {"MenuItem31", "注册教练统计表（本年新增已申报）", A::CoachSummary, 223},
    {"MenuItem32", "注册教练统计表（本年新增已审核通过）", A::CoachSummary, 224},
};

// Where the action alone picks the report, the number is 0: it fills its position so that the flag
// behind it can be given.
const QList<ReportMenuItem> JudgeTotalItems = {
    {"MenuItem38", nullptr},
    {"mListJudge_Sport", "注册裁判员汇总名单（已申报）", A::JudgeSummary, 310, true},
    {"mListJudge_Unit", "注册裁判员汇总名单（已审核合格）", A::JudgeSummary, 311, true},
    {"mListJudge_Class", "注册裁判员汇总名单（等级分类，已审核合格）", A::JudgeSummary, 312, true},
    {"MenuItem43", nullptr},
    {"mJudgeResume_Sport", "本项目裁判员执裁简历汇总清单", A::JudgeResumeAll, 0, true},
    {"mJudgeScore_Sport", "本项目裁判员汇总名单（按积分排序）", A::JudgeScore, 0, true},
    {"MenuItem47", nullptr},
    {"mJudgeResume_ThisYear", "本项目裁判员执裁简历汇总清单（本年度）", A::JudgeResumeThisYear, 0,
     true},
    {"mJudgeResume_LastYear", "本项目裁判员执裁简历汇总清单（上年度）", A::JudgeResumeLastYear, 0,
     true},
    {"mJudgeScore1_Sport", "本项目裁判员积分排行榜（不包含无积分者）", A::JudgeRanking, 0, true},
    {"MenuItem53", nullptr},
    {"MenuItem37", "注册裁判统计表（已申报）", A::JudgeSummary, 321},
    {"MenuItem40", "注册裁判统计表（已审核合格）", A::JudgeSummary, 322},
    {"MenuItem41", "注册裁判等级统计表（已审核合格）", A::JudgeSummary, 326},
    {"MenuItem42", "注册裁判统计表（本年度新增申报）", A::JudgeSummary, 323},
    {"MenuItem44", "注册裁判统计表（本年度新增审核合格）", A::JudgeSummary, 324},
};

// The 408 entries differ only in the text they carry, the 409 entries only in their period. The
// false and the empty text in front of a period merely fill the positions before it.
const QList<ReportMenuItem> UserManageItems = {
    {"mProcessLog_Enroll", "当日系统重要操作清单（注册类）", A::OperationLog, 408, false, "注册类"},
    {"mProcessLog_Games", "当日系统重要操作清单（赛事类）", A::OperationLog, 408, false, "赛事类"},
    {"mProcessLog_School", "当日系统重要操作清单（体校类）", A::OperationLog, 408, false, "体校类"},
    {"MenuItem_Process", nullptr},
    {"mProcessTotal_Today", "当日系统用户重要操作统计表", A::OperationTotal, 409, false, "",
     P::Today},
    {"mProcessTotal_Lastday", "昨日系统用户重要操作统计表", A::OperationTotal, 409, false, "",
     P::Yesterday},
    {"mProcessTotal_Month", "本月系统用户重要操作统计表", A::OperationTotal, 409, false, "",
     P::ThisMonth},
    {"mProcessTotal_LastMonth", "上月系统用户重要操作统计表", A::OperationTotal, 409, false, "",
     P::LastMonth},
    {"mProcessTotal_Year", "本年度系统用户重要操作统计表", A::OperationTotal, 409, false, "",
     P::ThisYear},
    {"mProcessTotal_Lastyear", "上年度系统用户重要操作统计表", A::OperationTotal, 409, false, "",
     P::LastYear},
    {"mProcessTotal_fouryears", "近四年系统用户重要操作统计表(注册类)", A::OperationTotal, 409,
     false, "", P::FourYears},
};

// reportMenuItems returns a reference, so its empty answer needs an object that outlives the call;
// a temporary list would leave the caller with a dangling reference.
const QList<ReportMenuItem> NoItems;

} // namespace

// The switch has no default, so a compiler that checks enum switches can point out a newly added
// menu. None leaves the switch and gives an empty text, not a null pointer.
const char *reportMenuName(ReportMenu menu) {
    switch (menu) {
    case ReportMenu::User:
        return "pmReport_User";
    case ReportMenu::Coach:
        return "pmReport_Coach";
    case ReportMenu::Judge:
        return "pmReport_Judge";
    case ReportMenu::Register:
        return "pmReport";
    case ReportMenu::CoachTotal:
        return "pmReport_Coach_Total";
    case ReportMenu::JudgeTotal:
        return "pmReport_Judge_Total";
    case ReportMenu::UserManage:
        return "pmReport_UserManage";
    case ReportMenu::None:
        break;
    }
    return "";
}

// The reference points to one of the constant lists above, so it stays valid while the program
// runs and the caller need not copy it. A new menu needs a case both here and in reportMenuName.
const QList<ReportMenuItem> &reportMenuItems(ReportMenu menu) {
    switch (menu) {
    case ReportMenu::User:
        return UserItems;
    case ReportMenu::Coach:
        return CoachItems;
    case ReportMenu::Judge:
        return JudgeItems;
    case ReportMenu::Register:
        return RegisterItems;
    case ReportMenu::CoachTotal:
        return CoachTotalItems;
    case ReportMenu::JudgeTotal:
        return JudgeTotalItems;
    case ReportMenu::UserManage:
        return UserManageItems;
    case ReportMenu::None:
        break;
    }
    return NoItems;
}

// Codes without a case, such as 10, give None, which reportMenuName turns into "" and
// reportMenuItems into an empty list.
ReportMenu personReportMenu(int functionCode) {
    switch (functionCode) {
    case 0:
    case 9:
        return ReportMenu::User;
    case 1:
    case 3:
    case 7:
        return ReportMenu::Coach;
    case 2:
    case 8:
        return ReportMenu::Judge;
    case 21:
    case 22:
        return ReportMenu::Register;
    default:
        return ReportMenu::None;
    }
}

// Covers fewer codes than personReportMenu: 3, 21 and 22 have a menu for one person but none for
// summaries.
ReportMenu summaryReportMenu(int functionCode) {
    switch (functionCode) {
    case 0:
    case 9:
        return ReportMenu::UserManage;
    case 1:
    case 7:
        return ReportMenu::CoachTotal;
    case 2:
    case 8:
        return ReportMenu::JudgeTotal;
    default:
        return ReportMenu::None;
    }
}

// Both conditions must hold: flag 20 with power 6 passes, flag 20 with power 5 does not, and
// neither does flag 21 with power 9.
bool entitledToSummaries(int userFlag, int userPower) {
    return (userFlag == 20 || userFlag == 22) && userPower >= 6;
}

// Gives a start and an end as text. Periods that need one value leave the end empty, and Today
// leaves both empty. The current date is a parameter, so a result depends on nothing but the
// arguments.
LogPeriod operationPeriod(OperationPeriod period, const QDate &today, const QString &enrollYear) {
    const QDate yesterday = today.addDays(-1);
    const auto day = [](const QDate &d) { return d.toString(QStringLiteral("yyyy-MM-dd")); };
    const auto year = [](int y) { return QString::number(y).rightJustified(4, u'0'); };
    switch (period) {
    case OperationPeriod::Today:
        return {};
    case OperationPeriod::Yesterday:
        return {day(yesterday), {}};
    case OperationPeriod::ThisMonth:
        // Month and year are taken from yesterday, so the start cannot fall after the end. On
        // 2024-03-01 this gives 2024-02-01 to 2024-02-29, the whole month before.
        return {day(QDate(yesterday.year(), yesterday.month(), 1)), day(yesterday)};
    case OperationPeriod::LastMonth: {
        // Counted from today, unlike ThisMonth. QDate::addMonths shortens the day where the target
        // month lacks it, so 2024-03-31 still lands in 2024-02. The end day is written as 31 for
        // any month.
        const QString month = today.addMonths(-1).toString(QStringLiteral("yyyy-MM"));
        return {month + QStringLiteral("-01"), month + QStringLiteral("-31")};
    }
    case OperationPeriod::ThisYear:
        // The enrolment year comes from the caller and is not derived from today.
        return {enrollYear, {}};
    case OperationPeriod::LastYear:
        // Today's year: counted from yesterday, 1 January would skip a year.
        return {year(today.year() - 1), {}};
    case OperationPeriod::FourYears:
        // Four years including yesterday's: on 2024-01-01 yesterday lies in 2023, so the range is
        // 2020 to 2023.
        return {year(yesterday.year() - 3), year(yesterday.year())};
    }
    return {};
}

// An empty unit for flag 22; other flags keep the unit they were given.
QString operationUnit(int userFlag, const QString &unit) {
    return userFlag == 22 ? QString() : unit;
}

} // namespace staffpage
