/*
 * Builds a header button above a column for function buttons, and reports header clicks through a
 * signal while SetExpanded alone shows or hides the column.
 */
#include "FunctionGroup.h"

#include <QToolButton>
#include <QVBoxLayout>

TFunctionGroup::TFunctionGroup(const QString &name, const QString &caption, QWidget *parent)
    : QWidget(parent) {
    setObjectName(name);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Header = new QToolButton(this);
    Header->setText(caption);
    Header->setToolButtonStyle(Qt::ToolButtonTextOnly);
    Header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    Header->setStyleSheet(QStringLiteral("font-weight: bold; padding: 6px;"));
    layout->addWidget(Header);
    Grid = new QWidget(this);
    Grid->setObjectName(name + "_Grid");
    auto *grid = new QVBoxLayout(Grid);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setSpacing(2);
    layout->addWidget(Grid);
    connect(Header, &QToolButton::clicked, this, [this] { Q_EMIT headerClicked(this); });
}

// The state is kept in its own flag because Grid->isVisible() would also be false whenever a
// parent widget is hidden.
void TFunctionGroup::SetExpanded(bool expanded) {
    m_expanded = expanded;
    Grid->setVisible(expanded);
}
