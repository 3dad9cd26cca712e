// Where a worksheet too long for one sheet is cut: each sheet as full as it may be, the caption
// and the head of the table it continues above its rows, no cut inside a merged range or right
// below a table's head, room for the note of a cut text.
#include "ReportSheets.h"
#include "ReportTestSupport.h"
#include "SavingFrame.h"
#include "SheetParts.h"
#include "SheetXlsxWriter.h"
#include "XlsxBook.h"

#include <QJsonArray>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <functional>

using namespace report::output;

namespace {

struct Shape {
    Shape(int rows, int pageRows = 0, QList<SheetHead> heads = {},
          QList<std::pair<int, int>> merged = {})
        : rows(rows), pageRows(pageRows), heads(std::move(heads)), merged(std::move(merged)) {}
    int rows;
    int pageRows;
    QList<SheetHead> heads;
    QList<std::pair<int, int>> merged; // first row and rows of a merged range in column 1
};

SheetModel modelOf(const Shape &shape) {
    SheetModel model;
    for (int r = 0; r < shape.rows; ++r)
        model.cells.append({r, 0, 1, 1, QString::number(r), {}, false});
    for (const auto &[row, span] : shape.merged)
        model.cells.append({row, 1, span, 1, QStringLiteral("并"), {}, false});
    model.pageRows = shape.pageRows;
    model.heads = shape.heads;
    return model;
}

std::string printed(const QList<SheetPart> &parts) {
    QString out;
    for (const SheetPart &p : parts)
        out += QStringLiteral("[%1 %2-%3 %4-%5]")
                   .arg(p.pageRows)
                   .arg(p.headFrom)
                   .arg(p.headEnd)
                   .arg(p.first)
                   .arg(p.end);
    return out.toStdString();
}

} // namespace

TEST(SheetParts, EachSheetTakesWhatItHoldsAndRepeatsTheHeadOfItsTable) {
    const struct Case {
        const char *name;
        Shape shape;
        QList<int> noted;
        int limit;
        QList<SheetPart> parts; // page rows, head from, head end, first, end
    } cases[] = {
        {"a sheet that fits", {5}, {}, 5, {{0, 0, 0, 0, 5}}},
        {"an empty sheet", {0}, {}, 5, {{0, 0, 0, 0, 0}}},
        {"a list under a caption: caption and headings on every sheet",
         {22, 1, {{1, 2, 22}}},
         {},
         10,
         {{0, 0, 0, 0, 10}, {1, 1, 2, 10, 18}, {1, 1, 2, 18, 22}}},
        {"without a caption: the headings alone",
         {21, 0, {{0, 1, 21}}},
         {},
         10,
         {{0, 0, 0, 0, 10}, {0, 0, 1, 10, 19}, {0, 0, 1, 19, 21}}},
        {"rows after the table (a footer, the legend) follow it on its last sheet",
         {14, 1, {{1, 2, 12}}},
         {},
         10,
         {{0, 0, 0, 0, 10}, {1, 1, 2, 10, 14}}},
        {"a cut right below a table's line and headings moves above them",
         {30, 0, {{0, 1, 8}, {8, 10, 30}}},
         {},
         10,
         {{0, 0, 0, 0, 8}, {0, 0, 0, 8, 18}, {0, 8, 10, 18, 26}, {0, 8, 10, 26, 30}}},
        {"a cut within a merged range moves above it",
         {20, 0, {}, {{8, 4}}},
         {},
         10,
         {{0, 0, 0, 0, 8}, {0, 0, 0, 8, 18}, {0, 0, 0, 18, 20}}},
        {"a merged range from the sheet's first row is cut where the sheet ends",
         {20, 0, {}, {{0, 15}}},
         {},
         10,
         {{0, 0, 0, 0, 10}, {0, 0, 0, 10, 20}}},
        {"a sheet that names a cut text keeps two rows for the note",
         {20},
         {3},
         10,
         {{0, 0, 0, 0, 8}, {0, 0, 0, 8, 18}, {0, 0, 0, 18, 20}}},
        {"a sheet that fits only without its note",
         {9},
         {0},
         10,
         {{0, 0, 0, 0, 8}, {0, 0, 0, 8, 9}}},
        {"a head too tall to repeat is not repeated",
         {30, 0, {{0, 9, 30}}},
         {},
         10,
         {{0, 0, 0, 0, 10}, {0, 0, 0, 10, 20}, {0, 0, 0, 20, 30}}},
        {"70 000 rows under a caption, a title and headings, then the totals row, in .xls sheets",
         {70004, 1, {{1, 3, 70004}}},
         {},
         kXlsSheetRows,
         {{0, 0, 0, 0, 65536}, {1, 1, 3, 65536, 70004}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QList<SheetPart> parts = sheetParts(modelOf(c.shape), c.limit, c.noted);
        EXPECT_EQ(printed(parts), printed(c.parts));
        for (const SheetPart &part : parts)
            EXPECT_LE(part.repeated() + part.end - part.first, c.limit);
    }
}

namespace {

// The rows of a sheet, one text each.
QStringList rowsOf(const arena::test::BookSheet &sheet) {
    QStringList rows;
    for (int r = 0; r < sheet.rowCount; ++r)
        rows << sheet.rowText(r);
    return rows;
}

// The workbook model that the frame's Excel roads write.
SheetModel workbookOf(SavingFrame &w) {
    if (w.frame.TemplateExportable())
        return sheetOfTable(w.output.templateTable(false), w.frame.PrnTitle());
    return sheetOfDocument(*w.frame.rve->document(), w.frame.Orientation());
}

QList<QStringList> unitRows(int count) {
    QList<QStringList> rows;
    for (int i = 1; i <= count; ++i)
        rows << QStringList{QStringLiteral("单位%1").arg((i - 1) / 15),
                            QStringLiteral("运动员%1").arg(i), QString::number(i % 5)};
    return rows;
}

} // namespace

// Reports of every shape, written in sheets of a few rows: read back, the sheets hold the rows of
// the one sheet that holds them all, each once and in its order; every sheet after the first
// starts with the caption and the head of the table it continues (its lines and headings), and
// the totals row and the legend stand at the end of the last.
TEST(SheetParts, EveryShapeOfReportGoesOnOverSheetsWithItsHead) {
    constexpr int kLimit = 12;
    const QStringList fields = {"unit", "name", "count"};
    const auto queryTable = [fields](SavingFrame &w, const QString &sections) {
        QJsonArray rows = makeRows(fields, unitRows(30));
        w.frame.StandardTableFromRows(&rows, fields.join(u';'), QStringLiteral("单位;姓名;人数"),
                                      "80KOL;80L;60TR", sections, QStringLiteral("单位人数统计"),
                                      QStringLiteral("2026年度"), "", 0, 0, 30);
    };
    struct Shape {
        const char *name;
        TRVE_FrameVariant variant;
        std::function<void(SavingFrame &)> build;
        QStringList head; // of the last sheet
        QString last;     // the last sheet's last row
        std::function<void(TemplateTable &)> bulletin = {};
    };
    const Shape shapes[] = {
        {"query table with subtotals and totals",
         TRVE_FrameVariant::Docsmith(),
         [&](SavingFrame &w) { queryTable(w, QString()); },
         {"单位人数统计_2026年度", "单位人数统计", "2026年度", "单位|姓名|人数"},
         "总计||60"},
        {"query table of the print library",
         TRVE_FrameVariant::Paperline(),
         [&](SavingFrame &w) { queryTable(w, QString()); },
         {"单位人数统计", "2026年度", "单位|姓名|人数"},
         "总计||60"},
        {"query table in sections, the last one continued",
         TRVE_FrameVariant::Docsmith(),
         [&](SavingFrame &w) { queryTable(w, QStringLiteral("unit")); },
         {"单位人数统计_2026年度", "单位人数统计", "单位1\t2026年度", "单位|姓名|人数"},
         "总计||60"},
        {"a bulletin: its page header on every sheet, its legend at the end",
         TRVE_FrameVariant::Docsmith(),
         [&](SavingFrame &w) { queryTable(w, QString()); },
         {"单位人数统计_2026年度", "第一届全市运动会", "单位人数统计", "2026年度",
          "单位|姓名|人数"},
         "注释：DNS 弃权",
         [](TemplateTable &t) {
             static QTextDocument header;
             header.setPlainText(QStringLiteral("第一届全市运动会"));
             t.pageHeader = &header;
             t.pageNote = QStringLiteral("DNS 弃权");
         }},
        {"a list written row by row, without row numbers",
         TRVE_FrameVariant::Paperline(),
         [](SavingFrame &w) {
             w.frame.InitNewPaper(QStringLiteral("名单"));
             w.frame.AddTextLineToPaper(QStringLiteral("参赛名单"), 2, 1);
             ASSERT_NE(
                 w.frame.BeginTitledTable(QStringLiteral("单位;姓名;人数"), "80;80;60", 3, 1, 3),
                 nullptr);
             for (const QStringList &row : unitRows(30)) {
                 QStringList cells = row;
                 if (cells.at(2) == u"0")
                     cells[2].clear(); // empty cells too
                 w.frame.AddRowToTable(&cells, 1);
             }
             w.frame.WriteTableToPaper(1);
             w.frame.AddTextLineToPaper(QStringLiteral("制表：演示市体育局"), 1, 0);
         },
         {"名单", "参赛名单", "单位|姓名|人数"},
         "制表：演示市体育局"},
    };
    for (const Shape &shape : shapes) {
        SCOPED_TRACE(shape.name);
        SavingFrame w(shape.variant);
        shape.build(w);
        SheetModel model = workbookOf(w);
        if (shape.bulletin) {
            TemplateTable table = w.output.templateTable(false);
            shape.bulletin(table);
            model = sheetOfTable(table, w.frame.PrnTitle());
        }
        const QString whole = w.dir.filePath(QStringLiteral("whole.xlsx"));
        const QString split = w.dir.filePath(QStringLiteral("split.xlsx"));
        QString error;
        ASSERT_TRUE(writeSheetXlsx(model, whole, &error)) << error.toStdString();
        ASSERT_TRUE(writeSheetXlsx(model, split, &error, kLimit)) << error.toStdString();
        const auto wholeSheets = arena::test::readXlsxSheets(whole);
        ASSERT_EQ(wholeSheets.size(), 1);
        const QStringList all = rowsOf(wholeSheets.first().second);
        const auto sheets = arena::test::readXlsxSheets(split);
        ASSERT_GE(sheets.size(), 3);
        qsizetype next = 0; // the first row of the whole not found on a sheet yet
        for (int s = 0; s < sheets.size(); ++s) {
            SCOPED_TRACE(s + 1);
            const auto &[name, sheet] = sheets.at(s);
            ASSERT_TRUE(sheet.error.isEmpty()) << sheet.error.toStdString();
            EXPECT_EQ(name, QStringLiteral("Sheet%1").arg(s + 1));
            EXPECT_LE(sheet.rowCount, kLimit);
            // The sheet's own rows go on where the sheet before ended; above them it repeats
            // only rows that came before.
            const QStringList own = rowsOf(sheet);
            qsizetype head = 0;
            while (head < own.size() && own.mid(head) != all.mid(next, own.size() - head))
                ++head;
            ASSERT_LT(head, own.size()) << own.join(u'\n').toStdString();
            const QStringList repeated = own.mid(0, head);
            for (const QString &row : repeated)
                EXPECT_TRUE(all.mid(0, next).contains(row)) << row.toStdString();
            if (s == 0) {
                EXPECT_TRUE(repeated.isEmpty());
            } else {
                EXPECT_EQ(repeated.value(0), shape.head.first());
            }
            if (s == sheets.size() - 1) {
                EXPECT_EQ(repeated.join(u'\n').toStdString(), shape.head.join(u'\n').toStdString());
            }
            next += own.size() - head;
        }
        EXPECT_EQ(next, all.size()) << "every row once";
        EXPECT_EQ(all.constLast(), shape.last);
    }
}
