/*
 * Works a TRVE_Frame and its TRVE_FrameOutput the way a user would, with button clicks, the
 * frame's outputRequested signal and direct calls, and checks what comes out. The output object is
 * built on the frame, reads the report from it and leaves the export state, file name and title
 * there. Scripted dialogs give the file names and record what was shown, so an answer has to be
 * queued before the action that asks for it. A recording opener notes the files that would be
 * opened. Several tests pass a saved file to a second frame to see what survives the trip.
 */
#include "ExportNames.h"
#include "OfficeExports.h"
#include "Oracles.h"
#include "RecordingOpener.h"
#include "ReportDocumentFile.h"
#include "ReportEditToolbar.h"
#include "ReportEditor.h"
#include "ReportFileCommands.h"
#include "ReportPaginator.h"
#include "ReportRowLayout.h"
#include "ReportStyles.h"
#include "ReportTestSupport.h"
#include "Rveframe.h"
#include "SampleDocuments.h"
#include "TPreview_Form.h"
#include "TRVE_FrameOutput.h"
#include "platform/Dialogs.h"
#include "shared/GbkCodec.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace report::output;
using report::output::testing::runTool;

namespace {

// The output keeps a pointer to the frame, so the frame is declared first: members are destroyed
// in reverse order and the output goes before it.
struct FrameOutputFixture : ::testing::Test {
    TRVE_Frame frame;
    TRVE_FrameOutput output{&frame};
    QTemporaryDir dir;
    platform::ScriptedDialogs dialogs;
    arena::test::RecordingOpener opener;

    // A new last line in the given style, selected in the frame's editor.
    QTextCursor selectNewLine(const QString &text, int textStyle) {
        frame.rve->setReadOnly(false);
        QTextCursor cursor(frame.rve->document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertBlock();
        cursor.insertText(text, frame.StyleSheet().charFormat(textStyle));
        // The cursor stands behind the inserted text, so moving it back with the anchor kept
        // selects the whole line. The callers rely on selectionEnd() being the end of that text.
        cursor.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
        frame.rve->setTextCursor(cursor);
        return cursor;
    }

    void SetUp() override {
        output.office.sofficePath = dir.filePath("missing/soffice");
        QJsonArray rows;
        for (int i = 1; i <= 3; ++i)
            rows.append(QJsonObject{{"name", QStringLiteral("选手%1").arg(i)},
                                    {"unit", QStringLiteral("单位%1").arg(i)}});
        // The names, captions and widths are parallel lists split at semicolons: "name" goes with
        // 姓名 and "60L", "unit" with 单位 and "80L".
        frame.StandardTableFromRows(&rows, "name;unit", QStringLiteral("姓名;单位"), "60L;80L", "",
                                    QStringLiteral("报名名单"), "", "", 0, 0, 30);
    }
};

} // namespace

TEST_F(FrameOutputFixture, PdfButtonExportsTheFramesReportAndOpensIt) {
    ARENA_REQUIRE_ORACLE("pdftotext");
    frame.SetPrnTitle(QStringLiteral("报名名单"));
    frame.btnToPDF->click();
    // The state is read straight after the click without running the event loop, so the PDF export
    // has to be finished when click() returns.
    ASSERT_EQ(frame.ExportState(), ExportDone) << dialogs.messages().join("|").toStdString();
    EXPECT_EQ(opener.files(), QStringList{frame.ExportFileName()});
    EXPECT_TRUE(frame.ExportFileName().endsWith(QStringLiteral("/报名名单.pdf")));
    // An outside program reads the text back, so the check does not lean on the code that wrote
    // the file.
    const QString text = runTool("pdftotext", {frame.ExportFileName(), "-"});
    for (const char16_t *cell : {u"报名名单", u"选手3", u"单位2", u"第1页/共1页"})
        EXPECT_TRUE(text.contains(QString::fromUtf16(cell))) << text.toStdString();
}

TEST_F(FrameOutputFixture, UntitledExportKeepsItsGuidNameAsTitle) {
    frame.SetPrnTitle(QString());
    output.ExportPdf();
    ASSERT_EQ(frame.ExportState(), ExportDone);
    // The generated name is written back into the frame's title, and the file takes the same name;
    // two separately made names would fail the next check.
    EXPECT_TRUE(report::output::testing::isLowerCaseGuidName(frame.PrnTitle()))
        << frame.PrnTitle().toStdString();
    EXPECT_TRUE(frame.ExportFileName().endsWith(frame.PrnTitle() + ".pdf"));
}

TEST_F(FrameOutputFixture, ExcelWithoutOfficeFailsAtOnceAndDeliversNoFile) {
    output.SaveToExcel();
    EXPECT_NE(frame.ExportState(), ExportDone);
    // A state other than done could also mean an export still running, so the failure is asked for
    // separately.
    EXPECT_TRUE(output.lastRoadFailed());
    EXPECT_EQ(dialogs.messages(),
              QStringList{QStringLiteral("无法启动Excel或WPs,可能尚未安装或文件已经损坏！")});
}

TEST_F(FrameOutputFixture, ExcelButtonsTakeTheirOwnRoads) {
    // The details pane without a details table refuses at once.
    Q_EMIT frame.outputRequested(QStringLiteral("excel"), true);
    // The signal's second argument chooses the pane: true stands for the details, false for the
    // main document.
    EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("该表不支持保存为EXCEL格式!")});

    // The main button writes into the report folder without asking and leaves the workbook open.
    output.office.sofficePath = report::output::testing::fakeOfficeProgram(dir.path());
    output.templateFolder = QStringLiteral(ARENA_BIN_DIR "/template");
    frame.SetPrnTitle(QStringLiteral("r8_excel_button_test"));
    Q_EMIT frame.outputRequested(QStringLiteral("excel"), false);
    // This workbook lands in the frame's report folder and not in the temporary one, hence the
    // title that no ordinary report would have.
    const QString workbook =
        QDir(frame.ReportFolder()).filePath(QStringLiteral("r8_excel_button_test.xls"));
    EXPECT_TRUE(frame.InteractiveExport());
    EXPECT_EQ(opener.files(), QStringList{workbook});
    // The state stays at running although the workbook has already been handed to the opener; code
    // that waits for ExportDone would not see it on this road.
    EXPECT_EQ(frame.ExportState(), ExportExcelRunning);
    // The count goes on from the refusal at the top of the test, so 1 means that the main button
    // added nothing.
    EXPECT_EQ(dialogs.shown().size(), 1) << "no file dialog on these roads, no second message";
}

TEST_F(FrameOutputFixture, PreviewAndPrintReadTheOrientationBack) {
    frame.SetPageOrientation(1);
    int shownPages = 0;
    // The page count is taken inside the hook, while the preview form it is given still exists.
    output.showPreview = [&](TPreview_Form &w) { shownPages = w.pages()->pageCount(); };
    output.setupDialog = [](QPrinter &p) {
        p.setPageOrientation(QPageLayout::Portrait);
        return false;
    };
    Q_EMIT frame.outputRequested(QStringLiteral("preview"), false);
    EXPECT_EQ(shownPages, 1);
    // The frame went in with 1 and the hook turned the printer to portrait, so 0 shows that the
    // printer's orientation was read back even though the hook returned false.
    EXPECT_EQ(frame.Orientation(), 0);

    // Set again because the preview has just left the frame at 0.
    frame.SetPageOrientation(1);
    output.setupDialog = [](QPrinter &) { return false; }; // cancelled: nothing printed
    Q_EMIT frame.outputRequested(QStringLiteral("print"), false);
    // This hook leaves the printer as it found it, so the frame's landscape setting has to survive
    // the cancelled print.
    EXPECT_EQ(frame.Orientation(), 1);
}

TEST_F(FrameOutputFixture, TheFramesEditingButtonsConvertTheSelection) {
    const QTextCursor cursor = selectNewLine(QStringLiteral("备注"), 11);
    frame.btnBold->click();
    QTextCursor probe(frame.rve->document());
    // charFormat() gives the format of the character before the cursor, so the probe stands at the
    // end of the selection and reads its last character.
    probe.setPosition(cursor.selectionEnd());
    // Style 11 has a bold twin among the standard styles, so the text changes to that number and
    // no style is appended.
    EXPECT_EQ(ReportStyleSheet::textStyleNumber(probe.charFormat()), 14); // "Font Song11B"
    EXPECT_TRUE(frame.btnBold->isChecked());
}

TEST_F(FrameOutputFixture, DetailsExcelPageCarriesTheDetailsCaptionsAndCells) {
    auto client = std::make_unique<FakeQueryClient>();
    client->answers.append(
        makeRows({"Name", "Score"}, {{QStringLiteral("张三"), "2.5"}, {"y", "1"}}));
    // The frame takes ownership of both clients here, so the answers have to be appended before
    // the move.
    frame.SetQueryClients(std::move(client), std::make_unique<FakeQueryClient>());
    frame.StandardDetailsPaper("Name;Score", QStringLiteral("姓名;成绩"), "60C;40TC1", "select p",
                               "", "Details", "");
    // The details layout comes first, then the rows: the fill uses up the one answer queued above.
    ASSERT_TRUE(frame.FillDetailsTable("select p", true));
    output.templateFolder = QStringLiteral(ARENA_BIN_DIR "/template");
    // Without an answer queued beforehand the save dialog raised by the next line would have no
    // file name to give.
    dialogs.nextAnswer(dir.filePath("details.xls"));
    Q_EMIT frame.outputRequested(QStringLiteral("excel"), true);
    // No office program here: the workbook fails and the page stays for a look.
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown()[0].kind, platform::ScriptedDialogs::Kind::SaveFile);
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("选择保存类别及文件"));
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("EXCEL文档 (*.XLS)"));
    EXPECT_EQ(dialogs.messages(),
              QStringList{QStringLiteral("无法启动Excel或WPs,可能尚未安装或文件已经损坏！")});
    // The page takes the chosen name with another ending: details.xls was asked for, details.htm
    // is the page written on the way.
    QFile page(dir.filePath("details.htm"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    // The page is stored in GBK, so its bytes must be decoded before the Chinese captions can be
    // compared.
    const QString html = fromGbk(page.readAll());
    for (const char16_t *text : {u">姓名</td>", u">成绩</td>", u">张三</td>", u">2.5</td>"})
        EXPECT_TRUE(html.contains(QString::fromUtf16(text))) << html.toStdString();
    // The widths of the details specs, scaled by 1.5: 60 -> 90, 40 -> 60, table 150.
    for (const char *text : {"mso-width-alt:2880;", "mso-width-alt:1920;",
                             "table x:str border=0 cellpadding=0 cellspacing=0 width=150 "})
        EXPECT_TRUE(html.contains(QLatin1String(text))) << text;
}

TEST_F(FrameOutputFixture, OpenedDocumentBringsItsAppendedStylesByNumber) {
    // An appended style: Normal text made bold has no standard twin.
    selectNewLine(QStringLiteral("加粗"), 0);
    frame.btnBold->click();
    // Style numbers start at 0, so the count of standard styles is also the number of the first
    // appended one.
    const int appended = ReportStyleSheet::StandardTextStyles;
    ASSERT_EQ(frame.StyleSheet().textStyleCount(), appended + 1);

    // The chosen file's extension picks the file type, as the dialogs give back a name only.
    const auto saveTo = [this](TRVE_FrameOutput &out, const QString &file) {
        dialogs.nextAnswer(file);
        out.btnSaveAsClick();
    };
    const auto openFrom = [this](TRVE_FrameOutput &out, const QString &file) {
        dialogs.nextAnswer(file);
        out.btnOpenClick();
    };
    saveTo(output, dir.filePath("first.rvf"));

    // A second frame with a style sheet of its own: the appended style can reach it only through
    // the file.
    TRVE_Frame other;
    TRVE_FrameOutput otherOutput{&other};
    openFrom(otherOutput, dir.filePath("first.rvf"));
    ASSERT_EQ(other.StyleSheet().textStyleCount(), appended + 1);
    EXPECT_TRUE(other.StyleSheet().textStyle(appended).bold);
    // The opened document must be tied to the frame's own sheet; tied to another one, later style
    // changes in the frame would miss it.
    EXPECT_EQ(ReportStyleSheet::of(other.rve->document()), &other.StyleSheet());
    const QTextBlock last = other.rve->document()->lastBlock();
    EXPECT_EQ(last.text(), QStringLiteral("加粗"));
    EXPECT_EQ(ReportStyleSheet::textStyleNumber(last.begin().fragment().charFormat()), appended);

    // Saved again, the style keeps its number.
    saveTo(otherOutput, dir.filePath("second.rvf"));
    // This time the file is read without a frame, so the result shows what was stored and not what
    // a frame added.
    QTextDocument reread;
    ReportStyleSheet sheet;
    ASSERT_TRUE(ReportDocumentFile::load(dir.filePath("second.rvf"), reread, sheet));
    ASSERT_EQ(sheet.textStyleCount(), appended + 1);
    // The two sheets are separate objects, so the styles are compared by their look.
    EXPECT_TRUE(sheet.textStyle(appended).sameLook(frame.StyleSheet().textStyle(appended)));

    // A file that does not load changes neither the document nor the sheet.
    QFile broken(dir.filePath("broken.rvf"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("ARVF but not really");
    // Closing writes the buffered bytes out, so the open below meets the whole broken text.
    broken.close();
    QTextDocument *shown = other.rve->document();
    openFrom(otherOutput, broken.fileName());
    // The same pointer shows that the failed open did not put even an empty document in place of
    // the old one.
    EXPECT_EQ(other.rve->document(), shown);
    EXPECT_EQ(other.StyleSheet().textStyleCount(), appended + 1);
    EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("导入文件出错")});
    ASSERT_FALSE(dialogs.shown().isEmpty());
    // Both outputs share one set of dialogs, and the first one shown was the save at the start of
    // this test, so this is the list of save filters with its five types.
    EXPECT_EQ(dialogs.shown().first().caption,
              QStringLiteral("Word文档 (*.Doc);;网页文档 (*.Htm);;EXCEL文档 (*.XLS);;"
                             "内部格式文档 (*.rvf);;RTF格式文档 (*.rtf)"));
}

TEST_F(FrameOutputFixture, ALongOpenedDocumentIsLaidOutByRows) {
    QJsonArray rows;
    // Enough rows that the opened document is expected to get the row layout, which finishes its
    // work over several passes of the event loop.
    for (int i = 1; i <= 400; ++i)
        rows.append(QJsonObject{{"name", QStringLiteral("选手%1").arg(i)}});
    frame.StandardTableFromRows(&rows, "name", QStringLiteral("姓名"), "60L", "", "名单", "", "", 0,
                                0, 30);
    dialogs.nextAnswer(dir.filePath("long.rvf"));
    output.btnSaveAsClick();

    TRVE_Frame other;
    TRVE_FrameOutput otherOutput{&other};
    other.resize(800, 600);
    // Shown at a fixed size so that the editor has a real viewport to lay out and scroll.
    other.show();
    dialogs.nextAnswer(dir.filePath("long.rvf"));
    otherOutput.btnOpenClick();
    EXPECT_NE(qobject_cast<ReportRowLayout *>(other.rve->document()->documentLayout()), nullptr);
    // The limit turns a layout that never finishes into a failed test: 5000 passes of about 5 ms
    // each are roughly 25 seconds.
    for (int i = 0; i < 5000 && !other.rve->layoutComplete(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_TRUE(other.rve->layoutComplete());
    // A low bound on purpose: 400 rows at a mere 10 pixels make 4000, which a layout that stopped
    // after the first rows would not reach.
    EXPECT_GT(other.rve->verticalScrollBar()->maximum(), 400 * 10);
}

TEST_F(FrameOutputFixture, BulletinPdfLeavesHeaderAndMainDocumentInTheDetailsPane) {
    ARENA_REQUIRE_ORACLE("pdftotext");
    frame.SetBulletinMode();
    QTextCursor(frame.rveHeader->document()).insertText(QStringLiteral("成绩公告"));
    // Old text in the pane, so that the checks below can tell replacing from appending.
    frame.rveDetails->setPlainText(QStringLiteral("旧明细"));
    frame.SetPrnTitle(QStringLiteral("bulletin"));
    output.ExportPdfOf(1); // the pane chosen, yet a bulletin renders its header and main document
    ASSERT_EQ(frame.ExportState(), ExportDone) << dialogs.messages().join("|").toStdString();
    // The header and the main document are put together in the details pane, and the result stays
    // there after the export, so whatever the pane held before is lost.
    const QString pane = frame.rveDetails->toPlainText();
    EXPECT_TRUE(pane.startsWith(QStringLiteral("成绩公告"))) << pane.toStdString();
    EXPECT_TRUE(pane.contains(QStringLiteral("选手3")));
    EXPECT_FALSE(pane.contains(QStringLiteral("旧明细")));
    EXPECT_TRUE(frame.rveDetails->document()->isModified());
    const QString text = runTool("pdftotext", {frame.ExportFileName(), "-"});
    for (const char16_t *piece : {u"成绩公告", u"选手3"})
        EXPECT_TRUE(text.contains(QString::fromUtf16(piece))) << text.toStdString();
}

TEST_F(FrameOutputFixture, FillingTheFramesFontListConvertsNothing) {
    const QTextCursor cursor = selectNewLine(QStringLiteral("备注"), 11);
    // The count is taken before the list is filled, because a wrong conversion could show up as an
    // appended style.
    const int styles = frame.StyleSheet().textStyleCount();
    frame.cmbFontEnter();
    // Filling a combo box can change its current item and send the same signals as a user's
    // choice. An empty list would send none and the checks below would prove nothing.
    ASSERT_GT(frame.cmbFont->count(), 0);
    QTextCursor probe(frame.rve->document());
    probe.setPosition(cursor.selectionEnd());
    EXPECT_EQ(ReportStyleSheet::textStyleNumber(probe.charFormat()), 11);
    EXPECT_EQ(frame.StyleSheet().textStyleCount(), styles);
}
