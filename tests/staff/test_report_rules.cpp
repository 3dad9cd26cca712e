// The staff reports' rules without widgets: the menus by page and their report types, who sees
// the summary lists, the person lists' titles, columns and conditions, the judge summaries and
// the periods of the operation statistics.

#include "QStringPrinting.h"
#include "StaffReports.h"

#include <gtest/gtest.h>

namespace {

using namespace staffpage;

// Writes a menu as one line per entry, in menu order: the caption and its report type, such as
// "打印资料登记表=201", or "-" for an entry without a caption, which is a divider.
QStringList menuLines(ReportMenu menu) {
    QStringList lines;
    for (const ReportMenuItem &item : reportMenuItems(menu))
        lines << (item.caption ? QString::fromUtf8(item.caption) + u'=' + QString::number(item.type)
                               : QStringLiteral("-"));
    return lines;
}

TEST(StaffReportRules, EachPageHasItsMenus) {
    // Pages may share a person menu and still differ in the summary: 1, 3 and 7 all have the coach
    // menu, but 3 has no summary menu. Pages 4, 10 and 23 have neither.
    const struct {
        int code;
        ReportMenu person, summary;
    } cases[] = {
        {0, ReportMenu::User, ReportMenu::UserManage},
        {9, ReportMenu::User, ReportMenu::UserManage},
        {1, ReportMenu::Coach, ReportMenu::CoachTotal},
        {3, ReportMenu::Coach, ReportMenu::None},
        {7, ReportMenu::Coach, ReportMenu::CoachTotal},
        {2, ReportMenu::Judge, ReportMenu::JudgeTotal},
        {8, ReportMenu::Judge, ReportMenu::JudgeTotal},
        {21, ReportMenu::Register, ReportMenu::None},
        {22, ReportMenu::Register, ReportMenu::None},
        {4, ReportMenu::None, ReportMenu::None},
        {10, ReportMenu::None, ReportMenu::None},
        {23, ReportMenu::None, ReportMenu::None},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(personReportMenu(c.code), c.person) << c.code;
        EXPECT_EQ(summaryReportMenu(c.code), c.summary) << c.code;
    }
}

TEST(StaffReportRules, MenuItemsAskForTheirReportTypes) {
    // Whole menus are compared, so captions, types, dividers and their order are all fixed. Type 0
    // is shared by several entries and 201 by three, so a type alone does not identify an entry.
    EXPECT_EQ(
        menuLines(ReportMenu::Coach),
        QStringList({"打印资料登记表=201", "教练员进修培训记录=201", "教练员学术交流记录=201",
                     "教练员奖惩记录=0", "教练员任职考核记录=0", "带训运动员参赛成绩汇总表=204",
                     "带训运动员资料清单=203", "输送运动员名单=0", "-", "列表中教练员资料清单=0",
                     "-", "打印教练员注册档案=202"}));
    EXPECT_EQ(menuLines(ReportMenu::Judge),
              QStringList({"打印资料登记表=301", "列表中人员资料清单=0", "-",
                           "裁判员个人执裁简历清单=330", "-", "打印裁判员注册档案=302"}));
    EXPECT_EQ(
        menuLines(ReportMenu::Register),
        QStringList({"打印资料登记表=301", "打印该用户资料档案=401", "-", "列表中人员资料清单=0"}));
    EXPECT_EQ(menuLines(ReportMenu::User),
              QStringList({"打印该用户资料档案=401", "打印用户操作记录明细=402", "-",
                           "打印列表中用户清单=0"}));
    // Picks the entries by their action, which leaves out dividers and entries with other actions.
    // The order is the menu's, which is why 326 stands between 322 and 323.
    QList<int> coachTypes, judgeTypes;
    for (const ReportMenuItem &item : reportMenuItems(ReportMenu::CoachTotal))
        if (item.action == ReportAction::CoachSummary)
            coachTypes << item.type;
    for (const ReportMenuItem &item : reportMenuItems(ReportMenu::JudgeTotal))
        if (item.action == ReportAction::JudgeSummary)
            judgeTypes << item.type;
    EXPECT_EQ(coachTypes, QList<int>({210, 211, 221, 222, 223, 224}));
    EXPECT_EQ(judgeTypes, QList<int>({310, 311, 312, 321, 322, 326, 323, 324}));
}

// What a user sees of a summary menu: captions of visible items, "-" for dividers.
QStringList visibleTypes(ReportMenu menu, int kind, int power) {
    QStringList shown;
    for (const ReportMenuItem &item : reportMenuItems(menu))
        if (!item.entitledOnly || entitledToSummaries(kind, power))
            shown << (item.caption ? QString::number(item.type) : QStringLiteral("-"));
    return shown;
}

TEST(StaffReportRules, OnlyEntitledUsersSeeTheSummaryLists) {
    // Neither number decides alone: kind 22 is entitled with power 9 but not with 5, while kinds
    // 23 and 34 are not entitled even with 9.
    const struct {
        int kind, power;
        bool entitled;
    } cases[] = {{20, 6, true}, {22, 9, true}, {22, 5, false}, {23, 9, false}, {34, 9, false}};
    for (const auto &c : cases)
        EXPECT_EQ(entitledToSummaries(c.kind, c.power), c.entitled) << c.kind << "/" << c.power;
    // Kind 22 with power 2 is not entitled: 210 and 211 are gone, while 221 to 224 stay for
    // everyone.
    EXPECT_EQ(visibleTypes(ReportMenu::CoachTotal, 22, 2),
              QStringList({"-", "-", "221", "222", "-", "223", "224"}));
    // Here 310, 311 and 312 are hidden. Nine entries remain, four dividers and five reports,
    // against 17 for the entitled user below, so eight entries of this menu need the right.
    EXPECT_EQ(visibleTypes(ReportMenu::JudgeTotal, 22, 2),
              QStringList({"-", "-", "-", "-", "321", "322", "326", "323", "324"}));
    EXPECT_EQ(visibleTypes(ReportMenu::JudgeTotal, 20, 6).size(), 17);
}

TEST(StaffReportRules, TheSummaryConditionNamesTheUsersOwnSports) {
    // The condition starts with " and " and is empty when not wanted, so it can be appended to an
    // existing where clause in both cases. The apostrophe in the staff ID is doubled for SQL, s'1
    // becoming s''1.
    EXPECT_EQ(summaryCondition(false, "org1", "s1"), "");
    EXPECT_EQ(summaryCondition(true, "org1", "s'1"),
              " and a.Sport in (select SportName from Info_Staff_Sports where OrgID='org1' and "
              "StaffID='s''1')");
}

// The common context of the list tests, with no school set. One of the two staff IDs holds an
// apostrophe, so the lists built from it also show the quoting.
ListReportContext page(int code, int staffType) {
    ListReportContext c;
    c.functionCode = code;
    c.pageStaffType = staffType;
    c.orgId = "org1";
    c.orgName = "市体育局";
    c.staffIds = {"C1", "O'Hara"};
    return c;
}

TEST(StaffReportRules, StaffListTitlesBySuffixAndOwner) {
    // On pages 0 and 9 the staff type chooses the words of the title, and a type without words of
    // its own, such as -35, gives the plain user list. On the other pages the page code decides:
    // type 27 is titled as registered judges on page 2 but as general staff on pages 8 and 23.
    const struct {
        int code, staffType;
        const char *school; // the page's school, if any
        const char *title;
    } cases[] = {
        {0, 23, "", "市体育局教练用户资料清单"},
        {9, 20, "", "市体育局申报用户资料清单"},
        {9, 34, "", "市体育局申报用户资料清单"},
        {0, 22, "", "市体育局机构管理用户资料清单"},
        {0, 30, "一校", "一校体校管理用户资料清单"},
        {0, 27, "", "市体育局裁判用户资料清单"},
        {9, -35, "", "市体育局用户资料清单"},
        {1, 23, "", "市体育局注册教练员清单"},
        {2, 27, "", "市体育局注册裁判员清单"},
        {3, 23, "", "市体育局业余体校教练员资料清单"},
        {3, 23, "一校", "一校教练员资料清单"},
        {4, 31, "", "市体育局业余体校文化教师资料清单"},
        {5, 32, "", "市体育局业余体校科研人员资料清单"},
        {6, 33, "", "市体育局业余体校领导资料清单"},
        {10, 26, "", "市体育局参赛工作人员清单"},
        {8, 27, "", "市体育局人员资料清单"},
        {23, 27, "", "市体育局人员资料清单"},
    };
    for (const auto &c : cases) {
        ListReportContext context = page(c.code, c.staffType);
        // A school replaces the organisation in the title: page 3 changes from "市体育局业余体校教练员资料清单"
        // to "一校教练员资料清单".
        if (*c.school) {
            context.pageSchoolId = "SCH1";
            context.pageSchoolName = QString::fromUtf8(c.school);
        }
        EXPECT_EQ(staffListReport(context).title, QString::fromUtf8(c.title))
            << c.code << "/" << c.staffType;
    }
    // A school's coach gets his own school without a page school being set. It has to reach both
    // the title and the SQL condition, or the heading would not match the rows.
    ListReportContext coach = page(3, 23);
    coach.isSchoolCoach = true;
    coach.schoolId = "SCH7";
    coach.schoolName = "七校";
    EXPECT_EQ(coachListReport(coach).title, "七校教练员名单");
    EXPECT_EQ(coachListReport(page(1, 23)).title, "市体育局业余体校教练员名单");
    EXPECT_TRUE(coachListReport(coach).sql.contains("a.Orgschoolid='SCH7'"));

    // The coach pages list by team and unit; the school's coach page by team alone.
    const struct {
        int code;
        const char *fields, *order;
    } coachLists[] = {{1, "sport;unit;name;", " order by a.Sport, a.unit, a.Name"},
                      {7, "sport;unit;name;", " order by a.Sport, a.unit, a.Name"},
                      {3, "Sport;Name;gender;", " order by a.Sport, a.Name"}};
    for (const auto &c : coachLists) {
        // Only the leading columns and the closing order clause are compared, so columns further
        // on may change without touching this table.
        const TableReport list = coachListReport(page(c.code, 23));
        EXPECT_TRUE(list.fields.startsWith(QString::fromUtf8(c.fields))) << c.code;
        EXPECT_TRUE(list.sql.endsWith(QString::fromUtf8(c.order))) << c.code;
    }
}

TEST(StaffReportRules, PersonListsReadExactlyTheListedPersons) {
    // The organisation, the staff type and the listed IDs must all hold, so the report cannot take
    // in persons outside the list on the page.
    const TableReport staff = staffListReport(page(2, 27));
    EXPECT_TRUE(staff.sql.contains(" where a.OrgID='org1' and a.StaffType=27 and a.Staffid in "
                                   "('C1','O''Hara') order by a.Unit, a.Name"))
        << staff.sql.toStdString();
    EXPECT_TRUE(staff.fields.startsWith("Unit;Name;gender;birthMonth;JudgeClass;"));
    // Fields, captions and column specification are parallel lists split by semicolons. Equal
    // counts keep each column under its own caption, so a column added to one list has to be added
    // to all three.
    EXPECT_EQ(staff.captions.count(u';'), staff.fields.count(u';'));
    EXPECT_EQ(staff.spec.count(u';'), staff.fields.count(u';'));

    // The two reports treat type 0 differently: the user list drops the condition, while the staff
    // list keeps it literally.
    const TableReport users = userListReport(page(9, 0));
    EXPECT_FALSE(users.sql.contains("a.StaffType=0")) << "no kind chosen: every kind";
    EXPECT_TRUE(staffListReport(page(9, 0)).sql.contains("a.StaffType=0"));
    EXPECT_TRUE(users.fields.startsWith("UserUnit;"));
    EXPECT_TRUE(users.sql.contains("order by UserUnit, a.Name"));
    // Type 30 is grouped by school, so both the first column and the sort key change from UserUnit
    // to SchoolName.
    const TableReport schoolUsers = userListReport(page(0, 30));
    EXPECT_TRUE(schoolUsers.fields.startsWith("SchoolName;"));
    EXPECT_TRUE(schoolUsers.sql.contains("order by SchoolName, a.Name"));

    // Only the person's school is set at first, and the SQL falls back on it. Once the page has a
    // school, as set further down, that one wins over SCH7.
    ListReportContext feed = page(3, 23);
    feed.currentStaffName = "王一";
    feed.schoolId = "SCH7";
    const TableReport fed = feedListReport(feed);
    EXPECT_EQ(fed.subtitle, "教练员:王一 ");
    EXPECT_TRUE(fed.sql.contains("d.staffid='' where a.SchoolStatus in (8,10) and d.IsInDuty<>0 "
                                 "and a.schoolid='SCH7'"))
        << fed.sql.toStdString();
    feed.pageSchoolId = "SCH1"; // a page of one school feeds from that school
    EXPECT_TRUE(feedListReport(feed).sql.contains("and a.schoolid='SCH1' order by a.fxm"));
}

TEST(StaffReportRules, StatusAndUserUnitTexts) {
    // 0 and 1 read the same, and a number above 4 gives an empty text instead of an error.
    const struct {
        int status;
        const char *text;
    } statuses[] = {{0, "未提交"},   {1, "未提交"}, {2, "待审核"}, {3, "审核否决"},
                    {4, "正常用户"}, {5, ""},       {9, ""}};
    for (const auto &s : statuses)
        EXPECT_EQ(statusText(s.status), QString::fromUtf8(s.text)) << s.status;
    // The kind decides which of the three names is used: 30 the school, 22 none, 34 the first two
    // joined by a dash, 23 the first alone.
    EXPECT_EQ(userUnitText(30, "一区", "二组", "一校"), "一校");
    EXPECT_EQ(userUnitText(22, "一区", "二组", "一校"), "");
    EXPECT_EQ(userUnitText(34, "一区", "二组", "一校"), "一区-二组");
    EXPECT_EQ(userUnitText(23, "一区", "二组", "一校"), "一区");
}

TEST(StaffReportRules, JudgeSummariesBySportYearAndUnit) {
    // The unit starts empty and the year is 2026; the reports of last and this year derive theirs
    // from it.
    JudgeReportContext c{"org1", "市体育局", "田径", "", 2026};
    const TableReport all = judgeReport(ReportAction::JudgeResumeAll, c);
    EXPECT_EQ(all.title, "市体育局注册裁判员执裁简历汇总表");
    EXPECT_EQ(all.subtitle, "田径\t");
    // The summary of all years ignores the year in the context, so no year condition may appear.
    EXPECT_FALSE(all.sql.contains("a.EnrollYear='"));
    EXPECT_TRUE(all.sql.endsWith("order by b.Unit, b.Name, a.StaffID, a.EnrollYear desc, "
                                 "a.REsumeID desc"));
    // Last year is the context's year less one, 2026 - 1 = 2025, in the subtitle and in the
    // condition alike.
    const TableReport last = judgeReport(ReportAction::JudgeResumeLastYear, c);
    EXPECT_EQ(last.subtitle, "田径\t2025年度");
    EXPECT_TRUE(last.sql.contains("and a.EnrollYear='2025'"));
    EXPECT_EQ(judgeReport(ReportAction::JudgeResumeThisYear, c).subtitle, "田径\t2026年度");

    // From here on the context has a unit, and the score report must narrow its rows to it.
    c.unit = "一区";
    const TableReport score = judgeReport(ReportAction::JudgeScore, c);
    EXPECT_EQ(score.title, "市体育局注册裁判员执裁积分汇总表");
    EXPECT_TRUE(score.sql.contains("b.StaffType=27 and b.unit='一区'"));
    const TableReport ranking = judgeReport(ReportAction::JudgeRanking, c);
    EXPECT_EQ(ranking.title, "市体育局注册裁判员执裁积分排行表");
    EXPECT_EQ(ranking.subtitle, "田径");
    // The ranking takes only judges with points and, unlike the score report, sets no condition on
    // the staff type.
    EXPECT_TRUE(ranking.sql.contains("e.Score>0"));
    EXPECT_FALSE(ranking.sql.contains("StaffType"));

    // Kind 20 is held to its own unit whatever was chosen; kind 22 gets the chosen unit with its
    // blanks trimmed.
    EXPECT_EQ(judgeReportUnit(20, "本单位", " 一区 "), "本单位");
    EXPECT_EQ(judgeReportUnit(22, "本单位", " 一区 "), "一区");
}

TEST(StaffReportRules, OperationPeriodsFromTheClock) {
    using P = OperationPeriod;
    const struct {
        // Given as a value and not read from the clock, so month ends, leap years and New Year can
        // be tested on any day.
        QDate today;
        // ThisMonth ends yesterday, so on the first of a month it covers the month before: 1 March
        // 2026 gives 1 to 28 February, and 1 January 2026 gives December 2025. FourYears also
        // counts back from yesterday, so 1 January 2026 gives 2022 to 2025.
        P period;
        // The bounds are texts, either a full date or a bare year. An empty second bound goes with
        // a single day or year, and Today leaves both empty.
        LogPeriod expected;
    } cases[] = {
        {QDate(2026, 6, 15), P::Today, {}},
        {QDate(2026, 6, 15), P::Yesterday, {"2026-06-14", ""}},
        {QDate(2026, 6, 15), P::ThisMonth, {"2026-06-01", "2026-06-14"}},
        {QDate(2026, 3, 1), P::ThisMonth, {"2026-02-01", "2026-02-28"}},
        {QDate(2024, 3, 1), P::ThisMonth, {"2024-02-01", "2024-02-29"}},
        {QDate(2026, 3, 1), P::LastMonth, {"2026-02-01", "2026-02-31"}},
        {QDate(2026, 1, 1), P::LastMonth, {"2025-12-01", "2025-12-31"}},
        {QDate(2026, 1, 1), P::ThisMonth, {"2025-12-01", "2025-12-31"}},
        {QDate(2026, 6, 15), P::ThisYear, {"2027", ""}},
        {QDate(2026, 6, 15), P::LastYear, {"2025", ""}},
        {QDate(2026, 1, 1), P::LastYear, {"2025", ""}},
        {QDate(2026, 6, 15), P::FourYears, {"2023", "2026"}},
        {QDate(2026, 1, 1), P::FourYears, {"2022", "2025"}},
    };
    // The third argument is the year that ThisYear returns. It differs from the year of every date
    // in the table, so the ThisYear row shows that it is not worked out from the date.
    for (const auto &c : cases)
        EXPECT_EQ(operationPeriod(c.period, c.today, "2027"), c.expected)
            << c.today.toString(Qt::ISODate).toStdString() << " " << int(c.period);
    // Kind 20 is limited to its unit; for kind 22 the result is empty.
    EXPECT_EQ(operationUnit(22, "一区"), "");
    EXPECT_EQ(operationUnit(20, "一区"), "一区");
}

} // namespace
