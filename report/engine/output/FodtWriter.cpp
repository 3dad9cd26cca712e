/*
 * Turns a list of QTextDocuments into one flat ODF text by walking their frames, tables and
 * paragraphs. FodtBuilder writes the content to m_body first; the styles and fonts met on the way
 * collect in m_styles and m_fonts, and build() joins them in front of the body at the end. Style
 * text passes through style(), which names equal properties once, and a second cache by Qt format
 * index spares building that text again. The current scale is shared state: useScale() sets it and
 * switches that cache, so it must run before anything is written at the new size. ParagraphText
 * escapes the characters of one paragraph and carries its blank handling across spans.
 */
#include "FodtWriter.h"

#include <QColor>
#include <QHash>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <map>

namespace report::output {

namespace {

// An inch is 96 pixels or 72 points, and 96 * 0.75 = 72.
constexpr double kPointsPerPixel = 0.75; // document lengths are 96-dpi pixels

// Two decimals with the trailing zeros cut: 10.5 gives "10.50" and then "10.5pt". The decimal
// point stops the loop, so 100 goes from "100.00" to "100." to "100pt" and keeps its own zeros.
QByteArray points(double value) {
    QByteArray text = QByteArray::number(value, 'f', 2);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text + "pt";
}

QByteArray twipsAsPoints(int twips) {
    // The division is done in double so that a width between two whole points keeps its fraction.
    return points(twips / double(kTwipsPerPoint));
}

// HexRgb gives "#rrggbb" without alpha, so a half transparent colour is written as the opaque one.
QByteArray colorText(const QColor &color) {
    return color.name(QColor::HexRgb).toLatin1();
}

// Escapes an attribute value.
QByteArray attribute(const QString &value) {
    QByteArray out;
    // Works on UTF-8 bytes: the bytes of a multi-byte character are all 0x80 or above, so none of
    // them can be mistaken for one of the escaped ASCII signs.
    for (const char c : value.toUtf8()) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            // Where char is signed, a byte such as 0xE9 is negative; without the cast it would
            // count as a control character and Chinese names would vanish. Tabs and line breaks
            // are below 0x20 and are dropped too.
            if (uchar(c) >= 0x20)
                out += c;
        }
    }
    return out;
}

// Paragraph text: white space is collapsed by the reader, so a blank after a blank (or at the
// start of the paragraph) is written as <text:s/>; tabs and line breaks are elements.
class ParagraphText {
public:
    // Keeps a reference to the output, so the caller may write its own tags to the same array
    // between two calls of append().
    explicit ParagraphText(QByteArray &out) : m_out(out) {}

    void append(const QString &text) {
        QString plain;
        // Ordinary characters wait in `plain`; they have to be written out before an element is,
        // or the element would overtake the text in front of it.
        const auto flush = [&] {
            if (!plain.isEmpty())
                m_out += plain.toUtf8();
            plain.clear();
        };
        for (const QChar ch : text) {
            const char16_t u = ch.unicode();
            if (u == u' ') {
                // Two blanks in "a  b" become "a <text:s/>b": the first is kept as a plain blank,
                // the second would be collapsed without its element.
                if (m_blankBefore) {
                    flush();
                    m_out += "<text:s/>";
                } else {
                    plain += ch;
                }
                m_blankBefore = true;
                continue;
            }
            m_blankBefore = false;
            switch (u) {
            case u'&':
                plain += QLatin1String("&amp;");
                break;
            case u'<':
                plain += QLatin1String("&lt;");
                break;
            case u'>':
                plain += QLatin1String("&gt;");
                break;
            case u'\t':
                flush();
                m_out += "<text:tab/>";
                break;
            case u'\n':
            case QChar::LineSeparator:
            case QChar::ParagraphSeparator:
                flush();
                m_out += "<text:line-break/>";
                // A blank that follows a line break is treated like one at the start of the
                // paragraph and gets its element.
                m_blankBefore = true;
                break;
            // The halves of a surrogate pair come through here one at a time. They stay side by
            // side in `plain`, and toUtf8() joins them when it is flushed.
            default:
                // Control characters and the picture placeholder have no place in the text.
                if (u >= 0x20 && u != QChar::ObjectReplacementCharacter && u != 0xFFFE &&
                    u != 0xFFFF)
                    plain += ch;
            }
        }
        // Nothing stays buffered after a call, which lets callers close a span right after
        // append().
        flush();
    }

private:
    QByteArray &m_out;
    // Lasts from one append() to the next: when a span ends in a blank and the next one starts
    // with a blank, the second is written as an element. One object must therefore serve the whole
    // paragraph, and a new paragraph needs a new object.
    bool m_blankBefore = true;
};

// Good for one build(): the body, the styles, the counters and the font list are not reset, so a
// second call would add to the first one's text.
class FodtBuilder {
public:
    explicit FodtBuilder(const WordPageSetup &setup) : m_setup(setup) {}

    // Null documents are passed over. With no document left the result is still a complete text,
    // with page set-up and an empty body, and its cell count is 0.
    FodtDocument build(const QList<const QTextDocument *> &documents) {
        fontName(m_setup.headerFont); // the default font, as the RTF's font 0
        for (const QTextDocument *doc : documents) {
            if (!doc)
                continue;
            m_defaultFont = doc->defaultFont();
            m_document = doc;
            // The cache is keyed by format index, and an index means something else in the next
            // document. m_styleNames stays, as its keys are the properties themselves, so
            // documents share equal styles.
            m_formatStyles.clear();
            // Clearing the cache left m_current pointing at a removed entry; this points it at a
            // new one before any style is asked for.
            useScale(1);
            // The column plan lives for one turn of the loop. writeTable() reaches it through
            // m_columns, which is reset below before the plan is destroyed.
            const WordColumns columns(*doc, m_setup.bodyWidth(), m_setup.orientation);
            m_columns = &columns;
            writeFrame(doc->rootFrame());
            m_columns = nullptr;
        }
        QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<office:document"
                         " xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
                         " xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\""
                         " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\""
                         " xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\""
                         " xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\""
                         " xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\""
                         " xmlns:xlink=\"http://www.w3.org/1999/xlink\""
                         " xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\""
                         " office:version=\"1.3\""
                         " office:mimetype=\"application/vnd.oasis.opendocument.text\">\n";
        // Built ahead of its place in the text: the header and footer styles land in m_styles,
        // which is copied out before the master page is.
        const QByteArray masterPage = this->masterPage(); // registers the styles it uses
        // The operands of + may be evaluated in either order. defaultStyles() asks for no font but
        // the header font, registered at the start of build(), so the list fontFaces() reads is
        // already whole.
        out += fontFaces() + defaultStyles();
        out += "<office:automatic-styles>\n" + pageLayout() + m_styles +
               "</office:automatic-styles>\n";
        out += masterPage;
        out += "<office:body><office:text>\n" + m_body + "</office:text></office:body>\n";
        out += "</office:document>\n";
        return {out, m_cells};
    }

private:
    // ---- styles --------------------------------------------------------------------------------

    QByteArray fontName(const QString &family) {
        // The list keeps the order of first use. The name goes back escaped, in the same form
        // fontFaces() declares it, so that the reference matches.
        if (!m_fonts.contains(family))
            m_fonts << family;
        return attribute(family);
    }

    // A style of `family` with these properties, written once; its name.
    QByteArray style(const QByteArray &family, const QByteArray &properties, char prefix) {
        // The prefix is not part of the key: equal paragraph properties asked for once with 'P'
        // and once with 'H' share the style that was made first.
        const QByteArray key = family + properties;
        if (const auto it = m_styleNames.constFind(key); it != m_styleNames.constEnd())
            return it.value();
        // The number counts the styles of all families together, as in P1, T2, C3, so two names
        // never meet even under one prefix.
        const QByteArray name = prefix + QByteArray::number(m_styleNames.size() + 1);
        m_styleNames.insert(key, name);
        m_styles += "<style:style style:name=\"" + name + "\" style:family=\"" + family + '"';
        // The parent is declared in defaultStyles(), and the names must agree.
        if (family == "paragraph")
            m_styles += " style:parent-style-name=\"Standard\"";
        m_styles += '>' + properties + "</style:style>\n";
        return name;
    }

    // Text properties for western, Asian and complex script alike.
    QByteArray textProperties(const QString &family, double size, bool bold) {
        // The element is returned without its closing "/>", so that callers can add attributes;
        // whoever uses it last has to close it.
        const QByteArray font = fontName(family);
        const QByteArray pt = points(size);
        QByteArray out = "<style:text-properties style:font-name=\"" + font +
                         "\" style:font-name-asian=\"" + font + "\" style:font-name-complex=\"" +
                         font + "\" fo:font-size=\"" + pt + "\" style:font-size-asian=\"" + pt +
                         "\" style:font-size-complex=\"" + pt + '"';
        const QByteArray weight = bold ? "bold" : "normal";
        out += " fo:font-weight=\"" + weight + "\" style:font-weight-asian=\"" + weight +
               "\" style:font-weight-complex=\"" + weight + '"';
        return out;
    }

    QByteArray textStyle(const QTextCharFormat &format) {
        return style("text", textPropertiesOf(format) + "/>", 'T');
    }

    // The <style:text-properties of a format, open for more attributes.
    QByteArray textPropertiesOf(const QTextCharFormat &format) {
        // fontPointSize() is 0 when the format sets no size, and pointSizeF() is -1 for a font
        // sized in pixels; 10.5 steps in when both fail.
        const double size = format.fontPointSize() > 0       ? format.fontPointSize()
                            : m_defaultFont.pointSizeF() > 0 ? m_defaultFont.pointSizeF()
                                                             : 10.5;
        // The scale is applied to the size here, which is why styles cannot be shared between
        // scales by format index. A weight of 600 (DemiBold) or more is written as bold, 500 as
        // normal.
        QByteArray properties =
            textProperties(wordFontFamily(format, m_defaultFont), wordFontPoints(size, m_scale),
                           format.fontWeight() >= QFont::DemiBold);
        if (format.fontItalic())
            properties += " fo:font-style=\"italic\" style:font-style-asian=\"italic\""
                          " style:font-style-complex=\"italic\"";
        if (format.fontUnderline())
            properties +=
                " style:text-underline-style=\"solid\" style:text-underline-width=\"auto\""
                " style:text-underline-color=\"font-color\"";
        if (format.fontStrikeOut())
            properties += " style:text-line-through-style=\"solid\"";
        // A format without a foreground still returns a brush, and its colour is black; the test
        // leaves such text to the default colour.
        if (format.hasProperty(QTextFormat::ForegroundBrush))
            properties += " fo:color=\"" + colorText(format.foreground().color()) + '"';
        // A brush of style NoBrush also has a colour, black by default, which would be painted
        // behind the text without the second test.
        if (format.hasProperty(QTextFormat::BackgroundBrush) &&
            format.background().style() != Qt::NoBrush)
            properties += " fo:background-color=\"" + colorText(format.background().color()) + '"';
        return properties;
    }

    // An empty paragraph is as high as its own character format's line: `text` holds those
    // properties, which the paragraph's style then carries.
    QByteArray paragraphStyle(const QTextBlockFormat &format, const QByteArray &text = {}) {
        // The value of wordAlignment() is the index, so the order of these four entries must
        // follow that enumeration.
        static const char *const aligns[] = {"start", "center", "end", "justify"};
        QByteArray properties = QByteArray("<style:paragraph-properties fo:text-align=\"") +
                                aligns[int(wordAlignment(format))] + '"';
        // The indent is in pixels and shrinks with the text: 40 pixels are 30pt at scale 1 and
        // 15pt at scale 0.5.
        if (const double indent = wordLeftIndent(format); indent > 0)
            properties += " fo:margin-left=\"" + points(indent * kPointsPerPixel * m_scale) + '"';
        // Other kinds of line height write nothing. The percentage loses its fraction: 115.5
        // becomes "115%".
        if (format.lineHeightType() == QTextBlockFormat::ProportionalHeight &&
            format.lineHeight() > 0)
            properties +=
                " fo:line-height=\"" + QByteArray::number(int(format.lineHeight())) + "%\"";
        if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            properties += " fo:break-before=\"page\"";
        // Closes both elements: the paragraph properties, and the text properties when there are
        // some, which arrived open from textPropertiesOf().
        return style("paragraph", properties + "/>" + (text.isEmpty() ? text : text + "/>"), 'P');
    }

    QByteArray cellStyle(const QTextTable &table, const QTextTableCellFormat &format) {
        const WordCellBorders borders = wordCellBorders(table, format);
        // A side without width is written as "none" instead of being left out, so the style states
        // all four sides.
        const auto side = [](const char *name, const WordBorder &border) {
            return QByteArray(" fo:border-") + name + "=\"" +
                   (border.twips > 0
                        ? twipsAsPoints(border.twips) + " solid " + colorText(border.color)
                        : QByteArray("none")) +
                   '"';
        };
        // The text as far from the cell's sides as the pages set it, which give the columns
        // the room of their words and this.
        const QByteArray padding =
            points(qMax(0.0, table.format().cellPadding()) * kPointsPerPixel * m_scale);
        // Room is left at the sides alone: a table padding of 4 pixels gives "3pt" left and right
        // at scale 1. Negative padding was raised to 0 above.
        QByteArray properties = "<style:table-cell-properties style:vertical-align=\"middle\""
                                " fo:padding-top=\"0pt\" fo:padding-bottom=\"0pt\""
                                " fo:padding-left=\"" +
                                padding + "\" fo:padding-right=\"" + padding + '"';
        properties += side("top", borders.top) + side("left", borders.left) +
                      side("bottom", borders.bottom) + side("right", borders.right);
        // `shading` holds a colour to use when the call returns true; otherwise the cell gets no
        // background attribute.
        if (QColor shading; wordCellShading(format, &shading))
            properties += " fo:background-color=\"" + colorText(shading) + '"';
        return style("table-cell", properties + "/>", 'C');
    }

    QByteArray fontFaces() const {
        QByteArray out = "<office:font-face-decls>\n";
        // The family value is put in apostrophes before attribute() runs, so they appear as &apos;
        // in the text.
        for (const QString &family : m_fonts)
            out += "<style:font-face style:name=\"" + attribute(family) + "\" svg:font-family=\"" +
                   attribute(u'\'' + wordFontNames(family) + u'\'') + "\"/>\n";
        return out + "</office:font-face-decls>\n";
    }

    QByteArray defaultStyles() {
        // As the RTF's plain paragraph: no spacing, the default font at 12 points. The text is in
        // the report's language: taking Chinese text for English, the office program broke an
        // identity number ending in "X" before its "X" in a cell that holds it whole. No space is
        // put between Chinese and Latin text or digits: the pages show "男子100米" as it stands,
        // where the word processor would show and measure "男子 100 米".
        const QByteArray western = m_setup.english ? "fo:language=\"en\" fo:country=\"US\""
                                                   : "fo:language=\"zh\" fo:country=\"CN\"";
        // textProperties() leaves its element open, which lets the language attributes follow. The
        // report's language changes the western pair, while the Asian pair stays Chinese.
        // "Standard" is empty and so passes these defaults on.
        return "<office:styles>\n<style:default-style style:family=\"paragraph\">"
               "<style:paragraph-properties fo:margin-top=\"0pt\" fo:margin-bottom=\"0pt\""
               " style:text-autospace=\"none\"/>" +
               textProperties(m_setup.headerFont, 12, false) + ' ' + western +
               " style:language-asian=\"zh\" style:country-asian=\"CN\""
               "/></style:default-style>\n"
               "<style:style style:name=\"Standard\" style:family=\"paragraph\""
               " style:class=\"text\"/>\n</office:styles>\n";
    }

    // With a header and footer, the page's margins are their distances from the edge, and the
    // header and footer areas reach to the body's margins.
    QByteArray pageLayout() const {
        // Page size is in twips here, margins in points. With a top margin of 72 and a header
        // distance of 36, the page margin is 36pt and the header at least 36pt high, so the body
        // starts at 72pt, as it does without a header.
        const WordPageSetup &s = m_setup;
        const bool decorated = s.headerAndFooter;
        QByteArray out =
            "<style:page-layout style:name=\"Page\">"
            "<style:page-layout-properties fo:page-width=\"" +
            twipsAsPoints(s.pageWidth()) + "\" fo:page-height=\"" + twipsAsPoints(s.pageHeight()) +
            "\" style:print-orientation=\"" + (s.landscape() ? "landscape" : "portrait") +
            "\" fo:margin-top=\"" + points(decorated ? s.headerDistance : s.topMargin) +
            "\" fo:margin-bottom=\"" + points(decorated ? s.footerDistance : s.bottomMargin) +
            "\" fo:margin-left=\"" + points(s.leftMargin) + "\" fo:margin-right=\"" +
            points(s.rightMargin) + "\"/>";
        if (decorated)
            out += "<style:header-style><style:header-footer-properties fo:min-height=\"" +
                   points(s.topMargin - s.headerDistance) +
                   "\" fo:margin-bottom=\"0pt\" style:dynamic-spacing=\"true\"/>"
                   "</style:header-style><style:footer-style>"
                   "<style:header-footer-properties fo:min-height=\"" +
                   points(s.bottomMargin - s.footerDistance) +
                   "\" fo:margin-top=\"0pt\" style:dynamic-spacing=\"true\"/></style:footer-style>";
        return out + "</style:page-layout>\n";
    }

    // The text properties sit in the paragraph style, so header and footer text needs no span
    // unless it differs from its paragraph.
    QByteArray decorationStyle(const char *align, double size, bool bold, char prefix) {
        return style("paragraph",
                     QByteArray("<style:paragraph-properties fo:text-align=\"") + align + "\"/>" +
                         textProperties(m_setup.headerFont, size, bold) + "/>",
                     prefix);
    }

    QByteArray decorationSpan(double size, bool bold) {
        return style("text", textProperties(m_setup.headerFont, size, bold) + "/>", 'T');
    }

    QByteArray masterPage() {
        // The layout name has to equal the one in pageLayout(). Without header and footer the
        // master page is still written, empty, since it is what ties the pages to their layout.
        QByteArray out = "<office:master-styles><style:master-page style:name=\"Standard\""
                         " style:page-layout-name=\"Page\">";
        if (m_setup.headerAndFooter) {
            out += "<style:header><text:p text:style-name=\"" +
                   decorationStyle("end", 10, false, 'H') + "\">";
            ParagraphText(out).append(m_setup.headerTitle);
            out += "</text:p></style:header><style:footer>";
            if (!m_setup.footerNote.isEmpty()) {
                out += "<text:p text:style-name=\"" + decorationStyle("start", 8, false, 'H') +
                       "\"><text:span text:style-name=\"" + decorationSpan(9, true) + "\">";
                // One object writes the bold 9-point label and the 8-point note after the closed
                // span, so a blank that starts the note is not taken for the start of the
                // paragraph.
                ParagraphText note(out);
                note.append(QStringLiteral("注释："));
                out += "</text:span>";
                note.append(m_setup.footerNote);
                out += "</text:p>";
            }
            out += "<text:p text:style-name=\"" + decorationStyle("center", 9, false, 'H') + "\">";
            ParagraphText(out).append(m_setup.footerLabel);
            // The figures inside the two fields are placeholders; the reading program puts in the
            // page number and the page count.
            out += "<text:tab/><text:tab/><text:tab/><text:tab/>"
                   "<text:page-number text:select-page=\"current\">1</text:page-number>/"
                   "<text:page-count>1</text:page-count></text:p></style:footer>";
        }
        return out + "</style:master-page></office:master-styles>\n";
    }

    // The style made by `make` for the key's formats, made once: a long table repeats a handful
    // of formats in every cell.
    template <typename Make>
    static QByteArray cached(QHash<quint64, QByteArray> &styles, int first, int second, Make make) {
        // Two indexes in one number: first 3 and second 5 give 3 << 32 | 5. Going through quint32
        // keeps a negative second value from spreading its sign bits over the upper half.
        const quint64 key = quint64(quint32(first)) << 32 | quint32(second);
        if (const auto it = styles.constFind(key); it != styles.constEnd())
            return it.value();
        return *styles.insert(key, make());
    }
    // The style of the document's format `index` (with a cell's, its table's format `outer`).
    template <typename Make> QByteArray styleOfFormat(int index, int outer, Make make) {
        // Formats without an outer one come in with -1 and take 0 in the upper half; table format
        // 2 takes 3. Qt numbers a document's formats in one list, so paragraph and text styles can
        // share this hash without meeting.
        return cached(m_current->ofFormat, outer + 1, index, make);
    }
    template <typename Make> QByteArray styleOfFormat(int index, Make make) {
        return styleOfFormat(index, -1, make);
    }
    // The style of an empty paragraph, by its block format and its character format.
    QByteArray styleOfEmpty(const QTextBlock &block) {
        // Both indexes are needed: two empty paragraphs of the same block format but different
        // font sizes differ in height and need two styles.
        return cached(m_current->ofEmpty, block.blockFormatIndex(), block.charFormatIndex(), [&] {
            return paragraphStyle(block.blockFormat(), textPropertiesOf(block.charFormat()));
        });
    }

    // The text from here on drawn at `scale`, with styles of its own.
    void useScale(double scale) {
        m_scale = scale;
        // Creates the entry on first use. The pointer stays valid when other scales are added,
        // because a std::map does not move its elements; a QHash could.
        m_current = &m_formatStyles[scale];
    }

    // ---- body ----------------------------------------------------------------------------------

    void writeFrame(QTextFrame *frame) {
        for (auto it = frame->begin(); !it.atEnd(); ++it) {
            // currentFrame() is null where the iterator stands at a paragraph. A table is a frame
            // too, so it is tested for first; other child frames are dissolved into the
            // surrounding text.
            if (QTextFrame *child = it.currentFrame()) {
                if (auto *table = qobject_cast<QTextTable *>(child))
                    writeTable(*table);
                else
                    writeFrame(child);
            } else if (!wordLeavesOut(frame, it)) {
                writeBlock(it.currentBlock());
                // Counted here and not in writeBlock(), which also writes the paragraphs of cells;
                // writeRow() counts those by cell.
                ++m_cells;
            }
        }
    }

    void writeBlock(const QTextBlock &block) {
        // length() includes the paragraph separator, so 1 means empty. With no span to carry the
        // font, such a paragraph takes it from its own style.
        const QByteArray paragraph =
            block.length() > 1 ? styleOfFormat(block.blockFormatIndex(),
                                               [&] { return paragraphStyle(block.blockFormat()); })
                               : styleOfEmpty(block);
        m_body += "<text:p text:style-name=\"" + paragraph + "\">";
        ParagraphText text(m_body);
        // The callbacks write to m_body directly and `text` writes to it by reference, so runs and
        // pictures keep their order.
        forEachWordRun(
            block, [&](const QTextImageFormat &picture) { writeImage(picture); },
            [&](const QTextFragment &fragment, const QTextCharFormat &format) {
                // The style is cached under the fragment's format index though it is made from
                // `format`, so within one scale equal indexes must come with equal formats.
                m_body +=
                    "<text:span text:style-name=\"" +
                    styleOfFormat(fragment.charFormatIndex(), [&] { return textStyle(format); }) +
                    "\">";
                text.append(fragment.text());
                m_body += "</text:span>";
            });
        m_body += "</text:p>\n";
    }

    void writeImage(const QTextImageFormat &format) {
        // A picture without PNG data is left out and uses up no number; its paragraph stays.
        const WordPicture picture = wordPicture(*m_document, format);
        if (picture.png.isEmpty())
            return;
        // Anchored as a character, the picture keeps its place in the line. 200 pixels of width
        // are 150pt at scale 1.
        m_body += "<draw:frame draw:name=\"Picture" + QByteArray::number(++m_pictures) +
                  "\" text:anchor-type=\"as-char\" svg:width=\"" +
                  points(picture.width * kPointsPerPixel * m_scale) + "\" svg:height=\"" +
                  points(picture.height * kPointsPerPixel * m_scale) +
                  "\" draw:z-index=\"0\"><draw:image><office:binary-data>" +
                  picture.png.toBase64() + "</office:binary-data></draw:image></draw:frame>";
    }

    void writeTable(const QTextTable &table) {
        const std::vector<WordTablePart> parts = m_columns->partsOf(table);
        for (size_t i = 0; i < parts.size(); ++i) {
            // A paragraph between the parts keeps them two tables; each part on a page of its own.
            if (i > 0)
                m_body += "<text:p text:style-name=\"" +
                          style("paragraph",
                                "<style:paragraph-properties fo:break-before=\"page\"/>"
                                "<style:text-properties fo:font-size=\"1pt\""
                                " style:font-size-asian=\"1pt\"/>",
                                'P') +
                          "\"/>\n";
            useScale(parts[i].scale);
            writeTablePart(table, parts[i]);
            // Back to full size, so that the paragraphs after the table are not drawn at the last
            // part's scale.
            useScale(1);
        }
    }

    // The start of a table piece: its style and its columns.
    QByteArray tableStart(const WordTablePart &part) {
        // The edges are the right sides of the columns counted from the table's left, so the last
        // one is the whole width. A part must have at least one column.
        const QByteArray tableStyle =
            style("table",
                  "<style:table-properties style:width=\"" + twipsAsPoints(part.edges.last()) +
                      "\" table:align=\"left\"/>",
                  'S');
        QByteArray out = "<table:table table:name=\"Table" + QByteArray::number(++m_tables) +
                         "\" table:style-name=\"" + tableStyle + "\">\n";
        int left = 0;
        // The difference between neighbouring edges is the column's width: edges 1000, 2500 and
        // 4000 give 1000, 1500 and 1500 twips.
        for (int edge : part.edges) {
            out += "<table:table-column table:style-name=\"" +
                   style("table-column",
                         "<style:table-column-properties style:column-width=\"" +
                             twipsAsPoints(edge - left) + "\"/>",
                         'K') +
                   "\"/>";
            left = edge;
        }
        return out + '\n';
    }

    // A piece may end before row `row` when no merged cell runs from the row above into it.
    static bool freshRow(const QTextTable &table, int row, const QList<int> &columns) {
        // cellAt() returns the merged cell that covers a position, and row() its first row. With a
        // cell over rows 49 to 51, rows 50 and 51 report 49 and refuse the cut; row 52 is the next
        // one that can take it.
        for (int c : columns)
            if (table.cellAt(row, c).row() != row)
                return false;
        return true;
    }

    void writeTablePart(const QTextTable &table, const WordTablePart &part) {
        // A header count above the number of rows would leave the header element unclosed, as
        // neither closing place below would be reached.
        const int headerRows = qMin(table.format().headerRowCount(), table.rows());
        // Kept for reuse, so that all pieces of the part open with the same columns and style and
        // read as one table.
        const QByteArray start = tableStart(part);
        m_body += start;
        if (headerRows > 0)
            m_body += "<table:table-header-rows>\n";
        const WordRowKeeps keeps(table, part, m_setup, m_defaultFont);
        int piece = 0;
        for (int r = 0; r < table.rows(); ++r) {
            // Must come before the cut: when a piece ends right after a long header, the header
            // element has to close inside its table.
            if (r == headerRows && headerRows > 0)
                m_body += "</table:table-header-rows>\n";
            // Header rows count towards the piece but are not divided. 120 rows without merges
            // give rows 0 to 49, 50 to 99 and 100 to 119; a header of 60 rows moves the first cut
            // to row 60.
            if (piece >= FodtWriter::kRowsPerPiece && r >= headerRows &&
                freshRow(table, r, part.columns)) {
                m_body += "</table:table>\n" + start;
                piece = 0;
            }
            writeRow(table, r, part.columns, keeps.keptWhole(r));
            ++piece;
        }
        // In a table made of header rows alone the loop ends before r reaches headerRows, so the
        // element is closed here.
        if (headerRows == table.rows() && headerRows > 0)
            m_body += "</table:table-header-rows>\n";
        m_body += "</table:table>\n";
    }

    void writeRow(const QTextTable &table, int row, const QList<int> &columns, bool keptWhole) {
        // A row that a page holds moves to the next page whole, as on the report's pages.
        m_body += "<table:table-row table:style-name=\"" +
                  style("table-row",
                        QByteArray("<style:table-row-properties fo:keep-together=\"") +
                            (keptWhole ? "always" : "auto") + "\"/>",
                        'R') +
                  "\">";
        for (const WordRowCell &rowCell : wordRowCells(table, row, columns)) {
            // `end` lies one past the last position: first 2 and end 5 span 3, written as one cell
            // and two covered ones.
            const int span = rowCell.end - rowCell.first;
            m_cells += span;
            if (rowCell.continued()) {
                // Positions under a merge from a row above still need their covered cells, or the
                // cells after them would slide to the left.
                for (int i = 0; i < span; ++i)
                    m_body += "<table:covered-table-cell/>";
                continue;
            }
            // A cell's borders default to its table's.
            const QByteArray style =
                styleOfFormat(rowCell.cell.tableCellFormatIndex(), table.formatIndex(), [&] {
                    return cellStyle(table, rowCell.cell.format().toTableCellFormat());
                });
            m_body += "<table:table-cell table:style-name=\"" + style + '"';
            if (span > 1)
                m_body += " table:number-columns-spanned=\"" + QByteArray::number(span) + '"';
            // The rows below write the covered cells for this merge. freshRow() lets no piece end
            // inside it, so the span does not reach past its table.
            if (rowCell.startsMerge())
                m_body += " table:number-rows-spanned=\"" +
                          QByteArray::number(rowCell.cell.rowSpan()) + '"';
            m_body += '>';
            writeCell(rowCell.cell);
            m_body += "</table:table-cell>";
            for (int i = 1; i < span; ++i)
                m_body += "<table:covered-table-cell/>";
        }
        m_body += "</table:table-row>\n";
    }

    void writeCell(const QTextTableCell &cell) {
        const QList<QTextBlock> blocks = wordCellBlocks(cell);
        // A cell without blocks still gets a paragraph, as empty cells are expected to hold one.
        if (blocks.isEmpty())
            m_body += "<text:p/>";
        for (const QTextBlock &block : blocks)
            writeBlock(block);
    }

    // Borrowed, not copied: the page set-up must outlive the builder.
    const WordPageSetup &m_setup;
    const QTextDocument *m_document = nullptr;
    const WordColumns *m_columns = nullptr; // of the document being written
    QFont m_defaultFont;
    QStringList m_fonts;
    QHash<QByteArray, QByteArray> m_styleNames;
    // The styles of the document's formats, and of its empty paragraphs, at each scale of its text.
    struct FormatStyles {
        // Two hashes because their keys could be equal: an empty paragraph of block format 3 and
        // character format 5, and cell format 5 in table format 2, both give 3 << 32 | 5.
        QHash<quint64, QByteArray> ofFormat, ofEmpty;
    };
    std::map<double, FormatStyles> m_formatStyles; // of the document being written
    FormatStyles *m_current = nullptr;
    double m_scale = 1;
    QByteArray m_styles;
    QByteArray m_body;
    // Grows by a row cell's span, covered positions included, and by one for a paragraph outside
    // tables.
    qint64 m_cells = 0;
    int m_tables = 0;
    int m_pictures = 0;
};

} // namespace

FodtDocument FodtWriter::write(const QList<const QTextDocument *> &documents,
                               const WordPageSetup &setup) {
    // A fresh builder for each call, so no styles, numbers or text carry over between two writes.
    return FodtBuilder(setup).build(documents);
}

} // namespace report::output
