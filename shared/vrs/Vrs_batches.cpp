/*
 * Collects rows in one queue per batch kind and sends each queue as a single request. A batch is
 * opened, filled through AddBatchRow() and sent by CommitBatch(), with an open flag per kind
 * guarding each step; SaveRows() runs the whole sequence for callers that already hold their rows
 * as a JSON array. The schedule, heat, lap, bar height and trial round are not part of the queue:
 * they live in members that the commits read, so they must be set before a commit. The calls at
 * the end use no queue and send their parameters directly.
 */
#include "shared/vrs/Vrs_function.h"

#include "shared/vrs/Vrs_private.h"

// Live-entry batches: a queue of row objects per kind, sent in one request as Base64 of the
// queue's JSON text under "resultdata". Heat results and check-in share one batch.

namespace {
// Refusal texts of a batch kind: notOpen for adding to or committing a closed batch, noRows for
// committing an open one without rows.
struct KindTexts {
    const char *notOpen;
    const char *noRows;
};
constexpr KindTexts kScheduleTexts = {"日程队列尚未初始化！", "没有日程数据！"};
constexpr KindTexts kLiveTexts = {"即时成绩队列尚未初始化！", "没有即时成绩数据！"};
constexpr KindTexts kLaneTexts = {"编排秩序队列尚未初始化！", "没有编排调整数据！"};

// A value of at most this is a lane; above it, this plus a bib number.
constexpr int kBibOffset = 10000;
// How many trial columns a save reads from each row: trial1 to trial3 for heights, trial1 to
// trial6 for distances.
constexpr int kHeightTrials = 3;
constexpr int kDistanceTrials = 6;

// Meant for ASCII field names: fromLatin1() takes each byte as one character, so the Chinese
// messages go through vrsText() instead.
QString key(const char *latin1) {
    return QString::fromLatin1(latin1);
}

// The athlete of a trial row: a lane number, or a bib number carried above the offset.
std::pair<QString, QString> laneOrBib(int value) {
    // 8 gives laneno 8, 10000 is still a lane, and 10057 gives bibnumber 57.
    if (value <= kBibOffset)
        return {key("laneno"), vrsNumber(value)};
    return {key("bibnumber"), vrsNumber(value - kBibOffset)};
}
} // namespace

namespace {
// Indexed by the value of a BatchKind without a range check, so a new kind needs an entry at its
// own position here as well as in OpenFlag().
const KindTexts &textsOf(int kind) {
    // Schedule, Live, Lap, Height, Distance, Lane
    static const KindTexts *const table[] = {&kScheduleTexts, &kLiveTexts, &kLiveTexts,
                                             &kLiveTexts,     &kLiveTexts, &kLaneTexts};
    return *table[kind];
}
} // namespace

// Returns a reference, so callers change the stored queue itself and not a copy.
TSQLServerFunc::Batch &TSQLServerFunc::BatchOf(BatchKind kind) {
    return *Batches[int(kind)];
}

// The array is rebuilt on each call and must not become static: it holds the addresses of this
// object's members, which would be wrong for another instance.
bool &TSQLServerFunc::OpenFlag(BatchKind kind) {
    bool *const flags[] = {&ScheduleBatchOpen, &LiveBatchOpen,     &LapBatchOpen,
                           &HeightBatchOpen,   &DistanceBatchOpen, &LaneBatchOpen};
    return *flags[int(kind)];
}

// Returns 0 when a batch of this kind may be opened and changes neither queue nor flag. SaveRows()
// relies on that to ask before it touches any member.
int TSQLServerFunc::RefuseOpening(BatchKind kind) {
    if (const int refused = RefuseUnlessGame())
        return refused;
    return OpenFlag(kind) ? Refuse(VrsCodes::BatchBusy, vrsText(VrsTexts::BatchBusy)) : 0;
}

// Starts from a new empty array, so no earlier row can slip into the batch. When refused, the rows
// of a batch already open stay as they are.
int TSQLServerFunc::OpenBatch(BatchKind kind) {
    if (const int refused = RefuseOpening(kind))
        return refused;
    BatchOf(kind).queue = JsonValue::array();
    OpenFlag(kind) = true;
    return 0;
}

// Needs an open batch of the same kind. The row is built completely before it is queued, and a
// refused call leaves the queue unchanged.
int TSQLServerFunc::AddBatchRow(BatchKind kind, const Fields &fields) {
    if (const int refused = RefuseUnlessGame())
        return refused;
    if (!OpenFlag(kind))
        return Refuse(VrsCodes::BatchClosed, vrsText(textsOf(int(kind)).notOpen));
    JsonValue &queue = BatchOf(kind).queue;
    JsonValue row = JsonValue::object();
    // Numbered before the row is appended: an empty queue gives 1, a queue of two rows gives 3.
    row.add(key("rowno"), vrsNumber(queue.size() + 1));
    for (const auto &[name, value] : fields)
        row.add(name, value);
    queue.append(std::move(row));
    return 0;
}

// args is taken by value, so the rows added under "resultdata" never show up in the caller's own
// arguments.
int TSQLServerFunc::CommitBatch(BatchKind kind, const char *operation, Args args) {
    if (const int refused = RefuseUnlessGame())
        return refused;
    const KindTexts &texts = textsOf(int(kind));
    if (!OpenFlag(kind))
        return Refuse(VrsCodes::BatchClosed, vrsText(texts.notOpen));
    JsonValue &queue = BatchOf(kind).queue;
    if (queue.size() == 0)
        return Refuse(VrsCodes::NothingQueued, vrsText(texts.noRows)); // the batch stays open
    args.insert(key("resultdata"), EncodeTextBase64(queue.toJsonText()));
    // The queue was turned into text above, so it can be emptied after the call. The code is held
    // until queue and flag are reset, which leaves the batch closed after a failed request too.
    const int code = Run(operation, args);
    // Sent or not, the rows are gone: the caller saves them again with a new batch.
    queue = JsonValue::array();
    OpenFlag(kind) = false;
    return code;
}

// Runs a one-shot save: storeNumbers sets the members that commit reads, queueRow adds the queue
// rows for one index of the input (none, one or several), and commit sends them.
int TSQLServerFunc::SaveRows(BatchKind kind, const JsonValue *rows,
                             const std::function<void()> &storeNumbers,
                             const std::function<void(int)> &queueRow,
                             const std::function<int()> &commit) {
    if (const int refused = RefuseOpening(kind))
        return refused;
    // Stored only after the refusal check: a batch already open for this kind will be committed
    // with these members, and a refused save must not change them.
    storeNumbers();
    // The result can be ignored, because RefuseOpening() has just passed for the same kind.
    OpenBatch(kind);
    // No rows at all counts as success: 0 is returned and nothing is sent, though the numbers
    // stored above remain. Compare rows that yield nothing to queue, such as heights with blank
    // trials only, which end in NothingQueued below.
    if (!rows || !rows->isArray() || rows->size() == 0) {
        OpenFlag(kind) = false;
        return 0;
    }
    for (int i = 0; i < rows->size(); ++i)
        queueRow(i);
    const int code = commit();
    // CommitBatch() leaves an empty batch open so that rows can still be added. Here nobody would
    // add them, and the next save of this kind would be refused as busy.
    if (code == VrsCodes::NothingQueued)
        OpenFlag(kind) = false; // a one-shot save ends with its batch closed on every path
    return code;
}

// ---- schedules ----

int TSQLServerFunc::BeginScheduleBatch() {
    return OpenBatch(BatchKind::Schedule);
}

int TSQLServerFunc::AddScheduleRow(const QString &groupName, const QString &gender,
                                   const QString &eventName, const QString &round,
                                   const QString &matchNo, const QString &gameDate,
                                   const QString &resultTime, const QString &venue) {
    // Values are matched by name, not by position: gender comes first here although groupName is
    // the first parameter.
    return AddBatchRow(BatchKind::Schedule, {{key("gender"), gender},
                                             {key("groupname"), groupName},
                                             {key("eventname"), eventName},
                                             {key("round"), round},
                                             {key("matchno"), matchNo},
                                             {key("gamedate"), gameDate},
                                             {key("resulttime"), resultTime},
                                             {key("venue"), venue}});
}

int TSQLServerFunc::CommitScheduleBatch() {
    // Each row names its own event, round and date, so the request needs no further arguments and
    // reads none of the stored numbers.
    return CommitBatch(BatchKind::Schedule, "add_schedule_data#batch", {});
}

// Saves one schedule through a batch of its own, so it is refused while a schedule batch is
// already open.
int TSQLServerFunc::SaveSchedules(const QString &groupName, const QString &gender,
                                  const QString &eventName, const QString &round,
                                  const QString &matchNo, const QString &gameDate,
                                  const QString &resultTime, const QString &venue) {
    if (const int refused = BeginScheduleBatch())
        return refused;
    if (const int added = AddScheduleRow(groupName, gender, eventName, round, matchNo, gameDate,
                                         resultTime, venue))
        return added;
    return CommitScheduleBatch();
}

// ---- heat results and check-in ----

int TSQLServerFunc::AddResultHeatRow(int laneNo, const QString &result, int place,
                                     const QString &reaction) {
    return AddBatchRow(BatchKind::Live, {{key("laneno"), vrsNumber(laneNo)},
                                         {key("result"), result},
                                         {key("place"), vrsNumber(place)},
                                         {key("reaction"), reaction}});
}

// Read at the moment of the commit: the request carries the numbers the members hold then, not
// those from when the rows were queued. Heat results, check-in, laps, heights and distances all
// share these two members.
TSQLServerFunc::Args TSQLServerFunc::HeatArgs() const {
    return {{key("scheduleid"), vrsNumber(ScheduleID)}, {key("heatno"), vrsNumber(HeatNo)}};
}

int TSQLServerFunc::CommitResultHeat() {
    return CommitBatch(BatchKind::Live, "add_result_heat", HeatArgs());
}

int TSQLServerFunc::SaveResultHeat(int scheduleId, int heatNo, const JsonValue *rows) {
    return SaveRows(
        BatchKind::Live, rows, [&] { ScheduleID = scheduleId, HeatNo = heatNo; },
        [&](int i) {
            // The place is sent as 0 whatever the input row holds. The reaction time is read from
            // "reactiontime" but sent as "reaction".
            AddResultHeatRow(RowInt(rows, i, key("laneno")), RowText(rows, i, key("result")), 0,
                             RowText(rows, i, key("reactiontime")));
        },
        [&] { return CommitResultHeat(); });
}

// Goes into the same queue as AddResultHeatRow(). The commit chosen decides the operation for all
// rows in it, so one batch should hold only one of the two row types.
int TSQLServerFunc::AddCheckHeatRow(int laneNo, const QString &checkStatus) {
    return AddBatchRow(BatchKind::Live,
                       {{key("laneno"), vrsNumber(laneNo)}, {key("checkflag"), checkStatus}});
}

int TSQLServerFunc::CommitCheckHeat() {
    return CommitBatch(BatchKind::Live, "add_check_heat", HeatArgs());
}

int TSQLServerFunc::SaveCheckHeat(int scheduleId, int heatNo, const JsonValue *rows) {
    return SaveRows(
        BatchKind::Live, rows, [&] { ScheduleID = scheduleId, HeatNo = heatNo; },
        [&](int i) {
            // The input field is "checkstatus", the field sent is "checkflag".
            AddCheckHeatRow(RowInt(rows, i, key("laneno")), RowText(rows, i, key("checkstatus")));
        },
        [&] { return CommitCheckHeat(); });
}

// ---- laps ----

int TSQLServerFunc::AddResultHeatLapRow(int laneNo, const QString &result, int place) {
    return AddBatchRow(BatchKind::Lap, {{key("laneno"), vrsNumber(laneNo)},
                                        {key("result"), result},
                                        {key("place"), vrsNumber(place)}});
}

int TSQLServerFunc::CommitResultHeatLaps() {
    Args args = HeatArgs();
    // The lap belongs to the request and not to the row, so one batch can only hold results of a
    // single lap.
    args.insert(key("lapno"), vrsNumber(LapNo));
    return CommitBatch(BatchKind::Lap, "add_result_heat_laps", args);
}

int TSQLServerFunc::SaveResultHeatLaps(int scheduleId, int heatNo, int lapNo,
                                       const JsonValue *rows) {
    return SaveRows(
        BatchKind::Lap, rows, [&] { ScheduleID = scheduleId, HeatNo = heatNo, LapNo = lapNo; },
        [&](int i) {
            // Unlike in SaveResultHeat(), the place is taken from the input row.
            AddResultHeatLapRow(RowInt(rows, i, key("laneno")), RowText(rows, i, key("result")),
                                RowInt(rows, i, key("place")));
        },
        [&] { return CommitResultHeatLaps(); });
}

// ---- height and distance trials ----

int TSQLServerFunc::AddResultHeightRow(int laneOrBibValue, int trialNo, const QString &result) {
    // The first value may be a lane or an offset bib number; laneOrBib() picks both the field name
    // and the number, so a row carries one of the two and never both.
    return AddBatchRow(
        BatchKind::Height,
        {laneOrBib(laneOrBibValue), {key("trialno"), vrsNumber(trialNo)}, {key("result"), result}});
}

int TSQLServerFunc::CommitResultHeight() {
    Args args = HeatArgs();
    // One height for the whole request: trials at another bar height need a batch of their own.
    args.insert(key("height"), vrsNumber(BarHeight));
    return CommitBatch(BatchKind::Height, "add_result_height", args);
}

int TSQLServerFunc::SaveResultHeight(int scheduleId, int heatNo, double barHeight,
                                     const JsonValue *rows) {
    return SaveRows(
        BatchKind::Height, rows,
        [&] { ScheduleID = scheduleId, HeatNo = heatNo, BarHeight = barHeight; },
        [&](int i) {
            const int lane = RowInt(rows, i, key("laneno"));
            // Blank trials are skipped but keep their number: "X", "", "O" queues two rows, with
            // trialno 1 and 3. The rowno therefore counts trials and not athletes.
            for (int trial = 1; trial <= kHeightTrials; ++trial) {
                const QString result = RowText(rows, i, QStringLiteral("trial%1").arg(trial));
                if (!result.isEmpty())
                    AddResultHeightRow(lane, trial, result);
            }
        },
        [&] { return CommitResultHeight(); });
}

int TSQLServerFunc::AddResultDistanceRow(int laneOrBibValue, int trialNo, const QString &result,
                                         const QString &wind, const QString &remark) {
    return AddBatchRow(BatchKind::Distance, {laneOrBib(laneOrBibValue),
                                             {key("trialno"), vrsNumber(trialNo)},
                                             {key("result"), result},
                                             {key("wind"), wind},
                                             {key("remark"), remark}});
}

int TSQLServerFunc::CommitResultDistance() {
    Args args = HeatArgs();
    // trialround describes the request, while each row carries its own trialno; the two are set
    // independently.
    args.insert(key("trialround"), vrsNumber(TrialRound));
    return CommitBatch(BatchKind::Distance, "add_result_distance", args);
}

int TSQLServerFunc::SaveResultDistance(int scheduleId, int heatNo, int trialRound,
                                       const JsonValue *rows) {
    return SaveRows(
        BatchKind::Distance, rows,
        [&] { ScheduleID = scheduleId, HeatNo = heatNo, TrialRound = trialRound; },
        [&](int i) {
            const int lane = RowInt(rows, i, key("laneno"));
            // Every filled trial of the row is queued, whatever trialRound says, so results of
            // earlier rounds are sent again along with the new one.
            for (int trial = 1; trial <= kDistanceTrials; ++trial) {
                const QString result = RowText(rows, i, QStringLiteral("trial%1").arg(trial));
                // The wind is read from the column with the same number, wind3 for trial3, and
                // only when that trial has a result: a wind standing alone is not sent. The remark
                // is always empty on this path.
                if (!result.isEmpty())
                    AddResultDistanceRow(lane, trial, result,
                                         RowText(rows, i, QStringLiteral("wind%1").arg(trial)),
                                         QString());
            }
        },
        [&] { return CommitResultDistance(); });
}

// ---- lane changes ----

int TSQLServerFunc::AddStartlistLaneRow(int arrangeId, int heatNo, int laneNo) {
    return AddBatchRow(BatchKind::Lane, {{key("arrangeid"), vrsNumber(arrangeId)},
                                         {key("heatno"), vrsNumber(heatNo)},
                                         {key("laneno"), vrsNumber(laneNo)}});
}

int TSQLServerFunc::CommitStartlistLaneChanges() {
    // HeatArgs() is not used because each row names its own heat, so one request can cover several
    // heats of the schedule.
    return CommitBatch(BatchKind::Lane, "modify_startlist_lane",
                       {{key("scheduleid"), vrsNumber(ScheduleID)}});
}

int TSQLServerFunc::SaveStartlistLaneChanges(int scheduleId, const JsonValue *rows) {
    return SaveRows(
        BatchKind::Lane, rows, [&] { ScheduleID = scheduleId; },
        [&](int i) {
            AddStartlistLaneRow(RowInt(rows, i, key("arrangeid")), RowInt(rows, i, key("heatno")),
                                RowInt(rows, i, key("laneno")));
        },
        [&] { return CommitStartlistLaneChanges(); });
}

// ---- single calls ----

int TSQLServerFunc::AddQualifyPlanData(JsonValue *rows) {
    // Works without a queue or an open flag: the caller's array is sent as it stands, and no rowno
    // is added to its rows.
    if (const int refused = RefuseUnlessGame())
        return refused;
    // Both refusals on the rows return the same code, so only the text tells an invalid array from
    // an empty one. Neither reaches ClearArray().
    if (!rows || !rows->isArray())
        return Refuse(VrsCodes::BatchBusy, vrsText(VrsTexts::RowsInvalid));
    if (rows->size() == 0)
        return Refuse(VrsCodes::BatchBusy, vrsText(VrsTexts::RowsEmpty));
    const int code =
        Run("add_qualify_Plan_data", {{key("resultdata"), EncodeTextBase64(rows->toJsonText())}});
    // Runs on the caller's own array whether or not the request succeeded, so a caller that may
    // have to send the rows again needs its own copy.
    ClearArray(rows);
    return code;
}

// Sends the parameters themselves and leaves ScheduleID, HeatNo and BarHeight alone, so it does
// not alter what an open batch will be committed with.
int TSQLServerFunc::CreateResultHeight(int scheduleId, int heatNo, double height) {
    return RunFramed("create_result_height", {{key("scheduleid"), vrsNumber(scheduleId)},
                                              {key("heatno"), vrsNumber(heatNo)},
                                              {key("height"), vrsNumber(height)}});
}

// The wind travels as text, so a sign or a final zero, as in "+1.0", is passed on as given.
int TSQLServerFunc::SetWindHeat(int scheduleId, int heatNo, const QString &wind) {
    return RunFramed("set_wind_heat", {{key("scheduleid"), vrsNumber(scheduleId)},
                                       {key("heatno"), vrsNumber(heatNo)},
                                       {key("wind"), wind}});
}

// Names the schedule alone, without a heat, and does not look at the batches: rows still queued
// are neither sent nor dropped by it.
int TSQLServerFunc::SumResultRound(int scheduleId) {
    return RunFramed("sum_result_round", {{key("scheduleid"), vrsNumber(scheduleId)}});
}
