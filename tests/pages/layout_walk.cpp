// The layout walk: each demo user logs in on a laptop screen (1366×768, offscreen) against the
// built devserver, opens the home page, every page its function buttons reach, the personal
// centre and the interface bench of those who may open it, and brings each page through the states
// its choices lead to (a game, a sport, the first row of every list chosen, each tab;
// PageStates.h). Every control of the window that is cut in any of them (outside its parent,
// reached only by scrolling sideways, a text or a column heading wider than its room;
// LayoutCheck.h) fails, named with its page and the first state that showed it. scripts/tour.sh
// takes the same walk on a real screen with pictures.

#include "DemoLogins.h"
#include "LaptopWindow.h"
#include "LayoutCheck.h"
#include "PageChoices.h"
#include "PageStates.h"
#include "WalkProbes.h"

#include "AppForms.h"
#include "Datamodule.h"
#include "DemoSession.h"
#include "Frmmainnew.h"
#include "Ulogin.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using reportwalk::oneLine;
using reportwalk::settle;

// The first state of a page that showed each cut, by page, control and kind.
class Cuts {
public:
    void note(const QString &page, const QString &state) {
        QList<layoutcheck::Finding> found = layoutcheck::findings(NewMainForm);
        // What a busy machine has not laid out yet is no cut a person would see: once more.
        if (!found.isEmpty()) {
            settle(300);
            found = layoutcheck::findings(NewMainForm);
        }
        for (const layoutcheck::Finding &f : found) {
            const QString key = page + QLatin1Char('\t') + f.control + QLatin1Char('\t') + f.kind;
            if (!m_lines.contains(key))
                m_lines.insert(key, QStringLiteral("%1 [%2]: %3").arg(page, state, f.line()));
        }
    }
    QStringList lines() const { return m_lines.values(); }

private:
    QMap<QString, QString> m_lines;
};

class LayoutWalk : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        ASSERT_TRUE(demo.start(files.path()));
        CreateApplicationForms();
        sizeMainWindowForLaptop();
    }
    void TearDown() override { DestroyApplicationForms(); }

    void walkPage(const QString &page) {
        watchdog.begin(page);
        layoutwalk::walkStates(NewMainForm->CurrentPageLayout,
                               [&](const QString &state) { cuts.note(page, state); });
        watchdog.end();
    }

    QTemporaryDir files;
    arena::test::DemoSession demo;
    platform::ScriptedDialogs dialogs;
    reportwalk::Watchdog watchdog; // closes a window a choice opens; stops a walk that hangs
    Cuts cuts;
};

TEST_P(LayoutWalk, EveryControlAndItsTextAreWholeInEveryStateOfEveryPage) {
    LoginForm->edtuser->setEditText(QString::fromStdString(GetParam()));
    LoginForm->edtpwd->setText(QStringLiteral("Arena2026"));
    LoginForm->btnLoginClick();
    ASSERT_TRUE(NewMainForm->isVisible()) << dialogs.messages().join('|').toStdString();
    NewMainForm->resize(TNewMainForm::WindowSizeFor(kLaptopScreen));
    settle();

    walkPage(QStringLiteral("btnHome 首页"));
    int pages = 1;
    reportwalk::pressFunctionButtons([&](QPushButton *button) {
        walkPage(button->objectName() + QLatin1Char(' ') + oneLine(button->text()));
        ++pages;
    });
    NewMainForm->btnPersonal->click();
    settle();
    walkPage(QStringLiteral("btnPersonal 个人中心"));
    // The interface bench, for the administrators that may open it.
    QWidget *before = NewMainForm->CurrentPageLayout;
    NewMainForm->EllipseShadowMenuDblClick();
    settle();
    if (NewMainForm->CurrentPageLayout != before)
        walkPage(QStringLiteral("接口测试"));
    EXPECT_GT(pages, 1) << "the login reached no page";

    const QStringList cut = cuts.lines();
    EXPECT_TRUE(cut.isEmpty()) << cut.size() << " cut on a 1366x768 screen:\n"
                               << cut.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(DemoUsers, LayoutWalk, ::testing::ValuesIn(demoLogins()),
                         [](const auto &info) { return info.param; });

} // namespace
