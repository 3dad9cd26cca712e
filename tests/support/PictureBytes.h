#pragma once
// A picture of one colour as a file of the given format ("PNG", "JPG" ...) holds it.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>

namespace arena::test {

inline QByteArray pictureBytes(const char *format, QSize size = {8, 6}, QColor colour = Qt::blue) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

} // namespace arena::test
