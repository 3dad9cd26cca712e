#include "AthleteBuildKit.h"

#include "FormKit.h"
#include "TwoLineList.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace athleteform::build {

QWidget *panel(QWidget *parent, const char *name) {
    auto *w = new QWidget(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

RecordTabParts recordTab(QTabWidget *tabs, const char *name, const char *title) {
    QWidget *tab = panel(tabs, name);
    tabs->addTab(tab, QString::fromUtf8(title));
    auto *column = new QVBoxLayout(tab);
    column->setContentsMargins(4, 4, 4, 4);
    auto *top = new QHBoxLayout;
    column->addLayout(top);
    return {tab, top, column};
}

TTwoLineList *recordList(QWidget *parent, QBoxLayout *into, const char *name, const char *caption) {
    auto *l = new TTwoLineList(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setAccessibleName(QString::fromUtf8(caption));
    into->addWidget(l, 1);
    return l;
}

QComboBox *comboBox(QWidget *parent, const char *name, bool editable, const QStringList &items) {
    QComboBox *box = kit::combo(parent, name, items, editable);
    box->setCurrentIndex(-1);
    return box;
}

QLabel *buddyLabel(QWidget *parent, const char *name, const char *caption, QWidget *input) {
    QLabel *label = kit::label(parent, name, QString::fromUtf8(caption));
    label->setBuddy(input);
    input->setAccessibleName(QString::fromUtf8(caption));
    return label;
}

QWidget *addLabelled(QBoxLayout *row, QWidget *parent, const char *caption, QWidget *input) {
    QLabel *label = kit::label(parent, "", QString::fromUtf8(caption));
    label->setObjectName(input->objectName() + QStringLiteral("_Caption"));
    label->setBuddy(input);
    input->setAccessibleName(QString::fromUtf8(caption));
    row->addWidget(label);
    row->addWidget(input, 1);
    return input;
}

QWidget *captioned(QWidget *parent, const char *name, const char *caption, QWidget *input) {
    QWidget *p = panel(parent, name);
    auto *row = new QHBoxLayout(p);
    row->setContentsMargins(0, 0, 0, 0);
    input->setParent(p);
    addLabelled(row, p, caption, input);
    return p;
}

QRadioButton *radio(QWidget *parent, QBoxLayout *row, const char *name, const char *caption) {
    auto *button = new QRadioButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    row->addWidget(button);
    return button;
}

QCheckBox *checkInto(QWidget *parent, QBoxLayout *row, const char *name, const char *caption) {
    QCheckBox *box = kit::checkBox(parent, name, QString::fromUtf8(caption));
    row->addWidget(box);
    return box;
}

QPushButton *buttonInto(QWidget *parent, QBoxLayout *row, const char *name, const char *caption) {
    QPushButton *button = kit::button(parent, name, QString::fromUtf8(caption));
    row->addWidget(button);
    return button;
}

} // namespace athleteform::build
