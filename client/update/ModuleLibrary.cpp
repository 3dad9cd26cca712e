#include "ModuleLibrary.h"

#include "ArtifactNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstring>
#include <dlfcn.h>

namespace arena::update {

namespace {
ModuleLibrary::LoadTrace &loadTrace() {
    static ModuleLibrary::LoadTrace trace;
    return trace;
}
} // namespace

void ModuleLibrary::setLoadTraceForTests(LoadTrace trace) {
    loadTrace() = std::move(trace);
}

QString programFolder() {
    return QCoreApplication::applicationDirPath();
}

ModuleLibrary::ModuleLibrary(const QString &windowsName, std::span<const char *const> exportNames)
    : m_linuxName(linuxArtifactName(windowsName)), m_names(exportNames),
      m_slots(exportNames.size(), nullptr) {}

ModuleLibrary::~ModuleLibrary() {
    unload();
}

QString ModuleLibrary::filePath(const QString &folder) const {
    return QDir(QDir(folder.isEmpty() ? programFolder() : folder).absolutePath())
        .filePath(m_linuxName);
}

bool ModuleLibrary::load(const QString &folder) {
    unload();
    const QString path = filePath(folder);
    if (loadTrace())
        loadTrace()(path, nullptr);
    m_handle = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle) {
        const char *reason = ::dlerror();
        m_errorText = reason ? QString::fromLocal8Bit(reason) : path;
        return false;
    }
    m_errorText.clear();
    for (size_t i = 0; i < m_names.size(); ++i) {
        if (loadTrace())
            loadTrace()(path, m_names[i]);
        m_slots[i] = ::dlsym(m_handle, m_names[i]);
    }
    return true;
}

void ModuleLibrary::unload() {
    if (m_handle)
        ::dlclose(m_handle); // a failure to release changes nothing for us: the slots go anyway
    m_handle = nullptr;
    std::fill(m_slots.begin(), m_slots.end(), nullptr);
}

void *ModuleLibrary::slot(const char *name) const {
    for (size_t i = 0; i < m_names.size(); ++i) {
        if (std::strcmp(m_names[i], name) == 0)
            return m_slots[i];
    }
    return nullptr;
}

} // namespace arena::update
