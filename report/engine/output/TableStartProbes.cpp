#include "TableStartProbes.h"

#include "TableRowSpans.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QSizeF>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <optional>
#include <vector>

namespace report::output {

namespace {

// All that a probe copies of a table and its document: what two tables alike agree on.
struct Shape {
    const QPaintDevice *device = nullptr;
    QFont font;
    double margin = 0, textWidth = 0;
    QSizeF page;
    QTextTableFormat format;
    int columns = 0, heading = 0;
    std::vector<int> spans;           // of the heading's cells
    QStringList texts;                // of the heading's fragments, paragraph by paragraph
    std::vector<QTextFormat> formats; // the heading's cells', paragraphs' and fragments', then the
                                      // first row's cells' and first paragraphs'
    bool operator==(const Shape &) const = default;
};

// The format as the layout reads it: without the report's own properties (a query table's
// record among them), which differ between tables alike.
template <typename Format> Format laidOut(Format format) {
    for (const int property : format.properties().keys())
        if (property >= QTextFormat::UserProperty)
            format.clearProperty(property);
    return format;
}

// None where a heading cell holds more than paragraphs (a frame or a table), which the key
// would not tell apart.
std::optional<Shape> shapeOf(const QTextDocument &document, const QTextTable &table, int heading) {
    Shape s{document.documentLayout()->paintDevice(),
            document.defaultFont(),
            document.documentMargin(),
            document.textWidth(),
            document.pageSize(),
            laidOut(table.format()),
            table.columns(),
            heading,
            {},
            {},
            {}};
    for (int r = 0; r < heading; ++r)
        for (int c = 0; c < table.columns(); ++c) {
            const QTextTableCell cell = table.cellAt(r, c);
            if (cell.row() != r || cell.column() != c)
                continue;
            s.spans.insert(s.spans.end(), {cell.rowSpan(), cell.columnSpan()});
            s.formats.push_back(laidOut(cell.format()));
            for (auto it = cell.begin(); !it.atEnd(); ++it) {
                if (it.currentFrame())
                    return std::nullopt;
                const QTextBlock block = it.currentBlock();
                s.formats.insert(s.formats.end(),
                                 {laidOut(block.blockFormat()), laidOut(block.charFormat())});
                s.texts.append(QString());
                for (auto f = block.begin(); !f.atEnd(); ++f) {
                    s.texts.append(f.fragment().text());
                    s.formats.push_back(laidOut(f.fragment().charFormat()));
                }
            }
        }
    for (int c = 0; c < table.columns(); ++c) {
        const QTextTableCell cell = table.cellAt(heading, c);
        const QTextBlock block = document.findBlock(cell.firstPosition());
        s.formats.insert(s.formats.end(), {laidOut(cell.format()), laidOut(block.blockFormat()),
                                           laidOut(block.charFormat())});
    }
    return s;
}

// Row `r` of the probe in the formats of the table's row `source`, its cells holding one line.
void fillProbeRow(QTextTable &probe, int r, const QTextTable &table, int source) {
    for (int c = 0; c < table.columns(); ++c) {
        const QTextTableCell from = table.cellAt(source, c);
        QTextTableCell to = probe.cellAt(r, c);
        to.setFormat(from.format());
        QTextCursor in = to.firstCursorPosition();
        const QTextBlock block = table.document()->findBlock(from.firstPosition());
        in.setBlockFormat(block.blockFormat());
        in.insertText(QStringLiteral("0"), block.charFormat());
    }
}

// A copy of the table's heading over rows of one line each, in its formats and on its pages,
// enough of them to go on over a page end: where the second page's first row stands below the
// heading the page repeats.
double probePageTop(const QTextDocument &document, const QTextTable &table, int heading) {
    const double pageHeight = document.pageSize().height();
    QTextDocument doc;
    doc.documentLayout()->setPaintDevice(document.documentLayout()->paintDevice());
    doc.setDefaultFont(document.defaultFont());
    doc.setDocumentMargin(document.documentMargin());
    doc.setTextWidth(document.textWidth());
    doc.setPageSize(document.pageSize());
    QTextCursor cursor(&doc);
    cursor.beginEditBlock(); // laid out once it is written
    QTextTableFormat format = table.format();
    format.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
    QTextTable &copy = *cursor.insertTable(heading + 64, table.columns(), format);
    for (int r = 0; r < heading; ++r)
        for (int c = 0; c < table.columns(); ++c)
            copyTableCell(copy, r, table, r, c);
    // Rows of one line each, to a second page at least.
    for (int from = heading, more = 64; more <= 4096; more *= 4) {
        for (int r = from; r < copy.rows(); ++r)
            fillProbeRow(copy, r, table, heading);
        cursor.endEditBlock();
        if (doc.pageCount() > 1)
            break;
        cursor.beginEditBlock();
        from = copy.rows();
        copy.appendRows(more * 3);
    }
    RowSpan before;
    for (int r = heading; r < copy.rows(); ++r) {
        const RowSpan span = rowSpan(doc, copy, r, pageHeight);
        if (!span.valid)
            return -1;
        if (r > heading && before.lastPage < span.firstPage)
            return span.top - span.firstPage * pageHeight;
        before = span;
    }
    return -1;
}

} // namespace

struct TableStartProbes::Shapes {
    std::vector<std::pair<Shape, double>> probed;
};

TableStartProbes::TableStartProbes() : m(std::make_unique<Shapes>()) {}
TableStartProbes::~TableStartProbes() = default;

double TableStartProbes::pageTop(const QTextDocument &document, const QTextTable &table,
                                 int heading) {
    std::optional<Shape> shape = shapeOf(document, table, heading);
    if (!shape)
        return probePageTop(document, table, heading);
    for (const auto &[known, top] : m->probed)
        if (known == *shape)
            return top;
    const double top = probePageTop(document, table, heading);
    m->probed.emplace_back(std::move(*shape), top);
    return top;
}

} // namespace report::output
