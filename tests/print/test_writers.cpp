// The print library's writers as flavours of the report frame's: each save road of both frames as
// a row (does it ask for its file, what state does it leave, is the file opened), the files the
// print library writes from small documents, and the key-cell switch reaching a query table.
#include "../report/output/OdtReadBack.h"
#include "../report/output/SampleDocuments.h"
#include "ExportNames.h"
#include "Oracles.h"
#include "Paperline.h"
#include "PaperlineLibrary.h"
#include "PdfExporter.h"
#include "PdfTablePages.h"
#include "PdfText.h"
#include "QStringPrinting.h"
#include "RecordingOpener.h"
#include "ReportEditor.h"
#include "ReportExportWait.h"
#include "ReportOutputTypes.h"
#include "ReportPaginator.h"
#include "Report_form_vcl.h"
#include "Rveframe.h"
#include "TRVE_FrameOutput.h"
#include "XlsSheet.h"
#include "platform/Dialogs.h"
#include "platform/Workbook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>

using namespace report::output;

namespace {

platform::ScriptedDialogs &dialogs() {
    return static_cast<platform::ScriptedDialogs &>(platform::Dialogs::instance());
}

// One frame of either flavour with its output side, a fake office program, and a query table
// of three athletes (the second athlete's unit repeats the first's).
struct WriterFrame {
    explicit WriterFrame(const TRVE_FrameVariant &variant, bool withTable = true)
        : frame(nullptr, variant) {
        output.office.sofficePath = report::output::testing::fakeOfficeProgram(dir.path());
        output.templateFolder = QStringLiteral(ARENA_BIN_DIR "/template");
        if (!withTable)
            return;
        QJsonArray rows;
        const char16_t *units[] = {u"东城体校", u"东城体校", u"西城体校"};
        for (int i = 0; i < 3; ++i)
            rows.append(QJsonObject{{"unit", QString::fromUtf16(units[i])},
                                    {"name", QStringLiteral("选手%1").arg(i + 1)},
                                    {"score", QString::number(10 + i)}});
        frame.StandardTableFromRows(&rows, "unit;name;score", QStringLiteral("单位;姓名;成绩"),
                                    "80KL;60L;40TR0", "", QStringLiteral("w9成绩表"), "", "", 0, 0,
                                    30);
    }
    QString chosen(const QString &name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    TRVE_Frame frame;
    TRVE_FrameOutput output{&frame};
    arena::test::RecordingOpener opener;
};

struct RoadCase {
    const char *name;
    bool paperline;
    std::function<void(TRVE_FrameOutput &)> road;
    const char *chosenFile; // the dialog's answer, or the file written into the report folder
    const char *filterWord; // in the dialog's filter
    int state;              // the export state afterwards
};

TEST(PrintWriters, EachSaveRoadAsksAndOpensInThePrintLibraryAndRecordsInTheReportLibrary) {
    const auto pdf = [](TRVE_FrameOutput &o) { o.ExportPdf(); };
    const auto excel = [](TRVE_FrameOutput &o) { o.SaveToExcel(); };
    const auto word = [](TRVE_FrameOutput &o) { o.SaveToDoc(); };
    const RoadCase cases[] = {
        {"pdf", false, pdf, "w9成绩表.pdf", nullptr, ExportDone},
        {"pdf", true, pdf, "成绩.pdf", "PDF", ExportWordRunning},
        {"excel", false, excel, "w9成绩表.xls", nullptr, ExportDone},
        {"excel", true, excel, "成绩.xls", "EXCEL", ExportExcelRunning},
        {"word", false, word, "w9成绩表.doc", nullptr, ExportDone},
        {"word", true, word, "成绩.doc", "Word", ExportWordRunning},
    };
    for (const RoadCase &c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.paperline ? " print library" : " report library"));
        WriterFrame w(c.paperline ? TRVE_FrameVariant::Paperline() : TRVE_FrameVariant::Docsmith());
        const QString chosen = QString::fromUtf8(c.chosenFile);
        const QString target =
            c.paperline ? w.chosen(chosen) : QDir(w.frame.ReportFolder()).filePath(chosen);
        QFile::remove(target);
        const qsizetype before = dialogs().shown().size();
        if (c.paperline)
            dialogs().nextAnswer(target);
        c.road(w.output);
        const QList<platform::ScriptedDialogs::Shown> shown = dialogs().shown().mid(before);
        EXPECT_TRUE(QFileInfo(target).isFile()) << target.toStdString();
        EXPECT_EQ(w.frame.ExportState(), c.state);
        if (c.paperline) {
            ASSERT_EQ(shown.size(), 1);
            EXPECT_EQ(shown[0].text, QStringLiteral("选择保存类别及文件"));
            EXPECT_TRUE(shown[0].caption.contains(QString::fromLatin1(c.filterWord)));
            EXPECT_EQ(w.opener.files(), QStringList{target}) << "opened for the user";
            EXPECT_EQ(w.frame.PrnTitle(), QStringLiteral("w9成绩表")) << "no name is made";
        } else {
            EXPECT_TRUE(shown.isEmpty()) << "the report library writes without asking";
            EXPECT_TRUE(w.opener.files().isEmpty()) << "its caller delivers the file";
            EXPECT_EQ(w.frame.ExportFileName(), target);
            QFile::remove(target);
        }
    }
}

TEST(PrintWriters, TheWrittenFilesHoldTheDocument) {
    WriterFrame w(TRVE_FrameVariant::Paperline());
    // The Excel road rebuilds the query table from its cells (repeated key values included) in
    // the workbook, which the office program only saves as ".xls" (here it keeps our package as
    // it is); the intermediate page is gone afterwards.
    dialogs().nextAnswer(w.chosen(QStringLiteral("成绩.v1.xls")));
    w.output.SaveToExcel();
    const platform::WorkbookOpen book =
        platform::openWorkbook(w.chosen(QStringLiteral("成绩.v1.xls")));
    ASSERT_EQ(book.code, 0) << book.reason.toStdString();
    QStringList rows;
    for (int r = 1; r <= book.workbook->rowCount(); ++r) {
        QStringList cells;
        for (int c = 1; c <= book.workbook->columnCount(); ++c)
            cells << book.workbook->cellText(r, c);
        rows << cells.join(u'|');
    }
    EXPECT_EQ(rows, (QStringList{"w9成绩表||", "单位|姓名|成绩", "东城体校|选手1|10",
                                 "东城体校|选手2|11", "西城体校|选手3|12", "总计||33"}))
        << rows.join(u'/').toStdString();
    EXPECT_FALSE(QFile::exists(w.chosen(QStringLiteral("成绩.v1.htm"))));

    // The Word road keeps merged cells and character formats of any document.
    auto sample = report::output::testing::tableDocument(QStringLiteral("合并表头"), 3);
    w.frame.rve->document()->clear();
    QTextCursor(w.frame.rve->document()).insertFragment(QTextDocumentFragment(sample.get()));
    dialogs().nextAnswer(w.chosen(QStringLiteral("合并")));
    w.output.SaveToDoc();
    // The fake office program keeps the flat ODF text it was handed as it is.
    const report::output::testing::OdtDocument odt =
        report::output::testing::readOdtFile(w.chosen(QStringLiteral("合并.doc")));
    ASSERT_TRUE(odt.ok) << odt.error.toStdString();
    ASSERT_EQ(odt.tables.size(), 1);
    const report::output::testing::OdtTable &table = odt.tables[0];
    ASSERT_EQ(table.rows.size(), 5);
    EXPECT_EQ(table.rows[0][0].columns, 2) << "the merged heading cell";
    EXPECT_EQ(table.rows[1].size(), 3);
    EXPECT_EQ(table.rows[4][0].text, QStringLiteral("选手3"));
    ASSERT_FALSE(odt.paragraphs.isEmpty());
    EXPECT_EQ(odt.textProperty(odt.paragraphs[0], QStringLiteral("fo:font-size")),
              QStringLiteral("16pt"))
        << "the 16-point title";

    // The PDF road draws the pages with their page stamp.
    ARENA_REQUIRE_ORACLE("pdftotext");
    dialogs().nextAnswer(w.chosen(QStringLiteral("合并.pdf")));
    w.output.ExportPdf();
    const QString text = arena::test::pdfText(w.chosen(QStringLiteral("合并.pdf")));
    for (const char16_t *piece : {u"合并表头", u"选手3", u"第1页/共1页"})
        EXPECT_TRUE(text.contains(QString::fromUtf16(piece))) << text.toStdString();
}

// Answers every save dialog with the file it proposes, as a user pressing Save, and keeps it.
class TakesTheProposal final : public platform::Dialogs {
public:
    TakesTheProposal() : m_previous(platform::Dialogs::install(this)) {}
    ~TakesTheProposal() override { platform::Dialogs::install(m_previous); }
    void information(const QString &text, const QString &) override { messages << text; }
    void warning(const QString &text, const QString &) override { messages << text; }
    void error(const QString &text, const QString &) override { messages << text; }
    int confirmYesNo(const QString &text, const QString &) override {
        messages << text;
        return No;
    }
    QString openFileName(const QString &, const QString &, const QString &) override { return {}; }
    QString saveFileName(const QString &, const QString &file, const QString &) override {
        proposed << file;
        return file;
    }
    QStringList proposed, messages;

private:
    platform::Dialogs *m_previous;
};

// The title a PDF names in its document information, as pdfinfo reads it.
QString pdfTitle(const QString &file) {
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {file});
    pdfinfo.waitForFinished(30000);
    const QString info = QString::fromUtf8(pdfinfo.readAllStandardOutput());
    const QRegularExpressionMatch title =
        QRegularExpression(QStringLiteral("^Title: *(.*)$"), QRegularExpression::MultilineOption)
            .match(info);
    return title.hasMatch() ? title.captured(1) : QStringLiteral("<no title in %1>").arg(info);
}

TEST(PrintWriters, ATitleTooLongForAFileNameSavesOnEveryRoadUnderAShortenedName) {
    ARENA_REQUIRE_ORACLE("pdfinfo");
    QString title; // 90 characters: 270 bytes in a file name
    while (title.size() < 90)
        title +=
            QStringLiteral("全市青少年田径锦标赛男子甲组一百米决赛第%1组成绩").arg(title.size());
    title.truncate(90);
    const auto pdf = [](TRVE_FrameOutput &o) { o.ExportPdf(); };
    const auto excel = [](TRVE_FrameOutput &o) { o.SaveToExcel(); };
    const auto word = [](TRVE_FrameOutput &o) { o.SaveToDoc(); };
    struct Case {
        const char *name;
        bool paperline;
        std::function<void(TRVE_FrameOutput &)> road;
        const char *suffix;
        int pathBytes; // the road's bound on the whole name, beside the file system's
    } cases[] = {
        {"pdf", false, pdf, "pdf", 0},     {"pdf", true, pdf, "PDF", 0},
        {"excel", false, excel, "xls", 0}, {"excel", true, excel, "xls", 199},
        {"word", false, word, "doc", 0},   {"word", true, word, "Doc", 199},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.paperline ? " print library" : " report library"));
        WriterFrame w(c.paperline ? TRVE_FrameVariant::Paperline() : TRVE_FrameVariant::Docsmith());
        w.frame.SetPrnTitle(title);
        TakesTheProposal answers;
        c.road(w.output);
        EXPECT_TRUE(answers.messages.isEmpty()) << answers.messages.join('|').toStdString();
        const QString extension = '.' + QString::fromLatin1(c.suffix);
        const QString file =
            c.paperline ? withoutExtension(answers.proposed.value(0), extension) + extension
                        : w.frame.ExportFileName();
        const QFileInfo info(file);
        EXPECT_TRUE(info.isFile()) << file.toStdString();
        EXPECT_EQ(info.suffix(), QString::fromLatin1(c.suffix));
        EXPECT_EQ(info.path(), w.frame.ReportFolder());
        EXPECT_TRUE(title.startsWith(info.completeBaseName())) << file.toStdString();
        EXPECT_LE(QFile::encodeName(info.fileName()).size(), 255);
        if (c.pathBytes > 0) {
            EXPECT_LE(QFile::encodeName(file).size(), c.pathBytes);
        }
        EXPECT_EQ(w.frame.PrnTitle(), title) << "the document keeps its whole title";
        if (qstricmp(c.suffix, "xls") == 0) {
            const platform::WorkbookOpen book = platform::openWorkbook(file);
            ASSERT_EQ(book.code, 0) << book.reason.toStdString();
            EXPECT_EQ(book.workbook->cellText(1, 1), title) << "the sheet's caption";
        } else if (qstricmp(c.suffix, "pdf") == 0) {
            EXPECT_EQ(pdfTitle(file), title) << "the document's title";
        }
        QFile::remove(file);
    }
}

TEST(PrintWriters, APdfThatCannotBeWrittenIsReportedAndLeavesNothing) {
    WriterFrame w(TRVE_FrameVariant::Paperline());
    const QString target = w.chosen(QStringLiteral("missing-folder/成绩.pdf"));
    const qsizetype messages = dialogs().messages().size();
    dialogs().nextAnswer(target);
    w.output.ExportPdf();
    EXPECT_EQ(dialogs().messages().mid(messages),
              QStringList{QStringLiteral("文件夹不存在，未能保存：") + target});
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_TRUE(w.opener.files().isEmpty());
    EXPECT_TRUE(w.output.lastRoadFailed());

    // A cancelled dialog writes nothing and says nothing.
    w.output.ExportPdf();
    EXPECT_EQ(dialogs().messages().size(), messages + 1);
}

// The save roads of both libraries, each a row of the tables below.
struct SaveRoad {
    const char *name;
    std::function<void(TRVE_FrameOutput &)> road;
};
const SaveRoad kSaveRoads[] = {
    {"pdf", [](TRVE_FrameOutput &o) { o.ExportPdf(); }},
    {"excel", [](TRVE_FrameOutput &o) { o.SaveToExcel(); }},
    {"word", [](TRVE_FrameOutput &o) { o.SaveToDoc(); }},
};

// The files and folders of a folder, sorted.
QStringList entriesOf(const QString &folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

// What an outside reader finds in a saved file: pdftotext for a PDF, LibreOffice for the rest
// (the fake office program keeps our flat ODF text and workbook packages as they are).
QString savedText(const QString &file) {
    const bool workbook = QFileInfo(file).suffix().toLower() == QLatin1String("xls");
    if (QFileInfo(file).suffix().toLower() == QLatin1String("pdf"))
        return arena::test::pdfText(file);
    QTemporaryDir work;
    const QString copy = work.filePath(workbook ? "book.xlsx" : "paper.fodt");
    QFile::copy(file, copy);
    QFile text(arena::test::officeConverted(
        copy, workbook ? "csv:Text - txt - csv (StarCalc):44,34,76" : "txt:Text (encoded):UTF8",
        work.path()));
    return text.open(QIODevice::ReadOnly) ? QString::fromUtf8(text.readAll())
                                          : QStringLiteral("<unreadable %1>").arg(file);
}

TEST(PrintWriters, EveryTitleNamesItsOwnFileOfItsRoadInTheExportFolder) {
    ARENA_REQUIRE_ORACLE("pdftotext");
    ARENA_REQUIRE_ORACLE("soffice");
    const struct {
        QString title, name; // the files' name before the road's extension; "": generated
    } cases[] = {
        {"", ""},
        {".", ""},
        {".....", ""},
        {QStringLiteral("验收.doc说明"), QStringLiteral("验收.doc说明")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        WriterFrame w(TRVE_FrameVariant::Paperline());
        QDir(w.frame.ReportFolder()).removeRecursively();
        QDir().mkpath(w.frame.ReportFolder());
        w.frame.SetPrnTitle(c.title);
        TakesTheProposal answers;
        for (const SaveRoad &road : kSaveRoads)
            road.road(w.output);
        EXPECT_TRUE(answers.messages.isEmpty()) << answers.messages.join('|').toStdString();
        const QString folder = w.frame.ReportFolder();
        EXPECT_EQ(entriesOf(QFileInfo(folder).path()), QStringList{"myReport"})
            << "nothing beside the export folder";
        const QStringList files = entriesOf(folder);
        QStringList extensions;
        for (const QString &name : files) {
            const QFileInfo file(QDir(folder).filePath(name));
            extensions << file.suffix();
            if (!c.name.isEmpty())
                EXPECT_EQ(file.completeBaseName(), c.name);
            else
                EXPECT_FALSE(file.completeBaseName().isEmpty());
            const QString text = savedText(file.filePath());
            EXPECT_TRUE(text.contains(QStringLiteral("选手3")))
                << name.toStdString() << text.toStdString();
        }
        extensions.sort();
        EXPECT_EQ(extensions, (QStringList{"Doc", "PDF", "xls"})) << files.join('|').toStdString();
        EXPECT_EQ(w.frame.PrnTitle(), c.title) << "the document keeps its title";
    }
}

TEST(PrintWriters, AFolderWhereTheFileShouldGoIsSaidAndLeavesNoWorkingFile) {
    for (const bool paperline : {false, true}) {
        for (const SaveRoad &road : kSaveRoads) {
            SCOPED_TRACE(std::string(road.name) + (paperline ? " print library" : " report"));
            WriterFrame w(paperline ? TRVE_FrameVariant::Paperline()
                                    : TRVE_FrameVariant::Docsmith());
            w.frame.SetPrnTitle(QStringLiteral("成绩"));
            const QString folder = w.frame.ReportFolder();
            QDir().mkpath(folder);
            for (const char *name : {"成绩.pdf", "成绩.PDF", "成绩.xls", "成绩.doc", "成绩.Doc"})
                QDir(folder).mkdir(QString::fromUtf8(name));
            const QStringList before = entriesOf(folder);
            TakesTheProposal answers;
            road.road(w.output);
            ASSERT_EQ(answers.messages.size(), 1);
            EXPECT_TRUE(
                answers.messages[0].startsWith(QStringLiteral("已有同名文件夹，未能保存：")))
                << answers.messages[0].toStdString();
            EXPECT_EQ(entriesOf(folder), before) << "no page or other working file";
            EXPECT_NE(w.frame.ExportState(), ExportDone);
            EXPECT_TRUE(w.output.lastRoadFailed() || paperline);
        }
    }
}

TEST(PrintWriters, AnEmptyDocumentSavesNothingAndSaysSo) {
    for (const bool paperline : {false, true}) {
        for (const SaveRoad &road : kSaveRoads) {
            SCOPED_TRACE(std::string(road.name) + (paperline ? " print library" : " report"));
            WriterFrame w(
                paperline ? TRVE_FrameVariant::Paperline() : TRVE_FrameVariant::Docsmith(), false);
            TakesTheProposal answers;
            road.road(w.output);
            EXPECT_EQ(answers.messages, QStringList{QStringLiteral("没有数据，未保存文件！")});
            EXPECT_TRUE(answers.proposed.isEmpty()) << "no file is asked for";
            EXPECT_TRUE(entriesOf(w.frame.ReportFolder()).isEmpty())
                << entriesOf(w.frame.ReportFolder()).join('|').toStdString();
            EXPECT_TRUE(w.opener.files().isEmpty());
            EXPECT_TRUE(w.output.lastRoadFailed());
        }
    }
}

TEST(PrintWriters, TheOfficeRoadsTakeATargetOf199BytesAndRefuseOneOf200) {
    const auto excel = [](TRVE_FrameOutput &o) { o.SaveToExcel(); };
    const auto word = [](TRVE_FrameOutput &o) { o.SaveToDoc(); };
    const struct {
        const char *what;
        std::function<void(TRVE_FrameOutput &)> road;
        const char *chosenEnd; // what the chosen name ends in
        const char *targetEnd; // what the road adds to it
        int targetBytes;
    } cases[] = {
        {"excel", excel, ".xls", "", 199}, {"excel", excel, ".xls", "", 200},
        {"excel", excel, "", ".xls", 199}, {"excel", excel, "", ".xls", 200},
        {"word", word, ".doc", "", 199},   {"word", word, ".doc", "", 200},
        {"word", word, ".b", ".doc", 199}, {"word", word, ".b", ".doc", 200},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + c.chosenEnd + " " + std::to_string(c.targetBytes));
        WriterFrame w(TRVE_FrameVariant::Paperline());
        const QString start = w.dir.path() + '/';
        const QString end = QString::fromLatin1(c.chosenEnd),
                      added = QString::fromLatin1(c.targetEnd);
        const QString chosen =
            start + QString(c.targetBytes - start.size() - end.size() - added.size(), 'x') + end;
        const QString target = chosen + added;
        ASSERT_EQ(QFile::encodeName(target).size(), c.targetBytes);
        const qsizetype messages = dialogs().messages().size();
        dialogs().nextAnswer(chosen);
        c.road(w.output);
        if (c.targetBytes <= 199) {
            EXPECT_TRUE(QFileInfo(target).isFile());
            EXPECT_EQ(dialogs().messages().size(), messages);
        } else {
            EXPECT_EQ(dialogs().messages().mid(messages),
                      QStringList{QStringLiteral("文件名太长，请选择较短的文件名！")});
            EXPECT_FALSE(QFile::exists(target));
        }
    }
}

// The texts of a table's column, data rows only.
QStringList columnTexts(const QTextDocument &document, int column) {
    QStringList texts;
    for (QTextFrame *child : document.rootFrame()->childFrames())
        if (auto *table = qobject_cast<QTextTable *>(child))
            for (int r = 1; r < table->rows(); ++r)
                texts << table->cellAt(r, column).firstCursorPosition().block().text();
    return texts;
}

TEST(PrintWriters, TheKeyCellSwitchReachesTheNextTableOfThePrintLibraryOnly) {
    struct Case {
        bool paperline, hide;
        QStringList units; // column 1: the number column comes first
    };
    const QString east = QStringLiteral("东城体校"), west = QStringLiteral("西城体校");
    const Case cases[] = {
        {true, true, {"", "", "", "总计"}},      // hidden: the key groups, its cells stay empty
        {true, false, {east, "", west, "总计"}}, // shown: a repeated value is not written again
        {false, true, {east, "", west, "总计"}}, // the report library's set-up shows them again
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.paperline ? "print" : "report") + (c.hide ? " hide" : " show"));
        TRVE_Frame frame(nullptr, c.paperline ? TRVE_FrameVariant::Paperline()
                                              : TRVE_FrameVariant::Docsmith());
        if (c.hide)
            frame.HideKeyCells();
        QJsonArray rows;
        for (const QString &unit : {east, east, west})
            rows.append(QJsonObject{{"unit", unit}, {"score", "7"}});
        frame.StandardTableFromRows(&rows, "unit;score", QStringLiteral("单位;成绩"), "80KL;40TR0",
                                    "", QStringLiteral("键列"), "", "", 0, 0, 30);
        const QStringList units = columnTexts(*frame.rve->document(), 1);
        EXPECT_EQ(units, c.units) << units.join('|').toStdString();
        EXPECT_EQ(columnTexts(*frame.rve->document(), 2).value(3), QStringLiteral("21"));
        EXPECT_EQ(frame.CellTextList().mid(0, 1), QStringList{east}) << "listed for Excel";
    }
    TRVE_Frame frame(nullptr, TRVE_FrameVariant::Paperline());
    frame.HideKeyCells();
    frame.BeginEmptyTable(QStringLiteral("40"), 1, 1, 0, 1, 0, 0);
    EXPECT_FALSE(frame.KeyCellsHidden()) << "a table started by the primitives shows them again";
}

// Counts the waits of an export instead of sleeping.
struct CountingClock final : ReportExport::WaitClock {
    int sleeps = 0;
    void sleepMs(int) override { ++sleeps; }
    void pumpEvents() override {}
};

TEST(PrintWriters, TheLibrarysSaveReturnsOnceItsRoadOpenedTheFile) {
    PaperlineLibrary &lib = PaperlineLibrary::instance();
    lib.createForm();
    WriterFrame fixture(TRVE_FrameVariant::Paperline()); // for its folder and office program
    TReportForm *w = lib.window();
    ASSERT_NE(w, nullptr);
    w->Output->office = fixture.output.office;
    QJsonArray rows{QJsonObject{{"name", QStringLiteral("选手1")}}};
    w->myRVE->StandardTableFromRows(&rows, "name", QStringLiteral("姓名"), "60L", "",
                                    QStringLiteral("名单"), "", "", 0, 0, 30);
    CountingClock clock;
    ReportExport::WaitClock *previous = ReportExport::WaitClock::install(&clock);
    const QString workbook = fixture.chosen(QStringLiteral("名单.xls"));
    dialogs().nextAnswer(workbook);
    lib.saveDocument([](TReportForm &window) { window.SaveToExcel(); });
    ReportExport::WaitClock::install(previous);
    lib.quitForm();
    EXPECT_EQ(fixture.opener.files(), QStringList{workbook});
    EXPECT_EQ(clock.sleeps, 0) << "a road that records no result is not waited for";
}

// The print library's window with a new paper of a title line, for a host to write a list into;
// null when there is none.
TReportForm *registerPaper() {
    PaperlineLibrary::instance().createForm();
    TReportForm *w = PaperlineLibrary::instance().window();
    if (w) {
        w->myRVE->SetPumpMessages(false);
        InitNewPaper("名册");
        AddTextLineToPaper("名册", 2, 1);
    }
    return w;
}

// A register list that a host writes row by row and saves as PDF, long enough for its pages to
// be laid out by rows (the print library's lists took the toolkit's way, whose time grows with
// the square of the rows): every row whole on one line of one page, once and in order, on as
// many pages as the toolkit's own layout gives.
TEST(PrintWriters, ALongListSavesAsPdfWithEveryRowWholeAndOnce) {
    ARENA_REQUIRE_ORACLE("pdftotext");
    PaperlineLibrary &lib = PaperlineLibrary::instance();
    TReportForm *w = registerPaper();
    ASSERT_NE(w, nullptr);
    InitNewTableWithTitle("序号;姓名;单位;成绩", "32C;80;160;60R", 13, 1, 3);
    constexpr int kRows = 240;
    const auto cells = [](int i) {
        return QStringList{QString::number(i), QStringLiteral("运动员%1").arg(i),
                           QStringLiteral("体校%1队").arg(i % 40), QString::number(10 + i % 90)};
    };
    for (int i = 1; i <= kRows; ++i)
        AddRowToTable(("[\"" + cells(i).join(QStringLiteral("\",\"")) + "\"]").toUtf8(), 1);
    WriteTableToPaper(1);
    ReportPageSettings page;
    page.title = QStringLiteral("名册");
    const QTextDocument &doc = *w->myRVE->rve->document();
    const ReportPaginator byRows(doc, page);
    EXPECT_TRUE(byRows.laidOutByRows()) << qPrintable(byRows.whyNotByRows());
    page.longTableRows = INT_MAX;
    const int toolkitPages = ReportPaginator(doc, page).pageCount();

    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("名册.PDF"));
    arena::test::RecordingOpener opener;
    dialogs().nextAnswer(pdf);
    ReportSaveToPDF();
    lib.quitForm();
    const QList<QList<arena::test::PdfWord>> pages = arena::test::pdfPageWords(pdf);
    EXPECT_EQ(pages.size(), toolkitPages);
    int next = 1;
    for (qsizetype p = 0; p < pages.size(); ++p) {
        QList<arena::test::PdfWord> words = pages[p];
        std::sort(words.begin(), words.end(), [](const auto &a, const auto &b) {
            return a.box.center().y() < b.box.center().y();
        });
        for (const arena::test::PdfWord &name : words) {
            if (!name.text.startsWith(QStringLiteral("运动员")))
                continue;
            QList<arena::test::PdfWord> line;
            for (const arena::test::PdfWord &other : words)
                if (std::abs(other.box.center().y() - name.box.center().y()) < 1)
                    line << other;
            std::sort(line.begin(), line.end(),
                      [](const auto &a, const auto &b) { return a.box.left() < b.box.left(); });
            QStringList texts;
            for (const arena::test::PdfWord &word : line)
                texts << word.text;
            EXPECT_EQ(texts, cells(next)) << "page " << p + 1;
            ++next;
        }
    }
    EXPECT_EQ(next, kRows + 1) << "rows missing";
}

} // namespace

namespace {

// The words of every page of `pdf` in the text area, in reading order.
QList<QList<arena::test::PdfWord>> bodyWords(const QString &pdf) {
    const QRectF body = arena::test::reportBody(false);
    QList<QList<arena::test::PdfWord>> pages;
    for (QList<arena::test::PdfWord> words : arena::test::pdfPageWords(pdf)) {
        words.removeIf([&](const auto &w) { return arena::test::pageDecoration(w, body); });
        std::sort(words.begin(), words.end(), [](const auto &a, const auto &b) {
            return std::abs(a.box.top() - b.box.top()) > 1 ? a.box.top() < b.box.top()
                                                           : a.box.left() < b.box.left();
        });
        pages.append(words);
    }
    return pages;
}

// Empty when both pages hold the same words in the same places, else the first that differs.
std::string firstDifference(const QList<arena::test::PdfWord> &ours,
                            const QList<arena::test::PdfWord> &theirs) {
    const auto show = [](const QList<arena::test::PdfWord> &words, qsizetype i) {
        if (i >= words.size())
            return std::string("nothing");
        const QRectF box = words.at(i).box;
        return words.at(i).text.toStdString() + " at (" + std::to_string(box.left()) + ", " +
               std::to_string(box.top()) + ")";
    };
    for (qsizetype i = 0; i < std::max(ours.size(), theirs.size()); ++i)
        if (i >= ours.size() || i >= theirs.size() || ours.at(i).text != theirs.at(i).text ||
            (ours.at(i).box.topLeft() - theirs.at(i).box.topLeft()).manhattanLength() > 0.5)
            return show(ours, i) + " where the toolkit has " + show(theirs, i);
    return {};
}

} // namespace

// A register with remarks that a host writes row by row and saves as PDF: its cells at their
// rows' top, or a remark about a page tall among its first rows. Both went the toolkit's way,
// whose time grows with the square of the rows; laid out by rows, their pages are the toolkit's.
TEST(PrintWriters, ARegisterWithRemarksSavesAsPdfLaidOutByRowsAsTheToolkitLaysItOut) {
    ARENA_REQUIRE_ORACLE("pdftotext");
    const struct {
        const char *name;
        int verticalAlign;
        int tallAt; // the row whose remark is about a page tall or taller, or 0
        int tallLength;
        int tenthLength = 0; // of every tenth row's remark, where not one of 40 to 120
    } cases[] = {
        {"cells at their top", 0, 0, 0},
        {"a remark about a page tall second", 1, 2, 620},
        {"a remark taller than a page fourth, cells at their top", 0, 4, 760},
        // Taller than a page below the heading's lines, but not below the heading as a page's
        // first row stands (the rows road kept such a row whole and refused the table).
        {"a remark taller than a page in every tenth row", 1, 0, 0, 800},
    };
    for (const auto &c : cases) {
        PaperlineLibrary &lib = PaperlineLibrary::instance();
        TReportForm *w = registerPaper();
        ASSERT_NE(w, nullptr);
        InitNewTableWithTitle("序号;姓名;性别;单位;成绩;备注", "32C;80;40C;120;60R;220L", 13, 1, 3);
        for (int i = 1; i <= 240; ++i) {
            const QStringList cells =
                report::output::testing::remarkRow(i, i == c.tallAt       ? 570
                                                      : i % 10 != 5       ? 0
                                                      : c.tenthLength > 0 ? c.tenthLength + i % 200
                                                                          : 40 + i * 37 % 81);
            AddRowToTable(("[\"" + cells.join(QStringLiteral("\",\"")) + "\"]").toUtf8(),
                          c.verticalAlign);
        }
        WriteTableToPaper(1);
        ReportPageSettings page;
        page.title = QStringLiteral("名册");
        const QTextDocument &doc = *w->myRVE->rve->document();
        const ReportPaginator byRows(doc, page);
        EXPECT_TRUE(byRows.laidOutByRows()) << c.name << ": " << qPrintable(byRows.whyNotByRows());
        QTemporaryDir folder;
        const QString ours = folder.filePath(QStringLiteral("名册.PDF")),
                      theirs = folder.filePath(QStringLiteral("toolkit.pdf"));
        page.longTableRows = INT_MAX;
        ASSERT_TRUE(PdfExporter::writePdf(doc, page, theirs));
        arena::test::RecordingOpener opener;
        dialogs().nextAnswer(ours);
        ReportSaveToPDF();
        lib.quitForm();
        const auto expected = bodyWords(theirs), actual = bodyWords(ours);
        ASSERT_GE(expected.size(), 5) << c.name;
        ASSERT_EQ(actual.size(), expected.size()) << c.name;
        for (qsizetype p = 0; p < expected.size(); ++p)
            EXPECT_EQ(firstDifference(actual.at(p), expected.at(p)), "")
                << c.name << ", page " << p + 1;
    }
}
