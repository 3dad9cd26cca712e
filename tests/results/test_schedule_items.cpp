// The schedule tree as the on-site page holds it: every item carries its node's text and data
// (read back as the same JSON object the builder makes), upper-cased member names read as the
// answer cursor reads them, and a refresh replaces the whole tree.

#include "Datamodule.h"
#include "Found.h"
#include "JsonKeys.h"
#include "ScheduleTree.h"
#include "ScheduleTreeView.h"
#include "Uform_result.h"

#include <QFile>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace {

JsonValue scheduleRows() {
    QFile file(QStringLiteral(ARENA_TEST_DATA "/results/schedule_rows.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return JsonValue::parse(file.readAll()).value_or(JsonValue::array());
}

// Each item against its node, depth first.
void expectSame(const ScheduleTreeNode *item, const results::ScheduleNode &node) {
    EXPECT_EQ(item->text(0), node.text);
    EXPECT_EQ(item->data().toJson(), node.data.toJson()) << node.text.toStdString();
    ASSERT_EQ(item->childCount(), node.children.size()) << node.text.toStdString();
    for (int i = 0; i < item->childCount(); ++i)
        expectSame(item->child(i), node.children[i]);
}

void expectTree(const ScheduleTreeView &tree, const results::ScheduleTreeSpec &spec) {
    ASSERT_EQ(tree.topLevelItemCount(), 1);
    const ScheduleTreeNode *root = tree.topLevelItem(0);
    EXPECT_EQ(root->text(0), spec.rootText);
    ASSERT_EQ(root->childCount(), spec.matches.size());
    for (int i = 0; i < root->childCount(); ++i) {
        expectSame(root->child(i), spec.matches[i]);
        EXPECT_TRUE(tree.isItemExpanded(root->child(i)));
    }
}

TEST(ScheduleItems, EveryItemCarriesItsNodesTextAndDataAndARefreshReplacesThem) {
    const JsonValue rows = scheduleRows();
    ScheduleTreeView tree;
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
    ScheduleTreeView tree;
    TFrmResult::FillScheduleTree(&tree, &rows, QStringLiteral("运动会"), QStringLiteral("田径"), 9);
    // The first document of the first item of the first session.
    ScheduleTreeNode *doc = tree.topLevelItem(0);
    for (int level = 0; level < 3 && doc; ++level)
        doc = doc->child(0);
    ASSERT_NE(doc, nullptr);
    const QString text = doc->text(0);
    const QByteArray data = doc->data().toJson();
    const QModelIndex index = tree.treeModel()->indexOf(doc);
    EXPECT_EQ(tree.model()->data(index, Qt::DisplayRole).toString(), text);
    EXPECT_EQ(tree.model()->data(index, Qt::EditRole).toString(), text);

    doc->setText(0, text + QStringLiteral("（已确认）"));
    EXPECT_EQ(tree.model()->data(index, Qt::DisplayRole).toString(), text + "（已确认）");
    EXPECT_EQ(doc->data().toJson(), data);

    JsonValue other = JsonValue::object();
    other.add(QStringLiteral("doctype"), JsonValue("5"));
    doc->setData(other);
    EXPECT_EQ(doc->data().toJson(), R"({"doctype":"5"})");
    EXPECT_EQ(doc->text(0), text + "（已确认）");
}

// Each schedule item's documents and heats carry the item's own row, not a neighbour's.
void expectRowOfItem(const results::ScheduleNode &node, const results::ScheduleNode &item) {
    for (const char *key : {"matchid", "scheduleid", "eventid", "round", "roundno", "eventtitle"})
        EXPECT_EQ(arena::test::valueOf(node.data, key),
                  arena::test::found(item.data.value(QString::fromLatin1(key)), key)->text())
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
    EXPECT_EQ(arena::test::valueOf(item.data, "scheduleid"), "5");
    EXPECT_EQ(item.children.size(), 1); // only the entry list: no start list, no results
}

// The model a tree view reads: rows, parents, texts and node data match the nodes the builder
// makes of the same rows, whatever the rows and the judge's power.
void expectModelNode(const ScheduleTreeModel &model, const QModelIndex &at,
                     const results::ScheduleNode &node, int level) {
    const std::string name = node.text.toStdString();
    EXPECT_EQ(model.data(at, Qt::DisplayRole).toString(), node.text);
    const ScheduleTreeNode *item = model.nodeOf(at);
    ASSERT_NE(item, nullptr) << name;
    EXPECT_EQ(item->text(0), node.text);
    EXPECT_EQ(item->data().toJson(), node.data.toJson()) << name;
    EXPECT_EQ(item->level(), level) << name;
    EXPECT_EQ(model.indexOf(item), at) << name;
    ASSERT_EQ(model.rowCount(at), node.children.size()) << name;
    ASSERT_EQ(item->childCount(), node.children.size()) << name;
    EXPECT_FALSE(model.index(int(node.children.size()), 0, at).isValid()) << name;
    EXPECT_FALSE(model.index(0, 1, at).isValid()) << name;
    for (int i = 0; i < node.children.size(); ++i) {
        const QModelIndex child = model.index(i, 0, at);
        ASSERT_TRUE(child.isValid()) << name << " " << i;
        EXPECT_EQ(child.row(), i);
        EXPECT_EQ(model.parent(child), at) << name << " " << i;
        EXPECT_EQ(item->child(i), model.nodeOf(child));
        EXPECT_EQ(model.nodeOf(child)->parent(), item);
        expectModelNode(model, child, node.children[i], level + 1);
    }
}

TEST(ScheduleItems, TheModelHasTheShapeTextsAndDataOfTheBuildersTree) {
    const JsonValue file = scheduleRows();
    struct Case {
        const char *name;
        QList<int> rows; // of the file's, in this order; {-1}: no answer at all
        int judgePower;
    };
    const Case cases[] = {
        {"all rows, a chief judge", {0, 1, 2, 3, 4}, 9},
        {"all rows, a roll-call judge", {0, 1, 2, 3, 4}, 2},
        {"all rows, a results judge", {0, 1, 2, 3, 4}, 6},
        {"all rows, the power call failed", {0, 1, 2, 3, 4}, -1},
        {"one row", {0}, 9},
        {"a match split by another", {0, 2, 1}, 9},
        {"rows in reverse", {4, 3, 2, 1, 0}, 9},
        {"an empty list", {}, 9},
        {"no answer", {-1}, 9},
    };
    ScheduleTreeModel model; // one model for all: each build replaces the last
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        JsonValue rows = JsonValue::array();
        for (int i : c.rows)
            if (i >= 0)
                rows.append(file.at(i));
        const JsonValue *answer = c.rows == QList<int>{-1} ? nullptr : &rows;
        model.build(answer, QStringLiteral("运动会"), QStringLiteral("田径"), c.judgePower);
        const results::ScheduleTreeSpec spec = results::BuildScheduleTreeSpec(
            answer, QStringLiteral("运动会"), QStringLiteral("田径"), c.judgePower);
        ASSERT_EQ(model.rowCount(), 1);
        EXPECT_FALSE(model.index(1, 0).isValid());
        const QModelIndex root = model.index(0, 0);
        EXPECT_FALSE(model.parent(root).isValid());
        results::ScheduleNode top{spec.rootText, JsonValue::object(), spec.matches};
        expectModelNode(model, root, top, 1);
    }
    model.clear();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.root(), nullptr);
}

} // namespace
