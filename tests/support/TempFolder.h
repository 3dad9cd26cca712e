#pragma once

// Small helpers for tests without Qt: a scratch folder and file access.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace arena::test {

class TempFolder {
public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "arena-upd-XXXXXX").string();
        m_path = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(m_path, ec);
    }
    const std::filesystem::path &path() const { return m_path; }
    std::filesystem::path operator/(const std::string &name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

inline void writeFile(const std::filesystem::path &path, const std::string &content,
                      std::filesystem::perms perms = std::filesystem::perms(0644)) {
    std::ofstream(path, std::ios::binary) << content;
    std::filesystem::permissions(path, perms);
}

inline std::string readFile(const std::filesystem::path &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// For outcomes that another process produces: poll, never measure.
template <class Pred> bool eventually(Pred pred, int tries = 500) {
    for (int i = 0; i < tries; ++i) {
        if (pred())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return pred();
}

// Root writes into read-only folders, so a failing copy is forced with a file-size limit there:
// writes past it fail with EFBIG once SIGXFSZ is ignored.
inline bool runningAsRoot() {
    return ::geteuid() == 0;
}

} // namespace arena::test
