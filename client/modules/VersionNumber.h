#pragma once

#include <QString>

#include <optional>

namespace arena::modules {

// Dotted version text to a comparable number: a.b.c.d -> a*10^10 + b*10^8 + c*10^4 + d.
// No value when a later part (or a text without points) is not a number.
// TODO(core): replace with TDM::VersionToNumber once the data module is on main; the rule is
// the same.
std::optional<double> versionToNumber(const QString &version);

// True when the server's version is a greater number than the installed one. A text that is
// no version never counts as newer, so a garbled answer cannot start an update.
bool isNewerVersion(const QString &serverVersion, const QString &installedVersion);

} // namespace arena::modules
