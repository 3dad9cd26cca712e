#pragma once
// A file system of its own over a folder while it lives: read-only, or with no room for a file
// of more than a page. The way to make a folder that refuses a save when the tests run as root,
// who writes into every folder whatever its mode. It is mounted in a mount namespace of the
// calling thread, so nothing of it reaches the machine's own mounts, and it goes with the
// process; where mounts cannot be made (not root) ok() is false and the test skips.

#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace arena::test {

class FolderFileSystem {
public:
    enum Kind { ReadOnly, AlmostFull };

    FolderFileSystem(const std::string &folder, Kind kind) : m_folder(folder) {
        if (!ownMounts())
            return;
        const unsigned long flags = kind == ReadOnly ? MS_RDONLY : 0;
        // Two pages: the filler takes one, a file of more than the other finds no room.
        m_mounted = ::mount("arena-test", folder.c_str(), "tmpfs", flags, "size=8k,mode=0755") == 0;
        if (m_mounted && kind == AlmostFull)
            m_mounted = fill(folder + "/.filler", 4096);
    }
    ~FolderFileSystem() {
        if (m_mounted)
            ::umount2(m_folder.c_str(), MNT_DETACH);
    }
    FolderFileSystem(const FolderFileSystem &) = delete;
    FolderFileSystem &operator=(const FolderFileSystem &) = delete;

    bool ok() const { return m_mounted; }

private:
    // This thread's own mounts, none shared with the machine's (once per process).
    static bool ownMounts() {
        static const bool own = ::unshare(CLONE_NEWNS) == 0 &&
                                ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        return own;
    }

    static bool fill(const std::string &file, size_t bytes) {
        std::FILE *out = std::fopen(file.c_str(), "wb");
        if (!out)
            return false;
        const std::string filler(bytes, 'x');
        const bool written = std::fwrite(filler.data(), 1, bytes, out) == bytes;
        return std::fclose(out) == 0 && written;
    }

    std::string m_folder;
    bool m_mounted = false;
};

} // namespace arena::test
