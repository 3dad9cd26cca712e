/*
 * Turns page and login values into menu choices, each function standing alone and keeping no
 * state.
 */
#include "AthleteReportMenus.h"

#include <algorithm>
#include <initializer_list>

namespace athleteform {

namespace {
bool oneOf(int value, std::initializer_list<int> set) {
    return std::find(set.begin(), set.end(), value) != set.end();
}
} // namespace

ReportPopup chooseReportPopup(const ReportPopupInputs &in) {
    if (oneOf(in.pageCode, {1, 10, 11, 12, 20}) || oneOf(in.pageCode, {2, 9, 13, 14, 16, 17}))
        return ReportPopup::Registration;
    // Page code and system kind outrank the athlete: with system kind 1 and no school coach, an
    // athlete of type 12 still gets the registration menu. The two tests below are therefore
    // reached only by school coaches or under another system kind.
    if (!in.isSchoolCoach && in.systemKind == 1)
        return ReportPopup::Registration;
    if (in.orgFuncType == 6)
        return ReportPopup::Training;
    if (in.athleteType == 12)
        return ReportPopup::School;
    return ReportPopup::Registration;
}

bool certificateShown(int userFlag, int userPower) {
    return !(userFlag == 23 && userPower == 0);
}

CoachTreeItems coachTreeItems(int level) {
    switch (level) {
    case 2:
        return {true, true, false, true, true, false};
    case 3:
        return {true, true, true, true, true, true};
    default: // the school, and any deeper level
        return {true, false, false, false, true, false};
    }
}

} // namespace athleteform
