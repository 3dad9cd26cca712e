// The accessibility rule walked over the program's own forms against the built devserver: the
// login form, the main window, and every page each demo user opens through the page switcher,
// in every page mode a function code gives.

#include "AccessibilityCheck.h"
#include "AthleteLayoutRules.h"
#include "ClassifiedLists.h"
#include "DemoSession.h"
#include "LayoutCheck.h"

#include "AppForms.h"
#include "Datamodule.h"
#include "Frame_stringgrid.h"
#include "Frmmainnew.h"
#include "FunctionGroup.h"
#include "LaptopWindow.h"
#include "TwoLineList.h"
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

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeWidget>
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

// A page wider than the room the main window gives it: it would scroll sideways there, with
// its right-hand controls out of sight. Taller pages scroll down, as the page area is meant to.
QStringList overflow(const QWidget *page) {
    QApplication::processEvents();
    // The page area scrolls down on a laptop screen, so its scroll bar takes room too.
    const int room = TNewMainForm::WindowSizeFor(kLaptopScreen).width() -
                     NewMainForm->VBFuncList->minimumWidth() -
                     NewMainForm->Splitter1->handleWidth() -
                     NewMainForm->Viewport3DForm->verticalScrollBar()->sizeHint().width() -
                     2 * NewMainForm->Viewport3DForm->frameWidth();
    const int need = page->minimumSizeHint().width();
    if (need <= room)
        return {};
    return {QStringLiteral("the page needs %1 wide, a %2 wide screen gives it %3")
                .arg(need)
                .arg(kLaptopScreen.width())
                .arg(room)};
}

// Buttons of a row that its page shows only in part: scrolled out of sight, clipped by the
// row or covered by another control.
QStringList cutButtons(const QWidget *row) {
    QStringList cut;
    for (const QPushButton *b : row->findChildren<QPushButton *>()) {
        if (!b->isVisible())
            continue;
        const QRect seen = b->visibleRegion().boundingRect();
        if (seen != b->rect())
            cut << QStringLiteral("the button \"%1\" (%2) shows %3 of its %4 pixels wide")
                       .arg(b->text(), b->objectName())
                       .arg(seen.width())
                       .arg(b->width());
    }
    return cut;
}

// A column that scrolls sideways to reach its own content: its right part is cut off.
QStringList cutSideways(const QScrollArea *column) {
    if (!column->isVisible() || !column->widget())
        return {};
    const int need = column->widget()->width();
    const int room = column->viewport()->width();
    if (need <= room)
        return {};
    return {QStringLiteral("the column %1 shows %2 of its %3 pixels wide")
                .arg(column->objectName())
                .arg(room)
                .arg(need)};
}

// Edits of a page narrower than the text or the prompt they show, and choice boxes narrower
// than their chosen item: the user reads it cut off.
QStringList cutTexts(const QWidget *page) {
    QStringList cut;
    for (const QLineEdit *e : page->findChildren<QLineEdit *>())
        // Spin boxes and date boxes size their own typing box.
        if (e->isVisible() && !qobject_cast<const QAbstractSpinBox *>(e->parentWidget()))
            if (const QString text = layoutcheck::textCut(e); !text.isEmpty())
                cut << QStringLiteral("the edit %1: %2").arg(e->objectName(), text);
    for (const QComboBox *c : page->findChildren<QComboBox *>())
        if (c->isVisible() && !c->isEditable() && !c->currentText().isEmpty())
            if (const QString text = layoutcheck::textCut(c); !text.isEmpty())
                cut << QStringLiteral("the choice %1: %2").arg(c->objectName(), text);
    return cut;
}

// The checks of the fit walk: the page's width, its edits' texts, on the staff page the
// record's buttons, on the athlete page the photo column.
QStringList misfits(const PageRule &rule) {
    QStringList lines = overflow(rule.form()->LayoutForm) + cutTexts(rule.form()->LayoutForm);
    if (rule.form() == FrmStaff)
        lines << cutButtons(FrmStaff->plFunc_Athlete);
    if (rule.form() == FrmAthlete) {
        lines << cutSideways(FrmAthlete->plImage1);
        if (FrmAthlete->plLeft->isVisible() &&
            FrmAthlete->plLeft->width() < athleteform::kLeastListWidth)
            lines << QStringLiteral("the athlete list is %1 pixels wide, too narrow for a name")
                         .arg(FrmAthlete->plLeft->width());
    }
    return lines;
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
        sizeMainWindowForLaptop();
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

    // Every page opened, checked by `check`; a hosted page without a rule is a finding. Returns
    // the pages visited, sorted.
    QStringList walkPages(Findings &findings,
                          const std::function<QStringList(const PageRule &)> &check) {
        std::set<QString> visited;
        openEveryPage([&](const QString &opening) {
            const PageRule *rule = ruleOfHostedPage();
            if (!rule) {
                const QWidget *hosted = NewMainForm->CurrentPageLayout;
                findings.add("unknown page", opening,
                             {QStringLiteral("the hosted page %1 has no rule in this walk")
                                  .arg(hosted ? hosted->objectName() : QStringLiteral("(none)"))});
                return;
            }
            visited.insert(QString::fromLatin1(rule->page));
            findings.add(rule->page, opening, check(*rule));
        });
        return QStringList(visited.begin(), visited.end());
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

// An athlete's record shows its whole row of buttons in sight on a laptop screen: the row wraps
// in the detail box when it is too narrow, beside the training base's coach tree too.
struct RecordShowing {
    const char *phone;
    void (*show)();
};

const RecordShowing RecordShowings[] = {
    {"13800138032", // a coach's athletes, by a double-click on him in the coach tree
     [] {
         const QList<QTreeWidgetItem *> coach = FrmAthlete->treeCoachs->findItems(
             QStringLiteral("李教练"), Qt::MatchStartsWith | Qt::MatchRecursive);
         ASSERT_EQ(coach.size(), 1);
         FrmAthlete->treeCoachs->setCurrentItem(coach.first());
         FrmAthlete->treeCoachsDblClick(nullptr);
     }},
    {"13800138031", // the school's athlete found by name
     [] {
         FrmAthlete->edtName_Search->setText(QStringLiteral("赵一鸣"));
         FrmAthlete->btnQueryClick(nullptr);
     }},
};

TEST_F(PageAccessibility, AnAthletesRecordShowsEveryButtonOfItsRowInSight) {
    for (const RecordShowing &showing : RecordShowings) {
        SCOPED_TRACE(showing.phone);
        logIn(QString::fromLatin1(showing.phone));
        NewMainForm->show();
        NewMainForm->resize(TNewMainForm::WindowSizeFor(kLaptopScreen));
        auto *athletes = NewMainForm->findChild<QPushButton *>(QStringLiteral("btnSchool_Athlete"));
        ASSERT_TRUE(athletes);
        NewMainForm->btnTestInterfaceClick(athletes);
        showing.show();
        QApplication::processEvents();
        ASSERT_GT(FrmAthlete->ListAthletes->count(), 0);
        int shown = 0;
        for (const QPushButton *b : FrmAthlete->plFunc_Athlete->findChildren<QPushButton *>())
            shown += b->isVisible();
        EXPECT_GE(shown, 6);
        EXPECT_EQ(cutButtons(FrmAthlete->plFunc_Athlete).join('\n').toStdString(), "");
        EXPECT_EQ(cutTexts(FrmAthlete->LayoutForm).join('\n').toStdString(), "");
        // Editing adds "放弃" at the right of the first line: in sight too.
        ASSERT_TRUE(FrmAthlete->btnModify_Athlete->isVisible());
        FrmAthlete->btnModify_AthleteClick(nullptr);
        QApplication::processEvents();
        ASSERT_TRUE(FrmAthlete->btnClose->isVisible())
            << dialogs.messages().join('|').toStdString();
        EXPECT_EQ(cutButtons(FrmAthlete->plFunc_Athlete).join('\n').toStdString(), "");
        FrmAthlete->btnCloseClick(nullptr);
        NewMainForm->hide();
    }
}

// The batch import's paste box takes the room its tab leaves below the column boxes, for the
// organisation's administrator, a sports school and a declaring unit.
TEST_F(PageAccessibility, TheAthleteImportPasteBoxTakesTheRoomOfItsTab) {
    const struct {
        const char *phone, *button;
    } openings[] = {{"13800138000", "btnAthleteInfo"},
                    {"13800138031", "btnSchool_Athlete"},
                    {"13800138020", "bnAthlete_Unit"}};
    for (const auto &o : openings) {
        SCOPED_TRACE(o.phone);
        logIn(QString::fromLatin1(o.phone));
        NewMainForm->show();
        NewMainForm->resize(TNewMainForm::WindowSizeFor(kLaptopScreen));
        auto *athletes = NewMainForm->findChild<QPushButton *>(QLatin1String(o.button));
        ASSERT_TRUE(athletes);
        NewMainForm->btnTestInterfaceClick(athletes);
        FrmAthlete->plFunc_AthleteDblClick(nullptr);
        QApplication::processEvents();
        const QPlainTextEdit *box = FrmAthlete->edtAthleteInfo;
        ASSERT_TRUE(box->isVisible());
        EXPECT_GE(box->viewport()->height() / box->fontMetrics().lineSpacing(), 10)
            << "the tab is " << FrmAthlete->tabAthleteImport->height() << " high, the box "
            << box->height();
        NewMainForm->hide();
    }
}

// A judge's officiating record shows its game's full name in the entry.
TEST_F(PageAccessibility, AJudgesOfficiatingRecordShowsItsTextsWhole) {
    logIn(QStringLiteral("13800138027"));
    NewMainForm->show();
    NewMainForm->resize(TNewMainForm::WindowSizeFor(kLaptopScreen));
    auto *records =
        NewMainForm->findChild<QPushButton *>(QStringLiteral("btnJudge_Resume_Declare"));
    ASSERT_TRUE(records);
    NewMainForm->btnTestInterfaceClick(records);
    FrmStaff->btnQueryClick(nullptr);
    QApplication::processEvents();
    ASSERT_GT(FrmStaff->ListAthletes->count(), 0);
    FrmStaff->ListAthletesItemClick(FrmStaff->ListAthletes->item(0));
    QApplication::processEvents();
    ASSERT_GT(FrmStaff->ListResume_Judge->count(), 0);
    for (int i = 0; i < FrmStaff->ListResume_Judge->count(); ++i) {
        FrmStaff->ListResume_JudgeItemClick(FrmStaff->ListResume_Judge->item(i));
        QApplication::processEvents();
        EXPECT_FALSE(FrmStaff->edtGameName_Judge->currentText().isEmpty());
        EXPECT_EQ(cutTexts(FrmStaff->LayoutForm).join('\n').toStdString(), "");
    }
    NewMainForm->hide();
}

// A delegation's full name shows whole in the unit column of the statistics page's lists.
TEST_F(PageAccessibility, AStatisticsListShowsItsTitlesAndCellsWhole) {
    logIn(QStringLiteral("13800138000"));
    NewMainForm->show();
    NewMainForm->resize(TNewMainForm::WindowSizeFor(kLaptopScreen));
    auto *statistics = NewMainForm->findChild<QPushButton *>(QStringLiteral("btnAthleteQuery"));
    ASSERT_TRUE(statistics);
    NewMainForm->btnTestInterfaceClick(statistics);
    FrmTotal->cmbUnit->setCurrentIndex(
        FrmTotal->cmbUnit->findText(QStringLiteral("演示一区代表团")));
    ASSERT_GE(FrmTotal->cmbUnit->currentIndex(), 0);
    const total::ClassifiedItem *list =
        total::FindClassifiedItem(QStringLiteral("mEnroll_List_New"));
    ASSERT_TRUE(list);
    FrmTotal->ClassifiedListClick(*list);
    QApplication::processEvents();
    const QTableView *grid = FrmTotal->frmTotalSheet->myStringGrid;
    const QAbstractItemModel *cells = grid->model();
    ASSERT_GT(cells->rowCount(), 0) << dialogs.messages().join('|').toStdString();
    QStringList cut;
    for (int c = 0; c < cells->columnCount(); ++c) {
        const QString title = cells->headerData(c, Qt::Horizontal).toString();
        // A cell keeps some pixels free on each side of its text.
        const int room = grid->columnWidth(c) - 6;
        for (int r = 0; r < cells->rowCount(); ++r) {
            const QString text = cells->index(r, c).data().toString();
            if (grid->fontMetrics().horizontalAdvance(text) > room)
                cut << QStringLiteral("%1: \"%2\" in %3 pixels").arg(title, text).arg(room);
        }
    }
    EXPECT_EQ(cut.join('\n').toStdString(), "");
    NewMainForm->hide();
}

class PagesOfDemoUser : public PageAccessibility,
                        public ::testing::WithParamInterface<const char *> {};

// Every function code is pressed, so every user reaches every page of the table: a page the walk
// never saw would go unchecked.
std::string everyPage() {
    std::set<QString> names;
    for (const PageRule &rule : Pages)
        names.insert(QString::fromLatin1(rule.page));
    return QStringList(names.begin(), names.end()).join(", ").toStdString();
}

TEST_P(PagesOfDemoUser, EveryPageNamesItsInputsAndItsRowsCarryTheirText) {
    logIn(QString::fromLatin1(GetParam()));
    Findings findings;
    const QStringList visited = walkPages(
        findings, [](const PageRule &rule) { return a11y::offenders(rule.form()->LayoutForm); });
    EXPECT_TRUE(findings.empty()) << findings.report();
    EXPECT_EQ(visited.join(", ").toStdString(), everyPage());
}

TEST_P(PagesOfDemoUser, EveryPageFitsTheWidthOfALaptopScreenWithItsButtonsInSight) {
    logIn(QString::fromLatin1(GetParam()));
    // Shown, so that the layouts follow the pages as they do on a screen.
    NewMainForm->show();
    NewMainForm->resize(TNewMainForm::WindowSizeFor(kLaptopScreen));
    Findings findings;
    const QStringList visited = walkPages(findings, misfits);
    EXPECT_TRUE(findings.empty()) << findings.report();
    EXPECT_EQ(visited.join(", ").toStdString(), everyPage());
}

// The organisation administrator, the declaring unit, the coach, the judge and the
// administrator of an organisation with sports schools, and the staff of a sports school.
INSTANTIATE_TEST_SUITE_P(DemoUsers, PagesOfDemoUser,
                         ::testing::Values("13800138000", "13800138020", "13800138023",
                                           "13800138027", "13800138039", "13800138030",
                                           "13800138031", "13800138032", "13800138040"));

} // namespace
