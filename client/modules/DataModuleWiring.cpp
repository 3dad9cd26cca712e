#include "DataModuleWiring.h"

#include "Datamodule.h"

#include "update/ArtifactNames.h"

namespace arena::modules {

using namespace arena::update;

namespace {

QString *versionField(TDM &dm, int kind) {
    switch (kind) {
    case KindMainProgram:
        return &dm.ClientVersion;
    case KindDocsmith:
        return &dm.DocsmithVersion;
    case KindTouchprint:
        return &dm.TouchprintVersion;
    case KindCampusmod:
        return &dm.SchoolVersion;
    case KindSignupmod:
        return &dm.EnrollVersion;
    default:
        return nullptr;
    }
}

} // namespace

UpdateServer updateServerOf(TDM &dm) {
    UpdateServer server;
    server.versions = [&dm](VersionAnswer &answer) {
        JsonValue body = JsonValue::object();
        body.add(QStringLiteral("functitle"), JsonValue("checkversion"));
        // Asked while the login window shows: bounded like the platform probe, and a check
        // without an answer is a failed one.
        const TimeoutBound bound(*dm.Func, TDM::PlatformProbeTimeoutMs);
        const auto reply =
            dm.CallPlatformInterface(QStringLiteral("Interface_Common_Function_Portal"), {}, &body);
        if (!reply)
            return false;
        QString message;
        const auto field = [&](const char *key) {
            return dm.GetResultTextEx(reply, 0, QString::fromLatin1(key), message);
        };
        answer.url = field("version_url");
        answer.client = field("version_win32_v9");
        answer.touchprint = field("version_touchprint");
        answer.docsmith = field("version_docsmith");
        return true;
    };
    server.moduleVersion = [&dm](const QString &label, QString &version) {
        const auto reply = dm.CallPlatformAppBare(QStringLiteral("APP_Check_Version"), label);
        if (!reply)
            return false;
        QString message;
        version = dm.GetResultTextEx(reply, 0, QStringLiteral("version"), message);
        return true;
    };
    return server;
}

UpdateHooks updateVersionHooksOf(TDM &dm) {
    UpdateHooks hooks;
    hooks.installedVersion = [&dm](int kind) {
        const QString *field = versionField(dm, kind);
        return field ? *field : QString();
    };
    hooks.recordVersion = [&dm](int kind, const QString &version) {
        QString *field = versionField(dm, kind);
        if (!field)
            return;
        *field = version;
        if (kind != KindMainProgram)
            dm.SaveModuleVersions();
    };
    return hooks;
}

ClassicHostContext classicHostContextOf(TDM &dm, TUpdateController *controller) {
    ClassicHostContext context;
    context.session = [&dm] { return dm.moduleSession(); };
    context.installedVersion = [&dm](int kind) {
        const QString *field = versionField(dm, kind);
        return field ? *field : QString();
    };
    context.setInstalledVersion = [&dm](int kind, const QString &version) {
        if (QString *field = versionField(dm, kind))
            *field = version;
    };
    context.resetIdle = [&dm] { dm.IdleCounter = 0; };
    if (controller)
        context.offer = controller->ModuleOffer();
    return context;
}

InterfaceTestContext interfaceTestContextOf(TDM &dm) {
    InterfaceTestContext context = InterfaceTestContext::fromDeployment();
    context.signKey = dm.GetSignKey();
    context.cipherKey = dm.GetCipherKey();
    context.identity = [&dm] {
        return InterfaceIdentity{dm.UserID, dm.OrgID, dm.LoginStaffID, dm.FunctionPass};
    };
    return context;
}

} // namespace arena::modules
