/*
 * Maps typed parameters to the lowercase argument names of results-service operations and hands
 * them to RunFramed or, in GetJudgePower, to Run after the same organisation and game check. The
 * int that comes back is normally a status; the answer's rows stay in the engine and must be read
 * through the cursor or row readers before another call replaces them. GetJudgePower and
 * OpenPublishedReport read the answer themselves. The two helpers at the top keep the argument
 * sets of related operations identical, so querying, publishing and undoing address a heat with
 * the same keys.
 */
#include "shared/vrs/Vrs_function.h"

#include "shared/FileNames.h"
#include "shared/vrs/Vrs_private.h"

#include <QUrl>

// Single-call operations: arrangement calls, the queries of the arrangement service, publishing
// and the published reports. Each is one table entry plus its arguments.

namespace {
using Args = QHash<QString, QString>;

// Builds the five arguments that address one heat of an event. The keys must equal tokens of the
// operations table: BuildBody ignores a key that no token names, and a required token without its
// key trips an assertion in debug builds. Three parameters are neighbouring strings, so a swapped
// pair still compiles.
Args eventArgs(int scheduleId, int heatNo, const QString &eventId, const QString &round,
               const QString &eventClass) {
    return {{QStringLiteral("scheduleid"), vrsNumber(scheduleId)},
            {QStringLiteral("heatno"), vrsNumber(heatNo)},
            {QStringLiteral("eventid"), eventId},
            {QStringLiteral("round"), round},
            {QStringLiteral("eventclass"), eventClass}};
}

// Adds the report kind as functype to the event arguments. Fetching, publishing and undoing a
// report build their arguments here, so the same six values address the same report in all three.
Args reportArgs(int reportKind, int scheduleId, int heatNo, const QString &eventId,
                const QString &round, const QString &eventClass) {
    Args args = eventArgs(scheduleId, heatNo, eventId, round, eventClass);
    args.insert(QStringLiteral("functype"), vrsNumber(reportKind));
    return args;
}

} // namespace

// ---- arrangement calls ----

int TSQLServerFunc::DeleteSchedule(int scheduleId) {
    // WorkMode is read at the moment of the call: 0 runs delete_vrs_schedule, any other value
    // delete_arrange_event. The same id goes to either, so the mode must be right before deleting.
    return RunFramed(WorkMode != 0 ? "delete_arrange_event" : "delete_vrs_schedule",
                     {{QStringLiteral("scheduleid"), vrsNumber(scheduleId)}});
}

// Sends the nine texts as given, with no check of dates, times or empty values here. They share
// one type, so only their order at the call site ties a value to its key.
int TSQLServerFunc::AddArrangeEvent(const QString &matchName, const QString &eventName,
                                    const QString &groupName, const QString &gender,
                                    const QString &eventClass, const QString &round,
                                    const QString &gameDate, const QString &startTime,
                                    const QString &venue) {
    return RunFramed("add_arrange_event", {{QStringLiteral("matchname"), matchName},
                                           {QStringLiteral("eventname"), eventName},
                                           {QStringLiteral("groupname"), groupName},
                                           {QStringLiteral("gender"), gender},
                                           {QStringLiteral("round"), round},
                                           {QStringLiteral("gamedate"), gameDate},
                                           {QStringLiteral("starttime"), startTime},
                                           {QStringLiteral("eventclass"), eventClass},
                                           {QStringLiteral("venue"), venue}});
}

// Returns the power itself, so 0 is a value here and not a success code. Run checks no
// organisation, so the guard is made first and its refusal code is passed on as it is; a failed
// request becomes -1, which leaves LastErrorText as the place to look for the reason.
int TSQLServerFunc::GetJudgePower(const QString &judgeStaffId) {
    if (const int refused = RefuseUnlessOrgAndGame())
        return refused;
    // The judge asked about travels as "mstaffid", with no function password of ours.
    const int code = Run("get_judge_power", {{QStringLiteral("mstaffid"), judgeStaffId},
                                             {QStringLiteral("functionpass"), QString()}});
    if (code != 0)
        return -1;
    // The cursor has to stand on a row before a field is read by name. FieldAsInt turns a field
    // that is not found into 0, which looks the same as a stored 0.
    First();
    return FieldAsInt(QStringLiteral("jusgepower"));
}

// The return value tells whether the request went through, not what the status is; that has to be
// read from the answer's rows.
int TSQLServerFunc::GetScheduleStatus(int scheduleId, int heatNo) {
    return RunFramed("get_schedule_status", {{QStringLiteral("scheduleid"), vrsNumber(scheduleId)},
                                             {QStringLiteral("heatno"), vrsNumber(heatNo)}});
}

// Takes eventClass before round, while the queries and publishing calls take round first; both are
// strings, so a mix-up compiles.
int TSQLServerFunc::CreateStartlistLane(int scheduleId, const QString &eventId,
                                        const QString &eventClass, const QString &round) {
    return RunFramed("create_startlist_lane",
                     {{QStringLiteral("scheduleid"), vrsNumber(scheduleId)},
                      {QStringLiteral("eventid"), eventId},
                      {QStringLiteral("round"), round},
                      {QStringLiteral("eventclass"), eventClass}});
}

// ---- queries ----

int TSQLServerFunc::GetMatchesList(const QString &match) {
    return RunFramed("get_matches_list", {{QStringLiteral("match"), match}});
}

int TSQLServerFunc::GetSchedulesList(const QString &match) {
    return RunFramed("get_schedules_list", {{QStringLiteral("match"), match}});
}

int TSQLServerFunc::GetPlanListTrack(int scheduleId, const QString &eventId, const QString &round,
                                     const QString &eventClass) {
    // The caller names no heat, so 0 fills that place in the shared argument set. BuildBody sends
    // it only if the table entry has a heatno token.
    return RunFramed("get_plan_list_track", eventArgs(scheduleId, 0, eventId, round, eventClass));
}

int TSQLServerFunc::GetEventEntrylist(int scheduleId, const QString &eventId, const QString &round,
                                      const QString &eventClass) {
    return RunFramed("get_event_entrylist", eventArgs(scheduleId, 0, eventId, round, eventClass));
}

int TSQLServerFunc::GetEventStartlist(int scheduleId, int heatNo, const QString &eventId,
                                      const QString &round, const QString &eventClass) {
    return RunFramed("get_event_startlist",
                     eventArgs(scheduleId, heatNo, eventId, round, eventClass));
}

int TSQLServerFunc::GetEventStartlistArrange(int scheduleId, int heatNo, const QString &eventId,
                                             const QString &round, const QString &eventClass) {
    return RunFramed("get_event_startlist_arrange",
                     eventArgs(scheduleId, heatNo, eventId, round, eventClass));
}

int TSQLServerFunc::GetEventChecklist(int scheduleId, int heatNo, const QString &eventId,
                                      const QString &round, const QString &eventClass) {
    return RunFramed("get_event_checklist",
                     eventArgs(scheduleId, heatNo, eventId, round, eventClass));
}

// Extends the five event arguments by one. For heat 2 and height 3 the hash holds six entries,
// heatno and heightno among them, and neither number is range-checked here.
int TSQLServerFunc::GetEventStartlistHeight(int scheduleId, int heatNo, int heightNo,
                                            const QString &eventId, const QString &round,
                                            const QString &eventClass) {
    Args args = eventArgs(scheduleId, heatNo, eventId, round, eventClass);
    args.insert(QStringLiteral("heightno"), vrsNumber(heightNo));
    return RunFramed("get_event_startlist_height", args);
}

int TSQLServerFunc::GetEventStartlistDistance(int scheduleId, int heatNo, int trialRound,
                                              const QString &eventId, const QString &round,
                                              const QString &eventClass) {
    Args args = eventArgs(scheduleId, heatNo, eventId, round, eventClass);
    // round and trialround are separate keys: the first is the event's text, the second this
    // call's number. An added key must differ from the five above, because insert would replace an
    // equal one.
    args.insert(QStringLiteral("trialround"), vrsNumber(trialRound));
    return RunFramed("get_event_startlist_distance", args);
}

int TSQLServerFunc::GetEventResultlistLap(int scheduleId, int heatNo, int lapNo,
                                          const QString &eventId, const QString &round,
                                          const QString &eventClass) {
    Args args = eventArgs(scheduleId, heatNo, eventId, round, eventClass);
    args.insert(QStringLiteral("lapno"), vrsNumber(lapNo));
    return RunFramed("get_event_resultlist_lap", args);
}

int TSQLServerFunc::GetEventResultlist(int scheduleId, int heatNo, const QString &eventId,
                                       const QString &round, const QString &eventClass) {
    return RunFramed("get_event_resultlist",
                     eventArgs(scheduleId, heatNo, eventId, round, eventClass));
}

int TSQLServerFunc::GetAllroundResultlist(int scheduleId, const QString &eventId) {
    return RunFramed("get_allround_resultlist",
                     {{QStringLiteral("scheduleid"), vrsNumber(scheduleId)},
                      {QStringLiteral("eventid"), eventId}});
}

// Sends no event class, although publishing and undoing a rank list do. A class token added to
// this table entry would need its argument added here as well.
int TSQLServerFunc::GetEventRanklist(int scheduleId, const QString &eventId) {
    return RunFramed("get_event_ranklist", {{QStringLiteral("scheduleid"), vrsNumber(scheduleId)},
                                            {QStringLiteral("eventid"), eventId}});
}

int TSQLServerFunc::GetSportGroupnames(const QString &gender) {
    return RunFramed("get_sport_groupnames", {{QStringLiteral("gender"), gender}});
}

int TSQLServerFunc::GetSportEventnames(const QString &gender, const QString &groupName) {
    return RunFramed("get_sport_eventnames", {{QStringLiteral("gender"), gender},
                                              {QStringLiteral("groupname"), groupName}});
}

// ---- publishing ----

int TSQLServerFunc::PublishEventStartlist(int scheduleId, int heatNo, const QString &eventId,
                                          const QString &round, const QString &eventClass) {
    return RunFramed("publish_event_startlist",
                     eventArgs(scheduleId, heatNo, eventId, round, eventClass));
}

// Takes exactly the arguments of PublishEventStartlist, so the values used to publish can be
// passed again to undo. This method keeps no record of what was published.
int TSQLServerFunc::PublishUndoStartlist(int scheduleId, int heatNo, const QString &eventId,
                                         const QString &round, const QString &eventClass) {
    return RunFramed("publish_undo_startlist",
                     eventArgs(scheduleId, heatNo, eventId, round, eventClass));
}

int TSQLServerFunc::PublishEventResultlist(int scheduleId, int heatNo, const QString &eventId,
                                           const QString &round, const QString &eventClass) {
    return RunFramed("publish_event_resultlist",
                     eventArgs(scheduleId, heatNo, eventId, round, eventClass));
}

int TSQLServerFunc::PublishUndoResultlist(int scheduleId, int heatNo, const QString &eventId,
                                          const QString &round, const QString &eventClass) {
    return RunFramed("publish_undo_resultlist",
                     eventArgs(scheduleId, heatNo, eventId, round, eventClass));
}

// A rank list is addressed without heat or round, so the arguments are written out instead of
// taken from eventArgs, which would demand both.
int TSQLServerFunc::PublishEventRanklist(int scheduleId, const QString &eventId,
                                         const QString &eventClass) {
    return RunFramed("publish_event_ranklist",
                     {{QStringLiteral("scheduleid"), vrsNumber(scheduleId)},
                      {QStringLiteral("eventid"), eventId},
                      {QStringLiteral("eventclass"), eventClass}});
}

int TSQLServerFunc::PublishUndoRanklist(int scheduleId, const QString &eventId,
                                        const QString &eventClass) {
    return RunFramed("publish_undo_ranklist",
                     {{QStringLiteral("scheduleid"), vrsNumber(scheduleId)},
                      {QStringLiteral("eventid"), eventId},
                      {QStringLiteral("eventclass"), eventClass}});
}

// ---- published reports ----

int TSQLServerFunc::GetPublishedReport(int reportKind, int scheduleId, int heatNo,
                                       const QString &eventId, const QString &round,
                                       const QString &eventClass) {
    return RunFramed("get_published_report",
                     reportArgs(reportKind, scheduleId, heatNo, eventId, round, eventClass));
}

int TSQLServerFunc::PublishGameReport(int reportKind, int scheduleId, int heatNo,
                                      const QString &eventId, const QString &round,
                                      const QString &eventClass) {
    return RunFramed("publish_game_report",
                     reportArgs(reportKind, scheduleId, heatNo, eventId, round, eventClass));
}

int TSQLServerFunc::PublishUndoGameReport(int reportKind, int scheduleId, int heatNo,
                                          const QString &eventId, const QString &round,
                                          const QString &eventClass) {
    return RunFramed("publish_undo_game_report",
                     reportArgs(reportKind, scheduleId, heatNo, eventId, round, eventClass));
}

// Looks the report up by kind, schedule and heat alone, with event, round and class left empty. An
// empty result means a failed request or a row without an address. With open set, the address is
// returned whether or not the desktop took it, so a filled result does not prove that anything was
// opened.
QString TSQLServerFunc::OpenPublishedReport(int reportKind, int scheduleId, int heatNo, bool open) {
    if (GetPublishedReport(reportKind, scheduleId, heatNo, QString(), QString(), QString()) != 0)
        return {};
    // Only the first row counts. Trimming makes a docurl of blanks empty, and OpenWebAddress
    // passes over an empty address without a message.
    const QString address = Engine->GetRowText(0, QStringLiteral("docurl")).trimmed();
    if (open)
        OpenWebAddress(address);
    return address;
}

bool TSQLServerFunc::OpenWebAddress(const QString &address) const {
    if (address.isEmpty())
        return false;
    // This test comes before the opener, so a text from the answer that is, say, a plain file path
    // ends in a message and does not reach the desktop.
    if (!isWebAddress(address)) {
        ShowMessage(vrsText(VrsTexts::BadReportAddress) + address);
        return false;
    }
    // Calling an empty std::function throws, so the opener is tested first; without one the result
    // is false.
    return UrlOpener && UrlOpener(address);
}
