// The page state of the athlete form: when a page must be applied again, and what it may do.
#include "AthletePageState.h"

#include <gtest/gtest.h>

using namespace athleteform;

namespace {

// Every opening made here has user kind 22 and, by default, staff S1 and entry game 0, so two
// calls with the same code and type describe the same page. The flags for adding athletes and for
// a declare page keep the defaults of PageOpening.
PageOpening page(int code, int type, const QString &staff = "S1", int game = 0) {
    PageOpening p;
    p.userKind = 22;
    p.staffId = staff;
    p.athleteType = type;
    p.entryGameId = game;
    p.pageCode = code;
    return p;
}

// Besides the dirty flag, each case checks which values survive the second opening. Types 22 and
// 28 count as the same kind of page, so opening 28 after 22 leaves 22 stored, while 28 after 11 is
// a real change and is stored. An entry game of 0 or -1 leaves the stored 7 alone, and 8 replaces
// it.
TEST(PageState, DirtyRules) {
    struct Case {
        const char *what;
        PageOpening first, second;
        bool dirty;
        int athleteType, entryGame;
    };
    const Case cases[] = {
        {"same page again", page(3, 11), page(3, 11), false, 11, 0},
        {"athlete type changed", page(2, -3), page(2, 16), true, 16, 0},
        {"game types count as one", page(9, 22), page(9, 28), false, 22, 0},
        {"game type after a registration type", page(9, 11), page(9, 28), true, 28, 0},
        {"page code changed", page(3, -3), page(9, -3), true, -3, 0},
        {"entry game 0 is never stored", page(9, 28, "S1", 7), page(9, 28, "S1", 0), false, 28, 7},
        {"negative entry game is never stored", page(9, 28, "S1", 7), page(9, 28, "S1", -1), false,
         28, 7},
        {"another entry game", page(9, 28, "S1", 7), page(9, 28, "S1", 8), true, 28, 8},
        {"another staff id", page(3, 11), page(3, 11, "S2"), true, 11, 0},
    };
    for (const Case &c : cases) {
        TAthletePageState s;
        s.OpenPageState(c.first, {}, {});
        // The first opening only fills in the stored values. Both flags are then set by hand to
        // the state of a page already applied and queried, so whatever they hold afterwards was
        // decided by the second opening.
        s.PageDirty = false;
        s.PageQueried = true;
        s.OpenPageState(c.second, {}, {});
        EXPECT_EQ(s.PageDirty, c.dirty) << c.what;
        EXPECT_EQ(s.PageQueried, !c.dirty) << c.what;
        EXPECT_EQ(s.AthleteType, c.athleteType) << c.what;
        EXPECT_EQ(s.EntryGameID, c.entryGame) << c.what;
    }
}

// The kind belongs to the staff id: 22 stays when S1 comes back with 20, and 20 is taken once the
// id becomes S9.
TEST(PageState, UserKindKeptForTheSameStaffAndRetakenForAnother) {
    TAthletePageState s;
    PageOpening p = page(3, 11);
    s.OpenPageState(p, {}, {});
    EXPECT_EQ(s.PageUserKind, 22);
    p.userKind = 20;
    s.OpenPageState(p, {}, {});
    EXPECT_EQ(s.PageUserKind, 22);
    p.staffId = "S9";
    s.OpenPageState(p, {}, {});
    EXPECT_EQ(s.PageUserKind, 20);
}

// The first system kind given to a fresh state is no change, so only the step from 1 to 2 marks
// the page.
TEST(PageState, SystemKindChangeMakesThePageDirty) {
    TAthletePageState s;
    s.SetSystemKindState(1);
    EXPECT_FALSE(s.PageDirty);
    s.SetSystemKindState(2);
    EXPECT_TRUE(s.PageDirty);
}

// Page 9 has access 4 by itself and drops to 3 when athletes may be added or it is a declare page,
// whereas page 28 keeps 4 even with the right to add. The unlisted code 99 falls through to the
// batch import tab with access 4.
TEST(PageState, AccessAndStartTabByPage) {
    struct Case {
        int code;
        bool canAdd, declare;
        int access;
        StartTab tab;
        const char *hiddenBack;
    };
    const Case cases[] = {
        {9, false, false, 4, StartTab::Entry, ""},
        {9, true, false, 3, StartTab::Entry, ""},
        {1, false, true, 3, StartTab::Entry, ""},
        {3, false, false, 3, StartTab::Entry, ""},
        {21, false, false, 3, StartTab::Entry, ""},
        {26, false, false, 3, StartTab::CultureEnroll, ""},
        {28, true, false, 4, StartTab::CultureEnroll, ""},
        {31, false, false, 3, StartTab::GameResult, "btnToEntry"},
        {38, false, false, 3, StartTab::GameResult, "btnToEntry"},
        {33, false, false, 3, StartTab::TestResult, "btnToEntry4"},
        {37, false, false, 3, StartTab::Level, "btnToEntry6"},
        {41, false, false, 4, StartTab::Guns, ""},
        {99, false, false, 4, StartTab::BatchImport, ""},
    };
    for (const Case &c : cases) {
        TAthletePageState s;
        PageOpening p = page(c.code, -3);
        p.canAddAthletes = c.canAdd;
        p.declarePage = c.declare;
        const StartTabChoice start = s.OpenPageState(p, "SCH1", "一校");
        EXPECT_EQ(s.PageAccess, c.access) << c.code;
        EXPECT_EQ(start.tab, c.tab) << c.code;
        EXPECT_EQ(start.hiddenBackButton, QString::fromLatin1(c.hiddenBack)) << c.code;
        EXPECT_EQ(s.SchoolID, "SCH1");
        EXPECT_EQ(s.PhotoKindsAthleteType, -1);
    }
}

} // namespace
