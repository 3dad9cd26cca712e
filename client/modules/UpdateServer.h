#pragma once

#include <QString>

#include <functional>

class TInterfaceFunc;

namespace arena::modules {

// What the platform server says is current.
struct VersionAnswer {
    QString url;        // "version_url": base address of the downloads, may be empty
    QString client;     // "version_win32_v9"
    QString touchprint; // "version_touchprint"
    QString docsmith;   // "version_docsmith"
};

// The two platform requests of the update road. False when the server gave no answer.
// The program binds them to the data module's facade (CallPlatformInterface with
// {"functitle":"checkversion"}, CallPlatformAppBare "APP_Check_Version"); overEngine() is the
// same road over a bare engine.
struct UpdateServer {
    std::function<bool(VersionAnswer &answer)> versions;
    std::function<bool(const QString &label, QString &version)> moduleVersion;

    // Requests through `engine` to the platform server named by `host` and `port`, read at
    // each call.
    static UpdateServer overEngine(TInterfaceFunc &engine, std::function<QString()> host,
                                   std::function<QString()> port);
};

} // namespace arena::modules
