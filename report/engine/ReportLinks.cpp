// Drill-down conditions: the tag of a link cell and the details query built from it.
#include "ReportSpecs.h"

namespace ReportSpec {

namespace {

// Each condition opens with this joiner or its own " and (", so conditions can be strung together
// in any number, and a finished tag fits behind a where clause that already holds something.
const QString kAnd = QStringLiteral(" and ");

// Values that stand for totals, indented sub-rows or markers never become conditions.
bool excluded(const QString &w) {
    return w.startsWith(QLatin1Char(' ')) || w.contains(QStringLiteral("总计")) ||
           w.startsWith(QLatin1Char('~'));
}

QString equalsQuoted(const QString &l, const QString &w) {
    return kAnd + l + QLatin1Char('=') + SqlQuoted(w) + QLatin1Char(' ');
}

// An unquoted value is used only when it is a number; anything else goes in quoted.
QString equalsNumber(const QString &l, const QString &w) {
    return IsSqlNumber(w) ? kAnd + l + QLatin1Char('=') + w + QLatin1Char(' ') : equalsQuoted(l, w);
}

// The column name is used twice, hence the brackets: without them the "or" would loosen every
// condition joined before it.
QString nullOrEmpty(const QString &l) {
    return QStringLiteral(" and ( ") + l + QStringLiteral(" is null ") + QStringLiteral(" or ") +
           l + QStringLiteral("='' ) ");
}

QString textCondition(const QString &l, const QString &w) {
    // The empty test comes first, so an empty value still narrows the query, to null or empty
    // fields, while an excluded one adds nothing.
    if (w.isEmpty())
        return nullOrEmpty(l);
    return excluded(w) ? QString() : equalsQuoted(l, w);
}

QString ordinaryCondition(const Link &link, const QString &w) {
    const QString &l = link.column;
    switch (link.kind) {
    case LinkRowValue:
        return textCondition(l, w);
    case LinkFixed:
        return kAnd + l + QLatin1Char('=') + link.value + QLatin1Char(' ');
    case LinkRaw:
        return kAnd + l + QLatin1Char(' ');
    case LinkNumber:
        if (w.isEmpty())
            return kAnd + l + QStringLiteral(" is null ");
        return excluded(w) ? QString() : equalsNumber(l, w);
    // A value of "0" gives "=0", "5" gives "<>0", and an empty value counts as zero.
    case LinkZeroTest:
        if (w.isEmpty())
            return kAnd + l + QStringLiteral("=0 ");
        if (excluded(w))
            return {};
        return kAnd + l +
               (w.trimmed() == QStringLiteral("0") ? QStringLiteral("=0 ")
                                                   : QStringLiteral("<>0 "));
    default:
        return {};
    }
}

// A key cell compares by the value kind of the column whose definition is used.
QString keyValueCondition(const QString &l, int kind, const QString &w) {
    if (kind == KindTick)
        return kAnd + l + (w.trimmed().isEmpty() ? QStringLiteral("=0 ") : QStringLiteral("<>0 "));
    if (kind == KindInteger || kind == KindDecimal)
        return w.isEmpty() ? kAnd + l + QStringLiteral(" is null ") : equalsNumber(l, w);
    return textCondition(l, w);
}

// For a key cell just fixed, raw and row-value links yield a condition; the number and zero-test
// kinds add nothing, since the column's own value kind decides the comparison.
QString keyCellCondition(const Link &link, int kind, const QString &w) {
    switch (link.kind) {
    case LinkFixed:
    case LinkRaw:
        return ordinaryCondition(link, w);
    case LinkRowValue:
        return keyValueCondition(link.column, kind, w);
    default:
        return {};
    }
}

QString condition(const Column &g, const Link &link, bool keyCell,
                  const std::function<QString(const QString &)> &rowValue) {
    // link.value has two roles: the literal right-hand side for LinkFixed, and for the kinds that
    // read the row the name handed to rowValue. The kinds that need no row value do not ask for
    // one.
    const QString w = (link.kind == LinkFixed || link.kind == LinkRaw || link.kind == LinkNone)
                          ? QString()
                          : rowValue(link.value);
    return keyCell ? keyCellCondition(link, g.kind, w) : ordinaryCondition(link, w);
}

// The link cell's own field compared with its own value (no link definition for the column).
QString ownFieldCondition(const Column &col, const QString &v, bool keyCell) {
    const QString &f = col.fieldName;
    if (!keyCell)
        return excluded(v) ? QString() : equalsQuoted(f, v);
    if (col.kind == KindTick)
        return kAnd + f + (v.trimmed().isEmpty() ? QStringLiteral("=0 ") : QStringLiteral("<>0 "));
    if (v.isEmpty())
        return kAnd + f + QStringLiteral(" is null ");
    if (col.kind == KindInteger || col.kind == KindDecimal)
        return equalsNumber(f, v);
    return excluded(v) ? QString() : equalsQuoted(f, v);
}

} // namespace

// Builds the tag in a fixed order: the conditions of the filter columns from left to right, then
// the clicked column's own, then the piece markers. The index c must lie within columns, while
// links may be shorter, with `none` standing in for the entries it lacks.
QString ComposeLinkTag(const QList<Column> &columns, const QList<Link> &links, int c, bool keyCell,
                       const std::function<QString(const QString &)> &rowValue) {
    QString tag;
    const Link none;
    for (int g = 0; g < columns.size(); ++g)
        if (columns.at(g).isFilter)
            tag +=
                condition(columns.at(g), g < links.size() ? links.at(g) : none, keyCell, rowValue);
    const Column &col = columns.at(c);
    if (col.noLink)
        return tag;
    const Link &own = c < links.size() ? links.at(c) : none;
    if (own.column.isEmpty())
        return tag + ownFieldCondition(col, rowValue(col.fieldName), keyCell);
    tag += condition(col, own, keyCell, rowValue);
    // The markers travel at the end of the tag until AssembleDetailsQuery() takes them out: a
    // firstPiece of 2 and a lastPiece of 3 append "&U2-U3", and zero appends nothing.
    if (own.firstPiece > 0)
        tag += QStringLiteral("&U") + QString::number(own.firstPiece);
    if (own.lastPiece > 0)
        tag += QStringLiteral("-U") + QString::number(own.lastPiece);
    return tag;
}

QString AssembleDetailsQuery(const QString &detailsSql, const QString &tail,
                             const QString &tagText) {
    QString joined = detailsSql;
    // Both separators become one character, so the query may be written with " union " or with
    // "|".
    joined.replace(QStringLiteral(" union "), QStringLiteral("|"));
    const QStringList pieces = SplitTextToList(joined, QLatin1Char('|'));
    QString cond = tagText;
    const int count = int(pieces.size());
    int first = TakePieceMarker(cond, QStringLiteral("&U"));
    // Past the last piece on purpose: `last` is at most count, so the range test below fails and
    // `to` becomes count. With 3 pieces and no marker, pieces 1 to 3 are used.
    if (first == 0)
        first = count + 1;
    int last = TakePieceMarker(cond, QStringLiteral("-U"));
    if (last > count)
        last = 0;
    int from = 1;
    int to = qMin(first, count);
    // With 3 pieces, markers 2 and 3 pick pieces 2 to 3, while a first marker of 2 alone picks 1
    // to 2.
    if (last > 0 && first > 0 && last >= first) {
        from = first;
        to = last;
    }
    QStringList parts;
    // The condition goes into each chosen piece, since each is a select of its own; the tail
    // follows once, after the join.
    for (int i = from; i <= to; ++i)
        parts.append(pieces.at(i - 1) + cond);
    return parts.join(QStringLiteral(" union ")) + tail;
}

} // namespace ReportSpec
