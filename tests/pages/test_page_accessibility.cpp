// The accessibility rule walked over the program's own forms against the built devserver: the
// login form, the main window, and every page each demo user opens through the page switcher,
// in every page mode a function code gives.

#include "AccessibilityCheck.h"
#include "DemoSession.h"

#include "AppForms.h"
#include "Datamodule.h"
#include "Frmmainnew.h"
#include "FunctionGroup.h"
#include "Uform_athlete.h"
#include "Uform_building.h"
#include "Uform_entry.h"
#include "Uform_home.h"
#include "Uform_interfacetest.h"
#include "Uform_para.h"
#include "Uform_personal.h"
#include "Uform_result.h"
#include "Uform_schoolpara.h"
#include "Uform_staff.h"
#include "Uform_total.h"
#include "Ulogin.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>

namespace {

struct PageRule {
    const char *page;
    THostedForm *(*form)();
};

const PageRule Pages[] = {
    {"home", []() -> THostedForm * { return FrmHome; }},
    {"placeholder", []() -> THostedForm * { return FrmBuilding; }},
    {"interface bench", []() -> THostedForm * { return FrmInterfaceTest; }},
    {"athlete", []() -> THostedForm * { return FrmAthlete; }},
    {"entry", []() -> THostedForm * { return FrmEntry; }},
    {"staff", []() -> THostedForm * { return FrmStaff; }},
    {"personal centre", []() -> THostedForm * { return FrmPersonal; }},
    {"school parameters", []() -> THostedForm * { return FrmSchoolPara; }},
    {"statistics", []() -> THostedForm * { return FrmTotal; }},
    {"parameters (TFrmPara)", []() -> THostedForm * { return FrmPara; }},
    {"results (TFrmResult)", []() -> THostedForm * { return FrmResult; }},
};

const QSize LaptopScreen(1366, 768);

// A page wider than the room the main window gives it: it would scroll sideways there, with
// its right-hand controls out of sight. Taller pages scroll down, as the page area is meant to.
QStringList overflow(const QWidget *page) {
    QApplication::processEvents();
    // The page area scrolls down on a laptop screen, so its scroll bar takes room too.
    const int room = TNewMainForm::WindowSizeFor(LaptopScreen).width() -
                     NewMainForm->VBFuncList->minimumWidth() -
                     NewMainForm->Splitter1->handleWidth() -
                     NewMainForm->Viewport3DForm->verticalScrollBar()->sizeHint().width() -
                     2 * NewMainForm->Viewport3DForm->frameWidth();
    const int need = page->minimumSizeHint().width();
    if (need <= room)
        return {};
    return {QStringLiteral("the page needs %1 wide, a %2 wide screen gives it %3")
                .arg(need)
                .arg(LaptopScreen.width())
                .arg(room)};
}

const PageRule *ruleOfHostedPage() {
    for (const PageRule &rule : Pages)
        if (rule.form()->LayoutForm == NewMainForm->CurrentPageLayout)
            return &rule;
    return nullptr;
}

QList<const QWidget *> pageLayouts() {
    QList<const QWidget *> layouts;
    for (const PageRule &rule : Pages)
        layouts << rule.form()->LayoutForm;
    return layouts;
}

// Offenders with the openings that showed them, for one report at the end.
class Findings {
public:
    void add(const QString &page, const QString &opening, const QStringList &lines) {
        for (const QString &line : lines)
            if (!m_where.contains(page + ": " + line))
                m_where.insert(page + ": " + line, opening);
    }
    bool empty() const { return m_where.isEmpty(); }
    std::string report() const {
        QStringList lines;
        for (auto it = m_where.begin(); it != m_where.end(); ++it)
            lines << QStringLiteral("  %1   [opened by %2]").arg(it.key(), it.value());
        return QStringLiteral("%1 offenders:\n%2")
            .arg(lines.size())
            .arg(lines.join('\n'))
            .toStdString();
    }

private:
    QMap<QString, QString> m_where;
};

class PageAccessibility : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(demo.start(files.path()));
        CreateApplicationForms();
        // A laptop screen, the smallest the window is laid out for with its function list.
        NewMainForm->SetScreenSize(LaptopScreen);
        NewMainForm->setWindowState(Qt::WindowNoState);
        NewMainForm->resize(TNewMainForm::WindowSizeFor(LaptopScreen));
    }
    void TearDown() override { DestroyApplicationForms(); }

    void logIn(const QString &phone) {
        LoginForm->edtuser->setEditText(phone);
        LoginForm->edtpwd->setText(QStringLiteral("Arena2026"));
        LoginForm->btnLoginClick();
        ASSERT_FALSE(DM->UserID.isEmpty()) << dialogs.messages().join('|').toStdString();
    }

    // The function buttons the user's groups show, then every other function code pressed
    // through a stand-in control, so that every page mode opens once.
    void openEveryPage(const std::function<void(const QString &opening)> &opened) {
        std::set<int> pressed;
        for (QPushButton *button : NewMainForm->Buttons) {
            auto *group = qobject_cast<TFunctionGroup *>(button->parentWidget()->parentWidget());
            if (!group || group->parentWidget() != NewMainForm->plFuncButtons ||
                button->isHidden() || !button->isEnabled())
                continue;
            pressed.insert(button->property("Tag").toInt());
            NewMainForm->btnTestInterfaceClick(button);
            opened(button->objectName() + " " + button->text());
        }
        QPushButton control;
        for (int tag = 0; tag <= 130; ++tag) {
            if (pressed.count(tag))
                continue;
            control.setEnabled(true);
            control.setProperty("Tag", tag);
            NewMainForm->btnTestInterfaceClick(&control);
            opened(QStringLiteral("function code %1").arg(tag));
        }
    }

    QTemporaryDir files;
    arena::test::DemoSession demo;
    platform::ScriptedDialogs dialogs;
};

TEST_F(PageAccessibility, TheLoginFormAndTheMainWindowNameEveryInput) {
    Findings findings;
    findings.add("login", "start", a11y::offenders(LoginForm));
    logIn(QStringLiteral("13800138000"));
    findings.add("main window", "login", a11y::offenders(NewMainForm, pageLayouts()));
    EXPECT_TRUE(findings.empty()) << findings.report();
}

class PagesOfDemoUser : public PageAccessibility,
                        public ::testing::WithParamInterface<const char *> {};

TEST_P(PagesOfDemoUser, EveryPageNamesItsInputsAndItsRowsCarryTheirText) {
    logIn(QString::fromLatin1(GetParam()));
    Findings findings;
    openEveryPage([&](const QString &opening) {
        const PageRule *rule = ruleOfHostedPage();
        if (rule)
            findings.add(rule->page, opening, a11y::offenders(rule->form()->LayoutForm));
    });
    EXPECT_TRUE(findings.empty()) << findings.report();
}

TEST_P(PagesOfDemoUser, EveryPageFitsTheWidthOfALaptopScreen) {
    logIn(QString::fromLatin1(GetParam()));
    // Shown, so that the layouts follow the pages as they do on a screen.
    NewMainForm->show();
    NewMainForm->resize(TNewMainForm::WindowSizeFor(LaptopScreen));
    Findings findings;
    openEveryPage([&](const QString &opening) {
        const PageRule *rule = ruleOfHostedPage();
        if (rule)
            findings.add(rule->page, opening, overflow(rule->form()->LayoutForm));
    });
    EXPECT_TRUE(findings.empty()) << findings.report();
}

// The organisation administrator, the declaring unit, the coach, the judge and the
// administrator of an organisation with sports schools, and the staff of a sports school.
INSTANTIATE_TEST_SUITE_P(DemoUsers, PagesOfDemoUser,
                         ::testing::Values("13800138000", "13800138020", "13800138023",
                                           "13800138027", "13800138039", "13800138030",
                                           "13800138031"));

} // namespace
