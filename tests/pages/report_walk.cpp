// The report walk, run by scripts/report_tour.sh: each demo user logs in through the real main
// window on the development server (in this process, the project's fixtures), every page its
// function buttons reach is opened and queried, the first row of every list and tree is chosen,
// and every report item is triggered: the items of the report menus that the page's report
// buttons and right-click menus open, and the buttons that print or export themselves. An item
// that asks for a choice runs again with the units, then the sports, of the page's filters;
// then the last row of every list and tree is chosen and the items that printed the first row's
// record, or showed no data, run again ("…（末行）" in the lists). What came of each (the
// document in the report libraries' windows, a message, a file, the requests and their answers)
// is judged and written, one line an item, to ARENA_REPORT_WALK (default build/report-walk):
// LOGIN.tsv, and LOGIN.requests.txt with every request of every item.
//
// ARENA_WALK_ALLOWED names the verdicts that pass (default: all); "data,choice" makes the walk
// fail on every item that is refused, prints a failure text or shows nothing, but for those that
// the file ARENA_WALK_KNOWN lists with their verdict and why (the CTest tests run so, with
// tests/data/pages/report_walk_known.tsv).

#include "DemoLogins.h"
#include "LoginWalk.h"
#include "PageChoices.h"
#include "ReportWalk.h"
#include "WalkProbes.h"
#include "WalkServer.h"

#include "AppForms.h"
#include "Frmmainnew.h"
#include "LaptopWindow.h"
#include "RecordingOpener.h"
#include "Ulogin.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

using arena::test::WalkServer;
using namespace reportwalk;

// ---- The run: one server for the process, a login per test.

class ReportWalk : public ::testing::TestWithParam<std::string> {
protected:
    static void SetUpTestSuite() {
        s_files = new QTemporaryDir;
        s_server = new WalkServer;
        QString error;
        if (!s_server->serveProgram(s_files->path(), &error)) {
            s_startError = error;
            return;
        }
        installLibraryLog();
    }
    static void TearDownTestSuite() {
        removeLibraryLog();
        delete s_server;
        delete s_files;
        WalkServer::restoreProgramSettings();
    }

    static QString outputFolder() {
        const QString folder = qEnvironmentVariableIsSet("ARENA_REPORT_WALK")
                                   ? qEnvironmentVariable("ARENA_REPORT_WALK")
                                   : QStringLiteral(ARENA_BIN_DIR "/../report-walk");
        QDir().mkpath(folder);
        return QDir(folder).absolutePath();
    }

    static void write(const QString &user, const QList<Item> &items, const QStringList &log) {
        const QString folder = outputFolder();
        QFile tsv(QDir(folder).filePath(user + QStringLiteral(".tsv")));
        QFile requests(QDir(folder).filePath(user + QStringLiteral(".requests.txt")));
        ASSERT_TRUE(tsv.open(QIODevice::WriteOnly | QIODevice::Text));
        ASSERT_TRUE(requests.open(QIODevice::WriteOnly | QIODevice::Text));
        QTextStream t(&tsv), r(&requests);
        t << "login\tpage\topener\titem\tname\tverdict\tcause\trequests\tchosen\trecord named"
             "\tseconds\tsame content as\n";
        for (const Item &i : items)
            t << user << '\t' << i.page << '\t' << i.opener << '\t' << i.text << '\t' << i.name
              << '\t' << verdictName(i.judgement.verdict) << '\t' << oneLine(i.judgement.cause)
              << '\t' << i.requests << '\t' << i.chosen << '\t' << (i.recordNamed ? "yes" : "no")
              << '\t' << QString::number(i.seconds, 'f', 2) << '\t' << i.sameAs << '\n';
        for (const QString &line : log) {
            if (!line.startsWith(QLatin1Char('@'))) {
                r << line << "\n\n";
                continue;
            }
            const Item &i = items.at(line.mid(1).toInt());
            r << "== " << i.page << " / " << i.opener << " / " << i.name << " \"" << i.text
              << "\": " << verdictName(i.judgement.verdict) << '\n'
              << "  chosen: " << i.chosen << '\n'
              << "  seen: " << i.details << "\n\n";
        }
    }

    // The login's entries of the list of items known to show no data (ARENA_WALK_KNOWN).
    static QList<KnownItem> knownItems(const QString &user) {
        QList<KnownItem> mine;
        const QString path = qEnvironmentVariable("ARENA_WALK_KNOWN");
        if (path.isEmpty())
            return mine;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << path.toStdString();
        QStringList errors;
        for (const KnownItem &k : knownItemsFrom(QString::fromUtf8(file.readAll()), &errors))
            if (k.login == user)
                mine << k;
        EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
        return mine;
    }

    static inline QTemporaryDir *s_files = nullptr;
    static inline WalkServer *s_server = nullptr;
    static inline QString s_startError;
};

TEST_P(ReportWalk, EveryReportItemOfTheDemoUser) {
    ASSERT_TRUE(s_startError.isEmpty()) << s_startError.toStdString();
    const QString user = QString::fromStdString(GetParam());
    QString error;
    ASSERT_TRUE(s_server->restart(&error)) << error.toStdString();
    QTemporaryDir saves;
    WalkDialogs dialogs(saves.path());
    arena::test::RecordingOpener opener;
    Watchdog watchdog;
    CreateApplicationForms();
    sizeMainWindowForLaptop();
    LoginForm->show();
    LoginForm->edtuser->setEditText(user);
    LoginForm->edtpwd->setText(QStringLiteral("Arena2026"));
    LoginForm->btnLoginClick();
    ASSERT_TRUE(NewMainForm->isVisible()) << dialogs.messages.join('|').toStdString();

    LoginWalk walk(*s_server, dialogs, opener, watchdog);
    walk.walkPage(NewMainForm->btnHome, QStringLiteral("btnHome 首页"));
    pressFunctionButtons([&walk](QPushButton *button) {
        walk.walkPage(button, button->objectName() + QLatin1Char(' ') + oneLine(button->text()));
    });
    NewMainForm->btnPersonal->click();
    walk.walkPage(NewMainForm->btnPersonal, QStringLiteral("btnPersonal 个人中心"));
    DestroyApplicationForms();

    markSameContent(walk.items());
    write(user, walk.items(), walk.log());
    QMap<QString, int> counts;
    for (const Item &item : walk.items())
        ++counts[verdictName(item.judgement.verdict)];
    QStringList summary;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        summary << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    std::printf("report walk %s: %lld items: %s\n", qPrintable(user),
                static_cast<long long>(walk.items().size()), qPrintable(summary.join(", ")));

    const QList<Verdict> allowed =
        verdictsNamed(qEnvironmentVariableIsSet("ARENA_WALK_ALLOWED")
                          ? qEnvironmentVariable("ARENA_WALK_ALLOWED")
                          : QStringLiteral("data,choice,refused,failure,nothing"));
    const QList<KnownItem> known = knownItems(user);
    QList<const KnownItem *> seen;
    for (const Item &item : walk.items()) {
        const Verdict verdict = item.judgement.verdict;
        const KnownItem *listed = findKnown(known, user, item.page, item.text);
        if (listed)
            seen << listed;
        if (allowed.contains(verdict) && !listed)
            continue;
        const std::string what = item.page.toStdString() + " / " + item.text.toStdString() + ": " +
                                 verdictName(verdict).toStdString() + ": " +
                                 item.judgement.cause.toStdString();
        if (!listed)
            ADD_FAILURE() << what;
        else if (listed->verdict != verdict)
            ADD_FAILURE() << what << " (listed as " << verdictName(listed->verdict).toStdString()
                          << ": mend the list of items without data)";
    }
    for (const KnownItem &k : known)
        EXPECT_TRUE(seen.contains(&k)) << k.page.toStdString() << " / " << k.item.toStdString()
                                       << ": listed without data, but the walk did not reach it";
}

INSTANTIATE_TEST_SUITE_P(DemoUsers, ReportWalk, ::testing::ValuesIn(demoLogins()),
                         [](const auto &info) { return info.param; });

} // namespace
