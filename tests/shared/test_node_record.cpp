// Node records: values in key order in one block behind a key list that records of one shape
// share, read back as text and as the JSON object the tree's readers expect.

#include "shared/NodeRecord.h"

#include <gtest/gtest.h>

namespace {

struct RecordCase {
    const char *name;
    QStringList keys;
    QList<QByteArray> values; // fewer than keys: the rest read as ""
    QByteArray json;
};

NodeRecord recordOf(const RecordCase &c) {
    NodeRecord::Builder b;
    b.start(NodeKeys::of(c.keys));
    for (const QByteArray &v : c.values)
        b.add(v);
    return b.take();
}

TEST(NodeRecord, ReadsBackEveryValueAndTheObjectOfItsKeys) {
    const RecordCase cases[] = {
        {"texts and digits",
         {"matchid", "title"},
         {"12", "检录结果"},
         R"({"matchid":"12","title":"检录结果"})"},
        {"empty values", {"a", "b", "c"}, {"", "x", ""}, R"({"a":"","b":"x","c":""})"},
        {"missing values", {"a", "b"}, {"1"}, R"({"a":"1","b":""})"},
        // A key written twice is kept twice; a look-up finds the first.
        {"repeated key", {"k", "k"}, {"first", "second"}, R"({"k":"first","k":"second"})"},
        {"quotes and controls", {"q"}, {"a\"b\\c\n"}, R"({"q":"a\"b\\c\n"})"},
        {"no keys", {}, {}, "{}"},
    };
    for (const RecordCase &c : cases) {
        SCOPED_TRACE(c.name);
        const NodeRecord record = recordOf(c);
        ASSERT_EQ(record.size(), c.keys.size());
        for (int i = 0; i < c.keys.size(); ++i)
            EXPECT_EQ(record.utf8(i), i < c.values.size() ? c.values[i] : QByteArray());
        EXPECT_EQ(record.toJson().toJson(), c.json);
        if (!c.keys.isEmpty()) {
            EXPECT_TRUE(record.contains(c.keys.first()));
            EXPECT_EQ(record.text(c.keys.first()), QString::fromUtf8(c.values.value(0)));
        }
        EXPECT_FALSE(record.contains(u"absent"));
        EXPECT_EQ(record.text(u"absent"), QString());
    }
}

TEST(NodeRecord, RecordsOfOneShapeShareTheirKeysAndOneBuilderServesMany) {
    const NodeKeys &keys = NodeKeys::of({"id", "name"});
    EXPECT_EQ(&keys, &NodeKeys::of(QStringList{"id", "name"}));
    EXPECT_NE(&keys, &NodeKeys::of({"name", "id"}));
    NodeRecord::Builder b;
    QList<NodeRecord> records;
    for (int i = 0; i < 3; ++i) {
        b.start(keys);
        b.add(QByteArray::number(i));
        b.add(QStringLiteral("运动员%1").arg(i));
        records << b.take();
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(records[i].keys(), &keys);
        EXPECT_EQ(records[i].text(u"id"), QString::number(i));
        EXPECT_EQ(records[i].text(u"name"), QStringLiteral("运动员%1").arg(i));
    }
    // Values of other kinds keep the text form the answer cursor gives them.
    b.start(NodeKeys::of({"n", "t", "z", "none"}));
    const JsonValue number = JsonValue::numberText(QStringLiteral("1.50"));
    const JsonValue yes = JsonValue::boolean(true);
    const JsonValue null;
    b.add(&number);
    b.add(&yes);
    b.add(&null);
    b.add(static_cast<const JsonValue *>(nullptr));
    EXPECT_EQ(b.take().toJson().toJson(), R"({"n":"1.50","t":"true","z":"null","none":""})");
    // Values past 64 KiB in all are kept whole as well.
    b.start(NodeKeys::of({"big", "after"}));
    const QByteArray big(70000, 'x');
    b.add(big);
    b.add(QByteArray("end"));
    const NodeRecord wide = b.take();
    EXPECT_EQ(wide.utf8(0), big);
    EXPECT_EQ(wide.text(u"after"), "end");
    EXPECT_TRUE(NodeRecord().isNull());
    EXPECT_EQ(NodeRecord().toJson().toJson(), "{}");
}

// Records made from a base read its values and then their own, the same as records holding every
// value themselves, wherever the base lies (the chunk being filled, an earlier one, another
// builder's) and after the base and the builders are gone.
TEST(NodeRecord, RecordsFromABaseReadLikeWholeRecords) {
    const NodeKeys &rowKeys = NodeKeys::of({"matchid", "title"});
    const NodeKeys &nodeKeys = NodeKeys::of({"matchid", "title", "doctype", "heatno"});
    QList<NodeRecord> records, whole;
    QList<QByteArray> expected;
    {
        NodeRecord::Builder b, other, plain;
        NodeRecord base;
        // Enough rows for several chunks, so that bases end up behind in full ones.
        for (int row = 0; row < 3000; ++row) {
            NodeRecord::Builder &maker = row % 7 == 0 ? other : b; // a base from elsewhere
            maker.start(rowKeys);
            maker.add(QByteArray::number(row));
            maker.add(QStringLiteral("第%1单元").arg(row) + QString(row % 5 * 9, u'长'));
            base = maker.take();
            for (int node = 0; node < 4; ++node) {
                const QByteArray doctype = QByteArray::number(node), heat = node ? "1" : "";
                b.start(nodeKeys, base);
                b.add(doctype);
                if (node) // the last value left out reads as ""
                    b.add(heat);
                records << b.take();
                plain.start(nodeKeys);
                for (const QByteArray &v :
                     {base.utf8(0).toByteArray(), base.utf8(1).toByteArray(), doctype, heat})
                    plain.add(v);
                whole << plain.take();
                ASSERT_FALSE(whole.isEmpty());
                expected << whole.last().toJson().toJson();
            }
        }
    }
    for (qsizetype i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(records[i].keys(), &nodeKeys);
        EXPECT_EQ(records[i], whole[i]);
        EXPECT_EQ(records[i].toJson().toJson(), expected[i]);
        EXPECT_EQ(records[i].text(u"matchid"), QString::number(i / 4));
    }
    ASSERT_GT(records.size(), 5);
    EXPECT_FALSE(records[4] == records[5]);
    ASSERT_GT(expected.size(), 1);
    EXPECT_TRUE(QString::fromUtf8(expected[1]).contains(QStringLiteral(R"("title":"第0单元")")));
}

} // namespace
