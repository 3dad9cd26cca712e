/*
 * Collects report cells in memory and writes them into a QTextDocument as one QTextTable. Text is
 * split into one item per line, and calls that address a single cell go through a bounds check
 * that answers a scratch cell for stray positions. Merges, widths and heights are only recorded
 * during building. write() then creates the Qt table, formats and fills it cell by cell, and joins
 * the merges last. The table's look decides how its outer border is passed on to the edge cells.
 * The overload for expiring tables frees rows as it goes.
 */
#include "ReportTable.h"

#include "ReportStyles.h"

#include <QRegularExpression>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <numeric>

// An item in a 64-byte block of the allocator's, with the list's header; a cell in 40 bytes.
static_assert(sizeof(ReportCellItem) <= 40 && sizeof(ReportCell) <= 40);

TReportTable::TReportTable(int rows, int columns, const ReportTableLook &look)
    : m_columns(qMax(0, columns)), m_widths(m_columns, 0), m_look(look) {
    // Negative counts become an empty table, and insertAt() returns null for a table without rows
    // or columns.
    insertRows(0, qMax(0, rows));
}

void TReportTable::insertRows(int index, int count) {
    if (m_dropsContent)
        return;
    // An index outside the table is pulled to its nearest end, so a large one appends.
    index = qBound(0, index, rowCount());
    for (int i = 0; i < count; ++i)
        m_rows.insert(index, QList<ReportCell>(m_columns));
    // Merges hold plain row numbers, so those starting at or below the insertion point must shift.
    // Inserting 2 rows at 3 moves a merge at row 3 to row 5 and leaves one at row 2 alone.
    for (Merge &m : m_merges)
        if (m.row >= index)
            m.row += qMax(0, count);
}

ReportCell &TReportTable::at(int row, int col) {
    // Callers address existing cells; a stray address writes into a scratch cell, never past the
    // table.
    static ReportCell scratch;
    if (row < 0 || row >= rowCount() || col < 0 || col >= m_columns) {
        // Reset on each stray access, so nothing written there earlier can be read back. One
        // scratch cell serves all tables; don't hold the reference across another call.
        scratch = ReportCell();
        return scratch;
    }
    return m_rows[row][col];
}

const ReportCell &TReportTable::cell(int row, int col) const {
    // Shares the bounds check of at(); a stray read therefore sees an empty cell with default
    // settings.
    return const_cast<TReportTable *>(this)->at(row, col);
}

void TReportTable::clearCell(int row, int col) {
    at(row, col).items.clear();
}

void TReportTable::setVAlign(int row, int col, int vAlign) {
    at(row, col).vAlign = qint8(vAlign);
}

// A column outside the table is ignored, and a negative width becomes 0.
void TReportTable::setBestWidth(int col, int width) {
    if (col >= 0 && col < m_columns)
        m_widths[col] = qMax(0, width);
}

void TReportTable::setBestHeight(int row, int col, int height) {
    at(row, col).bestHeight = height;
}

void TReportTable::setBorders(int row, int col, const QColor &color, int visibleSides) {
    ReportCell &c = at(row, col);
    // An invalid colour means "no colour of its own", and cellFormat() then takes the look's cell
    // border colour. The sides are ReportBorder bits, so 5 shows left and right; a negative value
    // means the default sides.
    c.hasBorderColor = color.isValid();
    c.borderColor = color.rgba();
    c.sides = qint8(visibleSides);
}

QStringList TReportTable::splitLines(const QString &text) {
    if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')))
        return {text};
    // "\r\n" must come first in the pattern, or a Windows line end would count as two breaks.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(breaks);
    // A break at the very end closes the last line; it opens no empty one.
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    // "a\r\nb\n" gives two lines, "a\n\n" gives "a" and an empty one, and "\n" alone gives one
    // empty line. The result is never empty, so addText() adds at least one paragraph even for
    // empty text.
    return lines;
}

void TReportTable::addText(int row, int col, const QString &text, int textStyle, int firstPara,
                           int otherPara, int linkId) {
    if (m_dropsContent)
        return;
    ReportCell &c = at(row, col);
    const QStringList lines = splitLines(text);
    c.items.reserve(c.items.size() + lines.size()); // no room to grow: nearly all hold one
    for (qsizetype i = 0; i < lines.size(); ++i) {
        ReportCellItem item;
        item.text = lines.at(i);
        item.textStyle = qint16(textStyle);
        item.paraStyle = qint16(i == 0 ? firstPara : otherPara);
        item.linkId = linkId;
        c.items.append(item);
    }
}

void TReportTable::mapParagraphStyles(const std::function<int(int)> &map) {
    for (QList<ReportCell> &row : m_rows)
        for (ReportCell &cell : row)
            for (ReportCellItem &item : cell.items)
                item.paraStyle = qint16(map(item.paraStyle));
}

void TReportTable::addPicture(int row, int col, const QImage &image, QSize shown, int paraStyle,
                              const QString &name) {
    ReportCellItem item;
    // The item's shared pointer owns the picture, so copies of the item or its cell share one
    // ReportPicture, which goes with the last of them.
    item.picture = new ReportPicture;
    item.picture->image = image;
    item.picture->shown = shown;
    item.picture->name = name;
    item.paraStyle = qint16(paraStyle);
    at(row, col).items.append(item);
}

void TReportTable::setFirstItemLink(int row, int col, int linkId) {
    ReportCell &c = at(row, col);
    // A cell without items has nothing to carry the link, so the content must be added first.
    if (!c.items.isEmpty())
        c.items.first().linkId = linkId;
}

QString TReportTable::cellText(int row, int col) const {
    QStringList parts;
    for (const ReportCellItem &item : cell(row, col).items)
        parts.append(item.isImage() ? QString(QChar::ObjectReplacementCharacter) : item.text);
    return parts.join(QLatin1Char('\n'));
}

namespace {

QTextTableFormat tableFormat(const ReportTableLook &look, const QList<int> &widths,
                             int headingRows) {
    QTextTableFormat f;
    f.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    f.setBackground(Qt::white);
    f.setBorder(look.outerWidth);
    f.setBorderStyle(look.outerStyle);
    f.setBorderBrush(look.outerColor);
    f.setCellPadding(look.cellPadding);
    f.setCellSpacing(0);
    f.setMargin(0);
    // Per-side cell borders are drawn by Qt only in collapsed mode.
    f.setBorderCollapse(true);
    // The first rows, as many as given here, are repeated by Qt at the top of each page the table
    // reaches.
    f.setHeaderRowCount(headingRows);
    // A full-width table stretches its columns in proportion to their widths; Qt keeps fixed
    // widths fixed, so when every column has one they become shares of the page.
    const bool allGiven =
        !widths.isEmpty() && std::all_of(widths.begin(), widths.end(), [](int w) { return w > 0; });
    const double sum = std::accumulate(widths.begin(), widths.end(), 0.0);
    QList<QTextLength> constraints;
    for (int w : widths) {
        // Widths 100 and 300 become 25 and 75 percent. With 100 and 0 the first stays fixed at 100
        // and the second is left to the layout. `sum` cannot be 0 here, since each width is
        // positive.
        if (allGiven)
            constraints.append(QTextLength(QTextLength::PercentageLength, w * 100.0 / sum));
        else
            constraints.append(w > 0 ? QTextLength(QTextLength::FixedLength, w) : QTextLength());
    }
    f.setColumnWidthConstraints(constraints);
    QVariantList given;
    for (int w : widths)
        given.append(w);
    // Keeps the widths as they were given, because the constraints above may hold only
    // percentages.
    f.setProperty(ReportFormat::ColumnWidths, given);
    return f;
}

QTextCharFormat::VerticalAlignment verticalAlignment(int vAlign) {
    switch (vAlign) {
    case ReportCellAlign::Top:
        return QTextCharFormat::AlignTop;
    case ReportCellAlign::Bottom:
        return QTextCharFormat::AlignBottom;
    default:
        return QTextCharFormat::AlignMiddle;
    }
}

// Collapsed tables draw no outer border of their own: edge cells carry it when it shows.
QTextTableCellFormat cellFormat(const ReportCell &cell, const ReportTableLook &look, int row,
                                int col, int rows, int cols) {
    QTextTableCellFormat f;
    f.setVerticalAlignment(verticalAlignment(cell.vAlign));
    // A cell without borders of its own is drawn with the table's border, which is all a
    // default cell needs when the table's border looks like its cell borders.
    const bool tableLike = look.outerWidth == 1 && look.outerColor == look.cellBorderColor;
    // Only the vertical alignment is set for such a cell, which spares most of the format work in
    // a plain table.
    if (cell.sides < 0 && !cell.hasBorderColor && tableLike)
        return f;
    const int sides = cell.sides < 0 ? ReportBorder::All : cell.sides;
    const QColor color =
        cell.hasBorderColor ? QColor::fromRgba(cell.borderColor) : look.cellBorderColor;
    // A white outer border counts as not shown, so edge cells then keep their own borders.
    const bool outerShows = look.outerWidth > 0 && look.outerColor != QColor(Qt::white);
    // Sets the width, brush and style of one side through the given setters. With an outer width
    // of 2 in black, a top-row cell with sides 5 gets a top border of 2 although its Top bit is
    // off; its bottom border is 0 unless it is also in the last row.
    const auto side = [&](int bit, bool edge, auto setWidth, auto setBrush, auto setStyle) {
        qreal width = (sides & bit) ? 1 : 0;
        QColor brush = color;
        QTextFrameFormat::BorderStyle style = look.cellStyle;
        if (edge && outerShows) {
            width = qMax<qreal>(width, look.outerWidth);
            brush = look.outerColor;
            style = look.outerStyle;
        }
        (f.*setWidth)(width);
        (f.*setBrush)(brush);
        (f.*setStyle)(style);
    };
    side(ReportBorder::Left, col == 0, &QTextTableCellFormat::setLeftBorder,
         &QTextTableCellFormat::setLeftBorderBrush, &QTextTableCellFormat::setLeftBorderStyle);
    side(ReportBorder::Top, row == 0, &QTextTableCellFormat::setTopBorder,
         &QTextTableCellFormat::setTopBorderBrush, &QTextTableCellFormat::setTopBorderStyle);
    side(ReportBorder::Right, col == cols - 1, &QTextTableCellFormat::setRightBorder,
         &QTextTableCellFormat::setRightBorderBrush, &QTextTableCellFormat::setRightBorderStyle);
    side(ReportBorder::Bottom, row == rows - 1, &QTextTableCellFormat::setBottomBorder,
         &QTextTableCellFormat::setBottomBorderBrush, &QTextTableCellFormat::setBottomBorderStyle);
    return f;
}

QTextCharFormat itemFormat(const ReportCellItem &item, const ReportStyleSheet &sheet) {
    // A copy of the sheet's cached format, so the link properties added below don't reach other
    // text of the same style.
    QTextCharFormat f = sheet.charFormat(item.textStyle);
    if (item.linkId >= 0) {
        f.setAnchor(true);
        f.setAnchorHref(QStringLiteral("rvejump:%1").arg(item.linkId));
        f.setProperty(ReportFormat::LinkId, item.linkId);
    }
    return f;
}

void writeItem(QTextCursor &cur, const ReportCellItem &item, bool first,
               const ReportStyleSheet &sheet) {
    const QTextBlockFormat block = sheet.blockFormat(item.paraStyle);
    // A cell already has one empty paragraph. The first item takes it over; inserting a block
    // instead would leave a blank line on top.
    if (first)
        cur.setBlockFormat(block);
    else
        cur.insertBlock(block);
    if (!item.isImage()) {
        cur.insertText(item.text, itemFormat(item, sheet));
        return;
    }
    const ReportPicture &picture = *item.picture;
    // Counts across all tables and documents, so a new picture never replaces the resource of an
    // earlier one in the same document.
    static int imageNumber = 0;
    const QString name = QStringLiteral("report-image:%1").arg(++imageNumber);
    cur.document()->addResource(QTextDocument::ImageResource, QUrl(name), picture.image);
    QTextImageFormat image;
    image.setName(name);
    image.setWidth(picture.shown.width());
    image.setHeight(picture.shown.height());
    image.setVerticalAlignment(QTextCharFormat::AlignBaseline);
    image.setProperty(ReportFormat::ItemName, picture.name);
    cur.insertImage(image);
}

} // namespace

QTextTable *TReportTable::insertAt(QTextCursor &cursor, const ReportStyleSheet &sheet) const & {
    return write(cursor, sheet, nullptr);
}

QTextTable *TReportTable::insertAt(QTextCursor &cursor, const ReportStyleSheet &sheet) && {
    // write() is const and changes the rows only through this pointer. It empties rows without
    // removing them, so the row count holds until the lists are cleared here.
    QTextTable *table = write(cursor, sheet, &m_rows);
    m_rows.clear();
    m_merges.clear();
    return table;
}

QTextTable *TReportTable::write(QTextCursor &cursor, const ReportStyleSheet &sheet,
                                QList<QList<ReportCell>> *written) const {
    const int rows = rowCount();
    // Returns before the edit block opens and leaves the cursor where it was.
    if (rows == 0 || m_columns == 0)
        return nullptr;
    // Groups everything up to endEditBlock() into one undo step and keeps the layout from being
    // updated for each cell.
    cursor.beginEditBlock();
    QTextTableFormat format = tableFormat(m_look, m_widths, m_headingRows);
    // A page break placed at an empty paragraph belongs to the table that takes its place.
    if (cursor.block().length() <= 1 &&
        cursor.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextTable *table = cursor.insertTable(rows, m_columns, format);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < m_columns; ++c) {
            const ReportCell &data = m_rows.at(r).at(c);
            QTextTableCell target = table->cellAt(r, c);
            target.setFormat(cellFormat(data, m_look, r, c, rows, m_columns));
            QTextCursor cur = target.firstCursorPosition();
            for (qsizetype i = 0; i < data.items.size(); ++i)
                writeItem(cur, data.items.at(i), i == 0, sheet);
            // Merged into the first paragraph after the items are written, because writeItem()
            // sets a whole block format and would wipe it out. The minimum height replaces that
            // paragraph's percentage line spacing; its alignment and style number stay.
            if (data.bestHeight > 0) {
                QTextBlockFormat height;
                height.setLineHeight(data.bestHeight, QTextBlockFormat::MinimumHeight);
                QTextCursor first = target.firstCursorPosition();
                first.mergeBlockFormat(height);
            }
        }
        // Safe only here, after the last use of `data`, which refers into this row.
        if (written)
            (*written)[r] = QList<ReportCell>();
    }
    // Joined only after all cells are filled: in a merged table cellAt() answers the same cell for
    // each position it covers, so later positions would write into the start of the joined cell.
    for (const Merge &m : m_merges)
        table->mergeCells(m.row, m.col, m.rowSpan, m.colSpan);
    // One past the table's last position is the start of the paragraph after it, where the caller
    // goes on writing.
    cursor.setPosition(table->lastPosition() + 1);
    cursor.endEditBlock();
    return table;
}
