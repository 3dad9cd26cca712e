#pragma once
// The data of one node of a large tree in one allocation: the node's values as UTF-8 behind a
// small table of where each ends, and a pointer to its key list, which every node of one shape
// shares. A tree of a million nodes then holds a million small blocks instead of a million JSON
// objects; a node's data becomes a JSON object only when it is read.
//
//   static const NodeKeys &keys = NodeKeys::of({"matchid", "matchname"});
//   NodeRecord::Builder b;   // one builder serves record after record
//   b.start(keys);
//   b.add(row.utf8("matchid"));
//   b.add(QStringLiteral("第一单元"));
//   NodeRecord record = b.take();
//   record.text(u"matchid");   // the first value under that key, "" when none

#include "shared/JsonValue.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>

#include <initializer_list>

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
public:
    NodeRecord() = default;

    // Collects the values of one record in key order, then makes it in one allocation.
    class Builder {
    public:
        void start(const NodeKeys &keys);
        void add(QByteArrayView utf8);
        void add(const QByteArray &utf8) { add(QByteArrayView(utf8)); }
        void add(const QString &text) { add(QByteArrayView(text.toUtf8())); }
        void add(const JsonValue *value);   // its text form; "" when there is none
        void addAll(const Builder &values); // the values another builder collected
        NodeRecord take();                  // the keys that got no value read as ""

    private:
        const NodeKeys *m_keys = nullptr;
        QVarLengthArray<char, 1024> m_bytes;
        QVarLengthArray<quint32, 48> m_ends;
    };

    bool isNull() const { return m_block.isEmpty(); }
    const NodeKeys *keys() const;
    int size() const;
    QByteArrayView utf8(int i) const;
    QString text(int i) const { return QString::fromUtf8(utf8(i)); }
    bool contains(QStringView key) const;
    QString text(QStringView key) const; // the value under that key; "" when none
    // A JSON object of the keys and their values as strings, in key order.
    JsonValue toJson() const;

    bool operator==(const NodeRecord &other) const { return m_block == other.m_block; }

private:
    // [const NodeKeys *, its lowest bit set for 16-bit ends][the end of each value][the values]
    QByteArray m_block;
};

Q_DECLARE_TYPEINFO(NodeRecord, Q_RELOCATABLE_TYPE);
Q_DECLARE_METATYPE(NodeRecord)
