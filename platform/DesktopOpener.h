#pragma once
// Opening a document or a web link with the desktop's default program.
//
// open() takes only two kinds of target: http/https links, and local document files (the
// exports and downloads the program writes: pdf, doc, docx, rtf, xls, xlsx, csv, html, htm, txt,
// jpg, jpeg, png, bmp, gif, xml, ini) that exist, are regular files and carry no execute bit.
// Anything else (other schemes, programs, scripts, folders) is refused by open(), so that a file or
// link name coming from the server can never make us run something.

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
    // A folder the program made itself (an export's): shown in the file manager. Only an
    // absolute path of an existing folder that is no link is opened.
    bool openFolder(const QString &path, QString *reason = nullptr);
    static bool isAllowed(const QUrl &target, QString *reason = nullptr);

    static DesktopOpener &instance() { return ServiceSlot<DesktopOpener>::get(); }
    static DesktopOpener *install(DesktopOpener *opener) {
        return ServiceSlot<DesktopOpener>::install(opener);
    }
    static DesktopOpener &fallback();

protected:
    // Hands an allowed target to the desktop (QDesktopServices by default); tests record instead.
    virtual bool launch(const QUrl &target);
};

} // namespace platform
