// The rich-text editor of the report frame: a QTextEdit that reports clicks on drill-down links
// and the scrolling and entering that close the details pane.
#pragma once

#include <QTextEdit>

class TRichEditor : public QTextEdit {
    Q_OBJECT
public:
    explicit TRichEditor(QWidget *parent = nullptr);

    // The link id under a document position of the viewport, -1 when there is none.
    int linkIdAt(const QPoint &viewportPos) const;

Q_SIGNALS:
    void jump(int linkId);
    void entered();
    void wheeled();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
};
