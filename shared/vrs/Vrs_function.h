#pragma once

// TSQLServerFunc: the client of the competition-results service on an organisation's server.
// It owns its own request engine and holds one session (organisation, game, optional sport);
// every operation sends one results-service request ("Interface_VRS_Info_Func" or
// "Interface_VRS_Arrange_Func") built from the operations table (Vrs_operations.h).
//
// Errors are values: each operation returns 0 or a negative code, and LastErrorText() tells why.
// Nothing here throws to the caller, and nothing here shows a window: messages and the opening
// of addresses go through the seams below, which the program wires to its dialogs and opener.

#include "shared/Interface_function.h"
#include "shared/JsonValue.h"
#include "shared/vrs/Vrs_operations.h"
#include "shared/vrs/Vrs_workbook.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TSQLServerFunc {
public:
    // A modal message to the user (the entry-side uploads report a failed chunk through it).
    using TMessageSink = std::function<void(const QString &text)>;
    // Hands an address to the desktop; true when it was opened.
    using TUrlOpener = std::function<bool(const QString &url)>;

    TSQLServerFunc(); // Create: a client without session
    ~TSQLServerFunc();
    TSQLServerFunc(const TSQLServerFunc &) = delete;
    TSQLServerFunc &operator=(const TSQLServerFunc &) = delete;

    // ---- life cycle ----
    void InitInterface();
    void ReleaseInterface();
    void FreeOwnedObjects() { ReleaseInterface(); }
    TInterfaceFunc *GetEngine() const { return Engine.get(); }

    // ---- setters ----
    void SetWorkStartCallback(TWorkCallback cb);
    void SetWorkEndCallback(TWorkCallback cb);
    void SetProgressCallback(TRowProgressCallback cb);
    void SetArrangeMode(int mode) { WorkMode = mode; }
    void SetSignKey(const QString &key);
    void SetCipherKey(const QString &key);
    void SetCredentials(const QString &orgId, const QString &userId, const QString &staffId,
                        const QString &functionPass);
    void SetGameToken(const QString &token) { GameToken = token; }

    // ---- seams: by default the platform's dialogs, desktop opener and workbook reader; the
    // owner may install other defaults once, tests set them per client ----
    void SetMessageSink(TMessageSink sink) { MessageSink = std::move(sink); }
    void SetUrlOpener(TUrlOpener opener) { UrlOpener = std::move(opener); }
    void SetWorkbookOpener(VrsWorkbookOpener opener) { WorkbookOpener = std::move(opener); }
    static void SetDefaultMessageSink(TMessageSink sink);
    static void SetDefaultUrlOpener(TUrlOpener opener);
    static void SetDefaultWorkbookOpener(VrsWorkbookOpener opener);

    // ---- session ----
    void OpenGameSessionByName(const QString &orgId, const QString &game, const QString &sport);
    void OpenGameSessionById(const QString &orgId, const QString &gameId, const QString &sportId);
    bool IsGameSessionOpen() const { return GameSet; }
    bool IsOrgSet() const { return OrgSet; }
    // Why the last session set-up could not read its organisation, game or sport from the
    // server (no answer, a refusal, rows that cannot be read): the request's reason. Empty when
    // every read was answered, whether it found its record or not.
    QString SessionReadFailure() const { return SessionFault; }
    // Why the last set-up did not open a session: its read's reason (SessionReadFailure), else,
    // when it was given a game (a name, or an id above 0), the refusal of what the server does
    // not hold. Empty when it opened, and when no game was given, which is a game not chosen.
    QString SessionOpenFailure() const;
    void RetargetOrg(const QString &orgId);

    // ---- senders ----
    int CallInfoFunc(const JsonValue &request);
    int CallArrangeFunc(const JsonValue &request);
    int CallArrangeFuncEx(const JsonValue &request, bool showProgress);
    int CallByMode(const JsonValue &request);

    // ---- errors ----
    void SetLastError(int code, const QString &text);
    QString LastErrorText() const;
    QString LastNoticeText() const;

    // ---- arrangement calls ----
    int DeleteSchedule(int scheduleId);
    int DeleteScheduleVrs(int scheduleId) { return DeleteSchedule(scheduleId); }
    int AddArrangeEvent(const QString &matchName, const QString &eventName,
                        const QString &groupName, const QString &gender, const QString &eventClass,
                        const QString &round, const QString &gameDate, const QString &startTime,
                        const QString &venue);
    int GetJudgePower(const QString &judgeStaffId);
    int GetScheduleStatus(int scheduleId, int heatNo);
    int CreateStartlistLane(int scheduleId, const QString &eventId, const QString &eventClass,
                            const QString &round);

    // ---- queries ----
    int GetMatchesList(const QString &match);
    int GetSchedulesList(const QString &match);
    int GetPlanListTrack(int scheduleId, const QString &eventId, const QString &round,
                         const QString &eventClass);
    int GetEventEntrylist(int scheduleId, const QString &eventId, const QString &round,
                          const QString &eventClass);
    int GetEventStartlist(int scheduleId, int heatNo, const QString &eventId, const QString &round,
                          const QString &eventClass);
    int GetEventStartlistArrange(int scheduleId, int heatNo, const QString &eventId,
                                 const QString &round, const QString &eventClass);
    int GetEventChecklist(int scheduleId, int heatNo, const QString &eventId, const QString &round,
                          const QString &eventClass);
    int GetEventStartlistHeight(int scheduleId, int heatNo, int heightNo, const QString &eventId,
                                const QString &round, const QString &eventClass);
    int GetEventStartlistDistance(int scheduleId, int heatNo, int trialRound,
                                  const QString &eventId, const QString &round,
                                  const QString &eventClass);
    int GetEventResultlistLap(int scheduleId, int heatNo, int lapNo, const QString &eventId,
                              const QString &round, const QString &eventClass);
    int GetEventResultlist(int scheduleId, int heatNo, const QString &eventId, const QString &round,
                           const QString &eventClass);
    int GetAllroundResultlist(int scheduleId, const QString &eventId);
    int GetEventRanklist(int scheduleId, const QString &eventId);
    int GetSportGroupnames(const QString &gender);
    int GetSportEventnames(const QString &gender, const QString &groupName);

    // ---- publishing ----
    int PublishEventStartlist(int scheduleId, int heatNo, const QString &eventId,
                              const QString &round, const QString &eventClass);
    int PublishUndoStartlist(int scheduleId, int heatNo, const QString &eventId,
                             const QString &round, const QString &eventClass);
    int PublishEventResultlist(int scheduleId, int heatNo, const QString &eventId,
                               const QString &round, const QString &eventClass);
    int PublishUndoResultlist(int scheduleId, int heatNo, const QString &eventId,
                              const QString &round, const QString &eventClass);
    int PublishEventRanklist(int scheduleId, const QString &eventId, const QString &eventClass);
    int PublishUndoRanklist(int scheduleId, const QString &eventId, const QString &eventClass);

    // ---- published reports ----
    int GetPublishedReport(int reportKind, int scheduleId, int heatNo, const QString &eventId,
                           const QString &round, const QString &eventClass);
    int PublishGameReport(int reportKind, int scheduleId, int heatNo, const QString &eventId,
                          const QString &round, const QString &eventClass);
    int PublishUndoGameReport(int reportKind, int scheduleId, int heatNo, const QString &eventId,
                              const QString &round, const QString &eventClass);
    QString OpenPublishedReport(int reportKind, int scheduleId, int heatNo, bool open);
    // Hands an address of the service to the desktop: nothing for an empty one, a message for
    // one that is not an absolute http(s) address. True when it was handed on.
    bool OpenWebAddress(const QString &address) const;

    // ---- batches ----
    int BeginScheduleBatch();
    int AddScheduleRow(const QString &groupName, const QString &gender, const QString &eventName,
                       const QString &round, const QString &matchNo, const QString &gameDate,
                       const QString &resultTime, const QString &venue);
    int CommitScheduleBatch();
    int SaveSchedules(const QString &groupName, const QString &gender, const QString &eventName,
                      const QString &round, const QString &matchNo, const QString &gameDate,
                      const QString &resultTime, const QString &venue);

    int SaveResultHeat(int scheduleId, int heatNo, const JsonValue *rows);
    int AddResultHeatRow(int laneNo, const QString &result, int place, const QString &reaction);
    int CommitResultHeat();
    int SaveCheckHeat(int scheduleId, int heatNo, const JsonValue *rows);
    int AddCheckHeatRow(int laneNo, const QString &checkStatus);
    int CommitCheckHeat();
    int SaveResultHeatLaps(int scheduleId, int heatNo, int lapNo, const JsonValue *rows);
    int AddResultHeatLapRow(int laneNo, const QString &result, int place);
    int CommitResultHeatLaps();
    int SaveResultHeight(int scheduleId, int heatNo, double barHeight, const JsonValue *rows);
    int AddResultHeightRow(int laneOrBib, int trialNo, const QString &result);
    int CommitResultHeight();
    int SaveResultDistance(int scheduleId, int heatNo, int trialRound, const JsonValue *rows);
    int AddResultDistanceRow(int laneOrBib, int trialNo, const QString &result, const QString &wind,
                             const QString &remark);
    int CommitResultDistance();
    int SaveStartlistLaneChanges(int scheduleId, const JsonValue *rows);
    int AddStartlistLaneRow(int arrangeId, int heatNo, int laneNo);
    int CommitStartlistLaneChanges();

    int AddQualifyPlanData(JsonValue *rows);
    int CreateResultHeight(int scheduleId, int heatNo, double height);
    int SetWindHeat(int scheduleId, int heatNo, const QString &wind);
    int SumResultRound(int scheduleId);

    // ---- result documents ----
    int PrepareResultFilename(const QString &filePath, int scheduleId);
    int UploadResultFile(const QString &filePath, int docType, const QString &sportId);
    int CheckResultFilename(const QString &filePath, int &scheduleId, int &docType, int &docStatus);

    // ---- workbook uploads ----
    int AddRanklistDocument(const QString &filePath, int scheduleId);
    int AddRanklistFromFile(const QString &filePath, const QString &groupName,
                            const QString &gender, const QString &eventName,
                            const QString &gameDate, const QString &startTime);
    int AddResultlistData(const QString &filePath, int scheduleId);
    int AddStartlistData(const QString &filePath, int scheduleId);
    int AddScheduleDocument(const QString &filePath);
    int AddSessionScheduleDocument(const QString &filePath);
    int AddRecordlistData(const QString &filePath);
    int Newawardlist(const QString &filePath);
    int Newcontributionlist(const QString &filePath);
    int AddAthleteinfoData(const QString &filePath);
    int EntryDeleteData(const QString &filePath);
    int AthleteinfoSchoolgradeData(const QString &filePath);
    int AthleteinfoPositionData(const QString &filePath);
    // The reader behind every upload: the active sheet's rows under a header map become the
    // engine's current rows (0 = read).
    int LoadExcelRows(const QString &filePath, const QString &captions, const QString &keys);

    // ---- cursor and rows (forwarded to the engine) ----
    int OpenQuery(const QString &fieldList, const QString &sql);
    bool First();
    bool Next();
    bool Eof() const;
    int RecordCount() const;
    TSQLFieldFunc *FieldByName(const QString &field);
    int FieldAsInt(const QString &field);
    const JsonValue *OpenSqlArray(const QString &fieldList, const QString &sql);
    const JsonValue *OpenPlatformSqlArray(const QString &fieldList, const QString &sql);
    const JsonValue *ResultArray() const;
    QString GetResultArrayBase64() const;
    QString GetRowText(const JsonValue *answer, int row, const QString &field) const;
    int GetRowInt(const JsonValue *answer, int row, const QString &field) const;
    static QString GetArrayText(const JsonValue *array, int row, const QString &field);
    static int GetArrayInt(const JsonValue *array, int row, const QString &field);
    static bool HasArrayText(const JsonValue *array, int row, const QString &field);
    static QString RowText(const JsonValue *array, int row, const QString &field) {
        return GetArrayText(array, row, field);
    }
    static int RowInt(const JsonValue *array, int row, const QString &field) {
        return GetArrayInt(array, row, field);
    }

    // ---- report library's bulletins and server access ----
    void SetServiceKind(int kind) { ServiceKind = kind; }
    void SetServerAddress(const QString &address, const QString &port);
    int GetEventSchedule(int scheduleId, int heatNo);
    int GetEventRanklistEx(int scheduleId, const QString &eventId, int serviceFlag);
    int FetchReportLogos(const QString &leftPath, const QString &rightPath);
    int ExecSql(const QString &sql);
    const JsonValue *CallFunction(const QString &address, const QString &port,
                                  const QString &functionName, const QString &arguments);
    static QByteArray DecodeBase64ToStream(const QString &base64);
    static bool HasRowValue(const JsonValue *rows, int row, const QString &field) {
        return HasArrayText(rows, row, field);
    }
    const JsonValue *GetAnswerRows(const JsonValue *answer);

    // ---- accessors ----
    QString GetArrangeWebUrl() const { return ArrangeUrl; }
    QString GetSportEnroll() const { return SportEnroll; }
    int GetScheduleId() const { return ScheduleID; }
    QString GetDefaultIdentityHash() const;
    QString GetOrgId() const { return OrgID; }
    QString GetOrgName() const { return OrgName; }
    QString GetGameId() const { return GameID; }
    QString GetGameName() const { return GameName; }
    QString GetSportId() const { return SportID; }
    QString GetSportName() const { return SportName; }
    int GetLanguageType() const { return LanguageType; }
    QString GetGameToken() const { return GameToken; }
    int GetWorkMode() const { return WorkMode; }
    QString GetServerAddress() const { return ServerAddress; }
    QString GetServerPort() const { return ServerPort; }

    // ---- encoders and row helpers ----
    static QString EncodeTextBase64(const QString &text);
    static QString EncodeFileBase64(const QString &filePath);
    static QString ArrayToBase64(const JsonValue *array);
    static std::unique_ptr<JsonValue> CopyRowsAsText(const JsonValue *array);
    static std::unique_ptr<JsonValue> CopyRowRangeAsText(const JsonValue *array, int first,
                                                         int count);
    static void ClearArray(JsonValue *array);
    static void FreeArray(std::unique_ptr<JsonValue> &array) noexcept { array.reset(); }
    static void SplitText(const QString &text, const QString &separator, QStringList &list);

    // ---- machine identity ----
    int GetLocalAddress(QString &address, QString &hostName) const;
    QString GetClientAddressText() const { return ClientAddressText; }
    QString GetHostName() const { return HostName; }

    // ---- state (names as the callers know them) ----
    QString SignKey;
    QString CipherKey;
    QString UserID;
    QString StaffID;
    QString FunctionPass;
    QString OrgID;
    QString ServerAddress;
    QString ServerPort = QStringLiteral("6818");
    QString OrgName;
    QString GameID;
    QString GameName;
    int LanguageType = 0;
    QString SportID;
    QString SportName;
    QString SportEnroll;
    QString GameToken;
    QString ArrangeUrl;
    bool OrgSet = false;
    bool GameSet = false;
    QString SessionFault;
    QString SessionRefusal;    // the last set-up's refusal text
    bool SessionGiven = false; // the last set-up was given a game
    int WorkMode = 0;
    int ScheduleID = 0;
    int ErrorCode = 0;
    QString ErrorText;
    bool InterfaceReady = false;
    int ServiceKind = 0;

    // Batch state: one open flag and queue per kind (heat results and check-in share one).
    bool ScheduleBatchOpen = false;
    bool LiveBatchOpen = false;
    bool LapBatchOpen = false;
    bool HeightBatchOpen = false;
    bool DistanceBatchOpen = false;
    bool LaneBatchOpen = false;
    int HeatNo = 0;
    int LapNo = 0;
    int TrialRound = 0;
    double BarHeight = 0;

private:
    struct Batch;
    enum class BatchKind { Schedule, Live, Lap, Height, Distance, Lane };
    using Args = QHash<QString, QString>;

    int Refuse(int code, const QString &text);
    int RefuseUnlessOrgAndGame();
    int RefuseUnlessGame();
    int Send(VrsService service, const JsonValue &request, const QString &extra = {});
    int SendToEngine(const QString &function, const JsonValue &request, const QString &extra,
                     bool showProgress);
    JsonValue BuildBody(const VrsOperation &op, const Args &args) const;
    int Run(const char *operation, const Args &args);       // body + send, no guard
    int RunFramed(const char *operation, const Args &args); // organisation and game first
    QString TestModeByWorkMode() const;

    // session
    void ResetForSetUp();
    void FailByName(const QString &message, int form);
    void FailById(const QString &message, bool gameForm);
    QString ArrangeAddress(const QString &webAddress) const;
    // One read of a session set-up; a failed request leaves its reason in SessionFault.
    const JsonValue *SessionSql(bool platform, const QString &fieldList, const QString &sql);
    const JsonValue *QueryGame(const QString &condition);
    void ApplyGame(const JsonValue *row, const QString &webAddress);
    bool FindSport(const QString &orgId, const QString &sportCondition);

    // batches
    using Fields = QList<std::pair<QString, QString>>;
    Batch &BatchOf(BatchKind kind);
    bool &OpenFlag(BatchKind kind);
    int RefuseOpening(BatchKind kind);
    int OpenBatch(BatchKind kind);
    int AddBatchRow(BatchKind kind, const Fields &fields);
    int CommitBatch(BatchKind kind, const char *operation, Args args);
    int SaveRows(BatchKind kind, const JsonValue *rows, const std::function<void()> &storeNumbers,
                 const std::function<void(int)> &queueRow, const std::function<int()> &commit);
    Args HeatArgs() const;

    // uploads
    int ReadWholeFile(const QString &filePath, QString &base64);
    int UploadWhole(const char *operation, const QString &filePath, const WorkbookHeaderMap &map,
                    Args args);
    int UploadChunked(const char *operation, const QString &filePath, const WorkbookHeaderMap &map,
                      int chunkSize, bool stopOnFailure, Args args);
    void ShowMessage(const QString &text) const;

    std::unique_ptr<TInterfaceFunc> Engine;
    std::unique_ptr<Batch> Batches[6];
    TWorkCallback OnWorkStart;
    TWorkCallback OnWorkEnd;
    TRowProgressCallback OnRowProgress;
    TMessageSink MessageSink;
    TUrlOpener UrlOpener;
    VrsWorkbookOpener WorkbookOpener;
    QString ClientAddressText;
    QString HostName;
};

// The platform's services behind the seams (empty where the tree has no platform layer).
TSQLServerFunc::TMessageSink vrsPlatformMessageSink();
TSQLServerFunc::TUrlOpener vrsPlatformUrlOpener();
