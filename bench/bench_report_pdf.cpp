// A one-call PDF of a 3-column table through libDocsmith.so (StandardTablePDF), beside the same
// table printed by QTextDocument::print to a QPdfWriter; the grid export's 7-column table with
// its row numbers at 5 000 and 50 000 rows, beside the toolkit's print of the same 5 000 rows;
// the same rows in 50 sections (one table each), and a table of 40 columns that the PDF splits
// into parts of whole columns, at 5 000 and 50 000 rows; with the pages and the peak memory of
// each export (one process a run). Both sides run in one process; the ratios printed at the end
// are the figures to read, not the absolute times.
// Run: build/bin/bench_report_pdf
#include "BenchDocsmith.h"
#include "BenchGridRows.h"
#include "BenchPeakMemory.h"
#include "BenchRatios.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

struct Row {
    QString name, unit, score;
};

Row rowAt(int i) {
    return {QStringLiteral("运动员%1").arg(i), QStringLiteral("市体育运动学校%1队").arg(i % 40),
            QString::number(10 + i % 900 / 100.0, 'f', 2)};
}

std::string rowsJson(int count) {
    std::string out = "[";
    for (int i = 0; i < count; ++i) {
        const Row r = rowAt(i);
        out += (i ? ",{" : "{");
        out += "\"name\":\"" + r.name.toStdString() + "\",\"unit\":\"" + r.unit.toStdString() +
               "\",\"score\":\"" + r.score.toStdString() + "\"}";
    }
    return out + "]";
}

void BM_StandardTablePDF(benchmark::State &state) {
    bench::DocsmithLibrary &lib = bench::DocsmithLibrary::instance();
    const std::string rows = rowsJson(int(state.range(0)));
    const bench::DocsmithLibrary::TableColumns columns{"name;unit;score", "姓名;单位;成绩",
                                                       "90;160;60", "成绩表", 30};
    qint64 bytes = 0;
    for (auto _ : state)
        if ((bytes = lib.exportTable("StandardTablePDF", rows, columns)) < 0)
            return state.SkipWithError(
                "no PDF was produced (libDocsmith.so beside the benchmark?)");
    state.counters["pdf_bytes"] = double(bytes);
}

// A table of `rows` rows through plain QTextCursor calls, printed by the toolkit itself: the
// title, a numbered heading row of `captions` in the columns' shares of the page, the cells of
// `cellsOf(row)` and the row's number.
template <typename Cells>
void printByToolkit(int rows, const std::vector<QString> &captions,
                    const std::vector<double> &shares, const Cells &cellsOf, const QString &file) {
    QTextDocument doc;
    QTextCursor cur(&doc);
    QTextCharFormat title;
    title.setFontPointSize(16);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cur.setBlockFormat(centred);
    cur.insertText(QStringLiteral("成绩表"), title);
    QTextTableFormat format;
    format.setBorderCollapse(true);
    format.setBorder(1);
    format.setCellPadding(2);
    format.setCellSpacing(0);
    format.setHeaderRowCount(1);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    QList<QTextLength> widths;
    for (double share : shares)
        widths.append(QTextLength(QTextLength::PercentageLength, share));
    format.setColumnWidthConstraints(widths);
    QTextTable *table = cur.insertTable(rows + 1, int(captions.size()), format);
    QTextCharFormat chars;
    chars.setFontPointSize(10.5);
    const auto put = [&](int r, int c, const QString &text) {
        QTextCursor cell = table->cellAt(r, c).firstCursorPosition();
        cell.setBlockFormat(centred);
        cell.insertText(text, chars);
    };
    for (size_t c = 0; c < captions.size(); ++c)
        put(0, int(c), captions[c]);
    for (int r = 0; r < rows; ++r) {
        put(r + 1, 0, QString::number(r + 1));
        const QStringList cells = cellsOf(r);
        for (qsizetype c = 0; c < cells.size(); ++c)
            put(r + 1, int(c + 1), cells.at(c));
    }
    QPdfWriter writer(file);
    writer.setPageSize(QPageSize(QPageSize::A4));
    doc.print(&writer);
}

// The same table through plain QTextCursor calls, printed by the toolkit itself.
void BM_PlainTextDocumentPrint(benchmark::State &state) {
    QTemporaryDir dir;
    for (auto _ : state)
        printByToolkit(
            int(state.range(0)), {"序号", "姓名", "单位", "成绩"}, {9, 26, 48, 17},
            [](int r) {
                const Row row = rowAt(r);
                return QStringList{row.name, row.unit, row.score};
            },
            dir.filePath(QStringLiteral("plain.pdf")));
}

// ---- the grid export --------------------------------------------------------------------------

constexpr int kGridNumberWidth = 32; // as the grid export passes it

// One export of `rows` grid rows; the PDF's size, or -1 when none came.
qint64 exportGrid(const std::string &rows) {
    using namespace bench::grid;
    return bench::DocsmithLibrary::instance().exportTable(
        "StandardTablePDF", rows, {kFields, kCaptions, kSpecs, kTitle, kGridNumberWidth});
}

int pdfPages(const QString &file) {
    QFile pdf(file);
    if (!pdf.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    return int(QString::fromLatin1(pdf.readAll()).count(page));
}

// Arguments: the rows, and whether some of them take two lines.
void BM_GridExportPDF(benchmark::State &state) {
    const std::string rows = bench::grid::rowsJson(int(state.range(0)), state.range(1) != 0);
    qint64 bytes = 0;
    for (auto _ : state)
        if ((bytes = exportGrid(rows)) < 0)
            return state.SkipWithError(
                "no PDF was produced (libDocsmith.so beside the benchmark?)");
    state.counters["pdf_bytes"] = double(bytes);
    state.counters["pages"] = pdfPages(bench::DocsmithLibrary::instance().lastFile);
}

// The grid's table printed by the toolkit: the number column and the seven columns in the
// shares the library gives them.
void BM_GridToolkitPrint(benchmark::State &state) {
    std::vector<QString> captions{QStringLiteral("序号")};
    for (const QString &caption : QString::fromUtf8(bench::grid::kCaptions).split(u';'))
        captions.push_back(caption);
    std::vector<double> shares{double(kGridNumberWidth)};
    for (int width : bench::grid::kWidths)
        shares.push_back(width);
    double sum = 0;
    for (double share : shares)
        sum += share;
    for (double &share : shares)
        share *= 100 / sum;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("grid.pdf"));
    for (auto _ : state)
        printByToolkit(
            int(state.range(0)), captions, shares,
            [](int r) {
                QStringList cells;
                for (const std::string &cell : bench::grid::rowAt(r))
                    cells << QString::fromStdString(cell);
                return cells;
            },
            file);
    state.counters["pages"] = pdfPages(file);
}

// ---- sections and parts of whole columns ------------------------------------------------------

constexpr int kSections = 50;
constexpr int kWideColumns = 40;

// The grid's rows in 50 sections of one sport each: a table a section, each under its title and
// section line.
qint64 exportSections(const std::string &rows) {
    using namespace bench::grid;
    return bench::DocsmithLibrary::instance().exportTable(
        "StandardTablePDF", rows, {kFields, kCaptions, kSpecs, kTitle, kGridNumberWidth, "sport"});
}

// 40 columns of width 30 as a one-call export gives them ("30L"), a four-digit number in every
// cell: wider than the page at 0.6 of its size, the table is split into parts of whole columns.
struct WideTable {
    std::string fields, captions, specs;
};

const WideTable &wideTable() {
    static const WideTable table = [] {
        WideTable t;
        for (int c = 1; c <= kWideColumns; ++c) {
            const std::string sep = c > 1 ? ";" : "";
            t.fields += sep + "f" + std::to_string(c);
            t.captions += sep + "列" + std::to_string(c);
            t.specs += sep + "30L";
        }
        return t;
    }();
    return table;
}

std::string wideRowsJson(int count) {
    std::string out = "[";
    for (int r = 0; r < count; ++r) {
        out += r ? ",{" : "{";
        for (int c = 1; c <= kWideColumns; ++c)
            out += std::string(c > 1 ? ",\"f" : "\"f") + std::to_string(c) + "\":\"" +
                   std::to_string(1000 + (r * kWideColumns + c) % 9000) + "\"";
        out += "}";
    }
    return out + "]";
}

qint64 exportWide(const std::string &rows) {
    const WideTable &t = wideTable();
    return bench::DocsmithLibrary::instance().exportTable(
        "StandardTablePDF", rows,
        {t.fields.c_str(), t.captions.c_str(), t.specs.c_str(), "宽表", kGridNumberWidth});
}

// The export of one kind of table ("grid", "sections", "wide") of `rows` rows: its rows and the
// call.
struct Kind {
    const char *name;
    std::string (*rows)(int count);
    qint64 (*run)(const std::string &rows);
};

const Kind kKinds[] = {
    {"grid", [](int count) { return bench::grid::rowsJson(count); }, exportGrid},
    {"sections", [](int count) { return bench::grid::rowsJson(count, true, kSections); },
     exportSections},
    {"wide", wideRowsJson, exportWide},
};

const Kind *kindNamed(const std::string &name) {
    for (const Kind &kind : kKinds)
        if (name == kind.name)
            return &kind;
    return nullptr;
}

// Arguments: the rows; 0 the sectioned grid (some rows of two lines), 1 the wide table.
void BM_SectionsAndPartsPDF(benchmark::State &state) {
    const Kind &kind = kKinds[state.range(1) == 0 ? 1 : 2];
    const std::string rows = kind.rows(int(state.range(0)));
    qint64 bytes = 0;
    for (auto _ : state)
        if ((bytes = kind.run(rows)) < 0)
            return state.SkipWithError(
                "no PDF was produced (libDocsmith.so beside the benchmark?)");
    state.counters["pdf_bytes"] = double(bytes);
    state.counters["pages"] = pdfPages(bench::DocsmithLibrary::instance().lastFile);
}

// "--peak-memory-of KIND ROWS": one export in this process, which then prints its peak resident
// memory.
int peakMemoryRun(const char *kindName, int rows) {
    const Kind *kind = kindNamed(kindName);
    return kind && kind->run(kind->rows(rows)) >= 0 && bench::printOwnPeakMemory() ? 0 : 1;
}

// The peak memory of an export of each size, one process each, and their ratio; with a goal,
// the larger one's beside it.
void printPeakMemory(const QString &program, const char *kind, const char *label,
                     const char *goalLabel = nullptr, double goalMegabytes = 0) {
    const auto peak = [&](const char *rows) {
        return bench::childPeakMegabytes(
            program, {QStringLiteral("--peak-memory-of"), QString::fromLatin1(kind), rows});
    };
    const double small = peak("5000"), large = peak("50000");
    bench::printFigure(label, large, small, 0, "MB");
    if (goalLabel)
        bench::printFigure(goalLabel, large, goalMegabytes, 1, "MB");
}

} // namespace

BENCHMARK(BM_StandardTablePDF)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PlainTextDocumentPrint)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
// 5 000 and 50 000 rows of each of the two kinds a benchmark takes, one run each.
void rowsOfTwoKinds(benchmark::internal::Benchmark *b) {
    for (int kind : {0, 1})
        for (int rows : {5000, 50000})
            b->Args({rows, kind});
    b->Unit(benchmark::kMillisecond)->Iterations(1);
}

BENCHMARK(BM_GridExportPDF)->Apply(rowsOfTwoKinds);
BENCHMARK(BM_GridToolkitPrint)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SectionsAndPartsPDF)->Apply(rowsOfTwoKinds);

int main(int argc, char **argv) {
    // The report folder lies under the home folder: a scratch one keeps the user's own clean. A
    // child measured for its memory inherits the parent's.
    const bool child = argc == 4 && std::strcmp(argv[1], "--peak-memory-of") == 0;
    QTemporaryDir home;
    if (!child)
        qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (child)
        return peakMemoryRun(argv[2], std::atoi(argv[3]));

    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    using Clock = bench::Ratio::Clock;
    reporter.printRatios({
        {"StandardTablePDF 10 000 rows / plain print 10 000 rows", "BM_StandardTablePDF/10000",
         "BM_PlainTextDocumentPrint/10000", 0.1},
        {"StandardTablePDF 10 000 rows / StandardTablePDF 1 000 rows", "BM_StandardTablePDF/10000",
         "BM_StandardTablePDF/1000", 12},
        {"StandardTablePDF 1 000 rows / plain print 1 000 rows", "BM_StandardTablePDF/1000",
         "BM_PlainTextDocumentPrint/1000", 0},
        {"grid export, time per row: 50 000 rows / 5 000 rows", "BM_GridExportPDF/50000/0",
         "BM_GridExportPDF/5000/0", 1.2, 0.1, Clock::Cpu},
        {"grid export of mixed heights, time per row: 50 000 / 5 000 rows",
         "BM_GridExportPDF/50000/1", "BM_GridExportPDF/5000/1", 1.2, 0.1, Clock::Cpu},
        {"grid export 5 000 rows / toolkit print 5 000 rows", "BM_GridExportPDF/5000/0",
         "BM_GridToolkitPrint/5000", 0.2, 1, Clock::Cpu},
        {"50 sections, time per row: 50 000 rows / 5 000 rows", "BM_SectionsAndPartsPDF/50000/0",
         "BM_SectionsAndPartsPDF/5000/0", 1.2, 0.1, Clock::Cpu},
        {"40 columns in parts, time per row: 50 000 rows / 5 000 rows",
         "BM_SectionsAndPartsPDF/50000/1", "BM_SectionsAndPartsPDF/5000/1", 1.2, 0.1, Clock::Cpu},
    });
    std::printf("\nPeak memory of the exports (one process a run)\n");
    const QString program = app.applicationFilePath();
    printPeakMemory(program, "grid", "grid export 50 000 rows / 5 000 rows (memory)");
    printPeakMemory(program, "sections", "50 sections 50 000 rows / 5 000 rows (memory)");
    printPeakMemory(program, "wide", "40 columns in parts 50 000 rows / 5 000 rows (memory)",
                    "40 columns in parts 50 000 rows / 1 GB (memory)", 1024);
    benchmark::Shutdown();
    return 0;
}
