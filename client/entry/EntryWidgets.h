#pragma once
// Small widgets of the entry page: the enlarged picture, drawn turned by its rotation angle and
// fitted into the widget with its proportions kept (the picture itself is never turned); the
// thumbnail, which keeps the whole picture and shows it fitted; and a combo box that tells when
// its drop-down list opens and closes; and the scroll box of the entry details, which asks for
// the room its content needs.

#include "DownScrollBox.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QWidget>

class TTwoLineList;

namespace entrypage {

// A two-line list with its object name and the name a screen reader gives it.
TTwoLineList *namedList(QWidget *parent, const char *name, const QString &accessibleName);

class TRotatedImage : public QWidget {
    Q_OBJECT
public:
    explicit TRotatedImage(QWidget *parent = nullptr);

    const QImage &Picture() const { return m_picture; }
    void SetPicture(const QImage &picture);
    int Rotation() const { return m_angle; }
    void SetRotation(int degrees);
    // No picture, no rotation.
    void Clear();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
    int m_angle = 0;
};

class TThumbnail : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *event) override;
};

class TPopupCombo : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    void showPopup() override;
    void hidePopup() override;

Q_SIGNALS:
    void popupOpened();
    void popupClosed();
};

// Asks for the width at which the width rule gives the content its whole design width, and is
// never narrower than that: the detail fields show uncut, the box scrolls only down.
class TDetailScrollBox : public TDownScrollBox {
    Q_OBJECT
public:
    using TDownScrollBox::TDownScrollBox;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

} // namespace entrypage
