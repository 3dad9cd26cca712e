// Marks of failed import rows written back into the workbook file: .xlsx by our own writer
// (every other package entry copied byte for byte), .xls through the office program, HTML and
// XML sheets left alone; a failure never leaves the file changed.

#include "platform/OfficeConverter.h"
#include "platform/Workbook.h"
#include "platform/WorkbookWriter.h"

#include "FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zip.h>

#include <map>

using namespace platform;

namespace {

// Starts at the root of the test data, so callers include the folder, as in
// "imports/athletes.xlsx".
QString fixture(const QString &name) {
    return QStringLiteral(ARENA_TEST_DATA "/") + name;
}

// A file that cannot be opened gives an empty array. Compared with the non-empty original, a
// workbook that vanished during a save therefore shows up as changed.
QByteArray bytesOf(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString copyInto(const QTemporaryDir &dir, const QString &source) {
    const QString target = dir.filePath(QFileInfo(source).fileName());
    // QFile::copy refuses to overwrite, so a leftover target of the same name has to go first.
    QFile::remove(target);
    EXPECT_TRUE(QFile::copy(source, target));
    // The copy takes over the fixture's permissions, which may be read-only in a source tree.
    // Setting them makes the file writable and gives it a known mode for the test that compares
    // permissions after a save.
    QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    return target;
}

struct Entry {
    QByteArray stored; // as compressed in the package
    zip_uint32_t crc = 0;
    zip_uint16_t method = 0;
};

// Reads the package entry by entry without unpacking it. A package that cannot be opened gives an
// empty map, so callers notice it through the entry counts they compare.
std::map<std::string, Entry> entriesOf(const QString &path) {
    std::map<std::string, Entry> entries;
    int error = 0;
    zip_t *zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!zip)
        return entries;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(zip, zip_uint64_t(i), 0, &st);
        Entry entry;
        entry.crc = st.crc;
        entry.method = st.comp_method;
        entry.stored.resize(qsizetype(st.comp_size));
        // With ZIP_FL_COMPRESSED libzip hands out the stored bytes as they are, which is why the
        // buffer has the compressed size. An entry that was unpacked and compressed again can then
        // differ even when its content is the same.
        zip_file_t *file = zip_fopen_index(zip, zip_uint64_t(i), ZIP_FL_COMPRESSED);
        zip_fread(file, entry.stored.data(), st.comp_size);
        zip_fclose(file);
        entries[st.name] = entry;
    }
    // Closes the archive without writing anything back to it.
    zip_discard(zip);
    return entries;
}

// Every cell of the used range, for comparing a workbook before and after.
QMap<QPair<int, int>, QString> cellsOf(const QString &path) {
    QMap<QPair<int, int>, QString> cells;
    // An unreadable workbook gives an empty map, which cannot equal the filled map that a test
    // expects.
    const WorkbookOpen opened = openWorkbook(path);
    if (!opened.workbook)
        return cells;
    // Empty texts are left out, so the map does not depend on the size of the used range. A mark
    // in row 40 stretches the range over many blank rows but adds a single entry.
    for (int r = 1; r <= opened.workbook->rowCount(); ++r)
        for (int c = 1; c <= opened.workbook->columnCount(); ++c)
            if (!opened.workbook->cellText(r, c).isEmpty())
                cells[{r, c}] = opened.workbook->cellText(r, c);
    return cells;
}

// Gathers what can go wrong on the way through XML: an ampersand and angle brackets that need
// escaping, a literal _x0041_ that would come back as "A" if its underscore were not escaped, a
// carriage return that XML parsers normalize away, and Chinese text.
const QString kMark = QStringLiteral("身份证号码已存在 & <请核对> _x0041_ 行\r\n二");

// On a developer's machine a missing soffice just skips the tests that need it. Where the CI
// variable is set to something, the EXPECT records a failure as well, so the skip cannot hide a
// build machine without the program.
bool officeAvailable() {
    if (!QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        return true;
    EXPECT_TRUE(qEnvironmentVariableIsEmpty("CI")) << "soffice is missing";
    return false;
}

// Parameterized by fixture path. The plain TESTs further down use the same suite name but run once
// each, since the parameterized ones are listed under the prefix Writers/.
class XlsxMarks : public ::testing::TestWithParam<const char *> {};

} // namespace

// The active sheet gets the marks (a row beyond the data too); every other entry is stored
// exactly as before, and every other cell reads as before.
TEST_P(XlsxMarks, KeepEveryOtherEntryByteForByte) {
    QTemporaryDir dir;
    const QString path = copyInto(dir, fixture(QString::fromUtf8(GetParam())));
    // Entries, cells, sheet name and permissions must all be taken before the write, because the
    // save changes this same path.
    const auto before = entriesOf(path);
    auto cells = cellsOf(path);
    const QString activeName = openWorkbook(path).workbook->activeSheetName();
    const auto permissions = QFile(path).permissions();
    // The rows are deliberately out of order, 3, 2, 40, and the last lies past the data, so the
    // writer has to place them itself.
    const QList<CellWrite> marks{
        {3, 9, kMark}, {2, 9, QStringLiteral("第二行")}, {40, 2, QStringLiteral("末行")}};

    const WorkbookSave save = writeWorkbookCells(path, marks);
    ASSERT_EQ(save.status, WorkbookSaveStatus::Saved) << save.reason.toStdString();

    const auto after = entriesOf(path);
    // Equal counts, together with finding every old name again below, prove that no entry was
    // added, dropped or renamed.
    ASSERT_EQ(after.size(), before.size());
    int changed = 0;
    for (const auto &[name, entry] : before) {
        ASSERT_TRUE(after.count(name)) << name;
        const Entry &now = after.at(name);
        // Checksum and method are compared besides the stored bytes, so a package whose directory
        // data alone had changed would be noticed too.
        if (now.stored == entry.stored && now.crc == entry.crc && now.method == entry.method)
            continue;
        ++changed;
        EXPECT_TRUE(QString::fromStdString(name).contains(u"worksheets/")) << name;
    }
    // Exactly one: zero would mean that the marks went nowhere, two that a second sheet was
    // touched.
    EXPECT_EQ(changed, 1);
    // The marks are laid over the old cells, so the one comparison below checks both that they
    // arrived and that nothing else moved.
    for (const CellWrite &mark : marks)
        cells[{mark.row, mark.column}] = mark.text;
    EXPECT_EQ(cellsOf(path), cells);
    EXPECT_EQ(openWorkbook(path).workbook->activeSheetName(), activeName);
    // A save that puts a new file in place of the old one could easily lose the mode set by
    // copyInto.
    EXPECT_EQ(QFile(path).permissions(), permissions);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1); // no temporary file left
}

// The rewritten sheet is deflated like the rest of the package, never stored as it is.
TEST_P(XlsxMarks, TheMarkedSheetStaysDeflated) {
    QTemporaryDir dir;
    const QString path = copyInto(dir, fixture(QString::fromUtf8(GetParam())));
    const auto before = entriesOf(path);
    ASSERT_EQ(writeWorkbookCells(path, {{2, 9, kMark}}).status, WorkbookSaveStatus::Saved);
    int sheets = 0;
    // Only entries whose stored bytes changed are looked at. at() throws for a name the old
    // package did not have, which fails the test.
    for (const auto &[name, entry] : entriesOf(path))
        if (entry.stored != before.at(name).stored) {
            ++sheets;
            EXPECT_EQ(entry.method, ZIP_CM_DEFLATE) << name;
        }
    // Without this count the loop would pass even if no sheet had been rewritten.
    EXPECT_EQ(sheets, 1);
}

INSTANTIATE_TEST_SUITE_P(Writers, XlsxMarks,
                         ::testing::Values("imports/athletes.xlsx", "platform/cells_lo.xlsx",
                                           "platform/second_active.xlsx"));

// Feeds small sheet documents straight to insertInlineCells and compares the whole output, so
// attribute order, prefixes and untouched markup are fixed as well. In the rows edited here the
// spans attribute is dropped, since a new cell may lie outside it: a mark in column 9 does not fit
// "1:5". In the prefixed case new elements take over the x: prefix, and the dimension A1:B3 grows
// to A1:D5 because the marks reach column 4 and row 5.
TEST(XlsxMarks, SheetXmlEdits) {
    const struct {
        const char *name;
        const char *xml;
        // Row, column and text of each mark. One case lists them as 2,3 then 1,1 then 2,2, so the
        // function must not depend on sorted input.
        QList<CellWrite> cells;
        const char *expected;
    } cases[] = {
        {"between cells, in column order",
         R"(<worksheet><sheetData><row r="2" spans="1:5"><c r="A2"><v>1</v></c><c r="K2"><v>2</v></c></row></sheetData></worksheet>)",
         {{2, 9, "错"}},
         R"(<worksheet><sheetData><row r="2"><c r="A2"><v>1</v></c><c r="I2" t="inlineStr"><is><t xml:space="preserve">错</t></is></c><c r="K2"><v>2</v></c></row></sheetData></worksheet>)"},
        {"an existing cell is replaced, its style kept",
         R"(<worksheet><sheetData><row r="1"><c r="B1" s="4"/><c r="C1" s="5" t="s"><v>0</v></c></row></sheetData></worksheet>)",
         {{1, 3, "a<b"}},
         R"(<worksheet><sheetData><row r="1"><c r="B1" s="4"/><c r="C1" s="5" t="inlineStr"><is><t xml:space="preserve">a&lt;b</t></is></c></row></sheetData></worksheet>)"},
        {"self-closing row, new rows in order, dimension grown",
         R"(<x:worksheet xmlns:x="s"><x:dimension ref="A1:B3"/><x:sheetData><x:row r="1"/><x:row r="3"><x:c r="A3"><x:v>1</x:v></x:c></x:row></x:sheetData></x:worksheet>)",
         {{1, 4, "一"}, {2, 4, "二"}, {5, 1, "五"}},
         R"(<x:worksheet xmlns:x="s"><x:dimension ref="A1:D5"/><x:sheetData><x:row r="1"><x:c r="D1" t="inlineStr"><x:is><x:t xml:space="preserve">一</x:t></x:is></x:c></x:row><x:row r="2"><x:c r="D2" t="inlineStr"><x:is><x:t xml:space="preserve">二</x:t></x:is></x:c></x:row><x:row r="3"><x:c r="A3"><x:v>1</x:v></x:c></x:row><x:row r="5"><x:c r="A5" t="inlineStr"><x:is><x:t xml:space="preserve">五</x:t></x:is></x:c></x:row></x:sheetData></x:worksheet>)"},
        {"empty sheet data",
         R"(<worksheet><sheetData/></worksheet>)",
         {{2, 1, "\x01"}},
         R"(<worksheet><sheetData><row r="2"><c r="A2" t="inlineStr"><is><t xml:space="preserve">_x0001_</t></is></c></row></sheetData></worksheet>)"},
        {"at one place new rows and cells come before what replaces the element there",
         R"(<worksheet><sheetData><row r="2" spans="1:3"><c r="C2"><v>3</v></c></row></sheetData></worksheet>)",
         {{2, 3, "c"}, {1, 1, "x"}, {2, 2, "b"}},
         R"(<worksheet><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t xml:space="preserve">x</t></is></c></row><row r="2"><c r="B2" t="inlineStr"><is><t xml:space="preserve">b</t></is></c><c r="C2" t="inlineStr"><is><t xml:space="preserve">c</t></is></c></row></sheetData></worksheet>)"},
        {"cells without references count from the left",
         R"(<worksheet><sheetData><row><c><v>1</v></c><c><v>2</v></c><c><v>3</v></c></row></sheetData></worksheet>)",
         {{1, 2, "乙"}},
         R"(<worksheet><sheetData><row><c><v>1</v></c><c r="B1" t="inlineStr"><is><t xml:space="preserve">乙</t></is></c><c><v>3</v></c></row></sheetData></worksheet>)"},
        {"past column Z, before a later two-letter cell",
         R"(<worksheet><sheetData><row r="7"><c r="Z7"><v>1</v></c><c r="AB7"><v>2</v></c></row></sheetData></worksheet>)",
         {{7, 27, "乙"}},
         R"(<worksheet><sheetData><row r="7"><c r="Z7"><v>1</v></c><c r="AA7" t="inlineStr"><is><t xml:space="preserve">乙</t></is></c><c r="AB7"><v>2</v></c></row></sheetData></worksheet>)"},
    };
    for (const auto &c : cases) {
        QString reason;
        // The result is empty on refusal, with the cause in reason, so it has to be tested before
        // it is dereferenced.
        const auto edited = insertInlineCells(QByteArray(c.xml), c.cells, reason);
        ASSERT_TRUE(edited) << c.name << ": " << reason.toStdString();
        EXPECT_EQ(edited->toStdString(), c.expected) << c.name;
    }
    // Broken XML and a worksheet without a sheetData element are both refused, as neither has a
    // usable place for the cell.
    QString reason;
    EXPECT_FALSE(insertInlineCells("<worksheet><sheetData><row>", {{1, 1, "x"}}, reason));
    EXPECT_FALSE(insertInlineCells("<worksheet/>", {{1, 1, "x"}}, reason));
}

// Column letters count in base 26 without a zero, so the steps lie right after Z, AZ and ZZ. For
// example 702 is 26*26 + 26, giving ZZ, and 16384 is 24*676 + 6*26 + 4, giving XFD, the last
// column an .xlsx sheet can have.
TEST(XlsxMarks, CellReferencesRollOverAtEveryTwentySixColumns) {
    const struct {
        int column;
        const char *expected;
    } cases[] = {{1, "A3"},   {26, "Z3"},   {27, "AA3"},   {52, "AZ3"},
                 {53, "BA3"}, {702, "ZZ3"}, {703, "AAA3"}, {16384, "XFD3"}};
    for (const auto &c : cases)
        EXPECT_EQ(cellReference(3, c.column), c.expected) << c.column;
}

// Tags the quick check cannot vouch for are read again whole: a sound one is written, a broken
// one refused.
TEST(XlsxMarks, RewrittenTagsStayWellFormed) {
    const struct {
        const char *name;
        const char *xml;
        const char *expected; // empty: refused
    } cases[] = {
        {"a row that declares a namespace",
         R"(<worksheet><sheetData><row r="1" xmlns:q="u" q:h="2" spans="1:2"><c r="A1"><v>1</v></c></row></sheetData></worksheet>)",
         R"(<worksheet><sheetData><row r="1" xmlns:q="u" q:h="2"><c r="A1"><v>1</v></c><c r="B1" t="inlineStr"><is><t xml:space="preserve">x</t></is></c></row></sheetData></worksheet>)"},
        {"a range look-alike inside another value",
         R"(<worksheet><dimension x='a ref="Q9"' ref="A1"/><sheetData/></worksheet>)",
         R"(<worksheet><dimension x='a ref="Q9:Q9"' ref="A1"/><sheetData><row r="1"><c r="B1" t="inlineStr"><is><t xml:space="preserve">x</t></is></c></row></sheetData></worksheet>)"},
        {"a rewrite that would break the tag",
         R"(<worksheet><dimension x="a ref='Q9'" ref="A1"/><sheetData/></worksheet>)", ""},
    };
    for (const auto &c : cases) {
        QString reason;
        // Every case receives the same mark, row 1 column 2, so the differences in the output come
        // from the tags alone.
        const auto edited = insertInlineCells(QByteArray(c.xml), {{1, 2, "x"}}, reason);
        // Looks at the first character, so a refused case needs an empty string here and not a
        // null pointer.
        if (*c.expected) {
            ASSERT_TRUE(edited) << c.name << ": " << reason.toStdString();
            EXPECT_EQ(edited->toStdString(), c.expected) << c.name;
        } else {
            EXPECT_FALSE(edited) << c.name;
            // The prefix ties the refusal to the check of the finished sheet; an early rejection
            // of the input would give a different reason.
            EXPECT_TRUE(reason.startsWith(QStringLiteral("写入后的工作表无效"))) << c.name;
        }
    }
}

TEST(XlsxMarks, FailedSaveLeavesTheFileUntouched) {
    QTemporaryDir dir;
    const QString path = copyInto(dir, fixture(QStringLiteral("imports/athletes.xlsx")));
    const QByteArray original = bytesOf(path);
    WorkbookSave save;
    {
        // The limit lives only for this block, so it applies to the save and is gone before the
        // file is read for comparison.
        arena::test::FileSizeLimit limit(64);
        save = writeWorkbookCells(path, {{3, 9, kMark}});
    }
    EXPECT_EQ(save.status, WorkbookSaveStatus::Failed);
    EXPECT_EQ(bytesOf(path), original);
    // The folder must hold the workbook and nothing else, so a half-written temporary file has to
    // be removed on failure too.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"athletes.xlsx"});
}

// A mark on every row, written in one pass, reads back through the office program as it was
// written, beside every cell the file had.
TEST(XlsxMarks, TheOfficeProgramReadsAMarkOnEveryRowBack) {
    // GTEST_SKIP returns from the function it stands in, so it is used in the test body and the
    // helper only answers yes or no.
    if (!officeAvailable())
        GTEST_SKIP() << "soffice missing";
    QTemporaryDir dir;
    const QString path = copyInto(dir, fixture(QStringLiteral("imports/athletes.xlsx")));
    auto cells = cellsOf(path);
    const WorkbookOpen opened = openWorkbook(path);
    ASSERT_EQ(opened.code, 0);
    // One column past the used range, so the marks on the rows cannot overwrite a cell the file
    // already had.
    const int rows = opened.workbook->rowCount(), column = opened.workbook->columnCount() + 1;
    QList<CellWrite> marks;
    for (int r = rows; r >= 1; --r) // the order given does not matter
        marks.append({r, column, QStringLiteral("第%1行：号码<错>&误").arg(r)});
    // Leaves one blank row after the data, and it comes last in the list although the rows before
    // it run downwards to 1.
    marks.append({rows + 2, 2, QStringLiteral("末行")});
    ASSERT_EQ(writeWorkbookCells(path, marks).status, WorkbookSaveStatus::Saved);

    OfficeConverter office{OfficeSettings{}};
    // Converting to .xls makes another program parse the written sheet. Reading the result with
    // openWorkbook alone could hide a mistake shared by this writer and this reader.
    const QString readBack = dir.filePath(QStringLiteral("read_back.xls"));
    ASSERT_EQ(office.convert(path, readBack, QStringLiteral("xls")), OfficeResult::Converted)
        << office.lastError().toStdString();
    for (const CellWrite &mark : marks)
        cells[{mark.row, mark.column}] = mark.text;
    EXPECT_EQ(cellsOf(readBack), cells);
}

TEST(XlsMarks, GoThroughTheOfficeProgramAndReplaceTheFileWhole) {
    if (!officeAvailable())
        GTEST_SKIP() << "soffice missing";
    QTemporaryDir dir;
    const QString path = copyInto(dir, fixture(QStringLiteral("imports/athletes.xls")));
    // Taken first, because the save replaces the file at this path.
    auto cells = cellsOf(path);
    const WorkbookSave save = writeWorkbookCells(path, {{4, 9, kMark}});
    ASSERT_EQ(save.status, WorkbookSaveStatus::Saved) << save.reason.toStdString();
    const WorkbookOpen opened = openWorkbook(path);
    ASSERT_EQ(opened.code, 0);
    // The whole file is produced anew by the office program, so the active sheet has to be checked
    // explicitly here.
    EXPECT_EQ(opened.workbook->activeSheetName(), QStringLiteral("名单"));
    // On this route the carriage return and line feed pair comes back as a single line feed, while
    // the .xlsx writer keeps both characters. The expected text is adjusted, not the mark that is
    // written.
    cells[{4, 9}] = QString(kMark).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(cellsOf(path), cells);
}

TEST(XlsMarks, WithoutTheOfficeProgramTheFileStaysAsItWas) {
    QTemporaryDir dir;
    const QString path = copyInto(dir, fixture(QStringLiteral("imports/athletes.xls")));
    const QByteArray original = bytesOf(path);
    OfficeSettings office;
    // A path inside the fresh temporary directory cannot exist, so the test behaves the same
    // whether or not an office program is installed and needs no skip.
    office.sofficePath = dir.filePath(QStringLiteral("no-such-office"));
    EXPECT_EQ(writeWorkbookCells(path, {{4, 9, kMark}}, office).status, WorkbookSaveStatus::Failed);
    EXPECT_EQ(bytesOf(path), original);
}

// Both files carry the .xls suffix, like the workbook that is saved successfully above, so the
// suffix alone cannot decide. The status is NotWritable and not Failed, which lets a caller tell
// an unsupported kind of file from a save that went wrong.
TEST(MarkupSheets, AreNotWritten) {
    QTemporaryDir dir;
    for (const char *name : {"imports/athletes_html.xls", "imports/athletes_xml.xls"}) {
        const QString path = copyInto(dir, fixture(QString::fromUtf8(name)));
        const QByteArray original = bytesOf(path);
        EXPECT_EQ(writeWorkbookCells(path, {{3, 9, kMark}}).status, WorkbookSaveStatus::NotWritable)
            << name;
        EXPECT_EQ(bytesOf(path), original) << name;
    }
}
