#pragma once

#include <QString>

#include <functional>
#include <span>
#include <vector>

namespace arena::update {

// Procedures handed to the modules: plain C functions, no context argument.
using ModuleNotify = void (*)();
// Result callbacks of the fingerprint modules: athlete id and finger identifier, UTF-16.
using ModuleTextPairCallback = void (*)(const char16_t *athleteId, const char16_t *fingerId);

// Zero-terminated UTF-16 view of a text for the duration of a module call.
inline const char16_t *u16(const QString &text) {
    return reinterpret_cast<const char16_t *>(text.utf16());
}

// The program's own folder: the only place module libraries are loaded from.
QString programFolder();

// One of the maker's module libraries: "Name.dll" of the records is "libName.so" on disk, opened
// by absolute path from one folder only, so that no search path can slip another library in.
// Exports are bound by name in table order; a missing export leaves its slot null, and every
// call through call() is skipped when its slot is null.
class ModuleLibrary {
public:
    ModuleLibrary(const QString &windowsName, std::span<const char *const> exportNames);
    ~ModuleLibrary();
    ModuleLibrary(const ModuleLibrary &) = delete;
    ModuleLibrary &operator=(const ModuleLibrary &) = delete;

    // Loads the library from `folder` (the program's folder when empty) and binds every export.
    // False, with every slot null, when the file cannot be loaded; errorText() tells why.
    bool load(const QString &folder = {});
    // Releases the library and clears the handle and every slot. Never call it from inside one of
    // the module's own callbacks: its code would be unmapped under the running call.
    void unload();

    bool isLoaded() const { return m_handle != nullptr; }
    QString filePath(const QString &folder = {}) const;
    QString errorText() const { return m_errorText; }
    std::span<const char *const> exportNames() const { return m_names; }

    void *slot(const char *name) const;
    bool isBound(const char *name) const { return slot(name) != nullptr; }

    // Calls export `name` with signature Fn when it is bound; returns whether it was called.
    //   lib.call<void (*)(int, int, int, int)>("SetPosition", x, y, w, h);
    // Tests watch the loader: called with the file before it is opened (name null), then with
    // each export name before it is looked up.
    using LoadTrace = std::function<void(const QString &file, const char *exportName)>;
    static void setLoadTraceForTests(LoadTrace trace);

    template <class Fn, class... Args> bool call(const char *name, Args &&...args) const {
        if (const auto fn = reinterpret_cast<Fn>(slot(name))) {
            fn(std::forward<Args>(args)...);
            return true;
        }
        return false;
    }

private:
    QString m_linuxName;
    std::span<const char *const> m_names;
    std::vector<void *> m_slots;
    void *m_handle = nullptr;
    QString m_errorText;
};

} // namespace arena::update
