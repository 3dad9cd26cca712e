#pragma once
// The values a page's input boxes hold before any login has used them (the values a new run
// shows), so that a later login can be given them back: nothing one user typed, ticked or set
// shows to the next, and nothing of it is sent from a box the next user did not touch.

#include <QList>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <vector>

namespace pagekit {

class TFreshInputs {
public:
    // Notes what every input box below `roots` holds now; a second call changes nothing.
    void keep(const QList<QWidget *> &roots);
    bool kept() const { return m_kept; }
    // Every box noted gets its value back; a text box made after keep() is emptied. Quietly:
    // no handler of a change runs for a value that belonged to the last login.
    void restore(const QList<QWidget *> &roots) const;

private:
    struct Input {
        QPointer<QWidget> widget;
        QVariant value;
    };
    std::vector<Input> m_inputs;
    bool m_kept = false;
};

// Empties each of `boxes` (a panel stands for the input boxes in it) quietly, as restore() gives
// a value back: texts and dates blank, choices on no item (their items stay), ticks off.
void emptyInputs(const QList<QWidget *> &boxes);

} // namespace pagekit
