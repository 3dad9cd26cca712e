// Style-number layer of the report documents.
//
// Every report operation names its text and paragraph styles by number; the numbers are part of
// the library's interface (generators pass them as plain ints, exports read them back). A
// ReportStyleSheet holds the standard styles 0..36 (text) and 0..5 (paragraph) and the styles that
// editing appends after them. Formats produced by the sheet carry their number in a user
// property, so a writer of RTF, HTML or our own format can ask any fragment or block of a
// QTextDocument which style it uses:
//
//     int textNo = ReportStyleSheet::textStyleNumber(fragment.charFormat());   // -1: none
//     int paraNo = ReportStyleSheet::paraStyleNumber(block.blockFormat());     // -1: none
//     const ReportStyleSheet *sheet = ReportStyleSheet::of(document);          // may be null
//     const ReportTextStyle &ts = sheet->textStyle(textNo);
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QTextFormat>

class QTextDocument;
class QFont;

namespace ReportFormat {
// User properties set on the formats of report documents.
enum Property : int {
    TextStyleNo = QTextFormat::UserProperty + 0x5200, // int, QTextCharFormat: text style number
    ParaStyleNo,  // int, QTextBlockFormat: paragraph style number
    ItemName,     // QString, QTextImageFormat: "photo" for photos
    LinkId,       // int, QTextCharFormat of a drill-down link
    ColumnWidths, // QVariantList of int, QTextTableFormat: the report's column widths (0: free)
    // QVariantList {record id, first, count, columns, left out}, QTextTableFormat of a query
    // table: its data rows as the frame recorded them for the workbook (`count` texts of the
    // recorded cells of that record from `first`, `columns` to a row), without its first
    // `left out` columns (the row numbers) that the workbook leaves out
    RecordedCells,
};
} // namespace ReportFormat

struct ReportTextStyle {
    QString name;
    QString fontName; // the family as the report names it ("宋体", "Arial" ...)
    int size = 11;    // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    QColor color = Qt::black;
    QColor backColor; // invalid: transparent
    bool isLink = false;
    bool standard = true; // false for styles appended at run time

    // Equal in every font property; name and the standard mark do not count.
    bool sameLook(const ReportTextStyle &o) const;
    QFont font() const; // with Linux fallbacks for the Chinese and Arial families
};

struct ReportParaStyle {
    QString name;
    Qt::Alignment alignment = Qt::AlignLeft; // AlignLeft, AlignRight, AlignHCenter or AlignJustify
    int lineSpacingPercent = 100;
    int leftIndent = 0;
    bool standard = true;

    bool sameLook(const ReportParaStyle &o) const;
};

// What the editing toolbar tells a text-style conversion (codes 1..8).
struct TextConversionInput {
    bool boldDown = false;
    bool italicDown = false;
    bool underlineDown = false;
    QString chosenFontName;
    int chosenFontSize = 10;
    ReportTextStyle dialogFont; // all font properties chosen in the font dialog
    QColor dialogColor = Qt::black;
};

// What the editing toolbar tells a paragraph-style conversion (codes 1..3).
struct ParaConversionInput {
    Qt::Alignment alignment = Qt::AlignLeft; // of the alignment button that is down
};

class ReportStyleSheet {
public:
    static constexpr int StandardTextStyles = 37;
    static constexpr int StandardParaStyles = 6;

    ReportStyleSheet(); // the standard styles

    int textStyleCount() const { return int(m_text.size()); }
    int paraStyleCount() const { return int(m_para.size()); }
    // An unknown number answers style 0, so a stray number never breaks a document.
    const ReportTextStyle &textStyle(int n) const;
    const ReportParaStyle &paraStyle(int n) const;

    // The number of an existing style with the same look, or of the style appended for it.
    int findOrAddTextStyle(const ReportTextStyle &style);
    int findOrAddParaStyle(const ReportParaStyle &style, int searchFrom = 0);
    // Appends without looking for an equal one: a stored sheet is read back number for number.
    int appendTextStyle(const ReportTextStyle &style);
    int appendParaStyle(const ReportParaStyle &style);

    // Style conversions of the editing toolbar: the number of the converted style.
    int convertTextStyle(int current, int code, const TextConversionInput &in);
    int convertParaStyle(int current, int code, const ParaConversionInput &in);

    QTextCharFormat charFormat(int textStyle) const;
    QTextBlockFormat blockFormat(int paraStyle) const;

    static int textStyleNumber(const QTextFormat &format); // -1 when the format has none
    static int paraStyleNumber(const QTextFormat &format); // -1 when the format has none

    // Binds the sheet to a document so that exports find it; the sheet must outlive the binding.
    void attachTo(QTextDocument *document) const;
    static const ReportStyleSheet *of(const QTextDocument *document);

    // Paragraph style of a column alignment (0 left, 1 right, 2 centre): 0, 2 or 1.
    static int alignParagraph(int columnAlign) {
        return columnAlign == 1 ? 2 : columnAlign == 2 ? 1 : 0;
    }

private:
    QList<ReportTextStyle> m_text;
    QList<ReportParaStyle> m_para;
    // Styles never change once made (conversions append), so their formats are built once.
    mutable QList<QTextCharFormat> m_charFormats;
    mutable QList<QTextBlockFormat> m_blockFormats;
};
