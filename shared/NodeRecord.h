#pragma once
// The data of one node of a large tree in one block: the node's values as UTF-8 behind a small
// table of where each ends, and a pointer to its key list, which every node of one shape shares.
// The blocks of the records one builder makes lie side by side in shared chunks, so a tree of a
// million nodes holds a few thousand allocations instead of a million JSON objects; a record
// keeps its chunk alive, and a node's data becomes a JSON object only when it is read. Records
// whose first values are the same (the nodes made of one row) can share them: each starts from
// a base record and holds only the values after the base's.
//
//   static const NodeKeys &keys = NodeKeys::of({"matchid", "matchname"});
//   NodeRecord::Builder b;   // one builder serves record after record
//   b.start(keys);
//   b.add(row.utf8("matchid"));
//   b.add(QStringLiteral("第一单元"));
//   NodeRecord record = b.take();
//   record.text(u"matchid");   // the first value under that key, "" when none
//   b.start(keysStartingWithMatchIdAndName, record);  // values from the third key on

#include "shared/JsonValue.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QExplicitlySharedDataPointer>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>

#include <initializer_list>
#include <memory>

// A key list shared by the records of one shape; it lives as long as the program.
class NodeKeys {
public:
    static const NodeKeys &of(const QStringList &keys);
    static const NodeKeys &of(std::initializer_list<const char *> keys);

    int size() const { return int(m_keys.size()); }
    const QString &at(int i) const { return m_keys.at(i); }
    int indexOf(QStringView key) const;

private:
    explicit NodeKeys(QStringList keys) : m_keys(std::move(keys)) {}
    QStringList m_keys;
};

class NodeRecord {
    // Record blocks side by side; a block never moves once written.
    struct Chunk : QSharedData {
        explicit Chunk(qsizetype capacity)
            : bytes(new char[size_t(capacity)]), capacity(capacity) {}
        std::unique_ptr<char[]> bytes;
        qsizetype capacity;
        qsizetype used = 0;
    };

public:
    NodeRecord() = default;

    // Collects the values of one record in key order, then writes it into its chunk.
    class Builder {
    public:
        void start(const NodeKeys &keys);
        // A record whose first values are those of `base` (whose keys are the first of `keys`);
        // the values added are the ones after them.
        void start(const NodeKeys &keys, const NodeRecord &base);
        void add(QByteArrayView utf8);
        void add(const QByteArray &utf8) { add(QByteArrayView(utf8)); }
        void add(const QString &text) { add(QByteArrayView(text.toUtf8())); }
        void add(const JsonValue *value); // its text form; "" when there is none
        NodeRecord take();                // the keys that got no value read as ""

    private:
        void addBaseValues();
        int ownCount() const;
        qsizetype blockSize() const;
        const NodeKeys *m_keys = nullptr;
        QExplicitlySharedDataPointer<Chunk> m_baseChunk; // none: no base
        qsizetype m_baseOffset = 0;
        QVarLengthArray<char, 1024> m_bytes;
        QVarLengthArray<quint32, 48> m_ends;
        QExplicitlySharedDataPointer<Chunk> m_chunk; // where the next record goes
    };

    bool isNull() const { return !m_chunk; }
    const NodeKeys *keys() const;
    int size() const;
    QByteArrayView utf8(int i) const;
    QString text(int i) const { return QString::fromUtf8(utf8(i)); }
    bool contains(QStringView key) const;
    QString text(QStringView key) const; // the value under that key; "" when none
    // A JSON object of the keys and their values as strings, in key order.
    JsonValue toJson() const;

    // The same keys and values.
    bool operator==(const NodeRecord &other) const;

private:
    NodeRecord(const QExplicitlySharedDataPointer<Chunk> &chunk, qsizetype offset);
    // A block: [const NodeKeys *, its lowest bits flags][with a base: how far before this block
    // the base's block starts][the end of each own value][the own values].
    static QByteArrayView valueAt(const char *block, int i);

    QExplicitlySharedDataPointer<Chunk> m_chunk;
    qsizetype m_offset = 0;
};

Q_DECLARE_TYPEINFO(NodeRecord, Q_RELOCATABLE_TYPE);
Q_DECLARE_METATYPE(NodeRecord)
