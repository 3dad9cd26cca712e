// A one-call PDF of a 3-column table through libDocsmith.so (StandardTablePDF), beside the same
// table printed by QTextDocument::print to a QPdfWriter. Both sides run in one process; the
// ratios printed at the end are the figures to read, not the absolute times.
#include "BenchDocsmith.h"
#include "BenchRatios.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <benchmark/benchmark.h>

#include <string>

namespace {

using TableExport = void (*)(const char *, const char *, const char *, const char *, const char *,
                             const char *, const char *, const char *, int, int, int);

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
    const auto tablePdf = lib.exported<TableExport>("StandardTablePDF");
    if (!tablePdf) {
        state.SkipWithError("libDocsmith.so not found beside the benchmark");
        return;
    }
    const std::string rows = rowsJson(int(state.range(0)));
    for (auto _ : state) {
        lib.lastFile.clear();
        tablePdf(rows.c_str(), "name;unit;score", "姓名;单位;成绩", "90;160;60", "", "成绩表", "",
                 "", 0, 0, 30);
        if (lib.lastFile.isEmpty() || !QFile::exists(lib.lastFile))
            state.SkipWithError("no PDF was produced");
    }
    state.counters["pdf_bytes"] = double(QFile(lib.lastFile).size());
}

// The same table through plain QTextCursor calls, printed by the toolkit itself.
void BM_PlainTextDocumentPrint(benchmark::State &state) {
    const int count = int(state.range(0));
    QTemporaryDir dir;
    for (auto _ : state) {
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
        format.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, 9),
                                          QTextLength(QTextLength::PercentageLength, 26),
                                          QTextLength(QTextLength::PercentageLength, 48),
                                          QTextLength(QTextLength::PercentageLength, 17)});
        QTextTable *table = cur.insertTable(count + 1, 4, format);
        QTextCharFormat chars;
        chars.setFontPointSize(10.5);
        const auto put = [&](int r, int c, const QString &text) {
            QTextCursor cell = table->cellAt(r, c).firstCursorPosition();
            cell.setBlockFormat(centred);
            cell.insertText(text, chars);
        };
        put(0, 0, QStringLiteral("序号"));
        put(0, 1, QStringLiteral("姓名"));
        put(0, 2, QStringLiteral("单位"));
        put(0, 3, QStringLiteral("成绩"));
        for (int r = 0; r < count; ++r) {
            const Row row = rowAt(r);
            put(r + 1, 0, QString::number(r + 1));
            put(r + 1, 1, row.name);
            put(r + 1, 2, row.unit);
            put(r + 1, 3, row.score);
        }
        QPdfWriter writer(dir.filePath(QStringLiteral("plain.pdf")));
        writer.setPageSize(QPageSize(QPageSize::A4));
        doc.print(&writer);
    }
}

} // namespace

BENCHMARK(BM_StandardTablePDF)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PlainTextDocumentPrint)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

int main(int argc, char **argv) {
    // The report folder lies under the home folder: a scratch one keeps the user's own clean.
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::runWithRatios(
        &argc, argv,
        {
            {"StandardTablePDF 10 000 rows / plain print 10 000 rows", "BM_StandardTablePDF/10000",
             "BM_PlainTextDocumentPrint/10000", 0.1},
            {"StandardTablePDF 10 000 rows / StandardTablePDF 1 000 rows",
             "BM_StandardTablePDF/10000", "BM_StandardTablePDF/1000", 12},
            {"StandardTablePDF 1 000 rows / plain print 1 000 rows", "BM_StandardTablePDF/1000",
             "BM_PlainTextDocumentPrint/1000", 0},
        });
}
