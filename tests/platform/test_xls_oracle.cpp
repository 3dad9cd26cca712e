// FreeXL, an independent .xls reader, must agree with ours on every cell it reads of every
// fixture. (It is not our reader: it crashes on damaged files.)

#include "XlsSheets.h"
#include "platform/CellText.h"
#include "platform/Workbook.h"

#include <QFile>

#include <freexl.h>
#include <gtest/gtest.h>

namespace {

// Runs each fixture through openWorkbook and through FreeXL and compares the texts cell by cell.
// The active sheet of our workbook decides which sheet is compared: the test looks up its name in
// FreeXL, selects it and walks FreeXL's dimensions. Each value becomes text through freeXlText,
// which is handed our own numberText for the numbers.
class XlsOracle : public ::testing::TestWithParam<const char *> {};

} // namespace

TEST_P(XlsOracle, FreeXlReadsTheSameTexts) {
    const QString path =
        QStringLiteral(ARENA_TEST_DATA "/platform/") + QString::fromUtf8(GetParam());
    const auto ours = platform::openWorkbook(path);
    ASSERT_EQ(ours.code, 0) << ours.reason.toStdString();

    const void *xls = nullptr;
    ASSERT_EQ(freexl_open(QFile::encodeName(path).constData(), &xls), FREEXL_OK);
    unsigned int sheets = 0;
    freexl_get_info(xls, FREEXL_BIFF_SHEET_COUNT, &sheets);
    // Stays at the first sheet when no name matches. The cell calls below read the selected sheet,
    // so this search has to come before the select.
    unsigned short index = 0;
    for (unsigned short i = 0; i < sheets; ++i) {
        const char *name = nullptr;
        if (freexl_get_worksheet_name(xls, i, &name) == FREEXL_OK &&
            QString::fromUtf8(name) == ours.workbook->activeSheetName())
            index = i;
    }
    unsigned int rows = 0;
    unsigned short columns = 0;
    ASSERT_EQ(freexl_select_active_worksheet(xls, index), FREEXL_OK);
    ASSERT_EQ(freexl_worksheet_dimensions(xls, &rows, &columns), FREEXL_OK);
    int compared = 0;
    for (unsigned int r = 0; r < rows; ++r) {
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue value;
            if (freexl_get_cell_value(xls, r, c, &value) != FREEXL_OK ||
                value.type == FREEXL_CELL_NULL)
                continue;
            const QString expected = arena::test::freeXlText(value, platform::cell::numberText);
            // FreeXL counts rows and columns from 0, cellText from 1: its cell 0,0 is our 1,1.
            const QString actual = ours.workbook->cellText(int(r) + 1, int(c) + 1);
            // FreeXL drops fractions of seconds that the cell's format shows; we keep them.
            if (value.type == FREEXL_CELL_TIME)
                EXPECT_TRUE(actual.startsWith(expected)) << actual.toStdString();
            else
                EXPECT_EQ(actual, expected)
                    << GetParam() << " row " << r + 1 << " column " << c + 1;
            ++compared;
        }
    }
    freexl_close(xls);
    // Without this, a file in which FreeXL read no cell would pass with nothing compared.
    EXPECT_GT(compared, 0);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, XlsOracle,
                         ::testing::Values("cells.xls", "second_active.xls", "inline.xls",
                                           "date1904.xls", "many_strings.xls"));
