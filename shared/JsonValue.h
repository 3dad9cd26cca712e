#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

// A JSON value that keeps what the server and the request bodies rely on and QJsonObject loses:
// members stay in the order written, a key may occur more than once, and a number keeps its digits
// exactly as written ("1.50" stays "1.50"). Parsing and writing go through RapidJSON.
class JsonValue {
public:
    enum class Type : quint8 { Null, Bool, Number, String, Array, Object };

    JsonValue();
    JsonValue(const QString &text); // a string value
    JsonValue(const char *utf8);    // a string value
    JsonValue(const JsonValue &other);
    JsonValue(JsonValue &&other) noexcept;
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
    bool boolValue() const { return m_bool; }

    // Arrays and objects: elements or members in order.
    int size() const;
    const JsonValue &at(int index) const;
    JsonValue &at(int index);
    const JsonValue *item(int index) const; // nullptr when out of range or not a container
    const QString &keyAt(int index) const;
    void reserve(int count);

    JsonValue &append(JsonValue value);                  // arrays; returns *this
    JsonValue &add(const QString &key, JsonValue value); // objects, duplicates kept; returns *this
    JsonValue &set(const QString &key, JsonValue value); // replaces the first such member or adds
    bool remove(const QString &key);                     // the first member with that key

    // The first member under exactly this key, nullptr when none (or not an object).
    const JsonValue *value(const QString &key) const;
    JsonValue *value(const QString &key);
    bool contains(const QString &key) const { return value(key) != nullptr; }
    // A copy of a container whose elements are strings holding their text forms (keys kept);
    // a scalar gives its text form as a string.
    JsonValue withTextValues() const;

    QByteArray toJson() const;  // compact UTF-8 JSON text, member order kept
    QString toJsonText() const; // the same as a QString

    static std::optional<JsonValue> parse(const QByteArray &utf8, QString *error = nullptr);
    static std::optional<JsonValue> parse(const QString &text, QString *error = nullptr);

    bool operator==(const JsonValue &other) const;

private:
    friend class JsonTreeBuilder;
    struct Children; // elements, and for objects one key per element
    Children &children();

    Type m_type = Type::Null;
    bool m_bool = false;
    QString m_text;                       // string content or number digits
    std::unique_ptr<Children> m_children; // containers only; scalars stay small
};
