#pragma once

#include <QString>

#include <span>

namespace arena::modules {

// One file the update road downloads. File names are the records' (Windows) names; the
// addresses and files on disk use their Linux names (client/update/ArtifactNames.h).
struct UpdateDownload {
    int kind; // arena::update::ModuleKind
    const char16_t *caption;
    const char *remoteName; // file at the download address
    const char *localName;  // copy in the download folder
    const char *targetName; // file in the program folder
    bool mainProgram;       // saved as "Update_" + name and put in place by Patchmover
    const char16_t *label;  // module check label ("APP_Check_Version"); empty for the update
};

// The automatic update, in download order: fingerprint module, report library, main program.
std::span<const UpdateDownload> autoUpdateDownloads();

// The module downloads of the classic window (kinds 3 and 4), nullptr for other kinds.
const UpdateDownload *moduleDownload(int kind);

// The address of a download: base + "/" + the Linux name of the remote file.
QString remoteAddress(const UpdateDownload &row, const QString &base);
QString localFileName(const UpdateDownload &row);
QString targetFileName(const UpdateDownload &row);

// The version a module check falls back to when the server does not answer.
inline constexpr char16_t kFallbackModuleVersion[] = u"1.1.1000.0101";

} // namespace arena::modules
