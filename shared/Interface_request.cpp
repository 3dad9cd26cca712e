#include "shared/Interface_function.h"

#include "shared/HttpTransport.h"

#include <QUrl>

namespace {

struct Service {
    int selector;
    const char *path;
    bool addressAndTimeSuffix; // the signed services carry "<address>/<time>" first
};

const Service kServices[] = {
    {ServiceSelector::Result, "/datasnap/rest/TResult_ServerMethods1", false},
    {ServiceSelector::Report, "/datasnap/rest/TReport_ServerMethods1", false},
    {ServiceSelector::School, "/datasnap/rest/TSchool_ServerMethods1", false},
    {ServiceSelector::Vehicle, "/datasnap/rest/TVehicle_ServerMethods1", true},
    {ServiceSelector::ResultSigned, "/datasnap/rest/TResult_ServerMethods1", true},
};

const Service *findService(int selector) {
    for (const Service &s : kServices)
        if (s.selector == selector)
            return &s;
    return nullptr;
}

// Each value is percent-encoded on its own, so a value can add, remove or split no path segment
// and add no query.
QByteArray encodeSegments(const QStringList &segments) {
    QByteArray out;
    for (qsizetype i = 0; i < segments.size(); ++i) {
        if (i)
            out += '/';
        // "." and ".." would be taken as steps of the path and removed on the way.
        const bool dots = segments[i] == u"." || segments[i] == u"..";
        out += QUrl::toPercentEncoding(segments[i], {}, dots ? "." : "");
    }
    return out;
}

// {"_parameters":[...]}, written by the JSON writer so that no element can break the array.
QByteArray parameterArray(const QStringList &elements) {
    JsonValue list = JsonValue::array();
    for (const QString &e : elements)
        list.append(JsonValue(e));
    JsonValue body = JsonValue::object();
    body.add(QStringLiteral("_parameters"), std::move(list));
    return body.toJson();
}

// Clears the busy mark however the request ends.
struct BusyMark {
    bool &flag;
    explicit BusyMark(bool &f) : flag(f) { flag = true; }
    ~BusyMark() { flag = false; }
};

} // namespace

void TInterfaceFunc::ResetAnswerState() {
    AtEof = true;
    RowCount = 0;
    RowIndex = 0;
    RowsDecoded = false;
    LastAnswer = nullptr;
    ResultRows.reset();
    FieldAccessor->Clear();
}

void TInterfaceFunc::ResetForRequest() {
    ResetAnswerState();
    LastRequestUrl.clear();
    LastPayload.clear();
    LastSignature.clear();
}

int TInterfaceFunc::CallbackWeight(int selector, const JsonValue *body) const {
    const Service *service = findService(selector);
    if (!service || service->addressAndTimeSuffix)
        return 0;
    const QString off = GetJsonText(body, QStringLiteral("disablecallback"));
    if (!off.isEmpty() && off != u"0")
        return 0;
    const QString on = GetJsonText(body, QStringLiteral("enablecallback"));
    if (!on.isEmpty() && on != u"0")
        return 1025;
    return body ? int(body->toJsonText().size()) : 0;
}

struct TInterfaceFunc::Prepared {
    bool post = false;
    QByteArray contentType;
    QByteArray body;
};

namespace {

QByteArray requestUrl(const Service &service, const QString &clientAddress, const QString &host,
                      const QString &port, const QString &functionName, const PathValues &suffix,
                      const QString &time) {
    const QStringList segments = service.addressAndTimeSuffix
                                     ? suffix.withHead({clientAddress, time}).values()
                                     : suffix.values();
    QByteArray url = "http://" + host.toUtf8() + ':' + port.toUtf8() + service.path + '/' +
                     QUrl::toPercentEncoding(functionName);
    if (!segments.isEmpty())
        url += '/' + encodeSegments(segments);
    return url;
}

} // namespace

bool TInterfaceFunc::PrepareBody(const JsonValue *body, const QString &extra, int bodyMode,
                                 const QString &time, Prepared &out) {
    if (!body) {
        if (!extra.isEmpty()) {
            // A GET cannot carry the extra text reliably; DataSnap reads a posted parameter
            // array after the path parameters, which is where its one caller expects it.
            out = {true, "text/plain", parameterArray({extra})};
        }
        return true;
    }
    if (bodyMode != BodyMode::Base64Signed && bodyMode != BodyMode::AesSigned) {
        out = {true, "application/json", body->toJson()};
        return true;
    }
    if (bodyMode == BodyMode::AesSigned && CipherKey.isEmpty()) {
        SetLastError(InterfaceErrorCodes::NoCipherKey,
                     QString::fromUtf8(InterfaceErrorTexts::NoCipherKey));
        return false;
    }
    if (SignKey.isEmpty()) {
        SetLastError(InterfaceErrorCodes::NoSignKey,
                     QString::fromUtf8(InterfaceErrorTexts::NoSignKey));
        return false;
    }
    const QString json = body->toJsonText();
    LastPayload = bodyMode == BodyMode::Base64Signed ? Base64Encode(json) : EncryptText(json);
    LastSignature = HmacSignature(time + LastPayload);
    QStringList elements{LastPayload, LastSignature};
    if (!extra.isEmpty())
        elements << extra;
    out = {true, "text/plain", parameterArray(elements)};
    return true;
}

const JsonValue *TInterfaceFunc::ExecuteRequest(int selector, const QString &clientAddress,
                                                const QString &host, const QString &port,
                                                const QString &functionName,
                                                const PathValues &suffix, const JsonValue *body,
                                                const QString &extra, int bodyMode,
                                                bool showProgress) {
    LastNotSent = false;
    if (RefuseWhileBusy())
        return nullptr;
    ResetForRequest();
    const Service *service = findService(selector);
    if (!service)
        return nullptr;
    if (!Http)
        Http = std::make_unique<HttpTransport>();
    BusyMark busy(Busy);

    PanelShown = showProgress || CallbackWeight(selector, body) > 1024;
    Pumped = false;
    RequestStartMs = SteadyClockMs();
    if (PanelShown && WorkStartCallback)
        WorkStartCallback();
    auto endWork = [&] {
        if (PanelShown && WorkEndCallback)
            WorkEndCallback();
        PanelShown = false;
    };

    const QString time = UnixTimeText();
    Prepared request;
    if (!PrepareBody(body, extra, bodyMode, time, request)) {
        endWork();
        return nullptr;
    }
    const QByteArray url =
        requestUrl(*service, clientAddress, host, port, functionName, suffix, time);
    LastRequestUrl = QString::fromUtf8(url);
    HttpTransport::Result answer =
        Http->execute(url, request.post, request.contentType, request.body);
    LastNotSent = !answer.ok && answer.notSent;
    // Input given while the request waited goes now, still refused, instead of running after.
    if (Pumped && EventPump)
        EventPump();
    endWork();
    NoticeText.clear();
    if (answer.ok && answer.status != 200) {
        // A server that failed answers with another status, whatever its body says.
        answer.ok = false;
        answer.error = QStringLiteral("HTTP %1").arg(answer.status);
    }
    if (!answer.ok) {
        const QString prefix =
            selector == ServiceSelector::Report
                ? QString::fromUtf8(InterfaceErrorTexts::ReportConnectPrefix)
                : QString::fromUtf8(InterfaceErrorTexts::ConnectPrefix) + host + u':' + port + u' ';
        SetLastError(InterfaceErrorCodes::Transport, prefix + answer.error);
        return nullptr;
    }
    auto parsed = JsonValue::parse(std::move(answer.body)); // parsed in place, no copy
    return CheckResponse(parsed ? std::make_unique<JsonValue>(std::move(*parsed)) : nullptr);
}

const JsonValue *TInterfaceFunc::SendRequest(int selector, const QString &host, const QString &port,
                                             const QString &functionName, const PathValues &suffix,
                                             const JsonValue *body, const QString &extra,
                                             int bodyMode, bool showProgress) {
    return ExecuteRequest(selector, GetClientAddress(), host, port, functionName, suffix, body,
                          extra, bodyMode, showProgress);
}

int TInterfaceFunc::CallInterfaceAt(const QString &host, const QString &port,
                                    const QString &functionName, const PathValues &suffix,
                                    const JsonValue *body, const QString &extra,
                                    bool showProgress) {
    SendRequest(ServiceSelector::ResultSigned, host, port, functionName, suffix, body, extra,
                BodyMode::AesSigned, showProgress);
    return LastErrorCode;
}

const JsonValue *TInterfaceFunc::CallApp(int selector, const QString &host, const QString &port,
                                         const QString &functionName, const PathValues &parameters,
                                         const JsonValue *body, bool showProgress) {
    return SendRequest(selector, host, port, functionName,
                       parameters.withHead({ClientAddressText, UserID}), body, QString(),
                       BodyMode::PlainJson, showProgress);
}

const JsonValue *TInterfaceFunc::CallAppBare(int selector, const QString &host, const QString &port,
                                             const QString &functionName,
                                             const PathValues &parameters, const JsonValue *body,
                                             bool showProgress) {
    return SendRequest(selector, host, port, functionName, parameters.withHead({ClientAddressText}),
                       body, QString(), BodyMode::PlainJson, showProgress);
}

const JsonValue *TInterfaceFunc::CallAppWithExtra(int selector, const QString &host,
                                                  const QString &port, const QString &functionName,
                                                  const PathValues &parameters,
                                                  const QString &extra, bool showProgress) {
    return SendRequest(selector, host, port, functionName,
                       parameters.withHead({ClientAddressText, UserID}), nullptr, extra,
                       BodyMode::PlainJson, showProgress);
}

const JsonValue *TInterfaceFunc::PostPayload(const QString &host, const QString &port,
                                             const QString &functionName, const PathValues &suffix,
                                             const QString &payload) {
    JsonValue body = JsonValue::object();
    body.add(QStringLiteral("_parameters"), JsonValue::array().append(JsonValue(payload)));
    struct KeptRows {
        std::unique_ptr<JsonValue> rows;
        int count, index, kind;
        bool atEof, hasRows, decoded, owns;
    } kept{std::move(ResultRows), RowCount, RowIndex, ResultKind, AtEof, HasRows,
           RowsDecoded,           OwnsRows};
    const JsonValue *answer = SendRequest(ServiceSelector::Result, host, port, functionName, suffix,
                                          &body, QString(), BodyMode::PlainJson, false);
    ResultRows = std::move(kept.rows);
    RowCount = kept.count;
    RowIndex = kept.index;
    ResultKind = kept.kind;
    AtEof = kept.atEof;
    HasRows = kept.hasRows;
    RowsDecoded = kept.decoded;
    OwnsRows = kept.owns;
    FieldAccessor->Clear();
    return answer;
}

const JsonValue *TInterfaceFunc::ParseMessage(const QString &message, bool showProgress) {
    JsonValue body = JsonValue::object();
    body.add(QStringLiteral("orgid"), OrgID)
        .add(QStringLiteral("userid"), UserID)
        .add(QStringLiteral("staffid"), StaffID)
        .add(QStringLiteral("mstaffid"), StaffID)
        .add(QStringLiteral("openid"), QString())
        .add(QStringLiteral("content"), message);
    const int code = CallInterfaceAt(Host, Port, QStringLiteral("APP_Parse_Msg"), QString(), &body,
                                     QString(), showProgress);
    return code == 0 ? LastAnswer : nullptr;
}
