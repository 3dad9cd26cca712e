#include "TableRowSpans.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>
#include <cmath>

namespace report::output {

namespace {

// Where the layout puts the layouts of a cell's own paragraphs: their place is their layout's
// position moved by the cell's, the same for all of them. The toolkit works it out again for
// every paragraph, through the table's borders, at a cost that grows with the table.
class CellOrigin {
public:
    explicit CellOrigin(const QTextDocument &document) : m_document(document) {}

    // Where the lines of `block`, one of the cell's own paragraphs with lines, are measured from.
    double of(const QTextBlock &block) {
        const QTextLayout *layout = block.layout();
        if (!m_known || !block.isVisible()) {
            const QRectF box = m_document.documentLayout()->blockBoundingRect(block);
            if (!block.isVisible())
                return box.top() - layout->boundingRect().top();
            m_shift = box.top() - layout->position().y();
            m_known = true;
        }
        return layout->position().y() + m_shift - layout->boundingRect().top();
    }

private:
    const QTextDocument &m_document;
    double m_shift = 0;
    bool m_known = false;
};

// Adds the lines [from, to) of `block` (all of them by default), the block's layout at `origin`.
void addLinesAt(const QTextBlock &block, double origin, double pageHeight, RowSpan &span,
                int from = 0, int to = -1) {
    const QTextLayout *layout = block.layout();
    for (int i = from; i < (to < 0 ? layout->lineCount() : to); ++i) {
        const QTextLine line = layout->lineAt(i);
        const double top = origin + line.y();
        const double bottom = top + line.height();
        span.top = std::min(span.top, top);
        span.bottom = std::max(span.bottom, bottom);
        const int first = int(std::floor(top / pageHeight));
        const int last = int(std::floor(std::max(top, bottom - kPageEndSlack) / pageHeight));
        span.firstPage = span.valid ? std::min(span.firstPage, first) : first;
        span.lastPage = span.valid ? std::max(span.lastPage, last) : last;
        span.valid = true;
    }
}

void addLines(const QTextDocument &document, const QTextBlock &block, double pageHeight,
              RowSpan &span, int from = 0, int to = -1) {
    const QTextLayout *layout = block.layout();
    if (!layout || layout->lineCount() == 0)
        return;
    const QRectF box = document.documentLayout()->blockBoundingRect(block);
    addLinesAt(block, box.top() - layout->boundingRect().top(), pageHeight, span, from, to);
}

void addFrame(const QTextDocument &document, QTextFrame *frame, double pageHeight, RowSpan &span) {
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (QTextFrame *child = it.currentFrame())
            addFrame(document, child, pageHeight, span);
        else
            addLines(document, it.currentBlock(), pageHeight, span);
    }
}

} // namespace

namespace {

// The span that `add` makes of the cells that start in row `r`; none for a row of cells spanning
// several rows, or where `add` says false.
template <typename Add> RowSpan spanOfCells(const QTextTable &table, int r, const Add &add) {
    RowSpan span;
    for (int c = 0; c < table.columns(); ++c) {
        const QTextTableCell cell = table.cellAt(r, c);
        if (cell.rowSpan() > 1)
            return {};
        if (cell.column() == c && !add(cell, span))
            return {};
    }
    return span;
}

} // namespace

RowSpan rowSpan(const QTextDocument &document, const QTextTable &table, int r, double pageHeight) {
    return spanOfCells(table, r, [&](const QTextTableCell &cell, RowSpan &span) {
        CellOrigin origin(document);
        for (auto it = cell.begin(); !it.atEnd(); ++it) {
            const QTextBlock block = it.currentBlock();
            if (QTextFrame *child = it.currentFrame())
                addFrame(document, child, pageHeight, span);
            else if (block.layout() && block.layout()->lineCount() > 0)
                addLinesAt(block, origin.of(block), pageHeight, span);
        }
        return true;
    });
}

RowSpan rowEnds(const QTextDocument &document, const QTextTable &table, int r, double pageHeight) {
    bool frames = false;
    const RowSpan span = spanOfCells(table, r, [&](const QTextTableCell &cell, RowSpan &span) {
        auto last = cell.end();
        --last;
        if ((frames = cell.begin().currentFrame() || last.currentFrame()))
            return false;
        addLines(document, cell.begin().currentBlock(), pageHeight, span, 0, 1);
        const QTextBlock end = last.currentBlock();
        if (end.layout())
            addLines(document, end, pageHeight, span, end.layout()->lineCount() - 1);
        return true;
    });
    return frames ? rowSpan(document, table, r, pageHeight) : span;
}

void copyTableCell(QTextTable &to, int toRow, const QTextTable &from, int fromRow, int c) {
    const QTextTableCell cell = from.cellAt(fromRow, c);
    if (cell.row() != fromRow || cell.column() != c)
        return;
    QTextTableCell target = to.cellAt(toRow, c);
    target.setFormat(cell.format());
    QTextCursor text(from.document());
    text.setPosition(cell.firstPosition());
    text.setPosition(cell.lastPosition(), QTextCursor::KeepAnchor);
    QTextCursor in = target.firstCursorPosition();
    in.setBlockFormat(from.document()->findBlock(cell.firstPosition()).blockFormat());
    in.insertFragment(text.selection());
    if (cell.rowSpan() > 1 || cell.columnSpan() > 1)
        to.mergeCells(toRow, c, cell.rowSpan(), cell.columnSpan());
}

} // namespace report::output
