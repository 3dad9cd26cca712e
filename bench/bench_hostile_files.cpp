// Damaged and hostile files (tests/data/hostile) through their readers, beside a good file of the
// same kind: refusing one should cost about what reading a small good file costs. Each figure
// carries the extra memory its read took at its peak ("extra_MB", measured once in a child
// process). Beside them a workbook bomb made here: a package of about half a megabyte whose sheet
// unpacks to 500 MB (below the part limit) of a few thousand rows and blanks between them; it is
// read, and the peak memory of the process that opens it ("peak_MB") is held to 300 MB.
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

// The bomb's sheet, made as libzip asks for it: rows of eight cells, each row followed by
// blanks, 500 MB in all.
class BombSheet {
public:
    static constexpr int kRows = 1000;
    static constexpr qint64 kBytes = 500LL * 1024 * 1024;

    static zip_int64_t callback(void *self, void *data, zip_uint64_t length, zip_source_cmd_t cmd) {
        auto *sheet = static_cast<BombSheet *>(self);
        switch (cmd) {
        case ZIP_SOURCE_OPEN:
            *sheet = BombSheet();
            return 0;
        case ZIP_SOURCE_READ:
            return sheet->read(static_cast<char *>(data), qint64(length));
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
        while (out < length) {
            if (m_at == m_piece.size() && m_blanks == 0 && !nextPiece())
                break;
            if (m_at < m_piece.size()) {
                const qint64 n = std::min(length - out, m_piece.size() - m_at);
                std::memcpy(data + out, m_piece.constData() + m_at, size_t(n));
                m_at += n;
                out += n;
            } else {
                const qint64 n = std::min(length - out, m_blanks);
                std::memset(data + out, ' ', size_t(n));
                m_blanks -= n;
                out += n;
            }
        }
        return out;
    }

    // The next row and the blanks after it; false past the end.
    bool nextPiece() {
        if (m_row > kRows + 1)
            return false;
        m_at = 0;
        if (m_row == 0) {
            m_piece =
                R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
                "<sheetData>";
        } else if (m_row <= kRows) {
            const QByteArray r = QByteArray::number(m_row);
            m_piece = "<row r=\"" + r + "\">";
            for (const char *column : {"A", "B", "C", "D", "E", "F", "G", "H"})
                m_piece += QByteArray("<c r=\"") + column + r + "\" t=\"inlineStr\"><is><t>运动员" +
                           r + column + "</t></is></c>";
            m_piece += "</row>\n";
            m_blanks = kBytes / kRows;
        } else {
            m_piece = "</sheetData></worksheet>";
        }
        ++m_row;
        return true;
    }

    int m_row = 0;
    QByteArray m_piece;
    qint64 m_at = 0, m_blanks = 0;
};

// Writes the bomb package; false when it could not be written.
bool writeBomb(const QString &path) {
    static const QList<QPair<const char *, QByteArray>> parts = {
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
         R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/></Relationships>)"},
    };
    int error = 0;
    zip_t *zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!zip)
        return false;
    for (const auto &[name, data] : parts)
        zip_file_add(zip, name,
                     zip_source_buffer(zip, data.constData(), zip_uint64_t(data.size()), 0),
                     ZIP_FL_OVERWRITE);
    static BombSheet sheet;
    zip_source_t *source = zip_source_function(zip, &BombSheet::callback, &sheet);
    const zip_int64_t index =
        zip_file_add(zip, "xl/worksheets/sheet1.xml", source, ZIP_FL_OVERWRITE);
    zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_DEFLATE, 9);
    return zip_close(zip) == 0;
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
    // The child that measures the bomb: opens it, prints its own peak memory.
    if (argc == 3 && std::strcmp(argv[1], "--peak-memory-of") == 0) {
        const bool read = platform::openWorkbook(QFile::decodeName(argv[2])).code == 0;
        return read && bench::printOwnPeakMemory() ? 0 : 1;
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
    QTemporaryDir scratch;
    const QString bomb = scratch.filePath(QStringLiteral("bomb.xlsx"));
    double bombPeak = -1;
    if (writeBomb(bomb)) {
        bombPeak = bench::childPeakMegabytes(QCoreApplication::applicationFilePath(),
                                             {QStringLiteral("--peak-memory-of"), bomb});
        const double packed = double(QFileInfo(bomb).size()) / (1024 * 1024);
        benchmark::RegisterBenchmark(
            "xlsx/bomb:500MB_sheet",
            [bomb, bombPeak, packed](benchmark::State &state) {
                for (auto _ : state) {
                    const auto opened = platform::openWorkbook(bomb);
                    if (opened.code != 0 || opened.workbook->rowCount() != BombSheet::kRows ||
                        opened.workbook->cellText(BombSheet::kRows, 8) !=
                            QStringLiteral("运动员%1H").arg(BombSheet::kRows))
                        return state.SkipWithError("the bomb's sheet was not read whole");
                }
                state.counters["packed_MB"] = packed;
                state.counters["peak_MB"] = bombPeak;
            })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The goal: the process that opens the bomb peaks under 300 MB.
    std::printf("\nxlsx bomb (%d rows, sheet of %lld MB): peak %.1f MB, target < 300 MB: %s\n",
                BombSheet::kRows, BombSheet::kBytes / (1024 * 1024), bombPeak,
                bombPeak > 0 && bombPeak < 300 ? "met" : "MISSED");
    return 0;
}
