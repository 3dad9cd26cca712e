#pragma once
// The game results of the athlete form as plain values: the list statements of both storage
// modes (the platform's result table when the login keeps results there, the sports school's
// own tables otherwise), the rows they become, the add request's body, the result coaches and
// the game-class keywords that name a game's class from its name.

#include "shared/JsonValue.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace athleteform {

// A row of a record list: its two lines, its button and the data values it carries.
struct RecordRow {
    QString text, detail, button;
    QList<QPair<QString, QString>> data;
};
// A column of an answer row as text ("" when missing).
using RowColumn = std::function<QString(const QString &column)>;

struct GameResultQuery {
    QString orgId, schoolId;
    QString athleteId; // the athlete's results; empty: the rows the condition names
    QString idCardNo;  // adds the same person's results under other registrations
    QString condition; // an SQL condition of the caller (the coach tree's game)
    bool schoolOnly = false;
};

QString gameResultFields();
// Empty when neither an athlete nor a condition is given: nothing is loaded then.
QString gameResultsSql(const GameResultQuery &query);
QString linkableResultFields();
QString linkableResultsSql(const QString &orgId, const QString &idCardNo, const QString &athleteId,
                           bool schoolOnly);
// The coaches of a result; nullopt when the result id is no whole number.
std::optional<QString> resultCoachesSql(const QString &orgId, const QString &schoolId,
                                        const QString &resultId, bool schoolOnly);
// The condition that lists one game after a save on the school's game page.
QString savedGameCondition(const QString &gameName, const QString &gameClass);

RecordRow gameResultRow(const RowColumn &column);
// Keeps the rows of an athlete's list whose `idColumn` names him (or no one).
using RowFilter = std::function<bool(const RowColumn &column)>;
RowFilter rowsNaming(const QString &idColumn, const QString &athleteId);
// Whether a listed result belongs in the athlete's list: his own results name him; those of the
// same person's other registrations name those by design.
bool gameResultIsFor(const RowColumn &column, const QString &athleteId);
RecordRow linkableResultRow(const RowColumn &column);
// The button of a result row by its type: 0 own, 1 outside, 2 linked.
QString gameResultButton(int type);

// The record panel's values, trimmed by the caller.
struct GameResultEntry {
    QString athlete, gameName, gameClass, gameAddress, gameDate, group, event, result, place,
        recordType, remark;
    QString coach, gender; // the pasted tables' columns; the record panel sends them empty
    QString sport;         // the line's own sport; empty: the session's
};
struct GameResultSession {
    QString orgId, functionPass, schoolId;
    QString sportName; // "" sends no sport at all (unless the entry names its own)
    bool schoolOnly = false;
};
JsonValue addResultBody(const GameResultEntry &entry, const GameResultSession &session);
// The row of a reloaded result list that holds the entry just saved: the school's own result
// with the entry's values, the newest (highest record id) where several are; -1 when none.
// `value` reads a data value of a row by its key.
int savedResultRow(int rowCount, const std::function<QString(int row, const QString &key)> &value,
                   const GameResultEntry &entry);
// What the record panel's entry lacks or holds wrong, in the panel's order, or "" when it may
// be saved: a game, a date that exists, an event, an athlete and a result or a place.
QString gameResultRefusal(const GameResultEntry &entry);

// The game-class keywords, tested in order on the game name; the first that matches wins.
struct GameClassRule {
    QStringList all;    // every one of these must occur ...
    QStringList either; // ... and one of these, when given
    QString gameClass;
};
const QList<GameClassRule> &gameClassKeywords();
QString gameClassFor(const QString &gameName); // "" when no rule matches

// The coach names of the memo joined by ";": the title line (with "【") and blank lines are
// skipped. nullopt when a name holds a ";", which would split the list of names.
std::optional<QString> coachText(const QStringList &lines);

} // namespace athleteform
