// A one-call PDF of a 3-column table through libDocsmith.so (StandardTablePDF), beside the same
// table printed by QTextDocument::print to a QPdfWriter; the grid export's 7-column table with
// its row numbers at 5 000 and 50 000 rows, beside the toolkit's print of the same 5 000 rows;
// the same rows in 50 sections (one table each), and a table of 40 columns that the PDF splits
// into parts of whole columns, at 5 000 and 50 000 rows; other shapes of query tables (a key
// column, a register by unit with subtotals and totals, empty cells, no row numbers, 40 columns
// of long headings on landscape pages, notes of which one row in 50 is taller than a page, or one
// in ten of 70 lines, at 2 000 and 20 000 rows, with a key column and without) and the print
// library's list of the grid's rows written row by row, under a heading that repeats and without
// one, at 5 000 and 50 000 rows, and its register with remarks, short or taller than a page, at
// 2 000 and 20 000 rows; with the pages and the peak memory of each export (one process a run).
// Both sides run in one process; the ratios printed at the end are the figures to read, not the
// absolute times. Run: build/bin/bench_report_pdf
#include "BenchDocsmith.h"
#include "BenchGridRows.h"
#include "BenchPeakMemory.h"
#include "BenchRatios.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <benchmark/benchmark.h>

#include <dlfcn.h>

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

// ---- other shapes of query tables ------------------------------------------------------------

// The grid's rows, each as its JSON object's members, with `change` applied to its cells (the
// seven of the grid in their order) before they are written.
template <typename Change> std::string gridRowsJson(int count, const Change &change) {
    const char *names[bench::grid::kColumns] = {"name", "sex",   "idno", "born",
                                                "unit", "score", "count"};
    std::string out = "[";
    for (int i = 0; i < count; ++i) {
        std::vector<std::string> row = bench::grid::rowAt(i);
        change(i, row);
        out += i ? ",{" : "{";
        for (int c = 0; c < bench::grid::kColumns; ++c)
            out += std::string(c ? ",\"" : "\"") + names[c] + "\":\"" + row[size_t(c)] + "\"";
        out += "}";
    }
    return out + "]";
}

constexpr int kGroupRows = 20; // rows of one unit in the keyed tables
constexpr int kGridCells = bench::grid::kColumns + 1;

// The unit of a row in runs of one unit each.
std::string groupedUnits(int i, std::vector<std::string> &row) {
    return row[4] = "市体育运动学校" + std::to_string(i / kGroupRows % 40) + "队";
}

// 40 columns of width 30 under headings of several lines, on landscape pages.
const WideTable &longHeadedTable() {
    static const WideTable table = [] {
        WideTable t = wideTable();
        t.captions.clear();
        for (int c = 1; c <= kWideColumns; ++c)
            t.captions += (c > 1 ? ";第" : "第") + std::to_string(c) + "项身体素质测试成绩";
        return t;
    }();
    return table;
}

// A table shape of the frame's query tables: its rows and its columns, and its cells a row with
// the row number's where that is not the grid's eight.
struct Shape {
    const char *name;
    std::string (*rows)(int count);
    bench::DocsmithLibrary::TableColumns columns;
    int cells = kGridCells;
};

const Shape &shapeAt(int index) {
    using namespace bench::grid;
    static const Shape shapes[] = {
        // A key column that shows its unit only where it changes.
        {"keys",
         [](int count) {
             return gridRowsJson(count, [](int i, std::vector<std::string> &row) {
                 std::swap(row[0], row[4]);
                 row[0] = groupedUnits(i, row);
                 row[4] = "运动员" + std::to_string(i);
             });
         },
         {"unit;sex;idno;born;name;score;count", "单位;性别;身份证号;出生日期;姓名;成绩;人数",
          "80KL;40C;150L;80C;160;60C;40C", kTitle, kGridNumberWidth}},
        // A register by unit: a subtotal row after each unit's rows, a totals row at the end.
        {"register",
         [](int count) { return gridRowsJson(count, groupedUnits); },
         {"unit;name;score;count", "单位;姓名;成绩;人数", "80KOL;80L;60TR;60TR", kTitle,
          kGridNumberWidth}},
        // An empty cell in every second row.
        {"sparse",
         [](int count) {
             return gridRowsJson(count, [](int i, std::vector<std::string> &row) {
                 if (i % 2)
                     row[3].clear();
             });
         },
         {kFields, kCaptions, kSpecs, kTitle, kGridNumberWidth}},
        // No row numbers.
        {"width 0",
         [](int count) { return bench::grid::rowsJson(count); },
         {kFields, kCaptions, kSpecs, kTitle, 0}},
        {"40 columns, long headings, landscape",
         wideRowsJson,
         {longHeadedTable().fields.c_str(), longHeadedTable().captions.c_str(),
          longHeadedTable().specs.c_str(), "宽表", kGridNumberWidth, "", 1},
         kWideColumns + 1},
    };
    return shapes[index];
}

constexpr int kShapes = 5;

// The query table of `rows` under `columns` exported as PDF each run, with its size and pages.
void tablePdf(benchmark::State &state, const std::string &rows,
              const bench::DocsmithLibrary::TableColumns &columns) {
    qint64 bytes = 0;
    for (auto _ : state)
        if ((bytes = bench::DocsmithLibrary::instance().exportTable("StandardTablePDF", rows,
                                                                    columns)) < 0)
            return state.SkipWithError(
                "no PDF was produced (libDocsmith.so beside the benchmark?)");
    state.counters["pdf_bytes"] = double(bytes);
    state.counters["pages"] = pdfPages(bench::DocsmithLibrary::instance().lastFile);
}

// Arguments: the rows and the shape.
void BM_TableShapePDF(benchmark::State &state) {
    const Shape &shape = shapeAt(int(state.range(1)));
    state.SetLabel(shape.name);
    tablePdf(state, shape.rows(int(state.range(0))), shape.columns);
}

// ---- rows taller than a page ------------------------------------------------------------------

// The notes table of `state.range(0)` rows, row i's note of `linesOf(i)` lines, in sections of
// `sectionRows` rows (one table each; none for 0), the unit shown where it changes (a key column,
// `state.range(1)` not 0) or in every row.
template <typename Lines>
void notesPdf(benchmark::State &state, const Lines &linesOf, int sectionRows = 0) {
    const bool keys = state.range(1) != 0;
    std::string rows = "[";
    for (int i = 0; i < int(state.range(0)); ++i) {
        std::string note;
        for (int l = 0, lines = linesOf(i); l < lines; ++l)
            note += (l ? "~^~第" : "第") + std::to_string(i + 1) + "行第" + std::to_string(l + 1) +
                    "句";
        rows += std::string(i ? ",{" : "{") + "\"sport\":\"项目" +
                std::to_string(sectionRows > 0 ? i / sectionRows : 0) + "\",\"unit\":\"代表队" +
                std::to_string(i / 4) + "\",\"name\":\"运动员" + std::to_string(i + 1) +
                "\",\"note\":\"" + note + "\"}";
    }
    rows += "]";
    const bench::DocsmithLibrary::TableColumns columns{"unit;name;note",
                                                       "单位;姓名;说明",
                                                       keys ? "80KC;80;260" : "80C;80;260",
                                                       "说明表",
                                                       30,
                                                       sectionRows > 0 ? "sport" : ""};
    tablePdf(state, rows, columns);
}

// Notes of one to three lines a row, every 50th row's of 90 lines (more than two pages); with
// `firstTall`, the first row's note of 90 lines too, which the toolkit's layout takes.
void tallRowsPdf(benchmark::State &state, bool firstTall) {
    state.SetLabel(std::string(firstTall ? "the first row and " : "") +
                   (state.range(1) ? "rows taller than a page, keyed" : "rows taller than a page"));
    notesPdf(state, [&](int i) { return i % 50 == 25 || (firstTall && i == 0) ? 90 : 1 + i % 3; });
}

void BM_TallRowsPDF(benchmark::State &state) {
    tallRowsPdf(state, false);
}

// The same, the first row taller than a page as well: the toolkit lays the table out.
void BM_FirstRowTallPDF(benchmark::State &state) {
    tallRowsPdf(state, true);
}

constexpr int kTallRowCells = 4; // the row number's, the unit's, the name's and the note's
constexpr int kEveryRowLines = 90;

// Fewer rows than the rows road takes, every one of them taller than a page (a note of 90 lines),
// keyed or not: the toolkit's layout takes the table, each row split over pages.
void BM_EveryRowTallPDF(benchmark::State &state) {
    const bool keys = state.range(1) != 0;
    state.SetLabel(keys ? "every row taller than a page, keyed" : "every row taller than a page");
    std::string rows = "[";
    for (int i = 0; i < int(state.range(0)); ++i) {
        std::string note;
        for (int l = 0; l < kEveryRowLines; ++l)
            note += (l ? "~^~第" : "第") + std::to_string(i + 1) + "行第" + std::to_string(l + 1) +
                    "句";
        rows += std::string(i ? ",{" : "{") + "\"unit\":\"代表队" + std::to_string(i / 4) +
                "\",\"name\":\"运动员" + std::to_string(i + 1) + "\",\"note\":\"" + note + "\"}";
    }
    rows += "]";
    tablePdf(
        state, rows,
        {"unit;name;note", "单位;姓名;说明", keys ? "80KC;80;260" : "80C;80;260", "说明表", 30});
}

// Lines of text of `rows` rows of the notes table, row i's note of `noteLines(i)` lines (each
// other cell of one line); the grid's cells are of one line each.
template <typename Lines> double notesLines(int rows, const Lines &noteLines) {
    double lines = 0;
    for (int i = 0; i < rows; ++i)
        lines += noteLines(i) + kTallRowCells - 1;
    return lines;
}

constexpr double kGridLines = 50000.0 * kGridCells; // of BM_GridExportPDF/50000/0

// Per row, 199 rows against 50, and per cell against the grid's at 50 000 rows; per line of text
// beside it, for what the cells carry.
void everyRowTallRatios(std::vector<bench::Ratio> &ratios) {
    using Clock = bench::Ratio::Clock;
    const std::string grid = "BM_GridExportPDF/50000/0";
    for (const char *keys : {"0", "1"}) {
        const std::string name =
            std::string("every row taller than a page") + (keys[0] == '1' ? ", keyed" : "");
        const std::string large = std::string("BM_EveryRowTallPDF/199/") + keys;
        ratios.push_back({name + ", time per row: 199 rows / 50 rows", large,
                          std::string("BM_EveryRowTallPDF/50/") + keys, 1.2, 50.0 / 199,
                          Clock::Cpu});
        ratios.push_back({name + " / grid export, time per cell", large, grid, 2,
                          50000.0 / 199 * kGridCells / kTallRowCells, Clock::Cpu});
        ratios.push_back({name + " / grid export, time per line of text (shown)", large, grid, 0,
                          kGridLines / notesLines(199, [](int) { return kEveryRowLines; }),
                          Clock::Cpu});
    }
}

// Notes of one to three lines, every 50th row's of 90 lines, and a row about a page tall (37
// lines) second in the table, or second in each of 50 sections (one table each); the unit a key
// column or not. The rows road measured its rules on the first rows and refused these.
void BM_TallFirstRowsPDF(benchmark::State &state) {
    const int count = int(state.range(0));
    const bool sections = state.range(2) != 0;
    state.SetLabel(std::string(sections ? "sections whose second row" : "a second row") +
                   " about a page tall" + (state.range(1) ? ", keyed" : ""));
    const int sectionRows = sections ? count / 50 : count;
    notesPdf(
        state, [&](int i) { return i % sectionRows == 1 ? 37
                                   : i % 50 == 25       ? 90
                                                        : 1 + i % 3; },
        sections ? sectionRows : 0);
}

// Notes of one to three lines, every 50th row's of 90 lines, and a row of 30 lines second, moved
// on whole: in the probe the blank line below the table crosses a page end, where the toolkit
// leaves it, and the rows road refused the table; the unit a key column or not.
void BM_ThirtyLineSecondRowPDF(benchmark::State &state) {
    state.SetLabel(state.range(1) ? "a second row of 30 lines, keyed" : "a second row of 30 lines");
    notesPdf(state, [](int i) { return i == 1 ? 30 : i % 50 == 25 ? 90 : 1 + i % 3; });
}

// Notes of one to three lines, every tenth row's of 70 lines (taller than a page), the unit a key
// column or not: the pieces of those rows moved on to the next pages stand within an eighth of a
// unit of where the rows road had them, which it refused.
int seventyLinesNote(int i) {
    return i % 10 == 5 ? 70 : 1 + i % 3;
}

void BM_RowsOfSeventyLinesPDF(benchmark::State &state) {
    state.SetLabel(state.range(1) ? "one row in ten of 70 lines, keyed"
                                  : "one row in ten of 70 lines");
    notesPdf(state, seventyLinesNote);
}

// ---- the print library's list -----------------------------------------------------------------

// libPaperline.so beside the benchmark, loaded once as a host loads it.
class PaperlineLibrary {
public:
    static PaperlineLibrary &instance() {
        static PaperlineLibrary lib;
        return lib;
    }

    // The grid's rows written by the table primitives, with their number in a first column, and
    // saved as PDF into the report folder (the offscreen save takes the file it proposes); the
    // captions repeated on every page, or a first row as the others when `headingRows` is 0.
    // The file's size, or -1 when none came.
    qint64 saveList(const std::vector<std::string> &rows, int headingRows, QString *file) {
        return save(std::string("序号;") + bench::grid::kCaptions,
                    std::to_string(kGridNumberWidth) + "C;" + bench::grid::kSpecs, rows, 1,
                    headingRows, file);
    }

    // A list of `captions` in columns of `specs` written by the table primitives, its rows'
    // cells aligned by `verticalAlign` (0 at their top, 1 centred), and saved as PDF.
    qint64 save(const std::string &captions, const std::string &specs,
                const std::vector<std::string> &rows, int verticalAlign, int headingRows,
                QString *file) {
        using namespace bench::grid;
        const auto paper = exported<void (*)(const char *)>("InitNewPaper");
        const auto table =
            exported<void (*)(const char *, const char *, int, int, int)>("InitNewTableWithTitle");
        const auto add = exported<void (*)(const char *, int)>("AddRowToTable");
        const auto put = exported<void (*)(int)>("WriteTableToPaper");
        const auto save = exported<void (*)()>("ReportSaveToPDF");
        if (!paper || !table || !add || !put || !save)
            return -1;
        *file = QDir::home().filePath(QStringLiteral("Documents/myReport/%1.PDF").arg(kTitle));
        QFile::remove(*file);
        paper(kTitle);
        table(captions.c_str(), specs.c_str(), 13, 1, 3);
        for (const std::string &row : rows)
            add(row.c_str(), verticalAlign);
        put(headingRows);
        save();
        return QFile::exists(*file) ? QFile(*file).size() : -1;
    }

private:
    PaperlineLibrary() {
        const QString path = QCoreApplication::applicationDirPath() + "/libPaperline.so";
        m_handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (const auto create = exported<void (*)()>("ReportCreateForm"))
            create();
    }
    template <typename Function> Function exported(const char *name) const {
        return m_handle ? reinterpret_cast<Function>(dlsym(m_handle, name)) : nullptr;
    }

    void *m_handle = nullptr;
};

// The cell lists of the grid's rows, each the JSON text of its number and its seven texts.
std::vector<std::string> listRows(int count) {
    std::vector<std::string> rows;
    for (int i = 0; i < count; ++i) {
        std::string row = "[\"" + std::to_string(i + 1) + "\"";
        for (const std::string &cell : bench::grid::rowAt(i))
            row += ",\"" + cell + "\"";
        rows.push_back(row + "]");
    }
    return rows;
}

// Arguments: the rows, and the heading rows the table repeats (1, or 0 for none).
void BM_PaperlineListPDF(benchmark::State &state) {
    const std::vector<std::string> rows = listRows(int(state.range(0)));
    QString file;
    qint64 bytes = 0;
    for (auto _ : state)
        if ((bytes = PaperlineLibrary::instance().saveList(rows, int(state.range(1)), &file)) < 0)
            return state.SkipWithError(
                "no PDF was produced (libPaperline.so beside the benchmark?)");
    state.counters["pdf_bytes"] = double(bytes);
    state.counters["pages"] = pdfPages(file);
}

// A register with remarks: six columns, every tenth row with a remark of `length(i)` characters
// that wraps in its column of 220, the cells at their rows' top (0) or centred (1).
template <typename Length> void paperlineRemarksPdf(benchmark::State &state, const Length &length) {
    static const std::u16string words = u"训练刻苦成绩稳定曾获市运会田径项目第一名本年度参加省级集"
                                        u"训队选拔表现良好需加强力量与耐力练习";
    std::vector<std::string> rows;
    for (int i = 1; i <= int(state.range(0)); ++i) {
        std::u16string remark;
        for (size_t k = 0; i % 10 == 5 && remark.size() < size_t(length(i)); ++k)
            remark += words[(size_t(i) * 7 + k * 3) % words.size()];
        rows.push_back("[\"" + std::to_string(i) + "\",\"运动员" + std::to_string(i) + "\",\"" +
                       (i % 2 ? "男" : "女") + "\",\"体校" + std::to_string(i % 40) + "队\",\"" +
                       std::to_string(10 + i % 90) + "\",\"" +
                       QString::fromStdU16String(remark).toStdString() + "\"]");
    }
    QString file;
    qint64 bytes = 0;
    for (auto _ : state)
        if ((bytes = PaperlineLibrary::instance().save("序号;姓名;性别;单位;成绩;备注",
                                                       "32C;80;40C;120;60R;220L", rows,
                                                       int(state.range(1)), 1, &file)) < 0)
            return state.SkipWithError(
                "no PDF was produced (libPaperline.so beside the benchmark?)");
    state.counters["pdf_bytes"] = double(bytes);
    state.counters["pages"] = pdfPages(file);
}

// Remarks of 40 to 120 characters.
void BM_PaperlineRemarksPDF(benchmark::State &state) {
    paperlineRemarksPdf(state, [](int i) { return 40 + i * 37 % 81; });
}

// Remarks of 800 to 1 000 characters, taller than a page: the rows road kept them whole below the
// heading's lines, where a page's first row stands lower, and refused the register.
void BM_PaperlineTallRemarksPDF(benchmark::State &state) {
    paperlineRemarksPdf(state, [](int i) { return 800 + i % 200; });
}

constexpr int kRemarkCells = 6;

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
// 5 000 and 50 000 rows of each shape, one run each.
void rowsOfEveryShape(benchmark::internal::Benchmark *b) {
    for (int shape = 0; shape < kShapes; ++shape)
        for (int rows : {5000, 50000})
            b->Args({rows, shape});
    b->Unit(benchmark::kMillisecond)->Iterations(1);
}
BENCHMARK(BM_TableShapePDF)->Apply(rowsOfEveryShape);
// 2 000 and 20 000 rows without a key column (0) and with one (1).
BENCHMARK(BM_TallRowsPDF)
    ->ArgsProduct({{2000, 20000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
// 2 000 rows, the first of them tall, without a key column (0) and with one (1).
BENCHMARK(BM_FirstRowTallPDF)
    ->ArgsProduct({{2000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
// 50, 100 and 199 rows, every one taller than a page, without a key column (0) and with one (1).
BENCHMARK(BM_EveryRowTallPDF)
    ->ArgsProduct({{50, 100, 199}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
// 5 000 and 50 000 rows without a heading that repeats (0) and under one (1).
BENCHMARK(BM_PaperlineListPDF)->Apply(rowsOfTwoKinds);
// 2 000 and 20 000 rows, without a key column (0) and with one (1), in one table (0) or in
// sections (1).
BENCHMARK(BM_TallFirstRowsPDF)
    ->ArgsProduct({{2000, 20000}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
// 2 000 and 20 000 rows, without a key column (0) and with one (1).
BENCHMARK(BM_ThirtyLineSecondRowPDF)
    ->ArgsProduct({{2000, 20000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_RowsOfSeventyLinesPDF)
    ->ArgsProduct({{2000, 20000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
// 2 000 and 20 000 rows, the cells at their top (0) and centred (1).
BENCHMARK(BM_PaperlineRemarksPDF)
    ->ArgsProduct({{2000, 20000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_PaperlineTallRemarksPDF)
    ->ArgsProduct({{2000, 20000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Tall rows among the first rows and the print library's register with remarks: their time per
// row at 20 000 rows against that at 2 000, and their time per cell against the grid's.
void rowsRoadShapeRatios(std::vector<bench::Ratio> &ratios) {
    using Clock = bench::Ratio::Clock;
    const std::string grid = "BM_GridExportPDF/50000/0";
    // The runs of `benchmark` at 20 000 and 2 000 rows, their other arguments `rest` after the
    // rows, against each other and against the grid per cell.
    const auto ratiosOf = [&](const std::string &name, const std::string &benchmark,
                              const std::string &rest, int cells) {
        const std::string large = benchmark + "/20000" + rest;
        ratios.push_back({name + ", time per row: 20 000 rows / 2 000 rows", large,
                          benchmark + "/2000" + rest, 1.2, 0.1, Clock::Cpu});
        ratios.push_back({name + " / grid export, time per cell", large, grid, 2,
                          50000.0 / 20000 * kGridCells / cells, Clock::Cpu});
    };
    for (const char *keys : {"0", "1"}) {
        const std::string keyed = keys[0] == '1' ? ", keyed" : "";
        for (const char *sections : {"0", "1"})
            ratiosOf(
                std::string(sections[0] == '1' ? "sections whose second row" : "a second row") +
                    " about a page tall" + keyed,
                "BM_TallFirstRowsPDF", std::string("/") + keys + "/" + sections, kTallRowCells);
        ratiosOf("one row in ten of 70 lines" + keyed, "BM_RowsOfSeventyLinesPDF",
                 std::string("/") + keys, kTallRowCells);
        // Its cells carry several times the text of the grid's.
        ratios.push_back(
            {"one row in ten of 70 lines" + keyed + " / grid export, time per line of text (shown)",
             "BM_RowsOfSeventyLinesPDF/20000/" + std::string(keys), grid, 0,
             kGridLines / notesLines(20000, seventyLinesNote), Clock::Cpu});
        ratiosOf("a second row of 30 lines" + keyed, "BM_ThirtyLineSecondRowPDF",
                 std::string("/") + keys, kTallRowCells);
    }
    for (const char *align : {"0", "1"}) {
        const std::string cells = align[0] == '0' ? ", cells at their top" : ", cells centred";
        ratiosOf("print library's register with remarks" + cells, "BM_PaperlineRemarksPDF",
                 std::string("/") + align, kRemarkCells);
        ratiosOf("print library's register with remarks taller than a page" + cells,
                 "BM_PaperlineTallRemarksPDF", std::string("/") + align, kRemarkCells);
    }
}

// Per shape: its time per row at 50 000 rows against that at 5 000, and against the grid's (a
// shape of more cells a row than the grid's: its time per cell against the grid's, its time per
// row shown beside it); the print library's list likewise, and against the report library's
// grid.
std::vector<bench::Ratio> shapeRatios() {
    using Clock = bench::Ratio::Clock;
    const std::string grid = "BM_GridExportPDF/50000/0";
    std::vector<bench::Ratio> ratios;
    for (int shape = 0; shape < kShapes; ++shape) {
        const std::string name = shapeAt(shape).name;
        const std::string run = "BM_TableShapePDF/%1/" + std::to_string(shape);
        const auto at = [&](const char *rows) {
            std::string r = run;
            return r.replace(r.find("%1"), 2, rows);
        };
        ratios.push_back({name + ", time per row: 50 000 rows / 5 000 rows", at("50000"),
                          at("5000"), 1.2, 0.1, Clock::Cpu});
        const int cells = shapeAt(shape).cells;
        if (cells != kGridCells) {
            ratios.push_back({name + " / grid export, 50 000 rows, time per row", at("50000"), grid,
                              0, 1, Clock::Cpu});
            ratios.push_back({name + " / grid export, 50 000 rows, time per cell", at("50000"),
                              grid, 2, double(kGridCells) / cells, Clock::Cpu});
            continue;
        }
        ratios.push_back(
            {name + " / grid export, 50 000 rows", at("50000"), grid, 2, 1, Clock::Cpu});
    }
    // Rows taller than a page: their time per row at 20 000 rows against that at 2 000, and
    // their time per cell against the grid's at 50 000 rows.
    for (const char *keys : {"0", "1"}) {
        const std::string name =
            std::string("rows taller than a page") + (keys[0] == '1' ? ", keyed" : "");
        const std::string large = std::string("BM_TallRowsPDF/20000/") + keys;
        ratios.push_back({name + ", time per row: 20 000 rows / 2 000 rows", large,
                          std::string("BM_TallRowsPDF/2000/") + keys, 1.2, 0.1, Clock::Cpu});
        ratios.push_back({name + " / grid export, time per cell", large, grid, 2,
                          50000.0 / 20000 * kGridCells / kTallRowCells, Clock::Cpu});
    }
    everyRowTallRatios(ratios);
    ratios.push_back({"print library's list, time per row: 50 000 rows / 5 000 rows",
                      "BM_PaperlineListPDF/50000/1", "BM_PaperlineListPDF/5000/1", 1.2, 0.1,
                      Clock::Cpu});
    ratios.push_back({"print library's list / grid export, 50 000 rows",
                      "BM_PaperlineListPDF/50000/1", grid, 2, 1, Clock::Cpu});
    ratios.push_back({"print library's list without a heading, time per row: 50 000 / 5 000 rows",
                      "BM_PaperlineListPDF/50000/0", "BM_PaperlineListPDF/5000/0", 1.2, 0.1,
                      Clock::Cpu});
    ratios.push_back({"print library's list without a heading / grid export, 50 000 rows",
                      "BM_PaperlineListPDF/50000/0", grid, 2, 1, Clock::Cpu});
    ratios.push_back({"print library's list without a heading / with one, 50 000 rows",
                      "BM_PaperlineListPDF/50000/0", "BM_PaperlineListPDF/50000/1", 1.2, 1,
                      Clock::Cpu});
    rowsRoadShapeRatios(ratios);
    return ratios;
}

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
    reporter.printRatios(shapeRatios());
    std::printf("\nPeak memory of the exports (one process a run)\n");
    const QString program = app.applicationFilePath();
    printPeakMemory(program, "grid", "grid export 50 000 rows / 5 000 rows (memory)");
    printPeakMemory(program, "sections", "50 sections 50 000 rows / 5 000 rows (memory)");
    printPeakMemory(program, "wide", "40 columns in parts 50 000 rows / 5 000 rows (memory)",
                    "40 columns in parts 50 000 rows / 1 GB (memory)", 1024);
    benchmark::Shutdown();
    return 0;
}
