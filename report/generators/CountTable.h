#pragma once
// A count table: rows by one key (a unit, a sport), a total column, and groups of columns by the
// values the counted records hold (gender, grade, education, sport...). Built from the grouped
// counts the server returns, so one statement serves every column.

#include <QList>
#include <QString>
#include <QStringList>

class QJsonArray;

namespace CountTable {

// One column group: the counted records' field and, when fixed, the values that become columns
// in this order (otherwise every value met, in sort order; an empty value shows as "其他").
struct Group {
    Group(QString f, QStringList fixed = {}, QStringList captions = {})
        : field(std::move(f)), fixedValues(std::move(fixed)), labels(std::move(captions)) {}
    QString field;
    QStringList fixedValues;
    QStringList labels; // captions of the fixed values, when they differ from the values
    // Values met that begin with one of these come first, in this order (highest grade first);
    // the others follow in sort order.
    QStringList rankPrefixes;
};

struct Layout {
    QString rowField;    // field of the row key
    QString rowCaption;  // caption of the first column
    QStringList rowKeys; // rows to show even without records, in this order; more are added
    QList<Group> groups;
    QString countField = QStringLiteral("Num");
};

struct Table {
    QStringList captions;      // row caption, "合计", the groups' values
    QList<QStringList> rows;   // one per row key, then the "合计" row
    QStringList groupCaptions; // the group value columns, without the first two
};

// Sums the grouped counts of `rows` into the table. Counts that are not whole numbers count 0.
Table build(const QJsonArray *rows, const Layout &layout);

// The column specs of a built table: a wide key column, then narrow centred count columns.
QString columnSpecs(const Table &table);

} // namespace CountTable
