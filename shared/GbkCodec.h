#pragma once

#include <QByteArray>
#include <QString>

// Code page 936 (GBK) for the bytes that leave this program for devices and files of other
// programs, and for the files such programs write.

// What becomes of a character that GBK cannot hold.
enum class GbkUnmappable {
    Question,      // "?", as the system code-page conversion does
    HtmlReference, // "&#N;", for pages that declare a GBK charset
    Gb18030,       // its GB18030 four-byte sequence, so that nothing is lost in our own files
};

QByteArray toGbk(const QString &text, GbkUnmappable unmappable = GbkUnmappable::Question);

// Decodes through GB18030, a superset with the same one- and two-byte sequences, so every GBK
// text decodes the same; an undecodable byte becomes U+FFFD and the rest of the text survives.
QString fromGbk(const QByteArray &bytes);
