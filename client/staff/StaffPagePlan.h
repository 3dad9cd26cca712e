#pragma once
// The page plan of the staff form: for a function code, staff type and logged-in user, the page
// title, the record panel's groups and their stacking order, the query bar's panels, the
// user-kind list and the rights panels of the user-account pages. Pure data and rules; the form
// applies them to its controls.

#include <QList>
#include <QString>
#include <QStringList>

namespace staffpage {

// What the set-up reads of the page and of the logged-in user.
struct PageContext {
    int functionCode = -1;
    int staffType = 0;
    bool mayAdd = false;
    int pageMode = 4;
    QString schoolId, schoolName; // the page's school
    int userFlag = 0, userPower = 0;
    int orgType = 0, orgFuncType = 0;
    bool isSchoolCoach = false;
    QString userSchoolName;
};

QString pageTitle(const PageContext &page);

// A control the set-up shows, hides or leaves as the previous set-up left it.
enum class Vis { Unchanged, Shown, Hidden };

// The groups stacked under the record panel's base group, in their order on the page.
enum class RecordGroup {
    CoachType,
    CoachClass,
    Coach,
    Judge,
    UnitDeclare,
    UserPass,
    Impower,
    Status
};

struct RecordPanelPlan {
    Vis duty = Vis::Unchanged, timesAndPostCode = Vis::Unchanged, dutyTypeAndLevel = Vis::Unchanged,
        secondNation = Vis::Unchanged;
    QList<RecordGroup> stack;
    QString coachClassCaption; // empty: unchanged
    Vis teachingPart = Vis::Unchanged, isForeign = Vis::Unchanged;
    Vis recordSport = Vis::Shown;
};
RecordPanelPlan recordPanelPlan(const PageContext &page);

// The sport panel of the query bar: the sport filter with the name box, the name box alone,
// or nothing.
enum class SportFilter { Hidden, NameOnly, Full };
// The approval filters: hidden, shown with "to do" ticked (approval pages), or shown with
// "approved" ticked (the account query).
enum class ApproveFilter { Hidden, ToDo, OnlyOK };

struct QueryBarPlan {
    bool school = false;
    ApproveFilter approve = ApproveFilter::Hidden;
    bool userType = false; // the user-kind and power filters
    Vis unit = Vis::Unchanged;
    SportFilter sport = SportFilter::Hidden;
    QString reportCaption; // empty: the statistics button is hidden
};
QueryBarPlan queryBarPlan(const PageContext &page);

// Object names of the query-bar panels that show, from left to right; `unitWasVisible` stands
// for a unit filter that the plan leaves unchanged.
QStringList visibleQueryPanels(const QueryBarPlan &plan, bool unitWasVisible);

// The rights panels that a user-account page stacks under the record.
struct RightsPanelsPlan {
    bool sports = false, unitDeclare = false, games = false;
};
RightsPanelsPlan accountRightsPanels(const PageContext &page);

// The user kinds that the logged-in user may list on a user-account page, with their codes.
struct KindItem {
    QString text;
    int code = 0;
    bool operator==(const KindItem &) const = default;
};
QList<KindItem> userKindItems(int userFlag, int orgType);

// The coach statistics tree stands beside the list on the school coach page, except for a
// coach of power 0.
bool showsCoachTree(const PageContext &page);

inline bool isUserAccountPage(int functionCode) {
    return functionCode == 0 || functionCode == 9;
}

} // namespace staffpage
