#pragma once
// A click in a list or tree that would replace a form holding the user's unsaved input (a new
// record being entered, or changes to the one shown) asks first, with the question the pages
// ask before such input is lost. On No the click never reaches the list: its chosen row stays,
// and the form keeps every value typed.

#include <QList>

#include <functional>

class QAbstractItemView;
class QWidget;

namespace views {

enum class UnsavedInput { None, NewRecord, Changes };

// The pages' question before unsaved input goes; true when there is none or the user lets it go.
bool mayDropUnsaved(UnsavedInput input);

// Asks before every click, single or double, and every context menu on a row of `view` while
// `unsaved` tells of input that it would replace. On Yes `dropped` runs (the page leaves its
// adding or editing state) and the click goes on as usual.
void askBeforeReplacingForm(QAbstractItemView *view, std::function<UnsavedInput()> unsaved,
                            std::function<void()> dropped = {});

// Whether any of a new record's inputs holds something: a text, a date, a choice or a tick.
bool holdsInput(const QList<QWidget *> &inputs);

} // namespace views
