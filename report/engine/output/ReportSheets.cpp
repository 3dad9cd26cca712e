#include "ReportSheets.h"

#include "ReportStyles.h"
#include "ReportTable.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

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
    return text;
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
SheetLook textLook(QTextBlock block, const QTextBlock &end) {
    SheetLook look;
    look.align = alignOf(block.blockFormat());
    for (; block.isValid() && block != end; block = block.next())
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

QString cellText(const QTextTableCell &cell) {
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return sheetText(cursor.selectedText());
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

class DocumentSheet {
public:
    DocumentSheet(const QTextDocument &document, int orientation)
        : m_pagePixels(orientation ? kLandscapePixels : kPortraitPixels) {
        m_sheet.landscape = orientation != 0;
        collect(document.rootFrame());
        for (const Item &item : m_items)
            if (const auto *table = std::get_if<const QTextTable *>(&item))
                m_width = qMax(m_width, (*table)->columns());
    }

    SheetModel take() {
        for (const Item &item : m_items) {
            if (const auto *table = std::get_if<const QTextTable *>(&item))
                addTable(**table);
            else
                addParagraph(std::get<QTextBlock>(item));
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
    void addParagraph(const QTextBlock &block) {
        const QString text = sheetText(block.text());
        if (!text.trimmed().isEmpty()) {
            SheetCell cell{m_row, 0, 1, m_width, text, textLook(block, block.next()), true};
            cell.look.wrap = false;
            m_sheet.cells.append(cell);
        }
        ++m_row;
    }

    void addTable(const QTextTable &table) {
        for (int r = 0; r < table.rows(); ++r)
            for (int c = 0; c < table.columns(); ++c) {
                const QTextTableCell cell = table.cellAt(r, c);
                if (cell.row() != r || cell.column() != c)
                    continue; // covered by a merged cell
                m_sheet.cells.append(sheetCell(table, cell));
            }
        const QList<int> widths = tableWidths(table, m_pagePixels);
        for (int c = 0; c < widths.size(); ++c) {
            if (c >= m_sheet.columnPixels.size())
                m_sheet.columnPixels.append(0);
            m_sheet.columnPixels[c] = qMax(m_sheet.columnPixels[c], widths.at(c));
        }
        m_row += table.rows();
    }

    SheetCell sheetCell(const QTextTable &table, const QTextTableCell &cell) const {
        SheetCell out;
        out.row = m_row + cell.row();
        out.column = cell.column();
        out.rowSpan = cell.rowSpan();
        out.columnSpan = cell.columnSpan();
        out.text = cellText(cell);
        const QTextBlock end = cell.lastCursorPosition().block().next();
        out.look = textLook(cell.firstCursorPosition().block(), end);
        const QTextTableCellFormat format = cell.format().toTableCellFormat();
        out.look.borders = cellBorders(table, format);
        const QColor fill = format.background().color();
        if (format.background().style() != Qt::NoBrush && fill != QColor(Qt::white)) {
            out.look.filled = true;
            out.look.fill = fill.rgb();
        }
        return out;
    }

    int m_pagePixels;
    QList<Item> m_items;
    int m_width = 1;
    int m_row = 0;
    SheetModel m_sheet;
};

} // namespace

SheetModel sheetOfTable(const TemplateTable &table, const QString &caption) {
    SheetModel sheet;
    sheet.landscape = table.orientation != 0;
    const int columns = table.columnCount;
    if (columns < 1)
        return sheet;
    for (int c = 0; c < columns; ++c)
        sheet.columnPixels << scaledWidth(c < table.widths.size() ? table.widths.at(c) : 0);
    sheet.cells.append({0, 0, 1, columns, sheetText(caption), captionLook(), true});
    for (int c = 0; c < columns; ++c) {
        const QString text = c < table.captions.size() ? table.captions.at(c) : QString();
        sheet.cells.append({1, c, 1, 1, sheetText(text), headingLook(), true});
    }
    const int rows = int(table.cellTexts.size()) / columns;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            sheet.cells.append(
                {2 + r, c, 1, 1, sheetText(table.cellTexts.at(r * columns + c)), dataLook(r)});
    return sheet;
}

SheetModel sheetOfDocument(const QTextDocument &document, int orientation) {
    return DocumentSheet(document, orientation).take();
}

} // namespace report::output
