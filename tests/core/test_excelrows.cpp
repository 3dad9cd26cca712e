/*
 * Writes small workbooks to a temporary folder, loads them with LoadExcelRows and checks the rows,
 * codes and messages left in the engine. Titles and keys go in as two lists paired by position;
 * the engine then holds the result array, the last error and the counts of its callbacks. Most
 * tests start from the same lap sheet and change either the cells or the two lists.
 */
#include "DmFixture.h"
#include "ExcelRows.h"

#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <map>

using namespace coretest;

namespace {

// Cells by (row, column), both from 1, written as an .xlsx of one sheet.
using Cells = std::map<std::pair<int, int>, std::string>;

// Cells count from 1 and the library from 0, hence the two subtractions. The file exists only
// after workbook_close, so the path may be used only once this returns.
QString writeWorkbook(const QTemporaryDir &dir, const char *name, const Cells &cells) {
    const QString path = dir.filePath(name);
    lxw_workbook *book = workbook_new(path.toUtf8().constData());
    lxw_worksheet *sheet = workbook_add_worksheet(book, nullptr);
    for (const auto &[at, text] : cells)
        worksheet_write_string(sheet, at.first - 1, at.second - 1, text.c_str(), nullptr);
    workbook_close(book);
    return path;
}

// A lap-result list: two lines above the header, the header in row 3.
Cells lapSheet() {
    Cells c;
    // Names two of the wanted titles inside a single text, yet the header has to be found in row
    // 3.
    c[{1, 1}] = "~~姓名 成绩 (not a header)";
    c[{2, 1}] = "2026 全省游泳锦标赛";
    const char *header[] = {"序号",     "姓名",  "代表队", "小组名次", "成绩", "圈数",
                            "分段长度", "分段1", "分段2",  "分段3",    "分段4"};
    for (int i = 0; i < 11; ++i)
        c[{3, i + 1}] = header[i];
    // The first row is complete, the second lacks the lap length and lap 2, the third lacks the
    // lap count. Empty texts are not written, so these are missing cells.
    const std::vector<std::vector<std::string>> rows = {
        {"1", "张三\n李四", "A队", "1", "2:01.5", "4", "50", "28.1", "58.9", "1:30.0", "2:01.5"},
        {"2", "王五", "B队", "2", "2:05.0", "4", "", "29.0", "", "1:33.0", "2:05.0"},
        {"3", "赵六", "C队", "3", "1:00.1", "", "50", "28.0", "", "", ""},
    };
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t i = 0; i < rows[r].size(); ++i)
            if (!rows[r][i].empty())
                c[{int(r) + 4, int(i) + 1}] = rows[r][i];
    // The data ends in row 6, so this cell in row 9 must not be read; the tests expect three
    // records.
    c[{9, 2}] = "below the first empty row";
    return c;
}

// Seven titles for the seven keys below. "|" parts the names a column may have, and one separator
// is the full-width "；", so both forms have to split the list.
const QString LapTitles = "姓名|选手|NAME;代表队；名次;成绩;圈数;分段长度;分段1";
// "=" asks for the whole header text, where a key without it is content with a part of it; "*"
// marks a column that must exist and have no empty cell. Both may follow one key.
const QString LapKeys =
    "athletenames=*;delegationname*;rank;result;lapcounts=;laplen=;lapresult_1=";

class ExcelRows : public ::testing::Test {
protected:
    void SetUp() override {
        // The settings have to stand before the engine is made. The platform port refuses
        // connections, as these tests need no server.
        setTestDeployment(refusingPort());
        engine = std::make_unique<TInterfaceFunc>();
        engine->SetWorkStartCallback([this] { ++starts; });
        engine->SetWorkEndCallback([this] { ++ends; });
        engine->SetProgressCallback([this](int row) { progress.push_back(row); });
    }
    void TearDown() override { DeploymentSettings::clearOverridesForTests(); }
    QString text(int row, const char *field) const {
        return TInterfaceFunc::GetArrayText(engine->GetResultArray(), row, field);
    }

    QTemporaryDir dir;
    std::unique_ptr<TInterfaceFunc> engine;
    int starts = 0, ends = 0;
    std::vector<int> progress;
};

TEST_F(ExcelRows, LapResultListGivesItsRows) {
    const QString path = writeWorkbook(dir, "laps.xlsx", lapSheet());
    ASSERT_EQ(LoadExcelRows(*engine, path, LapTitles, LapKeys), 0)
        << qPrintable(engine->GetLastErrorText());
    EXPECT_EQ(engine->RecordCount(), 3);
    EXPECT_EQ(engine->ResultKind, 9);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
    // Progress reports the sheet's own row numbers, from 4 because the header is in row 3, and not
    // the index of the record.
    EXPECT_EQ(progress, std::vector<int>({4, 5, 6}));

    EXPECT_EQ(text(0, "rowno"), "4");
    // The line break inside the name cell becomes ";".
    EXPECT_EQ(text(0, "athletenames"), "张三;李四");
    EXPECT_EQ(text(0, "delegationname"), "A队");
    EXPECT_EQ(text(0, "rank"), "1"); // "小组名次" contains "名次"
    EXPECT_EQ(text(0, "lapresult_1"), "28.1");
    // A lap is filed under its number times the lap length: lap 4 of 50 becomes lapresult_200. The
    // first lap also keeps its mapped key lapresult_1.
    EXPECT_EQ(text(0, "lapresult_50"), "28.1");
    EXPECT_EQ(text(0, "lapresult_100"), "58.9");
    EXPECT_EQ(text(0, "lapresult_150"), "1:30.0");
    EXPECT_EQ(text(0, "lapresult_200"), "2:01.5");
    // Keys in title order, laps last.
    const JsonValue *first = engine->GetRowObject(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->keyAt(0), "rowno");
    EXPECT_EQ(first->keyAt(1), "athletenames");
    EXPECT_EQ(first->keyAt(first->size() - 1), "lapresult_200");

    // Empty lap length: 50; an empty lap cell is left out.
    EXPECT_EQ(text(1, "laplen"), "");
    EXPECT_EQ(text(1, "lapresult_50"), "29.0");
    EXPECT_EQ(text(1, "lapresult_100"), "");
    EXPECT_EQ(text(1, "lapresult_200"), "2:05.0");
    // No lap count: no lap keys.
    EXPECT_EQ(text(2, "lapresult_50"), "");
}

TEST_F(ExcelRows, SavedAsXlsGivesTheSameRows) {
    const QString xlsx = writeWorkbook(dir, "laps.xlsx", lapSheet());
    ASSERT_EQ(LoadExcelRows(*engine, xlsx, LapTitles, LapKeys), 0);
    // Taken as text before the second load, which puts its own rows into the same engine.
    const QByteArray fromXlsx = engine->GetResultArray()->toJson();
    ASSERT_EQ(LoadExcelRows(*engine, ARENA_TEST_DATA "/core/laps.xls", LapTitles, LapKeys), 0)
        << qPrintable(engine->GetLastErrorText());
    // laps.xls has to hold the cells of lapSheet, so a change to that function needs the same
    // change in the file.
    EXPECT_EQ(engine->GetResultArray()->toJson(), fromXlsx);
}

TEST_F(ExcelRows, ExactMarkerNeedsTheWholeHeader) {
    const QString path = writeWorkbook(dir, "exact.xlsx", lapSheet());
    ASSERT_EQ(LoadExcelRows(*engine, path, "NAME|姓名;名次", "name=;rank="), 0);
    EXPECT_EQ(text(0, "name"), "张三;李四");
    EXPECT_EQ(text(0, "rank"), ""); // "小组名次" is not "名次"
}

TEST_F(ExcelRows, EmptyHeaderCellsEndTheMapping) {
    Cells c;
    // Empty cells in columns 3, 5, 7, 9 and 11: the mapping stops at column 11.
    const std::map<int, std::string> header = {{1, "a1"}, {2, "a2"},   {4, "a4"},  {6, "a6"},
                                               {8, "a8"}, {10, "a10"}, {12, "a12"}};
    for (const auto &[column, title] : header) {
        c[{1, column}] = title;
        c[{2, column}] = "v" + title;
    }
    const QString path = writeWorkbook(dir, "gaps.xlsx", c);
    // The empty header cells are counted in total, not in a run: four lie before a10, which is
    // still mapped, and the fifth in column 11 stops the search before a12. As k12 is not marked
    // required, the load succeeds without it.
    ASSERT_EQ(LoadExcelRows(*engine, path, "a10;a12", "k10;k12"), 0);
    EXPECT_EQ(text(0, "k10"), "va10");
    EXPECT_EQ(text(0, "k12"), "");
    EXPECT_EQ(text(0, "rowno"), "2");
}

struct FailCase {
    const char *name;
    const char *file; // cells written as lapSheet unless "bad" or "text"
    QString titles;
    QString keys;
    int code;
    QString message;
    // The expected number of work starts as well as ends.
    int ends;
};

TEST_F(ExcelRows, FailuresGiveTheirCodes) {
    Cells missingName = lapSheet();
    // Row 5, column 2 is the name of the second athlete, which LapKeys marks as required.
    missingName.erase({5, 2});
    const QString good = writeWorkbook(dir, "good.xlsx", lapSheet());
    const QString gap = writeWorkbook(dir, "gap.xlsx", missingName);
    const QString bad = dir.filePath("broken.xlsx");
    {
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Begins with the signature of a zip package, as a real .xlsx does, so the failure comes
        // from what follows it.
        f.write("PK\x03\x04 this is no zip package");
    }
    const QString csv = dir.filePath("list.csv");
    {
        QFile f(csv);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("姓名,代表队\n张三,A队\n");
    }
    // Lists of unequal length and a workbook that does not open fail before the work starts, so no
    // callback comes. The other failures happen after the start and must still report the end, or
    // a busy display would stay on.
    const FailCase cases[] = {
        {"lists differ", "", "a;b;c", "a;b", -995, "标题数量不匹配！", 0},
        {"no header", "", "不存在的标题", "x", -994, "未匹配到标题行!", 1},
        {"required column missing", "", "姓名;身份证号|证件号码", "name;idcard*", -993,
         "缺少必要的信息列！身份证号|证件号码", 1},
        {"required cell empty", "gap", LapTitles, LapKeys, -992,
         "主要的信息列不能为空！姓名|选手|NAME", 1},
        {"broken workbook", "bad", LapTitles, LapKeys, -996, "broken.xlsx,打开Excel文件出错!", 0},
        {"missing file", "missing", LapTitles, LapKeys, -996, "missing.xlsx,打开Excel文件出错!", 0},
    };
    for (const FailCase &c : cases) {
        SCOPED_TRACE(c.name);
        starts = ends = 0;
        const QString which = c.file;
        const QString path = which == "gap"       ? gap
                             : which == "bad"     ? bad
                             : which == "missing" ? dir.filePath("missing.xlsx")
                                                  : good;
        EXPECT_EQ(LoadExcelRows(*engine, path, c.titles, c.keys), c.code);
        EXPECT_EQ(engine->GetLastErrorCode(), c.code);
        EXPECT_TRUE(engine->GetLastErrorText().endsWith(c.message))
            << qPrintable(engine->GetLastErrorText());
        EXPECT_EQ(ends, c.ends);
        EXPECT_EQ(starts, c.ends);
    }
    EXPECT_EQ(engine->RecordCount(), 0);

    // A text file has a code of its own, apart from the -996 of a broken or missing workbook.
    EXPECT_EQ(LoadExcelRows(*engine, csv, "姓名", "name"), -991);
    EXPECT_TRUE(engine->GetLastErrorText().startsWith("list.csv,"));
}

TEST_F(ExcelRows, HeaderWithoutDataGivesNoRows) {
    Cells c;
    c[{1, 1}] = "姓名";
    const QString path = writeWorkbook(dir, "empty.xlsx", c);
    // The required mark applies to cells of data rows; with none there is nothing to refuse, and
    // the result is an empty success.
    ASSERT_EQ(LoadExcelRows(*engine, path, "姓名", "name*"), 0);
    EXPECT_EQ(engine->RecordCount(), 0);
    EXPECT_TRUE(engine->Eof());
    EXPECT_EQ(engine->ResultKind, 9);
}

TEST_F(ExcelRows, HeaderRowNeedsAMatchWithinTheFirstTenRows) {
    Cells c;
    // Row 11 is the first one beyond the search, so the title is not found although it matches
    // exactly.
    c[{11, 1}] = "姓名";
    c[{12, 1}] = "张三";
    const QString path = writeWorkbook(dir, "deep.xlsx", c);
    EXPECT_EQ(LoadExcelRows(*engine, path, "姓名", "name"), -994);
}

} // namespace
