#pragma once
// What a page of the athlete form shows: query panels, list look, filter boxes, title, photo
// kinds, add and card buttons, result-tab buttons and menus. A pure function of the page state
// and the login, so that every page code and user kind is tested as a row of a table; the form
// applies the plan to its controls (Uform_athlete_setup.cpp).

#include "AthleteLogin.h"
#include "AthletePageState.h"

#include <QString>

#include <array>
#include <optional>

namespace athleteform {

// The query bar's panels in the order they stand, left to right.
enum class QueryPanel {
    Game,          // plQueryGame
    School,        // plQuery_School
    SchoolAthlete, // plQuery_School_Athlete
    EnrollType,    // plQuery_EnrollType
    ApproveType,   // plQuery_ApproveType
    RequestType,   // plQuery_RequestType
    Unit,          // plQuery_Unit
    UnitDeclare,   // plQuery_Unit_Declare
    Sport,         // plQuery_Sport
    QueryButton,   // plbtnQuery
    Count
};
inline constexpr int kQueryPanelCount = int(QueryPanel::Count);
const char *queryPanelName(QueryPanel panel);

enum class ListMode { Declaration, Approval, RequestApproval, SchoolRequests, Team, Plain };

enum class PhotoKinds {
    Empty, // athlete type 0: the box is emptied, the id lists keep their content
    Keep,  // already loaded for this athlete type
    Load,  // "APP_Get_Athlete_PhotoTitles" for the athlete type
};

struct FilterBox {
    std::optional<bool> checked; // none: the tick stays
    bool enabled = false;
};

struct PagePlan {
    bool importNationEnrollVisible = false;
    bool teamButtonsVisible = false;

    std::array<bool, kQueryPanelCount> queryPanels{};
    bool panel(QueryPanel p) const { return queryPanels[size_t(p)]; }
    bool listVisible = false;
    std::optional<bool> gunAthletesFuncVisible; // plFunc_Gun_Athletes, decided on page 41 only
    bool clearNameSearch = false;

    std::optional<bool> classBoxVisible; // lbClass and cmbClass
    bool leaveSchoolVisible = false;     // chkLeaveSchool, always unticked

    bool cardFrameVisible = false; // myIDCardFrame and cmbFingers
    bool photoTitlesVisible = false;
    bool addAthleteVisible = false;
    bool startIDCardVisible = false;
    bool unitAthleteVisible = false; // lbUnit_Athlete and cmbUnit_Athlete

    PhotoKinds photoKinds = PhotoKinds::Keep;
    bool boneAgePhotoKind = false; // "骨龄采集照片" appended after the loaded kinds

    ListMode listMode = ListMode::Plain;
    bool listEditMode = false; // a tick per row
    bool listSelectionShown = true;
    bool listRowButton = false; // the row's "操作" button
    QString countsText;         // lbAthleteCounts
    bool allAthletesVisible = false;
    std::optional<QString> onlyToDoCaption;
    std::optional<bool> infoStatusVisible; // lbInfoStatus, width 120 when shown
    FilterBox onlyToDo, onlyAllInfo, onlyFail, onlyOK;
    QString title;

    bool runCultureEnroll = false; // pages 26 and 28 open the game culture results
    bool cultureMenuVisible = true, fitnessMenuVisible = true;
    std::optional<bool> addCultureEnrollVisible;

    bool batchButtonsAll = false; // every batch-add button enabled and btnSaveCoach shown
    bool addCultureResultEnabled = false, addResultEnabled = false, addOutlineEnabled = false,
         addTestResultEnabled = false, addCultureEnrollEnabled = false;
    bool saveCoachVisible = false;

    bool medicalMenuVisible = false;
    bool medicalEditable = false;
    bool backButtonsVisible = true; // btnToEntry, btnToEntry2, 3, 4 and 9
    QString nonLocalCaption;
};

// user kind and athlete type are SetupPageForFunction's arguments; the rest comes from the state.
PagePlan pagePlan(const TAthletePageState &page, int userKind, int athleteType, const Login &login);

// Staff users may add athletes and read identity cards on the pages that allow it.
bool isStaffUser(int userKind, int userPower);

} // namespace athleteform
