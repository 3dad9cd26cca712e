#include "shared/vrs/Vrs_function.h"

#include "shared/vrs/Vrs_private.h"

#include <climits>

// Workbook uploads: the active sheet is read under the operation's header map, and the rows go
// as Base64 of their JSON text in one request, or in slices for the entry-side lists.

namespace {
constexpr int kEntryChunk = 50;
constexpr int kWithdrawalChunk = 20;
constexpr int kDocRankList = 16;
constexpr int kStatusConfirmed = 11;

QString key(const char *latin1) {
    return QString::fromLatin1(latin1);
}

// The codes of a request that brought no usable answer of the service: the engine's own
// failures and the senders' refusals. Any other negative code is the service's own answer.
bool serviceNeverAnswered(int code) {
    switch (code) {
    case InterfaceErrorCodes::NoRet:
    case InterfaceErrorCodes::NoCipherKey:
    case InterfaceErrorCodes::NoSignKey:
    case InterfaceErrorCodes::Busy:
    case InterfaceErrorCodes::InvalidAnswer:
    case InterfaceErrorCodes::Transport:
        return true;
    default:
        return false;
    }
}

// Rank lists carry their rows as "rankdata", every other upload as "resultdata".
QString rowsKey(const char *operation) {
    return vrsOperation(operation).tokens().contains(QStringLiteral("rankdata"))
               ? QStringLiteral("rankdata")
               : QStringLiteral("resultdata");
}
} // namespace

int TSQLServerFunc::LoadExcelRows(const QString &filePath, const QString &captions,
                                  const QString &keys) {
    std::vector<VrsHeaderItem> items;
    if (!parseHeaderMap(captions, keys, items))
        return Refuse(InterfaceErrorCodes::ImportTitleCount, vrsText(VrsReaderTexts::TitleCount));
    if (!WorkbookOpener)
        return Refuse(InterfaceErrorCodes::NoSignKey, vrsText(VrsReaderTexts::NoReader));
    VrsWorkbookOpen opened = WorkbookOpener(filePath);
    if (opened.code != 0 || !opened.sheet)
        return Refuse(opened.code ? opened.code : InterfaceErrorCodes::ImportOpenFailed,
                      opened.errorText);
    if (OnWorkStart)
        OnWorkStart();
    VrsRowsRead read = readWorkbookRows(*opened.sheet, std::move(items), OnRowProgress);
    if (read.code == 0)
        Engine->SetImportedRows(std::move(read.rows));
    else if (read.code == InterfaceErrorCodes::ImportCellEmpty)
        Engine->CloseQuery(); // the rows read before the faulty one are not kept
    if (OnWorkEnd)
        OnWorkEnd();
    return read.code == 0 ? 0 : Refuse(read.code, read.errorText);
}

int TSQLServerFunc::UploadWhole(const char *operation, const QString &filePath,
                                const WorkbookHeaderMap &map, Args args) {
    if (const int refused = RefuseUnlessGame())
        return refused;
    if (const int code =
            LoadExcelRows(filePath, QString::fromUtf8(map.captions), QString::fromUtf8(map.keys)))
        return code;
    // A sheet with titles and no data rows still goes up, with an empty rows text.
    args.insert(rowsKey(operation), Engine->GetResultArrayBase64());
    return Run(operation, args);
}

int TSQLServerFunc::UploadChunked(const char *operation, const QString &filePath,
                                  const WorkbookHeaderMap &map, int chunkSize, bool stopOnFailure,
                                  Args args) {
    if (const int refused = RefuseUnlessGame())
        return refused;
    if (const int code =
            LoadExcelRows(filePath, QString::fromUtf8(map.captions), QString::fromUtf8(map.keys)))
        return code;
    const int count = Engine->RecordCount();
    if (count == 0)
        return VrsCodes::NoRows;
    const int size = qMin(chunkSize, count);
    // Each answer replaces the engine's rows, so the slices come from a copy of their own.
    const std::unique_ptr<JsonValue> rows = CopyRowsAsText(Engine->GetResultArray());
    const QString dataKey = rowsKey(operation);
    if (OnWorkStart)
        OnWorkStart();
    int code = 0;
    for (int position = 0; position < count;) {
        const std::unique_ptr<JsonValue> slice = CopyRowRangeAsText(rows.get(), position, size);
        args.insert(dataKey, ArrayToBase64(slice.get()));
        code = Run(operation, args);
        if (stopOnFailure && code != 0) {
            ShowMessage(LastErrorText());
            break;
        }
        position += size;
        if (OnRowProgress)
            OnRowProgress(position);
    }
    if (OnWorkEnd)
        OnWorkEnd();
    return code;
}

// ---- rank lists ----

int TSQLServerFunc::AddRanklistDocument(const QString &filePath, int scheduleId) {
    if (const int refused = RefuseUnlessGame())
        return refused;
    int workingId = scheduleId;
    int docType = 0;
    int docStatus = 0;
    if (scheduleId < 0) {
        // A check that never reached the service is no answer: uploading blind could file the
        // list under no schedule, so it ends the upload. A refusal by the service names no
        // schedule, and the list goes up without one.
        const int code = CheckResultFilename(filePath, workingId, docType, docStatus);
        if (code != 0 && serviceNeverAnswered(code))
            return code;
        if (workingId > 0 && docType != kDocRankList)
            return Refuse(VrsCodes::NothingQueued, vrsText(VrsTexts::DocTypeMismatch));
        if (workingId > 0 && docStatus == kStatusConfirmed)
            return Refuse(VrsCodes::NothingQueued, vrsText(VrsTexts::ResultConfirmed));
    }
    if (workingId <= 0)
        return AddRanklistFromFile(filePath, QString(), QString(), QString(), QString(), QString());
    return UploadChunked("add_ranklist_data#schedule", filePath, VrsMaps::FullRank, INT_MAX, false,
                         {{key("scheduleid"), vrsNumber(workingId)}});
}

int TSQLServerFunc::AddRanklistFromFile(const QString &filePath, const QString &groupName,
                                        const QString &gender, const QString &eventName,
                                        const QString &gameDate, const QString &startTime) {
    const bool context = !groupName.isEmpty() && !gender.isEmpty() && !eventName.isEmpty() &&
                         !gameDate.isEmpty() && !startTime.isEmpty();
    return UploadWhole("add_ranklist_data#event", filePath,
                       context ? VrsMaps::ShortRank : VrsMaps::FullRank,
                       {{key("groupname"), groupName},
                        {key("gender"), gender},
                        {key("eventname"), eventName},
                        {key("gamedate"), gameDate},
                        {key("resulttime"), startTime}});
}

// ---- result, start-list, schedule and record lists ----

int TSQLServerFunc::AddResultlistData(const QString &filePath, int scheduleId) {
    return UploadWhole("add_resultlist_data", filePath, VrsMaps::ResultList,
                       {{key("scheduleid"), vrsNumber(scheduleId)}});
}

int TSQLServerFunc::AddStartlistData(const QString &filePath, int scheduleId) {
    return UploadWhole("add_startlist_data", filePath, VrsMaps::StartList,
                       {{key("scheduleid"), vrsNumber(scheduleId)}});
}

int TSQLServerFunc::AddScheduleDocument(const QString &filePath) {
    return UploadWhole("add_schedule_data#workbook", filePath, VrsMaps::Schedule, {});
}

int TSQLServerFunc::AddSessionScheduleDocument(const QString &filePath) {
    return UploadWhole("add_schedule_data#sessions", filePath, VrsMaps::SessionSchedule, {});
}

int TSQLServerFunc::AddRecordlistData(const QString &filePath) {
    return UploadWhole("add_recordlist_data", filePath, VrsMaps::RecordList, {});
}

// ---- points tables and entry-side lists ----

int TSQLServerFunc::Newawardlist(const QString &filePath) {
    return UploadWhole("newawardlist", filePath, VrsMaps::Points, {});
}

int TSQLServerFunc::Newcontributionlist(const QString &filePath) {
    return UploadWhole("newcontributionlist", filePath, VrsMaps::Points, {});
}

int TSQLServerFunc::AddAthleteinfoData(const QString &filePath) {
    return UploadChunked("add_athleteinfo_data", filePath, VrsMaps::EntryList, kEntryChunk, true,
                         {});
}

int TSQLServerFunc::EntryDeleteData(const QString &filePath) {
    return UploadChunked("entry_delete_data", filePath, VrsMaps::Withdrawal, kWithdrawalChunk, true,
                         {});
}

int TSQLServerFunc::AthleteinfoSchoolgradeData(const QString &filePath) {
    return UploadChunked("athleteinfo_schoolgrade_data", filePath, VrsMaps::SchoolgradeCorrection,
                         kEntryChunk, true, {});
}

int TSQLServerFunc::AthleteinfoPositionData(const QString &filePath) {
    return UploadChunked("athleteinfo_position_data", filePath, VrsMaps::PositionCorrection,
                         kEntryChunk, true, {});
}
