#include "FileReplace.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace arena::fileops {
namespace fs = std::filesystem;

namespace {

class Fd {
public:
    explicit Fd(int fd = -1) : m_fd(fd) {}
    ~Fd() { reset(); }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    int release() {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }
    void reset() {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd;
};

bool fail(std::string *error, const std::string &what, int err) {
    if (error)
        *error = what + ": " + std::strerror(err);
    return false;
}

bool writeAll(int fd, const char *data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool copyBytes(int from, int to) {
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(from, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        if (!writeAll(to, buffer, static_cast<size_t>(n)))
            return false;
    }
}

mode_t modeFor(const fs::path &target, const struct stat &sourceStat) {
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        return old.st_mode & 07777;
    return sourceStat.st_mode & 07777;
}

// Writes the temporary copy; on failure the caller removes it.
bool writeCopy(int in, int out, mode_t mode, std::string *error) {
    if (!copyBytes(in, out))
        return fail(error, "copy", errno);
    if (::fchmod(out, mode) != 0)
        return fail(error, "chmod", errno);
    if (::fsync(out) != 0)
        return fail(error, "fsync", errno);
    return true;
}

} // namespace

bool replaceFile(const fs::path &source, const fs::path &target, std::string *error) {
    Fd in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    if (!in.valid())
        return fail(error, "open " + source.string(), errno);
    struct stat sourceStat {};
    if (::fstat(in.get(), &sourceStat) != 0 || !S_ISREG(sourceStat.st_mode))
        return fail(error, "not a regular file: " + source.string(), errno ? errno : EINVAL);

    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string temp = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    Fd out(::mkstemp(temp.data()));
    if (!out.valid())
        return fail(error, "create temporary file in " + folder.string(), errno);

    const bool written = writeCopy(in.get(), out.get(), modeFor(target, sourceStat), error);
    const int closeResult = ::close(out.release());
    if (written && closeResult == 0 && ::rename(temp.c_str(), target.c_str()) == 0)
        return true;
    const int err = errno;
    ::unlink(temp.c_str());
    if (written)
        fail(error, closeResult != 0 ? "close" : "rename to " + target.string(), err);
    return false;
}

} // namespace arena::fileops
