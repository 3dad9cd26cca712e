#pragma once
// Names of exported files.

#include <QString>

namespace report::output {

// The file name without its extension: only the part after the last '/' loses its last '.'.
QString fileNameBase(const QString &fileName);

// A new GUID text "XXXXXXXX-XXXX-xxxx-XXXX-XXXXXXXXXXXX" (third group lower case); callers that
// name files lower-case it.
QString newGuidFileName();

// The most bytes a file name may take (the file systems the reports go to; NAME_MAX on Linux).
inline constexpr int kMaxFileNameBytes = 255;

// The file of `folder` that `title` names with `extension` (".pdf"). A name the file system would
// refuse as too long keeps the extension and loses whole characters at the end of the title; when
// a file of the shortened name exists, "(2)", "(3)" ... follow the title, so that two long titles
// that begin alike do not replace each other's files. A name that fits stays as it is, even when
// its file exists. `maxPathBytes`, when above 0, bounds the whole path as well, as far as the
// folder leaves room for one character. The title itself, which the document prints, is never
// changed.
QString titledFileName(const QString &folder, const QString &title, const QString &extension,
                       int maxPathBytes = 0);

// The name with ".doc" appended unless ".DOC" occurs anywhere in it, in any letter case.
QString wordTargetName(const QString &fileName);

} // namespace report::output
