// The result form's small rules: page titles, publication marks, report kinds, the schedule
// workbook drop and the two layout rules.

#include "ResultRules.h"

#include "QtPrinting.h"

#include <gtest/gtest.h>

namespace {

using namespace results;

// Calls free functions with plain values and compares the returned texts, colours, sizes and enum
// values; no form or fixture is set up and the tests share no state. Larger groups sit in local
// tables walked by a loop, so a new case is a new row.
TEST(ResultRules, TitlesByTabModeAndNoticeCategory) {
    struct Case {
        TitledTab tab;
        bool manage;
        int category;
        int funcType;
        const char *title;
    };
    // For notices of category 2, funcType picks the owner: 6 gives 基地, 1 gives 学校. The manage flag
    // only changes the ending, 发布管理 against 下载查询.
    const Case cases[] = {
        {TitledTab::ResultDoc, true, 0, 1, "竞赛成绩文档管理"},
        {TitledTab::ResultDoc, false, 0, 1, "竞赛成绩文档查询"},
        {TitledTab::CoachPlan, true, 0, 1, "教练训练计划管理"},
        {TitledTab::CommonDoc, false, 0, 1, "公用文档模版查询"},
        {TitledTab::Notice, true, 0, 1, "注册及竞赛通知发布管理"},
        {TitledTab::Notice, true, 2, 6, "基地内部通知发布管理"},
        {TitledTab::Notice, false, 2, 6, "基地内部通知下载查询"},
        {TitledTab::Notice, false, 2, 1, "学校内部通知下载查询"},
        {TitledTab::Notice, true, 5, 6, "基地内部公用文档发布管理"},
        {TitledTab::Notice, true, 9, 1, "公用文档模版发布管理"},
        {TitledTab::Other, true, 0, 1, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(BaseTitle(c.tab, c.manage, c.category, c.funcType), QString::fromUtf8(c.title));

    // An empty suffix leaves the text as it is; any other is joined with "--" and changes colour
    // and point size together.
    const TitleLook plain = TitleWithSuffix(QStringLiteral("竞赛成绩文档查询"), {});
    EXPECT_EQ(plain.text, "竞赛成绩文档查询");
    EXPECT_EQ(plain.rgb, 0x5F9EA0u);
    EXPECT_EQ(plain.pointSize, 16);
    const TitleLook suffixed = TitleWithSuffix(QStringLiteral("竞赛成绩文档查询"), "上传中");
    EXPECT_EQ(suffixed.text, "竞赛成绩文档查询--上传中");
    EXPECT_EQ(suffixed.rgb, 0xA52A2Au);
    EXPECT_EQ(suffixed.pointSize, 14);
    // A tab without a title row shows only the suffix.
    EXPECT_EQ(TitleWithSuffix({}, "上传中").text, "--上传中");
}

TEST(ResultRules, MarksAndReportKindsByDocumentKind) {
    // The flags are information first, report second: 0, 1 names the report alone, 1, 1 joins both
    // with "+", and 0, 0 gives no brackets at all.
    EXPECT_EQ(TreeMarker(MarkedNode::StartList, 0, 1), "【已发布：秩序单报表】");
    EXPECT_EQ(TreeMarker(MarkedNode::RoundResults, 1, 1), "【已发布：成绩信息+报表】");
    EXPECT_EQ(TreeMarker(MarkedNode::Ranks, 0, 0), "");
    // The status refresh says "公告" where the tree says "报表".
    EXPECT_EQ(StatusSuffix(8, 1, 1), "【已发布：成绩信息+公告】");
    EXPECT_EQ(StatusSuffix(6, 1, 0), "【已发布：成绩信息】");
    EXPECT_EQ(StatusSuffix(7, 0, 1), "【已发布：成绩公告】");
    EXPECT_EQ(StatusSuffix(9, 1, 0), "【已发布：名次信息】");
    EXPECT_EQ(StatusSuffix(5, 1, 1), "【已发布：编排信息+报表】");
    EXPECT_EQ(StatusSuffix(10, 1, 1), "");
    EXPECT_EQ(StatusFields(12), (std::pair<QString, QString>{}));

    // "秩序单报表" alone is no information publication.
    EXPECT_FALSE(PublishedAsInformation("秩序编排【已发布：秩序单报表】"));
    // Both texts start with 秩序编排, so matching 编排 alone would wrongly accept the case above.
    EXPECT_TRUE(PublishedAsInformation("秩序编排【已发布：编排信息】"));

    const std::pair<int, int> kinds[] = {{5, 1}, {6, 2}, {7, 2},  {8, 2},  {9, 9},
                                         {1, 0}, {3, 0}, {11, 0}, {12, 0}, {13, 0}};
    for (const auto &[docType, kind] : kinds)
        EXPECT_EQ(ReportKindOfNode(docType), kind) << docType;
}

TEST(ResultRules, ScheduleDropRoutesByExtensionAndName) {
    struct Case {
        const char *path;
        ScheduleDrop route;
    };
    // The extension is checked first and without regard to case: a .csv named 日程 is refused, not
    // ignored. A name holding both 日程 and 报名 goes to Schedule.
    const Case cases[] = {
        {"/tmp/第一天日程.xlsx", ScheduleDrop::Schedule},
        {"/tmp/Day1_schedule.XLS", ScheduleDrop::Schedule},
        {"/tmp/报名表.xls", ScheduleDrop::Entries},
        {"/tmp/日程及报名.xlsx", ScheduleDrop::Schedule},
        {"/tmp/日程.csv", ScheduleDrop::Refused},
        {"/tmp/日程", ScheduleDrop::Refused},
        {"/tmp/成绩.xlsx", ScheduleDrop::Ignored},
        // Only the file name counts, not its folder.
        {"/tmp/日程/成绩.xlsx", ScheduleDrop::Ignored},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RouteScheduleDrop(QString::fromUtf8(c.path)), c.route) << c.path;
}

TEST(ResultRules, SmallRulesOfTheEditorAndLayouts) {
    EXPECT_EQ(GenderText("m"), "男子");
    EXPECT_EQ(GenderText("F"), "女子");
    EXPECT_EQ(GenderText(""), "混合");
    // Stops the test on a wrong count, since first() and last() must not be called on an empty
    // list.
    ASSERT_EQ(RoundNames().size(), 21);
    EXPECT_EQ(RoundNames().first(), "预赛");
    EXPECT_EQ(RoundNames().last(), "7、8名赛");

    // Width loses 16 and height 2, then each is raised to at least 1000 and 680: 900 x 800 becomes
    // 884 x 798, then 1000 x 798.
    EXPECT_EQ(ResultInfoSize({1200, 600}), QSize(1184, 680));
    EXPECT_EQ(ResultInfoSize({900, 800}), QSize(1000, 798));
    EXPECT_EQ(ResultInfoSize({1000, 680}), QSize(1000, 680));
    EXPECT_EQ(VerifyFuncWidth(1000, 300, 250), 400);
    // No width is a separate answer from zero, so a caller must test the optional before using it.
    EXPECT_EQ(VerifyFuncWidth(1000, 300, 300), std::nullopt);
}

} // namespace
