#pragma once
// The texts of named fields of answer rows, read as the data module's row getters read them:
// the member under the name, else under its lower-case form, a missing or null member "".
// Meant for filling a list from many rows: the rows of one answer share their member names
// (JsonValue), so each name is looked up once for those names instead of once a row.
//
//   JsonRowFields fields{"athleteid", "name", "unit"};
//   for (int i = 0; i < rows->size(); ++i) {
//       const QStringList texts = fields.texts(rows->at(i)); // in the order of the names
//
// The look-ups found are kept for the member names of the row read last, known by identity:
// read rows that stay alive while the reader is used (one fill), as a fill's answer does.

#include "shared/JsonValue.h"

#include <QStringList>

#include <initializer_list>
#include <vector>

class JsonRowFields {
public:
    JsonRowFields(std::initializer_list<const char *> names);
    explicit JsonRowFields(const QStringList &names);

    int size() const { return int(m_names.size()); }
    const QStringList &names() const { return m_names; }

    // The member of field `field` (an index into the names); nullptr when the row has none.
    const JsonValue *value(const JsonValue &row, int field) const;
    QString text(const JsonValue &row, int field) const;
    // The texts of every field, in the order of the names.
    QStringList texts(const JsonValue &row) const;

private:
    void resolve(const JsonValue &row) const;

    QStringList m_names, m_lowerNames;
    // The member names the places belong to: their list's id and size.
    mutable const void *m_resolvedFor = nullptr;
    mutable int m_resolvedSize = -1;   // -1: none yet
    mutable std::vector<int> m_places; // member index of each field, -1 when missing
};
