/*
 * Decides what the entry panel shows and permits from an event row, the session and the page
 * state. EventRowFacts::read turns the row's texts into typed values once, and menuOffer,
 * entryOptions and entryMenuRights work from those. The remaining functions choose access, result
 * loading and the tree to build from user kind and page state. Nothing is stored here, so a caller
 * asks again after the row or state changes.
 */
#include "EntryMatrices.h"

namespace entrypage {

namespace {

// Only empty text takes the default; text that is not a number becomes 0 through toInt.
int intOr(const QString &text, int whenEmpty) {
    return text.isEmpty() ? whenEmpty : text.toInt();
}

// Empty text counts as allowed, so a missing flag does not block a kind of entry.
bool allows(const QString &flag) {
    return flag != QLatin1String("0");
}

// Event types by the bands the menu table distinguishes.
enum class MenuBand { Single, Multi, Team, None };
// 1 and below are Single, 2 to 5 Multi, 8 Team; 6, 7 and anything above 8 get None.
MenuBand menuBand(int type) {
    if (type <= 1)
        return MenuBand::Single;
    if (type <= 5)
        return MenuBand::Multi;
    return type == 8 ? MenuBand::Team : MenuBand::None;
}

} // namespace

EventRowFacts EventRowFacts::read(const std::function<QString(const QString &)> &value) {
    EventRowFacts f;
    f.eventId = value(QStringLiteral("eventid"));
    f.groupId = value(QStringLiteral("groupid"));
    f.eventTitle = value(QStringLiteral("eventtitle"));
    f.impowerFlag = intOr(value(QStringLiteral("impowerflag")), 0);
    f.entryId = intOr(value(QStringLiteral("entryid")), -1);
    f.resultType = intOr(value(QStringLiteral("resulttype")), 19);
    // The default 9 falls in no menu band and above the limit in entryOptions, so a row without a
    // type offers no new entry.
    f.eventType = intOr(value(QStringLiteral("eventtype")), 9);
    // The text is kept beside the number because they differ when empty: enteredForMenu then says
    // entered, while entryFlag is 0.
    f.entryFlagText = value(QStringLiteral("entryflag"));
    f.entryFlag = f.entryFlagText.toInt();
    f.team = allows(value(QStringLiteral("teamflag")));
    f.reserve = allows(value(QStringLiteral("reserveflag")));
    f.special = allows(value(QStringLiteral("specialflag")));
    f.substitute = allows(value(QStringLiteral("substituteflag")));
    f.united = allows(value(QStringLiteral("unitedflag")));
    f.quota = allows(value(QStringLiteral("enablenonquota"))) ||
              allows(value(QStringLiteral("enableprepare")));
    return f;
}

MenuOffer menuOffer(const EventRowFacts &row, int right, int userPower, int nationalRank) {
    MenuOffer offer;
    auto set = [&offer](EntryMenuItem item, bool shown) { offer.visible[size_t(item)] = shown; };
    // An entered row offers at most Delete, whatever its type and flags; the other items stay at
    // their initial false.
    if (row.enteredForMenu()) {
        offer.deletePanel = right != 0 || userPower >= 99;
        set(EntryMenuItem::Delete, offer.deletePanel);
        return offer;
    }
    const MenuBand band = menuBand(row.eventType);
    const bool single = band == MenuBand::Single, multi = band == MenuBand::Multi,
               team = band == MenuBand::Team, any = band != MenuBand::None;
    set(EntryMenuItem::New, any);
    set(EntryMenuItem::Pair, multi);
    set(EntryMenuItem::Team, single && row.team);
    set(EntryMenuItem::Reserved, any && row.reserve);
    set(EntryMenuItem::Nonquota, any && row.quota);
    set(EntryMenuItem::Special, (single || multi) && row.special);
    set(EntryMenuItem::Substitute, single && row.substitute);
    set(EntryMenuItem::NationalRank, (single || team) && nationalRank != 0);
    return offer;
}

EntryOptions entryOptions(const EventRowFacts &row, int nationalRank) {
    EntryOptions o;
    const int type = row.eventType;
    // Types 6 and 7 pass this test and get a partner row, although menuOffer shows no entry items
    // for them.
    if (type > 8) {
        o.partner = PartnerRow::Unchanged;
        return o; // every option off, the partner's edit disabled
    }
    const bool single = type <= 1;
    o.partner = single || type == 8 ? PartnerRow::Hidden : PartnerRow::Shown;
    o.partnerEditEnabled = o.partner == PartnerRow::Shown;
    // For type 3 with no flag at "0", reserved and united are on and team is off; for type 1 it is
    // the reverse.
    o.reserved = !single && row.reserve;
    o.nonQuota = row.quota;
    o.special = row.special;
    o.substitute = row.substitute;
    o.team = single && row.team;
    o.nationalRank = nationalRank != 0;
    o.united = !single && row.united;
    return o;
}

bool entryMenuRights(const EntrySession &session, const EntryPageState &s,
                     const EventRowFacts &row) {
    const int right = s.AthleteEntryRight;
    if (session.userFlag == 22 && right != 0)
        return true;
    if (s.GameClass == 1 && session.userFlag == 20 && right != 0)
        return true;
    // A positive impowerFlag is enough by itself, even in mode 0 or a judge mode.
    return (s.EntryMode != 0 && !isJudgeMode(s.EntryMode)) || row.impowerFlag > 0;
}

EventListAccess eventListAccess(const EntrySession &session, const EntryPageState &s,
                                bool delegationFilterTyped) {
    // For user kind 22 the year must match; for kind 20 in class 1 games a typed delegation filter
    // can stand in for it.
    const bool ownYear = session.enrollYear == s.GameEnrollYear;
    if (session.userFlag == 22 && session.userPower >= 9 && ownYear)
        return {QStringLiteral("0"), 1};
    if (s.GameClass == 1 && session.userFlag == 20 && (ownYear || delegationFilterTyped))
        return {QStringLiteral("0"), 1};
    // Mode 0 gives flag "1" and right 0; any other mode gives flag "0" and is itself the right,
    // which menuOffer tests only against 0.
    return {s.EntryMode == 0 ? QStringLiteral("1") : QStringLiteral("0"), s.EntryMode};
}

// Reads EnteredEventCount, so that must be current before the call.
bool athleteInfoEditable(const EntrySession &session, const EntryPageState &s) {
    if (s.EntryMode != 0)
        return s.EnteredEventCount >= 1;
    return s.GameType == 48 && session.userFlag == 22 && session.userPower >= 9 &&
           s.EnteredEventCount != 0;
}

bool resultsLoaded(const EntryPageState &s) {
    return s.EventResultType > 0 || s.EventType == 1 || s.SportNeedResult > 0 ||
           s.SportNeedRank > 0;
}

// Unlike resultsLoaded, event type 1 alone is not enough: with the other three values at 0,
// results are loaded but not offered for a new entry.
bool resultsForNewEntry(const EntryPageState &s) {
    return s.EventResultType > 0 || s.SportNeedResult > 0 || s.SportNeedRank > 0;
}

EntryTreeKind eventRowTree(int userFlag, int gameClass) {
    // Kind 20 is caught here only in class 1 games; in others it falls through to the group tree.
    if (userFlag == 22 || userFlag == 27 || (userFlag == 20 && gameClass == 1))
        return EntryTreeKind::Event;
    if (userFlag == 20 || userFlag == 24 || userFlag == 34 || userFlag == 30)
        return EntryTreeKind::Group;
    return EntryTreeKind::None;
}

bool athleteClickBuildsTree(int userFlag) {
    return userFlag == 20 || userFlag == 24 || userFlag == 30;
}

// Takes no game class, so kind 20 gets the group tree even where eventRowTree gives the event
// tree. Kind 34 gets none here.
EntryTreeKind deletionTree(int userFlag) {
    if (userFlag == 22 || userFlag == 27)
        return EntryTreeKind::Event;
    return athleteClickBuildsTree(userFlag) ? EntryTreeKind::Group : EntryTreeKind::None;
}

bool schoolTreeCase(const EntrySession &session, const EntryPageState &s) {
    // The name test keeps groupTreeDelegation from filtering by an empty school name; such a user
    // falls back to the unit.
    return s.EntrySourceType > 20 && session.userFlag == 30 && !session.schoolName.isEmpty();
}

QString groupTreeDelegation(const EntrySession &session, const EntryPageState &s) {
    return schoolTreeCase(session, s) ? session.schoolName : session.unit;
}

} // namespace entrypage
