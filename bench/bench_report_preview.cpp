// Opening the print preview of a 300-page report: the report window's preview (TPreview_Form)
// beside the toolkit's print preview widget drawing the same pages, and beside laying the pages
// out alone. Both sides run in one process; read the ratios printed at the end.
#include "BenchRatios.h"
#include "ReportEditor.h"
#include "ReportPaginator.h"
#include "Rveframe.h"
#include "TPreview_Form.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTextDocument>
#include <QTextTable>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using report::output::ReportPageSettings;
using report::output::ReportPaginator;

// A query table as the report frame writes it: 9 600 rows make about 300 pages.
std::unique_ptr<QTextDocument> queryReport(int count) {
    QJsonArray rows;
    for (int i = 0; i < count; ++i)
        rows.append(QJsonObject{{"name", QStringLiteral("运动员%1").arg(i)},
                                {"unit", QStringLiteral("市体育运动学校%1队").arg(i % 40)},
                                {"score", QString::number(10 + i % 900 / 100.0, 'f', 2)}});
    TRVE_Frame frame;
    frame.SetPumpMessages(false);
    frame.StandardTableFromRows(&rows, "name;unit;score", "姓名;单位;成绩", "90;160;60", "",
                                "成绩表", "", "", 0, 0, 30);
    return std::unique_ptr<QTextDocument>(frame.rve->document()->clone());
}

const QTextDocument &longReport() {
    static const auto doc = queryReport(9600);
    return *doc;
}

// 40 pages the rows road refuses (a merged heading cell): the toolkit lays them out and draws.
const QTextDocument &mergedReport() {
    static const auto doc = [] {
        auto merged = queryReport(1280);
        QTextTable *table = nullptr;
        for (QTextFrame *frame : merged->rootFrame()->childFrames())
            table = table ? table : qobject_cast<QTextTable *>(frame);
        table->mergeCells(0, 1, 1, 2);
        return merged;
    }();
    return *doc;
}

const QTextDocument &reportFor(const benchmark::State &state) {
    return state.range(0) ? mergedReport() : longReport();
}

ReportPageSettings settings() {
    ReportPageSettings page;
    page.title = QStringLiteral("成绩表");
    return page;
}

void BM_PagesLaidOut(benchmark::State &state) {
    for (auto _ : state) {
        const ReportPaginator pages(reportFor(state), settings());
        benchmark::DoNotOptimize(pages.pageCount());
    }
}

// Until the window shows its first page.
void BM_PreviewWindowOpens(benchmark::State &state) {
    for (auto _ : state) {
        const ReportPaginator pages(reportFor(state), settings());
        TPreview_Form form;
        form.attachPages(&pages);
        form.Button1Click();
        form.show();
        QCoreApplication::processEvents();
        form.repaint();
        state.counters["pages"] = pages.pageCount();
    }
}

void BM_ToolkitPreviewOpens(benchmark::State &state) {
    for (auto _ : state) {
        const ReportPaginator pages(reportFor(state), settings());
        QPrinter printer(QPrinter::ScreenResolution);
        QPrintPreviewWidget preview(&printer);
        QObject::connect(&preview, &QPrintPreviewWidget::paintRequested,
                         [&](QPrinter *p) { pages.render(*p, ReportPaginator::Guides::Margins); });
        preview.resize(814, 620);
        preview.show();
        QCoreApplication::processEvents();
        preview.repaint();
    }
}

} // namespace

// Argument 0: the 300 pages laid out by rows; 1: the 40 pages of the toolkit's road.
BENCHMARK(BM_PagesLaidOut)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_PreviewWindowOpens)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ToolkitPreviewOpens)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    longReport();
    mergedReport();
    return bench::runWithRatios(
        &argc, argv,
        {
            {"preview of 300 pages by rows opens / toolkit preview of them",
             "BM_PreviewWindowOpens/0", "BM_ToolkitPreviewOpens/0", 0},
            {"preview of 300 pages by rows opens / its pages laid out alone",
             "BM_PreviewWindowOpens/0", "BM_PagesLaidOut/0", 0},
            {"preview of 40 toolkit pages opens / toolkit preview of them",
             "BM_PreviewWindowOpens/1", "BM_ToolkitPreviewOpens/1", 0},
            {"preview of 40 toolkit pages opens / its pages laid out alone",
             "BM_PreviewWindowOpens/1", "BM_PagesLaidOut/1", 0},
        });
}
