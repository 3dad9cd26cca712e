#include "AthletePageState.h"

#include <algorithm>
#include <array>

namespace athleteform {

namespace {

struct StartTabRow {
    std::array<int, 2> codes; // 0 = unused
    StartTab tab;
    int access; // -1 keeps the access of the flags
    const char *hiddenBackButton;
};

// First matching row wins; a code not listed opens the entry tab.
constexpr StartTabRow kStartTabs[] = {
    {{99, 0}, StartTab::BatchImport, -1, ""},
    {{41, 0}, StartTab::Guns, -1, ""},
    {{43, 0}, StartTab::GunBuyPlan, -1, ""},
    {{26, 0}, StartTab::CultureEnroll, 3, ""},
    {{28, 0}, StartTab::CultureEnroll, 4, ""},
    {{38, 31}, StartTab::GameResult, 3, "btnToEntry"},
    {{32, 0}, StartTab::CultureCourse, 3, "btnToEntry3"},
    {{33, 0}, StartTab::TestResult, 3, "btnToEntry4"},
    {{34, 0}, StartTab::Medical, 3, "btnToEntry9"},
    {{36, 0}, StartTab::OutlineResult, 3, "btnToEntry5"},
    {{37, 0}, StartTab::Level, 3, "btnToEntry6"},
};

constexpr std::array<int, 5> kManagingPages{3, 4, 5, 18, 21};

// Types above 20 are game athletes; they count as one type for the dirty rule.
bool athleteTypeChanges(int stored, int given) {
    return given != stored && (stored <= 20 || given <= 20);
}

} // namespace

int pageAccessFor(bool canAddAthletes, bool declarePage, int pageCode) {
    if (canAddAthletes || declarePage)
        return 3;
    return std::find(kManagingPages.begin(), kManagingPages.end(), pageCode) != kManagingPages.end()
               ? 3
               : 4;
}

StartTabChoice startTabFor(int pageCode, int *access) {
    for (const StartTabRow &row : kStartTabs) {
        if (row.codes[0] != pageCode && row.codes[1] != pageCode)
            continue;
        if (row.access >= 0)
            *access = row.access;
        return {row.tab, QString::fromLatin1(row.hiddenBackButton)};
    }
    return {};
}

void TAthletePageState::takeStaff(int userKind, const QString &staffId) {
    if (UserStaffID.isEmpty() || UserStaffID != staffId) {
        PageDirty = true;
        UserStaffID = staffId;
        PageUserKind = userKind;
    } else {
        PageDirty = false; // the same user keeps the kind stored at his first page
    }
}

StartTabChoice TAthletePageState::OpenPageState(const PageOpening &page,
                                                const QString &loginSchoolId,
                                                const QString &loginSchoolName) {
    takeStaff(page.userKind, page.staffId);
    if (page.entryGameId > 0 && page.entryGameId != EntryGameID) {
        EntryGameID = page.entryGameId;
        PageDirty = true;
    }
    if (athleteTypeChanges(AthleteType, page.athleteType)) {
        AthleteType = page.athleteType;
        PageDirty = true;
    }
    if (page.pageCode != PageCode)
        PageDirty = true;
    if (PageDirty)
        PageQueried = false;
    PhotoKindsAthleteType = -1;
    BaseListFilter = page.baseListFilter;
    QuerySchoolID.clear();
    SchoolID = loginSchoolId;
    SchoolName = loginSchoolName;
    CoachListSport.clear();
    AllowOpenQuery = page.allowOpenQuery;
    CanAddAthletes = page.canAddAthletes;
    DeclarePage = page.declarePage;
    BatchEditAllowed = false;
    ImportPagePrepared = false;
    ResultPagePrepared = false;
    ListScope = page.listScope;
    PendingRequestType = -1;
    PageCode = page.pageCode;
    PageAccess = pageAccessFor(CanAddAthletes, DeclarePage, PageCode);
    return startTabFor(PageCode, &PageAccess);
}

void TAthletePageState::SetSystemKindState(int kind) {
    if (kind != SystemKind)
        PageDirty = true;
    SystemKind = kind;
}

void TAthletePageState::ResetPageAfterSaveState(int userKind, const QString &staffId) {
    takeStaff(userKind, staffId);
    if (PageDirty)
        PageQueried = false;
    EntryGameID = 0;
    PhotoKindsAthleteType = 0;
    AthleteType = 0;
    BaseListFilter.clear();
    AllowOpenQuery = CanAddAthletes = DeclarePage = false;
    BatchEditAllowed = ImportPagePrepared = ResultPagePrepared = false;
    ListScope = -1;
    PendingRequestType = -1;
    PageCode = (userKind == 0 || userKind == 21) ? 0 : 9;
}

} // namespace athleteform
