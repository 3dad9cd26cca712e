#pragma once

// The request engine: the only road from the client to the application server. It encrypts,
// signs, sends and checks one request at a time, synchronously, and keeps what the last request
// left behind (code, texts, answer element, result rows and the cursor over them).
//
// Deployment settings read at construction: IdentityText, PlatformHost0, PlatformPort,
// SqlPassPhrase, SqlQueryNumber. The owner hands in SignKey and CipherKey.
//
// Ownership: a body object stays the caller's. Answer elements, result rows and the field object
// belong to the engine and are valid only until the next request, query or import through it.

#include "shared/JsonValue.h"
#include "shared/PathValues.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class HttpTransport;

using TWorkCallback = std::function<void()>;
using TRowProgressCallback = std::function<void(int row)>;
// Runs pending window events while a request blocks; called from the transfer's progress hook.
// The owner decides what it does (processEvents without user input); the engine knows no widgets.
using TEventPumpCallback = std::function<void()>;

// The return codes a caller finds in GetLastErrorCode.
namespace InterfaceErrorCodes {
constexpr int Success = 0;
constexpr int NoRet = -1; // the answer element has no integer "Ret"
constexpr int NoCipherKey = -990;
constexpr int NoSignKey = -991; // also: no spreadsheet program for the import
constexpr int ImportCellEmpty = -992;
constexpr int ImportColumnMissing = -993;
constexpr int ImportNoHeader = -994;
constexpr int ImportTitleCount = -995;
constexpr int ImportOpenFailed = -996;
constexpr int Busy = -997; // a request was started while this engine was running one
constexpr int InvalidAnswer = -998;
constexpr int Transport = -999;
} // namespace InterfaceErrorCodes

// The engine's own texts (UTF-8), kept exactly as users and callers know them.
namespace InterfaceErrorTexts {
inline constexpr char NoCipherKey[] = "请先设置加密密钥！";
inline constexpr char NoSignKey[] = "请先设置签名密钥！";
inline constexpr char Busy[] = "上一个请求尚未完成，请稍候再试！";
inline constexpr char NotJson[] = "无效的接口数据！";
inline constexpr char DecryptFailed[] = "数据解密失败";
inline constexpr char NoResult[] = "无效的接口返回值！";
inline constexpr char ReportConnectPrefix[] = "服务器连接失败！\r ";
inline constexpr char ConnectPrefix[] = "无法连接服务器：";
inline constexpr char NoHost[] = "服务器地址未初始化！";
inline constexpr char OrgCodeWrong[] = "机构代码错误！";
} // namespace InterfaceErrorTexts

// Which server class a request goes to; any other number sends nothing.
namespace ServiceSelector {
constexpr int Result = 0;       // TResult_ServerMethods1, caller's suffix
constexpr int Report = 1;       // TReport_ServerMethods1, caller's suffix
constexpr int School = 2;       // TSchool_ServerMethods1, caller's suffix
constexpr int Vehicle = 3;      // TVehicle_ServerMethods1, address/time suffix
constexpr int ResultSigned = 9; // TResult_ServerMethods1, address/time suffix
} // namespace ServiceSelector

// How a body object travels.
namespace BodyMode {
constexpr int PlainJson = 0;
constexpr int Base64Signed = 1;
constexpr int AesSigned = 2;
} // namespace BodyMode

// Typed access to one field of the cursor row. The value is borrowed from the engine's rows.
class TSQLFieldFunc {
public:
    const JsonValue *GetValue() const { return Value; }
    void SetValue(const JsonValue *value) { Value = value; }
    void Clear() { Value = nullptr; }

    QString AsString() const; // text form; empty without a value or null
    int AsInteger() const;    // 0 when not a decimal integer
    double AsFloat() const;   // 0 when not a number ("." as decimal separator)
    bool AsBoolean() const;   // false for none, blank, "0", "FALSE" (any case), integer 0

private:
    const JsonValue *Value = nullptr;
};

class TInterfaceFunc {
public:
    TInterfaceFunc(); // Create: defaults, deployment settings, local address, HTTP objects
    virtual ~TInterfaceFunc();
    TInterfaceFunc(const TInterfaceFunc &) = delete;
    TInterfaceFunc &operator=(const TInterfaceFunc &) = delete;

    // ---- set-up ----
    void SetSignKey(const QString &key) { SignKey = key; }
    void SetCipherKey(const QString &key) { CipherKey = key; }
    void SetWorkStartCallback(TWorkCallback cb) { WorkStartCallback = std::move(cb); }
    void SetWorkEndCallback(TWorkCallback cb) { WorkEndCallback = std::move(cb); }
    void SetProgressCallback(TRowProgressCallback cb) { ProgressCallback = std::move(cb); }
    void SetEventPump(TEventPumpCallback pump) { EventPump = std::move(pump); }
    void SetTimeout(int milliseconds); // whole exchange; 300000 by default
    int GetTimeout() const;
    void SetConnectTimeout(int milliseconds); // connection only; 0 = bounded by the time-out
    void SetServer(const QString &host, const QString &port);
    // Remote SQL in the print library's form (see OpenSql).
    void SetPrintLibrarySql(bool on) { PrintLibrarySql = on; }
    void SetServerForOrg(const QString &orgId, const QString &host, const QString &port);
    void SetUser(const QString &orgId, const QString &userId, const QString &staffId,
                 const QString &functionPass);
    void LookupOrgServer(const QString &orgCode);
    QString GetHost() const { return Host; }
    QString GetPort() const { return Port; }
    QString GetOrgName() const { return OrgName; }
    QString GetOrgSystemName() const { return OrgSystemName; }
    bool IsBusy() const { return Busy; }

    // ---- requests (null on failure; code and text then in LastErrorCode / LastErrorText) ----
    const JsonValue *ExecuteRequest(int selector, const QString &clientAddress, const QString &host,
                                    const QString &port, const QString &functionName,
                                    const PathValues &suffix, const JsonValue *body,
                                    const QString &extra, int bodyMode, bool showProgress);
    const JsonValue *SendRequest(int selector, const QString &host, const QString &port,
                                 const QString &functionName, const PathValues &suffix,
                                 const JsonValue *body, const QString &extra, int bodyMode,
                                 bool showProgress);
    int CallInterfaceAt(const QString &host, const QString &port, const QString &functionName,
                        const PathValues &suffix, const JsonValue *body, const QString &extra,
                        bool showProgress);
    const JsonValue *CallApp(int selector, const QString &host, const QString &port,
                             const QString &functionName, const PathValues &parameters,
                             const JsonValue *body, bool showProgress);
    const JsonValue *CallAppBare(int selector, const QString &host, const QString &port,
                                 const QString &functionName, const PathValues &parameters,
                                 const JsonValue *body, bool showProgress);
    const JsonValue *CallAppWithExtra(int selector, const QString &host, const QString &port,
                                      const QString &functionName, const PathValues &parameters,
                                      const QString &extra, bool showProgress);
    const JsonValue *ParseMessage(const QString &message, bool showProgress);
    // Posts a payload, unchanged and unsigned, as the one text of {"_parameters":[...]} to the
    // function with the caller's suffix. The current rows and the cursor over them stay as they
    // were: the answer carries no rows a caller reads.
    const JsonValue *PostPayload(const QString &host, const QString &port,
                                 const QString &functionName, const PathValues &suffix,
                                 const QString &payload);

    // ---- remote SQL ----
    const JsonValue *OpenSql(const QString &host, const QString &port, const QString &fieldList,
                             const QString &sql);
    int ExecSql(const QString &host, const QString &port, const QString &sql);
    const JsonValue *OpenPlatformSql(const QString &fieldList, const QString &sql);
    const JsonValue *OpenSqlArray(const QString &fieldList, const QString &sql);
    const JsonValue *OpenPlatformSqlArray(const QString &fieldList, const QString &sql);

    // ---- answer and outcome ----
    int GetLastErrorCode() const { return LastErrorCode; }
    // The last request failed before it left this machine (no connection): safe to send again.
    bool LastRequestNotSent() const { return LastNotSent; }
    QString GetLastErrorText() const { return LastErrorText; }
    void SetLastError(int code, const QString &text);
    QString GetNoticeText() const { return NoticeText; }
    const JsonValue *GetLastAnswer() const { return LastAnswer; }
    int GetLastRet() const { return GetAnswerRet(LastAnswer); }
    int GetLastRetArray() const;
    QString GetAnswerItem(const QString &key) const;
    static int GetAnswerRet(const JsonValue *answer);
    static QString GetAnswerMsg(const JsonValue *answer);
    static int CheckAnswer(const JsonValue *answer, QString &errorText);
    // The answer check, given the whole answer body; also the last step of ExecuteRequest.
    const JsonValue *CheckResponse(std::unique_ptr<JsonValue> response);

    // ---- rows (0-based) ----
    // The server's escape tokens are undone here, in every text of the rows (nested ones too), so
    // that whoever reads the rows gets each text as it was typed and no reader undoes them again.
    const JsonValue *DecodeAnswerData(const JsonValue *answer);
    const JsonValue *GetResultRows();
    const JsonValue *GetResultArray() const { return ResultRows.get(); }
    int RecordCount() const;
    const JsonValue *GetRowObject(int row) const;
    const JsonValue *GetFirstRow() const { return GetRowObject(0); }
    const JsonValue *GetRowValue(int row, const QString &field) const;
    const JsonValue *GetRowValueAlt(int row, const QString &field) const;
    QString GetRowText(int row, const QString &field) const;
    QString GetFirstRowText(const QString &field) const { return GetRowText(0, field); }
    int GetRowInt(int row, const QString &field) const;
    double GetRowFloat(int row, const QString &field) const;
    static QString GetArrayText(const JsonValue *array, int row, const QString &field);
    static int GetArrayInt(const JsonValue *array, int row, const QString &field);
    // The member under the name, its lower-case form or its upper-case form, first hit wins.
    static const JsonValue *FindField(const JsonValue *object, const QString &name);
    // The bytes of a Base64 text of the rows: MIME line breaks skipped; text that is no Base64
    // gives no bytes.
    static QByteArray DecodeAnswerBase64(const QString &text);
    // Rows read by the spreadsheet import: kind 9, decoded, owned by the cursor.
    void SetImportedRows(JsonValue rows);

    // ---- cursor (1-based) ----
    int OpenQuery(const QString &fieldList, const QString &sql);
    bool First();
    bool Next();
    bool Eof() const;
    TSQLFieldFunc *FieldByName(const QString &field);
    QString GetResultArrayBase64() const;
    void CloseQuery();
    static void FreeJsonValue(std::unique_ptr<JsonValue> &value) noexcept { value.reset(); }

    // ---- supporting operations ----
    static QString GetJsonText(const JsonValue *object, const QString &key);
    static QString UnixTimeText();
    // Tests pin the time text of the requests; an empty text goes back to the clock.
    static void SetTimeTextForTests(const QString &text);
    QString HmacSignature(const QString &text) const;
    QString EncryptText(const QString &text) const;
    QString DecryptText(const QString &base64) const;
    static QString Md5Hex(const QString &text, bool upperCase);
    QString GetDefaultIdentityHash() const { return Md5Hex(IdentityText, true); }
    static QString Base64Encode(const QString &text);
    static QString Base64Decode(const QString &base64);
    QString GetClientAddress() const;
    static int LookupLocalAddress(QString &clientAddress, QString &hostName);
    // The rule of LookupLocalAddress for a given host name (tests use it without the system's).
    static int ClientAddressForHostName(const QByteArray &hostName, QString &clientAddress);
    TRowProgressCallback GetProgressCallback() const { return ProgressCallback; }

    // ---- utilities ----
    static QString ReplaceAll(const QString &text, const QString &find, const QString &replacement);
    static void SplitText(const QString &text, const QString &separator, QStringList &list);
    static QString EncodeFileBase64(const QString &filePath);
    static QString NewGuidFileName();

    // ---- state (names as the callers know them) ----
    QString Host;
    QString Port = QStringLiteral("6818");
    QString PlatformHost;
    QString PlatformPort = QStringLiteral("6818");
    QString OrgID;
    QString UserID;
    QString StaffID;
    QString FunctionPass;
    QString IdentityText;
    QString OrgName;
    QString OrgSystemName;
    QString ClientAddressText;
    QString LocalHostName;
    bool ServerFixed = false;
    bool UserSet = false;
    QString SignKey;
    QString CipherKey;
    QString FaceToken;
    int LastErrorCode = 0;
    bool LastNotSent = false;
    bool PrintLibrarySql = false;
    QString LastErrorText;
    QString NoticeText;
    QString LastRequestUrl;
    QString LastPayload;
    QString LastSignature;
    TWorkCallback WorkStartCallback;
    TWorkCallback WorkEndCallback;
    TRowProgressCallback ProgressCallback;
    TEventPumpCallback EventPump;

    int RowCount = 0;
    int RowIndex = 0;
    bool AtEof = true;
    bool HasRows = false;
    bool RowsDecoded = false;
    bool OwnsRows = false;
    int ResultKind = -1;

private:
    struct Prepared;
    bool PrepareBody(const JsonValue *body, const QString &extra, int bodyMode, const QString &time,
                     Prepared &out);
    bool RefuseWhileBusy();
    void ResetForRequest();
    void ResetAnswerState();
    void SetRowsState(const JsonValue *rows);
    std::unique_ptr<JsonValue> DecodeRowsText(int kind, QByteArrayView data);
    const JsonValue *RunQuery(const QString &host, const QString &port, const QString &fieldList,
                              const QString &sql);
    const JsonValue *CursorQuery(const QString &host, const QString &port, const QString &fieldList,
                                 const QString &sql);
    JsonValue SqlIdentity(bool forWrite) const;
    QString SqlPassHash() const;
    int CallbackWeight(int selector, const JsonValue *body) const;

    std::unique_ptr<HttpTransport> Http;
    std::unique_ptr<JsonValue> Response; // the last answer body; LastAnswer points into it
    const JsonValue *LastAnswer = nullptr;
    std::unique_ptr<JsonValue> ResultRows;
    std::unique_ptr<TSQLFieldFunc> FieldAccessor;
    QString DataFault; // why the last answer's rows could not be read; empty when they could
    // The running request: when it started, whether the waiting panel shows, whether it pumped.
    static qint64 SteadyClockMs();
    qint64 RequestStartMs = 0;
    bool PanelShown = false;
    bool Pumped = false;
    QString SqlPassPhrase;
    QString SqlQueryNumber;
    bool Busy = false;
};

// A shorter bound on every exchange of an engine while it lives; the usual one comes back after.
class TimeoutBound {
public:
    TimeoutBound(TInterfaceFunc &engine, int milliseconds)
        : m_engine(engine), m_usual(engine.GetTimeout()) {
        engine.SetTimeout(milliseconds);
    }
    ~TimeoutBound() { m_engine.SetTimeout(m_usual); }
    TimeoutBound(const TimeoutBound &) = delete;
    TimeoutBound &operator=(const TimeoutBound &) = delete;

private:
    TInterfaceFunc &m_engine;
    int m_usual;
};
