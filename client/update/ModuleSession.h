#pragma once

#include <QRect>
#include <QString>

namespace arena::update {

// What the module libraries are told about the logged-in user and the server at loading; the
// data module fills it from its session.
struct ModuleSession {
    QString orgId;
    QString userId;
    QString staffId;
    QString functionPass;
    QString serverIp;
    int serverPort = 0;
    QString localIp;

    bool operator==(const ModuleSession &) const = default;
};

// Fingerprint windows are 210 x 330 and sit 10 points inside the lower right corner of the
// window whose bounds are given.
inline QRect fingerWindowRect(const QRect &host) {
    return QRect(host.left() + host.width() - 220, host.top() + host.height() - 340, 210, 330);
}

} // namespace arena::update
