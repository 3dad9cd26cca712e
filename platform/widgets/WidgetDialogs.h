#pragma once
// The Dialogs service shown with QMessageBox and QFileDialog, over the active window.
// The program installs one at start: `static WidgetDialogs dialogs; Dialogs::install(&dialogs);`

#include "platform/Dialogs.h"

namespace platform {

class WidgetDialogs final : public Dialogs {
public:
    void information(const QString &text, const QString &caption = {}) override;
    void warning(const QString &text, const QString &caption = {}) override;
    void error(const QString &text, const QString &caption = {}) override;
    int confirmYesNo(const QString &text, const QString &caption = {}) override;
    QString openFileName(const QString &caption, const QString &folder,
                         const QString &filter) override;
    QString saveFileName(const QString &caption, const QString &folder,
                         const QString &filter) override;
};

} // namespace platform
