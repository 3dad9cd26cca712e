// What the report documents rely on in QTextDocument: built tables survive printing with their
// heading rows repeated, per-side borders and stretched pictures.
#include "Oracles.h"
#include "ReportTestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Adds nothing to FrameFixture; the derived name gives the tests here a suite of their own.
class TextDocTest : public FrameFixture {};

} // namespace

TEST_F(TextDocTest, PrintedTableRepeatsItsHeadingOnEveryPage) {
    ARENA_REQUIRE_ORACLE("pdftotext");
    ASSERT_TRUE(frame->SetupQueryTable(
        "Name;Unit;Photo;Cnt", QString::fromUtf8("姓名;单位\r名称;照片;人数"),
        "80C;120KL;60JC;40TC0", "", QString::fromUtf8("参赛名单"), "", "", 13, 8, 11, 1, 33, ""));
    // Enough rows to fill several pages. Ten rows in a row share a unit (rows 10 to 19 give 单位1),
    // and rows 0, 40 and 80 carry a picture while the others hold "0".
    QList<QStringList> values;
    for (int i = 0; i < 120; ++i)
        values.append({QString::fromUtf8("运动员%1").arg(i),
                       QString::fromUtf8("单位%1").arg(i / 10),
                       i % 40 == 0 ? base64Jpeg(200, 120, Qt::red) : QStringLiteral("0"), "1"});
    const QJsonArray rows = makeRows({"Name", "Unit", "Photo", "Cnt"}, values);
    ASSERT_EQ(frame->FillQueryTable(&rows, true, false, false, true), 1);

    QTemporaryDir dir;
    const QString pdf = dir.filePath("table.pdf");
    {
        // The writer lives in this inner block so that it has let go of the file before pdftotext
        // opens it.
        QPdfWriter writer(pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(300);
        doc()->print(&writer);
    }
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {"-layout", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(20000));
    // pdftotext ends each page with a form feed, so the empty piece after the last one is dropped.
    const QStringList pages =
        QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), 3);
    // The last page is left out of the heading check and is searched for the total row instead.
    for (const QString &page : pages.mid(0, pages.size() - 1))
        EXPECT_TRUE(page.contains(QString::fromUtf8("序号"))) << page.left(200).toStdString();
    EXPECT_TRUE(pages.first().contains(QString::fromUtf8("参赛名单")));
    EXPECT_TRUE(pages.last().contains(QString::fromUtf8("总计")));
    const QString keep = qEnvironmentVariable("REPORT_TRIAL_PDF");
    // The temporary folder goes away with the test, so a copy is the way to keep the PDF;
    // QFile::copy does not overwrite an existing file.
    if (!keep.isEmpty())
        QFile::copy(pdf, keep);
}
