#include "StaffWidgets.h"

#include "FormKit.h"
#include "NullableDateEdit.h"
#include "StaffListQuery.h"
#include "TwoLineList.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace staffui {

QLabel *field(QGridLayout *grid, int row, int column, const QString &caption, QWidget *control,
              const char *labelName, bool span) {
    QWidget *owner = grid->parentWidget();
    QLabel *label = kit::label(owner, labelName ? labelName : "", caption);
    if (!labelName)
        label->setObjectName(control->objectName() + QStringLiteral("_Caption"));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QWidget *focus = control;
    if (auto *date = qobject_cast<TNullableDateEdit *>(control))
        focus = date->edit();
    label->setBuddy(focus);
    focus->setAccessibleName(caption.simplified().remove(u' '));
    grid->addWidget(label, row, column * 2);
    grid->addWidget(control, row, column * 2 + 1, 1, span ? 3 : 1);
    return label;
}

TNullableDateEdit *dateBox(QWidget *parent, const char *name) {
    auto *box = new TNullableDateEdit(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

void setReadOnly(TNullableDateEdit *box, bool readOnly) {
    box->SetReadOnly(readOnly);
    box->edit()->setClearButtonEnabled(!readOnly);
    // The box's edit keeps a style sheet of its own, which a change of state does not redo.
    box->edit()->style()->unpolish(box->edit());
    box->edit()->style()->polish(box->edit());
}

QWidget *titledPanel(QWidget *parent, const char *name, const QString &title,
                     QVBoxLayout **layout) {
    auto *panel = new QWidget(parent);
    panel->setObjectName(QLatin1String(name));
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(4, 4, 4, 4);
    QLabel *caption = kit::label(panel, "", title);
    caption->setObjectName(QLatin1String(name) + QStringLiteral("_Title"));
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    column->addWidget(caption);
    *layout = column;
    return panel;
}

QGridLayout *grid(QWidget *owner) {
    auto *g = new QGridLayout(owner);
    g->setContentsMargins(4, 2, 4, 2);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(4);
    // Captions of every group share one width, so the fields of the groups line up.
    g->setColumnMinimumWidth(0, 104);
    g->setColumnMinimumWidth(2, 104);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    return g;
}

TTwoLineListItem *addListItem(TTwoLineList *list, const staffpage::ListItem &item) {
    QStringList keys, values; // the list stores them in one call
    keys.reserve(item.data.size());
    values.reserve(item.data.size());
    for (const auto &[key, value] : item.data) {
        keys << key;
        values << value;
    }
    return list->AddRow(item.text, item.detail, keys, values);
}

void alignCaptions(const QList<QGridLayout *> &grids) {
    for (const int column : {0, 2}) {
        int widest = 0;
        for (const QGridLayout *g : grids)
            for (int row = 0; row < g->rowCount(); ++row)
                if (const QLayoutItem *item = g->itemAtPosition(row, column);
                    item && qobject_cast<const QLabel *>(item->widget()))
                    widest = std::max(widest, item->widget()->sizeHint().width());
        for (QGridLayout *g : grids)
            g->setColumnMinimumWidth(column, widest);
    }
}

void GivingColumn::setWidth(int width) {
    m_width = width;
    setMinimumWidth(0);
    setMaximumWidth(width);
    updateGeometry();
}

QSize GivingColumn::sizeHint() const {
    return {m_width, QWidget::sizeHint().height()};
}

void ResizeNotifier::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    m_resized();
}

} // namespace staffui
