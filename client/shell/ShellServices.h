#pragma once
// Data-module services the shell needs that the data module itself does not carry (they draw
// into widgets): the QR picture, the session
// reset before a login, and the service credential of the user self-service requests. They
// act on DM through its public call methods only.

#include "shared/FileNames.h"

#include <QString>
#include <functional>

class QLabel;
class TDM;

namespace shell {

// An empty text clears the picture to white; otherwise the text is drawn as a QR code with
// 3-pixel modules and a 4-pixel border. A failed encoding leaves the picture white and says so.
void DrawQRCode(const QString &text, QLabel *image);

// Puts every field a login fills back to its start value, so that nothing of an earlier user
// survives the next login. Settings, folders, versions and the engine's keys stay.
void ResetSessionDefaults(TDM &dm);

// The user id and password that identify this client to the platform's self-service
// functions: the deployment setting "ServiceCredential" as "userid:password".
struct ServiceCredential {
    QString userId;
    QString password;
};
ServiceCredential serviceCredential();

// Lays a title and a text out as a paper and exports it as PDF; the report library binding
// installs it. Empty until then.
std::function<void(const QString &title, const QString &text)> &newTextPaperHandler();

} // namespace shell
