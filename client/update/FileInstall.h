#pragma once

#include <QString>

namespace arena::update {

// Installs a downloaded library (or any file) over its target: the copy goes to a temporary file
// in the target's folder and is renamed over the target, so the old file stays whole on any
// failure and a running program that has the old one mapped keeps working. The new file keeps
// the old one's permission bits. Returns false with a one-line reason in `error`.
bool installFile(const QString &source, const QString &target, QString *error = nullptr);

} // namespace arena::update
