// A new user's tour of the pages for a person to look at, run by scripts/tour.sh: with
// ARENA_SCREENSHOTS naming a folder, each demo user logs in, the main window shows on the real
// screen, and every function button the user has is pressed; the window is saved there after
// each and after each state its choices lead to (a game, a sport, the first row of every list
// chosen, each tab: NAME_s01…), with a text file beside each picture that lists its cut
// controls and texts (as the layout walk judges them) and its tab order.

#include "DemoSession.h"
#include "LayoutCheck.h"
#include "PageChoices.h"
#include "PageStates.h"
#include "WalkProbes.h"

#include "AppForms.h"
#include "Datamodule.h"
#include "Frmmainnew.h"
#include "LaptopWindow.h"
#include "Ulogin.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

void settle() {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 150)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

QString nameOf(const QWidget *w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

QStringList tabOrder(QWidget *page) {
    QStringList order;
    QWidget *start = page;
    QWidget *w = start->nextInFocusChain();
    for (int guard = 0; w && w != start && guard < 400; ++guard, w = w->nextInFocusChain())
        if (page->isAncestorOf(w) && w->isVisible() && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus))
            order << nameOf(w);
    return order;
}

void dumpSizes(QTextStream &out, QWidget *w, int depth) {
    const QSize m = w->minimumSizeHint().expandedTo(w->minimumSize());
    if ((m.width() < 400 && m.height() < qEnvironmentVariableIntValue("TOUR_SIZES") && depth > 0) ||
        depth > 12)
        return;
    out << QString(depth * 2, ' ') << (w->isHidden() ? "(hidden) " : "") << nameOf(w) << " min "
        << m.width() << 'x' << m.height() << " now " << w->width() << 'x' << w->height() << " hint "
        << w->sizeHint().width() << 'x' << w->sizeHint().height();
    // A scroll box sizes such a page by this height, not by the page's own.
    if (w->layout() && w->layout()->hasHeightForWidth())
        out << " height for its width " << w->heightForWidth(w->width());
    out << '\n';
    for (QObject *child : w->children())
        if (auto *cw = qobject_cast<QWidget *>(child); cw && !cw->isWindow())
            dumpSizes(out, cw, depth + 1);
}

class PageTour : public ::testing::Test {
protected:
    void SetUp() override {
        folder = qEnvironmentVariable("ARENA_SCREENSHOTS");
        if (folder.isEmpty())
            FAIL() << "set ARENA_SCREENSHOTS to a folder to take the tour (scripts/tour.sh does)";
        QDir().mkpath(folder);
        ASSERT_TRUE(demo.start(files.path()));
        CreateApplicationForms();
        sizeMainWindowForLaptop();
    }
    void TearDown() override {
        if (folder.isEmpty())
            return;
        DestroyApplicationForms();
    }

    // The page as opened, then a picture of each state its choices lead to: NAME_s01, NAME_s02…
    void saveStates(const QString &name) {
        int n = 0;
        layoutwalk::walkStates(NewMainForm->CurrentPageLayout, [&](const QString &state) {
            save(n == 0 ? name : QStringLiteral("%1_s%2").arg(name).arg(n, 2, 10, QLatin1Char('0')),
                 NewMainForm->CurrentPageLayout, state);
            ++n;
        });
    }

    void save(const QString &name, QWidget *page, const QString &state = {}) {
        settle();
        const QString base = QDir(folder).filePath(name);
        NewMainForm->grab().save(base + ".png");
        QFile notes(base + ".txt");
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly | QIODevice::Text));
        QTextStream out(&notes);
        out << "window " << NewMainForm->width() << 'x' << NewMainForm->height() << '\n';
        if (!state.isEmpty())
            out << "state: " << state << '\n';
        for (QWidget *w : {static_cast<QWidget *>(NewMainForm->VBFuncList),
                           static_cast<QWidget *>(NewMainForm->Viewport3DForm)})
            out << nameOf(w) << " at " << w->x() << ',' << w->y() << ' ' << w->width() << 'x'
                << w->height() << '\n';
        out << "focus: "
            << (QApplication::focusWidget() ? nameOf(QApplication::focusWidget())
                                            : QStringLiteral("none"))
            << '\n';
        for (const layoutcheck::Finding &f : layoutcheck::findings(NewMainForm))
            out << f.line() << '\n';
        if (page && qEnvironmentVariableIsSet("TOUR_SIZES"))
            dumpSizes(out, page, 0);
        if (page)
            out << "tab order: " << tabOrder(page).join(QStringLiteral(" > ")) << '\n';
        const QStringList messages = dialogs.messages();
        out << "messages: " << messages.mid(m_seen).join(QStringLiteral(" | ")) << '\n';
        m_seen = int(messages.size());
    }

    QString folder;
    QTemporaryDir files;
    arena::test::DemoSession demo;
    platform::ScriptedDialogs dialogs;
    reportwalk::Watchdog watchdog; // closes a window that a choice opens
    int m_seen = 0;
};

class PageTourOfUser : public PageTour, public ::testing::WithParamInterface<const char *> {};

TEST_P(PageTourOfUser, EveryFunctionButtonOnTheRealScreen) {
    const QString user = QString::fromLatin1(GetParam());
    LoginForm->show();
    LoginForm->activateWindow();
    settle();
    QFile loginFocus(QDir(folder).filePath(user + "_login.txt"));
    if (loginFocus.open(QIODevice::WriteOnly))
        loginFocus.write(("focus: " +
                          (QApplication::focusWidget() ? nameOf(QApplication::focusWidget())
                                                       : QStringLiteral("none")) +
                          "\ntab order: " + tabOrder(LoginForm).join(" > ") + '\n')
                             .toUtf8());
    LoginForm->grab().save(QDir(folder).filePath(user + "_login.png"));
    LoginForm->edtuser->setEditText(user);
    LoginForm->edtpwd->setText(QStringLiteral("Arena2026"));
    LoginForm->btnLoginClick();
    ASSERT_TRUE(NewMainForm->isVisible()) << dialogs.messages().join('|').toStdString();
    NewMainForm->activateWindow();
    saveStates(user + "_00_home");
    int n = 1;
    reportwalk::pressFunctionButtons([&](QPushButton *button) {
        saveStates(QStringLiteral("%1_%2_%3")
                       .arg(user)
                       .arg(n++, 2, 10, QLatin1Char('0'))
                       .arg(button->objectName()));
    });
    NewMainForm->btnPersonal->click();
    saveStates(user + "_98_personal");
    // The interface bench, for the administrators that may open it.
    NewMainForm->EllipseShadowMenuDblClick();
    save(user + "_99_bench", NewMainForm->CurrentPageLayout);
}

TEST_F(PageTour, TheRegistrationAndPasswordPanelsOfTheLoginForm) {
    LoginForm->show();
    LoginForm->lbRegNewClick();
    settle();
    LoginForm->grab().save(QDir(folder).filePath("login_registration.png"));
    LoginForm->btnCancelRegClick();
    LoginForm->lbPasswordClick();
    settle();
    LoginForm->grab().save(QDir(folder).filePath("login_password.png"));
}

INSTANTIATE_TEST_SUITE_P(DemoUsers, PageTourOfUser,
                         ::testing::Values("13800138000", "13800138020", "13800138023",
                                           "13800138027", "13800138039", "13800138030",
                                           "13800138031", "13800138032", "13800138040"));

} // namespace
