#include "WordLayout.h"

#include "DocumentImages.h"
#include "ReportFonts.h"
#include "ReportPaginator.h"
#include "WideTables.h"

#include <QBuffer>
#include <QColor>
#include <QFontInfo>
#include <QImage>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>

namespace report::output {

namespace {

// A Word table holds at most this many columns: the word processor runs the cells of a wider
// one together.
constexpr int kWordTableColumns = 63;

// Each column's width in twips: its share of the page where the pages give it one.
QList<double> columnWidths(const QTextTable &table, int bodyWidth,
                           const std::vector<double> &shares) {
    const int columns = table.columns();
    if (int(shares.size()) == columns) {
        QList<double> widths;
        for (double share : shares)
            widths << bodyWidth * share / 100.0;
        return widths;
    }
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

// Whether the table's columns are shares of the page: as the pages give them, or by its format.
bool sharesOfThePage(const QTextTable &table, const std::vector<double> &pageShares) {
    return int(pageShares.size()) == table.columns() || sharedColumns(table);
}

// The right edges of the part's columns. A part of a split table whose columns are shares of the
// page gets the page's width again.
QList<int> partEdges(const QList<double> &widths, const QList<int> &columns, bool split,
                     bool shares, int bodyWidth) {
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

struct BorderSide {
    QTextFormat::Property width, brush, style;
};

// A side as the toolkit draws it: a collapsed table's cell by its own width, style and colour
// where it has them, else the table's; the cells of a table of separate borders by the table's.
WordBorder borderOf(const QTextTable &table, const QTextTableCellFormat &cell,
                    const BorderSide &side) {
    const QTextTableFormat format = table.format();
    const bool own = format.borderCollapse();
    const double width =
        own && cell.hasProperty(side.width) ? cell.doubleProperty(side.width) : format.border();
    const int style = own && cell.hasProperty(side.style) ? cell.intProperty(side.style)
                                                          : int(format.borderStyle());
    const QBrush brush =
        own && cell.hasProperty(side.brush) ? cell.brushProperty(side.brush) : format.borderBrush();
    const QColor color = brush.style() == Qt::NoBrush ? QColor(Qt::black) : brush.color();
    if (width <= 0 || style == QTextFrameFormat::BorderStyle_None || color.alpha() == 0 ||
        color == QColor(Qt::white))
        return {};
    return {qBound(2, int(width * kTwipsPerPixel), 75), color};
}

} // namespace

WordColumns::WordColumns(const QTextDocument &document, int bodyWidth) : m_bodyWidth(bodyWidth) {
    const std::vector<std::vector<double>> shares =
        ReportPaginator::columnShares(document, bodyWidth / double(kTwipsPerPoint));
    const std::vector<QTextTable *> tables = topTables(document);
    for (size_t i = 0; i < tables.size() && i < shares.size(); ++i)
        m_shares.emplace(tables[i], shares[i]);
}

std::vector<WordTablePart> WordColumns::partsOf(const QTextTable &table) const {
    static const std::vector<double> kept; // the pages keep the table's columns
    const auto found = m_shares.find(&table);
    const std::vector<double> &shares = found == m_shares.end() ? kept : found->second;
    const QList<double> widths = columnWidths(table, m_bodyWidth, shares);
    const std::vector<QList<int>> parts = columnParts(widths, m_bodyWidth);
    const bool ofThePage = sharesOfThePage(table, shares);
    std::vector<WordTablePart> out;
    for (const QList<int> &columns : parts)
        out.push_back(
            {columns, partEdges(widths, columns, parts.size() > 1, ofThePage, m_bodyWidth)});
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

bool wordLeavesOut(QTextFrame *frame, QTextFrame::iterator at) {
    if (at.currentBlock().length() > 1)
        return false;
    const auto tableAt = [](const QTextFrame::iterator &it) {
        return !it.atEnd() && qobject_cast<QTextTable *>(it.currentFrame()) != nullptr;
    };
    QTextFrame::iterator next = at;
    ++next;
    QTextFrame::iterator previous = at;
    const bool tableBefore = at != frame->begin() && tableAt(--previous);
    return tableBefore != tableAt(next);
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
    using F = QTextFormat;
    return {
        borderOf(table, cell,
                 {F::TableCellTopBorder, F::TableCellTopBorderBrush, F::TableCellTopBorderStyle}),
        borderOf(
            table, cell,
            {F::TableCellLeftBorder, F::TableCellLeftBorderBrush, F::TableCellLeftBorderStyle}),
        borderOf(table, cell,
                 {F::TableCellBottomBorder, F::TableCellBottomBorderBrush,
                  F::TableCellBottomBorderStyle}),
        borderOf(
            table, cell,
            {F::TableCellRightBorder, F::TableCellRightBorderBrush, F::TableCellRightBorderStyle}),
    };
}

QString wordFontNames(const QString &family) {
    installReportFontSubstitutes();
    if (family.isEmpty() || QFont::substitutes(family).isEmpty())
        return family;
    const QString drawn = QFontInfo(QFont(family)).family();
    return drawn.isEmpty() || drawn.compare(family, Qt::CaseInsensitive) == 0
               ? family
               : drawn + u';' + family;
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
