#include "ReportPaginator.h"

#include "FreedMemory.h"
#include "LongTablePages.h"
#include "ReportFonts.h"
#include "ReportRowRules.h"
#include "TablePagePieces.h"
#include "TableRowBreaks.h"
#include "WideTables.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QImage>
#include <QLoggingCategory>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>
#include <QTextFormat>
#include <QTextLayout>

#include <algorithm>

Q_LOGGING_CATEGORY(lcReportPages, "arena.report.pages")

namespace report::output {

namespace {

constexpr double kUnitsPerMm = ReportPaginator::kUnitsPerInch / 25.4;
constexpr double kHeaderFromEdgeMm = 4;
constexpr double kEdge = 0.01; // of a page, in canvas units: what only touches it is beyond it

// Documents are laid out against a device of the canvas resolution, whatever the screen is, so
// that every output gets the same line and page breaks.
QPaintDevice *layoutDevice() {
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dpm = qRound(ReportPaginator::kUnitsPerInch / 0.0254);
        image.setDotsPerMeterX(dpm);
        image.setDotsPerMeterY(dpm);
        return image;
    }();
    return &device;
}

// The CJK fonts' shaping puts other glyphs in for the digits of a Latin run ("A1", "HTTP 503"),
// and the PDF writer maps only the glyphs of the fonts' character tables back to text, so copied
// and searched text lost those digits. Unshaped, the pages draw the character tables' glyphs:
// numbers standing alone (most cells) and Chinese text keep their glyphs and widths.
constexpr QFont::StyleStrategy kUnshaped = QFont::PreferNoShaping;

QTextCharFormat unshaped() {
    QTextCharFormat format;
    format.setFontStyleStrategy(kUnshaped);
    return format;
}

// Laid out once, on pages of `page` (of height -1: one page as tall as the text). The toolkit
// lays a document out again whenever its page size is set.
std::unique_ptr<QTextDocument> layoutCopy(std::unique_ptr<QTextDocument> copy, QSizeF page) {
    copy->documentLayout()->setPaintDevice(layoutDevice());
    copy->setDocumentMargin(0);
    copy->setPageSize(page);
    return copy;
}

QFont pageFont(int language, double points, bool bold = false) {
    QFont font(pageFontFamily(language));
    font.setPixelSize(qRound(points * ReportPaginator::kUnitsPerInch / 72.0));
    font.setBold(bold);
    font.setStyleStrategy(kUnshaped);
    return font;
}

// Text positions are top-left corners, as the decoration offsets are given.
void textOut(QPainter &painter, double x, double y, const QString &text) {
    const QFontMetricsF metrics(painter.font(), layoutDevice());
    painter.drawText(QPointF(x, y + metrics.ascent()), text);
}

double textWidth(const QFont &font, const QString &text) {
    return QFontMetricsF(font, layoutDevice()).horizontalAdvance(text);
}

// The lines of `text` in `font` within `width`; a run without blanks breaks anywhere.
QStringList wrappedLines(const QString &text, const QFont &font, double width) {
    QTextLayout layout(text, font, layoutDevice());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        QString piece = text.mid(line.textStart(), line.textLength());
        while (piece.size() > 1 && piece.back().isSpace())
            piece.chop(1); // the blank a line breaks at takes no room at its right end
        lines << piece;
    }
    layout.endLayout();
    return lines;
}

constexpr double kTitlePoints = 10;
constexpr double kLeastTitlePoints = 4;

} // namespace

PageTables ReportPaginator::pageTables(const QTextDocument &document, int orientation) {
    installReportFontSubstitutes();
    const ReportPageSettings page;
    const double width = (orientation != 0 ? 297 : 210) - page.leftMarginMm - page.rightMarginMm;
    PageTables pages =
        report::output::pageTables(document, width * kUnitsPerMm, layoutDevice(), unshaped());
    pages.bodyPoints = width * 72 / 25.4;
    return pages;
}

ReportPaginator::ReportPaginator(const QTextDocument &document, ReportPageSettings settings)
    : m_settings(std::move(settings)) {
    giveBackFreedMemory(); // a long fill's parsed rows and built table, before the pages' copy
    installReportFontSubstitutes();
    const QSizeF a4(210 * kUnitsPerMm, 297 * kUnitsPerMm);
    m_paper = m_settings.orientation != 0 ? a4.transposed() : a4;
    m_printArea =
        QRectF(QPointF(m_settings.leftMarginMm * kUnitsPerMm, m_settings.topMarginMm * kUnitsPerMm),
               QPointF(m_paper.width() - m_settings.rightMarginMm * kUnitsPerMm,
                       m_paper.height() - m_settings.bottomMarginMm * kUnitsPerMm));
    m_body = m_printArea;
    m_headerTop = kHeaderFromEdgeMm * kUnitsPerMm;
    if (m_settings.bulletin && m_settings.headerDocument && !m_settings.headerDocument->isEmpty()) {
        m_header = layoutCopy(pageCopy(*m_settings.headerDocument, unshaped()),
                              QSizeF(m_body.width(), -1));
        const double headerBottom = m_headerTop + m_header->size().height();
        if (headerBottom > m_body.top())
            m_body.setTop(headerBottom);
    }
    // A table wider than the page is laid out on a larger page that is drawn smaller.
    PageCopy pages = fitWideTables(document, m_body.width(), layoutDevice(), unshaped());
    m_scale = m_body.width() / pages.width;
    const QSizeF room = m_body.size() / m_scale;
    m_rows = LongTablePages::build(*pages.document, room, layoutDevice(), m_settings.longTableRows,
                                   &m_whyNotRows);
    if (m_rows) {
        m_rowsSource = std::move(pages.document);
        return;
    }
    if (!m_whyNotRows.isEmpty())
        qCInfo(lcReportPages, "long table laid out by the toolkit: %s",
               qUtf8Printable(m_whyNotRows));
    m_document = layoutCopy(std::move(pages.document), room);
    keepTableRowsWhole(*m_document);
    m_pieces = std::make_unique<TablePagePieces>(
        *m_document, ReportRowRules::fixedLength(m_document->pageSize().height()));
}

ReportPaginator::~ReportPaginator() = default;

int ReportPaginator::pageCount() const {
    if (m_rows)
        return m_rows->pageCount();
    return m_document->isEmpty() ? 0 : m_document->pageCount();
}

QPageLayout ReportPaginator::pageLayout() const {
    return QPageLayout(QPageSize(QPageSize::A4),
                       m_settings.orientation != 0 ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

QString ReportPaginator::pageText(int pageNo) const {
    const int count = pageCount();
    if (m_settings.language == 0)
        return QStringLiteral("第%1页/共%2页").arg(pageNo).arg(count);
    return QStringLiteral("Page:%1/%2").arg(pageNo).arg(count);
}

QString ReportPaginator::timeStampText() const {
    static const char16_t *labels[2][2] = {{u"生成时间:", u"Saved:"}, {u"报表时间:", u"Created:"}};
    const QDateTime when =
        m_settings.timeStamp.isValid() ? m_settings.timeStamp : QDateTime::currentDateTime();
    return QString::fromUtf16(
               labels[m_settings.bulletin ? 1 : 0][m_settings.language != 0 ? 1 : 0]) +
           when.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

void ReportPaginator::paintPage(QPainter &painter, int pageNo) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_header) {
        painter.save();
        painter.translate(m_body.left(), m_headerTop);
        m_header->drawContents(&painter);
        painter.restore();
    }
    painter.save();
    painter.translate(m_body.left(), m_body.top());
    painter.scale(m_scale, m_scale);
    if (m_rows) {
        m_rows->paintPage(painter, pageNo);
    } else {
        // The layout keeps the page height in 64ths: pages start at its multiples, a little
        // above those of the height as given.
        const QSizeF room = m_document->pageSize();
        const double height = ReportRowRules::fixedLength(room.height());
        // A page inside a long table is drawn from a copy of a few of its pages (TablePagePieces).
        int first = 0;
        QTextDocument *pages = m_pieces->documentFor(pageNo - 1, &first);
        if (!pages) {
            pages = m_document.get();
            first = 0;
        }
        const QRectF pageRect(0, (pageNo - 1 - first) * height, room.width(), height);
        painter.translate(0, -pageRect.top());
        // The toolkit draws every line that meets the rectangle, one that only touches its edge
        // too: the first line of the next page, such as the title of a paper that starts there,
        // went into this page's text, clipped at its foot.
        pages->drawContents(&painter, pageRect.adjusted(0, kEdge, 0, -kEdge));
    }
    painter.restore();
    paintDecorations(painter, pageNo);
    painter.restore();
}

void ReportPaginator::paintDecorations(QPainter &painter, int pageNo) const {
    if (!m_settings.decorations)
        return;
    const double L = m_printArea.left(), T = m_printArea.top();
    const double R = m_printArea.right(), B = m_printArea.bottom();
    const int language = m_settings.language;
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::NoBrush);

    if (!m_settings.bulletin) {
        painter.drawLine(QPointF(L, T - 50), QPointF(R, T - 50));
        paintTitle(painter);
    }
    const double extra = m_settings.bulletin ? (m_settings.bottomMarginMm - 12) * 24.0 : 0.0;
    if (m_settings.bulletin && !m_settings.pageNote.isEmpty())
        paintNoteBox(painter, extra);

    const QFont footer = pageFont(language, 9);
    painter.setFont(footer);
    painter.drawLine(QPointF(L, B + extra + 50), QPointF(R, B + extra + 50));
    const QString stamp = timeStampText();
    if (!m_settings.bulletin) {
        if (!m_settings.logo.isNull())
            painter.drawImage(QPointF(L, B + 100), m_settings.logo);
        textOut(painter, L + 700, B + 100, stamp);
    } else {
        if (!m_settings.logo.isNull())
            painter.drawImage(QRectF(L, B + extra + 106, 480, 64), m_settings.logo);
        textOut(painter, L + 500, B + extra + 100, stamp);
    }
    const QString page = pageText(pageNo);
    textOut(painter, R - textWidth(footer, page), B + extra + 100, page);
}

void ReportPaginator::paintTitle(QPainter &painter) const {
    const QString &title = m_settings.title;
    const double L = m_printArea.left(), T = m_printArea.top(), R = m_printArea.right();
    const int language = m_settings.language;
    QFont font = pageFont(language, kTitlePoints);
    painter.setFont(font);
    if (textWidth(font, title) <= R - L) {
        // The layout's place for the title, raised as far as the report fonts' taller lines need
        // to clear the rule below it.
        const double lineHeight = QFontMetricsF(font, layoutDevice()).height();
        textOut(painter, R - textWidth(font, title), std::min(T - 140, T - 50 - lineHeight), title);
        return;
    }
    // Wider than the print area, the title wraps within it, right-aligned above the rule, and
    // gets smaller only as far as its lines need to stay below the header's distance from the
    // paper edge. It is never shortened.
    for (double points = kTitlePoints;; points -= 0.5) {
        font = pageFont(language, points);
        const QStringList lines = wrappedLines(title, font, R - L);
        const double lineHeight = QFontMetricsF(font, layoutDevice()).height();
        double top = T - 50 - lineHeight * double(lines.size());
        if (top < m_headerTop && points > kLeastTitlePoints)
            continue;
        painter.setFont(font);
        for (const QString &line : lines) {
            textOut(painter, R - textWidth(font, line), top, line);
            top += lineHeight;
        }
        return;
    }
}

void ReportPaginator::paintNoteBox(QPainter &painter, double extra) const {
    const double L = m_printArea.left(), R = m_printArea.right(), B = m_printArea.bottom();
    const int language = m_settings.language;
    painter.drawRect(QRectF(QPointF(L, B), QPointF(R, B + extra + 30)));
    painter.setFont(pageFont(language, 9, true));
    textOut(painter, L + 50, B + 20, QStringLiteral("注释："));
    QFont note = pageFont(language, 8);
    // Too wide at 8 points: one size smaller, never wrapped or clipped.
    if (textWidth(note, m_settings.pageNote) > R - 200)
        note = pageFont(language, 7);
    painter.setFont(note);
    textOut(painter, L + 150, B + 110, m_settings.pageNote);
}

void ReportPaginator::paintMarginGuides(QPainter &painter) const {
    painter.save();
    painter.setPen(QPen(Qt::gray, 0, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(m_body);
    painter.restore();
}

bool ReportPaginator::render(QPagedPaintDevice &device, Guides guides) const {
    if (auto *printer = dynamic_cast<QPrinter *>(&device))
        printer->setFullPage(true);
    const int pages = pageCount();
    if (pages == 0)
        return false;
    giveBackFreedMemory(); // what laying the rows out let go stays in memory beside the drawing
    device.setPageLayout(pageLayout());
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const double scale = device.logicalDpiX() / kUnitsPerInch;
    for (int page = 1; page <= pages; ++page) {
        if (page > 1 && !device.newPage())
            return false;
        painter.save();
        painter.scale(scale, device.logicalDpiY() / kUnitsPerInch);
        paintPage(painter, page);
        if (guides == Guides::Margins)
            paintMarginGuides(painter);
        painter.restore();
    }
    return painter.end();
}

} // namespace report::output
