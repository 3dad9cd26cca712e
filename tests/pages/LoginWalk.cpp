#include "LoginWalk.h"

#include "PageChoices.h"
#include "WalkProbes.h"
#include "WalkServer.h"

#include "Frmmainnew.h"
#include "PdfText.h"
#include "RecordingOpener.h"
#include "Uform_athlete.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

namespace reportwalk {

using arena::test::WalkRequest;
using arena::test::WalkServer;

class LoginWalk::Impl {
public:
    Impl(WalkServer &server, WalkDialogs &dialogs, arena::test::RecordingOpener &opener,
         Watchdog &watchdog)
        : m_server(server), m_dialogs(dialogs), m_opener(opener), m_watchdog(watchdog) {}

    QList<Item> items;
    QStringList log; // page preparations and items, in order: the requests file

    void walkPage(QWidget *pressed, const QString &pageName) {
        m_pressed = pressed;
        m_page = NewMainForm->CurrentPageLayout;
        m_pageName = pageName;
        m_lastRows = false;
        m_filters.clear();
        m_menuButtons.clear();
        m_again.clear();
        m_done.clear();
        m_silent.clear();
        m_fired.clear();
        m_chosen.clear();
        if (!m_page)
            return;
        const int first = int(items.size());
        prepare(m_page);
        fireOpeners(m_page);
        walkTabs();
        walkLastRows(first);
    }

private:
    // The pass of the last rows: every list, tree and grid gets its last row, and the items that
    // printed the first row's record, or showed no data for it, run again. A record past the first
    // of a list then shows whether it has its papers too.
    void walkLastRows(int first) {
        for (int i = first; i < items.size(); ++i)
            if (items[i].recordNamed || items[i].judgement.verdict != Verdict::Data)
                m_again.insert(items[i].name + QLatin1Char('/') + items[i].text);
        if (m_again.isEmpty() || !m_page)
            return;
        m_lastRows = true;
        m_done.clear();
        m_silent.clear();
        m_fired.clear();
        m_chosen.clear();
        journal(QStringLiteral("the last rows"));
        chooseRows(m_page);
        fireOpeners(m_page);
        walkTabs();
    }

    void walkTabs() {
        if (!m_page)
            return;
        walkOtherTabs(m_page, [this](QTabWidget *tabs, int i) {
            chooseRows(tabs->widget(i));
            fireOpeners(tabs->widget(i));
        });
    }

    // ---- Preparing a page as a user would before printing.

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
                chooseRow(view);
                chose = true;
            }
            if (!chose)
                return;
        }
    }

    // The first row of a list, or its last in the pass of the last rows.
    void chooseRow(QAbstractItemView *view) {
        const int rows = view->model()->rowCount(view->rootIndex());
        m_rowTexts[view] = reportwalk::chooseRow(view, m_lastRows ? rows - 1 : 0);
    }

    QString chosenText() const {
        QStringList parts;
        for (auto it = m_rowTexts.cbegin(); it != m_rowTexts.cend(); ++it)
            if (it.key() && it.key()->isVisible())
                parts << shownName(it.key()) + QLatin1Char('=') + oneLine(it.value()).left(40);
        parts.sort();
        return (parts + m_filters).join(QStringLiteral("; "));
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
        const QString text = oneLine(button->text());
        if (m_lastRows && !m_menuButtons.contains(button) &&
            !m_again.contains(shownName(button) + QLatin1Char('/') + text))
            return;
        const Mark mark = begin(shownName(button) + QLatin1Char(' ') + text);
        QMenu *menu = clickForMenu([button] { button->click(); });
        if (menu) {
            m_menuButtons.insert(button);
            runMenu(menu, shownName(button));
        } else {
            record(mark, shownName(button), itemText(text), shownName(button));
            makeChoice(
                int(items.size()) - 1, [button] { button->click(); }, shownName(button), text,
                shownName(button));
        }
    }

    // The name an item is listed by: in the pass of the last rows it says so.
    QString itemText(const QString &text) const {
        return m_lastRows ? text + QStringLiteral("（末行）") : text;
    }

    // An item that asks for a choice gets it: each filter of the page still empty (unit, sport)
    // takes its choices in turn, one filter at a time, and the item runs again in its place in
    // the list until one brings data. The filter is emptied again after its tries: the next item
    // finds the page as the walk prepared it.
    void makeChoice(int index, const std::function<void()> &trigger, const QString &opener,
                    const QString &text, const QString &name) {
        if (index < 0 || index >= items.size() ||
            items[index].judgement.verdict != Verdict::Choice || !m_page)
            return;
        for (QComboBox *box : emptyBoxes(m_page, true)) {
            for (int choice = 0; choice < box->count() && choice < kChoicesTried; ++choice) {
                if (box->itemText(choice).trimmed().isEmpty())
                    continue;
                choose(box, choice);
                m_filters << box->objectName() + QLatin1Char('=') + oneLine(box->currentText());
                const Mark mark = begin(name + QLatin1Char(' ') + text);
                trigger();
                settle(60);
                record(mark, opener, itemText(text), name, index);
                restorePage();
                m_filters.removeLast();
                if (items[index].judgement.verdict == Verdict::Data)
                    break;
            }
            box->setCurrentIndex(-1);
            box->setEditText(QString());
            settle();
            if (items[index].judgement.verdict == Verdict::Data)
                return;
        }
        // Still a choice with filters to choose from: none of them brought data, which the
        // lists must show as a failure rather than as a choice the user has left to make.
        const QList<QComboBox *> left = emptyBoxes(m_page, true);
        if (items[index].judgement.verdict == Verdict::Choice && !left.isEmpty())
            items[index].judgement = {
                Verdict::Failure, QStringLiteral("no choice of %1 brings data: %2")
                                      .arg(shownName(left.first()), items[index].judgement.cause)};
    }
    static constexpr int kChoicesTried = 12;

    // The tree's first branch level by level, or its last in the pass of the last rows: its
    // menu's items differ by level.
    void fireContextMenu(QWidget *owner) {
        m_fired.insert(owner);
        auto *tree = qobject_cast<QTreeWidget *>(owner);
        QTreeWidgetItem *node =
            tree && tree->topLevelItemCount() > 0
                ? tree->topLevelItem(m_lastRows ? tree->topLevelItemCount() - 1 : 0)
                : nullptr;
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
            node = node->child(m_lastRows ? node->childCount() - 1 : 0);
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
            const QString text = oneLine(action->text());
            if (m_lastRows && !m_again.contains(action->objectName() + QLatin1Char('/') + text))
                continue;
            const Mark mark = begin(action->objectName() + QLatin1Char(' ') + action->text());
            action->trigger();
            settle(60);
            // An item that did nothing at all may concern another level of the tree: it is
            // tried again there, and the later try stands in its place.
            const int earlier = int(m_silent.value(key, -1));
            if (record(mark, opener, itemText(text), action->objectName(), earlier)) {
                m_silent.insert(key, earlier >= 0 ? earlier : int(items.size()) - 1);
            } else {
                m_done.insert(key);
                const QPointer<QAction> item(action);
                makeChoice(
                    earlier >= 0 ? earlier : int(items.size()) - 1,
                    [item] {
                        if (item)
                            item->trigger();
                    },
                    opener, text, action->objectName());
            }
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
        mark.library = int(libraryMessages().size());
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
            m_dialogs.messages.mid(mark.messages) + libraryMessages().mid(mark.library);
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
    bool m_lastRows = false;       // the pass of the last rows
    QSet<QString> m_again;         // the items it runs again: "name/text"
    QStringList m_filters;         // the filter chosen for the item that asked for a choice
    QSet<QObject *> m_menuButtons; // the page's buttons that open a menu
    QString m_pageName;
    QSet<QAbstractItemView *> m_chosen;
    QHash<QAbstractItemView *, QString> m_rowTexts; // the forms live for the whole login
    QSet<QObject *> m_fired;
    QSet<QString> m_done;
    QHash<QString, int> m_silent; // items that did nothing yet, by key: where they are listed
};

LoginWalk::LoginWalk(WalkServer &server, WalkDialogs &dialogs, arena::test::RecordingOpener &opener,
                     Watchdog &watchdog)
    : d(std::make_unique<Impl>(server, dialogs, opener, watchdog)) {}

LoginWalk::~LoginWalk() = default;

void LoginWalk::walkPage(QWidget *pressed, const QString &pageName) {
    d->walkPage(pressed, pageName);
}

QList<Item> &LoginWalk::items() {
    return d->items;
}

const QStringList &LoginWalk::log() const {
    return d->log;
}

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

} // namespace reportwalk
