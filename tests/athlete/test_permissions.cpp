// The two permission tables: the row each kind of user reaches and the groups it opens, walked
// with the cases that tell the rows and their conditional cells apart.
#include "AthletePermissions.h"

#include <gtest/gtest.h>

using namespace athleteform;

namespace {

using G = FieldGroup;
using S = GroupState;
constexpr auto Ordinary = ModifyButton::Ordinary;
constexpr auto Admin = ModifyButton::Administrator;

// This is the common starting point of the cases: athlete type 11, page scope 3, system kind 1 and
// the enable flag set. A case then changes only the members it is about.
PermissionInputs user(int flag, int power) {
    PermissionInputs in;
    in.userFlag = flag;
    in.userPower = power;
    in.athleteType = 11;
    in.pageScope = 3;
    in.systemKind = 1;
    in.enableFlag = 1;
    return in;
}

// Athlete type 12 and the school coach flag are set together here; a user with the type alone
// reaches other rows, as the test of power ten shows.
PermissionInputs schoolCoach(int flag, int power) {
    PermissionInputs in = user(flag, power);
    in.athleteType = 12;
    in.schoolCoach = true;
    return in;
}

// The groups enabled (E), disabled (D), kept (-), shown (V) or hidden (H), in group order.
QString cells(const Permissions &p) {
    // ProfessionalOnly becomes P, and any state without a letter of its own falls to the dash. A
    // new state would therefore look like a kept group until it gets a letter here.
    QString out;
    for (S s : p.groups)
        out += s == S::Enable             ? 'E'
               : s == S::Disable          ? 'D'
               : s == S::Show             ? 'V'
               : s == S::Hide             ? 'H'
               : s == S::ProfessionalOnly ? 'P'
                                          : '-';
    return out;
}

TEST(Permissions, RowsReachedAndTheirGroups) {
    struct Case {
        const char *what;
        ModifyButton button;
        PermissionInputs in;
        const char *row;
        const char *cells; // U S N I Sch TT Co Gr Cl SN Po HH Pa CQ Bd CR Tr BY Fl Del
    };
    // The two coaches of kind 30 differ in status only, 2 against 3, and that turns just the tenth
    // cell, SN, from E to D.
    PermissionInputs coach30 = schoolCoach(30, 4);
    coach30.status = 2;
    PermissionInputs coach30Late = coach30;
    coach30Late.status = 3;
    PermissionInputs coach23 = schoolCoach(23, 0);
    coach23.status = 3;
    PermissionInputs scope4 = user(22, 9);
    scope4.pageScope = 4;
    scope4.athleteType = 15;
    PermissionInputs unit34 = user(34, 9);
    PermissionInputs noFlag = user(22, 6);
    noFlag.enableFlag = 0;
    PermissionInputs kind5 = user(20, 9);
    kind5.systemKind = 5;
    // Power 9 and 10 part the rows M5d and M5a for the same ordinary button. The administrator
    // button takes the power 10 user to A4c, whose cells equal those of M5d.
    PermissionInputs manager30 = schoolCoach(30, 9);
    manager30.enrollType = 1;
    PermissionInputs manager30High = manager30;
    manager30High.userPower = 10;
    PermissionInputs unitDeclared = user(20, 2);
    unitDeclared.enrollType = 1;
    const Case cases[] = {
        {"school coach, power 4", Ordinary, coach30, "M2", "DDDDDDDEEEDDDDDEDDDH"},
        {"school coach, power 4, status above 2", Ordinary, coach30Late, "M2",
         "DDDDDDDEEDDDDDDEDDDH"},
        {"coach of kind 23, status above 2", Ordinary, coach23, "M4", "DDDDDDDEEDDDDEEDEDDH"},
        {"scope 4, type 15, ordinary", Ordinary, scope4, "M8", "DDDDDDDDDDDDDDD-DEEV"},
        {"scope 4, type 15, administrator", Admin, scope4, "A7", "DDDDDDDDDDDDDDD-DEEV"},
        {"kind 34, ordinary: never the delete button", Ordinary, unit34, "M9",
         "DEEEEEEEDEEEEDD--DEH"},
        {"kind 34, administrator, power 9", Admin, unit34, "A8", "EEEEEEEEDEEEEDD--DEV"},
        {"manager 22 power 6 without enable flag", Ordinary, noFlag, "M7", "DDDDDDDDDDDDDDD-DDDH"},
        {"system kind 5", Ordinary, kind5, "M0", "------------------P-"},
        {"school manager, confirmation, power 9", Ordinary, manager30, "M5d",
         "DDDDEDEEEDDDDEEEEDDH"},
        {"school manager, confirmation, power 10", Ordinary, manager30High, "M5a",
         "DDEEEEEEEEEEEEEEEEEH"},
        {"administrator, school manager, confirmation", Admin, manager30High, "A4c",
         "DDDDEDEEEDDDDEEEEDDH"},
        {"unit of power 2, declared athlete", Admin, unitDeclared, "A8", "DDDDEEEEDEEEEDD--DEV"},
        {"unit of power 2, ordinary", Ordinary, unitDeclared, "M9", "DDDDEEEEDEEEEDD--DEH"},
        {"anybody else", Ordinary, user(24, 4), "M10", "DDEEEEEEDEEEEDD-DDDH"},
    };
    for (const Case &c : cases) {
        const Permissions p = fieldPermissions(c.button, c.in);
        // The row name is compared as well because different rows can give equal cells: the scope
        // 4 user has the same twenty letters in M8 and A7.
        EXPECT_EQ(p.row, QString::fromLatin1(c.row)) << c.what;
        EXPECT_EQ(cells(p), QString::fromLatin1(c.cells)) << c.what;
    }
}

// Without the school coach flag, power 10 alone leads kind 30 into the school rows, but only
// through the ordinary button.
TEST(Permissions, PowerTenEntersTheSchoolCaseOnlyWithTheOrdinaryButton) {
    PermissionInputs in = user(30, 10);
    in.athleteType = 12; // not a school coach
    EXPECT_EQ(fieldPermissions(Ordinary, in).row, "M5c");
    EXPECT_EQ(fieldPermissions(Admin, in).row, "A9");
}

// With enrolment type 0 the button needs status 1, and athlete type 12 hides it even then.
// Enrolment types 1 and 8 show it at status 4, and type 1 hides it at status 0.
TEST(Permissions, DeleteRule) {
    struct Case {
        int status, enrollType, athleteType;
        bool shown;
    } cases[] = {
        {1, 0, 11, true}, {2, 0, 11, false}, {1, 0, 12, false},
        {4, 1, 21, true}, {4, 8, 11, true},  {0, 1, 11, false},
    };
    for (const Case &c : cases) {
        PermissionInputs in = user(22, 9);
        in.status = c.status;
        in.enrollType = c.enrollType;
        in.athleteType = c.athleteType;
        EXPECT_EQ(deleteRuleR(in), c.shown) << c.status << ' ' << c.enrollType;
        // For a user of kind 22 and power 9 the Del cell has no condition besides the rule, so
        // both must agree in each case.
        EXPECT_EQ(fieldPermissions(Ordinary, in).at(G::Del), c.shown ? S::Show : S::Hide);
    }
}

} // namespace
