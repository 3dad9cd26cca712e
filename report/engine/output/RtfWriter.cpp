/*
 * Turns text documents into one RTF byte string by walking the frames of each document and writing
 * paragraphs, character runs, pictures and table rows as control words. The body is gathered
 * first, and on the way every font and colour it uses gets a number; the tables listing them are
 * put in front of the body at the end. The layout decisions (column widths, table parts, merges,
 * borders, fonts) come from the Word layout helpers, and the code here puts them into RTF syntax.
 * The current document, its columns, the table depth and the scale are state that has to be right
 * while a block is written.
 */
#include "RtfWriter.h"

#include "shared/GbkCodec.h"

#include <QColor>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace report::output {

namespace {

// Decides the character set in the font table. A name with any character beyond ASCII counts as
// Chinese, and so do names such as "SimSun" or "Noto Sans CJK SC"; "Arial" or an empty name does
// not.
bool isChineseFace(const QString &family) {
    for (QChar ch : family)
        if (ch.unicode() > 0x7F)
            return true;
    return family.contains(QLatin1String("CJK")) || family.startsWith(QLatin1String("Sim")) ||
           family.startsWith(QLatin1String("NSim"));
}

// Holds the state of one RTF text and is used for a single build(): body, fonts and colours are
// only ever added to.
class RtfBuilder {
public:
    RtfBuilder(const WordPageSetup &setup) : m_setup(setup) {}

    // Null entries are skipped. Nothing is written between two documents, so the next one runs on
    // unless its first block asks for a page break. An empty list still gives a complete RTF text
    // without paragraphs.
    QByteArray build(const QList<const QTextDocument *> &documents) {
        fontIndex(m_setup.headerFont); // font 0 is the default font of the RTF
        for (const QTextDocument *doc : documents) {
            if (!doc)
                continue;
            // The font, document and columns are set before writeFrame(), as the methods below it
            // read them. The columns live only for this turn of the loop, hence the pointer is
            // cleared afterwards.
            m_defaultFont = doc->defaultFont();
            m_document = doc;
            const WordColumns columns(*doc, m_setup.bodyWidth(), m_setup.orientation);
            m_columns = &columns;
            writeFrame(doc->rootFrame());
            m_columns = nullptr;
        }
        QByteArray header = "{\\rtf1\\ansi\\ansicpg936\\deff0\\uc1\r\n";
        QByteArray pageText = pageSetup();
        header += fontTable() + colorTable() + pageText;
        return header + m_body + "}\r\n";
    }

private:
    int fontIndex(const QString &family) {
        const qsizetype at = m_fonts.indexOf(family);
        if (at >= 0)
            return int(at);
        m_fonts << family;
        return int(m_fonts.size() - 1);
    }

    // The number for \cf, \highlight and the like, one above the position in m_colors: the first
    // colour gets 1, the second 2. rgb() drops the alpha value, so colours differing only in
    // transparency share an entry.
    int colorIndex(const QColor &color) {
        const QRgb rgb = color.rgb();
        const qsizetype at = m_colors.indexOf(rgb);
        if (at >= 0)
            return int(at) + 1; // 0 is the automatic colour
        m_colors << rgb;
        return int(m_colors.size());
    }

    // Font names are read in the document's code page (936).
    static QByteArray fontName(const QString &family) {
        QByteArray out;
        for (char byte : toGbk(family)) {
            // Unsigned, since a plain char may be negative for bytes from 0x80 up and would then
            // pass as ASCII. The second byte of a GBK character can equal a backslash or a brace,
            // so each byte is checked by itself; a semicolon would end the font entry and becomes
            // \'3b.
            const uchar b = uchar(byte);
            if (b < 0x80 && b != '\\' && b != '{' && b != '}' && b != ';')
                out += char(b);
            else
                out += "\\'" + QByteArray::number(b, 16).rightJustified(2, '0');
        }
        return out;
    }

    // Each font by the face the pages draw it with, the report's family as its alternative
    // (\falt) for a word processor without that face: in the report's Windows font, which is
    // not installed here, the office program set digits in a wider face, and the numbers broke
    // in the columns the pages give them.
    QByteArray fontTable() const {
        QByteArray out = "{\\fonttbl";
        for (int i = 0; i < m_fonts.size(); ++i) {
            const QString &family = m_fonts.at(i);
            const bool chinese = isChineseFace(family);
            // wordFontNames() may give several names separated by semicolons: the first is the
            // face, the second the \falt name, and further ones are not used.
            const QStringList names = wordFontNames(family).split(u';');
            out += "{\\f" + QByteArray::number(i) +
                   (chinese ? "\\fnil\\fcharset134 " : "\\fswiss\\fcharset0 ") +
                   fontName(names.first());
            if (names.size() > 1)
                out += "{\\*\\falt " + fontName(names.at(1)) + '}';
            out += ";}";
        }
        return out + "}\r\n";
    }

    QByteArray colorTable() const {
        // The bare semicolon is the empty entry 0, the automatic colour; without it every number
        // from colorIndex() would be off by one.
        QByteArray out = "{\\colortbl;";
        for (QRgb rgb : m_colors)
            out += "\\red" + QByteArray::number(qRed(rgb)) + "\\green" +
                   QByteArray::number(qGreen(rgb)) + "\\blue" + QByteArray::number(qBlue(rgb)) +
                   ';';
        return out + "}\r\n";
    }

    // RTF measures in twips, a twentieth of a point. The page size is written as it comes, while
    // margins and distances are in points and are multiplied.
    QByteArray pageSetup() const {
        const bool landscape = m_setup.landscape();
        QByteArray out = "\\paperw" + QByteArray::number(m_setup.pageWidth()) + "\\paperh" +
                         QByteArray::number(m_setup.pageHeight());
        out += "\\margl" + QByteArray::number(m_setup.leftMargin * kTwipsPerPoint);
        out += "\\margr" + QByteArray::number(m_setup.rightMargin * kTwipsPerPoint);
        out += "\\margt" + QByteArray::number(m_setup.topMargin * kTwipsPerPoint);
        out += "\\margb" + QByteArray::number(m_setup.bottomMargin * kTwipsPerPoint);
        if (landscape)
            out += "\\landscape";
        // The header and footer distances belong to the section: \sectd would reset them.
        out += "\\sectd";
        // \landscape above speaks for the whole document; the section needs its own word after
        // \sectd.
        if (landscape)
            out += "\\lndscpsxn";
        out += "\\headery" + QByteArray::number(m_setup.headerDistance * kTwipsPerPoint);
        out += "\\footery" + QByteArray::number(m_setup.footerDistance * kTwipsPerPoint);
        return out + "\r\n";
    }

    // Frames other than tables leave no mark of their own: their contents are written in order,
    // and a table inside one is still a table. Cell texts don't pass through here, writeCell()
    // fetches their blocks itself.
    void writeFrame(QTextFrame *frame) {
        for (auto it = frame->begin(); !it.atEnd(); ++it) {
            if (QTextFrame *child = it.currentFrame()) {
                if (auto *table = qobject_cast<QTextTable *>(child); table && m_tableDepth == 0)
                    writeTable(table);
                else
                    writeFrame(child); // nested tables are flattened into paragraphs
            } else if (!wordLeavesOut(frame, it)) {
                writeBlock(it.currentBlock(), "\\par\r\n");
            }
        }
    }

    // Starts from \pard\plain, so that nothing of the paragraph before carries over. The closing
    // space ends the last control word, otherwise following text could be read as part of it.
    QByteArray paragraphProperties(const QTextBlockFormat &format) const {
        QByteArray out = "\\pard\\plain";
        if (m_tableDepth > 0)
            out += "\\intbl";
        // In the order of wordAlignment()'s values, 0 to 3: left, centred, right, justified. A
        // further value would need an entry here.
        static const char *const aligns[] = {"\\ql", "\\qc", "\\qr", "\\qj"};
        out += aligns[int(wordAlignment(format))];
        if (const double indent = wordLeftIndent(format); indent > 0)
            out += "\\li" + QByteArray::number(int(indent * kTwipsPerPixel * m_scale));
        // With \slmult1 a value of 240 is single spacing, so a line height of 150 percent gives
        // \sl360. Other kinds of line height are left to the word processor's default.
        if (format.lineHeightType() == QTextBlockFormat::ProportionalHeight &&
            format.lineHeight() > 0)
            out += "\\sl" + QByteArray::number(int(format.lineHeight() * 240 / 100)) + "\\slmult1";
        if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            out += "\\pagebb";
        return out + ' ';
    }

    // The text in the report's language, as the Word file's: taken for English, an identity number
    // ending in "X" broke before its "X".
    QByteArray language() const {
        // \lang is for the Latin text and follows the report's language; \langfe, for East Asian
        // text, stays Simplified Chinese.
        return m_setup.english ? "\\lang1033\\langfe2052" : "\\lang2052\\langfe2052";
    }

    // Not const: it enters fonts and colours into the tables as it meets them.
    QByteArray characterProperties(const QTextCharFormat &format) {
        QByteArray out =
            "\\f" + QByteArray::number(fontIndex(wordFontFamily(format, m_defaultFont)));
        // A font sized in pixels has no positive point size, hence the second test and the last
        // fallback. \fs counts half points, so 10.5 points become \fs21.
        const double points = format.fontPointSize() > 0       ? format.fontPointSize()
                              : m_defaultFont.pointSizeF() > 0 ? m_defaultFont.pointSizeF()
                                                               : 10.5;
        out +=
            "\\fs" + QByteArray::number(qRound(wordFontPoints(points, m_scale) * 2)) + language();
        if (format.fontWeight() >= QFont::DemiBold)
            out += "\\b";
        if (format.fontItalic())
            out += "\\i";
        if (format.fontUnderline())
            out += "\\ul";
        if (format.fontStrikeOut())
            out += "\\strike";
        if (format.hasProperty(QTextFormat::ForegroundBrush))
            out += "\\cf" + QByteArray::number(colorIndex(format.foreground().color()));
        if (format.hasProperty(QTextFormat::BackgroundBrush) &&
            format.background().style() != Qt::NoBrush)
            out += "\\highlight" + QByteArray::number(colorIndex(format.background().color()));
        return out + ' ';
    }

    // `ending` closes the paragraph, \par in running text or \cell for the last one of a cell.
    // Each run is a group of its own in braces, so its properties end with it. A block without
    // runs still writes its ending and stays as an empty line.
    void writeBlock(const QTextBlock &block, const QByteArray &ending) {
        m_body += paragraphProperties(block.blockFormat());
        forEachWordRun(
            block, [&](const QTextImageFormat &picture) { writeImage(picture); },
            [&](const QTextFragment &fragment, const QTextCharFormat &format) {
                m_body += '{' + characterProperties(format) +
                          RtfWriter::escapeText(fragment.text()) + '}';
            });
        m_body += ending;
    }

    void writeImage(const QTextImageFormat &format) {
        const WordPicture picture = wordPicture(*m_document, format);
        if (picture.png.isEmpty())
            return;
        // \picw and \pich are the pixels of the image data, the goal values the size to show,
        // which shrinks with the table part. The line break also ends the number of \pichgoal; the
        // hex digits would otherwise run into it.
        m_body += "{\\pict\\pngblip\\picw" + QByteArray::number(picture.pixels.width()) + "\\pich" +
                  QByteArray::number(picture.pixels.height()) + "\\picwgoal" +
                  QByteArray::number(int(picture.width * kTwipsPerPixel * m_scale)) + "\\pichgoal" +
                  QByteArray::number(int(picture.height * kTwipsPerPixel * m_scale)) + "\r\n" +
                  picture.png.toHex() + "}";
    }

    // The sides go out as top, left, bottom, right, the order RTF gives for a cell. A side of zero
    // width gets no words at all, which means no line.
    QByteArray cellBorders(const QTextTable *table, const QTextTableCellFormat &cell) {
        const WordCellBorders borders = wordCellBorders(*table, cell);
        const struct {
            const WordBorder &border;
            const char *keyword;
        } sides[] = {{borders.top, "\\clbrdrt"},
                     {borders.left, "\\clbrdrl"},
                     {borders.bottom, "\\clbrdrb"},
                     {borders.right, "\\clbrdrr"}};
        QByteArray out;
        for (const auto &side : sides)
            if (side.border.twips > 0)
                out += side.keyword + QByteArray("\\brdrs\\brdrw") +
                       QByteArray::number(side.border.twips) + "\\brdrcf" +
                       QByteArray::number(colorIndex(side.border.color));
        return out;
    }

    void writeTable(QTextTable *table) {
        const std::vector<WordTablePart> parts = m_columns->partsOf(*table);
        for (size_t i = 0; i < parts.size(); ++i) {
            // A paragraph between the parts keeps them two tables; each part on a page of its own.
            if (i > 0)
                m_body += "\\pard\\plain\\pagebb\\fs2\\par\r\n";
            // Read by the paragraph, character, picture and row code. It goes back to 1 after each
            // part, so that text following the table has its full size.
            m_scale = parts[i].scale;
            writeTablePart(table, parts[i]);
            m_scale = 1;
        }
    }

    // A row is written as its definition, with one \cellx per cell, then the contents, with one
    // \cell per \cellx, then \row. The two counts must agree, or texts land in the wrong columns.
    void writeTablePart(QTextTable *table, const WordTablePart &part) {
        const QList<int> &columns = part.columns, &edges = part.edges;
        const WordRowKeeps keeps(*table, part, m_setup, m_defaultFont);
        const int headerRows = table->format().headerRowCount();
        // Makes paragraphProperties() add \intbl. It must be taken back at the end, as
        // writeFrame() writes tables as tables only at depth 0.
        ++m_tableDepth;
        for (int r = 0; r < table->rows(); ++r) {
            // Half the gap between the cells' texts: the padding the pages give them. A row that
            // a page holds is kept whole (\trkeep), as on the report's pages.
            QByteArray row = "\\trowd\\trgaph" +
                             QByteArray::number(int(qMax(0.0, table->format().cellPadding()) *
                                                    kTwipsPerPixel * m_scale)) +
                             "\\trleft0";
            if (keeps.keptWhole(r))
                row += "\\trkeep";
            if (r < headerRows)
                row += "\\trhdr";
            QList<QTextTableCell> origins;
            for (const WordRowCell &rowCell : wordRowCells(*table, r, columns)) {
                // A cell over rows 2 to 4 has \clvmgf in row 2 and \clvmrg in rows 3 and 4.
                if (rowCell.continued())
                    row += "\\clvmrg";
                else if (rowCell.startsMerge())
                    row += "\\clvmgf";
                // Borders and shading are written for continued cells too; only their text is
                // withheld.
                const QTextTableCellFormat format = rowCell.cell.format().toTableCellFormat();
                row += "\\clvertalc" + cellBorders(table, format);
                if (QColor shading; wordCellShading(format, &shading))
                    row += "\\clcbpat" + QByteArray::number(colorIndex(shading));
                // The position of the cell's right edge, not its width. A cell across the first
                // two columns has end 2 and takes edges.at(1), so a column span needs no merge
                // words.
                row += "\\cellx" + QByteArray::number(edges.at(rowCell.end - 1));
                // An invalid cell stands for a continued one: writeCell() turns it into an empty
                // cell, so the text appears once.
                origins << (rowCell.continued() ? QTextTableCell() : rowCell.cell);
            }
            m_body += row + "\r\n";
            for (const QTextTableCell &cell : origins)
                writeCell(cell);
            m_body += "\\row\r\n";
        }
        --m_tableDepth;
    }

    void writeCell(const QTextTableCell &cell) {
        if (!cell.isValid()) {
            m_body += "\\pard\\plain\\intbl\\cell\r\n";
            return;
        }
        const QList<QTextBlock> blocks = wordCellBlocks(cell);
        if (blocks.isEmpty()) {
            m_body += "\\pard\\plain\\intbl\\cell\r\n";
            return;
        }
        // The last block ends in \cell alone; a \par before it would add an empty line to the
        // cell. Three blocks end in \par, \par, \cell.
        for (int i = 0; i < blocks.size(); ++i)
            writeBlock(blocks.at(i), i + 1 == blocks.size() ? "\\cell\r\n" : "\\par\r\n");
    }

    // A reference: the set-up must outlive the builder, as it does within RtfWriter::write().
    const WordPageSetup &m_setup;
    const QTextDocument *m_document = nullptr;
    const WordColumns *m_columns = nullptr; // of the document being written
    QFont m_defaultFont;
    // The position is the font's \f number, so entries are never moved or removed.
    QStringList m_fonts;
    QList<QRgb> m_colors;
    QByteArray m_body;
    int m_tableDepth = 0;
    double m_scale = 1; // of the table part being written
};

} // namespace

QByteArray RtfWriter::escapeText(const QString &text) {
    QByteArray out;
    out.reserve(text.size());
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        switch (u) {
        case u'\\':
            out += "\\\\";
            break;
        case u'{':
            out += "\\{";
            break;
        case u'}':
            out += "\\}";
            break;
        case u'\t':
            out += "\\tab ";
            break;
        case u'\n':
        case QChar::LineSeparator:
            out += "\\line ";
            break;
        case QChar::ParagraphSeparator:
            out += "\\par ";
            break;
        // The place of a picture in the text; writeImage() writes the picture itself.
        case QChar::ObjectReplacementCharacter:
            break;
        default:
            // Control characters not handled above, such as a carriage return, are dropped.
            if (u < 0x20)
                break;
            if (u < 0x80)
                out += char(u);
            else
                out += "\\u" + QByteArray::number(int(qint16(u))) + '?';
        }
    }
    return out;
}

QByteArray RtfWriter::write(const QList<const QTextDocument *> &documents,
                            const WordPageSetup &setup) {
    return RtfBuilder(setup).build(documents);
}

} // namespace report::output
