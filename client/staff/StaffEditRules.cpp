/*
 * Answers the record panel's editing questions from codes, powers and pixel sizes alone. Nothing
 * is kept between calls, so the caller applies the returned plan, verdict or widths itself.
 */
#include "StaffEditRules.h"

#include <algorithm>

namespace staffpage {

UnlockPlan unlockPlan(int code, int recordKind, int userFlag, int userPower) {
    const int coachFields = BaseFields | CareerFields | SchoolingFields | ClassBox;
    switch (code) {
    case 0:
    case 9:
        // The power choice opens for every user here, the authorised period only for kind 22 with
        // power 9 or more.
        return {BaseFields | WorkFields, recordKind == 23 ? Vis::Shown : Vis::Hidden, Vis::Hidden,
                true, userFlag == 22 && userPower >= 9};
    case 1:
    case 21:
        return {coachFields, Vis::Shown, Vis::Shown};
    case 2:
    case 22:
        return {coachFields | JudgeFields, Vis::Hidden, Vis::Shown};
    case 3:
        return {coachFields, Vis::Hidden, Vis::Shown};
    case 4:
    case 5:
    case 6:
        return {BaseFields | CareerFields | SchoolingFields, Vis::Unchanged, Vis::Hidden};
    case 10:
        return {BaseFields, Vis::Unchanged, Vis::Shown};
    default:
        // Other codes unlock no group and leave both Vis values Unchanged.
        return {};
    }
}

bool deleteOnModify(int code, int userFlag, int userPower, int recordKind, int recordPower) {
    if (isUserAccountPage(code) && userPower >= 9) {
        // Any serves as no upper limit. The last four rows stop at 8, so a kind 22 user gets a
        // match on a kind 22 record of power 8 but not of power 9.
        constexpr int Any = 1 << 30;
        // Logged-in kind, record kind, highest record power.
        constexpr int rows[][3] = {{22, 20, Any}, {22, 24, Any}, {22, 34, Any}, {20, 34, Any},
                                   {20, 20, 8},   {24, 24, 8},   {30, 30, 8},   {22, 22, 8}};
        for (const auto &r : rows)
            if (userFlag == r[0] && recordKind == r[1] && recordPower <= r[2])
                return true;
    }
    return (code == 10 && userPower >= 9 && recordKind == 26) ||
           ((code == 1 || code == 2) && userPower >= 99) || (code == 2 && userFlag == 27);
}

int recordPanelHeight(int infoHeight, int buttonRowHeight) {
    return std::max(infoHeight - buttonRowHeight - 8, 800);
}

ColumnWidths fitRecordPanel(int infoWidth, double listWidth, double photoWidth, bool coachTree) {
    const int list = int(listWidth), photo = int(photoWidth);
    const int minimum = coachTree ? 420 : 460;
    if (infoWidth >= minimum)
        return {list, photo};
    // With the coach tree and a width of 400, e is 10: the list keeps its width and the photo
    // gives up the missing 20.
    const int e = (minimum - infoWidth) / 2;
    return {list - e + 10, photo - e - 10};
}

} // namespace staffpage
