#pragma once
// The eligibility-list importer's rules, apart so that they can be tested without a workbook.

#include "ImportFrame.h"

#include "shared/JsonValue.h"

namespace imports::eligibility {

enum Slot { Unit, Name, Gender, Remark, IdCard, Slots };

// The message when the full path lacks the words of the list kind or type; "" when it has them.
QString fileNameMessage(const QString &path, int listKind, int typeCode);

// The count of the sport's groups whose athlete-data mode is 1 or more (or 1 or less).
QString groupCountSql(const QString &orgId, int gameId, const QString &sportId, bool atLeastOne);

// The athlete condition a list of type code below 10 sends as "addon", chosen by which group
// counts answered 0.
QString athleteCondition(bool noListGroups, bool noOtherGroups);

struct RowContext {
    int row;
    QString orgId;
    int gameId, listKind, typeCode, athleteType;
    QString sportId, addon, functionPass, userId, staffId;
};

JsonValue rowBody(const RowValues &values, const RowContext &context);

} // namespace imports::eligibility
