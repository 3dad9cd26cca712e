/*
 * Checks the small platform services that the program reaches through replaceable objects:
 * dialogs, the opener for links and documents, the clock and the process starter. The scripted
 * dialogs and the manual clock take the place of the shared instance while they live and give it
 * back when destroyed, so the tests limit them with blocks. The opener is tested through a
 * subclass that records what would be launched, which leaves its decisions real and starts no
 * program.
 */
#include "platform/Clock.h"
#include "platform/DesktopOpener.h"
#include "platform/Dialogs.h"
#include "platform/ProcessStarter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform;

// Answers are used up in the order they were queued, and everything shown is recorded beside them.
TEST(Dialogs, ScriptedAnswersInOrderAndRecordsWhatWasShown) {
    {
        // Must exist before the calls below, as its construction is what redirects
        // Dialogs::instance().
        ScriptedDialogs script;
        script.nextAnswer(Dialogs::Yes);
        script.nextAnswer(QStringLiteral("/tmp/list.xlsx"));
        Dialogs &dialogs = Dialogs::instance();
        // A plain message takes no answer from the queue; the Yes is still there for the
        // confirmation that follows.
        dialogs.information(QStringLiteral("保存成功！"));
        EXPECT_EQ(dialogs.confirmYesNo(QStringLiteral("确定要删除吗？"), QStringLiteral("确认")),
                  Dialogs::Yes);
        EXPECT_EQ(dialogs.openFileName(QStringLiteral("导入"), {},
                                       QStringLiteral("Excel (*.xls *.xlsx)")),
                  QStringLiteral("/tmp/list.xlsx"));
        dialogs.error(QStringLiteral("出错"));
        EXPECT_EQ(dialogs.confirmYesNo(QStringLiteral("再次确认？")), Dialogs::No)
            << "an empty queue answers No";
        EXPECT_EQ(dialogs.saveFileName(QStringLiteral("导出"), {}, {}), QString())
            << "and cancels file dialogs";

        // Texts of messages and confirmations only. The two file dialogs have none and show up in
        // shown() instead.
        EXPECT_EQ(script.messages(),
                  (QStringList{QStringLiteral("保存成功！"), QStringLiteral("确定要删除吗？"),
                               QStringLiteral("出错"), QStringLiteral("再次确认？")}));
        // Information, confirmation, open, error, confirmation, save: six in call order, so index
        // 1 is the first confirmation and index 2 the open dialog.
        ASSERT_EQ(script.shown().size(), 6);
        EXPECT_EQ(script.shown()[1].kind, ScriptedDialogs::Kind::Confirm);
        EXPECT_EQ(script.shown()[1].caption, QStringLiteral("确认"));
        EXPECT_EQ(script.shown()[2].kind, ScriptedDialogs::Kind::OpenFile);
    }
    // The block has ended and with it the script. The fallback answers No, so a destructive action
    // is not confirmed by accident.
    EXPECT_EQ(Dialogs::instance().confirmYesNo(QStringLiteral("x")), Dialogs::No)
        << "without an installed service nothing is confirmed";
}

namespace {

// Stands in for the desktop at the last step. A target in the list has passed all the checks of
// the base class.
class RecordingOpener final : public DesktopOpener {
public:
    QList<QUrl> launched;
    // Becomes the result of launch(); false plays a desktop with no program for the target.
    bool desktopHasViewer = true;

protected:
    bool launch(const QUrl &target) override {
        launched.append(target);
        return desktopHasViewer;
    }
    bool screenShown() const override { return true; }
};

// Creates a one-byte file and returns its path. The permissions are set explicitly after closing,
// so the execute bit does not depend on the umask.
QString writeFile(const QTemporaryDir &dir, const QString &name,
                  QFileDevice::Permissions permissions) {
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("x");
    file.close();
    QFile::setPermissions(path, permissions);
    return path;
}

} // namespace

TEST(DesktopOpener, OpensOnlyLinksAndDocuments) {
    QTemporaryDir dir;
    const auto plain = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const QString report = writeFile(dir, QStringLiteral("报表.pdf"), plain);
    const QString script = writeFile(dir, QStringLiteral("run.sh"), plain);
    const QString xmlDocument = writeFile(dir, QStringLiteral("文档.xml"), plain);
    const QString terminalFile = writeFile(dir, QStringLiteral("GameLoad-a-b.ini"), plain);
    // The name says document but the execute bit is set, and that alone must be enough to refuse
    // it.
    const QString executablePdf =
        writeFile(dir, QStringLiteral("trick.pdf"), plain | QFileDevice::ExeOwner);
    // Links pass by scheme, local files by kind, execute bit and existence. Except for the two
    // http forms, anything that is not an existing document is refused, including a folder.
    const struct {
        QUrl target;
        bool allowed;
    } cases[] = {
        {QUrl(QStringLiteral("https://127.0.0.1/notice.html")), true},
        {QUrl(QStringLiteral("http://127.0.0.1:8080/a")), true},
        {QUrl(QStringLiteral("ftp://127.0.0.1/a.pdf")), false},
        {QUrl(QStringLiteral("javascript:alert(1)")), false},
        {QUrl::fromLocalFile(report), true},
        {QUrl::fromLocalFile(xmlDocument), true},
        {QUrl::fromLocalFile(terminalFile), true},
        {QUrl::fromLocalFile(script), false},
        {QUrl::fromLocalFile(executablePdf), false},
        {QUrl::fromLocalFile(dir.filePath(QStringLiteral("missing.pdf"))), false},
        {QUrl::fromLocalFile(dir.path()), false},
    };
    RecordingOpener opener;
    for (const auto &c : cases) {
        QString reason;
        EXPECT_EQ(opener.open(c.target, &reason), c.allowed) << c.target.toString().toStdString();
        // The reason is empty exactly when opening is allowed, so a caller can show it without a
        // further check.
        EXPECT_EQ(reason.isEmpty(), c.allowed) << c.target.toString().toStdString();
    }
    // Two links and three files. A refused target must not get as far as launch().
    EXPECT_EQ(opener.launched.size(), 5);
}

TEST(DesktopOpener, OpensFoldersOnlyBelowTheDocumentsFolder) {
    QTemporaryDir documents, elsewhere;
    // Two levels deep, which gives the table room to climb with ".." and still stay below the
    // root.
    QDir(documents.path()).mkpath(QStringLiteral("成绩报表汇总/运动会"));
    const QString made = documents.filePath(QStringLiteral("成绩报表汇总/运动会"));
    // The link lies inside the documents folder but leads out of it; comparing path texts alone
    // would let it pass.
    QFile::link(elsewhere.path(), documents.filePath(QStringLiteral("link")));
    // The real location counts. One ".." from the inner folder ends in its parent, still below the
    // root; three end above the root and are refused. The root itself is refused too, and so is a
    // plain file.
    const struct {
        QString folder;
        bool allowed;
    } cases[] = {
        {made, true},
        {made + QStringLiteral("/.."), true},
        {documents.path(), false},
        {made + QStringLiteral("/../../.."), false},
        {elsewhere.path(), false},
        {documents.filePath(QStringLiteral("link")), false},
        {documents.filePath(QStringLiteral("missing")), false},
        {writeFile(documents, QStringLiteral("a.pdf"),
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner),
         false},
    };
    RecordingOpener opener;
    for (const auto &c : cases) {
        QString reason;
        EXPECT_EQ(opener.openDocumentsSubfolder(c.folder, documents.path(), &reason), c.allowed)
            << c.folder.toStdString();
        EXPECT_EQ(reason.isEmpty(), c.allowed) << c.folder.toStdString();
    }
    ASSERT_EQ(opener.launched.size(), 2);
    // The launched address is the resolved path, so the expected one is resolved as well; the
    // temporary folder may itself be reached through a link.
    EXPECT_EQ(opener.launched[0], QUrl::fromLocalFile(QDir(made).canonicalPath()));
}

TEST(DesktopOpener, AFileOrFolderNoProgramShowsIsToldWhereItIs) {
    QTemporaryDir dir;
    const QString report = writeFile(dir, QStringLiteral("报表.pdf"),
                                     QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    RecordingOpener opener;
    // The checks pass and only the launch fails, which separates "not allowed" from "no program
    // for it".
    opener.desktopHasViewer = false;
    ScriptedDialogs dialogs;
    QString reason;
    EXPECT_FALSE(opener.openFile(report, &reason));
    EXPECT_EQ(reason, QStringLiteral("没有可打开此文档的程序"));
    // One message with the full path in the system's notation, so the user can find the file by
    // hand.
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages().at(0).contains(QDir::toNativeSeparators(report)))
        << dialogs.messages().at(0).toStdString();
    // Called without a reason argument, which is optional. The launch fails here too, but the
    // message count must stay at one.
    EXPECT_FALSE(opener.open(QUrl(QStringLiteral("https://127.0.0.1/a"))));
    EXPECT_EQ(dialogs.messages().size(), 1) << "a link has no file to point to";

    // An export folder no program shows: the user is told where its files are.
    const QString folder = dir.filePath(QStringLiteral("制证照片"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // The second message gives the resolved folder path, hence the canonical form in the check
    // below.
    EXPECT_FALSE(opener.openDocumentsSubfolder(folder, dir.path(), &reason));
    EXPECT_EQ(reason, QStringLiteral("没有可打开此文件夹的程序"));
    ASSERT_EQ(dialogs.messages().size(), 2);
    EXPECT_TRUE(dialogs.messages().at(1).contains(
        QDir::toNativeSeparators(QFileInfo(folder).canonicalFilePath())))
        << dialogs.messages().at(1).toStdString();
}

TEST(Clock, ManualClockStandsInWhileItLives) {
    const QDateTime start(QDate(2024, 3, 15), QTime(8, 0));
    {
        // Replaces the shared clock until the end of the block; time then moves only when the test
        // advances it.
        ManualClock clock(start);
        EXPECT_EQ(Clock::instance().now(), start);
        // 61 seconds carry into the minutes, from 08:00:00 to 08:01:01.
        clock.advanceSeconds(61);
        EXPECT_EQ(Clock::instance().now(), start.addSecs(61));
    }
    // The real clock is back, and it cannot show that fixed moment in 2024 again.
    EXPECT_NE(Clock::instance().now(), start.addSecs(61));
}

TEST(ProcessStarter, StartsProgramsWithoutAShell) {
    ProcessStarter &starter = ProcessStarter::instance();
    // The semicolon text has to arrive as one argument. /bin/true ignores it, while a shell would
    // have split it and run the second half.
    EXPECT_TRUE(
        starter.startDetached(QStringLiteral("/bin/true"), {QStringLiteral("a; rm -rf /tmp/x")}));
    // A program that does not exist is reported to the caller as false, although the start is
    // detached.
    EXPECT_FALSE(starter.startDetached(QStringLiteral("/nonexistent/Patchmover"), {}));
}
