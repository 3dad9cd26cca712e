#pragma once
// Opening a document or a web link with the desktop's default program.
//
// open() takes only two kinds of target: http/https links, and local document files (the
// exports and downloads the program writes: pdf, doc, docx, rtf, xls, xlsx, csv, html, htm, txt,
// jpg, jpeg, png, bmp, gif, xml, ini) that exist, are regular files and carry no execute bit.
// Anything else (other schemes, programs, scripts, folders) is refused, so that a file or link name
// coming from the server can never make us run something. The one folder road shows the export
// folders below the user's documents folder.

#include "platform/ServiceSlot.h"

#include <QString>
#include <QUrl>

namespace platform {

class DesktopOpener {
public:
    virtual ~DesktopOpener() = default;

    // True when allowed and handed to the desktop. `reason` tells why not.
    bool open(const QUrl &target, QString *reason = nullptr);
    bool openFile(const QString &path, QString *reason = nullptr) {
        return open(QUrl::fromLocalFile(path), reason);
    }
    static bool isAllowed(const QUrl &target, QString *reason = nullptr);
    // A folder the program made below the user's documents folder (where an export collected its
    // files), shown in the file manager; any other folder is refused.
    bool openDocumentsSubfolder(const QString &folder, const QString &documentsFolder,
                                QString *reason = nullptr);
    static bool isDocumentsSubfolder(const QString &folder, const QString &documentsFolder,
                                     QString *reason = nullptr);

    static DesktopOpener &instance() { return ServiceSlot<DesktopOpener>::get(); }
    static DesktopOpener *install(DesktopOpener *opener) {
        return ServiceSlot<DesktopOpener>::install(opener);
    }
    static DesktopOpener &fallback();

protected:
    // Hands an allowed target to the desktop (QDesktopServices by default); tests record instead.
    virtual bool launch(const QUrl &target);
    // Whether a person sees the screen, to be told where a file that did not open was written;
    // not on the offscreen platform of the tests and background runs.
    virtual bool screenShown() const;

private:
    // A file or folder written but not shown: where it is, for the user to open it himself.
    void tellWhereItIs(const QString &message, const QString &path);
};

} // namespace platform
