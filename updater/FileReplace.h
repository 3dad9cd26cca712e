#pragma once

#include <filesystem>
#include <string>

// Plain C++17 on purpose: the updater compiles this file too and links nothing of ours.
namespace arena::fileops {

// Puts a copy of `source` in place of `target`: the bytes go to a temporary file in the target's
// folder, which is then renamed over the target. A reader (or a program being started) sees the
// old file or the new one, never a half-written one, and on any failure the old file stays as it
// was and no temporary file is left behind.
//
// The new file keeps the permission bits of the file it replaces (so a replaced program stays
// executable); a new target takes those of the source.
// On failure returns false and, when `error` is given, a one-line reason.
bool replaceFile(const std::filesystem::path &source, const std::filesystem::path &target,
                 std::string *error = nullptr);

} // namespace arena::fileops
