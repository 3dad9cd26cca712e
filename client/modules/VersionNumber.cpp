#include "VersionNumber.h"

#include "TextRules.h"

namespace arena::modules {

bool isNewerVersion(const QString &serverVersion, const QString &installedVersion) {
    const auto server = TextRules::versionToNumber(serverVersion);
    const auto installed = TextRules::versionToNumber(installedVersion);
    return server && installed && *server > *installed;
}

} // namespace arena::modules
