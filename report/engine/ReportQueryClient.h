// What the report frame needs of a results-service client: run a query and keep its rows, run a
// statement, and keep the last error. The frame owns two (the second serves inner queries while
// the rows of the first are walked); the library plugs its TSQLServerFunc in behind this.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

class TReportQueryClient {
public:
    virtual ~TReportQueryClient() = default;

    virtual void SetServerAddress(const QString &address, const QString &port) = 0;
    // Sends the SQL with the ";"-separated field list; 0 when rows came, else a negative code
    // and LastErrorText() says why. Drops the rows of the previous query in any case.
    virtual int OpenQuery(const QString &fieldList, const QString &sql) = 0;
    // Rows of the last query (JSON objects, field name -> text), valid until the next query on
    // this client; null when the last query brought none.
    virtual const QJsonArray *ResultArray() const = 0;
    // Runs a statement without rows; the server's code (0 or more on success), -999 without a
    // server address.
    virtual int ExecSql(const QString &sql) = 0;
    virtual QString LastErrorText() const = 0;

    // Identity, game session and named server functions; a client without them keeps the defaults.
    virtual void SetCredentials(const QString &, const QString &, const QString &,
                                const QString &) {}
    virtual void OpenGameSessionById(const QString &, const QString &, const QString &) {}
    // Calls a named "APP_" server function with "/"-joined path arguments; none when it failed.
    virtual std::optional<QJsonObject> CallFunction(const QString &, const QString &) {
        return std::nullopt;
    }
    // Posts an encoded payload to a named server function, the path values as its suffix; the
    // answer element when the server took it, none when it failed.
    virtual std::optional<QJsonObject> PostFunction(const QString &, const QStringList &,
                                                    const QString &) {
        return std::nullopt;
    }
    // The rows an answer carries, decoded as the client's transport encodes them; none without
    // rows.
    virtual std::optional<QJsonArray> AnswerRows(const QJsonObject &) const { return std::nullopt; }
};

// Stand-in until a server client is plugged in: every call fails as an unset address does.
class TUnsetQueryClient final : public TReportQueryClient {
public:
    void SetServerAddress(const QString &, const QString &) override {}
    int OpenQuery(const QString &, const QString &) override { return -999; }
    const QJsonArray *ResultArray() const override { return nullptr; }
    int ExecSql(const QString &) override { return -999; }
    QString LastErrorText() const override { return QStringLiteral("服务器地址未初始化！"); }
};
