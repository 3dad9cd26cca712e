/*
 * Checks the arrangement of the main window's function groups as plain data, without making a
 * window or a server. A GroupSession goes into arrangeFunctionGroups, which answers with an
 * ordered list of actions, and the helpers boil that list down to the shown groups, the expanded
 * group or one button's final state. The buttons that depend on a period come from a second
 * function, periodButtonStates, and are looked up by name. A sweep over many sessions then ties
 * the targets of both functions back to the names in functionGroups().
 */
#include "FunctionGroupTable.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace shell;

namespace {

// Keeps the order of the actions and any repeats, so comparing the result with a literal list also
// checks the sequence of the groups and that none is shown twice.
QStringList shownGroups(const QList<GroupAction> &actions) {
    QStringList groups;
    for (const GroupAction &a : actions)
        if (a.op == GroupOp::ShowGroup)
            groups << a.target;
    return groups;
}

// The last Expand action wins. The result stays empty when nothing is expanded, which is what the
// cases of kinds 0, 21, 29 and 99 expect.
QString expanded(const QList<GroupAction> &actions) {
    QString group;
    for (const GroupAction &a : actions)
        if (a.op == GroupOp::Expand)
            group = a.target;
    return group;
}

// The last state an action gives a button: "+" enabled, "-" disabled, "v" shown, "h" hidden.
QString lastState(const QList<GroupAction> &actions, const QString &button, bool visibility) {
    // Stays empty when no action touches the button, so an expected "" means that the button is
    // left alone.
    QString state;
    for (const GroupAction &a : actions) {
        if (a.target != button)
            continue;
        // Enabling and visibility are tracked apart: a hidden button asked for with visibility
        // false still reports only its "+" or "-". A later action overwrites an earlier one, as it
        // would on the window.
        if (!visibility && (a.op == GroupOp::Enable || a.op == GroupOp::Disable))
            state = a.op == GroupOp::Enable ? "+" : "-";
        if (visibility && (a.op == GroupOp::ShowButton || a.op == GroupOp::HideButton))
            state = a.op == GroupOp::ShowButton ? "v" : "h";
    }
    return state;
}

// The flags keep the defaults of GroupSession; a case that needs one sets it on a named copy
// before the table is built.
GroupSession session(int kind, int power) {
    GroupSession s;
    s.kind = kind;
    s.power = power;
    return s;
}

} // namespace

TEST(FunctionGroups, GroupsAndExpandedGroupByKind) {
    struct Case {
        GroupSession s;
        QStringList groups;
        QString expand;
    };
    GroupSession org9 = session(22, 9);
    org9.coachEnroll = org9.judgeEnroll = org9.schoolFunctions = true;
    // Copied with the enrolment and school flags still set, so only the power differs from org9.
    // At power 7 the athlete, coach, school query and user groups drop out although their flags
    // are on.
    GroupSession org7 = org9;
    org7.power = 7;
    GroupSession unit = session(20, 9);
    unit.coachEnroll = unit.judgeEnroll = unit.schoolFunctions = unit.secondaryPlatform = true;
    // Coach and judge enrolment are on here, yet the expected list has neither group: at power 5
    // the flags alone do not bring them in.
    GroupSession unit5 = session(20, 5);
    unit5.coachEnroll = unit5.judgeEnroll = true;
    // The school coach flag puts gbSchool in front, but the expanded group remains gbGameEntry.
    // The group to expand is therefore not simply the first one shown.
    GroupSession schoolCoach = session(23, 0);
    schoolCoach.schoolCoach = true;
    const Case cases[] = {
        {session(0, 9), {"gbNotice"}, ""},
        {session(21, 9), {"gbNotice"}, ""},
        {session(99, 9), {"gbNotice"}, ""},
        {org9,
         {"gbAthlete_Manage", "gbCoach_Manage", "gbJudge_Manage", "gbGameManage", "gbSchoolQuery",
          "gbUserPara", "gbNotice"},
         "gbAthlete_Manage"},
        {org7, {"gbJudge_Manage", "gbGameManage", "gbNotice"}, "gbJudge_Manage"},
        {session(22, 6), {"gbAthlete_Manage", "gbGameManage", "gbNotice"}, "gbAthlete_Manage"},
        {unit,
         {"gbAthlete", "gbGameEntry", "gbCoach_Manage", "gbJudge_Manage", "gbUserPara",
          "gbSchoolQuery", "gbGameUnit", "gbNotice"},
         "gbAthlete"},
        {unit5, {"gbAthlete", "gbGameEntry", "gbNotice"}, "gbAthlete"},
        {session(23, 0), {"gbCoach_Judge", "gbGameEntry", "gbNotice"}, "gbGameEntry"},
        {schoolCoach, {"gbSchool", "gbCoach_Judge", "gbGameEntry", "gbNotice"}, "gbGameEntry"},
        {session(24, 9), {"gbGameEntry", "gbUserPara", "gbNotice"}, "gbGameEntry"},
        {session(27, 0), {"gbCoach_Judge", "gbNotice"}, "gbCoach_Judge"},
        {session(29, 0), {"gbGameEntry", "gbNotice"}, ""},
        {session(30, 2), {"gbSchool", "gbGameEntry", "gbNotice"}, "gbSchool"},
        {session(34, 9),
         {"gbAthlete_Unit", "gbGameEntry", "gbUserPara", "gbNotice"},
         "gbAthlete_Unit"},
    };
    for (const Case &c : cases) {
        const QList<GroupAction> actions = arrangeFunctionGroups(c.s);
        // Names the session in a failure message, since the cases share the same two checks.
        SCOPED_TRACE(testing::Message() << "kind " << c.s.kind << " power " << c.s.power);
        EXPECT_EQ(shownGroups(actions), c.groups);
        EXPECT_EQ(expanded(actions), c.expand);
    }
}

// Each case looks at one button and at one aspect of it: visibility true expects "v" or "h", false
// expects "+" or "-". Neighbouring powers mark the limits, for example btnApprove_School is hidden
// at power 1 and shown at power 2 for kind 20.
TEST(FunctionGroups, ButtonStatesByPower) {
    struct Case {
        GroupSession s;
        const char *button;
        bool visibility;
        const char *state;
    };
    GroupSession second5 = session(20, 5);
    second5.secondaryPlatform = true;
    GroupSession org6im = session(22, 6);
    org6im.imPower = true;
    GroupSession org9school = session(22, 9);
    org9school.schoolFunctions = true;
    // The same flag at powers 9 and 8 shows that the school functions alone do not reveal
    // btnSchool_Para_Manage; the power counts too.
    GroupSession org8school = session(22, 8);
    org8school.schoolFunctions = true;
    const Case cases[] = {
        // A secondary platform at power 5: reports, rules, verification and publishing off.
        {second5, "btnGame_Report_Unit", false, "-"},
        {second5, "btnGame_Rules_Unit", false, "-"},
        {second5, "btnGame_Verify_Unit", false, "-"},
        {second5, "btnGame_IRS_Unit", false, "-"},
        {session(20, 1), "btnApprove_School", true, "h"},
        {session(20, 2), "btnApprove_School", true, "v"},
        {session(20, 7), "btnStaff_Entry", false, "-"},
        {session(20, 9), "btnPara", true, "h"},
        {session(20, 9), "btnJudge_Para", true, "h"},
        {session(22, 9), "btnGame_Rules", false, "+"},
        {session(22, 6), "btnGame_Rules", false, "-"},
        {session(22, 6), "btnGame_Entry_Report", false, "+"},
        {session(22, 5), "btnGame_Entry_Report", false, "-"},
        {session(22, 5), "btnGame_Athlete", false, "+"},
        {session(22, 7), "btnGame_Athlete", false, "-"},
        {session(22, 6), "btnGame_Verify", false, "-"},
        {org6im, "btnGame_Verify", false, "+"},
        {session(22, 2), "btnGame_Result_IRS", false, "+"},
        {session(22, 9), "btnGame_VRS", true, "h"},
        {org6im, "btnGame_VRS", true, "v"},
        {session(22, 99), "btnGame_VRS", true, "v"},
        {org9school, "btnSchool_Para_Manage", true, "v"},
        {org8school, "btnSchool_Para_Manage", true, "h"},
        {session(30, 6), "btnSchool_User", false, "-"},
        {session(30, 9), "btnSchool_User", false, "+"},
        {session(34, 9), "btnApprove_Unit", true, "h"},
        {session(23, 0), "btnStaff_Game", false, "-"},
        // Kinds that do not name a button leave it alone.
        {session(27, 0), "btnStaff_Game", false, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.button << " kind " << c.s.kind << " power " << c.s.power);
        EXPECT_EQ(lastState(arrangeFunctionGroups(c.s), c.button, c.visibility), c.state);
    }
}

// Sweeps 11 kinds, 11 powers and 64 flag combinations, 7744 sessions in all, so that a misspelt
// name in a rarely reached rule is found as well.
TEST(FunctionGroups, EveryRuleNamesAControlOfTheWindow) {
    // Groups and buttons share one set because the target of an action may be either.
    QSet<QString> names;
    for (const FunctionGroupDef &g : functionGroups()) {
        names.insert(g.name);
        for (const FunctionButtonDef &b : g.buttons)
            names.insert(b.name);
    }
    // Pins the size of the table: adding or removing a group means changing this number.
    EXPECT_EQ(functionGroups().size(), 14);
    for (int kind : {0, 20, 21, 22, 23, 24, 25, 27, 29, 30, 34})
        for (int power : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 99})
            for (int flags = 0; flags < 64; ++flags) {
                GroupSession s = session(kind, power);
                // Each bit of the counter drives one flag. For example 37 is 32 + 4 + 1 and turns
                // on imPower, schoolFunctions and coachEnroll. A seventh flag would need the
                // loop's limit raised to 128.
                s.coachEnroll = flags & 1;
                s.judgeEnroll = flags & 2;
                s.schoolFunctions = flags & 4;
                s.secondaryPlatform = flags & 8;
                s.schoolCoach = flags & 16;
                s.imPower = flags & 32;
                for (const GroupAction &a : arrangeFunctionGroups(s))
                    ASSERT_TRUE(names.contains(a.target)) << a.target.toStdString();
                for (const PeriodButtonState &p : periodButtonStates(s))
                    ASSERT_TRUE(names.contains(p.button)) << p.button.toStdString();
                // gbTest must stay out of the shown groups for every session of the sweep.
                ASSERT_FALSE(shownGroups(arrangeFunctionGroups(s)).contains("gbTest"));
            }
}

TEST(FunctionGroups, PeriodButtonsFollowTheSession) {
    auto state = [](const GroupSession &s, const QString &button) {
        for (const PeriodButtonState &p : periodButtonStates(s))
            if (p.button == button)
                return p.value;
        // A button missing from the list is reported as a failure; without this the plain false
        // would satisfy an EXPECT_FALSE unnoticed.
        ADD_FAILURE() << button.toStdString();
        return false;
    };
    // One session gathers its flags step by step, so each check sees those set before it. The
    // approval period alone must not switch on the declaration button.
    GroupSession s = session(20, 9);
    EXPECT_FALSE(state(s, "btnAthleteDeclare"));
    EXPECT_FALSE(state(s, "btnAthleteApprove"));
    s.approveTime = true;
    EXPECT_FALSE(state(s, "btnAthleteDeclare"));
    EXPECT_TRUE(state(s, "btnAthleteApprove"));
    s.declareTime = true;
    EXPECT_TRUE(state(s, "btnSchool_Athlete_Enroll"));
    s.publicTime = s.boneAgeTime = true;
    EXPECT_TRUE(state(s, "btnQueryPublic"));
    EXPECT_TRUE(state(s, "btnVerifyBoneage"));
    // Verification and publishing are the organisation's, and judges of power 6 publish.
    EXPECT_FALSE(state(s, "btnGame_Verify"));
    EXPECT_TRUE(state(session(22, 9), "btnGame_Verify"));
    // Powers 6 and 5 stand on either side of the limit for publishing by kind 27.
    EXPECT_TRUE(state(session(27, 6), "btnGame_Result_IRS"));
    EXPECT_FALSE(state(session(27, 5), "btnGame_Result_IRS"));
    // Power 99 opens this button for kind 22 but not for kind 20, so the kind is tested as well as
    // the power.
    EXPECT_TRUE(state(session(22, 99), "btnGame_VRS"));
    EXPECT_FALSE(state(session(20, 99), "btnGame_VRS"));
}
