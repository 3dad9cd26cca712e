#pragma once
// What the entry detail panel offers for a selected event row, as pure functions: the entry
// menu's items (offer and rights), the add-entry options, whether entry results are asked for,
// and which tree of entered athletes the user kind sees.

#include "EntryState.h"

#include <array>
#include <functional>

namespace entrypage {

// The values of an event row that decide the panel, with the defaults of missing values.
struct EventRowFacts {
    QString eventId, groupId, eventTitle;
    int impowerFlag = 0;
    int entryId = -1;
    int resultType = 19;
    int eventType = 9;
    QString entryFlagText;
    int entryFlag = 0;
    // A kind of entry is allowed unless its flag reads "0".
    bool team = true, reserve = true, special = true, substitute = true, united = true;
    // Entries outside the quota: not allowed only when both flags read "0".
    bool quota = true;

    static EventRowFacts read(const std::function<QString(const QString &)> &value);
    // The menu counts a row as entered unless its flag is exactly "0"; the panels need a
    // positive number.
    bool enteredForMenu() const { return entryFlagText != QLatin1String("0"); }
};

// The entry menu's items in menu order.
enum class EntryMenuItem {
    New,
    Pair,
    Team,
    Reserved,
    Nonquota,
    Special,
    Substitute,
    Delete,
    NationalRank
};
constexpr int EntryMenuItemCount = 9;

struct MenuOffer {
    std::array<bool, EntryMenuItemCount> visible{};
    bool deletePanel = false;
    bool shows(EntryMenuItem item) const { return visible[size_t(item)]; }
};
MenuOffer menuOffer(const EventRowFacts &row, int athleteEntryRight, int userPower,
                    int sportEnableNationalRank);

// The add-entry options: which controls are enabled, and the partner name's row.
enum class PartnerRow { Hidden, Shown, Unchanged };
struct EntryOptions {
    PartnerRow partner = PartnerRow::Hidden;
    bool partnerEditEnabled = false; // only where the row is shown or left as it is
    bool reserved = false, nonQuota = false, special = false, substitute = false, team = false,
         nationalRank = false, united = false;
};
EntryOptions entryOptions(const EventRowFacts &row, int sportEnableNationalRank);

// Whether the eight items of the entry menu (not the national-rank one) are usable.
bool entryMenuRights(const EntrySession &session, const EntryPageState &state,
                     const EventRowFacts &row);

// The event list's "queryflag" and the entry right it gives the user for the athlete: the
// organisation's administrators in the game's own year, and declaring units in their own
// games, may enter also from a query page.
struct EventListAccess {
    QString queryFlag;
    int entryRight = 0;
};
EventListAccess eventListAccess(const EntrySession &session, const EntryPageState &state,
                                bool delegationFilterTyped);
// Whether the athlete's detail fields can be edited after the event list loaded.
bool athleteInfoEditable(const EntrySession &session, const EntryPageState &state);

// Results are loaded for the selected row; and offered with a new entry.
bool resultsLoaded(const EntryPageState &state);
bool resultsForNewEntry(const EntryPageState &state);

// The tree of entered athletes that a selected event row builds.
enum class EntryTreeKind { None, Event, Group };
EntryTreeKind eventRowTree(int userFlag, int gameClass);
// The tree an athlete click builds (the group tree, for these kinds only).
bool athleteClickBuildsTree(int userFlag);
// The tree a deletion from the menu rebuilds.
EntryTreeKind deletionTree(int userFlag);
// The delegation filter of a group tree: the school's name for a school whose games take
// entries from schools, else the user's unit.
QString groupTreeDelegation(const EntrySession &session, const EntryPageState &state);
bool schoolTreeCase(const EntrySession &session, const EntryPageState &state);

} // namespace entrypage
