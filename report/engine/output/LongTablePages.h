#pragma once
// The pages of a document that is one long report table between text lines, laid out and drawn
// in time proportional to the rows: the toolkit's own layout of such a table costs more per row
// the longer the table is.
//
// The toolkit still decides every rule: a probe document holding the text lines and the table's
// first rows is laid out by it, with its rows kept whole at the page ends (TableRowBreaks), and
// the row heights, column positions, page breaks and the lines after the table are measured
// there. The remaining rows, of any mix of heights, follow the measured rules, which the probe
// itself is checked against; a decision too close to call past the probe keeps the row whole on
// the next page. Any document or row these rules do not cover (a row that no page holds) is
// refused, and the caller lays that document out the toolkit's way.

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
    // Null (with the reason) when the document is not such a table of at least `minRows` data
    // rows, or when the measured rules do not reproduce the probe. The pages draw from
    // `document`, which must outlive them.
    static std::unique_ptr<LongTablePages> build(const QTextDocument &document, QSizeF body,
                                                 QPaintDevice *device, int minRows,
                                                 QString *whyNot = nullptr);
    ~LongTablePages();

    int pageCount() const { return m_pageCount; }
    // Draws the body of page `pageNo` (1-based); the painter's origin is the body's top left.
    void paintPage(QPainter &painter, int pageNo) const;

    struct Row;
    struct Model;

private:
    LongTablePages();
    std::unique_ptr<Model> m;
    int m_pageCount = 0;
};

} // namespace report::output
