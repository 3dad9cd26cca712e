#pragma once
// The page and the tables of a report document as a word processor's file holds them, shared by
// our RTF and the flat ODF of the Word save: the page set-up, each table column's width and, for a
// table wider than a Word table holds, the parts of whole columns it is written in, each repeating
// the table's leading columns as the PDF's parts do. Lengths are in twips, as Word counts them.

#include <QByteArray>
#include <QFont>
#include <QList>
#include <QSize>
#include <QString>
#include <QTextBlock>
#include <QTextFormat>
#include <QTextTable>

#include <vector>

namespace report::output {

constexpr int kTwipsPerPoint = 20;
constexpr double kTwipsPerPixel = 15.0; // document lengths are 96-dpi pixels
constexpr int kA4Width = 11906;
constexpr int kA4Height = 16838;

struct WordPageSetup {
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

    bool landscape() const { return orientation != 0; }
    int pageWidth() const { return landscape() ? kA4Height : kA4Width; }
    int pageHeight() const { return landscape() ? kA4Width : kA4Height; }
    int bodyWidth() const { return pageWidth() - (leftMargin + rightMargin) * kTwipsPerPoint; }
};

struct WordTablePart {
    QList<int> columns; // the table's columns in this part, in their order
    QList<int> edges;   // the right edge of each, from the part's left edge
};

// The parts a table is written in: one with all its columns where a Word table holds them.
std::vector<WordTablePart> wordTableParts(const QTextTable &table, int bodyWidth);

// The cells of row `row` within a part of `columns`: a cell spans the part's columns it covers in
// the table (a horizontal merge is one wide cell, as word processors write it themselves); one
// that starts in an earlier row continues a vertical merge.
struct WordRowCell {
    QTextTableCell cell;
    int first = 0, end = 0; // the part's columns [first, end) it covers
    bool continued() const { return cell.row() != row; }
    bool startsMerge() const { return cell.row() == row && cell.rowSpan() > 1; }
    int row = 0;
};
QList<WordRowCell> wordRowCells(const QTextTable &table, int row, const QList<int> &columns);

// The paragraphs of a cell as the Word files hold them: a table nested in it is left out.
QList<QTextBlock> wordCellBlocks(const QTextTableCell &cell);

// The font family a fragment is written in: its own, else the document's.
QString wordFontFamily(const QTextCharFormat &format, const QFont &fallback);

// The cell's border on each side in twips (0: none), from the cell's own widths or the table's.
struct WordCellBorders {
    int top = 0, left = 0, bottom = 0, right = 0;
};
WordCellBorders wordCellBorders(const QTextTable &table, const QTextTableCellFormat &cell);

// A paragraph's alignment and left indent (in document pixels) as word processors know them.
enum class WordAlignment { Start, Center, End, Justify };
WordAlignment wordAlignment(const QTextBlockFormat &format);
double wordLeftIndent(const QTextBlockFormat &format);

// A picture of the document as a word processor's file embeds it: its pixels as PNG and its size
// in document pixels (the format's own, else the image's). No bytes when the document lacks it.
struct WordPicture {
    QByteArray png;
    QSize pixels;
    double width = 0, height = 0;
};
WordPicture wordPicture(const QTextDocument &document, const QTextImageFormat &format);

// The cell's shading, when it has one.
bool wordCellShading(const QTextTableCellFormat &cell, QColor *color);

// Each piece of a paragraph in order: a picture to onPicture, a run of text to onText.
template <typename Picture, typename Text>
void forEachWordRun(const QTextBlock &block, Picture onPicture, Text onText) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.isValid())
            continue;
        const QTextCharFormat format = fragment.charFormat();
        if (format.isImageFormat())
            onPicture(format.toImageFormat());
        else
            onText(fragment, format);
    }
}

} // namespace report::output
