#include "Settings.h"

#include <algorithm>
#include <fstream>

namespace devserver {
namespace {

std::string trimmed(const std::string &text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return text;
}

} // namespace

bool Settings::load(const std::string &path, std::string &error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the settings file " + path;
        return false;
    }
    bool inDeployment = false;
    for (std::string line; std::getline(in, line);) {
        line = trimmed(line);
        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        if (line.front() == '[') {
            inDeployment = lower(line) == "[deployment]";
            continue;
        }
        const auto eq = line.find('=');
        if (inDeployment && eq != std::string::npos)
            values_[lower(trimmed(line.substr(0, eq)))] = trimmed(line.substr(eq + 1));
    }
    return true;
}

std::string Settings::value(const std::string &key, const std::string &fallback) const {
    const auto it = values_.find(lower(key));
    return it == values_.end() ? fallback : it->second;
}

} // namespace devserver
