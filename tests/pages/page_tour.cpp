// A new user's tour of the pages for a person to look at, run by scripts/tour.sh: with
// ARENA_SCREENSHOTS naming a folder, each demo user logs in, the main window shows on the real
// screen, and every function button the user has is pressed; the window is saved there after
// each, with a text file per page that lists its controls cut off or out of the window and its
// tab order.

#include "DemoSession.h"

#include "AppForms.h"
#include "Datamodule.h"
#include "Frmmainnew.h"
#include "FunctionGroup.h"
#include "Ulogin.h"
#include "platform/Dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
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

// Inside a scroll box of a page, which may hold more than it shows; the page area itself
// counts as the window.
bool insideScrollArea(const QWidget *w, const QWidget *top) {
    for (const QWidget *p = w->parentWidget(); p && p != top; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea *>(p) && p != NewMainForm->Viewport3DForm)
            return true;
    return false;
}

QString shownText(const QWidget *w) {
    if (auto *label = qobject_cast<const QLabel *>(w))
        return label->wordWrap() || label->textFormat() == Qt::RichText ? QString() : label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    if (auto *edit = qobject_cast<const QLineEdit *>(w);
        edit && !edit->parentWidget()->inherits("QAbstractSpinBox"))
        return edit->text().isEmpty() ? edit->placeholderText() : edit->text();
    if (auto *box = qobject_cast<const QComboBox *>(w); box && !box->isEditable())
        return box->currentText();
    return {};
}

// The room a control leaves its text: a button's bevel, an edit's frame, a combo's arrow.
int textRoom(const QWidget *w) {
    if (qobject_cast<const QAbstractButton *>(w))
        return w->width() - 8;
    if (qobject_cast<const QLineEdit *>(w))
        return w->width() - 8;
    if (qobject_cast<const QComboBox *>(w))
        return w->width() - 28;
    return w->width();
}

// Column headings of the lists and grids that are narrower than their text.
QStringList cutHeadings(const QWidget *window) {
    QStringList lines;
    for (const QHeaderView *h : window->findChildren<const QHeaderView *>()) {
        if (!h->isVisible() || h->orientation() != Qt::Horizontal || !h->model())
            continue;
        for (int i = 0; i < h->count(); ++i) {
            if (h->isSectionHidden(i))
                continue;
            const QString text = h->model()->headerData(i, Qt::Horizontal).toString();
            const int need = h->fontMetrics().horizontalAdvance(text.split('\n').first()) + 8;
            if (!text.isEmpty() && need > h->sectionSize(i) + 1)
                lines << QStringLiteral("cut heading: %1 column %2 \"%3\" needs %4 has %5")
                             .arg(nameOf(h->parentWidget()))
                             .arg(i)
                             .arg(text)
                             .arg(need)
                             .arg(h->sectionSize(i));
        }
    }
    return lines;
}

// What a person would find cut or out of sight on the shown window.
QStringList layoutFindings(const QWidget *window) {
    QStringList lines;
    const QRect bounds = window->rect();
    for (const QWidget *w : window->findChildren<const QWidget *>()) {
        if (!w->isVisible() || w->width() <= 1)
            continue;
        const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
        // A control inside a scroll box is reached by scrolling; its text is cut all the same.
        if (!insideScrollArea(w, window) && !bounds.contains(r) &&
            (qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w) ||
             qobject_cast<const QComboBox *>(w) || qobject_cast<const QLabel *>(w)))
            lines << QStringLiteral("outside: %1 at %2,%3 %4x%5")
                         .arg(nameOf(w))
                         .arg(r.x())
                         .arg(r.y())
                         .arg(r.width())
                         .arg(r.height());
        const QString text = shownText(w);
        if (text.isEmpty() || !w->parentWidget()->isVisible())
            continue;
        const int need = w->fontMetrics().horizontalAdvance(text.split('\n').first());
        const int room = textRoom(w);
        if (need > room + 1)
            lines << QStringLiteral("cut: %1 \"%2\" needs %3 has %4")
                         .arg(nameOf(w), text.left(30))
                         .arg(need)
                         .arg(room);
    }
    return lines + cutHeadings(window);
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
        << m.width() << 'x' << m.height() << " now " << w->width() << 'x' << w->height() << '\n';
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
        // A laptop screen, the smallest the window is laid out for.
        const QSize laptop(1366, 768);
        NewMainForm->SetScreenSize(laptop);
        NewMainForm->setWindowState(Qt::WindowNoState);
        NewMainForm->resize(TNewMainForm::WindowSizeFor(laptop));
    }
    void TearDown() override {
        if (folder.isEmpty())
            return;
        DestroyApplicationForms();
    }

    void save(const QString &name, QWidget *page) {
        settle();
        const QString base = QDir(folder).filePath(name);
        NewMainForm->grab().save(base + ".png");
        QFile notes(base + ".txt");
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly | QIODevice::Text));
        QTextStream out(&notes);
        out << "window " << NewMainForm->width() << 'x' << NewMainForm->height() << '\n';
        for (QWidget *w : {static_cast<QWidget *>(NewMainForm->VBFuncList),
                           static_cast<QWidget *>(NewMainForm->Viewport3DForm)})
            out << nameOf(w) << " at " << w->x() << ',' << w->y() << ' ' << w->width() << 'x'
                << w->height() << '\n';
        out << "focus: "
            << (QApplication::focusWidget() ? nameOf(QApplication::focusWidget())
                                            : QStringLiteral("none"))
            << '\n';
        for (const QString &line : layoutFindings(NewMainForm))
            out << line << '\n';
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
    save(user + "_00_home", NewMainForm->CurrentPageLayout);
    int n = 1;
    for (TFunctionGroup *group : NewMainForm->plFuncButtons->findChildren<TFunctionGroup *>()) {
        for (QPushButton *button : group->Grid->findChildren<QPushButton *>()) {
            if (button->isHidden() || !button->isEnabled())
                continue;
            button->click();
            save(QStringLiteral("%1_%2_%3")
                     .arg(user)
                     .arg(n++, 2, 10, QLatin1Char('0'))
                     .arg(button->objectName()),
                 NewMainForm->CurrentPageLayout);
        }
    }
    NewMainForm->btnPersonal->click();
    save(user + "_98_personal", NewMainForm->CurrentPageLayout);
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
