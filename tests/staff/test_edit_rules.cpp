// Editing rules: the fields each page unlocks, when modifying offers the delete button, and the
// record panel's height and minimum width.

#include "StaffEditRules.h"
#include "StaffFixture.h"

namespace {

using namespace staffpage;

TEST(EditRules, FieldsUnlockedByPage) {
    // The row of code 5 spells out the first three groups instead of using this set, because it
    // must come without ClassBox; adding a group here leaves that row unchanged.
    const int coach = BaseFields | CareerFields | SchoolingFields | ClassBox;
    const struct {
        int code, recordKind, userFlag, userPower;
        int groups;
        Vis coachType, foreign;
        bool power, period;
    } cases[] = {
        {0, 23, 22, 9, BaseFields | WorkFields, Vis::Shown, Vis::Hidden, true, true},
        {9, 20, 20, 9, BaseFields | WorkFields, Vis::Hidden, Vis::Hidden, true, false},
        {1, 23, 22, 9, coach, Vis::Shown, Vis::Shown, false, false},
        {22, 27, 22, 9, coach | JudgeFields, Vis::Hidden, Vis::Shown, false, false},
        {3, 23, 30, 9, coach, Vis::Hidden, Vis::Shown, false, false},
        {5, 23, 30, 9, BaseFields | CareerFields | SchoolingFields, Vis::Unchanged, Vis::Hidden,
         false, false},
        {10, 26, 22, 9, BaseFields, Vis::Unchanged, Vis::Shown, false, false},
        {7, 23, 22, 9, 0, Vis::Unchanged, Vis::Unchanged, false, false},
    };
    for (const auto &c : cases) {
        // The argument order is page code, record kind, user flag, user power, all integers, so a
        // swapped column in the table would still compile.
        const UnlockPlan p = unlockPlan(c.code, c.recordKind, c.userFlag, c.userPower);
        EXPECT_EQ(p.groups, c.groups) << c.code;
        EXPECT_EQ(p.coachType, c.coachType) << c.code;
        EXPECT_EQ(p.isForeign, c.foreign) << c.code;
        // p.userPower is a flag of the plan, not the power level passed in above. Code 0 expects
        // both flags on, code 9 only the first.
        EXPECT_EQ(std::pair(p.userPower, p.period), std::pair(c.power, c.period)) << c.code;
    }
}

// Near-identical rows pin the boundaries: on code 1 a 22 user of power 99 gets the button for a 23
// record and one of power 9 does not; on code 10 a 26 record offers it and a 23 record does not.
TEST(EditRules, DeleteButtonWhenModifying) {
    const struct {
        // The user's flag and power come before the record's kind here, unlike in the table for
        // unlockPlan.
        int code, userFlag, userPower, recordKind, recordPower;
        bool shown;
    } cases[] = {
        {0, 22, 9, 20, 9, true},  {0, 22, 9, 22, 9, false},  {9, 22, 9, 22, 8, true},
        {0, 22, 8, 20, 0, false}, {0, 20, 9, 34, 9, true},   {0, 20, 9, 20, 9, false},
        {0, 24, 9, 24, 2, true},  {0, 30, 9, 30, 8, true},   {0, 30, 9, 23, 0, false},
        {10, 22, 9, 26, 0, true}, {10, 22, 9, 23, 0, false}, {1, 22, 99, 23, 0, true},
        {1, 22, 9, 23, 0, false}, {2, 27, 0, 27, 0, true},   {1, 27, 0, 23, 0, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(deleteOnModify(c.code, c.userFlag, c.userPower, c.recordKind, c.recordPower),
                  c.shown)
            << c.code << " " << c.userFlag << "/" << c.userPower << " on " << c.recordKind << "/"
            << c.recordPower;
}

TEST(EditRules, RecordPanelHeightAndWidths) {
    // The height is the first argument less the second less 8, so 1000 - 60 - 8 = 932, and it does
    // not drop below 800: 868 lands exactly on that floor and 500 is raised to it.
    EXPECT_EQ(recordPanelHeight(1000, 60), 932);
    EXPECT_EQ(recordPanelHeight(868, 60), 800);
    EXPECT_EQ(recordPanelHeight(500, 60), 800);
    // At 460 the two wanted widths come back whole; at 400 they are cut, to 260 each without the
    // last flag, while with it the first keeps its 300 and the second gives way.
    EXPECT_EQ(fitRecordPanel(400, 300, 260, true), (ColumnWidths{300, 240}));
    EXPECT_EQ(fitRecordPanel(400, 280.7, 300.2, false), (ColumnWidths{260, 260}));
    EXPECT_EQ(fitRecordPanel(460, 280, 300, false), (ColumnWidths{280, 300}));
}

} // namespace
