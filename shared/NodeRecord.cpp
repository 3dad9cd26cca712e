#include "shared/NodeRecord.h"

#include <QHash>
#include <QMutex>

#include <cstring>
#include <memory>
#include <vector>

namespace {

struct KeyRegistry {
    QMutex mutex;
    QHash<QStringList, const NodeKeys *> byKeys;
    std::vector<std::unique_ptr<NodeKeys>> owned;
};

KeyRegistry &registry() {
    static KeyRegistry r;
    return r;
}

constexpr qsizetype kPointerBytes = sizeof(const NodeKeys *);
static_assert(alignof(NodeKeys) >= 2, "the lowest bit of a key list's address is free");

} // namespace

const NodeKeys &NodeKeys::of(const QStringList &keys) {
    KeyRegistry &r = registry();
    QMutexLocker lock(&r.mutex);
    if (const NodeKeys *found = r.byKeys.value(keys))
        return *found;
    r.owned.push_back(std::unique_ptr<NodeKeys>(new NodeKeys(keys)));
    r.byKeys.insert(keys, r.owned.back().get());
    return *r.owned.back();
}

const NodeKeys &NodeKeys::of(std::initializer_list<const char *> keys) {
    QStringList list;
    list.reserve(qsizetype(keys.size()));
    for (const char *key : keys)
        list << QString::fromLatin1(key);
    return of(list);
}

int NodeKeys::indexOf(QStringView key) const {
    for (int i = 0; i < size(); ++i)
        if (m_keys.at(i) == key)
            return i;
    return -1;
}

void NodeRecord::Builder::start(const NodeKeys &keys) {
    m_keys = &keys;
    m_bytes.clear();
    m_ends.clear();
}

void NodeRecord::Builder::add(QByteArrayView utf8) {
    m_bytes.append(utf8.data(), utf8.size());
    m_ends.append(quint32(m_bytes.size()));
}

void NodeRecord::Builder::add(const JsonValue *value) {
    if (!value)
        add(QByteArrayView());
    else if (value->isString() || value->isNumber())
        add(value->utf8());
    else
        add(value->text());
}

namespace {

// The block starts with the key list's address; its lowest bit, free since the address is
// aligned, tells that the ends are 16-bit numbers (values of up to 64 KiB in all), else 32-bit.
constexpr quintptr kNarrowEnds = 1;

struct Header {
    const NodeKeys *keys = nullptr;
    bool narrow = false;
};

Header headerOf(const QByteArray &block) {
    Header h;
    if (block.size() < kPointerBytes)
        return h;
    quintptr word = 0;
    std::memcpy(&word, block.constData(), kPointerBytes);
    h.narrow = word & kNarrowEnds;
    h.keys = reinterpret_cast<const NodeKeys *>(word & ~kNarrowEnds);
    return h;
}

} // namespace

void NodeRecord::Builder::addAll(const Builder &values) {
    const quint32 base = quint32(m_bytes.size());
    m_bytes.append(values.m_bytes.constData(), values.m_bytes.size());
    for (const quint32 end : values.m_ends)
        m_ends.append(base + end);
}

NodeRecord NodeRecord::Builder::take() {
    if (!m_keys)
        return {};
    const int count = m_keys->size();
    while (m_ends.size() < count)
        m_ends.append(quint32(m_bytes.size()));
    const bool narrow = m_bytes.size() <= 0xFFFF;
    const qsizetype endBytes = narrow ? sizeof(quint16) : sizeof(quint32);
    const qsizetype header = kPointerBytes + qsizetype(count) * endBytes;
    NodeRecord record;
    record.m_block.resize(header + m_bytes.size());
    char *out = record.m_block.data();
    const quintptr word = reinterpret_cast<quintptr>(m_keys) | (narrow ? kNarrowEnds : 0);
    std::memcpy(out, &word, kPointerBytes);
    for (int i = 0; i < count; ++i) {
        if (narrow) {
            const quint16 end = quint16(m_ends[i]);
            std::memcpy(out + kPointerBytes + i * endBytes, &end, sizeof end);
        } else {
            std::memcpy(out + kPointerBytes + i * endBytes, &m_ends[i], sizeof(quint32));
        }
    }
    std::memcpy(out + header, m_bytes.constData(), size_t(m_bytes.size()));
    start(*m_keys);
    return record;
}

const NodeKeys *NodeRecord::keys() const {
    return headerOf(m_block).keys;
}

int NodeRecord::size() const {
    const NodeKeys *k = keys();
    return k ? k->size() : 0;
}

QByteArrayView NodeRecord::utf8(int i) const {
    const Header h = headerOf(m_block);
    const int count = h.keys ? h.keys->size() : 0;
    if (i < 0 || i >= count)
        return {};
    const qsizetype endBytes = h.narrow ? sizeof(quint16) : sizeof(quint32);
    const char *ends = m_block.constData() + kPointerBytes;
    const auto endAt = [&](int at) -> qsizetype {
        if (at < 0)
            return 0;
        if (h.narrow) {
            quint16 end = 0;
            std::memcpy(&end, ends + at * endBytes, sizeof end);
            return end;
        }
        quint32 end = 0;
        std::memcpy(&end, ends + at * endBytes, sizeof end);
        return qsizetype(end);
    };
    const qsizetype begin = endAt(i - 1), end = endAt(i);
    const qsizetype header = kPointerBytes + qsizetype(count) * endBytes;
    return QByteArrayView(m_block.constData() + header + begin, end - begin);
}

bool NodeRecord::contains(QStringView key) const {
    const NodeKeys *k = keys();
    return k && k->indexOf(key) >= 0;
}

QString NodeRecord::text(QStringView key) const {
    const NodeKeys *k = keys();
    return k ? text(k->indexOf(key)) : QString();
}

JsonValue NodeRecord::toJson() const {
    JsonValue object = JsonValue::object();
    const NodeKeys *k = keys();
    if (!k)
        return object;
    object.reserve(k->size());
    for (int i = 0; i < k->size(); ++i)
        object.add(k->at(i), JsonValue(text(i)));
    return object;
}
