/*
 * Fills an HTML page from two template texts and a table, then saves it as one file. writePage
 * checks the table, reads both templates and passes them to composePage, which copies the head
 * unchanged and feeds the body line by line to a PageComposer. The composer picks the treatment of
 * a line by its position alone: some lines get placeholders filled, some are repeated per column
 * or cell, the rest pass through. Its output gathers in one buffer, so lines must arrive in
 * template order.
 */
#include "HtmlTemplateWriter.h"

#include "ReportSpecs.h"
#include "shared/GbkCodec.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace report::output {

namespace {

// Zero-based positions in the body template: 2 is its third line. Adding or removing a template
// line above one of these shifts the lines after it, and the constants must move with them.
constexpr int kTotalWidthLine = 2;
constexpr int kColumnWidthLine = 4;
constexpr int kCaptionLine = 6;
constexpr int kTitleLine = 9;
constexpr int kDataLine = 11;
constexpr int kHiddenWidthLine = 14;

const QByteArray kLineEnd("\r\n");

// The page is read by spreadsheet programs as markup: a cell text must never become a tag.
QByteArray htmlBytes(const QString &text) {
    // Escaping comes before encoding: the references put in for characters outside GBK start with
    // '&', which a later escape would turn into "&amp;".
    return toGbk(text.toHtmlEscaped(), GbkUnmappable::HtmlReference);
}

// The fraction is cut off, so a width of 85 gives 127, not 127.5.
int scaled(int width) {
    return int(width * 1.5);
}
int threeQuarters(int value) {
    return int(value * 0.75);
}

// The empty piece after a final line end is dropped, and the CR of each line is removed because
// put() writes CR LF for every LF; a kept CR would be doubled.
QList<QByteArray> splitLines(const QByteArray &text) {
    QList<QByteArray> lines = text.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray &line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    return lines;
}

class PageComposer {
public:
    PageComposer(const TemplateTable &table, const QString &caption, TemplateFlavour flavour)
        : m_table(table), m_caption(caption), m_flavour(flavour) {
        int sum = 0;
        for (int c = 0; c < m_table.columnCount; ++c)
            sum += width(c);
        // Rounded once over the whole sum, so the total can exceed the sum of the columns: two
        // widths of 85 give 255 here, but 127 each in perColumn.
        m_total = QByteArray::number(int(sum * 1.5));
        m_total75 = QByteArray::number(threeQuarters(int(sum * 1.5)));
    }

    void line(int index, const QByteArray &text) {
        switch (index) {
        case kTotalWidthLine:
            return totalWidthLine(text);
        case kColumnWidthLine:
            return perColumn(text, "$Col_Width100", "$Col_Width3200", "$Col_Width75");
        case kCaptionLine:
            return captionLine(text);
        case kTitleLine:
            // The template's own text for this line is dropped; titleLine generates the cells
            // itself.
            return titleLine();
        case kDataLine:
            return dataLines(text);
        case kHiddenWidthLine:
            return perColumn(text, "$Width100", nullptr, "$Width75");
        default:
            write(text);
        }
    }

    QByteArray result() const { return m_out; }

private:
    // A column without a recorded width counts as 0, and one without a caption gets an empty
    // title.
    int width(int c) const { return c < m_table.widths.size() ? m_table.widths.at(c) : 0; }
    QString caption(int c) const {
        QString text = c < m_table.captions.size() ? m_table.captions.at(c) : QString();
        if (m_flavour == TemplateFlavour::Details)
            text.remove(u'\r');
        return text;
    }
    // "a\r\nb" yields one line end for Main but two for Details, where the CR becomes a second LF.
    // The index is unchecked; dataLines keeps it in range.
    QString cell(int index) const {
        QString text = m_table.cellTexts.at(index);
        if (m_flavour == TemplateFlavour::Details)
            return text.replace(u'\r', u'\n');
        return text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    }

    // The page is a text file: every line end in what is written, the ones inside cell texts
    // included, is CR LF.
    void put(const QByteArray &text) {
        QByteArray crlf = text;
        m_out += crlf.replace('\n', kLineEnd);
    }
    // A template line or a generated cell, followed by its line end.
    void write(const QByteArray &text) { put(text + '\n'); }

    void totalWidthLine(QByteArray text) {
        ReportText::ReplacePlaceholder(text, "$Total_Width1000", m_total);
        ReportText::ReplacePlaceholder(text, "$Total_Width750", m_total75);
        write(text);
    }

    // Repeats the template line once per column. The three quarters are taken from the already
    // truncated width: 85 gives 127, then 95. A null `times32` skips that placeholder.
    void perColumn(const QByteArray &tmpl, const char *full, const char *times32,
                   const char *quarter) {
        for (int c = 0; c < m_table.columnCount; ++c) {
            QByteArray text = tmpl;
            const int u = scaled(width(c));
            ReportText::ReplacePlaceholder(text, full, QByteArray::number(u));
            if (times32)
                ReportText::ReplacePlaceholder(text, times32, QByteArray::number(u * 32));
            ReportText::ReplacePlaceholder(text, quarter, QByteArray::number(threeQuarters(u)));
            write(text);
        }
    }

    void captionLine(QByteArray text) {
        ReportText::ReplacePlaceholder(text, "$Caption", htmlBytes(m_caption));
        ReportText::ReplacePlaceholder(text, "$Colspan", QByteArray::number(m_table.columnCount));
        ReportText::ReplacePlaceholder(text, "$Total_Width1000", m_total);
        ReportText::ReplacePlaceholder(text, "$Total_Width750", m_total75);
        write(text);
    }

    void titleLine() {
        for (int c = 0; c < m_table.columnCount; ++c) {
            QByteArray text("<td height=26 class=xl24 style='height:18.0pt'>$Title</td>");
            ReportText::ReplacePlaceholder(text, "$Title", htmlBytes(caption(c)));
            write(text);
        }
    }

    void dataLines(const QByteArray &tmpl) {
        // Needs at least one column, which writePage ensures. Only full rows are written: 7 texts
        // in 3 columns make 2 rows, and the seventh is left out.
        const int rows = int(m_table.cellTexts.size()) / m_table.columnCount;
        for (int r = 0; r < rows; ++r) {
            put("<tr height=24 style='mso-height-source:userset;height:18.0pt'>\n");
            for (int c = 0; c < m_table.columnCount; ++c) {
                QByteArray text = tmpl;
                // Filled before the cell text goes in, so that a "$Data_Class" inside a cell stays
                // as it is.
                ReportText::ReplacePlaceholder(text, "$Data_Class", r % 2 == 0 ? "xl25" : "xl26");
                ReportText::ReplacePlaceholder(text, "$Values",
                                               htmlBytes(cell(r * m_table.columnCount + c)));
                write(text);
            }
            put("</tr>\n");
        }
    }

    // Held by reference: the table must outlive the composer.
    const TemplateTable &m_table;
    QString m_caption;
    TemplateFlavour m_flavour;
    QByteArray m_total;
    QByteArray m_total75;
    QByteArray m_out;
};

} // namespace

HtmlTemplateWriter::HtmlTemplateWriter(QString templateFolder)
    : m_folder(templateFolder.isEmpty() ? defaultTemplateFolder() : std::move(templateFolder)) {}

// Needs a QCoreApplication to exist already.
QString HtmlTemplateWriter::defaultTemplateFolder() {
    return QCoreApplication::applicationDirPath() + QLatin1String("/template");
}

QByteArray HtmlTemplateWriter::composePage(const QByteArray &head, const QByteArray &body,
                                           const TemplateTable &table, const QString &caption,
                                           TemplateFlavour flavour) {
    PageComposer composer(table, caption, flavour);
    const QList<QByteArray> lines = splitLines(body);
    for (int i = 0; i < lines.size(); ++i)
        composer.line(i, lines.at(i));
    return head + composer.result();
}

TemplatePageResult HtmlTemplateWriter::writePage(const QString &pageName,
                                                 const TemplateTable &table, const QString &caption,
                                                 TemplateFlavour flavour) const {
    if (table.cellTexts.isEmpty() || table.columnCount < 1)
        return TemplatePageResult::NothingToWrite;
    QFile head(QDir(m_folder).filePath(QStringLiteral("head.htm")));
    QFile body(QDir(m_folder).filePath(QStringLiteral("body.htm")));
    if (!head.open(QIODevice::ReadOnly) || !body.open(QIODevice::ReadOnly))
        return TemplatePageResult::TemplateMissing;
    const QByteArray page = composePage(head.readAll(), body.readAll(), table, caption, flavour);

    // QSaveFile writes to a temporary file and replaces the target on commit; returning earlier
    // leaves an existing page untouched.
    QSaveFile out(pageName);
    if (!out.open(QIODevice::WriteOnly))
        return TemplatePageResult::CopyFailed;
    // A short write skips the commit through the short-circuit, so an incomplete page never
    // replaces the old one.
    if (out.write(page) != page.size() || !out.commit())
        return TemplatePageResult::OpenFailed;
    return TemplatePageResult::Written;
}

QString HtmlTemplateWriter::messageFor(TemplatePageResult result) {
    switch (result) {
    case TemplatePageResult::TemplateMissing:
        return QStringLiteral("模板文件不存在！");
    case TemplatePageResult::CopyFailed:
        return QStringLiteral("文件被编辑中!");
    case TemplatePageResult::OpenFailed:
        return QStringLiteral("文件无法创建！！");
    default:
        return {};
    }
}

} // namespace report::output
