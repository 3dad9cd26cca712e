#pragma once
// Lays a report document out on A4 pages and paints each page with its decorations. Print,
// preview and PDF all draw through this one object, so they agree page for page.
//
// Coordinates are canvas units of 1/600 inch (24 units per millimetre, as the decoration
// offsets are given); the document is laid out at that resolution too, on a larger body drawn
// smaller where a table is wider than the page (WideTables).

#include "ReportOutputTypes.h"
#include "WideTables.h"

#include <QPageLayout>
#include <QRectF>

#include <memory>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QTextDocument;

namespace report::output {

class ReportPaginator {
public:
    static constexpr double kUnitsPerInch = 600.0;

    ReportPaginator(const QTextDocument &document, ReportPageSettings settings);
    ~ReportPaginator();
    ReportPaginator(const ReportPaginator &) = delete;
    ReportPaginator &operator=(const ReportPaginator &) = delete;

    // How the pages of this orientation lay out each of `document`'s tables (pageTables,
    // WideTables.h), and how wide their body is.
    static PageTables pageTables(const QTextDocument &document, int orientation);

    int pageCount() const;
    // Whether the pages are laid out by rows (LongTablePages), and else why not.
    bool laidOutByRows() const { return m_rows != nullptr; }
    QString whyNotByRows() const { return m_whyNotRows; }
    const ReportPageSettings &settings() const { return m_settings; }
    QSizeF paperSize() const { return m_paper; }
    // L, T, R, B of the page decorations.
    QRectF printArea() const { return m_printArea; }
    QRectF bodyArea() const { return m_body; }
    QPageLayout pageLayout() const;

    // "第1页/共3页" or "Page:1/3".
    QString pageText(int pageNo) const;
    // "生成时间:2024-05-01 10:00" and its bulletin and English forms.
    QString timeStampText() const;

    // Paints page `pageNo` (1-based) with the painter already mapped to canvas units.
    void paintPage(QPainter &painter, int pageNo) const;

    // The body's bounds as a dotted frame, drawn on preview pages only (never printed).
    void paintMarginGuides(QPainter &painter) const;

    // Sets the device's page layout and paints every page onto it. False when nothing could be
    // painted.
    enum class Guides { None, Margins };
    bool render(QPagedPaintDevice &device, Guides guides = Guides::None) const;

private:
    void paintDecorations(QPainter &painter, int pageNo) const;
    void paintTitle(QPainter &painter) const;
    void paintNoteBox(QPainter &painter, double extra) const;

    ReportPageSettings m_settings;
    QSizeF m_paper;
    QRectF m_printArea;
    QRectF m_body;
    double m_headerTop = 0;
    double m_scale = 1; // of the body: below 1 where a table is wider than the page
    std::unique_ptr<QTextDocument> m_document;       // the toolkit's road; null on the rows road
    std::unique_ptr<class TablePagePieces> m_pieces; // what draws its pages inside long tables
    std::unique_ptr<QTextDocument> m_header;
    std::unique_ptr<QTextDocument> m_rowsSource; // what the rows road draws from
    std::unique_ptr<class LongTablePages> m_rows;
    QString m_whyNotRows;
};

} // namespace report::output
