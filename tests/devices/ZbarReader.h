#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

class CQR_Encode;

// Reads the one QR symbol in a picture with zbar. binary: the symbol's bytes as they are,
// otherwise zbar's text conversion to UTF-8. nullopt when zbar finds no symbol.
std::optional<QByteArray> ReadQr(const QImage &picture, bool binary = false);

// The encoder's matrix as a picture: `scale` pixels per module and a quiet zone of 4 modules.
QImage SymbolPicture(const CQR_Encode &encoder, int scale = 3);
