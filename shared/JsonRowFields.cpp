#include "shared/JsonRowFields.h"

namespace {

QStringList utf8Names(std::initializer_list<const char *> names) {
    QStringList out;
    for (const char *name : names)
        out << QString::fromUtf8(name);
    return out;
}

} // namespace

JsonRowFields::JsonRowFields(std::initializer_list<const char *> names)
    : JsonRowFields(utf8Names(names)) {}

JsonRowFields::JsonRowFields(const QStringList &names) : m_names(names) {
    for (const QString &name : names)
        m_lowerNames << name.toLower();
}

void JsonRowFields::resolve(const JsonValue &row) const {
    const void *names = row.memberNamesId();
    const int count = row.size();
    if (count == m_resolvedSize && names == m_resolvedFor)
        return;
    m_places.assign(size_t(m_names.size()), -1);
    for (qsizetype field = 0; field < m_names.size(); ++field) {
        for (const QString *name : {&m_names[field], &m_lowerNames[field]}) {
            for (int i = 0; i < count && m_places[size_t(field)] < 0; ++i)
                if (row.keyAt(i) == *name)
                    m_places[size_t(field)] = i;
            if (m_places[size_t(field)] >= 0)
                break;
        }
    }
    m_resolvedFor = names;
    m_resolvedSize = count;
}

const JsonValue *JsonRowFields::value(const JsonValue &row, int field) const {
    if (!row.isObject())
        return nullptr;
    resolve(row);
    const int place = m_places[size_t(field)];
    return place < 0 ? nullptr : &row.at(place);
}

QString JsonRowFields::text(const JsonValue &row, int field) const {
    const JsonValue *v = value(row, field);
    return v ? v->valueText() : QString();
}

QStringList JsonRowFields::texts(const JsonValue &row) const {
    QStringList out;
    out.reserve(m_names.size());
    if (row.isObject())
        resolve(row);
    for (int field = 0; field < size(); ++field) {
        const int place = row.isObject() ? m_places[size_t(field)] : -1;
        out << (place < 0 ? QString() : row.at(place).valueText());
    }
    return out;
}
