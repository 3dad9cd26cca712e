#include "shared/JsonValue.h"

#include <QExplicitlySharedDataPointer>
#include <QLocale>

// SSE2 is part of every x86-64 processor; the parser then scans strings 16 bytes at a time.
// Only the reader: the writer's vector scan lets control characters through unescaped, so
// writing lives in JsonValue_write.cpp, compiled without it.
#if defined(__SSE2__) && !defined(RAPIDJSON_SSE2)
#define RAPIDJSON_SSE2
#endif
#include <rapidjson/reader.h>

#include <cmath>
#include <string>
#include <string_view>
#include <utility>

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
    QList<QString> keys; // objects only; rows with the same member names share one list
};

struct JsonValue::Buffer : QSharedData {
    explicit Buffer(QByteArray b) : bytes(std::move(b)) {}
    QByteArray bytes;
};

// Builds the tree from RapidJSON's SAX events over a text parsed in its own buffer: strings and
// numbers arrive as slices of that buffer, which every value then shares. Values wait on one
// stack until their container closes, so each container is allocated once at its final size; the
// member names of a row set (the same few names thousands of times) are read once, and rows
// with the same names in the same order share one key list.
class JsonTreeBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, JsonTreeBuilder> {
public:
    explicit JsonTreeBuilder(JsonValue::Buffer *buffer) : m_buffer(buffer) {}
    JsonValue root() { return std::move(m_values.front()); }

    bool Null() { return put(JsonValue()); }
    bool Bool(bool b) { return put(JsonValue::boolean(b)); }
    bool RawNumber(const char *str, rapidjson::SizeType len, bool) {
        return slice(JsonValue::Type::Number, str, len);
    }
    bool String(const char *str, rapidjson::SizeType len, bool) {
        return slice(JsonValue::Type::String, str, len);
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
    struct Name {
        std::string_view bytes; // inside the parsed buffer, which outlives the builder
        QString text;
    };
    JsonValue::Buffer *m_buffer;
    std::vector<JsonValue> m_values;
    std::vector<int> m_keys; // indexes into m_names; -1: a name past the interned ones
    std::vector<QString> m_extraKeys;
    std::vector<Frame> m_frames;
    std::vector<Name> m_names;
    std::vector<int> m_lastKeys; // names of the object closed last, and their shared list
    QList<QString> m_lastKeyList;

    int intern(std::string_view name) {
        // The member at this place of the previous row is nearly always the same name.
        const size_t place = m_keys.size() - m_frames.back().keys;
        if (place < m_lastKeys.size()) {
            const int guess = m_lastKeys[place];
            if (guess >= 0 && m_names[size_t(guess)].bytes == name)
                return guess;
        }
        for (size_t i = 0; i < m_names.size(); ++i)
            if (m_names[i].bytes == name)
                return int(i);
        QString text = QString::fromUtf8(name.data(), qsizetype(name.size()));
        if (m_names.size() < 64) {
            m_names.push_back({name, text});
            return int(m_names.size() - 1);
        }
        m_extraKeys.push_back(std::move(text));
        return -1 - int(m_extraKeys.size() - 1);
    }
    const QString &keyText(int id) const {
        return id >= 0 ? m_names[size_t(id)].text : m_extraKeys[size_t(-1 - id)];
    }
    bool put(JsonValue v) {
        m_values.push_back(std::move(v));
        return true;
    }
    // A string or a number, made where it waits for its container.
    bool slice(JsonValue::Type type, const char *str, rapidjson::SizeType len) {
        JsonValue &v = m_values.emplace_back();
        v.m_type = type;
        v.setSlice(m_buffer, str, len);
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
    QList<QString> keyList(size_t from) {
        const size_t count = m_keys.size() - from;
        const bool same =
            count == m_lastKeys.size() &&
            std::equal(m_keys.begin() + qsizetype(from), m_keys.end(), m_lastKeys.begin()) &&
            std::none_of(m_lastKeys.begin(), m_lastKeys.end(), [](int id) { return id < 0; });
        if (!same) {
            m_lastKeys.assign(m_keys.begin() + qsizetype(from), m_keys.end());
            m_lastKeyList.clear();
            m_lastKeyList.reserve(qsizetype(count));
            for (int id : m_lastKeys)
                m_lastKeyList.append(keyText(id));
        }
        return m_lastKeyList;
    }
    bool close(JsonValue container) {
        const Frame frame = m_frames.back();
        JsonValue::Children &c = container.children();
        c.items.reserve(m_values.size() - frame.values);
        for (auto it = m_values.begin() + qsizetype(frame.values); it != m_values.end(); ++it)
            c.items.emplace_back(JsonValue::Relocate(), std::move(*it));
        m_values.resize(frame.values);
        if (!c.items.empty())
            container.holdBuffer(m_buffer); // for the items that point into it
        if (container.isObject()) {
            c.keys = keyList(frame.keys);
            m_keys.resize(frame.keys);
        }
        m_frames.pop_back();
        return put(std::move(container));
    }
};

JsonValue::JsonValue() = default;

JsonValue::JsonValue(JsonValue &&other) noexcept {
    takeRaw(other);
    if (m_buffer && !m_ownsBuffer)
        holdBuffer(m_buffer); // out of its container: it may outlive it
}

JsonValue::JsonValue(Relocate, JsonValue &&other) noexcept {
    takeRaw(other);
}

JsonValue &JsonValue::operator=(JsonValue &&other) noexcept {
    if (this != &other) {
        JsonValue taken(std::move(other));
        std::swap(m_type, taken.m_type);
        std::swap(m_bool, taken.m_bool);
        std::swap(m_ownsBuffer, taken.m_ownsBuffer);
        std::swap(m_len, taken.m_len);
        std::swap(m_ptr, taken.m_ptr);
        std::swap(m_buffer, taken.m_buffer);
        std::swap(m_children, taken.m_children);
    } // `taken` lets go of what this value held
    return *this;
}

JsonValue::~JsonValue() {
    m_children.reset(); // before the buffer that its items may point into
    releaseBuffer();
}

JsonValue::JsonValue(const JsonValue &other)
    : m_type(other.m_type), m_bool(other.m_bool), m_len(other.m_len), m_ptr(other.m_ptr),
      m_children(other.m_children ? std::make_unique<Children>(*other.m_children) : nullptr) {
    if (other.m_buffer)
        holdBuffer(other.m_buffer);
}

void JsonValue::takeRaw(JsonValue &other) noexcept {
    m_type = other.m_type;
    m_bool = other.m_bool;
    m_ownsBuffer = std::exchange(other.m_ownsBuffer, false);
    m_len = std::exchange(other.m_len, 0);
    m_ptr = std::exchange(other.m_ptr, nullptr);
    m_buffer = std::exchange(other.m_buffer, nullptr);
    m_children = std::move(other.m_children);
    other.m_type = Type::Null;
}

void JsonValue::holdBuffer(Buffer *buffer) {
    buffer->ref.ref();
    m_buffer = buffer;
    m_ownsBuffer = true;
}

void JsonValue::releaseBuffer() {
    if (m_ownsBuffer && !m_buffer->ref.deref())
        delete m_buffer;
    m_buffer = nullptr;
    m_ownsBuffer = false;
}

void JsonValue::setText(QByteArray utf8) {
    releaseBuffer();
    holdBuffer(new Buffer(std::move(utf8)));
    m_ptr = m_buffer->bytes.constData();
    m_len = int(m_buffer->bytes.size());
}

// Without a reference of its own: the container it goes into holds one.
void JsonValue::setSlice(Buffer *buffer, const char *ptr, qsizetype length) {
    releaseBuffer();
    m_buffer = buffer;
    m_ptr = ptr;
    m_len = int(length);
}

bool JsonValue::sameText(const JsonValue &other) const {
    return utf8() == other.utf8();
}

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
    // Read through a const list: the non-const operator would detach the list that the rows of
    // a parse share, copying it for every row read.
    return std::as_const(m_children->keys)[index];
}

const void *JsonValue::memberNamesId() const {
    return m_children ? m_children->keys.constData() : nullptr;
}

void JsonValue::reserve(int count) {
    children().items.reserve(size_t(count));
    if (isObject())
        children().keys.reserve(count);
}

JsonValue::JsonValue(const QString &text) : m_type(Type::String) {
    setText(text.toUtf8());
}

JsonValue::JsonValue(const char *utf8) : m_type(Type::String) {
    setText(QByteArray(utf8));
}

JsonValue JsonValue::string(QByteArray utf8) {
    JsonValue v;
    v.m_type = Type::String;
    v.setText(std::move(utf8));
    return v;
}

JsonValue JsonValue::boolean(bool value) {
    JsonValue v;
    v.m_type = Type::Bool;
    v.m_bool = value;
    return v;
}

JsonValue JsonValue::number(qint64 value) {
    JsonValue v;
    v.m_type = Type::Number;
    v.setText(QByteArray::number(value));
    return v;
}

JsonValue JsonValue::number(double value) {
    if (!std::isfinite(value))
        return {};
    JsonValue v;
    v.m_type = Type::Number;
    v.setText(QString::number(value, 'g', QLocale::FloatingPointShortest).toLatin1());
    return v;
}

JsonValue JsonValue::numberText(const QString &digits) {
    if (!isJsonNumber(digits))
        return {};
    JsonValue v;
    v.m_type = Type::Number;
    v.setText(digits.toLatin1());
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
        return QString::fromUtf8(m_ptr, m_len);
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
    for (const JsonValue &item : m_children->items) {
        if (item.isString() || item.isNumber()) {
            JsonValue text = item; // the same bytes, shared
            text.m_type = Type::String;
            c.items.push_back(std::move(text));
        } else {
            // A null member has no value: it reads as the empty text, as a missing one does.
            c.items.emplace_back(item.isNull() ? QString() : item.text());
        }
    }
    return copy;
}

QString JsonValue::toJsonText() const {
    return QString::fromUtf8(toJson());
}

std::optional<JsonValue> JsonValue::parse(const QByteArray &utf8, QString *error) {
    return parse(QByteArray(utf8.constData(), utf8.size()), error);
}

std::optional<JsonValue> JsonValue::parse(QByteArray &&utf8, QString *error) {
    const auto fail = [error](int code, qsizetype offset) {
        if (error)
            *error = QStringLiteral("JSON error %1 at offset %2").arg(code).arg(offset);
        return std::nullopt;
    };
    // The text is parsed where it stands, and that parser stops at a zero byte: a zero inside the
    // text (never valid JSON) must not end it early.
    if (const qsizetype zero = utf8.indexOf('\0'); zero >= 0)
        return fail(rapidjson::kParseErrorValueInvalid, zero);
    QExplicitlySharedDataPointer<Buffer> buffer(new Buffer(std::move(utf8)));
    // The vector scan reads whole aligned 16-byte blocks, up to 15 bytes past the closing zero:
    // those bytes must belong to the buffer.
    buffer->bytes.reserve(buffer->bytes.size() + 16);
    char *text = buffer->bytes.data(); // detached: the parser writes unescaped strings into it
    JsonTreeBuilder builder(buffer.data());
    rapidjson::Reader reader;
    rapidjson::InsituStringStream stream(text);
    const rapidjson::ParseResult result =
        reader.Parse<rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseIterativeFlag |
                     rapidjson::kParseInsituFlag>(stream, builder);
    if (result.IsError())
        return fail(int(result.Code()), qsizetype(result.Offset()));
    return builder.root();
}

std::optional<JsonValue> JsonValue::parse(const QString &text, QString *error) {
    return parse(text.toUtf8(), error);
}

bool JsonValue::endsEarly(const QByteArray &utf8) {
    const qsizetype zero = utf8.indexOf('\0');
    const qsizetype end = zero >= 0 ? zero : utf8.size();
    QByteArray text(utf8.constData(), end);
    text.reserve(end + 16); // the room past the end that the vector scan reads
    rapidjson::BaseReaderHandler<> ignore;
    rapidjson::Reader reader;
    rapidjson::StringStream stream(text.constData());
    const rapidjson::ParseResult result =
        reader.Parse<rapidjson::kParseIterativeFlag>(stream, ignore);
    return result.IsError() && qsizetype(result.Offset()) == end;
}

bool JsonValue::operator==(const JsonValue &other) const {
    if (m_type != other.m_type || m_bool != other.m_bool || !sameText(other) ||
        size() != other.size())
        return false;
    for (int i = 0; i < size(); ++i)
        if (at(i) != other.at(i) || (isObject() && keyAt(i) != other.keyAt(i)))
            return false;
    return true;
}
