#pragma once
// A picture shown whole in the widget, scaled to fit with its proportions kept and turned by a
// set angle: the staff form's enlarged photo view.

#include <QPixmap>
#include <QWidget>

class TRotatedImage : public QWidget {
    Q_OBJECT
public:
    explicit TRotatedImage(QWidget *parent = nullptr);

    void setPicture(const QPixmap &picture);
    void clearPicture() { setPicture({}); }
    const QPixmap &picture() const { return m_picture; }
    // Degrees clockwise; the picture is turned to this angle, whatever it was turned to before.
    void setRotationAngle(double degrees);
    double rotationAngle() const { return m_angle; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
    double m_angle = 0;
};
