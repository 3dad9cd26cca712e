#pragma once
// Editing a staff record: which field groups a page unlocks, when modifying offers the delete
// button, and the two size rules of the record panel. Pure rules.

#include "StaffPagePlan.h"

namespace staffpage {

// Groups of the record panel's entry fields.
enum FieldGroup {
    BaseFields = 1,   // unit, sport, name, number, address, department, telephone, duty, post code
    CareerFields = 2, // nation, politics, education, degree, title, times, duty type and level
    SchoolingFields = 4, // native place, major, graduate school and time, teaching years, e-mail
    ClassBox = 8,        // the coach or judge class
    JudgeFields = 16,    // the judge card and sizes
    WorkFields = 32,     // times, duty type and level alone (user accounts)
};

struct UnlockPlan {
    int groups = 0;
    Vis coachType = Vis::Unchanged; // Shown: enabled, Hidden: disabled
    Vis isForeign = Vis::Unchanged;
    bool userPower = false; // the record's power choice
    bool period = false;    // the authorised period
};
UnlockPlan unlockPlan(int functionCode, int recordKind, int userFlag, int userPower);

// Whether modifying the record shown offers "删除资料".
bool deleteOnModify(int functionCode, int userFlag, int userPower, int recordKind, int recordPower);

// The record panel's height for the page's height: what the button row leaves, at least 800.
int recordPanelHeight(int infoHeight, int buttonRowHeight);

// The list and photo columns narrowed so that the record panel keeps its minimum width.
struct ColumnWidths {
    int list = 0, photo = 0;
    bool operator==(const ColumnWidths &) const = default;
};
ColumnWidths fitRecordPanel(int infoWidth, double listWidth, double photoWidth, bool coachTree);

} // namespace staffpage
