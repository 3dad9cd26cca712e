// What the detail shows of a pending change request (sixteen types) and of a school request.
#include "AthleteRequestViews.h"

#include <gtest/gtest.h>

using namespace athleteform;

namespace {

// Checks what the detail panel would show for a change request or a school request, without
// creating a form. The view functions return a list of UI changes, and the two helpers fold that
// list into the final state of one named control. Text that a view leaves alone reads as "<kept>",
// which tells it apart from text set to empty. The tables then compare captions, split values and
// row visibility for each request type.
QString textOf(const UiChanges &changes, const char *name) {
    const UiChange c = foldedUi(changes, QString::fromLatin1(name));
    return c.text ? *c.text : QStringLiteral("<kept>");
}

// A control that is hidden and one that is not mentioned both read as false here, so a false
// result does not prove that the view hides it.
bool shown(const UiChanges &changes, const char *name) {
    return foldedUi(changes, QString::fromLatin1(name)).visible.value_or(false);
}

TEST(ChangeRequest, EveryTypeCaptionsAndValues) {
    struct Case {
        int type;
        const char *newValue;
        const char *lbOld, *edtOld, *edtNew, *edtYear;
        bool yearRow, kindRow;
        const char *title;
    };
    // Type 6 splits its value into old, new and year. In "A||B" the empty middle part is skipped,
    // so B becomes the new value and the year is empty. Type 7 splits into kind, unit, year and
    // share, the order in which requestValue joins them, and "2024年底" is cut to 2024. Types 10 and
    // 11 put the whole value into the year field.
    const Case cases[] = {
        {0, "跳远", "原项目", "跳高", "跳远", "<kept>", false, false, "张三 转项申请 待审核"},
        {1, "二中", "原单位", "跳高", "二中", "<kept>", false, false, "张三 交流申请 待审核"},
        {2, "二中", "原单位", "跳高", "二中", "<kept>", false, false, "张三 变更单位申请 待审核"},
        {3, "北校区", "原内容", "跳高", "北校区", "<kept>", false, false,
         "张三 训练地址申报 待审核"},
        {4, "无证", "身份证号", "跳高", "无证", "<kept>", false, false,
         "张三 无身份证注册申请 待审核"},
        {5, "丢失", "原注册证号", "跳高", "丢失", "<kept>", false, false,
         "张三 注册证挂失补办申请 待审核"},
        {6, "A|2020-01-01|2024-12-31", "全国注册号", "A", "2020-01-01", "2024-12-31", true, false,
         "张三 全国注册号登记申请 待审核"},
        {6, "A||B", "全国注册号", "A", "B", "", true, false, "张三 全国注册号登记申请 待审核"},
        {7, "协议计分|U|2024年底|30", "双计单位", "U", "30", "2024", true, true,
         "张三 双计分或协议计分申请 待审核"},
        {8, "0", "原标志", "是省外户籍", "取消省外户籍", "<kept>", false, false,
         "张三 变更省外户籍标志申请 待审核"},
        {9, "三年级", "原内容", "跳高", "三年级", "<kept>", false, false,
         "张三 修改学籍年级 待审核"},
        {10, "期满", "<kept>", "<kept>", "<kept>", "期满", true, false,
         "张三 交流终止或到期返回申请 待审核"},
        {11, "取消", "<kept>", "<kept>", "<kept>", "取消", true, false,
         "张三 双计分或协议计分终止或到期取消申请 待审核"},
        {12, "伤病", "身份证号", "110", "伤病", "<kept>", false, false, "张三 退役申请 待审核"},
        {13, "李四", "原教练", "跳高", "李四", "<kept>", false, false, "张三 变更教练申请 待审核"},
        {14, "放弃", "身份证号", "110", "放弃", "<kept>", false, false,
         "张三 放弃注册资格申请 待审核"},
        {15, "协议队", "代表单位", "跳高", "协议队", "<kept>", false, false,
         "张三 申请转换代表单位与协议单位 待审核"},
    };
    for (const Case &c : cases) {
        // "跳高" is the old value and "110" the last field, the identity number. Types 12 and 14
        // show the latter as their old value, which is why the two texts differ.
        const ChangeRequestView view =
            changeRequestView({c.type, 2, "跳高", QString::fromUtf8(c.newValue), "张三", "110"});
        const UiChanges &u = view.changes;
        EXPECT_EQ(textOf(u, "lbOld"), QString::fromUtf8(c.lbOld)) << c.type;
        EXPECT_EQ(textOf(u, "edtOld"), QString::fromUtf8(c.edtOld)) << c.type;
        EXPECT_EQ(textOf(u, "edtNew"), QString::fromUtf8(c.edtNew)) << c.type;
        EXPECT_EQ(textOf(u, "edtYear"), QString::fromUtf8(c.edtYear)) << c.type;
        EXPECT_EQ(shown(u, "edtYear"), c.yearRow) << c.type;
        EXPECT_EQ(shown(u, "cmbEnrollRequestType"), c.kindRow) << c.type;
        // Types 10 and 11 have no old value to show; their row must not be made visible.
        EXPECT_EQ(shown(u, "edtOld"), c.type != 10 && c.type != 11) << c.type;
        EXPECT_EQ(textOf(u, "lbRequestTitle3"), QString::fromUtf8(c.title)) << c.type;
    }
}

TEST(ChangeRequest, StatusWordsAndScoreKind) {
    // With status 2 from the table above, these two cover the three status words: 2 is pending, 3
    // rejected and 4 approved.
    EXPECT_EQ(textOf(changeRequestView({1, 3, "", "", "张三", ""}).changes, "lbRequestTitle3"),
              "张三 交流申请 已审核否决");
    EXPECT_EQ(textOf(changeRequestView({1, 4, "", "", "张三", ""}).changes, "lbRequestTitle3"),
              "张三 交流申请 已审核通过");
    const ChangeRequestView scoring =
        changeRequestView({7, 2, "", "协议计分|U|2024年底|30", "", ""});
    // The kind is returned beside the changes, not as a text change of a control.
    EXPECT_EQ(scoring.scoreKind, QStringLiteral("协议计分"));
    // The stored "1" reads as setting the mark; the table's "0" reads as cancelling it.
    EXPECT_EQ(textOf(changeRequestView({8, 2, "", "1", "", ""}).changes, "edtNew"), "设置省外户籍");
}

TEST(SchoolRequest, LayoutByApproveType) {
    SchoolRequest r;
    r.approveType = 2;
    r.approveTypeText = "集训";
    r.requestUser = "王教练";
    r.approveStatusText = "待审核";
    r.startTime = "2026-03-01";
    r.endTime = "2026-04-01";
    // For this approve type the remark holds two parts: the text before "|" goes to the remark
    // field and the text after it to the team field.
    r.remark = "Base|Team A";
    const SchoolRequestView v = schoolRequestView(r);
    EXPECT_EQ(textOf(v.changes, "lbRequestTitle"), "集训          申请人：王教练");
    EXPECT_EQ(textOf(v.changes, "edtRequestRemark"), "Base");
    EXPECT_EQ(textOf(v.changes, "edtRequestTeam"), "Team A");
    EXPECT_TRUE(shown(v.changes, "edtRequestTeam"));
    EXPECT_TRUE(shown(v.changes, "edtEndTime"));
    EXPECT_EQ(v.categories, RequestCategories::Training);
    EXPECT_EQ(textOf(v.changes, "lbRequestStatus"), "待审核");

    // The same request is used again with its end time still filled in, so the hidden end field
    // below follows from the approve type and not from a missing date.
    r.approveType = 1;
    r.remark = "回家";
    const SchoolRequestView leave = schoolRequestView(r);
    EXPECT_EQ(textOf(leave.changes, "lbStartTime"), "离校时间");
    EXPECT_FALSE(shown(leave.changes, "edtEndTime"));
    EXPECT_FALSE(shown(leave.changes, "edtRequestTeam"));

    // Type 6 leaves the status label untouched, and the unknown type -1 leaves even the title as
    // it was.
    r.approveType = 6;
    const SchoolRequestView titleOnly = schoolRequestView(r);
    EXPECT_EQ(textOf(titleOnly.changes, "lbRequestStatus"), "<kept>");
    r.approveType = -1;
    EXPECT_EQ(textOf(schoolRequestView(r).changes, "lbRequestTitle"), "<kept>");
}

} // namespace
