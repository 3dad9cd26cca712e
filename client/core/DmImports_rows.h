#pragma once
// Helpers the importers share: request bodies in a fixed key order, the unit-name rule and
// the column checks.

#include "shared/JsonValue.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace imports {

// The body with `keys` in their order, each holding its value from `values` ("" when absent).
JsonValue orderedBody(const QStringList &keys, const QHash<QString, QString> &values);

// Unit names lose every "体育局" when it stands at the second character or later; a name
// that begins with it is used as read.
QString withoutSportsBureau(const QString &unit);

inline bool filled(const QList<int> &columns, int slot) {
    return slot < columns.size() && columns[slot] > 0;
}

// The no-title message every list importer shows, with its own list of expected titles.
inline QString noTitleMessage(const QString &expected) {
    return QStringLiteral("未匹配到标题行，无法导入！\r标题行第1列必须包含（") + expected +
           QStringLiteral("）等字样");
}

} // namespace imports
