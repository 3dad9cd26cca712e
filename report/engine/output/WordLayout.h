#pragma once
// The page and the tables of a report document as a word processor's file holds them, shared by
// our RTF and the flat ODF of the Word save: the page set-up, each table column's width and, for a
// table wider than a Word table holds, the parts of whole columns it is written in, each repeating
// the table's leading columns as the PDF's parts do. Lengths are in twips, as Word counts them.

#include "WideTables.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QList>
#include <QSize>
#include <QString>
#include <QTextBlock>
#include <QTextFormat>
#include <QTextFrame>
#include <QTextTable>

#include <unordered_map>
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
    // The language of the report's text, which the word processor lays it out and breaks its
    // lines by: Chinese, or English for the English papers.
    bool english = false;

    bool landscape() const { return orientation != 0; }
    int pageWidth() const { return landscape() ? kA4Height : kA4Width; }
    int pageHeight() const { return landscape() ? kA4Width : kA4Height; }
    int bodyWidth() const { return pageWidth() - (leftMargin + rightMargin) * kTwipsPerPoint; }
};

struct WordTablePart {
    QList<int> columns; // the table's columns in this part, in their order
    QList<int> edges;   // the right edge of each, from the part's left edge
    double scale = 1;   // of the text, its paddings and pictures: below 1 where drawn smaller
};

// The columns of a document's tables as the Word files write them: in the parts and as wide as
// the pages lay them out (ReportPaginator::pageTables), their text as much smaller as the pages
// draw it, so that a number, a code or a date that a PDF line holds whole stands whole in Word
// too; where the pages keep a table's columns, as its format gives them.
class WordColumns {
public:
    // For a body of `bodyWidth` twips on pages of this orientation.
    WordColumns(const QTextDocument &document, int bodyWidth, int orientation);
    // The parts a table is written in: one with all its columns where the pages keep the table
    // whole and a Word table holds them.
    std::vector<WordTablePart> partsOf(const QTextTable &table) const;

private:
    int m_bodyWidth;
    double m_narrower = 1; // the body against the PDF's, whose tables the Word tables show
    double m_scale = 1;    // of the tables the pages draw smaller
    std::unordered_map<const QTextTable *, PageTable> m_pages;
};

// Which rows of a table part the Word files mark to be kept whole on a page: those that a page
// holds below the table's heading rows, which move to the next page whole where they would not
// fit at a page's end. A row taller than that starts on the page where it stands and goes on over
// the next ones, as on the report's pages: marked, the word processor moved it to the next page
// first and left a page with nothing of it. Its height is that of its text in the fonts and
// column widths of the Word file.
class WordRowKeeps {
public:
    WordRowKeeps(const QTextTable &table, const WordTablePart &part, const WordPageSetup &setup,
                 const QFont &defaultFont);
    bool keptWhole(int row) const;

private:
    double rowHeight(int row) const; // in twips
    double cellHeight(const QTextTableCell &cell, double width) const;

    const QTextTable &m_table;
    const WordTablePart &m_part;
    QFont m_default;
    double m_room = 0; // of a page's body below the heading rows, in twips
};

// A font size of `points` drawn at `scale`, as a Word file stores it: in half points, a scaled
// one rounded down so that its text stays within the room it was measured for.
double wordFontPoints(double points, double scale);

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

// Whether the paragraph at `at` in `frame` is left out of the Word files: an empty paragraph just
// before or after a table takes no room on the pages, but between two tables it keeps them two.
bool wordLeavesOut(QTextFrame *frame, QTextFrame::iterator at);

// The paragraphs of a cell as the Word files hold them: a table nested in it is left out.
QList<QTextBlock> wordCellBlocks(const QTextTableCell &cell);

// The font family a fragment is written in: its own, else the document's.
QString wordFontFamily(const QTextCharFormat &format, const QFont &fallback);

// The cell's border on each side as the document draws it: its width in twips (0: none) and its
// colour. A side in white, or of no style, is drawn as none: the report's borderless tables draw
// their cells' grid in white on the white page.
struct WordBorder {
    int twips = 0;
    QColor color;
};
struct WordCellBorders {
    WordBorder top, left, bottom, right;
};
WordCellBorders wordCellBorders(const QTextTable &table, const QTextTableCellFormat &cell);

// The family names a Word file gives a font: where the pages draw `family` with another face (the
// report's Windows fonts are not installed here), that face first and `family` after it, as
// word processors take a list of names; else `family`. The office program then lays the text out
// in the face the PDF shows, and a word processor without that face shows `family`.
QString wordFontNames(const QString &family);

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
