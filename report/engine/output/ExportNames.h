#pragma once
// Names of exported files.

#include <QString>

namespace report::output {

// The file name without its extension: only the part after the last '/' loses its last '.'.
QString fileNameBase(const QString &fileName);

// A new GUID text "XXXXXXXX-XXXX-xxxx-XXXX-XXXXXXXXXXXX" (third group lower case); callers that
// name files lower-case it.
QString newGuidFileName();

// The name with ".doc" appended unless ".DOC" occurs anywhere in it, in any letter case.
QString wordTargetName(const QString &fileName);

} // namespace report::output
