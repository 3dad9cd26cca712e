// The print library's one report window: its stored settings and their replay onto every new
// window, hiding against quitting, the order of forgetting and telling the host, the host's show
// and hide callbacks with the title routine, and the coach-plan dispatch.
#include "Paperline.h"
#include "PaperlineLibrary.h"
#include "ReportServerFunc.h"
#include "Report_form_vcl.h"
#include "Rveframe.h"

#include "ListOverSheets.h"
#include "LoopbackPorts.h"
#include "Oracles.h"
#include "PdfText.h"
#include "ReportEditor.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTextTable>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> &events() {
    static std::vector<std::string> list;
    return list;
}
void onShow() {
    events().push_back("show");
}
void onHide() {
    events().push_back("hide");
}
void onClose() {
    // The library has forgotten the window before the host hears of the close.
    events().push_back(PaperlineLibrary::instance().window() ? "close with window" : "close");
}

class PrintWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        lib().settings.afterClose = nullptr;
        lib().quitForm();
        QApplication::processEvents();
        const QString sign = lib().settings.signKey, cipher = lib().settings.cipherKey;
        const QString host = lib().settings.serverAddress;
        lib().settings = PaperlineSettings{};
        lib().settings.signKey = sign;
        lib().settings.cipherKey = cipher;
        lib().settings.serverAddress = host;
        events().clear();
    }
    // A window whose paper "成绩单" has a titled table of names and scores begun.
    static TReportForm *startScoreTable() {
        lib().createForm();
        InitNewPaper("成绩单");
        InitNewTableWithTitle("姓名;成绩", "80;60", 3, 1, 0);
        return lib().window();
    }
    void TearDown() override {
        lib().settings.afterClose = nullptr;
        lib().quitForm();
        QApplication::processEvents();
    }
    static PaperlineLibrary &lib() { return PaperlineLibrary::instance(); }
    static TReportQueryLink *link(TReportForm *w, int which) {
        return dynamic_cast<TReportQueryLink *>(which == 0 ? w->myRVE->FirstClient()
                                                           : w->myRVE->SecondClient());
    }
    static QString documentText(TReportForm *w) { return w->myRVE->rve->toPlainText(); }
};

TEST_F(PrintWindowTest, ANewWindowGetsTheDefaultsWhenTheHostSetNothing) {
    EXPECT_STREQ(PaperlineSettings::Version, "1.3.2021.0210");
    lib().createForm();
    TReportForm *w = lib().window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->flavour(), TReportForm::Flavour::Paperline);
    EXPECT_FALSE(w->isVisible()) << "creating does not show";
    EXPECT_EQ(w->geometry(), QRect(200, 100, 190, 320));
    EXPECT_EQ(w->myRVE->ServerAddress(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(w->myRVE->ServerPort(), 6818);
    EXPECT_EQ(w->myRVE->UserId(), QStringLiteral("Anonymous"));
    EXPECT_TRUE(w->myRVE->OrgId().isEmpty());
    EXPECT_TRUE(w->myRVE->StaffId().isEmpty());
    EXPECT_EQ(w->AfterWorkStart(), 0);
    EXPECT_EQ(TReportForm::CurrentWindow(), w);
}

TEST_F(PrintWindowTest, StoredSettingsAreReplayedOntoEveryNewWindow) {
    lib().setPosition(10, 20, 640, 480);
    lib().setOrgServer(QStringLiteral("127.0.0.1"), 1234);
    lib().setUserId(QString(), QStringLiteral("u7"), QStringLiteral("s7"));
    lib().setAfterWorkStart(7);
    lib().setAfterWorkEnd(-3);
    for (int round = 0; round < 2; ++round) {
        lib().createForm();
        TReportForm *w = lib().window();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), QRect(10, 20, 640, 480));
        EXPECT_EQ(w->AfterWorkStart(), 7);
        EXPECT_EQ(w->AfterWorkEnd(), -3);
        EXPECT_EQ(w->myRVE->ServerPort(), 1234);
        for (int i = 0; i < 2; ++i) {
            TReportServerFunc &server = link(w, i)->server();
            EXPECT_EQ(server.ServerPort, QStringLiteral("1234"));
            EXPECT_EQ(server.UserID, QStringLiteral("u7"));
            EXPECT_EQ(server.StaffID, QStringLiteral("s7"));
            EXPECT_TRUE(server.FunctionPass.isEmpty()) << "the print library sends no password";
            EXPECT_FALSE(server.CipherKey.isEmpty()) << "keys come from the deployment settings";
        }
        lib().quitForm();
        QApplication::processEvents();
    }
}

TEST_F(PrintWindowTest, ShowingAgainKeepsTheRectangleALaterSetPositionMovesIt) {
    lib().showForm();
    TReportForm *w = lib().window();
    w->setGeometry(30, 40, 300, 200); // the user moved it
    lib().showForm();
    EXPECT_EQ(w->geometry(), QRect(30, 40, 300, 200));
    lib().setPosition(50, 60, 500, 400);
    EXPECT_EQ(w->geometry(), QRect(50, 60, 500, 400));
}

TEST_F(PrintWindowTest, HidingKeepsTheDocumentQuittingForgetsBeforeTheHostHears) {
    lib().setAfterFormClose(onClose);
    lib().setAfterFormHide(onHide);
    lib().showForm();
    TReportForm *w = lib().window();
    w->NewTextPaper(QStringLiteral("通知"), QStringLiteral("明日八点检录"));
    lib().closeForm();
    lib().closeForm(); // hidden already: no second hide
    EXPECT_EQ(lib().window(), w);
    EXPECT_FALSE(w->isVisible());
    lib().showForm();
    EXPECT_EQ(lib().window(), w) << "the same window, with its document";
    EXPECT_TRUE(documentText(w).contains(QStringLiteral("明日八点检录")));
    lib().quitForm();
    QApplication::processEvents();
    EXPECT_EQ(lib().window(), nullptr);
    EXPECT_EQ(events(), (std::vector<std::string>{"hide", "close"}))
        << "closing is no hide for the host; the close comes after forgetting";
    lib().quitForm(); // no window: nothing
    lib().showForm();
    ASSERT_NE(lib().window(), nullptr);
    EXPECT_FALSE(documentText(lib().window()).contains(QStringLiteral("明日八点检录")));
    EXPECT_EQ(events().size(), 2u);
}

TEST_F(PrintWindowTest, TitleDoubleClickClosesOnlyOnYes) {
    auto &dialogs = static_cast<platform::ScriptedDialogs &>(platform::Dialogs::instance());
    lib().setAfterFormClose(onClose);
    lib().showForm();
    TReportForm *w = lib().window();
    dialogs.nextAnswer(platform::Dialogs::No);
    w->lbTitleDblClick();
    EXPECT_EQ(lib().window(), w);
    EXPECT_TRUE(events().empty());
    dialogs.nextAnswer(platform::Dialogs::Yes);
    w->lbTitleDblClick();
    QApplication::processEvents();
    EXPECT_EQ(lib().window(), nullptr);
    EXPECT_EQ(events(), std::vector<std::string>{"close"}) << "the host hears of it once";
}

TEST_F(PrintWindowTest, TheTitleStripFollowsThePrintTitleOnlyAfterAShowWithACallback) {
    lib().showForm();
    TReportForm *w = lib().window();
    const QString before = w->lbTitle->text();
    w->SetPrnTitle(QStringLiteral("无回调"));
    EXPECT_EQ(w->lbTitle->text(), before) << "no after-show callback: no title routine";

    lib().setAfterFormShow(onShow);
    lib().closeForm();
    lib().showForm();
    EXPECT_EQ(events(), std::vector<std::string>{"show"});
    w->SetPrnTitle(QStringLiteral("2024: 省队 名单"));
    EXPECT_EQ(w->lbTitle->text(), QStringLiteral("2024: 省队 名单"))
        << "the print library keeps the title as given";
    w->SetTitle(QStringLiteral("表格标题"));
    EXPECT_EQ(w->lbTitle->text(), QStringLiteral("2024: 省队 名单"))
        << "the report title shows the print title";
    EXPECT_EQ(w->myRVE->ReportTitle(), QStringLiteral("表格标题"));
}

TEST_F(PrintWindowTest, WindowOperationsReachTheFrame) {
    lib().createForm();
    TReportForm *w = lib().window();
    w->SetEnrollYear(QStringLiteral("2023"));
    w->SetPageOrientation(1);
    w->SetNotShowKeyCells();
    EXPECT_EQ(w->myRVE->EnrollYear(), QStringLiteral("2023"));
    EXPECT_EQ(w->myRVE->Orientation(), 1);
    EXPECT_TRUE(w->myRVE->KeyCellsHidden());
    w->SetShowKeyCells();
    EXPECT_FALSE(w->myRVE->KeyCellsHidden());
}

// A host's row whose text holds half a surrogate pair keeps its place and its other characters
// in the document, in the cells the workbook is made of and in the PDF.
TEST_F(PrintWindowTest, ARowWithHalfASurrogatePairIsKeptWithTheCharacterReplaced) {
    ARENA_REQUIRE_ORACLE("pdftotext");
    auto &dialogs = static_cast<platform::ScriptedDialogs &>(platform::Dialogs::instance());
    TReportForm *w = startScoreTable();
    AddRowToTable(R"(["王五","10.5"])", 0);
    AddRowToTable(R"(["\ud800乙","12.75"])", 0);
    AddRowToTable(R"(["赵六","11.25"])", 0);
    WriteTableToPaper(1);

    const QString bad(QChar(0xFFFD));
    const QTextTable *table = nullptr;
    for (QTextFrame *child : w->myRVE->rve->document()->rootFrame()->childFrames())
        table = table ? table : qobject_cast<QTextTable *>(child);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rows(), 4);
    QStringList cells;
    for (int c = 0; c < 2; ++c)
        cells << QTextCursor(table->cellAt(2, c).firstCursorPosition()).block().text();
    EXPECT_EQ(cells, (QStringList{bad + QStringLiteral("乙"), QStringLiteral("12.75")}));
    EXPECT_EQ(w->myRVE->CellTextList(),
              (QStringList{"王五", "10.5", bad + QStringLiteral("乙"), "12.75", "赵六", "11.25"}));

    const QString pdf = QDir::home().filePath(QStringLiteral("成绩单.pdf"));
    dialogs.nextAnswer(pdf);
    w->ExportPdf();
    const QString text = arena::test::pdfText(pdf);
    for (const char16_t *shown : {u"王五", u"乙", u"12.75", u"赵六"})
        EXPECT_TRUE(text.contains(QString::fromUtf16(shown))) << text.toStdString();
}

// The rows a host adds or writes that cannot be read (cut by a zero byte, no JSON, no array)
// take no place in their table: it names each with its number and why below itself, in the
// document and in the PDF, and records none of them for the workbook.
TEST_F(PrintWindowTest, RowsThatCannotBeReadAreNamedBelowTheirTable) {
    ARENA_REQUIRE_ORACLE("pdftotext");
    auto &dialogs = static_cast<platform::ScriptedDialogs &>(platform::Dialogs::instance());
    TReportForm *w = startScoreTable();
    AddRowToTable(R"(["王五","10.5"])", 0);
    AddRowToTable("[\"李四\",\"1\0.5\"]", 0); // cut by a zero byte
    AddRowToTable("not json", 0);
    AddRowToTable(R"({"姓名":"赵六"})", 0);
    AddRowToTable(R"(["孙七","11.25"])", 0);
    AddRowToTable(nullptr, 0); // no row at all: nothing to name
    WriteTableToPaper(1);
    InitNewEmptyTable("80;60", 2, 2, 3, 1, 0);
    WriteTxtToTableRow(R"(["周八","9.5"])", 0, 0);
    WriteTxtToTableRow("[\"吴九\"", 1, 0);
    WriteTableToPaper(0);

    QList<const QTextTable *> tables;
    for (QTextFrame *child : w->myRVE->rve->document()->rootFrame()->childFrames())
        if (const auto *table = qobject_cast<QTextTable *>(child))
            tables << table;
    ASSERT_EQ(tables.size(), 2);
    EXPECT_EQ(tables[0]->rows(), 3) << "the heading and the two rows read";
    EXPECT_EQ(w->myRVE->CellTextList(), (QStringList{"王五", "10.5", "孙七", "11.25"}));

    const QString pdf = QDir::home().filePath(QStringLiteral("成绩单.pdf"));
    dialogs.nextAnswer(pdf);
    w->ExportPdf();
    const QStringList lines = arena::test::pdfLines(pdf);
    const qsizetype heading = lines.indexOf(QStringLiteral("姓名 成绩"));
    ASSERT_GE(heading, 0) << lines.join(u'|').toStdString();
    EXPECT_EQ(
        lines.mid(heading, 9),
        (QStringList{"姓名 成绩", "王五 10.5", "孙七 11.25", "本表不完整，以下各行获取数据失败：",
                     "第2行：数据不完整", "第3行：数据不是有效的JSON", "第4行：数据不是JSON数组",
                     "周八 9.5", "本表不完整，以下各行获取数据失败："}));
    EXPECT_EQ(lines.value(heading + 9), QStringLiteral("第2行：数据不完整"));
    for (const char *gone : {"李四", "赵六", "吴九"})
        EXPECT_FALSE(lines.join(u'|').contains(QString::fromUtf8(gone))) << gone;
}

TEST_F(PrintWindowTest, CoachPlansNotOfferedSayISoAndTheOthersSayNothing) {
    auto &dialogs = static_cast<platform::ScriptedDialogs &>(platform::Dialogs::instance());
    struct Case {
        int kind;
        bool message;
    };
    const Case cases[] = {{1, false}, {2, false}, {3, false}, {4, true},  {5, false},
                          {6, true},  {7, true},  {0, false}, {8, false}, {-1, false}};
    // The plans that are built find no server: a port that refuses at once.
    const arena::test::RefusingPort refusing;
    lib().setOrgServer(QStringLiteral("127.0.0.1"), refusing.port());
    for (const bool withWindow : {false, true}) {
        if (withWindow)
            lib().createForm();
        for (const Case &c : cases) {
            const qsizetype before = dialogs.messages().size();
            lib().createCoachPlan(QStringLiteral("1001"), QStringLiteral("S1"), QString(), c.kind);
            const QStringList shown = dialogs.messages().mid(before);
            EXPECT_EQ(shown, c.message ? QStringList{QStringLiteral("暂未提供！")} : QStringList{})
                << "kind " << c.kind << (withWindow ? " with" : " without") << " a window";
        }
    }
}

TEST_F(PrintWindowTest, AYearlyPlanIsForTheFirstFourCharactersOfItsDate) {
    const std::pair<const char *, const char *> cases[] = {
        {"", nullptr}, {"2024-05-01", "2024"}, {"24", "24"}, {"2023", "2023"}};
    for (const auto &[date, year] : cases)
        EXPECT_EQ(PaperlineLibrary::planYear(QString::fromUtf8(date)),
                  year ? QString::fromUtf8(year) : QString::number(QDate::currentDate().year()))
            << date << ": no date gives this year";
}

} // namespace

namespace {

TEST_F(PrintWindowTest, SavesAskForTheirFileAndAPaperWithoutQueryTableGoesToWord) {
    auto &dialogs = static_cast<platform::ScriptedDialogs &>(platform::Dialogs::instance());
    lib().createForm();
    TReportForm *w = lib().window();
    w->NewTextPaper(QStringLiteral("通知: 检录"), QStringLiteral("明日八点检录"));
    const qsizetype before = dialogs.shown().size();
    w->SaveToExcel(); // cancelled: nothing else is asked
    dialogs.nextAnswer(QDir::home().filePath(QStringLiteral("通知.xls")));
    w->SaveToExcel(); // a file named: the Word save asks next, and is cancelled
    const QList<platform::ScriptedDialogs::Shown> shown = dialogs.shown().mid(before);
    ASSERT_EQ(shown.size(), 3);
    for (const auto &s : shown) {
        EXPECT_EQ(s.kind, platform::ScriptedDialogs::Kind::SaveFile);
        EXPECT_EQ(s.text, QStringLiteral("选择保存类别及文件"));
    }
    EXPECT_TRUE(shown[0].caption.contains(QStringLiteral("xls"), Qt::CaseInsensitive));
    EXPECT_TRUE(shown[2].caption.contains(QStringLiteral("doc"), Qt::CaseInsensitive));
    EXPECT_EQ(w->myRVE->PrnTitle(), QStringLiteral("通知: 检录")) << "the title stays as given";

    // A target name of 200 bytes or more is refused with a message, and nothing else is asked.
    const qsizetype messages = dialogs.messages().size();
    dialogs.nextAnswer(QDir::home().filePath(QString(70, QChar(0x957f)) + QStringLiteral(".xls")));
    w->SaveToExcel();
    EXPECT_EQ(dialogs.messages().mid(messages),
              QStringList{QStringLiteral("文件名太长，请选择较短的文件名！")});
    EXPECT_EQ(dialogs.shown().size(), before + 5) << "its dialog and the message, no Word dialog";
}

} // namespace

namespace {

// A list written row by row, longer than an .xls sheet holds, saved by ReportSaveToExcel: every
// row stands in the workbook once and in its order, over sheets named as the first with their
// numbers, each under the paper's title, the list's line and its headings.
TEST_F(PrintWindowTest, AListLongerThanAnXlsSheetGoesOnOverFurtherSheets) {
    ARENA_REQUIRE_ORACLE("soffice");
    auto &dialogs = static_cast<platform::ScriptedDialogs &>(platform::Dialogs::instance());
    constexpr int kRows = 70000;
    lib().createForm();
    InitNewPaper("长名单");
    AddTextLineToPaper("全市注册运动员", 2, 1);
    InitNewTableWithTitle("序列;姓名;成绩", "60;80;60", 3, 1, 0);
    for (int i = 1; i <= kRows; ++i)
        AddRowToTable(QStringLiteral(R"(["%1","运动员%1","%2"])").arg(i).arg(i % 10).toUtf8(), 0);
    WriteTableToPaper(1);
    AddTextLineToPaper("制表：演示市体育局", 1, 0);
    const QString file = QDir::home().filePath(QStringLiteral("长名单.xls"));
    dialogs.nextAnswer(file);
    ReportSaveToExcel();

    const arena::test::XlsSheets book = arena::test::readXlsSheets(file);
    // 70 000 rows, the head and the closing line: a full sheet and a second one.
    EXPECT_EQ(book.sheets.size(), 2);
    arena::test::expectListOverSheets(
        book, {"长名单", "全市注册运动员", "序列|姓名|成绩"}, kRows,
        [](int i) { return QStringLiteral("%1|运动员%1|%2").arg(i).arg(i % 10); },
        QStringLiteral("制表：演示市体育局"));
}

} // namespace

namespace {

// The saves of the interface into a folder that does not exist: each that speaks names the
// missing folder, the export into a chosen folder says nothing, and none writes a file.
TEST_F(PrintWindowTest, TheInterfacesSavesIntoAMissingFolderNameItOrSayNothing) {
    auto &dialogs = static_cast<platform::ScriptedDialogs &>(platform::Dialogs::instance());
    startScoreTable();
    AddRowToTable(R"(["张三","10.50"])", 0);
    WriteTableToPaper(1);
    const QString folder = QDir::home().filePath(QStringLiteral("无此文件夹"));
    const struct {
        const char *file;
        void (*save)();
        bool silent;
    } saves[] = {
        {"成绩单.xls", [] { ReportSaveToExcel(); }, false},
        {"成绩单.xls", [] { ReportSaveToExcelDir("/tmp"); }, true},
        {"成绩单.doc", [] { ReportSaveToDoc(); }, false},
        {"成绩单.pdf", [] { ReportSaveToPDF(); }, false},
    };
    for (const auto &s : saves) {
        SCOPED_TRACE(s.file + std::string(s.silent ? " (folder export)" : ""));
        const qsizetype before = dialogs.messages().size();
        const QString file = QDir(folder).filePath(QString::fromUtf8(s.file));
        dialogs.nextAnswer(file);
        s.save();
        EXPECT_EQ(dialogs.messages().mid(before),
                  s.silent ? QStringList()
                           : QStringList{QStringLiteral("文件夹不存在，未能保存：") + file});
        EXPECT_EQ(dialogs.pendingAnswers(), 0);
    }
    EXPECT_FALSE(QFileInfo::exists(folder));
}

} // namespace
