#pragma once
// The date and time boxes of the parameter form, page by page, with the rule each is held to.
// The registration-year pages hold theirs from their own tables (EnrollYearRules). The date
// pickers of the form were boxes that always hold a date: left empty they send nothing.

#include "DateBoxes.h"

namespace paraform {

const QList<views::DateBoxRow> &paraDateBoxes();
const QList<views::DateBoxRow> &schoolParaDateBoxes();

// A new group's span of birth years runs forward, as the group's own year boxes hold theirs: the
// refusal naming both, or "". A text that is no year alone (the boxes take "-" too) is left to
// the server, as before.
QString newGroupSpanRefusal(const QString &startYear, const QString &endYear);

} // namespace paraform
