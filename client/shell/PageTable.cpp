#include "PageTable.h"

#include <initializer_list>

namespace shell {

namespace {

using C = const SwitchContext &;
using Guard = bool (*)(C);

bool always(C) {
    return true;
}

// Athlete pages: flags E (edit), I (import), L (list).
enum AthleteFlag { FlagNone = 0, FlagE = 1, FlagI = 2, FlagL = 4 };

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
    {11, always, 3, -1, 11, FlagI, nullptr, true, 1},
    {12, always, 1, -1, -3, FlagE, nullptr, false, 1},
    {13, always, 10, -1, -3, FlagNone, nullptr, true, 1},
    {16, always, 4, -2, -3, FlagL, nullptr, true, 1},
    {17, always, 15, -1, -3, FlagNone, nullptr, true, 1},
    {18, always, 2, -1, 16, FlagNone, nullptr, false, 1},
    {19, always, 11, -1, -3, FlagE, nullptr, false, 1},
    {20, always, 12, -1, -3, FlagE, nullptr, false, 1},
    {22, always, 26, -1, -3, FlagNone, " a.Status=4 ", false, 1},
    {24, always, 18, -1, 11, FlagI, nullptr, true, 1},
    {25, always, 5, -2, 11, FlagNone, nullptr, true, 1},
    {26, always, 20, -2, -3, FlagL, nullptr, true, 1},
    {27, always, 8, -1, -3, FlagNone, nullptr, false, 1},
    {31, [](C c) { return c.kind == 30; }, 3, -1, 12, FlagI, nullptr, false, 2},
    {31, always, 9, -1, 12, FlagNone, nullptr, false, 2},
    {32, always, 1, -1, -3, FlagE, nullptr, false, 1},
    {33, always, 7, -2, 12, FlagNone, nullptr, false, 2},
    {35, always, 9, -1, -3, FlagE, nullptr, false, 1},
    {41, always, 33, -1, 12, FlagNone, nullptr, false, 2},
    {42, always, 32, -1, 12, FlagNone, nullptr, false, 2},
    {43, always, 36, -1, 12, FlagNone, nullptr, false, 2},
    {44, always, 38, -1, 12, FlagNone, nullptr, false, 2},
    {47, always, 25, -1, 12, FlagNone, nullptr, false, 2},
    {51, [](C c) { return c.power >= 9; }, 3, -1, -3, FlagNone, nullptr, true, 1},
    {51, always, 9, -1, -3, FlagNone, nullptr, true, 1},
    {52, always, 2, -1, -3, FlagNone, nullptr, false, 1},
    {53, always, 6, -2, -3, FlagL, nullptr, true, 1},
    {58, always, 18, -1, -3, FlagNone, nullptr, true, 1},
    {59, always, 13, -1, -3, FlagNone, nullptr, false, 1},
    {60, always, 14, -1, -3, FlagNone, nullptr, false, 1},
    {61, always, 16, -2, -3, FlagL, nullptr, false, 1},
    {62, always, 17, -2, -3, FlagNone, nullptr, false, 1},
    {63, always, 9, -1, 16, FlagNone, nullptr, false, 1},
    {71, [](C c) { return c.kind == 22 || c.kind == 20; }, 9, -1, 28, FlagI, nullptr, true, 4},
    {71, always, 21, -1, 28, FlagI, nullptr, true, 4},
    {111, [](C c) { return c.kind == 22 && c.power >= 9; }, 21, -1, 28, FlagL, nullptr, true, 4},
    {111, always, 22, -1, 28, FlagL, nullptr, true, 4},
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

enum class StaffOpen { Plain, WithFlags, Query };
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
    return c.kind == 30 && (c.power == 2 || c.power == 6 || c.power >= 9);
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
     [](C c) { return c.kind == 27 || c.power >= 99; }, false, 0, false},
    {104, always, false, StaffOpen::WithFlags, 27, 23, Filter::Hint, yes, false, 0, false},
    {81, [](C c) { return c.kind == 30; }, false, StaffOpen::Query, 23, 3, Filter::Empty, yes,
     false, 0, false},
    {81, always, false, StaffOpen::Query, 23, 1, Filter::Hint, no, false, 0, false},
    {82, always, false, StaffOpen::Query, 23, 7, Filter::Hint, no, false, -2, false},
    {91, always, false, StaffOpen::Query, 27, 2, Filter::Hint, no, false, 0, false},
    {92, always, false, StaffOpen::Query, 27, 8, Filter::Empty, no, false, -2, false},
    {101, always, false, StaffOpen::Query, 23, 1, Filter::Hint, no, true, 0, false},
    {103, always, false, StaffOpen::Query, 27, 2, Filter::Hint, no, true, 0, false},
    {121, always, false, StaffOpen::Query, -40, 0, Filter::Empty, no, false, -2, false},
    {123, always, false, StaffOpen::Query, -35, 9, Filter::Empty, no, false, 0, false},
};

struct SimpleRow {
    int tag;
    Guard when;
    PageId page;
    QList<PageCall> calls;
    bool homeShown;
};

bool noticeManager(C c) {
    return c.kind == 22 && c.power >= 9;
}

const SimpleRow kSimpleRows[] = {
    {7, always, PageId::Personal, {{PageOp::PersonalInit, {}}}, false},
    {8,
     always,
     PageId::Home,
     {{PageOp::RefreshHome, {}}, {PageOp::UpdateFunctionButtons, {}}},
     true},
    {9,
     always,
     PageId::InterfaceTest,
     {{PageOp::InterfaceSetWorkStartCallback, {}},
      {PageOp::InterfaceSetWorkEndCallback, {}},
      {PageOp::InterfaceShowPanel, {}}},
     false},
    {14, always, PageId::Total, {{PageOp::TotalOpenAthleteStatistics, {}}}, false},
    {54, always, PageId::Total, {{PageOp::TotalOpenAthleteStatistics, {}}}, false},
    {23,
     always,
     PageId::Para,
     {{PageOp::ParaSetParaMode, {1}}, {PageOp::ParaInitParaForm, {}}},
     false},
    {122,
     always,
     PageId::Para,
     {{PageOp::ParaSetParaMode, {1}}, {PageOp::ParaInitParaForm, {}}},
     false},
    {98,
     always,
     PageId::Para,
     {{PageOp::ParaSetParaMode, {2}}, {PageOp::ParaInitParaForm, {}}},
     false},
    {113,
     always,
     PageId::Para,
     {{PageOp::ResetPendingRulesGame, {}},
      {PageOp::ParaSetParaMode, {3}},
      {PageOp::ParaInitParaForm, {}}},
     false},
    {39, always, PageId::SchoolPara, {{PageOp::SchoolParaInit, {}}}, false},
    {57, always, PageId::Result, {{PageOp::ResultOpenBoneAgeVerification, {}}}, false},
    {115, always, PageId::Result, {{PageOp::ResultOpenEntryVerification, {}}}, false},
    {116, always, PageId::Result, {{PageOp::ResultOpenResultDocManage, {}}}, false},
    {117, always, PageId::Result, {{PageOp::ResultOpenResultDocQuery, {}}}, false},
    {119, always, PageId::Result, {{PageOp::ResultOpenLiveResults, {}}}, false},
    {126,
     noticeManager,
     PageId::Result,
     {{PageOp::ResultSetNoticeCategory, {0}}, {PageOp::ResultOpenNoticesManage, {}}},
     false},
    {126,
     always,
     PageId::Result,
     {{PageOp::ResultSetNoticeCategory, {0}}, {PageOp::ResultOpenNoticesQuery, {}}},
     false},
    {127,
     always,
     PageId::Result,
     {{PageOp::ResultSetNoticeCategory, {0}}, {PageOp::ResultOpenNoticesQuery, {}}},
     false},
    {21, always, PageId::Home, {{PageOp::RefreshHome, {}}, {PageOp::FitnessModule, {21}}}, true},
    {40, always, PageId::Home, {{PageOp::RefreshHome, {}}, {PageOp::FitnessModule, {40}}}, true},
    {10, always, PageId::None, {}, false},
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

PageOpening athleteOpening(const AthleteRow &r, C c) {
    const QString filter = r.fixedFilter ? QString::fromUtf8(r.fixedFilter) : c.hint;
    PageOpening o{PageId::Athlete, {}, false};
    o.calls = {
        {PageOp::AthleteOpenPage,
         {c.kind, c.staffId, r.athleteType, 0, filter, bool(r.flags & FlagL), bool(r.flags & FlagI),
          bool(r.flags & FlagE), r.pageCode, r.listStart}},
        {PageOp::AthleteSetBatchEditAllowed, {r.batch}},
        {PageOp::AthleteSetSystemKind, {r.system}},
        {PageOp::AthleteApplyPageMode, {}},
    };
    return o;
}

PageOpening entryOpening(const EntryRow &r, C c) {
    QVariantList args{c.kind, c.staffId, 0, QString(), r.mode, r.test};
    PageOp op = PageOp::EntryOpenPage;
    if (r.gameListMode >= 0) {
        op = PageOp::EntryOpenPageEx;
        args.append(r.gameListMode);
    }
    return {PageId::Entry, {{op, args}, {PageOp::EntryApplyPageMode, {}}}, false};
}

PageOpening staffOpening(const StaffRow &r, C c) {
    PageOpening o{PageId::Staff, {}, false};
    const QVariantList school{c.schoolId, c.schoolName};
    if (r.schoolFirst)
        o.calls.append({PageOp::StaffSetSchool, school});
    QVariantList args{c.kind, c.staffId, r.staffType, r.functionCode,
                      r.filter == Filter::Hint ? c.hint : QString()};
    PageOp op = PageOp::StaffOpenPage;
    if (r.open != StaffOpen::Plain) {
        op = PageOp::StaffOpenPageWithFlags;
        args.append(r.edit(c));
    }
    if (r.open == StaffOpen::Query) {
        op = PageOp::StaffOpenPageQuery;
        args.append(r.own);
        args.append(r.startMode);
    }
    o.calls.append({op, args});
    if (r.schoolAfter)
        o.calls.append({PageOp::StaffSetSchool, school});
    o.calls.append({PageOp::StaffApplyPageMode, {}});
    return o;
}

} // namespace

PageOpening pageOpeningFor(const SwitchContext &c) {
    if (const SimpleRow *row = firstRow(kSimpleRows, c))
        return {row->page, row->calls, row->homeShown};
    if (const AthleteRow *row = firstRow(kAthleteRows, c))
        return athleteOpening(*row, c);
    if (const EntryRow *row = rowByTag(kEntryRows, c.tag))
        return entryOpening(*row, c);
    if (const StaffRow *row = firstRow(kStaffRows, c))
        return staffOpening(*row, c);
    // Codes without a page of their own show the placeholder, which counts as home.
    return {PageId::Building, {}, true};
}

FitnessUser fitnessUserFor(int tag, const FitnessSession &s) {
    const QString schoolText = s.unit + "|" + s.schoolId + "|" + s.schoolName + "|" + s.staffId;
    if (s.kind == 25 && tag == 21)
        return {s.staffId, s.power + 50};
    if (s.kind == 20 || (s.kind == 34 && tag == 21))
        return {s.unit + "|||" + s.staffId, s.power + 80};
    if (s.kind == 30)
        return {schoolText, s.power + 70};
    if (s.kind == 23)
        return {schoolText, s.power + 90};
    return {s.staffId, s.power};
}

} // namespace shell
