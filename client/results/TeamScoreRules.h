#pragma once
// The team-score tables of the result-document page without widgets: the statements the server
// runs for the main table and its scoring details (one UNION part per score source), the
// layouts and link definitions of the three table kinds, and the school-score sync's path.
//
// The server keeps every total and rank; these statements only read them.

#include "shared/JsonValue.h"

#include <QString>

namespace results::teamscore {

// " left outer join TABLE ALIAS on" the same organisation and game as OUTER, and the same value
// of each of the comma-separated keys.
QString LeftJoin(const char *table, const char *alias, const char *keys, const char *outer);

// 8: the whole game; 4: one sport; 9: the ranks with the school-group merge.
enum Kind { GameTable = 8, SportTable = 4, PlacesTable = 9 };

struct Layout {
    const char *fields, *captions, *specs, *links;
};
// The main table's layout of a kind (4, 8 or 9).
const Layout &MainLayout(int kind);
// The scoring details' layout, its order-by text and title.
const Layout &DetailsLayout();
extern const char DetailsOrderBy[];
extern const char DetailsTitle[];

QString Title(int kind, const QString &gameName, const QString &sportName);
// The delegations' totals, by total-score place then gold medals.
QString MainSql(int kind, const QString &orgId, int gameId, const QString &sportId);
// The scoring details: parts for the source types 0 to 7 (and 8, the big-game award points, for
// kinds 8 and 9) joined by UNION, without ORDER BY; part t + 1 holds type t.
QString DetailsSql(int kind, const QString &orgId, int gameId, const QString &sportId);

// ---- county team scores: the counties (second-level units) of the delegations ----

const Layout &CountyLayout();
QString CountyTitle(int kind, const QString &gameName, const QString &sportName);
// Kind 4 reads the sport's county totals (the game's when the sport id is blank), kind 8 the
// game's; by total-score place then gold medals.
QString CountySql(int kind, const QString &orgId, int gameId, const QString &sportId);
// The body of "APP_VRS_SumScore_County", the recount of a sport's county totals.
JsonValue CountyRecountBody(const QString &orgId, const QString &gameId, const QString &sportId,
                            const QString &functionPass);

// ---- award and contribution points ----

// A sport's participation points by delegation (one quoted game id: the list's own statement).
QString AwardPointsSql(const QString &orgId, const QString &gameId, const QString &sportId);
extern const char AwardPointFields[];
// "加分:12.50" when there are points, then "\t加牌:1.0" when there are added gold medals.
QString AwardDetail(double score, double golden);
// The clearing of a sport's participation points ("doctype" 99).
JsonValue AwardClearBody(const QString &orgId, const QString &gameId, const QString &sportId,
                         const QString &functionPass);
// The game's award-point table (contribution false) or contribution table.
const Layout &AwardTableLayout(bool contribution);
QString AwardTableSql(bool contribution, const QString &orgId, int gameId);
QString AwardTableTitle(bool contribution, const QString &gameName);

// ---- result-document upload statistics ----

// All sports of the date when a date is chosen, else every date of the sport.
QString UploadTotalsSql(const QString &orgId, int gameId, const QString &sportId,
                        const QString &gameDate);
QString UploadDetailsSql(const QString &orgId, int gameId, const QString &sportId,
                         const QString &gameDate);
const Layout &UploadLayout(bool details);

// ---- medal-and-points details: every source of medals and points, row by row ----

// The whole sport, the sport on a date, one event, all sports of a date.
enum MedalPrint { SportPrint, DateSportPrint, EventPrint, DatePrint };
// `value` is the date (date prints) or the event id (event print); `withGroups` when the sport
// has two or more age groups (ignored by the all-sports print).
QString MedalDetailsSql(MedalPrint print, const QString &orgId, int gameId, const QString &sportId,
                        const QString &value, bool withGroups);
struct MedalLayout {
    QString fields, captions, specs;
};
MedalLayout MedalDetailsLayout(MedalPrint print, bool withGroups);
QString MedalDetailsTitle(MedalPrint print, const QString &gameName, const QString &sportName,
                          const QString &gameDate);

// "org/game/staff|password": the staff id and the password travel in one path segment.
QString SchoolScorePath(const QString &orgId, const QString &gameId, const QString &staffId,
                        const QString &functionPass);

} // namespace results::teamscore
