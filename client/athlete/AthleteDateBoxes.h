#pragma once
// The date and month boxes of the athlete form, page by page, with the rule each is held to.
// The request panel's fields take theirs from the request opened (AthleteRequestForms).

#include "DateBoxes.h"

namespace athleteform {

const QList<views::DateBoxRow> &athleteDateBoxes();
// The rule of one box of the table.
kit::DateRule athleteDateRule(const char *box);

} // namespace athleteform
