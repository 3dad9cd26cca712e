/*
 * Logs the data module in with short fixed values that a test can recognise in a request.
 */
#include "DevicesFixture.h"

#include <QBuffer>

namespace devicestest {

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
