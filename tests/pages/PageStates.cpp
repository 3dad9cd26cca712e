#include "PageStates.h"

#include "PageChoices.h"
#include "ReportWalk.h"
#include "WalkProbes.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>

namespace layoutwalk {
namespace {

using namespace reportwalk;

class StateWalk {
public:
    StateWalk(QWidget *page, const std::function<void(const QString &)> &visit)
        : m_page(page), m_visit(visit) {}

    void run() {
        m_visit(QStringLiteral("打开"));
        // A game chosen fills its sports, a sport its schedule, and so on.
        for (int i = 0; i < 6 && m_page; ++i) {
            const QList<QComboBox *> boxes = emptyBoxes(m_page, false);
            if (boxes.isEmpty() || !chooseFirst(boxes.first()))
                break;
            m_visit(choiceName(boxes.first()));
        }
        chooseRows(m_page);
        query();
        chooseRows(m_page);
        walkTabs();
    }

private:
    static QString choiceName(const QComboBox *box) {
        return QStringLiteral("选择 %1=%2").arg(shownName(box), oneLine(box->currentText()));
    }

    // The query as the page opened, then with one more filter given its first choice at a
    // time, until it lists more than the page showed before (a tree of counts may stand beside
    // the list it fills).
    void query() {
        QList<QPointer<QPushButton>> queries;
        for (QPushButton *b : m_page->findChildren<QPushButton *>())
            if (shown(b) && isQueryButton(b->objectName()))
                queries << b;
        const int before = m_page ? rowsShown(m_page) : 0;
        for (int attempt = 0; attempt < 6 && !queries.isEmpty() && m_page; ++attempt) {
            if (attempt > 0) {
                const QList<QComboBox *> filters = emptyBoxes(m_page, true);
                if (filters.isEmpty() || !chooseFirst(filters.first()))
                    return;
                m_visit(choiceName(filters.first()));
            }
            for (const QPointer<QPushButton> &b : queries)
                if (b && shown(b)) {
                    b->click();
                    settle();
                    m_visit(QStringLiteral("查询 ") + shownName(b));
                }
            if (m_page && rowsShown(m_page) > before)
                return;
        }
    }

    // The first row of every list, tree and grid shown, one at a time: choosing one may fill
    // another.
    void chooseRows(QWidget *within) {
        for (int round = 0; round < 12 && within; ++round) {
            QAbstractItemView *next = nullptr;
            for (QAbstractItemView *view : within->findChildren<QAbstractItemView *>())
                if (view->isVisible() && !m_chosen.contains(view) && view->model() &&
                    !view->inherits("QComboBoxListView") &&
                    view->model()->rowCount(view->rootIndex()) > 0) {
                    next = view;
                    break;
                }
            if (!next)
                return;
            m_chosen.insert(next);
            const QString text = chooseRow(next, 0);
            m_visit(QStringLiteral("行 %1=%2").arg(shownName(next), oneLine(text).left(24)));
        }
    }

    void walkTabs() {
        if (!m_page)
            return;
        walkOtherTabs(m_page, [this](QTabWidget *tabs, int i) {
            m_visit(QStringLiteral("标签 ") + oneLine(tabs->tabText(i)));
            chooseRows(tabs->widget(i));
        });
    }

    QPointer<QWidget> m_page;
    const std::function<void(const QString &)> &m_visit;
    QSet<QAbstractItemView *> m_chosen;
};

} // namespace

void walkStates(QWidget *page, const std::function<void(const QString &state)> &visit) {
    if (page)
        StateWalk(page, visit).run();
}

} // namespace layoutwalk
