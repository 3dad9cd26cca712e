#pragma once
// The game's one-table sheets: the staff entry forms (delegation staff, staff of a sport), the
// entry sheets by sub-event and by delegation, and the event athlete roster with its column sets.

#include "GameReportFrame.h"

#include <QString>

#include <optional>

namespace GameSheets {

// Coaches and parents see the athletes linked to them; kinds no scope rule names see nothing.
QString relationTerms(const GameReport::OperatorRow &op, const QString &orgId,
                      const QString &athleteColumn);

// The unit a sheet names in its subtitle ("单位：<unit> "), when the operator's kind shows one.
std::optional<QString> unitShown(const GameReport::OperatorRow &op, int gameClass,
                                 const GameReport::Scope &scope, bool staffForm);

struct Table {
    QString sql, fields, captions, specs, title, subtitle;
};

// Staff entry forms: the delegation staff (types 11 to 16, sport "XXXX") or a sport's staff.
enum class StaffForm { Delegation, Sport };
QString staffRoleColumns(StaffForm form);

// The roster's twelve column sets: equestrian, bib numbers or neither; fees, county, school or
// none.
struct RosterSettings {
    bool equestrian = false, bib = false, fees = false, county = false, school = false;
};
struct RosterColumns {
    QString name; // "E1" .. "N4"
    QString fields, captions, specs;
};
RosterColumns rosterColumns(const RosterSettings &s, const QString &nonQuotaCaption);

} // namespace GameSheets
