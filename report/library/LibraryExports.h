#pragma once
// What both libraries' C exports do with their arguments: make sure a widget application exists,
// read UTF-8 texts and the JSON cell lists of a host.

#include <QString>
#include <QStringList>

#include <optional>

namespace LibraryExports {

// A host without a Qt application gets one named `name`; false for a host that runs a
// non-widget application, which cannot show reports.
bool haveWidgetApplication(const char *name);

// What a library takes from the deployment settings: the keys and the default server.
struct DeploymentDefaults {
    QString signKey, cipherKey, serverAddress;
};
DeploymentDefaults deploymentDefaults();
// The library's own widget dialogs, unless its host module (a test) installed others first or
// the host runs without a screen.
void installLibraryDialogs();

// A null text counts as empty.
inline QString text(const char *utf8) {
    return utf8 ? QString::fromUtf8(utf8) : QString();
}

// A cell list: the JSON text of an array of texts. None for a null pointer or bad JSON; half a
// surrogate pair in a text reads as U+FFFD.
std::optional<QStringList> cellList(const char *json, const char *what);

} // namespace LibraryExports
