#include "EventBinding.h"

#include <QMouseEvent>
#include <QObject>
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

// One filter per target, a child of it, holding all of the target's bindings.
class Bindings final : public QObject {
public:
    explicit Bindings(QObject *target) : QObject(target) { target->installEventFilter(this); }

    static Bindings &of(QObject *target) {
        for (QObject *child : target->children())
            if (auto *bindings = dynamic_cast<Bindings *>(child))
                return *bindings;
        return *new Bindings(target);
    }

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

} // namespace

void onEvent(QObject *target, QEvent::Type type, std::function<void(QEvent *)> handler) {
    Bindings::of(target).add(type, std::move(handler));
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
