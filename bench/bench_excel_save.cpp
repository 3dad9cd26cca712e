// A one-call Excel save of a 7-column table (StandardTableExcel through libDocsmith.so) of 1 000,
// 10 000 and 50 000 rows, beside a bare libxlsxwriter write of the same cells with the same
// formats; and the same table written row by row through the table primitives and saved by
// ReportSaveToExcel, at 5 000, 50 000 and 100 000 rows, beside the one-call save. The office
// program that turns the workbook into ".xls" is not ours to measure: a stand-in that copies the
// workbook takes its place, so both sides write one workbook. Peak memory is measured in a process
// of its own for each run. Read the ratios printed at the end, not the absolute times. Run:
// build/bin/bench_excel_save
#include "BenchDocsmith.h"
#include "BenchGridRows.h"
#include "BenchPeakMemory.h"
#include "BenchRatios.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace bench::grid;

// One save; the workbook's size, or -1 when none came.
qint64 saveThroughLibrary(const std::string &rows) {
    return bench::DocsmithLibrary::instance().exportTable("StandardTableExcel", rows,
                                                          {kFields, kCaptions, kSpecs, kTitle, 30});
}

// The rows as a host hands them to AddRowToTable: one JSON array of texts a row.
std::vector<std::string> primitiveRows(int count) {
    std::vector<std::string> rows;
    rows.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        std::string row = "[";
        for (const std::string &cell : rowAt(i))
            row += (row.size() > 1 ? ",\"" : "\"") + cell + "\"";
        rows.push_back(row + "]");
    }
    return rows;
}

// The same table written row by row into the report window and saved by ReportSaveToExcel into
// the report folder; the workbook's size, or -1 when none came. With `state`, only the save is
// timed.
qint64 saveAfterPrimitives(const std::vector<std::string> &rows,
                           benchmark::State *state = nullptr) {
    const auto &lib = bench::DocsmithLibrary::instance();
    using Plain = void (*)();
    using Text = void (*)(const char *);
    using Titled = void (*)(const char *, const char *, int, int, int);
    using Row = void (*)(const char *, int);
    using Write = void (*)(int);
    const auto create = lib.exported<Plain>("ReportCreateForm");
    const auto paper = lib.exported<Text>("InitNewPaper");
    const auto table = lib.exported<Titled>("InitNewTableWithTitle");
    const auto add = lib.exported<Row>("AddRowToTable");
    const auto write = lib.exported<Write>("WriteTableToPaper");
    const auto save = lib.exported<Plain>("ReportSaveToExcel");
    if (!create || !paper || !table || !add || !write || !save)
        return -1;
    const QString workbook = QDir::home().filePath(
        QStringLiteral("Documents/myReport/%1.xls").arg(QString::fromUtf8(kTitle)));
    QFile::remove(workbook);
    if (state)
        state->PauseTiming();
    create();
    paper(kTitle);
    table(kCaptions, kSpecs, 3, 1, 3);
    for (const std::string &row : rows)
        add(row.c_str(), 1);
    write(1);
    if (state)
        state->ResumeTiming();
    save();
    return QFile::exists(workbook) ? QFile(workbook).size() : -1;
}

// The cells of the library's workbook written straight through libxlsxwriter: the caption
// across the table, bold shaded headings, bordered rows shaded in turn, the identity number and
// the date as text, the result and the count as numbers.
struct BareFormats {
    lxw_format *caption, *heading, *text[2], *decimals[2], *whole[2];
};

lxw_format *cellFormat(lxw_workbook *book, bool shaded, const char *numFormat) {
    lxw_format *f = workbook_add_format(book);
    format_set_font_name(f, "宋体");
    format_set_font_size(f, 10);
    format_set_align(f, LXW_ALIGN_LEFT);
    format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
    format_set_text_wrap(f);
    format_set_border(f, LXW_BORDER_THIN);
    if (shaded)
        format_set_bg_color(f, 0xF2F2F2);
    format_set_num_format(f, numFormat);
    return f;
}

BareFormats bareFormats(lxw_workbook *book) {
    BareFormats f;
    f.caption = workbook_add_format(book);
    format_set_font_name(f.caption, "宋体");
    format_set_font_size(f.caption, 14);
    format_set_bold(f.caption);
    format_set_align(f.caption, LXW_ALIGN_CENTER);
    format_set_align(f.caption, LXW_ALIGN_VERTICAL_CENTER);
    format_set_num_format(f.caption, "@");
    f.heading = cellFormat(book, true, "@");
    format_set_bold(f.heading);
    format_set_align(f.heading, LXW_ALIGN_CENTER);
    format_set_bg_color(f.heading, 0xD9D9D9);
    for (int shaded = 0; shaded < 2; ++shaded) {
        f.text[shaded] = cellFormat(book, shaded, "@");
        f.decimals[shaded] = cellFormat(book, shaded, "0.00");
        f.whole[shaded] = cellFormat(book, shaded, "General");
    }
    return f;
}

bool writeBare(const std::vector<std::vector<std::string>> &rows, const std::string &path) {
    lxw_workbook *book = workbook_new(path.c_str());
    lxw_worksheet *sheet = book ? workbook_add_worksheet(book, nullptr) : nullptr;
    if (!sheet)
        return false;
    const BareFormats f = bareFormats(book);
    worksheet_set_portrait(sheet);
    worksheet_set_margins(sheet, 40 / 72.0, 40 / 72.0, 60 / 72.0, 60 / 72.0);
    for (int c = 0; c < kColumns; ++c)
        worksheet_set_column_pixels(sheet, lxw_col_t(c), lxw_col_t(c), uint32_t(kWidths[c] * 1.5),
                                    nullptr);
    worksheet_set_row(sheet, 0, 14 * 1.3 + 3, nullptr);
    worksheet_merge_range(sheet, 0, 0, 0, kColumns - 1, "", f.caption);
    worksheet_write_string(sheet, 0, 0, kTitle, f.caption);
    const char *captions[kColumns] = {"姓名", "性别", "身份证号", "出生日期",
                                      "单位", "成绩", "人数"};
    for (int c = 0; c < kColumns; ++c)
        worksheet_write_string(sheet, 1, lxw_col_t(c), captions[c], f.heading);
    for (size_t r = 0; r < rows.size(); ++r) {
        const auto row = lxw_row_t(r + 2);
        const int shaded = r % 2;
        for (int c = 0; c < 5; ++c)
            worksheet_write_string(sheet, row, lxw_col_t(c), rows[r][c].c_str(), f.text[shaded]);
        worksheet_write_number(sheet, row, 5, std::strtod(rows[r][5].c_str(), nullptr),
                               f.decimals[shaded]);
        worksheet_write_number(sheet, row, 6, std::strtod(rows[r][6].c_str(), nullptr),
                               f.whole[shaded]);
    }
    return workbook_close(book) == LXW_NO_ERROR;
}

std::vector<std::vector<std::string>> bareRows(int count) {
    std::vector<std::vector<std::string>> rows;
    rows.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        rows.push_back(rowAt(i));
    return rows;
}

QTemporaryDir &scratch() {
    static QTemporaryDir dir;
    return dir;
}

void BM_StandardTableExcel(benchmark::State &state) {
    const std::string rows = rowsJson(int(state.range(0)));
    qint64 bytes = 0;
    for (auto _ : state)
        if ((bytes = saveThroughLibrary(rows)) < 0)
            return state.SkipWithError("no workbook was produced (libDocsmith.so beside the "
                                       "benchmark?)");
    state.counters["xlsx_bytes"] = double(bytes);
}

void BM_PrimitivesExcel(benchmark::State &state) {
    const std::vector<std::string> rows = primitiveRows(int(state.range(0)));
    qint64 bytes = 0;
    for (auto _ : state)
        if ((bytes = saveAfterPrimitives(rows, &state)) < 0)
            return state.SkipWithError("no workbook was produced (libDocsmith.so beside the "
                                       "benchmark?)");
    state.counters["xlsx_bytes"] = double(bytes);
}

void BM_BareXlsxWriter(benchmark::State &state) {
    const auto rows = bareRows(int(state.range(0)));
    const std::string path = scratch().filePath(QStringLiteral("bare.xlsx")).toStdString();
    for (auto _ : state)
        if (!writeBare(rows, path))
            return state.SkipWithError("the bare workbook could not be written");
    state.counters["xlsx_bytes"] = double(QFile(QString::fromStdString(path)).size());
}

#define AT_SAVE_SIZES(function)                                                                    \
    BENCHMARK(function)                                                                            \
        ->Arg(1000)                                                                                \
        ->Arg(10000)                                                                               \
        ->Arg(50000)                                                                               \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->Iterations(1)

AT_SAVE_SIZES(BM_StandardTableExcel);
AT_SAVE_SIZES(BM_BareXlsxWriter);
BENCHMARK(BM_PrimitivesExcel)
    ->Arg(5000)
    ->Arg(50000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// ---- peak memory, one process a run -----------------------------------------------------------

// "--peak-memory-of library|primitives|bare ROWS": one save in this process, which then prints
// its peak resident memory.
int runOne(const char *kind, int rows) {
    const bool saved =
        std::strcmp(kind, "bare") == 0
            ? writeBare(bareRows(rows), scratch().filePath("peak.xlsx").toStdString())
        : std::strcmp(kind, "primitives") == 0 ? saveAfterPrimitives(primitiveRows(rows)) >= 0
                                               : saveThroughLibrary(rowsJson(rows)) >= 0;
    return saved && bench::printOwnPeakMemory() ? 0 : 1;
}

// The peak resident memory in MB of one save in a process of its own; -1 when it failed.
double peakMegabytes(const QString &self, const char *kind, int rows) {
    return bench::childPeakMegabytes(self, {QStringLiteral("--peak-memory-of"),
                                            QString::fromLatin1(kind), QString::number(rows)});
}

// The office program's stand-in: "--convert-to xls --outdir DIR FILE" copies FILE into DIR, both
// given as file URLs.
QString writeOfficeStandIn(const QString &folder) {
    const QString program = QDir(folder).filePath(QStringLiteral("office"));
    QFile script(program);
    script.open(QIODevice::WriteOnly);
    script.write("#!/bin/bash\n"
                 "unurl() { p=\"${1#file://}\"; printf '%b' \"${p//%/\\\\x}\"; }\n"
                 "while [ $# -gt 1 ]; do\n"
                 "  case \"$1\" in --convert-to) ext=$2 ;; --outdir) out=$(unurl \"$2\") ;; esac\n"
                 "  shift\n"
                 "done\n"
                 "file=$(unurl \"$1\"); base=$(basename \"$file\")\n"
                 "exec cp \"$file\" \"$out/${base%.*}.$ext\"\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString ini = QDir(folder).filePath(QStringLiteral("deployment.ini"));
    QFile settings(ini);
    settings.open(QIODevice::WriteOnly);
    settings.write("[Deployment]\nOfficeProgram=" + QFile::encodeName(program) + "\n");
    return ini;
}

} // namespace

int main(int argc, char **argv) {
    // The report folder lies under the home folder: a scratch one keeps the user's own clean. A
    // child measured for its memory inherits the parent's.
    const bool child = argc == 4 && std::strcmp(argv[1], "--peak-memory-of") == 0;
    QTemporaryDir home;
    if (!child) {
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("ARENADESK_DEPLOYMENT", QFile::encodeName(writeOfficeStandIn(home.path())));
    }
    // The bare write runs without the toolkit, as a program of its own would.
    if (child && std::strcmp(argv[2], "bare") == 0)
        return runOne(argv[2], std::atoi(argv[3]));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (child)
        return runOne(argv[2], std::atoi(argv[3]));

    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // python3-xlsxwriter takes 2.3 times libxlsxwriter's time for these cells: twice its time
    // is 4.5 times the bare write. Its peak memory is 1.17 times the bare write's: twice it is
    // 2.3 times.
    reporter.printRatios({
        {"StandardTableExcel 1 000 rows / bare libxlsxwriter 1 000 rows",
         "BM_StandardTableExcel/1000", "BM_BareXlsxWriter/1000", 0},
        {"StandardTableExcel 10 000 rows / bare libxlsxwriter 10 000 rows",
         "BM_StandardTableExcel/10000", "BM_BareXlsxWriter/10000", 0},
        {"StandardTableExcel 50 000 rows / bare libxlsxwriter 50 000 rows",
         "BM_StandardTableExcel/50000", "BM_BareXlsxWriter/50000", 4.5},
        {"StandardTableExcel 50 000 rows / 5 x its 10 000 rows (growth)",
         "BM_StandardTableExcel/50000", "BM_StandardTableExcel/10000", 1.25, 0.2},
        {"ReportSaveToExcel after the primitives 50 000 rows / StandardTableExcel 50 000",
         "BM_PrimitivesExcel/50000", "BM_StandardTableExcel/50000", 0},
        {"ReportSaveToExcel after the primitives 100 000 / 20 x its 5 000 (growth)",
         "BM_PrimitivesExcel/100000", "BM_PrimitivesExcel/5000", 1.2, 0.05},
    });
    std::printf("\nPeak memory (one process a save)\n");
    for (const int rows : {1000, 10000, 50000}) {
        const double library = peakMegabytes(app.applicationFilePath(), "library", rows);
        const double bare = peakMegabytes(app.applicationFilePath(), "bare", rows);
        const std::string label =
            "StandardTableExcel / bare libxlsxwriter, " + std::to_string(rows) + " rows (memory)";
        bench::printFigure(label.c_str(), library, bare, rows == 50000 ? 2.3 : 0, "MB");
    }
    // The rows written one by one stand in the report's document as well: at most twice the
    // one-call save of the same rows, which holds only its headings there.
    const double primitives = peakMegabytes(app.applicationFilePath(), "primitives", 100000);
    const double oneCall = peakMegabytes(app.applicationFilePath(), "library", 100000);
    bench::printFigure("primitives + ReportSaveToExcel / StandardTableExcel, 100 000 rows (memory)",
                       primitives, oneCall, 2, "MB");
    benchmark::Shutdown();
    return 0;
}
