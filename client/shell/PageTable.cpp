#include "PageTable.h"

#include "FitnessUser.h"
#include "UserKinds.h"

#include <tuple>

namespace shell {

namespace {

using C = const SwitchContext &;
using Guard = bool (*)(C);

bool always(C) {
    return true;
}

// Athlete pages: flags D (declaration page), C (athletes may be added), A (open query).
enum AthleteFlag { FlagNone = 0, FlagD = 1, FlagC = 2, FlagA = 4 };

struct AthleteRow {
    int tag;
    Guard when; // first matching row of a tag wins
    int pageCode;
    int listStart;
    int athleteType;
    int flags;
    const char *fixedFilter; // null: the pressed control's hint
    bool batch;
    int system;
};

const AthleteRow kAthleteRows[] = {
    {11, always, 3, -1, 11, FlagC, nullptr, true, 1},
    {12, always, 1, -1, -3, FlagD, nullptr, false, 1},
    {13, always, 10, -1, -3, FlagNone, nullptr, true, 1},
    {16, always, 4, -2, -3, FlagA, nullptr, true, 1},
    {17, always, 15, -1, -3, FlagNone, nullptr, true, 1},
    {18, always, 2, -1, 16, FlagNone, nullptr, false, 1},
    {19, always, 11, -1, -3, FlagD, nullptr, false, 1},
    {20, always, 12, -1, -3, FlagD, nullptr, false, 1},
    {22, always, 26, -1, -3, FlagNone, " a.Status=4 ", false, 1},
    {24, always, 18, -1, 11, FlagC, nullptr, true, 1},
    {25, always, 5, -2, 11, FlagNone, nullptr, true, 1},
    {26, always, 20, -2, -3, FlagA, nullptr, true, 1},
    {27, always, 8, -1, -3, FlagNone, nullptr, false, 1},
    {31, [](C c) { return c.kind == UserKind::SportsSchool; }, 3, -1, 12, FlagC, nullptr, false, 2},
    {31, always, 9, -1, 12, FlagNone, nullptr, false, 2},
    {32, always, 1, -1, -3, FlagD, nullptr, false, 1},
    {33, always, 7, -2, 12, FlagNone, nullptr, false, 2},
    {35, always, 9, -1, -3, FlagD, nullptr, false, 1},
    {41, always, 33, -1, 12, FlagNone, nullptr, false, 2},
    {42, always, 32, -1, 12, FlagNone, nullptr, false, 2},
    {43, always, 36, -1, 12, FlagNone, nullptr, false, 2},
    {44, always, 38, -1, 12, FlagNone, nullptr, false, 2},
    {47, always, 25, -1, 12, FlagNone, nullptr, false, 2},
    {51, [](C c) { return c.power >= UserPower::Full; }, 3, -1, -3, FlagNone, nullptr, true, 1},
    {51, always, 9, -1, -3, FlagNone, nullptr, true, 1},
    {52, always, 2, -1, -3, FlagNone, nullptr, false, 1},
    {53, always, 6, -2, -3, FlagA, nullptr, true, 1},
    {58, always, 18, -1, -3, FlagNone, nullptr, true, 1},
    {59, always, 13, -1, -3, FlagNone, nullptr, false, 1},
    {60, always, 14, -1, -3, FlagNone, nullptr, false, 1},
    {61, always, 16, -2, -3, FlagA, nullptr, false, 1},
    {62, always, 17, -2, -3, FlagNone, nullptr, false, 1},
    {63, always, 9, -1, 16, FlagNone, nullptr, false, 1},
    {71, [](C c) { return c.kind == UserKind::OrgManager || c.kind == UserKind::DeclaringUnit; }, 9,
     -1, 28, FlagC, nullptr, true, 4},
    {71, always, 21, -1, 28, FlagC, nullptr, true, 4},
    {111, [](C c) { return c.kind == UserKind::OrgManager && c.power >= UserPower::Full; }, 21, -1,
     28, FlagA, nullptr, true, 4},
    {111, always, 22, -1, 28, FlagA, nullptr, true, 4},
};

struct EntryRow {
    int tag;
    int mode;
    bool test;
    int gameListMode; // -1: OpenPage; otherwise OpenPageEx with this mode
};

const EntryRow kEntryRows[] = {
    {72, 1, false, -1},  {76, 1, true, -1},  {75, 0, false, -1},
    {114, 0, false, -1}, {74, 5, false, -1}, {95, 2, false, -1},
    {96, 2, false, -1},  {97, 3, false, -1}, {118, 0, false, 1},
};

using StaffOpen = StaffOpening::Opener;
enum class Filter { Empty, Hint };

struct StaffRow {
    int tag;
    Guard when;
    bool schoolFirst; // SetSchool before the opener
    StaffOpen open;
    int staffType;
    int functionCode;
    Filter filter;
    Guard edit;
    bool own;
    int startMode;
    bool schoolAfter; // SetSchool after the opener
};

bool yes(C) {
    return true;
}
bool no(C) {
    return false;
}
bool schoolCoachEditor(C c) {
    return c.kind == UserKind::SportsSchool &&
           (c.power == UserPower::Unit || c.power == UserPower::Manager ||
            c.power >= UserPower::Full);
}

const StaffRow kStaffRows[] = {
    {36, schoolCoachEditor, true, StaffOpen::WithFlags, 23, 3, Filter::Empty, yes, false, 0, false},
    {36, always, false, StaffOpen::WithFlags, 23, 3, Filter::Empty, no, false, 0, false},
    {48, schoolCoachEditor, true, StaffOpen::WithFlags, 23, 3, Filter::Empty, yes, false, 0, false},
    {48, always, false, StaffOpen::WithFlags, 23, 3, Filter::Empty, no, false, 0, false},
    {37, always, false, StaffOpen::Plain, 30, 0, Filter::Hint, no, false, 0, true},
    {73, always, false, StaffOpen::WithFlags, 26, 10, Filter::Empty, yes, false, 0, false},
    {112, always, false, StaffOpen::WithFlags, 26, 10, Filter::Empty, no, false, 0, false},
    {93, always, false, StaffOpen::WithFlags, 27, 23, Filter::Hint,
     [](C c) { return c.kind == UserKind::Judge || c.power >= UserPower::System; }, false, 0,
     false},
    {104, always, false, StaffOpen::WithFlags, 27, 23, Filter::Hint, yes, false, 0, false},
    {81, [](C c) { return c.kind == UserKind::SportsSchool; }, false, StaffOpen::Query, 23, 3,
     Filter::Empty, yes, false, 0, false},
    {81, always, false, StaffOpen::Query, 23, 1, Filter::Hint, no, false, 0, false},
    {82, always, false, StaffOpen::Query, 23, 7, Filter::Hint, no, false, -2, false},
    {91, always, false, StaffOpen::Query, 27, 2, Filter::Hint, no, false, 0, false},
    {92, always, false, StaffOpen::Query, 27, 8, Filter::Empty, no, false, -2, false},
    {101, always, false, StaffOpen::Query, 23, 1, Filter::Hint, no, true, 0, false},
    {103, always, false, StaffOpen::Query, 27, 2, Filter::Hint, no, true, 0, false},
    {121, always, false, StaffOpen::Query, -40, 0, Filter::Empty, no, false, -2, false},
    {123, always, false, StaffOpen::Query, -35, 9, Filter::Empty, no, false, 0, false},
};

bool noticeManager(C c) {
    return c.kind == UserKind::OrgManager && c.power >= UserPower::Full;
}

using View = ResultOpening::View;

struct PlainRow {
    int tag;
    Guard when;
    PageOpening opening;
};

const PlainRow kPlainRows[] = {
    {7, always, PersonalOpening{}},
    {8, always, HomeOpening{true, {}}},
    {9, always, InterfaceTestOpening{}},
    {14, always, TotalOpening{}},
    {54, always, TotalOpening{}},
    {23, always, ParaOpening{1, false}},
    {122, always, ParaOpening{1, false}},
    {98, always, ParaOpening{2, false}},
    {113, always, ParaOpening{3, true}},
    {39, always, SchoolParaOpening{}},
    {57, always, ResultOpening{View::BoneAgeVerification, {}}},
    {115, always, ResultOpening{View::EntryVerification, {}}},
    {116, always, ResultOpening{View::ResultDocManage, {}}},
    {117, always, ResultOpening{View::ResultDocQuery, {}}},
    {119, always, ResultOpening{View::LiveResults, {}}},
    {126, noticeManager, ResultOpening{View::NoticesManage, 0}},
    {126, always, ResultOpening{View::NoticesQuery, 0}},
    {127, always, ResultOpening{View::NoticesQuery, 0}},
    {10, always, NoPage{}},
};

template <typename Row, size_t N> const Row *firstRow(const Row (&rows)[N], C c) {
    for (const Row &row : rows)
        if (row.tag == c.tag && row.when(c))
            return &row;
    return nullptr;
}

template <typename Row, size_t N> const Row *rowByTag(const Row (&rows)[N], int tag) {
    for (const Row &row : rows)
        if (row.tag == tag)
            return &row;
    return nullptr;
}

AthleteOpening athleteOpening(const AthleteRow &r, C c) {
    AthleteOpening o;
    o.userKind = c.kind;
    o.staffId = c.staffId;
    o.athleteType = r.athleteType;
    o.entryGameId = 0;
    o.baseListFilter = r.fixedFilter ? QString::fromUtf8(r.fixedFilter) : c.hint;
    o.allowOpenQuery = r.flags & FlagA;
    o.canAddAthletes = r.flags & FlagC;
    o.declarePage = r.flags & FlagD;
    o.pageCode = r.pageCode;
    o.listScope = r.listStart;
    o.batchEditAllowed = r.batch;
    o.systemKind = r.system;
    return o;
}

EntryOpening entryOpening(const EntryRow &r, C c) {
    EntryOpening o;
    o.userKind = c.kind;
    o.staffId = c.staffId;
    o.entryMode = r.mode;
    o.testFlag = r.test;
    if (r.gameListMode >= 0)
        o.gameListMode = r.gameListMode;
    return o;
}

StaffOpening staffOpening(const StaffRow &r, C c) {
    StaffOpening o;
    o.opener = r.open;
    o.userKind = c.kind;
    o.staffId = c.staffId;
    o.staffType = r.staffType;
    o.functionCode = r.functionCode;
    o.listFilter = r.filter == Filter::Hint ? c.hint : QString();
    o.editFlag = r.open != StaffOpen::Plain && r.edit(c);
    o.ownRecord = r.own;
    o.startMode = r.startMode;
    if (r.schoolFirst || r.schoolAfter) {
        o.school = r.schoolFirst ? StaffOpening::School::Before : StaffOpening::School::After;
        o.schoolId = c.schoolId;
        o.schoolName = c.schoolName;
    }
    return o;
}

// SetUserID's staff text and power code for the user's kind; Tag 40 knows fewer kinds.
std::pair<QString, int> fitnessUser(C c) {
    const auto u =
        ::fitnessUser({c.kind, c.power, c.unit, c.schoolId, c.schoolName, c.staffId, c.tag == 21});
    return {u.text, u.powerCode};
}

HomeOpening fitnessOpening(C c) {
    const bool registration = c.tag == 21;
    FitnessOpening f;
    std::tie(f.staffText, f.powerCode) = fitnessUser(c);
    f.setGame = registration;
    f.enrollYear = registration ? c.enrollYear : QString();
    f.unitName = registration ? c.orgName : c.schoolName;
    f.queryAddon = c.hint;
    f.school = !registration;
    const bool unitUser = c.kind == UserKind::DeclaringUnit || c.kind == UserKind::CountyUnit;
    f.mode = registration && !unitUser ? 4 : 3;
    return {false, f};
}

} // namespace

PageOpening pageOpeningFor(const SwitchContext &c) {
    if (c.tag == 21 || c.tag == 40)
        return fitnessOpening(c);
    if (const PlainRow *row = firstRow(kPlainRows, c))
        return row->opening;
    if (const AthleteRow *row = firstRow(kAthleteRows, c))
        return athleteOpening(*row, c);
    if (const EntryRow *row = rowByTag(kEntryRows, c.tag))
        return entryOpening(*row, c);
    if (const StaffRow *row = firstRow(kStaffRows, c))
        return staffOpening(*row, c);
    // Codes without a page of their own show the placeholder, which counts as home.
    return BuildingOpening{};
}

} // namespace shell
