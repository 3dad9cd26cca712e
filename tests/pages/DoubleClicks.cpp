/*
 * Sends a button two clicks as window-system mouse events and sorts the requests they cause by
 * click. doubleClick() takes the length of the caller's request list before each click and keeps
 * what was added by the time settle() returns; actionRunTwice() then reads the two lists for
 * repeats. The events go to the window and not to the button, so a control lying on top gets them
 * as it would from a mouse.
 */
#include "DoubleClicks.h"

#include <QAbstractButton>
#include <QPointer>
#include <QTest>
#include <QWindow>

namespace arena::test {

namespace {

// Event times of the window system, in milliseconds: each double click a minute after the last,
// so that no press is taken as the second press of an earlier one.
int nextClickTime() {
    static int time = 10'000'000;
    time += 60'000;
    return time;
}

QPoint middleInWindow(const QAbstractButton *button) {
    return button->mapTo(button->window(), button->rect().center());
}

void press(QWindow *window, const QPoint &at, QEvent::Type type, int time) {
    // The state passed is the buttons held after the event: left for a press, none for a release.
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    qt_handleMouseEvent(window, at, window->mapToGlobal(at), held, Qt::LeftButton, type,
                        Qt::NoModifier, time);
}

} // namespace

bool reachable(const QAbstractButton *button) {
    if (!button || !button->isVisible() || !button->isEnabled())
        return false;
    const QWidget *top = button->window();
    if (!top->windowHandle() || !top->isVisible())
        return false;
    const QWidget *hit = top->childAt(middleInWindow(button));
    return hit == button || button->isAncestorOf(hit);
}

DoubleClickSent doubleClick(QAbstractButton *button, const std::function<QStringList()> &sent,
                            const std::function<void()> &settle) {
    DoubleClickSent out;
    // A click may destroy the button or its window, so both are held by QPointer and looked at
    // again before they are used further.
    QPointer<QAbstractButton> target(button);
    QPointer<QWindow> window(button->window()->windowHandle());
    const QPoint at = middleInWindow(button);
    const int time = nextClickTime();
    qsizetype before = sent().size();
    // With t the start time, the events come at t, t + 40, t + 120 and t + 160 ms.
    press(window, at, QEvent::MouseButtonPress, time);
    if (window)
        press(window, at, QEvent::MouseButtonRelease, time + 40);
    settle();
    QStringList now = sent();
    out.first = now.mid(before);
    before = now.size();
    // The second press comes where the first was, onto the same button.
    if (!window || !target || !reachable(target) || middleInWindow(target) != at) {
        out.secondSent = false;
        return out;
    }
    press(window, at, QEvent::MouseButtonPress, time + 120);
    if (window)
        press(window, at, QEvent::MouseButtonRelease, time + 160);
    settle();
    out.second = sent().mid(before);
    return out;
}

QString actionRunTwice(const DoubleClickSent &sent) {
    if (!sent.second.isEmpty())
        return QStringLiteral("its second press sent %1 more: %2")
            .arg(sent.second.size())
            .arg(sent.second.join(QStringLiteral(" | ")));
    // Halves are compared in order: A, B, A, B is reported as A, B sent twice, while A, B, A is
    // odd in number and passes.
    const qsizetype half = sent.first.size() / 2;
    if (half > 0 && sent.first.size() % 2 == 0 && sent.first.mid(0, half) == sent.first.mid(half))
        return QStringLiteral("its click sent its requests twice: %1")
            .arg(sent.first.mid(0, half).join(QStringLiteral(" | ")));
    return {};
}

} // namespace arena::test
