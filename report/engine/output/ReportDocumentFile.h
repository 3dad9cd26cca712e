#pragma once
// The report editor's own document format (".rvf"): a versioned binary stream of the style
// sheet (standard and appended styles by number), the pictures, and the document's structure
// (paragraphs, runs, tables with merged cells and per-side borders) with their formats.
//
// Layout: magic "ARVF", version, then sections text styles, paragraph styles, pictures, body.
// Values are laid out as QDataStream writes them (stream version Qt 6.4); formats as Qt writes
// QTextFormat, limited to the property types a report uses (DocumentStream.h).
//
// Files come from other people, so reading checks the whole file before anything is built
// (ReportDocumentReader.h): every count against the bytes that remain, every format's kind
// against what it is inserted as, merges and spans against their table, and the limits below.

#include <QByteArray>
#include <QString>

#include <optional>

class QTextDocument;
class ReportStyleSheet;

namespace report::output {

// What a report document file may hold. A real report stays far below each limit; they keep a
// damaged or hostile file from costing minutes or gigabytes before it is refused.
struct ReportDocumentLimits {
    // The file itself, pictures included: a report with hundreds of photos is tens of MB.
    static constexpr qint64 MaxFileBytes = 256LL * 1024 * 1024;
    // Columns of one table: column specs hold at most 256 columns.
    static constexpr int MaxColumns = 256;
    // Table cells of the whole document, merged places counted: the largest query table, a
    // register of 10 000 athletes in 25 columns. Laying out a million cells takes over a minute.
    static constexpr qint64 MaxCells = 250'000;
    // Merging makes the toolkit walk the table's cells once per merged cell: merged cells times
    // the cells of their tables, summed over the document. The generators merge none; a table
    // from a word processor has a few dozen merges in a few hundred cells.
    static constexpr qint64 MaxMergeWork = 20'000'000;
    // Tables and frames inside one another: reports nest two levels.
    static constexpr int MaxDepth = 16;
    // One picture: photos and logos are a few hundred pixels across; 16 million pixels decode to
    // 64 MB.
    static constexpr int MaxPictureSide = 10'000;
    static constexpr qint64 MaxPicturePixels = 16'000'000;
    // All pictures together: 500 ID photos take 80 million pixels.
    static constexpr qint64 MaxTotalPicturePixels = 100'000'000;
    // Numbers in formats are distances in points, percentages and sizes, and a report's page is
    // under 3 000 points wide; laying out a larger number on pages could take hours.
    static constexpr double MaxFormatNumber = 100'000;
    // Text and paragraph styles: sizes, spacings and indents no one sets.
    static constexpr int MaxFontPoints = 1'000;
    static constexpr int MaxLineSpacingPercent = 1'000;
    static constexpr int MaxLeftIndent = 10'000;
};

class ReportDocumentFile {
public:
    static constexpr quint32 kMagic = 0x41525646; // "ARVF"
    static constexpr quint16 kVersion = 1;

    // Writes the whole document; an existing file is replaced only by a complete one, and only
    // by one that load() accepts.
    static bool save(const QString &fileName, const QTextDocument &document,
                     const ReportStyleSheet *styles, QString *error = nullptr);

    // The file's bytes, for a document that travels without a file; none (with `error`) when
    // they could not be read again.
    static std::optional<QByteArray> toBytes(const QTextDocument &document,
                                             const ReportStyleSheet *styles,
                                             QString *error = nullptr);
    // Reads bytes of the format as load() reads a file.
    static bool fromBytes(const QByteArray &bytes, QTextDocument &document,
                          ReportStyleSheet &styles, QString *error = nullptr);

    // Reads into `document` and `styles`, which the caller should pass fresh (a scratch document
    // that replaces the shown one only when this returns true). A refused file is checked to the
    // end before either is touched; `error` says why it was refused.
    static bool load(const QString &fileName, QTextDocument &document, ReportStyleSheet &styles,
                     QString *error = nullptr);
};

} // namespace report::output
