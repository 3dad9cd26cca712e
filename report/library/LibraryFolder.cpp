/*
 * Finds the folder of the binary that contains this code, and from it the folder of page
 * templates, falling back to the template writer's default.
 */
#include "LibraryFolder.h"

#include "HtmlTemplateWriter.h"

#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

QString reportLibraryFolder() {
    Dl_info info{};
    // The function's own address makes dladdr() name the module that contains it, not the host
    // program.
    if (!::dladdr(reinterpret_cast<const void *>(&reportLibraryFolder), &info) || !info.dli_fname)
        return {};
    return QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath();
}

QString reportTemplateFolder() {
    const QString library = reportLibraryFolder();
    if (!library.isEmpty()) {
        const QString beside = QDir(library).filePath(QStringLiteral("template"));
        if (QFileInfo(beside).isDir())
            return beside;
    }
    return report::output::HtmlTemplateWriter::defaultTemplateFolder();
}
