#include "WordLayout.h"

#include "DocumentImages.h"
#include "ReportFonts.h"
#include "ReportPaginator.h"
#include "WideTables.h"

#include <QBuffer>
#include <QColor>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>
#include <cmath>

namespace report::output {

namespace {

// A Word table holds at most this many columns: the word processor runs the cells of a wider
// one together.
constexpr int kWordTableColumns = 63;

// Each column's width in twips, as the table's format gives it; fixed widths drawn at `scale`.
QList<double> columnWidths(const QTextTable &table, int bodyWidth, double scale) {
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
            widths[c] = length.rawValue() * kTwipsPerPixel * scale;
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

// The places in `widths` of each Word table: all of them where a Word table holds them, else the
// leading columns in every part and as many others as fit, as the PDF's parts.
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

// The right edges of the part's columns (places in `widths`). A part of a split table whose
// columns are shares of the page gets the page's width again.
QList<int> partEdges(const QList<double> &widths, const QList<int> &places, bool split, bool shares,
                     int bodyWidth) {
    double sum = 0;
    for (int c : places)
        sum += widths.at(c);
    const double scale = split && shares && sum > 0 ? bodyWidth / sum : 1.0;
    QList<int> edges;
    double right = 0;
    for (int c : places) {
        right += widths.at(c) * scale;
        edges << int(right);
    }
    return edges;
}

// A run of the table's `columns` of these widths in twips, written as Word tables of at most
// the columns one holds.
void addWordParts(std::vector<WordTablePart> &out, const QList<int> &columns,
                  const QList<double> &widths, bool shares, int bodyWidth, double scale) {
    const std::vector<QList<int>> parts = columnParts(widths, bodyWidth);
    for (const QList<int> &places : parts) {
        WordTablePart part;
        for (int place : places)
            part.columns << columns.at(place);
        part.edges = partEdges(widths, places, parts.size() > 1, shares, bodyWidth);
        part.scale = scale;
        out.push_back(std::move(part));
    }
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

WordColumns::WordColumns(const QTextDocument &document, int bodyWidth, int orientation)
    : m_bodyWidth(bodyWidth) {
    PageTables pages = ReportPaginator::pageTables(document, orientation);
    if (pages.bodyPoints > 0)
        m_narrower = std::min(1.0, bodyWidth / double(kTwipsPerPoint) / pages.bodyPoints);
    m_scale = pages.scale;
    const std::vector<QTextTable *> tables = topTables(document);
    for (size_t i = 0; i < tables.size() && i < pages.tables.size(); ++i)
        m_pages.emplace(tables[i], std::move(pages.tables[i]));
}

std::vector<WordTablePart> WordColumns::partsOf(const QTextTable &table) const {
    const auto found = m_pages.find(&table);
    const PageTable kept;
    const PageTable &page = found == m_pages.end() ? kept : found->second;
    // A table the pages change or draw smaller is the PDF's, on a body of the Word file's width.
    const bool changed = page.drawnSmaller || !page.parts.empty();
    const double scale = (page.drawnSmaller ? m_scale : 1.0) * (changed ? m_narrower : 1.0);
    std::vector<WordTablePart> out;
    if (page.parts.empty()) {
        QList<int> all;
        for (int c = 0; c < table.columns(); ++c)
            all << c;
        addWordParts(out, all, columnWidths(table, m_bodyWidth, scale), sharedColumns(table),
                     m_bodyWidth, scale);
        return out;
    }
    for (const PageTablePart &part : page.parts) {
        QList<int> columns;
        QList<double> widths;
        for (size_t i = 0; i < part.columns.size() && i < part.shares.size(); ++i) {
            columns << part.columns[i];
            widths << m_bodyWidth * part.shares[i] / 100.0;
        }
        addWordParts(out, columns, widths, true, m_bodyWidth, scale);
    }
    return out;
}

namespace {

// Lengths of the Word files' text measured in twips.
QPaintDevice *twipsDevice() {
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dpm = qRound(kTwipsPerPoint * 72 / 0.0254);
        image.setDotsPerMeterX(dpm);
        image.setDotsPerMeterY(dpm);
        return image;
    }();
    return &device;
}

double charPoints(const QTextCharFormat &format, const QFont &fallback) {
    if (format.fontPointSize() > 0)
        return format.fontPointSize();
    return fallback.pointSizeF() > 0 ? fallback.pointSizeF() : 10.5;
}

// The font a Word file's run is laid out in: the face the pages draw, at the file's size.
QFont wordFont(const QTextCharFormat &format, const QFont &fallback, double scale) {
    QFont font(wordFontNames(wordFontFamily(format, fallback)).section(u';', 0, 0));
    font.setPointSizeF(wordFontPoints(charPoints(format, fallback), scale));
    font.setBold(format.fontWeight() >= QFont::DemiBold);
    return font;
}

// Beyond what a line of any font takes, in its size: no line of a text is higher.
constexpr double kLineAtMost = 1.6;

} // namespace

WordRowKeeps::WordRowKeeps(const QTextTable &table, const WordTablePart &part,
                           const WordPageSetup &setup, const QFont &defaultFont)
    : m_table(table), m_part(part), m_default(defaultFont) {
    installReportFontSubstitutes();
    m_room = setup.pageHeight() - (setup.topMargin + setup.bottomMargin) * kTwipsPerPoint;
    const int headings = qMin(table.format().headerRowCount(), table.rows());
    for (int r = 0; r < headings; ++r)
        m_room -= rowHeight(r);
}

bool WordRowKeeps::keptWhole(int row) const {
    return rowHeight(row) <= m_room;
}

double WordRowKeeps::rowHeight(int row) const {
    const double padding =
        qMax(0.0, m_table.format().cellPadding()) * kTwipsPerPixel * m_part.scale;
    double height = 0;
    for (const WordRowCell &rowCell : wordRowCells(m_table, row, m_part.columns)) {
        if (rowCell.continued() || rowCell.startsMerge())
            continue; // a merged cell's lines are shared out over its rows
        const int left = rowCell.first > 0 ? m_part.edges.at(rowCell.first - 1) : 0;
        const double width = m_part.edges.at(rowCell.end - 1) - left - 2 * padding;
        height = std::max(height, cellHeight(rowCell.cell, std::max(1.0, width)));
    }
    return height;
}

double WordRowKeeps::cellHeight(const QTextTableCell &cell, double width) const {
    const QList<QTextBlock> blocks = wordCellBlocks(cell);
    // At most: every character a full em wide, every line as high as any font's.
    double most = 0;
    for (const QTextBlock &block : blocks) {
        const double em = wordFontPoints(charPoints(block.charFormat(), m_default), m_part.scale) *
                          kTwipsPerPoint;
        const double lines =
            std::ceil(block.length() * em / width) + block.text().count(QChar::LineSeparator);
        most += std::max(1.0, lines) * em * kLineAtMost;
    }
    if (most <= m_room)
        return most;
    double height = 0;
    for (const QTextBlock &block : blocks) {
        const QFont font = wordFont(block.charFormat(), m_default, m_part.scale);
        QTextLayout layout(block.text(), font, twipsDevice());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        int lines = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            ++lines;
        }
        layout.endLayout();
        height += std::max(1, lines) * QFontMetricsF(font, twipsDevice()).height();
    }
    return height;
}

double wordFontPoints(double points, double scale) {
    if (scale >= 1)
        return points;
    return qMax(1.0, std::floor(points * scale * 2) / 2);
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
