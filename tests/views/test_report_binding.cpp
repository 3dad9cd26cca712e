// The data module's binding of the report library, against the recording stand-in.

#include "ViewsFixture.h"

#include "RecordingOpener.h"
#include "StandinAccess.h"
#include "update/ModuleLibrary.h"

#include <QDir>
#include <QFile>

namespace {

using namespace viewstest;
using arena::update::ModuleLibrary;

// What the loader did with report libraries: the opens and the names looked up, in order.
struct LoadTrace {
    // Counts the trace calls that come without a name, which stand for opening the file.
    int opens = 0;
    QStringList names;
    // The hook is static on ModuleLibrary and captures this, so the object must stay where it is
    // while the hook is installed; a copy would not receive the calls.
    LoadTrace() {
        ModuleLibrary::setLoadTraceForTests([this](const QString &file, const char *name) {
            // Other libraries go through the same loader and would distort the count and the name
            // list.
            if (!file.endsWith(QStringLiteral("libDocsmith.so")))
                return;
            if (name)
                names << QString::fromLatin1(name);
            else
                ++opens;
        });
    }
    // Without this reset a later load would call into a destroyed object.
    ~LoadTrace() { ModuleLibrary::setLoadTraceForTests({}); }
};

// Gives the calls expected from one complete set-up, in order; the tests append the report call
// that triggered it. For user "u1" the login line becomes "ReportSetUserID(org9,u1,s-u1,pass-u1)".
// Callbacks are logged as "fn", so no address enters the comparison.
QStringList setupCalls(const QString &port, const QString &user, const QString &position) {
    return {"ReportCreateForm()",
            "ReportVersion()",
            "ReportSetAfterWorkStart(fn)",
            "ReportSetAfterWorkEnd(fn)",
            "ReportSetAfterExportEnd(fn)",
            "ReportSetOrgServer(127.0.0.1," + port + ")",
            "ReportSetUserID(org9," + user + ",s-" + user + ",pass-" + user + ")",
            "ReportSetPosition(" + position + ")"};
}

class ReportBinding : public ViewsFixture {};

TEST_F(ReportBinding, FirstReportLoadsOnceBindsInListOrderAndSetsUp) {
    logIn();
    // Installed before the first report, because that call is what loads the library.
    LoadTrace trace;
    dm->NewTextPaper(QStringLiteral("通知"), QStringLiteral("第一行"));
    EXPECT_EQ(trace.opens, 1);
    // Written out here: a name dropped or moved in the loader's list must show.
    const QStringList expected = {"ReportCreateForm",
                                  "ReportShowForm",
                                  "ReportCloseForm",
                                  "ReportSetAfterWorkStart",
                                  "ReportSetAfterWorkEnd",
                                  "ReportSetAfterExportEnd",
                                  "ReportVersion",
                                  "ReportSetPosition",
                                  "ReportSetOrgServer",
                                  "ReportSetUserID",
                                  "ReportSaveToExcel",
                                  "ReportSaveToExcelDir",
                                  "ReportSaveToDoc",
                                  "ReportSaveToPDF",
                                  "StandardTablePDF",
                                  "StandardTableExcel",
                                  "StandardCommonTable",
                                  "StandardJumpTable",
                                  "StandardDetailsPaper",
                                  "NewTextPaper",
                                  "AthletePaper",
                                  "AthletePaper_School",
                                  "AthletePaper_School_Approve",
                                  "CoachPaper",
                                  "CoachPaper_Enroll",
                                  "AthleteLog",
                                  "CoachLog",
                                  "JudgeLog",
                                  "UserLog",
                                  "GameList",
                                  "GameList_Result",
                                  "GameList_VRS",
                                  "GameSheet",
                                  "GameSheet_Result",
                                  "GameSheet_VRS",
                                  "GameSheet_NoGroup",
                                  "GameSheet_Staff",
                                  "GameSheet_Delegation",
                                  "Standard_AthleteList",
                                  "Standard_AthleteList_PageBreak",
                                  "Standard_TotalList",
                                  "Standard_AthleteList_Report",
                                  "Standard_Report_Game",
                                  "Standard_Report_Athlete_Total",
                                  "Standard_Report_Coach_Total",
                                  "Standard_Report_Athlete_Coach",
                                  "Standard_Report_VRS",
                                  "Standard_Report_Log_Total",
                                  "Standard_PDF_Game",
                                  "Standard_PDF_Athlete_Total",
                                  "Standard_PDF_Coach_Total",
                                  "Standard_PDF_Athlete_Coach",
                                  "Standard_PDF_VRS",
                                  "Standard_PDF_Log_Total",
                                  "AddPageBreak",
                                  "FinishReport",
                                  "InitNewPaper",
                                  "WriteTableToPaper",
                                  "AddTextLineToPaper",
                                  "AddRowToTable",
                                  "WriteTxtToTableRow",
                                  "InitNewTableWithTitle",
                                  "InitNewEmptyTable",
                                  "ReportSetPrnTitle",
                                  "ReportLastFailure"};
    EXPECT_EQ(trace.names, expected);
    // The set-up calls must all come before the report itself. No position was set in this test,
    // so the default 0,0,800,600 is sent.
    EXPECT_EQ(reportCalls(), setupCalls(QString::number(org.port()), "u1", "0,0,800,600")
                                 << "NewTextPaper(通知,第一行)");
    EXPECT_EQ(dm->DocsmithVersion, QStringLiteral("报表 9.1"));
    // A name that cannot be found does not stop the binding: Standard_TotalList stays unbound,
    // while InitNewEmptyTable, further down the list, is still bound.
    EXPECT_FALSE(dm->IsReportExportBound("Standard_TotalList")) << "the library has no such name";
    EXPECT_TRUE(dm->IsReportExportBound("InitNewEmptyTable"));

    // The library's work reaches the main window's callbacks.
    arena::test::standinCall<void (*)()>(docsmithFile(), "StandinWork");
    EXPECT_EQ(workStarts, 1);
    EXPECT_EQ(workEnds, 1);

    // Only the names are cleared. The open count runs on, so it must still read 1 after the second
    // report.
    trace.names.clear();
    dm->NewTextPaper(QStringLiteral("二"), QString());
    EXPECT_EQ(trace.opens, 1) << "a second report loads nothing";
    EXPECT_TRUE(trace.names.isEmpty());
    // Reading the calls also empties the record, so just the new report shows here. The null text
    // is logged as nothing behind the comma.
    EXPECT_EQ(reportCalls(), QStringList{"NewTextPaper(二,)"});
    EXPECT_TRUE(dialogs->messages().isEmpty());
}

TEST_F(ReportBinding, WorkCallbacksAreHandedOnlyWhenSet) {
    logIn();
    // Both callbacks are emptied before the first report, since that is when they are handed to
    // the library. The export-end callback does not depend on them and is still handed over.
    dm->SetWorkStartCallback({});
    dm->SetWorkEndCallback({});
    dm->ReportShowForm();
    const QStringList calls = reportCalls();
    EXPECT_FALSE(calls.contains("ReportSetAfterWorkStart(fn)"));
    EXPECT_FALSE(calls.contains("ReportSetAfterWorkEnd(fn)"));
    EXPECT_TRUE(calls.contains("ReportSetAfterExportEnd(fn)"));
}

TEST_F(ReportBinding, GeometryIsKeptUntilBindingAndForwardedAfter) {
    LoadTrace trace;
    // Set before the login and before any load, so the module has to hold on to the four numbers
    // itself and send them during the later set-up.
    dm->SetReportPosition(100, 50, 1200, 800);
    EXPECT_EQ(trace.opens, 0) << "a position never loads the library";
    EXPECT_EQ(dm->ReportLibrary, nullptr);
    logIn();
    dm->ReportShowForm();
    EXPECT_TRUE(reportCalls().contains("ReportSetPosition(100,50,1200,800)"));
    dm->SetReportPosition(0, 0, 1024, 768);
    // Once the library is bound, a new position goes out at once, as a single call with no set-up
    // around it.
    EXPECT_EQ(reportCalls(), QStringList{"ReportSetPosition(0,0,1024,768)"});
    EXPECT_EQ(dm->ReportWidth, 1024);
}

TEST_F(ReportBinding, AnotherLoginReachesTheLibraryBeforeTheNextReport) {
    logIn("u1");
    dm->ReportShowForm();
    // The result is dropped on purpose: reading clears the set-up calls of the first login from
    // the record.
    reportCalls();
    logIn("u2");
    // The server changes along with the user, so both lines are due again before the next report.
    dm->ServerIP = QStringLiteral("127.0.0.2");
    dm->Standard_Report_Athlete_Coach(201, dm->OrgID, QStringLiteral("p7"));
    // Only the server and the login are sent again. The form, the callbacks and the position
    // belong to the binding, which is still in place.
    EXPECT_EQ(reportCalls(),
              (QStringList{"ReportSetOrgServer(127.0.0.2," + QString::number(org.port()) + ")",
                           "ReportSetUserID(org9,u2,s-u2,pass-u2)",
                           "Standard_Report_Athlete_Coach(201,org9,p7)"}));
    // Nothing has changed since report 201, so 202 goes out alone.
    dm->Standard_Report_Athlete_Coach(202, dm->OrgID, QStringLiteral("p7"));
    EXPECT_EQ(reportCalls(), QStringList{"Standard_Report_Athlete_Coach(202,org9,p7)"});
}

TEST_F(ReportBinding, AReportAfterCloseBindsAgain) {
    logIn();
    dm->ReportShowForm();
    reportCalls();
    dm->CloseReportModule();
    // Closing the form is the last call the library gets; after it the module holds no library any
    // more.
    EXPECT_EQ(reportCalls(), QStringList{"ReportCloseForm()"});
    EXPECT_EQ(dm->ReportLibrary, nullptr);
    dm->CloseReportModule();
    EXPECT_TRUE(reportCalls().isEmpty()) << "closing twice closes once";

    // The trace starts after the close, so its counts cover the second load alone.
    LoadTrace trace;
    dm->ReportShowForm();
    EXPECT_EQ(trace.opens, 1);
    // This is the length of the list written out in the first test; a name added to or taken from
    // the loader's list changes both.
    EXPECT_EQ(trace.names.size(), 65);
    // A new binding knows nothing of the old one, so the callbacks, server, login and position are
    // all sent again.
    EXPECT_EQ(reportCalls(), setupCalls(QString::number(org.port()), "u1", "0,0,800,600")
                                 << "ReportShowForm()");
}

TEST_F(ReportBinding, AFailedSetUpIsShownAndRepeatedBeforeTheNextReport) {
    logIn();
    // A port that is not a number makes the set-up fail at the server step.
    dm->ServerPort = QStringLiteral("68x");
    dm->ReportShowForm();
    EXPECT_EQ(dialogs->messages(), QStringList{"通用报表模块启动失败！"});
    // The callbacks have been handed over by then, but server, login and position are missing. The
    // report itself is still called after the message.
    EXPECT_EQ(reportCalls(),
              (QStringList{"ReportCreateForm()", "ReportVersion()", "ReportSetAfterWorkStart(fn)",
                           "ReportSetAfterWorkEnd(fn)", "ReportSetAfterExportEnd(fn)",
                           "ReportShowForm()"}));
    dm->ServerPort = QString::number(org.port());
    dm->ReportShowForm();
    // With a usable port the next report runs the set-up again from ReportCreateForm, not just the
    // steps that were missed. The message count stays at 1, so the success is silent.
    EXPECT_EQ(reportCalls(), setupCalls(dm->ServerPort, "u1", "0,0,800,600") << "ReportShowForm()");
    EXPECT_EQ(dialogs->messages().size(), 1);
}

TEST_F(ReportBinding, AMissingLibraryOrExportSaysSoAndAPlacedLibraryWorksAtOnce) {
    QTemporaryDir empty;
    // An empty folder makes the load fail without touching the real one.
    dm->ReportModuleFolder = empty.path();
    logIn();
    dm->NewTextPaper(QStringLiteral("通知"), QStringLiteral("正文"));
    dm->InitNewPaper(QStringLiteral("纸")); // a step of a paper: its start has told the user
    // Two calls leave one message: NewTextPaper reports the missing library and InitNewPaper stays
    // silent.
    EXPECT_EQ(dialogs->messages(), QStringList{"报表模块未找到或未正常加载！"});
    EXPECT_EQ(dm->ReportLibrary, nullptr);

    // The failed load left no library behind, so pointing to another folder is enough for the next
    // report to load from there, with no close in between.
    dm->ReportModuleFolder = docsmithFolder("partial");
    dm->NewTextPaper(QStringLiteral("通知"), QStringLiteral("正文"));
    EXPECT_EQ(dialogs->messages().size(), 2) << "the library lacks this export";
    // A missing export costs only its own report: the library stays loaded, and ReportSaveToExcel
    // below works without adding a message.
    EXPECT_NE(dm->ReportLibrary, nullptr);
    dm->ReportSaveToExcel();
    EXPECT_TRUE(reportCalls("partial").contains("ReportSaveToExcel()"));
    EXPECT_EQ(dialogs->messages().size(), 2);
}

TEST_F(ReportBinding, ExportEndOpensOnlyAFileThatExists) {
    logIn();
    dm->ReportShowForm();
    const QString exported = documents.filePath(QStringLiteral("名单.pdf"));
    QFile file(exported);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4");
    file.close();
    // Plays the library's side by reporting a finished export. The UTF-8 bytes are a temporary
    // that lives until the call returns, so the pointer is valid just that long.
    const auto exportEnd = [](const QString &name) {
        arena::test::standinCall<void (*)(const char *)>(docsmithFile(), "StandinExportEnd",
                                                         name.toUtf8().constData());
    };
    // A blank name and a path with no file behind it are both dropped quietly: nothing is
    // launched, and the check at the end finds no message either.
    exportEnd(QStringLiteral("   "));
    exportEnd(documents.filePath(QStringLiteral("gone.pdf")));
    EXPECT_TRUE(opener->launched.isEmpty());
    exportEnd(exported);
    ASSERT_EQ(opener->launched.size(), 1);
    EXPECT_EQ(opener->launched.first().toLocalFile(), exported);
    EXPECT_TRUE(dialogs->messages().isEmpty());
}

// A one-call export hands its file over before it ends its work: the waiting panel goes first,
// so that neither the file nor the word of where it was saved shows under the panel.
TEST_F(ReportBinding, TheWaitingPanelIsGoneBeforeTheExportedFileIsShown) {
    logIn();
    dm->ReportShowForm();
    QStringList work;
    // The callbacks are replaced after the library has been bound, and the new ones must be those
    // that run from here on.
    dm->SetWorkStartCallback([&work] { work << QStringLiteral("start"); });
    dm->SetWorkEndCallback([&work, this] {
        // Notes how many messages had been shown when the work ended, which turns the order of
        // panel and message into text that can be compared.
        work << QStringLiteral("end after %1 messages").arg(dialogs->messages().size());
    });
    const QString exported = documents.filePath(QStringLiteral("名单.pdf"));
    QFile file(exported);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4");
    file.close();
    arena::test::RecordingOpener desktop; // no program for PDF files, and a user who reads
    // With no program to open the file, the user is told where it was saved, and that message is
    // what the count above would pick up if the panel closed too late.
    desktop.desktopOpens = false;
    desktop.watched = true;
    arena::test::standinCall<void (*)(const char *)>(docsmithFile(), "StandinExport",
                                                     exported.toUtf8().constData());
    ASSERT_EQ(desktop.files(), QStringList{exported});
    EXPECT_EQ(dialogs->messages(),
              QStringList{QStringLiteral("文件已保存在：\r") + QDir::toNativeSeparators(exported) +
                          QStringLiteral("\r\r本机没有可打开该文件的程序，请自行打开。")});
    ASSERT_GE(work.size(), 2);
    // Just the first two entries are fixed. The export ends its own work after handing the file
    // over, so a further end may follow, by then with a message already shown.
    EXPECT_EQ(work.mid(0, 2), (QStringList{"start", "end after 0 messages"}))
        << work.join('|').toStdString();
}

} // namespace
