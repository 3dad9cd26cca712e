#pragma once
// GBK (code page 936) at the edge where bytes leave for programs that read that code page.

#include <QByteArray>
#include <QString>

namespace report::output {

// Characters that GBK cannot hold become HTML character references when `htmlFallback` is set,
// otherwise '?'.
QByteArray toGbk(const QString &text, bool htmlFallback = false);
QString fromGbk(const QByteArray &bytes);

}  // namespace report::output
