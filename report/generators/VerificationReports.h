#pragma once
// The identity checks of a game: the log of every check, and the summaries per athlete and day
// (with or without the operator), for organisation managers with the identity-check power.

#include <QString>

#include <optional>

namespace Verification {

// "XX" today, "YY" yesterday (local clock, yyyy-mm-dd); any other text stays as it is.
QString resolveDate(const QString &date);

// Only an organisation manager (22) with power 4 or at least 6 may see the checks.
bool mayQuery(int staffType, int power);

enum class Report { Log, OperatorSummary, AthleteSummary };

struct Query {
    QString sql, fields, captions, specs, sections, title;
};
// The statement and table of a report; `sportEnroll` and `date` filter when not empty.
Query query(Report report, const QString &orgId, int gameId, const QString &gameName,
            const QString &sportEnroll, const QString &date);

} // namespace Verification
