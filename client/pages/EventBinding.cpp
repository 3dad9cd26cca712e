#include "EventBinding.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QObject>
#include <QStyleHints>
#include <QWidget>

#include <vector>

namespace bind {

namespace {

const char *const kClosing = "arenaFormClosing";

bool insideClosingForm(const QObject *object) {
    for (; object; object = object->parent())
        if (object->property(kClosing).toBool())
            return true;
    return false;
}

// The target's one filter of kind T, a child of it, made on first use.
template <class T, class Target> T &filterOf(Target *target) {
    for (QObject *child : target->children())
        if (auto *filter = dynamic_cast<T *>(child))
            return *filter;
    return *new T(target);
}

// One filter per target holding all of the target's bindings.
class Bindings final : public QObject {
public:
    explicit Bindings(QObject *target) : QObject(target) { target->installEventFilter(this); }

    void add(QEvent::Type type, std::function<void(QEvent *)> handler) {
        m_handlers.push_back({type, std::move(handler)});
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (insideClosingForm(watched))
            return false;
        // A handler may add bindings while it runs: walk by index over a stable count.
        const size_t count = m_handlers.size();
        for (size_t i = 0; i < count; ++i)
            if (m_handlers[i].first == event->type())
                m_handlers[i].second(event);
        return false;
    }

private:
    std::vector<std::pair<QEvent::Type, std::function<void(QEvent *)>>> m_handlers;
};

bool leftButton(QEvent *event) {
    return static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
}

// A non-editable combo box opens its list on the first press of a double click, so the second
// press lands on the list and the box never sees a double click. A second left press on the
// list within the double-click interval after the press that opened it closes the list, keeps
// the choice and runs every double-click handler bound to the box; a slower press picks from the
// list as usual.
class ListDoubleClick final : public QObject {
public:
    explicit ListDoubleClick(QComboBox *box)
        : QObject(box), m_box(box), m_list(box->view()->viewport()) {
        m_box->installEventFilter(this);
        m_list->installEventFilter(this);
    }

    void add(std::function<void()> handler) { m_handlers.push_back(std::move(handler)); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick)
            return false;
        if (!leftButton(event) || m_box->isEditable())
            return false;
        const quint64 at = static_cast<QMouseEvent *>(event)->timestamp();
        if (watched == m_box && !m_box->view()->isVisible()) {
            m_openedAt = at;
            m_armed = true;
            return false;
        }
        const auto interval = quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        if (watched != m_list || !m_armed || !m_box->view()->isVisible() || at < m_openedAt ||
            at - m_openedAt > interval)
            return false;
        m_armed = false;
        m_box->hidePopup();
        if (!insideClosingForm(m_box)) {
            const size_t count = m_handlers.size();
            for (size_t i = 0; i < count; ++i)
                m_handlers[i]();
        }
        return true; // the press must not pick the row under it
    }

private:
    QComboBox *m_box;
    QWidget *m_list;
    std::vector<std::function<void()>> m_handlers;
    quint64 m_openedAt = 0;
    bool m_armed = false;
};

} // namespace

void onEvent(QObject *target, QEvent::Type type, std::function<void(QEvent *)> handler) {
    filterOf<Bindings>(target).add(type, std::move(handler));
}

void onEvent(QObject *target, QEvent::Type type, std::function<void()> handler) {
    onEvent(target, type, [handler = std::move(handler)](QEvent *) { handler(); });
}

void onClick(QObject *target, std::function<void()> handler) {
    onEvent(target, QEvent::MouseButtonRelease,
            [target, handler = std::move(handler)](QEvent *event) {
                auto *widget = qobject_cast<QWidget *>(target);
                const QPointF at = static_cast<QMouseEvent *>(event)->position();
                if (leftButton(event) && (!widget || widget->rect().contains(at.toPoint())))
                    handler();
            });
}

void onDoubleClick(QObject *target, std::function<void()> handler) {
    if (auto *box = qobject_cast<QComboBox *>(target))
        filterOf<ListDoubleClick>(box).add(handler);
    onEvent(target, QEvent::MouseButtonDblClick, [handler = std::move(handler)](QEvent *event) {
        if (leftButton(event))
            handler();
    });
}

void onFocusIn(QObject *target, std::function<void()> handler) {
    onEvent(target, QEvent::FocusIn, std::move(handler));
}

void onFocusOut(QObject *target, std::function<void()> handler) {
    onEvent(target, QEvent::FocusOut, std::move(handler));
}

void onEnter(QObject *target, std::function<void()> handler) {
    onEvent(target, QEvent::Enter, std::move(handler));
}

void onLeave(QObject *target, std::function<void()> handler) {
    onEvent(target, QEvent::Leave, std::move(handler));
}

void markClosing(QObject *form) {
    if (form)
        form->setProperty(kClosing, true);
}

} // namespace bind
