#include "EventBinding.h"

#include <gtest/gtest.h>

#define QTEST_QPA_MOUSE_HANDLING
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTest>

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

namespace {

// Presses and releases that go through the window system, as a user's would: the open list
// grabs the mouse and the application makes its own double clicks.
void press(QWidget *w, QPoint at) {
    QTest::mousePress(w, Qt::LeftButton, {}, at);
}
void release(QWidget *w, QPoint at) {
    QTest::mouseRelease(w, Qt::LeftButton, {}, at);
}

// QTest moves its clock past the double-click interval after every release; the next press
// (one tick on) comes `afterMs` after the press made at `firstAt` instead.
void nextPressComes(int firstAt, int afterMs) {
    QTest::lastMouseTimestamp = firstAt + afterMs - 1;
}

QPoint rowCentre(QComboBox &box, int row) {
    return box.view()->visualRect(box.model()->index(row, 0)).center();
}

} // namespace

TEST(EventBinding, DoubleClickOnAComboBoxArrivesThoughTheFirstPressOpensItsList) {
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    struct Case {
        const char *name;
        bool editable;
        int secondPressAfterMs;
        bool sameSpot; // the second press where the first was (the application's double click)
        bool handled;  // the handler ran, the list closed and the choice stayed
    } const cases[] = {
        {"quick second press on a fixed box", false, interval / 3, false, true},
        {"quick second press on the same spot", false, interval / 3, true, true},
        {"second press just inside the interval", false, interval - 10, false, true},
        {"slow second press picks from the list", false, interval + 100, false, false},
        {"editable box picks from the list", true, interval / 3, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.resize(300, 200);
        auto *box = new QComboBox(&window);
        box->setGeometry(10, 10, 200, 26);
        box->addItems({"", "2019", "2020", "2021", "2022"});
        box->setEditable(c.editable);
        box->setCurrentIndex(1);
        int doubles = 0, seconds = 0; // every handler bound to the box runs
        bind::onDoubleClick(box, [&] { ++doubles; });
        bind::onDoubleClick(box, [&] { ++seconds; });
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

        // The first press opens the list: on the arrow of an editable box, anywhere on a fixed one.
        const QPoint opener(box->width() - 8, box->height() / 2);
        press(box, opener);
        const int firstAt = QTest::lastMouseTimestamp;
        release(box, opener);
        ASSERT_TRUE(box->view()->isVisible());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box->view()->window()));

        nextPressComes(firstAt, c.secondPressAfterMs);
        QWidget *list = box->view()->viewport();
        const QPoint at =
            c.sameSpot ? list->mapFromGlobal(box->mapToGlobal(opener)) : rowCentre(*box, 3);
        ASSERT_TRUE(list->rect().contains(at));
        press(list, at);
        EXPECT_EQ(box->view()->isVisible(), !c.handled);
        release(list, at);
        EXPECT_EQ(doubles, c.handled ? 1 : 0);
        EXPECT_EQ(seconds, doubles);
        EXPECT_FALSE(box->view()->isVisible());
        EXPECT_EQ(box->currentIndex(), c.handled ? 1 : 3);
    }
}
