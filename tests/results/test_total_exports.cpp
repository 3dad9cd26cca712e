// The report menu's entries and exports, and the routing of dropped spreadsheets.

#include "TotalExports.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// The table is walked twice: the first pass counts the entries and checks their ranges, the second
// joins name and code in menu order. Swapping two entries would keep the totals right but break
// the joined text.
TEST(StatisticsReports, FortyEntriesWithDistinctCodes) {
    // A set drops duplicates, so its size of 40 beside 40 counted entries proves that no two
    // entries share a code.
    QSet<int> tags;
    int entries = 0;
    for (const total::ReportGroup &g : total::ReportGroups())
        for (const total::ReportEntry &e : g.entries) {
            ++entries;
            tags << e.tag;
            EXPECT_TRUE(e.tag >= 102 && e.tag <= 193) << e.name;
            // Comparing the two booleans checks both directions: a school group holds just the
            // codes 182 to 188, and none of these may stand in another group. Code 190, for
            // example, needs a group without the school mark.
            EXPECT_EQ(g.school, e.tag >= 182 && e.tag <= 188) << e.name;
        }
    EXPECT_EQ(entries, 40);
    EXPECT_EQ(tags.size(), 40);
    // Each entry's code, in menu order.
    QStringList codes;
    for (const total::ReportGroup &g : total::ReportGroups())
        for (const total::ReportEntry &e : g.entries)
            codes << QString::fromLatin1(e.name) + '=' + QString::number(e.tag);
    // The order is the menu's, not the numeric one: 121 is followed by 115.
    EXPECT_EQ(codes.join(' '),
              "mListApproveOK=120 MenuItem130=121 mListNonLocalNew=115 MenuItem71=122 "
              "MenuItem72=123 MenuItem121=124 MenuItem122=125 MenuItem62=126 MenuItem135=127 "
              "MenuItem136=128 MenuItem137=129 MenuItem138=116 MenuItem139=117 MenuItem182=102 "
              "MenuItem126=103 MenuItem183=142 MenuItem61=152 MenuItem26=145 MenuItem29=155 "
              "MenuItem123=135 MenuItem155=149 MenuItem180=156 mListChangeUnit=157 "
              "mListDoubleScore=158 mListTrainingBase=159 MenuItem184=136 MenuItem132=137 "
              "MenuItem133=138 MenuItem134=139 MenuItem6=182 MenuItem8=183 MenuItem15=184 "
              "MenuItem16=185 MenuItem17=186 MenuItem18=187 mNonLocalSchool=188 MenuItem19=190 "
              "MenuItem20=191 MenuItem21=192 MenuItem23=193");
}

TEST(StatisticsReports, SwitchesAndArguments) {
    struct Case {
        int tag;
        bool school, server, xls;
        const char *unit;
        int code;
        bool byServer, cleared;
        const char *sentUnit, *condition;
    };
    // The spreadsheet switch adds 2000 to the code (102 becomes 2102) and is what asks for the
    // switches to be cleared; the server switch alone leaves them. In the school rows the unit
    // moves into the condition with its quote doubled, and an empty unit gives no condition.
    const Case cases[] = {
        {120, false, false, false, " 一区 ", 120, false, false, "一区", ""},
        {102, false, true, false, "", 102, true, false, "", ""},
        {102, false, true, true, "", 2102, true, true, "", ""},
        {120, false, false, true, "", 2120, false, true, "", ""},
        {182, true, true, false, " 一'区 ", 182, true, false, "", " and h.AdminUnit='一''区'"},
        {188, true, false, false, "", 188, false, false, "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tag);
        // The sport carries a space and a tab around it to show that it is trimmed like the unit.
        const total::ReportExport e = total::PlanReportExport(
            c.tag, c.school, QString::fromUtf8(c.unit), " 田径\t", "", c.server, c.xls);
        EXPECT_EQ(e.code, c.code);
        EXPECT_EQ(e.byServer, c.byServer);
        EXPECT_EQ(e.clearSwitches, c.cleared);
        EXPECT_EQ(e.unit, QString::fromUtf8(c.sentUnit));
        EXPECT_EQ(e.condition, QString::fromUtf8(c.condition));
        EXPECT_EQ(e.sport, "田径");
        EXPECT_EQ(e.year, "");
    }
}

// Takes the school entries from the table itself, so a code added to such a group is checked here
// too.
TEST(StatisticsReports, SchoolGroupReportsPutTheUnitIntoTheirCondition) {
    int school = 0;
    for (const total::ReportGroup &g : total::ReportGroups())
        for (const total::ReportEntry &e : g.entries) {
            if (!g.school)
                continue;
            ++school;
            const total::ReportExport x =
                total::PlanReportExport(e.tag, true, "一区", "", "2025", false, false);
            EXPECT_EQ(x.unit, "") << e.name;
            EXPECT_EQ(x.condition, " and h.AdminUnit='一区'") << e.name;
            EXPECT_EQ(x.year, "2025");
        }
    // Without this count the test would also pass if no group carried the school mark.
    EXPECT_EQ(school, 7);
}

TEST(SpreadsheetDrop, RoutesByWordsOfTheWholePath) {
    using I = total::DropImporter;
    struct Case {
        const char *path;
        I importer;
    };
    // One word is not enough: a bone-age collection list goes nowhere, while a result or test list
    // does. With both culture and fitness words in the name, culture wins. A folder name counts as
    // well, as in 骨龄结果/名单.xls.
    const Case cases[] = {
        {"/home/u/运动员注册证卡号清单.xlsx", I::RegistrationCardNumbers},
        {"/home/u/制证卡号.xls", I::RegistrationCardNumbers},
        {"/home/u/2023年全国注册运动员名单.xls", I::NationalRegistrationDates},
        {"/home/u/骨龄检测表.XLS", I::BoneAgeResults},
        {"/home/u/骨龄采集名单.xls", I::None},
        {"/home/u/文化考试成绩清单.xlsx", I::CultureTestResults},
        {"/home/u/体能测试结果名单.xlsx", I::FitnessTestResults},
        {"/home/u/文化测试与体能测试汇总表.xlsx", I::CultureTestResults},
        {"/home/u/骨龄结果/名单.xls", I::BoneAgeResults},
        {"/home/u/运动员注册名单.xls", I::None},
    };
    for (const Case &c : cases)
        EXPECT_EQ(total::RouteDroppedFile(QString::fromUtf8(c.path)), c.importer) << c.path;
    EXPECT_TRUE(total::IsSpreadsheet("/a/b.Xlsx"));
    EXPECT_TRUE(total::IsSpreadsheet("/a/b.XLS"));
    // The extension decides, whatever the name says, and it needs its dot: a file called just xls
    // is refused.
    EXPECT_FALSE(total::IsSpreadsheet("/a/骨龄结果名单.csv"));
    EXPECT_FALSE(total::IsSpreadsheet("/a/xls"));
}

} // namespace
