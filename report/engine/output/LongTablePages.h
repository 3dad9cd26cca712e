#pragma once
// The pages of a document of long report tables between text lines, laid out and drawn in time
// proportional to the rows: the toolkit's own layout of such a table costs more per row the
// longer the table is.
//
// The document's flow is cut at its page breaks into parts that each start at the top of a page
// (a register's sections, the parts of a wide table split into whole columns). The toolkit still
// decides every rule: a probe of the whole document, every table cut to its first rows, is laid
// out by it with its rows kept whole at the page ends (TableRowBreaks); it shows where each part
// starts, its text lines and its short tables, which are drawn as it laid them out. The rows of a
// long table follow the rules of its shape (LongTableRows), measured once for every shape and
// checked against a probe of its longest table; the lines after it keep their distances from its
// end, and the next part starts on the page after. Any document or row these rules do not cover
// is refused, and the caller lays that document out the toolkit's way.

#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

class QPaintDevice;
class QPainter;
class QTextDocument;

namespace report::output {

class LongTablePages {
public:
    // Null when the document's tables hold fewer than `minRows` data rows, which the toolkit
    // lays out quickly; null with the reason when the document is not such a one, or when the
    // measured rules do not reproduce the probes. The pages draw from `document`, which must
    // outlive them.
    static std::unique_ptr<LongTablePages> build(const QTextDocument &document, QSizeF body,
                                                 QPaintDevice *device, int minRows,
                                                 QString *whyNot = nullptr);
    ~LongTablePages();

    int pageCount() const { return m_pageCount; }
    // Draws the body of page `pageNo` (1-based); the painter's origin is the body's top left.
    void paintPage(QPainter &painter, int pageNo) const;

    struct Model;

private:
    LongTablePages();
    std::unique_ptr<Model> m;
    int m_pageCount = 0;
};

} // namespace report::output
