// The Word save of a query table through the office program: 5 000 and 50 000 rows of 8 columns
// in the report library's frame and in the print library's, and 1 000 rows of 64 columns, beside
// the road through RTF and the office program's page-laying conversion that the save took before
// (5 000 rows only: it takes minutes). Most of the time is the office program's, in processes of
// its own: "child_cpu_s" is their processor time, which the ratios add to the run's own (both
// sides of a ratio start the office program alike). Read the ratios printed at the end. Needs
// soffice. Run: build/bin/bench_word_save
#include "BenchRatios.h"
#include "OfficeExports.h"
#include "ReportEditor.h"
#include "RtfWriter.h"
#include "Rveframe.h"
#include "TRVE_FrameOutput.h"
#include "platform/DesktopOpener.h"
#include "platform/Dialogs.h"
#include "platform/OfficeConverter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

using platform::OfficeSettings;

constexpr int kOfficeBoundMs = 3600 * 1000; // the bench measures the time, not the bound

// The print library opens its saved file for the user: here nothing is started.
class NoOpener final : public platform::DesktopOpener {
protected:
    bool launch(const QUrl &) override { return true; }
};

QTemporaryDir &scratch() {
    static QTemporaryDir dir;
    return dir;
}

// A query table of `rows` athletes and `columns` columns: names, units that repeat, numbers.
struct Grid {
    QJsonArray rows;
    QString fields, captions, specs;
};

Grid grid(int rows, int columns) {
    Grid g;
    QStringList fields, captions, specs;
    for (int c = 0; c < columns; ++c) {
        fields << QStringLiteral("f%1").arg(c);
        captions << (c == 0 ? QStringLiteral("姓名") : QStringLiteral("项目%1").arg(c));
        specs << (columns > 8 ? QStringLiteral("30") : QStringLiteral("80"));
    }
    g.fields = fields.join(u';');
    g.captions = captions.join(u';');
    g.specs = specs.join(u';');
    for (int r = 0; r < rows; ++r) {
        QJsonObject row;
        row.insert(fields[0], QStringLiteral("运动员%1").arg(r));
        for (int c = 1; c < columns; ++c)
            row.insert(fields[c], c % 3 == 1 ? QStringLiteral("市体校%1队").arg(r % 40)
                                             : QString::number(r * columns + c));
        g.rows.append(row);
    }
    return g;
}

// A frame of either library holding the table, with the office program of the machine.
struct WordFrame {
    WordFrame(bool printLibrary, int rows, int columns)
        : frame(nullptr,
                printLibrary ? TRVE_FrameVariant::Paperline() : TRVE_FrameVariant::Docsmith()) {
        output.office.timeoutMs = kOfficeBoundMs;
        const Grid g = grid(rows, columns);
        frame.StandardTableFromRows(&g.rows, g.fields, g.captions, g.specs, {},
                                    QStringLiteral("成绩总表"), {}, {}, 0, 1, 30);
    }
    TRVE_Frame frame;
    TRVE_FrameOutput output{&frame};
};

// The save's file, or "" when there is none.
QString savedFile(WordFrame &w, bool printLibrary, platform::ScriptedDialogs &dialogs) {
    if (printLibrary) {
        const QString target = scratch().filePath(QStringLiteral("print.doc"));
        QFile::remove(target);
        dialogs.nextAnswer(target);
        w.output.SaveToDoc();
        return QFileInfo(target).isFile() ? target : QString();
    }
    w.output.SaveToDoc();
    const QString target = w.frame.ExportFileName();
    return w.frame.ExportState() == report::output::ExportDone && QFileInfo(target).isFile()
               ? target
               : QString();
}

// Args: library (0 report, 1 print), rows, columns.
void BM_WordSave(benchmark::State &state) {
    const bool printLibrary = state.range(0) != 0;
    WordFrame w(printLibrary, int(state.range(1)), int(state.range(2)));
    platform::ScriptedDialogs dialogs;
    NoOpener opener;
    platform::DesktopOpener *previous = platform::DesktopOpener::install(&opener);
    qint64 bytes = 0;
    const bench::ChildProcessorTime office(state);
    for (auto _ : state) {
        const QString file = savedFile(w, printLibrary, dialogs);
        if (file.isEmpty()) {
            platform::DesktopOpener::install(previous);
            return state.SkipWithError("no Word file was saved (soffice installed?)");
        }
        bytes = QFileInfo(file).size();
    }
    platform::DesktopOpener::install(previous);
    state.counters["doc_bytes"] = double(bytes);
}

// The road the save took before: the document as RTF, converted with its pages laid out.
void BM_RtfConvertTo(benchmark::State &state) {
    WordFrame w(false, int(state.range(0)), int(state.range(1)));
    report::output::WordPageSetup setup;
    setup.orientation = 1;
    const QByteArray rtf = report::output::RtfWriter::write({w.frame.rve->document()}, setup);
    const QString source = scratch().filePath(QStringLiteral("report.rtf"));
    QFile file(source);
    if (!file.open(QIODevice::WriteOnly) || file.write(rtf) != rtf.size())
        return state.SkipWithError("the RTF could not be written");
    file.close();
    OfficeSettings settings;
    settings.timeoutMs = kOfficeBoundMs;
    const bench::ChildProcessorTime office(state);
    for (auto _ : state) {
        platform::OfficeConverter converter(settings);
        const auto result = converter.convert(source, scratch().filePath(QStringLiteral("rtf.doc")),
                                              QStringLiteral("doc"));
        if (result != platform::OfficeResult::Converted)
            return state.SkipWithError("the office program did not convert the RTF");
    }
}

BENCHMARK(BM_WordSave)
    ->Args({0, 5000, 8})
    ->Args({1, 5000, 8})
    ->Args({0, 50000, 8})
    ->Args({1, 50000, 8})
    ->Args({0, 1000, 64})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_RtfConvertTo)->Args({5000, 8})->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv) {
    // The report folder lies under the home folder: a scratch one keeps the user's own clean.
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty()) {
        std::fprintf(stderr, "bench_word_save needs the office program (soffice)\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Per row, 50 000 rows may take at most 1.2 times what 5 000 take: 10 times the rows, 12
    // times the time.
    reporter.printRatios({
        {"Word save 5 000 rows / RTF road 5 000 rows (report library)", "BM_WordSave/0/5000/8",
         "BM_RtfConvertTo/5000/8", 0.25},
        {"Word save 5 000 rows / RTF road 5 000 rows (print library)", "BM_WordSave/1/5000/8",
         "BM_RtfConvertTo/5000/8", 0.25},
        {"Word save per row, 50 000 / 5 000 rows (report library)", "BM_WordSave/0/50000/8",
         "BM_WordSave/0/5000/8", 1.2, 0.1},
        {"Word save per row, 50 000 / 5 000 rows (print library)", "BM_WordSave/1/50000/8",
         "BM_WordSave/1/5000/8", 1.2, 0.1},
        {"Word save per cell, 1 000 x 64 / 5 000 x 8 (report library)", "BM_WordSave/0/1000/64",
         "BM_WordSave/0/5000/8", 0, 40000.0 / 64000},
    });
    benchmark::Shutdown();
    return 0;
}
