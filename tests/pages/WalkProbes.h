#pragma once
// The report walk's probes of what an item brought about: the program's dialogs, answered and
// recorded; the report libraries' messages; the documents of their report windows; the page's
// grids; the menu a click shows; and the bounds that keep an item from hanging the walk.

#include "ReportWalk.h"

#include "platform/Dialogs.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QTableView>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

namespace reportwalk {

// A text on one line: tabs and line breaks become blanks (the lists are tab-separated).
QString oneLine(QString text);
// An object's name, or its class where it has none.
QString shownName(const QObject *object);
// The file name of the library whose code made the object: "libDocsmith.so", "libPaperline.so".
QString libraryOf(const QObject *object);
// Lets the events of the last step run: `ms` milliseconds at the least.
void settle(int ms = 30);

// The report libraries run without a screen and log their message boxes; these catch them.
void installLibraryLog();
void removeLibraryLog();
const QStringList &libraryMessages();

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

// ---- The report windows of both libraries and the changes of their documents.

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
            // A hidden grid is watched too: a list query may be what shows it.
            QAbstractItemModel *model = grid->model();
            if (!model)
                continue;
            m_views.insert(model, grid);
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
                    m_views.remove(model);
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
            const QPointer<QTableView> view = m_views.value(model);
            if (!m_changes.contains(model) || m_changes.value(model) == it.value() ||
                model->rowCount() == 0 || !view || !view->isVisible())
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
    QHash<QAbstractItemModel *, QPointer<QTableView>> m_views;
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

} // namespace reportwalk
