#pragma once
// Which report menu the athlete form opens and what its menus' opening handlers show or enable,
// as plain rules over the page's and the login's values.

namespace athleteform {

enum class ReportPopup { Registration, School, Training }; // pmReport, _School, _Training

struct ReportPopupInputs {
    int pageCode = 0;
    bool isSchoolCoach = false;
    int systemKind = 1;
    int orgFuncType = -1;
    int athleteType = 0; // of the current athlete; 12 a sports-school athlete
};

// The report button's menu: the first rule that holds decides.
ReportPopup chooseReportPopup(const ReportPopupInputs &in);

// The certificate items are hidden from a coach (user kind 23) of power 0.
bool certificateShown(int userFlag, int userPower);

// The coach tree's menu items, enabled by the level of the chosen node (1 the school).
struct CoachTreeItems {
    bool coachTotal, coachTotalGroup, athleteTotalCoach, athleteTotalGroup, athleteTotal,
        trainingCoach;
};
CoachTreeItems coachTreeItems(int level);

} // namespace athleteform
