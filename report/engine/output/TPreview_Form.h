#pragma once
// The modal print preview of the report library: pages through a formatted report, zooms by
// fixed steps, a typed percentage, page width or whole page, and prints.

#include "ReportPageView.h"

#include <QDialog>
#include <QString>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

namespace report::output {
class ReportPaginator;
}

class TPreview_Form : public QDialog {
    Q_OBJECT
public:
    explicit TPreview_Form(QWidget *owner = nullptr);
    ~TPreview_Form() override;

    static constexpr int kWheelStep = 20; // pixels per wheel notch

    int Orientation = 0; // 0 portrait, otherwise landscape
    QString PrintTitle;  // job title of the print button

    void SetPrintButtonVisible(bool visible);

    // The pages to show; the paginator must outlive the showing.
    void attachPages(const report::output::ReportPaginator *pages);
    const report::output::ReportPaginator *pages() const { return m_pages; }

    // The print job (tests replace it); the zoom message goes through platform::Dialogs.
    std::function<void(const report::output::ReportPaginator &, const QString &title)> printPages;

    int currentPage() const;
    QString zoomBoxText() const;

    QWidget *Panel1 = nullptr;
    QComboBox *cmb = nullptr;
    QPushButton *RzBitBtn1 = nullptr;
    QPushButton *RzBitBtn2 = nullptr;
    QPushButton *RzBitBtn3 = nullptr;
    QPushButton *RzBitBtn4 = nullptr;
    QPushButton *btnPrn = nullptr;
    QPushButton *RzBitBtn5 = nullptr;
    QLabel *Label1 = nullptr;
    ReportPageView *rvpp = nullptr;

public Q_SLOTS:
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void btnPrnClick();
    void OnClickQuit();
    void cmbExit();
    void ApplyZoomText();
    void rvppZoomChanged();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();
    void goToPage(int page);
    void buildControls();

    const report::output::ReportPaginator *m_pages = nullptr;
};
