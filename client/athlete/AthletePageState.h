#pragma once
// The page state of the athlete form: which page the main window opened, for whom, and whether
// the page must be set up again. A plain class, so that the dirty rules and the access table are
// tested without widgets; TFrmAthlete derives from it and keeps the fields under these names.

#include <QString>

namespace athleteform {

// The tab a page opens on.
enum class StartTab {
    Entry, // tbEntry, with the back-to-entry buttons of the sub-tabs shown
    BatchImport,
    Guns,
    GunBuyPlan,
    CultureEnroll,
    GameResult,
    CultureCourse,
    TestResult,
    Medical,
    OutlineResult,
    Level,
};

struct StartTabChoice {
    StartTab tab = StartTab::Entry;
    QString hiddenBackButton; // the sub-tab's own back-to-entry button, hidden on its page
};

// The main window's opening arguments, in the order OpenPage takes them.
struct PageOpening {
    int userKind = 0;
    QString staffId;
    int athleteType = 0;
    int entryGameId = 0;
    QString baseListFilter;
    bool allowOpenQuery = false;
    bool canAddAthletes = false;
    bool declarePage = false;
    int pageCode = 0;
    int listScope = -1;
};

class TAthletePageState {
public:
    QString UserStaffID;
    int PageUserKind = 0;
    int PageCode = 0;
    int AthleteType = 0;
    int EntryGameID = 0;
    QString BaseListFilter;
    bool AllowOpenQuery = false;
    bool CanAddAthletes = false;
    bool DeclarePage = false;
    int ListScope = -1;
    int PageAccess = 4; // 3: records may be added, changed and deleted; 4: view only
    int SystemKind = 1;
    bool BatchEditAllowed = false;
    bool PageDirty = false;
    bool PageQueried = false;
    bool ImportPagePrepared = false;
    bool ResultPagePrepared = false;
    QString SchoolID, SchoolName;
    QString QuerySchoolID;
    int PhotoKindsAthleteType = 0;
    QString CoachListSport;
    int PendingRequestType = -1;

    // Stores a page request; the school fields come from the login. Returns the tab to open.
    StartTabChoice OpenPageState(const PageOpening &page, const QString &loginSchoolId,
                                 const QString &loginSchoolName);
    void SetSystemKindState(int kind);
    // After a user saved a new record of his own: the page starts over as his own page.
    void ResetPageAfterSaveState(int userKind, const QString &staffId);

private:
    void takeStaff(int userKind, const QString &staffId);
};

// PageAccess of a page from its flags and code, before the start tab may override it.
int pageAccessFor(bool canAddAthletes, bool declarePage, int pageCode);
// The start tab of a page code and the access it imposes (-1: the access stays).
StartTabChoice startTabFor(int pageCode, int *access);

} // namespace athleteform
