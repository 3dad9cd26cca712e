// A button's double click runs its action once, judged by what the double click sends (real
// mouse events through the window system): first on a small page of buttons wired in every way
// against the fake server, then on every push button of every page of the demo logins against
// the development server, each page queried and its first rows chosen as a user would.

#include "DemoLogins.h"
#include "DoubleClicks.h"
#include "FakeServer.h"
#include "OneAction.h"
#include "ReportWalk.h"
#include "RowMouse.h"
#include "WalkProbes.h"
#include "WalkServer.h"
#include "WireClient.h"

#include "AppForms.h"
#include "Frmmainnew.h"
#include "FunctionGroup.h"
#include "LaptopWindow.h"
#include "RecordingOpener.h"
#include "Ulogin.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using arena::test::actionRunTwice;
using arena::test::doubleClick;

// ---- A small page: one button, wired as the case says, that saves one record a click.

const fake::Keys kKeys{"test-sign-key-0123456789", "Ab3dEf7hIj+lMn/p"};

enum class Wiring { OneAction, Plain, Both };

struct WiringCase {
    const char *name;
    Wiring wiring;
    const char *fault; // what the judgement says; "" for none
};

const WiringCase WiringCases[] = {
    {"OneAction", Wiring::OneAction, ""},
    {"Plain", Wiring::Plain, "its second press sent 1 more"},
    {"WiredTwice", Wiring::Both, "its click sent its requests twice"},
};

class DoubleClickJudge : public ::testing::TestWithParam<WiringCase> {
protected:
    void SetUp() override {
        server.on("APP_Save_Record", fake::Answer::rows("[]"));
        auto *layout = new QVBoxLayout(&page);
        save = new QPushButton(QStringLiteral("保存"), &page);
        layout->addWidget(save);
        const auto send = [this] {
            wiretest::Call call;
            call.function = "APP_Save_Record";
            call.bodyJson = R"({"name":"张三"})";
            client.send(call);
        };
        if (GetParam().wiring != Wiring::Plain)
            kit::onAction(save, &page, send);
        if (GetParam().wiring != Wiring::OneAction)
            QObject::connect(save, &QPushButton::clicked, &page, send);
        page.resize(200, 80);
        page.show();
        QApplication::processEvents();
    }
    QStringList sent() const {
        QStringList lines;
        for (const fake::Received &r : server.received())
            lines << QString::fromStdString(r.function + ' ' + r.json);
        return lines;
    }

    fake::FakeServer server{kKeys};
    wiretest::WireClient client{server.port(), kKeys.signKey, kKeys.cipherKey};
    QWidget page;
    QPushButton *save = nullptr;
};

TEST_P(DoubleClickJudge, FindsTheButtonsThatRunTheirActionTwice) {
    ASSERT_TRUE(arena::test::reachable(save));
    const arena::test::DoubleClickSent sent = doubleClick(
        save, [this] { return this->sent(); }, [] { QApplication::processEvents(); });
    EXPECT_EQ(sent.first.size(), GetParam().wiring == Wiring::Both ? 2 : 1);
    EXPECT_TRUE(sent.secondSent);
    const QString judged = actionRunTwice(sent);
    if (*GetParam().fault)
        EXPECT_TRUE(judged.startsWith(QLatin1String(GetParam().fault))) << judged.toStdString();
    else
        EXPECT_EQ(judged, QString()) << judged.toStdString();
    EXPECT_EQ(server.received().size(), *GetParam().fault ? 2u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Wirings, DoubleClickJudge, ::testing::ValuesIn(WiringCases),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- Every page of the demo logins.

// Every question is answered Yes, so that what a button asks before it sends is sent; no file is
// chosen or saved.
class ClickDialogs final : public platform::Dialogs {
public:
    ClickDialogs() : m_previous(install(this)) {}
    ~ClickDialogs() override { install(m_previous); }
    void information(const QString &, const QString &) override {}
    void warning(const QString &, const QString &) override {}
    void error(const QString &, const QString &) override {}
    int confirmYesNo(const QString &, const QString &) override { return Yes; }
    QString openFileName(const QString &, const QString &, const QString &) override { return {}; }
    QString saveFileName(const QString &, const QString &, const QString &) override { return {}; }

private:
    Dialogs *m_previous;
};

// A request as the judgement compares them: what it asks and the values it carries.
QString requestLine(const arena::test::WalkRequest &r) {
    QStringList values;
    for (const QString &value : r.values.split(u' '))
        if (!value.startsWith(QLatin1String("path"))) // the client's clock is among them
            values << value;
    return QStringList{r.function, r.functitle, r.functype, r.sql, values.join(u' ')}.join(u'|');
}

// One login's walk: every page its function buttons open, then the personal centre.
class ButtonWalk {
public:
    explicit ButtonWalk(arena::test::WalkServer &server) : m_server(server) {}

    QStringList faults, unreached;
    int clicked = 0, sending = 0;

    // A page of the main window that `opener` opened; a button that leaves it has it opened again.
    void walkPage(QPushButton *opener, const QString &name) {
        QWidget *page = NewMainForm->CurrentPageLayout;
        if (!page)
            return;
        prepare(page);
        walkButtons(
            page, name, [page] { return NewMainForm->CurrentPageLayout != page; },
            [this, opener, page] {
                opener->click();
                reportwalk::settle();
                prepare(page);
            });
    }

    // The login form, then its registration and its password panel, each with the demo user's
    // phone typed; all but the buttons that close the form, make it small or log in.
    void walkLogin(const QString &phone) {
        const QString name = QStringLiteral("登录");
        m_judged << key(name, LoginForm->btnLogin) << key(name, LoginForm->btnclose)
                 << key(name, LoginForm->btnmin);
        LoginForm->edtuser->setEditText(phone);
        const auto left = [] { return !LoginForm->isVisible(); };
        const auto back = [] { LoginForm->show(); };
        walkButtons(LoginForm, name, left, back);
        Q_EMIT LoginForm->lbRegNew->linkActivated({});
        LoginForm->edtUserID->setText(phone);
        walkButtons(LoginForm, name, left, back);
        LoginForm->btnCancelRegClick();
        Q_EMIT LoginForm->lbPassword->linkActivated({});
        walkButtons(LoginForm, name, left, back);
        LoginForm->btnCancelPassClick();
    }

    // The user logs in with a double click on 登录, judged as well; false when he is not in.
    bool logIn(const QString &phone) {
        LoginForm->edtuser->setEditText(phone);
        LoginForm->edtpwd->setText(QStringLiteral("Arena2026"));
        judge(QStringLiteral("登录"), LoginForm->btnLogin);
        m_loggedIn = NewMainForm->isVisible();
        return m_loggedIn;
    }

    // The session ended (注销该帐号): the main window is gone.
    bool ended() const { return m_loggedIn && !NewMainForm->isVisible(); }

private:
    // The buttons of `page` shown, and those that they show, in the rounds after.
    void walkButtons(QWidget *page, const QString &name, const std::function<bool()> &left,
                     const std::function<void()> &back) {
        for (int round = 0; round < 4; ++round) {
            QList<QPushButton *> fresh;
            for (QPushButton *b : page->findChildren<QPushButton *>())
                if (b->isVisible() && b->isEnabled() && !b->isCheckable() &&
                    !m_judged.contains(key(name, b)))
                    fresh << b;
            if (fresh.isEmpty())
                break;
            // Those that close the page last: the others find it as the user left it.
            std::stable_partition(fresh.begin(), fresh.end(), [](const QPushButton *b) {
                return b->text().trimmed() != QStringLiteral("关闭");
            });
            for (const QPointer<QPushButton> b : fresh) {
                if (!b || !b->isVisible() || !b->isEnabled())
                    continue;
                m_judged.insert(key(name, b));
                judge(name, b);
                if (ended())
                    return;
                if (left())
                    back();
            }
        }
    }

    static QString key(const QString &page, const QPushButton *b) {
        return page + u'|' + b->objectName() + u'|' + b->text();
    }

    void judge(const QString &page, QPushButton *b) {
        const QString what = QStringLiteral("%1 / %2 \"%3\"")
                                 .arg(page, b->objectName(), reportwalk::oneLine(b->text()));
        for (QWidget *w = b->parentWidget(); w && !arena::test::reachable(b); w = w->parentWidget())
            if (auto *area = qobject_cast<QScrollArea *>(w))
                area->ensureWidgetVisible(b);
        if (!arena::test::reachable(b)) {
            unreached << what;
            return;
        }
        const arena::test::DoubleClickSent sent = arena::test::doubleClick(
            b,
            [this] {
                QStringList lines;
                for (const arena::test::WalkRequest &r : m_server.since(0))
                    lines << requestLine(r);
                return lines;
            },
            [] { reportwalk::settle(); });
        ++clicked;
        if (!sent.first.isEmpty())
            ++sending;
        if (const QString fault = arena::test::actionRunTwice(sent); !fault.isEmpty())
            faults << what + QStringLiteral(": ") + fault;
    }

    // As a user begins: the game and sport boxes given their first choice, the page queried
    // (while it lists nothing, with one more filter given its first choice), the first row of
    // every list and tree clicked.
    void prepare(QWidget *page) {
        for (QComboBox *box : emptyBoxes(page, false))
            choose(box);
        const QList<QComboBox *> filters = emptyBoxes(page, true);
        for (int filter = 0; filter <= filters.size() && filter < 4; ++filter) {
            if (filter > 0)
                choose(filters.at(filter - 1));
            for (QPushButton *b : page->findChildren<QPushButton *>())
                if (b->isVisible() && b->isEnabled() &&
                    reportwalk::isQueryButton(b->objectName())) {
                    b->click();
                    reportwalk::settle();
                }
            if (!firstRows(page).isEmpty())
                break;
        }
        for (QAbstractItemView *view : firstRows(page)) {
            arena::test::clickRow(view, view->model()->index(0, 0, view->rootIndex()));
            reportwalk::settle();
        }
    }
    static QList<QComboBox *> emptyBoxes(QWidget *page, bool filters) {
        QList<QComboBox *> boxes;
        for (QComboBox *box : page->findChildren<QComboBox *>())
            if (box->isVisible() && box->isEnabled() && box->currentText().isEmpty() &&
                box->count() > 0 &&
                (filters ? reportwalk::isFilterBox(box->objectName())
                         : reportwalk::isContextBox(box->objectName(),
                                                    box->parentWidget()->objectName())))
                boxes << box;
        return boxes;
    }
    static void choose(QComboBox *box) {
        box->setCurrentIndex(0);
        Q_EMIT box->activated(0);
        reportwalk::settle();
    }
    // The lists and trees shown that have rows.
    static QList<QAbstractItemView *> firstRows(QWidget *page) {
        QList<QAbstractItemView *> views;
        for (QAbstractItemView *view : page->findChildren<QAbstractItemView *>())
            if (view->isVisible() && view->model() &&
                view->model()->rowCount(view->rootIndex()) > 0 &&
                (qobject_cast<QListWidget *>(view) || qobject_cast<QTreeWidget *>(view)))
                views << view;
        return views;
    }

    arena::test::WalkServer &m_server;
    QSet<QString> m_judged;
    bool m_loggedIn = false;
};

class DemoButtons : public ::testing::TestWithParam<std::string> {
protected:
    static void SetUpTestSuite() {
        s_files = new QTemporaryDir;
        s_server = new arena::test::WalkServer;
        if (!s_server->serveProgram(s_files->path(), &s_startError))
            return;
        reportwalk::installLibraryLog();
    }
    static void TearDownTestSuite() {
        reportwalk::removeLibraryLog();
        delete s_server;
        delete s_files;
        arena::test::WalkServer::restoreProgramSettings();
    }

    static inline QTemporaryDir *s_files = nullptr;
    static inline arena::test::WalkServer *s_server = nullptr;
    static inline QString s_startError;
};

TEST_P(DemoButtons, ADoubleClickOnAnyButtonRunsItsActionOnce) {
    ASSERT_TRUE(s_startError.isEmpty()) << s_startError.toStdString();
    QString error;
    ASSERT_TRUE(s_server->restart(&error)) << error.toStdString();
    ClickDialogs dialogs;
    arena::test::RecordingOpener opener;
    reportwalk::Watchdog watchdog;
    CreateApplicationForms();
    sizeMainWindowForLaptop();
    LoginForm->show();
    reportwalk::settle();
    ButtonWalk walk(*s_server);
    walk.walkLogin(QString::fromStdString(GetParam()));
    ASSERT_TRUE(walk.logIn(QString::fromStdString(GetParam())));

    walk.walkPage(NewMainForm->btnHome, QStringLiteral("首页"));
    for (TFunctionGroup *group : NewMainForm->plFuncButtons->findChildren<TFunctionGroup *>())
        for (QPushButton *button : group->Grid->findChildren<QPushButton *>()) {
            if (button->isHidden() || !button->isEnabled() || walk.ended())
                continue;
            button->click();
            reportwalk::settle();
            walk.walkPage(button, reportwalk::oneLine(button->text()));
        }
    if (!walk.ended()) {
        NewMainForm->btnPersonal->click();
        reportwalk::settle();
        walk.walkPage(NewMainForm->btnPersonal, QStringLiteral("个人中心"));
    }
    DestroyApplicationForms();

    std::printf("%s: %d buttons double-clicked, %d of them sent requests; out of reach: %s\n",
                GetParam().c_str(), walk.clicked, walk.sending,
                qPrintable(walk.unreached.join(QStringLiteral("; "))));
    EXPECT_GT(walk.sending, 0) << "no button sent anything: the walk judged nothing";
    for (const QString &fault : walk.faults)
        ADD_FAILURE() << fault.toStdString();
}

INSTANTIATE_TEST_SUITE_P(DemoUsers, DemoButtons, ::testing::ValuesIn(demoLogins()),
                         [](const auto &info) { return info.param; });

} // namespace
