#pragma once

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>

namespace arena::test {

// The built devserver as a child process on a port of the system's choosing, answering from
// one fixture folder and serving downloads from another.
class DevServerProcess {
public:
    bool start(const QString &settings, const QString &fixtures, const QString &files) {
        m_settings = settings;
        m_process.setProgram(QStringLiteral(ARENA_BIN_DIR "/devserver"));
        m_process.setArguments(
            {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--settings"), settings,
             QStringLiteral("--fixtures"), fixtures, QStringLiteral("--files"), files});
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.setStandardErrorFile(qEnvironmentVariableIsSet("ARENA_DEVSERVER_LOG")
                                           ? qEnvironmentVariable("ARENA_DEVSERVER_LOG")
                                           : QProcess::nullDevice());
        m_process.start();
        if (!m_process.waitForStarted() || !m_process.waitForReadyRead(10000))
            return false;
        const auto match = QRegularExpression(QStringLiteral(R"(127\.0\.0\.1:(\d+))"))
                               .match(QString::fromUtf8(m_process.readLine()));
        m_port = match.hasMatch() ? match.captured(1).toInt() : 0;
        return m_port > 0;
    }
    ~DevServerProcess() {
        m_process.terminate();
        m_process.waitForFinished();
    }
    int port() const { return m_port; }
    QString portText() const { return QString::number(m_port); }

    // The settings it was started with, the platform on its port, written to `path`: for a host
    // program or library that reads its deployment settings from a file.
    [[nodiscard]] bool writeDeployment(const QString &path) const {
        QFile source(m_settings);
        QFile copy(path);
        if (!source.open(QIODevice::ReadOnly) || !copy.open(QIODevice::WriteOnly))
            return false;
        const QRegularExpression port(QStringLiteral("(?m)^PlatformPort=.*$"));
        return copy.write(QString::fromUtf8(source.readAll())
                              .replace(port, QStringLiteral("PlatformPort=") + portText())
                              .toUtf8()) > 0;
    }

private:
    QProcess m_process;
    QString m_settings;
    int m_port = 0;
};

} // namespace arena::test
