#pragma once
// What the report library keeps between calls of its host: the window placement, the server and
// the identity handed to every report window it creates, and the version text.

#include <QRect>
#include <QSize>
#include <QString>

struct ReportLibrarySettings {
    QRect windowRect{200, 100, 800, 320}; // left, top, width, height
    bool autoCentre = true;               // until the host places the window; again after it closed
    QString serverAddress;                // from the deployment settings until the host sets it
    int serverPort = 59090;
    QString orgId;
    QString userId = QStringLiteral("Vehicle_Interface");
    QString staffId;
    QString functionPass; // never shown or logged
    QString signKey;      // never shown or logged
    QString cipherKey;    // never shown or logged

    static constexpr const char *Version = "2.1.2022.0520";

    // The placement of a new window while auto-centring: the whole height, at most 800 wide,
    // centred horizontally.
    static QRect autoCentreRect(const QSize &screen);

    // Rectangle a new window gets: auto-centred on `screen` (and remembered) or the stored one.
    QRect placementFor(const QSize &screen);

    void setPosition(int left, int top, int width, int height);
};
