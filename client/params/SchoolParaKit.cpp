#include "SchoolParaKit.h"

#include "FormKit.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace schoolpara::kitx {

QLineEdit *promptEdit(QWidget *parent, const char *name, const QString &caption) {
    QLineEdit *edit = kit::edit(parent, name, caption);
    edit->setAccessibleName(caption);
    return edit;
}

QComboBox *promptCombo(QWidget *parent, const char *name, const QString &caption) {
    QComboBox *combo = kit::combo(parent, name);
    combo->setPlaceholderText(caption);
    combo->setAccessibleName(caption);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(8);
    return combo;
}

QPushButton *captionButton(QWidget *parent, const char *name, const QString &caption,
                           const QString &lines) {
    QPushButton *button = kit::button(parent, name, lines.isEmpty() ? caption : lines);
    button->setAccessibleName(caption);
    return button;
}

QWidget *row(QWidget *parent, std::initializer_list<QWidget *> controls) {
    auto *line = new QWidget(parent);
    auto *layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    int stretch = 1;
    for (QWidget *control : controls) {
        control->setParent(line);
        layout->addWidget(control, std::exchange(stretch, 0));
    }
    return line;
}

QGroupBox *headedColumn(QWidget *parent, const char *name, const QString &heading) {
    auto *column = new QGroupBox(heading, parent);
    column->setObjectName(QLatin1StringView(name));
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(8, 8, 8, 8);
    return column;
}

QVBoxLayout *boxOf(QWidget *column) {
    return qobject_cast<QVBoxLayout *>(column->layout());
}

} // namespace schoolpara::kitx
