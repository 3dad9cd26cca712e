// Damaged and hostile files (tests/data/hostile) through their readers, beside a good file of the
// same kind: refusing one should cost about what reading a small good file costs. Each figure
// carries the extra memory its read took at its peak ("extra_MB", measured once in a child
// process). Beside them workbook bombs made here, small packages that unpack to hundreds of
// megabytes: a sheet of 500 MB (below the part limit) of a thousand rows and blanks between them,
// which is read; two cells whose shared strings are 100 million empty items, and a row followed
// by ten million nested elements, which are refused. The peak memory of the process that opens
// each ("peak_MB") is held to 300 MB.
// Run: build/bin/bench_hostile_files
#include "BenchPeakMemory.h"
#include "ReportDocumentFile.h"
#include "ReportStyles.h"
#include "platform/IniFile.h"
#include "platform/Workbook.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Reader = std::function<void(const QString &)>;

void readReport(const QString &path) {
    QTextDocument document;
    ReportStyleSheet styles;
    if (report::output::ReportDocumentFile::load(path, document, styles))
        benchmark::DoNotOptimize(document.pageCount());
}

void readWorkbook(const QString &path) {
    benchmark::DoNotOptimize(platform::openWorkbook(path).code);
}

void readIni(const QString &path) {
    platform::IniFile ini(path);
    benchmark::DoNotOptimize(ini.load());
    benchmark::DoNotOptimize(ini.sectionNames());
}

// Peak resident memory of a child that reads the file, less that of a child that does not.
double extraMegabytes(const Reader &read, const QString &path) {
    const auto peak = [](const std::function<void()> &work) {
        const pid_t child = fork();
        if (child == 0) {
            work();
            _exit(0);
        }
        int status = 0;
        struct rusage usage = {};
        wait4(child, &status, 0, &usage);
        return double(usage.ru_maxrss) / 1024.0;
    };
    return std::max(0.0, peak([&] { read(path); }) - peak([] {}));
}

// A part made as libzip asks for it: pieces of text, each repeated its number of times, so that
// hundreds of megabytes are packed without being held.
class StreamedPart {
public:
    struct Piece {
        QByteArray text;
        qint64 times;
    };
    explicit StreamedPart(QList<Piece> pieces) : m_pieces(std::move(pieces)) {}

    static zip_int64_t callback(void *self, void *data, zip_uint64_t length, zip_source_cmd_t cmd) {
        auto *part = static_cast<StreamedPart *>(self);
        switch (cmd) {
        case ZIP_SOURCE_OPEN:
            part->m_piece = part->m_at = part->m_done = 0;
            return 0;
        case ZIP_SOURCE_READ:
            return part->read(static_cast<char *>(data), qint64(length));
        case ZIP_SOURCE_CLOSE:
        case ZIP_SOURCE_FREE:
            return 0;
        case ZIP_SOURCE_STAT:
            zip_stat_init(static_cast<zip_stat_t *>(data));
            return sizeof(zip_stat_t);
        case ZIP_SOURCE_SUPPORTS:
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ,
                                                  ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                                  ZIP_SOURCE_FREE, ZIP_SOURCE_SUPPORTS, -1);
        default:
            return -1;
        }
    }

private:
    zip_int64_t read(char *data, qint64 length) {
        qint64 out = 0;
        while (out < length && m_piece < m_pieces.size()) {
            const Piece &piece = m_pieces[m_piece];
            if (m_done == piece.times) {
                ++m_piece;
                m_at = m_done = 0;
                continue;
            }
            const qint64 n = std::min(length - out, piece.text.size() - m_at);
            std::memcpy(data + out, piece.text.constData() + m_at, size_t(n));
            out += n;
            if ((m_at += n) == piece.text.size()) {
                m_at = 0;
                ++m_done;
            }
        }
        return out;
    }

    QList<Piece> m_pieces;
    qsizetype m_piece = 0;
    qint64 m_at = 0, m_done = 0;
};

// The bomb whose sheet unpacks to 500 MB: rows of eight cells, each row followed by blanks.
constexpr int kBombRows = 1000;
constexpr qint64 kBombBytes = 500LL * 1024 * 1024;

StreamedPart bombSheet() {
    const QByteArray blanks(4096, ' ');
    QList<StreamedPart::Piece> pieces = {
        {R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
         R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
         "<sheetData>",
         1}};
    for (int row = 1; row <= kBombRows; ++row) {
        const QByteArray r = QByteArray::number(row);
        QByteArray text = "<row r=\"" + r + "\">";
        for (const char *column : {"A", "B", "C", "D", "E", "F", "G", "H"})
            text += QByteArray("<c r=\"") + column + r + "\" t=\"inlineStr\"><is><t>运动员" + r +
                    column + "</t></is></c>";
        pieces.append({text + "</row>\n", 1});
        pieces.append({blanks, kBombBytes / kBombRows / blanks.size()});
    }
    pieces.append({"</sheetData></worksheet>", 1});
    return StreamedPart(pieces);
}

// A sheet of two cells that take the first two shared strings, whose table is 100 million empty
// items (500 MB unpacked): the reader once kept them all, 2.4 GB for two cells.
constexpr qint64 kEmptyStrings = 100'000'000;

StreamedPart emptySharedStrings() {
    return StreamedPart(
        {{R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
          R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
          "<si><t>姓名</t></si><si><t>张三</t></si>",
          1},
         {"<si/>", kEmptyStrings},
         {"</sst>", 1}});
}

// A row, then ten million nested elements of no meaning: the XML reader's record of the open
// elements once took 1.7 GB of a 70 KB package.
constexpr qint64 kNestedElements = 10'000'000;

StreamedPart nestedSheet() {
    return StreamedPart(
        {{R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
          R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
          R"(<sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>姓名</t></is></c></row>)",
          1},
         {"<x>", kNestedElements},
         {"</x>", kNestedElements},
         {"</sheetData></worksheet>", 1}});
}

const QByteArray kTwoStringCells =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)"
    R"(<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c></row>)"
    "</sheetData></worksheet>";

// Writes a package of one worksheet, xl/worksheets/sheet1.xml, with `streamed` made as it packs
// and its shared strings when `withStrings`; false when it could not be written.
bool writeBomb(const QString &path, const char *streamedName, StreamedPart &streamed,
               const QByteArray &sheet, bool withStrings) {
    QList<QPair<const char *, QByteArray>> parts = {
        {"[Content_Types].xml",
         R"(<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
         R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
         R"(<Default Extension="xml" ContentType="application/xml"/></Types>)"},
        {"_rels/.rels",
         R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
         R"(<Relationship Id="r1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)"},
        {"xl/workbook.xml",
         R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
         R"(<sheets><sheet name="运动员" sheetId="1" r:id="rId1"/></sheets></workbook>)"},
        {"xl/_rels/workbook.xml.rels",
         R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
         R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>)" +
             QByteArray(
                 withStrings
                     ? R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>)"
                     : "") +
             "</Relationships>"},
    };
    if (!sheet.isEmpty())
        parts.append({"xl/worksheets/sheet1.xml", sheet});
    int error = 0;
    zip_t *zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!zip)
        return false;
    for (const auto &[name, data] : parts)
        zip_file_add(zip, name,
                     zip_source_buffer(zip, data.constData(), zip_uint64_t(data.size()), 0),
                     ZIP_FL_OVERWRITE);
    zip_source_t *source = zip_source_function(zip, &StreamedPart::callback, &streamed);
    const zip_int64_t index = zip_file_add(zip, streamedName, source, ZIP_FL_OVERWRITE);
    zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_DEFLATE, 9);
    return zip_close(zip) == 0;
}

// The bomb read whole (its last cell is there), or refused with a reason that holds `refusal`.
bool openedAsMeant(const QString &path, const char *refusal) {
    const platform::WorkbookOpen opened = platform::openWorkbook(path);
    if (refusal)
        return opened.code != 0 && opened.reason.contains(QString::fromUtf8(refusal));
    return opened.code == 0 && opened.workbook->rowCount() == kBombRows &&
           opened.workbook->cellText(kBombRows, 8) == QStringLiteral("运动员%1H").arg(kBombRows);
}

void registerFile(const std::string &name, const Reader &read, const QString &path) {
    if (!QFileInfo::exists(path)) { // a missing baseline would time a failed open
        benchmark::RegisterBenchmark(name.c_str(), [path](benchmark::State &state) {
            state.SkipWithError(("missing file " + path.toStdString()).c_str());
        });
        return;
    }
    const double extra = extraMegabytes(read, path);
    benchmark::RegisterBenchmark(name.c_str(), [read, path, extra](benchmark::State &state) {
        for (auto _ : state)
            read(path);
        state.counters["extra_MB"] = extra;
    })->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char **argv) {
    // The child that measures a bomb: opens it as meant, prints its own peak memory.
    if (argc == 4 && std::strcmp(argv[1], "--peak-memory-of") == 0) {
        const QString refusal = QString::fromUtf8(argv[3]);
        const bool meant =
            openedAsMeant(QFile::decodeName(argv[2]), refusal.isEmpty() ? nullptr : argv[3]);
        return meant && bench::printOwnPeakMemory() ? 0 : 1;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString data = QStringLiteral(ARENA_BENCH_DATA);
    const struct {
        const char *folder;
        Reader read;
        const char *good; // a good file of the same kind, the baseline
    } kinds[] = {
        {"rvf", readReport, "/data/fuzz/rvf/previous_writer_report.rvf"},
        {"xls", readWorkbook, "/data/fuzz/xls/cells.xls"},
        {"xlsx", readWorkbook, "/data/fuzz/xlsx/cells.xlsx"},
        {"ini", readIni, "/data/fuzz/ini/version_info.ini"},
    };
    for (const auto &kind : kinds) {
        registerFile(std::string(kind.folder) +
                         "/good:" + QFileInfo(kind.good).fileName().toStdString(),
                     kind.read, data + QString::fromLatin1(kind.good));
        const QDir cases(data + QStringLiteral("/data/hostile/") +
                         QString::fromLatin1(kind.folder));
        for (const QString &file : cases.entryList(QDir::Files))
            registerFile(std::string(kind.folder) + "/" + file.toStdString(), kind.read,
                         cases.filePath(file));
    }
    // The bombs, each opened once in a process of its own for its peak: read whole, or refused
    // with the reason that names what it holds too much of.
    QTemporaryDir scratch;
    StreamedPart sheet = bombSheet(), strings = emptySharedStrings(), nested = nestedSheet();
    struct Bomb {
        const char *name, *file, *summary;
        const char *refusal; // a piece of the reason; null: read whole
        const char *streamedName;
        StreamedPart &streamed;
        QByteArray sheet;
        bool withStrings;
        double peak = -1;
    } bombs[] = {
        {"xlsx/bomb:500MB_sheet", "sheet.xlsx", "a sheet of 1 000 rows, 500 MB unpacked", nullptr,
         "xl/worksheets/sheet1.xml", sheet, QByteArray(), false},
        {"xlsx/bomb:100M_empty_shared_strings", "strings.xlsx",
         "two cells, 100 million empty shared strings", "共享字符串数超过上限",
         "xl/sharedStrings.xml", strings, kTwoStringCells, true},
        {"xlsx/bomb:10M_nested_elements", "nested.xlsx", "a row, then 10 million nested elements",
         "嵌套超过", "xl/worksheets/sheet1.xml", nested, QByteArray(), false},
    };
    for (Bomb &bomb : bombs) {
        const QString path = scratch.filePath(QString::fromLatin1(bomb.file));
        if (!writeBomb(path, bomb.streamedName, bomb.streamed, bomb.sheet, bomb.withStrings))
            continue;
        bomb.peak =
            bench::childPeakMegabytes(QCoreApplication::applicationFilePath(),
                                      {QStringLiteral("--peak-memory-of"), path,
                                       QString::fromUtf8(bomb.refusal ? bomb.refusal : "")});
        const double packed = double(QFileInfo(path).size()) / (1024 * 1024);
        benchmark::RegisterBenchmark(bomb.name,
                                     [path, bomb, packed](benchmark::State &state) {
                                         for (auto _ : state)
                                             if (!openedAsMeant(path, bomb.refusal))
                                                 return state.SkipWithError(
                                                     bomb.refusal ? "the bomb was not refused"
                                                                  : "the bomb was not read whole");
                                         state.counters["packed_MB"] = packed;
                                         state.counters["peak_MB"] = bomb.peak;
                                     })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The goal: the process that opens a bomb peaks under 300 MB.
    std::printf("\n");
    for (const Bomb &bomb : bombs)
        std::printf("xlsx bomb (%s, %s): peak %.1f MB, target < 300 MB: %s\n", bomb.summary,
                    bomb.refusal ? "refused" : "read", bomb.peak,
                    bomb.peak > 0 && bomb.peak < 300 ? "met" : "MISSED");
    return 0;
}
