#include "Found.h"
#include "shared/JsonValue.h"

#include <gtest/gtest.h>

#include <functional>

TEST(JsonValue, WritesBackOrderDuplicatesAndDigitsAsRead) {
    const QByteArray texts[] = {
        R"({"b":1.50,"a":2,"b":"x","n":-0.0e+5,"t":true,"f":false,"z":null})",
        R"([{"z":1,"y":[1,2,{"k":"v"}],"x":{}},[],""])",
        R"({"big":123456789012345678901234567890,"exp":1E40})",
        R"({"中文":"运动员","esc":"q\"b\\s\n\u0001"})",
    };
    for (const QByteArray &text : texts) {
        QString error;
        const auto v = JsonValue::parse(text, &error);
        ASSERT_TRUE(v) << text.constData() << " " << error.toStdString();
        EXPECT_EQ(v->toJson(), text);
    }
}

// Control characters mixed with multi-byte characters, wherever they fall in a 16-byte block: the
// written text escapes every one of them and reads back as it was.
TEST(JsonValue, ControlCharactersBesideMultiByteCharactersAreEscapedAtEveryPlace) {
    const char *const texts[] = {
        "\xc3\xa9\x1a\x1a\\\\\t\x7f\xc3\xa9\\a\xf0\x9f\x98\x80\\\"a",
        "\xc3\xa9\x1a\xe4\xb8\xad\x1a\x1a\x7f\"\x7f\xe4\xb8\xad"
        "a\\\\",
        "\x1a\x7f\xc3\xa9\x1a\xf0\x9f\x98\x80\x1a\"\t\\a\xc3\xa9\xe4\xb8\xad"
        "a",
        "运动员\t\x1a\n\x01\t\t\t\t\t\t\t\t\t\t\t\t",
    };
    for (const char *text : texts) {
        for (int lead = 0; lead < 32; ++lead) {
            const QString typed = QString(lead, u'x') + QString::fromUtf8(text);
            JsonValue body = JsonValue::object();
            body.add(QStringLiteral("memo"), typed);
            const QByteArray json = body.toJson();
            for (const char c : json)
                ASSERT_GE(static_cast<unsigned char>(c), 0x20)
                    << "lead " << lead << ": " << json.toHex().constData();
            const auto again = JsonValue::parse(json);
            ASSERT_TRUE(again) << json.toHex().constData();
            EXPECT_EQ(arena::test::found(again->value(QStringLiteral("memo")), "memo")->text(),
                      typed)
                << "lead " << lead;
        }
    }
}

TEST(JsonValue, MemberLookupTakesTheFirstOfDuplicates) {
    const auto v = JsonValue::parse(QByteArray(R"({"k":"first","K":"upper","k":"second"})"));
    ASSERT_TRUE(v);
    EXPECT_EQ(v->size(), 3);
    EXPECT_EQ(arena::test::found(v->value(QStringLiteral("k")), "k")->text(),
              QStringLiteral("first"));
    EXPECT_EQ(arena::test::found(v->value(QStringLiteral("K")), "K")->text(),
              QStringLiteral("upper"));
    EXPECT_EQ(v->value(QStringLiteral("missing")), nullptr);
}

TEST(JsonValue, TextFormTable) {
    struct Case {
        const char *json;
        const char *text;
    } cases[] = {
        {R"("plain")", "plain"},
        {"1.50", "1.50"},
        {"-3e2", "-3e2"},
        {"true", "true"},
        {"false", "false"},
        {"null", "null"},
        {R"({"a":1})", R"({"a":1})"},
        {"[1,\"x\"]", R"([1,"x"])"},
        {R"("a\/b")", "a/b"},
    };
    for (const Case &c : cases) {
        const auto v = JsonValue::parse(QByteArray(c.json));
        ASSERT_TRUE(v) << c.json;
        EXPECT_EQ(v->text(), QString::fromUtf8(c.text)) << c.json;
    }
}

TEST(JsonValue, RefusesBrokenTextAndBrokenNumbers) {
    const char *broken[] = {"", "{", R"({"a":})", "[1,]", "01", "1.", "{} x", "nul", "\"\\x\""};
    for (const char *text : broken)
        EXPECT_FALSE(JsonValue::parse(QByteArray(text))) << text;
    EXPECT_TRUE(JsonValue::numberText(QStringLiteral("1e5")).isNumber());
    for (const char *digits : {"", "1.", ".5", "+1", "0x10", "1 ", "NaN", "--1"})
        EXPECT_TRUE(JsonValue::numberText(QString::fromLatin1(digits)).isNull()) << digits;
}

TEST(JsonValue, BuiltObjectKeepsInsertionOrderAndEscapesStrings) {
    JsonValue body = JsonValue::object();
    body.add(QStringLiteral("zeta"), QStringLiteral("a\"b"))
        .add(QStringLiteral("alpha"), JsonValue::number(7))
        .add(QStringLiteral("mid"), JsonValue::number(0.1))
        .add(QStringLiteral("zeta"), JsonValue::boolean(true));
    EXPECT_EQ(body.toJson(), QByteArray(R"({"zeta":"a\"b","alpha":7,"mid":0.1,"zeta":true})"));
    body.set(QStringLiteral("alpha"), QStringLiteral("x"));
    EXPECT_TRUE(body.remove(QStringLiteral("zeta")));
    EXPECT_EQ(body.toJson(), QByteArray(R"({"alpha":"x","mid":0.1,"zeta":true})"));
}

TEST(JsonValue, RefusesNestingDeeperThanTheTreeCanWalk) {
    const QByteArray deep = QByteArray(100000, '[') + QByteArray(100000, ']');
    EXPECT_FALSE(JsonValue::parse(deep));
    const QByteArray fine = QByteArray(500, '[') + QByteArray(500, ']');
    ASSERT_TRUE(JsonValue::parse(fine));
    EXPECT_EQ(JsonValue::parse(fine)->toJson(), fine);
}

TEST(JsonValue, WithTextValuesKeepsKeysAndTurnsElementsIntoTheirTexts) {
    const auto v =
        JsonValue::parse(QByteArray(R"({"n":1.50,"b":true,"z":null,"s":"x","a":[1],"n":2})"));
    ASSERT_TRUE(v);
    EXPECT_EQ(v->withTextValues().toJson(),
              QByteArray(R"({"n":"1.50","b":"true","z":"","s":"x","a":"[1]","n":"2"})"));
    EXPECT_EQ(JsonValue::numberText(QStringLiteral("7")).withTextValues(), JsonValue("7"));
}

// The values of a parse point into its text. Whatever is taken out of the tree (copied, moved,
// a member alone or a whole row, and a parse that is one string) keeps reading its text after
// the tree and its text are gone and their memory is written over.
TEST(JsonValue, ValuesTakenOutOfAParseOutliveIt) {
    // Long enough for the allocator to hand its memory back to the system when it is freed.
    const QByteArray pad(33 * 1024 * 1024, 'x');
    QByteArray text = "[";
    for (int i = 0; i < 20; ++i)
        text += (i ? "," : "") + QByteArray(R"({"id":")") + QByteArray::number(i) + R"(","n":)" +
                QByteArray::number(i * 7) + "}";
    text += R"(,")" + pad + R"("])";
    // Each taking from a tree of its own, which is gone when it returns.
    const auto takeFrom = [&](const std::function<JsonValue(JsonValue &)> &take) {
        std::optional<JsonValue> rows = JsonValue::parse(text);
        return rows && rows->size() == 21 ? take(*rows) : JsonValue();
    };
    const struct {
        const char *name;
        std::function<JsonValue(JsonValue &)> take;
        QByteArray json;
    } cases[] = {
        {"a member, copied", [](JsonValue &rows) { return rows.at(3).at(0); }, R"("3")"},
        {"a member, moved", [](JsonValue &rows) { return std::move(rows.at(5).at(1)); }, "35"},
        {"a row, moved", [](JsonValue &rows) { return std::move(rows.at(7)); },
         R"({"id":"7","n":49})"},
        {"a member, moved into a container of ours",
         [](JsonValue &rows) { return JsonValue::array().append(std::move(rows.at(9).at(0))); },
         R"(["9"])"},
        {"a member, moved by assignment",
         [](JsonValue &rows) {
             JsonValue assigned;
             assigned = std::move(rows.at(11).at(1));
             return assigned;
         },
         "77"},
        {"a row with a member replaced, copied",
         [](JsonValue &rows) {
             rows.at(13).at(0) = JsonValue(QStringLiteral("新"));
             return rows.at(13);
         },
         R"({"id":"新","n":91})"},
    };
    std::vector<JsonValue> taken;
    for (const auto &c : cases)
        taken.push_back(takeFrom(c.take));
    std::optional<JsonValue> scalar = JsonValue::parse("\"独自的文字" + pad + "\"");
    // The freed texts' memory handed out again and written over.
    const QByteArray over(text.size() + 16, '#');
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(taken[i].toJson(), cases[i].json) << cases[i].name;
    ASSERT_TRUE(scalar);
    EXPECT_EQ(scalar->utf8().first(15), QByteArrayView("独自的文字"));
}
