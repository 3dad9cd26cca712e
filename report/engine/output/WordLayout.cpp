#include "WordLayout.h"

#include "DocumentImages.h"
#include "WideTables.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>

namespace report::output {

namespace {

// A Word table holds at most this many columns: the word processor runs the cells of a wider
// one together.
constexpr int kWordTableColumns = 63;

// Each column's width in twips.
QList<double> columnWidths(const QTextTable &table, int bodyWidth) {
    const int columns = table.columns();
    const QList<QTextLength> constraints = table.format().columnWidthConstraints();
    QList<double> widths(columns, 0.0);
    double fixed = 0;
    int variable = 0;
    for (int c = 0; c < columns; ++c) {
        const QTextLength length = c < constraints.size() ? constraints.at(c) : QTextLength();
        if (length.type() == QTextLength::PercentageLength)
            widths[c] = bodyWidth * length.rawValue() / 100.0;
        else if (length.type() == QTextLength::FixedLength)
            widths[c] = length.rawValue() * kTwipsPerPixel;
        else
            ++variable;
        fixed += widths[c];
    }
    const double share = variable > 0 ? qMax(300.0, (bodyWidth - fixed) / variable) : 0;
    for (double &width : widths)
        if (width <= 0)
            width = share;
    return widths;
}

// The columns of each part: all of them where a Word table holds them, else the leading columns
// in every part and as many others as fit, as the PDF's parts.
std::vector<QList<int>> columnParts(const QList<double> &widths, int bodyWidth) {
    const int columns = int(widths.size());
    QList<int> all;
    for (int c = 0; c < columns; ++c)
        all << c;
    if (columns <= kWordTableColumns)
        return {all};
    const int keys =
        repeatedKeyColumns(std::vector<double>(widths.begin(), widths.end()), bodyWidth);
    // Here every column counts one against the room.
    std::vector<QList<int>> parts;
    for (const auto &[first, end] :
         tableParts(std::vector<double>(size_t(columns), 1.0), keys, kWordTableColumns))
        parts.push_back(all.mid(0, keys) + all.mid(first, end - first));
    return parts;
}

// The right edges of the part's columns. A part of a split table whose columns are shares of the
// page gets the page's width again.
QList<int> partEdges(const QTextTable &table, const QList<double> &widths,
                     const QList<int> &columns, bool split, int bodyWidth) {
    const QList<QTextLength> constraints = table.format().columnWidthConstraints();
    const bool shares = std::all_of(constraints.begin(), constraints.end(),
                                    [](const QTextLength &length) {
                                        return length.type() == QTextLength::PercentageLength;
                                    }) &&
                        constraints.size() == table.columns();
    double sum = 0;
    for (int c : columns)
        sum += widths.at(c);
    const double scale = split && shares && sum > 0 ? bodyWidth / sum : 1.0;
    QList<int> edges;
    double right = 0;
    for (int c : columns) {
        right += widths.at(c) * scale;
        edges << int(right);
    }
    return edges;
}

int borderTwips(const QTextTable &table, const QTextTableCellFormat &cell,
                QTextFormat::Property side) {
    const double width =
        cell.hasProperty(side) ? cell.doubleProperty(side) : table.format().border();
    return width > 0 ? qBound(2, int(width * kTwipsPerPixel), 75) : 0;
}

} // namespace

std::vector<WordTablePart> wordTableParts(const QTextTable &table, int bodyWidth) {
    const QList<double> widths = columnWidths(table, bodyWidth);
    const std::vector<QList<int>> parts = columnParts(widths, bodyWidth);
    std::vector<WordTablePart> out;
    for (const QList<int> &columns : parts)
        out.push_back({columns, partEdges(table, widths, columns, parts.size() > 1, bodyWidth)});
    return out;
}

QList<WordRowCell> wordRowCells(const QTextTable &table, int row, const QList<int> &columns) {
    QList<WordRowCell> cells;
    for (int i = 0; i < columns.size();) {
        const QTextTableCell cell = table.cellAt(row, columns.at(i));
        int end = i + 1;
        while (end < columns.size() && table.cellAt(row, columns.at(end)) == cell)
            ++end;
        WordRowCell rowCell;
        rowCell.cell = cell;
        rowCell.first = i;
        rowCell.end = end;
        rowCell.row = row;
        cells << rowCell;
        i = end;
    }
    return cells;
}

QList<QTextBlock> wordCellBlocks(const QTextTableCell &cell) {
    QList<QTextBlock> blocks;
    for (QTextFrame::iterator it = cell.begin(); !it.atEnd(); ++it)
        if (!it.currentFrame())
            blocks << it.currentBlock();
    return blocks;
}

QString wordFontFamily(const QTextCharFormat &format, const QFont &fallback) {
    const QStringList families = format.fontFamilies().toStringList();
    if (!families.isEmpty() && !families.first().isEmpty())
        return families.first();
    return fallback.family();
}

WordCellBorders wordCellBorders(const QTextTable &table, const QTextTableCellFormat &cell) {
    return {borderTwips(table, cell, QTextFormat::TableCellTopBorder),
            borderTwips(table, cell, QTextFormat::TableCellLeftBorder),
            borderTwips(table, cell, QTextFormat::TableCellBottomBorder),
            borderTwips(table, cell, QTextFormat::TableCellRightBorder)};
}

WordAlignment wordAlignment(const QTextBlockFormat &format) {
    const Qt::Alignment align = format.alignment() & Qt::AlignHorizontal_Mask;
    if (align & Qt::AlignHCenter)
        return WordAlignment::Center;
    if (align & Qt::AlignRight)
        return WordAlignment::End;
    if (align & Qt::AlignJustify)
        return WordAlignment::Justify;
    return WordAlignment::Start;
}

double wordLeftIndent(const QTextBlockFormat &format) {
    // An indent level is 40 pixels, as the editor shows it.
    return qMax(0.0, format.leftMargin()) + qMax(0, format.indent()) * 40;
}

WordPicture wordPicture(const QTextDocument &document, const QTextImageFormat &format) {
    const QImage image = documentImage(document, format.name());
    WordPicture picture;
    if (image.isNull())
        return picture;
    QBuffer buffer(&picture.png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    picture.pixels = image.size();
    picture.width = format.width() > 0 ? format.width() : image.width();
    picture.height = format.height() > 0 ? format.height() : image.height();
    return picture;
}

bool wordCellShading(const QTextTableCellFormat &cell, QColor *color) {
    if (!cell.hasProperty(QTextFormat::BackgroundBrush) || cell.background().style() == Qt::NoBrush)
        return false;
    *color = cell.background().color();
    return true;
}

} // namespace report::output
