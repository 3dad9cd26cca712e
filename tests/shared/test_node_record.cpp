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

} // namespace
