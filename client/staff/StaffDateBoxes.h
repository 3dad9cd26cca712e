#pragma once
// The date, month and time boxes of the staff record, with the rule each is held to. The record
// tabs' dates take theirs from their tab's table (RecordTabSpec::dateRule). Each box shows as its
// prompt the form it takes ("yyyy-mm"), given where the record is built.

#include "DateBoxes.h"

namespace staffpage {

const QList<views::DateBoxRow> &staffDateBoxes();

} // namespace staffpage
