// Two demo users of two organisations, one after the other, through the real main window: the
// second finds nothing of the first on any page, before or after opening it, and has no record
// of the first to write to.
#include "DemoSession.h"

#include "AppForms.h"
#include "Datamodule.h"
#include "Frmmainnew.h"
#include "FunctionGroup.h"
#include "NullableDateEdit.h"
#include "TreeLines.h"
#include "TwoLineList.h"
#include "Uform_athlete.h"
#include "Uform_home.h"
#include "Uform_para.h"
#include "Uform_result.h"
#include "Uform_staff.h"
#include "Ulogin.h"
#include "platform/Dialogs.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

// The report library reads its deployment settings once, at its first use in the process: the
// development server's, so that the report window's own requests reach the demo servers here.
class ReportLibrarySettings : public ::testing::Environment {
public:
    void SetUp() override {
        qputenv("ARENADESK_DEPLOYMENT", ARENA_SOURCE_DIR "/tools/devserver/deployment.ini");
    }
};
const auto *const kReportLibrarySettings =
    ::testing::AddGlobalTestEnvironment(new ReportLibrarySettings);

QStringList texts(const TTwoLineList *list) {
    return arena::test::listLines(*list);
}

// The texts the program's windows show, each with the name of a control that shows it.
using Shown = QMap<QString, QString>;

void addModelTexts(const QAbstractItemModel &model, const QModelIndex &parent, const QString &where,
                   Shown &out) {
    for (int r = 0; r < model.rowCount(parent) && r < 2000; ++r)
        for (int c = 0; c < model.columnCount(parent); ++c) {
            const QModelIndex index = model.index(r, c, parent);
            if (const QString text = index.data().toString(); !text.trimmed().isEmpty())
                out.insert(text, where);
            if (c == 0 && model.hasChildren(index))
                addModelTexts(model, index, where, out);
        }
}

// What the records of a page show: edits, memos and the rows of lists, trees and grids. With
// `lookups` also labels and the items of choice boxes, which hold code lists and titles too.
Shown shownTexts(bool lookups) {
    Shown out;
    for (QWidget *w : QApplication::allWidgets()) {
        if (LoginForm->isAncestorOf(w) || w == LoginForm)
            continue;
        const QString where = w->objectName().isEmpty() && w->parentWidget()
                                  ? w->parentWidget()->objectName()
                                  : w->objectName();
        const auto put = [&](const QString &text) {
            if (!text.trimmed().isEmpty())
                out.insert(text, where);
        };
        auto *box = qobject_cast<QComboBox *>(w);
        const bool inBox =
            qobject_cast<QComboBox *>(w->parentWidget()) ||
            (w->parentWidget() && w->parentWidget()->inherits("QComboBoxPrivateContainer"));
        if (auto *edit = qobject_cast<QLineEdit *>(w); edit && (lookups || !inBox))
            put(edit->text());
        else if (auto *memo = qobject_cast<QPlainTextEdit *>(w))
            put(memo->toPlainText());
        else if (auto *rich = qobject_cast<QTextEdit *>(w))
            put(rich->toPlainText());
        else if (auto *view = qobject_cast<QAbstractItemView *>(w); view && view->model() && !inBox)
            addModelTexts(*view->model(), view->rootIndex(), where, out);
        else if (auto *label = qobject_cast<QLabel *>(w); label && lookups)
            put(label->text());
        else if (box && lookups) {
            // A box's items, whether its list was ever opened or not.
            put(box->currentText());
            for (int i = 0; i < box->count(); ++i)
                put(box->itemText(i));
        }
    }
    return out;
}

// ---- The input boxes of the pages: what a user types, ticks or sets, by where it stands.

// The hosted pages by their page layout and by the form itself, wherever the main window holds
// the layout by now.
QMap<const QWidget *, QString> pageRoots() {
    QMap<const QWidget *, QString> roots;
    for (QWidget *w : QApplication::allWidgets())
        if (auto *page = qobject_cast<THostedForm *>(w)) {
            roots.insert(page, page->objectName());
            if (page->LayoutForm)
                roots.insert(page->LayoutForm, page->objectName());
        }
    return roots;
}

// A box's place on its page, the same in every run: the names and kinds on the way down from
// the page, with the rank among like siblings where names repeat. Empty outside the pages.
QString placeOf(const QWidget *w, const QMap<const QWidget *, QString> &roots) {
    QStringList steps;
    for (const QWidget *at = w; at; at = at->parentWidget()) {
        if (const auto root = roots.constFind(at); root != roots.constEnd())
            return root.value() + u'/' + steps.join(u'/');
        int rank = 0;
        if (const QWidget *parent = at->parentWidget())
            for (const QObject *sibling : parent->children()) {
                if (sibling == at)
                    break;
                if (sibling->metaObject() == at->metaObject() &&
                    sibling->objectName() == at->objectName())
                    ++rank;
            }
        steps.prepend(QString::fromLatin1(at->metaObject()->className()) + u':' + at->objectName() +
                      u'#' + QString::number(rank));
    }
    return {};
}

bool inItemView(const QWidget *w) {
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView *>(p))
            return true;
    return false;
}

// The input boxes of every page, by place: edits, memos, typing choice boxes, spin and date
// boxes, check and radio boxes.
QMap<QString, QWidget *> pageInputs() {
    const auto roots = pageRoots();
    QMap<QString, QWidget *> inputs;
    for (QWidget *w : QApplication::allWidgets()) {
        const QWidget *parent = w->parentWidget();
        const bool part = qobject_cast<const QAbstractSpinBox *>(parent) ||
                          qobject_cast<const QComboBox *>(parent) ||
                          qobject_cast<const TNullableDateEdit *>(parent);
        const auto *box = qobject_cast<QComboBox *>(w);
        const bool input = (qobject_cast<QLineEdit *>(w) && !part) ||
                           qobject_cast<TNullableDateEdit *>(w) ||
                           qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QTextEdit *>(w) ||
                           (box && box->isEditable()) || qobject_cast<QAbstractSpinBox *>(w) ||
                           qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w);
        if (!input || inItemView(w))
            continue;
        if (const QString place = placeOf(w, roots); !place.isEmpty())
            inputs.insert(place, w);
    }
    return inputs;
}

QString valueOf(const QWidget *w) {
    if (auto *date = qobject_cast<const TNullableDateEdit *>(w))
        return date->Text();
    if (auto *edit = qobject_cast<const QLineEdit *>(w))
        return edit->text();
    if (auto *memo = qobject_cast<const QPlainTextEdit *>(w))
        return memo->toPlainText();
    if (auto *rich = qobject_cast<const QTextEdit *>(w))
        return rich->toPlainText();
    if (auto *box = qobject_cast<const QComboBox *>(w)) {
        QStringList suggestions;
        for (int i = 0; i < box->count(); ++i)
            suggestions << box->itemText(i);
        return box->currentText() + QStringLiteral(" 【") + suggestions.join(u'、') + u'】';
    }
    if (auto *spin = qobject_cast<const QAbstractSpinBox *>(w))
        return spin->text();
    if (auto *tick = qobject_cast<const QAbstractButton *>(w))
        return tick->isChecked() ? QStringLiteral("☑") : QStringLiteral("☐");
    return {};
}

using Inputs = QMap<QString, QString>;

Inputs inputValues() {
    Inputs values;
    const auto inputs = pageInputs();
    for (auto it = inputs.cbegin(); it != inputs.cend(); ++it)
        values.insert(it.key(), valueOf(it.value()));
    return values;
}

const QString kTypedMark = QStringLiteral("上一用户录入");

// What the first user leaves in every box of every page, whether shown or not: a text of his
// own in each text box, and every other box moved off its value. Set quietly, as a value that
// sits in the box; what a handler would do with it is not the question here.
void typeIntoEveryBox() {
    int n = 0;
    const auto inputs = pageInputs();
    for (QWidget *w : inputs) {
        const QSignalBlocker quiet(w);
        const QString mark = kTypedMark + QString::number(++n);
        if (auto *date = qobject_cast<TNullableDateEdit *>(w)) {
            date->SetText(date->Text() == QLatin1String("2001-02-03") ? "2002-03-04"
                                                                      : "2001-02-03");
        } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            edit->setText(mark);
        } else if (auto *memo = qobject_cast<QPlainTextEdit *>(w)) {
            memo->setPlainText(mark);
        } else if (auto *rich = qobject_cast<QTextEdit *>(w)) {
            rich->setPlainText(mark);
        } else if (auto *box = qobject_cast<QComboBox *>(w)) {
            const QSignalBlocker quietTyping(box->lineEdit());
            box->addItem(mark + QStringLiteral("的建议"));
            box->setEditText(mark);
        } else if (auto *date = qobject_cast<QDateTimeEdit *>(w)) {
            date->setDate(date->date().addDays(date->date() < date->maximumDate() ? 1 : -1));
        } else if (auto *spin = qobject_cast<QSpinBox *>(w)) {
            spin->setValue(spin->value() < spin->maximum() ? spin->value() + 1 : spin->minimum());
        } else if (auto *real = qobject_cast<QDoubleSpinBox *>(w)) {
            real->setValue(real->value() < real->maximum() ? real->value() + 1 : real->minimum());
        } else if (auto *tick = qobject_cast<QAbstractButton *>(w)) {
            tick->setChecked(!tick->isChecked());
        }
    }
}

// The boxes that still hold what the first user left: his texts, and the other boxes where
// they differ from `fresh` (the same page's boxes as they are in a run without him).
QStringList leftOvers(const Inputs &now, const Inputs &fresh) {
    QStringList left;
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        const bool typed = it.value().contains(kTypedMark);
        const auto other = fresh.constFind(it.key());
        if (typed || (other != fresh.cend() && other.value() != it.value()))
            left << it.key() + QStringLiteral(" = ") + it.value().left(40) + QStringLiteral(" (") +
                        (other != fresh.cend() ? other.value().left(40) : QString()) +
                        QStringLiteral(")");
    }
    return left;
}

// ---- The report window of the report library.

QList<QWidget *> reportWindows() {
    // A closed window frees itself once the events of the close are through.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<QWidget *> windows;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->inherits("TReportForm"))
            windows << w;
    return windows;
}

// What the report windows show of a report: the texts of their panes and their print title.
QStringList reportPanes() {
    QStringList texts;
    for (QWidget *window : reportWindows()) {
        for (const QTextEdit *pane : window->findChildren<QTextEdit *>())
            texts << pane->toPlainText().trimmed();
        if (const auto *title = window->findChild<QLabel *>(QStringLiteral("lbTitle")))
            texts << title->text().trimmed();
    }
    texts.removeAll(QString());
    return texts;
}

// A click on the first link of the report: the drill-down into the details pane.
void followFirstLink(QTextEdit *report) {
    for (QTextBlock block = report->document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (const QString href = it.fragment().charFormat().anchorHref();
                href.startsWith(QStringLiteral("rvejump:"))) {
                QMetaObject::invokeMethod(report, "jump", Q_ARG(int, href.mid(8).toInt()));
                return;
            }
}

QStringList items(const QComboBox *box) {
    QStringList all;
    for (int i = 0; i < box->count(); ++i)
        if (!box->itemText(i).isEmpty())
            all << box->itemText(i);
    return all;
}

class SessionChange : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(demo.start(files.path()));
        CreateApplicationForms();
    }
    void TearDown() override { DestroyApplicationForms(); }

    void loginAs(const QString &user) {
        LoginForm->show();
        LoginForm->edtuser->setEditText(user);
        LoginForm->edtpwd->setText(QStringLiteral("Arena2026"));
        LoginForm->btnLoginClick();
        ASSERT_TRUE(NewMainForm->isVisible()) << dialogs.messages().join('|').toStdString();
    }
    void press(const char *button) {
        auto *pressed = NewMainForm->findChild<QPushButton *>(QString::fromLatin1(button));
        ASSERT_NE(pressed, nullptr) << button;
        NewMainForm->OpenFunctionPage(pressed);
    }
    // The judge games and the chosen one, then the coaches of the first unit.
    void openBothPages() {
        press("btnJudge_Para");
        if (FrmPara->ListJudgeGames->count() > 0) {
            auto *first = static_cast<TTwoLineListItem *>(FrmPara->ListJudgeGames->item(0));
            FrmPara->ListJudgeGames->setCurrentItem(first);
            FrmPara->ListJudgeGamesItemClick(first);
        }
        press("btnCoach_Info");
        if (FrmStaff->cmbUnit->count() > 0)
            FrmStaff->cmbUnit->setCurrentIndex(0);
        FrmStaff->btnQueryClick();
    }

    // Every function button the user has, and on each page the first row of every list shown
    // and every tab with the first rows of its lists: what a user leaves chosen on the pages.
    void visitEveryPage() {
        for (TFunctionGroup *group : NewMainForm->plFuncButtons->findChildren<TFunctionGroup *>())
            for (QPushButton *button : group->Grid->findChildren<QPushButton *>()) {
                if (button->isHidden() || !button->isEnabled())
                    continue;
                button->click();
                chooseEverywhere(NewMainForm->CurrentPageLayout);
            }
        NewMainForm->btnPersonal->click();
    }
    // A report in the report window: the administrator's team-score table with a delegation's
    // scoring details in the lower pane, the other users a paper of their own.
    void leaveAReport(const QString &user) {
        if (user != QLatin1String("13800138000")) {
            DM->NewTextPaper(QStringLiteral("上一用户的报表"), QStringLiteral("报表内容") + user);
            return;
        }
        press("btnGame_Result_IRS");
        ASSERT_GT(FrmResult->cmbEntryGame->count(), 0);
        FrmResult->cmbEntryGame->setCurrentIndex(0);
        FrmResult->cmbEntryGameClosePopup();
        ASSERT_GT(FrmResult->cmbGameSport->count(), 0);
        FrmResult->cmbGameSport->setCurrentIndex(0);
        FrmResult->cmbGameSportClosePopup();
        FrmResult->mTeamScoreSportClick();
        const QList<QWidget *> windows = reportWindows();
        ASSERT_EQ(windows.size(), 1);
        auto *report = windows.first()->findChild<QTextEdit *>(QStringLiteral("rve"));
        auto *details = windows.first()->findChild<QTextEdit *>(QStringLiteral("rveDetails"));
        ASSERT_TRUE(report && details);
        followFirstLink(report);
        ASSERT_TRUE(details->toPlainText().contains(QStringLiteral("该单位计分明细")))
            << details->toPlainText().left(80).toStdString() << "|"
            << report->toPlainText().left(300).toStdString() << "|"
            << report->toHtml().count("rvejump");
    }
    static void chooseFirstRows(QWidget *page) {
        for (QListWidget *list : page->findChildren<QListWidget *>())
            if (list->isVisible() && list->count() > 0) {
                list->setCurrentRow(0);
                Q_EMIT list->itemClicked(list->item(0));
            }
    }
    static void chooseEverywhere(QWidget *page) {
        if (!page)
            return;
        chooseFirstRows(page);
        for (QTabWidget *tabs : page->findChildren<QTabWidget *>())
            for (int i = 0; tabs->isVisible() && i < tabs->count(); ++i)
                if (tabs->isTabEnabled(i)) {
                    tabs->setCurrentIndex(i);
                    chooseFirstRows(tabs->widget(i));
                }
    }

    QTemporaryDir files;
    arena::test::DemoSession demo;
    platform::ScriptedDialogs dialogs;
};

// The prompt line that the sub-unit box of the unit page shows again after every unit chosen.
const QString kUnitBoxPrompt = QStringLiteral("【批量添加二级单位名称】");

class SessionChangeOnEveryPage : public SessionChange,
                                 public ::testing::WithParamInterface<const char *> {};

TEST_P(SessionChangeOnEveryPage, NoPageShowsTheLastOrganisationsDataAfterTheNextLogin) {
    const QString second = QStringLiteral("13800138039");
    // What the second user's pages show on their own, in a run of their own.
    loginAs(second);
    visitEveryPage();
    const Shown ownTexts = shownTexts(true);
    const Inputs ownInputs = inputValues();
    DestroyApplicationForms();
    CreateApplicationForms();
    EnsurePageForms();
    const Shown builtIn = shownTexts(true);
    const Inputs freshInputs = inputValues();
    ASSERT_GT(freshInputs.size(), 200) << "the pages have input boxes";

    loginAs(QString::fromLatin1(GetParam()));
    visitEveryPage();
    leaveAReport(QString::fromLatin1(GetParam()));
    const QStringList firstReport = reportPanes();
    ASSERT_FALSE(firstReport.isEmpty()) << "the report window shows the first user's report";
    Shown first = shownTexts(true);
    first.removeIf(
        [&](auto it) { return builtIn.contains(it.key()) || it.key() == kUnitBoxPrompt; });
    ASSERT_GT(first.size(), 20) << "the first user's pages show records";
    typeIntoEveryBox();

    NewMainForm->ReturnToLogin();
    // Nothing of the first user's report stays on screen beside the login window.
    EXPECT_TRUE(reportPanes().isEmpty()) << reportPanes().join('|').left(200).toStdString();
    loginAs(second);
    const Shown kept = shownTexts(false);
    for (auto it = first.cbegin(); it != first.cend(); ++it)
        EXPECT_FALSE(kept.contains(it.key()))
            << "before the pages open again, " << kept.value(it.key()).toStdString()
            << " still shows " << it.key().left(40).toStdString();
    const QStringList leftBefore = leftOvers(inputValues(), freshInputs);
    EXPECT_TRUE(leftBefore.isEmpty())
        << "before the pages open again, boxes hold what the first user left:\n"
        << leftBefore.join('\n').toStdString();
    visitEveryPage();
    const Shown after = shownTexts(true);
    for (auto it = first.cbegin(); it != first.cend(); ++it)
        EXPECT_FALSE(after.contains(it.key()) && !ownTexts.contains(it.key()))
            << after.value(it.key()).toStdString() << " still shows "
            << it.key().left(40).toStdString();
    const QStringList leftAfter = leftOvers(inputValues(), ownInputs);
    EXPECT_TRUE(leftAfter.isEmpty())
        << "the opened pages' boxes are not as in a run of the second user alone:\n"
        << leftAfter.join('\n').toStdString();

    // His own report shows in a window that holds nothing of the first user's.
    DM->NewTextPaper(QStringLiteral("本单位的报表"), QStringLiteral("第二位用户的报表内容"));
    const QString panes = reportPanes().join('\n');
    EXPECT_TRUE(panes.contains(QStringLiteral("第二位用户的报表内容"))) << panes.toStdString();
    for (const QString &text : firstReport)
        EXPECT_FALSE(panes.contains(text)) << text.left(60).toStdString();
}

// An organisation administrator with judge games and units, a sports school with athlete
// records, a training base with teams and plans, a shooting unit with guns.
INSTANTIATE_TEST_SUITE_P(FirstUsers, SessionChangeOnEveryPage,
                         ::testing::Values("13800138000", "13800138031", "13800138032",
                                           "13800138040"));

TEST_F(SessionChange, TheNextOrganisationSeesAndWritesNothingOfTheLast) {
    loginAs(QStringLiteral("13800138000"));
    const QString statistics = FrmHome->lbStatistics->text();
    openBothPages();
    const QStringList judgeGames = texts(FrmPara->ListJudgeGames);
    const QString judgeGameId = FrmPara->edtJudgeGameID->text();
    const QStringList coaches = texts(FrmStaff->ListAthletes);
    const QStringList units = items(FrmStaff->cmbUnit);
    ASSERT_FALSE(judgeGames.isEmpty()) << "the demo organisation has judge games";
    ASSERT_FALSE(judgeGameId.isEmpty());
    ASSERT_FALSE(coaches.isEmpty()) << "and coaches";

    NewMainForm->ReturnToLogin();
    loginAs(QStringLiteral("13800138039"));
    // The home page counts the second organisation's registrations, not the first one's.
    EXPECT_NE(FrmHome->lbStatistics->text(), statistics);
    EXPECT_FALSE(FrmHome->lbStatistics->text().isEmpty());
    // Before the pages open again: nothing of the first organisation is held.
    EXPECT_TRUE(FrmPara->ListJudgeGames->count() == 0);
    EXPECT_TRUE(FrmPara->edtJudgeGameID->text().isEmpty());
    EXPECT_FALSE(FrmPara->plJudgeGameInfo->isEnabled()) << "no judge game to write to";
    EXPECT_EQ(FrmStaff->ListAthletes->count(), 0);
    EXPECT_TRUE(FrmStaff->CurStaffID.isEmpty());

    press("btnJudge_Para");
    EXPECT_NE(FrmPara->edtJudgeGameID->text(), judgeGameId);
    EXPECT_FALSE(FrmPara->plJudgeGameInfo->isEnabled()) << "nothing chosen yet";
    for (const QString &game : texts(FrmPara->ListJudgeGames))
        EXPECT_FALSE(judgeGames.contains(game)) << game.toStdString();
    press("btnCoach_Info");
    for (const QString &coach : texts(FrmStaff->ListAthletes))
        EXPECT_FALSE(coaches.contains(coach)) << coach.toStdString();
    // Its own registration units, none of the first organisation's, and its own coaches.
    EXPECT_FALSE(items(FrmStaff->cmbUnit).isEmpty());
    for (const QString &unit : items(FrmStaff->cmbUnit))
        EXPECT_FALSE(units.contains(unit)) << unit.toStdString();
    openBothPages();
    EXPECT_GT(FrmStaff->ListAthletes->count(), 0) << dialogs.messages().join('|').toStdString();
    for (const QString &coach : texts(FrmStaff->ListAthletes))
        EXPECT_FALSE(coaches.contains(coach)) << coach.toStdString();
    // Its athlete query lists its own athletes and none of the first organisation's.
    press("btnSchool_Athlete");
    FrmAthlete->cmbUnit->setCurrentText(QStringLiteral("东城区代表团"));
    FrmAthlete->btnQueryClick(nullptr);
    const QString athletes = texts(FrmAthlete->ListAthletes).join('\n');
    EXPECT_TRUE(athletes.contains(QStringLiteral("林子轩")))
        << dialogs.messages().join('|').toStdString();
    EXPECT_FALSE(athletes.contains(QStringLiteral("张小明"))) << athletes.toStdString();
}

} // namespace
