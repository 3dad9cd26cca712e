#include "UpdateServer.h"

#include "shared/Interface_function.h"

namespace arena::modules {

namespace {
constexpr int kPathSelector = 0;
} // namespace

UpdateServer UpdateServer::overEngine(TInterfaceFunc &engine, std::function<QString()> host,
                                      std::function<QString()> port) {
    UpdateServer server;
    server.versions = [&engine, host, port](VersionAnswer &answer) {
        JsonValue body = JsonValue::object();
        body.add(QStringLiteral("functitle"), JsonValue("checkversion"));
        if (!engine.SendRequest(ServiceSelector::ResultSigned, host(), port(),
                                QStringLiteral("Interface_Common_Function_Portal"), {}, &body, {},
                                BodyMode::AesSigned, false))
            return false;
        answer.url = engine.GetRowText(0, QStringLiteral("version_url"));
        answer.client = engine.GetRowText(0, QStringLiteral("version_win32_v9"));
        answer.touchprint = engine.GetRowText(0, QStringLiteral("version_touchprint"));
        answer.docsmith = engine.GetRowText(0, QStringLiteral("version_docsmith"));
        return true;
    };
    server.moduleVersion = [&engine, host, port](const QString &label, QString &version) {
        if (!engine.CallAppBare(kPathSelector, host(), port(), QStringLiteral("APP_Check_Version"),
                                label, nullptr, false))
            return false;
        version = engine.GetRowText(0, QStringLiteral("version"));
        return true;
    };
    return server;
}

} // namespace arena::modules
