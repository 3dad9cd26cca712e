// The frame as a class: state, titles, document locking and the table and paper primitives.
#include "ReportEditor.h"
#include "ReportTestSupport.h"
#include "Rveframe.h"

#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The fixture supplies the frame under test, its main document through `doc()`, and the two data
// clients `first` and `second`, whose `answers` are queued in advance and whose `queries` can be
// inspected afterwards.
class FrameTest : public FrameFixture {
protected:
    // The check is an EXPECT because a gtest ASSERT cannot be used in a function that returns a
    // value. With no table the result is null, so callers assert on it before use.
    QTextTable *onlyTable() const {
        const auto tables = tablesOf(doc());
        EXPECT_EQ(tables.size(), 1);
        return tables.value(0);
    }
};

} // namespace

TEST_F(FrameTest, NewFrameShowsAReadOnlyDocumentWithOutputButtonsOnly) {
    EXPECT_TRUE(frame->rve->isReadOnly());
    // `isHidden()` reports the widget's own hide state. `isVisible()` would be false for every
    // child as long as the parent window is not shown, and so could not tell the panels apart.
    EXPECT_TRUE(frame->plEditButtons->isHidden());
    EXPECT_TRUE(frame->plFonts->isHidden());
    EXPECT_TRUE(frame->Panel4->isHidden());
    EXPECT_TRUE(frame->rveHeader->isHidden());
    EXPECT_TRUE(frame->plDetails->isHidden());
    EXPECT_FALSE(frame->btnToPDF->isHidden());
    EXPECT_EQ(frame->PrnTitle(), QString::fromUtf8("健儿名册中心资料"));
    EXPECT_EQ(frame->DocTitle(), QString::fromUtf8("查询结果"));
    EXPECT_EQ(frame->UserId(), "Anonymous");
    EXPECT_EQ(frame->ServerPort(), 6818);
    // These widgets are looked up by object name, so renaming one in the frame fails here even
    // though the code still compiles.
    for (const char *name : {"rve", "rveDetails", "rveHeader", "plPrnButtons", "btnCopy_Details",
                             "cmbFontSize", "spDetails"})
        EXPECT_NE(frame->findChild<QWidget *>(name), nullptr) << name;
    // Addresses are compared, not contents: the details document must share the frame's own style
    // sheet, because an equal copy would miss styles appended later.
    EXPECT_EQ(ReportStyleSheet::of(frame->rveDetails->document()), &frame->StyleSheet());
}

TEST_F(FrameTest, TitleIsFileNameSafeAndClearingKeepsIt) {
    // The colon and the space after it each become an underscore, the comma with its space yields
    // just one, and the percent sign disappears.
    frame->SetPrnTitle(QString::fromUtf8("2024: 省队, 名单%"));
    EXPECT_EQ(frame->PrnTitle(), QString::fromUtf8("2024__省队_名单"));
    EXPECT_EQ(frame->DocTitle(), frame->PrnTitle());
    frame->ClearDocument();
    EXPECT_TRUE(frame->rve->isReadOnly());
    EXPECT_EQ(frame->PrnTitle(), QString::fromUtf8("2024__省队_名单"));
    frame->SetPrnTitle("");
    EXPECT_EQ(frame->PrnTitle(), "");
}

TEST_F(FrameTest, LockFinishAndPageBreak) {
    frame->LockDocument();
    // Adding content makes a locked document editable again, so a caller has to end with
    // `FinishReport()` to get the lock back.
    frame->AddPageBreak();
    EXPECT_FALSE(frame->rve->isReadOnly());
    frame->FinishReport(); // edit tools hidden: locked
    EXPECT_TRUE(frame->rve->isReadOnly());
    frame->plEditButtons->show();
    frame->FinishReport();
    EXPECT_FALSE(frame->rve->isReadOnly());
}

TEST_F(FrameTest, ExcelButtonStaysHiddenAfterABulletin) {
    frame->ShowOutputButtons();
    EXPECT_FALSE(frame->btnToExcel->isHidden());
    // The mode outlasts the call: the same `ShowOutputButtons()` that revealed the Excel button
    // above now leaves it hidden, while the print button still appears.
    frame->SetBulletinMode();
    frame->ShowOutputButtons();
    EXPECT_TRUE(frame->btnToExcel->isHidden());
    EXPECT_FALSE(frame->btnPrn->isHidden());
}

TEST_F(FrameTest, TextPaperHasTitleAndMessageAndIsLocked) {
    // Orientation is set to 1 first so that the 0 expected below proves that the text paper resets
    // it.
    frame->SetPageOrientation(1);
    frame->NewTextPaper(QString::fromUtf8("无法生成报表"), "");
    const QStringList lines = looseLines(doc());
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.at(0), QString::fromUtf8("无法生成报表"));
    EXPECT_EQ(lines.at(1), "");
    EXPECT_EQ(ReportStyleSheet::paraStyleNumber(doc()->firstBlock().blockFormat()), 1);
    EXPECT_EQ(
        ReportStyleSheet::textStyleNumber(doc()->firstBlock().begin().fragment().charFormat()), 2);
    EXPECT_EQ(ReportStyleSheet::paraStyleNumber(doc()->firstBlock().next().blockFormat()), 0);
    EXPECT_TRUE(frame->rve->isReadOnly());
    EXPECT_EQ(frame->Orientation(), 0);
    frame->AddTextLineToPaper("more", 1, 0);
    EXPECT_FALSE(frame->rve->isReadOnly());
    // The writer leaves one more block after the line it adds, so the new text sits in the block
    // before the last.
    const QTextBlock more = doc()->lastBlock().previous();
    EXPECT_EQ(more.text(), "more");
    EXPECT_EQ(ReportStyleSheet::textStyleNumber(more.begin().fragment().charFormat()), 1);
}

TEST_F(FrameTest, TitledTableTakesItsColumnsFromTheCaptions) {
    frame->InitNewPaper("t");
    // Three captions against two column specs: the captions decide the count, and the third column
    // falls back to left alignment and a variable width.
    ASSERT_NE(frame->BeginTitledTable("A;B;C", "40R;60C", 3, 1, 3), nullptr);
    // The outer border is a flat white rule, not a raised one.
    EXPECT_EQ(frame->CurrentTable()->look().outerStyle, QTextFrameFormat::BorderStyle_Solid);
    EXPECT_EQ(frame->CurrentTable()->look().outerColor, QColor(Qt::white));
    // The record holds each row as the table shows it: texts beyond its columns are left out,
    // a short row keeps its empty last cells.
    const QStringList row = {"1", "2", "3", "4", "5"}, shortRow = {"x"};
    frame->AddRowToTable(&row, 1);
    frame->AddRowToTable(&shortRow, 1);
    EXPECT_EQ(frame->ColumnCount(), 3);
    // The record is one flat list in row order without the captions. With three columns, row 1
    // starts at index 3, which is where "x" stands.
    EXPECT_EQ(frame->CellTextList(), (QStringList{"1", "2", "3", "x", "", ""}));
    EXPECT_TRUE(frame->TemplateExportable());
    frame->WriteTableToPaper(1);
    QTextTable *t = onlyTable();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->columns(), 3);
    // One caption row plus the two added rows.
    EXPECT_EQ(t->rows(), 3);
    EXPECT_EQ(t->format().headerRowCount(), 1);
    EXPECT_EQ(tableRows(t), (QStringList{"A|B|C", "1|2|3", "x||"}));
    EXPECT_EQ(cellPara(t, 0, 0), 1); // a right-aligned caption is centred
    EXPECT_EQ(cellPara(t, 1, 0), 2); // its cells are right-aligned
    EXPECT_EQ(cellPara(t, 0, 2), 0); // no spec: left
    const auto widths = t->format().columnWidthConstraints();
    ASSERT_GT(widths.size(), 2);
    EXPECT_EQ(widths.at(0).rawValue(), 40);
    EXPECT_EQ(widths.at(2).type(), QTextLength::VariableLength);
    // Grid mode 3 shows all four borders in black.
    const QTextTableCellFormat cf = t->cellAt(1, 1).format().toTableCellFormat();
    EXPECT_EQ(cf.topBorder(), 1);
    EXPECT_EQ(cf.leftBorder(), 1);
    EXPECT_EQ(cf.topBorderBrush().color(), QColor(Qt::black));
    EXPECT_TRUE(frame->rve->isReadOnly());
}

TEST_F(FrameTest, EmptyTableRowWritersAndCells) {
    frame->InitNewPaper("t");
    // Six widths are given for a table of one row and four columns; the surplus widths add no
    // columns.
    ASSERT_NE(frame->BeginEmptyTable("10;20;30;40;50;60", 1, 4, 4, 0, 0, 30), nullptr);
    const QStringList a = {"a0", "a1"}, b = {"b0"}, c = {"c0"}, d = {"d0"};
    frame->WriteTxtToTableRow(&a, 0, 0);
    frame->WriteTxtToTableRow(&b, 1, 0);
    frame->WriteTxtToTableRow(&c, 7, 0); // far beyond: still one new row
    // Writing to an existing row replaces just the cells the list covers: "d0" takes the place of
    // "a0", while "a1" in the next column stays.
    frame->WriteTxtToTableRow(&d, 0, 0);
    frame->WriteCellText("x", 1, 3, -1, -1);
    // A second write to the same cell adds a paragraph instead of replacing the text, giving
    // "x\ny". The last argument, 2, shows up as the paragraph style of that second line.
    frame->WriteCellText("y", 1, 3, 5, 2);
    // Unlike `AddRowToTable()`, these writers leave no trace in the text record.
    EXPECT_TRUE(frame->CellTextList().isEmpty());
    frame->WriteTableToPaper(0);
    QTextTable *t = onlyTable();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->rows(), 3);
    EXPECT_EQ(t->columns(), 4);
    EXPECT_EQ(tableRows(t), (QStringList{"d0|a1||", "b0|||x\ny", "c0|||"}));
    EXPECT_EQ(cellPara(t, 1, 3, 1), 2);
    EXPECT_EQ(ReportStyleSheet::textStyleNumber(cellCharFormat(t, 0, 0)), 4);
    // Grid mode 0: written cells show no border.
    EXPECT_EQ(t->cellAt(0, 1).format().toTableCellFormat().bottomBorder(), 0);
}

TEST_F(FrameTest, InvalidSpecsAndLongListsAreRefusedWithAFailurePaper) {
    frame->InitNewPaper("t");
    // "4Z0" is not a valid column spec, so no table is begun. The row and write calls that follow
    // must then do nothing harmful, since callers may go on without checking the null result.
    EXPECT_EQ(frame->BeginTitledTable("A;B", "40C;4Z0", 3, 1, 3), nullptr);
    const QStringList row = {"1", "2"};
    frame->AddRowToTable(&row, 1);
    frame->WriteTableToPaper(1);
    EXPECT_TRUE(tablesOf(doc()).isEmpty());
    EXPECT_TRUE(doc()->toPlainText().contains(QString::fromUtf8("报表参数错误")));
    EXPECT_TRUE(frame->CellTextList().isEmpty());

    QStringList many;
    for (int i = 0; i < 300; ++i)
        many << "c";
    EXPECT_EQ(frame->BeginTitledTable(many.join(';'), "", 3, 1, 3), nullptr);
    EXPECT_EQ(frame->BeginEmptyTable("", 1, 257, 3, 1, 3, 0), nullptr);
    EXPECT_FALSE(
        frame->SetupQueryTable(many.join(';'), "", "", "", "T", "", "", 13, 8, 11, 1, 33, ""));
    // An answer is waiting, so the result 0 cannot come from a lack of data. The empty query list
    // shows that the refused setup stops the run before anything is sent.
    first->answers.append(makeRows({"c"}, {{"1"}}));
    EXPECT_EQ(frame->RunQueryTable("c", "select", true, false, 0, true), 0);
    EXPECT_TRUE(first->queries.isEmpty());
    EXPECT_TRUE(doc()->toPlainText().contains(QString::fromUtf8("报表参数错误")));
}

TEST_F(FrameTest, PhotoCellKeepsItsSizeOrIs80InBulletins) {
    QTemporaryDir dir;
    const QString file = dir.filePath("p.jpg");
    // The sides differ on purpose: 120 by 90 can be told from the bulletin's 80 by 80, which does
    // not keep the proportions.
    QImage img(120, 90, QImage::Format_RGB32);
    img.fill(Qt::green);
    ASSERT_TRUE(img.save(file, "JPEG"));
    frame->InitNewPaper("t");
    frame->BeginEmptyTable("", 1, 2, 4, 0, 0, 0);
    frame->WritePhotoCell(file, 0, 0, 1);
    // A missing file and a blank path both leave the cell without items.
    frame->WritePhotoCell(dir.filePath("missing.jpg"), 0, 1, 1);
    frame->WritePhotoCell("   ", 0, 1, 1);
    ASSERT_EQ(frame->CurrentTable()->cell(0, 0).items.size(), 1);
    EXPECT_EQ(frame->CurrentTable()->cell(0, 0).items.at(0).picture->shown, QSize(120, 90));
    EXPECT_EQ(frame->CurrentTable()->cell(0, 0).items.at(0).picture->name, "photo");
    EXPECT_TRUE(frame->CurrentTable()->cell(0, 1).items.isEmpty());
    frame->SetBulletinMode();
    // Beginning another table changes what `CurrentTable()` returns, so the cell read below
    // belongs to this one.
    frame->BeginEmptyTable("", 1, 1, 4, 0, 0, 0);
    frame->WritePhotoCell(file, 0, 0, 1);
    EXPECT_EQ(frame->CurrentTable()->cell(0, 0).items.at(0).picture->shown, QSize(80, 80));
}

TEST_F(FrameTest, DataAccessReadsKeysInAnyCaseAndKeepsClientsApart) {
    frame->SetOrgServer("127.0.0.1", 8080);
    // One call must reach both clients, so the address is checked on the first and the port, held
    // as text, on the second.
    EXPECT_EQ(first->address, "127.0.0.1");
    EXPECT_EQ(second->port, "8080");
    first->answers.append(
        makeRows({"NAME", "cnt", "q", "Mixed"}, {{"a~#~b", "12a", "   ", "m"}, {"x", "7", ""}}));
    second->answers.append(makeRows({"Name"}, {{"inner"}}));
    const QJsonArray *outer = frame->OpenSql("Name;cnt", "select outer");
    // The nested query goes through the other client, which keeps `outer` usable while `inner` is
    // read, as a loop with a query per row needs.
    const QJsonArray *inner = frame->OpenSqlSecondSession("Name", "select inner");
    ASSERT_NE(outer, nullptr);
    ASSERT_NE(inner, nullptr);
    // The rows come as typed (the engine undid the server's tokens): a text that only looks like
    // a token is the host's own and stays.
    EXPECT_EQ(TRVE_Frame::GetRowText(outer, 0, "name"), "a~#~b");
    // A key is tried as passed, in lower case and in upper case. "name" thus finds "NAME" and
    // "CNT" finds "cnt", but no variant of "MIXED" equals "Mixed".
    EXPECT_EQ(TRVE_Frame::GetRowText(outer, 0, "MIXED"),
              ""); // neither as passed, nor lower, nor upper
    EXPECT_EQ(TRVE_Frame::GetRowText(outer, 0, "Mixed"), "m");
    EXPECT_EQ(TRVE_Frame::GetRowText(outer, 1, "CNT"), "7");
    // The whole text has to be a number: "12a" gives 0, not 12.
    EXPECT_EQ(TRVE_Frame::GetRowInt(outer, 0, "cnt"), 0);
    EXPECT_EQ(TRVE_Frame::GetRowInt(outer, 1, "cnt"), 7);
    // Blanks are returned untrimmed, yet they count as no text in `HasRowText()`. A row index past
    // the end also counts as no text.
    EXPECT_EQ(TRVE_Frame::GetRowText(outer, 0, "q"), "   ");
    EXPECT_FALSE(TRVE_Frame::HasRowText(outer, 0, "q"));
    EXPECT_FALSE(TRVE_Frame::HasRowText(outer, 5, "cnt"));
    EXPECT_EQ(TRVE_Frame::GetRowText(inner, 0, "Name"), "inner");
    EXPECT_EQ(TRVE_Frame::GetRowText(outer, 1, "Name"),
              "x"); // found through upper case  // the outer rows survive the inner query
    EXPECT_EQ(TRVE_Frame::GetRowText(nullptr, 0, "Name"), "");
    EXPECT_EQ(frame->GetLastErrorText(), QString::fromUtf8("连接超时"));
}

// This test uses no fixture, so the frame has no prepared clients or server address. A direct
// command returns -999, while a table run returns 0 and puts the reason into the document.
TEST(FrameDefaults, WithoutAServerClientQueriesFailAsAnUnsetAddress) {
    TRVE_Frame frame;
    frame.SetPumpMessages(false);
    EXPECT_EQ(frame.ExecSql("delete"), -999);
    frame.SetupPlainQueryTable("a", "A", "40C", "", "T", "", "", 13, 8, 11, 1);
    EXPECT_EQ(frame.RunQueryTable("a", "select a", true, false, 0, true), 0);
    EXPECT_TRUE(frame.rve->document()->toPlainText().contains(
        QString::fromUtf8("原因：服务器地址未初始化！")));
}

TEST_F(FrameTest, StyleConversionOfASelectionReusesOrAppendsStyles) {
    frame->InitNewPaper("t");
    frame->AddTextLineToPaper("song", 11, 0);
    frame->AddTextLineToPaper("normal", 0, 0);
    QTextCursor end(doc());
    end.movePosition(QTextCursor::End);
    // The link is built by hand from text style 33, with an anchor and the `LinkId` property that
    // the conversion has to carry over.
    QTextCharFormat link = frame->StyleSheet().charFormat(33);
    link.setAnchor(true);
    link.setAnchorHref("#7");
    link.setProperty(ReportFormat::LinkId, 7);
    end.insertText("link", link);
    QTextCursor all(doc());
    all.select(QTextCursor::Document);
    frame->rve->setTextCursor(all);
    TextConversionInput bold;
    bold.boldDown = true;
    // Each selected run is converted by itself. Style 11 already has a bold counterpart, 14, which
    // is reused; style 0 has none, so a new style is appended.
    frame->rveStyleConversion(frame->rve, 1, bold);
    const QTextBlock song = doc()->firstBlock();
    EXPECT_EQ(ReportStyleSheet::textStyleNumber(song.begin().fragment().charFormat()), 14);
    const QTextBlock normal = song.next();
    const int appended = ReportStyleSheet::textStyleNumber(normal.begin().fragment().charFormat());
    // Numbering starts at zero, so the first appended style gets the number equal to the count of
    // standard styles.
    EXPECT_EQ(appended, ReportStyleSheet::StandardTextStyles);
    EXPECT_TRUE(frame->StyleSheet().textStyle(appended).bold);
    EXPECT_FALSE(frame->StyleSheet().textStyle(appended).standard);
    // A drill-down link stays a link through the conversion.
    QTextCursor probe(doc());
    // A cursor at the end reports the format of the character before it, which here is the last
    // letter of the link.
    probe.movePosition(QTextCursor::End);
    const QTextCharFormat converted = probe.charFormat();
    EXPECT_TRUE(converted.isAnchor());
    EXPECT_EQ(converted.property(ReportFormat::LinkId).toInt(), 7);
    EXPECT_TRUE(frame->StyleSheet().textStyle(ReportStyleSheet::textStyleNumber(converted)).bold);
}

TEST_F(FrameTest, ServerFunctionsWithoutAnAnswerReportAnInvalidReturn) {
    // The message starts with a stale text to show that a failure overwrites it and that a
    // successful read further down clears it.
    QString message = "old";
    const auto answer = frame->CallServerFunction("APP_Get_Game_Entry_Total", "");
    EXPECT_FALSE(answer.has_value());
    EXPECT_EQ(frame->CountAnswerRows(answer, message), 0);
    EXPECT_EQ(message, QString::fromUtf8("无效的接口返回值！"));
    first->answers.append(makeRows({"a"}, {{"v"}}));
    frame->OpenSql("a", "select");
    // With no answer passed in, the text is read from the rows of the last `OpenSql()`, so that
    // query has to run first.
    EXPECT_EQ(frame->GetAnswerRowText(std::nullopt, 0, "a", message), "v");
    EXPECT_EQ(message, "");
}
