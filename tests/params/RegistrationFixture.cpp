/*
 * Answers the two fake servers from tables that a test can change while the servers run. SetUp
 * installs the callbacks on each server, and a callback looks its handler up under m_lock when a
 * request arrives, so an answer registered after SetUp still counts. A request without an entry
 * gets an empty row list. The static readers work the other way and turn what a server received
 * into statements and operations.
 */
#include "RegistrationFixture.h"

#include "JudgeParaRules.h"

namespace paramstest {

void RegistrationFixture::SetUp() {
    ParamsFixture::SetUp();
    answerSql("FunctionPass", R"([{"FunctionPass":"p2"}])");
    answerSql(
        "OrgID;EnableCoachEnroll;EnableJudgeEnroll;OrgType;OrgFuncType",
        R"([{"EnableCoachEnroll":"1","EnableJudgeEnroll":"1","OrgType":"1","OrgFuncType":"5"}])");
    // Both servers look into the same m_sql table, so a field list gets the same answer from
    // either. Operations are told apart by the server's address.
    for (fake::FakeServer *server : {&org, &platform}) {
        server->on("APP_Open_Sql", [this](const fake::Received &r) { return sqlAnswer(r); });
        server->on("Interface_Org_Para_Function",
                   [this, server](const fake::Received &r) { return operationAnswer(server, r); });
    }
}

void RegistrationFixture::handle(const fake::FakeServer &server, const std::string &functitle,
                                 Handler handler) {
    QMutexLocker lock(&m_lock);
    // A second handler for the same server and operation replaces the first.
    m_operations[{&server, functitle}] = std::move(handler);
}

fake::Answer RegistrationFixture::operationAnswer(const fake::FakeServer *server,
                                                  const fake::Received &request) {
    // The handler is copied under the lock and run after it is released. It may then call handle()
    // or answerSql() itself, which would deadlock on m_lock if it were still held.
    Handler handler;
    {
        QMutexLocker lock(&m_lock);
        const auto found = m_operations.find({server, request.functitle});
        if (found != m_operations.end())
            handler = found->second;
    }
    return handler ? handler(request) : fake::Answer::rows("[]");
}

void RegistrationFixture::answerSql(const QString &fields, const std::string &rows) {
    answerSql(fields, [rows](const fake::Received &) { return fake::Answer::rows(rows); });
}

void RegistrationFixture::answerSql(const QString &fields, Handler handler) {
    QMutexLocker lock(&m_lock);
    // Lower case here and in sqlAnswer makes "OrgID;OrgType" and "orgid;orgtype" one key. The
    // order of the fields still matters.
    m_sql.insert(fields.toLower(), std::move(handler));
}

fake::Answer RegistrationFixture::sqlAnswer(const fake::Received &request) {
    const QString fields = QString::fromStdString(request.member("titles")).toLower();
    Handler handler;
    {
        QMutexLocker lock(&m_lock);
        // For an unknown field list value() gives an empty function, which the return below turns
        // into an empty row list.
        handler = m_sql.value(fields);
    }
    return handler ? handler(request) : fake::Answer::rows("[]");
}

QStringList RegistrationFixture::statements(const fake::FakeServer &server) {
    QStringList sql;
    for (const fake::Received &r : fake::requestsOf(server, "APP_Open_Sql")) {
        const QString text = QString::fromStdString(r.member("sqlstr"));
        sql << (r.member("sqltype") == "1"
                    ? QString::fromUtf8(QByteArray::fromBase64(text.toLatin1()))
                    : text);
    }
    return sql;
}

std::vector<fake::Received> RegistrationFixture::operations(const fake::FakeServer &server,
                                                            const std::string &functitle) {
    std::vector<fake::Received> found;
    for (const fake::Received &r : fake::requestsOf(server, "Interface_Org_Para_Function"))
        if (r.functitle == functitle)
            found.push_back(r);
    return found;
}

void RegistrationFixture::answerJudgeLookups() {
    org.on("Interface_Athlete_Info_Function", "sportlist",
           fake::Answer::rows(R"([{"sportname":"田径"},{"sportname":"游泳"}])"));
    platform.on("Interface_Common_Function_Portal", "judgegameclasses",
                fake::Answer::rows(R"([{"gameclass":"市级比赛"}])"));
    answerSql(QLatin1String(JudgeRules::DutyFields),
              R"([{"OrgID":"DEV001","DutyID":"3","DutyName":"发令员","SportEnroll":"田径"}])");
}

QStringList RegistrationFixture::texts(const TTwoLineList *list) {
    QStringList found;
    for (int i = 0; i < list->count(); ++i)
        found << list->Row(i)->text();
    return found;
}

QStringList RegistrationFixture::details(const TTwoLineList *list) {
    QStringList found;
    for (int i = 0; i < list->count(); ++i)
        found << list->Row(i)->Detail();
    return found;
}

} // namespace paramstest
