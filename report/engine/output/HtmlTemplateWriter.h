#pragma once
// Rebuilds a builder table as the HTML page of the template export, from the two template files
// "head.htm" and "body.htm" and the cell texts recorded while the table was written. Bytes are
// GBK with CR LF, as the templates. A spreadsheet program opens the page as a worksheet, but its
// import reads long digit strings as numbers: the Excel roads write their workbook from the same
// table (ReportSheets.h) and keep the page only where the workbook failed.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QTextDocument;

namespace report::output {

struct TemplateTable {
    int columnCount = 0;
    QList<int> widths; // width numbers of the column specs
    QStringList captions;
    QStringList cellTexts; // row after row, columnCount texts per row
    int orientation = 0;   // of the workbook's page: 0 portrait, otherwise landscape
    // The document the table stands in, when it has more than this table to show: its lines
    // and every table go into the workbook in its order (ReportSheets.h); the page ignores it.
    const QTextDocument *document = nullptr;
    const QTextDocument *pageHeader = nullptr; // the bulletin's, which comes first with it
    QString pageNote;     // the bulletin's legend at the foot of every page: once, below the table
    quint64 recordId = 0; // of cellTexts: the document's tables of this record read their values
};

enum class TemplateFlavour {
    Main,    // "\r\n" in a cell becomes "\n"; captions keep their "\r"
    Details, // every "\r" of a cell becomes "\n"; captions lose their "\r"
};

enum class TemplatePageResult {
    Written,
    NothingToWrite,  // no recorded texts or no columns
    TemplateMissing, // "模板文件不存在！"
    CopyFailed,      // "文件被编辑中!"
    OpenFailed,      // "文件无法创建！！"
};

class HtmlTemplateWriter {
public:
    // `templateFolder` holds head.htm and body.htm; empty: "template" beside the program.
    explicit HtmlTemplateWriter(QString templateFolder = {});

    static QString defaultTemplateFolder();
    QString templateFolder() const { return m_folder; }

    // The page's bytes from the template texts: pure, for the writer and for golden tests.
    static QByteArray composePage(const QByteArray &head, const QByteArray &body,
                                  const TemplateTable &table, const QString &caption,
                                  TemplateFlavour flavour);

    // Writes `pageName` (replacing a file of that name only once the page is complete).
    TemplatePageResult writePage(const QString &pageName, const TemplateTable &table,
                                 const QString &caption, TemplateFlavour flavour) const;

    // The message that a failed result shows, empty for the silent ones.
    static QString messageFor(TemplatePageResult result);

private:
    QString m_folder;
};

} // namespace report::output
