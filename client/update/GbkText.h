#pragma once

#include <QByteArray>
#include <QString>

namespace arena::update {

// GBK (code page 936) bytes for the modules that take 8-bit texts in the system code page.
// Characters GBK cannot hold become '?', as the system code page conversion does.
// TODO: replace by the shared GBK helper once it is on main.
QByteArray toGbk(const QString &text);
QString fromGbk(const QByteArray &bytes);

} // namespace arena::update
