#pragma once
// Names of exported files and the bounded placeholder replacement of the template pages.

#include <QByteArray>
#include <QString>

namespace report::output {

// The file name without its extension: only the part after the last '/' loses its last '.'.
QString fileNameBase(const QString &fileName);

// A new GUID text "XXXXXXXX-XXXX-xxxx-XXXX-XXXXXXXXXXXX" (third group lower case); callers that
// name files lower-case it.
QString newGuidFileName();

// 1-based position of `pattern` at or after `start`, 0 when absent (bytes).
int findTextFrom(const QByteArray &text, int start, const QByteArray &pattern);

// Replaces at most 21 occurrences; each next search starts at the last byte of the inserted
// value, so a value that holds the placeholder is not expanded again from its start. The cap
// is what the template pages have always been written with. False only for an empty placeholder.
bool replacePlaceholder(QByteArray &text, const QByteArray &placeholder, const QByteArray &value);

// The name with ".doc" appended unless ".DOC" occurs anywhere in it, in any letter case.
QString wordTargetName(const QString &fileName);

}  // namespace report::output
