// The text of a saved PDF as a reader copies and searches it: every value whole, on every road
// that writes PDF (both libraries' PDF export, printing to a file), in paragraphs, table cells and
// the page header, on the toolkit's layout and on the long-table layout; and a print title too
// long for the page header's line, whole and within the page.
#include "Oracles.h"
#include "PdfText.h"
#include "QStringPrinting.h"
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
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace report::output;
using report::output::testing::runTool;

namespace {

// Digits after Latin letters are what the CJK fonts' shaping used to take out of the text; 页
// and 户 share their glyphs with radicals, which the text maps must not name.
const char16_t *const kValues[] = {u"A1",    u"HTTP 503", u"A90002", u"110101201012151112",
                                   u"第1页", u"10.52",    u"X9Y8",   u"户口地址"};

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

namespace {

using Word = arena::test::PdfWord;

// The words pdftotext finds on the first page, with their boxes.
QList<Word> firstPageWords(const QString &file) {
    return arena::test::pdfPageWords(file).value(0);
}

} // namespace

// A print title stays whole in the page header, within the print area and above the header's rule;
// one too wide for the page smaller on one line, or wrapped when it is longer still.
TEST_F(PdfTextFixture, ATitleStaysWholeWithinThePageHeaderAboveItsRule) {
    ARENA_REQUIRE_ORACLE("pdftotext");
    constexpr double kPoint = 72 / 25.4; // points per millimetre
    // The print area's sides are 8 mm from the paper's; the header starts 4 mm from its top and
    // ends at its rule, 50 of 600 units an inch above the 12 mm top margin.
    const QRectF band(QPointF(8 * kPoint, 4 * kPoint),
                      QPointF((210 - 8) * kPoint, 12 * kPoint - 50 * 72 / 600.0));
    for (const bool paperline : {false, true})
        for (const int length : {10, 90, 200}) {
            const std::string name =
                std::string(paperline ? "print library, " : "report library, ") +
                std::to_string(length) + " characters";
            QString title;
            while (title.size() < length)
                title += QStringLiteral("全市青少年田径锦标赛男子甲组一百米决赛第%1组成绩")
                             .arg(title.size());
            title.truncate(length);
            TRVE_Frame frame(nullptr, paperline ? TRVE_FrameVariant::Paperline()
                                                : TRVE_FrameVariant::Docsmith());
            TRVE_FrameOutput output(&frame);
            frame.NewTextPaper(title, QStringLiteral("检录"));
            const QString file = dir.filePath(QStringLiteral("title.pdf"));
            if (paperline)
                dialogs.nextAnswer(file);
            output.ExportPdf();
            const QString saved = paperline ? file : frame.ExportFileName();

            QString header;
            int lines = 0;
            for (const Word &w : firstPageWords(saved)) {
                if (w.box.center().y() > band.bottom() + 6)
                    continue; // the body: the title paper's own lines
                header += w.text;
                ++lines;
                EXPECT_TRUE(band.adjusted(-0.5, -0.5, 0.5, 0.5).contains(w.box))
                    << name << ": " << w.text.toStdString() << " at " << w.box.left() << ","
                    << w.box.top() << " to " << w.box.right() << "," << w.box.bottom();
            }
            EXPECT_EQ(header, title) << name;
            EXPECT_EQ(lines, length > 100 ? 2 : 1) << name;
        }
}
