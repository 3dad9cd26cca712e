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

void addLines(const QTextDocument &document, const QTextBlock &block, double pageHeight,
              RowSpan &span) {
    const QTextLayout *layout = block.layout();
    if (!layout || layout->lineCount() == 0)
        return;
    const QRectF box = document.documentLayout()->blockBoundingRect(block);
    const double origin = box.top() - layout->boundingRect().top();
    for (int i = 0; i < layout->lineCount(); ++i) {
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

void addFrame(const QTextDocument &document, QTextFrame *frame, double pageHeight, RowSpan &span) {
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (QTextFrame *child = it.currentFrame())
            addFrame(document, child, pageHeight, span);
        else
            addLines(document, it.currentBlock(), pageHeight, span);
    }
}

} // namespace

RowSpan rowSpan(const QTextDocument &document, const QTextTable &table, int r, double pageHeight) {
    RowSpan span;
    for (int c = 0; c < table.columns(); ++c) {
        const QTextTableCell cell = table.cellAt(r, c);
        if (cell.rowSpan() > 1)
            return {};
        if (cell.column() != c)
            continue;
        for (auto it = cell.begin(); !it.atEnd(); ++it) {
            if (QTextFrame *child = it.currentFrame())
                addFrame(document, child, pageHeight, span);
            else
                addLines(document, it.currentBlock(), pageHeight, span);
        }
    }
    return span;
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
