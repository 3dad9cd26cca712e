#pragma once
// The Word save's document as flat ODF text (".fodt"), which the office program loads without
// laying it out and stores as a Word file (OfficeConverter::convertWithoutLayout): fonts,
// paragraphs, tables with merges, per-side borders and shading, pictures, and the page set-up,
// header and footer of the Word export.
//
// A long table is written as consecutive tables of a few dozen rows with nothing between them:
// the office program's Word export takes time that grows with the square of a table's rows, and a
// Word file has no table boundaries of its own, so the word processor reads the pieces as the one
// table again, whose heading rows (in the first piece) repeat on every page.

#include "WordLayout.h"

#include <QByteArray>
#include <QList>

class QTextDocument;

namespace report::output {

struct FodtDocument {
    QByteArray text;
    qint64 cells = 0; // table cells and paragraphs written: what the office program's time follows
};

class FodtWriter {
public:
    // The documents are written one after the other into one text.
    static FodtDocument write(const QList<const QTextDocument *> &documents,
                              const WordPageSetup &setup);

    // A table is cut into pieces of about this many rows (where no vertical merge runs through).
    static constexpr int kRowsPerPiece = 50;
};

} // namespace report::output
