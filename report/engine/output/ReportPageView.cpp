/*
 * Shows a paginator's pages in one scrolling column, drawing only those that meet the exposed
 * area. Area passes its paint, resize and scroll events to Private, which keeps zoom, current page
 * and recorded pictures. A resize or zoom change goes through relayout(), which sets the zoom
 * first and then the scroll ranges that depend on it; scrolling goes through findCurrent(). Each
 * page is recorded once in the paginator's own units and replayed at whatever zoom holds, so
 * zooming needs no new recording. Page numbers start at 1.
 */
#include "ReportPageView.h"

#include "ReportPaginator.h"

#include <QAbstractScrollArea>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QPicture>
#include <QRadialGradient>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

using report::output::ReportPaginator;

namespace {

constexpr int kGap = 10;      // around and between the pages
// Bounds memory only: with more pages than this in view, painting still works but records some of
// them again.
constexpr size_t kKept = 24;  // pages kept for replay
constexpr int kLineStep = 20; // an arrow key's scroll
constexpr qreal kMinZoom = 0.01;

} // namespace

class ReportPageView::Area : public QAbstractScrollArea {
public:
    explicit Area(ReportPageView *view) : QAbstractScrollArea(view), m_view(view) {}

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    ReportPageView *m_view;
};

struct ReportPageView::Private {
    ReportPageView *q;
    Area *area = nullptr;
    // Borrowed, not owned: it must stay alive while set. Null counts as no pages.
    const ReportPaginator *pages = nullptr;
    ZoomMode mode = QPrintPreviewWidget::FitToWidth;
    // The factor asked for; zoom below is the one in force, which the fit modes compute instead.
    qreal custom = 1.0;
    qreal zoom = 1.0;
    int current = 1;
    struct Kept {
        QPicture picture;
        quint64 used = 0;
    };
    std::map<int, Kept> kept;
    // Counts uses, not time; the picture with the lowest `used` is dropped first.
    quint64 clock = 0;

    int count() const { return pages ? pages->pageCount() : 0; }
    QSizeF paperAtOne() const;
    QSize pageSize() const;
    QSize contentSize() const;
    QRect pageRect(int page) const; // in the content
    QPoint scroll() const {
        return {area->horizontalScrollBar()->value(), area->verticalScrollBar()->value()};
    }
    void relayout();
    int pageAt(int contentY) const;
    void findCurrent();
    const QPicture &picture(int page);
    void paint(const QRect &exposed);
    void paintPage(QPainter &painter, int page, const QRect &rect);
};

// Paper size in viewport pixels at zoom 1, from the screen's logical DPI. It dereferences pages,
// so callers check count() first.
QSizeF ReportPageView::Private::paperAtOne() const {
    const QSizeF paper = pages->paperSize() / ReportPaginator::kUnitsPerInch;
    return {paper.width() * area->viewport()->logicalDpiX(),
            paper.height() * area->viewport()->logicalDpiY()};
}

QSize ReportPageView::Private::pageSize() const {
    return (paperAtOne() * zoom).toSize().expandedTo(QSize(1, 1));
}

// Three pages 500 high give 3 * 510 + 10 = 1540. Without pages the size is invalid (-1), which
// relayout() turns into empty scroll ranges.
QSize ReportPageView::Private::contentSize() const {
    if (count() == 0)
        return {};
    const QSize page = pageSize();
    return {page.width() + 2 * kGap, count() * (page.height() + kGap) + kGap};
}

// Centred when narrower than the viewport, but never left of the gap. With pages 500 high, page 3
// starts at 10 + 2 * 510 = 1030.
QRect ReportPageView::Private::pageRect(int page) const {
    const QSize size = pageSize();
    const int x = std::max(kGap, (area->viewport()->width() - size.width()) / 2);
    return {QPoint(x, kGap + (page - 1) * (size.height() + kGap)), size};
}

void ReportPageView::Private::relayout() {
    const qreal before = zoom;
    if (count() > 0) {
        const QSizeF paper = paperAtOne();
        const QSize room = area->viewport()->size() - QSize(2 * kGap, 2 * kGap);
        if (mode == QPrintPreviewWidget::FitToWidth)
            zoom = room.width() / paper.width();
        else if (mode == QPrintPreviewWidget::FitInView)
            zoom = std::min(room.width() / paper.width(), room.height() / paper.height());
        else
            zoom = custom;
        // A viewport smaller than its gaps makes the room zero or negative; the floor keeps the
        // zoom positive, as the relative comparison below needs.
        zoom = std::max(zoom, kMinZoom);
    }
    const QSize content = contentSize();
    const QSize view = area->viewport()->size();
    QScrollBar *h = area->horizontalScrollBar(), *v = area->verticalScrollBar();
    h->setRange(0, std::max(0, content.width() - view.width()));
    v->setRange(0, std::max(0, content.height() - view.height()));
    h->setPageStep(view.width());
    v->setPageStep(view.height());
    h->setSingleStep(kLineStep);
    v->setSingleStep(kLineStep);
    area->viewport()->update();
    if (!qFuzzyCompare(before, zoom))
        Q_EMIT q->previewChanged();
}

// Inverse of pageRect() in height: with pages 500 high, 1030 gives 1020 / 510 + 1 = 3, while 1025,
// in the gap above it, still gives 2. The clamp covers places before the first page and past the
// last.
int ReportPageView::Private::pageAt(int contentY) const {
    const int step = pageSize().height() + kGap;
    return std::clamp((contentY - kGap) / step + 1, 1, std::max(1, count()));
}

void ReportPageView::Private::findCurrent() {
    if (count() == 0)
        return;
    // The page that shows most, the first of equals, as the toolkit's preview counts.
    const QRect view = QRect(scroll(), area->viewport()->size());
    // Starting from the current page with no area keeps it when only a gap is in view.
    int best = current, bestArea = 0;
    for (int page = pageAt(view.top()); page <= pageAt(view.bottom()); ++page) {
        const QRect seen = pageRect(page) & view;
        const int shown = seen.width() * seen.height();
        if (shown > bestArea || (shown == bestArea && shown > 0 && page < best)) {
            best = page;
            bestArea = shown;
        }
    }
    if (best != current) {
        current = best;
        Q_EMIT q->previewChanged();
    }
}

// The reference points into the map, so it holds until that entry is dropped or the map cleared;
// paintPage() replays it at once.
const QPicture &ReportPageView::Private::picture(int page) {
    auto found = kept.find(page);
    if (found == kept.end()) {
        // Room is made before the new entry goes in, since its `used` is still 0 and it would be
        // the one picked.
        if (kept.size() >= kKept)
            kept.erase(std::min_element(kept.begin(), kept.end(), [](const auto &a, const auto &b) {
                return a.second.used < b.second.used;
            }));
        found = kept.emplace(page, Kept()).first;
        QPainter painter(&found->second.picture);
        pages->paintPage(painter, page);
        pages->paintMarginGuides(painter); // preview pages only
        painter.end();
        Q_EMIT q->pageDrawn(page);
    }
    found->second.used = ++clock;
    return found->second.picture;
}

void ReportPageView::Private::paintPage(QPainter &painter, int page, const QRect &rect) {
    // A shadow fading to the right and below, as paper lying on the grey.
    const qreal shadow = rect.width() / 100.0;
    const QRectF paper(rect);
    const QRectF right(paper.topRight() + QPointF(0, shadow),
                       paper.bottomRight() + QPointF(shadow, 0));
    QLinearGradient toRight(right.topLeft(), right.topRight());
    toRight.setColorAt(0, QColor(0, 0, 0, 255));
    toRight.setColorAt(1, QColor(0, 0, 0, 0));
    painter.fillRect(right, toRight);
    const QRectF below(paper.bottomLeft() + QPointF(shadow, 0),
                       paper.bottomRight() + QPointF(0, shadow));
    QLinearGradient downwards(below.topLeft(), below.bottomLeft());
    downwards.setColorAt(0, QColor(0, 0, 0, 255));
    downwards.setColorAt(1, QColor(0, 0, 0, 0));
    painter.fillRect(below, downwards);
    const QRectF corner(paper.bottomRight(), paper.bottomRight() + QPointF(shadow, shadow));
    QRadialGradient round(corner.topLeft(), shadow, corner.topLeft());
    round.setColorAt(0, QColor(0, 0, 0, 255));
    round.setColorAt(1, QColor(0, 0, 0, 0));
    painter.fillRect(corner, round);

    painter.fillRect(paper, Qt::white);
    painter.save();
    // Intersecting keeps the exposed clip set by paint(), and stops page content from running over
    // the shadow.
    painter.setClipRect(paper, Qt::IntersectClip);
    painter.translate(paper.topLeft());
    const QSizeF units = pages->paperSize();
    // From the paginator's units to pixels: this scale is all that carries the zoom into the
    // picture.
    painter.scale(paper.width() / units.width(), paper.height() / units.height());
    painter.drawPicture(QPointF(0, 0), picture(page));
    painter.restore();
    // Drawn after restore(), in viewport pixels and over the content; width 0 is a cosmetic pen,
    // one pixel wide.
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(paper);
}

void ReportPageView::Private::paint(const QRect &exposed) {
    QPainter painter(area->viewport());
    painter.fillRect(exposed, q->palette().brush(QPalette::Dark));
    if (count() == 0)
        return;
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    painter.setClipRect(exposed);
    const QPoint offset = scroll();
    // Page rectangles are in content coordinates, so the exposed area is moved there for the
    // search and each page moved back for drawing.
    const QRect wanted = exposed.translated(offset);
    for (int page = pageAt(wanted.top()); page <= pageAt(wanted.bottom()); ++page) {
        const QRect rect = pageRect(page);
        // Its shadow reaches a little beyond the page.
        if (rect.adjusted(0, 0, kGap, kGap).intersects(wanted))
            paintPage(painter, page, rect.translated(-offset));
    }
}

void ReportPageView::Area::paintEvent(QPaintEvent *event) {
    m_view->d->paint(event->rect());
}

void ReportPageView::Area::resizeEvent(QResizeEvent *event) {
    QAbstractScrollArea::resizeEvent(event);
    m_view->d->relayout();
}

// The deltas go unused: the whole viewport is repainted from the bars' present values.
void ReportPageView::Area::scrollContentsBy(int, int) {
    viewport()->update();
    m_view->d->findCurrent();
}

ReportPageView::ReportPageView(QWidget *parent) : QWidget(parent), d(std::make_unique<Private>()) {
    d->q = this;
    d->area = new Area(this);
    d->area->setObjectName(QStringLiteral("pages"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(d->area);
}

// Defined here because the unique_ptr needs the complete Private to delete it.
ReportPageView::~ReportPageView() = default;

// Pictures are dropped even for the same pointer, so setting it again shows a changed layout. The
// page is reset before relayout(), whose new ranges may move the bars and run findCurrent().
void ReportPageView::setPages(const ReportPaginator *pages) {
    d->pages = pages;
    d->kept.clear();
    d->current = 1;
    d->relayout();
    d->area->horizontalScrollBar()->setValue(0);
    d->area->verticalScrollBar()->setValue(0);
    Q_EMIT previewChanged();
}

int ReportPageView::pageCount() const {
    return d->count();
}

int ReportPageView::currentPage() const {
    return d->current;
}

void ReportPageView::setCurrentPage(int page) {
    if (page < 1 || page > d->count())
        return;
    const QRect rect = d->pageRect(page);
    QScrollBar *h = d->area->horizontalScrollBar(), *v = d->area->verticalScrollBar();
    // A whole page fits here, so it is centred; otherwise its top left corner is shown with the
    // gap around it. The bars clamp values out of range.
    if (d->mode == QPrintPreviewWidget::FitInView) {
        const QSize view = d->area->viewport()->size();
        v->setValue(rect.center().y() - view.height() / 2);
        h->setValue(rect.center().x() - view.width() / 2);
    } else {
        v->setValue(rect.top() - kGap);
        h->setValue(rect.left() - kGap);
    }
    // Moving the bars has already run findCurrent(), which may have chosen a neighbour, as near
    // the end where the bar cannot reach the page's top. The page asked for wins until the next
    // scroll.
    if (d->current != page) {
        d->current = page;
        Q_EMIT previewChanged();
    }
}

qreal ReportPageView::zoomFactor() const {
    return d->zoom;
}

void ReportPageView::setZoomFactor(qreal factor) {
    d->custom = std::max(factor, kMinZoom);
    setZoomMode(QPrintPreviewWidget::CustomZoom);
}

ReportPageView::ZoomMode ReportPageView::zoomMode() const {
    return d->mode;
}

// Keeps the content at the viewport's middle there, as a share of the height. With content 1000
// high, a view of 400 and the bar at 300, the share is 500 / 1000; at 2000 high the bar goes to
// 1000 - 200 = 800.
void ReportPageView::setZoomMode(ZoomMode mode) {
    // The current page keeps its place in view.
    QScrollBar *v = d->area->verticalScrollBar();
    const int height = d->contentSize().height();
    const qreal at =
        height > 0 ? qreal(v->value() + d->area->viewport()->height() / 2) / height : 0;
    // The share must be taken before this, as relayout() changes the content height and may clamp
    // the bar.
    d->mode = mode;
    d->relayout();
    v->setValue(qRound(at * d->contentSize().height()) - d->area->viewport()->height() / 2);
}
