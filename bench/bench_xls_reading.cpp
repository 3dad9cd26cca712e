// Reading an .xls import of 1 000, 10 000 and 65 000 rows (the format's limit) and every cell of
// it, as an import does: the cost per row should not grow with the sheet. The .xls files are
// converted by the office program from .xlsx files written here (skipped without it); the
// .xlsx files are read beside them. Run: build/bin/bench_xls_reading
#include "BenchRatios.h"
#include "BenchWorkbooks.h"

#include "platform/Workbook.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <map>

namespace {

QTemporaryDir &scratch() {
    static QTemporaryDir dir;
    return dir;
}

// The workbook of `rows` rows in the format of `suffix`, made once per size.
QString workbookOf(int rows, const char *suffix) {
    static std::map<std::pair<int, std::string>, QString> made;
    QString &path = made[{rows, suffix}];
    if (path.isEmpty()) {
        const QString xlsx = scratch().filePath(QStringLiteral("import_%1.xlsx").arg(rows));
        if (!QFile::exists(xlsx) && !bench::writeImportXlsx(xlsx, rows))
            return {};
        path = qstrcmp(suffix, "xls") == 0 ? bench::convertToXls(xlsx, scratch().path()) : xlsx;
    }
    return path;
}

void readEveryCell(benchmark::State &state, const char *suffix) {
    const QString path = workbookOf(int(state.range(0)), suffix);
    if (path.isEmpty())
        return state.SkipWithError("the workbook could not be made (is soffice there?)");
    for (auto _ : state) {
        const platform::WorkbookOpen opened = platform::openWorkbook(path);
        if (!opened.workbook)
            return state.SkipWithError(opened.reason.toStdString().c_str());
        qsizetype characters = 0;
        for (int r = 1; r <= opened.workbook->rowCount(); ++r)
            for (int c = 1; c <= opened.workbook->columnCount(); ++c)
                characters += opened.workbook->cellText(r, c).size();
        benchmark::DoNotOptimize(characters);
    }
}

void BM_ReadXls(benchmark::State &state) {
    readEveryCell(state, "xls");
}

void BM_ReadXlsx(benchmark::State &state) {
    readEveryCell(state, "xlsx");
}

} // namespace

BENCHMARK(BM_ReadXls)->Arg(1000)->Arg(10000)->Arg(65000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadXlsx)->Arg(1000)->Arg(10000)->Arg(65000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    return bench::runWithRatios(
        &argc, argv,
        {
            {"xls per row, 65 000 rows / 10 000 rows", "BM_ReadXls/65000", "BM_ReadXls/10000", 1.2,
             10000.0 / 65000, bench::Ratio::Clock::Cpu},
            {"xls per row, 10 000 rows / 1 000 rows", "BM_ReadXls/10000", "BM_ReadXls/1000", 0,
             1000.0 / 10000, bench::Ratio::Clock::Cpu},
            {"xlsx per row, 65 000 rows / 10 000 rows", "BM_ReadXlsx/65000", "BM_ReadXlsx/10000", 0,
             10000.0 / 65000, bench::Ratio::Clock::Cpu},
        });
}
