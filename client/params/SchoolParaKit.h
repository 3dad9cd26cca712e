#pragma once
// Small makers for the school parameter page's panels: inputs whose accessible name is their
// caption (shown as the grey prompt), rows of controls, and headed columns.

#include <QString>

#include <initializer_list>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace schoolpara::kitx {

QLineEdit *promptEdit(QWidget *parent, const char *name, const QString &caption);
// No item is chosen; the caption shows while none is.
QComboBox *promptCombo(QWidget *parent, const char *name, const QString &caption);
// A navigation or add button; `caption` is its accessible name, `lines` what it shows.
QPushButton *captionButton(QWidget *parent, const char *name, const QString &caption,
                           const QString &lines = {});
// The controls side by side, the first one stretching.
QWidget *row(QWidget *parent, std::initializer_list<QWidget *> controls);
QGroupBox *headedColumn(QWidget *parent, const char *name, const QString &heading);
QVBoxLayout *boxOf(QWidget *column);

} // namespace schoolpara::kitx
