#pragma once

#include <QString>

namespace arena::update {

// Replacing the running main program, whose file cannot be overwritten by itself in a way that
// survives its own end: the client saves the verified download as "Update_" + name in the program
// folder, starts Patchmover with the bare name and ends; Patchmover waits, puts the copy in place
// and starts the program again.
//
//   if (CodeSignature::checkDownload(local, url, publisherKey)
//       && installFile(local, updateCopyPath(name)) && startPatchmover(name))
//       quit the application;

// programFolder()/"Update_" + programName (or `folder`/... when given).
QString updateCopyPath(const QString &programName, const QString &folder = {});

// Starts programFolder()/Patchmover (or `folder`/Patchmover) detached, with `programName` as its
// only argument and the client's current folder. False with a reason when it cannot be started.
bool startPatchmover(const QString &programName, const QString &folder = {},
                     QString *error = nullptr);

} // namespace arena::update
