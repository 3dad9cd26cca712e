#include "LibraryExports.h"

#include "ReportServerFunc.h"

#include "platform/Dialogs.h"
#include "platform/widgets/WidgetDialogs.h"
#include "shared/DeploymentSettings.h"

#include <QApplication>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcLibraryExports, "arena.report.exports")

namespace LibraryExports {

bool haveWidgetApplication(const char *name) {
    static int argc = 1;
    static QByteArray appName;
    static char *argv[] = {nullptr, nullptr};
    if (!QCoreApplication::instance()) {
        appName = QByteArray(name);
        argv[0] = appName.data();
        new QApplication(argc, argv); // lives for the process, as the host's would
    }
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        return true;
    qCWarning(lcLibraryExports, "the host runs no widget application; reports are unavailable");
    return false;
}

DeploymentDefaults deploymentDefaults() {
    const DeploymentSettings &deployment = DeploymentSettings::instance();
    return {deployment.value(QStringLiteral("SignKey")),
            deployment.value(QStringLiteral("CipherKey")),
            deployment.value(QStringLiteral("PlatformHost0"))};
}

void installLibraryDialogs() {
    static platform::WidgetDialogs widgetDialogs;
    // Without a screen nobody could answer a dialog: the fallback answers as a user who cancels,
    // so a host running offscreen is never left waiting.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return;
    if (&platform::Dialogs::instance() == &platform::Dialogs::fallback())
        platform::Dialogs::install(&widgetDialogs);
}

std::optional<QStringList> cellList(const char *json, const char *what) {
    if (!json)
        return std::nullopt;
    QString error;
    const auto rows = ReportServerAccess::frameRowsFromJsonText(QByteArray(json), &error);
    if (!rows) {
        qCWarning(lcLibraryExports, "%s: the cell list is no JSON array (%s)", what,
                  qPrintable(error));
        return std::nullopt;
    }
    QStringList cells;
    for (const QJsonValue &cell : *rows)
        cells << cell.toString();
    return cells;
}

} // namespace LibraryExports
