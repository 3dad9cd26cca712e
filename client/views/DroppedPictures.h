#pragma once
// What becomes of a picture file after its import: an accepted one leaves its folder (through the
// desktop's trash where there is one), an unreadable one stays as it is, a refused one keeps its
// content under a name that tells why, never over another file.

#include <QString>

namespace views {

// `code`: 0 accepted, -92 the file could not be read, anything else refused. `markedName` is the
// refused picture's new name ("" keeps the name); "(2)", "(3)" ... follow it while that name is
// taken.
void settleImportedPicture(const QString &file, int code, const QString &markedName);

} // namespace views
