#pragma once
// The report library's server access: the results-service client with the operations only the
// library needs (path requests without a body, statements, the bulletin requests and the logo
// files), and the link through which the report frame queries it.

#include "ReportQueryClient.h"

#include "shared/JsonValue.h"
#include "shared/vrs/Vrs_function.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <optional>

class TInterfaceFunc;

namespace ReportServerAccess {

// A plain GET of a server function: no body, body mode plain, work callbacks not forced.
const JsonValue *SendAppRequest(TInterfaceFunc &engine, int selector, const QString &host,
                                const QString &suffix, const QString &function,
                                const QString &port);
// An "APP_" function as a path request "<client address>/<user id>[/<args>]"; the answer only
// when its Ret is 0 (its rows then become the engine's current rows), otherwise null.
const JsonValue *CallAppGet(TInterfaceFunc &engine, const QString &function,
                            const QString &pathArgs);
// The field (as asked, lower case, upper case) of that row holds more than blanks.
bool HasArrayValue(const JsonValue *rows, int row, const QString &field);

// Rows of the engine's model as the report frame reads them: objects of texts.
QJsonArray toFrameRows(const JsonValue &rows);
// The print library's row texts: every ";" of a row's text becomes a line break ("\r").
void breakRowTextsAtSemicolons(QJsonArray &rows);
QJsonObject toFrameObject(const JsonValue &object);
// Rows handed over by a host as JSON text; none when the text is not a JSON array, and then
// `reason` says why in a reader's words. The host's texts go through replaceLoneSurrogates()
// first (LibraryExports::hostArray()).
std::optional<QJsonArray> frameRowsFromJsonText(const QByteArray &utf8, QString *reason = nullptr);
// The escape of half a surrogate pair (U+D800 to U+DFFF without its other half) in a string of a
// JSON text: no character; the parser refuses the whole text for a high half and reads a low half
// as three unreadable bytes.
struct LoneSurrogate {
    int row = 0;       // 1 for the first item of the outer array
    QByteArray escape; // as written
};
// Writes the escape of U+FFFD, the character that stands for one that cannot be read, over each
// of them; the first one, if there was one.
std::optional<LoneSurrogate> replaceLoneSurrogates(QByteArray &json);

// Cache files of a game's report logos: "<org>-<game>-<sport>-LeftPic.Jpg" and "-RightPic.Jpg" in
// the user's cache folder (never the program folder), each id reduced to characters that cannot
// leave the folder.
struct LogoFiles {
    QString left, right;
};
LogoFiles logoCacheFiles(const QString &orgId, const QString &gameId, const QString &sportId);

} // namespace ReportServerAccess

class TReportServerFunc : public TSQLServerFunc {
public:
    void SetServiceKind(int kind) { m_serviceKind = kind; }
    // The print library's roads: every results request goes as a plain JSON body to
    // "APP_VRS_Arrange_Function" (suffix "<client address>/<user id>"), without a game token; a
    // path request that never left is sent once more, and a second such failure reads
    // "用户机构数据服务器连接失败！".
    // Remote SQL goes in the print library's form (organisation "XXXX", the identity hash).
    void SetPrintLibraryRoads(bool on) {
        m_plainResults = on;
        GetEngine()->SetPrintLibrarySql(on);
    }
    bool PrintLibraryRoads() const { return m_plainResults; }
    // The print library reads each ";" of a row text as a line break (service kind 9).
    bool RowTextsBreakAtSemicolons() const { return m_plainResults && m_serviceKind == 9; }
    int ServiceKind() const { return m_serviceKind; }
    void SetServerAddress(const QString &address, const QString &port);

    // Results-service requests of the bulletins; 0 = success, rows kept in the engine.
    int GetEventSchedule(int scheduleId, int heatNo);
    int GetEventRanklistEx(int scheduleId, const QString &eventId, int serviceFlag);
    // The lists of the bulletins: on the print library's roads as plain results requests, else
    // as the results client sends them.
    int GetScheduleStatus(int scheduleId, int heatNo);
    int GetEventStartlist(int scheduleId, int heatNo, const QString &eventId, const QString &round,
                          const QString &eventClass);
    int GetEventResultlist(int scheduleId, int heatNo, const QString &eventId, const QString &round,
                           const QString &eventClass);
    int GetAllroundResultlist(int scheduleId, const QString &eventId);
    int GetEventRanklist(int scheduleId, const QString &eventId);
    // Writes the answer's "leftlogo" and "rightlogo" as JPEG files (raw bytes when they are no
    // readable picture; nothing for an empty one); the request's code.
    int FetchReportLogos(const QString &leftPath, const QString &rightPath);
    // The same request for the organisation alone, without a game or sport: its own logos.
    int FetchOrganisationLogos(const QString &leftPath, const QString &rightPath);

    // -999 without a server address; otherwise the statement's code from the server.
    int ExecSql(const QString &sql);

    // Remote SQL on the given organisation server, or on the platform server of the deployment
    // settings: the rows, or none (the reason in LastErrorText). The rows belong to this object
    // until its next request.
    const JsonValue *OpenSql(const QString &address, const QString &port, const QString &sql,
                             const QString &fieldList);
    const JsonValue *OpenPlatformSql(const QString &fieldList, const QString &sql);
    // Posts an encoded payload (a saved document, a picture) to a named function with the path
    // values as its suffix. The answer element when the server took it (Ret 0 or above), else
    // none with the reason in LastErrorText. The current rows stay as they were.
    const JsonValue *PostFunction(const QString &address, const QString &port,
                                  const QString &payload, const PathValues &path,
                                  const QString &function);
    // The address and port arguments are not used: the engine's own target applies.
    const JsonValue *CallFunction(const QString &address, const QString &port,
                                  const QString &function, const QString &pathArgs);
    static QByteArray DecodeBase64ToStream(const QString &base64);
    static bool HasRowValue(const JsonValue *rows, int row, const QString &field) {
        return ReportServerAccess::HasArrayValue(rows, row, field);
    }
    const JsonValue *GetAnswerRows(const JsonValue *answer);

    // The print library's row readers: the field as named, else its upper-case form; no rows,
    // row or field reads "" (and 0). With service kind 9 every ";" of a text becomes "\r".
    QString GetArrayText(const JsonValue *rows, int row, const QString &field) const;
    int GetArrayInt(const JsonValue *rows, int row, const QString &field) const;

private:
    struct OwnKey {
        const char *name;
        QString value;
    };
    int resultsServiceCall(const char *title, std::initializer_list<OwnKey> keys, bool arrange);
    int eventListCall(const char *title, int scheduleId, int heatNo, const QString &eventId,
                      const QString &round, const QString &eventClass);
    int eventCall(const char *title, int scheduleId, const QString &eventId);
    JsonValue resultsBody(const char *title, const QString &gameId, const QString &sportId,
                          std::initializer_list<OwnKey> keys) const;
    int refuseCall(const QString &text);
    int plainResultsCall(const JsonValue &body);
    void writeLogos(const QString &leftPath, const QString &rightPath);

    int m_serviceKind = 0;
    bool m_plainResults = false;
};

// The report frame's view of one server client of the library.
class TReportQueryLink final : public TReportQueryClient {
public:
    TReportQueryLink();
    TReportServerFunc &server() { return m_server; }

    void SetServerAddress(const QString &address, const QString &port) override;
    int OpenQuery(const QString &fieldList, const QString &sql) override;
    const QJsonArray *ResultArray() const override { return m_rows ? &*m_rows : nullptr; }
    int ExecSql(const QString &sql) override { return m_server.ExecSql(sql); }
    QString LastErrorText() const override { return m_server.LastErrorText(); }
    void SetCredentials(const QString &orgId, const QString &userId, const QString &staffId,
                        const QString &password) override;
    void OpenGameSessionById(const QString &orgId, const QString &gameId,
                             const QString &sportId) override;
    std::optional<QJsonObject> CallFunction(const QString &name, const QString &pathArgs) override;
    std::optional<QJsonObject> PostFunction(const QString &name, const QStringList &path,
                                            const QString &payload) override;
    std::optional<QJsonArray> AnswerRows(const QJsonObject &answer) const override;

private:
    // Decoding an answer's rows leaves them in the engine, also for a const reader.
    mutable TReportServerFunc m_server;
    std::optional<QJsonArray> m_rows;
};
