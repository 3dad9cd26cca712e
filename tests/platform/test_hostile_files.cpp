// Workbooks and INI files that users are handed damaged or made to harm: the compound-file
// chains, the sheet limits of .xlsx, and the case files of tests/data/hostile.
#include "platform/CompoundFile.h"
#include "platform/IniFile.h"
#include "platform/Workbook.h"
#include "platform/XlsxPartStream.h"
#include "platform/XlsxReader.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <zip.h>

#include <functional>

using platform::openWorkbook;

namespace {

constexpr int kSector = 512;
constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr quint32 kFatSector = 0xFFFFFFFD;
constexpr quint32 kFree = 0xFFFFFFFF;

void put32(QByteArray &bytes, qsizetype at, quint32 value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xFF);
}

// A compound file of 512-byte sectors: sector 0 the FAT, 1 the directory, 2 to 9 the 4 096-byte
// stream "Workbook" (large enough to live in regular sectors), 10 free for a DIFAT sector.
struct CompoundFixture {
    QByteArray bytes = QByteArray(kSector * 12, '\0');

    CompoundFixture() {
        bytes.replace(0, 8, QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
        put32(bytes, 0x18, 0x0003003E); // minor, major version 3
        put32(bytes, 0x1C, 0x0009FFFE); // byte order, sector shift 9
        put32(bytes, 0x20, 0x00000006); // mini sector shift 6
        put32(bytes, 0x2C, 1);          // FAT sectors
        put32(bytes, 0x30, 1);          // directory start
        put32(bytes, 0x38, 4096);       // mini stream cutoff
        put32(bytes, 0x3C, kEndOfChain);
        put32(bytes, 0x44, kEndOfChain); // no DIFAT sector
        for (int i = 0; i < 109; ++i)
            put32(bytes, 0x4C + 4 * i, i == 0 ? 0 : kFree);
        for (int s = 0; s < kSector / 4; ++s)
            fat(s, kFree);
        fat(0, kFatSector);
        fat(1, kEndOfChain);
        for (int s = 2; s < 9; ++s)
            fat(s, s + 1);
        fat(9, kEndOfChain);
        entry(0, u"Root Entry", 5, kEndOfChain, 0);
        entry(1, u"Workbook", 2, 2, 4096);
        for (int i = 0; i < 4096; ++i)
            bytes[sectorAt(2) + i] = char(i % 251);
    }

    static qsizetype sectorAt(int sector) { return qsizetype(sector + 1) * kSector; }
    void fat(int sector, quint32 next) { put32(bytes, sectorAt(0) + 4 * sector, next); }

    void entry(int index, const char16_t *name, int type, quint32 start, quint32 size) {
        const qsizetype at = sectorAt(1) + 128 * index;
        const QString text = QString::fromUtf16(name);
        for (qsizetype i = 0; i < text.size(); ++i) {
            bytes[at + 2 * i] = char(text[i].unicode() & 0xFF);
            bytes[at + 2 * i + 1] = char(text[i].unicode() >> 8);
        }
        bytes[at + 64] = char((text.size() + 1) * 2);
        bytes[at + 66] = char(type);
        put32(bytes, at + 116, start);
        put32(bytes, at + 120, size);
    }
};

struct ChainCase {
    const char *name;
    std::function<void(CompoundFixture &)> damage;
    qsizetype streamSize; // 0: no stream
};

const ChainCase kChainCases[] = {
    {"whole file", [](CompoundFixture &) {}, 4096},
    {"stream chain loops back", [](CompoundFixture &f) { f.fat(9, 5); }, 0},
    {"stream chain links to itself", [](CompoundFixture &f) { f.fat(4, 4); }, 0},
    {"directory chain loops", [](CompoundFixture &f) { f.fat(1, 1); }, 0},
    // A link beyond the file ends the chain: the stream comes short.
    {"stream chain leaves the file", [](CompoundFixture &f) { f.fat(5, 5000); }, 4 * kSector},
    {"DIFAT sector links to itself",
     [](CompoundFixture &f) {
         put32(f.bytes, 0x44, 10);
         put32(f.bytes, CompoundFixture::sectorAt(10) + kSector - 4, 10);
     },
     0},
};

class CompoundChains : public ::testing::TestWithParam<ChainCase> {};

bool writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

using Parts = QList<QPair<QByteArray, QByteArray>>;

// The parts of a package with one worksheet, xl/s.xml, whose sheetData is `rows`.
Parts sheetParts(const QByteArray &rows) {
    return {
        {"_rels/.rels", R"(<Relationships><Relationship Id="r1" Type="x/officeDocument" )"
                        R"(Target="xl/workbook.xml"/></Relationships>)"},
        {"xl/workbook.xml", R"(<workbook><sheets><sheet name="S" r:id="r1" xmlns:r="r"/>)"
                            R"(</sheets></workbook>)"},
        {"xl/_rels/workbook.xml.rels", R"(<Relationships><Relationship Id="r1" )"
                                       R"(Type="x/worksheet" Target="s.xml"/></Relationships>)"},
        {"xl/s.xml", "<worksheet><sheetData>" + rows + "</sheetData></worksheet>"},
    };
}

QString writePackage(const QString &path, const Parts &parts) {
    int error = 0;
    zip_t *zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    for (const auto &[name, data] : parts) {
        zip_source_t *source = zip_source_buffer(zip, data.constData(), data.size(), 0);
        zip_file_add(zip, name.constData(), source, ZIP_FL_OVERWRITE);
    }
    zip_close(zip); // reads the buffers, which live until here
    return path;
}

// A package with one worksheet whose sheetData is `rows`.
QString writeXlsx(const QString &path, const QByteArray &rows) {
    return writePackage(path, sheetParts(rows));
}

struct SheetCase {
    const char *name;
    QByteArray rows;
    int rowCount, columnCount; // -1: refused
};

const SheetCase kSheetCases[] = {
    {"last cell of the sheet", R"(<row r="1048576"><c r="XFD1048576"><v>1</v></c></row>)", 1048576,
     16384},
    {"rows and cells without numbers follow on",
     R"(<row r="3"><c r="B3"><v>1</v></c><c><v>2</v></c></row><row><c><v>3</v></c></row>)", 4, 3},
    {"row beyond the sheet", R"(<row r="1048577"><c><v>1</v></c></row>)", -1, -1},
    {"row number that overflows", R"(<row r="2147483647"/><row><c><v>1</v></c></row>)", -1, -1},
    {"unnumbered row after the last", R"(<row r="1048576"/><row><c><v>1</v></c></row>)", -1, -1},
    {"row number that is no number", R"(<row r="x"><c><v>1</v></c></row>)", -1, -1},
    {"column beyond the sheet", R"(<row r="1"><c r="XFE1"><v>1</v></c></row>)", -1, -1},
    {"unnumbered cell after the last column",
     R"(<row r="1"><c r="XFD1"><v>1</v></c><c><v>2</v></c></row>)", -1, -1},
    {"reference with a letter outside A to Z", R"(<row r="1"><c r="É1"><v>1</v></c></row>)", -1,
     -1},
};

class XlsxSheetLimits : public ::testing::TestWithParam<SheetCase> {};

// Rows of one cell each, every row followed by `blanks` bytes of white space.
QByteArray paddedRows(int rows, qsizetype blanks) {
    QByteArray out;
    for (int r = 1; r <= rows; ++r)
        out += "<row r=\"" + QByteArray::number(r) + "\"><c t=\"inlineStr\"><is><t>第" +
               QByteArray::number(r) + "行</t></is></c></row>" + QByteArray(blanks, ' ');
    return out;
}

// A sheet is read as it unpacks: its size on the way is what the limit is held to, and one
// piece of it (a token, a cell) may not run on for megabytes, which the reader would hold whole.
struct PartCase {
    const char *name;
    QByteArray rows;
    qint64 maxPartBytes;
    int rowCount;        // -1: refused
    const char *because; // a piece of the reason
};

const PartCase kPartCases[] = {
    {"sheet of 2 MB, limit 1 MB", paddedRows(8, 256 * 1024), 1024 * 1024, -1, "超过大小上限 1 MB"},
    {"sheet within the limit", paddedRows(8, 256 * 1024), 4 * 1024 * 1024, 8, ""},
    {"blanks between many rows", paddedRows(100, 64 * 1024), 512 * 1024 * 1024, 100, ""},
    {"one run of 5 MB of blanks", paddedRows(2, 5 * 1024 * 1024), 512 * 1024 * 1024, -1,
     "超过 4 MB"},
    {"one cell of 5 MB",
     "<row r=\"1\"><c t=\"inlineStr\"><is><t>" + QByteArray(5 * 1024 * 1024, 'x') +
         "</t></is></c></row>",
     512 * 1024 * 1024, -1, "超过 4 MB"},
};

class XlsxPartLimits : public ::testing::TestWithParam<PartCase> {};

// Every key of every section, for comparing two readings of a file.
QStringList entries(const platform::IniFile &ini) {
    QStringList out;
    for (const QString &section : ini.sectionNames())
        for (const QString &key : ini.keyNames(section))
            out << section + u'/' + key + u'=' + ini.value(section, key);
    return out;
}

QStringList hostileFiles(const char *folder) {
    const QDir dir(QStringLiteral(ARENA_TEST_DATA "/hostile/") + QString::fromUtf8(folder));
    QStringList paths;
    for (const QString &name : dir.entryList(QDir::Files))
        paths << dir.filePath(name);
    return paths;
}

} // namespace

TEST_P(CompoundChains, LoopsAreDamageAndNothingIsReadTwice) {
    const ChainCase &c = GetParam();
    CompoundFixture fixture;
    c.damage(fixture);
    const QByteArray stream =
        platform::compoundFileStream(fixture.bytes, {QStringLiteral("Workbook")});
    EXPECT_EQ(stream.size(), c.streamSize) << c.name;
    if (c.streamSize > 0) {
        EXPECT_EQ(stream, fixture.bytes.mid(CompoundFixture::sectorAt(2), c.streamSize)) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CompoundChains, ::testing::ValuesIn(kChainCases));

TEST_P(XlsxSheetLimits, CellsStayInsideTheFormatsSheet) {
    const SheetCase &c = GetParam();
    QTemporaryDir dir;
    const auto opened = openWorkbook(writeXlsx(dir.filePath("s.xlsx"), c.rows));
    if (c.rowCount < 0) {
        EXPECT_EQ(opened.code, platform::kWorkbookOpenError) << c.name;
        EXPECT_FALSE(opened.reason.isEmpty()) << c.name;
        return;
    }
    ASSERT_EQ(opened.code, 0) << c.name << ": " << opened.reason.toStdString();
    EXPECT_EQ(opened.workbook->rowCount(), c.rowCount) << c.name;
    EXPECT_EQ(opened.workbook->columnCount(), c.columnCount) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, XlsxSheetLimits, ::testing::ValuesIn(kSheetCases));

TEST_P(XlsxPartLimits, ASheetIsHeldToItsLimitsAsItUnpacks) {
    const PartCase &c = GetParam();
    QTemporaryDir dir;
    platform::WorkbookLimits limits;
    limits.maxPartBytes = c.maxPartBytes;
    const auto opened = openWorkbook(writeXlsx(dir.filePath("s.xlsx"), c.rows), limits);
    if (c.rowCount < 0) {
        EXPECT_EQ(opened.code, platform::kWorkbookOpenError) << c.name;
        EXPECT_TRUE(opened.reason.contains(QStringLiteral("xl/s.xml")) &&
                    opened.reason.contains(QString::fromUtf8(c.because)))
            << c.name << ": " << opened.reason.toStdString();
        return;
    }
    ASSERT_EQ(opened.code, 0) << c.name << ": " << opened.reason.toStdString();
    ASSERT_EQ(opened.workbook->rowCount(), c.rowCount) << c.name;
    for (int row : {1, c.rowCount})
        EXPECT_EQ(opened.workbook->cellText(row, 1), QStringLiteral("第%1行").arg(row)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, XlsxPartLimits, ::testing::ValuesIn(kPartCases));

// A sheet read as it unpacks has kept its first rows, or all of them, when damage shows: the
// workbook is refused all the same, never given back with the rows read before.
TEST(XlsxPartLimits, ASheetFoundDamagedAsItUnpacksIsRefusedWhole) {
    QByteArray rows;
    for (int r = 1; r <= 3000; ++r)
        rows += "<row r=\"" + QByteArray::number(r) + "\"><c t=\"inlineStr\"><is><t>运动员" +
                QByteArray::number(r * 7919 % 100003) + "</t></is></c></row>";
    QTemporaryDir dir;
    const QString path = writeXlsx(dir.filePath("s.xlsx"), rows);
    const QByteArray whole = readFile(path);
    const auto good = openWorkbook(path);
    ASSERT_EQ(good.code, 0) << good.reason.toStdString();
    ASSERT_EQ(good.workbook->rowCount(), 3000);

    // The sheet's local header and its entry in the central directory.
    const qsizetype local = whole.indexOf("xl/s.xml") - 30;
    const qsizetype central = whole.indexOf("xl/s.xml", local + 31) - 46;
    ASSERT_TRUE(local >= 0 && whole.mid(local, 4) == QByteArray("PK\3\4", 4));
    ASSERT_TRUE(central > local && whole.mid(central, 4) == QByteArray("PK\1\2", 4));
    const auto le16 = [&](qsizetype at) {
        return qsizetype(uchar(whole[at]) | uchar(whole[at + 1]) << 8);
    };
    const qsizetype start = local + 30 + le16(local + 26) + le16(local + 28);
    const qsizetype packed = le16(local + 18) | le16(local + 20) << 16;
    ASSERT_GT(packed, 4000) << "the sheet must pack to several blocks of reading";

    struct Damage {
        const char *name;
        std::function<void(QByteArray &)> apply;
        const char *because; // a piece of the reason; "" any
    } const damages[] = {
        // Every byte reads as XML; only the checksum at the end of the part tells.
        {"checksum",
         [&](QByteArray &b) {
             for (const qsizetype crc : {local + 14, central + 16})
                 b[crc] = char(~b[crc]);
         },
         "xl/s.xml 已损坏"},
        {"packed bytes halfway", [&](QByteArray &b) { b[start + packed / 2] ^= 0x55; }, ""},
        {"packed bytes near the end", [&](QByteArray &b) { b[start + packed - 8] ^= 0x55; }, ""},
    };
    for (const Damage &d : damages) {
        QByteArray damaged = whole;
        d.apply(damaged);
        ASSERT_TRUE(writeFile(path, damaged));
        const auto opened = openWorkbook(path);
        EXPECT_EQ(opened.code, platform::kWorkbookOpenError) << d.name;
        EXPECT_FALSE(opened.workbook) << d.name;
        EXPECT_TRUE(!opened.reason.isEmpty() &&
                    opened.reason.contains(QString::fromUtf8(d.because)))
            << d.name << ": " << opened.reason.toStdString();
    }
}

// The shared strings are kept whole before the sheet is read, used or not: the table is held to
// the cell limit, since a sheet held to it can use no more, and a package that holds or declares
// more is refused with the reason (100 million empty ones once took 32 s and 2.4 GB).
TEST(XlsxPartLimits, SharedStringsAreHeldToTheCellLimit) {
    const auto withStrings = [](const QByteArray &sst) {
        Parts parts = sheetParts(R"(<row r="1"><c r="A1" t="s"><v>0</v></c>)"
                                 R"(<c r="B1" t="s"><v>2</v></c></row>)");
        parts[2].second = R"(<Relationships><Relationship Id="r1" Type="x/worksheet" )"
                          R"(Target="s.xml"/><Relationship Id="r2" Type="x/sharedStrings" )"
                          R"(Target="ss.xml"/></Relationships>)";
        parts.append({"xl/ss.xml", sst});
        return parts;
    };
    const auto items = [](int count) {
        return QByteArray("<si><t>甲</t></si><si/><si><r><t>乙</t></r></si>") +
               QByteArray("<si/>").repeated(count - 3);
    };
    const struct {
        const char *name;
        QByteArray sst;
        bool refused;
    } cases[] = {
        {"as many strings as cells", "<sst>" + items(1000) + "</sst>", false},
        {"one string more", "<sst>" + items(1001) + "</sst>", true},
        {"more declared than held", R"(<sst uniqueCount="1001">)" + items(3) + "</sst>", true},
        {"more held than declared", R"(<sst uniqueCount="3">)" + items(1001) + "</sst>", true},
    };
    platform::WorkbookLimits limits;
    limits.maxCells = 1000;
    QTemporaryDir dir;
    for (const auto &c : cases) {
        const auto opened =
            openWorkbook(writePackage(dir.filePath("s.xlsx"), withStrings(c.sst)), limits);
        if (c.refused) {
            EXPECT_EQ(opened.code, platform::kWorkbookOpenError) << c.name;
            EXPECT_EQ(opened.reason, QStringLiteral("工作簿的共享字符串数超过上限 1000")) << c.name;
            continue;
        }
        ASSERT_EQ(opened.code, 0) << c.name << ": " << opened.reason.toStdString();
        EXPECT_EQ(opened.workbook->cellText(1, 1), QStringLiteral("甲"));
        EXPECT_EQ(opened.workbook->cellText(1, 2), QStringLiteral("乙"));
    }
}

// The XML reader keeps a record of every open element, so a small package of nothing but nesting
// (ten million elements after a row once took 1.7 GB) is refused as the elements open, in
// whichever part and wherever in it; a depth that a workbook may reach is read.
TEST(XlsxPartLimits, ElementsNestedPastAnyWorkbooksDepthAreRefused) {
    const auto nested = [](int depth) {
        return QByteArray("<x>").repeated(depth) + QByteArray("</x>").repeated(depth);
    };
    const QByteArray row = R"(<row r="1"><c r="A1" t="inlineStr"><is><t>甲</t></is></c></row>)";
    const int deepest = platform::xlsx::kMaxElementDepth - 2; // below <worksheet><sheetData>
    const struct {
        const char *name;
        QByteArray rows;
        QByteArray workbook; // empty: the usual one
        const char *part;    // the part refused; null: read
    } cases[] = {
        {"after a row", row + nested(100'000), {}, "xl/s.xml"},
        {"one past the depth", row + nested(deepest + 1), {}, "xl/s.xml"},
        {"down to the depth", row + nested(deepest), {}, nullptr},
        {"inside a cell",
         R"(<row r="1"><c r="A1"><f>)" + nested(100'000) + "</f><v>1</v></c></row>",
         {},
         "xl/s.xml"},
        {"inside a cell's text",
         R"(<row r="1"><c r="A1" t="inlineStr"><is>)" + nested(100'000) + "</is></c></row>",
         {},
         "xl/s.xml"},
        {"in the workbook part", row,
         R"(<workbook><sheets><sheet name="S" r:id="r1" xmlns:r="r"/></sheets>)" + nested(100'000) +
             "</workbook>",
         "xl/workbook.xml"},
    };
    QTemporaryDir dir;
    for (const auto &c : cases) {
        Parts parts = sheetParts(c.rows);
        if (!c.workbook.isEmpty())
            parts[1].second = c.workbook;
        const auto opened = openWorkbook(writePackage(dir.filePath("s.xlsx"), parts));
        if (c.part) {
            EXPECT_EQ(opened.code, platform::kWorkbookOpenError) << c.name;
            EXPECT_EQ(opened.reason,
                      QStringLiteral("工作簿的组成部分 %1 中的元素嵌套超过 256 层，不是表格的数据")
                          .arg(QString::fromLatin1(c.part)))
                << c.name;
            continue;
        }
        ASSERT_EQ(opened.code, 0) << c.name << ": " << opened.reason.toStdString();
        EXPECT_EQ(opened.workbook->cellText(1, 1), QStringLiteral("甲")) << c.name;
    }
}

// A sheet that the workbook names is part of it: a package without the part is refused, never
// read as an empty sheet, which an import would take for a list without rows.
TEST(XlsxPartLimits, ASheetPartThatIsMissingIsRefused) {
    Parts parts = sheetParts(R"(<row r="1"><c r="A1"><v>1</v></c></row>)");
    parts.removeLast();
    QTemporaryDir dir;
    const auto opened = openWorkbook(writePackage(dir.filePath("s.xlsx"), parts));
    EXPECT_EQ(opened.code, platform::kWorkbookOpenError);
    EXPECT_FALSE(opened.workbook);
    EXPECT_EQ(opened.reason, QStringLiteral("工作簿缺少组成部分 xl/s.xml"));
}

TEST(HostileFiles, WorkbooksAreRefusedWithTheOpenError) {
    QStringList files = hostileFiles("xls") + hostileFiles("xlsx");
    ASSERT_GE(files.size(), 5);
    for (const QString &path : files) {
        const auto opened = openWorkbook(path);
        EXPECT_EQ(opened.code, platform::kWorkbookOpenError) << path.toStdString();
        EXPECT_EQ(opened.errorText, platform::workbookOpenErrorText(path));
        EXPECT_FALSE(opened.reason.isEmpty()) << path.toStdString();
    }
}

// Each INI case is read, gets a value changed and a key added, and reads back with only those
// two differences.
TEST(HostileFiles, IniFilesAreReadAndSavedRight) {
    const QStringList files = hostileFiles("ini");
    ASSERT_FALSE(files.isEmpty());
    for (const QString &source : files) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("case.ini"));
        ASSERT_TRUE(writeFile(path, readFile(source)));
        platform::IniFile before(path);
        ASSERT_TRUE(before.load());
        const QString section = before.sectionNames().value(0);
        const QString key = before.keyNames(section).value(0);
        ASSERT_FALSE(key.isEmpty()) << source.toStdString();
        platform::IniFile edited(path);
        ASSERT_TRUE(edited.load());
        ASSERT_TRUE(edited.setValue(section, key, QStringLiteral("changed")));
        ASSERT_TRUE(edited.setValue(section, QStringLiteral("added"), QStringLiteral("new")));
        ASSERT_TRUE(edited.save()) << edited.errorText().toStdString();

        platform::IniFile after(path);
        ASSERT_TRUE(after.load());
        EXPECT_EQ(after.encoding(), before.encoding()) << source.toStdString();
        QStringList expected = entries(before);
        expected.replaceInStrings(
            QRegularExpression(QStringLiteral("^(") +
                               QRegularExpression::escape(section + u'/' + key) +
                               QStringLiteral(")=.*$")),
            QStringLiteral("\\1=changed"));
        expected.insert(before.keyNames(section).size(), section + QStringLiteral("/added=new"));
        EXPECT_EQ(entries(after), expected) << source.toStdString();
    }
}
