/*
 * Answers the walk's requests in the test process and logs each one with its answer. A WireServer
 * on the loopback hands a request to the current DevServer, then passes request and answer to an
 * observer that appends a WalkRequest to the log. Both callbacks and the test's own calls meet in
 * Impl, where one mutex guards the DevServer pointer and the log. start() has to succeed before
 * restart(), because loading fixtures needs the bound port.
 */
#include "WalkServer.h"

#include "DevServer.h"
#include "RequestView.h"
#include "WireServer.h"
#include "shared/DeploymentSettings.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace arena::test {
namespace {

constexpr const char *kLoopback = "127.0.0.1";

QString text(const std::string &s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Members that carry a secret or a picture never reach the walk's report.
bool reported(const QString &name, const QString &value) {
    // The pattern is not anchored, so a name is held back when it contains one of these words
    // anywhere in any case: "SignKey", but also "design".
    static const QRegularExpression secret(QStringLiteral("pass|pwd|key|sign|token|credential"),
                                           QRegularExpression::CaseInsensitiveOption);
    // These have fields of their own in WalkRequest, so they are not repeated among the values.
    static const QStringList naming = {QStringLiteral("functitle"), QStringLiteral("functype"),
                                       QStringLiteral("sqlstr")};
    return !naming.contains(name) && !secret.match(name).hasMatch() && value.size() <= 160;
}

WalkRequest entryOf(const fake::Received &r, const fake::Answer &answer) {
    WalkRequest e;
    e.function = text(r.function);
    e.functitle = text(r.functitle);
    e.functype = text(r.functype);
    e.ret = answer.ret;
    e.msg = text(answer.msg);
    if (!answer.dataJson.empty()) {
        const QJsonDocument data =
            QJsonDocument::fromJson(QByteArray::fromStdString(answer.dataJson));
        // A list of three gives 3, an empty list 0 and a single object 1. Text that does not parse
        // gives -1, the same as an answer without data.
        e.rows = data.isArray() ? int(data.array().size()) : (data.isObject() ? 1 : -1);
    }
    const devserver::RequestView view(r);
    if (r.function == "APP_Open_Sql")
        e.sql = text(view.body("sqlstr")).simplified();
    QStringList values;
    for (const auto &[name, value] : fake::memberTexts(r.json)) {
        const QString n = text(name), v = text(value);
        if (reported(n, v) && !v.isEmpty())
            values << n + QLatin1Char('=') + v;
    }
    // Path parts have no names, so they are numbered from path0. At most eight are kept, each cut
    // to 60 characters, which keeps the entry short.
    for (size_t i = 0; i < r.suffix.size() && i < 8; ++i)
        values << QStringLiteral("path%1=%2").arg(i).arg(text(r.suffix[i]).left(60));
    e.values = values.join(QLatin1Char(' '));
    return e;
}

} // namespace

struct WalkServer::Impl {
    std::string settingsFile, fixtureFolder;
    devserver::Settings settings;
    std::unique_ptr<fake::WireServer> wire;
    mutable std::mutex mutex;
    std::shared_ptr<devserver::DevServer> dev; // replaced at each restart, under `mutex`
    QList<WalkRequest> log;

    // Returns a shared copy, so a request still being answered keeps its DevServer alive while
    // load() puts another in its place.
    std::shared_ptr<devserver::DevServer> current() const {
        std::lock_guard lock(mutex);
        return dev;
    }
    // The new DevServer is complete before the lock is taken. If the fixtures fail to load, the
    // previous one stays in use.
    bool load(QString *error) {
        devserver::FixtureSet fixtures;
        std::string why;
        if (!fixtures.load(fixtureFolder, why)) {
            *error = QStringLiteral("fixtures: ") + text(why);
            return false;
        }
        auto fresh = std::make_shared<devserver::DevServer>(
            settings, std::move(fixtures), devserver::Placeholders{kLoopback, wire->port()});
        std::lock_guard lock(mutex);
        dev = std::move(fresh);
        return true;
    }
};

WalkServer::WalkServer() : d(std::make_unique<Impl>()) {}

// The callbacks hold a bare pointer to Impl, and its log, DevServer and mutex are destroyed before
// the wire, being declared after it. The wire is therefore stopped first.
WalkServer::~WalkServer() {
    if (d->wire)
        d->wire->stop();
}

bool WalkServer::start(const QString &settingsFile, const QString &fixtureFolder, QString *error) {
    d->settingsFile = settingsFile.toStdString();
    d->fixtureFolder = fixtureFolder.toStdString();
    std::string why;
    if (!d->settings.load(d->settingsFile, why)) {
        *error = text(why);
        return false;
    }
    const fake::Keys keys{d->settings.value("SignKey"), d->settings.value("CipherKey")};
    Impl *impl = d.get();
    // Looks the DevServer up for every request, so a restart takes effect without binding again.
    auto dispatch = [impl](const fake::Received &r) {
        const auto dev = impl->current();
        return dev ? dev->answer(r) : fake::Answer::error(-1, "walk server not ready");
    };
    auto observe = [impl](const fake::Received &r, const fake::Answer &answer,
                          const std::string &) {
        // The entry is built before locking, so parsing the answer does not hold up other users of
        // the log.
        WalkRequest entry = entryOf(r, answer);
        std::lock_guard lock(impl->mutex);
        impl->log.append(std::move(entry));
    };
    d->wire = std::make_unique<fake::WireServer>(keys, dispatch, observe);
    // Port 0 lets the system choose. Binding comes before load(), which passes the chosen port to
    // the DevServer, and serve() comes last, when there is a DevServer to answer.
    if (!d->wire->bind(kLoopback, 0)) {
        *error = QStringLiteral("cannot listen on the loopback");
        return false;
    }
    if (!d->load(error))
        return false;
    d->wire->serve();
    return true;
}

bool WalkServer::serveProgram(const QString &folder, QString *error) {
    const QString settings = QStringLiteral(ARENA_SOURCE_DIR "/tools/devserver/deployment.ini");
    const QString fixtures = qEnvironmentVariableIsSet("ARENA_WALK_FIXTURES")
                                 ? qEnvironmentVariable("ARENA_WALK_FIXTURES")
                                 : QStringLiteral(ARENA_SOURCE_DIR "/tools/devserver/fixtures");
    if (!start(settings, fixtures, error))
        return false;
    QFile source(settings), copy(QDir(folder).filePath(QStringLiteral("deployment.ini")));
    if (!source.open(QIODevice::ReadOnly) || !copy.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("cannot write the deployment settings into ") + folder;
        return false;
    }
    // With (?m), ^ and $ match at each line, so only the PlatformPort line changes: on port 40123
    // it becomes "PlatformPort=40123".
    copy.write(QString::fromUtf8(source.readAll())
                   .replace(QRegularExpression(QStringLiteral("(?m)^PlatformPort=.*$")),
                            QStringLiteral("PlatformPort=%1").arg(port()))
                   .toUtf8());
    // Closing flushes the copy to disk before reloadForTests() is given its path.
    copy.close();
    qputenv("ARENADESK_DEPLOYMENT", QFile::encodeName(copy.fileName()));
    DeploymentSettings::clearOverridesForTests();
    DeploymentSettings::reloadForTests(copy.fileName());
    return true;
}

void WalkServer::restoreProgramSettings() {
    DeploymentSettings::clearOverridesForTests();
    DeploymentSettings::reloadForTests(DeploymentSettings::defaultPath());
}

// The wire, its port and the log stay as they are, so marks taken earlier remain valid.
bool WalkServer::restart(QString *error) {
    return d->load(error);
}

int WalkServer::port() const {
    return d->wire ? d->wire->port() : 0;
}

int WalkServer::mark() const {
    std::lock_guard lock(d->mutex);
    return int(d->log.size());
}

// The log only grows, so a mark is an index into it: with mark 5 and eight entries, this returns
// the last three. The result is a copy that can be read without the lock.
QList<WalkRequest> WalkServer::since(int mark) const {
    std::lock_guard lock(d->mutex);
    return d->log.mid(mark);
}

} // namespace arena::test
