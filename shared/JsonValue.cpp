#include "shared/JsonValue.h"

#include <QLocale>

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <iterator>
#include <string>
#include <string_view>

namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The JSON number grammar, so that a number member can never break the text it is written into.
bool isJsonNumber(const QString &s) {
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

} // namespace

struct JsonValue::Children {
    std::vector<JsonValue> items;
    QList<QString> keys; // objects only
};

// Builds the tree from RapidJSON's SAX events; numbers arrive as their raw digits. Values wait on
// one stack until their container closes, so each container is allocated once at its final size,
// and the member names of a row set (the same few names thousands of times) share one QString.
class JsonTreeBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, JsonTreeBuilder> {
public:
    JsonValue root() { return std::move(m_values.front()); }

    bool Null() { return put(JsonValue()); }
    bool Bool(bool b) { return put(JsonValue::boolean(b)); }
    bool RawNumber(const char *str, rapidjson::SizeType len, bool) {
        return put(JsonValue::numberText(QString::fromLatin1(str, len)));
    }
    bool String(const char *str, rapidjson::SizeType len, bool) {
        return put(JsonValue(QString::fromUtf8(str, len)));
    }
    bool StartObject() { return open(); }
    bool Key(const char *str, rapidjson::SizeType len, bool) {
        m_keys.push_back(intern(std::string_view(str, len)));
        return true;
    }
    bool EndObject(rapidjson::SizeType) { return close(JsonValue::object()); }
    bool StartArray() { return open(); }
    bool EndArray(rapidjson::SizeType) { return close(JsonValue::array()); }

private:
    struct Frame {
        size_t values, keys;
    };
    std::vector<JsonValue> m_values;
    std::vector<QString> m_keys;
    std::vector<Frame> m_frames;
    std::vector<std::pair<std::string, QString>> m_names;

    QString intern(std::string_view name) {
        for (const auto &[bytes, text] : m_names)
            if (bytes == name)
                return text;
        QString text = QString::fromUtf8(name.data(), qsizetype(name.size()));
        if (m_names.size() < 64)
            m_names.emplace_back(std::string(name), text);
        return text;
    }
    bool put(JsonValue v) {
        m_values.push_back(std::move(v));
        return true;
    }
    // Writing, copying and freeing a value recurse by depth, so a hostile nesting is refused here.
    static constexpr size_t kMaxDepth = 512;
    bool open() {
        if (m_frames.size() >= kMaxDepth)
            return false;
        m_frames.push_back({m_values.size(), m_keys.size()});
        return true;
    }
    bool close(JsonValue container) {
        const Frame frame = m_frames.back();
        m_frames.pop_back();
        JsonValue::Children &c = container.children();
        c.items.reserve(m_values.size() - frame.values);
        std::move(m_values.begin() + qsizetype(frame.values), m_values.end(),
                  std::back_inserter(c.items));
        m_values.resize(frame.values);
        if (container.isObject()) {
            c.keys.reserve(qsizetype(m_keys.size() - frame.keys));
            for (size_t i = frame.keys; i < m_keys.size(); ++i)
                c.keys.append(std::move(m_keys[i]));
            m_keys.resize(frame.keys);
        }
        return put(std::move(container));
    }
};

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

void writeString(Writer &w, const QString &s) {
    const QByteArray u = s.toUtf8();
    w.String(u.constData(), rapidjson::SizeType(u.size()));
}

void writeValue(Writer &w, const JsonValue &v) {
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

JsonValue::JsonValue() = default;
JsonValue::JsonValue(JsonValue &&other) noexcept = default;
JsonValue &JsonValue::operator=(JsonValue &&other) noexcept = default;
JsonValue::~JsonValue() = default;

JsonValue::JsonValue(const JsonValue &other)
    : m_type(other.m_type), m_bool(other.m_bool), m_text(other.m_text),
      m_children(other.m_children ? std::make_unique<Children>(*other.m_children) : nullptr) {}

JsonValue &JsonValue::operator=(const JsonValue &other) {
    if (this != &other)
        *this = JsonValue(other);
    return *this;
}

JsonValue::Children &JsonValue::children() {
    if (!m_children)
        m_children = std::make_unique<Children>();
    return *m_children;
}

int JsonValue::size() const {
    return m_children ? int(m_children->items.size()) : 0;
}

const JsonValue &JsonValue::at(int index) const {
    return m_children->items[size_t(index)];
}

JsonValue &JsonValue::at(int index) {
    return m_children->items[size_t(index)];
}

const QString &JsonValue::keyAt(int index) const {
    return m_children->keys[index];
}

void JsonValue::reserve(int count) {
    children().items.reserve(size_t(count));
    if (isObject())
        children().keys.reserve(count);
}

JsonValue::JsonValue(const QString &text) : m_type(Type::String), m_text(text) {}

JsonValue::JsonValue(const char *utf8) : m_type(Type::String), m_text(QString::fromUtf8(utf8)) {}

JsonValue JsonValue::boolean(bool value) {
    JsonValue v;
    v.m_type = Type::Bool;
    v.m_bool = value;
    return v;
}

JsonValue JsonValue::number(qint64 value) {
    JsonValue v;
    v.m_type = Type::Number;
    v.m_text = QString::number(value);
    return v;
}

JsonValue JsonValue::number(double value) {
    if (!std::isfinite(value))
        return {};
    JsonValue v;
    v.m_type = Type::Number;
    v.m_text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    return v;
}

JsonValue JsonValue::numberText(const QString &digits) {
    if (!isJsonNumber(digits))
        return {};
    JsonValue v;
    v.m_type = Type::Number;
    v.m_text = digits;
    return v;
}

JsonValue JsonValue::array() {
    JsonValue v;
    v.m_type = Type::Array;
    return v;
}

JsonValue JsonValue::object() {
    JsonValue v;
    v.m_type = Type::Object;
    return v;
}

QString JsonValue::text() const {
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

const JsonValue *JsonValue::item(int index) const {
    if (index < 0 || index >= size())
        return nullptr;
    return &m_children->items[size_t(index)];
}

JsonValue &JsonValue::append(JsonValue value) {
    Q_ASSERT(m_type == Type::Array);
    children().items.push_back(std::move(value));
    return *this;
}

JsonValue &JsonValue::add(const QString &key, JsonValue value) {
    Q_ASSERT(m_type == Type::Object);
    Children &c = children();
    c.items.push_back(std::move(value));
    c.keys.append(key);
    return *this;
}

JsonValue &JsonValue::set(const QString &key, JsonValue value) {
    if (JsonValue *existing = this->value(key)) {
        *existing = std::move(value);
        return *this;
    }
    return add(key, std::move(value));
}

bool JsonValue::remove(const QString &key) {
    if (m_type != Type::Object || !m_children)
        return false;
    const qsizetype i = m_children->keys.indexOf(key);
    if (i < 0)
        return false;
    m_children->keys.removeAt(i);
    m_children->items.erase(m_children->items.begin() + i);
    return true;
}

const JsonValue *JsonValue::value(const QString &key) const {
    if (m_type != Type::Object || !m_children)
        return nullptr;
    const qsizetype i = m_children->keys.indexOf(key);
    return i < 0 ? nullptr : &m_children->items[size_t(i)];
}

JsonValue *JsonValue::value(const QString &key) {
    return const_cast<JsonValue *>(std::as_const(*this).value(key));
}

JsonValue JsonValue::withTextValues() const {
    if (!isArray() && !isObject())
        return JsonValue(text());
    JsonValue copy;
    copy.m_type = m_type;
    if (!m_children)
        return copy;
    Children &c = copy.children();
    c.keys = m_children->keys; // shared, not copied
    c.items.reserve(m_children->items.size());
    for (const JsonValue &item : m_children->items)
        c.items.emplace_back(item.text());
    return copy;
}

QByteArray JsonValue::toJson() const {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writeValue(writer, *this);
    return QByteArray(buffer.GetString(), qsizetype(buffer.GetSize()));
}

QString JsonValue::toJsonText() const {
    return QString::fromUtf8(toJson());
}

std::optional<JsonValue> JsonValue::parse(const QByteArray &utf8, QString *error) {
    JsonTreeBuilder builder;
    rapidjson::Reader reader;
    // A memory stream reads by length, so a zero byte inside the text cannot end it early.
    rapidjson::MemoryStream memory(utf8.constData(), size_t(utf8.size()));
    const rapidjson::ParseResult result =
        reader.Parse<rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseIterativeFlag>(
            memory, builder);
    if (result.IsError()) {
        if (error)
            *error = QStringLiteral("JSON error %1 at offset %2")
                         .arg(int(result.Code()))
                         .arg(qulonglong(result.Offset()));
        return std::nullopt;
    }
    return builder.root();
}

std::optional<JsonValue> JsonValue::parse(const QString &text, QString *error) {
    return parse(text.toUtf8(), error);
}

bool JsonValue::operator==(const JsonValue &other) const {
    if (m_type != other.m_type || m_bool != other.m_bool || m_text != other.m_text ||
        size() != other.size())
        return false;
    for (int i = 0; i < size(); ++i)
        if (at(i) != other.at(i) || (isObject() && keyAt(i) != other.keyAt(i)))
            return false;
    return true;
}
