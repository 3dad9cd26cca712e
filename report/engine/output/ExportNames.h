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

// The file a save road writes for a chosen name: the name whole, with the road's extension
// (".pdf") appended unless the name already ends in it, in any letter case. A dot inside a title
// ("验收.doc说明") is part of the name, so that two roads never share one file.
QString withExtension(const QString &fileName, const QString &extension);

// The chosen name without the road's extension, when it ends in it; otherwise the name whole.
QString withoutExtension(const QString &fileName, const QString &extension);

// The Word file of a chosen name: the name as it is when it ends in ".doc" or ".docx" (any letter
// case), else the name with ".doc" appended.
QString wordTargetName(const QString &fileName);

// Why a save road wrote nothing when a folder stands where its file should go.
QString targetIsFolderMessage(const QString &target);

} // namespace report::output
