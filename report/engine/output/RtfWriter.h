#pragma once
// Our RTF writer for report documents (the save as RTF): fonts with their character sets
// (GB2312 for the Chinese faces), Unicode escapes, paragraphs, tables with merges and per-side
// borders, pictures, and the page set-up.

#include "WordLayout.h"

#include <QByteArray>
#include <QList>
#include <QString>

class QTextDocument;

namespace report::output {

class RtfWriter {
public:
    // The documents are written one after the other into one RTF text; the page set-up's
    // header and footer are not written.
    static QByteArray write(const QList<const QTextDocument *> &documents,
                            const WordPageSetup &setup);

    // "\uN?" escapes for everything beyond ASCII, RTF escapes for the control characters.
    static QByteArray escapeText(const QString &text);
};

} // namespace report::output
