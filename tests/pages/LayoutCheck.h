#pragma once
// What a person finds cut on a shown window: a control that lies partly outside its parent (or
// needs sideways scrolling to be reached), a text wider than the control that shows it, a list or
// tree whose rows need sideways scrolling, a column heading narrower than its title. A page that is
// taller than its scroll box scrolls down to its controls, which counts as whole. scripts/tour.sh
// notes these beside its pictures; the layout walk (layout_walk.cpp) fails on them.

#include <QList>
#include <QString>

class QWidget;

namespace layoutcheck {

struct Finding {
    QString control; // the control's name, with its parent's where it has none of its own
    QString kind;    // "clip", "text", "rows" or "heading N": one finding of a kind a control
    QString what;    // "outside plInfo by 12 px", "text \"…\" needs 120 px, has 98"
    QString line() const { return control + QStringLiteral(": ") + what; }
};

// Every cut control and text of the visible widgets of `window`.
QList<Finding> findings(const QWidget *window);
// Where the text a label, button, edit or combo box shows is wider than its room ("text \"…\"
// needs N px, has M"); empty where it shows whole.
QString textCut(const QWidget *control);

} // namespace layoutcheck
