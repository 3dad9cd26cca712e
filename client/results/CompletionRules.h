#pragma once
// The result-processing statistics without widgets: the completion table of a sport (its counts
// go through a temporary server table that the caller names and drops) and the top-eight lists.

#include <QString>

namespace results::completion {

// OrgName, GameName and SportName of a sport of a game.
QString SportHeadingSql(const QString &orgId, int gameId, const QString &sportId);
// Creates the server table `table` with the event counts of the sport's uploaded documents.
QString CountSql(const QString &table, const QString &orgId, int gameId, const QString &sportId);
// One row per listed event of the sport, each count as text or its marker for none.
QString ReportSql(const QString &table, const QString &orgId, int gameId, const QString &sportId);
QString DropSql(const QString &table);
// The sports with listed events, by entry group and id.
QString SportsSql(const QString &orgId, int gameId);
extern const char Fields[], Captions[], Specs[];

// The athletes with rank-list placings, of one sport or all (empty sport id), of one unit or all
// (empty unit); a national registration is valid from `validYear` on.
QString TopEightSql(const QString &orgId, int gameId, const QString &sportId, const QString &unit,
                    const QString &validYear);
extern const char TopEightFields[], TopEightCaptions[], TopEightSpecs[];

} // namespace results::completion
