#include "FormEvents.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

namespace views {

namespace {

// Lives as the watched widget's child, so it goes with the widget.
class FocusOutFilter : public QObject {
public:
    FocusOutFilter(QWidget *widget, std::function<void()> handler)
        : QObject(widget), m_handler(std::move(handler)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::FocusOut)
            m_handler();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_handler;
};

} // namespace

QMetaObject::Connection onUserClick(QAbstractButton *button, QObject *context,
                                    std::function<void()> handler) {
    return QObject::connect(button, &QAbstractButton::clicked, context,
                            [handler = std::move(handler)] { handler(); });
}

QMetaObject::Connection onUserPick(QComboBox *combo, QObject *context,
                                   std::function<void(int)> handler) {
    return QObject::connect(combo, &QComboBox::activated, context, std::move(handler));
}

QMetaObject::Connection onUserEdit(QLineEdit *edit, QObject *context,
                                   std::function<void(const QString &)> handler) {
    return QObject::connect(edit, &QLineEdit::textEdited, context, std::move(handler));
}

QMetaObject::Connection onEditDone(QLineEdit *edit, QObject *context,
                                   std::function<void()> handler) {
    return QObject::connect(edit, &QLineEdit::editingFinished, context, std::move(handler));
}

void onFocusOut(QWidget *widget, std::function<void()> handler) {
    widget->installEventFilter(new FocusOutFilter(widget, std::move(handler)));
}

} // namespace views
