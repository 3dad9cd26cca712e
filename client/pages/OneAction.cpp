#include "OneAction.h"

#include <QAbstractButton>
#include <QEvent>

#include <memory>

namespace kit {

namespace {

const char *const kOneAction = "arenaOneAction";

// A double click reaches a widget as a press, a release, a double-click event in place of the
// second press, and a release. Eating the double-click event leaves the button not pressed, so
// that the last release clicks nothing.
class DoubleClickIsOne final : public QObject {
public:
    explicit DoubleClickIsOne(QAbstractButton *button) : QObject(button) {
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        return event->type() == QEvent::MouseButtonDblClick;
    }
};

} // namespace

QMetaObject::Connection onAction(QAbstractButton *button, QObject *context,
                                 std::function<void()> handler) {
    if (!isOneAction(button)) {
        new DoubleClickIsOne(button);
        button->setProperty(kOneAction, true);
    }
    auto running = std::make_shared<bool>(false);
    return QObject::connect(button, &QAbstractButton::clicked, context,
                            [running, handler = std::move(handler)] {
                                if (*running)
                                    return;
                                *running = true;
                                struct Done {
                                    bool &flag;
                                    ~Done() { flag = false; }
                                } done{*running};
                                handler();
                            });
}

bool isOneAction(const QAbstractButton *button) {
    return button && button->property(kOneAction).toBool();
}

} // namespace kit
