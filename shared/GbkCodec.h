#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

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

// The lines of a stored text file, read the way the system's string lists read a stream: a
// byte-order mark (UTF-8, UTF-16 LE or BE) names the encoding, otherwise the bytes are GBK; CR LF,
// CR and LF end a line, and a break at the very end opens no empty line.
QStringList textFileLines(const QByteArray &bytes);
