// Drives libDocsmith.so from the plain-C host program (docsmith_host), one scenario per run, with
// the fake server behind the library and the produced files read back with pdftotext.
#include "DocsmithTestSupport.h"
#include "LibraryHost.h"
#include "ListOverSheets.h"
#include "LoopbackPorts.h"
#include "Oracles.h"
#include "PdfText.h"
#include "XlsSheet.h"

#include "FailedAnswers.h"
#include "FakeServer.h"
#include "SessionFailures.h"
#include "platform/OfficeConverter.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using arena::test::pdfText;

using arena::test::HostRun;

// The organisation, game and sport of the bulletins; the heat's own rows are the test's.
fake::Handler bulletinSession(const std::string &port) {
    // The handler runs long after this function has returned, whenever a request arrives, so the
    // closure holds its own copy of the port text and not the reference it was given.
    return [port](const fake::Received &r) {
        std::string titles = r.member("titles");
        // The field list is brought to lower case so that the lower-case names tested below match
        // however the library spells them.
        std::transform(titles.begin(), titles.end(), titles.begin(), ::tolower);
        // The tests go from top to bottom and the first hit answers. The port handed back is the
        // one given to this function, so a look-up of the organisation's server leads to the same
        // fake server.
        if (titles.find("app_server_address") != std::string::npos)
            return fake::Answer::rows(R"([{"OrgID":"1001","OrgName":"测试机构",)"
                                      R"("APP_Server_Address":"127.0.0.1","APP_Server_Port":")" +
                                      port + R"("}])");
        // Tested before gamename: a field list that names both sportenroll and gamename gets this
        // sport row, which carries no GameName.
        if (titles.find("sportenroll") != std::string::npos)
            return fake::Answer::rows(R"([{"OrgID":"1001","GameID":"7","SportID":"S01",)"
                                      R"("SportName":"田径","SportEnroll":"田径"}])");
        if (titles.find("gamename") != std::string::npos)
            return fake::Answer::rows(R"([{"OrgID":"1001","GameID":"7","GameName":"全市运动会"}])");
        // Other statements get an empty row set and no error, so a look-up that is of no interest
        // to the bulletin tests does not turn into a failure of its own.
        return fake::Answer::rows("[]");
    };
}

// GoogleTest builds the fixture anew for each test, so handlers, recorded requests and produced
// files do not leak from one test into the next. Tests change the server's answers first, then
// start the host, then read its lines and the files it left in the work folder.
class DocsmithHostTest : public ::testing::Test {
protected:
    // Members are built before the body runs, so the body can already use the server's port and
    // the work folder. The server gets the same two keys that writeDeployment hands to the
    // library's side; with different ones the signature check in the common table test could not
    // hold.
    DocsmithHostTest() : server(fake::Keys{docsmithtest::kSignKey, docsmithtest::kCipherKey}) {
        const std::string port = std::to_string(server.port());
        // The answer for tests that bring none of their own. A test with other data registers its
        // handler for the same function name before it runs the host, and counts on that one
        // taking over. The field list is compared here as it arrives, so the match needs it in
        // lower case.
        server.on("APP_Open_Sql", [port](const fake::Received &r) {
            // The organisation look-up on the platform server names the organisation's server.
            if (r.member("titles").find("app_server_address") != std::string::npos)
                return fake::Answer::rows(
                    R"([{"OrgID":"1001","APP_Server_Address":"127.0.0.1","APP_Server_Port":")" +
                    port + R"(","OrgName":"测试机构","OrgSystemName":"x"}])");
            // These two rows answer whatever the SQL says. The common and jump tables look for
            // them in their papers: 周七 with 12.75 and 吴八 with 13.5.
            return fake::Answer::rows(
                R"([{"name":"周七","score":"12.75"},{"name":"吴八","score":"13.5"}])");
        });
        // Has to wait until the server exists, since its port goes into the file, and has to be
        // done before the first run.
        writeDeployment();
        // Opening a file goes through the desktop's opener; here it only leaves a note.
        arena::test::writeOpenerNote(work.path());
    }

    // Writes the port the server has at this moment. A test that wants the library to go to
    // another port must write the file again, as the unreadable session test does.
    void writeDeployment() {
        arena::test::writeDeploymentFile(work.path(), docsmithtest::kSignKey,
                                         docsmithtest::kCipherKey, server.port());
    }

    // The host's arguments are the library, the scenario, the work folder and the server's port,
    // in that order. Its output comes back as lines: a delivered file gives start, export:PATH and
    // end, and a good run closes with "done 0", so one export makes four lines and two make seven.
    HostRun run(const QString &scenario,
                const QString &hostProgram = QStringLiteral(ARENA_BIN_DIR "/docsmith_host")) {
        return arena::test::runLibraryHost(hostProgram,
                                           {QStringLiteral(ARENA_BIN_DIR "/libDocsmith.so"),
                                            scenario, work.path(), QString::number(server.port())},
                                           work.path());
    }

    // A workbook read back through LibreOffice as comma-separated text.
    QString workbookText(const QString &file) {
        // The same name serves for each workbook, so the text is read in full before this returns
        // and the next conversion can reuse the file.
        const QString csv = work.filePath(QStringLiteral("readback.csv"));
        platform::OfficeConverter converter;
        // The filter options are character codes: 44 is the comma between fields, 34 the double
        // quote around texts, and 76 LibreOffice's number for UTF-8, which the decoding below
        // depends on. A failed conversion comes back as a marker text with the reason, so the
        // caller's failed check prints why and not just an empty string.
        if (converter.convert(file, csv,
                              QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76")) !=
            platform::OfficeResult::Converted)
            return QStringLiteral("<read back failed: %1>").arg(converter.lastError());
        QFile text(csv);
        // A file that cannot be opened gives an empty string, on which the callers' checks for
        // expected texts fail.
        return text.open(QIODevice::ReadOnly) ? QString::fromUtf8(text.readAll()) : QString();
    }

    // A document read back through LibreOffice as plain text.
    QString documentText(const QString &file) {
        const QString txt = work.filePath(QStringLiteral("readback.txt"));
        platform::OfficeConverter converter;
        // The encoding is named because QString::fromUtf8 turns invalid bytes into U+FFFD, the
        // very character the test with half surrogate pairs counts. Output in another encoding
        // would falsify that count.
        if (converter.convert(file, txt, QStringLiteral("txt:Text (encoded):UTF8")) !=
            platform::OfficeResult::Converted)
            return QStringLiteral("<read back failed: %1>").arg(converter.lastError());
        QFile text(txt);
        return text.open(QIODevice::ReadOnly) ? QString::fromUtf8(text.readAll()) : QString();
    }

    // A one-call PDF export as a host sees it: work start, the file, work end; the file shows
    // every text of `shown`, and the function password appears in no message.
    void expectDeliveredPdf(const char *scenario, const QStringList &shown) {
        // ASSERT in a helper leaves the helper and not the test that called it. A loop over
        // scenarios therefore goes on with the next one after a failure here, which is why the
        // message below names the scenario.
        const HostRun r = run(QString::fromUtf8(scenario));
        ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
        // Start, export, end and done. The count is asserted first because the lines are then
        // taken by index.
        ASSERT_EQ(r.lines.size(), 4) << r.lines.join('|').toStdString();
        EXPECT_EQ(r.lines[0], QStringLiteral("start"));
        EXPECT_EQ(r.lines[2], QStringLiteral("end"));
        // "export:" is seven characters long, so "export:/tmp/a.pdf" becomes "/tmp/a.pdf".
        const QString text = pdfText(r.lines[1].mid(7));
        for (const QString &expected : shown)
            EXPECT_TRUE(text.contains(expected)) << scenario << ": " << text.toStdString();
        EXPECT_FALSE(r.errors.contains(QStringLiteral("secret")));
    }

    // The one-call Excel export as a host sees it: work start, the workbook, work end.
    void expectWorkbookCallback(const HostRun &r) {
        // Takes a finished run and not a scenario name, so the same checks serve a host started
        // from its usual folder and one started from a copy elsewhere.
        ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
        ASSERT_EQ(r.lines.size(), 4) << r.lines.join('|').toStdString();
        EXPECT_EQ(r.lines[0], QStringLiteral("start"));
        EXPECT_EQ(r.lines[2], QStringLiteral("end"));
        const QString file = r.lines[1].mid(7);
        EXPECT_TRUE(file.endsWith(QStringLiteral(".xls"), Qt::CaseInsensitive))
            << file.toStdString();
        // The comma-separated text can show that the words are there but not what kind of cell
        // holds them; that is why the file is read a second time below, cell by cell.
        const QString cells = workbookText(file);
        for (const char16_t *cell : {u"成绩表", u"姓名", u"张三", u"9.5", u"李四", u"8.25"})
            EXPECT_TRUE(cells.contains(QString::fromUtf16(cell))) << cells.toStdString();
        // The identity numbers whole and as text, the results as numbers.
        const arena::test::XlsSheet sheet = arena::test::readXlsSheet(file);
        // An unreadable workbook is reported with its own error here; otherwise it would show up
        // as two empty lists further down.
        ASSERT_TRUE(sheet.error.isEmpty()) << sheet.error.toStdString();
        QStringList ids, scores;
        // Inside these loops r is the row number and hides the host run of the same name.
        for (int r = 0; r < sheet.rows.size(); ++r)
            for (int c = 0; c < sheet.rows.at(r).size(); ++c) {
                const arena::test::XlsCell &cell = sheet.at(r, c);
                // An identity number stored as a number is missed here and so fails the comparison
                // below. It would also lose digits: 110101201012151234 has 18 of them, while a
                // double holds whole numbers exactly up to 2^53, about 9.007e15, which has 16.
                if (cell.kind == arena::test::XlsCell::Text && cell.text.startsWith("110101"))
                    ids << cell.text;
                if (cell.kind == arena::test::XlsCell::Number)
                    scores << cell.shown();
            }
        // Comparing the whole list also settles the order and rules out a number that appears
        // twice.
        EXPECT_EQ(ids, (QStringList{"110101201012151234", "11010120101215123X"}));
        // Here the two scores need only be among the number cells, so a sheet may hold other
        // numbers as well.
        EXPECT_TRUE(scores.contains("9.5") && scores.contains("8.25"))
            << scores.join(' ').toStdString();
    }

    // Runs ahead of each test body, so pdftotext is asked for throughout the fixture. LibreOffice
    // is asked for separately, in the tests that read a workbook or a Word file back.
    void SetUp() override { ARENA_REQUIRE_ORACLE("pdftotext"); }

    // The text of the bulletin of a heat whose schedule and results are these rows.
    QString bulletinText(const std::string &schedule, const std::string &results) {
        // Replaces the fixture's default answer, which knows neither a game nor a sport, before
        // the host is started.
        server.on("APP_Open_Sql", bulletinSession(std::to_string(server.port())));
        server.on("Interface_VRS_Arrange_Func", "get_event_schedule", fake::Answer::rows(schedule));
        server.on("Interface_VRS_Arrange_Func", "get_event_resultlist",
                  fake::Answer::rows(results));
        // The plain form, without a second name, covers the remaining requests to this function
        // with no rows. The schedule and the result list registered above it must still win over
        // it, or the bulletin would come out without its heat.
        server.on("Interface_VRS_Arrange_Func", fake::Answer::rows("[]"));
        const HostRun r = run(QStringLiteral("bulletin"));
        // This function returns a value, and GoogleTest's ASSERT macros work only in functions
        // returning void. So the checks are EXPECT, and the size is tested by hand before the
        // lines are indexed; a short output gives an empty text, on which the caller's checks for
        // its texts fail.
        EXPECT_EQ(r.exitCode, 0) << r.errors.toStdString();
        EXPECT_EQ(r.lines.size(), 4) << r.lines.join('|').toStdString();
        if (r.lines.size() < 2)
            return {};
        EXPECT_EQ(r.lines[0], QStringLiteral("start"));
        return pdfText(r.lines[1].mid(7), true);
    }

    // Listens for the whole test and keeps the requests it received, which tests read after the
    // host has ended.
    fake::FakeServer server;
    // QTemporaryDir deletes the folder when the fixture is destroyed, so the files a test inspects
    // last no longer than that test.
    QTemporaryDir work;
};

TEST_F(DocsmithHostTest, ExportsAreBoundByNameAndTheWindowLivesAndDies) {
    const HostRun r = run(QStringLiteral("window"));
    EXPECT_EQ(r.exitCode, 0) << r.errors.toStdString();
    // The whole output is compared, so a single stray start, export or end line fails the test
    // too.
    EXPECT_EQ(r.lines, QStringList{"done 0"}) << "window exports call no callback";
    EXPECT_FALSE(r.errors.contains(QStringLiteral("secret"))) << "passwords are never logged";
}

// The rows a host adds that cannot be read (no JSON, cut by a zero byte, no array) take no place
// in the table, which names each of them below itself with its number and why.
TEST_F(DocsmithHostTest, PiecewiseTableBecomesAReadablePdf) {
    ARENA_REQUIRE_ORACLE("pdftotext");
    const HostRun r = run(QStringLiteral("piecewise"));
    ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
    // The scenario saves under this fixed name in the work folder, so the path is not taken from a
    // callback line.
    const QString target = work.filePath(QStringLiteral("piecewise.pdf"));
    const QString text = pdfText(target);
    EXPECT_TRUE(text.contains(QStringLiteral("第一届全市运动会"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("王五")));
    EXPECT_TRUE(text.contains(QStringLiteral("11.25")));
    EXPECT_FALSE(text.contains(QStringLiteral("not json")));
    const QStringList lines = arena::test::pdfLines(target);
    // Looks for a complete line, so the last good row must stand alone with its two values. A
    // missing row gives -1, which the next check stops before the slice is taken.
    const qsizetype last = lines.indexOf(QStringLiteral("吴九 12.5"));
    ASSERT_GT(last, 0) << lines.join(u'|').toStdString();
    EXPECT_EQ(
        lines.mid(last - 2, 7),
        (QStringList{"王五 10.5", "赵六 11.25", "吴九 12.5", "本表不完整，以下各行获取数据失败：",
                     "第3行：数据不是有效的JSON", "第4行：数据不完整", "第5行：数据不是JSON数组"}));
    for (const char *gone : {"孙七", "周八"})
        EXPECT_FALSE(text.contains(QString::fromUtf8(gone))) << gone;
    // ReportSaveToPDF left its own copy in the report folder under the print title.
    const QString folderCopy =
        QDir(arena::test::hostReportFolder(work.path())).filePath(QStringLiteral("分段成绩单.pdf"));
    EXPECT_TRUE(pdfText(folderCopy).contains(QStringLiteral("赵六"))) << folderCopy.toStdString();
}

TEST_F(DocsmithHostTest, StandardTablePdfCallsBackInOrder) {
    const HostRun r = run(QStringLiteral("tablepdf"));
    ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
    ASSERT_EQ(r.lines.size(), 4) << r.lines.join('|').toStdString();
    EXPECT_EQ(r.lines[0], QStringLiteral("start"));
    // The slash after the colon asks for an absolute path; the seven characters cut off below
    // leave it in place.
    ASSERT_TRUE(r.lines[1].startsWith(QStringLiteral("export:/")));
    EXPECT_EQ(r.lines[2], QStringLiteral("end"));
    const QString file = r.lines[1].mid(7);
    EXPECT_TRUE(file.endsWith(QStringLiteral(".pdf")));
    const QString text = pdfText(file);
    EXPECT_TRUE(text.contains(QStringLiteral("张三"))) << text.toStdString();
    // The paper keeps the trailing zero of 9.50, while the workbook tests read 9.5 from a number
    // cell.
    EXPECT_TRUE(text.contains(QStringLiteral("9.50"))) << "numbers keep their digits";
    EXPECT_TRUE(text.contains(QStringLiteral("8.25")));
    // The opener that the constructor sets up leaves this note when a file is opened on the
    // desktop. Its absence shows that the library handed the file to the callback and did not open
    // it as well.
    EXPECT_FALSE(QFile::exists(work.filePath(QStringLiteral("opened.txt"))))
        << "the host's callback had the file";
}

// Rows whose names hold half a surrogate pair (the high half in the second row, the low half in
// the third) are kept on every road, each half as one U+FFFD: the PDF, the same report saved for
// Word and the workbook show all three rows, and no failure paper.
TEST_F(DocsmithHostTest, RowsWithHalfASurrogatePairAreKeptOnEveryRoad) {
    ARENA_REQUIRE_ORACLE("soffice");
    const HostRun r = run(QStringLiteral("tableunreadable"));
    ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
    ASSERT_EQ(r.lines.size(), 7) << r.lines.join('|').toStdString(); // two exports, then done
    const QString bad(QChar(0xFFFD));
    // The expected names after replacement: the broken half becomes one U+FFFD and the letter
    // beside it stays.
    const QStringList names = {QStringLiteral("张三"), bad + u'x', bad + u'y'};

    const QString pdf = pdfText(r.lines[1].mid(7));
    EXPECT_FALSE(pdf.contains(QStringLiteral("获取数据失败"))) << pdf.toStdString();
    const QStringList saved =
        QDir(arena::test::hostReportFolder(work.path())).entryList({QStringLiteral("*.doc")});
    // The Word file is found by its ending, as its name is not part of this test. Exactly one is
    // required, so that first() is surely the file this run saved.
    ASSERT_EQ(saved.size(), 1) << "the Word save into the report folder";
    const QString word =
        documentText(QDir(arena::test::hostReportFolder(work.path())).filePath(saved.first()));
    for (const QString &text : {pdf, word}) {
        for (const QString &name : names)
            EXPECT_EQ(text.count(name), 1) << name.toStdString() << " in " << text.toStdString();
        // Two in the whole text, one for each broken half. A half surrogate written out as three
        // bytes and replaced byte by byte would give three marks for one name, which the search
        // for the name alone would not notice, since the last mark and the letter still match.
        EXPECT_EQ(text.count(bad), 2) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("8.25")) && text.contains(QStringLiteral("7.75")));
    }

    const arena::test::XlsSheets book = arena::test::readXlsSheets(r.lines[4].mid(7));
    ASSERT_TRUE(book.error.isEmpty()) << book.error.toStdString();
    ASSERT_EQ(book.sheets.size(), 1);
    QStringList rows;
    // Keeps the rows whose first field is one of the three names, which leaves out the title and
    // the headings. A row whose name was damaged in some other way drops out here and makes the
    // list below too short.
    for (const QString &row : book.sheets.first().rows)
        if (names.contains(row.section(u'|', 0, 0)))
            rows << row;
    // The whole rows are compared in order, so the identity numbers and scores must still stand
    // beside the right names.
    EXPECT_EQ(rows, (QStringList{QStringLiteral("张三|110101201012151234|9.5"),
                                 bad + QStringLiteral("x|11010120101215123X|8.25"),
                                 bad + QStringLiteral("y|110101201012151250|7.75")}));

    // The workbook's window reads the host's text again, quietly, when its document is read.
    const QString later = pdfText(work.filePath(QStringLiteral("after_workbook.pdf")));
    EXPECT_FALSE(later.contains(QStringLiteral("获取数据失败"))) << later.toStdString();
    for (const QString &name : names)
        EXPECT_EQ(later.count(name), 1) << name.toStdString() << " in " << later.toStdString();
}

// Rows among a one-call table's that are no row objects (a number, a text, null) are no empty
// numbered rows: the table numbers the rows it shows, and names the others below itself, in the
// PDF and in the workbook.
TEST_F(DocsmithHostTest, RowsThatAreNoObjectsAreNamedBelowTheOneCallTable) {
    ARENA_REQUIRE_ORACLE("pdftotext");
    const HostRun r = run(QStringLiteral("tablenotobjects"));
    ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
    ASSERT_EQ(r.lines.size(), 7) << r.lines.join('|').toStdString(); // two exports, then done
    // The paper is read by lines and not as one text, because the test is about which line follows
    // which.
    const QString file = r.lines[1].mid(7);
    const QStringList lines = arena::test::pdfLines(file);
    const qsizetype first = lines.indexOf(QStringLiteral("1 张三 110101201012151234 9.50"));
    ASSERT_GT(first, 0) << lines.join(u'|').toStdString();
    // 王五 carries number 2 although three refused rows stood before it: the column counts what is
    // shown. The notices count the input instead, so the first of them says row 2.
    EXPECT_EQ(lines.mid(first, 5),
              (QStringList{"1 张三 110101201012151234 9.50", "2 王五 11010120101215123X 8.25",
                           "本表不完整，以下各行获取数据失败：", "第2行：数据不是JSON对象",
                           "第3行：数据不是JSON对象"}));
    // value() gives an empty string past the end of the list, so a missing last notice is a failed
    // comparison and not an access out of range.
    EXPECT_EQ(lines.value(first + 5), QStringLiteral("第4行：数据不是JSON对象"));
    EXPECT_FALSE(pdfText(file).contains(QStringLiteral("李四")));

    // Asked for halfway, because the PDF checks above need pdftotext alone and have been made by
    // now.
    ARENA_REQUIRE_ORACLE("soffice");
    const arena::test::XlsSheets book = arena::test::readXlsSheets(r.lines[4].mid(7));
    ASSERT_TRUE(book.error.isEmpty()) << book.error.toStdString();
    ASSERT_EQ(book.sheets.size(), 1);
    const QStringList rows = book.sheets.first().rows;
    const qsizetype head = rows.indexOf(QStringLiteral("张三|110101201012151234|9.5"));
    ASSERT_GT(head, 0) << rows.join(u'/').toStdString();
    // Takes everything from the first row to the end of the sheet, so nothing may follow the last
    // notice. The workbook's rows have no number column, unlike the lines of the PDF.
    EXPECT_EQ(rows.mid(head),
              (QStringList{"张三|110101201012151234|9.5", "王五|11010120101215123X|8.25",
                           "本表不完整，以下各行获取数据失败：", "第2行：数据不是JSON对象",
                           "第3行：数据不是JSON对象", "第4行：数据不是JSON对象"}));
}

TEST_F(DocsmithHostTest, TextPaperIsNamedByItsFileSafeTitle) {
    const HostRun r = run(QStringLiteral("paper"));
    ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
    ASSERT_EQ(r.lines.size(), 4) << r.lines.join('|').toStdString();
    EXPECT_EQ(r.lines[0], QStringLiteral("start"));
    // The leading slash pins the whole file name, so an addition in front of the title would fail
    // as well as a wrong character in it.
    EXPECT_TRUE(r.lines[1].endsWith(QStringLiteral("/2024__省队_名单.pdf")))
        << r.lines[1].toStdString();
    EXPECT_EQ(r.lines[2], QStringLiteral("end"));
    const QString text = pdfText(r.lines[1].mid(7));
    EXPECT_TRUE(text.contains(QStringLiteral("无法生成报表"))) << text.toStdString();
}

TEST_F(DocsmithHostTest, StandardTableExcelCallsBackWithAWorkbook) {
    ARENA_REQUIRE_ORACLE("soffice");
    expectWorkbookCallback(run(QStringLiteral("tableexcel")));
}

// A one-call workbook of more rows than an .xls sheet holds: every row once and in its order,
// over sheets named as the first with their numbers, each under the title and the headings; the
// totals row closes the last sheet.
TEST_F(DocsmithHostTest, StandardTableExcelGoesOnOverFurtherSheetsWithEveryRow) {
    ARENA_REQUIRE_ORACLE("soffice");
    // The rows, the sheets they take with the title and headings on each, their scores' total.
    const struct {
        // An .xls sheet holds 65536 rows, and the title and the headings take two of them, which
        // leaves 65534. So 70000 rows need two sheets, and 140000 need three, since two hold
        // 131068. The scores run through the last digit of the row number, 45 for ten rows: 7000
        // times 45 is 315000, and 14000 times 45 is 630000.
        int rows, sheets;
        const char *total;
    } cases[] = {{70000, 2, "315000"}, {140000, 3, "630000"}};
    for (const auto &c : cases) {
        // Puts the row count into the failure messages, those raised inside expectListOverSheets
        // included.
        SCOPED_TRACE(c.rows);
        // The row count is part of the scenario's name, as in tableexcelrows70000, so host and
        // test work from the same figure.
        const HostRun r = run(QStringLiteral("tableexcelrows%1").arg(c.rows));
        ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
        ASSERT_EQ(r.lines.size(), 4) << r.lines.join('|').toStdString();
        const arena::test::XlsSheets book = arena::test::readXlsSheets(r.lines[1].mid(7));
        EXPECT_EQ(book.sheets.size(), c.sheets);
        // A total column shows a blank for 0.
        arena::test::expectListOverSheets(
            book, {"长名单", "序列|姓名|成绩"}, c.rows,
            [](int i) {
                // The first arg fills both places marked %1 and the second fills %2. Row 23
                // becomes "23|运动员23|3", and row 20 ends in a blank because its score is 0.
                return QStringLiteral("%1|运动员%1|%2")
                    .arg(i)
                    .arg(i % 10 ? QString::number(i % 10) : QStringLiteral(" "));
            },
            QStringLiteral("总计||") + QString::fromLatin1(c.total));
    }
}

TEST_F(DocsmithHostTest, AHostInAnotherFolderGetsTheTemplatesBesideTheLibrary) {
    ARENA_REQUIRE_ORACLE("soffice");
    // The host program lives in a folder without templates and loads the library by its path.
    const QString elsewhere = work.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    const QString host = elsewhere + QStringLiteral("/docsmith_host");
    ASSERT_TRUE(QFile::copy(QStringLiteral(ARENA_BIN_DIR "/docsmith_host"), host));
    // The library is still given by its usual path, so the folder of the host program is the one
    // thing that differs from the ordinary workbook test. Templates looked for beside the program
    // would not be found here.
    expectWorkbookCallback(run(QStringLiteral("tableexcel"), host));
}

TEST_F(DocsmithHostTest, StandardCommonTableQueriesTheServer) {
    const HostRun r = run(QStringLiteral("common"));
    ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
    // Server and identity were given before any window existed: the new window got them.
    int queries = 0;
    // The server records the other requests too, so the table's own query is picked out by its
    // function and its field list.
    for (const fake::Received &q : server.received()) {
        if (q.function != "APP_Open_Sql" || q.member("titles") != "name;score")
            continue;
        ++queries;
        // The signature and the identity are checked on the request itself, since the paper would
        // look the same with a wrong user or organisation.
        EXPECT_TRUE(q.signatureOk);
        EXPECT_EQ(q.member("sqlstr"), "select name,score from results");
        EXPECT_EQ(q.member("orgid"), "1001");
        EXPECT_EQ(q.member("userid"), "host-user");
        EXPECT_EQ(q.member("mstaffid"), "host-staff");
    }
    // Exactly one: none would mean that the checks in the loop had not run at all, and two that
    // the table was fetched twice.
    EXPECT_EQ(queries, 1);
    const QString text = pdfText(work.filePath(QStringLiteral("common.pdf")));
    EXPECT_TRUE(text.contains(QStringLiteral("周七"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("13.5")));
}

TEST_F(DocsmithHostTest, JumpTableReplacesTheDocumentInTheShownWindow) {
    const HostRun r = run(QStringLiteral("jump"));
    ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
    const QString text = pdfText(work.filePath(QStringLiteral("jump.pdf")));
    // 吴八 comes from the fixture's default answer, so finding the name shows that the new document
    // was filled from the server.
    EXPECT_TRUE(text.contains(QStringLiteral("吴八"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("跳转成绩")));
}

// A hidden window's workbook of one table, then another table's PDF: the window shown afterwards
// holds that second table, not the first one laid out again.
TEST_F(DocsmithHostTest, TheWindowShownAfterAWorkbookAndAnotherTablesPdfHoldsThatTable) {
    ARENA_REQUIRE_ORACLE("soffice");
    const HostRun r = run(QStringLiteral("excelthenpdf"));
    ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
    // The paths at 1 and 4 are put into the expected list from the output itself, so they match by
    // construction and the comparison settles the order and number of the other lines. value()
    // keeps a short output from being indexed out of range; it then fails on length.
    ASSERT_EQ(r.lines, (QStringList{"start", r.lines.value(1), "end", "start", r.lines.value(4),
                                    "end", "done 0"}))
        << "two one-call exports, each with its callbacks; the shown window's save none";
    EXPECT_TRUE(r.lines[1].endsWith(QStringLiteral("/预赛成绩.xls"))) << r.lines[1].toStdString();
    // The library tells a host of a call that broke off only in its log.
    EXPECT_FALSE(r.errors.contains(QStringLiteral("failed"))) << r.errors.toStdString();
    // Two files that must hold the same table: the first shows that the export was right, the
    // second that the window kept the same document when it was shown later.
    const struct {
        const char *what;
        QString file;
    } papers[] = {{"the second table's PDF", work.filePath(QStringLiteral("second.pdf"))},
                  {"the shown window", work.filePath(QStringLiteral("shown.pdf"))}};
    for (const auto &p : papers) {
        const QString text = pdfText(p.file);
        for (const char *shown : {"决赛成绩", "王五", "7.75", "赵六", "6.40"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << p.what << ": " << shown << "\n"
                                                                 << text.toStdString();
        // Names and scores of the first table. Either paper fails if it is the old table or a
        // mixture of both.
        for (const char *gone : {"张三", "李四", "9.50", "8.25"})
            EXPECT_FALSE(text.contains(QString::fromUtf8(gone))) << p.what << ": " << gone << "\n"
                                                                 << text.toStdString();
    }
}

// Answers the registration reports' statements by what they ask for.
fake::Answer registrationAnswer(const fake::Received &r) {
    std::string titles = r.member("titles");
    std::transform(titles.begin(), titles.end(), titles.begin(),
                   ::tolower); // the library sends them so
    // The SQL keeps its case, unlike the field list, so the fragments searched for below must be
    // spelled exactly as the library writes them.
    const std::string sql = r.member("sqlstr");
    auto has = [&sql](const char *text) { return sql.find(text) != std::string::npos; };
    // Statements with a field list of their own are told apart by it; those further down are
    // recognised by a piece of their SQL. The first match answers.
    if (titles == "orgid;enrollyear")
        return fake::Answer::rows(R"([{"OrgID":"1001","EnrollYear":"2024"}])");
    if (titles == "orgname;nonlocal_title")
        return fake::Answer::rows(R"([{"OrgName":"演示体育局","NonLocal_Title":"外地户籍"}])");
    if (titles == "stafftype;unit;unitdeclare;orgschoolid")
        return fake::Answer::rows(
            R"([{"StaffType":"1","Unit":"","UnitDeclare":"","OrgSchoolID":""}])");
    // Agrees with the two athletes returned further down.
    if (titles == "rowcount")
        return fake::Answer::rows(R"([{"RowCount":"2"}])");
    if (has("from Info_Judge_Resume b"))
        return fake::Answer::rows(
            R"([{"Unit":"第一中学","Name":"周正","GameName":"市运会【市级】"}])");
    // rfind with position 0 can match only at the very start, so this tests for a prefix and
    // leaves open which fields follow.
    if (titles.rfind("rowkey;gender;regtype", 0) == 0)
        return fake::Answer::rows(
            R"([{"RowKey":"第一中学","Gender":"男","RegType":"0","Num":"3"}])");
    if (has("a.StaffType=27"))
        return fake::Answer::rows(
            R"([{"JudgeSport":"田径","unit":"第一中学","Name":"周正","gender":"男","ClassJudge":"国家级"}])");
    // The year in the table's name agrees with the EnrollYear answered above.
    if (has("tbAthlete_Declared_2024"))
        return fake::Answer::rows(
            R"([{"fxm":"张小明","fdbdw":"第一中学","fcsxm":"田径","fxb":"男"},)"
            R"({"fxm":"李小红","fdbdw":"第二中学","fcsxm":"游泳","fxb":"女"}])");
    // An unforeseen statement gets an error and not an empty row set, so a report that starts
    // asking for something else does not pass for one that merely found no data.
    return fake::Answer::error(-1, "unexpected statement");
}

TEST_F(DocsmithHostTest, RegistrationReportsByCodeBecomePdfs) {
    server.on("APP_Open_Sql", registrationAnswer);
    // A scenario of the host program and the texts its paper must show.
    struct Case {
        const char *scenario;
        QStringList shown;
    };
    const Case cases[] = {
        {"athletetotal", {"青少年运动员首次注册申报汇总表", "张小明", "李小红", "游泳"}},
        {"coachtotal", {"演示体育局裁判员名单", "周正", "国家级"}},
        // The sport reaches the generators as the sport: a resume of one sport, and the
        // declarations of one sport broken down by unit.
        {"coachresume", {"演示体育局裁判员执裁简历清单", "项目：田径", "市运会【市级】"}},
        {"athletebysport", {"青少年运动员首次注册申报统计表（单位统计）", "第一中学"}},
    };
    // The scenarios run one after the other against the same handler and work folder, each in a
    // host run of its own.
    for (const Case &c : cases)
        expectDeliveredPdf(c.scenario, c.shown);
}

TEST_F(DocsmithHostTest, AthleteRegisterListsReachTheServerWithTheirArguments) {
    server.on("APP_Open_Sql", registrationAnswer);
    const HostRun r = run(QStringLiteral("athletelists"));
    ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
    ASSERT_EQ(r.lines.size(), 7) << "two exports, each with its callbacks; the shown list none: "
                                 << r.lines.join('|').toStdString();
    EXPECT_TRUE(pdfText(r.lines[1].mid(7)).contains(QStringLiteral("田径队名单")));
    EXPECT_TRUE(
        pdfText(r.lines[4].mid(7)).contains(QStringLiteral("2024年度演示体育局运动员注册名单")));
    EXPECT_TRUE(pdfText(work.filePath(QStringLiteral("list_shown.pdf")))
                    .contains(QStringLiteral("游泳队名单")));
    QStringList lists;
    // Collected in the order of arrival, so the indexes below follow the scenario: the two
    // exported lists first, then the shown one.
    for (const fake::Received &q : server.received())
        if (q.function == "APP_Open_Sql" &&
            q.member("sqlstr").find("tbAthlete_Declared_2024") != std::string::npos)
            lists << QString::fromStdString(q.member("sqlstr"));
    // The count guards the three indexes and also shows that no list was fetched twice.
    ASSERT_EQ(lists.size(), 3);
    EXPECT_TRUE(lists[0].contains(QStringLiteral("a.AthleteType=11")));
    EXPECT_TRUE(lists[0].endsWith(QStringLiteral("order by a.fCSXM,a.fDBDW,a.fXM")))
        << "grouped by sport: " << lists[0].toStdString();
    // Type and unit must stand together in one condition; the texts alone in the paper could not
    // show this, as the fake server returns the same athletes for each of the three.
    EXPECT_TRUE(lists[1].contains(QStringLiteral("a.AthleteType=12 and a.fDBDW='第一中学'")))
        << lists[1].toStdString();
    EXPECT_TRUE(lists[2].contains(QStringLiteral("a.fCSXM='游泳'"))) << lists[2].toStdString();
    // The shown list is narrowed by sport alone, so a type condition left over from the exports
    // before it would be noticed here.
    EXPECT_FALSE(lists[2].contains(QStringLiteral("AthleteType")));
}

TEST_F(DocsmithHostTest, ShownRegistrationCodesTakeTheShownKindsAndNoOffset) {
    server.on("APP_Open_Sql", registrationAnswer);
    const HostRun r = run(QStringLiteral("registrationshown"));
    ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
    EXPECT_EQ(r.lines, QStringList{"done 0"}) << "the shown exports call no callback";
    const QString coach = pdfText(work.filePath(QStringLiteral("coach_shown.pdf")));
    EXPECT_TRUE(coach.contains(QStringLiteral("2024年度演示体育局注册裁判员名单")))
        << "311 shows the registered judges: " << coach.toStdString();
    const QString athlete = pdfText(work.filePath(QStringLiteral("athlete_shown.pdf")));
    // The message repeats the code as 2102, so nothing was taken off it on the way to the report.
    EXPECT_TRUE(athlete.contains(QStringLiteral("2102-传入的报表类别未定义！")))
        << athlete.toStdString();
}

TEST_F(DocsmithHostTest, RegistrationCodeAbove2000BecomesAWorkbookOfItsReport) {
    server.on("APP_Open_Sql", registrationAnswer);
    const HostRun r = run(QStringLiteral("coachexcel"));
    ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
    ASSERT_EQ(r.lines.size(), 4) << r.lines.join('|').toStdString();
    const QString file = r.lines[1].mid(7);
    // The workbook is named after the report's title, here the same judges' list that the
    // coachtotal scenario delivers as a PDF.
    EXPECT_TRUE(file.endsWith(QStringLiteral("/演示体育局裁判员名单.xls"))) << file.toStdString();
    ARENA_REQUIRE_ORACLE("soffice");
    EXPECT_TRUE(workbookText(file).contains(QStringLiteral("周正")));
}

// Answers the entry form's and the booklet's statements by their field lists.
fake::Answer gameAnswer(const fake::Received &r) {
    // Serves the entry form and booklet tests directly, and the test of failing counts as its
    // fallback for statements it does not answer itself.
    std::string titles = r.member("titles");
    std::transform(titles.begin(), titles.end(), titles.begin(), ::tolower);
    const std::string sql = r.member("sqlstr");
    auto has = [&sql](const char *text) { return sql.find(text) != std::string::npos; };
    auto starts = [&titles](const char *text) { return titles.rfind(text, 0) == 0; };
    if (starts("name;orgschoolid;stafftype"))
        return fake::Answer::rows(R"([{"Name":"管理员","StaffType":"22","Unit":""}])");
    // Two field lists begin with gamename;entrysourcetype, so the prefix has to reach the third
    // field: gametype gets this row, sportname the one further down.
    if (starts("gamename;entrysourcetype;gametype"))
        return fake::Answer::rows(R"([{"GameName":"全市运动会","GameType":"10","GameClass":"2"}])");
    if (starts("gamename;sportname;needresult"))
        return fake::Answer::rows(
            R"([{"GameName":"全市运动会","SportName":"田径","EntrySourceType":"0"}])");
    if (starts("gamename;entrysourcetype;sportname"))
        return fake::Answer::rows(R"([{"GameName":"全市运动会","SportName":"田径",)"
                                  R"("SportEnroll":"田径","GameClass":"2","EntryListType":"4"}])");
    // Two counts are asked for under the same field list, so the SQL decides: the number of
    // distinct genders is 1, and other counts are 2, the number of athletes listed below.
    if (titles == "counts")
        return fake::Answer::rows(has("distinct Gender") ? R"([{"Counts":"1"}])"
                                                         : R"([{"Counts":"2"}])");
    if (starts("groupid;gender;groupname"))
        return fake::Answer::rows(
            R"([{"GroupID":"G1","Gender":"M","GroupName":"甲组",)"
            R"("GameName":"全市运动会","SportName":"田径","SportEnroll":"田径"}])");
    if (titles == "eventid;eventname")
        return fake::Answer::rows(
            R"([{"EventID":"E1","EventName":"100米"},{"EventID":"E2","EventName":"跳远"}])");
    // Both athletes belong to group G1 answered above, and their events are the two named there,
    // so the rows fit together as one entry list.
    if (starts("athleteid;isreserved;isteammember;isnonquota;isgenderx"))
        return fake::Answer::rows(
            R"([{"AthleteID":"A1","Name":"张小明","DelegationName":"一区","GroupID":"G1",)"
            R"("GroupName1":"男子甲组","EventName":"100米","EventTypeNo":"1"},)"
            R"({"AthleteID":"A2","Name":"李小刚","DelegationName":"二区","GroupID":"G1",)"
            R"("GroupName1":"男子甲组","EventName":"跳远","EventTypeNo":"1"}])");
    if (starts("eventname;isteammember"))
        return fake::Answer::rows(
            R"([{"EventName":"跳远","IsTeamMember":"","Gender":"M",)"
            R"("GroupName":"甲组","Athlete_Counts":"4","Entry_Counts":"4"}])");
    // Has to come before the next test, which answers the same field list with no rows when the
    // SQL lacks this fragment.
    if (titles == "groupname" && has("min(a.GroupShowOrder)")) // the entry forms' group names
        return fake::Answer::rows(R"([{"GroupName":"甲组"}])");
    // No rows is a valid answer to these two; without this line they would fall through to the
    // error.
    if (titles == "delegationname;eventid;entryname;eventtitle;entryid" || titles == "groupname")
        return fake::Answer::rows("[]");
    return fake::Answer::error(-1, "unexpected statement");
}

TEST_F(DocsmithHostTest, EntryFormAndBookletBecomePdfs) {
    server.on("APP_Open_Sql", gameAnswer);
    struct Case {
        const char *scenario;
        QStringList shown;
    };
    // Booklet and gamecode2 expect the same texts: two calls of the host that must lead to the
    // same paper.
    const Case cases[] = {
        {"entryform", {"全市运动会报名表", "张小明", "李小刚", "跳远", "备注"}},
        {"booklet", {"全市运动会_田径_报名秩序单", "各项目报名统计表", "总计(项次、人次)"}},
        {"gamecode2", {"全市运动会_田径_报名秩序单", "各项目报名统计表", "总计(项次、人次)"}},
        // the papers of the results copies read their own entry tables and say so
        {"GameSheet_Result", {"全市运动会_田径__甲组报名表_IRS成绩", "【IRS成绩】", "张小明"}},
        {"GameSheet_VRS", {"全市运动会_田径__甲组报名表_VRS成绩", "【VRS成绩】", "张小明"}},
        {"GameList_Result", {"全市运动会_田径_报名秩序单_IRS成绩", "【IRS成绩】"}},
        {"GameList_VRS", {"全市运动会_田径_报名秩序单_VRS成绩", "【VRS成绩】"}},
    };
    for (const Case &c : cases)
        expectDeliveredPdf(c.scenario, c.shown);
}

TEST_F(DocsmithHostTest, ABookletAndASummaryWhoseCountsFailSayWhichRowsAreMissing) {
    // Three delegations and three sports, each failing its count in its own way.
    server.on("APP_Open_Sql", [](const fake::Received &r) {
        std::string titles = r.member("titles");
        std::transform(titles.begin(), titles.end(), titles.begin(), ::tolower);
        if (titles == "showorder;delegationid;delegationname")
            return fake::Answer::rows(R"([{"DelegationID":"D1","DelegationName":"一区"},)"
                                      R"({"DelegationID":"D2","DelegationName":"二区"},)"
                                      R"({"DelegationID":"D3","DelegationName":"三区"}])");
        if (titles == "sportid;sportname")
            return fake::Answer::rows(R"([{"SportID":"T1","SportName":"田径"},)"
                                      R"({"SportID":"T2","SportName":"游泳"},)"
                                      R"({"SportID":"T3","SportName":"射击"}])");
        // Matches the field list that is gamename and nothing more; longer lists beginning with it
        // go on to gameAnswer.
        if (titles == "gamename")
            return fake::Answer::rows(R"([{"GameName":"全市运动会"}])");
        return gameAnswer(r);
    });
    server.on("APP_Game_Check_Entry", fake::Answer::rows(R"([{"Ret":"0"}])"));
    // Registered once for both reports, so the booklet's delegations and the summary's sports meet
    // the same failing counts.
    server.on("APP_Get_Game_Entry_Total", fake::entryTotalsFailingByRow());
    // The scenario and the row names its paper must tell of, in the order in which the server
    // lists them.
    const std::pair<const char *, QStringList> reports[] = {
        {"booklet", {"一区", "二区", "三区"}}, {"gamecode6", {"田径", "游泳", "射击"}}};
    for (const auto &[scenario, labels] : reports) {
        const HostRun r = run(QString::fromUtf8(scenario));
        ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
        ASSERT_EQ(r.lines.size(), 4) << r.lines.join('|').toStdString();
        // White space is removed first, because a table cell may break a text over lines and
        // pdftotext would then split a label or a reason that is otherwise complete.
        EXPECT_TRUE(fake::namesFailedRows(
            pdfText(r.lines[1].mid(7)).remove(QRegularExpression("\\s")), labels))
            << scenario;
    }
}

// Answers for both person papers. Most statements are known by their field list; the change log is
// known by the table in its SQL. The rest get an error, so that a new statement does not go
// unnoticed.
fake::Answer personAnswer(const fake::Received &r) {
    std::string titles = r.member("titles");
    std::transform(titles.begin(), titles.end(), titles.begin(), ::tolower);
    const std::string sql = r.member("sqlstr");
    if (titles == "orgname;nonlocal_title")
        return fake::Answer::rows(R"([{"OrgName":"演示体育局","NonLocal_Title":"外地户籍"}])");
    // Tested by its beginning, as the registration form asks for a longer list of fields than
    // those named here.
    if (titles.rfind("fglid;fxm;fxb;", 0) == 0)
        return fake::Answer::rows(
            R"([{"fglid":"A1","fxm":"张小明","fxb":"男","fdbdw":"第一中学","fcsxm":"田径",)"
            R"("fSFSWHJ":"0","OrgName":"演示体育局"}])");
    if (titles == "fglid;pageno;attachmentpic")
        return fake::Answer::rows(R"([{"fglid":"A1","PageNo":"0","AttachmentPic":"0"}])");
    if (titles == "orgid;name;unit;sport;stafftype;schoolname")
        return fake::Answer::rows(
            R"([{"OrgID":"1001","Name":"王教练","Unit":"第一中学","Sport":"游泳","StaffType":"23"}])");
    if (sql.find("from tbAthlete_ProcessLog a") != std::string::npos)
        return fake::Answer::rows(
            R"([{"FuncUser":"admin","FuncTime":"2024-03-09 10:15","Name":"王教练",)"
            R"("FuncName":"教练注册","FieldName":"职称","OldValue":"二级","NewValue":"一级"}])");
    return fake::Answer::error(-1, "unexpected statement");
}

TEST_F(DocsmithHostTest, PersonPapersBecomePdfs) {
    server.on("APP_Open_Sql", personAnswer);
    // Labels such as 管理号： and 单位盖章： are in none of the server's rows, so they show that the form
    // itself was laid out, and the name and unit that it was filled in.
    expectDeliveredPdf("athletepaper", {"演示体育局青少年运动员注册登记表", "管理号：", "张小明",
                                        "代表单位", "第一中学", "单位盖章："});
    expectDeliveredPdf("coachlog",
                       {"演示体育局教练员个人注册档案", "教练员:王教练", "教练注册", "一级"});
}

TEST_F(DocsmithHostTest, ResultsBulletinOfAHeatBecomesAPdf) {
    const QString text = bulletinText(
        R"([{"eventtitle":"男子100米","round":"决赛","gamedate":"2026-05-10",)"
        R"("starttime":"09:30","venue":"体育场"}])",
        R"([{"heatplace":"1","delegation":"一区","athletenames":"张小明","result":"11.02"}])");
    // The game's name comes from the session, the athlete and result from the heat's rows, and the
    // heading and the DNF legend from the bulletin itself, so each source is seen to reach the
    // paper.
    for (const char *expected :
         {"全市运动会", "成绩公告", "男子100米", "张小明", "11.02", "DNF-中退"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << text.toStdString();
}

// A bulletin whose game session could not be read from the server is no document to hand over
// as one: the host gets no file and asks the library why, and the answer says the failure and
// its reason; only a game the server answered it does not hold asks for a game to be chosen.
TEST_F(DocsmithHostTest, ABulletinWhoseSessionCannotBeReadIsNoFileAndSaysWhy) {
    // Supplies the port for the failures that have no session handler, where the library should
    // find no server to talk to.
    const arena::test::RefusingPort nobody;
    for (const fake::SessionFailure &c : fake::sessionFailures()) {
        SCOPED_TRACE(c.kind);
        // A case with a session gets an answer from the fake server, and one without goes to the
        // refusing port. A handler left over from an earlier case does no harm there, as that port
        // does not belong to the fake server.
        const int port = c.session ? server.port() : nobody.port();
        // Overwrites the file from the constructor, because the port changes from case to case.
        arena::test::writeDeploymentFile(work.path(), docsmithtest::kSignKey,
                                         docsmithtest::kCipherKey, port);
        if (c.session)
            server.on("APP_Open_Sql", *c.session);
        // run() would pass the fake server's port, which is wrong for the refusing cases, so the
        // host is started directly. Its port argument must be the one just written to the
        // deployment file.
        const HostRun r = arena::test::runLibraryHost(
            QStringLiteral(ARENA_BIN_DIR "/docsmith_host"),
            {QStringLiteral(ARENA_BIN_DIR "/libDocsmith.so"), QStringLiteral("bulletin"),
             work.path(), QString::number(port)},
            work.path());
        // The scenario ends with a code of its own here, so a run that reported success without a
        // file would fail.
        EXPECT_EQ(r.exitCode, 6) << r.errors.toStdString();
        ASSERT_EQ(r.lines.size(), 4) << r.lines.join('|').toStdString();
        EXPECT_EQ(r.lines.mid(0, 2), (QStringList{"start", "end"})) << "no export: line";
        ASSERT_TRUE(r.lines[2].startsWith(QStringLiteral("failure "))) << r.lines[2].toStdString();
        // "failure " is eight characters long. White space goes out so that line breaks in the
        // message do not matter to the pattern, which is anchored at the start: the failure must
        // come first and not somewhere in the text.
        const QString said = r.lines[2].mid(8).remove(QRegularExpression(QStringLiteral("\\s")));
        EXPECT_TRUE(said.contains(QRegularExpression(QStringLiteral("^") + c.shown)))
            << said.toStdString();
        // Compares both ways: the request to choose a game must be there when the case calls for
        // it, and must be missing when the server was merely unreachable or failing.
        EXPECT_EQ(said.contains(QStringLiteral("请先指定报表赛事")), c.asksForGame);
    }
}

// A table report after a results bulletin, exported at once or shown and then saved, prints
// nothing of the bulletin: no header, no legend under "注释：", the ordinary page footer, and
// its own number column again.
TEST_F(DocsmithHostTest, ATableReportAfterABulletinPrintsNothingOfTheBulletin) {
    const fake::Handler session = bulletinSession(std::to_string(server.port()));
    server.on("APP_Open_Sql", [session](const fake::Received &r) {
        // The shown table's query is answered before the session sees it, for the bulletin's
        // handler would return no rows for this field list.
        if (r.member("titles") == "name;score")
            return fake::Answer::rows(R"([{"name":"周七","score":"12.75"}])");
        return session(r);
    });
    server.on("Interface_VRS_Arrange_Func", "get_event_schedule",
              fake::Answer::rows(R"([{"eventtitle":"男子100米","round":"预赛",)"
                                 R"("gamedate":"2026-05-20","starttime":"09:00"}])"));
    server.on(
        "Interface_VRS_Arrange_Func", "get_event_resultlist",
        fake::Answer::rows(R"([{"heatplace":"1","athletenames":"张小明","result":"11.02"}])"));
    server.on("Interface_VRS_Arrange_Func", fake::Answer::rows("[]"));

    const HostRun r = run(QStringLiteral("bulletinthentable"));
    ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
    ASSERT_EQ(r.lines.size(), 7) << r.lines.join('|').toStdString();
    const QString bulletin = pdfText(r.lines[1].mid(7));
    // Asserted first, because the absence of these texts from the tables below proves something
    // only if the bulletin really printed them.
    for (const char *shown : {"成绩公告", "2026-05-20 09:00", "注释：", "DNF-中退", "报表时间:"})
        ASSERT_TRUE(bulletin.contains(QString::fromUtf8(shown))) << shown << bulletin.toStdString();

    // The row text tells the two tables apart: 张三 stands in the exported one, while 周七 comes from
    // the server for the one that is shown and saved.
    const struct {
        const char *what;
        QString file;
        const char *row;
    } tables[] = {{"exported", r.lines[4].mid(7), "张三"},
                  {"shown and saved", work.filePath(QStringLiteral("shown_table.pdf")), "周七"}};
    for (const auto &t : tables) {
        const QString text = pdfText(t.file);
        // 生成时间 is the ordinary footer and 报表时间 the bulletin's, so this list and the next together
        // show that the footer was changed back.
        for (const char *shown : {"序号", "姓名", "成绩", t.row, "生成时间:"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << t.what << ": " << shown << "\n"
                                                                 << text.toStdString();
        for (const char *gone :
             {"成绩公告", "全市运动会", "男子100米", "2026-05-20", "注释", "DNF-中退", "报表时间"})
            EXPECT_FALSE(text.contains(QString::fromUtf8(gone))) << t.what << ": " << gone << "\n"
                                                                 << text.toStdString();
    }
}

// The server sends \ " ' / of its texts as escape tokens; the bulletin prints them as typed, in
// its header as in its table.
TEST_F(DocsmithHostTest, ResultsBulletinPrintsTheServersTextsWhole) {
    // The tokens stand for one character each: ~#~ is ', ~@~ is ", ~$~ is / and ~!~ is \. In the
    // venue two of them meet as ~@~~$~, so a replacement that joined the tilde ending one to the
    // tilde starting the next would go wrong there.
    const QString text =
        bulletinText(R"([{"eventtitle":"男子100米~#~A~#~","round":"决赛","gamedate":"2026-05-10",)"
                     R"("starttime":"09:30","venue":"体育场~@~东~@~~$~B~!~C"}])",
                     R"([{"heatplace":"1","delegation":"一区~$~二区","athletenames":"张~#~小明",)"
                     R"("result":"11.02"}])");
    // The texts contain no tilde apart from the tokens, so one that is left over means a token was
    // not replaced, or replaced in part.
    EXPECT_FALSE(text.contains(u'~')) << text.toStdString();
    // Each text in its place: the event beside the venue in the header, the athlete beside his
    // delegation in the table's row.
    const QStringList lines = text.split(u'\n');
    // Gives the first line that holds the text, or an empty one, on which the checks below fail
    // without further tests.
    const auto lineWith = [&lines](const QString &cell) {
        for (const QString &line : lines)
            if (line.contains(cell))
                return line;
        return QString();
    };
    // The raw string spares the escaping of the quotes and the backslash: the expected venue is
    // 体育场, then 东 in double quotes, a slash, B, a backslash and C.
    EXPECT_TRUE(
        lineWith(QStringLiteral("男子100米'A'")).contains(QStringLiteral(R"(体育场"东"/B\C)")))
        << text.toStdString();
    // The result is looked for in the same line as the athlete and the delegations, so a decoded
    // text that had slipped into another row would not pass.
    const QString row = lineWith(QStringLiteral("张'小明"));
    EXPECT_TRUE(row.contains(QStringLiteral("一区/二区")) && row.contains(QStringLiteral("11.02")))
        << text.toStdString();
}

} // namespace
