#include "TablePagePieces.h"

#include "DocumentImages.h"
#include "TableRowSpans.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QLoggingCategory>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

Q_LOGGING_CATEGORY(lcTablePieces, "arena.report.pages")

namespace report::output {

namespace {

constexpr int kPagesAPiece = 8; // pages a copy draws, at most, where the table lets it start so
// A table of fewer pages is drawn whole: going over its pages costs less than laying a copy out.
constexpr int kLeastPages = 3 * kPagesAPiece;
constexpr double kSame = 1e-6; // of a layout unit: a copy's text stands where the document's does
constexpr double kPastPageEnd = 2; // how far the row before a copy's rows reaches past a page end
// Above a copy's table, in layout units: past what the toolkit takes off a paragraph before a
// table.
constexpr double kLeastLead = 16;

// Format lengths per layout unit.
double formatUnitsPerPixel(const QTextDocument &document) {
    return 96.0 / document.documentLayout()->paintDevice()->logicalDpiY();
}

// The toolkit cuts lengths down to 64ths: one asked for a hair more is taken as it is.
constexpr double kHair = 1e-9;

// A paragraph of one line no height.
QTextBlockFormat noLine() {
    QTextBlockFormat format;
    format.setLineHeight(0, QTextBlockFormat::FixedHeight);
    return format;
}

// An empty cell whose bottom edge is `room` below its top.
void makeRoom(QTextTableCell cell, double room) {
    QTextTableCellFormat format = cell.format().toTableCellFormat();
    format.setTopPadding(0);
    format.setBottomPadding(room);
    format.setVerticalAlignment(QTextCharFormat::AlignTop);
    cell.setFormat(format);
    cell.firstCursorPosition().setBlockFormat(noLine());
}

// An empty document laid out as `document` is.
std::unique_ptr<QTextDocument> emptyCopy(const QTextDocument &document) {
    auto copy = std::make_unique<QTextDocument>();
    copy->setUndoRedoEnabled(false);
    copy->documentLayout()->setPaintDevice(document.documentLayout()->paintDevice());
    copy->setDefaultFont(document.defaultFont());
    copy->setDefaultTextOption(document.defaultTextOption());
    copy->setUseDesignMetrics(document.useDesignMetrics());
    copy->setIndentWidth(document.indentWidth());
    copy->setDocumentMargin(document.documentMargin());
    copy->rootFrame()->setFrameFormat(document.rootFrame()->frameFormat());
    copy->setTextWidth(document.textWidth());
    copy->setPageSize(document.pageSize());
    return copy;
}

QTextTable *firstTable(const QTextDocument &document) {
    const QList<QTextFrame *> frames = document.rootFrame()->childFrames();
    return frames.isEmpty() ? nullptr : qobject_cast<QTextTable *>(frames.front());
}

// Where the layout has the first table of `document`: its first cell's place.
double tableTop(const QTextDocument &document) {
    QTextTable *table = firstTable(document);
    return table ? document.documentLayout()->frameBoundingRect(table).top() : 0;
}

// The place of a cell's paragraph or frame.
QRectF placeOf(QAbstractTextDocumentLayout &layout, const QTextFrame::iterator &it) {
    return it.currentFrame() ? layout.frameBoundingRect(it.currentFrame())
                             : layout.blockBoundingRect(it.currentBlock());
}

bool samePlace(QRectF a, const QRectF &b) {
    return std::abs(a.left() - b.left()) <= kSame && std::abs(a.top() - b.top()) <= kSame &&
           std::abs(a.width() - b.width()) <= kSame && std::abs(a.height() - b.height()) <= kSame;
}

// Whether two laid-out cells, `shift` apart, hold paragraphs of as many lines, the first and the
// last at the same places: what lies between follows from them.
bool sameCell(QAbstractTextDocumentLayout &la, const QTextTableCell &a,
              QAbstractTextDocumentLayout &lb, const QTextTableCell &b, double shift) {
    auto i = a.begin(), j = b.begin();
    if (!samePlace(placeOf(la, i).translated(0, -shift), placeOf(lb, j)))
        return false;
    auto lastI = i, lastJ = j;
    for (; !i.atEnd() && !j.atEnd(); ++i, ++j) {
        if (bool(i.currentFrame()) != bool(j.currentFrame()))
            return false;
        const QTextLayout *p = i.currentBlock().layout(), *q = j.currentBlock().layout();
        if (!i.currentFrame() && (!p || !q || p->lineCount() != q->lineCount()))
            return false;
        lastI = i, lastJ = j;
    }
    return i.atEnd() && j.atEnd() &&
           samePlace(placeOf(la, lastI).translated(0, -shift), placeOf(lb, lastJ));
}

// The pages strictly between `firstPage` and `lastPage` that a row starts on below the heading,
// each with that row: there it stands at the top of the page's rows whatever stands before it.
std::map<int, int> pageStarts(const std::vector<RowSpan> &spans, int heading, int firstPage,
                              int lastPage) {
    std::map<int, int> starts;
    for (size_t r = size_t(heading) + 1; r < spans.size(); ++r) {
        const RowSpan &a = spans[r - 1], &b = spans[r];
        if (a.valid && b.valid && a.lastPage < b.firstPage && b.firstPage > firstPage &&
            b.firstPage < lastPage)
            starts.emplace(b.firstPage, int(r));
    }
    return starts;
}

// Of the rows before each row, how many have cells that the toolkit draws over a page end (merged
// over several rows, or of lines on two pages): it clips those at page ends of the page height as
// given, not as it lays the pages out, which a copy's pages do not repeat. The document draws the
// pages around them.
std::vector<int> rowsOverPageEnds(const std::vector<RowSpan> &spans, int heading) {
    std::vector<int> over(spans.size() + 1, 0);
    for (size_t r = 0; r < spans.size(); ++r) {
        const bool across =
            int(r) >= heading && (!spans[r].valid || spans[r].firstPage != spans[r].lastPage);
        over[r + 1] = over[r] + (across ? 1 : 0);
    }
    return over;
}

} // namespace

TablePagePieces::TablePagePieces(const QTextDocument &document, double pageHeight)
    : m_document(document), m_pageHeight(pageHeight) {
    if (!(pageHeight > 0) || !document.documentLayout()->paintDevice())
        return;
    // Whole pages apart in 64ths: a copy's pages stand whole units from the document's.
    const int sixtyFourths = int(std::lround(pageHeight * 64)) % 64;
    m_period = sixtyFourths == 0 ? 1 : 64 / std::gcd(sixtyFourths, 64);
    for (QTextFrame *child : document.rootFrame()->childFrames())
        if (const auto *table = qobject_cast<const QTextTable *>(child)) {
            m_tables.push_back({table});
            addPieces(m_tables.size() - 1);
        }
}

TablePagePieces::~TablePagePieces() = default;

// Pieces of the pages inside the table, each starting on a page that a row starts on, of up to
// kPagesAPiece pages where the rows let them.
void TablePagePieces::addPieces(size_t index) {
    const QTextTable &table = *m_tables[index].table;
    const int heading = table.format().headerRowCount(), rows = table.rows();
    if (heading <= 0 || heading >= rows - 1)
        return;
    QAbstractTextDocumentLayout &layout = *m_document.documentLayout();
    const QRectF box = layout.frameBoundingRect(const_cast<QTextTable *>(&table));
    const int firstPage = int(box.top() / m_pageHeight),
              lastPage = int(box.bottom() / m_pageHeight);
    if (lastPage - firstPage < kLeastPages)
        return;
    std::vector<RowSpan> spans;
    spans.resize(size_t(rows));
    for (int r = heading; r < rows; ++r)
        spans[size_t(r)] = rowEnds(m_document, table, r, m_pageHeight);
    const std::map<int, int> starts = pageStarts(spans, heading, firstPage, lastPage);
    const std::vector<int> over = rowsOverPageEnds(spans, heading);
    // The first row that starts past `page`, from `from` on; the last row when none does.
    const auto rowAfter = [&](int from, int page) {
        for (int r = from; r < rows; ++r)
            if (spans[size_t(r)].valid && spans[size_t(r)].firstPage > page)
                return r;
        return rows - 1;
    };
    for (auto at = starts.begin(); at != starts.end();) {
        auto next = std::prev(starts.upper_bound(at->first + kPagesAPiece));
        if (next == at)
            next = std::next(at); // none within: the next, however far
        const int last = next == starts.end() ? lastPage - 1 : next->first;
        const int lastRow = rowAfter(at->second, last);
        if (last > at->first && over[size_t(lastRow) + 1] == over[size_t(at->second)])
            m_pieces.push_back(
                {index, at->first, last, at->second, lastRow, (at->first - 1) % m_period});
        at = next;
    }
}

int TablePagePieces::piecePages() const {
    int pages = 0;
    for (const Piece &piece : m_pieces)
        pages += piece.last - piece.before;
    return pages;
}

QTextDocument *TablePagePieces::documentFor(int page, int *firstPage) const {
    const auto it = std::lower_bound(m_pieces.begin(), m_pieces.end(), page,
                                     [](const Piece &piece, int p) { return piece.last < p; });
    if (it == m_pieces.end() || it->before >= page)
        return nullptr;
    const int index = int(it - m_pieces.begin());
    if (index != m_copied) {
        m_copy.reset();
        m_copy = laidOut(*it);
        m_copied = index;
    }
    *firstPage = it->before - 1 - it->blank;
    return m_copy.get();
}

// The copy of `piece`, laid out; none where its rows do not stand as the document's. The first
// copy of a table shows where the copies' table has its first cell and the row below its heading,
// and so how far down to put the table and how tall to make that row.
std::unique_ptr<QTextDocument> TablePagePieces::laidOut(const Piece &piece) const {
    Table &table = m_tables[piece.table];
    if (table.fails)
        return nullptr;
    const double top =
        m_document.documentLayout()->frameBoundingRect(const_cast<QTextTable *>(table.table)).top();
    const double pageTop = piece.blank * m_pageHeight; // of the copy's table
    if (table.room < 0) {
        const std::unique_ptr<QTextDocument> probe = copyOf(piece, 0, kLeastLead);
        table.firstCell = tableTop(*probe) - pageTop;
        const QTextTable &copied = *firstTable(*probe);
        const QTextTableCell below = copied.cellAt(copied.format().headerRowCount(), 0);
        const QRectF at = probe->documentLayout()->blockBoundingRect(below.begin().currentBlock());
        table.room = std::max(pageTop + m_pageHeight + kPastPageEnd - at.top(), 0.0) *
                     formatUnitsPerPixel(*probe);
    }
    const double past = top - (pageTop + table.firstCell);
    std::unique_ptr<QTextDocument> copy =
        copyOf(piece, table.room, kLeastLead + past - std::floor(past));
    const double apart = top - tableTop(*copy);
    if (apart == std::floor(apart) && standsAsDocument(*copy, piece))
        return copy;
    qCInfo(lcTablePieces, "pages %d to %d drawn from the whole table: a copy stood elsewhere",
           piece.before + 2, piece.last + 1);
    table.fails = true;
    return nullptr;
}

// After `piece.blank` empty pages, the heading, a row `room` tall that reaches past the end of its
// page, the rows of the piece and the table's last row, in a document laid out as the pages'
// document is: the piece's rows start on the next page, below the heading repeated there, and the
// copy's pages stand whole units from the document's. The empty paragraph before the table puts
// it `lead` down (less what the toolkit takes off): the toolkit draws a table's rows from its place
// rounded to whole units, so the copy's table stands as far past a whole unit as the document's.
std::unique_ptr<QTextDocument> TablePagePieces::copyOf(const Piece &piece, double room,
                                                       double lead) const {
    const QTextTable &table = *m_tables[piece.table].table;
    std::unique_ptr<QTextDocument> copy = emptyCopy(m_document);
    QTextCursor cursor(copy.get());
    cursor.beginEditBlock(); // laid out once it is written
    QTextBlockFormat before;
    before.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    for (int page = 1; page < piece.blank; ++page) {
        cursor.setBlockFormat(before);
        cursor.insertBlock();
    }
    QTextTableFormat format = table.format();
    format.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
    const int heading = format.headerRowCount(), columns = table.columns();
    const bool withLast = piece.lastRow < table.rows() - 1;
    const int rows = heading + 1 + piece.lastRow - piece.firstRow + 1;
    QTextTable &to = *cursor.insertTable(rows + (withLast ? 1 : 0), columns, format);
    QTextBlockFormat above = piece.blank > 0 ? before : QTextBlockFormat();
    above.setTopMargin(lead + kHair);
    QTextCursor(copy->findBlock(to.firstPosition() - 1)).setBlockFormat(above);
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < heading; ++r)
            copyTableCell(to, r, table, r, c);
        makeRoom(to.cellAt(heading, c), room);
        for (int r = piece.firstRow; r <= piece.lastRow; ++r)
            copyTableCell(to, heading + 1 + r - piece.firstRow, table, r, c);
        if (withLast)
            copyTableCell(to, rows, table, table.rows() - 1, c);
    }
    for (const QString &name : documentImageNames(*copy)) {
        const QImage picture = documentImage(m_document, name);
        if (!picture.isNull())
            copy->addResource(QTextDocument::ImageResource, QUrl(name), picture);
    }
    cursor.endEditBlock();
    copy->pageCount(); // lays it out
    return copy;
}

// Whether every paragraph of the piece's rows stands in the copy where it stands in the document,
// on the copy's pages from the piece's first on.
bool TablePagePieces::standsAsDocument(const QTextDocument &copy, const Piece &piece) const {
    const QTextTable &table = *m_tables[piece.table].table;
    const QTextTable *copied = firstTable(copy);
    if (!copied)
        return false;
    const int heading = table.format().headerRowCount();
    const double shift = (piece.before - 1 - piece.blank) * m_pageHeight;
    QAbstractTextDocumentLayout &own = *m_document.documentLayout(), &its = *copy.documentLayout();
    for (int r = piece.firstRow; r <= piece.lastRow; ++r)
        for (int c = 0; c < table.columns(); ++c) {
            const QTextTableCell cell = table.cellAt(r, c);
            const QTextTableCell copiedCell = copied->cellAt(heading + 1 + r - piece.firstRow, c);
            if (cell.row() == r && cell.column() == c &&
                !sameCell(own, cell, its, copiedCell, shift))
                return false;
        }
    return true;
}

} // namespace report::output
