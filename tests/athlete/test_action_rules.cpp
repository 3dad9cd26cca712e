// The action row from the server's flags: which buttons show, in which slot, with which caption.
#include "AthleteActionRules.h"

#include <gtest/gtest.h>

using namespace athleteform;

namespace {

// The user flag goes into both the login and the page, so a test that switches the user kind
// afterwards has to set both. The record starts as type 11 with status 2, and the server flags
// keep their defaults.
ActionInputs inputs(int userFlag, int power, int pageCode = 3, int pageAccess = 3) {
    ActionInputs in;
    in.login.userFlag = userFlag;
    in.login.userPower = power;
    in.page = {userFlag, pageCode, pageAccess, 1, -1};
    in.record.athleteType = 11;
    in.record.status = 2;
    return in;
}

struct Result {
    ActionRow row;
    ActionModes modes;
};

// Applies the three rule steps to one shared row: the main rules fill it and set the modes, then
// the two late steps may still alter it. A test of the late modify rule passes its own
// schoolApproveType; the others leave it at -1.
Result run(const ActionInputs &in, int schoolApproveType = -1) {
    Result r;
    mainActionRules(in, r.row, r.modes);
    lateActionRules(in, r.row);
    lateModifyRules(in, schoolApproveType, r.row);
    return r;
}

// -1 stands both for a control that is not in the row and for one without a packed position, so it
// does not prove that a button is hidden.
int xOf(const Result &r, const char *name) {
    const ActionControl *c = r.row.find(QString::fromLatin1(name));
    return c && c->x ? *c->x : -1;
}

TEST(ActionRules, ManagersAndUnitsGetTheirButtonsPackedFromTheLeft) {
    ActionInputs in = inputs(22, 6);
    in.flags.enableModify = in.flags.enableDeclare = in.flags.enableApprove = 1;
    const Result manager = run(in);
    // Only the first four placed controls are compared, so entries placed after them do not affect
    // the test.
    EXPECT_EQ(manager.row.placedOrder().mid(0, 4),
              QStringList({"btnModify_Athlete", "btnDeclare", "btnApproveOK", "btnApproveFail"}));
    // Slots lie 92 apart from 4 on: 4, 4 + 92 = 96, 188 and 280.
    EXPECT_EQ(xOf(manager, "btnModify_Athlete"), 4);
    EXPECT_EQ(xOf(manager, "btnDeclare"), 96);
    EXPECT_EQ(xOf(manager, "btnApproveOK"), 188);
    EXPECT_EQ(xOf(manager, "btnApproveFail"), 280);
    EXPECT_EQ(manager.row.find("btnApproveOK")->caption, QStringLiteral("审核通过"));
    EXPECT_EQ(manager.modes.modifyMode, 1);

    // The copy keeps the three flags and changes only user kind and power. The approve button
    // keeps the third slot but gets another caption, and the reject button goes.
    ActionInputs unit = in;
    unit.login.userFlag = unit.page.userKind = 20;
    unit.login.userPower = 2;
    const Result declaring = run(unit);
    EXPECT_EQ(xOf(declaring, "btnApproveOK"), 188);
    EXPECT_EQ(declaring.row.find("btnApproveOK")->caption, QStringLiteral("确认资格"));
    EXPECT_FALSE(declaring.row.isVisible("btnApproveFail"));
}

TEST(ActionRules, FullPowerModifiesWhateverTheFlagSays) {
    // No server flag is set here, yet power 9 alone puts the modify button into the first slot.
    const Result r = run(inputs(22, 9, 9, 4));
    EXPECT_EQ(xOf(r, "btnModify_Athlete"), 4);
    EXPECT_EQ(r.modes.modifyMode, 1);
}

TEST(ActionRules, ApproveButtons) {
    // On page 6 the approve button stays hidden although its flag is set.
    ActionInputs requests = inputs(22, 9, 6);
    requests.flags.enableApprove = 1;
    EXPECT_FALSE(run(requests).row.isVisible("btnApproveOK"));

    // The reverse case: enableApprove is not set, and athlete type 22 with status 3 on page 9
    // brings up both buttons.
    ActionInputs game = inputs(22, 9, 9);
    game.record.athleteType = 22;
    game.record.status = 3;
    const Result r = run(game);
    EXPECT_TRUE(r.row.isVisible("btnApproveOK"));
    EXPECT_TRUE(r.row.isVisible("btnApproveFail"));
    EXPECT_EQ(xOf(r, "btnApproveOK"), -1); // shown at its place, not packed
    EXPECT_EQ(r.row.find("btnApproveOK")->caption, QStringLiteral("确认资格"));
}

TEST(ActionRules, CaptureButtons) {
    struct Case {
        const char *what;
        int take, counts, listScope;
        bool missingPicture;
        bool finger1, finger2, match;
    };
    // With the right to take prints, the count decides what is still offered: 0 prints show both
    // capture buttons, 1 print only the second, 2 none. A missing picture brings both back even at
    // a count of 3. Without the right neither shows, while matching depends on having a print and
    // not on the right.
    const Case cases[] = {
        {"two prints", 1, 2, -1, false, false, false, true},
        {"one print", 1, 1, -1, false, false, true, true},
        {"no print", 1, 0, -1, false, true, true, false},
        {"picture missing", 1, 3, -1, true, true, true, true},
        {"no right, no print", 0, 0, -1, false, false, false, false},
        {"no right, prints", 0, 2, -1, false, false, false, true},
    };
    for (const Case &c : cases) {
        ActionInputs in = inputs(22, 9);
        in.flags.enableTakeFinger = c.take;
        in.flags.fingerCounts = c.counts;
        in.flags.fingerPictureMissing = c.missingPicture;
        in.page.listScope = c.listScope;
        const Result r = run(in);
        EXPECT_EQ(r.row.isVisible("btnFinger1"), c.finger1) << c.what;
        EXPECT_EQ(r.row.isVisible("btnFinger2"), c.finger2) << c.what;
        EXPECT_EQ(r.row.isVisible("btnMatchFinger"), c.match) << c.what;
    }
    ActionInputs photo = inputs(22, 9);
    photo.flags.enableTake = 1;
    const Result shown = run(photo);
    EXPECT_TRUE(shown.row.isVisible("btnPhotoTake"));
    // The button is visible but disabled at this stage, so visibility and enabling are checked
    // apart.
    EXPECT_EQ(shown.row.find("btnPhotoTake")->enabled, false);
    // List scope 0 hides the photo button although enableTake is still 1.
    photo.page.listScope = 0;
    EXPECT_FALSE(run(photo).row.isVisible("btnPhotoTake"));
}

TEST(ActionRules, SchoolRequestCaptionAndUnitChangeEntries) {
    ActionInputs school = inputs(30, 9, 9);
    school.page.systemKind = 2;
    school.login.isSchoolCoach = true;
    school.record.athleteType = 12;
    school.flags.enableRequest = 2;
    EXPECT_EQ(run(school).row.find("btnRequest_School")->caption, QStringLiteral("体校业务功能"));

    ActionInputs request = inputs(22, 9, 9);
    request.record.enrollType = 1;
    request.record.status = 4;
    request.flags.enableRequestEnroll = 1;
    request.login.orgType = 1;
    request.record.unit = QStringLiteral("省体校");
    const Result r = run(request);
    EXPECT_TRUE(r.row.isVisible("btnRequest"));
    // The request button shows, while these two entries of the row are disabled for this unit and
    // organisation type.
    EXPECT_EQ(r.row.find("mChangeUnit")->enabled, false);
    EXPECT_EQ(r.row.find("mChangeOldUnit")->enabled, false);
    request.flags.changeDeclare = 2; // a change already pending
    EXPECT_FALSE(run(request).row.isVisible("btnRequest"));
}

TEST(ActionRules, PageThirtyFiveAndLateModifyRule) {
    ActionInputs team = inputs(30, 6, 35);
    team.flags.enableModify = 1;
    const Result r = run(team);
    EXPECT_EQ(r.row.placedOrder().mid(0, 2), QStringList({"btnTeamManage", "btnModify_Athlete"}));
    // The modify button shows in the second slot, but modifyMode stays 0, unlike on the manager's
    // page above, where it is 1.
    EXPECT_EQ(r.modes.modifyMode, 0);

    ActionInputs school = inputs(30, 5, 9, 4);
    school.login.userPowerText = "5";
    school.record.athleteType = 12;
    school.record.requestID = 3;
    school.page.pageCode = 9;
    // Both runs use the same inputs; only schoolApproveType differs, where 1 hides the modify
    // button and 0 leaves it.
    EXPECT_FALSE(run(school, 1).row.isVisible("btnModify_Athlete"));
    EXPECT_TRUE(run(school, 0).row.isVisible("btnModify_Athlete"));
}

// A box too narrow for the row takes the further slots on the next lines, from the left; a control
// at the right of the first line ends that line before it.
TEST(ActionRow, SlotsWrapOntoMoreLinesInANarrowBox) {
    // firstLineRight is the x at which the first line has to end, with 0 for no such limit; it
    // does not shorten the lines below. The expected y grows by 36 a line: 4, 40, 76, 112.
    struct Case {
        int designedX, width, firstLineRight, x, y, line;
    };
    const Case cases[] = {
        {actionX(5), 560, 0, actionX(5), 4, 0},  // six slots fit in 560
        {actionX(5), 460, 0, actionX(0), 40, 1}, // five per line: the sixth starts the next
        {actionX(4), 460, 0, actionX(4), 4, 0},
        {actionX(5), 430, 0, actionX(1), 40, 1},           // four per line
        {actionX(2) + 10, 200, 0, actionX(0) + 10, 40, 1}, // two per line, offset kept
        {actionX(3), 60, 0, actionX(0), 112, 3},           // narrower than a button: one a line
        // "放弃" at 396 ends the first line: four slots there, five on the next
        {actionX(3), 460, 392, actionX(3), 4, 0},
        {actionX(4), 460, 392, actionX(0), 40, 1},
        {actionX(8), 460, 392, actionX(4), 40, 1},
        {actionX(9), 460, 392, actionX(0), 76, 2},
        {actionX(4), 430, 372, actionX(0), 40, 1}, // four per line anyway
        {actionX(4), 600, 0, actionX(4), 4, 0},    // not editing: the line is the box's
    };
    for (const Case &c : cases) {
        const ActionSpot spot = wrappedActionSpot(c.designedX, c.width, c.firstLineRight);
        EXPECT_EQ(spot.x, c.x) << c.designedX << " in " << c.width;
        EXPECT_EQ(spot.y, c.y) << c.designedX << " in " << c.width;
        EXPECT_EQ(spot.line, c.line) << c.designedX << " in " << c.width;
    }
}

} // namespace
