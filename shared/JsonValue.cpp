#include "shared/JsonValue.h"

#include <QLocale>

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The JSON number grammar, so that a number member can never break the text it is written into.
bool isJsonNumber(const QString &s)
{
    qsizetype i = 0;
    const qsizetype n = s.size();
    auto digits = [&] {
        const qsizetype start = i;
        while (i < n && isDigit(s[i]))
            ++i;
        return i > start;
    };
    if (i < n && s[i] == u'-')
        ++i;
    if (i < n && s[i] == u'0')
        ++i;
    else if (!digits())
        return false;
    if (i < n && s[i] == u'.') {
        ++i;
        if (!digits())
            return false;
    }
    if (i < n && (s[i] == u'e' || s[i] == u'E')) {
        ++i;
        if (i < n && (s[i] == u'+' || s[i] == u'-'))
            ++i;
        if (!digits())
            return false;
    }
    return i == n;
}

// Builds the tree from RapidJSON's SAX events; numbers arrive as their raw digits.
class TreeBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TreeBuilder> {
public:
    JsonValue root;

    bool Null() { return put(JsonValue()); }
    bool Bool(bool b) { return put(JsonValue::boolean(b)); }
    bool RawNumber(const char *str, rapidjson::SizeType len, bool)
    {
        return put(JsonValue::numberText(QString::fromLatin1(str, len)));
    }
    bool String(const char *str, rapidjson::SizeType len, bool)
    {
        return put(JsonValue(QString::fromUtf8(str, len)));
    }
    bool StartObject() { return open(JsonValue::object()); }
    bool Key(const char *str, rapidjson::SizeType len, bool)
    {
        m_keys.back() = QString::fromUtf8(str, len);
        return true;
    }
    bool EndObject(rapidjson::SizeType) { return close(); }
    bool StartArray() { return open(JsonValue::array()); }
    bool EndArray(rapidjson::SizeType) { return close(); }

private:
    std::vector<JsonValue> m_open;
    std::vector<QString> m_keys;

    bool open(JsonValue container)
    {
        m_open.push_back(std::move(container));
        m_keys.emplace_back();
        return true;
    }
    bool close()
    {
        JsonValue done = std::move(m_open.back());
        m_open.pop_back();
        m_keys.pop_back();
        return put(std::move(done));
    }
    bool put(JsonValue v)
    {
        if (m_open.empty())
            root = std::move(v);
        else if (m_open.back().isArray())
            m_open.back().append(std::move(v));
        else
            m_open.back().add(m_keys.back(), std::move(v));
        return true;
    }
};

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

void writeString(Writer &w, const QString &s)
{
    const QByteArray u = s.toUtf8();
    w.String(u.constData(), rapidjson::SizeType(u.size()));
}

void writeValue(Writer &w, const JsonValue &v)
{
    switch (v.type()) {
    case JsonValue::Type::Null:
        w.Null();
        break;
    case JsonValue::Type::Bool:
        w.Bool(v.boolValue());
        break;
    case JsonValue::Type::Number: {
        const QByteArray digits = v.text().toLatin1();
        w.RawValue(digits.constData(), digits.size(), rapidjson::kNumberType);
        break;
    }
    case JsonValue::Type::String:
        writeString(w, v.text());
        break;
    case JsonValue::Type::Array:
        w.StartArray();
        for (int i = 0; i < v.size(); ++i)
            writeValue(w, v.at(i));
        w.EndArray();
        break;
    case JsonValue::Type::Object:
        w.StartObject();
        for (int i = 0; i < v.size(); ++i) {
            const QByteArray key = v.keyAt(i).toUtf8();
            w.Key(key.constData(), rapidjson::SizeType(key.size()));
            writeValue(w, v.at(i));
        }
        w.EndObject();
        break;
    }
}

} // namespace

JsonValue::JsonValue(const QString &text) : m_type(Type::String), m_text(text) {}

JsonValue::JsonValue(const char *utf8) : m_type(Type::String), m_text(QString::fromUtf8(utf8)) {}

JsonValue JsonValue::boolean(bool value)
{
    JsonValue v;
    v.m_type = Type::Bool;
    v.m_bool = value;
    return v;
}

JsonValue JsonValue::number(qint64 value)
{
    JsonValue v;
    v.m_type = Type::Number;
    v.m_text = QString::number(value);
    return v;
}

JsonValue JsonValue::number(double value)
{
    if (!std::isfinite(value))
        return {};
    JsonValue v;
    v.m_type = Type::Number;
    v.m_text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    return v;
}

JsonValue JsonValue::numberText(const QString &digits)
{
    if (!isJsonNumber(digits))
        return {};
    JsonValue v;
    v.m_type = Type::Number;
    v.m_text = digits;
    return v;
}

JsonValue JsonValue::array()
{
    JsonValue v;
    v.m_type = Type::Array;
    return v;
}

JsonValue JsonValue::object()
{
    JsonValue v;
    v.m_type = Type::Object;
    return v;
}

QString JsonValue::text() const
{
    switch (m_type) {
    case Type::Null:
        return QStringLiteral("null");
    case Type::Bool:
        return m_bool ? QStringLiteral("true") : QStringLiteral("false");
    case Type::Number:
    case Type::String:
        return m_text;
    case Type::Array:
    case Type::Object:
        break;
    }
    return toJsonText();
}

const JsonValue *JsonValue::item(int index) const
{
    if (index < 0 || index >= size())
        return nullptr;
    return &m_items[size_t(index)];
}

JsonValue &JsonValue::append(JsonValue value)
{
    Q_ASSERT(m_type == Type::Array);
    m_items.push_back(std::move(value));
    return *this;
}

JsonValue &JsonValue::add(const QString &key, JsonValue value)
{
    Q_ASSERT(m_type == Type::Object);
    m_items.push_back(std::move(value));
    m_keys.append(key);
    return *this;
}

JsonValue &JsonValue::set(const QString &key, JsonValue value)
{
    if (JsonValue *existing = this->value(key)) {
        *existing = std::move(value);
        return *this;
    }
    return add(key, std::move(value));
}

bool JsonValue::remove(const QString &key)
{
    if (m_type != Type::Object)
        return false;
    const qsizetype i = m_keys.indexOf(key);
    if (i < 0)
        return false;
    m_keys.removeAt(i);
    m_items.erase(m_items.begin() + i);
    return true;
}

const JsonValue *JsonValue::value(const QString &key) const
{
    if (m_type != Type::Object)
        return nullptr;
    const qsizetype i = m_keys.indexOf(key);
    return i < 0 ? nullptr : &m_items[size_t(i)];
}

JsonValue *JsonValue::value(const QString &key)
{
    return const_cast<JsonValue *>(std::as_const(*this).value(key));
}

QByteArray JsonValue::toJson() const
{
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writeValue(writer, *this);
    return QByteArray(buffer.GetString(), qsizetype(buffer.GetSize()));
}

QString JsonValue::toJsonText() const { return QString::fromUtf8(toJson()); }

std::optional<JsonValue> JsonValue::parse(const QByteArray &utf8, QString *error)
{
    TreeBuilder builder;
    rapidjson::Reader reader;
    // A memory stream reads by length, so a zero byte inside the text cannot end it early.
    rapidjson::MemoryStream memory(utf8.constData(), size_t(utf8.size()));
    const rapidjson::ParseResult result =
        reader.Parse<rapidjson::kParseNumbersAsStringsFlag>(memory, builder);
    if (result.IsError()) {
        if (error)
            *error = QStringLiteral("JSON error %1 at offset %2")
                         .arg(int(result.Code()))
                         .arg(qulonglong(result.Offset()));
        return std::nullopt;
    }
    return std::move(builder.root);
}

std::optional<JsonValue> JsonValue::parse(const QString &text, QString *error)
{
    return parse(text.toUtf8(), error);
}

bool JsonValue::operator==(const JsonValue &other) const
{
    return m_type == other.m_type && m_bool == other.m_bool && m_text == other.m_text &&
           m_keys == other.m_keys && m_items == other.m_items;
}
