/*
 * Checks what openWorkbook returns for .xlsx and .xls fixtures and for files built to be
 * unreadable. A result with code 0 carries a workbook that is queried by 1-based row and column;
 * code -996 comes without a workbook and with a reason. The parameterized tests send two shared
 * tables through expectCells once per file, so all three fixtures must render the same texts
 * whichever program wrote them. The later tests write cut, damaged or non-workbook bytes into a
 * temporary directory and hold the result to those two codes. Escape decoding is tested directly
 * through unescapeText, with no file involved.
 */
#include "platform/Workbook.h"
#include "platform/XlsxParts.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::openWorkbook;

namespace {

// ARENA_TEST_DATA has to be a string literal macro, because it is joined to "/platform/" at
// compile time inside QStringLiteral.
QString fixture(const char *name) {
    return QStringLiteral(ARENA_TEST_DATA "/platform/") + QString::fromUtf8(name);
}

// Row and column count from 1. An empty text is a real expectation: the cell must read as empty,
// whether it is blank, lies outside the used range or has the impossible place 0,0.
struct CellCase {
    int row, column;
    const char *text;
};

// Sheet "数据" of cells.xlsx (libxlsxwriter), cells_lo.xlsx and cells.xls (both LibreOffice).
const CellCase kCells[] = {
    {1, 1, "姓名"}, // shared string, Chinese
    {1, 2, "Plain text"},
    {1, 3, "张三丰"},         // rich text: two runs
    {1, 4, "第一行\n第二行"}, // line break kept
    {2, 1, "42"},             // whole number
    {2, 2, "-7"},
    {2, 3, "3.14159"}, // fractional
    {2, 4, "0.1"},
    {2, 5, "1234567.891"},
    {2, 6, "1234567890123"},
    {2, 7, "0.5"},                 // 50% shows its value
    {3, 1, "2024-03-15"},          // custom date format
    {3, 2, "2024-03-15"},          // built-in 14
    {3, 3, "13:45:30"},            // time
    {3, 4, "2024-03-15 08:05:09"}, // date and time
    {3, 5, "2024-03-15"},          // Chinese date format
    {4, 5, ""},                    // blank cell with a style only
    {4, 6, "after blank"},
    {5, 2, ""}, // empty row
    {6, 2, "row 6 after an empty row"},
    {7, 1, ""}, // beyond the used range
    {0, 0, ""},
};

// Cells whose rendering needs the workbook's own number formats or cached formula values;
// in .xls files FreeXL gives none of these, so they come from our own reading of the records.
const CellCase kFormattedCells[] = {
    {3, 6, "00:01:05.32"},                                // lap time "mm:ss.00"
    {4, 1, "TRUE"},        {4, 2, "FALSE"}, {4, 3, "84"}, // formula with a cached number
    {4, 4, "abcd"},                                       // formula with a cached text
};

// The tables are passed as a begin and end pair so one helper serves arrays of different length.
// Each mismatch is reported with file, row and column, and the loop goes on, so one run lists
// every wrong cell.
void expectCells(const char *file, const CellCase *begin, const CellCase *end) {
    auto opened = openWorkbook(fixture(file));
    // The workbook is dereferenced on the next line, so a failed open must leave the helper here.
    // ASSERT returns from this function only, not from the calling test.
    ASSERT_EQ(opened.code, 0) << file << ": " << opened.reason.toStdString();
    const platform::Workbook &book = *opened.workbook;
    EXPECT_EQ(book.activeSheetName(), QStringLiteral("数据")) << file;
    // The used range ends at the last filled place in each direction: row 6 has text in column 2,
    // and column 7 is reached by the 0.5 in row 2. The empty row 5 still counts.
    EXPECT_EQ(book.rowCount(), 6) << file;
    EXPECT_EQ(book.columnCount(), 7) << file;
    for (const CellCase *c = begin; c != end; ++c)
        EXPECT_EQ(book.cellText(c->row, c->column).toStdString(), c->text)
            << file << " row " << c->row << " column " << c->column;
}

// Carries nothing but the fixture file name, which the tests fetch with GetParam().
class WorkbookCells : public ::testing::TestWithParam<const char *> {};

} // namespace

TEST_P(WorkbookCells, RendersEveryKindOfCell) {
    expectCells(GetParam(), std::begin(kCells), std::end(kCells));
}

// Applies to both TEST_P bodies of this suite, including the one defined below it, so two bodies
// and three files give six tests.
INSTANTIATE_TEST_SUITE_P(Files, WorkbookCells,
                         ::testing::Values("cells.xlsx", "cells_lo.xlsx", "cells.xls"));

// Kept apart from the first table so that a fault in number formats or cached formula results
// fails here while the plain cells still report on their own.
TEST_P(WorkbookCells, RendersFormatsBooleansAndFormulaResults) {
    expectCells(GetParam(), std::begin(kFormattedCells), std::end(kFormattedCells));
}

// The cells are read without naming a sheet, so the texts prove that the reader loaded the sheet
// marked active and did not just report its name.
TEST(Workbook, ReadsTheActiveSheet) {
    for (const char *file : {"second_active.xlsx", "second_active_lo.xlsx", "second_active.xls"}) {
        auto opened = openWorkbook(fixture(file));
        ASSERT_EQ(opened.code, 0) << file << ": " << opened.reason.toStdString();
        EXPECT_EQ(opened.workbook->activeSheetName(), QStringLiteral("Two")) << file;
        EXPECT_EQ(opened.workbook->cellText(1, 1), QStringLiteral("sheet two")) << file;
        EXPECT_EQ(opened.workbook->cellText(2, 2), QStringLiteral("2.5")) << file;
    }
}

TEST(Workbook, InlineStringsAnd1904Dates) {
    for (const char *file : {"inline.xlsx", "inline.xls"}) {
        auto opened = openWorkbook(fixture(file));
        ASSERT_EQ(opened.code, 0) << file;
        EXPECT_EQ(opened.workbook->cellText(1, 1), QStringLiteral("内联文本")) << file;
        EXPECT_EQ(opened.workbook->cellText(1, 2), QStringLiteral("12.5")) << file;
        EXPECT_EQ(opened.workbook->cellText(2, 1), QStringLiteral("second row")) << file;
    }
    // The 1904 date system counts days from a start 1462 days later than the 1900 one: 2024-03-15
    // is stored as 43904 here, not 45366. A reader that ignores the workbook's setting would show
    // a date about four years too early.
    for (const char *file : {"date1904.xlsx", "date1904.xls"}) {
        auto opened = openWorkbook(fixture(file));
        ASSERT_EQ(opened.code, 0) << file;
        EXPECT_EQ(opened.workbook->cellText(1, 1), QStringLiteral("2024-03-15")) << file;
        EXPECT_EQ(opened.workbook->cellText(1, 2), QStringLiteral("2024-03-15 12:00:00")) << file;
        // A plain number in the same workbook must not be shifted along with the dates.
        EXPECT_EQ(opened.workbook->cellText(1, 3), QStringLiteral("100")) << file;
    }
}

TEST(Workbook, ErrorValuesShowAsTheWorkbookShowsThem) {
    for (const char *file : {"errors_lo.xlsx", "errors.xls"}) {
        auto opened = openWorkbook(fixture(file));
        ASSERT_EQ(opened.code, 0) << file;
        // The four cells are gathered into one list so that a failure prints the whole row. The 6
        // after the two errors shows that reading goes on past them.
        const QStringList row = {opened.workbook->cellText(1, 1), opened.workbook->cellText(1, 2),
                                 opened.workbook->cellText(1, 3), opened.workbook->cellText(1, 4)};
        EXPECT_EQ(row, (QStringList{QStringLiteral("label"), QStringLiteral("#DIV/0!"),
                                    QStringLiteral("#N/A"), QStringLiteral("6")}))
            << file;
    }
}

TEST(Workbook, XlsxEscapesOfControlCharacters) {
    using platform::xlsx::unescapeText;
    // Each _xHHHH_ group stands for one UTF-16 unit in hexadecimal, so 000D and 000A become
    // carriage return and line feed.
    EXPECT_EQ(unescapeText(QStringLiteral("张三_x000D__x000A_李四")),
              QStringLiteral("张三\r\n李四"));
    // 005F is the underscore itself. The decoded underscore and the following "x000D_" form a new
    // escape, which must stay as text, so decoding has to be a single pass that does not look at
    // its own output again.
    EXPECT_EQ(unescapeText(QStringLiteral("_x005F_x000D_")), QStringLiteral("_x000D_"))
        << "an escaped underscore";
    // Groups without four hexadecimal digits, or cut off before the closing underscore, pass
    // through unchanged.
    EXPECT_EQ(unescapeText(QStringLiteral("_xZZZZ_ and _x00")), QStringLiteral("_xZZZZ_ and _x00"));
}

TEST(Workbook, UnreadableFileGivesTheOpenError) {
    QTemporaryDir dir;
    const QString text = dir.filePath(QStringLiteral("名单.xlsx"));
    {
        // The inner block closes the file on leaving it, which flushes the bytes before
        // openWorkbook reads the same path.
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("name,result\n");
    }
    QFile source(fixture("cells.xlsx"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QString truncated = dir.filePath(QStringLiteral("truncated.xlsx"));
    {
        QFile file(truncated);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A zip package keeps its directory at the end, so the first half still starts like a
        // package but has lost the list of its entries.
        file.write(source.read(source.size() / 2));
    }
    const QString brokenXls = dir.filePath(QStringLiteral("broken.xls"));
    {
        QFile file(brokenXls);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(600, '\x01'));
    }
    // The last path is never created, so a missing file has to give the same error as a damaged
    // one.
    for (const QString &path :
         {text, truncated, brokenXls, dir.filePath(QStringLiteral("missing.xls"))}) {
        const auto opened = openWorkbook(path);
        EXPECT_EQ(opened.code, -996) << path.toStdString();
        // The error text holds only the path and a fixed ending; the specific cause is found in
        // reason.
        EXPECT_EQ(opened.errorText, path + QStringLiteral(",打开Excel文件出错!"));
        EXPECT_FALSE(opened.reason.isEmpty());
        EXPECT_FALSE(opened.workbook);
    }
}

TEST(Workbook, LimitsGiveAClearReason) {
    platform::WorkbookLimits small;
    // Works only while the fixture is larger than 1024 bytes.
    small.maxFileBytes = 1024;
    auto opened = openWorkbook(fixture("cells.xlsx"), small);
    EXPECT_EQ(opened.code, -996);
    EXPECT_TRUE(opened.reason.contains(QStringLiteral("上限"))) << opened.reason.toStdString();

    // A fresh limits object keeps the default file size limit, so here only the cell count can
    // stop the load. The fixtures hold far more than three filled cells.
    platform::WorkbookLimits fewCells;
    fewCells.maxCells = 3;
    for (const char *file : {"cells.xlsx", "cells.xls"}) {
        opened = openWorkbook(fixture(file), fewCells);
        EXPECT_EQ(opened.code, -996) << file;
        EXPECT_TRUE(opened.reason.contains(QStringLiteral("上限"))) << file;
    }
}

// Every cut of a valid file must end in a clean -996 or a readable sheet, never in a crash or a
// read outside the data (the sanitizer build checks the latter).
TEST(Workbook, CutFilesFailCleanly) {
    QTemporaryDir dir;
    for (const char *name : {"cells.xls", "cells.xlsx"}) {
        QFile source(fixture(name));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        const QByteArray whole = source.readAll();
        const QString path = dir.filePath(QString::fromUtf8(name));
        // Starts with an empty file and stays below the full size. The step of 97 shares no factor
        // with powers of two, so the cuts land at shifting offsets within fixed-size blocks
        // instead of repeating one.
        for (qsizetype cut = 0; cut < whole.size(); cut += 97) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(whole.left(cut));
            file.close();
            const auto opened = openWorkbook(path);
            EXPECT_TRUE(opened.code == 0 || opened.code == -996) << name << " cut at " << cut;
            // A workbook must be present exactly when the code is 0, so callers may rely on either
            // one.
            EXPECT_EQ(opened.code == 0, bool(opened.workbook));
        }
    }
}

// The .xls copy's shared strings run on through CONTINUE records, one string across several.
TEST(Workbook, ManySharedStrings) {
    // 600 times two Chinese characters and 600 times seven Latin letters make 5400 characters in
    // one cell, alternating between the two scripts.
    QString longText;
    for (int i = 0; i < 1200; ++i)
        longText += i % 2 ? QStringLiteral("abcdefg") : QStringLiteral("成绩");
    for (const char *file : {"many_strings.xlsx", "many_strings.xls"}) {
        auto opened = openWorkbook(fixture(file));
        ASSERT_EQ(opened.code, 0) << file << ": " << opened.reason.toStdString();
        const platform::Workbook &book = *opened.workbook;
        EXPECT_EQ(book.rowCount(), 400) << file;
        EXPECT_EQ(book.cellText(1, 3), longText) << file;
        for (int row = 1; row <= 400; ++row) {
            // ASSERT stops at the first wrong row, since one slip in the string table would shift
            // the rows after it and repeat the message hundreds of times.
            ASSERT_EQ(book.cellText(row, 1), QStringLiteral("第%1名运动员").arg(row))
                << file << " row " << row;
            ASSERT_EQ(book.cellText(row, 2), QStringLiteral("athlete number %1").arg(row))
                << file << " row " << row;
        }
    }
}

// Damaged bytes anywhere (a fixed seed, so every run sees the same files) end the same way.
TEST(Workbook, DamagedFilesFailCleanly) {
    QTemporaryDir dir;
    // One generator runs through all three files, so changing the file order, a fixture's size or
    // the number of rounds also changes the damage done in later rounds.
    QRandomGenerator random(20240315);
    for (const char *name : {"cells.xls", "many_strings.xls", "cells.xlsx"}) {
        QFile source(fixture(name));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        const QByteArray whole = source.readAll();
        const QString path = dir.filePath(QString::fromUtf8(name));
        for (int round = 0; round < 150; ++round) {
            QByteArray damaged = whole;
            // bounded(6) yields 0 to 5, so one to six bytes are overwritten per round. Positions
            // may repeat and a new value may equal the old one, which is one reason why code 0 is
            // accepted below.
            for (int i = 0, flips = 1 + random.bounded(6); i < flips; ++i)
                damaged[random.bounded(int(damaged.size()))] = char(random.bounded(256));
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(damaged);
            file.close();
            const auto opened = openWorkbook(path);
            EXPECT_TRUE(opened.code == 0 || opened.code == -996) << name << " round " << round;
        }
    }
}
