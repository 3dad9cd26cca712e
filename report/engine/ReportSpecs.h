// The short texts with which callers describe report tables: ";"-lists, column specs, link
// definitions and the drill-down conditions built from them. Pure logic, no widgets.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace ReportSpec {

// A table has at most this many columns; longer lists are refused.
constexpr int MaxItems = 256;

// Every piece before a separator is an item (empty ones too); a non-empty rest is the last item.
QStringList SplitTextToList(const QString &text, QChar separator = QLatin1Char(';'));

enum ColumnKind { KindText = 1, KindInteger = 3, KindTick = 5, KindDecimal = 6, KindPhoto = 15 };
enum ColumnAlign { AlignLeft = 0, AlignRight = 1, AlignCentre = 2 };

struct Column {
    QString fieldName;
    QString caption;
    int width = 0;
    int align = AlignLeft;
    int kind = KindText;
    int decimals = 0;           // n > 0: n decimals; -1: "0" was written; 0: not given
    bool isTotal = false;       // T
    bool isKey = false;         // K
    bool isLink = false;        // H
    bool noLink = false;        // X
    bool isFilter = false;      // G
    bool resetOnKey = false;    // Q
    bool subtotalOnKey = false; // O
    bool isPhoto = false;       // J
    bool isPercent = false;     // P
    bool isTick = false;        // B
    bool lineBreak = false;     // "/"
};

// The four readers of column specs, each with its own letters.
enum class Reader { Query, Details, Titled, Empty };

struct ColumnSet {
    QList<Column> columns;
    bool hasTotals = false;
    int percentBaseCol = -1;
};

// Parses one spec item into `col` (column index `index` of `set`). False when the width part is
// not a whole number: the caller's error, the table must not be built.
bool ParseColumnSpec(const QString &item, Reader reader, int index, Column &col, ColumnSet &set);

// Reads field (or caption) count columns: names from `fields` when given, captions and specs by
// position. `count` < 0 takes the field list's item count. On failure `error` names the fault
// and `set` is left reset.
bool ReadColumns(const QString &fields, const QString &captions, const QString &specs,
                 Reader reader, int count, ColumnSet &set, QString *error);

// Link definitions (drill-down).
enum LinkKind {
    LinkNone = 0,
    LinkRowValue = 1,
    LinkFixed = 2,
    LinkRaw = 3,
    LinkNumber = 4,
    LinkZeroTest = 5
};

struct Link {
    int kind = LinkNone;
    QString column; // the SQL column expression (the raw condition for kind 3)
    QString value;  // the row field name, the fixed value or the raw condition
    int firstPiece = 0;
    int lastPiece = 0;
};

Link ParseLinkItem(const QString &item);

// Takes the first of the markers prefix+"1" ... prefix+"9" found in this order out of `text`
// (every occurrence of it) and answers its digit; 0 when none is there.
int TakePieceMarker(QString &text, const QString &prefix);

// Composes the drill-down condition of the link cell of column `c` in one row. `rowValue` reads
// a field of that row. Row values enter only as quoted literals or validated numbers.
QString ComposeLinkTag(const QList<Column> &columns, const QList<Link> &links, int c, bool keyCell,
                       const std::function<QString(const QString &)> &rowValue);

// Builds the details query from its " union "-joined pieces, the tail and a link tag.
QString AssembleDetailsQuery(const QString &detailsSql, const QString &tail, const QString &tag);

// Numbers as the report reads and writes them.
double Number(const QString &text); // 0 when the text is not a number
bool IsSqlNumber(const QString &text);
QString SqlQuoted(const QString &text);
QString FormatFixed(double value, int decimals);  // "%.nf"
QString FormatPercent(double value, double base); // " " or "%.1lf" of value*100/base
QString FormatSum(double sum, const Column &col); // subtotal and total cells (not percentages)

} // namespace ReportSpec

namespace ReportText {

// Left-to-right replace-all without overlaps, letter case significant.
QString ReplaceText(const QString &text, const QString &oldText, const QString &newText);
// Replace-all that starts searching again from the beginning after every replacement
// ("aabb" without "ab" gives ""); a replacement that contains the searched text is done in one
// left-to-right pass instead of looping.
QString ReplaceAllText(const QString &text, const QString &find, const QString &replacement);
// 1-based position of `pattern` at or after `start` in the 8-bit text, 0 when absent.
int FindTextFrom(const QByteArray &text, int start, const QByteArray &pattern);
// Bounded placeholder replacement of the HTML templates (at most 21 occurrences).
bool ReplacePlaceholder(QByteArray &text, const QByteArray &placeholder, const QByteArray &value);
// The print title made usable as a file name.
QString FileSafeTitle(const QString &title);

} // namespace ReportText
