// The text of a saved PDF as a reader copies and searches it: every value whole, on every road
// that writes PDF (both libraries' PDF export, printing to a file), in paragraphs, table cells and
// the page header, on the toolkit's layout and on the long-table layout.
#include "Oracles.h"
#include "RecordingOpener.h"
#include "ReportEditor.h"
#include "ReportPaginator.h"
#include "ReportPrintService.h"
#include "Rveframe.h"
#include "SampleDocuments.h"
#include "TRVE_FrameOutput.h"
#include "platform/Dialogs.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace report::output;
using report::output::testing::runTool;

namespace {

// Digits after Latin letters are what the CJK fonts' shaping used to take out of the text.
const char16_t *const kValues[] = {u"A1",    u"HTTP 503", u"A90002", u"110101201012151112",
                                   u"第1页", u"10.52",    u"X9Y8"};

enum class Road { DocsmithExport, PaperlineExport, PrintToFile };

struct PdfTextFixture : ::testing::Test {
    QTemporaryDir dir;
    platform::ScriptedDialogs dialogs;
    arena::test::RecordingOpener opener;

    // A table with one value per cell (and `filler` more rows), then a line of every value.
    static void fill(TRVE_Frame &frame, int filler) {
        QStringList line;
        for (const char16_t *value : kValues)
            line << QString::fromUtf16(value);
        QJsonArray rows;
        for (const QString &value : line)
            rows.append(QJsonObject{{"code", value}, {"note", QStringLiteral("说明")}});
        for (int i = 0; i < filler; ++i)
            rows.append(QJsonObject{{"code", QStringLiteral("B%1").arg(i)}, {"note", "-"}});
        frame.StandardTableFromRows(&rows, "code;note", QStringLiteral("编号;说明"), "120L;80L", "",
                                    QStringLiteral("编号表"), "", "", 0, 0, 30);
        frame.AddTextLineToPaper(line.join(u' '), 0, 0);
    }

    QString save(TRVE_Frame &frame, TRVE_FrameOutput &output, Road road) {
        const QString file = dir.filePath(QStringLiteral("values.pdf"));
        if (road == Road::DocsmithExport) {
            output.ExportPdf();
            return frame.ExportFileName();
        }
        if (road == Road::PaperlineExport) {
            dialogs.nextAnswer(file);
            output.ExportPdf();
            return file;
        }
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        int orientation = 0;
        const ReportPageSettings page;
        ReportPrintService::print(*frame.rve->document(), page, orientation, frame.PrnTitle(),
                                  printer, [](QPrinter &) { return true; });
        return file;
    }
};

} // namespace

TEST_F(PdfTextFixture, EveryRoadKeepsTheDigitsAfterLatinLetters) {
    ARENA_REQUIRE_ORACLE("pdftotext");
    const struct {
        const char *name;
        Road road;
        int filler; // 200 more rows take the long-table layout
    } cases[] = {
        {"report library", Road::DocsmithExport, 0},
        {"report library, long table", Road::DocsmithExport, 200},
        {"print library", Road::PaperlineExport, 0},
        {"print to file", Road::PrintToFile, 0},
    };
    for (const auto &c : cases) {
        TRVE_Frame frame(nullptr, c.road == Road::PaperlineExport ? TRVE_FrameVariant::Paperline()
                                                                  : TRVE_FrameVariant::Docsmith());
        TRVE_FrameOutput output(&frame);
        fill(frame, c.filler);
        ASSERT_EQ(ReportPaginator(*frame.rve->document(), {}).laidOutByRows(), c.filler > 0)
            << c.name;
        frame.SetPrnTitle(QStringLiteral("编号表 HTTP 503"));
        const QString file = save(frame, output, c.road);
        QStringList lines = runTool("pdftotext", {file, "-"}).split(u'\n');
        for (QString &line : lines)
            line = line.trimmed();
        ASSERT_GT(lines.size(), 1) << c.name << ": no text in " << file.toStdString();
        QStringList line;
        for (const char16_t *value : kValues) {
            line << QString::fromUtf16(value);
            EXPECT_TRUE(lines.contains(line.last()))
                << c.name << ": the cell " << line.last().toStdString();
        }
        EXPECT_TRUE(lines.contains(line.join(u' ')))
            << c.name << ": " << lines.join(u'|').toStdString();
        // The report library's print title is its file name: "编号表_HTTP_503".
        EXPECT_TRUE(lines.contains(frame.PrnTitle())) << c.name << ": the page header";
    }
}
