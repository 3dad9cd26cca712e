#pragma once
// The date, month and time boxes of the result and statistics forms, with the rule each is held
// to.

#include "DateBoxes.h"

namespace resultform {

const QList<views::DateBoxRow> &resultDateBoxes();
const QList<views::DateBoxRow> &totalDateBoxes();

} // namespace resultform
