#pragma once
// What the print library keeps for its whole life, whatever happens to its window: the host's
// callbacks and work values, the window rectangle, the server and the identity. Every new window
// receives them.

#include <QRect>
#include <QString>

struct PaperlineSettings {
    using HostCallback = void (*)();

    HostCallback afterShow = nullptr;
    HostCallback afterHide = nullptr;
    HostCallback afterClose = nullptr; // called by the library, after it forgot the window
    int workStart = 0;
    int workEnd = 0;
    QRect windowRect{200, 100, 190, 320}; // left, top, width, height
    QString serverAddress;                // from the deployment settings until the host sets one
    int serverPort = 6818;
    QString orgId;
    QString userId = QStringLiteral("Anonymous");
    QString staffId;
    QString signKey;   // never shown or logged
    QString cipherKey; // never shown or logged

    static constexpr const char *Version = "1.3.2021.0210";
};
