#include "shared/Interface_function.h"

namespace {
const char kOpenSqlFunction[] = "APP_Open_Sql";
// Fixed identity words of the server's remote-SQL protocol for an engine without a user.
const char kQueryAnonymousOrg[] = "XXXX";
const char kWriteAnonymousOrg[] = "000";
} // namespace

QString TInterfaceFunc::SqlPassHash() const {
    return Md5Hex(SqlPassPhrase, true);
}

// The identity keys that open the body; which ones depends on whether a user is set.
JsonValue TInterfaceFunc::SqlIdentity(bool forWrite) const {
    JsonValue body = JsonValue::object();
    if (UserSet && !OrgID.isEmpty()) {
        body.add(QStringLiteral("orgid"), OrgID)
            .add(QStringLiteral("userid"), UserID)
            .add(QStringLiteral("mstaffid"), StaffID);
    } else if (forWrite) {
        body.add(QStringLiteral("orgid"), QString::fromLatin1(kWriteAnonymousOrg))
            .add(QStringLiteral("staffid"), GetDefaultIdentityHash());
    } else {
        body.add(QStringLiteral("userid"), UserID)
            .add(QStringLiteral("orgid"), QString::fromLatin1(kQueryAnonymousOrg))
            .add(QStringLiteral("mstaffid"), GetDefaultIdentityHash());
    }
    body.add(QStringLiteral("functionpass"), SqlPassHash());
    return body;
}

const JsonValue *TInterfaceFunc::OpenSql(const QString &host, const QString &port,
                                         const QString &fieldList, const QString &sql) {
    if (RefuseWhileBusy())
        return nullptr;
    ResultKind = 0;
    JsonValue body = JsonValue::object();
    if (PrintLibrarySql) {
        // The print library's form: the query organisation and the identity hash in lower case,
        // whoever the user is, and the field list as the caller wrote it.
        body.add(QStringLiteral("orgid"), QString::fromLatin1(kQueryAnonymousOrg))
            .add(QStringLiteral("userid"), UserID)
            .add(QStringLiteral("mstaffid"), GetDefaultIdentityHash().toLower())
            .add(QStringLiteral("functionpass"), SqlPassHash());
    } else {
        body = SqlIdentity(false);
    }
    body.add(QStringLiteral("sqltype"), QStringLiteral("0"))
        .add(QStringLiteral("encoding"), SqlQueryNumber)
        .add(QStringLiteral("titles"), PrintLibrarySql ? fieldList : fieldList.toLower())
        .add(QStringLiteral("sqlstr"), sql);
    const JsonValue *answer = SendRequest(ServiceSelector::ResultSigned, host, port,
                                          QString::fromLatin1(kOpenSqlFunction), QString(), &body,
                                          QString(), BodyMode::AesSigned, false);
    return answer ? DecodeAnswerData(answer) : nullptr;
}

int TInterfaceFunc::ExecSql(const QString &host, const QString &port, const QString &sql) {
    if (RefuseWhileBusy())
        return InterfaceErrorCodes::Transport;
    ResultKind = 0;
    const QString encoded = Base64Encode(sql);
    JsonValue body = SqlIdentity(true);
    body.add(QStringLiteral("sqltype"), QStringLiteral("1"))
        .add(QStringLiteral("encoding"), QStringLiteral("1"))
        .add(QStringLiteral("sqlstr"), encoded);
    const JsonValue *answer = SendRequest(ServiceSelector::ResultSigned, host, port,
                                          QString::fromLatin1(kOpenSqlFunction), QString(), &body,
                                          QString(), BodyMode::AesSigned, false);
    return answer ? GetAnswerRet(answer) : InterfaceErrorCodes::Transport;
}

const JsonValue *TInterfaceFunc::OpenPlatformSql(const QString &fieldList, const QString &sql) {
    return OpenSql(PlatformHost, PlatformPort, fieldList, sql);
}

const JsonValue *TInterfaceFunc::CursorQuery(const QString &host, const QString &port,
                                             const QString &fieldList, const QString &sql) {
    if (RefuseWhileBusy())
        return nullptr;
    ResultKind = 0;
    OwnsRows = false;
    HasRows = false;
    if (host.isEmpty())
        return nullptr;
    const JsonValue *rows = OpenSql(host, port, fieldList, sql);
    OwnsRows = rows && rows->isArray();
    SetRowsState(rows);
    return rows;
}

const JsonValue *TInterfaceFunc::OpenSqlArray(const QString &fieldList, const QString &sql) {
    return CursorQuery(Host, Port, fieldList, sql);
}

const JsonValue *TInterfaceFunc::OpenPlatformSqlArray(const QString &fieldList,
                                                      const QString &sql) {
    return CursorQuery(PlatformHost, PlatformPort, fieldList, sql);
}
