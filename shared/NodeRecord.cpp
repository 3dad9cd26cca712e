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

NodeRecord NodeRecord::Builder::take() {
    if (!m_keys)
        return {};
    const int count = m_keys->size();
    while (m_ends.size() < count)
        m_ends.append(quint32(m_bytes.size()));
    NodeRecord record;
    const qsizetype header = kPointerBytes + qsizetype(count) * qsizetype(sizeof(quint32));
    record.m_block.resize(header + m_bytes.size());
    char *out = record.m_block.data();
    const NodeKeys *keys = m_keys;
    std::memcpy(out, &keys, kPointerBytes);
    std::memcpy(out + kPointerBytes, m_ends.constData(), size_t(count) * sizeof(quint32));
    std::memcpy(out + header, m_bytes.constData(), size_t(m_bytes.size()));
    start(*m_keys);
    return record;
}

const NodeKeys *NodeRecord::keys() const {
    if (m_block.size() < kPointerBytes)
        return nullptr;
    const NodeKeys *keys = nullptr;
    std::memcpy(&keys, m_block.constData(), kPointerBytes);
    return keys;
}

int NodeRecord::size() const {
    const NodeKeys *k = keys();
    return k ? k->size() : 0;
}

QByteArrayView NodeRecord::utf8(int i) const {
    const int count = size();
    if (i < 0 || i >= count)
        return {};
    const char *ends = m_block.constData() + kPointerBytes;
    quint32 end = 0, begin = 0;
    std::memcpy(&end, ends + i * sizeof(quint32), sizeof(quint32));
    if (i > 0)
        std::memcpy(&begin, ends + (i - 1) * sizeof(quint32), sizeof(quint32));
    const qsizetype header = kPointerBytes + qsizetype(count) * qsizetype(sizeof(quint32));
    return QByteArrayView(m_block.constData() + header + begin, qsizetype(end - begin));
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
