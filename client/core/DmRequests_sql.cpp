// Remote SQL through the data module's engine. Callers put every outside value into a
// statement with sqlValue (shared/SqlText.h), as a literal or a parsed number.

#include "DmRequests.h"

const JsonValue *TDMRequests::OpenSql(const QString &fields, const QString &sql) {
    const QString host = roadHost(Road::Organisation);
    const QString port = roadPort(Road::Organisation);
    countRequest();
    return Func->OpenSql(host, port, fields, sql);
}

const JsonValue *TDMRequests::OpenPlatformSql(const QString &fields, const QString &sql) {
    const QString host = roadHost(Road::Platform);
    const QString port = roadPort(Road::Platform);
    countRequest();
    return Func->OpenSql(host, port, fields, sql);
}

int TDMRequests::ExecSql(const QString &sql) {
    const QString host = roadHost(Road::Organisation);
    const QString port = roadPort(Road::Organisation);
    countRequest();
    return Func->ExecSql(host, port, sql);
}
