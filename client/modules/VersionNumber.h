#pragma once

#include <QString>

namespace arena::modules {

// True when the server's version is a greater number than the installed one (the data
// module's version rule). A text that is no version never counts as newer, so a garbled answer
// cannot start an update.
bool isNewerVersion(const QString &serverVersion, const QString &installedVersion);

} // namespace arena::modules
