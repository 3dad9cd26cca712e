// Query tables: set-up, filling from rows, cells, key groups, totals, links and the details pane.
#include "ReportEditor.h"
#include "ReportTestSupport.h"
#include "Rveframe.h"

#include <QBuffer>
#include <QFrame>
#include <QImage>
#include <QSplitter>
#include <QTextCursor>

#include <QTest>

#include <gtest/gtest.h>

namespace {

// Rows are handed straight to FillQueryTable here, so a plain fill needs no scripted answer. The
// fake clients come in where a test uses a call that runs SQL itself, such as StandardJumpTable,
// rveJump or FillDetailsTable.
class FillTest : public FrameFixture {
protected:
    // Reads the document anew at each call, since a later fill replaces or adds tables. With fewer
    // than n + 1 tables the result is nullptr, so a test that may have none has to assert before
    // using it.
    QTextTable *table(int n = 0) const { return tablesOf(doc()).value(n); }
    // Mind the three neighbouring flags: number column, keep editable, append. As the tests below
    // use it, the result is 1 when rows were filled in and 0 for an empty, failed or refused fill.
    int fill(const QJsonArray &rows, bool number = true, bool keep = false, bool append = false) {
        return frame->FillQueryTable(&rows, number, keep, append, true);
    }
    // With no captions given the field names serve as the heading row, which is why most expected
    // tables start with them. Title is "T", subtitle and foot are empty.
    void setup(const char *fields, const char *specs, const char *sections = "",
               const char *links = "", const char *captions = nullptr) {
        const QString f = QString::fromUtf8(fields);
        const QString caps = captions ? QString::fromUtf8(captions) : f;
        // A failing ASSERT leaves setup alone, not the calling test, which goes on with the
        // failure recorded.
        ASSERT_TRUE(frame->SetupQueryTable(f, caps, QString::fromUtf8(specs),
                                           QString::fromUtf8(sections), "T", "", "", 13, 8, 11, 1,
                                           33, QString::fromUtf8(links)));
    }
};

} // namespace

// A change of key closes the group before it: when B arrives, A gets 1+2+3 = 6; when C arrives, B
// gets 4+5 = 9. C ends with the data and gets no subtotal row. Subtotal rows take a running
// number, the totals row does not, and the total 21 sums the six data rows without the subtotals.
TEST_F(FillTest, KeyGroupsWithSubtotalsAndTotals) {
    // One spec per column, parted by semicolons. In these tests K marks a key whose repeats are
    // left blank, O adds subtotal rows to a key, and T makes a column be summed.
    setup("Grp;Val", "60KOC;60TC0");
    const QJsonArray rows = makeRows(
        {"Grp", "Val"}, {{"A", "1"}, {"A", "2"}, {"A", "3"}, {"B", "4"}, {"B", "5"}, {"C", "6"}});
    ASSERT_EQ(fill(rows), 1);
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(tableRows(table()), (QStringList{
                                      QString::fromUtf8("序号|Grp|Val"),
                                      "1|A|1",
                                      "2||2",
                                      "3||3",
                                      QString::fromUtf8("4|A[小计]|6"),
                                      "5|B|4",
                                      "6||5",
                                      QString::fromUtf8("7|B[小计]|9"),
                                      "8|C|6",
                                      QString::fromUtf8("|总计|21"),
                                  }));
    // The subtotal rows are recorded where they stand, so that the workbook shows them too.
    EXPECT_EQ(frame->CellTextList(),
              (QStringList{"A", "1", "A", "2", "A", "3", QString::fromUtf8("A[小计]"), "6", "B",
                           "4", "B", "5", QString::fromUtf8("B[小计]"), "9", "C", "6",
                           QString::fromUtf8("总计"), "21"}));
    // Qt repeats the header rows of a table on each page it runs over, so the count must match the
    // one heading row.
    EXPECT_EQ(table()->format().headerRowCount(), 1);
    EXPECT_TRUE(frame->rve->isReadOnly());
    EXPECT_EQ(frame->ExportState(), 1);
    EXPECT_TRUE(frame->TemplateExportable());
    EXPECT_TRUE(frame->TableFilled());
}

// The key changes from A to B at the second data row, and no A subtotal is put between them; the
// total still counts all three rows, 1+2+3 = 6.
TEST_F(FillTest, SecondValueAtRowTwoGetsNoSubtotalAndNoTotalsWithoutTotalColumns) {
    setup("Grp;Val", "60KOC;60TC0");
    fill(makeRows({"Grp", "Val"}, {{"A", "1"}, {"B", "2"}, {"B", "3"}}), false);
    EXPECT_EQ(tableRows(table()),
              (QStringList{"Grp|Val", "A|1", "B|2", "|3", QString::fromUtf8("总计|6")}));

    // The same frame is set up again and filled without append, so the new table takes the place
    // of the old one. The key still asks for subtotals, but with no column to sum neither they nor
    // a totals row appear.
    setup("Grp;Val", "60KOC;60C");
    fill(makeRows({"Grp", "Val"}, {{"A", "1"}, {"A", "2"}, {"A", "3"}, {"B", "4"}}), false);
    EXPECT_EQ(tableRows(table()), (QStringList{"Grp|Val", "A|1", "|2", "|3", "B|4"}));
}

// City is C1 in all three rows. Row two blanks it as a repeat, but row three shows it again
// because Prov, marked Q, changed to P2; otherwise the city would seem to be missing under the new
// province.
TEST_F(FillTest, ResetKeyShowsTheInnerKeyAgain) {
    setup("Prov;City;N", "60KQC;60KC;40C");
    fill(makeRows({"Prov", "City", "N"}, {{"P1", "C1", "1"}, {"P1", "C1", "2"}, {"P2", "C1", "3"}}),
         false);
    EXPECT_EQ(tableRows(table()), (QStringList{"Prov|City|N", "P1|C1|1", "||2", "P2|C1|3"}));
}

// When X/a gives way to Y/b both keys close at once: first the inner subtotal, then the outer,
// each 1+2+3 = 6 with its label in its own key column. The Y/b row must follow with its own keys,
// not those of the closed groups. The grand total is 6+4 = 10, so no subtotal is counted twice.
TEST_F(FillTest, TwoSubtotalKeysChangingTogetherKeepTheNewValuesInTheDataRow) {
    setup("Outer;Inner;V", "60KOC;60KOC;40TC0");
    fill(makeRows({"Outer", "Inner", "V"},
                  {{"X", "a", "1"}, {"X", "a", "2"}, {"X", "a", "3"}, {"Y", "b", "4"}}),
         false);
    EXPECT_EQ(tableRows(table()), (QStringList{
                                      "Outer|Inner|V",
                                      "X|a|1",
                                      "||2",
                                      "||3",
                                      QString::fromUtf8("|a[小计]|6"),
                                      QString::fromUtf8("X[小计]||6"),
                                      "Y|b|4",
                                      QString::fromUtf8("总计||10"),
                                  }));
    // The record holds the same rows in the same order, the keys in every data row.
    QStringList recorded;
    // CellTextList is flat, so it is cut into rows of three, one entry for each column; the fill
    // had no number column.
    for (qsizetype i = 0; i + 3 <= frame->CellTextList().size(); i += 3)
        recorded << frame->CellTextList().mid(i, 3).join(QLatin1Char('|'));
    // Unlike the table, which shows "||2", the record keeps the repeated keys: "X|a|2".
    EXPECT_EQ(recorded, (QStringList{"X|a|1", "X|a|2", "X|a|3", QString::fromUtf8("|a[小计]|6"),
                                     QString::fromUtf8("X[小计]||6"), "Y|b|4",
                                     QString::fromUtf8("总计||10")}));
}

TEST_F(FillTest, CellKinds) {
    // Nine fields make eight columns: "A\rB" puts two fields into one cell, one paragraph each,
    // and an empty one leaves no blank line. So "" and "b1" show "b1", while "a2" and "b2" show
    // both.
    frame->SetupQueryTable("Dec;Tick;Pct;Base;Lines;Note;A\rB;Txt", "a;b;c;d;e;f;g;h",
                           "50FC2;40BC;40PC;40AC;60/L;60L;60L;60R", "", "T", "", "", 13, 8, 11, 1,
                           33, "");
    const QStringList fields = {"Dec", "Tick", "Pct", "Base", "Lines", "Note", "A", "B", "Txt"};
    const QJsonArray rows =
        makeRows(fields, {
                             {"3.14159", "1", "1", "3", "2020/01/02", "x~^~y", "", "b1", "t"},
                             {"abc", "0", "0", "3", "", "", "a2", "b2", ""},
                             {"0.0", QString::fromUtf8("√"), "1", "0", "", "", "a3", "", ""},
                             {"", QString::fromUtf8(" √ "), "", "", "", "", "", "", ""},
                         });
    ASSERT_EQ(fill(rows, false), 1);
    // First row: 3.14159 is cut to two decimals, 1 of base 3 gives 33.3, the date splits at its
    // slashes and the note at "~^~". In the later rows "abc" and "0.0" leave the decimal cell
    // empty, an unset tick or a percentage of 0/3 or 1/0 becomes a single blank, yet a base of 0
    // still shows "0". A tick that comes with spaces keeps them.
    const QStringList expected = {
        "a|b|c|d|e|f|g|h",
        QString::fromUtf8("3.14|√|33.3|3|2020\n01\n02|x\ny|b1|t"),
        "| | |3|||a2\nb2|",
        QString::fromUtf8("|√| |0|||a3|"),
        QStringList{"", QString::fromUtf8(" √ "), " ", "", "", "", "", ""}.join('|'),
    };
    EXPECT_EQ(tableRows(table()), expected);
    EXPECT_EQ(cellPara(table(), 1, 2), 1);
    // The record marks line breaks by their source: "\r" between the pieces of a split value and
    // "\r\n" for a "~^~" marker, where the document has paragraphs in both cases.
    EXPECT_EQ(frame->CellTextList().mid(0, 8),
              (QStringList{"3.14", QString::fromUtf8("√"), "33.3", "3", "2020\r01\r02", "x\r\ny",
                           "b1", "t"}));
}

// Key cells obey their decimals too: the same 3 shows as 3.00 under C2 and as 3 under C0. In the
// summed column both "0" and an empty value show a single blank, and so does their total of zero.
TEST_F(FillTest, KeyCellsWithDecimalsAndEmptyTotals) {
    setup("K;K0;T", "50KC2;50KC0;40TR");
    fill(makeRows({"K", "K0", "T"}, {{"3", "3", "0"}, {"3", "3", ""}}), false);
    EXPECT_EQ(tableRows(table()),
              (QStringList{"K|K0|T", "3.00|3| ", "|| ", QString::fromUtf8("总计|| ")}));
    EXPECT_EQ(cellPara(table(), 1, 2),
              1); // an empty total is centred even in a right-aligned column
}

// Int sums to 7.9 - 15.8 = -7.9 and shows -7: the sum is cut toward zero, where rounding would
// give -8. Without a digit count Gen keeps 3.14159 whole. The percentage is worked out from the
// sums, 2 of 6 = 33.3.
TEST_F(FillTest, TotalsFormats) {
    setup("Name;Int;Dec;Gen;Pct;Base", "60C;40TC0;40TC2;40TC;40TPC;40TAC");
    fill(makeRows(
             {"Name", "Int", "Dec", "Gen", "Pct", "Base"},
             {{"a", "7.9", "3.14159", "3.14159", "1", "3"}, {"b", "-15.8", "0", "0", "1", "3"}}),
         false);
    const QStringList rows = tableRows(table());
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows.last(), QString::fromUtf8("总计|-7|3.14|3.14159|33.3|6"));
}

// With the number column in front, the label skips A and stands under K. In the second table there
// is no key, so the label takes the first data column, and the 5 in it is not summed.
TEST_F(FillTest, TotalsLabelGoesToTheFirstKeyColumn) {
    setup("A;K;V", "40C;40KC;40TC0");
    fill(makeRows({"A", "K", "V"}, {{"x", "k", "2"}}), true);
    ASSERT_FALSE(tableRows(table()).isEmpty());
    EXPECT_EQ(tableRows(table()).last(), QString::fromUtf8("||总计|2"));
    setup("A;V", "40TC0;40TC0");
    fill(makeRows({"A", "V"}, {{"5", "2"}}), true);
    ASSERT_FALSE(tableRows(table()).isEmpty());
    EXPECT_EQ(tableRows(table()).last(),
              QString::fromUtf8("|总计|2")); // the first data column never gets a total
}

TEST_F(FillTest, SectionsStartNewTablesAndStopAt100) {
    ASSERT_TRUE(frame->SetupQueryTable("S;V", "S;V", "40C;40TC0", "S", "Title", "sub", "foot", 13,
                                       8, 11, 1, 33, ""));
    QList<QStringList> values;
    // Runs to 100 inclusive: 101 different section values, one more than the limit.
    for (int i = 0; i <= 100; ++i)
        values.append({QString::number(i), "1"});
    ASSERT_EQ(fill(makeRows({"S", "V"}, values)), 1);
    const auto tables = tablesOf(doc());
    ASSERT_EQ(tables.size(), 100);
    ASSERT_FALSE(tableRows(tables.last()).isEmpty());
    // The totals row stands in the last table and covers the sections shown: one for each of 0 to
    // 99 makes 100. The row of section 100 is left out of the sum.
    EXPECT_EQ(tableRows(tables.last()).last(), QString::fromUtf8("|总计|100"));
    EXPECT_EQ(tableRows(tables.first()), (QStringList{QString::fromUtf8("序号|S|V"), "1|0|1"}));
    const QStringList lines = looseLines(doc());
    // The title comes once, then the first section's line, its value and the subtitle parted by a
    // tab.
    EXPECT_EQ(lines.mid(0, 2), (QStringList{"Title", "0\tsub"}));
    EXPECT_TRUE(lines.contains("foot "));
    EXPECT_FALSE(lines.contains("100\tsub"));
    EXPECT_TRUE(lines.contains(QString::fromUtf8("仅显示前100个分组"))) << "the cut is said";
    EXPECT_EQ(frame->PrnTitle(), "Title_sub");
    // Tables after the first start on a new page.
    EXPECT_EQ(tables.at(1)->format().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore, 0);
    int breaks = 0;
    for (QTextBlock b = doc()->begin(); b.isValid(); b = b.next())
        if (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            ++breaks;
    // One break for each table but the first, 100 - 1 = 99. The breaks are counted on paragraphs
    // because they sit in the text ahead of a table and not in the table's own format.
    EXPECT_EQ(breaks, 99);
}

// Two outcomes must stay apart: an empty array is a query that found nothing, a null pointer is a
// query that failed and brings the client's error text. Both return 0.
TEST_F(FillTest, EmptyAndFailedResults) {
    setup("a", "40C");
    const QJsonArray empty;
    // Keep editable is asked for here, yet the document with the notice is read-only: the flag has
    // no effect on a result without rows.
    EXPECT_EQ(frame->FillQueryTable(&empty, true, true, false, true), 0);
    EXPECT_EQ(looseLines(doc()).value(0), QString::fromUtf8("无查询数据! "));
    EXPECT_TRUE(frame->rve->isReadOnly());

    EXPECT_EQ(frame->FillQueryTable(nullptr, true, false, false, true), 0);
    EXPECT_EQ(looseLines(doc()).mid(0, 2), (QStringList{QString::fromUtf8("获取数据失败! "),
                                                        QString::fromUtf8("原因：连接超时")}));

    fill(makeRows({"a"}, {{"1"}}));
    const QString before = doc()->toPlainText();
    // Appending an empty result must not put the "no data" notice into a report that already has
    // content. The text stays as it was, and the editor is left editable even though the keep flag
    // is false.
    EXPECT_EQ(frame->FillQueryTable(&empty, true, false, true, true), 0);
    EXPECT_EQ(doc()->toPlainText(), before);
    EXPECT_FALSE(frame->rve->isReadOnly());
}

// The append adds a second table behind the first and extends the record instead of starting it
// over. Such a document no longer counts as exportable by template.
TEST_F(FillTest, KeepEditableAndAppend) {
    setup("a", "40C");
    fill(makeRows({"a"}, {{"1"}}), true, true);
    EXPECT_FALSE(frame->rve->isReadOnly());
    fill(makeRows({"a"}, {{"2"}}), true, false, true);
    EXPECT_EQ(tablesOf(doc()).size(), 2);
    EXPECT_FALSE(frame->TemplateExportable());
    EXPECT_EQ(frame->CellTextList(), (QStringList{"1", "2"}));
}

// The 99 pixel picture keeps its width, those of 150 and 600 are both brought to 75. "0" and text
// that decodes to no picture leave the cell empty without failing the fill. Photos add nothing to
// the record, so it holds just the five names.
TEST_F(FillTest, PhotosAreScaledAndBadOnesLeaveTheCellEmpty) {
    setup("Name;Photo", "40C;60JC");
    const QJsonArray rows = makeRows({"Name", "Photo"}, {{"a", base64Jpeg(99, 40)},
                                                         {"b", base64Jpeg(150, 100)},
                                                         {"c", "0"},
                                                         {"d", "not a picture"},
                                                         {"e", base64Jpeg(600, 600)}});
    ASSERT_EQ(fill(rows, false), 1);
    EXPECT_FALSE(frame->TemplateExportable());
    const QChar obj = QChar::ObjectReplacementCharacter;
    EXPECT_EQ(tableRows(table()),
              (QStringList{"Name|Photo", QString("a|") + obj, QString("b|") + obj, "c|", "d|",
                           QString("e|") + obj}));
    // Takes the width from the image's character format, which is the size on the page and not
    // that of the picture data. A row without a picture gives -1, which no real width can equal.
    const auto shownWidth = [this](int row) {
        for (QTextBlock b : cellBlocks(table(), row, 1))
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isImageFormat())
                    return it.fragment().charFormat().toImageFormat().width();
        return -1.0;
    };
    EXPECT_EQ(shownWidth(1), 99);
    EXPECT_EQ(shownWidth(2), 75);
    EXPECT_EQ(shownWidth(5), 75);
    EXPECT_EQ(frame->CellTextList(), (QStringList{"a", "b", "c", "d", "e"}));
}

// The fill asks for a number column, but bulletin mode leaves it out, so two columns remain. A
// note raises the bottom margin to 20 mm; the next table begun without one must clear the note and
// go back to 12.
TEST_F(FillTest, BulletinModeHasNoNumberColumnAndDrawsItsOwnRules) {
    frame->SetBulletinMode();
    ASSERT_TRUE(frame->BeginBulletinTableWithNote("a;b", "A;B", "40C;40C", 4, "f", "note"));
    EXPECT_EQ(frame->PageNote(), "note");
    EXPECT_EQ(frame->BottomMarginMM(), 20);
    ASSERT_EQ(fill(makeRows({"a", "b"}, {{"1", "2"}, {"3", "4"}}), true), 1);
    EXPECT_EQ(table()->columns(), 2);
    EXPECT_EQ(frame->ExportState(), 0);
    const QTextTableCellFormat head = table()->cellAt(0, 0).format().toTableCellFormat();
    const QTextTableCellFormat first = table()->cellAt(1, 1).format().toTableCellFormat();
    const QTextTableCellFormat later = table()->cellAt(2, 1).format().toTableCellFormat();
    EXPECT_EQ(head.bottomBorderBrush().color(), QColor(Qt::black));
    // The rule between heading and data is drawn on both sides: as the bottom border of the
    // heading cells and the top border of the first data row.
    EXPECT_EQ(first.topBorder(), 1);
    EXPECT_EQ(first.leftBorder(), 0);
    // Later rows keep the table's own border, white in bulletins.
    EXPECT_FALSE(later.hasProperty(QTextFormat::TableCellTopBorder));
    EXPECT_EQ(table()->format().borderBrush().color(), QColor(Qt::white));
    ASSERT_TRUE(frame->BeginBulletinTable("a", "A", "40C", 4));
    EXPECT_EQ(frame->PageNote(), "");
    EXPECT_EQ(frame->BottomMarginMM(), 12);
}

// The caller's field list lacks what section breaks and link filters need, so the call adds it:
// DelegationID comes from the %DelegationID% in the filter, and Sec below from the section list.
// The SQL is passed on unchanged.
TEST_F(FillTest, StandardCallsCompleteTheFieldListAndSetThePage) {
    first->answers.append(makeRows({"UnitName", "Cnt"}, {{"u", "1"}}));
    frame->StandardJumpTable("select x", "UnitName;Cnt", "U;C", "60C;40HC", "Name", "Title", "", "",
                             0, 1, 40, 33, ";a.DelegationID=%DelegationID%;");
    ASSERT_EQ(first->queries.size(), 1);
    EXPECT_EQ(first->queries.at(0).fields, "UnitName;Cnt;DelegationID");
    EXPECT_EQ(first->queries.at(0).sql, "select x");
    EXPECT_EQ(frame->Orientation(), 1);
    EXPECT_EQ(columnWidth(table(), 0), 40);

    first->answers.append(makeRows({"a", "Sec"}, {{"1", "s"}}));
    frame->StandardCommonTableNarrow("select y", "a", "A", "40C", "Sec", "T2", "", "", 0, 0);
    EXPECT_EQ(first->queries.at(1).fields, "a;Sec");

    // Only the caller's list decides what is missing: a name inside an added one still comes.
    ASSERT_TRUE(frame->SetupQueryTable("a", "A", "40HC", "UnitName;Name", "T", "", "", 13, 8, 11, 1,
                                       33, "x=%Unit%;y=%Name%"));
    // Order of the result: the caller's fields, then the section fields, then those named in
    // filters. Name is not added a second time for %Name%, while Unit is added although "UnitName"
    // contains it.
    EXPECT_EQ(frame->QueryFieldList("a"), "a;UnitName;Name;Unit");
    // No fill has run since the narrow call and a set-up builds no table, so this is still the
    // narrow call's table.
    EXPECT_EQ(columnWidth(table(), 0), 24);
    ASSERT_GT(table()->format().columnWidthConstraints().size(), 0);
    EXPECT_EQ(table()->format().columnWidthConstraints().at(0).type(),
              QTextLength::PercentageLength);

    // A refused column spec runs no query.
    frame->StandardCommonTable("select z", "a", "A", "4Z0", "", "T3", "", "", 0, 0, 30);
    EXPECT_EQ(first->queries.size(), 2);
}

// Rows from the caller take the place of the query, so the client must see none, neither for good
// rows nor for missing ones. The cursor ends at position 0 so that the reader starts at the top.
TEST_F(FillTest, FromRowsFillsWithNumberColumnAndMovesToTop) {
    const QJsonArray rows = makeRows({"a"}, {{"1"}, {"2"}});
    frame->StandardTableFromRows(&rows, "a", "A", "40C", "", "T", "", "", 0, 0, 30);
    EXPECT_EQ(tableRows(table()), (QStringList{QString::fromUtf8("序号|A"), "1|1", "2|2"}));
    EXPECT_EQ(frame->rve->textCursor().position(), 0);
    EXPECT_TRUE(first->queries.isEmpty());

    // Missing rows are a failed read, not an empty one.
    frame->StandardTableFromRows(nullptr, "a", "A", "40C", "", "T", "", "", 0, 0, 30);
    EXPECT_EQ(looseLines(doc()).value(0), QString::fromUtf8("获取数据失败! "));
    EXPECT_TRUE(first->queries.isEmpty());
}

TEST_F(FillTest, ASecondFillIsRefusedWhileOneRuns) {
    setup("a", "40C");
    // Takes the same busy mark that a fill takes. Until EndWork gives it back, the print buttons
    // are disabled and a fill returns 0 without touching the document, so the two calls must be
    // paired.
    ASSERT_TRUE(frame->TryBeginWork());
    EXPECT_FALSE(frame->plPrnButtons->isEnabled());
    EXPECT_EQ(fill(makeRows({"a"}, {{"1"}})), 0);
    EXPECT_TRUE(tablesOf(doc()).isEmpty());
    frame->EndWork();
    EXPECT_TRUE(frame->plPrnButtons->isEnabled());
    EXPECT_EQ(fill(makeRows({"a"}, {{"1"}})), 1);
}

// The path of a link: the fill stores an id in the cell's character format, LinkTag turns the id
// into a filter on that row's values, and rveJump puts the filter into the details query and fills
// the pane. The quote in O'Brien is doubled, as an SQL string literal requires.
TEST_F(FillTest, LinkCellsCarryTagsAndOpenTheDetailsPane) {
    setup("Unit;Cnt", "60GC;40HXTC0", "", "a.Unit=%Unit%;");
    frame->StandardDetailsPaper("Name;Score;Ok", "N;S;O", "60C;40TC1;40BC",
                                "select p1 union select p2", " order by 1", "Details", "");
    ASSERT_EQ(fill(makeRows({"Unit", "Cnt"}, {{"O'Brien", "3"}})), 1);
    // Column 2, because the number column comes before Unit and Cnt.
    const QTextCharFormat link = cellCharFormat(table(), 1, 2);
    ASSERT_TRUE(link.isAnchor());
    EXPECT_EQ(ReportStyleSheet::textStyleNumber(link), 33);
    const int id = link.intProperty(ReportFormat::LinkId);
    EXPECT_EQ(frame->LinkTag(id), " and a.Unit='O''Brien' ");

    // The answer must be queued before the jump: OpenQuery takes it at once, and with an empty
    // script it reports a failure.
    first->answers.append(makeRows({"Name", "Score", "Ok"}, {{"x", "2.5", "1"}, {"y", "0", "0"}}));
    frame->rveJump(id);
    ASSERT_EQ(first->queries.size(), 1);
    // The filter goes into both halves of the union and ahead of the ordering; added once at the
    // end, it would leave the first half unfiltered. The double spaces come from the blank that
    // ends the tag.
    EXPECT_EQ(first->queries.at(0).sql,
              "select p1 and a.Unit='O''Brien'  union select p2 and a.Unit='O''Brien'  order by 1");
    EXPECT_EQ(first->queries.at(0).fields, "Name;Score;Ok");
    EXPECT_FALSE(frame->plDetails->isHidden());
    const auto details = tablesOf(frame->rveDetails->document());
    ASSERT_EQ(details.size(), 1);
    EXPECT_EQ(tableRows(details.at(0)),
              (QStringList{QString::fromUtf8("序号|N|S|O"), QString::fromUtf8("1|x|2.5|√"),
                           "2|y| | ", QString::fromUtf8("|总计|2.5|")}));
    EXPECT_TRUE(frame->DetTableBuilt());
    EXPECT_TRUE(frame->rveDetails->isReadOnly());

    // Entering the report closes the pane; an unknown link sends nothing.
    frame->rveEnter();
    EXPECT_TRUE(frame->plDetails->isHidden());
    frame->rveJump(id + 12345);
    EXPECT_EQ(first->queries.size(), 1);
    // After the document is cleared its links are forgotten.
    frame->ClearDocument();
    frame->rveJump(id);
    EXPECT_EQ(first->queries.size(), 1);
}

TEST_F(FillTest, DetailsWithoutRowsSayNoData) {
    // Without a filter the link compares the clicked column itself, which gives " and Unit='u' ".
    setup("Unit", "60HC", "", "");
    frame->StandardDetailsPaper("a", "A", "40C", "select d", "", "D", "");
    fill(makeRows({"Unit"}, {{"u"}}));
    const int id = cellCharFormat(table(), 1, 1).intProperty(ReportFormat::LinkId);
    EXPECT_EQ(frame->LinkTag(id), " and Unit='u' ");
    // An empty array is a successful answer without rows; queueing nothing would test the failure
    // path instead.
    first->answers.append(QJsonArray());
    frame->rveJump(id);
    EXPECT_EQ(looseLines(frame->rveDetails->document()).value(0), QString::fromUtf8("没有数据 "));
    EXPECT_FALSE(frame->DetTableBuilt());
}

// In the second row a and b are blank as repeats. After the c1 subtotal of 1+1 = 2 they are shown
// again although neither changed, so the row below a subtotal can be read on its own. The total is
// 3.
TEST_F(FillTest, ThreeKeysShowTheOuterKeysAgainAfterASubtotal) {
    setup("A;B;C;V", "40KC;40KC;40KOC;40TC0");
    fill(makeRows({"A", "B", "C", "V"},
                  {{"a", "b", "c1", "1"}, {"a", "b", "c1", "1"}, {"a", "b", "c2", "1"}}),
         false);
    EXPECT_EQ(tableRows(table()),
              (QStringList{"A|B|C|V", "a|b|c1|1", "|||1", QString::fromUtf8("||c1[小计]|2"),
                           "a|b|c2|1", QString::fromUtf8("总计|||3")}));
}

TEST_F(FillTest, KeyLinkCellsUseTheKeyCellRules) {
    setup("Unit;Num", "60KHC;40GC", "", ";a.N=@Num@");
    fill(makeRows({"Unit", "Num"}, {{"u1", "5"}, {"u1", "6"}}), false);
    const QTextCharFormat key = cellCharFormat(table(), 1, 0);
    ASSERT_TRUE(key.isAnchor());
    // A number filter adds nothing to a key cell; the key compares its own value.
    EXPECT_EQ(frame->LinkTag(key.intProperty(ReportFormat::LinkId)), " and Unit='u1' ");
    // The repeated key is blank in the table and so carries no link, while the record still holds
    // "u1" for that row.
    EXPECT_FALSE(cellCharFormat(table(), 2, 0).isAnchor());
    EXPECT_EQ(frame->CellTextList(), (QStringList{"u1", "5", "u1", "6"}));
}

// A plain cell splits "~^~" into paragraphs, as CellKinds shows; a link cell keeps it as text.
// Both rows share the section value "^^", so they belong to one table, opened under a line with
// that value.
TEST_F(FillTest, LinkTextKeepsItsMarkerAndASectionValueOfCaretsStillOpensATable) {
    setup("S;Note", "40C;60HC", "S");
    fill(makeRows({"S", "Note"}, {{"^^", "x~^~y"}, {"^^", "z"}}), false);
    ASSERT_EQ(tablesOf(doc()).size(), 1);
    EXPECT_EQ(tableRows(table()), (QStringList{"S|Note", "^^|x~^~y", "^^|z"}));
    EXPECT_EQ(looseLines(doc()).value(1), "^^");
}

TEST_F(FillTest, ClickingALinkCellOpensItsDetails) {
    setup("Unit", "80HC", "", "a.U=%Unit%");
    frame->StandardDetailsPaper("a", "A", "40C", "select d", "", "D", "");
    fill(makeRows({"Unit"}, {{"u7"}}), false);
    frame->resize(900, 600);
    frame->show();
    // The click point comes from the laid out text, so the window has to be on screen before
    // cursorRect is asked.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    QTextCursor at(doc());
    // One character into "u7", so that the point lies within the link text and not at the edge of
    // the cell.
    at.setPosition(table()->cellAt(1, 0).firstPosition() + 1);
    const QPoint click = frame->rve->cursorRect(at).center();
    first->answers.append(makeRows({"a"}, {{"1"}}));
    QTest::mouseClick(frame->rve->viewport(), Qt::LeftButton, {}, click);
    ASSERT_EQ(first->queries.size(), 1);
    EXPECT_EQ(first->queries.at(0).sql, "select d and a.U='u7' ");
    // isVisible holds just when the whole window is shown, as it is here. Tests that do not show
    // the frame ask isHidden instead.
    EXPECT_TRUE(frame->plDetails->isVisible());
}

// The frame of both libraries: one query table in each, and a row for every place they differ.
TEST(FrameVariant, TheTwoLibrariesFramesDifferOnlyWhereTheirSwitchesSay) {
    struct Flavour {
        const char *name;
        TRVE_FrameVariant variant;
        const char *printTitle; // set-up with title "a: b" and subtitle "sub"
        const char *totalsRow;  // columns A (total), K (key), V (total)
        const char *noColumns;  // first line of a fill without columns
    };
    // In the first flavour the colon and the blank of "a: b" each become "_" and the subtitle is
    // joined on; the second keeps the title as given and leaves the subtitle out. The totals label
    // stands under the key K in the first and in the first column in the second.
    const Flavour flavours[] = {
        {"report library", TRVE_FrameVariant::Docsmith(), "a__b_sub", "|总计|2", ""},
        {"print library", TRVE_FrameVariant::Paperline(), "a: b", "总计||2", "没有数据 "},
    };
    // Recorded as shown, the totals row stands in the workbook in the same columns.
    const auto recordedRow = [](const TRVE_Frame &frame) {
        // Skips the three entries of the single data row, which leaves the totals row.
        return frame.CellTextList().mid(3).join(QLatin1Char('|'));
    };
    for (const Flavour &f : flavours) {
        SCOPED_TRACE(f.name);
        TRVE_Frame frame(nullptr, f.variant);
        frame.SetPumpMessages(false);
        ASSERT_TRUE(frame.SetupQueryTable("A;K;V", "A;K;V", "40TC0;40KC;40TC0", "", "a: b", "sub",
                                          "", 13, 8, 11, 1, 33, ""));
        EXPECT_EQ(frame.PrnTitle(), QString::fromUtf8(f.printTitle));
        const QJsonArray rows = makeRows({"A", "K", "V"}, {{"1", "k", "2"}});
        frame.FillQueryTable(&rows, false, false, false, true);
        EXPECT_EQ(tableRows(tablesOf(frame.rve->document()).value(0)).last(),
                  QString::fromUtf8(f.totalsRow));
        EXPECT_EQ(recordedRow(frame), QString::fromUtf8(f.totalsRow));

        // A second frame that is never set up has no columns, so filling it with the same rows
        // shows what each flavour writes then.
        TRVE_Frame empty(nullptr, f.variant);
        empty.SetPumpMessages(false);
        empty.FillQueryTable(&rows, false, false, false, true);
        EXPECT_EQ(looseLines(empty.rve->document()).value(0), QString::fromUtf8(f.noColumns));
    }
}

// Row x gives 1 of 4 = 25.0; y has a base of 0 and z a part of 0, so both percentages are blank.
// Their total comes from the sums, 2 of 8 = 25.0. Unlike in the report's own table, a base of 0 is
// blank here too.
TEST_F(FillTest, DetailsPercentagesTotalsAndLandscapeDocking) {
    setup("Unit", "60HC", "", "");
    frame->StandardDetailsPaper("Name;Part;All", "N;P;A", "60C;40TPC;40TAC", "select d", "", "D",
                                "sub");
    frame->SetDetailsPageOrientation(1);
    fill(makeRows({"Unit"}, {{"u"}}));
    const int id = cellCharFormat(table(), 1, 1).intProperty(ReportFormat::LinkId);
    first->answers.append(
        makeRows({"Name", "Part", "All"}, {{"x", "1", "4"}, {"y", "1", "0"}, {"z", "0", "4"}}));
    frame->rveJump(id);
    // A vertical splitter stacks its panes, so landscape details lie above or below the report
    // instead of beside it.
    EXPECT_EQ(frame->spDetails->orientation(), Qt::Vertical);
    const auto details = tablesOf(frame->rveDetails->document());
    ASSERT_EQ(details.size(), 1);
    EXPECT_EQ(tableRows(details.at(0)),
              (QStringList{QString::fromUtf8("序号|N|P|A"), "1|x|25.0|4", "2|y| | ", "3|z| |4",
                           QString::fromUtf8("|总计|25.0|8")}));
    EXPECT_EQ(looseLines(frame->rveDetails->document()).mid(0, 2), (QStringList{"D", "sub"}));
    EXPECT_EQ(frame->DetCellTextList().mid(0, 3), (QStringList{"x", "25.0", "4"}));

    // A later definition without totals has no totals row.
    frame->rveEnter();
    // A new definition replaces the old one whole, the landscape setting included, as the last
    // check shows. The report was not refilled, so the same link id still works.
    frame->StandardDetailsPaper("Name", "N", "60C", "select e", "", "E", "");
    first->answers.append(makeRows({"Name"}, {{"x"}}));
    frame->rveJump(id);
    ASSERT_GT(tablesOf(frame->rveDetails->document()).size(), 0);
    EXPECT_EQ(tableRows(tablesOf(frame->rveDetails->document()).at(0)),
              (QStringList{QString::fromUtf8("序号|N"), "1|x"}));
    EXPECT_EQ(frame->spDetails->orientation(), Qt::Horizontal);
}

// Without a number column the label moves to the second column, and its place costs Part its
// total: the 2 is not shown, and summing starts to show at All with 3.
TEST_F(FillTest, DetailsTotalsWithoutNumberColumnStartAfterTheLabel) {
    setup("Unit", "60HC", "", "");
    frame->StandardDetailsPaper("Name;Part;All", "N;P;A", "60C;40TC;40TC", "select d", "", "D", "");
    first->answers.append(makeRows({"Name", "Part", "All"}, {{"x", "2", "3"}}));
    // Runs the query itself and takes the queued answer, with no link clicked and no report filled
    // before it.
    ASSERT_TRUE(frame->FillDetailsTable("select d", false));
    ASSERT_FALSE(tableRows(tablesOf(frame->rveDetails->document()).at(0)).isEmpty());
    ASSERT_GT(tablesOf(frame->rveDetails->document()).size(), 0);
    EXPECT_EQ(tableRows(tablesOf(frame->rveDetails->document()).at(0)).last(),
              QString::fromUtf8("|总计|3"));
    // Recorded in the columns it shows, a whole row: the workbook keeps it under its headings.
    EXPECT_EQ(frame->DetCellTextList().mid(3), (QStringList{"", QString::fromUtf8("总计"), "3"}));
}
