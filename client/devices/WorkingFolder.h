#pragma once
// The devices' working files (the last crop, the card reader's photo) live in a folder of this
// run that only the user can enter, removed when the program ends.

#include <QString>

namespace devices {

// The folder's path; created on first use.
QString workingFolder();
// A file of that folder.
QString workingFile(const QString &name);

} // namespace devices
