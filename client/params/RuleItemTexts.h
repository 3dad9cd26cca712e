#pragma once
// The texts of the rules page's items that the client composes itself: the lines that read a
// sport's groups and a group's events back into the import memos, which memo lines the imports
// send, and the delegation list's item texts. Pure rules over answer rows, no widgets.

#include "shared/JsonValue.h"

#include <QStringList>

#include <optional>

namespace RuleItemTexts {

// A stored group gender: "M" (any case) "男子", "F" "女子", anything else "混合".
QString GroupGenderWord(const QString &code);

// One memo line per group row ("Gender;GroupName;StartDate;EndDate;AthletesLimited;
// EventsLimited;AthletesPerEvent"): "男子甲组，2001至2003，限报3人，每人限报2项"; a limit
// that is not above 0 is left out.
QStringList GroupLines(const JsonValue &rows);
// One memo line per event row ("EventName;EntriesLimited;EntryReservesLimited;
// EntryAthletesLimited;EntryAthletesNoLess;EventTypeNo;SportEnroll"): "4×100米接力，限报2队，
// 替补2人". Limits count in boats and teams once a row's registration sport is a boat sport
// ("艇", "激流"), and from that row on.
QStringList EventLines(const JsonValue &rows);

// A memo's lines as typed; none for an empty memo.
QStringList MemoLines(const QString &text);
// The memo lines the group import sends: not the examples (a "【" or "例如" anywhere), not blank
// ones; each as typed.
QStringList GroupImportLines(const QStringList &memo);
// The memo lines the event imports send, as typed, or nothing when no line follows the header
// lines at the top (a "【" or "单项" anywhere). Header and blank lines further down are skipped.
std::optional<QStringList> EventImportLines(const QStringList &memo);

// A delegation row of the list: "3-一中代表队【一中】※" and "演示市第一中学\t不参与总分排名".
QString DelegationText(const JsonValue &row);
QString DelegationDetail(const JsonValue &row);

} // namespace RuleItemTexts
