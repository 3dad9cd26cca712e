/*
 * Checks where a deployment setting comes from: a section of an ini file, a forced value, a
 * built-in default or the caller's fallback. The file tests write or name a path, load it with
 * reloadForTests and then ask the one shared instance. That instance outlives each test, so a test
 * has to load its own path before it reads values and clear any override it sets.
 */
#include "shared/DeploymentSettings.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// The file is closed, and its content flushed, when f goes out of scope, so a reader can open the
// returned path at once. The path is good only while dir lives, as QTemporaryDir removes its
// folder when destroyed.
QString writeIni(const QTemporaryDir &dir, const QByteArray &content) {
    const QString path = dir.filePath(QStringLiteral("deployment.ini"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(content);
    return path;
}
} // namespace

TEST(DeploymentSettings, ReadsOnlyTheDeploymentSectionCaseInsensitively) {
    QTemporaryDir dir;
    const QString path = writeIni(dir, "\xEF\xBB\xBF; comment\r\n"
                                       "[Other]\r\nSignKey=wrong\r\n"
                                       "[deployment]\r\n"
                                       "  SignKey = sign-test-key  \r\n"
                                       "identitytext=\"id;with=signs\"\r\n"
                                       "FaceApiHost=中文主机\r\n"
                                       "SignKey=second\r\n"
                                       "noequals\r\n");
    // Keys come back in lower case, the first of two equal keys wins, and outer quotes are dropped
    // while ; and = inside them stay. The byte order mark must not hide the first line.
    const auto values = DeploymentSettings::readIniSection(path, QStringLiteral("Deployment"));
    EXPECT_EQ(values.value(QStringLiteral("signkey")), QStringLiteral("sign-test-key"));
    EXPECT_EQ(values.value(QStringLiteral("identitytext")), QStringLiteral("id;with=signs"));
    EXPECT_EQ(values.value(QStringLiteral("faceapihost")), QStringLiteral("中文主机"));
    // Four lines have an equals sign, but the second SignKey adds nothing, which leaves three.
    EXPECT_EQ(values.size(), 3);

    DeploymentSettings::reloadForTests(path);
    const DeploymentSettings &s = DeploymentSettings::instance();
    EXPECT_EQ(s.value(QStringLiteral("SIGNKEY")), QStringLiteral("sign-test-key"));
    EXPECT_EQ(s.sourcePath(), path);
    DeploymentSettings::setOverrideForTests(QStringLiteral("SignKey"), QStringLiteral("forced"));
    EXPECT_EQ(s.value(QStringLiteral("signkey")), QStringLiteral("forced"));
    DeploymentSettings::clearOverridesForTests();
    // The reference s taken above stays good across a reload. A missing file must also wipe the
    // earlier values, not keep them.
    DeploymentSettings::reloadForTests(dir.filePath(QStringLiteral("absent.ini")));
    EXPECT_EQ(s.value(QStringLiteral("SignKey")), QString());
    EXPECT_EQ(s.sourcePath(), QString());
}

TEST(DeploymentSettings, DefaultsPointAtTheLoopbackOrAreEmpty) {
    DeploymentSettings::reloadForTests(QStringLiteral("/nonexistent/deployment.ini"));
    const DeploymentSettings &s = DeploymentSettings::instance();
    EXPECT_EQ(s.value(QStringLiteral("PlatformHost0")), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(s.value(QStringLiteral("PlatformPort")), QStringLiteral("6818"));
    for (const char *key : {"SignKey", "CipherKey", "IdentityText", "SqlPassPhrase", "FaceApiKey",
                            "ServiceCredential", "PublisherKey", "PlatformHost5"})
        EXPECT_EQ(s.value(QString::fromLatin1(key)), QString()) << key;
    // The fallback is given although the same key reads as empty without one.
    EXPECT_EQ(s.value(QStringLiteral("SignKey"), QStringLiteral("fallback")),
              QStringLiteral("fallback"));
}

TEST(DeploymentSettings, EnvironmentNamesTheFile) {
    qputenv("ARENADESK_DEPLOYMENT", "/some/where/site.ini");
    EXPECT_EQ(DeploymentSettings::defaultPath(), QStringLiteral("/some/where/site.ini"));
    // The variable belongs to the whole process, so it is removed before the default name is
    // checked.
    qunsetenv("ARENADESK_DEPLOYMENT");
    EXPECT_TRUE(DeploymentSettings::defaultPath().endsWith(QStringLiteral("/deployment.ini")));
}
