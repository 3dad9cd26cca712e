// The notice and coach-plan pages' rules: what a notice refresh asks for, the list rows and
// count lines, the coach tree by coach and by period, the plan classes, the review remarks'
// codec and access, and the automatic plan file name.

#include "CirculationRules.h"

#include "JsonKeys.h"
#include "QtPrinting.h"
#include "shared/GbkCodec.h"

#include <gtest/gtest.h>

namespace {

using namespace results::circulation;

// Exercises the circulation rules as direct calls on literal values, with neither widgets nor a
// service behind them. JSON fixtures pass through rows, where text that does not parse becomes an
// empty array, so a slip in a fixture shows up as missing rows. Trees pass through lines, which
// flattens them so that a whole tree is compared as one list. Both grouped trees are built from
// kPlanRows, and a change to its rows or their order moves the expected sums and lines of both.
// The tests share no changing state and can run in any order.
JsonValue rows(const char *json) {
    return JsonValue::parse(QByteArray(json)).value_or(JsonValue::array());
}

// Walks the tree depth first, each parent before its children, and indents by two spaces a level:
// a coach at depth 3 gets six spaces. The indentation lets a flat list comparison catch a node
// hung under the wrong parent.
QStringList lines(const CoachNode &node, int depth = 0) {
    QStringList out{QString(depth * 2, u' ') + node.text};
    for (const CoachNode &child : node.children)
        out << lines(child, depth + 1);
    return out;
}

TEST(Notices, EachCategoryAsksForItsUnitAndMode) {
    struct Case {
        int category, userFlag;
        const char *unit, *school;
        const char *wantUnit, *wantMode; // null: nothing is asked
    };
    // Categories 1 and 4 depend on the user flag: flag 24 without a unit falls back to 本机构, while
    // flag 30 without one asks for nothing, even with school X1 given. Category 2 takes the school
    // instead of the unit.
    const Case cases[] = {
        {0, 22, "", "", "本机构", "0"},      {3, 22, "", "", "本机构", "1"},
        {1, 20, "一中", "", "一中", "0"},    {4, 34, "县局", "", "县局", "1"},
        {1, 24, "", "", "本机构", "0"},      {1, 22, "一中", "", nullptr, nullptr},
        {1, 30, "", "X1", nullptr, nullptr}, {4, 30, "体校", "", "体校", "1"},
        {2, 22, "", "X1", "X1", "0"},        {5, 20, "", "", nullptr, nullptr},
        {6, 22, "", "", nullptr, nullptr}};
    for (const Case &c : cases) {
        const auto scope = noticeScope(c.category, c.userFlag, QString::fromUtf8(c.unit),
                                       QString::fromUtf8(c.school));
        // The assertion leaves the test at the first mismatch, so past it a filled scope means
        // that wantUnit is not null.
        ASSERT_EQ(scope.has_value(), c.wantUnit != nullptr) << c.category << " " << c.userFlag;
        if (scope) {
            EXPECT_EQ(scope->unit, QString::fromUtf8(c.wantUnit)) << c.category;
            EXPECT_EQ(scope->funcmode, QLatin1String(c.wantMode)) << c.category;
        }
    }
    EXPECT_EQ(onlyUnread(3, false), "0");
    // Category 4 asks for unread notices only while the second argument is false; category 3 gives
    // "0" for the same false.
    EXPECT_EQ(onlyUnread(4, false), "1");
    EXPECT_EQ(onlyUnread(4, true), "0");
    EXPECT_EQ(noticeCommonFlag(2), "0");
    EXPECT_EQ(noticeCommonFlag(9), "1");
}

TEST(Notices, RowsAndCountLinesFollowModeAndCategory) {
    const JsonValue r = rows(R"([{"docname":"报名通知","doctype":"PDF","uploadtime":"2026-03-01",
        "readtimes":"12","userreadtimes":"1","docsize":"2K","docid":"N7","docunit":"本机构",
        "docstatus":"1"}])");
    // One row carries both counters and the category picks between them: 3 shows readtimes (12), 4
    // shows userreadtimes (1) under its own label.
    EXPECT_EQ(noticeRow(r.item(0), 3).detail, "PDF\t上传时间:2026-03-01\t下载次数:12\t文档大小:2K");
    EXPECT_EQ(noticeRow(r.item(0), 4).detail,
              "PDF\t上传时间:2026-03-01\t本人下载次数:1\t文档大小:2K");
    // Calling front() on an empty list is undefined, so the list is checked before its first pair
    // is read.
    ASSERT_FALSE(noticeRow(r.item(0), 4).values.isEmpty());
    EXPECT_EQ(noticeRow(r.item(0), 4).values.front(),
              qMakePair(QStringLiteral("docid"), QStringLiteral("N7")));
    EXPECT_EQ(noticeCountLine(0, 3), "共有：3 份通知或公告文档");
    EXPECT_EQ(noticeCountLine(5, 1), "共有：1 份公用文档模板");
    // A count of zero replaces the whole sentence instead of printing 0.
    EXPECT_EQ(noticeCountLine(0, 0), "没有符合条件通知或文档");
    EXPECT_TRUE(isNoticeFile("/a/通知.pdf"));
    EXPECT_TRUE(isNoticeFile("a.XLSX"));
    EXPECT_FALSE(isNoticeFile("a.jpg"));
    EXPECT_FALSE(isPlanFile("a.xls"));
    EXPECT_TRUE(isPlanFile("a.Docx"));
}

// The counts are 2+3+1+0 for 田径组 and 4 for 游泳组, ten in all. The row with count 0 is there for the
// empty nodes, and 李教练 appears under two document kinds to show that a coach is summed within one
// kind only.
const char kPlanRows[] = R"([
  {"groupname":"田径组","doctype":"周计划","name":"王教练","planyear":"2026","planmonth":"03",
   "counts":"2","schoolid":"X1","staffid":"S7","docclass":"1","doctypeint":"104"},
  {"groupname":"田径组","doctype":"周计划","name":"王教练","planyear":"2026","planmonth":"04",
   "counts":"3","schoolid":"X1","staffid":"S7","docclass":"1","doctypeint":"104"},
  {"groupname":"田径组","doctype":"周计划","name":"李教练","planyear":"2026","planmonth":"03",
   "counts":"1","schoolid":"X1","staffid":"S8","docclass":"1","doctypeint":"104"},
  {"groupname":"田径组","doctype":"年度总结","name":"李教练","planyear":"2025","planmonth":"12",
   "counts":"0","schoolid":"X1","staffid":"S8","docclass":"2","doctypeint":"107"},
  {"groupname":"游泳组","doctype":"周计划","name":"赵教练","planyear":"2026","planmonth":"03",
   "counts":"4","schoolid":"X1","staffid":"S9","docclass":"1","doctypeint":"104"}
])";

TEST(CoachTree, GroupedByCoachWithSumsAndBareZeroNodes) {
    const JsonValue r = rows(kPlanRows);
    const CoachNode root = buildCoachTree(&r, QStringLiteral("第一体校"), true);
    // A branch whose sum is zero loses its count, as 年度总结 and the 李教练 below it do, but a leaf
    // keeps 【0篇】. Branches say 共 before the number and leaves do not.
    EXPECT_EQ(
        lines(root),
        QStringList({"第一体校【共10篇】", "  田径组【共6篇】", "    周计划【共6篇】",
                     "      王教练【共5篇】", "        202603【2篇】", "        202604【3篇】",
                     "      李教练【共1篇】", "        202603【1篇】", "    年度总结",
                     "      李教练", "        202512【0篇】", "  游泳组【共4篇】",
                     "    周计划【共4篇】", "      赵教练【共4篇】", "        202603【4篇】"}));
    // Each level is checked before it is indexed, because operator[] does no bounds check. The
    // last check wants more than one child, since index 1 is read next.
    ASSERT_GT(root.children.size(), 0u);
    ASSERT_GT(root.children[0].children.size(), 0u);
    ASSERT_GT(root.children[0].children[0].children.size(), 0u);
    ASSERT_GT(root.children[0].children[0].children[0].children.size(), 1u);
    // The path is 田径组, 周计划, 王教练 and then the second month, 202604.
    const JsonValue &leaf = root.children[0].children[0].children[0].children[1].data;
    // The lists are compared in order, so the sequence of the keys is fixed along with their
    // names.
    EXPECT_EQ(arena::test::keysOf(leaf),
              QStringList({"schoolid", "groupname", "staffid", "planyear", "planmonth", "docclass",
                           "doctype", "name"}));
    EXPECT_EQ(arena::test::valueOf(leaf, "doctype"), "104") << "the kind's number";
    EXPECT_EQ(arena::test::valueOf(leaf, "planmonth"), "04");
}

TEST(CoachTree, GroupedByPeriodTheCoachesBecomeLeaves) {
    const JsonValue r = rows(kPlanRows);
    const QStringList tree = lines(buildCoachTree(&r, QStringLiteral("体校"), false));
    // 202603 appears twice: 李教练's March row comes after 王教练's April row and opens a new period
    // node with 1, instead of joining the earlier one with 2.
    EXPECT_EQ(tree.mid(0, 8), QStringList({"体校【共10篇】", "  田径组【共6篇】",
                                           "    周计划【共6篇】", "      202603【共2篇】",
                                           "        王教练【2篇】", "      202604【共3篇】",
                                           "        王教练【3篇】", "      202603【共1篇】"}));
    // A null pointer is accepted and gives the root alone, which keeps its count at zero, unlike
    // the branches below a root.
    EXPECT_EQ(lines(buildCoachTree(nullptr, QStringLiteral("体校"), true)),
              QStringList({"体校【共0篇】"}));
}

TEST(CoachPlans, RowsCountAsPlansMeetingRecordsOrSummaries) {
    EXPECT_EQ(planClassOf(101), PlanClass::Plan);
    EXPECT_EQ(planClassOf(105), PlanClass::Plan);
    // The classes do not follow one rising order of numbers: 110 is a meeting record, although
    // 106, a summary, lies between it and the plans.
    EXPECT_EQ(planClassOf(110), PlanClass::MeetingRecord);
    EXPECT_EQ(planClassOf(106), PlanClass::Summary);
    EXPECT_TRUE(takesRemarks(104) && takesRemarks(110));
    // Being a plan is not enough to take remarks: 101 is classed as a plan above and still refuses
    // them.
    EXPECT_FALSE(takesRemarks(101));
    const JsonValue r = rows(R"([{"docname":"三月周计划","manage_staff":"张主任",
        "medical_staff":"刘医生","doctype":"周计划","plandate":"2026-03-02","doctime":"t",
        "docsize":"9K","doctypeint":"104","docid":"P1"}])");
    const ListRow row = planRow(r.item(0));
    EXPECT_EQ(row.text, "三月周计划\t队伍意见【张主任】\t医务意见【刘医生】");
    EXPECT_EQ(row.detail, "周计划\t文档日期:2026-03-02\t上传时间:t\t文档大小:9K");
    // The JSON object has only nine keys, so the number of values does not depend on which fields
    // the row brings.
    EXPECT_EQ(row.values.size(), 16);
    // The three counts are passed in the order they are printed: plans, summaries, meeting
    // records.
    EXPECT_EQ(planCountLine("王教练", "202603", 2, 1, 0),
              "王教练 202603共有训练计划：2篇，训练总结：1篇，例会记录：0篇");
}

TEST(Remarks, TheCodecRoundTripsThroughGbkAndReadsUtf8WithItsMark) {
    EXPECT_EQ(encodeRemark(memoLines("\n")), "DQo=") << "one blank line is CR LF";
    // A newline ends a line and does not begin another, so an empty memo has no lines and a
    // trailing newline adds none.
    EXPECT_TRUE(memoLines("").isEmpty());
    EXPECT_EQ(memoLines("甲\n乙\n"), QStringList({"甲", "乙"}));
    const QString encoded = encodeRemark({"训练量合适", "注意恢复"});
    // Every line is closed with CR LF, the last one too; decoding turns the pairs into plain
    // newlines and drops the final one.
    EXPECT_EQ(QByteArray::fromBase64(encoded.toLatin1()), toGbk("训练量合适\r\n注意恢复\r\n"));
    EXPECT_EQ(decodeRemark(encoded), "训练量合适\n注意恢复");
    // The three leading bytes are the UTF-8 byte order mark. They select UTF-8 for decoding and do
    // not appear in the resulting text.
    const QByteArray utf8 = QByteArray("\xEF\xBB\xBF") + QStringLiteral("同意").toUtf8();
    EXPECT_EQ(decodeRemark(QString::fromLatin1(utf8.toBase64())), "同意");
    EXPECT_EQ(decodeRemark("@@not base64"), decodeRemark("@@not base64")) << "no crash";
}

TEST(Remarks, EachAreaOpensForItsReviewerAndClearsForItsWriter) {
    struct Case {
        RemarkArea area;
        int flag, power, kind;
        const char *writer;
        bool mayWrite, mayClear;
    };
    // The signed-in user is 我 in every case. For Manage the flag sets the power needed: under 30,
    // power 6 opens the area and 5 does not; under 23, power 3 may write but not clear even its
    // own remark, while 6 may do both; under 22 even 9 is refused.
    const Case cases[] = {{RemarkArea::Technical, 30, 0, 104, "我", true, true},
                          {RemarkArea::Technical, 30, 0, 101, "别人", false, false},
                          {RemarkArea::Medical, 30, 1, 110, "我", true, true},
                          {RemarkArea::Medical, 30, 0, 110, "我", false, false},
                          {RemarkArea::Manage, 30, 6, 104, "我", true, true},
                          {RemarkArea::Manage, 30, 5, 104, "我", false, false},
                          {RemarkArea::Manage, 23, 3, 110, "我", true, false},
                          {RemarkArea::Manage, 23, 6, 110, "我", true, true},
                          {RemarkArea::Manage, 23, 2, 104, "我", false, false},
                          {RemarkArea::Manage, 22, 9, 104, "我", false, false}};
    for (const Case &c : cases) {
        const RemarkAccess a = remarkAccess(c.area, c.flag, c.power, c.kind,
                                            QString::fromUtf8(c.writer), QStringLiteral("我"));
        EXPECT_EQ(a.mayWrite, c.mayWrite) << int(c.area) << " " << c.flag << " " << c.power;
        EXPECT_EQ(a.mayClear, c.mayClear) << int(c.area) << " " << c.flag << " " << c.power;
    }
    // Save and clear codes run in different orders, so one cannot be computed from the other by a
    // fixed offset: Manage goes from 2 to 8, Technical from 3 to 6.
    EXPECT_EQ(remarkSaveCode(RemarkArea::Manage), "2");
    EXPECT_EQ(remarkSaveCode(RemarkArea::Technical), "3");
    EXPECT_EQ(remarkSaveCode(RemarkArea::Medical), "4");
    EXPECT_EQ(remarkClearCode(RemarkArea::Technical), "6");
    EXPECT_EQ(remarkClearCode(RemarkArea::Medical), "7");
    EXPECT_EQ(remarkClearCode(RemarkArea::Manage), "8");
}

TEST(CoachPlans, TheAutomaticNameTakesTheDateOrTheSecondPiece) {
    EXPECT_EQ(autoPlanFileName("计划.pdf", "周计划", "教练项目-", "-教练姓名-", "20260318"),
              "教练项目-周计划-教练姓名-20260318.PDF");
    // The piece after the bar takes the place of the date, and the extension is put in capitals.
    // With two bars, as in the next check, the result is empty.
    EXPECT_EQ(autoPlanFileName("计划|第三周.docx", "周计划", "教练项目-", "-教练姓名-", "20260318"),
              "教练项目-周计划-教练姓名-第三周.DOCX");
    EXPECT_EQ(autoPlanFileName("a|b|c.pdf", "周计划", "S", "C", "D"), "");
}

} // namespace
