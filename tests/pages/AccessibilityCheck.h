#pragma once
// The team's accessibility rule as one check over a widget tree, its hidden parts included:
// every input a keyboard or screen-reader user reaches has a name (an accessible name, or a
// label beside it whose buddy it is), and every row of a list, tree or table view carries its
// text as the item's own text (display text or accessible text).

#include <QList>
#include <QStringList>

class QWidget;

namespace a11y {

// One line per offender, "<object> (<class>): <what is wrong>". Widgets in `skipped` are not
// walked, nor anything under them (a window's hosted pages are checked as pages of their own).
QStringList unnamedInputs(const QWidget *root, const QList<const QWidget *> &skipped = {});
QStringList textlessRows(const QWidget *root, const QList<const QWidget *> &skipped = {});
// Both of the above.
QStringList offenders(const QWidget *root, const QList<const QWidget *> &skipped = {});

} // namespace a11y
