#include "shared/DeploymentSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const char kSection[] = "Deployment";
const char kEnvPath[] = "ARENADESK_DEPLOYMENT";
const char kFileName[] = "deployment.ini";

QString stripQuotes(const QString &v) {
    if (v.size() >= 2 && v.startsWith(u'"') && v.endsWith(u'"'))
        return v.mid(1, v.size() - 2);
    return v;
}

} // namespace

DeploymentSettings::DeploymentSettings() {
    load(defaultPath());
}

const DeploymentSettings &DeploymentSettings::instance() {
    static DeploymentSettings settings;
    return settings;
}

static DeploymentSettings &mutableInstance() {
    return const_cast<DeploymentSettings &>(DeploymentSettings::instance());
}

QString DeploymentSettings::defaultPath() {
    const QString fromEnv = qEnvironmentVariable(kEnvPath);
    if (!fromEnv.isEmpty())
        return fromEnv;
    QString folder;
    if (QCoreApplication::instance())
        folder = QCoreApplication::applicationDirPath();
    else
        folder = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
    return QDir(folder).filePath(QString::fromLatin1(kFileName));
}

QString DeploymentSettings::defaultValue(const QString &key) {
    const QString k = key.toLower();
    if (k == u"platformhost0" || k == u"platformhost1")
        return QStringLiteral("127.0.0.1");
    if (k == u"platformport")
        return QStringLiteral("6818");
    return {};
}

QHash<QString, QString> DeploymentSettings::readIniSection(const QString &path,
                                                           const QString &section) {
    QHash<QString, QString> values;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return values;
    QByteArray data = file.readAll();
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    bool inSection = false;
    const QStringList lines = QString::fromUtf8(data).split(u'\n');
    for (QString line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            inSection =
                line.mid(1, line.size() - 2).trimmed().compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (!inSection || eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed().toLower();
        if (!values.contains(key)) // the first of two entries wins, as Windows INI readers do
            values.insert(key, stripQuotes(line.mid(eq + 1).trimmed()));
    }
    return values;
}

void DeploymentSettings::load(const QString &path) {
    auto values = readIniSection(path, QString::fromLatin1(kSection));
    std::lock_guard lock(m_mutex);
    m_path = QFileInfo::exists(path) ? path : QString();
    m_values = std::move(values);
}

QString DeploymentSettings::value(const QString &key, const QString &def) const {
    const QString k = key.toLower();
    std::lock_guard lock(m_mutex);
    if (auto it = m_overrides.constFind(k); it != m_overrides.cend())
        return *it;
    if (auto it = m_values.constFind(k); it != m_values.cend() && !it->isEmpty())
        return *it;
    return def.isEmpty() ? defaultValue(key) : def;
}

QString DeploymentSettings::sourcePath() const {
    std::lock_guard lock(m_mutex);
    return m_path;
}

void DeploymentSettings::setOverrideForTests(const QString &key, const QString &value) {
    DeploymentSettings &s = mutableInstance();
    std::lock_guard lock(s.m_mutex);
    s.m_overrides.insert(key.toLower(), value);
}

void DeploymentSettings::clearOverridesForTests() {
    DeploymentSettings &s = mutableInstance();
    std::lock_guard lock(s.m_mutex);
    s.m_overrides.clear();
}

void DeploymentSettings::reloadForTests(const QString &path) {
    mutableInstance().load(path);
}
