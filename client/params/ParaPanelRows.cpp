/*
 * Lays out the parameter panels from short lists of items. A page first makes a section, then
 * hands the returned box to row, grid or checks, which append to it from top to bottom. An item
 * without a control is a caption, and it names the control right after it, also for screen
 * readers.
 */
#include "ParaPanelRows.h"
#include "FormKit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace panelrows {

// The panel must already have a layout, as the group is added to it. The returned box is the
// group's own layout, which is how row and grid find the parent for their labels.
QVBoxLayout *section(QWidget *panel, const char *name, const QString &title) {
    auto *group = new QGroupBox(title, panel);
    group->setObjectName(name);
    panel->layout()->addWidget(group);
    auto *box = new QVBoxLayout(group);
    box->setSpacing(6);
    return box;
}

void row(QVBoxLayout *box, std::initializer_list<Item> items) {
    auto *line = new QHBoxLayout;
    QWidget *owner = box->parentWidget();
    QLabel *caption = nullptr;
    bool stretches = false;
    for (const Item &item : items) {
        if (!item.control) {
            caption = new QLabel(item.text, owner);
            line->addWidget(caption);
            continue;
        }
        if (caption && caption->buddy() == nullptr) {
            kit::setLabelFor(caption, item.control);
            // A name the page has set itself is kept.
            if (item.control->accessibleName().isEmpty())
                item.control->setAccessibleName(caption->text());
        }
        // A caption serves one control only: in caption, edit, button, the button gets no label
        // from it.
        caption = nullptr;
        line->addWidget(item.control, item.stretch);
        stretches = stretches || item.stretch > 0;
    }
    // With nothing to stretch, an empty stretch at the end keeps the controls together at the
    // left.
    if (!stretches)
        line->addStretch(1);
    box->addLayout(line);
}

void grid(QVBoxLayout *box, const QList<QList<Item>> &rows) {
    auto *layout = new QGridLayout;
    layout->setHorizontalSpacing(8);
    int columns = 0;
    for (const auto &items : rows)
        columns = qMax(columns, int(items.size()));
    QWidget *owner = box->parentWidget();
    int r = 0;
    for (const auto &items : rows) {
        QLabel *caption = nullptr;
        int c = 0;
        for (const Item &item : items) {
            if (!item.control) {
                caption = new QLabel(item.text, owner);
                layout->addWidget(caption, r, c++);
                continue;
            }
            if (caption) {
                kit::setLabelFor(caption, item.control);
                if (item.control->accessibleName().isEmpty())
                    item.control->setAccessibleName(caption->text());
            }
            caption = nullptr;
            // A stretching control at the end of its row takes all columns left: in a grid of four
            // columns, a caption and such an edit give the edit a span of 3. The test compares
            // addresses, so items has to be the list itself, not a copy.
            const bool spans = &item == &items.last() && item.stretch > 0;
            layout->addWidget(item.control, r, c, 1, spans ? columns - c : 1);
            // A spanning control sets no column stretch, or a single long row would widen that
            // column for every row.
            if (item.stretch > 0 && !spans)
                layout->setColumnStretch(c, item.stretch);
            ++c;
        }
        ++r;
    }
    // Without a stretching column the last one takes the room left, so columns stay aligned.
    bool stretches = false;
    for (int c = 0; c < columns; ++c)
        stretches = stretches || layout->columnStretch(c) > 0;
    if (!stretches)
        layout->setColumnStretch(columns - 1, 1);
    box->addLayout(layout);
}

QWidget *captioned(QWidget *picture, const QString &caption) {
    // The column takes over the picture's parent, so it is made before the picture moves into it.
    // The caller still has to place the returned column in a layout.
    auto *column = new QWidget(picture->parentWidget());
    auto *box = new QVBoxLayout(column);
    box->setContentsMargins(0, 0, 8, 0);
    auto *label = new QLabel(caption, column);
    label->setAlignment(Qt::AlignHCenter);
    picture->setParent(column);
    box->addWidget(picture, 0, Qt::AlignHCenter);
    box->addWidget(label);
    if (picture->accessibleName().isEmpty())
        picture->setAccessibleName(caption);
    return column;
}

void checks(QVBoxLayout *box, const QList<QCheckBox *> &boxes, int columns) {
    auto *grid = new QGridLayout;
    // Fills row by row: with two columns, box 4 lands in row 2, column 0. columns must be above 0.
    for (int i = 0; i < boxes.size(); ++i)
        grid->addWidget(boxes[i], i / columns, i % columns);
    box->addLayout(grid);
}

void limit(QLineEdit *edit, int maxLength, const QString &allowed) {
    edit->setMaxLength(maxLength);
    // The allowed characters are escaped one by one, so they are a list and not ranges: "0-9"
    // admits 0, 9 and the hyphen, and digits have to be written out. The "*" keeps an empty box
    // valid. The edit owns the validator.
    if (!allowed.isEmpty())
        edit->setValidator(new QRegularExpressionValidator(
            QRegularExpression(u'[' + QRegularExpression::escape(allowed) + QStringLiteral("]*")),
            edit));
    // Short fields, such as a four-digit year, stay narrow instead of filling the row.
    if (maxLength <= 4) {
        edit->setMinimumWidth(56);
        edit->setMaximumWidth(70);
    }
}

} // namespace panelrows
