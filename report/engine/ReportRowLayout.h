#pragma once
// The report editor's layout of documents with long tables. The toolkit's own layout handles a
// table as one piece, at a cost per row that grows with the table, so a long table froze the
// editor for as long as its whole layout took. This layout lays the rows out one by one: the
// visible ones at once, the others a slice at a time from a timer while the editor stays
// responsive, the document growing as its rows get ready.
//
// The toolkit still decides every rule: it lays out a copy of the document whose tables are cut
// to their first rows; everything outside the cut rows stays where it put it, and the rows follow
// its paragraph rules, checked on the rows of the copy. A document the rules do not cover
// (pictures, nested frames, merged cells, cell borders of their own, columns sized by their
// content) is refused: the editor then lays it out the toolkit's way.

#include <QAbstractTextDocumentLayout>
#include <QString>

#include <memory>

class ReportRowLayout : public QAbstractTextDocumentLayout {
    Q_OBJECT
public:
    explicit ReportRowLayout(QTextDocument *document);
    ~ReportRowLayout() override;

    // The rows of the document's tables, which make it worth this layout.
    static int tableRows(const QTextDocument &document);

    void draw(QPainter *painter, const PaintContext &context) override;
    int hitTest(const QPointF &point, Qt::HitTestAccuracy accuracy) const override;
    int pageCount() const override;
    QSizeF documentSize() const override;
    QRectF frameBoundingRect(QTextFrame *frame) const override;
    QRectF blockBoundingRect(const QTextBlock &block) const override;

    // Every row is laid out (trivially so while the document has no width to be laid out at).
    bool isComplete() const;
    // Lays out every remaining row now.
    void completeNow();
    bool isRefused() const;
    QString whyRefused() const;

Q_SIGNALS:
    void completed();
    // The rules do not cover the document (any more); the owner puts the toolkit's layout in
    // place. Until then this layout draws nothing.
    void refused(const QString &why);

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;
    void timerEvent(QTimerEvent *event) override;

private:
    struct Model;
    std::unique_ptr<Model> m;
};
