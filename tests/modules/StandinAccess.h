#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QStringList>

#include <dlfcn.h>

namespace arena::test {

// The module stand-ins built by tests/updater, reached the way the program loaded them.
inline QString standinFile(const char *linuxName) {
    return QDir(QStringLiteral(ARENA_TEST_MODULES "/full"))
        .filePath(QString::fromLatin1(linuxName));
}

// Whether the program has the stand-in mapped; the probe keeps no reference of its own.
inline bool standinMapped(const QString &file) {
    void *handle = ::dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        ::dlclose(handle);
    return handle != nullptr;
}

// Calls one of the stand-in's own exports (log, window events) while the program has it loaded.
template <class Fn, class... Args>
auto standinCall(const QString &file, const char *name, Args... args) {
    void *handle = ::dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_NOLOAD);
    const auto fn = reinterpret_cast<Fn>(handle ? ::dlsym(handle, name) : nullptr);
    if (handle)
        ::dlclose(handle);
    return fn(args...);
}

// The calls the stand-in received since the last look, one per line; the log starts afresh.
inline QList<QByteArray> standinCalls(const QString &file) {
    if (!standinMapped(file))
        return {"<not loaded>"};
    QByteArray log = standinCall<const char *(*)()>(file, "StandinLog");
    standinCall<void (*)()>(file, "StandinReset");
    if (log.endsWith('\n'))
        log.chop(1);
    return log.isEmpty() ? QList<QByteArray>() : log.split('\n');
}

// The same calls as texts.
inline QStringList standinCallTexts(const QString &file) {
    QStringList out;
    for (const QByteArray &call : standinCalls(file))
        out << QString::fromUtf8(call);
    return out;
}

// The calls since the last look whose name begins with `prefix`, as texts.
inline QStringList standinCallsNamed(const QString &file, const char *prefix) {
    QStringList found;
    for (const QByteArray &call : standinCalls(file))
        if (call.startsWith(prefix))
            found << QString::fromUtf8(call);
    return found;
}

} // namespace arena::test
