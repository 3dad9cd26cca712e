#include "DevicesFixture.h"

#include <QBuffer>

namespace devicestest {

QByteArray pictureBytes(const char *format, QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QString base64Of(const QByteArray &bytes) {
    return QString::fromLatin1(bytes.toBase64());
}

void DevicesFixture::SetUp() {
    DmFixture::SetUp();
    dm->OrgID = "O1";
    dm->UserID = "U1";
    dm->StaffID = "S1";
    dm->FunctionPass = "FP";
}

} // namespace devicestest
