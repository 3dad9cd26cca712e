#pragma once
// Small makers for the staff form's panels: a captioned field in a grid, with its label as the
// field's buddy and the caption as its accessible name, and a titled panel.

#include <QList>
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
// The caption columns of these grids as wide as their widest caption, so that the fields of all
// of them line up and the captions keep no more room than their texts need.
void alignCaptions(const QList<QGridLayout *> &grids);
// Appends a list row with its text, detail line and data values.
TTwoLineListItem *addListItem(TTwoLineList *list, const staffpage::ListItem &item);

// A column that takes its width where the page has the room, and gives way, down to what its
// own controls need, to a neighbour that needs more.
class GivingColumn : public QWidget {
public:
    using QWidget::QWidget;
    void setWidth(int width);
    QSize sizeHint() const override;

private:
    int m_width = 0;
};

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
