/*
 * Checks how a TSQLFieldFunc turns a JSON value into text, number or boolean, and how the engine's
 * cursor walks over rows. Rows come from a fed answer or from SetImportedRows and place the cursor
 * on the first one; Next moves it and FieldByName reads the current row. A new answer, a refused
 * OpenQuery, CloseQuery and SetServer each end the walk over the old rows.
 */
#include "EngineTestSupport.h"

#include <gtest/gtest.h>

namespace {
// Dereferences the parse result unchecked, so the argument must be valid JSON.
JsonValue value(const char *json) {
    return *JsonValue::parse(QByteArray(json));
}
} // namespace

// Only an empty text, a zero such as "00" and "false" in either letter case are false, with blanks
// around them ignored. Any other text in the table is true, even "no" and "0.0".
TEST(SqlField, AsBooleanTable) {
    struct Case {
        const char *json;
        bool expected;
    } cases[] = {
        {R"("")", false},   {R"(" 0 ")", false}, {R"("false")", false}, {R"("FALSE")", false},
        {R"("00")", false}, {"0", false},        {"false", false},      {R"("\t0\n")", false},
        {R"("1")", true},   {R"("true")", true}, {R"("Y")", true},      {R"("no")", true},
        {R"("0.0")", true}, {"1", true},         {"true", true},        {R"("-1")", true},
        {"null", false}, // a null is no value, as a missing member is
    };
    TSQLFieldFunc field;
    EXPECT_FALSE(field.AsBoolean()); // no value
    for (const Case &c : cases) {
        const JsonValue v = value(c.json);
        // The field is given an address, so the value is kept in a variable that outlives the
        // reads below.
        field.SetValue(&v);
        EXPECT_EQ(field.AsBoolean(), c.expected) << c.json;
    }
}

// AsInteger does not cut off decimals: 1.5 gives 0, not 1. Texts such as "nan" and "-inf" give
// 0.0. A JSON number keeps its spelling, so 1.50 reads "1.50". The field undoes no escape tokens,
// and "~$~" stays as it is.
TEST(SqlField, NumbersAndTexts) {
    struct Case {
        const char *json;
        const char *text;
        int integer;
        double number;
    } cases[] = {
        {R"("1.5")", "1.5", 0, 1.5}, {R"("abc")", "abc", 0, 0.0},   {"42", "42", 42, 42.0},
        {"1.50", "1.50", 0, 1.5},    {R"("~$~")", "~$~", 0, 0.0},   {R"("")", "", 0, 0.0},
        {R"("nan")", "nan", 0, 0.0}, {R"("-inf")", "-inf", 0, 0.0},
    };
    TSQLFieldFunc field;
    for (const Case &c : cases) {
        const JsonValue v = value(c.json);
        field.SetValue(&v);
        EXPECT_EQ(field.AsString(), QString::fromUtf8(c.text)) << c.json;
        EXPECT_EQ(field.AsInteger(), c.integer) << c.json;
        EXPECT_DOUBLE_EQ(field.AsFloat(), c.number) << c.json;
    }
    field.Clear();
    EXPECT_EQ(field.AsString(), QString());
    EXPECT_EQ(field.GetValue(), nullptr);
}

// No cipher key is set, as these tests feed plain rows only.
class Cursor : public ::testing::Test {
protected:
    TInterfaceFunc engine;
    // Only the first row has "UP", which the lookup by letter case relies on.
    void loadThreeRows() {
        feedAnswer(
            engine,
            envelope(R"({"Ret":0,"Data":[{"name":"a","UP":"x"},{"name":"b"},{"name":"c"}]})"));
    }
};

// With Eof true from the start, a loop that begins with !Eof() never enters its body.
TEST_F(Cursor, BeforeAnyResultTheWalkEndsAtOnce) {
    EXPECT_TRUE(engine.Eof());
    EXPECT_FALSE(engine.Next());
    EXPECT_FALSE(engine.First());
    EXPECT_EQ(engine.FieldByName(QStringLiteral("name")), nullptr);
    EXPECT_EQ(engine.RecordCount(), 0);
}

TEST_F(Cursor, WalkOverThreeRowsAndBackToTheFirst) {
    loadThreeRows();
    QStringList seen;
    // The cursor already stands on row one, so the loop reads first and then calls Next; calling
    // Next first would skip "a".
    for (bool more = !engine.Eof(); more; more = engine.Next())
        seen << engine.FieldByName(QStringLiteral("name"))->AsString();
    EXPECT_EQ(seen, (QStringList{"a", "b", "c"}));
    EXPECT_TRUE(engine.Eof());
    // Counting from 1, three rows leave the cursor at 4, one past the last.
    EXPECT_EQ(engine.RowIndex, 4);
    EXPECT_FALSE(engine.Next());
    // Past the end the field still exists but reads empty. Null is returned when there are no
    // rows.
    TSQLFieldFunc *past = engine.FieldByName(QStringLiteral("name"));
    ASSERT_NE(past, nullptr);
    EXPECT_EQ(past->AsString(), QString());
    EXPECT_TRUE(engine.First());
    // "NAME" falls back to "name". Unlike GetRowText, the cursor does not try the upper-case form
    // as well.
    EXPECT_EQ(engine.FieldByName(QStringLiteral("NAME"))->AsString(), QStringLiteral("a"));
    // Upper-case storage is not found by a lower-case name (cursor lookup is exact, then lower).
    EXPECT_EQ(engine.FieldByName(QStringLiteral("up"))->GetValue(), nullptr);
    EXPECT_EQ(engine.FieldByName(QStringLiteral("UP"))->AsString(), QStringLiteral("x"));
}

TEST_F(Cursor, ARequestEndsTheWalkAndAnEmptyAnswerLeavesNoRows) {
    loadThreeRows();
    // Moves off the first row, so the new answer arrives in the middle of a walk.
    engine.Next();
    feedAnswer(engine, envelope(R"({"Ret":0,"Data":[]})"));
    EXPECT_TRUE(engine.Eof());
    EXPECT_FALSE(engine.First());
    EXPECT_EQ(engine.FieldByName(QStringLiteral("name")), nullptr);
}

// No server was set, so the call returns -999 before a request address is built. The old rows are
// gone all the same, and a caller cannot go on reading them after the refusal.
TEST_F(Cursor, WithoutHostOpenQueryRefusesAndSendsNothing) {
    loadThreeRows();
    EXPECT_EQ(engine.OpenQuery(QStringLiteral("name"), QStringLiteral("select name from t")), -999);
    EXPECT_EQ(engine.GetLastErrorText(), QStringLiteral("服务器地址未初始化！"));
    EXPECT_TRUE(engine.Eof());
    EXPECT_EQ(engine.FieldByName(QStringLiteral("name")), nullptr);
    EXPECT_EQ(engine.LastRequestUrl, QString());
    // The cursor-setting forms return at once with the last error untouched.
    engine.SetLastError(5, QStringLiteral("kept"));
    EXPECT_EQ(engine.OpenSqlArray(QStringLiteral("name"), QStringLiteral("select 1")), nullptr);
    EXPECT_EQ(engine.GetLastErrorCode(), 5);
}

// Imported rows are walked like those of an answer: the cursor starts on the first, so one Next
// reaches the value 2.
TEST_F(Cursor, ImportedRowsAreWalkedAndReleasedByCloseQuery) {
    JsonValue rows = JsonValue::array();
    rows.append(JsonValue::object().add(QStringLiteral("k"), QStringLiteral("1")));
    rows.append(JsonValue::object().add(QStringLiteral("k"), QStringLiteral("2")));
    engine.SetImportedRows(rows);
    EXPECT_EQ(engine.ResultKind, 9);
    EXPECT_EQ(engine.RecordCount(), 2);
    EXPECT_TRUE(engine.Next());
    EXPECT_EQ(engine.FieldByName(QStringLiteral("k"))->AsInteger(), 2);
    EXPECT_FALSE(engine.GetResultArrayBase64().isEmpty());
    // Releases the rows, so the array, the fields and the Base64 text are all gone afterwards, and
    // First cannot restart the walk.
    engine.CloseQuery();
    EXPECT_FALSE(engine.OwnsRows);
    EXPECT_EQ(engine.GetResultArray(), nullptr);
    EXPECT_TRUE(engine.Eof());
    EXPECT_FALSE(engine.First());
    EXPECT_EQ(engine.FieldByName(QStringLiteral("k")), nullptr);
    EXPECT_EQ(engine.GetResultArrayBase64(), QString());
}

// Rows of the former server do not outlive the change of address.
TEST_F(Cursor, SetServerDropsTheRows) {
    loadThreeRows();
    engine.SetServer(QStringLiteral("127.0.0.1"), QStringLiteral("1"));
    EXPECT_TRUE(engine.ServerFixed);
    EXPECT_FALSE(engine.HasRows);
    EXPECT_EQ(engine.GetResultArray(), nullptr);
    EXPECT_TRUE(engine.Eof());
}
