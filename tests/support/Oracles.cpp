/*
 * Searches PATH for an outside program and words the message for a test that cannot run without
 * it. The CI setting changes only that message here; failing or skipping is left to the caller.
 */
#include "Oracles.h"

#include <cstdlib>
#include <map>
#include <sstream>

#include <unistd.h>

namespace arena::test {

std::string findOracle(const std::string &program) {
    const char *path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        // An empty PATH entry means the current folder: "/usr/bin::/bin" tries /usr/bin, then ".",
        // then /bin, and the first executable match wins.
        const std::string candidate = (folder.empty() ? "." : folder) + "/" + program;
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}

bool oraclesRequired() {
    const char *ci = std::getenv("CI");
    // Only the exact text "0" or an empty value turns this off, so CI=false still counts as set.
    return ci && *ci && std::string(ci) != "0";
}

std::string missingOracleText(const std::string &program) {
    // The Debian packages scripts/setup.sh installs for them.
    static const std::map<std::string, std::string> packages = {
        {"pdftotext", "poppler-utils"},
        {"pdfimages", "poppler-utils"},
        {"pdffonts", "poppler-utils"},
        {"pdftocairo", "poppler-utils"},
        {"soffice", "libreoffice-writer-nogui and libreoffice-calc-nogui"},
        {"zbarimg", "zbar-tools"},
    };
    const auto found = packages.find(program);
    std::string text = program + " is not installed";
    if (found != packages.end())
        text += " (package " + found->second + ", see scripts/setup.sh)";
    if (oraclesRequired())
        text += "; CI is set, so the checks it makes cannot be skipped";
    return text;
}

} // namespace arena::test
