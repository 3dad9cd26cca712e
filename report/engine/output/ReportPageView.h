#pragma once
// The page area of the print preview: the paginator's pages one below the other on a grey
// ground. A page is drawn when it first comes into view, recorded as a picture that is replayed
// at any zoom, and kept while it is among the pages seen last; a long report opens as fast as
// its first page.

#include <QPrintPreviewWidget>
#include <QWidget>

#include <memory>

namespace report::output {
class ReportPaginator;
}

class ReportPageView : public QWidget {
    Q_OBJECT
public:
    // The zoom modes of the toolkit's print preview, which this view replaces.
    using ZoomMode = QPrintPreviewWidget::ZoomMode;

    explicit ReportPageView(QWidget *parent = nullptr);
    ~ReportPageView() override;

    // The pages to show (null: none); they must outlive the showing.
    void setPages(const report::output::ReportPaginator *pages);
    int pageCount() const;

    // The page that shows most; setting it brings the page's top into view.
    int currentPage() const;
    void setCurrentPage(int page);

    // 1.0 shows a page at its size on paper.
    qreal zoomFactor() const;
    void setZoomFactor(qreal factor); // and the custom zoom mode
    ZoomMode zoomMode() const;
    void setZoomMode(ZoomMode mode);
    void fitToWidth() { setZoomMode(QPrintPreviewWidget::FitToWidth); }
    void fitInView() { setZoomMode(QPrintPreviewWidget::FitInView); }

Q_SIGNALS:
    // The zoom or the current page changed.
    void previewChanged();
    // A page was drawn (replays of a kept page do not count).
    void pageDrawn(int page);

private:
    class Area;
    struct Private;
    std::unique_ptr<Private> d;
};
