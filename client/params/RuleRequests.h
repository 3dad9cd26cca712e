#pragma once
// The requests of the competition-rules page and the SQL it runs, each body with its keys in
// the order the server expects. Pure builders: no widgets, no requests sent.

#include "shared/JsonValue.h"

#include <QString>

namespace RuleRequests {

// The logged-in user as every request carries it.
struct Session {
    QString orgId, userId, staffId, functionPass;
};

// One field of a record as the setters send it.
struct FieldChange {
    QString name, title, value;
};

// A body of texts with its keys in the order given.
using Members = std::initializer_list<std::pair<const char *, QString>>;
JsonValue Body(Members members);

JsonValue NewGame(const Session &s, const QString &enrollYear, const QString &gameName, int orgType,
                  const QString &sportEnroll);
JsonValue SetGame(const Session &s, int gameId, const FieldChange &field);
JsonValue GameInfo(const Session &s, int gameId);

enum class SportOperation { SetField, SetVenue, Delete };
JsonValue SetSport(const Session &s, int gameId, const QString &sportId, SportOperation operation,
                   const FieldChange &field);
JsonValue SportInfo(const Session &s, int gameId, const QString &sportId);
JsonValue NewSport(const Session &s, int gameId, const QString &sportEnroll,
                   const QString &sportName);
// "addon" only for a non-empty name filter.
JsonValue GameSportList(const Session &s, const QString &year, const QString &gameType,
                        const QString &nameFilter);
JsonValue NewSportFrom(const Session &s, int gameId, const QString &fromGameId,
                       const QString &fromSportId);
// "APP_VRS_Copy_EntryData": the body; the path parameters are the organisation and staff ids.
JsonValue PublishEntries(const Session &s, int gameId, const QString &sportId);

// "Interface_Report_Function": a sport's rule configuration to the server (content: Base64)
// and back.
JsonValue RuleConfigUpload(const Session &s, int gameId, const QString &content);
JsonValue RuleConfigDownload(const Session &s, int gameId, const QString &sportId);

// The organisation page's field setters: "APP_Org_Set_Para" (plain, platform server) and the
// switch setter "setorg" of "Interface_Org_Para_Function".
JsonValue SetOrgField(const Session &s, const QString &paraOrgId, const FieldChange &field);
JsonValue SetOrgSwitch(const Session &s, const QString &paraOrgId, const FieldChange &field);

// The condition that the server adds to its own selection of sports to copy: the sport name
// contains the typed text, which is matched literally ("%", "_", "[" and "\" escaped).
QString SportNameCondition(const QString &typed);
// The same for any column: `column like '%typed%' escape '\'`.
QString ContainsCondition(const QString &column, const QString &typed);

// The two date fields that a date command copies or clears.
struct DatePair {
    const char *start, *end;
};
inline constexpr DatePair EntryDates{"EntryStartDate", "EntryEndDate"};
inline constexpr DatePair TestDates{"TestStartDate", "TestEndDate"};

// Field list and statement that read one sport's dates.
QString SportDatesFields(const DatePair &dates);
QString SportDatesSql(const QString &orgId, int gameId, const QString &sportId,
                      const DatePair &dates);
// Writes the two dates into every sport of the game.
QString CopyDatesSql(const QString &orgId, int gameId, const DatePair &dates, const QString &start,
                     const QString &end);
// Empties the entry dates of one sport.
QString ClearEntryDatesSql(const QString &orgId, int gameId, const QString &sportId);

QString OrgTypeSql(const QString &orgId); // fields "OrgName;OrgType"
// The game's rank-score types (fields "ScoreTypeName;ScoreTypeNo"); the list puts "不计分" first.
QString ScoreTypesSql(const QString &orgId, int gameId);
// The organisation's registration units (fields "OrgID;fUnitID;fUnitName;fUnitShortName").
QString RegistrationUnitsSql(const QString &orgId);

} // namespace RuleRequests
