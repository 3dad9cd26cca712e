#pragma once

#include <QByteArray>
#include <QString>

// Code page 936 (GBK) for the bytes that leave this program for devices and files of other
// programs. Characters GBK cannot hold become "?"; undecodable bytes become U+FFFD.
QByteArray toGbk(const QString &text);
QString fromGbk(const QByteArray &bytes);
