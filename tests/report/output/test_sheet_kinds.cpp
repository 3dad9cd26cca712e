// Which cells of a report the workbook holds as numbers and which as text, read back through
// LibreOffice: in the rows of a list a cell is of its column's kind, whatever its neighbour's
// text ends in; phones and validity dates are text under their headings; in a form a label of
// identifiers makes the value beside it text, also when the label spans two columns.
#include "Oracles.h"
#include "ReportTestSupport.h"
#include "SavingFrame.h"
#include "XlsxBook.h"

#include <QTextCursor>

#include <gtest/gtest.h>

using namespace report::output;
using arena::test::BookSheet;
using arena::test::readOfficeBook;

namespace {

// The kinds of a row's cells, 'n' for a number, 't' for a text, '.' for an empty cell.
std::string kindsOf(const BookSheet &sheet, int row, int columns) {
    std::string kinds;
    for (int c = 0; c < columns; ++c)
        kinds += ".tn"[sheet.at(row, c).kind];
    return kinds;
}

} // namespace

// A query table (its workbook cells come from the record) and a list written row by row (they
// come from the document): 操作数量 is a number also beside 手机号码 and 身份证号码; the phones
// under 联系方式, 电话 and 手机, and a year and month under 有效期, are text in every row.
TEST(SheetKinds, ACellOfAListIsOfItsColumnsKind) {
    ARENA_REQUIRE_ORACLE("soffice");
    SavingFrame w(TRVE_FrameVariant::Docsmith());
    const QStringList headings = {"操作内容", "操作数量", "联系方式", "电话", "手机", "有效期"};
    const QList<QStringList> rows = {
        {"手机号码", "3", "88886000", "66668888", "13800138000", "2030.10"},
        {"身份证号码", "12", "88886001", "66668889", "13900139000", "2031.01"},
        {"姓名", "7", "88886002", "66668890", "13700137000", "2029.12"}};
    const QStringList fields = {"a", "b", "c", "d", "e", "f"};
    QJsonArray json = makeRows(fields, rows);
    w.frame.StandardTableFromRows(&json, fields.join(u';'), headings.join(u';'),
                                  "80L;60R;80L;80L;80L;60L", "", QStringLiteral("操作统计"), "", "",
                                  0, 0, 30);
    w.frame.rve->moveCursor(QTextCursor::End);
    w.frame.AddTextLineToPaper(QStringLiteral("分单位"), 1, 0);
    ASSERT_NE(w.frame.BeginTitledTable(headings.join(u';'), "80;60;80;80;80;60", 3, 1, 3), nullptr);
    for (const QStringList &row : rows)
        w.frame.AddRowToTable(&row, 1);
    w.frame.WriteTableToPaper(1);
    const BookSheet sheet = readOfficeBook(w.saveExcelDir(QStringLiteral("kinds.xls")));
    ASSERT_TRUE(sheet.error.isEmpty()) << sheet.error.toStdString();
    int at = 0;
    for (const char *road : {"query table", "list"}) {
        SCOPED_TRACE(road);
        const int heading = sheet.findRow(headings.join(u'|'), at);
        ASSERT_GE(heading, 0);
        for (int r = 0; r < rows.size(); ++r) {
            SCOPED_TRACE(rows.at(r).first().toStdString());
            EXPECT_EQ(sheet.rowText(heading + 1 + r), rows.at(r).join(u'|'));
            EXPECT_EQ(kindsOf(sheet, heading + 1 + r, 6), "tntttt");
        }
        at = heading + 1;
    }
}

// A registration form (a table without a heading row): 注册号 across two columns makes the value
// beside the span text, and so do 联系电话 and 有效期 the values beside them; a count beside a
// label of its own stays a number.
TEST(SheetKinds, AFormsLabelMakesTheValueBesideItText) {
    ARENA_REQUIRE_ORACLE("soffice");
    SavingFrame w(TRVE_FrameVariant::Docsmith());
    TRVE_Frame &f = w.frame;
    f.InitNewPaper(QStringLiteral("登记表"));
    TReportTable *form = f.BeginEmptyTable("60;60;90;60;60", 3, 5, 0, 1, 3, 0);
    ASSERT_NE(form, nullptr);
    form->mergeCells(1, 0, 2, 1); // 注册号 across two columns
    const QStringList cells[] = {{"姓名", "张三", "人数", "12", "男"},
                                 {"注册号", "", "20260101", "有效期", "2030.10"},
                                 {"联系电话", "88886000", "年龄", "15", ""}};
    for (int r = 0; r < 3; ++r)
        f.WriteTxtToTableRow(&cells[r], r, 1);
    f.WriteTableToPaper(0);
    const BookSheet sheet = readOfficeBook(w.saveExcelDir(QStringLiteral("kinds.xls")));
    ASSERT_TRUE(sheet.error.isEmpty()) << sheet.error.toStdString();
    ASSERT_EQ(sheet.rowCount, 3);
    EXPECT_EQ(sheet.rowText(1), QStringLiteral("注册号||20260101|有效期|2030.10"));
    EXPECT_EQ(kindsOf(sheet, 0, 5), "tttnt");
    EXPECT_EQ(kindsOf(sheet, 1, 5), "t.ttt") << "the value beside the spanned label";
    EXPECT_EQ(kindsOf(sheet, 2, 5), "tttn.");
}

// A details table saved without a title has its headings in the first row: the registration
// numbers, the eight-digit phones and the validity dates under them stay text all the same, the
// counts are numbers.
TEST(SheetKinds, ADetailsTableWithoutATitleKeepsItsIdentifiersText) {
    ARENA_REQUIRE_ORACLE("soffice");
    SavingFrame w(TRVE_FrameVariant::Docsmith());
    const QStringList fields = {"regno", "phone", "valid", "count"};
    const QList<QStringList> rows = {{"20260101", "88886666", "2030.10", "12"},
                                     {"20260102", "66668888", "2031.01", "3"}};
    QJsonArray list = makeRows(fields, rows);
    w.frame.StandardTableFromRows(&list, fields.join(u';'),
                                  QStringLiteral("注册号;电话;有效期;人数"), "80;80;60;40", "",
                                  QStringLiteral("注册统计"), "", "", 0, 0, 30);
    auto details = std::make_unique<FakeQueryClient>();
    details->answers.append(makeRows(fields, rows));
    w.frame.SetQueryClients(std::move(details), std::make_unique<FakeQueryClient>());
    w.frame.StandardDetailsPaper(fields.join(u';'), QStringLiteral("注册号;电话;有效期;人数"),
                                 "80;80;60;40", "select d", "", "", "");
    w.frame.FillDetailsTable("select d", false);
    const QString file = w.dir.filePath(QStringLiteral("details.xls"));
    w.dialogs.nextAnswer(file);
    w.output.btnToExcelClick(true);
    const BookSheet sheet = readOfficeBook(file);
    ASSERT_TRUE(sheet.error.isEmpty()) << sheet.error.toStdString();
    EXPECT_EQ(sheet.rowText(0), QStringLiteral("注册号|电话|有效期|人数"));
    for (int r = 0; r < rows.size(); ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(sheet.rowText(1 + r), rows.at(r).join(u'|'));
        EXPECT_EQ(kindsOf(sheet, 1 + r, 4), "tttn");
    }
}
