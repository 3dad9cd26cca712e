// libDocsmith.so beside the benchmark, loaded once, as a host program loads it, with the name
// of the file its last one-call export delivered.
#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QString>

#include <dlfcn.h>

#include <string>

namespace bench {

class DocsmithLibrary {
public:
    static DocsmithLibrary &instance() {
        static DocsmithLibrary lib;
        return lib;
    }

    // The export of that name, or null when the library or the export is missing.
    template <typename Function> Function exported(const char *name) const {
        return m_handle ? reinterpret_cast<Function>(dlsym(m_handle, name)) : nullptr;
    }

    // The columns of a one-call table export (StandardTablePDF, StandardTableExcel).
    struct TableColumns {
        const char *fields, *captions, *specs, *title;
        int numberWidth;
        const char *sectionFields = ""; // one table a section
        int orientation = 0;            // 1 landscape
    };

    // One one-call table export of `rowsJson`; the size of the file it delivered, or -1 when
    // none came.
    qint64 exportTable(const char *name, const std::string &rowsJson, const TableColumns &c) {
        using TableExport =
            void (*)(const char *, const char *, const char *, const char *, const char *,
                     const char *, const char *, const char *, int, int, int);
        const auto table = exported<TableExport>(name);
        if (!table)
            return -1;
        lastFile.clear();
        table(rowsJson.c_str(), c.fields, c.captions, c.specs, c.sectionFields, c.title, "", "", 0,
              c.orientation, c.numberWidth);
        return lastFile.isEmpty() || !QFile::exists(lastFile) ? -1 : QFile(lastFile).size();
    }

    QString lastFile; // set by the library's export-end callback

private:
    DocsmithLibrary() {
        const QString path = QCoreApplication::applicationDirPath() + "/libDocsmith.so";
        m_handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        using SetEnd = void (*)(void (*)(const char *));
        if (const auto setEnd = exported<SetEnd>("ReportSetAfterExportEnd"))
            setEnd([](const char *name) { instance().lastFile = QString::fromUtf8(name); });
    }

    void *m_handle = nullptr;
};

} // namespace bench
