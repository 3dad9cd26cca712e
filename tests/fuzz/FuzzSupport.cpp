#include "FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unistd.h>

namespace fuzz {

namespace {

// The folder scripts/fuzz.sh gives (it removes it, also after a crash), or one of this process,
// RAM-backed when the machine has it and removed at exit. Never destroyed before that.
const QString &folder() {
    static const QString *path = [] {
        const QString given = qEnvironmentVariable("ARENA_FUZZ_WORK");
        if (!given.isEmpty())
            return new QString(given);
        const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm")
                                                                       : QDir::tempPath();
        auto *dir = new QString(base + QStringLiteral("/arena-fuzz-%1").arg(::getpid()));
        QDir().mkpath(*dir);
        std::atexit([] { QDir(folder()).removeRecursively(); });
        return dir;
    }();
    return *path;
}

} // namespace

QString scratchFile(const char *suffix) {
    return folder() + QStringLiteral("/scratch") + QString::fromLatin1(suffix);
}

QString inputFile(const QByteArray &input, const char *suffix) {
    const QString path = folder() + QStringLiteral("/input") + QString::fromLatin1(suffix);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(input) != input.size())
        broken("cannot write the input file");
    return path;
}

void ensureGuiApplication() {
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    static auto *app = new QGuiApplication(argc, argv); // lives as long as the process
    Q_UNUSED(app);
}

void broken(const char *what) {
    std::fprintf(stderr, "fuzz finding: %s\n", what);
    std::abort();
}

} // namespace fuzz
