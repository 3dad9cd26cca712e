// The error marks of an import whose every row failed, written back into the .xlsx workbook
// (one mark per row in the column after the data), beside a plain one-pass rewrite of the same
// package: every entry read and written back, through a temporary file renamed over the
// original. Run: build/bin/bench_import_marks
#include "BenchRatios.h"
#include "BenchWorkbooks.h"

#include "platform/WorkbookWriter.h"
#include "platform/XlsxCellWriter.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <zip.h>

#include <map>

namespace {

QTemporaryDir &scratch() {
    static QTemporaryDir dir;
    return dir;
}

// The workbook of `rows` rows, written once per size.
QString workbookOf(int rows) {
    static std::map<int, QString> made;
    auto &path = made[rows];
    if (path.isEmpty()) {
        path = scratch().filePath(QStringLiteral("import_%1.xlsx").arg(rows));
        if (!bench::writeImportXlsx(path, rows))
            path.clear();
    }
    return path;
}

// A fresh copy to write into, outside the timed part.
QString freshCopy(benchmark::State &state, const QString &source) {
    state.PauseTiming();
    const QString copy = scratch().filePath(QStringLiteral("work.xlsx"));
    QFile::remove(copy);
    QFile::copy(source, copy);
    state.ResumeTiming();
    return copy;
}

void BM_ImportMarks(benchmark::State &state) {
    const int rows = int(state.range(0));
    const QString source = workbookOf(rows);
    if (source.isEmpty())
        return state.SkipWithError("the workbook could not be written");
    QList<platform::CellWrite> marks;
    marks.reserve(rows);
    for (int r = 2; r <= rows + 1; ++r)
        marks.append(
            {r, bench::kImportColumns + 1, QStringLiteral("第%1行：身份证号码校验位错误").arg(r)});
    for (auto _ : state) {
        const QString copy = freshCopy(state, source);
        const platform::WorkbookSave saved = platform::writeWorkbookCells(copy, marks);
        if (saved.status != platform::WorkbookSaveStatus::Saved)
            return state.SkipWithError(saved.reason.toStdString().c_str());
    }
}

// Reads every entry and writes it back deflated into a new package renamed over the original;
// `level` 0 is the library's default level.
bool rewritePackage(const QString &path, int level = 0) {
    int error = 0;
    zip_t *in = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!in)
        return false;
    const QString target = path + QStringLiteral(".new");
    zip_t *out = zip_open(QFile::encodeName(target).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    std::vector<QByteArray> kept; // libzip reads the buffers when it closes the package
    bool ok = out != nullptr;
    for (zip_int64_t i = 0; ok && i < zip_get_num_entries(in, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(in, zip_uint64_t(i), 0, &st);
        QByteArray data(qsizetype(st.size), Qt::Uninitialized);
        zip_file_t *file = zip_fopen_index(in, zip_uint64_t(i), 0);
        ok = file && zip_fread(file, data.data(), st.size) == zip_int64_t(st.size);
        if (file)
            zip_fclose(file);
        kept.push_back(data);
        zip_source_t *source =
            zip_source_buffer(out, kept.back().constData(), zip_uint64_t(data.size()), 0);
        const zip_int64_t added =
            ok && source ? zip_file_add(out, st.name, source, ZIP_FL_ENC_UTF_8) : -1;
        ok = added >= 0 &&
             (level == 0 || zip_set_file_compression(out, zip_uint64_t(added), ZIP_CM_DEFLATE,
                                                     zip_uint32_t(level)) == 0);
    }
    ok = out && ok && zip_close(out) == 0;
    if (!ok && out)
        zip_discard(out);
    zip_discard(in);
    return ok && std::rename(QFile::encodeName(target).constData(),
                             QFile::encodeName(path).constData()) == 0;
}

void BM_PlainRewrite(benchmark::State &state) {
    const QString source = workbookOf(int(state.range(0)));
    if (source.isEmpty())
        return state.SkipWithError("the workbook could not be written");
    for (auto _ : state)
        if (!rewritePackage(freshCopy(state, source)))
            return state.SkipWithError("the package could not be rewritten");
}

// The same rewrite at the level the marks' writer deflates the sheet with, for reference.
void BM_PlainRewriteAtSheetLevel(benchmark::State &state) {
    const QString source = workbookOf(int(state.range(0)));
    if (source.isEmpty())
        return state.SkipWithError("the workbook could not be written");
    for (auto _ : state)
        if (!rewritePackage(freshCopy(state, source), platform::kSheetDeflateLevel))
            return state.SkipWithError("the package could not be rewritten");
}

} // namespace

BENCH_AT_ROW_COUNTS(BM_ImportMarks);
BENCH_AT_ROW_COUNTS(BM_PlainRewrite);
BENCH_AT_ROW_COUNTS(BM_PlainRewriteAtSheetLevel);

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    return bench::runWithRatios(
        &argc, argv,
        {
            {"marks 100 000 rows / plain rewrite 100 000 rows", "BM_ImportMarks/100000",
             "BM_PlainRewrite/100000", 2, 1, bench::Ratio::Clock::Cpu},
            {"marks 100 000 rows / marks 10 000 rows", "BM_ImportMarks/100000",
             "BM_ImportMarks/10000", 12, 1, bench::Ratio::Clock::Cpu},
            {"marks 10 000 rows / plain rewrite 10 000 rows", "BM_ImportMarks/10000",
             "BM_PlainRewrite/10000", 0},
            {"marks 1 000 rows / plain rewrite 1 000 rows", "BM_ImportMarks/1000",
             "BM_PlainRewrite/1000", 0},
            {"marks 100 000 rows / plain rewrite at the sheet's deflate level",
             "BM_ImportMarks/100000", "BM_PlainRewriteAtSheetLevel/100000", 0},
        });
}
