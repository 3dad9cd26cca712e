#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

// A JSON value that keeps what the server and the request bodies rely on and QJsonObject loses:
// members stay in the order written, a key may occur more than once, and a number keeps its digits
// exactly as written ("1.50" stays "1.50"). Parsing and writing go through RapidJSON.
//
// Strings and digits stay UTF-8 until a getter asks for text; the values of one parse share the
// parsed buffer, so an answer of thousands of rows costs no copy per value.
class JsonValue {
    struct Relocate; // below

public:
    enum class Type : quint8 { Null, Bool, Number, String, Array, Object };

    JsonValue();
    JsonValue(const QString &text);           // a string value
    JsonValue(const char *utf8);              // a string value
    static JsonValue string(QByteArray utf8); // a string value of these UTF-8 bytes
    JsonValue(const JsonValue &other);
    JsonValue(JsonValue &&other) noexcept;
    JsonValue(Relocate, JsonValue &&other) noexcept; // only the parser can name a Relocate
    JsonValue &operator=(const JsonValue &other);
    JsonValue &operator=(JsonValue &&other) noexcept;
    ~JsonValue();

    static JsonValue null() { return {}; }
    static JsonValue boolean(bool value);
    static JsonValue number(int value) { return number(qint64(value)); }
    static JsonValue number(qint64 value);
    static JsonValue number(double value);
    // Digits as they should appear on the wire; a text that is not a JSON number gives null.
    static JsonValue numberText(const QString &digits);
    static JsonValue array();
    static JsonValue object();

    Type type() const { return m_type; }
    bool isNull() const { return m_type == Type::Null; }
    bool isBool() const { return m_type == Type::Bool; }
    bool isNumber() const { return m_type == Type::Number; }
    bool isString() const { return m_type == Type::String; }
    bool isArray() const { return m_type == Type::Array; }
    bool isObject() const { return m_type == Type::Object; }

    // The text form used by the answer decoding: a string's content, a number's digits as
    // written, "true" / "false" / "null"; arrays and objects give their JSON text.
    QString text() const;
    // The text as a value read from an answer: a null stands for no value and is empty.
    QString valueText() const { return isNull() ? QString() : text(); }
    // The UTF-8 bytes of a string's content or a number's digits; empty for other types.
    QByteArrayView utf8() const { return {m_ptr, m_len}; }
    bool boolValue() const { return m_bool; }

    // Arrays and objects: elements or members in order.
    int size() const;
    const JsonValue &at(int index) const;
    JsonValue &at(int index);
    const JsonValue *item(int index) const; // nullptr when out of range or not a container
    const QString &keyAt(int index) const;
    // Objects: identifies their list of member names. The rows of one parse that have the same
    // names in the same order share one list, so while both rows live, equal ids and equal
    // sizes mean equal names (JsonRowFields looks names up once a list).
    const void *memberNamesId() const;
    void reserve(int count);

    JsonValue &append(JsonValue value);                  // arrays; returns *this
    JsonValue &add(const QString &key, JsonValue value); // objects, duplicates kept; returns *this
    JsonValue &set(const QString &key, JsonValue value); // replaces the first such member or adds
    bool remove(const QString &key);                     // the first member with that key

    // The first member under exactly this key, nullptr when none (or not an object).
    const JsonValue *value(const QString &key) const;
    JsonValue *value(const QString &key);
    bool contains(const QString &key) const { return value(key) != nullptr; }
    // A copy of a container whose elements are strings holding their text forms (keys kept, a
    // null element empty); a scalar gives its text form as a string.
    JsonValue withTextValues() const;

    QByteArray toJson() const;  // compact UTF-8 JSON text, member order kept
    QString toJsonText() const; // the same as a QString

    static std::optional<JsonValue> parse(const QByteArray &utf8, QString *error = nullptr);
    // Parses in the given buffer itself (no copy of the text); the values keep it.
    static std::optional<JsonValue> parse(QByteArray &&utf8, QString *error = nullptr);
    static std::optional<JsonValue> parse(const QString &text, QString *error = nullptr);
    // Whether a text that does not parse fails only where it ends (at its end or at a zero byte),
    // as a text cut short does, and not on something it holds.
    static bool endsEarly(const QByteArray &utf8);

    bool operator==(const JsonValue &other) const;

    struct Buffer; // UTF-8 bytes shared by the values that point into them

private:
    friend class JsonTreeBuilder;
    struct Children; // elements, and for objects one key per element
    // The parser's own road of a value into its container, which holds the buffer for it.
    struct Relocate {
        explicit Relocate() = default;
    };
    Children &children();
    void setText(QByteArray utf8);
    void setSlice(Buffer *buffer, const char *ptr, qsizetype length);
    void holdBuffer(Buffer *buffer);
    void releaseBuffer();
    void takeRaw(JsonValue &other) noexcept;
    bool sameText(const JsonValue &other) const;

    Type m_type = Type::Null;
    bool m_bool = false;
    // A parse's scalars lean on the reference that their container holds on the buffer, which
    // spares every value of a large answer a reference of its own (an atomic count, twice); any
    // copy or move takes one, so a value never outlives the bytes it points into.
    bool m_ownsBuffer = false;
    int m_len = 0;                        // string content or number digits ...
    const char *m_ptr = nullptr;          // ... inside m_buffer
    Buffer *m_buffer = nullptr;           // scalars, and containers of a parse
    std::unique_ptr<Children> m_children; // containers only; scalars stay small
};
