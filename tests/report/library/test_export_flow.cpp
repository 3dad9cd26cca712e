// One-call and document exports: callback order, the bounded wait, cancellation, nesting, a
// window closed while waiting, and the file hand-over.
#include "DocsmithTestSupport.h"
#include "ReportEditor.h"
#include "ReportLibrary.h"
#include "Report_form_vcl.h"
#include "Rveframe.h"

#include "Oracles.h"
#include "PdfText.h"
#include "RecordingOpener.h"
#include "XlsSheet.h"
#include "platform/Dialogs.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextTable>

#include <gtest/gtest.h>

#include <functional>

namespace {

using docsmithtest::calls;

// ASSERT_TRUE in a helper leaves only the helper, so the calling test goes on after a failure. The
// bytes are flushed when the QFile is destroyed on return.
void writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class ReportExportFlowTest : public ::testing::Test {
protected:
    // The library is one instance shared by the whole process, so the recorded calls, the window
    // and the callbacks of an earlier test must be reset before each test.
    void SetUp() override {
        calls().clear();
        lib().closeForm();
        lib().workStart = docsmithtest::onWorkStart;
        lib().workEnd = docsmithtest::onWorkEnd;
        lib().exportEnd = docsmithtest::onExportEnd;
    }
    void TearDown() override {
        lib().workStart = lib().workEnd = nullptr;
        lib().exportEnd = nullptr;
        lib().closeForm();
    }
    static ReportLibrary &lib() { return ReportLibrary::instance(); }

    // Keys, headings and column specs are lists split by semicolons and matched by position. No
    // row source is passed at the end, so the rows are laid out at once.
    static void buildTable(TReportForm &w) {
        QJsonArray rows;
        rows.append(QJsonObject{{"name", "张三"}, {"score", "9.50"}});
        rows.append(QJsonObject{{"name", "李四"}, {"score", "8.25"}});
        w.StandardTableFromRows(&rows, "name;score", "姓名;成绩", "80;60", "", "成绩表", "", "", 0,
                                0, 30);
    }
    static void exportPdf(TReportForm &w) { w.ExportPdf(); }
    // State 2 is one the library keeps waiting on, so a road that stops there runs into the bound
    // of the wait.
    static void stuckRoad(TReportForm &w) { w.myRVE->SetExportState(2); }
    // State 10 ends the wait as a cancellation: no file name is delivered, not even an empty one.
    static void cancelledRoad(TReportForm &w) { w.myRVE->SetExportState(10); }

    // Adds up the time the library spends waiting, and its onPump hook lets a test act in the
    // middle of that wait.
    docsmithtest::CountingWaitClock clock;
    // Records what the library asks the desktop to open, so a test can also prove that nothing was
    // opened.
    arena::test::RecordingOpener opener;
};

TEST_F(ReportExportFlowTest, FinishedExportGoesToTheCallbackBetweenStartAndEnd) {
    ARENA_REQUIRE_ORACLE("pdftotext");
    // The first step fills the window, the second starts the export; the library wraps both
    // between the start and end callbacks.
    lib().oneCallExport(true, buildTable, exportPdf);
    ASSERT_EQ(calls().size(), 3u);
    EXPECT_EQ(calls()[0], "start");
    EXPECT_EQ(calls()[2], "end");
    // "export:" has 7 characters, so substr(7) leaves the path. The size assertion above keeps the
    // indexes valid.
    const QString file = QString::fromStdString(calls()[1].substr(7));
    EXPECT_EQ(calls()[1].substr(0, 7), "export:");
    EXPECT_TRUE(QFileInfo(file).isAbsolute());
    EXPECT_TRUE(file.endsWith(QStringLiteral("成绩表.pdf"))) << file.toStdString();
    QProcess pdftotext;
    // The "-" makes pdftotext write to standard output, which is read once the process has
    // finished.
    pdftotext.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("张三")) && text.contains(QStringLiteral("8.25")))
        << text.toStdString();
    EXPECT_TRUE(opener.launched.isEmpty())
        << "a host with an export-end callback opens the file itself";
    EXPECT_EQ(clock.slept, 0) << "a finished road is not waited for";
    EXPECT_FALSE(lib().window()->isVisible()) << "the one-call export does not show the window";
}

TEST_F(ReportExportFlowTest, ATitleTooLongForAFileNameNamesAShortenedFileAndStaysWholeInside) {
    ARENA_REQUIRE_ORACLE("pdftotext");
    QString title; // 90 characters, 270 bytes in a file name
    // Each round inserts the present length: with 0, 24, 49 and 74 the title grows to 24, 49, 74
    // and 99 characters, and the truncation then cuts it to exactly 90.
    while (title.size() < 90)
        title +=
            QStringLiteral("全市青少年田径锦标赛男子甲组一百米决赛第%1组成绩").arg(title.size());
    title.truncate(90);
    const auto paper = [&title](TReportForm &w) { w.NewTextPaper(title, QStringLiteral("检录")); };
    QStringList files;
    // The same title is exported twice without closing the window, so both runs would claim the
    // same shortened name. Clearing the calls keeps index 1 the file of the present run.
    for (int run = 0; run < 2; ++run) {
        calls().clear();
        lib().oneCallExport(false, paper, exportPdf);
        ASSERT_EQ(calls().size(), 3u);
        files << QString::fromStdString(calls()[1]).mid(7);
    }
    for (const QString &file : files) {
        const QFileInfo info(file);
        EXPECT_TRUE(info.isFile()) << file.toStdString();
        // Common Linux file systems limit a name to 255 bytes, not characters, and a Chinese
        // character takes three bytes in UTF-8, so the encoded name is measured.
        EXPECT_LE(QFile::encodeName(info.fileName()).size(), 255);
        EXPECT_EQ(info.suffix(), "pdf");
        // Only the part before the first "(" has to be a beginning of the title; this leaves room
        // for a bracketed addition that tells files apart. Without a bracket the whole base name
        // is compared.
        EXPECT_TRUE(title.startsWith(info.completeBaseName().section(u'(', 0, 0)))
            << info.fileName().toStdString();
        // A long title wraps on the page and comes back with line breaks, so all white space is
        // removed before the search. The title itself contains none.
        const QString text = arena::test::pdfText(file).remove(QRegularExpression("\\s"));
        EXPECT_TRUE(text.contains(title)) << text.toStdString();
    }
    ASSERT_EQ(files.size(), 2);
    EXPECT_NE(files[0], files[1]) << "the second long title does not replace the first's file";
    EXPECT_EQ(lib().window()->myRVE->PrnTitle(), title) << "only the file name is shortened";
}

TEST_F(ReportExportFlowTest, WithoutCallbackTheProducedFileIsOpened) {
    // Only the export-end callback is removed; start and end stay set, so its absence alone sends
    // the file to the opener.
    lib().exportEnd = nullptr;
    lib().oneCallExport(false, buildTable, exportPdf);
    ASSERT_EQ(opener.launched.size(), 1);
    ASSERT_GT(opener.files().size(), 0);
    EXPECT_TRUE(opener.files()[0].endsWith(QStringLiteral(".pdf")));
}

// Without the host's own callback the library opens the file once its work has ended: the
// host's waiting panel is gone before the file, or the word of where it was saved, shows.
TEST_F(ReportExportFlowTest, TheFileIsOpenedAfterTheWorkEnds) {
    // The callback below captures nothing, so that it converts to a plain function pointer; it
    // reaches the local dialogs through this static instead.
    static platform::ScriptedDialogs *dialogs = nullptr;
    platform::ScriptedDialogs shown;
    dialogs = &shown;
    lib().exportEnd = nullptr;
    lib().workEnd = [] {
        // The number of messages shown so far is recorded at the moment the work ends: 0 here and
        // one message afterwards prove the order.
        calls().push_back("end after " + std::to_string(dialogs->messages().size()));
    };
    opener.desktopOpens = false; // no program for PDF files, and a user who reads
    opener.watched = true;
    lib().oneCallExport(false, buildTable, exportPdf);
    ASSERT_EQ(opener.files().size(), 1);
    EXPECT_EQ(calls(), (std::vector<std::string>{"start", "end after 0"}));
    ASSERT_EQ(shown.messages().size(), 1);
    EXPECT_TRUE(shown.messages()[0].startsWith(QStringLiteral("文件已保存在：")))
        << shown.messages()[0].toStdString();
    // The static outlives the dialogs object, so it must not keep pointing at it after the test.
    dialogs = nullptr;
}

// A start without an end would leave a host waiting for good, so with only the start callback set
// neither is called.
TEST_F(ReportExportFlowTest, WorkStartNeedsBothCallbacks) {
    lib().workStart = docsmithtest::onWorkStart;
    lib().workEnd = nullptr;
    lib().exportEnd = nullptr;
    lib().oneCallExport(true, buildTable, exportPdf);
    EXPECT_TRUE(calls().empty());

    // The reverse case is not symmetrical: an end callback alone is still called.
    lib().workStart = nullptr;
    lib().workEnd = docsmithtest::onWorkEnd;
    lib().oneCallExport(true, buildTable, exportPdf);
    EXPECT_EQ(calls(), (std::vector<std::string>{"end"}));
}

TEST_F(ReportExportFlowTest, StuckRoadDeliversAnEmptyNameAfterTheBound) {
    // The callback gets an empty name, recorded as a bare "export:", so the host hears of the
    // timeout before the work ends.
    lib().oneCallExport(true, buildTable, stuckRoad);
    EXPECT_EQ(calls(), (std::vector<std::string>{"start", "export:", "end"}));
    // The wait sleeps kPollMs once more than kMaxPolls times before it gives up; the exact sum
    // also shows that it does not stop early.
    EXPECT_EQ(clock.slept, (ReportExport::kMaxPolls + 1) * ReportExport::kPollMs);

    calls().clear();
    lib().exportEnd = nullptr;
    lib().oneCallExport(true, buildTable, stuckRoad);
    EXPECT_EQ(calls(), (std::vector<std::string>{"start", "end"}));
    EXPECT_TRUE(opener.launched.isEmpty()) << "an empty name opens nothing";
}

// Unlike a timeout, a cancellation skips the export-end callback altogether, which lets a host
// tell the two apart.
TEST_F(ReportExportFlowTest, CancelledExportDeliversNothing) {
    lib().oneCallExport(true, buildTable, cancelledRoad);
    EXPECT_EQ(calls(), (std::vector<std::string>{"start", "end"}));
    EXPECT_TRUE(opener.launched.isEmpty());
}

// The exception must not leave oneCallExport, and the end callback must run exactly once on this
// path too. No file name is delivered.
TEST_F(ReportExportFlowTest, FailingStepStillEndsTheWorkOnce) {
    lib().oneCallExport(true, buildTable,
                        [](TReportForm &) { throw std::runtime_error("road broke"); });
    EXPECT_EQ(calls(), (std::vector<std::string>{"start", "end"}));
}

TEST_F(ReportExportFlowTest, ExportAskedForWhileWaitingEndsAtOnce) {
    // The hook runs while the outer export waits. std::exchange returns the old flag, false the
    // first time and true afterwards, so later pumps do not nest again.
    clock.onPump = [] {
        static bool nested = false;
        if (std::exchange(nested, true))
            return;
        // The nested call returns at once without a file. Setting state 9 with a name then
        // finishes the outer export, which would otherwise run to its bound.
        ReportLibrary::instance().oneCallExport(true, buildTable, exportPdf);
        ReportLibrary::instance().window()->myRVE->SetExportState(9,
                                                                  QStringLiteral("/tmp/outer.pdf"));
    };
    lib().oneCallExport(true, buildTable, stuckRoad);
    // In order: outer start, nested start, nested end, outer file, outer end. The nested export
    // has no "export:" entry of its own.
    EXPECT_EQ(calls(),
              (std::vector<std::string>{"start", "start", "end", "export:/tmp/outer.pdf", "end"}));
}

TEST_F(ReportExportFlowTest, WindowClosedMeanwhileCancelsTheExport) {
    // Closing the window destroys the very object the wait is watching, so the library has to
    // notice this after pumping and treat it as a cancellation.
    clock.onPump = [] { ReportLibrary::instance().closeForm(); };
    lib().oneCallExport(true, buildTable, stuckRoad);
    EXPECT_EQ(calls(), (std::vector<std::string>{"start", "end"}));
    EXPECT_EQ(lib().window(), nullptr);

    calls().clear();
    bool roadStarted = false;
    // Here the window goes earlier, during the fill. The export step takes a reference to the
    // window, so it must be skipped when none is left.
    lib().oneCallExport(
        true, [](TReportForm &) { ReportLibrary::instance().closeForm(); },
        [&](TReportForm &) { roadStarted = true; });
    EXPECT_FALSE(roadStarted) << "no export road runs on a closed window";
    EXPECT_EQ(calls(), (std::vector<std::string>{"start", "end"}));
    EXPECT_TRUE(opener.launched.isEmpty());
}

// The window is shown and filled directly, outside any one-call export. Afterwards it is hidden
// but still exists, as the last check reads it.
TEST_F(ReportExportFlowTest, DocumentExportOpensThroughTheShellAndHides) {
    lib().showForm();
    buildTable(*lib().window());
    lib().documentExport(exportPdf);
    EXPECT_TRUE(calls().empty()) << "document exports call no callback";
    ASSERT_EQ(opener.launched.size(), 1);
    EXPECT_FALSE(lib().window()->isVisible());
}

// SetUp has closed the window, and neither call may create one: both return without exporting or
// opening anything.
TEST_F(ReportExportFlowTest, DocumentExportsNeedAWindow) {
    lib().documentExport(exportPdf);
    lib().pdfExportTo(QStringLiteral("/tmp/never.pdf"));
    EXPECT_EQ(lib().window(), nullptr);
    EXPECT_TRUE(opener.launched.isEmpty());
}

TEST_F(ReportExportFlowTest, PdfToFileReplacesAnExistingTarget) {
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("out.pdf"));
    // The old content is no PDF, so the signature check below can pass only if the file was really
    // replaced.
    writeFile(target, "old");

    lib().createForm();
    buildTable(*lib().window());
    lib().pdfExportTo(target);
    QFile replaced(target);
    ASSERT_TRUE(replaced.open(QIODevice::ReadOnly));
    // A PDF file begins with the five bytes "%PDF-".
    EXPECT_TRUE(replaced.read(5).startsWith("%PDF-"));
    EXPECT_EQ(opener.files(), QStringList{target});
    // No copy of the former target may stay beside it under this suffix once the replacement has
    // succeeded.
    EXPECT_FALSE(QFile::exists(target + QStringLiteral(".docsmith-old")));
}

// A one-call Excel save of a hidden window makes its workbook of the recorded cells and leaves
// laying out the document to whatever shows, reads or extends it afterwards: then the document
// is the one the fill would have made at once, and the save keeps its outcome.
TEST_F(ReportExportFlowTest, AnUnseenWorkbookLeavesTheTableToWhatReadsTheDocumentLater) {
    ARENA_REQUIRE_ORACLE("soffice");
    // The fill passes a row source besides the rows. That lets the table be deferred, because the
    // rows can be fetched again when the document is needed.
    const auto unseenSave = [](TReportForm &w) {
        const auto rows = [] {
            QJsonArray rows;
            rows.append(QJsonObject{{"name", "张三"}, {"score", "9.50"}});
            rows.append(QJsonObject{{"name", "李四"}, {"score", "8.25"}});
            return std::optional(rows);
        };
        // The pointer handed over below dies with this local, so a later layout must call the
        // source and may not keep the pointer.
        const std::optional<QJsonArray> given = rows(); // gone once the fill is done
        w.StandardTableFromRows(&*given, "name;score", "姓名;成绩", "80;60", "", "成绩表", "", "",
                                0, 0, 30, rows);
    };
    const auto saveToExcel = [](TReportForm &w) { w.SaveToExcel(); };
    lib().createForm();
    buildTable(*lib().window());
    // The same table filled without a row source gives the reference document for the comparison
    // after each follow-up.
    const QString laidOut = lib().window()->myRVE->rve->document()->toHtml();

    const struct {
        const char *name;
        std::function<void()> readsTheDocument;
        int tables; // in the document afterwards
    } followUps[] = {
        {"showing the window", [] { lib().showForm(); }, 1},
        {"a document export", [] { lib().documentExportNoWait([](TReportForm &) {}); }, 1},
        {"a report step", [] { lib().withWindow([](TReportForm &) {}); }, 1},
        {"an appended table",
         [] {
             // The 1 where the other fills pass 0 appends the table to the document, so the
             // deferred table has to be laid out first to stand before it.
             lib().oneCallExport(
                 false,
                 [](TReportForm &w) {
                     QJsonArray more;
                     more.append(QJsonObject{{"name", "王五"}, {"score", "7"}});
                     w.StandardTableFromRows(&more, "name;score", "姓名;成绩", "80;60", "", "续表",
                                             "", "", 1, 0, 30);
                 },
                 [](TReportForm &) {}, true);
         },
         2},
    };
    for (const auto &followUp : followUps) {
        SCOPED_TRACE(followUp.name);
        // Each follow-up needs a fresh, hidden window; one left over from the round before may be
        // visible or already laid out.
        lib().closeForm();
        calls().clear();
        lib().oneCallExport(true, unseenSave, saveToExcel, true);
        ASSERT_EQ(calls().size(), 3u);
        const QString workbook = QString::fromStdString(calls()[1].substr(7));
        const arena::test::XlsSheet sheet = arena::test::readXlsSheet(workbook);
        ASSERT_TRUE(sheet.error.isEmpty()) << sheet.error.toStdString();
        // The text "9.50" comes back as 9.5, so the score reaches the sheet as a number. rowText
        // joins the cells of a row with "|".
        EXPECT_EQ(sheet.rowText(2), QStringLiteral("张三|9.5"));
        EXPECT_EQ(sheet.rowText(3), QStringLiteral("李四|8.25"));

        TRVE_Frame &frame = *lib().window()->myRVE;
        // Without a deferred table the follow-up would have nothing to lay out, and the checks
        // after it would prove nothing.
        ASSERT_TRUE(frame.HasDeferredTable());
        // Until then the document holds the table's headings without its rows.
        const QList<QTextFrame *> unlaid = frame.rve->document()->rootFrame()->childFrames();
        ASSERT_EQ(unlaid.size(), 1);
        const auto *headings = qobject_cast<const QTextTable *>(unlaid.first());
        ASSERT_NE(headings, nullptr);
        EXPECT_EQ(headings->rows(), 1);
        EXPECT_FALSE(frame.rve->document()->toPlainText().contains(QStringLiteral("李四")));
        // None of the follow-ups closes the window, so the frame reference taken above stays
        // valid.
        followUp.readsTheDocument();
        EXPECT_FALSE(frame.HasDeferredTable());
        const QList<QTextFrame *> tables = frame.rve->document()->rootFrame()->childFrames();
        ASSERT_EQ(tables.size(), followUp.tables);
        // An appended table changes the document as a whole, so only the single-table cases can be
        // compared with the reference.
        if (followUp.tables == 1)
            EXPECT_EQ(frame.rve->document()->toHtml(), laidOut);
        EXPECT_TRUE(frame.rve->document()->toPlainText().contains(QStringLiteral("李四")));
        // Laying out the table late must not reset the finished save: the file name is still that
        // of the workbook.
        EXPECT_EQ(frame.ExportFileName(), workbook) << "the save keeps its outcome";
    }
}

// The workbook of an unseen save is the one a laid-out table gives: its title, subtitle, the
// lines of its sections with their headings, its rows and its footer, in their order.
TEST_F(ReportExportFlowTest, AnUnseenWorkbookShowsTheLinesOfALaidOutOne) {
    ARENA_REQUIRE_ORACLE("soffice");
    const auto rows = [] {
        QJsonArray rows;
        rows.append(QJsonObject{{"grade", "国家级"}, {"name", "张三"}, {"score", "9.50"}});
        rows.append(QJsonObject{{"grade", "一级"}, {"name", "李四"}, {"score", "8.25"}});
        return std::optional(rows);
    };
    // The lambda returns a value, so ASSERT macros, which return nothing, cannot be used in it;
    // the size is tested again before index 1 is read. Both runs differ only in the row source.
    const auto workbookOf = [&](bool unseen) {
        lib().closeForm();
        calls().clear();
        const auto fill = [&](TReportForm &w) {
            const std::optional<QJsonArray> given = rows();
            w.StandardTableFromRows(&*given, "name;score", "姓名;成绩", "80;60", "grade", "成绩表",
                                    "演示市体育局 2026年度", "制表：演示市体育局", 0, 0, 30,
                                    unseen ? TRVE_Frame::RowSource(rows) : TRVE_Frame::RowSource());
        };
        lib().oneCallExport(
            true, fill, [](TReportForm &w) { w.SaveToExcel(); }, true);
        // The save alone does not defer anything: without a row source the same call leaves no
        // deferred table.
        EXPECT_EQ(lib().window()->myRVE->HasDeferredTable(), unseen);
        EXPECT_EQ(calls().size(), 3u);
        const arena::test::XlsSheet sheet = arena::test::readXlsSheet(
            calls().size() > 1 ? QString::fromStdString(calls()[1].substr(7)) : QString());
        EXPECT_TRUE(sheet.error.isEmpty()) << sheet.error.toStdString();
        QStringList texts;
        for (int r = 0; r < sheet.rows.size(); ++r)
            texts << sheet.rowText(r);
        return texts;
    };
    // The laid-out workbook is checked for its expected lines first, so that two equally empty
    // results could not pass as a match.
    const QStringList laidOut = workbookOf(false);
    const QString shown = laidOut.join(u'\n');
    for (const char *line : {"成绩表", "国家级", "演示市体育局 2026年度", "张三|9.5", "一级",
                             "李四|8.25", "制表：演示市体育局"})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(line))) << line << "\n" << shown.toStdString();
    // Comparing the whole lists covers the order and number of the lines as well as their text.
    EXPECT_EQ(workbookOf(true), laidOut);
}

// A fill for an unseen workbook lays its rows out at once where the document is what counts:
// in a shown window, which nothing lays out again, and for a table with pictures, whose
// workbook is made from the document.
TEST_F(ReportExportFlowTest, AWorkbookFillLaysItsRowsOutAtOnceInAShownWindowOrWithPictures) {
    const QString photo = QString::fromStdString(docsmithtest::jpegBase64({8, 8}, Qt::red));
    // Each case has one reason against deferring: the first a visible window with plain columns,
    // the second a hidden window whose third column carries the picture mark J.
    const struct {
        const char *name;
        bool shown;
        const char *specs;
    } cases[] = {{"a shown window", true, "80;60;60"},
                 {"a table with pictures", false, "80;60;60J"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        lib().closeForm();
        lib().createForm();
        if (c.shown)
            lib().showForm();
        // The source captures the photo by reference, which holds because the photo outlives the
        // loop and its windows.
        const auto rows = [&] {
            QJsonArray rows;
            rows.append(QJsonObject{{"name", "张三"}, {"score", "9.50"}, {"photo", photo}});
            rows.append(QJsonObject{{"name", "李四"}, {"score", "8.25"}, {"photo", photo}});
            return std::optional(rows);
        };
        const std::optional<QJsonArray> given = rows();
        // The fill is called directly, with no export after it, so the rows found below can only
        // come from the fill itself. The row source is given, as for a deferred table.
        lib().window()->StandardTableFromRows(&*given, "name;score;photo", "姓名;成绩;照片",
                                              QString::fromLatin1(c.specs), "", "成绩表", "", "", 0,
                                              0, 30, rows);
        const QTextDocument *document = lib().window()->myRVE->rve->document();
        const QList<QTextFrame *> tables = document->rootFrame()->childFrames();
        ASSERT_EQ(tables.size(), 1);
        const auto *table = qobject_cast<const QTextTable *>(tables.first());
        ASSERT_NE(table, nullptr);
        // One heading row and two data rows make 3; a deferred table would show just 1.
        EXPECT_EQ(table->rows(), 3) << "the headings and both rows";
        EXPECT_TRUE(document->toPlainText().contains(QStringLiteral("李四")));
    }
}

TEST(ReportFileReplace, KeepsTheTargetWhenTheMoveFails) {
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("t.pdf"));
    writeFile(target, "keep");
    QString error;
    // The source file does not exist, so the move must fail. The call has to report this through
    // both its result and the error text, and leave the target's bytes as they were.
    EXPECT_FALSE(replaceFileWith(dir.filePath(QStringLiteral("missing.pdf")), target, &error));
    EXPECT_FALSE(error.isEmpty());
    QFile kept(target);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("keep"));
}

} // namespace
