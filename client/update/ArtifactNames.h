#pragma once

#include <QString>

#include <span>

namespace arena::update {

// Module kinds: the download worker's FileType, the version bookkeeping and the module
// operations all number the updatable files this way.
enum ModuleKind : int {
    KindMainProgram = 0,
    KindDocsmith = 1,
    KindTouchprint = 2,
    KindCampusmod = 3,
    KindSignupmod = 4,
    KindNone = -1,
};

// One file that the system ships or loads. The server, the version records and the module
// tables speak of the Windows names; on disk and in download addresses the Linux name is used.
struct Artifact {
    int kind;                // ModuleKind, KindNone for files that are not updated by kind
    const char *windowsName; // "Docsmith.dll"
    const char *linuxName;   // "libDocsmith.so"
    const char *versionKey;  // key of the server's version answer, "" when it has none
};

// The table of every file named by the system.
std::span<const Artifact> artifacts();

// The artifact of an update kind, or nullptr.
const Artifact *artifactForKind(int kind);

// Linux file name for a Windows file name: the table first (case-insensitive), then the rule
// "Name.exe" -> "Name" and "Name.dll" -> "libName.so"; any other name stays as it is.
QString linuxArtifactName(const QString &windowsName);

// base + "/" + linuxName; a trailing "/" of the base is not doubled.
QString downloadAddress(const QString &baseAddress, const QString &linuxName);

} // namespace arena::update
