// The print library's C++ tests run in one widget application, with scripted dialogs installed
// before the library first looks for a dialog service, and test keys as deployment settings.
#include "platform/Dialogs.h"
#include "shared/DeploymentSettings.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    platform::ScriptedDialogs dialogs; // answers No and cancels unless a test scripts otherwise
    DeploymentSettings::setOverrideForTests(
        QStringLiteral("SignKey"),
        QStringLiteral("QUJDREVGR0hJSktMTU5PUFFSU1RVVldYWVphYmNkZWZnaGlq"));
    DeploymentSettings::setOverrideForTests(QStringLiteral("CipherKey"),
                                            QStringLiteral("0123456789abcdef"));
    DeploymentSettings::setOverrideForTests(QStringLiteral("PlatformHost0"),
                                            QStringLiteral("127.0.0.1"));
    DeploymentSettings::setOverrideForTests(QStringLiteral("IdentityText"),
                                            QStringLiteral("arenadesk#test;identity@2026&loop"));
    DeploymentSettings::setOverrideForTests(QStringLiteral("SqlPassPhrase"),
                                            QStringLiteral("ArenaTest2026"));
    DeploymentSettings::setOverrideForTests(QStringLiteral("SqlQueryNumber"),
                                            QStringLiteral("602618"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
