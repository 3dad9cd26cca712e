// The report walk, run by scripts/report_tour.sh: each demo user logs in through the real main
// window on the development server (in this process, the project's fixtures), every page its
// function buttons reach is opened and queried, the first row of every list and tree is chosen,
// and every report item is triggered: the items of the report menus that the page's report
// buttons and right-click menus open, and the buttons that print or export themselves. What came
// of each (the document in the report libraries' windows, a message, a file, the requests and
// their answers) is judged and written, one line an item, to ARENA_REPORT_WALK (default
// build/report-walk): LOGIN.tsv, and LOGIN.requests.txt with every request of every item.
//
// ARENA_WALK_ALLOWED names the verdicts that pass (default: all); "data,choice" makes the walk
// fail on every item that is refused, prints a failure text or shows nothing (the CTest tests of
// ARENA_REPORT_WALK_TESTS run so).

#include "ReportWalk.h"
#include "WalkServer.h"

#include "AppForms.h"
#include "Datamodule.h"
#include "Frmmainnew.h"
#include "FunctionGroup.h"
#include "HostedForm.h"
#include "PdfText.h"
#include "RecordingOpener.h"
#include "Uform_athlete.h"
#include "Ulogin.h"
#include "platform/Dialogs.h"
#include "shared/DeploymentSettings.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QLoggingCategory>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <dlfcn.h>
#include <mutex>
#include <thread>

namespace {

using arena::test::WalkRequest;
using arena::test::WalkServer;
using namespace reportwalk;

// ---- What the report libraries say: without a screen their message boxes go to their log.

QStringList g_libraryMessages;
QtMessageHandler g_previousHandler = nullptr;

void libraryLog(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    static const QString prefix = QStringLiteral("without a screen: ");
    if (context.category && qstrcmp(context.category, "arena.report.exports") == 0 &&
        text.startsWith(prefix)) {
        g_libraryMessages << text.mid(prefix.size());
        return;
    }
    // The offscreen platform's notes on popups it cannot grab say nothing of a report.
    if (text.startsWith(QStringLiteral("This plugin does not support")))
        return;
    if (type != QtInfoMsg && type != QtDebugMsg && g_previousHandler)
        g_previousHandler(type, context, text);
}

// ---- The program's dialogs: every question is answered Yes, a save goes to the walk's folder.

class WalkDialogs final : public platform::Dialogs {
public:
    explicit WalkDialogs(QString saveFolder)
        : m_saveFolder(std::move(saveFolder)), m_previous(Dialogs::install(this)) {}
    ~WalkDialogs() override { Dialogs::install(m_previous); }

    QStringList messages;
    QStringList saved; // the paths a save dialog was answered with

    void information(const QString &text, const QString &) override { messages << text; }
    void warning(const QString &text, const QString &) override { messages << text; }
    void error(const QString &text, const QString &) override { messages << text; }
    int confirmYesNo(const QString &text, const QString &) override {
        messages << QStringLiteral("[问] ") + text;
        return Yes;
    }
    QString openFileName(const QString &caption, const QString &, const QString &) override {
        messages << QStringLiteral("[打开文件] ") + caption;
        return {};
    }
    QString saveFileName(const QString &caption, const QString &proposed,
                         const QString &filter) override {
        QString name = QFileInfo(proposed).fileName();
        if (name.isEmpty() || QFileInfo(proposed).isDir()) {
            const QRegularExpressionMatch ext =
                QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filter);
            name = QStringLiteral("walk-%1.%2")
                       .arg(saved.size() + 1)
                       .arg(ext.hasMatch() ? ext.captured(1) : QStringLiteral("dat"));
        }
        const QString path = QDir(m_saveFolder).filePath(name);
        QFile::remove(path);
        saved << path;
        messages << QStringLiteral("[保存文件] ") + caption;
        return path;
    }

private:
    QString m_saveFolder;
    Dialogs *m_previous;
};

QString oneLine(QString text) {
    return text.replace(QLatin1Char('\t'), QLatin1Char(' ')).simplified();
}

QString shownName(const QObject *o) {
    return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                     : o->objectName();
}

// ---- The report windows of both libraries and the changes of their documents.

QString libraryOf(const QObject *object) {
    Dl_info info{};
    if (::dladdr(static_cast<const void *>(object->metaObject()), &info) && info.dli_fname)
        return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).fileName();
    return QStringLiteral("?");
}

class DocumentWatch {
public:
    // Every report document now open, with the number of its changes so far.
    QHash<QTextDocument *, int> snapshot() {
        QHash<QTextDocument *, int> counts;
        for (QTextEdit *editor : editors()) {
            QTextDocument *doc = editor->document();
            if (!m_changes.contains(doc)) {
                m_changes.insert(doc, 0);
                m_library.insert(doc, libraryOf(editor->window()));
                QObject::connect(doc, &QTextDocument::contentsChanged, &m_context,
                                 [this, doc] { ++m_changes[doc]; });
                QObject::connect(doc, &QObject::destroyed, &m_context, [this, doc] {
                    m_changes.remove(doc);
                    m_library.remove(doc);
                });
            }
            counts.insert(doc, m_changes.value(doc));
        }
        return counts;
    }
    QList<DocumentSummary> changedSince(const QHash<QTextDocument *, int> &before) {
        QList<DocumentSummary> changed;
        const auto now = snapshot();
        for (auto it = now.cbegin(); it != now.cend(); ++it)
            if (!before.contains(it.key()) || before.value(it.key()) != it.value()) {
                DocumentSummary summary = summarize(*it.key());
                summary.library = m_library.value(it.key());
                changed << summary; // an emptied document too: the report found nothing to show
            }
        return changed;
    }

private:
    static QList<QTextEdit *> editors() {
        QList<QTextEdit *> found;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->inherits("TReportForm"))
                for (QTextEdit *editor : top->findChildren<QTextEdit *>())
                    if (editor->inherits("TRichEditor"))
                        found << editor;
        return found;
    }
    QObject m_context; // ends the connections when the watch goes
    QHash<QTextDocument *, int> m_changes;
    QHash<QTextDocument *, QString> m_library;
};

// ---- The page's own grids, where list queries show what they found.

class GridWatch {
public:
    QHash<QAbstractItemModel *, int> snapshot(QWidget *page) {
        QHash<QAbstractItemModel *, int> counts;
        if (!page)
            return counts;
        for (QTableView *grid : page->findChildren<QTableView *>()) {
            QAbstractItemModel *model = grid->model();
            if (!model || !grid->isVisible())
                continue;
            if (!m_changes.contains(model)) {
                m_changes.insert(model, 0);
                m_names.insert(model,
                               shownName(grid->parentWidget() ? grid->parentWidget() : grid));
                const auto count = [this, model] { ++m_changes[model]; };
                QObject::connect(model, &QAbstractItemModel::modelReset, &m_context, count);
                QObject::connect(model, &QAbstractItemModel::rowsInserted, &m_context, count);
                QObject::connect(model, &QAbstractItemModel::layoutChanged, &m_context, count);
                QObject::connect(model, &QObject::destroyed, &m_context, [this, model] {
                    m_changes.remove(model);
                    m_names.remove(model);
                });
            }
            counts.insert(model, m_changes.value(model));
        }
        return counts;
    }
    // "frmTotalSheet: 12 rows" for every grid refilled with rows since the snapshot; its cells
    // go to `cells`, a line a row.
    QStringList refilledSince(const QHash<QAbstractItemModel *, int> &before, QString &cells) {
        QStringList refilled;
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            QAbstractItemModel *model = it.key();
            if (!m_changes.contains(model) || m_changes.value(model) == it.value() ||
                model->rowCount() == 0)
                continue;
            refilled
                << QStringLiteral("%1: %2 rows").arg(m_names.value(model)).arg(model->rowCount());
            for (int r = 0; r < model->rowCount(); ++r) {
                QStringList row;
                for (int c = 0; c < model->columnCount(); ++c)
                    row << model->index(r, c).data().toString();
                cells += row.join(QLatin1Char('|')) + QLatin1Char('\n');
            }
        }
        return refilled;
    }

private:
    QObject m_context;
    QHash<QAbstractItemModel *, int> m_changes;
    QHash<QAbstractItemModel *, QString> m_names;
};

// ---- Bounds: a modal window is closed, a popup hidden, and an item that never ends stops the
// walk with its name.

class Watchdog {
public:
    Watchdog() {
        m_closer.setInterval(250);
        QObject::connect(&m_closer, &QTimer::timeout, [this] { closeModal(); });
        m_closer.start();
        m_thread = std::thread([this] { watch(); });
    }
    ~Watchdog() {
        m_stop = true;
        m_thread.join();
    }
    void begin(const QString &item) {
        std::lock_guard lock(m_mutex);
        m_item = item.toStdString();
        m_started = now();
    }
    void end() { m_started = 0; }
    QStringList closed;

private:
    static qint64 now() {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    void closeModal() {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            closed << QStringLiteral("closed window %1 \"%2\"")
                          .arg(QString::fromLatin1(modal->metaObject()->className()),
                               modal->windowTitle());
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
            else
                modal->close();
        }
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->hide();
    }
    void watch() {
        while (!m_stop) {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            const qint64 started = m_started;
            if (started && now() - started > kItemLimitMs) {
                std::lock_guard lock(m_mutex);
                std::fprintf(stderr, "report walk: the item %s ran past %lld s, the walk stops\n",
                             m_item.c_str(), kItemLimitMs / 1000);
                std::fflush(stderr);
                std::_Exit(3);
            }
        }
    }
    static constexpr qint64 kItemLimitMs = 120000;
    QTimer m_closer;
    std::thread m_thread;
    std::atomic<bool> m_stop = false;
    std::atomic<qint64> m_started = 0;
    std::mutex m_mutex;
    std::string m_item;
};

// ---- Menus shown: the program pops its menus up, the athlete page only records them when it
// runs without a screen.

class MenuSpy : public QObject {
public:
    MenuSpy() { qApp->installEventFilter(this); }
    ~MenuSpy() override { qApp->removeEventFilter(this); }
    QPointer<QMenu> shown;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        // The first menu shown after a click: the menu it opened, not one of its submenus.
        if (event->type() == QEvent::Show && !shown)
            if (auto *menu = qobject_cast<QMenu *>(watched))
                shown = menu;
        return false;
    }
};

void settle(int ms = 30) {
    QElapsedTimer timer;
    timer.start();
    do
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    while (timer.elapsed() < ms);
}

// ---- One login's walk.

struct Item {
    QString page, opener, text, name;
    Judgement judgement;
    QString chosen;
    bool recordNamed = false;
    QString requests, details;
    QString content; // the rows or text it showed
    QString sameAs;  // an earlier item of another name that showed exactly the same
    double seconds = 0;
};

class LoginWalk {
public:
    LoginWalk(WalkServer &server, WalkDialogs &dialogs, arena::test::RecordingOpener &opener,
              Watchdog &watchdog)
        : m_server(server), m_dialogs(dialogs), m_opener(opener), m_watchdog(watchdog) {}

    QList<Item> items;
    QStringList log; // page preparations and items, in order: the requests file

    void walkPage(QWidget *pressed, const QString &pageName) {
        m_pressed = pressed;
        m_page = NewMainForm->CurrentPageLayout;
        m_pageName = pageName;
        m_done.clear();
        m_silent.clear();
        m_fired.clear();
        m_chosen.clear();
        if (!m_page)
            return;
        prepare(m_page);
        fireOpeners(m_page);
        // Tabs the user can click; the pages switch their hidden-bar tabs themselves.
        for (QTabWidget *tabs : m_page->findChildren<QTabWidget *>()) {
            if (!tabs->isVisible() || !tabs->tabBar()->isVisible())
                continue;
            const int was = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                if (i == was || !tabs->isTabEnabled(i) || !tabs->isVisible())
                    continue;
                tabs->setCurrentIndex(i);
                settle();
                chooseRows(tabs->widget(i));
                fireOpeners(tabs->widget(i));
            }
            if (tabs->isVisible())
                tabs->setCurrentIndex(was);
        }
    }

private:
    // ---- Preparing a page as a user would before printing.

    static bool shown(const QWidget *w) { return w->isVisible() && w->isEnabled(); }

    static int rowsShown(QWidget *page) {
        int rows = 0;
        for (QAbstractItemView *view : page->findChildren<QAbstractItemView *>())
            if (view->isVisible() && view->model() && !view->inherits("QComboBoxListView"))
                rows += view->model()->rowCount(view->rootIndex());
        return rows;
    }

    // The boxes still without a choice that have something to choose.
    static QList<QComboBox *> emptyBoxes(QWidget *page, bool filters) {
        QList<QComboBox *> boxes;
        for (QComboBox *box : page->findChildren<QComboBox *>())
            if (shown(box) && box->currentText().isEmpty() && box->count() > 0 &&
                (filters ? isFilterBox(box->objectName())
                         : isContextBox(box->objectName(), box->parentWidget()->objectName())))
                boxes << box;
        return boxes;
    }

    void prepare(QWidget *page) {
        chooseRows(page);
        // A game chosen fills its sports, a sport its schedule, and so on.
        QList<QComboBox *> filled;
        for (int i = 0; i < 6 && !emptyBoxes(page, false).isEmpty(); ++i) {
            filled << emptyBoxes(page, false).first();
            chooseFirst(filled.last());
        }
        if (!filled.isEmpty()) {
            m_chosen.clear();
            chooseRows(page);
        }
        QList<QPushButton *> queries;
        for (QPushButton *b : page->findChildren<QPushButton *>())
            if (shown(b) && isQueryButton(b->objectName()))
                queries << b;
        if (queries.isEmpty()) {
            journal(QStringLiteral("boxes %1, rows %2").arg(boxNames(filled)).arg(rowsShown(page)));
            return;
        }
        // First as the page opened, then with one more filter given its first choice at a time,
        // until the query lists something and says nothing.
        QStringList said;
        QList<WalkRequest> asked;
        for (int attempt = 0; attempt < 6; ++attempt) {
            if (attempt > 0) {
                const QList<QComboBox *> boxes = emptyBoxes(page, true);
                if (boxes.isEmpty())
                    break;
                filled << boxes.first();
                chooseFirst(filled.last());
            }
            const int before = rowsShown(page);
            const int messages = int(m_dialogs.messages.size());
            const int requests = m_server.mark();
            for (QPushButton *query : queries)
                if (shown(query)) {
                    query->click();
                    settle();
                }
            m_chosen.clear();
            chooseRows(page);
            said = m_dialogs.messages.mid(messages);
            asked = m_server.since(requests);
            QStringList refused;
            for (const WalkRequest &r : asked)
                if (r.ret < 0)
                    refused
                        << QStringLiteral("%1 [%2] Ret %3").arg(r.function, r.functitle).arg(r.ret);
            QStringList noted = refused;
            for (const QString &m : said)
                noted.prepend(m.trimmed().isEmpty() ? QStringLiteral("[blank message box]") : m);
            journal(QStringLiteral("query with boxes %1: rows %2 -> %3 %4")
                        .arg(boxNames(filled))
                        .arg(before)
                        .arg(rowsShown(page))
                        .arg(noted.join(QStringLiteral(" | "))));
            // A blank message box asks nothing of the user.
            said.removeIf([](const QString &m) { return m.trimmed().isEmpty(); });
            if (rowsShown(page) > 0 && said.isEmpty())
                return;
        }
        if (rowsShown(page) == 0)
            recordEmptyPage(queries.first(), said, asked);
    }

    // A page whose query lists nothing with every box chosen: its record items are out of
    // reach, which the list must show as well.
    void recordEmptyPage(QPushButton *query, const QStringList &said,
                         const QList<WalkRequest> &asked) {
        Item item;
        item.page = m_pageName;
        item.opener = item.name = query->objectName();
        item.text = oneLine(query->text()) + QStringLiteral("（页面查询）");
        item.judgement = {Verdict::Nothing,
                          QStringLiteral("the page lists nothing, no box left to choose: ") +
                              oneLine(said.join(QStringLiteral(" | ")))};
        item.requests = requestLine(asked);
        item.details = requestDetails(asked);
        items << item;
        log << QStringLiteral("@%1").arg(items.size() - 1);
    }

    static QString boxNames(const QList<QComboBox *> &boxes) {
        QStringList names;
        for (const QComboBox *box : boxes)
            names << box->objectName() + QLatin1Char('=') + box->currentText();
        return QLatin1Char('[') + names.join(QStringLiteral(", ")) + QLatin1Char(']');
    }

    void journal(const QString &line) { log << QStringLiteral("# %1: %2").arg(m_pageName, line); }

    static void chooseFirst(QComboBox *box) {
        for (int i = 0; i < box->count(); ++i)
            if (!box->itemText(i).trimmed().isEmpty()) {
                box->setCurrentIndex(i);
                Q_EMIT box->activated(i);
                Q_EMIT box->textActivated(box->itemText(i));
                settle();
                return;
            }
    }

    // The first row of every list, tree and grid shown, again while choosing fills others.
    void chooseRows(QWidget *within) {
        for (int pass = 0; pass < 4; ++pass) {
            bool chose = false;
            for (QAbstractItemView *view : within->findChildren<QAbstractItemView *>()) {
                if (!view->isVisible() || m_chosen.contains(view) || !view->model() ||
                    view->inherits("QComboBoxListView") ||
                    view->model()->rowCount(view->rootIndex()) == 0)
                    continue;
                m_chosen.insert(view);
                chooseFirstRow(view);
                chose = true;
            }
            if (!chose)
                return;
        }
    }

    void chooseFirstRow(QAbstractItemView *view) {
        if (auto *list = qobject_cast<QListWidget *>(view)) {
            list->setCurrentRow(0);
            Q_EMIT list->itemClicked(list->item(0));
            m_rowTexts[view] = list->item(0)->text();
        } else if (auto *tree = qobject_cast<QTreeWidget *>(view)) {
            tree->setCurrentItem(tree->topLevelItem(0));
            Q_EMIT tree->itemClicked(tree->topLevelItem(0), 0);
            m_rowTexts[view] = tree->topLevelItem(0)->text(0);
        } else {
            const QModelIndex first = view->model()->index(0, 0, view->rootIndex());
            view->setCurrentIndex(first);
            Q_EMIT view->clicked(first);
            m_rowTexts[view] = first.data().toString();
        }
        settle();
    }

    QString chosenText() const {
        QStringList parts;
        for (auto it = m_rowTexts.cbegin(); it != m_rowTexts.cend(); ++it)
            if (it.key() && it.key()->isVisible())
                parts << shownName(it.key()) + QLatin1Char('=') + oneLine(it.value()).left(40);
        parts.sort();
        return parts.join(QStringLiteral("; "));
    }

    // Whether the document names a record chosen on the page (its first word).
    bool namesChosenRecord(const Outcome &outcome) const {
        for (auto it = m_rowTexts.cbegin(); it != m_rowTexts.cend(); ++it) {
            if (!it.key() || !it.key()->isVisible())
                continue;
            const QString word =
                it.value()
                    .split(QRegularExpression(QStringLiteral("[\\s【(（]")), Qt::SkipEmptyParts)
                    .value(0);
            if (word.size() < 2)
                continue;
            for (const DocumentSummary &document : outcome.documents)
                if (document.text.contains(word))
                    return true;
            for (const QString &text : outcome.fileTexts)
                if (text.contains(word))
                    return true;
        }
        return false;
    }

    // ---- The report buttons and right-click menus of what is shown.

    void fireOpeners(QWidget *within) {
        fireButtons(within);
        QList<QWidget *> menuOwners;
        for (QWidget *w : within->findChildren<QWidget *>())
            if (w->contextMenuPolicy() == Qt::CustomContextMenu && w->isVisible())
                menuOwners << w;
        for (QWidget *w : menuOwners)
            if (w->isVisible() && !m_fired.contains(w))
                fireContextMenu(w);
    }

    // The report buttons shown and not pressed yet: a node chosen in a tree may show more.
    void fireButtons(QWidget *within) {
        QList<QAbstractButton *> buttons;
        for (QAbstractButton *b : within->findChildren<QAbstractButton *>())
            if (shown(b) && isReportButton(b->objectName()) &&
                (qobject_cast<QPushButton *>(b) || qobject_cast<QToolButton *>(b)))
                buttons << b;
        for (QAbstractButton *b : buttons)
            if (shown(b) && !m_fired.contains(b))
                fireButton(b);
    }

    void fireButton(QAbstractButton *button) {
        m_fired.insert(button);
        if (auto *tool = qobject_cast<QToolButton *>(button); tool && tool->menu()) {
            runMenu(tool->menu(), shownName(button));
            return;
        }
        const Mark mark = begin(shownName(button) + QLatin1Char(' ') + oneLine(button->text()));
        QMenu *menu = clickForMenu([button] { button->click(); });
        if (menu)
            runMenu(menu, shownName(button));
        else
            record(mark, shownName(button), oneLine(button->text()), shownName(button));
    }

    // The tree's first branch level by level: its menu's items differ by level.
    void fireContextMenu(QWidget *owner) {
        m_fired.insert(owner);
        auto *tree = qobject_cast<QTreeWidget *>(owner);
        QTreeWidgetItem *node = tree ? tree->topLevelItem(0) : nullptr;
        for (int level = 0; level < 4; ++level) {
            QPoint at = owner->rect().center();
            if (auto *view = qobject_cast<QAbstractItemView *>(owner)) {
                if (tree && node) {
                    tree->setCurrentItem(node);
                    Q_EMIT tree->itemClicked(node, 0);
                    m_rowTexts[tree] = node->text(0);
                    settle();
                }
                const QModelIndex current = view->currentIndex();
                if (!current.isValid())
                    return; // nothing chosen: its menu concerns no record
                at = view->visualRect(current).center();
            }
            QMenu *menu =
                clickForMenu([owner, at] { Q_EMIT owner->customContextMenuRequested(at); });
            if (menu)
                runMenu(menu, shownName(owner));
            if (tree && m_page)
                fireButtons(m_page);
            if (!tree || !node || node->childCount() == 0)
                return;
            node = node->child(0);
        }
    }

    QMenu *clickForMenu(const std::function<void()> &click) {
        m_spy.shown = nullptr;
        QMenu *before = FrmAthlete ? FrmAthlete->LastPopupMenu : nullptr;
        if (FrmAthlete)
            FrmAthlete->LastPopupMenu = nullptr;
        click();
        settle();
        QMenu *menu = m_spy.shown;
        if (!menu && FrmAthlete && FrmAthlete->LastPopupMenu) {
            // Recorded only: shown here, so that its items are set as they would be.
            menu = FrmAthlete->LastPopupMenu;
            menu->popup(QPoint(0, 0));
        }
        if (FrmAthlete && !FrmAthlete->LastPopupMenu)
            FrmAthlete->LastPopupMenu = before;
        if (menu)
            menu->hide();
        return menu;
    }

    // Every item of a report menu, and the printing items of a mixed one, once a page.
    void runMenu(QMenu *menu, const QString &opener) {
        const bool reportMenu = isReportMenu(shownName(menu));
        for (QAction *action : leafActions(menu)) {
            if (!reportMenu && !isPrintText(action->text()))
                continue;
            if (isNotReportItem(action->objectName()))
                continue;
            const QString key = shownName(menu) + QLatin1Char('/') + action->objectName() +
                                QLatin1Char('/') + action->text();
            if (m_done.contains(key))
                continue;
            const Mark mark = begin(action->objectName() + QLatin1Char(' ') + action->text());
            action->trigger();
            settle(60);
            // An item that did nothing at all may concern another level of the tree: it is
            // tried again there, and the later try stands in its place.
            const int earlier = int(m_silent.value(key, -1));
            if (record(mark, opener, oneLine(action->text()), action->objectName(), earlier))
                m_silent.insert(key, earlier >= 0 ? earlier : int(items.size()) - 1);
            else
                m_done.insert(key);
            restorePage();
        }
    }

    static QList<QAction *> leafActions(QMenu *menu) {
        QList<QAction *> leaves;
        for (QAction *action : menu->actions()) {
            if (action->isSeparator() || !action->isVisible() || !action->isEnabled())
                continue;
            if (QMenu *sub = action->menu()) {
                sub->popup(QPoint(0, 0)); // its own set-up runs as it opens
                sub->hide();
                leaves << leafActions(sub);
            } else if (!action->text().startsWith(QStringLiteral("---"))) {
                leaves << action;
            }
        }
        return leaves;
    }

    // An item that opened another page: the walk goes on from its own page.
    void restorePage() {
        if (NewMainForm->CurrentPageLayout == m_page || !m_pressed)
            return;
        NewMainForm->OpenFunctionPage(m_pressed);
        settle();
    }

    // ---- What an item brought.

    struct Mark {
        int requests = 0, messages = 0, library = 0, files = 0, closed = 0;
        QHash<QTextDocument *, int> documents;
        QHash<QAbstractItemModel *, int> grids;
        QElapsedTimer timer;
    };

    Mark begin(const QString &item) {
        Mark mark;
        mark.requests = m_server.mark();
        mark.messages = int(m_dialogs.messages.size());
        mark.library = int(g_libraryMessages.size());
        mark.files = int(m_opener.launched.size());
        mark.closed = int(m_watchdog.closed.size());
        mark.documents = m_documents.snapshot();
        mark.grids = m_grids.snapshot(m_page);
        m_watchdog.begin(m_pageName + QStringLiteral(" / ") + item);
        mark.timer.start();
        return mark;
    }

    // Judges and lists what came of an item, in place of the item `replacing` when that is an
    // index; true when the item did nothing at all (no request, message, document or file).
    bool record(const Mark &mark, const QString &opener, const QString &text, const QString &name,
                int replacing = -1) {
        m_watchdog.end();
        Outcome outcome;
        outcome.requests = m_server.since(mark.requests);
        outcome.messages =
            m_dialogs.messages.mid(mark.messages) + g_libraryMessages.mid(mark.library);
        outcome.documents = m_documents.changedSince(mark.documents);
        QString content; // what the item showed, to find items that all show the same
        outcome.grids = m_grids.refilledSince(mark.grids, content);
        for (const QUrl &url : m_opener.launched.mid(mark.files)) {
            const QString path = url.toLocalFile();
            // An export of several documents opens the folder it wrote them to.
            if (QFileInfo(path).isDir()) {
                const QStringList documents = QDir(path).entryList(QDir::Files);
                outcome.files << QStringLiteral("%1/ (%2 files)")
                                     .arg(QFileInfo(path).fileName())
                                     .arg(documents.size());
                outcome.fileTexts << documents.join(QLatin1Char(' '));
                continue;
            }
            outcome.files << QStringLiteral("%1 (%2 bytes)")
                                 .arg(QFileInfo(path).fileName())
                                 .arg(QFileInfo(path).size());
            outcome.fileTexts << (path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)
                                      ? arena::test::pdfText(path)
                                      : QString());
        }
        outcome.notes = m_watchdog.closed.mid(mark.closed);
        if (NewMainForm->CurrentPageLayout != m_page)
            outcome.notes << QStringLiteral("opened another page");

        Item item;
        item.page = m_pageName;
        item.opener = opener;
        item.text = text;
        item.name = name;
        item.judgement = judge(outcome);
        for (const DocumentSummary &d : outcome.documents)
            content += d.tables > 0 ? d.rowsText : d.text;
        for (const QString &text : outcome.fileTexts)
            content += text;
        item.content = content.trimmed();
        item.chosen = chosenText();
        item.recordNamed = namesChosenRecord(outcome);
        item.seconds = double(mark.timer.elapsed()) / 1000.0;
        QStringList seen;
        for (const DocumentSummary &d : outcome.documents)
            seen << QStringLiteral("%1: %2 tables, %3 rows: %4")
                        .arg(d.library)
                        .arg(d.tables)
                        .arg(d.bodyRows)
                        .arg(oneLine(d.text).left(160));
        for (const QString &m : outcome.messages)
            seen << QStringLiteral("message: ") + oneLine(m);
        for (int i = 0; i < outcome.files.size(); ++i)
            seen << QStringLiteral("file: ") + outcome.files[i] + QLatin1Char(' ') +
                        oneLine(outcome.fileTexts.value(i)).left(120);
        for (const QString &g : outcome.grids)
            seen << QStringLiteral("grid ") + g;
        seen << outcome.notes;
        item.requests = requestLine(outcome.requests);
        item.details =
            seen.join(QStringLiteral(" | ")) + QLatin1Char('\n') + requestDetails(outcome.requests);
        const bool silent = outcome.requests.isEmpty() && outcome.messages.isEmpty() &&
                            outcome.documents.isEmpty() && outcome.files.isEmpty() &&
                            outcome.grids.isEmpty();
        if (replacing >= 0 && replacing < items.size()) {
            items[replacing] = item;
            return silent;
        }
        items << item;
        log << QStringLiteral("@%1").arg(items.size() - 1);
        return silent;
    }

    // "APP_Open_Sql 0/12; Interface_X[title] -1" for the list, every request in full for the file.
    static QString requestLine(const QList<WalkRequest> &requests) {
        QStringList line;
        for (const WalkRequest &r : requests)
            line << QStringLiteral("%1%2 %3%4")
                        .arg(r.function, r.functitle.isEmpty()
                                             ? QString()
                                             : QStringLiteral("[%1]").arg(r.functitle))
                        .arg(r.ret)
                        .arg(r.rows >= 0 ? QStringLiteral("/%1").arg(r.rows) : QString());
        return line.join(QStringLiteral("; "));
    }
    static QString requestDetails(const QList<WalkRequest> &requests) {
        QStringList details;
        for (const WalkRequest &r : requests)
            details << QStringLiteral("  %1 [%2/%3] Ret %4 rows %5 %6\n    %7")
                           .arg(r.function, r.functitle, r.functype)
                           .arg(r.ret)
                           .arg(r.rows)
                           .arg(r.msg, r.sql.isEmpty() ? r.values : r.sql);
        return details.join(QLatin1Char('\n'));
    }

    WalkServer &m_server;
    WalkDialogs &m_dialogs;
    arena::test::RecordingOpener &m_opener;
    Watchdog &m_watchdog;
    MenuSpy m_spy;
    DocumentWatch m_documents;
    GridWatch m_grids;
    QPointer<QWidget> m_page;
    QWidget *m_pressed = nullptr;
    QString m_pageName;
    QSet<QAbstractItemView *> m_chosen;
    QHash<QAbstractItemView *, QString> m_rowTexts; // the forms live for the whole login
    QSet<QObject *> m_fired;
    QSet<QString> m_done;
    QHash<QString, int> m_silent; // items that did nothing yet, by key: where they are listed
};

// A canned answer shows the same rows whatever the item asks for: each item with data that shows
// exactly what an earlier item of another name showed names that item.
void markSameContent(QList<Item> &items) {
    QHash<QString, int> first;
    for (int i = 0; i < items.size(); ++i) {
        Item &item = items[i];
        if (item.content.isEmpty() || item.judgement.verdict != Verdict::Data)
            continue;
        const auto seen = first.constFind(item.content);
        if (seen == first.cend())
            first.insert(item.content, i);
        else if (items[*seen].text != item.text)
            item.sameAs = items[*seen].page + QStringLiteral(" / ") + items[*seen].text;
    }
}

// ---- The run: one server for the process, a login per test.

class ReportWalk : public ::testing::TestWithParam<std::string> {
protected:
    static void SetUpTestSuite() {
        s_files = new QTemporaryDir;
        s_server = new WalkServer;
        QString error;
        const QString settings = QStringLiteral(ARENA_SOURCE_DIR "/tools/devserver/deployment.ini");
        // Another fixture folder shows what a change of the demo's data would bring.
        const QString fixtures = qEnvironmentVariableIsSet("ARENA_WALK_FIXTURES")
                                     ? qEnvironmentVariable("ARENA_WALK_FIXTURES")
                                     : QStringLiteral(ARENA_SOURCE_DIR "/tools/devserver/fixtures");
        if (!s_server->start(settings, fixtures, &error)) {
            s_startError = error;
            return;
        }
        // The program and both libraries read the platform port from the deployment settings;
        // the libraries once, at their first use.
        QFile source(settings), copy(s_files->filePath(QStringLiteral("deployment.ini")));
        if (!source.open(QIODevice::ReadOnly) || !copy.open(QIODevice::WriteOnly)) {
            s_startError = QStringLiteral("cannot write the walk's deployment settings");
            return;
        }
        copy.write(QString::fromUtf8(source.readAll())
                       .replace(QRegularExpression(QStringLiteral("(?m)^PlatformPort=.*$")),
                                QStringLiteral("PlatformPort=%1").arg(s_server->port()))
                       .toUtf8());
        copy.close();
        qputenv("ARENADESK_DEPLOYMENT", copy.fileName().toUtf8());
        DeploymentSettings::clearOverridesForTests();
        DeploymentSettings::reloadForTests(copy.fileName());
        QLoggingCategory::setFilterRules(QStringLiteral("arena.report.exports.info=true"));
        g_previousHandler = qInstallMessageHandler(libraryLog);
    }
    static void TearDownTestSuite() {
        qInstallMessageHandler(g_previousHandler);
        delete s_server;
        delete s_files;
        DeploymentSettings::clearOverridesForTests();
        DeploymentSettings::reloadForTests(DeploymentSettings::defaultPath());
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
    const QSize laptop(1366, 768);
    NewMainForm->SetScreenSize(laptop);
    NewMainForm->resize(TNewMainForm::WindowSizeFor(laptop));
    LoginForm->show();
    LoginForm->edtuser->setEditText(user);
    LoginForm->edtpwd->setText(QStringLiteral("Arena2026"));
    LoginForm->btnLoginClick();
    ASSERT_TRUE(NewMainForm->isVisible()) << dialogs.messages.join('|').toStdString();

    LoginWalk walk(*s_server, dialogs, opener, watchdog);
    walk.walkPage(NewMainForm->btnHome, QStringLiteral("btnHome 首页"));
    for (TFunctionGroup *group : NewMainForm->plFuncButtons->findChildren<TFunctionGroup *>())
        for (QPushButton *button : group->Grid->findChildren<QPushButton *>()) {
            if (button->isHidden() || !button->isEnabled())
                continue;
            button->click();
            settle();
            walk.walkPage(button,
                          button->objectName() + QLatin1Char(' ') + oneLine(button->text()));
        }
    NewMainForm->btnPersonal->click();
    walk.walkPage(NewMainForm->btnPersonal, QStringLiteral("btnPersonal 个人中心"));
    DestroyApplicationForms();

    markSameContent(walk.items);
    write(user, walk.items, walk.log);
    QMap<QString, int> counts;
    for (const Item &item : walk.items)
        ++counts[verdictName(item.judgement.verdict)];
    QStringList summary;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        summary << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    std::printf("report walk %s: %lld items: %s\n", qPrintable(user),
                static_cast<long long>(walk.items.size()), qPrintable(summary.join(", ")));

    const QList<Verdict> allowed =
        verdictsNamed(qEnvironmentVariableIsSet("ARENA_WALK_ALLOWED")
                          ? qEnvironmentVariable("ARENA_WALK_ALLOWED")
                          : QStringLiteral("data,choice,refused,failure,nothing"));
    for (const Item &item : walk.items)
        EXPECT_TRUE(allowed.contains(item.judgement.verdict))
            << item.page.toStdString() << " / " << item.text.toStdString() << ": "
            << verdictName(item.judgement.verdict).toStdString() << ": "
            << item.judgement.cause.toStdString();
}

// The nine demo logins of the README (tests/pages/CMakeLists.txt); --gtest_filter='*/13800138031'
// walks one.
std::vector<std::string> demoLogins() {
    std::vector<std::string> logins;
    for (const QString &login : QStringLiteral(ARENA_WALK_LOGINS).split(QLatin1Char(',')))
        logins.push_back(login.toStdString());
    return logins;
}

INSTANTIATE_TEST_SUITE_P(DemoUsers, ReportWalk, ::testing::ValuesIn(demoLogins()),
                         [](const auto &info) { return info.param; });

} // namespace
