/*
 * Runs a real TSQLServerFunc against a fake server and shows the tests what it sent. The
 * constructor starts the server, teaches it to answer remote-SQL look-ups from the SqlWorld, and
 * then makes the client, which needs the server's port. A test adjusts the world or the answers,
 * usually opens a session, calls the client, and reads the traffic back through sent or
 * sqlStatements. Those two split the same received list between them, by whether the function is
 * APP_Open_Sql.
 */
#include "VrsTestBed.h"

#include <QByteArray>

namespace vrstest {

namespace {
// Builds an array holding one object, the shape of a one-row answer: {"SportID", "S01"} becomes
// [{"SportID":"S01"}].
std::string rowJson(std::initializer_list<std::pair<const char *, QString>> fields) {
    JsonValue row = JsonValue::object();
    for (const auto &[k, v] : fields)
        row.add(QString::fromLatin1(k), v);
    JsonValue rows = JsonValue::array();
    rows.append(std::move(row));
    return rows.toJson().toStdString();
}
} // namespace

// A missing key and an empty value both give an empty string; has() tells them apart.
QString Seen::value(const char *key) const {
    const auto it = values.find(QString::fromLatin1(key));
    return it == values.end() ? QString() : it->second;
}

VrsTestBed::VrsTestBed()
    : m_server(std::make_unique<fake::FakeServer>(fake::Keys{kSignKey, kCipherKey})) {
    const QString port = QString::number(m_server->port());
    // The handler reads m_world at each request, so changes a test makes through world() count
    // from the next query on. It captures this, so the test bed has to stay where it was built.
    m_server->on("APP_Open_Sql", [this, port](const fake::Received &r) {
        // The query is recognised by a column name in its titles, spelled exactly as here, and the
        // first match wins.
        const std::string titles = r.member("titles");
        const SqlWorld &w = m_world;
        if (titles.find("app_server_address") != std::string::npos) {
            if (!w.orgFound)
                return fake::Answer::rows("[]");
            return fake::Answer::rows(rowJson({{"OrgID", QString::fromStdString(r.member("orgid"))},
                                               {"OrgName", QStringLiteral("测试机构")},
                                               {"OrgType", QString::number(w.orgType)},
                                               {"APP_Server_Address", QStringLiteral("127.0.0.1")},
                                               {"APP_Server_Port", port},
                                               {"Info_Web_Address", w.webAddress}}));
        }
        if (titles.find("gamename") != std::string::npos) {
            if (!w.gameFound)
                return fake::Answer::rows("[]");
            return fake::Answer::rows(rowJson({{"OrgID", w.gameOrgId},
                                               {"GameID", w.gameId},
                                               {"GameName", QStringLiteral("测试赛事")},
                                               {"LanguageType", QStringLiteral("2")}}));
        }
        if (titles.find("sportenroll") != std::string::npos) {
            if (!w.sportFound)
                return fake::Answer::rows("[]");
            return fake::Answer::rows(rowJson({{"SportID", w.sportId},
                                               {"SportName", QStringLiteral("游泳")},
                                               {"SportEnroll", QStringLiteral("1")}}));
        }
        // An unknown query gets an error instead of empty rows, so it cannot pass for a row that
        // was not found.
        return fake::Answer::error(-1, "unknown query");
    });
    m_client = makeClient();
}

VrsTestBed::~VrsTestBed() = default;

// Each call gives an independent client on the same server, so what it sends lands in the same
// received list.
std::unique_ptr<TSQLServerFunc> VrsTestBed::makeClient() const {
    auto client = std::make_unique<TSQLServerFunc>();
    client->SetSignKey(QString::fromLatin1(kSignKey));
    client->SetCipherKey(QString::fromLatin1(kCipherKey));
    client->GetEngine()->PlatformHost = QStringLiteral("127.0.0.1");
    client->GetEngine()->PlatformPort = QString::number(m_server->port());
    client->GetEngine()->SetTimeout(10000);
    return client;
}

// The game comes from the world, so the id asked for is the one answered. The sport is just passed
// on: the sport row still carries the world's sportId.
void VrsTestBed::openSession(const QString &sport) {
    m_client->OpenGameSessionById(QStringLiteral("1001"), m_world.gameId, sport);
    m_server->clear();
}

void VrsTestBed::answerAll(const std::string &rows) {
    for (const char *function :
         {"Interface_VRS_Info_Func", "Interface_VRS_Arrange_Func", "Interface_Game_Para_Function"})
        m_server->on(function, fake::Answer::rows(rows));
}

// A body that does not parse, or is no object, still yields an entry with its function and extra,
// but with no keys.
std::vector<Seen> VrsTestBed::sent() const {
    std::vector<Seen> result;
    for (const fake::Received &r : m_server->received()) {
        if (r.function == "APP_Open_Sql")
            continue;
        Seen seen;
        seen.function = r.function;
        seen.extra = r.extra;
        const std::optional<JsonValue> body = JsonValue::parse(QByteArray::fromStdString(r.json));
        for (int i = 0; body && body->isObject() && i < body->size(); ++i) {
            seen.keys << body->keyAt(i);
            seen.values[body->keyAt(i)] = body->at(i).text();
        }
        seen.functitle = seen.value("functitle");
        result.push_back(std::move(seen));
    }
    return result;
}

std::vector<std::string> VrsTestBed::sqlStatements() const {
    std::vector<std::string> result;
    for (const fake::Received &r : m_server->received()) {
        if (r.function == "APP_Open_Sql")
            result.push_back(r.member("sqlstr"));
    }
    return result;
}

// Text that does not parse gives an empty array, so a typo in a test's rows looks like no rows.
JsonValue VrsTestBed::rows(const char *json) {
    return JsonValue::parse(QByteArray(json)).value_or(JsonValue::array());
}

// Damaged text gives a default JsonValue instead of the empty array that "" gives, which keeps the
// two cases apart.
JsonValue VrsTestBed::decodeRows(const QString &base64) {
    if (base64.isEmpty())
        return JsonValue::array();
    return JsonValue::parse(QByteArray::fromBase64(base64.toLatin1())).value_or(JsonValue());
}

} // namespace vrstest
