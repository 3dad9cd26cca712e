// The page table's rows that depend on the user's kind and power. Every code with the
// administrator's session is walked through the main window in test_page_switcher.cpp.
#include "Openings.h"
#include "PageTable.h"

#include <gtest/gtest.h>

using namespace shell;
using namespace shelltest;

namespace {

const QString Hint = QStringLiteral(" a.fType=1 ");

// Builds the session by hand, so the table is tested without a login or window. The texts all
// differ, which makes a mixed-up field, such as school for organisation, show in the comparison.
SwitchContext context(int tag, int kind, int power) {
    SwitchContext c;
    c.tag = tag;
    c.kind = kind;
    c.power = power;
    c.hint = Hint;
    c.staffId = "S9";
    c.unit = "U";
    c.schoolId = "SC";
    c.schoolName = "一校";
    c.orgName = "市局";
    c.enrollYear = "2026";
    return c;
}

AthleteOpening athlete(int kind, int page, int start, int type, const char *flags, bool batch,
                       int system) {
    return athleteOpening(kind, "S9", Hint, page, start, type, flags, batch, system);
}

StaffOpening staff(StaffOpening::Opener opener, int kind, int type, int code, QString filter,
                   bool edit) {
    return staffOpening(opener, kind, "S9", type, code, filter, edit, false, 0);
}

// Takes the opening by value and returns the changed copy, so it can wrap staff() inside a table
// row.
StaffOpening withSchool(StaffOpening o, StaffOpening::School when) {
    o.school = when;
    o.schoolId = "SC";
    o.schoolName = "一校";
    return o;
}

// Staff text, power code and mode are parameters because they vary with the kind; registration
// decides the year, the unit name and the school flag.
HomeOpening fitness(QString staffText, int powerCode, bool registration, int mode) {
    FitnessOpening f;
    f.staffText = staffText;
    f.powerCode = powerCode;
    f.setGame = registration;
    f.enrollYear = registration ? "2026" : "";
    f.unitName = registration ? "市局" : "一校";
    f.queryAddon = Hint;
    f.school = !registration;
    f.mode = mode;
    return {false, f};
}

} // namespace

TEST(PageTable, RowsThatDependOnKindAndPower) {
    using O = StaffOpening::Opener;
    using S = StaffOpening::School;
    using V = ResultOpening::View;
    struct Case {
        int tag, kind, power;
        PageOpening expected;
    };
    // Neighbouring rows mark where a rule switches. Code 51 with kind 22 opens page 3 at power 9
    // but page 9 at power 8. Code 111 opens page 21 for kind 22 with power 9, yet page 22 for kind
    // 20 with the same power, so power alone does not decide. Code 93 allows editing for kind 22
    // at power 99 and not at 98. In the fitness rows power 9 becomes 79, 89, 99 or 59, or stays 9.
    const Case cases[] = {
        {31, 30, 2, athlete(30, 3, -1, 12, "I", false, 2)},
        {31, 23, 9, athlete(23, 9, -1, 12, "", false, 2)},
        {51, 22, 9, athlete(22, 3, -1, -3, "", true, 1)},
        {51, 22, 8, athlete(22, 9, -1, -3, "", true, 1)},
        {71, 20, 2, athlete(20, 9, -1, 28, "I", true, 4)},
        {71, 24, 2, athlete(24, 21, -1, 28, "I", true, 4)},
        {111, 22, 9, athlete(22, 21, -1, 28, "L", true, 4)},
        {111, 22, 6, athlete(22, 22, -1, 28, "L", true, 4)},
        {111, 20, 9, athlete(20, 22, -1, 28, "L", true, 4)},
        {36, 30, 6, withSchool(staff(O::WithFlags, 30, 23, 3, "", true), S::Before)},
        {48, 30, 5, staff(O::WithFlags, 30, 23, 3, "", false)},
        {36, 23, 9, staff(O::WithFlags, 23, 23, 3, "", false)},
        {93, 27, 0, staff(O::WithFlags, 27, 27, 23, Hint, true)},
        {93, 22, 99, staff(O::WithFlags, 22, 27, 23, Hint, true)},
        {93, 22, 98, staff(O::WithFlags, 22, 27, 23, Hint, false)},
        {81, 30, 2, staff(O::Query, 30, 23, 3, "", true)},
        {126, 22, 8, ResultOpening{V::NoticesQuery, 0}},
        {126, 20, 9, ResultOpening{V::NoticesQuery, 0}},
        // Fitness results: staff text and power code by kind; Tag 40 knows kinds 25 and 34 not.
        {21, 30, 9, fitness("U|SC|一校|S9", 79, true, 4)},
        {40, 23, 9, fitness("U|SC|一校|S9", 99, false, 3)},
        {40, 20, 9, fitness("U|||S9", 89, false, 3)},
        {21, 34, 9, fitness("U|||S9", 89, true, 3)},
        {40, 34, 9, fitness("S9", 9, false, 3)},
        {21, 25, 9, fitness("S9", 59, true, 4)},
        {40, 25, 9, fitness("S9", 9, false, 3)},
        {21, 22, 9, fitness("S9", 9, true, 4)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.tag << " kind " << c.kind << " power " << c.power);
        EXPECT_TRUE(pageOpeningFor(context(c.tag, c.kind, c.power)) == c.expected);
    }
}

TEST(PageTable, CodesWithoutAPageShowThePlaceholderAndTenShowsNothing) {
    // The sample includes values below and above the codes in use, so the fallback has to cover
    // any unknown number and not just gaps.
    for (int tag : {-5, 0, 6, 34, 38, 83, 102, 128, 200}) {
        const PageOpening o = pageOpeningFor(context(tag, 22, 9));
        EXPECT_TRUE(std::holds_alternative<BuildingOpening>(o)) << tag;
        EXPECT_TRUE(countsAsHome(o)) << tag;
    }
    // NoPage is a result of its own, distinct from the placeholder: it must not count as home,
    // whereas the placeholder does.
    const PageOpening none = pageOpeningFor(context(10, 22, 9));
    EXPECT_TRUE(std::holds_alternative<NoPage>(none));
    EXPECT_FALSE(countsAsHome(none));
    EXPECT_TRUE(countsAsHome(pageOpeningFor(context(21, 22, 9))));
    EXPECT_FALSE(countsAsHome(pageOpeningFor(context(11, 22, 9))));
}

// Code 10 opens no page, so the list stays visible for it as it does for code 7; code 11, an
// athlete page, hides it.
TEST(PageTable, NarrowScreensHideTheFunctionListForWorkingPages) {
    EXPECT_TRUE(functionListVisibleOnNarrowScreen(7));
    EXPECT_TRUE(functionListVisibleOnNarrowScreen(10));
    EXPECT_FALSE(functionListVisibleOnNarrowScreen(11));
}
