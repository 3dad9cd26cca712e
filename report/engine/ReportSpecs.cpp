/*
 * Turns the ";"-lists that describe a table into columns and links, and formats the numbers shown
 * in it. ReadColumns splits the lists and hands each spec item to ParseColumnSpec, which lets
 * applyLetter set the flags and then reads alignment, width and decimals. What concerns the whole
 * table, such as hasTotals, gathers in the ColumnSet passed along. ParseLinkItem works on its own,
 * one link definition at a time.
 */
#include "ReportSpecs.h"

#include "shared/ColumnSpecItem.h"

#include <QRegularExpression>

#include <cmath>

namespace ReportSpec {

QStringList SplitTextToList(const QString &text, QChar separator) {
    QStringList items = text.split(separator);
    // One empty item at most is dropped: "a;b;" gives a and b, "a;;" gives a and an empty item,
    // and an empty text gives no items.
    if (!items.isEmpty() && items.last().isEmpty())
        items.removeLast();
    return items;
}

namespace {

// Letters in the order each reader tests them; the order decides which occurrence is taken.
QString letterSequence(Reader reader) {
    switch (reader) {
    case Reader::Query:
        return QStringLiteral("NBFITKHXGQJPSAO/");
    case Reader::Details:
        return QStringLiteral("NBFIJTKHXGQBPSA");
    case Reader::Titled:
        return QStringLiteral("NBFIJTKPA");
    case Reader::Empty:
        return QStringLiteral("NBFIJTKPQHXGOA");
    }
    return {};
}

void applyLetter(Reader reader, QChar letter, int index, Column &col, ColumnSet &set) {
    const bool details = reader == Reader::Details;
    switch (letter.unicode()) {
    case 'B':
        col.isTick = true;
        col.kind = KindTick;
        break;
    case 'F':
        col.kind = KindDecimal;
        break;
    case 'I':
        col.kind = KindInteger;
        break;
    case 'J':
        // Photo columns differ by reader: Query sets the flag and leaves the kind, Details sets
        // the kind and leaves the flag, the other two set both.
        if (reader != Reader::Details)
            col.isPhoto = true;
        if (reader != Reader::Query)
            col.kind = KindPhoto;
        break;
    case 'T':
        col.isTotal = true;
        set.hasTotals = true;
        // A kind set by an earlier letter stays: a total that is already integer or tick does not
        // become decimal.
        if (reader == Reader::Query && col.kind == KindText)
            col.kind = KindDecimal;
        break;
    case 'K':
        col.isKey = !details;
        // Details takes this letter, like H, X, G and Q below, but leaves the flag false.
        break;
    case 'H':
        col.isLink = !details;
        break;
    case 'X':
        col.noLink = !details;
        break;
    case 'G':
        col.isFilter = !details;
        break;
    case 'Q':
        col.resetOnKey = !details;
        break;
    case 'O':
        col.subtotalOnKey = true;
        break;
    case 'P':
        col.isPercent = true;
        break;
    case 'A':
        // The first column with an A becomes the percentage base; later ones do not replace it.
        if (set.percentBaseCol == -1)
            set.percentBaseCol = index;
        break;
    case '/':
        col.lineBreak = true;
        break;
    default:
        break; // N and S are read and have no effect
    }
}

// The decimals part as a whole number: n>0 decimals, 0 gives -1, no number gives 0.
int readDecimals(const QString &part) {
    const std::optional<long long> n = ColumnSpecItem::ReadWhole(part);
    if (!n)
        return 0;
    if (*n == 0)
        return -1;
    // Bounded while still 64 bits wide, so the narrowing to int cannot overflow: 5000 gives 1000.
    return int(qBound<long long>(-1000LL, *n, 1000LL));
}

} // namespace

// The letters come first because the decimals may override the kind they chose. When the width
// fails, `col` and `set` already carry the letters' effects, so a caller must discard both.
bool ParseColumnSpec(const QString &itemText, Reader reader, int index, Column &col,
                     ColumnSet &set) {
    const ColumnSpecItem::Pieces pieces = ColumnSpecItem::Split(itemText, letterSequence(reader));
    for (QChar letter : pieces.letters)
        applyLetter(reader, letter, index, col, set);
    if (!pieces.align.isNull())
        col.align = pieces.align == u'C'   ? AlignCentre
                    : pieces.align == u'R' ? AlignRight
                                           : AlignLeft;
    const std::optional<int> width = ColumnSpecItem::ReadWidth(pieces.widthText);
    if (!width)
        return false;
    col.width = *width;
    const bool readsDecimals = reader == Reader::Query || reader == Reader::Details;
    // Decimals count only beside an alignment mark, and only for these two readers.
    if (readsDecimals && !pieces.align.isNull() && !pieces.decimalsText.isEmpty()) {
        col.decimals = readDecimals(pieces.decimalsText);
        if (col.decimals > 0)
            col.kind = KindDecimal;
        else if (col.isTotal && col.kind != KindInteger)
            col.kind = KindInteger;
    }
    return true;
}

bool ReadColumns(const QString &fields, const QString &captions, const QString &specs,
                 Reader reader, int count, ColumnSet &set, QString *error) {
    set = ColumnSet();
    const QStringList fieldItems = SplitTextToList(fields);
    const QStringList captionItems = SplitTextToList(captions);
    const QStringList specItems = SplitTextToList(specs);
    if (count < 0)
        count = int(fieldItems.size());
    // Checked before the columns are allocated, so a huge `count` costs nothing; exactly 256 still
    // passes.
    if (count > MaxItems || fieldItems.size() > MaxItems || captionItems.size() > MaxItems ||
        specItems.size() > MaxItems) {
        if (error)
            *error = QStringLiteral("列数超过%1").arg(MaxItems);
        return false;
    }
    // Filled apart from `set`, so a bad spec halfway through leaves no half-read columns behind.
    ColumnSet parsed;
    parsed.columns.resize(count);
    for (int q = 0; q < count; ++q) {
        // A list shorter than `count` gives empty names and captions, not an error.
        parsed.columns[q].fieldName = fieldItems.value(q);
        parsed.columns[q].caption = captionItems.value(q);
    }
    // The empty table reads every spec item, the others only those of existing columns.
    const qsizetype specCount =
        reader == Reader::Empty ? specItems.size() : qMin<qsizetype>(count, specItems.size());
    for (int q = 0; q < specCount; ++q) {
        Column scratch;
        // A spec beyond the last column still has to parse and can still set hasTotals; its column
        // is thrown away.
        Column &col = q < count ? parsed.columns[q] : scratch;
        if (!ParseColumnSpec(specItems.at(q), reader, q, col, parsed)) {
            if (error)
                *error = QStringLiteral("第%1列格式“%2”无效").arg(q + 1).arg(specItems.at(q));
            return false;
        }
    }
    set = parsed;
    return true;
}

// The lowest digit wins, not the leftmost marker: "-U3x-U1" gives 1 and leaves "-U3x". Just one
// digit is read, so "-U12" gives 1 and leaves "2".
int TakePieceMarker(QString &text, const QString &prefix) {
    for (int d = 1; d <= 9; ++d) {
        const QString marker = prefix + QString::number(d);
        if (text.contains(marker)) {
            text.remove(marker);
            return d;
        }
    }
    return 0;
}

Link ParseLinkItem(const QString &itemText) {
    Link link;
    QString item = itemText.trimmed();
    if (item.isEmpty())
        return link;
    link.firstPiece = TakePieceMarker(item, QStringLiteral("&U"));
    item = item.trimmed();
    link.lastPiece = TakePieceMarker(item, QStringLiteral("-U"));
    // Searched after the markers are out, since removing them shifts the positions.
    const qsizetype eq = item.indexOf(QLatin1Char('='));
    // Tested before "=", so a raw condition may contain one: "#a=1" gives "a=1".
    if (item.startsWith(QLatin1Char('#'))) {
        link.kind = LinkRaw;
        link.column = link.value = item.mid(1);
    } else if (eq < 0) {
        link.kind = LinkRowValue;
        link.column = link.value = item;
    } else {
        link.column = item.left(eq);
        const QChar mark = eq + 1 < item.size() ? item.at(eq + 1) : QChar();
        const QString marks = QStringLiteral("%@!");
        if (!mark.isNull() && marks.contains(mark)) {
            // In "a=%b%" the "=" is at 1 and the closing mark at 4, so one character is taken from
            // 3: b. Without a closing mark the rest of the item is the field.
            const qsizetype close = item.indexOf(mark, eq + 2);
            const QString field = item.mid(eq + 2, close < 0 ? -1 : close - eq - 2);
            // "a=%%" names no field, so the column's own name serves.
            link.value = field.trimmed().isEmpty() ? link.column : field;
            link.kind = mark == QLatin1Char('%')   ? LinkRowValue
                        : mark == QLatin1Char('@') ? LinkNumber
                                                   : LinkZeroTest;
        } else {
            link.kind = LinkFixed;
            link.value = item.mid(eq + 1);
        }
    }
    return link;
}

double Number(const QString &text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

bool IsSqlNumber(const QString &text) {
    // Stricter than Number: "-3.50" matches, while ".5", "1e5" and a leading space do not.
    static const QRegularExpression number(QStringLiteral("^[+-]?[0-9]+(\\.[0-9]+)?$"));
    return number.match(text).hasMatch();
}

QString SqlQuoted(const QString &text) {
    QString doubled = text;
    // Inner quotes are doubled before the outer ones go on: it's becomes 'it''s'.
    doubled.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + doubled + QLatin1Char('\'');
}

QString FormatFixed(double value, int decimals) {
    // The -1 that stands for a written "0" comes out as no decimals.
    return QString::asprintf("%.*f", qBound(0, decimals, 30), value);
}

QString FormatPercent(double value, double base) {
    // Zero shows as a blank cell, and a zero base never reaches the division; 1 of 8 gives 12.5.
    if (value == 0.0 || base == 0.0)
        return QStringLiteral(" ");
    return QString::asprintf("%.1f", value * 100.0 / base);
}

QString FormatSum(double sum, const Column &col) {
    if (sum == 0.0)
        return QStringLiteral(" ");
    // Without given decimals, 15 significant digits hide binary rounding: 0.1 + 0.2 shows as 0.3.
    if (col.kind == KindDecimal)
        return col.decimals > 0 ? FormatFixed(sum, col.decimals) : QString::number(sum, 'g', 15);
    // Other kinds are cut, not rounded: 12.9 shows as 12.
    const double whole = std::trunc(sum);
    // Stays below the qint64 limit of about 9.22e18, beyond which the conversion is undefined;
    // larger sums are printed as doubles.
    if (std::fabs(whole) < 9.0e18)
        return QString::number(qint64(whole));
    return QString::number(whole, 'f', 0);
}

} // namespace ReportSpec
