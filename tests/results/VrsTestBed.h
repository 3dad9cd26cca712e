#pragma once
// A results-service client wired to the fake server: keys set, the platform server and the
// organisation's server both on the fake server, and a scripted world of Info_Org, Info_Games
// and Info_Game_Sports behind the remote-SQL road.

#include "FakeServer.h"
#include "shared/vrs/Vrs_function.h"

#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vrstest {

inline const char kSignKey[] = "QUJDREVGR0hJSktMTU5PUFFSU1RVVldYWVphYmNkZWZnaGlq";
inline const char kCipherKey[] = "0123456789abcdef";

// What the remote-SQL tables hold; a missing row makes that look-up answer no rows.
struct SqlWorld {
    bool orgFound = true;
    int orgType = 0;
    bool gameFound = true;
    bool sportFound = true;
    QString gameOrgId = QStringLiteral("1001");
    QString gameId = QStringLiteral("17");
    QString sportId = QStringLiteral("S01");
    QString webAddress = QStringLiteral("http://127.0.0.1/web");
};

// One request as the fake server saw it, decoded for the tests.
struct Seen {
    std::string function;
    QString functitle;
    QStringList keys; // body keys in the order sent
    std::map<QString, QString> values;
    std::string extra;
    QString value(const char *key) const;
    bool has(const char *key) const { return values.count(QString::fromLatin1(key)) > 0; }
};

class VrsTestBed {
public:
    VrsTestBed();
    ~VrsTestBed();

    fake::FakeServer &server() { return *m_server; }
    TSQLServerFunc &client() { return *m_client; }
    SqlWorld &world() { return m_world; }
    // A fresh client with the keys and the fake server as its platform.
    std::unique_ptr<TSQLServerFunc> makeClient() const;

    // Opens a session by id (org "1001", game "17", sport "S01") and forgets those requests.
    void openSession(const QString &sport = QStringLiteral("S01"));
    // Every request except the remote-SQL ones, decoded.
    std::vector<Seen> sent() const;
    std::vector<std::string> sqlStatements() const;
    void clear() { m_server->clear(); }
    // Every results-service and game-parameter request answers with these rows.
    void answerAll(const std::string &rows = "[]");

    // A JSON array from its text (test input rows).
    static JsonValue rows(const char *json);
    // Decodes a Base64 rows text to the JSON array it carries ("" gives an empty array).
    static JsonValue decodeRows(const QString &base64);

private:
    SqlWorld m_world;
    std::unique_ptr<fake::FakeServer> m_server;
    std::unique_ptr<TSQLServerFunc> m_client;
};

} // namespace vrstest
