#include "ImageList.h"

#include <QApplication>
#include <QHash>
#include <QStyle>

namespace {

struct IconRole {
    const char *role;
    const char *themeName; // freedesktop icon naming
    QStyle::StandardPixmap fallback;
};

// clang-format off
constexpr IconRole IconRoles[] = {
    {"save",     "document-save",        QStyle::SP_DialogSaveButton},
    {"add",      "list-add",             QStyle::SP_FileDialogNewFolder},
    {"delete",   "edit-delete",          QStyle::SP_TrashIcon},
    {"back",     "go-previous",          QStyle::SP_ArrowBack},
    {"next",     "go-next",              QStyle::SP_ArrowForward},
    {"up",       "go-up",                QStyle::SP_ArrowUp},
    {"down",     "go-down",              QStyle::SP_ArrowDown},
    {"approve",  "dialog-ok-apply",      QStyle::SP_DialogApplyButton},
    {"refuse",   "dialog-cancel",        QStyle::SP_DialogCancelButton},
    {"request",  "mail-send",            QStyle::SP_FileDialogDetailedView},
    {"card",     "contact-new",          QStyle::SP_FileDialogInfoView},
    {"zoom",     "zoom-in",              QStyle::SP_FileDialogContentsView},
    {"zoomout",  "zoom-out",             QStyle::SP_ArrowDown},
    {"rotate",   "object-rotate-right",  QStyle::SP_BrowserReload},
    {"rotateleft", "object-rotate-left", QStyle::SP_ArrowBack},
    {"close",    "window-close",         QStyle::SP_DialogCloseButton},
    {"ok",       "dialog-ok",            QStyle::SP_DialogOkButton},
    {"cancel",   "dialog-cancel",        QStyle::SP_DialogCancelButton},
    {"edit",     "document-edit",        QStyle::SP_FileDialogDetailedView},
    {"open",     "document-open",        QStyle::SP_DialogOpenButton},
    {"refresh",  "view-refresh",         QStyle::SP_BrowserReload},
    {"search",   "edit-find",            QStyle::SP_FileDialogContentsView},
    {"print",    "document-print",       QStyle::SP_FileIcon},
    {"pdf",      "application-pdf",      QStyle::SP_FileIcon},
    {"excel",    "x-office-spreadsheet", QStyle::SP_FileDialogListView},
    {"import",   "document-import",      QStyle::SP_DialogOpenButton},
    {"export",   "document-export",      QStyle::SP_DialogSaveButton},
    {"photo",    "camera-photo",         QStyle::SP_DesktopIcon},
    {"picture",  "image-x-generic",      QStyle::SP_FileIcon},
    {"finger",   "input-touchpad",       QStyle::SP_DialogYesButton},
    {"user",     "user-identity",        QStyle::SP_DirHomeIcon},
    {"home",     "go-home",              QStyle::SP_DirHomeIcon},
    {"folder",   "folder",               QStyle::SP_DirIcon},
    {"help",     "help-about",           QStyle::SP_MessageBoxQuestion},
    {"info",     "dialog-information",   QStyle::SP_MessageBoxInformation},
    {"warning",  "dialog-warning",       QStyle::SP_MessageBoxWarning},
    {"undo",     "edit-undo",            QStyle::SP_ArrowBack},
    {"clear",    "edit-clear",           QStyle::SP_LineEditClearButton},
};
// clang-format on

} // namespace

namespace {

// The decoded icons by role, for the style and icon theme they were made under.
struct IconCache {
    const QStyle *style = nullptr;
    QString theme;
    QHash<QString, QIcon> icons;
};

QIcon decodedIcon(const IconRole &r) {
    const QIcon themed = QIcon::fromTheme(QLatin1String(r.themeName));
    if (!themed.isNull())
        return themed;
    // The style's icons need a widget application.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return {};
    return QApplication::style()->standardIcon(r.fallback);
}

} // namespace

// Every button of every form asks for its icon: each role is decoded once, and again only when
// the style or the icon theme changes.
QIcon TImageList::Icon(const QString &role) const {
    static IconCache cache;
    const QStyle *style = qobject_cast<QApplication *>(QCoreApplication::instance())
                              ? QApplication::style()
                              : nullptr;
    if (cache.style != style || cache.theme != QIcon::themeName()) {
        cache.icons.clear();
        cache.style = style;
        cache.theme = QIcon::themeName();
    }
    const auto found = cache.icons.constFind(role);
    if (found != cache.icons.constEnd())
        return *found;
    for (const IconRole &r : IconRoles)
        if (role == QLatin1String(r.role))
            return cache.icons.insert(role, decodedIcon(r)).value();
    return {};
}

QStringList TImageList::Roles() {
    QStringList roles;
    for (const IconRole &r : IconRoles)
        roles << QLatin1String(r.role);
    return roles;
}
