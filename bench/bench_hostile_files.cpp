// Damaged and hostile files (tests/data/hostile) through their readers, beside a good file of the
// same kind: refusing one should cost about what reading a small good file costs. Each figure
// carries the extra memory its read took at its peak ("extra_MB", measured once in a child
// process). Run: build/bin/bench_hostile_files
#include "ReportDocumentFile.h"
#include "ReportStyles.h"
#include "platform/IniFile.h"
#include "platform/Workbook.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Reader = std::function<void(const QString &)>;

void readReport(const QString &path) {
    QTextDocument document;
    ReportStyleSheet styles;
    if (report::output::ReportDocumentFile::load(path, document, styles))
        benchmark::DoNotOptimize(document.pageCount());
}

void readWorkbook(const QString &path) {
    benchmark::DoNotOptimize(platform::openWorkbook(path).code);
}

void readIni(const QString &path) {
    platform::IniFile ini(path);
    benchmark::DoNotOptimize(ini.load());
    benchmark::DoNotOptimize(ini.sectionNames());
}

// Peak resident memory of a child that reads the file, less that of a child that does not.
double extraMegabytes(const Reader &read, const QString &path) {
    const auto peak = [](const std::function<void()> &work) {
        const pid_t child = fork();
        if (child == 0) {
            work();
            _exit(0);
        }
        int status = 0;
        struct rusage usage = {};
        wait4(child, &status, 0, &usage);
        return double(usage.ru_maxrss) / 1024.0;
    };
    return std::max(0.0, peak([&] { read(path); }) - peak([] {}));
}

void registerFile(const std::string &name, const Reader &read, const QString &path) {
    if (!QFileInfo::exists(path)) { // a missing baseline would time a failed open
        benchmark::RegisterBenchmark(name.c_str(), [path](benchmark::State &state) {
            state.SkipWithError(("missing file " + path.toStdString()).c_str());
        });
        return;
    }
    const double extra = extraMegabytes(read, path);
    benchmark::RegisterBenchmark(name.c_str(), [read, path, extra](benchmark::State &state) {
        for (auto _ : state)
            read(path);
        state.counters["extra_MB"] = extra;
    })->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString data = QStringLiteral(ARENA_BENCH_DATA);
    const struct {
        const char *folder;
        Reader read;
        const char *good; // a good file of the same kind, the baseline
    } kinds[] = {
        {"rvf", readReport, "/data/fuzz/rvf/previous_writer_report.rvf"},
        {"xls", readWorkbook, "/data/fuzz/xls/cells.xls"},
        {"xlsx", readWorkbook, "/data/fuzz/xlsx/cells.xlsx"},
        {"ini", readIni, "/data/fuzz/ini/version_info.ini"},
    };
    for (const auto &kind : kinds) {
        registerFile(std::string(kind.folder) +
                         "/good:" + QFileInfo(kind.good).fileName().toStdString(),
                     kind.read, data + QString::fromLatin1(kind.good));
        const QDir cases(data + QStringLiteral("/data/hostile/") +
                         QString::fromLatin1(kind.folder));
        for (const QString &file : cases.entryList(QDir::Files))
            registerFile(std::string(kind.folder) + "/" + file.toStdString(), kind.read,
                         cases.filePath(file));
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
