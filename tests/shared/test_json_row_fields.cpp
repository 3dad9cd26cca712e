// Reading named fields of many answer rows: the same texts as the data module's row getters
// (the name, else its lower-case form; missing and null members empty), whatever the member
// names of each row.
#include "shared/JsonRowFields.h"

#include <gtest/gtest.h>

namespace {

JsonValue rowsOf(const char *json) {
    auto parsed = JsonValue::parse(QByteArray(json));
    EXPECT_TRUE(parsed && parsed->isArray()) << json;
    return parsed ? *parsed : JsonValue::array();
}

TEST(JsonRowFields, ReadsFieldsAsTheRowGettersDo) {
    const JsonValue rows = rowsOf(R"([{"Name":"upper","name":"lower","sex":null,"no":7},
                                      {"NAME":"only upper","no":"8"},
                                      {"no":9,"name":"last","Sex":"男"}])");
    const JsonRowFields fields{"Name", "sex", "no", "missing"};
    struct Case {
        int row;
        QStringList texts;
    } const cases[] = {
        {0, {"upper", "", "7", ""}}, // the name as written wins; a null is empty
        {1, {"", "", "8", ""}},      // only the name and its lower-case form count
        {2, {"last", "", "9", ""}},  // other names in another order
        {0, {"upper", "", "7", ""}}, // and back to the first row's names
    };
    for (const Case &c : cases)
        EXPECT_EQ(fields.texts(rows.at(c.row)), c.texts) << "row " << c.row;
    EXPECT_EQ(fields.text(rows.at(2), 0), QStringLiteral("last"));
    EXPECT_EQ(fields.value(rows.at(1), 3), nullptr);
    EXPECT_EQ(fields.texts(JsonValue::array()), QStringList(4)) << "a row that is no object";
}

// Rows that share their names are read through one look-up; a row whose names change since is
// looked up again.
TEST(JsonRowFields, ARowGivenMoreMembersIsLookedUpAgain) {
    JsonValue rows = rowsOf(R"([{"a":"1"},{"a":"2"}])");
    const JsonRowFields fields{"a", "b"};
    EXPECT_EQ(fields.texts(rows.at(0)), (QStringList{"1", ""}));
    rows.at(1).add(QStringLiteral("b"), JsonValue("added"));
    EXPECT_EQ(fields.texts(rows.at(1)), (QStringList{"2", "added"}));
    EXPECT_EQ(fields.texts(rows.at(0)), (QStringList{"1", ""}));
}

// Rows with as many members as the row before but in another order are read by their own names,
// not by the places of the row before.
TEST(JsonRowFields, ARowOfTheSameCountInAnotherOrderIsReadByItsOwnNames) {
    const JsonValue rows = rowsOf(R"([{"name":"张三","sport":"田径"},
                                      {"sport":"游泳","name":"李四"},
                                      {"name":"王五","sport":"射击"}])");
    ASSERT_NE(rows.at(0).memberNamesId(), rows.at(1).memberNamesId());
    const JsonRowFields fields{"name", "sport"};
    EXPECT_EQ(fields.texts(rows.at(0)), (QStringList{"张三", "田径"}));
    EXPECT_EQ(fields.texts(rows.at(1)), (QStringList{"李四", "游泳"}));
    EXPECT_EQ(fields.text(rows.at(2), 1), QStringLiteral("射击"));
    EXPECT_EQ(fields.value(rows.at(1), 0)->valueText(), QStringLiteral("李四"));
}

// The rows of one parse keep sharing their names while they are read: reading a name must not
// give a row its own copy of them.
TEST(JsonRowFields, ReadingNamesKeepsThemShared) {
    const JsonValue rows = rowsOf(R"([{"a":"1","b":"2"},{"a":"3","b":"4"}])");
    ASSERT_EQ(rows.at(0).memberNamesId(), rows.at(1).memberNamesId());
    EXPECT_EQ(rows.at(0).keyAt(1), QStringLiteral("b"));
    EXPECT_EQ(rows.at(0).memberNamesId(), rows.at(1).memberNamesId());
    EXPECT_EQ(rows.at(0).withTextValues().memberNamesId(), rows.at(1).memberNamesId());
}

} // namespace
