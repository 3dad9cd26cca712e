#pragma once

#include <QHash>
#include <QString>

#include <mutex>

// Hosts, keys and credentials of one installation, from deployment.ini (UTF-8, section
// [Deployment]) beside the program, or from the file named by ARENADESK_DEPLOYMENT. Nothing of the
// kind is ever a literal in the code; the defaults point at the loopback or are empty, so a
// missing file can only fail safe (no key means the engine refuses to send).
class DeploymentSettings {
public:
    static const DeploymentSettings &instance();

    // Case-insensitive key; the default of the key (see defaultValue) when def is empty.
    QString value(const QString &key, const QString &def = {}) const;

    // The file that was read, empty when none was found.
    QString sourcePath() const;

    // Tests: force a key's value, drop the forced values, or re-read from another file.
    static void setOverrideForTests(const QString &key, const QString &value);
    static void clearOverridesForTests();
    static void reloadForTests(const QString &path);

    // Reads one file into a key -> value table; exposed for the tests of the format.
    static QHash<QString, QString> readIniSection(const QString &path, const QString &section);
    static QString defaultValue(const QString &key);
    static QString defaultPath();

private:
    DeploymentSettings();
    void load(const QString &path);

    mutable std::mutex m_mutex;
    QString m_path;
    QHash<QString, QString> m_values;    // lower-case key -> value
    QHash<QString, QString> m_overrides; // lower-case key -> value
};
