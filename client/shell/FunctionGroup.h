#pragma once
// A collapsible function group of the main window: a header with the caption and a column of
// function buttons. Clicking the header does not toggle it by itself: the window decides.

#include <QWidget>

class QToolButton;

class TFunctionGroup : public QWidget {
    Q_OBJECT
public:
    TFunctionGroup(const QString &name, const QString &caption, QWidget *parent = nullptr);

    QToolButton *Header = nullptr;
    QWidget *Grid = nullptr;

    bool IsExpanded() const { return m_expanded; }
    void SetExpanded(bool expanded);

Q_SIGNALS:
    void headerClicked(TFunctionGroup *group);

private:
    bool m_expanded = true;
};
