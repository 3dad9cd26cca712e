/*
 * Packs a record's values into shared chunks of raw bytes and reads them back by index or key. Key
 * lists are interned in a process-wide registry, so the rest of the code compares and stores them
 * as plain addresses. A builder gathers bytes and running ends between start and take; take lays
 * them out as a block, and Block is the matching decoder that every read goes through. The layout
 * written in take, the size computed in blockSize and the offsets in Block therefore have to
 * change together.
 */
#include "shared/NodeRecord.h"

#include <QHash>
#include <QMutex>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Entries are never removed, and each list is held through its own allocation, so the addresses
// handed out stay valid while the vector and the hash grow. The mutex covers lookup and insertion;
// a list itself doesn't change after construction and is read without it.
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

// Equal lists always yield the same object. NodeRecord::operator== depends on this, as it compares
// key lists by address.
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
    // Each byte becomes one character, so a name outside Latin-1 has to go through the QStringList
    // overload.
    for (const char *key : keys)
        list << QString::fromLatin1(key);
    return of(list);
}

// A linear scan that returns the first match, so a repeated key's later values are reachable by
// index only.
int NodeKeys::indexOf(QStringView key) const {
    for (int i = 0; i < size(); ++i)
        if (m_keys.at(i) == key)
            return i;
    return -1;
}

void NodeRecord::Builder::start(const NodeKeys &keys) {
    m_keys = &keys;
    m_baseChunk.reset();
    m_bytes.clear();
    m_ends.clear();
}

void NodeRecord::Builder::start(const NodeKeys &keys, const NodeRecord &base) {
    start(keys);
    if (base.isNull())
        return;
    // A base in the chunk this record goes to is shared; one elsewhere is copied.
    m_baseChunk = base.m_chunk;
    m_baseOffset = base.m_offset;
    if (m_baseChunk != m_chunk)
        addBaseValues();
}

// Ends are cumulative: adding "ab" and then "cde" stores 2 and 5.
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

// The base's values put in front of the ones added so far: the record no longer needs the base.
void NodeRecord::Builder::addBaseValues() {
    // This local record keeps the base's chunk alive after the reset below, which may drop the
    // builder's last reference to it.
    const NodeRecord base(m_baseChunk, m_baseOffset);
    m_baseChunk.reset();
    QVarLengthArray<char, 1024> bytes;
    QVarLengthArray<quint32, 48> ends;
    for (int i = 0; i < base.size(); ++i) {
        const QByteArrayView value = base.utf8(i);
        bytes.append(value.data(), value.size());
        ends.append(quint32(bytes.size()));
    }
    // Own ends were counted from zero and move behind the base's bytes: with 10 base bytes, ends 2
    // and 5 become 12 and 15.
    const quint32 shift = quint32(bytes.size());
    bytes.append(m_bytes.constData(), m_bytes.size());
    for (const quint32 end : m_ends)
        ends.append(shift + end);
    m_bytes = std::move(bytes);
    m_ends = std::move(ends);
}

namespace {

// The block starts with the key list's address, whose lowest bits are free since the address is
// aligned: one tells that the ends are 16-bit numbers (values of up to 64 KiB in all), else
// 32-bit, the other that a base's values come first.
constexpr quintptr kNarrowEnds = 1;
constexpr quintptr kBased = 2;
constexpr quintptr kFlags = kNarrowEnds | kBased;
constexpr qsizetype kChunkBytes = 64 * 1024;

// Decodes a block's header in place, owning nothing; the chunk must outlive it. Constructing one
// also decodes its whole chain of bases, since a base can have a base itself.
struct Block {
    explicit Block(const char *start) : start(start) {
        quintptr word = 0;
        std::memcpy(&word, start, kPointerBytes);
        keys = reinterpret_cast<const NodeKeys *>(word & ~kFlags);
        narrow = word & kNarrowEnds;
        if (word & kBased) {
            qsizetype distance = 0;
            std::memcpy(&distance, start + kPointerBytes, sizeof distance);
            // The distance is relative and counts backwards, which works only because a base lies
            // earlier in the same chunk.
            base = start - distance;
            baseCount = Block(base).keys->size();
        }
    }
    int ownCount() const { return keys->size() - baseCount; }
    qsizetype endBytes() const { return narrow ? sizeof(quint16) : sizeof(quint32); }
    const char *ends() const { return start + kPointerBytes + (base ? kPointerBytes : 0); }
    const char *values() const { return ends() + ownCount() * endBytes(); }
    // Where own value `i` ends, from the start of the values.
    qsizetype endOf(int i) const {
        // Index -1 stands for the position before the first value, so valueAt needs no special
        // case for it.
        if (i < 0)
            return 0;
        if (narrow) {
            quint16 end = 0;
            std::memcpy(&end, ends() + i * endBytes(), sizeof end);
            return end;
        }
        quint32 end = 0;
        std::memcpy(&end, ends() + i * endBytes(), sizeof end);
        return qsizetype(end);
    }

    const char *start;
    const NodeKeys *keys = nullptr;
    bool narrow = false;
    const char *base = nullptr;
    int baseCount = 0;
};

static_assert(alignof(NodeKeys) >= 4, "the two lowest bits of a key list's address are free");

} // namespace

int NodeRecord::Builder::ownCount() const {
    const int baseCount =
        m_baseChunk ? Block(m_baseChunk->bytes.get() + m_baseOffset).keys->size() : 0;
    return std::max(m_keys->size() - baseCount, 0);
}

// The bytes the record takes in its chunk. Blocks start at the key list's alignment, so that a
// chunk stays a run of whole records.
qsizetype NodeRecord::Builder::blockSize() const {
    // The width depends on the own bytes alone, not the base's. take repeats this test and must
    // agree with it, or the block would overrun the space reserved.
    const qsizetype endBytes = m_bytes.size() <= 0xFFFF ? sizeof(quint16) : sizeof(quint32);
    const qsizetype header = kPointerBytes * (m_baseChunk ? 2 : 1) + ownCount() * endBytes;
    // Rounds up to a multiple of the pointer size: with 8-byte pointers, three narrow ends and 11
    // value bytes, 8 + 6 + 11 = 25 becomes 32.
    return (header + m_bytes.size() + kPointerBytes - 1) & ~(kPointerBytes - 1);
}

// Without a prior start the result is a null record. Afterwards the builder is ready for another
// record with the same keys but no base.
NodeRecord NodeRecord::Builder::take() {
    if (!m_keys)
        return {};
    if (!m_chunk || m_chunk->capacity - m_chunk->used < blockSize()) {
        if (m_baseChunk) // the base stays behind in the full chunk
            addBaseValues();
        // The size is computed again here because merging the base has made the record larger. A
        // record bigger than the usual chunk gets a chunk of exactly its size. The previous chunk
        // lives on only through the records that refer to it.
        m_chunk = new Chunk(std::max(blockSize(), kChunkBytes));
    }
    const int own = ownCount();
    // Missing values get the final end and so have zero length: three keys with only "ab" added
    // give ends 2, 2, 2.
    while (m_ends.size() < own)
        m_ends.append(quint32(m_bytes.size()));
    const bool narrow = m_bytes.size() <= 0xFFFF;
    const qsizetype endBytes = narrow ? sizeof(quint16) : sizeof(quint32);
    const qsizetype offset = m_chunk->used;
    char *out = m_chunk->bytes.get() + offset;
    const quintptr word = reinterpret_cast<quintptr>(m_keys) | (narrow ? kNarrowEnds : 0) |
                          (m_baseChunk ? kBased : 0);
    std::memcpy(out, &word, kPointerBytes);
    char *ends = out + kPointerBytes;
    if (m_baseChunk) {
        const qsizetype distance = offset - m_baseOffset;
        std::memcpy(ends, &distance, sizeof distance);
        ends += kPointerBytes;
    }
    for (int i = 0; i < own; ++i) {
        if (narrow) {
            const quint16 end = quint16(m_ends[i]);
            std::memcpy(ends + i * endBytes, &end, sizeof end);
        } else {
            std::memcpy(ends + i * endBytes, &m_ends[i], sizeof(quint32));
        }
    }
    std::memcpy(ends + own * endBytes, m_bytes.constData(), size_t(m_bytes.size()));
    // Must come before start, which clears the bytes and the base that blockSize counts.
    m_chunk->used += blockSize();
    start(*m_keys);
    return NodeRecord(m_chunk, offset);
}

NodeRecord::NodeRecord(const QExplicitlySharedDataPointer<Chunk> &chunk, qsizetype offset)
    : m_chunk(chunk), m_offset(offset) {}

// Indexes below baseCount are passed down to the base unchanged; the others are rebased. With two
// base values, index 3 is own value 1, and own ends 2 and 5 make that bytes 2 up to 5. The index
// isn't checked here; utf8 does that.
QByteArrayView NodeRecord::valueAt(const char *start, int i) {
    const Block block(start);
    if (i < block.baseCount)
        return valueAt(block.base, i);
    i -= block.baseCount;
    const qsizetype begin = block.endOf(i - 1), end = block.endOf(i);
    return QByteArrayView(block.values() + begin, end - begin);
}

const NodeKeys *NodeRecord::keys() const {
    return m_chunk ? Block(m_chunk->bytes.get() + m_offset).keys : nullptr;
}

int NodeRecord::size() const {
    const NodeKeys *k = keys();
    return k ? k->size() : 0;
}

// The view points into the chunk, so it stays valid only while some record or builder holds that
// chunk.
QByteArrayView NodeRecord::utf8(int i) const {
    if (i < 0 || i >= size())
        return {};
    return valueAt(m_chunk->bytes.get() + m_offset, i);
}

bool NodeRecord::operator==(const NodeRecord &other) const {
    // Two null records pass with no keys and no values and are equal; a null record differs from
    // one with an empty key list.
    if (keys() != other.keys())
        return false;
    for (int i = 0; i < size(); ++i)
        if (utf8(i) != other.utf8(i))
            return false;
    return true;
}

bool NodeRecord::contains(QStringView key) const {
    const NodeKeys *k = keys();
    return k && k->indexOf(key) >= 0;
}

QString NodeRecord::text(QStringView key) const {
    const NodeKeys *k = keys();
    // An unknown key gives index -1, which utf8 turns into an empty view.
    return k ? text(k->indexOf(key)) : QString();
}

JsonValue NodeRecord::toJson() const {
    JsonValue object = JsonValue::object();
    const NodeKeys *k = keys();
    // A null record gives an empty object, not a JSON null.
    if (!k)
        return object;
    object.reserve(k->size());
    for (int i = 0; i < k->size(); ++i)
        object.add(k->at(i), JsonValue(text(i)));
    return object;
}
