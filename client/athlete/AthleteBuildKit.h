#pragma once
// Small makers for the athlete form's panels: a named panel, a combo box, a caption that is the
// buddy (and accessible name) of its input, and a panel holding one captioned input.

#include <QString>
#include <QStringList>

class QBoxLayout;
class QHBoxLayout;
class QTabWidget;
class QVBoxLayout;
class TTwoLineList;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace athleteform::build {

QWidget *panel(QWidget *parent, const char *name);
QComboBox *comboBox(QWidget *parent, const char *name, bool editable,
                    const QStringList &items = {});
// A caption for `input`: its buddy, and the input's accessible name.
QLabel *buddyLabel(QWidget *parent, const char *name, const char *caption, QWidget *input);
// Appends a caption and its input to a row; returns the input.
template <typename W>
W *labelledInto(QBoxLayout *row, QWidget *parent, const char *caption, W *input);
QWidget *addLabelled(QBoxLayout *row, QWidget *parent, const char *caption, QWidget *input);
// A panel holding a caption and its input side by side.
QWidget *captioned(QWidget *parent, const char *name, const char *caption, QWidget *input);
QRadioButton *radio(QWidget *parent, QBoxLayout *row, const char *name, const char *caption);
QCheckBox *checkInto(QWidget *parent, QBoxLayout *row, const char *name, const char *caption);
QPushButton *buttonInto(QWidget *parent, QBoxLayout *row, const char *name, const char *caption);

// A record tab of the form: a column with a row on top for its title and buttons.
struct RecordTabParts {
    QWidget *tab;
    QHBoxLayout *top;
    QVBoxLayout *body;
};
RecordTabParts recordTab(QTabWidget *tabs, const char *name, const char *title);
// A record list that fills the rest of a column.
TTwoLineList *recordList(QWidget *parent, QBoxLayout *into, const char *name, const char *caption);

template <typename W>
W *labelledInto(QBoxLayout *row, QWidget *parent, const char *caption, W *input) {
    addLabelled(row, parent, caption, input);
    return input;
}

} // namespace athleteform::build
