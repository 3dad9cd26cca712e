#pragma once
// The main window as the entry page sees it, recording what the page asks of it.

#include "PageHost.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace entrytest {

class RecordingHost : public TPageHost {
public:
    void ShowGameQRCode(const QString &text, const QString &caption,
                        const QString &fileTitle) override {
        qrCodes.append({text, caption, fileTitle});
    }
    void OpenGameRules(int gameId) override { rulesOpened.append(gameId); }

    QList<QStringList> qrCodes;
    QList<int> rulesOpened;
};

} // namespace entrytest
