/*
 * Builds request bodies and shortens unit names; orderedBody walks the key list because a QHash
 * has no dependable order.
 */
#include "DmImports_rows.h"

namespace imports {

JsonValue orderedBody(const QStringList &keys, const QHash<QString, QString> &values) {
    JsonValue body = JsonValue::object();
    for (const QString &key : keys)
        body.add(key, values.value(key));
    return body;
}

QString withoutSportsBureau(const QString &unit) {
    static const QString bureau = QStringLiteral("体育局");
    // "北京体育局" (index 2) becomes "北京"; index 0 or -1 leaves the name alone.
    return unit.indexOf(bureau) >= 1 ? QString(unit).remove(bureau) : unit;
}

} // namespace imports
