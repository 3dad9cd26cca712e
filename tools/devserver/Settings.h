#pragma once
// Reads the [Deployment] section of the deployment settings file.
#include <map>
#include <string>

namespace devserver {

class Settings {
public:
    // False with a reason in error when the file cannot be read.
    bool load(const std::string &path, std::string &error);
    // Keys compare without regard to case, as in the program's own INI reader.
    std::string value(const std::string &key, const std::string &fallback = {}) const;

private:
    std::map<std::string, std::string> values_; // lower-case key -> value
};

} // namespace devserver
