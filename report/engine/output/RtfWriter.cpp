#include "RtfWriter.h"

#include "DocumentImages.h"
#include "WideTables.h"
#include "shared/GbkCodec.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>

namespace report::output {

namespace {

constexpr int kTwipsPerPoint = 20;
constexpr double kTwipsPerPixel = 15.0; // document lengths are 96-dpi pixels
constexpr int kA4Width = 11906;
constexpr int kA4Height = 16838;
// A Word table holds at most this many columns: the word processor runs the cells of a wider
// one together.
constexpr int kWordTableColumns = 63;

bool isChineseFace(const QString &family) {
    for (QChar ch : family)
        if (ch.unicode() > 0x7F)
            return true;
    return family.contains(QLatin1String("CJK")) || family.startsWith(QLatin1String("Sim")) ||
           family.startsWith(QLatin1String("NSim"));
}

QString familyOf(const QTextCharFormat &format, const QFont &fallback) {
    const QStringList families = format.fontFamilies().toStringList();
    if (!families.isEmpty() && !families.first().isEmpty())
        return families.first();
    return fallback.family();
}

class RtfBuilder {
public:
    RtfBuilder(const RtfPageSetup &setup) : m_setup(setup) {}

    QByteArray build(const QList<const QTextDocument *> &documents) {
        fontIndex(m_setup.headerFont); // font 0 is the default font of the RTF
        for (const QTextDocument *doc : documents) {
            if (!doc)
                continue;
            m_defaultFont = doc->defaultFont();
            m_document = doc;
            writeFrame(doc->rootFrame());
        }
        QByteArray header = "{\\rtf1\\ansi\\ansicpg936\\deff0\\uc1\r\n";
        QByteArray pageText = pageSetup();
        QByteArray decorations = m_setup.headerAndFooter ? headerFooter() : QByteArray();
        header += fontTable() + colorTable() + pageText + decorations;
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

    int colorIndex(const QColor &color) {
        const QRgb rgb = color.rgb();
        const qsizetype at = m_colors.indexOf(rgb);
        if (at >= 0)
            return int(at) + 1; // 0 is the automatic colour
        m_colors << rgb;
        return int(m_colors.size());
    }

    QByteArray fontTable() const {
        QByteArray out = "{\\fonttbl";
        for (int i = 0; i < m_fonts.size(); ++i) {
            const QString &family = m_fonts.at(i);
            const bool chinese = isChineseFace(family);
            out += "{\\f" + QByteArray::number(i) +
                   (chinese ? "\\fnil\\fcharset134 " : "\\fswiss\\fcharset0 ");
            // Font names are read in the document's code page (936).
            for (char byte : toGbk(family)) {
                const uchar b = uchar(byte);
                if (b < 0x80 && b != '\\' && b != '{' && b != '}' && b != ';')
                    out += char(b);
                else
                    out += "\\'" + QByteArray::number(b, 16).rightJustified(2, '0');
            }
            out += ";}";
        }
        return out + "}\r\n";
    }

    QByteArray colorTable() const {
        QByteArray out = "{\\colortbl;";
        for (QRgb rgb : m_colors)
            out += "\\red" + QByteArray::number(qRed(rgb)) + "\\green" +
                   QByteArray::number(qGreen(rgb)) + "\\blue" + QByteArray::number(qBlue(rgb)) +
                   ';';
        return out + "}\r\n";
    }

    int pageWidth() const { return m_setup.orientation != 0 ? kA4Height : kA4Width; }
    int bodyWidth() const {
        return pageWidth() - (m_setup.leftMargin + m_setup.rightMargin) * kTwipsPerPoint;
    }

    QByteArray pageSetup() const {
        const bool landscape = m_setup.orientation != 0;
        QByteArray out = "\\paperw" + QByteArray::number(landscape ? kA4Height : kA4Width) +
                         "\\paperh" + QByteArray::number(landscape ? kA4Width : kA4Height);
        out += "\\margl" + QByteArray::number(m_setup.leftMargin * kTwipsPerPoint);
        out += "\\margr" + QByteArray::number(m_setup.rightMargin * kTwipsPerPoint);
        out += "\\margt" + QByteArray::number(m_setup.topMargin * kTwipsPerPoint);
        out += "\\margb" + QByteArray::number(m_setup.bottomMargin * kTwipsPerPoint);
        if (landscape)
            out += "\\landscape";
        // The header and footer distances belong to the section: \sectd would reset them.
        out += "\\sectd";
        if (landscape)
            out += "\\lndscpsxn";
        out += "\\headery" + QByteArray::number(m_setup.headerDistance * kTwipsPerPoint);
        out += "\\footery" + QByteArray::number(m_setup.footerDistance * kTwipsPerPoint);
        return out + "\r\n";
    }

    QByteArray headerFooter() {
        const QByteArray font = "\\f" + QByteArray::number(fontIndex(m_setup.headerFont));
        QByteArray out = "{\\header\\pard\\plain\\qr" + font + "\\fs20 " +
                         RtfWriter::escapeText(m_setup.headerTitle) + "\\par}\r\n";
        out += "{\\footer";
        if (!m_setup.footerNote.isEmpty())
            out += "\\pard\\plain\\ql" + font + "{\\b\\fs18 " +
                   RtfWriter::escapeText(QStringLiteral("注释：")) + "}\\fs16 " +
                   RtfWriter::escapeText(m_setup.footerNote) + "\\par";
        out += "\\pard\\plain\\qc" + font + "\\fs18 " + RtfWriter::escapeText(m_setup.footerLabel) +
               "\\tab\\tab\\tab\\tab"
               "{\\field{\\*\\fldinst PAGE }{\\fldrslt 1}}/{\\field{\\*\\fldinst NUMPAGES "
               "}{\\fldrslt 1}}"
               "\\par}\r\n";
        return out;
    }

    void writeFrame(QTextFrame *frame) {
        for (auto it = frame->begin(); !it.atEnd(); ++it) {
            if (QTextFrame *child = it.currentFrame()) {
                if (auto *table = qobject_cast<QTextTable *>(child); table && m_tableDepth == 0)
                    writeTable(table);
                else
                    writeFrame(child); // nested tables are flattened into paragraphs
            } else {
                writeBlock(it.currentBlock(), "\\par\r\n");
            }
        }
    }

    QByteArray paragraphProperties(const QTextBlockFormat &format) const {
        QByteArray out = "\\pard\\plain";
        if (m_tableDepth > 0)
            out += "\\intbl";
        const Qt::Alignment align = format.alignment() & Qt::AlignHorizontal_Mask;
        if (align & Qt::AlignHCenter)
            out += "\\qc";
        else if (align & Qt::AlignRight)
            out += "\\qr";
        else if (align & Qt::AlignJustify)
            out += "\\qj";
        else
            out += "\\ql";
        if (format.leftMargin() > 0 || format.indent() > 0)
            out += "\\li" + QByteArray::number(
                                int((format.leftMargin() + format.indent() * 40) * kTwipsPerPixel));
        if (format.lineHeightType() == QTextBlockFormat::ProportionalHeight &&
            format.lineHeight() > 0)
            out += "\\sl" + QByteArray::number(int(format.lineHeight() * 240 / 100)) + "\\slmult1";
        if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            out += "\\pagebb";
        return out + ' ';
    }

    QByteArray characterProperties(const QTextCharFormat &format) {
        QByteArray out = "\\f" + QByteArray::number(fontIndex(familyOf(format, m_defaultFont)));
        const double points = format.fontPointSize() > 0       ? format.fontPointSize()
                              : m_defaultFont.pointSizeF() > 0 ? m_defaultFont.pointSizeF()
                                                               : 10.5;
        out += "\\fs" + QByteArray::number(qRound(points * 2));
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

    void writeBlock(const QTextBlock &block, const QByteArray &ending) {
        m_body += paragraphProperties(block.blockFormat());
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            if (format.isImageFormat()) {
                writeImage(format.toImageFormat());
                continue;
            }
            m_body +=
                '{' + characterProperties(format) + RtfWriter::escapeText(fragment.text()) + '}';
        }
        m_body += ending;
    }

    void writeImage(const QTextImageFormat &format) {
        const QImage image = documentImage(*m_document, format.name());
        if (image.isNull())
            return;
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        const double w = format.width() > 0 ? format.width() : image.width();
        const double h = format.height() > 0 ? format.height() : image.height();
        m_body += "{\\pict\\pngblip\\picw" + QByteArray::number(image.width()) + "\\pich" +
                  QByteArray::number(image.height()) + "\\picwgoal" +
                  QByteArray::number(int(w * kTwipsPerPixel)) + "\\pichgoal" +
                  QByteArray::number(int(h * kTwipsPerPixel)) + "\r\n" + png.toHex() + "}";
    }

    // Each column's width in twips.
    QList<double> columnWidths(const QTextTable *table) const {
        const int columns = table->columns();
        const QList<QTextLength> constraints = table->format().columnWidthConstraints();
        const int total = bodyWidth();
        QList<double> widths(columns, 0.0);
        double fixed = 0;
        int variable = 0;
        for (int c = 0; c < columns; ++c) {
            const QTextLength length = c < constraints.size() ? constraints.at(c) : QTextLength();
            if (length.type() == QTextLength::PercentageLength)
                widths[c] = total * length.rawValue() / 100.0;
            else if (length.type() == QTextLength::FixedLength)
                widths[c] = length.rawValue() * kTwipsPerPixel;
            else
                ++variable;
            fixed += widths[c];
        }
        const double share = variable > 0 ? qMax(300.0, (total - fixed) / variable) : 0;
        for (double &width : widths)
            if (width <= 0)
                width = share;
        return widths;
    }

    // The columns of each part the table is written in: all of them where a Word table holds
    // them, else the leading columns in every part and as many others as fit, as the PDF's parts.
    std::vector<QList<int>> columnParts(const QList<double> &widths) const {
        const int columns = int(widths.size());
        QList<int> all;
        for (int c = 0; c < columns; ++c)
            all << c;
        if (columns <= kWordTableColumns)
            return {all};
        const int keys =
            repeatedKeyColumns(std::vector<double>(widths.begin(), widths.end()), bodyWidth());
        // Here every column counts one against the room.
        std::vector<QList<int>> parts;
        for (const auto &[first, end] :
             tableParts(std::vector<double>(size_t(columns), 1.0), keys, kWordTableColumns))
            parts.push_back(all.mid(0, keys) + all.mid(first, end - first));
        return parts;
    }

    // The right edges of the part's columns. A part of a split table whose columns are shares of
    // the page gets the page's width again.
    QList<int> partEdges(const QTextTable *table, const QList<double> &widths,
                         const QList<int> &columns, bool split) const {
        const QList<QTextLength> constraints = table->format().columnWidthConstraints();
        const bool shares = std::all_of(constraints.begin(), constraints.end(),
                                        [](const QTextLength &length) {
                                            return length.type() == QTextLength::PercentageLength;
                                        }) &&
                            constraints.size() == table->columns();
        double sum = 0;
        for (int c : columns)
            sum += widths.at(c);
        const double scale = split && shares && sum > 0 ? bodyWidth() / sum : 1.0;
        QList<int> edges;
        double right = 0;
        for (int c : columns) {
            right += widths.at(c) * scale;
            edges << int(right);
        }
        return edges;
    }

    QByteArray cellBorders(const QTextTable *table, const QTextTableCellFormat &cell) {
        const double tableBorder = table->format().border();
        const struct {
            QTextFormat::Property width;
            const char *keyword;
        } sides[] = {
            {QTextFormat::TableCellTopBorder, "\\clbrdrt"},
            {QTextFormat::TableCellLeftBorder, "\\clbrdrl"},
            {QTextFormat::TableCellBottomBorder, "\\clbrdrb"},
            {QTextFormat::TableCellRightBorder, "\\clbrdrr"},
        };
        QByteArray out;
        for (const auto &side : sides) {
            const double width =
                cell.hasProperty(side.width) ? cell.doubleProperty(side.width) : tableBorder;
            if (width <= 0)
                continue;
            out += side.keyword + QByteArray("\\brdrs\\brdrw") +
                   QByteArray::number(qBound(2, int(width * kTwipsPerPixel), 75));
        }
        return out;
    }

    void writeTable(QTextTable *table) {
        const QList<double> widths = columnWidths(table);
        const std::vector<QList<int>> parts = columnParts(widths);
        for (size_t i = 0; i < parts.size(); ++i) {
            // A paragraph between the parts keeps them two tables; each part on a page of its own.
            if (i > 0)
                m_body += "\\pard\\plain\\pagebb\\fs2\\par\r\n";
            writeTablePart(table, parts[i], partEdges(table, widths, parts[i], parts.size() > 1));
        }
    }

    void writeTablePart(QTextTable *table, const QList<int> &columns, const QList<int> &edges) {
        const int headerRows = table->format().headerRowCount();
        ++m_tableDepth;
        for (int r = 0; r < table->rows(); ++r) {
            QByteArray row = "\\trowd\\trgaph60\\trleft0";
            if (r < headerRows)
                row += "\\trhdr";
            QList<QTextTableCell> origins;
            for (int i = 0; i < columns.size();) {
                const QTextTableCell cell = table->cellAt(r, columns.at(i));
                // A cell spans the part's columns it covers in the table.
                int end = i + 1;
                while (end < columns.size() && table->cellAt(r, columns.at(end)) == cell)
                    ++end;
                if (cell.row() != r)
                    row += "\\clvmrg";
                else if (cell.rowSpan() > 1)
                    row += "\\clvmgf";
                const QTextTableCellFormat format = cell.format().toTableCellFormat();
                row += "\\clvertalc" + cellBorders(table, format);
                if (format.hasProperty(QTextFormat::BackgroundBrush) &&
                    format.background().style() != Qt::NoBrush)
                    row +=
                        "\\clcbpat" + QByteArray::number(colorIndex(format.background().color()));
                // A horizontal merge is one wide cell, as word processors write it themselves.
                row += "\\cellx" + QByteArray::number(edges.at(end - 1));
                origins << (cell.row() == r ? cell : QTextTableCell());
                i = end;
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
        QTextFrame::iterator it = cell.begin();
        QList<QTextBlock> blocks;
        for (; !it.atEnd(); ++it)
            if (!it.currentFrame())
                blocks << it.currentBlock();
        if (blocks.isEmpty()) {
            m_body += "\\pard\\plain\\intbl\\cell\r\n";
            return;
        }
        for (int i = 0; i < blocks.size(); ++i)
            writeBlock(blocks.at(i), i + 1 == blocks.size() ? "\\cell\r\n" : "\\par\r\n");
    }

    const RtfPageSetup &m_setup;
    const QTextDocument *m_document = nullptr;
    QFont m_defaultFont;
    QStringList m_fonts;
    QList<QRgb> m_colors;
    QByteArray m_body;
    int m_tableDepth = 0;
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
        case QChar::ObjectReplacementCharacter:
            break;
        default:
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
                            const RtfPageSetup &setup) {
    return RtfBuilder(setup).build(documents);
}

} // namespace report::output
