/*
 * Turns grouped count records into a table of text cells, with one line per row key and a closing
 * line of sums. The records are read first to settle the columns and row keys, then again to add
 * each count to its row and to the totals. Both readings pass values through the same normalising
 * helper, so a blank value finds the column or row it created. The column specs are derived
 * afterwards from the finished table.
 */
#include "CountTable.h"

#include "Rveframe.h"

#include <QHash>
#include <QJsonArray>

#include <algorithm>

namespace CountTable {

namespace {

const QString kTotal = QStringLiteral("合计");
const QString kOther = QStringLiteral("其他");

QString shown(const QString &value) {
    const QString v = value.trimmed();
    return v.isEmpty() ? kOther : v;
}

// Position of the first prefix the value begins with; values without one come after them all.
qsizetype rankOf(const QString &value, const QStringList &prefixes) {
    for (qsizetype i = 0; i < prefixes.size(); ++i)
        if (value.startsWith(prefixes.at(i)))
            return i;
    return prefixes.size();
}

} // namespace

Table build(const QJsonArray *rows, const Layout &layout) {
    // Null rows count as none, leaving the preset row keys and the totals line, all zeros.
    const int count = rows ? int(rows->size()) : 0;
    // Column values of every group: the fixed ones, or those met in the rows.
    QList<QStringList> groupValues;
    for (const Group &g : layout.groups) {
        if (!g.fixedValues.isEmpty()) {
            groupValues.append(g.fixedValues);
            continue;
        }
        QStringList met;
        for (int r = 0; r < count; ++r) {
            const QString v = shown(TRVE_Frame::GetRowText(rows, r, g.field));
            if (!met.contains(v))
                met.append(v);
        }
        met.sort();
        // Stability keeps the sorted order among values of equal rank.
        std::stable_sort(met.begin(), met.end(), [&g](const QString &a, const QString &b) {
            return rankOf(a, g.rankPrefixes) < rankOf(b, g.rankPrefixes);
        });
        // The catch-all value goes last, even if a rank prefix matches it.
        if (met.removeAll(kOther) > 0)
            met.append(kOther);
        groupValues.append(met);
    }

    QStringList keys = layout.rowKeys;
    for (int r = 0; r < count; ++r) {
        const QString key = shown(TRVE_Frame::GetRowText(rows, r, layout.rowField));
        if (!keys.contains(key))
            keys.append(key);
    }

    Table table;
    table.captions << layout.rowCaption << kTotal;
    for (qsizetype g = 0; g < groupValues.size(); ++g) {
        const QStringList &labels = layout.groups.at(g).labels;
        // Labels apply only when there is one per value; otherwise the values themselves become
        // captions.
        table.groupCaptions << (labels.size() == groupValues.at(g).size() ? labels
                                                                          : groupValues.at(g));
    }
    table.captions << table.groupCaptions;

    const int width = int(table.groupCaptions.size()) + 1; // total, then the group columns
    QHash<QString, QList<qint64>> sums;
    QList<qint64> totals(width, 0);
    for (const QString &key : keys)
        sums.insert(key, QList<qint64>(width, 0));
    for (int r = 0; r < count; ++r) {
        const qint64 n = TRVE_Frame::GetRowInt(rows, r, layout.countField);
        // The key is already in the hash, because the keys were collected from these same rows; a
        // new entry would be an empty list, and line[0] would be out of range.
        QList<qint64> &line = sums[shown(TRVE_Frame::GetRowText(rows, r, layout.rowField))];
        line[0] += n;
        totals[0] += n;
        int offset = 1;
        for (qsizetype g = 0; g < layout.groups.size(); ++g) {
            const QString v = shown(TRVE_Frame::GetRowText(rows, r, layout.groups.at(g).field));
            const qsizetype at = groupValues.at(g).indexOf(v);
            // A value outside a fixed list still counts in the total, so a group's columns can add
            // up to less.
            if (at >= 0) {
                line[offset + at] += n;
                totals[offset + at] += n;
            }
            // With groups of 2 and 3 values, the second starts at offset 3, so its value at index
            // 1 lands in column 4.
            offset += int(groupValues.at(g).size());
        }
    }
    auto texts = [](const QString &first, const QList<qint64> &numbers) {
        QStringList cells{first};
        for (qint64 n : numbers)
            cells << QString::number(n);
        return cells;
    };
    // Walks the key list because QHash has no defined order.
    for (const QString &key : keys)
        table.rows.append(texts(key, sums.value(key)));
    table.rows.append(texts(kTotal, totals));
    return table;
}

QString columnSpecs(const Table &table) {
    QStringList specs{QStringLiteral("100C"), QStringLiteral("48C")};
    for (qsizetype i = 0; i < table.groupCaptions.size(); ++i)
        specs << QStringLiteral("40C");
    return specs.join(QLatin1Char(';'));
}

} // namespace CountTable
