#include "OfficeExports.h"

#include "ExportNames.h"
#include "ReportSheets.h"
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

// Writes the document into a private folder and has the office program store it as `target`,
// within a bound that fits the document.
OfficeResult convertToWord(const FodtDocument &document, const QString &target,
                           const OfficeContext &context) {
    QTemporaryDir work(QDir::tempPath() + QStringLiteral("/arena-word-XXXXXX"));
    const QString source = work.filePath(QStringLiteral("report.fodt"));
    QFile file(source);
    if (!work.isValid() || !file.open(QIODevice::WriteOnly) ||
        file.write(document.text) != document.text.size())
        return OfficeResult::ConversionFailed;
    file.close();
    OfficeSettings settings = context.office;
    settings.timeoutMs = settings.timeoutMsFor(document.cells);
    return OfficeConverter(settings).convertWithoutLayout(
        source, target, QStringLiteral("OpenDocument Text Flat XML"), QStringLiteral("MS Word 97"));
}

// The message of a target that cannot be written: `busyText` for a file that cannot be replaced,
// the folder's message for a folder of its name, "" when it can be written.
QString refusedTargetMessage(const QString &target, const QString &busyText) {
    if (QFileInfo(target).isDir())
        return targetIsFolderMessage(target);
    return targetReplaceable(target) ? QString() : busyText;
}

bool wordRoad(const WordExportSource &source, const QString &target, const QString &missingText,
              ReportExportStatus *status, const OfficeContext &context) {
    if (const QString refused = refusedTargetMessage(target, wordTargetBusyMessage());
        !refused.isEmpty())
        return failRoad(status, context, ReportMessageKind::Plain, refused);
    switch (convertToWord(wordDocument(source), target, context)) {
    case OfficeResult::ProgramMissing:
        return failRoad(status, context, ReportMessageKind::Error, missingText);
    case OfficeResult::ConversionFailed:
        return failRoad(status, context, ReportMessageKind::Error, wordFailedMessage());
    case OfficeResult::Converted:
        break;
    }
    return true;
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
QString wordTargetBusyMessage() {
    return QStringLiteral("目标文件被占用，不能转换！");
}
QString fileInUseMessage() {
    return QStringLiteral("文件被使用中！");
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

bool refusedAsFolder(const QString &target, ReportExportStatus *status,
                     const OfficeContext &context) {
    if (!QFileInfo(target).isDir())
        return false;
    failRoad(status, context, ReportMessageKind::Plain, targetIsFolderMessage(target));
    return true;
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
    if (const QString refused = refusedTargetMessage(target, fileInUseMessage());
        !refused.isEmpty())
        return failRoad(nullptr, context, ReportMessageKind::Plain, refused);
    WordPageSetup setup;
    setup.orientation = orientation;
    setup.english = language != 0;
    switch (convertToWord(FodtWriter::write({&document}, setup), target, context)) {
    case OfficeResult::ProgramMissing:
        return failRoad(nullptr, context, ReportMessageKind::Error, wordMissingMessage());
    case OfficeResult::ConversionFailed:
        return failRoad(nullptr, context, ReportMessageKind::Error, officeFailedMessage());
    case OfficeResult::Converted:
        break;
    }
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
    if (const QString refused = refusedTargetMessage(target, fileInUseMessage());
        !refused.isEmpty())
        return failRoad(&status, context, ReportMessageKind::Plain, refused);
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
    // A folder in the workbook's place: said, and no page is left behind either.
    if (refusedAsFolder(base + QStringLiteral(".xls"), status, context))
        return false;
    // The details pane's road leaves the frame's export state alone.
    ReportExportStatus scratch;
    if (exportExcelByOle(sheetOfTable(table, caption), base, interactive,
                         status ? *status : scratch, context))
        return true;
    // The page is written only where no workbook came: then it keeps the table for the user.
    const TemplatePageResult written =
        HtmlTemplateWriter(context.templateFolder)
            .writePage(base + QStringLiteral(".htm"), table, caption, flavour);
    if (written != TemplatePageResult::Written)
        return failRoad(status, context, ReportMessageKind::Plain,
                        HtmlTemplateWriter::messageFor(written));
    return true;
}

} // namespace report::output::OfficeExports
