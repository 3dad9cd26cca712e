#pragma once
// What every function code opens: the hosted page and its typed opening arguments, one struct
// per page kind. The page switcher of the main window hands them to the page's factory, which
// hosts the form and calls its opening operations in their order; tests read the same openings.

#include <QString>

#include <optional>
#include <variant>

namespace shell {

// Tag 10: nothing is hosted, the page area stays empty.
struct NoPage {
    bool operator==(const NoPage &) const = default;
};

// The placeholder of the codes without a page.
struct BuildingOpening {
    bool operator==(const BuildingOpening &) const = default;
};

// The registration-control module's fitness results, opened over the home page (Tags 21, 40).
struct FitnessOpening {
    QString staffText; // SetUserID's staff text and power code, by the user's kind
    int powerCode = 0;
    bool setGame = false; // SetGame (0, "", enrollYear): the registration pages only
    QString enrollYear;
    QString unitName; // heads the title: the organisation, or the school for Tag 40
    QString queryAddon;
    bool school = false; // GoFitnessResult_School instead of GoFitnessResult
    int mode = 3;
    bool operator==(const FitnessOpening &) const = default;
};

// RefreshHome (pressed control), then UpdateFunctionButtons or the module's fitness results.
struct HomeOpening {
    bool updateFunctionButtons = false;
    std::optional<FitnessOpening> fitness;
    bool operator==(const HomeOpening &) const = default;
};

// SetWorkStartCallback, SetWorkEndCallback (the main window's work procedures),
// ShowInterfacePanel.
struct InterfaceTestOpening {
    bool operator==(const InterfaceTestOpening &) const = default;
};

// InitPersonalPage (pressed control).
struct PersonalOpening {
    bool operator==(const PersonalOpening &) const = default;
};

// OpenPage (...), SetBatchEditAllowed, SetSystemKind, ApplyPageMode (null).
struct AthleteOpening {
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
    bool batchEditAllowed = false;
    int systemKind = 0;
    bool operator==(const AthleteOpening &) const = default;
};

// OpenPage (...) or, with a game-list mode, OpenPageEx (..., mode), then ApplyPageMode.
struct EntryOpening {
    int userKind = 0;
    QString staffId;
    int gameId = 0;
    QString gameName;
    int entryMode = 0;
    bool testFlag = false;
    std::optional<int> gameListMode;
    bool operator==(const EntryOpening &) const = default;
};

// One of the three openers, SetSchool before or after it when asked, then ApplyPageMode (null).
struct StaffOpening {
    enum class Opener { Plain, WithFlags, Query };
    enum class School { None, Before, After };
    Opener opener = Opener::Plain;
    int userKind = 0;
    QString staffId;
    int staffType = 0;
    int functionCode = 0;
    QString listFilter;
    bool editFlag = false;  // WithFlags and Query
    bool ownRecord = false; // Query
    int startMode = 0;      // Query
    School school = School::None;
    QString schoolId, schoolName;
    bool operator==(const StaffOpening &) const = default;
};

// PendingRulesGameID := 0 when asked, SetParaMode (mode), InitParaForm (null).
struct ParaOpening {
    int mode = 0;
    bool resetPendingRulesGame = false;
    bool operator==(const ParaOpening &) const = default;
};

// OpenAthleteStatistics.
struct TotalOpening {
    bool operator==(const TotalOpening &) const = default;
};

// InitSchoolPara (null).
struct SchoolParaOpening {
    bool operator==(const SchoolParaOpening &) const = default;
};

// SetNoticeCategory first when given, then the opener of the view.
struct ResultOpening {
    enum class View {
        NoticesManage,
        NoticesQuery,
        ResultDocManage,
        ResultDocQuery,
        LiveResults,
        BoneAgeVerification,
        EntryVerification,
    };
    View view = View::NoticesQuery;
    std::optional<int> noticeCategory;
    bool operator==(const ResultOpening &) const = default;
};

// Every page kind the switcher opens.
using PageOpening = std::variant<NoPage, BuildingOpening, HomeOpening, InterfaceTestOpening,
                                 PersonalOpening, AthleteOpening, EntryOpening, StaffOpening,
                                 ParaOpening, TotalOpening, SchoolParaOpening, ResultOpening>;

// The session values and the pressed control that decide a page's opening arguments.
struct SwitchContext {
    int tag = 0;
    QString hint;
    int kind = 0;
    int power = 0;
    QString staffId;
    QString unit;
    QString schoolId;
    QString schoolName;
    QString orgName;
    QString enrollYear;
};

PageOpening pageOpeningFor(const SwitchContext &context);

// The home page and the placeholder count as home: the idle timer refreshes them.
inline bool countsAsHome(const PageOpening &opening) {
    return std::holds_alternative<HomeOpening>(opening) ||
           std::holds_alternative<BuildingOpening>(opening);
}

// On screens narrower than 1200 pixels the function list gives working pages the whole width.
inline bool functionListVisibleOnNarrowScreen(int tag) {
    return tag <= 10;
}

} // namespace shell
