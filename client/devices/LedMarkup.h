#pragma once
// The text files shared with the LED display program: page templates (".lbl" files in the
// template folder) and the page file the display program shows. Both are 8-bit text in code page
// 936 with CR LF line ends; positions and widths in them count bytes, so a Chinese character is
// two columns wide.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Blank lines around one title line of a template.
struct LedTitleBlock {
    int BlankBefore = 0;
    int Indent = 0; // leading blanks of the template's title text; 0: the title line was not seen
    int BlankAfter = 0;
};

struct ColTitleInfo {
    int BlankBefore = 0;
    int BlankAfter = 0;
    QString Text;
};

enum LedAlignment { LedCentred = 0, LedLeft = 1, LedRight = 2 };

struct LedColumnLayout {
    static constexpr int MaxColumns = 20;
    int Width[MaxColumns] = {}; // bytes, lead included
    int Lead[MaxColumns] = {};
    int Count = 0;
    int Alignment = LedCentred;
};

struct LedPageTemplate {
    LedTitleBlock MainTitleBlock;
    LedTitleBlock TitleBlock;
    LedTitleBlock SubTitleBlock;
    ColTitleInfo ColumnTitle;
    LedColumnLayout Columns;
};

// The lines of an 8-bit text file as the display program reads them: at most 199 bytes a read
// (a longer line comes as several), CR LF turned into LF, the LF kept at the end of the line.
QList<QByteArray> ReadLedLines(const QByteArray &bytes);
// A template's bytes in code page 936; a template saved as UTF-8 is converted first, so that its
// byte widths are those of the code page.
QByteArray LedTemplateBytes(const QByteArray &fileBytes);
// Reads a template's lines (the first three are its header) into a zeroed template.
LedPageTemplate ParseLedTemplate(const QList<QByteArray> &lines);

int CountLeadingBlanks(const QByteArray &text);
// Columns of a "<Content>" text: each column's lead blanks and width (lead plus its bytes).
void ParseColumns(const QByteArray &text, LedColumnLayout &layout);
// Splits at every separator and drops the empty pieces, so "a||b" gives two pieces.
QStringList SplitText(const QString &text, const QString &separator);

// Tags of a page file.
QString LedMoveTag(int line);
QString LedFontSizeTag(int size);
QString LedFontColourTag(int colour, int size);
inline constexpr char kLedBlankLineTag[] = "<-H>";
inline constexpr char kLedPlacedTag[] = "<-P>";
// "<-L>", "<-R>" or nothing for centred content.
QString LedAlignmentTag(int alignment);

// The page file's bytes: every line in code page 936, each one followed by CR LF.
QByteArray EncodeLedPage(const QStringList &lines);

// One page line as the preview reads it (tags looked for anywhere, first occurrence only).
struct LedPageLine {
    bool HasMove = false;
    int MoveLine = 0;
    int NoShrink = -1; // 1 "<L>", 0 "<A>", -1 neither
    bool Left = false;
    bool Right = false;
    bool Placed = false;
    bool BlankMark = false;
    bool HasFont = false;
    int Colour = -1;  // -1: the default colour
    int Size = -1;    // -1: the default size
    QString FontName; // empty: the default font
    QString Text;
};
LedPageLine ParseLedPageLine(const QByteArray &line);
