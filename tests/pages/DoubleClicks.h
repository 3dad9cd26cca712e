#pragma once
// A double click on a button as the window system delivers it (a press and a release, then a
// second press at the same place soon after, and its release), and what the button sent during
// each of its two clicks. A button whose click is one action sends nothing on the second press,
// and a click sends its requests once.

#include <QString>
#include <QStringList>

#include <functional>

class QAbstractButton;

namespace arena::test {

struct DoubleClickSent {
    QStringList first;      // the requests of the first click, a line each
    QStringList second;     // those of the second press and its release
    bool secondSent = true; // false: the first click took the button away, no second press
};

// Whether a press at the button's middle reaches it: its window is shown and no other control
// lies over that point.
bool reachable(const QAbstractButton *button);

// Double-clicks the button in its middle. `sent` lists every request so far, a line each;
// `settle` lets what a click started run to its end.
DoubleClickSent doubleClick(QAbstractButton *button, const std::function<QStringList()> &sent,
                            const std::function<void()> &settle);

// Why the double click ran the button's action more than once, "" where it ran it once: its
// second press sent requests, or its first click sent the same requests twice over (a button
// wired twice).
QString actionRunTwice(const DoubleClickSent &sent);

} // namespace arena::test
