#pragma once
// Small makers for the staff form's panels: a captioned field in a grid, with its label as the
// field's buddy and the caption as its accessible name, and a titled panel.

#include <QString>
#include <QWidget>

#include <functional>

class QGridLayout;
class QLabel;
class QVBoxLayout;
class TNullableDateEdit;
class TTwoLineList;
class TTwoLineListItem;

namespace staffpage {
struct ListItem;
}

namespace staffui {

// Puts "caption field" at grid cell pair `column` (0 or 1) of `row`; the field spans the rest
// of the row when `span`. Returns the label, named `labelName` when one is given.
QLabel *field(QGridLayout *grid, int row, int column, const QString &caption, QWidget *field,
              const char *labelName = nullptr, bool span = false);
TNullableDateEdit *dateBox(QWidget *parent, const char *name);
// Locks or unlocks a date box, and has its look follow.
void setReadOnly(TNullableDateEdit *box, bool readOnly);
// A panel with a bold title line and a column layout below it.
QWidget *titledPanel(QWidget *parent, const char *name, const QString &title, QVBoxLayout **layout);
QGridLayout *grid(QWidget *owner);
// Appends a list row with its text, detail line and data values.
TTwoLineListItem *addListItem(TTwoLineList *list, const staffpage::ListItem &item);

// A plain panel that tells its owner when its size changed, for children it places itself.
class ResizeNotifier : public QWidget {
public:
    ResizeNotifier(std::function<void()> resized, QWidget *parent)
        : QWidget(parent), m_resized(std::move(resized)) {}

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    std::function<void()> m_resized;
};

} // namespace staffui
