#include "FreshInputs.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTextEdit>

#include <memory>
#include <optional>

namespace pagekit {

namespace {

// One kind of input box: how its value is read and given back.
struct Kind {
    bool (*is)(const QWidget *);
    QVariant (*read)(const QWidget *);
    void (*write)(QWidget *, const QVariant &);
    bool text; // a text box made after the values were kept starts empty again
};

template <class W> const W *as(const QWidget *w) {
    return qobject_cast<const W *>(w);
}
template <class W> W *as(QWidget *w) {
    return qobject_cast<W *>(w);
}

// A box of the program's own made of other boxes (a date box of an edit and a calendar) keeps
// its value apart from its parts and names it as its user property (Q_PROPERTY ... USER true).
// Qt's own classes are all named with a leading Q.
bool compositeBox(const QWidget *w) {
    const QMetaObject *meta = w->metaObject();
    const QMetaProperty value = meta->userProperty();
    return value.isValid() && value.enclosingMetaObject() == meta &&
           !QByteArray(meta->className()).startsWith('Q');
}

// The edits inside spin, choice and composite boxes are parts of those; editors of a grid cell
// come and go with the cell.
bool partOfABox(const QWidget *w) {
    const QWidget *parent = w->parentWidget();
    return parent &&
           (as<QAbstractSpinBox>(parent) || as<QComboBox>(parent) || compositeBox(parent));
}

bool inItemView(const QWidget *w) {
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (as<QAbstractItemView>(p))
            return true;
    return false;
}

QVariant userValue(const QWidget *w) {
    return w->metaObject()->userProperty().read(w);
}

void setUserValue(QWidget *w, const QVariant &v) {
    w->metaObject()->userProperty().write(w, v);
}

// A typing choice box keeps its suggestions with its text: those a session loaded belong to it.
QVariant typedChoice(const QWidget *w) {
    const auto *box = as<QComboBox>(w);
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return QVariantList{items, box->currentText()};
}

void setTypedChoice(QWidget *w, const QVariant &v) {
    auto *box = as<QComboBox>(w);
    const QVariantList parts = v.toList();
    const QStringList items = parts.value(0).toStringList();
    if (typedChoice(w).toList().value(0).toStringList() != items) {
        box->clear();
        box->addItems(items);
        box->setCurrentIndex(-1);
    }
    box->setEditText(parts.value(1).toString());
}

// A rich memo's text is kept with its formatting; an empty one is just emptied again.
QVariant richText(const QWidget *w) {
    const auto *memo = as<QTextEdit>(w);
    return memo->document()->isEmpty() ? QString() : memo->toHtml();
}

void setRichText(QWidget *w, const QVariant &v) {
    auto *memo = as<QTextEdit>(w);
    if (v.toString().isEmpty())
        memo->clear();
    else
        memo->setHtml(v.toString());
}

const Kind kKinds[] = {
    {[](const QWidget *w) { return as<QDateTimeEdit>(w) != nullptr; },
     [](const QWidget *w) { return QVariant(as<QDateTimeEdit>(w)->dateTime()); },
     [](QWidget *w, const QVariant &v) { as<QDateTimeEdit>(w)->setDateTime(v.toDateTime()); },
     false},
    {[](const QWidget *w) { return as<QSpinBox>(w) != nullptr; },
     [](const QWidget *w) { return QVariant(as<QSpinBox>(w)->value()); },
     [](QWidget *w, const QVariant &v) { as<QSpinBox>(w)->setValue(v.toInt()); }, false},
    {[](const QWidget *w) { return as<QDoubleSpinBox>(w) != nullptr; },
     [](const QWidget *w) { return QVariant(as<QDoubleSpinBox>(w)->value()); },
     [](QWidget *w, const QVariant &v) { as<QDoubleSpinBox>(w)->setValue(v.toDouble()); }, false},
    // A box that takes typed text; the items of a plain choice box are the page's code lists,
    // which its openings load.
    {[](const QWidget *w) {
         const auto *box = as<QComboBox>(w);
         return box && box->isEditable();
     },
     typedChoice, setTypedChoice, true},
    {[](const QWidget *w) { return as<QLineEdit>(w) != nullptr; },
     [](const QWidget *w) { return QVariant(as<QLineEdit>(w)->text()); },
     [](QWidget *w, const QVariant &v) { as<QLineEdit>(w)->setText(v.toString()); }, true},
    {[](const QWidget *w) { return as<QPlainTextEdit>(w) != nullptr; },
     [](const QWidget *w) { return QVariant(as<QPlainTextEdit>(w)->toPlainText()); },
     [](QWidget *w, const QVariant &v) { as<QPlainTextEdit>(w)->setPlainText(v.toString()); },
     true},
    {[](const QWidget *w) { return as<QTextEdit>(w) != nullptr; }, richText, setRichText, true},
    {[](const QWidget *w) { return as<QCheckBox>(w) != nullptr; },
     [](const QWidget *w) { return QVariant(int(as<QCheckBox>(w)->checkState())); },
     [](QWidget *w, const QVariant &v) {
         as<QCheckBox>(w)->setCheckState(Qt::CheckState(v.toInt()));
     },
     false},
    {[](const QWidget *w) { return as<QRadioButton>(w) != nullptr; },
     [](const QWidget *w) { return QVariant(as<QRadioButton>(w)->isChecked()); },
     [](QWidget *w, const QVariant &v) { as<QRadioButton>(w)->setChecked(v.toBool()); }, false},
    {compositeBox, userValue, setUserValue, true},
};

const Kind *kindOf(const QWidget *w) {
    if (partOfABox(w) || inItemView(w))
        return nullptr;
    for (const Kind &kind : kKinds)
        if (kind.is(w))
            return &kind;
    return nullptr;
}

template <class Fn> void forEachInput(const QList<QWidget *> &roots, Fn &&fn) {
    for (QWidget *root : roots)
        if (root)
            for (QWidget *w : root->findChildren<QWidget *>())
                if (const Kind *kind = kindOf(w))
                    fn(w, *kind);
}

// The box and the parts a page may listen to (the edit of a choice or date box) say nothing of
// the change.
void quietlyWrite(QWidget *w, const Kind &kind, const QVariant &value) {
    if (kind.read(w) == value)
        return;
    QList<QWidget *> quietOnes{w};
    if (auto *box = as<QComboBox>(w); box && box->lineEdit())
        quietOnes << box->lineEdit();
    else if (compositeBox(w))
        quietOnes << w->findChildren<QWidget *>();
    std::vector<std::unique_ptr<QSignalBlocker>> quiet;
    for (QWidget *one : std::as_const(quietOnes))
        quiet.push_back(std::make_unique<QSignalBlocker>(one));
    kind.write(w, value);
}

// A choice box goes to no item and a typing one to no text; its items are the page's lists.
void emptyChoice(QComboBox *box) {
    const QSignalBlocker quiet(box);
    std::optional<QSignalBlocker> quietEdit;
    if (box->lineEdit())
        quietEdit.emplace(box->lineEdit());
    box->setCurrentIndex(-1);
    if (box->isEditable())
        box->setEditText(QString());
}

void emptyInput(QWidget *w, const Kind &kind) {
    if (kind.text)
        quietlyWrite(w, kind, QString());
    else if (as<QCheckBox>(w))
        quietlyWrite(w, kind, int(Qt::Unchecked));
    else if (as<QRadioButton>(w))
        quietlyWrite(w, kind, false);
}

// Whether `w` is a box, which is then emptied.
bool emptyBox(QWidget *w) {
    if (auto *box = as<QComboBox>(w))
        emptyChoice(box);
    else if (const Kind *kind = kindOf(w))
        emptyInput(w, *kind);
    else
        return false;
    return true;
}

// The box itself when it is one, else the boxes below it.
void emptyBoxOrPanel(QWidget *w) {
    if (emptyBox(w))
        return;
    for (QWidget *child : w->findChildren<QWidget *>())
        if (!partOfABox(child) && !inItemView(child))
            emptyBox(child);
}

} // namespace

void emptyInputs(const QList<QWidget *> &boxes) {
    for (QWidget *w : boxes)
        if (w)
            emptyBoxOrPanel(w);
}

void TFreshInputs::keep(const QList<QWidget *> &roots) {
    if (m_kept)
        return;
    m_kept = true;
    forEachInput(roots, [this](QWidget *w, const Kind &kind) {
        m_inputs.push_back({w, kind.read(w)});
    });
}

void TFreshInputs::restore(const QList<QWidget *> &roots) const {
    if (!m_kept)
        return;
    QHash<const QWidget *, QVariant> fresh;
    for (const Input &input : m_inputs)
        if (input.widget)
            fresh.insert(input.widget.data(), input.value);
    forEachInput(roots, [&fresh](QWidget *w, const Kind &kind) {
        if (const auto it = fresh.constFind(w); it != fresh.constEnd())
            quietlyWrite(w, kind, it.value());
        else if (kind.text)
            quietlyWrite(w, kind, QString());
    });
}

} // namespace pagekit
