#include "ReportSheets.h"

#include "DocumentTableCells.h"
#include "ReportStyles.h"
#include "ReportTable.h"
#include "SheetNumbers.h"

#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>
#include <optional>
#include <span>
#include <variant>

namespace report::output {

namespace {

// The template page's widths: a width number of the column specs is 1.5 pixels.
int scaledWidth(int width) {
    return int(width * 1.5);
}

// Every line end of a report text ("\r\n", "\r", the editor's separators) as the workbook's "\n".
QString sheetText(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.remove(QChar::ObjectReplacementCharacter); // pictures stay in the report
    // A line end that ends a cell (the last paragraph of a cell, a text ending in "\r") is no
    // part of its value: "847\n" is the number 847.
    while (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

// What a table's cells name for the cells around them: the first row of a list (a table with
// a heading row) heads its columns, its other rows hold values only; in a form every cell may be
// a label of the cell beside it.
enum class Labels { HeadingsOnly, Form };

// Cells under a text heading (the first row of their block) or, in a form, right of a text
// label in their row are text, whatever their digits read as.
void markIdentifiers(QList<SheetCell> &cells, qsizetype from, int headingRow, Labels labels) {
    QSet<int> columns;
    QSet<std::pair<int, int>> labelled; // row and column right of a label
    for (qsizetype i = from; i < cells.size(); ++i) {
        const SheetCell &cell = cells.at(i);
        if (!textHeading(cell.text))
            continue;
        if (cell.row == headingRow)
            columns.insert(cell.column);
        if (labels == Labels::Form)
            labelled.insert({cell.row, cell.column + cell.columnSpan});
    }
    for (qsizetype i = from; i < cells.size(); ++i) {
        SheetCell &cell = cells[i];
        if ((cell.row > headingRow && cell.columnSpan == 1 && columns.contains(cell.column)) ||
            labelled.contains(std::pair{cell.row, cell.column}))
            cell.textOnly = true;
    }
}

// ---- builder tables ---------------------------------------------------------------------------

SheetLook captionLook() {
    SheetLook look;
    look.bold = true;
    look.pointSize = 14;
    look.align = SheetAlign::Centre;
    look.wrap = false;
    return look;
}

SheetLook headingLook() {
    SheetLook look;
    look.bold = true;
    look.align = SheetAlign::Centre;
    look.borders = ReportBorder::All;
    look.filled = true;
    look.fill = qRgb(0xD9, 0xD9, 0xD9);
    return look;
}

SheetLook dataLook(int row) {
    SheetLook look;
    look.borders = ReportBorder::All;
    look.filled = row % 2 == 1;
    look.fill = qRgb(0xF2, 0xF2, 0xF2);
    return look;
}

// ---- documents --------------------------------------------------------------------------------

constexpr int kPortraitPixels = 700; // the page's width in the pixels of the widths above
constexpr int kLandscapePixels = 1000;
constexpr int kLeastShare = 64;

QColor brushColour(const QTextFormat &format, int property) {
    return format.brushProperty(property).color();
}

bool drawn(qreal width, const QColor &colour) {
    return width > 0 && colour.isValid() && colour != QColor(Qt::white);
}

// The sides of a cell drawn in the report: its own borders where it has them, else the
// table's (a white rule is none).
int cellBorders(const QTextTable &table, const QTextTableCellFormat &cell) {
    if (!cell.hasProperty(QTextFormat::TableCellLeftBorder)) {
        const QTextTableFormat format = table.format();
        return drawn(format.border(), format.borderBrush().color()) ? ReportBorder::All : 0;
    }
    const struct {
        int side;
        qreal width;
        int brush;
    } sides[] = {
        {ReportBorder::Left, cell.leftBorder(), QTextFormat::TableCellLeftBorderBrush},
        {ReportBorder::Top, cell.topBorder(), QTextFormat::TableCellTopBorderBrush},
        {ReportBorder::Right, cell.rightBorder(), QTextFormat::TableCellRightBorderBrush},
        {ReportBorder::Bottom, cell.bottomBorder(), QTextFormat::TableCellBottomBorderBrush},
    };
    int borders = 0;
    for (const auto &s : sides)
        if (drawn(s.width, brushColour(cell, s.brush)))
            borders |= s.side;
    return borders;
}

SheetAlign alignOf(const QTextBlockFormat &format) {
    const Qt::Alignment a = format.alignment();
    if (a & Qt::AlignHCenter)
        return SheetAlign::Centre;
    return a & Qt::AlignRight ? SheetAlign::Right : SheetAlign::Left;
}

// The look of the first text in a run of blocks: its weight and size, its paragraph's alignment.
SheetLook textLook(std::span<const QTextBlock> blocks) {
    SheetLook look;
    if (blocks.empty())
        return look;
    look.align = alignOf(blocks.front().blockFormat());
    for (const QTextBlock &block : blocks)
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat() || it.fragment().text().trimmed().isEmpty())
                continue;
            look.bold = format.fontWeight() >= QFont::DemiBold;
            if (format.fontPointSize() > 0)
                look.pointSize = qBound(6.0, format.fontPointSize(), 36.0);
            return look;
        }
    return look;
}

// A cell's paragraphs, one line each.
QString cellText(std::span<const QTextBlock> blocks) {
    QString text;
    for (size_t i = 0; i < blocks.size(); ++i)
        text += (i ? QStringLiteral("\n") : QString()) + blocks[i].text();
    return sheetText(std::move(text));
}

// A table's column widths in pixels: the report's width numbers as the template page scales
// them, the columns it leaves free sharing what is left of the page.
QList<int> tableWidths(const QTextTable &table, int pagePixels) {
    QList<int> widths;
    const QVariantList given = table.format().property(ReportFormat::ColumnWidths).toList();
    const QList<QTextLength> lengths = table.format().columnWidthConstraints();
    for (int c = 0; c < table.columns(); ++c) {
        if (c < given.size())
            widths << scaledWidth(given.at(c).toInt());
        else if (c < lengths.size() && lengths.at(c).type() == QTextLength::PercentageLength)
            widths << int(lengths.at(c).rawValue() * pagePixels / 100);
        else if (c < lengths.size() && lengths.at(c).type() == QTextLength::FixedLength)
            widths << int(lengths.at(c).rawValue());
        else
            widths << 0;
    }
    const int free = int(widths.count(0));
    int used = 0;
    for (int w : widths)
        used += w;
    const int share = free ? qMax(kLeastShare, (pagePixels - used) / free) : 0;
    for (int &w : widths)
        if (w == 0)
            w = share;
    return widths;
}

// Where a query table's values stand in the recorded cells, when they are there.
struct Recorded {
    qsizetype first = 0;
    qsizetype count = 0;
    int columns = 0;
    int leftOut = 0;
};

// The recorded cells of a document's template road, and the record they belong to.
struct RecordedCells {
    const QStringList *texts = nullptr;
    quint64 id = 0;
};

std::optional<Recorded> recordedOf(const QTextTable &table, const RecordedCells &cells) {
    const QVariantList v = table.format().property(ReportFormat::RecordedCells).toList();
    // A table of an earlier record (emptied since, maybe refilled) no longer finds its values.
    if (!cells.texts || v.size() != 5 || v.at(0).toULongLong() != cells.id)
        return std::nullopt;
    const Recorded r{v.at(1).toLongLong(), v.at(2).toLongLong(), v.at(3).toInt(), v.at(4).toInt()};
    if (r.columns < 1 || r.leftOut < 0 || r.leftOut + r.columns > table.columns() || r.first < 0 ||
        r.count < 0 || r.first + r.count > cells.texts->size())
        return std::nullopt;
    return r;
}

// The row-number columns of a query table that the template road leaves out.
int leftOutOf(const QTextTable &table) {
    const QVariantList v = table.format().property(ReportFormat::RecordedCells).toList();
    const int leftOut = v.size() == 5 ? v.at(4).toInt() : 0;
    return leftOut > 0 && leftOut < table.columns() ? leftOut : 0;
}

class DocumentSheet {
public:
    DocumentSheet(const QTextDocument *pageHeader, const QTextDocument &document, int orientation,
                  const RecordedCells &recorded = {})
        : m_pagePixels(orientation ? kLandscapePixels : kPortraitPixels), m_recorded(recorded) {
        m_sheet.landscape = orientation != 0;
        if (pageHeader)
            collect(pageHeader->rootFrame());
        m_headerItems = m_items.size();
        collect(document.rootFrame());
        for (const Item &item : m_items)
            if (const auto *table = std::get_if<const QTextTable *>(&item)) {
                const auto recorded = recordedOf(**table, m_recorded);
                m_width = qMax(m_width, recorded ? recorded->columns : (*table)->columns());
            }
    }

    SheetModel take() {
        bool afterTable = false;
        for (qsizetype i = 0; i < m_items.size(); ++i) {
            if (i == m_headerItems) { // every page starts with the page header
                m_sheet.pageRows = m_row;
                m_leadFrom = -1;
            }
            const Item &item = m_items.at(i);
            if (const auto *table = std::get_if<const QTextTable *>(&item)) {
                if (afterTable)
                    ++m_row; // one empty row between two tables that follow each other
                addTable(**table);
                afterTable = true;
            } else if (addParagraph(std::get<QTextBlock>(item))) {
                afterTable = false;
            }
        }
        return std::move(m_sheet);
    }

private:
    using Item = std::variant<QTextBlock, const QTextTable *>;

    void collect(QTextFrame *frame) {
        for (auto it = frame->begin(); !it.atEnd(); ++it) {
            if (const auto *table = qobject_cast<const QTextTable *>(it.currentFrame()))
                m_items.append(table);
            else if (it.currentFrame())
                collect(it.currentFrame());
            else
                m_items.append(it.currentBlock());
        }
    }

    // A paragraph is a row of its own, across the sheet's columns as it runs across the page.
    // Empty paragraphs (the spacing of the page) take no row. False for those.
    bool addParagraph(const QTextBlock &block) {
        const QString text = sheetText(block.text());
        if (text.trimmed().isEmpty())
            return false;
        SheetCell cell{m_row, 0, 1, m_width, text, textLook({&block, 1}), true};
        cell.look.wrap = false;
        m_sheet.cells.append(cell);
        if (m_leadFrom < 0 || startsPage(block.blockFormat()))
            m_leadFrom = m_row;
        ++m_row;
        return true;
    }

    static bool startsPage(const QTextFormat &format) {
        return format.intProperty(QTextFormat::PageBreakPolicy) &
               QTextFormat::PageBreak_AlwaysBefore;
    }

    // The lines right above a table on its page and its first `headingRows` rows head the rest
    // of it, on the sheets it goes on to.
    void addHead(const QTextTable &table, int headingRows, int rows) {
        const int from = m_leadFrom < 0 || startsPage(table.format()) ? m_row : m_leadFrom;
        m_leadFrom = -1;
        if (from < m_row + headingRows)
            m_sheet.heads.append({from, m_row + headingRows, m_row + rows});
    }

    void addTable(const QTextTable &table) {
        if (const auto recorded = recordedOf(table, m_recorded)) {
            addRecordedTable(table, *recorded);
            return;
        }
        addHead(table, qMax(0, table.format().headerRowCount()), table.rows());
        // A query table whose record is gone shows as the document does, still without the
        // row numbers that the template road leaves out.
        const int leftOut = m_recorded.texts ? leftOutOf(table) : 0;
        const qsizetype from = m_sheet.cells.size();
        forEachTableCell(table, -1, [&](const TableCellBlocks &cell) {
            if (cell.column < leftOut)
                return;
            SheetCell out = sheetCell(table, cell);
            out.column -= leftOut;
            m_sheet.cells.append(out);
        });
        markIdentifiers(m_sheet.cells, from, m_row,
                        table.format().headerRowCount() > 0 ? Labels::HeadingsOnly : Labels::Form);
        widen(tableWidths(table, m_pagePixels).mid(leftOut));
        m_row += table.rows();
    }

    // The headings as the table shows them, then the recorded rows in the template page's look.
    void addRecordedTable(const QTextTable &table, const Recorded &recorded) {
        const qsizetype from = m_sheet.cells.size();
        forEachTableCell(table, 1, [&](const TableCellBlocks &cell) {
            const int c = cell.column - recorded.leftOut;
            if (c < 0 || c >= recorded.columns)
                return;
            SheetCell heading = sheetCell(table, cell);
            heading.row = m_row;
            heading.column = c;
            heading.rowSpan = heading.columnSpan = 1;
            heading.look = headingLook();
            heading.textOnly = true;
            m_sheet.cells.append(heading);
        });
        const int rows = int(recorded.count / recorded.columns);
        addHead(table, 1, 1 + rows);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < recorded.columns; ++c) {
                const QString &text =
                    m_recorded.texts->at(recorded.first + r * recorded.columns + c);
                m_sheet.cells.append({m_row + 1 + r, c, 1, 1, sheetText(text), dataLook(r)});
            }
        markIdentifiers(m_sheet.cells, from, m_row, Labels::HeadingsOnly);
        widen(tableWidths(table, m_pagePixels).mid(recorded.leftOut));
        m_row += 1 + rows;
    }

    void widen(const QList<int> &widths) {
        for (int c = 0; c < widths.size(); ++c) {
            if (c >= m_sheet.columnPixels.size())
                m_sheet.columnPixels.append(0);
            m_sheet.columnPixels[c] = qMax(m_sheet.columnPixels[c], widths.at(c));
        }
    }

    SheetCell sheetCell(const QTextTable &table, const TableCellBlocks &cell) const {
        SheetCell out;
        out.row = m_row + cell.row;
        out.column = cell.column;
        out.rowSpan = cell.rowSpan;
        out.columnSpan = cell.columnSpan;
        out.text = cellText(cell.blocks);
        out.look = textLook(cell.blocks);
        const QTextTableCellFormat format = cell.cell.format().toTableCellFormat();
        out.look.borders = cellBorders(table, format);
        const QColor fill = format.background().color();
        if (format.background().style() != Qt::NoBrush && fill != QColor(Qt::white)) {
            out.look.filled = true;
            out.look.fill = fill.rgb();
        }
        return out;
    }

    int m_pagePixels;
    RecordedCells m_recorded;
    QList<Item> m_items;
    qsizetype m_headerItems = 0; // the first items, of the page header
    int m_width = 1;
    int m_row = 0;
    int m_leadFrom = -1; // the first of the lines above the next table, -1 before there is one
    SheetModel m_sheet;
};

// The note that every printed page ends with, once below all the sheet holds, as wide as it.
void addPageNote(SheetModel &sheet, const QString &note) {
    if (note.trimmed().isEmpty())
        return;
    int rows = 0, width = 1;
    for (const SheetCell &cell : sheet.cells) {
        rows = qMax(rows, cell.row + cell.rowSpan);
        width = qMax(width, cell.column + cell.columnSpan);
    }
    SheetCell cell{rows, 0, 1, width, QStringLiteral("注释：") + sheetText(note), {}, true};
    cell.look.wrap = false;
    sheet.cells.append(cell);
}

} // namespace

SheetModel sheetOfTable(const TemplateTable &table, const QString &caption) {
    if (table.document) {
        SheetModel sheet = DocumentSheet(table.pageHeader, *table.document, table.orientation,
                                         {&table.cellTexts, table.recordId})
                               .take();
        addPageNote(sheet, table.pageNote);
        const QString title = sheetText(caption);
        // The document's own first line is mostly its title already.
        const auto first =
            std::min_element(sheet.cells.cbegin(), sheet.cells.cend(),
                             [](const SheetCell &a, const SheetCell &b) { return a.row < b.row; });
        const bool titled = first != sheet.cells.cend() && first->text.trimmed() == title.trimmed();
        if (title.trimmed().isEmpty() || titled)
            return sheet;
        int width = 1;
        for (SheetCell &cell : sheet.cells) {
            ++cell.row;
            width = qMax(width, cell.column + cell.columnSpan);
        }
        sheet.cells.prepend({0, 0, 1, width, title, captionLook(), true});
        ++sheet.pageRows; // the caption titles every sheet
        for (SheetHead &head : sheet.heads)
            head = {head.from + 1, head.body + 1, head.end + 1};
        return sheet;
    }
    SheetModel sheet;
    sheet.landscape = table.orientation != 0;
    const int columns = table.columnCount;
    if (columns < 1)
        return sheet;
    for (int c = 0; c < columns; ++c)
        sheet.columnPixels << scaledWidth(c < table.widths.size() ? table.widths.at(c) : 0);
    // Without a caption the headings stand in the first row.
    const QString title = sheetText(caption);
    const int headingRow = title.trimmed().isEmpty() ? 0 : 1;
    if (headingRow > 0)
        sheet.cells.append({0, 0, 1, columns, title, captionLook(), true});
    const qsizetype headings = sheet.cells.size();
    for (int c = 0; c < columns; ++c) {
        const QString text = c < table.captions.size() ? table.captions.at(c) : QString();
        sheet.cells.append({headingRow, c, 1, 1, sheetText(text), headingLook(), true});
    }
    const int rows = int(table.cellTexts.size()) / columns;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            sheet.cells.append({headingRow + 1 + r, c, 1, 1,
                                sheetText(table.cellTexts.at(r * columns + c)), dataLook(r)});
    markIdentifiers(sheet.cells, headings, headingRow, Labels::HeadingsOnly);
    sheet.pageRows = headingRow;
    sheet.heads = {{headingRow, headingRow + 1, headingRow + 1 + rows}};
    return sheet;
}

SheetModel sheetOfDocument(const QTextDocument &document, int orientation,
                           const QTextDocument *pageHeader) {
    return DocumentSheet(pageHeader, document, orientation).take();
}

} // namespace report::output
