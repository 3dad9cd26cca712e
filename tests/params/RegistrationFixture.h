#pragma once
// The parameter form's registration and judge pages on the fake servers: remote SQL answered by
// field list on either server, every operation of "Interface_Org_Para_Function" answered with
// success unless a test routes it otherwise, and readers of what each server received.

#include "ParamsFixture.h"
#include "TwoLineList.h"

#include <QMap>
#include <QMutex>

namespace paramstest {

class RegistrationFixture : public ParamsFixture {
protected:
    void SetUp() override;

    using Handler = std::function<fake::Answer(const fake::Received &)>;
    // How a server answers one operation of "Interface_Org_Para_Function" (others: success).
    void handle(const fake::FakeServer &server, const std::string &functitle, Handler handler);
    // The rows a remote-SQL query with this field list gets (compared without regard to case).
    void answerSql(const QString &fields, const std::string &rows);
    // The answer of a query with this field list, made from the request (its statement).
    void answerSql(const QString &fields, Handler handler);
    // The statements a server ran, in order (writes decoded).
    static QStringList statements(const fake::FakeServer &server);
    // The requests of an operation of "Interface_Org_Para_Function" that a server received.
    static std::vector<fake::Received> operations(const fake::FakeServer &server,
                                                  const std::string &functitle);
    // The judge pages' look-ups: the sports 田径 and 游泳, the game class 市级比赛, and the duty
    // 发令员 of 田径.
    void answerJudgeLookups();
    static QStringList texts(const TTwoLineList *list);
    static QStringList details(const TTwoLineList *list);
    // The messages shown so far, joined for a failure's text.
    std::string shown() const { return dialogs.messages().join('|').toStdString(); }

private:
    fake::Answer sqlAnswer(const fake::Received &request);
    fake::Answer operationAnswer(const fake::FakeServer *server, const fake::Received &request);

    QMutex m_lock; // the servers answer on threads of their own
    QMap<QString, Handler> m_sql;
    std::map<std::pair<const fake::FakeServer *, std::string>, Handler> m_operations;
};

} // namespace paramstest
