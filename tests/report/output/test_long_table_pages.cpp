// A long query table laid out by rows must give the pages the toolkit's own layout gives: the
// same rows on every page, the repeated heading, the text lines around the table and the page
// texts. Documents the row road does not cover go the toolkit's way.
#include "PdfExporter.h"
#include "ReportEditor.h"
#include "ReportPaginator.h"
#include "Rveframe.h"
#include "SampleDocuments.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <climits>

using namespace report::output;
using report::output::testing::runTool;

namespace {

// A query table as the report frame writes it: title, subtitle, heading, rows, footer; the units
// of every `longEvery`th row (none for 0) wrap to two lines, and that of row `longAt` to more.
void fillTable(TRVE_Frame &frame, int rows, const QString &specs, int longEvery, int longAt = -1) {
    QJsonArray data;
    const QString longUnit = QStringLiteral("市体育运动学校田径队与游泳队联合训练组第%1组");
    for (int i = 0; i < rows; ++i) {
        const QString unit = i == longAt ? longUnit.arg(i).repeated(3)
                             : longEvery > 0 && i % longEvery == 3
                                 ? longUnit.arg(i)
                                 : QStringLiteral("市体育运动学校%1队").arg(i % 40);
        data.append(QJsonObject{{"name", QStringLiteral("运动员%1").arg(i)},
                                {"unit", unit},
                                {"score", QString::number(10 + i % 900 / 100.0, 'f', 2)}});
    }
    frame.SetPumpMessages(false);
    frame.StandardTableFromRows(&data, "name;unit;score", "姓名;单位;成绩", specs, "",
                                QStringLiteral("成绩表"), QStringLiteral("副标题"),
                                QStringLiteral("页脚说明"), 0, 0, 30);
}

QStringList pageTexts(const QTextDocument &doc, ReportPageSettings page, const QString &file) {
    EXPECT_TRUE(PdfExporter::writePdf(doc, page, file));
    QStringList pages = runTool(QStringLiteral("pdftotext"), {file, QStringLiteral("-")})
                            .split(u'\f', Qt::SkipEmptyParts);
    for (QString &text : pages)
        text = text.split(u'\n', Qt::SkipEmptyParts).join(u'\n');
    return pages;
}

ReportPageSettings settingsFor(int longTableRows) {
    ReportPageSettings page;
    page.title = QStringLiteral("成绩表");
    page.timeStamp = QDateTime(QDate(2024, 5, 1), QTime(9, 5));
    page.longTableRows = longTableRows;
    return page;
}

} // namespace

TEST(LongTablePages, RowRoadGivesTheToolkitsPageTexts) {
    struct Case {
        int rows;
        const char *specs;
        int longEvery, longAt;
    };
    std::vector<Case> cases{
        {80, "90;160;60", 0, -1},   // three pages of one-line rows
        {150, "60;90;40C", 7, -1},  // two-line cells here and there, a centred column
        {120, "90R;200;60", 0, -1}, // a right-aligned column
    };
    // A row of several lines at each place around the first page end in turn: where its first
    // lines fitted and the others did not, it moves on whole (the rows road refused such a row,
    // and the long table went the toolkit's way, in time that grows faster than its rows).
    for (int at = 26; at <= 31; ++at)
        cases.push_back({100, "60;90;40C", 0, at});
    QTemporaryDir dir;
    for (const auto &c : cases) {
        TRVE_Frame frame;
        fillTable(frame, c.rows, QString::fromLatin1(c.specs), c.longEvery, c.longAt);
        const QTextDocument &doc = *frame.rve->document();
        const ReportPaginator byRows(doc, settingsFor(1));
        const std::string name =
            std::to_string(c.rows) + " rows, long row " + std::to_string(c.longAt) + ", " + c.specs;
        EXPECT_TRUE(byRows.laidOutByRows()) << name << ": " << qPrintable(byRows.whyNotByRows());
        const ReportPaginator toolkit(doc, settingsFor(INT_MAX));
        ASSERT_FALSE(toolkit.laidOutByRows());
        ASSERT_GE(toolkit.pageCount(), 3) << c.rows;
        EXPECT_EQ(byRows.pageCount(), toolkit.pageCount()) << c.rows;

        const QStringList expected =
            pageTexts(doc, settingsFor(INT_MAX), dir.filePath(QStringLiteral("toolkit.pdf")));
        const QStringList actual =
            pageTexts(doc, settingsFor(1), dir.filePath(QStringLiteral("rows.pdf")));
        ASSERT_EQ(actual.size(), expected.size()) << c.rows;
        for (qsizetype p = 0; p < expected.size(); ++p)
            EXPECT_EQ(actual.at(p), expected.at(p)) << c.rows << " rows, page " << p + 1;
    }
}

TEST(LongTablePages, OtherDocumentsTakeTheToolkitRoad) {
    // Merged heading cells and free column widths: the sample's table is not one the rows road
    // covers, nor is a table shorter than the threshold.
    auto sample = report::output::testing::tableDocument(QStringLiteral("名单"), 300);
    const ReportPaginator merged(*sample, settingsFor(1));
    EXPECT_FALSE(merged.laidOutByRows());
    EXPECT_GT(merged.pageCount(), 1);

    TRVE_Frame frame;
    fillTable(frame, 30, QStringLiteral("90;160;60"), 0);
    EXPECT_FALSE(ReportPaginator(*frame.rve->document(), settingsFor(200)).laidOutByRows());
}
