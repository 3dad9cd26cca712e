#include "ReportFileCommands.h"

#include "DocumentImages.h"
#include "ExportNames.h"
#include "ReportDocumentFile.h"
#include "ReportSheets.h"
#include "ReportStyles.h"
#include "RtfWriter.h"
#include "SaveProblems.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QUrl>

#include <optional>

namespace report::output::ReportFileCommands {

namespace {

void tell(const OfficeContext &context, const QString &text) {
    if (context.messages)
        context.messages(ReportMessageKind::Plain, text);
}

// The file of a type that the report writes itself; none when the document gives none.
std::optional<QByteArray> ownFile(SaveFileType type, const SaveSource &source) {
    if (!source.document)
        return std::nullopt;
    switch (type) {
    case SaveFileType::Html:
        return documentHtml(*source.document, source.documentTitle);
    case SaveFileType::OwnFormat:
        return ReportDocumentFile::toBytes(*source.document, source.styles);
    default: {
        // On the report's own page, as the Word file: a portrait page narrowed the columns of a
        // landscape report to its width.
        WordPageSetup setup;
        setup.orientation = source.orientation;
        setup.english = source.language != 0;
        return RtfWriter::write({source.document}, setup);
    }
    }
}

bool saveWord(const QString &fileName, const SaveSource &source, const OfficeContext &context) {
    // The document alone with the page set-up, without the copy road's header and footer, as the
    // editor's page that the word processor used to open.
    return source.document && OfficeExports::exportWordByOle(
                                  *source.document, source.orientation, source.language,
                                  withoutExtension(fileName, QStringLiteral(".doc")), context);
}

void cachePictures(QTextDocument &document) {
    for (const QString &name : documentImageNames(document))
        document.addResource(QTextDocument::ImageResource, QUrl(name),
                             documentImage(document, name));
}

} // namespace

int filterIndexFor(const QString &filter, const QString &fileName) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (int i = 1; i < parts.size(); i += 2)
        if (!suffix.isEmpty() && parts[i].toLower().contains(QLatin1String("*.") + suffix))
            return i / 2 + 1;
    return 1;
}

QString saveDialogTitle() {
    return QStringLiteral("选择保存类别及文件");
}
QString openDialogTitle() {
    return QStringLiteral("选择导入类别及文件");
}

QString saveFilter() {
    return QStringLiteral("Word文档 (*.Doc)|*.Doc|网页文档 (*.Htm)|*.Htm|EXCEL文档 (*.XLS)|*.Xls|"
                          "内部格式文档 (*.rvf)|*.rvf|RTF格式文档 (*.rtf)|*.rtf|");
}

QString openFilter() {
    return QStringLiteral("Word文档 (*.Doc)|*.Doc|内部格式文档 (*.rvf)|*.rvf|");
}
QString excelFilter() {
    return QStringLiteral("EXCEL文档 (*.XLS)|*.Xls|");
}

QString toQtFilter(const QString &filter) {
    const QStringList parts = filter.split(u'|', Qt::SkipEmptyParts);
    QStringList entries;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        entries << parts.at(i); // the text already ends in "(*.ext)"
    return entries.join(QStringLiteral(";;"));
}

QString saveFailedMessage() {
    return QStringLiteral("保存出错!");
}
QString openFailedMessage() {
    return QStringLiteral("导入文件出错");
}

namespace {

// The toolkit's page of a document titled `own`, titled `title` instead.
QString retitled(QString html, const QString &own, const QString &title) {
    const QString ownTag = QStringLiteral("<title>") + own + QStringLiteral("</title>");
    if (const qsizetype at = own.isEmpty() ? -1 : html.indexOf(ownTag); at >= 0)
        html.remove(at, ownTag.size());
    static const QLatin1String head("<meta charset=\"utf-8\" />");
    if (const qsizetype at = html.indexOf(head); at >= 0 && !title.isEmpty())
        html.insert(at + head.size(),
                    QStringLiteral("<title>") + title.toHtmlEscaped() + QStringLiteral("</title>"));
    return html;
}

} // namespace

QByteArray documentHtml(const QTextDocument &document, const QString &title) {
    // Titled in the page's text: a copy of the document made to carry the title held it twice
    // over, with the undo stack of its writing.
    QString html =
        retitled(document.toHtml(), document.metaInformation(QTextDocument::DocumentTitle), title);
    // Pictures live in the document's resources: put them into the page itself.
    for (const QString &name : documentImageNames(document)) {
        const QImage image = documentImage(document, name);
        if (image.isNull() || name.startsWith(QLatin1String("data:")))
            continue;
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        html.replace(QStringLiteral("src=\"%1\"").arg(name.toHtmlEscaped()),
                     QStringLiteral("src=\"data:image/png;base64,%1\"")
                         .arg(QString::fromLatin1(png.toBase64())));
    }
    return html.toUtf8();
}

void saveExcelTo(const QString &base, const SaveSource &source, ReportExportStatus &status,
                 const OfficeContext &context) {
    if (source.templateExportable) {
        if (source.tableFilled)
            OfficeExports::writeTableHtml(source.table, base, source.printTitle,
                                          TemplateFlavour::Main, source.interactive, &status,
                                          context);
        else
            status.failed = true; // no writer runs: no file is coming
        return;
    }
    if (!source.document) {
        status.failed = true;
        return;
    }
    if (OfficeExports::exportExcelByOle(
            sheetOfDocument(*source.document, source.orientation, source.pageHeader), base,
            source.interactive, status, context))
        return;
    // Where the office program gave no workbook, the document's page keeps it for the user (the
    // road has said its failure); a place that refused the workbook takes no page either.
    const QString page = base + QStringLiteral(".htm");
    if (unwritableTargetMessage(base + QStringLiteral(".xls")).isEmpty())
        writeWholeFile(page, documentHtml(*source.document, source.documentTitle));
}

bool saveAs(SaveFileType type, const QString &fileName, const SaveSource &source,
            ReportExportStatus &status, const OfficeContext &context) {
    switch (type) {
    case SaveFileType::Word:
        return saveWord(fileName, source, context); // the converter shows its own failures
    case SaveFileType::Excel:
        saveExcelTo(withoutExtension(fileName, QStringLiteral(".xls")), source, status, context);
        return true;
    default:
        break;
    }
    const std::optional<QByteArray> bytes = ownFile(type, source);
    const QString why = bytes ? writeWholeFile(fileName, *bytes) : QString();
    if (bytes && why.isEmpty())
        return true;
    // The report's own words, then what kept the file from being written, where a place did.
    tell(context, why.isEmpty() ? saveFailedMessage() : saveFailedMessage() + u'\r' + why);
    return false;
}

void saveToExcel(const SaveSource &source, QString &printTitle, const QString &reportFolder,
                 ReportExportStatus &status, const OfficeContext &context) {
    const QString caption = printTitle; // a generated file name is no caption of the sheet
    if (printTitle.isEmpty())
        printTitle = newGuidFileName().toLower();
    QDir().mkpath(reportFolder);
    SaveSource titled = source;
    titled.printTitle = printTitle;
    if (!source.templateExportable) {
        WordExportSource word{source.document,
                              source.pageHeader,
                              printTitle,
                              source.orientation,
                              source.language,
                              {},
                              {}};
        OfficeExports::saveToDoc(word, printTitle, reportFolder, source.interactive, status,
                                 context);
        return;
    }
    if (source.tableFilled)
        OfficeExports::writeTableHtml(
            source.table,
            fileNameBase(titledFileName(reportFolder, printTitle, QStringLiteral(".xls"))), caption,
            TemplateFlavour::Main, source.interactive, &status, context);
    else
        status.failed = true; // no writer runs: no file is coming
}

bool open(OpenFileType type, const QString &fileName, QTextDocument &scratch,
          ReportStyleSheet &styles, const OfficeContext &context) {
    bool loaded = false;
    if (type == OpenFileType::OwnFormat) {
        loaded = ReportDocumentFile::load(fileName, scratch, styles);
    } else if (type == OpenFileType::Word) {
        QTemporaryDir work(QDir::tempPath() + QStringLiteral("/arena-open-XXXXXX"));
        const QString html = work.filePath(QStringLiteral("import.html"));
        OfficeConverter converter(context.office);
        if (work.isValid() &&
            converter.convert(fileName, html, QStringLiteral("html")) == OfficeResult::Converted) {
            QFile file(html);
            if (file.open(QIODevice::ReadOnly)) {
                scratch.setBaseUrl(QUrl::fromLocalFile(work.path() + u'/'));
                scratch.setHtml(QString::fromUtf8(file.readAll()));
                cachePictures(scratch); // before the import folder goes away
                loaded = true;
            }
        }
    }
    if (!loaded)
        tell(context, openFailedMessage());
    return loaded;
}

} // namespace report::output::ReportFileCommands
