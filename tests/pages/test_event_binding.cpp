#include "EventBinding.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

void mouse(QWidget *target, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, button,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Counts the presses that reach the label itself.
class CountingLabel : public QLabel {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *event) override {
        ++presses;
        QLabel::mousePressEvent(event);
    }
};

} // namespace

TEST(EventBinding, ClicksAndDoubleClicksRunTheirHandlersAndStillReachTheWidget) {
    CountingLabel label;
    label.resize(100, 20);
    int clicks = 0, doubles = 0, releases = 0;
    bind::onClick(&label, [&] { ++clicks; });
    bind::onDoubleClick(&label, [&] { ++doubles; });
    bind::onEvent(&label, QEvent::MouseButtonRelease, [&] { ++releases; });

    mouse(&label, QEvent::MouseButtonPress, {5, 5});
    mouse(&label, QEvent::MouseButtonRelease, {5, 5});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(label.presses, 1) << "the binding does not swallow the event";
    // Released outside, or with the other button: no click, but the plain binding sees both.
    mouse(&label, QEvent::MouseButtonRelease, {150, 5});
    mouse(&label, QEvent::MouseButtonRelease, {5, 5}, Qt::RightButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(releases, 3);
    mouse(&label, QEvent::MouseButtonDblClick, {5, 5});
    EXPECT_EQ(doubles, 1);
}

TEST(EventBinding, FocusChangesReachTheirHandlers) {
    QWidget window;
    auto *first = new QLineEdit(&window);
    auto *second = new QLineEdit(&window);
    QStringList seen;
    bind::onFocusIn(first, [&] { seen << "in"; });
    bind::onFocusOut(first, [&] { seen << "out"; });
    QFocusEvent in(QEvent::FocusIn), out(QEvent::FocusOut);
    QApplication::sendEvent(first, &in);
    QApplication::sendEvent(second, &in);
    QApplication::sendEvent(first, &out);
    EXPECT_EQ(seen, QStringList({"in", "out"}));
}
