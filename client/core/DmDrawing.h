#pragma once
// The data module's drawing into image controls: the QR code of a text.

#include "DmBase.h"

class QLabel;

class TDMDrawing : public virtual TDMBase {
public:
    // An empty text clears the image's picture to opaque white. Otherwise the text's GBK bytes
    // become a QR symbol of 3-pixel modules 4 pixels inside a new white picture; a text the
    // encoder refuses leaves the picture white and says "二维码编码错误！".
    void DrawQRCode(const QString &text, QLabel *image);
};
