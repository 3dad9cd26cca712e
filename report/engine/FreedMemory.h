#pragma once
// The allocator keeps what a long run let go for reuse; where what comes next does not reuse it
// (its large blocks are mapped afresh, or its small ones land between what stays), it would stand
// beside what comes next. Given back, it does not.

namespace report {

void giveBackFreedMemory();

// How many rows a loop over a long table's rows goes between giving back.
inline constexpr int kRowsBetweenGivingBack = 2000;

} // namespace report
