#pragma once
// A picture label that shows its picture whole: scaled to fit inside the frame with its
// proportions kept, centred, and turned by a set angle. pixmap() stays the picture as given,
// so a copy taken from it is the full picture. The staff form's photo and its enlarged view.

#include <QLabel>

class TRotatedImage : public QLabel {
    Q_OBJECT
public:
    explicit TRotatedImage(QWidget *parent = nullptr);

    // Degrees clockwise; the picture is turned to this angle, whatever it was turned to before.
    void setRotationAngle(double degrees);
    double rotationAngle() const { return m_angle; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_angle = 0;
};
