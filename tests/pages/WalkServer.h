#pragma once
// The development server inside the report walk's own process: the devserver's code on the
// project's fixtures, one loopback port for the whole run (the report libraries read the platform
// port once), fresh tables for every login, and a record of every request with the answer it
// got, so that an item's failing request can be named with its function, functitle and SQL.

#include <QList>
#include <QString>

#include <memory>
#include <mutex>

namespace arena::test {

// One request as the walk reports it: no passwords, keys or signatures, only what names the
// request and the ids it carried.
struct WalkRequest {
    QString function, functitle, functype;
    int ret = 0;
    QString msg;
    int rows = -1;  // rows of the answer's Data, -1 when it held no list
    QString sql;    // the SQL of APP_Open_Sql
    QString values; // the other body members (ids, names), secrets left out
};

class WalkServer {
public:
    WalkServer();
    ~WalkServer();
    WalkServer(const WalkServer &) = delete;
    WalkServer &operator=(const WalkServer &) = delete;

    // Listens on a port of the system's choosing; false with `error` set when it cannot.
    bool start(const QString &settingsFile, const QString &fixtureFolder, QString *error);
    // start() on the devserver's settings and the project's fixtures (another folder in
    // ARENA_WALK_FIXTURES), with the program and both report libraries pointed at this server
    // through a copy of the settings written to `folder`: the libraries read it once a process.
    bool serveProgram(const QString &folder, QString *error);
    // The development settings again, for the tests that follow.
    static void restoreProgramSettings();
    // Loads the fixtures again: the next login begins from the demo's own tables.
    bool restart(QString *error);
    int port() const;

    // The number of requests so far, and those since such a number.
    int mark() const;
    QList<WalkRequest> since(int mark) const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace arena::test
