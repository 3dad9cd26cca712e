// Where the rows of a report stand in its workbook: the subtotal and totals rows of a query
// table in the columns its PDF prints them in, an empty row between two tables, no caption row
// for a report without a title, and the note of a cut cell below everything the sheet holds.
#include "Oracles.h"
#include "PdfText.h"
#include "RecordingOpener.h"
#include "ReportTestSupport.h"
#include "Rveframe.h"
#include "SheetXlsxWriter.h"
#include "TRVE_FrameOutput.h"
#include "XlsxBook.h"
#include "platform/Dialogs.h"

#include <QTemporaryDir>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <algorithm>

using namespace report::output;
using arena::test::BookSheet;
using arena::test::PdfWord;
using arena::test::readOfficeBook;

namespace {

// A frame of either library whose saves land in a scratch folder.
struct SavingFrame {
    explicit SavingFrame(const TRVE_FrameVariant &variant) : frame(nullptr, variant) {
        frame.SetPumpMessages(false);
    }
    // The print library asks for every file, the report library names it itself.
    QString savePdf() {
        const QString asked = dir.filePath(QStringLiteral("report.pdf"));
        dialogs.nextAnswer(asked);
        output.ExportPdf();
        return frame.Variant().savesAskForFile ? asked : frame.ExportFileName();
    }
    QString saveExcel() {
        const QString asked = dir.filePath(QStringLiteral("report.xls"));
        dialogs.nextAnswer(asked);
        output.SaveToExcel();
        return frame.Variant().savesAskForFile ? asked : frame.ExportFileName();
    }

    QTemporaryDir dir;
    TRVE_Frame frame;
    TRVE_FrameOutput output{&frame};
    arena::test::RecordingOpener opener;
    platform::ScriptedDialogs dialogs;
};

// The words of the PDF's line that holds `marker`, each under the heading of its column: a
// column runs from the middle of the gap before its heading to the middle of the gap after it.
QMap<QString, QString> pdfRowUnderHeadings(const QList<PdfWord> &words, const QStringList &headings,
                                           const QString &marker) {
    QList<const PdfWord *> heads;
    for (const QString &heading : headings) {
        const auto it = std::find_if(words.cbegin(), words.cend(),
                                     [&](const PdfWord &w) { return w.text == heading; });
        if (it == words.cend())
            return {{QStringLiteral("<no heading>"), heading}};
        heads << &*it;
    }
    const auto line = std::find_if(words.cbegin(), words.cend(),
                                   [&](const PdfWord &w) { return w.text == marker; });
    if (line == words.cend())
        return {{QStringLiteral("<no line>"), marker}};
    QMap<QString, QString> row;
    for (const PdfWord &word : words) {
        const double y = word.box.center().y();
        if (y < line->box.top() || y > line->box.bottom())
            continue;
        const double x = word.box.center().x();
        int column = 0;
        while (column + 1 < heads.size() &&
               x > (heads[column]->box.right() + heads[column + 1]->box.left()) / 2)
            ++column;
        QString &cell = row[headings.at(column)];
        cell += (cell.isEmpty() ? QString() : QStringLiteral(" ")) + word.text;
    }
    return row;
}

// The workbook's row that holds `marker`, each cell under the heading of its column.
QMap<QString, QString> sheetRowUnderHeadings(const BookSheet &sheet, int headingRow,
                                             const QString &marker) {
    for (int r = headingRow + 1; r < sheet.rowCount; ++r) {
        bool found = false;
        for (int c = 0; c < 8; ++c)
            found = found || sheet.at(r, c).shown() == marker;
        if (!found)
            continue;
        QMap<QString, QString> row;
        for (int c = 0; c < 8; ++c)
            if (!sheet.at(r, c).shown().isEmpty())
                row[sheet.at(headingRow, c).shown()] = sheet.at(r, c).shown();
        return row;
    }
    return {{QStringLiteral("<no row>"), marker}};
}

// "heading=text" of each cell.
std::string placesOf(const QMap<QString, QString> &row) {
    QStringList places;
    for (auto it = row.cbegin(); it != row.cend(); ++it)
        places << it.key() + u'=' + it.value();
    return places.join(QStringLiteral("; ")).toStdString();
}

// The rows of the sheet from `from` on, one line each.
std::string rowsFrom(const BookSheet &sheet, int from) {
    QStringList rows;
    for (int r = from; r < sheet.rowCount; ++r)
        rows << sheet.rowText(r);
    return rows.join(u'\n').toStdString();
}

} // namespace

// A list of units with a key column that subtotals, in the first or the second column, saved as
// PDF and as Excel by either library: the workbook holds every row the PDF prints, and its
// subtotal and totals rows hold their labels and sums under the same headings as in the PDF.
TEST(SheetRows, SubtotalAndTotalsRowsStandInThePdfsColumns) {
    ARENA_REQUIRE_ORACLE("pdftotext");
    ARENA_REQUIRE_ORACLE("soffice");
    struct Case {
        const char *name;
        TRVE_FrameVariant variant;
        bool keySecond;
        const char *totalsRow; // where each library puts the label
    };
    const Case cases[] = {
        {"report library, key first", TRVE_FrameVariant::Docsmith(), false, "总计||39|59"},
        {"report library, key second", TRVE_FrameVariant::Docsmith(), true, "|总计|39|59"},
        {"print library, key first", TRVE_FrameVariant::Paperline(), false, "总计||39|59"},
        {"print library, key second", TRVE_FrameVariant::Paperline(), true, "总计||39|59"},
    };
    // Unit, name, count, amount: 单位0 sums 10 and 12, 单位1 26 and 44; the last unit's group
    // gets no subtotal row.
    const QList<QStringList> data = {
        {"单位0", "张一", "1", "2"},  {"单位0", "张二", "4", "4"},  {"单位0", "张三", "5", "6"},
        {"单位1", "李一", "5", "10"}, {"单位1", "李二", "6", "11"}, {"单位1", "李三", "7", "11"},
        {"单位1", "李四", "8", "12"}, {"单位2", "王一", "1", "1"},  {"单位2", "王二", "2", "2"}};
    const QStringList subtotals = {"单位0[小计]||10|12", "单位1[小计]||26|44"};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The key column first or swapped with the name column.
        const auto placed = [&c](QStringList cells) {
            if (c.keySecond)
                cells.swapItemsAt(0, 1);
            return cells;
        };
        QList<QStringList> rows;
        for (const QStringList &row : data)
            rows << placed(row);
        const QStringList headings = placed({"单位", "姓名", "人数", "金额"});
        const QStringList fields = placed({"unit", "name", "count", "amount"});
        const QStringList specs = placed({"80KOL", "80L", "60TR", "60TR"});
        SavingFrame w(c.variant);
        QJsonArray json = makeRows(fields, rows);
        w.frame.StandardTableFromRows(&json, fields.join(u';'), headings.join(u';'),
                                      specs.join(u';'), "", QStringLiteral("单位人数统计"), "", "",
                                      0, 0, 30);
        const QList<QList<PdfWord>> pages = arena::test::pdfPageWords(w.savePdf());
        ASSERT_EQ(pages.size(), 1);
        const BookSheet sheet = readOfficeBook(w.saveExcel());
        ASSERT_TRUE(sheet.error.isEmpty()) << sheet.error.toStdString();

        // Every row of the PDF's table, in its order, the key repeated in each data row.
        const int headingRow = sheet.findRow(headings.join(u'|'));
        ASSERT_GE(headingRow, 0);
        QStringList expected;
        for (int r = 0; r < rows.size(); ++r) {
            expected << rows.at(r).join(u'|');
            if (r == 2 || r == 6)
                expected << placed(subtotals.at(r == 2 ? 0 : 1).split(u'|')).join(u'|');
        }
        expected << QString::fromUtf8(c.totalsRow);
        EXPECT_EQ(rowsFrom(sheet, headingRow + 1), expected.join(u'\n').toStdString());

        // The labels and sums under the headings the PDF prints them under.
        for (const char *marker : {"单位0[小计]", "单位1[小计]", "总计"}) {
            SCOPED_TRACE(marker);
            QMap<QString, QString> printed =
                pdfRowUnderHeadings(pages.first(), QStringList{"序号"} + headings, marker);
            printed.remove(QStringLiteral("序号")); // the workbook leaves the row numbers out
            EXPECT_EQ(placesOf(sheetRowUnderHeadings(sheet, headingRow, marker)),
                      placesOf(printed));
        }
    }
}
