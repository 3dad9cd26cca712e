#include "OfficeExports.h"

#include "ExportNames.h"
#include "ReportSheets.h"
#include "SaveProblems.h"
#include "SheetXlsxWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QTextDocument>

namespace report::output::OfficeExports {

namespace {

void tell(const OfficeContext &context, ReportMessageKind kind, const QString &text) {
    if (context.messages)
        context.messages(kind, text);
}

// The failed mark ends a caller's export wait at once; the state keeps its running value.
bool failRoad(ReportExportStatus *status, const OfficeContext &context, ReportMessageKind kind,
              const QString &text) {
    if (status)
        status->failed = true;
    if (!text.isEmpty())
        tell(context, kind, text);
    return false;
}

QString savedLabel(const WordExportSource &source) {
    const QDateTime when = source.savedAt.isValid() ? source.savedAt : QDateTime::currentDateTime();
    const QLocale locale;
    // The short date of the user's locale; the time without a zone name, which the long time
    // format would append.
    return (source.language == 0 ? QStringLiteral("保存时间:") : QStringLiteral("Saved:")) +
           locale.toString(when.date(), QLocale::ShortFormat) + u' ' +
           when.time().toString(QStringLiteral("HH:mm:ss"));
}

// A file's place that refuses it: said unless the road is quiet about it, and the road failed.
bool failTarget(ReportExportStatus *status, const OfficeContext &context, const QString &text) {
    return failRoad(status, context, ReportMessageKind::Plain,
                    context.quietTarget ? QString() : text);
}

// Why the converter's result could not be put at `target`.
QString unsavedMessage(const OfficeConverter &converter, const QString &target) {
    return report::output::unsavedMessage(converter.lastWriteProblem(), target,
                                          converter.lastError());
}

// Writes the document into a private folder and has the office program store it as `target`,
// within a bound that fits the document; `unsaved` names why a result did not reach `target`.
OfficeResult convertToWord(const FodtDocument &document, const QString &target,
                           const OfficeContext &context, QString *unsaved) {
    QTemporaryDir work(QDir::tempPath() + QStringLiteral("/arena-word-XXXXXX"));
    const QString source = work.filePath(QStringLiteral("report.fodt"));
    QFile file(source);
    if (!work.isValid() || !file.open(QIODevice::WriteOnly) ||
        file.write(document.text) != document.text.size())
        return OfficeResult::ConversionFailed;
    file.close();
    OfficeSettings settings = context.office;
    settings.timeoutMs = settings.timeoutMsFor(document.cells);
    OfficeConverter converter(settings);
    const OfficeResult result = converter.convertWithoutLayout(
        source, target, QStringLiteral("OpenDocument Text Flat XML"), QStringLiteral("MS Word 97"));
    if (result == OfficeResult::NotSaved)
        *unsaved = unsavedMessage(converter, target);
    return result;
}

// The document to `target`; `failedText` names a conversion that failed.
bool saveWordFile(const FodtDocument &document, const QString &target, const QString &missingText,
                  const QString &failedText, ReportExportStatus *status,
                  const OfficeContext &context) {
    if (const QString refused = unwritableTargetMessage(target); !refused.isEmpty())
        return failTarget(status, context, refused);
    QString unsaved;
    switch (convertToWord(document, target, context, &unsaved)) {
    case OfficeResult::ProgramMissing:
        return failRoad(status, context, ReportMessageKind::Error, missingText);
    case OfficeResult::ConversionFailed:
        return failRoad(status, context, ReportMessageKind::Error, failedText);
    case OfficeResult::NotSaved:
        return failTarget(status, context, unsaved);
    case OfficeResult::Converted:
        break;
    }
    return true;
}

bool wordRoad(const WordExportSource &source, const QString &target, const QString &missingText,
              ReportExportStatus *status, const OfficeContext &context) {
    return saveWordFile(wordDocument(source), target, missingText, wordFailedMessage(), status,
                        context);
}

// An interactive export leaves the file open for the user and the state running, as the office
// program used to stay open; otherwise the file's presence completes the export.
bool finishRoad(const QString &target, bool interactive, ReportExportStatus &status,
                const OfficeContext &context) {
    if (interactive) {
        if (context.opener)
            context.opener(target);
        return true;
    }
    if (QFileInfo(target).isFile()) {
        status.state = ExportDone;
        status.fileName = target;
    }
    return true;
}

} // namespace

QString wordMissingMessage() {
    return QStringLiteral("无法启动Word或WPs,可能尚未安装或文件已经损坏！");
}
QString wordOnlyMissingMessage() {
    return QStringLiteral("无法启动Word,可能尚未安装或文件已经损坏！");
}
QString wordFailedMessage() {
    return QStringLiteral("转换为Word文档时出错！");
}
QString officeFailedMessage() {
    return QStringLiteral("Office运行异常！");
}
QString excelMissingMessage() {
    return QStringLiteral("无法启动Excel或WPs,可能尚未安装或文件已经损坏！");
}
QString excelFailedMessage() {
    return QStringLiteral("Office工作异常！");
}
QString emptyDocumentMessage() {
    return QStringLiteral("没有数据，未保存文件！");
}

FodtDocument wordDocument(const WordExportSource &source) {
    WordPageSetup setup;
    setup.orientation = source.orientation;
    setup.headerAndFooter = true;
    setup.headerTitle = source.printTitle;
    setup.footerLabel = savedLabel(source);
    setup.headerFont = source.language == 0 ? QStringLiteral("宋体") : QStringLiteral("Arial");
    setup.english = source.language != 0;
    setup.footerNote = source.pageNote;
    QList<const QTextDocument *> documents;
    if (source.pageHeader && !source.pageHeader->isEmpty())
        documents << source.pageHeader;
    documents << source.document;
    return FodtWriter::write(documents, setup);
}

bool exportWordCopy(const WordExportSource &source, const QString &fileName, bool interactive,
                    ReportExportStatus &status, const OfficeContext &context) {
    status.state = ExportWordRunning;
    status.failed = false;
    const QString target = wordTargetName(fileName);
    if (!wordRoad(source, target, wordMissingMessage(), &status, context))
        return false;
    return finishRoad(target, interactive, status, context);
}

bool exportDetailsWordCopy(const WordExportSource &source, const QString &fileName,
                           const OfficeContext &context) {
    const QString target = wordTargetName(fileName);
    if (!wordRoad(source, target, wordOnlyMissingMessage(), nullptr, context))
        return false;
    if (context.opener)
        context.opener(target);
    return true;
}

bool exportWordByOle(const QTextDocument &document, int orientation, int language,
                     const QString &targetBase, const OfficeContext &context) {
    const QString target = targetBase + QStringLiteral(".doc");
    WordPageSetup setup;
    setup.orientation = orientation;
    setup.english = language != 0;
    if (!saveWordFile(FodtWriter::write({&document}, setup), target, wordMissingMessage(),
                      officeFailedMessage(), nullptr, context))
        return false;
    if (context.opener)
        context.opener(target);
    return true;
}

void saveToDoc(const WordExportSource &source, QString &printTitle, const QString &reportFolder,
               bool interactive, ReportExportStatus &status, const OfficeContext &context) {
    if (printTitle.isEmpty())
        printTitle = newGuidFileName().toLower();
    QDir().mkpath(reportFolder);
    WordExportSource titled = source;
    titled.printTitle = printTitle;
    exportWordCopy(titled, titledFileName(reportFolder, printTitle, QStringLiteral(".doc")),
                   interactive, status, context);
}

bool exportExcelByOle(const SheetModel &sheet, const QString &targetBase, bool interactive,
                      ReportExportStatus &status, const OfficeContext &context) {
    const QString target = targetBase + QStringLiteral(".xls");
    status.state = ExportExcelRunning;
    status.failed = false;
    if (const QString refused = unwritableTargetMessage(target); !refused.isEmpty())
        return failTarget(&status, context, refused);
    QTemporaryDir work(QDir::tempPath() + QStringLiteral("/arena-excel-XXXXXX"));
    const QString workbook = work.filePath(QStringLiteral("report.xlsx"));
    QString error;
    // Written in the rows an .xls sheet holds, which the office program would cut off.
    if (!work.isValid() || !writeSheetXlsx(sheet, workbook, &error, kXlsSheetRows))
        return failRoad(&status, context, ReportMessageKind::Error, excelFailedMessage());
    OfficeConverter converter(context.office);
    switch (converter.convert(workbook, target, QStringLiteral("xls"))) {
    case OfficeResult::ProgramMissing:
        return failRoad(&status, context, ReportMessageKind::Error, excelMissingMessage());
    case OfficeResult::ConversionFailed:
        return failRoad(&status, context, ReportMessageKind::Error, excelFailedMessage());
    case OfficeResult::NotSaved:
        return failTarget(&status, context, unsavedMessage(converter, target));
    case OfficeResult::Converted:
        break;
    }
    return finishRoad(target, interactive, status, context);
}

bool writeTableHtml(const TemplateTable &table, const QString &base, const QString &caption,
                    TemplateFlavour flavour, bool interactive, ReportExportStatus *status,
                    const OfficeContext &context) {
    if (table.cellTexts.isEmpty() || table.columnCount < 1)
        return false;
    if (status) {
        status->state = ExportWordRunning;
        status->failed = false;
    }
    // A place that refuses the workbook takes no page either.
    if (const QString refused = unwritableTargetMessage(base + QStringLiteral(".xls"));
        !refused.isEmpty())
        return failTarget(status, context, refused);
    // The details pane's road leaves the frame's export state alone.
    ReportExportStatus scratch;
    if (exportExcelByOle(sheetOfTable(table, caption), base, interactive,
                         status ? *status : scratch, context))
        return true;
    // The page is written only where no workbook came: then it keeps the table for the user.
    // The road has said why it failed; a page that cannot be written either adds nothing to it.
    return HtmlTemplateWriter(context.templateFolder)
               .writePage(base + QStringLiteral(".htm"), table, caption, flavour) ==
           TemplatePageResult::Written;
}

} // namespace report::output::OfficeExports
