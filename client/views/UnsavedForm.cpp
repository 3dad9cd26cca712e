#include "UnsavedForm.h"

#include "NullableDateEdit.h"
#include "platform/Dialogs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPersistentModelIndex>
#include <QPlainTextEdit>

namespace views {

namespace {

// Watches the clicks on a view's rows. The question comes when the button is let go, as the
// view would send its click then: a question shown while the button is still down would take
// the release, and a Yes would leave a click that never comes. On No the release is taken and
// the rows chosen before the press are chosen again; the second press of a double-click, which
// comes as a double-click event, goes with it. A row's context menu, which acts on the row
// pressed, asks likewise.
class FormGuard : public QObject {
public:
    FormGuard(QAbstractItemView *view, std::function<UnsavedInput()> unsaved,
              std::function<void()> dropped)
        : QObject(view), m_view(view), m_unsaved(std::move(unsaved)),
          m_dropped(std::move(dropped)) {
        view->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return pressed(static_cast<QMouseEvent *>(event));
        case QEvent::MouseButtonRelease: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() != Qt::LeftButton)
                return false;
            if (std::exchange(m_eatRelease, false))
                return true;
            const QModelIndex row = m_view->indexAt(mouse->position().toPoint());
            return row.isValid() && row == m_pressed && refused();
        }
        case QEvent::ContextMenu: {
            const auto *menu = static_cast<QContextMenuEvent *>(event);
            const Qt::ContextMenuPolicy policy = m_view->contextMenuPolicy();
            const bool hasMenu =
                policy == Qt::CustomContextMenu || policy == Qt::ActionsContextMenu;
            return hasMenu && m_view->indexAt(menu->pos()).isValid() && refused();
        }
        default:
            return false;
        }
    }

private:
    bool pressed(const QMouseEvent *press) {
        if (press->button() != Qt::LeftButton && press->button() != Qt::RightButton)
            return false;
        const bool second = press->type() == QEvent::MouseButtonDblClick;
        if (second && m_refused.isValid() &&
            m_refused.elapsed() <= QApplication::doubleClickInterval())
            return m_eatRelease = true;
        m_eatRelease = false;
        const QModelIndex row = m_view->indexAt(press->position().toPoint());
        // The second press on the row of the first makes no click of its own, only a double
        // click; on another row the view takes it for a first press.
        if (second && row == m_pressed) {
            m_pressed = QPersistentModelIndex();
            return false;
        }
        m_pressed = row;
        if (const QItemSelectionModel *selection = m_view->selectionModel()) {
            m_current = selection->currentIndex();
            m_selection = selection->selection();
        }
        return false;
    }

    // Asks; true when the user keeps his input, and the rows chosen before are chosen again.
    bool refused() {
        const UnsavedInput input = m_unsaved();
        if (mayDropUnsaved(input)) {
            if (input != UnsavedInput::None && m_dropped)
                m_dropped();
            return false;
        }
        m_refused.start();
        if (QItemSelectionModel *selection = m_view->selectionModel()) {
            selection->select(m_selection, QItemSelectionModel::ClearAndSelect);
            selection->setCurrentIndex(m_current, QItemSelectionModel::NoUpdate);
        }
        return true;
    }

    QAbstractItemView *m_view;
    std::function<UnsavedInput()> m_unsaved;
    std::function<void()> m_dropped;
    QPersistentModelIndex m_pressed, m_current;
    QItemSelection m_selection;
    QElapsedTimer m_refused;
    bool m_eatRelease = false;
};

} // namespace

bool mayDropUnsaved(UnsavedInput input) {
    if (input == UnsavedInput::None)
        return true;
    const QString what =
        input == UnsavedInput::NewRecord ? QStringLiteral("新录入") : QStringLiteral("修改");
    return platform::Dialogs::instance().confirmYesNo(
               QStringLiteral("尚有") + what +
               QStringLiteral("的资料未保存！\r\r继续操作将丢失这些资料！请谨慎操作！\r\r"
                              "是否继续？")) == platform::Dialogs::Yes;
}

void askBeforeReplacingForm(QAbstractItemView *view, std::function<UnsavedInput()> unsaved,
                            std::function<void()> dropped) {
    new FormGuard(view, std::move(unsaved), std::move(dropped));
}

bool holdsInput(const QList<QWidget *> &inputs) {
    for (const QWidget *input : inputs) {
        if (const auto *date = qobject_cast<const TNullableDateEdit *>(input)) {
            if (!date->Text().isEmpty() || !date->edit()->text().isEmpty())
                return true;
        } else if (const auto *edit = qobject_cast<const QLineEdit *>(input)) {
            if (!edit->text().isEmpty())
                return true;
        } else if (const auto *box = qobject_cast<const QComboBox *>(input)) {
            if (box->currentIndex() >= 0 || !box->currentText().isEmpty())
                return true;
        } else if (const auto *memo = qobject_cast<const QPlainTextEdit *>(input)) {
            if (!memo->toPlainText().isEmpty())
                return true;
        } else if (const auto *tick = qobject_cast<const QCheckBox *>(input)) {
            if (tick->isChecked())
                return true;
        }
    }
    return false;
}

} // namespace views
