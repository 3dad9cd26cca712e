#pragma once
// The bodies of the entry page's requests, built from the session and the page state alone,
// each with its keys in the order the server reads them. The page sends them; tests compare.

#include "EntryState.h"
#include "shared/JsonValue.h"

#include <optional>

namespace entrypage {

inline const QString EntryFunction = QStringLiteral("Interface_Entry_Function");

// The page's lookups from the platform: "gradelist" and "entrystafftypes".
JsonValue portalLookupBody(const EntrySession &s, const QString &functitle);
// The game list at a page reset, or when the user asks for it again.
JsonValue gameListBody(const EntrySession &s, const EntryPageState &state, bool refresh);
JsonValue gameInfoBody(const EntrySession &s, const EntryPageState &state);
JsonValue sportListBody(const EntrySession &s, const EntryPageState &state);
JsonValue groupListBody(const EntrySession &s, const EntryPageState &state);
JsonValue judgeDutyListBody(const EntrySession &s, const EntryPageState &state);

// The athlete list; the filters go out only when given.
JsonValue athleteListBody(const EntrySession &s, const EntryPageState &state, int gameId,
                          const QString &sportId, const std::optional<QString> &delegationName,
                          const std::optional<QString> &groupName);
JsonValue athleteInfoBody(const EntrySession &s, const EntryPageState &state);
JsonValue eventListBody(const EntrySession &s, const EntryPageState &state, int gameId,
                        const QString &sportId, const QString &athleteId, const QString &queryFlag);
JsonValue eventInfoBody(const EntrySession &s, const EntryPageState &state);

// The adding actions of the entry menu and the pairing list: one family, told apart by the
// entry's flags and quota kind, and whether it joins the current entry.
enum class EntryAction {
    New,
    Team,
    Nonquota,
    Special,
    Substitute,
    NationalRank,
    PairingEntry,
    PairingReserve
};
struct EntryActionSpec {
    EntryAction action;
    const char *handler;
    const char16_t *noGameText;
    bool reserved;
    bool teamMember;
    int quotaKind; // -1: the self-paid kind, 7 or 2 by the sport's "enableprepare"
    bool joins;    // sends the current entry's id instead of -1
};
const QList<EntryActionSpec> &entryActions();
const EntryActionSpec &entryActionSpec(EntryAction action);
int quotaKindOf(const EntryActionSpec &spec, const EntryPageState &state);
JsonValue menuEntryBody(const EntrySession &s, const EntryPageState &state, EntryAction action);

// What the entry panel's button sends beside the page state.
struct PanelEntry {
    QString partnerName;
    // The visible result fields: their slot's result id and their trimmed text, in field order.
    QList<QPair<QString, QString>> results;
    bool reserved = false, team = false, nonQuota = false, special = false, substitute = false,
         nationalRank = false, united = false;
};
// The key a result field is sent under for its slot's result id; none for other ids.
std::optional<QString> resultKeyOf(const QString &resultId);
// The quota kind of the panel's ticks: the first of self-paid, special, waiting list, national
// ranking.
int panelQuotaKind(const PanelEntry &panel);
JsonValue panelEntryBody(const EntrySession &s, const EntryPageState &state,
                         const PanelEntry &panel);

JsonValue entryUndoBody(const EntrySession &s, const EntryPageState &state);
JsonValue entryUndoBody(const EntrySession &s, int testMode, const QString &gameId,
                        const QString &sportId, const QString &eventId, const QString &athleteId);
JsonValue pairingListBody(const EntrySession &s, const EntryPageState &state, int gameId,
                          const QString &sportId, const QString &eventId, const QString &athleteId,
                          const QString &delegationId);
JsonValue resultInfoBody(const EntrySession &s, const EntryPageState &state);
JsonValue entryResultBody(const EntrySession &s, const EntryPageState &state,
                          const EntryResultSlot &slot, const QString &result);
JsonValue entryInfoBody(const EntrySession &s, const EntryPageState &state,
                        const QString &infoTitle, const QString &info);
// "schoolcard" or "athletephoto".
JsonValue pictureQueryBody(const EntrySession &s, const EntryPageState &state,
                           const QString &functitle);

// The staff and judge tabs. "judgeflag" tells the server the judge mode: "10" recommendation,
// "11" assignment, "0" otherwise.
QString judgeFlagOfMode(int entryMode);
// The candidates of a sport (staff) or of the judge game (judges).
JsonValue staffListBody(const EntrySession &s, const EntryPageState &state, int gameId,
                        const QString &sportId);
JsonValue staffInfoBody(const EntrySession &s, const EntryPageState &state);
JsonValue judgeInfoBody(const EntrySession &s, const EntryPageState &state);
// Entering with a kind id, and withdrawing; staff entries always go out as normal entries.
JsonValue entryStaffBody(const EntrySession &s, const EntryPageState &state, const QString &kindId);
JsonValue entryStaffUndoBody(const EntrySession &s, const EntryPageState &state);
// Recording a duty by its name; the name "取消" cancels the duty.
JsonValue entryJudgeBody(const EntrySession &s, const EntryPageState &state,
                         const QString &dutyName);
inline const QString CancelDutyName = QStringLiteral("取消");
// "Interface_Coach_Function": the staff photo.
JsonValue staffPhotoBody(const EntrySession &s, const QString &staffId);

// The row of a staff or judge list: its text, its second line and the values it keeps.
QString personRowText(const QString &name, const QString &status);
QString staffRowDetail(const QString &unit, const QString &sport, const QString &gender);
QString judgeRowDetail(const QString &unit, const QString &sport, const QString &gender,
                       const QString &judgeClass);
const QStringList &personRowKeys();

} // namespace entrypage
