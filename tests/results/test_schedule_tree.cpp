// The on-site schedule tree built from a small schedule: texts, document kinds, heats,
// publication marks and who may edit which node.

#include "ScheduleTree.h"

#include "shared/JsonValue.h"

#include "QtPrinting.h"
#include <QFile>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using results::ScheduleNode;

JsonValue scheduleRows() {
    QFile file(QStringLiteral(ARENA_TEST_DATA "/results/schedule_rows.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return JsonValue::parse(file.readAll()).value_or(JsonValue::array());
}

QString value(const ScheduleNode &node, const char *key) {
    const JsonValue *v = node.data.value(QString::fromLatin1(key));
    return v ? v->text() : QString();
}

QStringList texts(const QList<ScheduleNode> &nodes) {
    QStringList out;
    for (const ScheduleNode &n : nodes)
        out << n.text;
    return out;
}

// Every document-kind and heat node below the schedule items.
void collect(const QList<ScheduleNode> &nodes, QList<const ScheduleNode *> &out) {
    for (const ScheduleNode &n : nodes) {
        if (n.data.contains(QStringLiteral("doctype")))
            out << &n;
        collect(n.children, out);
    }
}

class ScheduleTreeTest : public ::testing::Test {
protected:
    JsonValue rows = scheduleRows();
    results::ScheduleTreeSpec tree =
        results::BuildScheduleTreeSpec(&rows, QStringLiteral("运动会"), QStringLiteral("田径"), 9);
    const ScheduleNode &item(int match, int i) const { return tree.matches[match].children[i]; }
};

TEST_F(ScheduleTreeTest, RootMatchesAndItemsCarryTheirCountsAndParentheses) {
    EXPECT_EQ(tree.rootText, "运动会-田径【共5项】");
    // Rows of match 1 that follow another match start a second node with the same text.
    EXPECT_EQ(texts(tree.matches), QStringList({"第一单元（2026-05-20 上午）【共2项】",
                                                "第二单元（2026-05-20 下午）【共1项】",
                                                "第一单元（2026-05-20 上午）【共2项】"}));
    EXPECT_EQ(item(0, 0).text, "09:00 男子甲组100米 预赛");
    EXPECT_EQ(item(0, 1).text, "09:30 女子甲组跳高 决赛【男女混合】");
    EXPECT_EQ(item(1, 0).text, "14:00 男子甲组100米（十项全能） 决赛");
    ASSERT_GT(tree.matches.size(), 0);
    EXPECT_EQ(value(tree.matches[0], "matchid"), "1");
    EXPECT_EQ(value(item(0, 0), "scheduleid"), "101");
    EXPECT_EQ(value(item(0, 0), "gender"), "m");
}

TEST_F(ScheduleTreeTest, DocumentKindsFollowTheRowsFlags) {
    // Arranged in three heats with roll call: check-in heats and result heats.
    const ScheduleNode &a = item(0, 0);
    EXPECT_EQ(texts(a.children),
              QStringList({"编排及录取计划", "参赛名单", "秩序编排（已编排）【已发布：秩序单报表】",
                           "检录结果", "轮次汇总成绩"}));
    ASSERT_GT(a.children.size(), 3);
    const ScheduleNode &check = a.children[3];
    EXPECT_EQ(value(check, "doctype"), "10");
    EXPECT_EQ(texts(check.children),
              QStringList({"第1组检录，可录入", "第2组检录，可录入", "第3组检录，可录入"}));
    ASSERT_GT(check.children.size(), 2);
    EXPECT_EQ(value(check.children[2], "heatno"), "3");
    EXPECT_EQ(value(check.children[2], "doctype"), "11");
    ASSERT_GT(a.children.size(), 4);
    const ScheduleNode &results = a.children[4];
    ASSERT_EQ(results.children.size(), 3);
    EXPECT_EQ(results.children[0].text, "第1组小组成绩，可录入");
    EXPECT_EQ(value(results.children[0], "doctype"), "6");
    EXPECT_EQ(value(results.children[0], "eventdistance"), "100");
    // The title is the text before the publication mark.
    ASSERT_GT(a.children.size(), 2);
    EXPECT_EQ(value(a.children[2], "title"), "秩序编排（已编排）");
    EXPECT_EQ(value(a.children[2], "heatcounts"), "3");

    // One heat: the roll call is the heat itself; a height event; a later round; ranks.
    const ScheduleNode &b = item(0, 1);
    EXPECT_EQ(texts(b.children),
              QStringList({"参赛或录取名单", "秩序编排（已编排）【已发布：编排信息】", "检录结果",
                           "轮次汇总成绩（已确认）【已发布：成绩信息】",
                           "小项名次【已发布：名次信息+公告】"}));
    ASSERT_GT(b.children.size(), 3);
    EXPECT_EQ(value(b.children[2], "doctype"), "11");
    EXPECT_EQ(value(b.children[2], "heatno"), "1");
    EXPECT_TRUE(b.children[2].children.isEmpty());
    EXPECT_EQ(texts(b.children[3].children), QStringList({"第1组高度成绩，可录入"}));
    ASSERT_GT(b.children[3].children.size(), 0);
    EXPECT_EQ(value(b.children[3].children[0], "doctype"), "12");

    // A combined event without start list and results: its rank node never shows a mark.
    const ScheduleNode &c = item(1, 0);
    EXPECT_EQ(texts(c.children), QStringList({"参赛名单", "全能名次"}));
    ASSERT_GT(c.children.size(), 1);
    EXPECT_EQ(value(c.children[1], "doctype"), "9");

    // Not arranged yet: no heats, and the roll call covers the whole round.
    const ScheduleNode &d = item(2, 0);
    EXPECT_EQ(texts(d.children),
              QStringList({"参赛或录取名单", "秩序编排", "检录结果", "轮次汇总成绩"}));
    ASSERT_GT(d.children.size(), 3);
    EXPECT_EQ(value(d.children[2], "doctype"), "10");
    EXPECT_TRUE(d.children[3].children.isEmpty());

    // Only the report published: the tree says "成绩报表".
    const ScheduleNode &e = item(2, 1);
    ASSERT_GT(e.children.size(), 2);
    EXPECT_EQ(e.children[2].text, "轮次汇总成绩【已发布：成绩报表】");
    ASSERT_GT(e.children[2].children.size(), 0);
    EXPECT_EQ(e.children[2].children[0].text, "第1组远度成绩，可录入");
    EXPECT_EQ(value(e.children[2].children[0], "doctype"), "13");
}

TEST_F(ScheduleTreeTest, JudgePowerDecidesWhichNodesMayBeEdited) {
    struct Case {
        int power;
        std::set<int> editable; // document kinds whose nodes read "1"
    };
    const Case cases[] = {
        {9, {3, 5, 6, 8, 9, 11, 12, 13}},
        {8, {3, 5, 6, 8, 9, 11, 12, 13}},
        {2, {11}},
        {6, {6, 8, 12, 13}},
        {7, {}},
        {-1, {}}, // the power call failed
    };
    for (const Case &c : cases) {
        const results::ScheduleTreeSpec spec =
            results::BuildScheduleTreeSpec(&rows, QString(), QString(), c.power);
        QList<const ScheduleNode *> nodes;
        collect(spec.matches, nodes);
        std::map<int, std::set<QString>> seen; // doctype -> enablemodify values
        for (const ScheduleNode *n : nodes)
            seen[value(*n, "doctype").toInt()].insert(value(*n, "enablemodify"));
        for (const auto &[docType, flags] : seen) {
            const QString expected = c.editable.count(docType) ? "1" : "0";
            EXPECT_EQ(flags, std::set<QString>{expected})
                << "power " << c.power << ", document kind " << docType;
        }
    }
}

TEST(ScheduleTreeEmpty, NoRowsLeaveOnlyTheRootWithZero) {
    const JsonValue none = JsonValue::array();
    const results::ScheduleTreeSpec tree =
        results::BuildScheduleTreeSpec(&none, QStringLiteral("运动会"), QStringLiteral("田径"), 9);
    EXPECT_EQ(tree.rootText, "运动会-田径【共0项】");
    EXPECT_TRUE(tree.matches.isEmpty());
    EXPECT_EQ(results::BuildScheduleTreeSpec(nullptr, {}, {}, 9).rootText, "-【共0项】");
}

} // namespace
