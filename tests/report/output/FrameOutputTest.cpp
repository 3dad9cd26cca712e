#include "ExportNames.h"
#include "../engine/ReportTestSupport.h"
#include "shared/GbkCodec.h"
#include "OfficeExports.h"
#include "ReportEditToolbar.h"
#include "ReportEditor.h"
#include "ReportStyles.h"
#include "ReportPaginator.h"
#include "Rveframe.h"
#include "SampleDocuments.h"
#include "TPreview_Form.h"
#include "TRVE_FrameOutput.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace report::output;
using report::output::testing::runTool;

namespace {

struct FrameOutputFixture : ::testing::Test {
    TRVE_Frame frame;
    TRVE_FrameOutput output{&frame};
    QTemporaryDir dir;
    QStringList messages;
    QStringList opened;

    void SetUp() override
    {
        output.messages = [this](ReportMessageKind, const QString &text) { messages << text; };
        output.opener = [this](const QString &file) { opened << file; };
        output.office.sofficePath = dir.filePath("missing/soffice");
        QJsonArray rows;
        for (int i = 1; i <= 3; ++i)
            rows.append(QJsonObject{{"name", QStringLiteral("选手%1").arg(i)}, {"unit", QStringLiteral("单位%1").arg(i)}});
        frame.StandardTableFromRows(&rows, "name;unit", QStringLiteral("姓名;单位"), "60L;80L", "",
                                    QStringLiteral("报名名单"), "", "", 0, 0, 30);
    }
};

}  // namespace

TEST_F(FrameOutputFixture, PdfButtonExportsTheFramesReportAndOpensIt)
{
    frame.SetPrnTitle(QStringLiteral("报名名单"));
    frame.btnToPDF->click();
    ASSERT_EQ(frame.ExportState(), ExportDone) << messages.join("|").toStdString();
    EXPECT_EQ(opened, QStringList{frame.ExportFileName()});
    EXPECT_TRUE(frame.ExportFileName().endsWith(QStringLiteral("/报名名单.pdf")));
    const QString text = runTool("pdftotext", {frame.ExportFileName(), "-"});
    for (const char16_t *cell : {u"报名名单", u"选手3", u"单位2", u"第1页/共1页"})
        EXPECT_TRUE(text.contains(QString::fromUtf16(cell))) << text.toStdString();
}

TEST_F(FrameOutputFixture, UntitledExportKeepsItsGuidNameAsTitle)
{
    frame.SetPrnTitle(QString());
    output.ExportPdf();
    ASSERT_EQ(frame.ExportState(), ExportDone);
    EXPECT_EQ(frame.PrnTitle().size(), 36);
    EXPECT_TRUE(frame.ExportFileName().endsWith(frame.PrnTitle() + ".pdf"));
}

TEST_F(FrameOutputFixture, ExcelWithoutOfficeFailsAtOnceAndDeliversNoFile)
{
    output.SaveToExcel();
    EXPECT_NE(frame.ExportState(), ExportDone);
    EXPECT_TRUE(output.lastRoadFailed());
    EXPECT_EQ(messages, QStringList{OfficeExports::excelMissingMessage()});
}

TEST_F(FrameOutputFixture, PreviewAndPrintReadTheOrientationBack)
{
    frame.SetPageOrientation(1);
    int shownPages = 0;
    output.showPreview = [&](TPreview_Form &w) { shownPages = w.pages()->pageCount(); };
    output.setupDialog = [](QPrinter &p) { p.setPageOrientation(QPageLayout::Portrait); return false; };
    Q_EMIT frame.outputRequested(QStringLiteral("preview"), false);
    EXPECT_EQ(shownPages, 1);
    EXPECT_EQ(frame.Orientation(), 0);

    frame.SetPageOrientation(1);
    output.setupDialog = [](QPrinter &) { return false; };  // cancelled: nothing printed
    Q_EMIT frame.outputRequested(QStringLiteral("print"), false);
    EXPECT_EQ(frame.Orientation(), 1);
}

TEST_F(FrameOutputFixture, TheFramesEditingButtonsConvertTheSelection)
{
    frame.rve->setReadOnly(false);
    QTextCursor cursor(frame.rve->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("备注"), frame.StyleSheet().charFormat(11));
    cursor.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
    frame.rve->setTextCursor(cursor);
    frame.btnBold->click();
    QTextCursor probe(frame.rve->document());
    probe.setPosition(cursor.selectionEnd());
    EXPECT_EQ(ReportStyleSheet::textStyleNumber(probe.charFormat()), 14);  // "Font Song11B"
    EXPECT_TRUE(frame.btnBold->isChecked());
}

TEST_F(FrameOutputFixture, DetailsExcelPageCarriesTheDetailsCaptionsAndCells)
{
    auto client = std::make_unique<FakeQueryClient>();
    client->answers.append(makeRows({"Name", "Score"}, {{QStringLiteral("张三"), "2.5"}, {"y", "1"}}));
    frame.SetQueryClients(std::move(client), std::make_unique<FakeQueryClient>());
    frame.StandardDetailsPaper("Name;Score", QStringLiteral("姓名;成绩"), "60C;40TC1", "select p", "", "Details", "");
    ASSERT_TRUE(frame.FillDetailsTable("select p", true));
    output.templateFolder = QStringLiteral(ARENA_BIN_DIR "/template");
    output.saveDialog = [&](const QString &, const QString &, const QString &, const QString &, int *index) {
        *index = 1;
        return dir.filePath("details.xls");
    };
    Q_EMIT frame.outputRequested(QStringLiteral("excel"), true);
    // No office program here: the workbook fails and the page stays for a look.
    EXPECT_EQ(messages, QStringList{OfficeExports::excelMissingMessage()});
    QFile page(dir.filePath("details.htm"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString html = fromGbk(page.readAll());
    for (const char16_t *text : {u">姓名</td>", u">成绩</td>", u">张三</td>", u">2.5</td>"})
        EXPECT_TRUE(html.contains(QString::fromUtf16(text))) << html.toStdString();
}
