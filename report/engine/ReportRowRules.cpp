/*
 * Decides whether paragraphs and cells are simple enough to be measured line by line, measures
 * them, and copies documents with their tables cut short. The functions keep no state between
 * calls. Measuring goes from blockOption, which gives the option for a text layout, to layLines,
 * which stacks the lines by lineAdvance. Copying goes from copyWithShortTables through
 * copyRootFlow and a table writer to copyTable; copyBlock writes the text of root paragraphs and
 * cells alike.
 */
#include "ReportRowRules.h"

#include "FreedMemory.h"

#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>
#include <climits>
#include <cmath>

namespace ReportRowRules {

bool plainBlock(const QTextBlock &block, bool inCell) {
    const QTextBlockFormat f = block.blockFormat();
    const auto type = QTextBlockFormat::LineHeightTypes(f.lineHeightType());
    // lineAdvance knows just these two kinds; a fixed or minimum height would be measured as
    // single spacing.
    if (type != QTextBlockFormat::SingleHeight && type != QTextBlockFormat::ProportionalHeight)
        return false;
    if (f.topMargin() != 0 || f.bottomMargin() != 0 || f.textIndent() != 0 || f.indent() != 0 ||
        block.textList())
        return false;
    // Side margins and page breaks disqualify a paragraph in a cell alone; at root level they
    // pass.
    if (inCell && (f.leftMargin() != 0 || f.rightMargin() != 0 || f.pageBreakPolicy() != 0))
        return false;
    // Pictures and other objects are drawn by the toolkit's own layout only.
    return !block.text().contains(QChar::ObjectReplacementCharacter);
}

// Goes by whether a property is set, not by its value: a cell with an explicit padding of 0 is
// refused like one with 5.
bool plainCellFormat(const QTextTableCellFormat &f, bool ownBorders) {
    static const int ownSpacing[] = {
        QTextFormat::TableCellTopPadding,  QTextFormat::TableCellBottomPadding,
        QTextFormat::TableCellLeftPadding, QTextFormat::TableCellRightPadding,
        QTextFormat::BackgroundBrush,
    };
    static const int borders[] = {
        QTextFormat::TableCellTopBorder,       QTextFormat::TableCellBottomBorder,
        QTextFormat::TableCellLeftBorder,      QTextFormat::TableCellRightBorder,
        QTextFormat::TableCellTopBorderBrush,  QTextFormat::TableCellBottomBorderBrush,
        QTextFormat::TableCellLeftBorderBrush, QTextFormat::TableCellRightBorderBrush,
    };
    const auto has = [&](int p) { return f.hasProperty(p); };
    if (f.tableCellRowSpan() != 1 || f.tableCellColumnSpan() != 1)
        return false;
    return std::none_of(std::begin(ownSpacing), std::end(ownSpacing), has) &&
           (ownBorders || std::none_of(std::begin(borders), std::end(borders), has));
}

// A cell holds at least one paragraph, so an empty result means a frame was met; paragraphs
// gathered before it are dropped too.
std::vector<QTextBlock> cellBlocks(const QTextTableCell &cell) {
    std::vector<QTextBlock> blocks;
    for (auto it = cell.begin(); !it.atEnd(); ++it) {
        if (it.currentFrame())
            return {};
        blocks.push_back(it.currentBlock());
    }
    return blocks;
}

double fixedLength(double length) {
    // 10.99 makes 703.36 sixty-fourths, cut to 703, which is 10.984375.
    return std::trunc(length * 64) / 64;
}

double lineAdvance(const QTextBlockFormat &format, const QTextLine &line) {
    // Rounded up before scaling: a line of 15.4 counts as 16 and at 115% moves the next one by
    // 18.4, kept as 18.390625. Scaling first would give 17.71, and the error would add up line by
    // line.
    const double whole = std::ceil(line.ascent() + line.descent() + line.leading());
    if (format.lineHeightType() == QTextBlockFormat::ProportionalHeight)
        return fixedLength(whole * format.lineHeight() / 100.0);
    return whole;
}

QTextOption blockOption(const QTextOption &documentOption, const QTextBlock &block) {
    const QTextBlockFormat f = block.blockFormat();
    QTextOption option = documentOption;
    const Qt::LayoutDirection direction = block.textDirection();
    option.setTextDirection(direction);
    option.setTabs(f.tabPositions());
    // The format reads an unset alignment as left, which would hide the document's own default;
    // hence the property test.
    const Qt::Alignment alignment =
        f.hasProperty(QTextFormat::BlockAlignment) ? f.alignment() : documentOption.alignment();
    // Left and right swap here in right-to-left text, unless the alignment is marked absolute.
    option.setAlignment(QStyle::visualAlignment(direction, alignment));
    if (f.nonBreakableLines())
        option.setWrapMode(QTextOption::ManualWrap);
    return option;
}

double layLines(QTextLayout &layout, const QTextBlockFormat &format, double width,
                double *firstLine) {
    double y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        if (firstLine && line.lineNumber() == 0)
            *firstLine = line.height();
        y += lineAdvance(format, line);
    }
    layout.endLayout();
    return y;
}

QTextCharFormat mergedFormat(QTextCharFormat format, const QTextCharFormat &merged) {
    if (!merged.isEmpty())
        format.merge(merged);
    return format;
}

// Goes fragment by fragment, so each run of text keeps its own character format. The block's
// character format is set as well, since an empty paragraph has no fragment to carry its font.
void copyBlock(QTextCursor &cursor, const QTextBlock &block, const QTextCharFormat &merged) {
    cursor.setBlockFormat(block.blockFormat());
    cursor.setBlockCharFormat(mergedFormat(block.charFormat(), merged));
    for (auto it = block.begin(); !it.atEnd(); ++it)
        cursor.insertText(it.fragment().text(), mergedFormat(it.fragment().charFormat(), merged));
}

QTextTable *copyTable(QTextCursor &cursor, const QTextTable &table, int bodyRows,
                      const std::vector<int> &columns, const QTextCharFormat &merged) {
    std::vector<int> kept = columns;
    if (kept.empty())
        for (int c = 0; c < table.columns(); ++c)
            kept.push_back(c);
    QTextTableFormat format = table.format();
    const QList<QTextLength> widths = format.columnWidthConstraints();
    if (!widths.isEmpty()) {
        QList<QTextLength> keptWidths;
        // Widths follow the kept columns: with columns 0 and 3, the copy's second width is the
        // source's fourth.
        for (int c : kept)
            keptWidths.append(widths.value(c));
        format.setColumnWidthConstraints(keptWidths);
    }
    // The extra row is the heading: bodyRows 10 asks for 11 rows, and a table of 5 gives its 5.
    const int rows = std::min(table.rows(), bodyRows + 1);
    QTextTable *copy = cursor.insertTable(rows, int(kept.size()), format);
    for (int r = 0; r < rows; ++r) {
        // Writing the cells lets go of working memory the allocator would keep; given back
        // this often, it does not stand beside a long table's copy.
        if (r > 0 && r % report::kRowsBetweenGivingBack == 0)
            report::giveBackFreedMemory();
        for (int c = 0; c < int(kept.size()); ++c) {
            const QTextTableCell from = table.cellAt(r, kept[size_t(c)]);
            QTextTableCell to = copy->cellAt(r, c);
            to.setFormat(mergedFormat(from.format(), merged));
            QTextCursor in = to.firstCursorPosition();
            // A new cell already holds an empty paragraph, which takes the first one copied;
            // inserting a block for that one too would leave a blank line on top.
            bool first = true;
            for (const QTextBlock &block : cellBlocks(from)) {
                if (!first)
                    in.insertBlock();
                copyBlock(in, block, merged);
                first = false;
            }
        }
    }
    return copy;
}

std::unique_ptr<QTextDocument> copyWithShortTables(const QTextDocument &source, int bodyRows,
                                                   const QTextCharFormat &merged) {
    auto doc = std::make_unique<QTextDocument>();
    // copyRootFlow does not touch the margin, so a target passed in by a caller keeps the one it
    // came with.
    doc->setDocumentMargin(source.documentMargin());
    copyWithShortTables(*doc, source, bodyRows, 0, INT_MAX, merged);
    return doc;
}

void copyWithShortTables(QTextDocument &target, const QTextDocument &source, int bodyRows,
                         int first, int end, const QTextCharFormat &merged) {
    const auto write = [&](QTextCursor &cursor, const QTextTable &t) {
        QTextTable *copy = copyTable(cursor, t, bodyRows, {}, merged);
        // insertTable leaves the cursor in the table's first cell; one past the table's last
        // position is the paragraph behind it, where copyRootFlow goes on.
        cursor.setPosition(copy->lastPosition() + 1);
        return copy;
    };
    copyRootFlow(target, source, first, end, write, merged);
}

void copyRootFlow(QTextDocument &target, const QTextDocument &source, int first, int end,
                  const TableWriter &write, const QTextCharFormat &merged) {
    QTextDocument *doc = &target;
    // A working copy keeps no undo: it would hold every insertion a second time.
    doc->setUndoRedoEnabled(false);
    doc->setDefaultFont(source.defaultFont());
    doc->setDefaultTextOption(source.defaultTextOption());
    doc->setUseDesignMetrics(source.useDesignMetrics());
    doc->setIndentWidth(source.indentWidth());
    QTextCursor cursor(doc);
    // One change: the layout would lay the copy out again after each cell.
    cursor.beginEditBlock();
    bool intoCurrent = true; // the document's first block, and the one a table leaves after it
    // Counts nested frames and items before `first` too, so that both bounds mean positions in the
    // source.
    int item = 0;
    for (auto it = source.rootFrame()->begin(); !it.atEnd() && item < end; ++it, ++item) {
        if (item < first)
            continue;
        // A page break before the first item would leave the copy's first page empty.
        const bool leading = item == first && first > 0;
        if (QTextFrame *frame = it.currentFrame()) {
            if (const auto *table = qobject_cast<QTextTable *>(frame)) {
                QTextTable *copy = write(cursor, *table);
                if (leading) {
                    // The writer may put several tables in place of one; the break is lifted from
                    // the first, which it returns and which must not be null.
                    QTextTableFormat format = copy->format();
                    format.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
                    copy->setFormat(format);
                }
                intoCurrent = true;
            }
            continue;
        }
        // Paragraph, table, paragraph needs no new block: the first fills the document's own, the
        // second the one behind the table. Two paragraphs in a row need one.
        if (!intoCurrent)
            cursor.insertBlock();
        copyBlock(cursor, it.currentBlock(), merged);
        if (leading) {
            QTextBlockFormat format = cursor.blockFormat();
            format.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
            cursor.setBlockFormat(format);
        }
        intoCurrent = false;
    }
    cursor.endEditBlock();
}

} // namespace ReportRowRules
