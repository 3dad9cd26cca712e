#pragma once
// The two controls of the camera frame's picture area: the working picture, shown fitted into
// its rectangle with its proportions kept and centred, and the crop frame that the user drags
// and sizes with the mouse. And the hosts' image that receives a crop or a stored photo.

#include <QImage>
#include <QLabel>
#include <QWidget>

class TPictureView : public QWidget {
    Q_OBJECT
public:
    explicit TPictureView(QWidget *parent = nullptr);

    const QImage &picture() const { return m_picture; }
    void setPicture(const QImage &picture);
    void clearPicture() { setPicture({}); }

Q_SIGNALS:
    void resized();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QImage m_picture;
};

class TSelectionFrame : public QWidget {
    Q_OBJECT
public:
    explicit TSelectionFrame(QWidget *parent = nullptr);
    void setFrameColour(QColor colour);

Q_SIGNALS:
    // The user moved or sized the frame.
    void changed();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    bool onGrip(QPoint position) const;

    QColor m_colour;
    QPoint m_pressed;
    QRect m_startGeometry;
    bool m_sizing = false;
    bool m_dragging = false;
};

// A host's image control: its pixmap is shown fitted into the frame, proportions kept and
// centred, while pixmap() stays the picture as it came (for enlarging and saving).
class TFittedImage : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *event) override;
};
