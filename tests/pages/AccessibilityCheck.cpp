/*
 * Finds the inputs under a widget that a screen reader cannot name and the item-view rows that
 * carry no text. Both checks share walk(), which goes down the object tree depth first, hidden
 * widgets included, treats a composite control as a leaf and leaves out the skipped widgets with
 * all they contain. For inputs, a filter picks the widgets that need a name and a second step
 * looks for one; for views, the model's rows are counted. The widgets are not changed, and the
 * results are text lines.
 */
#include "AccessibilityCheck.h"

#include "FormKit.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QTreeView>

#include <functional>

namespace a11y {

namespace {

// Controls whose inner parts (typing box, popup list, calendar, cell editors, header) are named
// and reached through the control itself.
bool isComposite(const QWidget *w) {
    return qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w) ||
           qobject_cast<const QCalendarWidget *>(w) || qobject_cast<const QAbstractItemView *>(w) ||
           w->inherits("TNullableDateEdit");
}

bool isInput(const QWidget *w) {
    // A hidden tick without text is a free slot of a row of choices: it gets its caption with
    // the choice that shows it.
    if (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w))
        return !w->isHidden() &&
               static_cast<const QAbstractButton *>(w)->text().remove(u'&').trimmed().isEmpty();
    if (auto *text = qobject_cast<const QTextEdit *>(w))
        return !text->isReadOnly();
    if (auto *text = qobject_cast<const QPlainTextEdit *>(w))
        return !text->isReadOnly();
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w) ||
           qobject_cast<const QAbstractSpinBox *>(w) || w->inherits("TNullableDateEdit");
}

// Every widget under root that the check looks at: composites are leaves.
void walk(const QWidget *root, const QList<const QWidget *> &skipped,
          const std::function<void(const QWidget *)> &visit) {
    for (QObject *child : root->children()) {
        auto *w = qobject_cast<const QWidget *>(child);
        if (!w || skipped.contains(w))
            continue;
        // The control itself is visited before the walk stops at it, so a composite is checked but
        // its typing box is not reported a second time.
        visit(w);
        if (!isComposite(w))
            walk(w, skipped, visit);
    }
}

QString describe(const QWidget *w) {
    QString name = w->objectName();
    if (name.isEmpty()) {
        // An unnamed control is told by the nearest named panel around it.
        const QWidget *named = w->parentWidget();
        while (named && named->objectName().isEmpty())
            named = named->parentWidget();
        // Counts the earlier siblings of exactly the same class, named ones included: the third
        // QLineEdit in panelA, if unnamed, reads "panelA/<unnamed 3> (QLineEdit)".
        int nth = 0;
        for (QObject *sibling : w->parent()->children()) {
            if (sibling == w)
                break;
            nth += sibling->metaObject() == w->metaObject();
        }
        name = QStringLiteral("%1/<unnamed %2>")
                   .arg(named ? named->objectName() : QStringLiteral("?"))
                   .arg(nth + 1);
    }
    return QStringLiteral("%1 (%2)").arg(name, QLatin1String(w->metaObject()->className()));
}

// Searches from the root and not just the input's own panel, so that a buddy label placed
// elsewhere can be told apart from no label at all.
QList<const QLabel *> buddiesOf(const QWidget *input, const QWidget *root) {
    QList<const QLabel *> labels;
    for (const QLabel *label : root->findChildren<const QLabel *>())
        if (label->buddy() == input)
            labels << label;
    return labels;
}

// What is wrong with the input's name; "" when a screen reader finds one.
QString nameProblem(const QWidget *input, const QWidget *root) {
    if (!input->accessibleName().trimmed().isEmpty())
        return {};
    const QList<const QLabel *> labels = buddiesOf(input, root);
    // One label with text and the same parent is enough, even if other buddies fail. The messages
    // further down speak of the first label found.
    for (const QLabel *label : labels)
        if (label->parentWidget() == input->parentWidget() && !kit::captionOf(label).isEmpty())
            return {};
    if (labels.isEmpty())
        return QStringLiteral("no buddy label and no accessible name");
    if (kit::captionOf(labels.first()).isEmpty())
        return QStringLiteral("its buddy label shows no text");
    return QStringLiteral("its label \"%1\" is in another panel, where screen readers do not look")
        .arg(kit::captionOf(labels.first()));
}

// A composite of ours types into an inner box that takes the focus: the reader names that box.
const QWidget *typingBox(const QWidget *input) {
    if (qobject_cast<const QComboBox *>(input) || qobject_cast<const QAbstractSpinBox *>(input))
        return nullptr;
    const QWidget *proxy = input->focusProxy();
    return proxy && input->isAncestorOf(proxy) ? proxy : nullptr;
}

QString problemOf(const QWidget *input, const QWidget *root) {
    const QWidget *box = typingBox(input);
    if (!box)
        return nameProblem(input, root);
    if (!box->accessibleName().trimmed().isEmpty())
        return {};
    // From here the input fails either way, since its inner box has no name. If the outer control
    // is named, the message is about the box; otherwise it is about the control.
    const QString problem = nameProblem(input, root);
    return problem.isEmpty() ? QStringLiteral("its typing box has no accessible name") : problem;
}

bool rowHasText(const QAbstractItemModel &model, int row, const QModelIndex &parent) {
    // One column with text is enough for the row. A model without columns gives false, so its rows
    // count as bare.
    for (int column = 0; column < model.columnCount(parent); ++column) {
        const QModelIndex index = model.index(row, column, parent);
        if (!index.data(Qt::DisplayRole).toString().trimmed().isEmpty() ||
            !index.data(Qt::AccessibleTextRole).toString().trimmed().isEmpty())
            return true;
    }
    return false;
}

struct RowCount {
    int rows = 0;
    int bare = 0;
    QString first;
};

void countRows(const QAbstractItemModel &model, const QModelIndex &parent, bool tree,
               RowCount &count) {
    for (int row = 0; row < model.rowCount(parent); ++row) {
        ++count.rows;
        // The counter goes up only for a bare row, as && stops before it otherwise, and the
        // comparison sees 0 just once. With rows 2 and 5 bare at the top level, first stays "2"
        // and bare ends at 2.
        if (!rowHasText(model, row, parent) && count.bare++ == 0)
            count.first = parent.isValid() ? QStringLiteral("a child row") : QString::number(row);
        // The descent goes through column 0, where tree models keep their children; lists and
        // tables stop at the top level.
        if (tree)
            countRows(model, model.index(row, 0, parent), true, count);
    }
}

} // namespace

QStringList unnamedInputs(const QWidget *root, const QList<const QWidget *> &skipped) {
    QStringList lines;
    walk(root, skipped, [&](const QWidget *w) {
        if (!isInput(w))
            return;
        const QString problem = problemOf(w, root);
        if (!problem.isEmpty())
            lines << describe(w) + ": " + problem;
    });
    return lines;
}

QStringList textlessRows(const QWidget *root, const QList<const QWidget *> &skipped) {
    QStringList lines;
    walk(root, skipped, [&](const QWidget *w) {
        auto *view = qobject_cast<const QAbstractItemView *>(w);
        // QHeaderView derives from QAbstractItemView, so it has to be ruled out separately; a view
        // without a model has no rows to count.
        if (!view || !view->model() || qobject_cast<const QHeaderView *>(w))
            return;
        RowCount count;
        // Counting starts at the view's root index, so rows of the model outside the branch the
        // view shows do not count.
        countRows(*view->model(), view->rootIndex(), qobject_cast<const QTreeView *>(w), count);
        if (count.bare > 0)
            lines << describe(w) + QStringLiteral(": %1 of %2 rows carry no text (first: row %3)")
                                       .arg(count.bare)
                                       .arg(count.rows)
                                       .arg(count.first);
    });
    return lines;
}

QStringList offenders(const QWidget *root, const QList<const QWidget *> &skipped) {
    return unnamedInputs(root, skipped) + textlessRows(root, skipped);
}

} // namespace a11y
