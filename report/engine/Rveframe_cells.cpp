// TRVE_Frame: the cells of a query table, key groups, subtotal rows and the totals row.
#include "Rveframe_fill.h"

#include <QImage>

using namespace ReportSpec;

namespace {

// Besides being written for true values, this mark is what tickable compares with, so a value that
// already is the mark is passed through as it stands.
const QString kTick = QStringLiteral("√");

// Further lines of key, link and total cells: right-aligned columns stay right, others go left.
int furtherPara(const Column &col) {
    return col.align == AlignRight ? 2 : 0;
}

// Empty text and an existing mark are left out, so the caller goes on to its ordinary text for
// them; "1" and "0" both count as tickable.
bool tickable(const QString &v) {
    const QString t = v.trimmed();
    return !t.isEmpty() && t != kTick;
}

} // namespace

// A percentage on a sum row is worked out from the two sums, not by adding up the rows'
// percentages: 30 in column c over 120 in the base column gives FormatPercent(30, 120). A negative
// base means there is no base column, and the plain sum is formatted.
QString TRVE_FillRun::sumText(int c, const QList<double> &sums) const {
    const int base = f.m_cols.percentBaseCol;
    if (f.col(c).isPercent && base >= 0 && base < sums.size())
        return FormatPercent(sums.at(c), sums.at(base));
    return FormatSum(sums.at(c), f.col(c));
}

// Runs from the last key to the first, so the subtotal of an inner key stands above that of an
// outer one. It has to come before accumulate for the same row; otherwise the new row's amounts
// would count in the group being closed and then be wiped.
void TRVE_FillRun::keyPass() {
    QList<int> written; // keys whose new value this pass already put into the data row
    for (qsizetype i = keyCols.size() - 1; i >= 0; --i) {
        const int k = keyCols.at(i);
        if (!f.col(k).subtotalOnKey)
            continue;
        const QString v = value(k);
        if (v == f.m_colLast.at(k))
            continue;
        if (keyCols.size() >= 3 && k == keyCols.last() && !f.m_colLast.at(k).isEmpty())
            for (int other : keyCols)
                if (other != k)
                    f.m_colLast[other].clear();
        // With two keys A and B both changing at row 5, B's subtotal takes row 5 and the data row
        // becomes 6 with B's new value. A's subtotal then takes row 6, so B's value is cleared
        // there and written again in row 7.
        if (f.m_cols.hasTotals && rowPos > 2) {
            // The data row moves down below the subtotal row, with the key values already in it.
            for (int w : written)
                table->clearCell(rowPos, tableCol(w));
            // The label and the sums are read from the old group's state, so this call must
            // precede the two assignments that take over the new value and zero the sums.
            writeSubtotalRow(k);
            ++rowPos;
            insertDataRow(rowPos);
            for (int t = 0; t < table->columnCount(); ++t)
                table->setVAlign(rowPos, t, ReportCellAlign::Middle);
            for (int w : written) {
                const int para = ReportStyleSheet::alignParagraph(f.col(w).align);
                table->addText(rowPos, tableCol(w), f.m_colLast.at(w), cellStyle(), para, para);
            }
        }
        // With the new value remembered here, writeCell finds this key unchanged and does not
        // write the cell a second time.
        f.m_colLast[k] = v;
        f.m_keySubtotal[k].fill(0.0);
        if (f.m_keyCellsHidden)
            continue; // the key still groups and subtotals; its cell stays empty
        const int para = ReportStyleSheet::alignParagraph(f.col(k).align);
        table->addText(rowPos, tableCol(k), v, cellStyle(), para, para);
        written.append(k);
    }
}

void TRVE_FillRun::writeSubtotalRow(int k) {
    const QString label = f.m_colLast.at(k) + QStringLiteral("[小计]");
    table->addText(rowPos, tableCol(k), label, cellStyle(), 1, 1);
    if (numberColumn)
        table->addText(rowPos, 0, QString::number(rowPos), cellStyle(), 1, 1);
    // Recorded where it stands, before the data row it precedes: the workbook shows it too.
    QStringList recorded(f.m_columnCount);
    // Entries are indexed by data column, without the number column that tableCol allows for;
    // columns without a sum stay empty.
    recorded[k] = label;
    for (int g = 0; g < f.m_columnCount; ++g) {
        if (!f.col(g).isTotal)
            continue;
        const int para = ReportStyleSheet::alignParagraph(f.col(g).align);
        const QString text = sumText(g, f.m_keySubtotal.at(k));
        table->addText(rowPos, tableCol(g), text, cellStyle(), para, para);
        // A key column that is itself totalled shows both texts in one cell: the label "A[小计]" and
        // a sum of 12 are recorded as "A[小计]", a line break and "12".
        recorded[g] = g == k ? label + QStringLiteral("\r\n") + text : text;
    }
    f.m_cellTextList.append(recorded);
}

// Emptying the remembered values makes writeCell show unchanged keys again: if the region changes
// while the city stays the same, the city is printed once more under the new region. It must run
// before writeCell stores the row's values, and after keyPass, which needs the old ones for its
// labels.
void TRVE_FillRun::resetPass() {
    for (int c = 0; c < f.m_columnCount; ++c) {
        if (!f.col(c).isKey || !f.col(c).resetOnKey)
            continue;
        const QString &last = f.m_colLast.at(c);
        // An empty remembered value means there is nothing to compare with, as before the first
        // row, so it triggers no reset.
        if (value(c) != last && !last.isEmpty()) {
            f.m_colLast.fill(QString());
            return;
        }
    }
}

QString TRVE_FillRun::keyText(int c, const QString &v) const {
    const Column &col = f.col(c);
    // Decimals win over the tick setting: a column with both is formatted as a number.
    if (col.decimals > 0)
        return FormatFixed(Number(v), col.decimals);
    if (col.isTick && tickable(v))
        return Number(v) != 0.0 ? kTick : QStringLiteral(" ");
    return v;
}

QString TRVE_FillRun::cellText(int c, const QString &v) const {
    const Column &col = f.col(c);
    // A field name holding carriage returns stands for several fields, and v is not used. The
    // separator goes in only once there is text, so "a" and "b" give two lines, while an empty
    // first field and "b" give just "b".
    if (col.fieldName.contains(QLatin1Char('\r'))) {
        QString text;
        for (const QString &name : SplitTextToList(col.fieldName, QLatin1Char('\r'))) {
            if (!text.isEmpty())
                text += QLatin1Char('\r');
            text += field(name);
        }
        return text;
    }
    if (col.kind == KindDecimal) {
        const double x = Number(v);
        // Zero gives an empty string, which writeCell does not put into the table, so the cell
        // stays blank.
        if (x == 0.0)
            return {};
        return col.decimals > 0 ? FormatFixed(x, col.decimals) : v;
    }
    if (col.isTick && tickable(v))
        return Number(v) != 0.0 ? kTick : QStringLiteral(" ");
    return col.lineBreak ? ReportText::ReplaceText(v, QStringLiteral("/"), QStringLiteral("\r"))
                         : v;
}

void TRVE_FillRun::writeLinkCell(int c, const QString &text, bool keyCell) {
    // The tag is composed from the fields of the current row and stored under a new id; a click
    // later finds it through that id.
    const QString tag = ComposeLinkTag(f.m_cols.columns, f.m_links, c, keyCell,
                                       [this](const QString &name) { return field(name); });
    const int para = ReportStyleSheet::alignParagraph(f.col(c).align);
    table->addText(rowPos, tableCol(c), text, f.m_linkTextStyle, para, furtherPara(f.col(c)),
                   f.newLinkId(tag));
}

bool TRVE_FillRun::writePhoto(int c, const QString &v) {
    // Encoders break long Base64 text into lines; the breaks are not data.
    QByteArray data = v.toLatin1();
    // The breaks must go before decoding, because the strict mode below rejects any character
    // outside the Base64 alphabet instead of skipping it.
    data.replace("\r", "").replace("\n", "").replace(" ", "");
    const auto decoded =
        QByteArray::fromBase64Encoding(data, QByteArray::AbortOnBase64DecodingErrors);
    QImage image;
    if (!decoded || decoded.decoded.isEmpty() || !image.loadFromData(decoded.decoded))
        return false; // not a picture: the cell stays empty and the fill goes on
    const int w = image.width();
    // The divisor follows the width alone: 240 x 100 is halved to 120 x 50, and 640 x 480 is
    // divided by 8 to 80 x 60. The lower bound of 1 matters for flat pictures, where 800 x 5 would
    // otherwise get a height of 0.
    const int scale = w < 100 ? 1 : w < 300 ? 2 : w < 600 ? 4 : 8;
    const QSize shown(qMax(1, image.width() / scale), qMax(1, image.height() / scale));
    if (scale > 1)
        image = image.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    table->addPicture(rowPos, tableCol(c), image, shown,
                      ReportStyleSheet::alignParagraph(f.col(c).align), QStringLiteral("photo"));
    return true;
}

void TRVE_FillRun::writeCell(int c) {
    const Column &col = f.col(c);
    const QString v = value(c);
    const int tc = tableCol(c);
    const int para = ReportStyleSheet::alignParagraph(col.align);
    const int base = f.m_cols.percentBaseCol;
    QString text;
    // The order of the branches decides for columns with several settings: a percentage is shown
    // even when it is zero, and a zero in a totalled column becomes a space before the key branch
    // is reached.
    if (col.isPercent && base != -1) {
        text = FormatPercent(Number(v), Number(value(base)));
        table->addText(rowPos, tc, text, cellStyle(), para, para);
    } else if (col.isTotal && Number(v) == 0.0) {
        text = QStringLiteral(" ");
        table->addText(rowPos, tc, text, cellStyle(), 1, 1);
    } else if (col.isKey) {
        text = keyText(c, v);
        // The comparison must be made before the next line overwrites the remembered value. A
        // repeated key leaves its cell blank, but its text is still recorded below.
        const bool changed = v != f.m_colLast.at(c);
        f.m_colLast[c] = v;
        // Hidden key cells: the value is remembered and listed, not shown.
        if (changed && !f.m_keyCellsHidden) {
            if (col.isLink)
                writeLinkCell(c, text, true);
            else
                table->addText(rowPos, tc, text, cellStyle(), para, furtherPara(col));
        }
    } else if (col.isPhoto) {
        if (v != QStringLiteral("0"))
            writePhoto(c, v);
        return; // photo cells record no text
    } else {
        text = cellText(c, v);
        if (col.isLink) {
            if (!text.isEmpty())
                writeLinkCell(c, text, false);
        } else {
            text = ReportText::ReplaceText(text, QStringLiteral("~^~"), QStringLiteral("\r\n"));
            if (!text.isEmpty())
                table->addText(rowPos, tc, text, cellStyle(), para, para);
        }
    }
    // Empty texts are recorded too, so a blank cell keeps its place in the list.
    f.m_cellTextList.append(text);
}

// The amount goes into the grand total and into the sums of every key column, which keyPass
// restarts separately. Amounts 10 and 20 in one group and 5 in the next give subtotals 30 and 5
// and a total of 35.
void TRVE_FillRun::accumulate(int c) {
    const double x = Number(value(c));
    f.m_colTotal[c] += x;
    for (int k : keyCols)
        f.m_keySubtotal[k][c] += x;
}

void TRVE_FillRun::writeTotalsRow() {
    table->insertRows(rowPos);
    for (int t = 0; t < table->columnCount(); ++t)
        table->setVAlign(rowPos, t, ReportCellAlign::Middle);
    // The label stands in the first data column or, unless the variant asks for that column, in
    // the first key column.
    int label = 0; // the data column of the label
    if (!f.m_variant.totalsLabelInFirstDataColumn && !keyCols.isEmpty())
        label = keyCols.first();
    table->addText(rowPos, tableCol(label), QStringLiteral("总计"), cellStyle(), 1, 0);
    // Recorded in the columns the row shows them in, so the workbook puts them there too.
    QStringList recorded(f.m_columnCount);
    recorded[label] = QStringLiteral("总计");
    for (int c = 1; c < f.m_columnCount; ++c) {
        if (!f.col(c).isTotal)
            continue;
        const QString text = sumText(c, f.m_colTotal);
        const int para = ReportStyleSheet::alignParagraph(f.col(c).align);
        table->addText(rowPos, tableCol(c), text, cellStyle(), para, furtherPara(f.col(c)));
        // When the label's own column is totalled, label and sum share the cell and are recorded
        // as two lines.
        recorded[c] = c == label ? recorded[c] + QStringLiteral("\r\n") + text : text;
    }
    f.m_cellTextList.append(recorded);
}
