#pragma once
// The report editor's own document format (".rvf"): a versioned binary stream of the style
// sheet (standard and appended styles by number), the pictures, and the document's structure
// (paragraphs, runs, tables with merged cells and per-side borders) with their formats.
//
// Layout: magic "ARVF", version, then sections text styles, paragraph styles, pictures, body.
// Formats are written as Qt writes QTextFormat, so style numbers and every other property of a
// fragment travel unchanged.

#include <QString>

class QTextDocument;
class ReportStyleSheet;

namespace report::output {

class ReportDocumentFile {
public:
    static constexpr quint32 kMagic = 0x41525646; // "ARVF"
    static constexpr quint16 kVersion = 1;

    // Writes the whole document; an existing file is replaced only by a complete one.
    static bool save(const QString &fileName, const QTextDocument &document,
                     const ReportStyleSheet *styles, QString *error = nullptr);

    // Reads into `document` and `styles`, which the caller should pass fresh (a scratch document
    // that replaces the shown one only when this returns true).
    static bool load(const QString &fileName, QTextDocument &document, ReportStyleSheet &styles,
                     QString *error = nullptr);
};

} // namespace report::output
