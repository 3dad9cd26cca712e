#pragma once
// Readable Qt texts in the failure messages of the results tests.

#include "QStringPrinting.h"

#include <QStringList>

#include <ostream>

inline void PrintTo(const QStringList &list, std::ostream *out) {
    *out << '[' << list.join(QStringLiteral(", ")).toStdString() << ']';
}
