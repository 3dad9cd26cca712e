// The schedule tree as the on-site page holds it: every item carries its node's text and data
// (read back as the same JSON object the builder makes), upper-cased member names read as the
// answer cursor reads them, and a refresh replaces the whole tree.

#include "Datamodule.h"
#include "ScheduleTree.h"
#include "Uform_result.h"

#include <QFile>
#include <QThreadPool>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

JsonValue scheduleRows() {
    QFile file(QStringLiteral(ARENA_TEST_DATA "/results/schedule_rows.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return JsonValue::parse(file.readAll()).value_or(JsonValue::array());
}

// Each item against its node, depth first.
void expectSame(const QTreeWidgetItem *item, const results::ScheduleNode &node) {
    EXPECT_EQ(item->text(0), node.text);
    EXPECT_EQ(TDM::TreeNodeData(item).toJson(), node.data.toJson()) << node.text.toStdString();
    ASSERT_EQ(item->childCount(), node.children.size()) << node.text.toStdString();
    for (int i = 0; i < item->childCount(); ++i)
        expectSame(item->child(i), node.children[i]);
}

void expectTree(const QTreeWidget &tree, const results::ScheduleTreeSpec &spec) {
    ASSERT_EQ(tree.topLevelItemCount(), 1);
    const QTreeWidgetItem *root = tree.topLevelItem(0);
    EXPECT_EQ(root->text(0), spec.rootText);
    ASSERT_EQ(root->childCount(), spec.matches.size());
    for (int i = 0; i < root->childCount(); ++i) {
        expectSame(root->child(i), spec.matches[i]);
        EXPECT_TRUE(root->child(i)->isExpanded());
    }
}

TEST(ScheduleItems, EveryItemCarriesItsNodesTextAndDataAndARefreshReplacesThem) {
    const JsonValue rows = scheduleRows();
    QTreeWidget tree;
    TFrmResult::FillScheduleTree(&tree, &rows, QStringLiteral("运动会"), QStringLiteral("田径"), 9);
    expectTree(tree, results::BuildScheduleTreeSpec(&rows, QStringLiteral("运动会"),
                                                    QStringLiteral("田径"), 9));

    // A refresh with fewer rows and another judge power leaves nothing of the first tree.
    JsonValue fewer = JsonValue::array();
    fewer.append(rows.at(0));
    TFrmResult::FillScheduleTree(&tree, &fewer, QStringLiteral("运动会"), QStringLiteral("田径"),
                                 2);
    expectTree(tree, results::BuildScheduleTreeSpec(&fewer, QStringLiteral("运动会"),
                                                    QStringLiteral("田径"), 2));
    TFrmResult::FillScheduleTree(&tree, nullptr, QStringLiteral("运动会"), QStringLiteral("田径"),
                                 9);
    ASSERT_EQ(tree.topLevelItemCount(), 1);
    EXPECT_EQ(tree.topLevelItem(0)->text(0), "运动会-田径【共0项】");
    EXPECT_EQ(tree.topLevelItem(0)->childCount(), 0);
    QThreadPool::globalInstance()->waitForDone();
}

// A node's item shows its text through the view's model as well; a text or data set on it later
// takes the node's place, each on its own.
TEST(ScheduleItems, TextsAndDataSetLaterTakeTheNodesPlace) {
    const JsonValue rows = scheduleRows();
    QTreeWidget tree;
    TFrmResult::FillScheduleTree(&tree, &rows, QStringLiteral("运动会"), QStringLiteral("田径"), 9);
    QTreeWidgetItem *doc = tree.topLevelItem(0)->child(0)->child(0)->child(0);
    ASSERT_NE(doc, nullptr);
    const QString text = doc->text(0);
    const QByteArray data = TDM::TreeNodeData(doc).toJson();
    const QModelIndex index = tree.indexFromItem(doc);
    EXPECT_EQ(tree.model()->data(index, Qt::DisplayRole).toString(), text);
    EXPECT_EQ(tree.model()->data(index, Qt::EditRole).toString(), text);

    doc->setText(0, text + QStringLiteral("（已确认）"));
    EXPECT_EQ(tree.model()->data(index, Qt::DisplayRole).toString(), text + "（已确认）");
    EXPECT_EQ(TDM::TreeNodeData(doc).toJson(), data);

    JsonValue other = JsonValue::object();
    other.add(QStringLiteral("doctype"), JsonValue("5"));
    TDM::SetTreeNodeData(doc, other);
    EXPECT_EQ(TDM::TreeNodeData(doc).toJson(), R"({"doctype":"5"})");
    EXPECT_EQ(doc->text(0), text + "（已确认）");
}

// Each schedule item's documents and heats carry the item's own row, not a neighbour's.
void expectRowOfItem(const results::ScheduleNode &node, const results::ScheduleNode &item) {
    for (const char *key : {"matchid", "scheduleid", "eventid", "round", "roundno", "eventtitle"})
        EXPECT_EQ(node.data.value(QString::fromLatin1(key))->text(),
                  item.data.value(QString::fromLatin1(key))->text())
            << node.text.toStdString() << " " << key;
    for (const results::ScheduleNode &child : node.children)
        expectRowOfItem(child, item);
}

TEST(ScheduleItems, DocumentsCarryTheRowOfTheirItem) {
    const JsonValue rows = scheduleRows();
    const results::ScheduleTreeSpec spec =
        results::BuildScheduleTreeSpec(&rows, QStringLiteral("运动会"), QStringLiteral("田径"), 9);
    int items = 0;
    for (const results::ScheduleNode &match : spec.matches)
        for (const results::ScheduleNode &item : match.children) {
            ++items;
            for (const results::ScheduleNode &doc : item.children)
                expectRowOfItem(doc, item);
        }
    EXPECT_EQ(items, rows.size());
}

TEST(ScheduleItems, MembersAreFoundAsTheAnswerCursorFindsThem) {
    // The exact name first, else the upper-cased one; of two members of one name the first.
    const auto rows = JsonValue::parse(QByteArray(R"([
        {"MATCHID": "7", "matchname": "第一单元", "MATCHNAME": "不用", "scheduleid": "5",
         "scheduleid": "6", "STARTTIME": "10:00", "eventtitle": "跳远", "round": "决赛",
         "roundno": "0", "arrangestatus": "-1", "resultstatus": "-1"}])"));
    ASSERT_TRUE(rows);
    const results::ScheduleTreeSpec spec =
        results::BuildScheduleTreeSpec(&*rows, QStringLiteral("运动会"), QStringLiteral("田径"), 9);
    ASSERT_EQ(spec.matches.size(), 1);
    const results::ScheduleNode &item = spec.matches[0].children.value(0);
    EXPECT_EQ(spec.matches[0].data.toJson(),
              R"({"matchid":"7","matchname":"第一单元","gamedate":""})");
    EXPECT_EQ(item.text, "10:00 跳远 决赛");
    EXPECT_EQ(item.data.value(QStringLiteral("scheduleid"))->text(), "5");
    EXPECT_EQ(item.children.size(), 1); // only the entry list: no start list, no results
}

} // namespace
