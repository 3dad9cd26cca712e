// A 10 000-row query table filled by the report frame, beside the same table written through
// plain QTextCursor calls, and the same fill into a frame on screen. Read the ratios printed at
// the end, not the absolute times.
#include "BenchRatios.h"
#include "ReportEditor.h"
#include "Rveframe.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <benchmark/benchmark.h>

namespace {

// Data columns a row has; the row number takes one more beside them. BM_PlainCursorTable indexes
// its `fields` list up to this count, so the two must agree.
constexpr int kColumns = 6;

// The values repeat with different periods, so a row depends on its index alone: row 123 gets unit
// 2, 男, "2010-01-12", Ok "0" and Score "2.3". Days are not padded, so row 0 is born on
// "2010-01-1".
QJsonArray makeRows(int count) {
    QJsonArray rows;
    for (int i = 0; i < count; ++i) {
        QJsonObject row;
        row.insert("Unit", QStringLiteral("单位%1").arg(i / 50));
        row.insert("Name", QStringLiteral("运动员%1").arg(i));
        row.insert("Sex", i % 2 ? QStringLiteral("男") : QStringLiteral("女"));
        row.insert("Born", QStringLiteral("2010-01-%1").arg(i % 28 + 1));
        row.insert("Ok", QString::number(i % 3));
        row.insert("Score", QString::number(i % 100 / 10.0));
        rows.append(row);
    }
    return rows;
}

// The field names in the first list must match the keys makeRows() writes, and the captions and
// column specs have one entry for each field. Both the setup and the fill are timed, as callers
// run this whole function in their loops.
int fill(TRVE_Frame &frame, const QJsonArray &rows) {
    frame.SetupQueryTable("Unit;Name;Sex;Born;Ok;Score", "单位;姓名;性别;出生日期;合格;成绩",
                          "100KOC;80C;40C;90C;40BC;50TC1", "", "成绩表", "", "", 13, 8, 11, 1, 33,
                          "");
    return frame.FillQueryTable(&rows, true, false, false, true);
}

void BM_FrameFillQueryTable(benchmark::State &state) {
    // Declared before the frame and so destroyed after it: fill() hands the frame the address of
    // this array.
    const QJsonArray rows = makeRows(int(state.range(0)));
    TRVE_Frame frame;
    frame.SetPumpMessages(false);
    for (auto _ : state)
        benchmark::DoNotOptimize(fill(frame, rows));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The same fill into a frame on screen, until its first screen is drawn (`complete` false) or
// until every row is laid out: the editor lays out the rows in view at once and the others in
// slices while it stays responsive.
void fillShown(benchmark::State &state, bool complete) {
    const QJsonArray rows = makeRows(int(state.range(0)));
    TRVE_Frame frame;
    frame.SetPumpMessages(false);
    frame.resize(1000, 700);
    // Shown before the loop, so building and showing the window stay out of the timing.
    frame.show();
    for (auto _ : state) {
        fill(frame, rows);
        QCoreApplication::processEvents();
        // The state is tested before each wait, so a layout already complete never blocks here.
        // WaitForMoreEvents sleeps until an event comes instead of spinning.
        while (complete && !frame.rve->layoutComplete())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // repaint() draws before it returns, which keeps the painting inside the timed iteration;
        // update() would only schedule it.
        frame.rve->viewport()->repaint();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_FrameFillShown(benchmark::State &state) {
    fillShown(state, false);
}

void BM_FrameFillShownComplete(benchmark::State &state) {
    fillShown(state, true);
}

// Unlike the frame benchmarks, which reuse one frame, each iteration builds and destroys its own
// document, and both are timed.
void BM_PlainCursorTable(benchmark::State &state) {
    const QJsonArray rows = makeRows(int(state.range(0)));
    const QStringList fields = {"Unit", "Name", "Sex", "Born", "Ok", "Score"};
    for (auto _ : state) {
        QTextDocument doc;
        QTextCursor cur(&doc);
        // Groups all the insertions into one edit, so the document handles the change once at
        // endEditBlock() and not after every cell.
        cur.beginEditBlock();
        QTextTableFormat format;
        format.setBorderCollapse(true);
        format.setHeaderRowCount(1);
        // One row more than the data for the heading, which stays empty here, and one column more
        // for the row number: data row 0 lands in table row 1, its "Unit" in column 1.
        QTextTable *table = cur.insertTable(int(rows.size()) + 1, kColumns + 1, format);
        QTextCharFormat chars;
        chars.setFontPointSize(9);
        QTextBlockFormat centred;
        centred.setAlignment(Qt::AlignHCenter);
        for (int r = 0; r < rows.size(); ++r) {
            const QJsonObject row = rows.at(r).toObject();
            QTextCursor cell = table->cellAt(r + 1, 0).firstCursorPosition();
            cell.setBlockFormat(centred);
            cell.insertText(QString::number(r + 1), chars);
            for (int c = 0; c < kColumns; ++c) {
                cell = table->cellAt(r + 1, c + 1).firstCursorPosition();
                cell.setBlockFormat(centred);
                cell.insertText(row.value(fields.at(c)).toString(), chars);
            }
        }
        cur.endEditBlock();
        benchmark::DoNotOptimize(doc.characterCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

// The argument becomes part of the run's name, "BM_FrameFillQueryTable/10000", by which main()
// looks it up for the ratios.
BENCHMARK(BM_FrameFillQueryTable)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainCursorTable)->Arg(10000)->Unit(benchmark::kMillisecond);
// With a single iteration the time is that of the first fill of a new frame. Only the run of 10
// 000 rows enters a ratio.
BENCHMARK(BM_FrameFillShown)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_FrameFillShownComplete)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char **argv) {
    // Must precede the QApplication, which picks its platform plugin while it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Runs inside the lifetime of `app`, since the benchmarks create widgets. Each entry names the
    // dividend's run first, then the divisor's.
    return bench::runWithRatios(
        &argc, argv,
        {
            {"shown fill 10 000 rows / hidden fill 10 000 rows", "BM_FrameFillShown/10000",
             "BM_FrameFillQueryTable/10000", 3},
            {"shown fill, every row laid out / hidden fill 10 000 rows",
             "BM_FrameFillShownComplete/10000", "BM_FrameFillQueryTable/10000", 0},
            {"hidden fill 10 000 rows / plain cursor table 10 000 rows",
             "BM_FrameFillQueryTable/10000", "BM_PlainCursorTable/10000", 0},
        });
}
