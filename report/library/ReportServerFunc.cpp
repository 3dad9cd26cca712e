/*
 * Sends the report library's requests to the results and data services and turns the answers into
 * the JSON rows that reports read. Named calls of TReportServerFunc build one common body and go
 * through the session's functions or, when m_plainResults is set, straight to the server as plain
 * JSON. The engine keeps the connection data and decodes answers. TReportQueryLink wraps such a
 * client and hands out Qt JSON copies in place of the engine's pointers. The functions of
 * ReportServerAccess convert rows, repair host texts and name the cached logo files.
 */
#include "ReportServerFunc.h"

#include "UnreadableRows.h"

#include "shared/FileNames.h"
#include "shared/Interface_function.h"
#include "shared/vrs/Vrs_operations.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QStandardPaths>

namespace ReportServerAccess {

const JsonValue *SendAppRequest(TInterfaceFunc &engine, int selector, const QString &host,
                                const QString &suffix, const QString &function,
                                const QString &port) {
    return engine.SendRequest(selector, host, port, function, suffix, nullptr, QString(),
                              BodyMode::PlainJson, false);
}

const JsonValue *CallAppGet(TInterfaceFunc &engine, const QString &function,
                            const QString &pathArgs) {
    // The path starts with the client address text and the user, then the caller's arguments:
    // "7/2" gives "<client>/<user>/7/2". Empty arguments add no trailing slash.
    QString suffix = engine.ClientAddressText + QLatin1Char('/') + engine.UserID;
    if (!pathArgs.isEmpty())
        suffix += QLatin1Char('/') + pathArgs;
    const JsonValue *answer = SendAppRequest(engine, ServiceSelector::Result, engine.GetHost(),
                                             suffix, function, engine.GetPort());
    // Only Ret 0 is success: a positive Ret is no answer to read either.
    if (!answer || TInterfaceFunc::GetAnswerRet(answer) != 0)
        return nullptr;
    // Decoding is done for the engine's sake; the caller gets the whole answer, not the rows.
    engine.DecodeAnswerData(answer);
    return answer;
}

bool HasArrayValue(const JsonValue *rows, int row, const QString &field) {
    const JsonValue *object = rows && rows->isArray() ? rows->item(row) : nullptr;
    const JsonValue *value = TInterfaceFunc::FindField(object, field);
    if (!value)
        return false;
    // Blanks and control characters around a value are no value, as the servers pad their cells.
    const auto blank = [](QChar ch) {
        return ch.isSpace() || ch.category() == QChar::Other_Control;
    };
    const QString text = value->text();
    // Two indexes close in from both ends. A control character, a blank, "7" and a blank end with
    // first 2 and end 3, so there is a value; in a text of blanks alone the indexes meet and there
    // is none.
    qsizetype first = 0, end = text.size();
    while (first < end && blank(text.at(first)))
        ++first;
    while (end > first && blank(text.at(end - 1)))
        --end;
    return end > first;
}

// Converts one object and, together with toFrameRows(), what is nested in it. Nulls become empty
// texts, and numbers and booleans become texts, so a reader of the result meets only texts,
// objects and arrays.
QJsonObject toFrameObject(const JsonValue &object) {
    QJsonObject out;
    for (int i = 0; i < object.size(); ++i) {
        const JsonValue &v = object.at(i);
        if (out.contains(object.keyAt(i)))
            continue; // the first of duplicate keys is the one every reader finds
        if (v.isNull())
            out.insert(object.keyAt(i), QString());
        else if (v.isObject())
            out.insert(object.keyAt(i), toFrameObject(v));
        else if (v.isArray())
            out.insert(object.keyAt(i), toFrameRows(v));
        else
            out.insert(object.keyAt(i), v.text()); // numbers keep their digits as written
    }
    return out;
}

QJsonArray toFrameRows(const JsonValue &rows) {
    QJsonArray out;
    for (int i = 0; i < rows.size(); ++i) {
        const JsonValue &row = rows.at(i);
        // Objects are converted in depth, but an array directly inside the array is taken through
        // text(), unlike an array held in an object's field.
        if (row.isObject())
            out.append(toFrameObject(row));
        else
            out.append(row.isNull() ? QString() : row.text());
    }
    return out;
}

// Changes the text fields directly in each row object: "a;b" becomes "a\rb". Rows that are plain
// texts, and texts nested deeper in a row, keep their semicolons.
void breakRowTextsAtSemicolons(QJsonArray &rows) {
    for (QJsonValueRef row : rows) {
        if (!row.isObject())
            continue;
        QJsonObject object = row.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            if (it->isString() && it->toString().contains(QLatin1Char(';')))
                *it = it->toString().replace(QLatin1Char(';'), QLatin1Char('\r'));
        // toObject() gave a copy, so the changed object has to be stored back in the array.
        row = object;
    }
}

namespace {

// The code unit of the four hex digits at `at`, or -1.
int hexUnit(const QByteArray &json, qsizetype at) {
    // Too few characters left, or characters that are no hex number, give -1, which isHigh() and
    // isLow() both reject; such an escape is left for the parser to judge.
    if (at + 4 > json.size())
        return -1;
    bool ok = false;
    const int unit = json.mid(at, 4).toInt(&ok, 16);
    return ok ? unit : -1;
}

bool isHigh(int unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLow(int unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace

std::optional<LoneSurrogate> replaceLoneSurrogates(QByteArray &json) {
    std::optional<LoneSurrogate> first;
    int depth = 0, row = 1;
    bool inString = false;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char ch = json.at(i);
        if (!inString) {
            if (ch == '"')
                inString = true;
            else if (ch == '[' || ch == '{')
                ++depth;
            else if (ch == ']' || ch == '}')
                --depth;
            else if (ch == ',' && depth == 1)
                ++row;
            continue;
        }
        if (ch == '"')
            inString = false;
        if (ch != '\\')
            continue;
        if (i + 1 >= json.size() || json.at(i + 1) != 'u') {
            ++i; // the escaped character
            continue;
        }
        const int unit = hexUnit(json, i + 2);
        if (isHigh(unit) && json.mid(i + 6, 2) == "\\u" && isLow(hexUnit(json, i + 8))) {
            i += 11; // a whole pair
            continue;
        }
        if (isHigh(unit) || isLow(unit)) {
            if (!first)
                first = LoneSurrogate{row, json.mid(i, 6)};
            json.replace(i, 6, "\\ufffd"); // as long as the escape: nothing else moves
        }
        // Together with the loop's own step this passes the six bytes of one escape, replaced or
        // not.
        i += 5;
    }
    return first;
}

std::optional<QJsonArray> frameRowsFromJsonText(const QByteArray &utf8, QString *reason) {
    const std::optional<JsonValue> parsed = JsonValue::parse(utf8);
    if (parsed && parsed->isArray())
        return toFrameRows(*parsed);
    // The reason is written only on refusal. Valid JSON of another kind is told apart first; only
    // a text that does not parse is asked whether it ends too early.
    if (reason)
        *reason = parsed                       ? UnreadableRows::notArray()
                  : JsonValue::endsEarly(utf8) ? UnreadableRows::cutShort()
                                               : UnreadableRows::notJson();
    return std::nullopt;
}

LogoFiles logoCacheFiles(const QString &orgId, const QString &gameId, const QString &sportId) {
    const QString folder = QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
                               .filePath(QStringLiteral("report-logos"));
    // Created here, so that whoever writes to the returned paths finds the folder there.
    QDir().mkpath(folder);
    const QString stem = idFileNamePart(orgId) + QLatin1Char('-') + idFileNamePart(gameId) +
                         QLatin1Char('-') + idFileNamePart(sportId);
    return {QDir(folder).filePath(stem + QStringLiteral("-LeftPic.Jpg")),
            QDir(folder).filePath(stem + QStringLiteral("-RightPic.Jpg"))};
}

} // namespace ReportServerAccess

// ---- TReportServerFunc ----------------------------------------------------------------------

void TReportServerFunc::SetServerAddress(const QString &address, const QString &port) {
    // The address is kept twice: plain results calls, the organisation's logo and ExecSql() take
    // it from these members, while CallAppGet() asks the engine for its host and port.
    ServerAddress = address;
    ServerPort = port;
    GetEngine()->SetServer(address, port);
}

// Records a call that was refused before any request went out, and returns the code so that
// callers can pass it straight on.
int TReportServerFunc::refuseCall(const QString &text) {
    ErrorText = text;
    ErrorCode = -999;
    SetLastError(-999, text);
    return -999;
}

// The common way of the named calls: organisation and game must be set, in this order of checking,
// before a body is built. `arrange` chooses between the two session functions and has no effect on
// a plain results call.
int TReportServerFunc::resultsServiceCall(const char *title, std::initializer_list<OwnKey> keys,
                                          bool arrange) {
    if (!OrgSet)
        return refuseCall(QStringLiteral("赛事机构未设置！"));
    if (!GameSet)
        return refuseCall(QStringLiteral("赛事未设置！"));
    const JsonValue body = resultsBody(title, GameID, SportID, keys);
    if (m_plainResults)
        return plainResultsCall(body);
    return arrange ? CallArrangeFunc(body) : CallInfoFunc(body);
}

int TReportServerFunc::plainResultsCall(const JsonValue &body) {
    if (ServerAddress.isEmpty())
        return refuseCall(QStringLiteral("服务器地址没有初始化！"));
    TInterfaceFunc &engine = *GetEngine();
    const JsonValue *answer =
        engine.CallApp(ServiceSelector::Result, ServerAddress, ServerPort,
                       QStringLiteral("APP_VRS_Arrange_Function"), QString(), &body, false);
    if (!answer) {
        const int code = engine.GetLastErrorCode();
        SetLastError(code, engine.GetLastErrorText());
        // Without an answer the result must not be 0, which callers take as success, so an engine
        // that recorded no code yields the transport error.
        return code != 0 ? code : InterfaceErrorCodes::Transport;
    }
    const int code = TInterfaceFunc::GetAnswerRet(answer);
    // Rows are decoded for Ret 0 alone; any other code is returned with the engine's error text
    // recorded.
    if (code == 0)
        engine.DecodeAnswerData(answer);
    SetLastError(code, engine.GetLastErrorText());
    return code;
}

// Game and sport are parameters and not read from the members, because the organisation's logo is
// asked for with both empty.
JsonValue TReportServerFunc::resultsBody(const char *title, const QString &gameId,
                                         const QString &sportId,
                                         std::initializer_list<OwnKey> keys) const {
    JsonValue body = JsonValue::object();
    body.add(QStringLiteral("functitle"), QString::fromLatin1(title))
        .add(QStringLiteral("userid"), UserID)
        .add(QStringLiteral("mstaffid"), StaffID)
        .add(QStringLiteral("functionpass"), FunctionPass)
        .add(QStringLiteral("orgid"), OrgID)
        .add(QStringLiteral("gameid"), gameId)
        .add(QStringLiteral("sportid"), sportId);
    for (const OwnKey &key : keys)
        body.add(QString::fromLatin1(key.name), key.value);
    body.add(QStringLiteral("datamode"), QStringLiteral("6"));
    // A plain results call carries no game token, even when one is held.
    if (!GameToken.isEmpty() && !m_plainResults)
        body.add(QStringLiteral("gametoken"), GameToken);
    return body;
}

int TReportServerFunc::GetEventSchedule(int scheduleId, int heatNo) {
    return resultsServiceCall(
        "get_event_schedule",
        {{"scheduleid", QString::number(scheduleId)}, {"heatno", QString::number(heatNo)}}, true);
}

// A serviceFlag of 0 goes to CallInfoFunc() and any other value to CallArrangeFunc(); with plain
// results both take the same way.
int TReportServerFunc::GetEventRanklistEx(int scheduleId, const QString &eventId, int serviceFlag) {
    return resultsServiceCall("get_event_ranklist",
                              {{"scheduleid", QString::number(scheduleId)}, {"eventid", eventId}},
                              serviceFlag != 0);
}

int TReportServerFunc::GetScheduleStatus(int scheduleId, int heatNo) {
    // The plain mode decides here, as in the start list, result list, all-round and ranking calls
    // below: without it the TSQLServerFunc version does the work, with it the body is built in
    // this class.
    if (!m_plainResults)
        return TSQLServerFunc::GetScheduleStatus(scheduleId, heatNo);
    return resultsServiceCall(
        "get_schedule_status",
        {{"scheduleid", QString::number(scheduleId)}, {"heatno", QString::number(heatNo)}}, true);
}

// The start list and the result list differ only in the title, so the five keys are put together
// here once.
int TReportServerFunc::eventListCall(const char *title, int scheduleId, int heatNo,
                                     const QString &eventId, const QString &round,
                                     const QString &eventClass) {
    return resultsServiceCall(title,
                              {{"scheduleid", QString::number(scheduleId)},
                               {"heatno", QString::number(heatNo)},
                               {"eventid", eventId},
                               {"round", round},
                               {"eventclass", eventClass}},
                              true);
}

int TReportServerFunc::eventCall(const char *title, int scheduleId, const QString &eventId) {
    return resultsServiceCall(
        title, {{"scheduleid", QString::number(scheduleId)}, {"eventid", eventId}}, true);
}

int TReportServerFunc::GetEventStartlist(int scheduleId, int heatNo, const QString &eventId,
                                         const QString &round, const QString &eventClass) {
    if (!m_plainResults)
        return TSQLServerFunc::GetEventStartlist(scheduleId, heatNo, eventId, round, eventClass);
    return eventListCall("get_event_startlist", scheduleId, heatNo, eventId, round, eventClass);
}

int TReportServerFunc::GetEventResultlist(int scheduleId, int heatNo, const QString &eventId,
                                          const QString &round, const QString &eventClass) {
    if (!m_plainResults)
        return TSQLServerFunc::GetEventResultlist(scheduleId, heatNo, eventId, round, eventClass);
    return eventListCall("get_event_resultlist", scheduleId, heatNo, eventId, round, eventClass);
}

int TReportServerFunc::GetAllroundResultlist(int scheduleId, const QString &eventId) {
    if (!m_plainResults)
        return TSQLServerFunc::GetAllroundResultlist(scheduleId, eventId);
    return eventCall("get_allround_resultlist", scheduleId, eventId);
}

int TReportServerFunc::GetEventRanklist(int scheduleId, const QString &eventId) {
    if (!m_plainResults)
        return TSQLServerFunc::GetEventRanklist(scheduleId, eventId);
    // In plain mode this sends the same title and keys as GetEventRanklistEx().
    return eventCall("get_event_ranklist", scheduleId, eventId);
}

namespace {

void writeLogo(const QByteArray &bytes, const QString &path) {
    // Nothing received leaves an earlier file at this path untouched.
    if (bytes.isEmpty())
        return;
    QImage picture;
    // A readable JPEG is decoded and saved anew. If either step fails, the received bytes are
    // written as they came, replacing whatever a failed save left behind.
    if (picture.loadFromData(bytes, "JPEG") && picture.save(path, "JPEG"))
        return;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

} // namespace

// Needs organisation and game, as resultsServiceCall() checks both. The files are touched only on
// code 0, so a failed call keeps earlier logos.
int TReportServerFunc::FetchReportLogos(const QString &leftPath, const QString &rightPath) {
    const int code = resultsServiceCall("get_report_logo", {}, true);
    if (code == 0)
        writeLogos(leftPath, rightPath);
    return code;
}

int TReportServerFunc::FetchOrganisationLogos(const QString &leftPath, const QString &rightPath) {
    if (!OrgSet || ServerAddress.isEmpty())
        return refuseCall(QStringLiteral("赛事机构未设置！"));
    // No game session to check: straight to the organisation's results service.
    const JsonValue body = resultsBody("get_report_logo", QString(), QString(), {});
    // Bypasses resultsServiceCall(), whose check for a game would refuse a client that knows just
    // its organisation.
    const int code = GetEngine()->CallInterfaceAt(ServerAddress, ServerPort,
                                                  QString::fromLatin1(VrsFunctionNames::Arrange),
                                                  QString(), &body, QString(), false);
    if (code == 0)
        writeLogos(leftPath, rightPath);
    return code;
}

void TReportServerFunc::writeLogos(const QString &leftPath, const QString &rightPath) {
    // An answer without a row has no field to read: nothing is written.
    const auto logoText = [this](const QString &field) {
        const TSQLFieldFunc *value = FieldByName(field);
        // Without the field the text is empty. The left and right logos are handled independently,
        // so an answer holding one of them still delivers that one.
        return value ? value->AsString().trimmed() : QString();
    };
    writeLogo(DecodeBase64ToStream(logoText(QStringLiteral("leftlogo"))), leftPath);
    writeLogo(DecodeBase64ToStream(logoText(QStringLiteral("rightlogo"))), rightPath);
}

int TReportServerFunc::ExecSql(const QString &sql) {
    if (ServerAddress.isEmpty())
        return -999;
    // Uses the address from SetServerAddress(); without one the call ends at -999 before reaching
    // the engine.
    return GetEngine()->ExecSql(ServerAddress, ServerPort, sql);
}

const JsonValue *TReportServerFunc::OpenSql(const QString &address, const QString &port,
                                            const QString &sql, const QString &fieldList) {
    if (address.isEmpty()) {
        refuseCall(QString::fromUtf8(InterfaceErrorTexts::NoHost));
        return nullptr;
    }
    // The engine takes the field list before the statement, the reverse of this method's own
    // order. All four are QString, so the compiler would not notice a swap.
    return GetEngine()->OpenSql(address, port, fieldList, sql);
}

const JsonValue *TReportServerFunc::OpenPlatformSql(const QString &fieldList, const QString &sql) {
    const TInterfaceFunc &engine = *GetEngine();
    // The platform's host is the engine's own setting, independent of SetServerAddress(); when it
    // is empty, OpenSql() refuses the call.
    return OpenSql(engine.PlatformHost, engine.PlatformPort, sql, fieldList);
}

const JsonValue *TReportServerFunc::PostFunction(const QString &address, const QString &port,
                                                 const QString &payload, const PathValues &path,
                                                 const QString &function) {
    if (address.isEmpty()) {
        refuseCall(QString::fromUtf8(InterfaceErrorTexts::NoHost));
        return nullptr;
    }
    return GetEngine()->PostPayload(address, port, function, path, payload);
}

// The two address parameters are ignored: the request goes to the engine's host and port, and
// callers may pass empty texts.
const JsonValue *TReportServerFunc::CallFunction(const QString &, const QString &,
                                                 const QString &function, const QString &pathArgs) {
    TInterfaceFunc &engine = *GetEngine();
    const JsonValue *answer = ReportServerAccess::CallAppGet(engine, function, pathArgs);
    // One second attempt is made, under two conditions: plain results mode, and an engine that
    // reports the request as not sent.
    if (answer || !m_plainResults || !engine.LastRequestNotSent())
        return answer; // a request that may have reached the server is never sent twice
    answer = ReportServerAccess::CallAppGet(engine, function, pathArgs);
    // Sets the connection error only when the second attempt was not sent either; a request that
    // went out but brought no usable answer keeps the error recorded for it.
    if (!answer && engine.LastRequestNotSent())
        SetLastError(InterfaceErrorCodes::Transport,
                     QStringLiteral("用户机构数据服务器连接失败！"));
    return answer;
}

QByteArray TReportServerFunc::DecodeBase64ToStream(const QString &base64) {
    return TInterfaceFunc::DecodeAnswerBase64(base64);
}

const JsonValue *TReportServerFunc::GetAnswerRows(const JsonValue *answer) {
    return answer ? GetEngine()->DecodeAnswerData(answer) : nullptr;
}

namespace {

// Looks for the field as written, then in upper case: "name" finds "name" or "NAME", while "Name"
// does not find "name". A row that is no object has no fields.
const JsonValue *printLibraryField(const JsonValue *rows, int row, const QString &field) {
    const JsonValue *object = rows && rows->isArray() ? rows->item(row) : nullptr;
    if (!object || !object->isObject())
        return nullptr;
    const JsonValue *value = object->value(field);
    return value ? value : object->value(field.toUpper());
}

} // namespace

QString TReportServerFunc::GetArrayText(const JsonValue *rows, int row,
                                        const QString &field) const {
    const JsonValue *value = printLibraryField(rows, row, field);
    if (!value || value->isNull())
        return {};
    QString text = value->text();
    // Service kind 9 turns semicolons into carriage returns: "a;b" is returned as "a\rb". Other
    // kinds return the text unchanged.
    if (m_serviceKind == 9)
        text.replace(QLatin1Char(';'), QLatin1Char('\r'));
    return text;
}

int TReportServerFunc::GetArrayInt(const JsonValue *rows, int row, const QString &field) const {
    const JsonValue *value = printLibraryField(rows, row, field);
    bool ok = false;
    // Blanks around the number are allowed, so " 12 " gives 12. A field that is absent, empty, not
    // a whole number such as "12.5", or too large for an int gives 0, so a caller cannot tell
    // these from a real 0.
    const int number = value ? value->text().trimmed().toInt(&ok) : 0;
    return ok ? number : 0;
}

// ---- TReportQueryLink -----------------------------------------------------------------------

TReportQueryLink::TReportQueryLink() {
    m_server.SetServiceKind(9);
}

void TReportQueryLink::SetServerAddress(const QString &address, const QString &port) {
    // Rows read from the previous server must not pass for rows of the new one.
    m_rows.reset();
    m_server.SetServerAddress(address, port);
}

int TReportQueryLink::OpenQuery(const QString &fieldList, const QString &sql) {
    // Dropped before the request, so that after a failed query no earlier rows remain.
    m_rows.reset();
    const int code = m_server.OpenQuery(fieldList, sql);
    // Code 0 with a result that is no array still returns 0 but leaves m_rows unset; a reader has
    // to check both.
    if (const JsonValue *rows = m_server.ResultArray(); code == 0 && rows && rows->isArray()) {
        // A converted copy, which stays usable when the client's next call replaces its result.
        m_rows = ReportServerAccess::toFrameRows(*rows);
        if (m_server.RowTextsBreakAtSemicolons())
            ReportServerAccess::breakRowTextsAtSemicolons(*m_rows);
    }
    return code;
}

void TReportQueryLink::SetCredentials(const QString &orgId, const QString &userId,
                                      const QString &staffId, const QString &password) {
    m_server.SetCredentials(orgId, userId, staffId, password);
}

void TReportQueryLink::OpenGameSessionById(const QString &orgId, const QString &gameId,
                                           const QString &sportId) {
    m_server.OpenGameSessionById(orgId, gameId, sportId);
}

std::optional<QJsonObject> TReportQueryLink::CallFunction(const QString &name,
                                                          const QString &pathArgs) {
    // The empty address and port are fine here, as the client's CallFunction() does not read them.
    const JsonValue *answer = m_server.CallFunction(QString(), QString(), name, pathArgs);
    if (!answer || !answer->isObject())
        return std::nullopt;
    // Going through JSON text gives the caller an object of its own, independent of the engine.
    // Numbers become QJsonValue numbers on the way, so 1.50 arrives as 1.5.
    return QJsonDocument::fromJson(answer->toJson()).object();
}

std::optional<QJsonObject> TReportQueryLink::PostFunction(const QString &name,
                                                          const QStringList &path,
                                                          const QString &payload) {
    // Unlike CallFunction(), this one uses the address it is given, so the client's own is passed;
    // an empty address is refused and gives no object.
    const JsonValue *answer = m_server.PostFunction(m_server.GetServerAddress(),
                                                    m_server.GetServerPort(), payload, path, name);
    if (!answer || !answer->isObject())
        return std::nullopt;
    return QJsonDocument::fromJson(answer->toJson()).object();
}

std::optional<QJsonArray> TReportQueryLink::AnswerRows(const QJsonObject &answer) const {
    // The object is turned back into a JsonValue for the engine's decoder. `parsed` has to live
    // until the rows are converted, since the decoded rows may point into it.
    const std::optional<JsonValue> parsed =
        JsonValue::parse(QJsonDocument(answer).toJson(QJsonDocument::Compact));
    const JsonValue *rows = parsed ? m_server.GetAnswerRows(&*parsed) : nullptr;
    if (!rows || !rows->isArray())
        return std::nullopt;
    return ReportServerAccess::toFrameRows(*rows);
}
