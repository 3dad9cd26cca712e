#pragma once
// What every function code opens: the hosted page and the opening operations with their
// exact arguments, held as tables. The page switcher of the main window hosts the page and
// runs the calls in order; tests read the same plans.

#include <QList>
#include <QString>
#include <QVariantList>

namespace shell {

enum class PageId {
    None, // Tag 10: nothing is hosted, the page area stays empty
    Building,
    Home,
    InterfaceTest,
    Personal,
    Athlete,
    Entry,
    Staff,
    Para,
    Total,
    SchoolPara,
    Result,
};

enum class PageOp {
    RefreshHome,
    UpdateFunctionButtons,
    FitnessModule, // the registration-control module's fitness results (arg: the tag)
    InterfaceSetWorkStartCallback,
    InterfaceSetWorkEndCallback,
    InterfaceShowPanel,
    PersonalInit,
    AthleteOpenPage,
    AthleteSetBatchEditAllowed,
    AthleteSetSystemKind,
    AthleteApplyPageMode,
    EntryOpenPage,
    EntryOpenPageEx,
    EntryApplyPageMode,
    StaffOpenPage,
    StaffOpenPageWithFlags,
    StaffOpenPageQuery,
    StaffSetSchool,
    StaffApplyPageMode,
    ResetPendingRulesGame,
    ParaSetParaMode,
    ParaInitParaForm,
    TotalOpenAthleteStatistics,
    SchoolParaInit,
    ResultSetNoticeCategory,
    ResultOpenNoticesManage,
    ResultOpenNoticesQuery,
    ResultOpenResultDocManage,
    ResultOpenResultDocQuery,
    ResultOpenLiveResults,
    ResultOpenBoneAgeVerification,
    ResultOpenEntryVerification,
};

struct PageCall {
    PageOp op;
    QVariantList args;
    bool operator==(const PageCall &) const = default;
};

struct PageOpening {
    PageId page = PageId::None;
    QList<PageCall> calls;
    bool homeShown = false; // the idle timer refreshes this page
};

// The session values and the pressed control that decide a page's opening arguments.
struct SwitchContext {
    int tag = 0;
    QString hint;
    int kind = 0;
    int power = 0;
    QString staffId;
    QString schoolId;
    QString schoolName;
};

PageOpening pageOpeningFor(const SwitchContext &context);

// On screens narrower than 1200 pixels the function list gives working pages the whole width.
inline bool functionListVisibleOnNarrowScreen(int tag) {
    return tag <= 10;
}

// The staff text and power code handed to the registration-control module's SetUserID.
struct FitnessUser {
    QString staffText;
    int powerCode = 0;
    bool operator==(const FitnessUser &) const = default;
};
struct FitnessSession {
    int kind = 0;
    int power = 0;
    QString staffId, unit, schoolId, schoolName;
};
FitnessUser fitnessUserFor(int tag, const FitnessSession &session);
// GoFitnessResult's argument for Tag 21 (Tag 40 uses GoFitnessResult_School with 3).
inline int fitnessResultMode(int kind) {
    return (kind == 20 || kind == 34) ? 3 : 4;
}

} // namespace shell
