// The single report window: creation with the stored settings, placement, closing and the
// close confirmation, and what the window reports of its export state.
#include "DocsmithTestSupport.h"
#include "ReportEditor.h"
#include "ReportLibrary.h"
#include "ReportServerFunc.h"
#include "Report_form_vcl.h"
#include "Rveframe.h"

#include "platform/Dialogs.h"

#include <QApplication>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Gives each test the shared library without a window and with default settings. The keys are the
// exception: they are carried over, because the tests compare them with those of the test support.
class ReportWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Closing comes before the settings are replaced because it changes them: it switches
        // autoCentre on.
        lib().closeForm();
        // Both keys are copied out first, as the assignment of a fresh settings object below
        // overwrites them.
        const QString sign = lib().settings.signKey, cipher = lib().settings.cipherKey;
        lib().settings = ReportLibrarySettings{};
        lib().settings.signKey = sign;
        lib().settings.cipherKey = cipher;
        lib().settings.serverAddress = QStringLiteral("127.0.0.1");
    }
    void TearDown() override { lib().closeForm(); }
    static ReportLibrary &lib() { return ReportLibrary::instance(); }
    // Returns the query link behind one of the frame's two clients: 0 is the first, any other
    // value the second. The result is null when the client is of another type.
    static TReportQueryLink *link(TReportForm *w, int which) {
        return dynamic_cast<TReportQueryLink *>(which == 0 ? w->myRVE->FirstClient()
                                                           : w->myRVE->SecondClient());
    }
    static QSize screen() { return QGuiApplication::primaryScreen()->size(); }
};

// The host may set position, server and user before there is a window. createForm must then apply
// the stored values to the frame and to both of its query links.
TEST_F(ReportWindowTest, CreationAppliesPositionKeysServerAndIdentityGivenBefore) {
    lib().setPosition(10, 20, 640, 480);
    lib().setOrgServer(QStringLiteral("127.0.0.1"), 1234);
    // The password is passed here as well, but it does not reach the new window. The checks below
    // tell this apart from the user id, which does.
    lib().setUserId(QString(), QStringLiteral("u7"), QStringLiteral("s7"), QStringLiteral("pw"));
    lib().createForm();
    TReportForm *w = lib().window();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isVisible()) << "creation does not show the window";
    EXPECT_EQ(w->geometry(), QRect(10, 20, 640, 480));
    EXPECT_EQ(w->myRVE->ServerAddress(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(w->myRVE->ServerPort(), 1234);
    EXPECT_EQ(w->myRVE->UserId(), QStringLiteral("u7"));
    EXPECT_EQ(w->myRVE->StaffId(), QStringLiteral("s7"));
    // The two links each have a server object of their own, so both are checked; a value set on
    // the first alone would pass unnoticed otherwise.
    for (int i = 0; i < 2; ++i) {
        TReportServerFunc &server = link(w, i)->server();
        EXPECT_EQ(server.SignKey, QString::fromLatin1(docsmithtest::kSignKey));
        EXPECT_EQ(server.CipherKey, QString::fromLatin1(docsmithtest::kCipherKey));
        EXPECT_EQ(server.ServerPort, QStringLiteral("1234"));
        EXPECT_EQ(server.UserID, QStringLiteral("u7"));
        EXPECT_TRUE(server.FunctionPass.isEmpty())
            << "a new window gets the password only from a later call";
        EXPECT_EQ(server.ServiceKind(), 9);
    }
    // The values are the same as before, but now a window exists, so the password is handed on to
    // both links.
    lib().setUserId(QString(), QStringLiteral("u7"), QStringLiteral("s7"), QStringLiteral("pw"));
    EXPECT_EQ(link(w, 0)->server().FunctionPass, QStringLiteral("pw"));
    EXPECT_EQ(link(w, 1)->server().FunctionPass, QStringLiteral("pw"));
    // SetUser takes no password, and it does not keep the one set before.
    w->SetUser(QString(), QStringLiteral("u7"), QStringLiteral("s7"));
    EXPECT_TRUE(link(w, 0)->server().FunctionPass.isEmpty()) << "SetUser clears the password again";
}

TEST_F(ReportWindowTest, ShownWindowIsCreatedLikeACreatedOne) {
    lib().setOrgServer(QStringLiteral("127.0.0.1"), 4321);
    // There is no window yet, so showForm has to create it with the same keys and server as
    // createForm would. No position was set, so the default centring applies.
    lib().showForm();
    TReportForm *w = lib().window();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->geometry(), ReportLibrarySettings::autoCentreRect(screen()));
    EXPECT_EQ(link(w, 0)->server().SignKey, QString::fromLatin1(docsmithtest::kSignKey));
    EXPECT_EQ(w->myRVE->ServerPort(), 4321);
}

// The settings decide the place, not the window: after the move to (300, 300) the second showForm
// applies (30, 40, 500, 300) again.
TEST_F(ReportWindowTest, ShowPutsAMovedWindowBackInItsPlace) {
    lib().setPosition(30, 40, 500, 300);
    lib().showForm();
    lib().window()->move(300, 300);
    lib().showForm();
    EXPECT_EQ(lib().window()->geometry(), QRect(30, 40, 500, 300));
}

TEST_F(ReportWindowTest, ClosedWindowIsForgottenAndTheNextOneCentredAgain) {
    lib().setPosition(10, 20, 640, 480);
    lib().createForm();
    // A QPointer turns null when its object is deleted, so it can tell a freed window from one
    // that the library has merely forgotten.
    QPointer<TReportForm> first = lib().window();
    lib().createForm();
    EXPECT_EQ(lib().window(), first.data()) << "a second creation keeps the first window";
    lib().closeForm();
    // The library drops its pointer as soon as the window closes, while the object itself still
    // waits for its deferred deletion.
    EXPECT_EQ(lib().window(), nullptr);
    // No event loop runs in the test, so the deferred deletion has to be delivered by hand before
    // the pointer can be checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull()) << "the window frees itself once closed";
    lib().closeForm(); // nothing to close: no effect

    lib().createForm();
    // The position (10, 20, 640, 480) held only for the first window; closing switched the
    // settings back to centring.
    EXPECT_EQ(lib().window()->geometry(), ReportLibrarySettings::autoCentreRect(screen()));
    EXPECT_TRUE(lib().window()->myRVE->rve->document()->isEmpty())
        << "a fresh window starts with an empty document";
}

// The close control shows a picture only: a screen reader and the pointer name it.
TEST_F(ReportWindowTest, TheCloseControlIsNamed) {
    lib().createForm();
    const QToolButton *close = lib().window()->btnHide;
    EXPECT_EQ(close->accessibleName(), QStringLiteral("关闭"));
    EXPECT_EQ(close->toolTip(), QStringLiteral("关闭"));
}

// Calls the double-click handler directly, once for each answer, and checks that No leaves window
// and title as they were while Yes closes the window.
TEST_F(ReportWindowTest, TitleDoubleClickClosesOnlyOnYes) {
    platform::ScriptedDialogs dialogs;
    lib().createForm();
    QPointer<TReportForm> w = lib().window();
    lib().window()->SetTitleText(QStringLiteral("名单"));

    // The answer has to be queued before the handler runs, because the handler asks and acts on
    // the reply within the same call.
    dialogs.nextAnswer(platform::Dialogs::No);
    w->lbTitleDblClick();
    // Exactly one question may have been asked. The ASSERT also protects the index 0 used in the
    // next two checks.
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("是否确认关闭退出？"));
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("选手登记中枢"));
    EXPECT_EQ(lib().window(), w.data());
    EXPECT_EQ(w->lbTitle->text(), QStringLiteral("名单"));

    dialogs.nextAnswer(platform::Dialogs::Yes);
    w->lbTitleDblClick();
    EXPECT_EQ(lib().window(), nullptr) << "the close callback made the library forget the window";
    EXPECT_TRUE(lib().settings.autoCentre);
}

// The caption names the report the window shows, also when the host builds the second report
// piece by piece (as the results page's rank summary does) and not through a dispatch.
TEST_F(ReportWindowTest, TheCaptionNamesTheSecondReport) {
    const QString second = QStringLiteral("演示市第十届运动会名次汇总表");
    // Each case writes the second report in a different way, and each must leave its title in the
    // caption. The functions hold a reference to the title above, which outlives the loop that
    // calls them.
    const struct {
        const char *name;
        std::function<void(TReportForm &)> build;
    } cases[] = {
        {"a paper written row by row",
         [&](TReportForm &w) {
             // The title is given both here and in SetPrnTitle at the end, with lines and a table
             // written in between, so none of those steps may leave another caption behind.
             w.InitNewPaper(second);
             w.AddTextLineToPaper(QStringLiteral("田径"), 8, 1);
             w.InitNewTableWithTitle(QStringLiteral("项目;第1名"), QStringLiteral("80;80"), 4, 1,
                                     3);
             const QStringList cells{QStringLiteral("100米"), QStringLiteral("张三")};
             w.AddRowToTable(&cells, 1);
             w.WriteTableToPaper(1);
             w.SetPrnTitle(second);
         }},
        {"a new paper", [&](TReportForm &w) { w.InitNewPaper(second); }},
        {"a print title", [&](TReportForm &w) { w.SetPrnTitle(second); }},
        {"a text paper", [&](TReportForm &w) { w.NewTextPaper(second, QStringLiteral("无数据")); }},
    };
    lib().showForm();
    TReportForm &w = *lib().window();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QJsonArray rows{QJsonObject{{"name", QStringLiteral("李小红")}}};
        // Each round first writes the first report into the same window. Without that the caption
        // left by the round before would already be the expected one, and a case that sets nothing
        // would pass.
        w.StandardTableFromRows(&rows, "name", QStringLiteral("姓名"), "80", "",
                                QStringLiteral("首次注册申报汇总表"), "", "", 0, 0, 30);
        w.ShowPrintTitle(); // as the dispatch of the first report does
        // Confirms the starting caption; the check after the build proves a change only if the
        // caption was different before.
        ASSERT_EQ(w.lbTitle->text(), QStringLiteral("首次注册申报汇总表"));
        c.build(w);
        EXPECT_EQ(w.lbTitle->text(), second);
    }
}

// A report window as wide as the screen's 1366 with a title longer than its bar keeps its width,
// and the title wraps in its bar with every line of it shown; the bar held one line and cut
// the rest off.
TEST_F(ReportWindowTest, ALongTitleWrapsInItsBarAndShowsWhole) {
    // This window is created directly and is unknown to the library, so closeForm in TearDown does
    // not reach it and the test closes it itself.
    auto *w = new TReportForm();
    const QPointer<TReportForm> guard = w;
    w->resize(1366, 700);
    auto *title = w->findChild<QLabel *>(QStringLiteral("lbTitle"));
    ASSERT_NE(title, nullptr);
    QString text;
    // Adds whole phrases until the text is at least 2 * 1366 = 2732 pixels wide on one line. No
    // label inside a window of 1366 can then show it without wrapping.
    while (title->fontMetrics().horizontalAdvance(text) < 2 * 1366)
        text += QStringLiteral("演示市第十届运动会男子甲组4×100米接力决赛成绩公告，");
    w->SetTitleText(text);
    w->show();
    // Lets the pending layout and resize events run; the sizes read below would otherwise still be
    // those from before the title was laid out.
    QCoreApplication::processEvents();
    EXPECT_EQ(w->width(), 1366);
    // Three checks build on each other: the text needs at least two lines at the label's width,
    // the label is tall enough for them, and the label ends inside its bar.
    EXPECT_GE(title->heightForWidth(title->width()), 2 * title->fontMetrics().lineSpacing());
    EXPECT_GE(title->height(), title->heightForWidth(title->width()));
    const QWidget *bar = title->parentWidget();
    EXPECT_GE(bar->contentsRect().bottom(), title->geometry().bottom());
    w->close();
}

// The callback belongs to the window, so the test needs no library. The second close comes while
// the object still exists, before its deferred deletion, and must not report again.
TEST_F(ReportWindowTest, CloseCallbackRunsOnce) {
    int closed = 0;
    auto *w = new TReportForm();
    QPointer<TReportForm> guard = w;
    w->SetCloseCallback([&] { ++closed; });
    w->close();
    w->close();
    EXPECT_EQ(closed, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
}

// The same path is stored with every state, but GetExportFileName gives it out only at 9. A host
// that asks too early gets an empty name instead of a file that may be half written.
TEST_F(ReportWindowTest, ExportFileNameOnlyWhenDone) {
    lib().createForm();
    TReportForm *w = lib().window();
    for (int state : {0, 1, 2, 3, 8, 9, 10}) {
        w->myRVE->SetExportState(state, QStringLiteral("/tmp/done.pdf"));
        EXPECT_EQ(w->GetExportState(), state);
        EXPECT_EQ(w->GetExportFileName().isEmpty(), state != 9) << state;
    }
}

// Hiding is not closing: the library keeps the same window, and its document and print title stay
// readable.
TEST_F(ReportWindowTest, HideKeepsWindowAndDocument) {
    lib().showForm();
    TReportForm *w = lib().window();
    w->NewTextPaper(QStringLiteral("标题"), QStringLiteral("内容"));
    // Stands for a report still being prepared when the window is hidden. overrideCursor returns
    // null only when no override is left, so HideWindow has to remove this one.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    w->HideWindow();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the arrow cursor is back";
    EXPECT_EQ(lib().window(), w);
    EXPECT_TRUE(w->myRVE->rve->toPlainText().contains(QStringLiteral("内容")));
    EXPECT_EQ(w->myRVE->PrnTitle(), QStringLiteral("标题"));
}

} // namespace
