/*
 * Feeds hand-written answer bodies to a TInterfaceFunc through feedAnswer and checks what the
 * engine then reports: the answer pointer, error code and text, notice, row count, cursor start
 * and cell texts. The data goes from the envelope's first result element through the decoding that
 * its RetArray selects, and on to the row getters, the static array readers and the cursor fields.
 * Tables run their cases on one engine, so each body must also replace what the body before it
 * left behind. The cipher key has to be set before encrypted rows are fed, which the fixture does.
 */
#include "EngineTestSupport.h"

#include "shared/Aes.h"

#include <gtest/gtest.h>

namespace {

// Cipher text of raw bytes under the test key, as a server with other bytes than UTF-8 sends.
QByteArray encryptedBytes(QByteArray bytes) {
    // Pads with zero bytes to whole 16-byte blocks. A length that is already a multiple of 16
    // gains a full extra block; the 12 bytes of [{"p":"\xff\xfe"}] gain 4 and make 16.
    bytes.append(16 - bytes.size() % 16, '\0');
    // The Latin-1 copy of the key is a temporary that lives until the end of this whole statement,
    // so its pointer stays valid during the encryption. The buffer is encrypted in place.
    AES(reinterpret_cast<const uint8_t *>(kTestCipherKey.toLatin1().constData()))
        .EncryptBuffer(reinterpret_cast<uint8_t *>(bytes.data()), int(bytes.size()));
    // Base64 makes the cipher bytes fit into the JSON string of "Data".
    return bytes.toBase64();
}

// One body and the full state expected after it. The texts are UTF-8 and are converted with
// fromUtf8 when compared.
struct AnswerCase {
    const char *name;
    QByteArray body;
    bool answered; // an answer element comes back
    int code;
    const char *errorText;
    const char *notice;
    // Also decides the expected cursor: any rows put RowIndex at 1, none leave it at 0 with AtEof
    // set.
    int rows;
};

// GoogleTest builds a new fixture object for each test, so engine state passes between the cases
// of one test but not between tests.
class AnswerTable : public ::testing::Test {
protected:
    TInterfaceFunc engine;
    void SetUp() override { engine.SetCipherKey(kTestCipherKey); }
};

} // namespace

// Ret sorts the outcomes. Zero or more gives an answer and code 0, even for 3, whose message then
// appears both as error text and as notice. A negative Ret is handed on as the code, with no
// answer and no rows. A missing Ret or one that is no whole number, such as "1.5", gives -1, and
// the fixed text steps in only when Msg is empty. A body without a usable envelope gives -998.
TEST_F(AnswerTable, EnvelopeCodesTextsNoticesAndRowCounts) {
    // "OK" in either letter case is no notice, but the comparison does not trim: " OK" comes
    // through with its blank, while a message of blanks alone counts as empty.
    const AnswerCase cases[] = {
        {"text ret, OK, two rows",
         envelope(R"({"Ret":"0","Msg":"OK","RetArray":"1","Data":[{"F":1},{"F":"x"}]})"), true, 0,
         "", "", 2},
        {"ok in lower case", envelope(R"({"Ret":0,"Msg":"ok"})"), true, 0, "", "", 0},
        {"blank before OK", envelope(R"({"Ret":0,"Msg":" OK"})"), true, 0, "", " OK", 0},
        {"other message is a notice", envelope(R"({"Ret":0,"Msg":"保存成功！"})"), true, 0, "",
         "保存成功！", 0},
        {"blank message", envelope(R"({"Ret":0,"Msg":"  "})"), true, 0, "", "", 0},
        {"positive ret", envelope(R"({"Ret":3,"Msg":"注意！"})"), true, 0, "注意！", "注意！", 0},
        {"negative ret", envelope(R"({"Ret":-5,"Msg":"失败！","Data":[{"a":"1"}]})"), false, -5,
         "失败！", "", 0},
        {"negative ret without msg", envelope(R"({"Ret":"-134"})"), false, -134, "", "", 0},
        {"no ret", envelope(R"({"Msg":"m","Data":[{"a":"1"}]})"), false, -1, "m", "", 0},
        {"ret not whole", envelope(R"({"Ret":"1.5","Msg":"m"})"), false, -1, "m", "", 0},
        {"ret is an object", envelope(R"({"Ret":{},"Msg":"m"})"), false, -1, "m", "", 0},
        {"ret not an integer, no msg", envelope(R"({"Ret":true})"), false, -1, "无效的接口返回值！",
         "", 0},
        {"ret null, msg null", envelope(R"({"Ret":null,"Msg":null})"), false, -1,
         "无效的接口返回值！", "", 0},
        {"null msg reads as empty", envelope(R"({"Ret":0,"Msg":null})"), true, 0, "", "", 0},
        {"empty result", R"({"result":[]})", false, -998, "无效的接口返回值！", "", 0},
        {"no result", R"({"other":1})", false, -998, "无效的接口返回值！", "", 0},
        {"result element not object", R"({"result":[[1]]})", false, -998, "无效的接口返回值！", "",
         0},
        {"result not array", R"({"result":{"Ret":0}})", false, -998, "无效的接口返回值！", "", 0},
        {"top-level array", R"([{"Ret":0}])", false, -998, "无效的接口数据！", "", 0},
        {"not json", "<html>500</html>", false, -998, "无效的接口数据！", "", 0},
        {"only the first element", envelope(R"({"Ret":0},{"Ret":-1})"), true, 0, "", "", 0},
    };
    for (const AnswerCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Plants an old error, so a case that expects code 0 and an empty text passes only if the
        // new answer really cleared both.
        engine.SetLastError(7, QStringLiteral("stale"));
        const JsonValue *answer = feedAnswer(engine, c.body);
        EXPECT_EQ(answer != nullptr, c.answered);
        // Compares pointers: the stored answer is the very element that was returned, and both are
        // null when the request failed.
        EXPECT_EQ(engine.GetLastAnswer(), answer);
        EXPECT_EQ(engine.GetLastErrorCode(), c.code);
        EXPECT_EQ(engine.GetLastErrorText(), QString::fromUtf8(c.errorText));
        EXPECT_EQ(engine.GetNoticeText(), QString::fromUtf8(c.notice));
        EXPECT_EQ(engine.RecordCount(), c.rows);
        // The cursor counts from 1, so it stands on the first row as soon as rows arrive; the row
        // getters count from 0.
        EXPECT_EQ(engine.RowIndex, c.rows ? 1 : 0);
        EXPECT_EQ(engine.AtEof, c.rows == 0);
    }
}

// RetArray picks the decoding: 0 expects one object, 8 encrypted and 9 Base64 text of an array,
// while 1, "5", null or a missing member expect a plain array of objects. Plain data of the wrong
// shape still gives an answer, only without a rows array. Encoded data that cannot be read, or a
// RetArray that is no number, fails the whole request with -998. An empty text under RetArray 8
// counts as no rows, not as a failure.
TEST_F(AnswerTable, DataEncodingsGiveRows) {
    // In encoded data each raw backslash becomes "_" before the JSON is parsed. So "C:\\dir" with
    // its two backslashes reads as C:__dir, and "a\"b" turns into "a_"b", whose string ends too
    // early and makes the JSON unreadable.
    struct Case {
        const char *name;
        QByteArray element;
        int rows; // -1: no rows array at all (the shape of "Data" is wrong or it is missing)
        const char *field;
        const char *text;            // row 0
        const char *fault = nullptr; // the failed request's text; "*" any text
    } cases[] = {
        {"RetArray 0 object", R"({"Ret":0,"RetArray":0,"Data":{"a":1.50,"b":"x"}})", 1, "a",
         "1.50"},
        {"RetArray 0 wrong shape", R"({"Ret":0,"RetArray":0,"Data":[{"a":1}]})", -1, "a", ""},
        {"RetArray 1 array", R"({"Ret":0,"RetArray":1,"Data":[{"a":true},{"a":null}]})", 2, "a",
         "true"},
        {"missing RetArray counts as 1", R"({"Ret":0,"Data":[{"a":7}]})", 1, "a", "7"},
        {"RetArray text 5 is an array", R"({"Ret":0,"RetArray":"5","Data":[{"a":"q"}]})", 1, "a",
         "q"},
        {"array of wrong shape", R"({"Ret":0,"Data":{"a":1}})", -1, "a", ""},
        {"array with a stray element", R"({"Ret":0,"Data":["x",{"a":"1"}]})", -1, "a", ""},
        {"array of texts", R"({"Ret":0,"Data":["x","y"]})", -1, "a", ""},
        {"RetArray 9 Base64",
         R"({"Ret":0,"RetArray":9,"Data":")" + QByteArray(R"([{"p":"a~$~b","n":5}])").toBase64() +
             "\"}",
         1, "p", "a/b"},
        {"RetArray 9 backslash rule",
         R"({"Ret":0,"RetArray":9,"Data":")" + QByteArray(R"([{"p":"C:\\dir"}])").toBase64() +
             "\"}",
         1, "p", "C:__dir"},
        {"RetArray 9 not Base64", R"({"Ret":0,"RetArray":9,"Data":"%%%"})", -1, "p", "",
         "无效的接口数据！"},
        {"RetArray 9 not an array",
         R"({"Ret":0,"RetArray":9,"Data":")" + QByteArray(R"({"p":1})").toBase64() + "\"}", -1, "p",
         "", "无效的接口数据！"},
        {"RetArray 9 nested past the parser's limit",
         R"({"Ret":0,"RetArray":9,"Data":")" +
             (QByteArray(100000, '[') + QByteArray(100000, ']')).toBase64() + "\"}",
         -1, "p", "", "无效的接口数据！"},
        {"RetArray 8 not cipher text", R"({"Ret":0,"RetArray":8,"Data":"bm90IGNpcGhlcg=="})", -1,
         "p", "", "数据解密失败"},
        {"RetArray 8 another key",
         R"({"Ret":0,"RetArray":8,"Data":")" +
             AesEncryptor(QStringLiteral("AnotherKey123456"))
                 .EncryptString(QStringLiteral(R"([{"p":"中文中文中文"}])"))
                 .toLatin1() +
             "\"}",
         -1, "p", "", "*"},
        {"RetArray 8 bytes that are no UTF-8",
         R"({"Ret":0,"RetArray":8,"Data":")" + encryptedBytes("[{\"p\":\"\xff\xfe\"}]") + "\"}", -1,
         "p", "", "数据解密失败"},
        {"RetArray not a number", R"({"Ret":0,"RetArray":"many","Data":[{"a":1}]})", -1, "a", "",
         "无效的接口数据！"},
        {"RetArray null counts as 1", R"({"Ret":0,"RetArray":null,"Data":[{"a":1}]})", 1, "a", "1"},
        {"RetArray 8 empty text", R"({"Ret":0,"RetArray":8,"Data":""})", -1, "p", ""},
        {"RetArray 8 AES",
         R"({"Ret":0,"RetArray":8,"Data":")" + encryptedRows(R"([{"p":"中~#~文"},{"p":"2"}])") +
             "\"}",
         2, "p", "中'文"},
        {"RetArray 8 backslash rule",
         R"({"Ret":0,"RetArray":8,"Data":")" + encryptedRows(R"([{"p":"a\"b"}])") + "\"}", -1, "p",
         "", "无效的接口数据！"},
        {"RetArray 8 empty array",
         R"({"Ret":0,"RetArray":8,"Data":")" + encryptedRows("[]") + "\"}", 0, "p", ""},
        {"no Data", R"({"Ret":0,"RetArray":8})", -1, "p", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const JsonValue *answer = feedAnswer(engine, envelope(c.element));
        if (c.fault) {
            // Rows that cannot be read fail the request: no answer, no rows, the reason kept.
            EXPECT_EQ(answer, nullptr);
            EXPECT_EQ(engine.GetLastErrorCode(), -998);
            // For rows encrypted with another key the exact message is left open; it is enough
            // that some reason was given.
            if (QByteArray(c.fault) == "*")
                EXPECT_FALSE(engine.GetLastErrorText().isEmpty());
            else
                EXPECT_EQ(engine.GetLastErrorText(), QString::fromUtf8(c.fault));
            EXPECT_EQ(engine.GetResultArray(), nullptr);
            EXPECT_EQ(engine.GetLastAnswer(), nullptr);
            continue;
        }
        // Stops the test at the first missing answer, so the cases after it do not run.
        ASSERT_NE(answer, nullptr);
        // Holds for the -1 cases too: the flag tells that decoding was done, not that it produced
        // rows.
        EXPECT_TRUE(engine.RowsDecoded);
        // An empty array is still an array: with 0 rows the pointer is set, with -1 it is null,
        // and RecordCount is 0 in both.
        EXPECT_EQ(engine.GetResultArray() != nullptr, c.rows >= 0);
        EXPECT_EQ(engine.RecordCount(), std::max(c.rows, 0));
        EXPECT_EQ(engine.GetRowText(0, QString::fromLatin1(c.field)), QString::fromUtf8(c.text));
    }
}

// Encoded rows keep the types the parser gave them, so 5 stays a number. Code that asks a value
// for its type therefore gets different results for the same data, depending on RetArray.
TEST_F(AnswerTable, EncodedRowsKeepValueTypes) {
    const QByteArray rows = QByteArray(R"([{"p":"a","n":5}])").toBase64();
    feedAnswer(engine, envelope(R"({"Ret":0,"RetArray":9,"Data":")" + rows + "\"}"));
    EXPECT_TRUE(engine.GetRowValue(0, QStringLiteral("n"))->isNumber());
    EXPECT_EQ(engine.GetRowInt(0, QStringLiteral("n")), 5);
    // The converters of plain arrays turn every value into a string.
    feedAnswer(engine, envelope(R"({"Ret":0,"Data":[{"n":5}]})"));
    EXPECT_TRUE(engine.GetRowValue(0, QStringLiteral("n"))->isString());
}

// The rows hold every text as it was typed, whichever road reads them: the escape tokens of the
// answer are undone once, when the rows are decoded, in nested values too.
TEST_F(AnswerTable, EveryReaderOfTheRowsGetsTheTextsWhole) {
    // In the order of the tokens: "~!~@~" is a backslash before "@~", and so is "~@~!~" a "~@"
    // before one. A token can end a text, also as the last of a chain.
    const QByteArray tokens =
        R"("p":"~!~~@~~#~~$~ ~%~ ~!~@~","end":"a~$~","chain":"~@~!~#~","tail":"b~@~!~",)"
        R"("nest":[{"q":"x~@~y~!~"}])";
    // One object in an array. The RetArray 0 case puts the same members into a bare object
    // instead.
    const QByteArray plain = R"([{)" + tokens + R"(}])";
    // The expected texts hold quotes and backslashes, so the tokens must be undone on parsed
    // strings. In the raw JSON a quote made from "~@~" would end its string early, and in encoded
    // rows a backslash made before parsing would become "_".
    const struct {
        const char *name;
        QByteArray element;
    } cases[] = {
        {"RetArray 8", R"({"Ret":0,"RetArray":8,"Data":")" + encryptedRows(plain) + "\"}"},
        {"RetArray 9", R"({"Ret":0,"RetArray":9,"Data":")" + plain.toBase64() + "\"}"},
        {"RetArray 1", R"({"Ret":0,"RetArray":1,"Data":)" + plain + "}"},
        {"RetArray 0", R"({"Ret":0,"RetArray":0,"Data":{)" + tokens + "}}"},
    };
    // The value of "p" after one pass: "~!~" gives a backslash, "~@~" a double quote, "~#~" a
    // single quote and "~$~" a slash. "~%~" is no token and stays.
    const QString whole = QStringLiteral(R"(\"'/ ~%~ \@~)");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(feedAnswer(engine, envelope(c.element)), nullptr)
            << engine.GetLastErrorText().toStdString();
        const JsonValue *rows = engine.GetResultArray();
        EXPECT_EQ(engine.GetRowText(0, QStringLiteral("p")), whole);
        EXPECT_EQ(engine.GetRowText(0, QStringLiteral("end")), QStringLiteral("a/"));
        // "~!~" goes first and takes the tilde that "~@~" would have ended with: ~@~!~#~ becomes
        // ~@\#~, in which no token is left. A scan from left to right would have found "~@~"
        // instead.
        EXPECT_EQ(engine.GetRowText(0, QStringLiteral("chain")), QStringLiteral(R"(~@\#~)"));
        EXPECT_EQ(engine.GetRowText(0, QStringLiteral("tail")), QStringLiteral(R"(b~@\)"));
        // The static reader, the raw value and the cursor field below see the same text as
        // GetRowText, so none of them needs to undo tokens itself.
        EXPECT_EQ(TInterfaceFunc::GetArrayText(rows, 0, QStringLiteral("p")), whole);
        const JsonValue *value = engine.GetRowValue(0, QStringLiteral("p"));
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->text(), whole);
        // FieldByName gives null when there are no rows, so this is checked before the field is
        // used.
        ASSERT_NE(engine.FieldByName(QStringLiteral("p")), nullptr);
        EXPECT_EQ(engine.FieldByName(QStringLiteral("p"))->AsString(), whole);
        // A nested list stays a list in the encoded answers and becomes its JSON text in the
        // plain ones; either way its texts are whole.
        const JsonValue *nest = engine.GetRowValue(0, QStringLiteral("nest"));
        ASSERT_NE(nest, nullptr);
        // Holds the list by value in both branches, so the pointer handed to GetArrayText stays
        // valid.
        const std::optional<JsonValue> parsed =
            nest->isArray() ? std::optional<JsonValue>(*nest) : JsonValue::parse(nest->text());
        ASSERT_TRUE(parsed && parsed->isArray()) << nest->text().toStdString();
        EXPECT_EQ(TInterfaceFunc::GetArrayText(&*parsed, 0, QStringLiteral("q")),
                  QStringLiteral(R"(x"y\)"));
    }
}

// Only the server's answers carry tokens: rows that a spreadsheet gave keep a text that looks
// like one as it was written.
TEST_F(AnswerTable, RowsFromASpreadsheetKeepTheirTexts) {
    const std::optional<JsonValue> rows = JsonValue::parse(QByteArray(R"([{"p":"a~$~b"}])"));
    ASSERT_TRUE(rows);
    // Imported rows bypass the answer decoding; in an answer the same text would read a/b.
    engine.SetImportedRows(*rows);
    EXPECT_EQ(engine.GetRowText(0, QStringLiteral("p")), QStringLiteral("a~$~b"));
}

// A name is looked up as given, then in its lower-case and upper-case forms. "Upper" finds
// "UPPER", and "EXACT" finds "exact", but "mixed" finds nothing, since "MiXed" is neither form. An
// exact hit wins: "Exact" gives e although "exact" is there too.
TEST_F(AnswerTable, NameLookupAndEscapeTokens) {
    feedAnswer(engine, envelope(R"({"Ret":0,"Data":[{"lower":"1","UPPER":"2","MiXed":"3",)"
                                R"("tokens":"~!~~@~~#~~$~~%~","Exact":"e","exact":"l"}]})"));
    struct Case {
        const char *field, *text;
    } cases[] = {
        {"lower", "1"}, {"LOWER", "1"},          {"Lower", "1"}, {"UPPER", "2"}, {"upper", "2"},
        {"Upper", "2"}, {"MiXed", "3"},          {"mixed", ""},  {"MIXED", ""},  {"Exact", "e"},
        {"EXACT", "l"}, {"tokens", "\\\"'/~%~"}, {"", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(engine.GetRowText(0, QString::fromLatin1(c.field)), QString::fromUtf8(c.text))
            << c.field;
        EXPECT_EQ(engine.GetFirstRowText(QString::fromLatin1(c.field)), QString::fromUtf8(c.text));
    }
    EXPECT_EQ(TInterfaceFunc::GetArrayInt(engine.GetResultArray(), 0, QStringLiteral("UPPER")), 2);
}

// Bad indexes, null arrays and texts that are no numbers give an empty text, null or zero, so
// callers can read without checking first.
TEST_F(AnswerTable, GettersNeverFail) {
    feedAnswer(
        engine,
        envelope(
            R"({"Ret":0,"Msg":"OK","Extra":"x","Data":[{"a":"12a","f":"","g":"2.5","n":"NaN"}]})"));
    EXPECT_EQ(engine.GetRowText(-1, QStringLiteral("a")), QString());
    // Row indexes start at 0, so with one row the count itself is the first index past the end.
    EXPECT_EQ(engine.GetRowText(engine.RecordCount(), QStringLiteral("a")), QString());
    EXPECT_EQ(engine.GetRowObject(1), nullptr);
    // The whole text must be a number: "12a" gives 0, not 12.
    EXPECT_EQ(engine.GetRowInt(0, QStringLiteral("a")), 0);
    EXPECT_EQ(engine.GetRowFloat(0, QStringLiteral("f")), 0.0);
    EXPECT_EQ(engine.GetRowFloat(0, QStringLiteral("g")), 2.5);
    EXPECT_EQ(engine.GetRowFloat(0, QStringLiteral("n")), 0.0);
    EXPECT_EQ(engine.GetAnswerItem(QStringLiteral("Extra")), QStringLiteral("x"));
    EXPECT_EQ(engine.GetAnswerItem(QStringLiteral("ret")), QString());
    EXPECT_EQ(engine.GetAnswerItem(QStringLiteral("Ret")), QStringLiteral("0"));
    EXPECT_EQ(engine.GetLastRet(), 0);
    // -2 means that the answer has no RetArray; -1, after the unreadable body below, means that
    // there is no answer.
    EXPECT_EQ(engine.GetLastRetArray(), -2);
    EXPECT_EQ(TInterfaceFunc::GetArrayText(nullptr, 0, QStringLiteral("a")), QString());
    EXPECT_EQ(TInterfaceFunc::GetArrayInt(nullptr, 0, QStringLiteral("a")), 0);
    EXPECT_EQ(TInterfaceFunc::GetAnswerRet(nullptr), -1);
    EXPECT_EQ(TInterfaceFunc::GetAnswerMsg(nullptr), QString());

    // A body that cannot be read also drops the rows of the answer before it, so the last check
    // finds no text for "a".
    feedAnswer(engine, "garbage");
    EXPECT_EQ(engine.GetLastRetArray(), -1);
    EXPECT_EQ(engine.GetLastRet(), -1);
    EXPECT_EQ(engine.GetResultRows(), nullptr);
    EXPECT_EQ(engine.GetRowText(0, QStringLiteral("a")), QString());
}

// The static helpers work on any element without an engine. CheckAnswer returns Ret and writes Msg
// into the text it is given.
TEST_F(AnswerTable, CheckAnswerAndJsonTextHelpers) {
    const auto el = JsonValue::parse(QByteArray(R"({"Ret":"2","Msg":"note","Key":7,"flag":true})"));
    QString text = QStringLiteral("stale");
    EXPECT_EQ(TInterfaceFunc::CheckAnswer(&*el, text), 2);
    EXPECT_EQ(text, QStringLiteral("note"));
    // Without an element the text is emptied, so the "note" of the call before does not linger.
    EXPECT_EQ(TInterfaceFunc::CheckAnswer(nullptr, text), -1);
    EXPECT_EQ(text, QString());
    const JsonValue empty = JsonValue::object();
    EXPECT_EQ(TInterfaceFunc::GetAnswerRet(&empty), -2);
    // Neither "key" nor "KEY" is stored, so "Key" is missed; "FLAG" below succeeds through its
    // lower-case form.
    EXPECT_EQ(TInterfaceFunc::GetJsonText(&*el, QStringLiteral("key")), QString());
    EXPECT_EQ(TInterfaceFunc::GetJsonText(&*el, QStringLiteral("Key")), QStringLiteral("7"));
    EXPECT_EQ(TInterfaceFunc::GetJsonText(&*el, QStringLiteral("MSG")), QString());
    EXPECT_EQ(TInterfaceFunc::GetJsonText(&*el, QStringLiteral("FLAG")), QStringLiteral("true"));
    EXPECT_EQ(TInterfaceFunc::GetJsonText(&*el, QString()), QString());
    EXPECT_EQ(TInterfaceFunc::GetJsonText(nullptr, QStringLiteral("Key")), QString());
}

TEST_F(AnswerTable, LaterDecodeOfTheLastAnswerAndBase64OfRows) {
    feedAnswer(engine, envelope(R"({"Ret":0,"Data":[{"a":"中"}]})"));
    // The rows are already decoded at this point, so asking for them again gives the same array.
    EXPECT_EQ(engine.GetResultRows(), engine.GetResultArray());
    EXPECT_EQ(QByteArray::fromBase64(engine.GetResultArrayBase64().toLatin1()),
              QByteArray(R"([{"a":"中"}])"));
    feedAnswer(engine, envelope(R"({"Ret":0,"Data":[]})"));
    // An empty array exists, yet its Base64 text is empty, so that text alone cannot tell an empty
    // result from none.
    EXPECT_NE(engine.GetResultArray(), nullptr);
    EXPECT_EQ(engine.GetResultArrayBase64(), QString());
}
