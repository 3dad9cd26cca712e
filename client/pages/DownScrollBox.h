#pragma once
// A scroll box that scrolls only down: a layout never makes it narrower than its content needs
// beside its scroll bar, so that no control of it is reached by scrolling sideways. Where a page
// cannot give it that room, the page itself is too wide, which the page's own checks find.

#include <QScrollArea>

class TDownScrollBox : public QScrollArea {
    Q_OBJECT
public:
    explicit TDownScrollBox(QWidget *parent = nullptr);
    // setWidget(), and the box asks its layout again whenever the content's room changes.
    void setContent(QWidget *content);
    QSize minimumSizeHint() const override;
    // No wider than it needs: room beyond that comes from its stretch, and where room is short
    // its neighbours give way first.
    QSize sizeHint() const override;

protected:
    // The box's width that leaves `contentWidth` beside the scroll bar.
    int besideScrollBar(int contentWidth) const;
    bool eventFilter(QObject *watched, QEvent *event) override;
};
