#pragma once
// Our RTF writer for report documents: fonts with their character sets (GB2312 for the Chinese
// faces), Unicode escapes, paragraphs, tables with merges and per-side borders, pictures, and
// optionally the page set-up, header and footer of the Word export.

#include <QByteArray>
#include <QList>
#include <QString>

class QTextDocument;

namespace report::output {

struct RtfPageSetup {
    int orientation = 0; // 0 portrait, otherwise landscape
    // Margins and header/footer distances in points.
    int leftMargin = 40;
    int rightMargin = 40;
    int topMargin = 60;
    int bottomMargin = 60;
    int headerDistance = 30;
    int footerDistance = 30;
    bool headerAndFooter = false;
    QString headerTitle; // right-aligned, 10 points
    QString footerLabel; // centred, 9 points, followed by four tabs and "PAGE/NUMPAGES"
    QString footerNote;  // above the footer line, 8 points after a bold "注释："; empty: none
    QString headerFont = QStringLiteral("宋体");
};

class RtfWriter {
public:
    // The documents are written one after the other into one RTF text.
    static QByteArray write(const QList<const QTextDocument *> &documents,
                            const RtfPageSetup &setup);

    // "\uN?" escapes for everything beyond ASCII, RTF escapes for the control characters.
    static QByteArray escapeText(const QString &text);
};

} // namespace report::output
