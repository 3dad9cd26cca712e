/*
 * Turns the login, the shown record, the page and the server flags in ActionInputs into the state
 * of the athlete form's buttons and menu entries. mainActionRules runs the rule groups in a fixed
 * order, and each writes into one shared ActionRow, while ActionModes carries the modes of some
 * actions. A control that is placed takes the next free slot, so the order of the calls is the
 * order on screen; one that is merely shown takes none. lateActionRules goes on filling the same
 * row, and lateModifyRules reads back what is visible there, so it must run after mainActionRules.
 */
#include "AthleteActionRules.h"

#include "shared/OneOf.h"

#include <QStringList>

#include <algorithm>
#include <initializer_list>

namespace athleteform {

namespace {

// Flags are numbers here: 0 and negative values are off, 1 and above are on.
bool on(int flag) {
    return flag >= 1;
}

// The two modes are stored even when the button stays hidden. A record that needs a diploma shows
// btnPhotoTake although neither photo flag is set.
void photoCapture(const ActionInputs &in, ActionRow &row, ActionModes &m) {
    m.canTakePhoto = in.flags.enableTake;
    m.canTakeAddon = in.flags.enableTakeAddon;
    const bool any = m.canTakePhoto != 0 || in.record.needDiploma != 0 || m.canTakeAddon != 0;
    row.setVisible("btnPhotoTake", in.page.listScope < 0 && any);
    row.hide("btnPhotoDelete");
    row.enable("btnPhotoTake", false); // choosing a photo kind enables it
}

// The flag must be exactly the text "0". After that, userFlag 22 needs no more than its power,
// while userFlag 30 also depends on the record: enrollType 0 with status 2 passes, with status 3
// it does not.
bool mayMarkNoFinger(const ActionInputs &in) {
    const Login &l = in.login;
    if (in.flags.noFingerFlag != QLatin1String("0"))
        return false;
    if (l.userFlag == 22 && l.userPower > 8)
        return true;
    const int kind = in.record.enrollType;
    return l.userFlag == 30 && l.userPower > 8 &&
           (kind == 4 || kind == 5 || (kind == 0 && in.record.status <= 2));
}

void fingerCapture(const ActionInputs &in, ActionRow &row, ActionModes &m) {
    m.canTakeFinger = in.flags.enableTakeFinger;
    const int count = in.flags.fingerCounts;
    // Without the right to take fingerprints, or with listScope at 0 or above, matching against
    // stored fingers is all that can remain.
    if (m.canTakeFinger == 0 || in.page.listScope >= 0) {
        row.hide("btnFinger1");
        row.hide("btnFinger2");
        row.setVisible("btnMatchFinger", count >= 1);
        return;
    }
    bool first, second, noFinger = false, match;
    // Tested before the count, so a missing picture offers both captures again however many
    // fingers are counted.
    if (in.flags.fingerPictureMissing) {
        first = second = match = true;
    } else if (count == 1) {
        // One finger is stored: the second can still be taken, and the stored one can already be
        // matched.
        first = false;
        second = match = true;
    } else if (count != 0) {
        first = second = false;
        match = true;
    } else {
        first = second = true;
        match = false;
        // Only a record with no finger and no missing picture can be marked as having none;
        // noFinger stays false in the other branches.
        noFinger = mayMarkNoFinger(in);
    }
    row.setVisible("btnFinger1", first);
    row.setVisible("btnFinger2", second);
    row.setVisible("btnSetNoFinger", noFinger);
    row.setVisible("btnMatchFinger", match);
}

// The case for a record whose enableModify flag is on: athleteType 12 gives 3 to userFlag 30 and 6
// to userFlag 23, and every other pairing gives 1.
int modifyCaseWithFlag(const ActionInputs &in) {
    const bool school = in.record.athleteType == 12;
    if (school && in.login.userFlag == 30)
        return 3;
    if (school && in.login.userFlag == 23)
        return 6;
    return 1;
}

// The modify case that offers btnModify_Athlete, 0 for none.
int modifyCase(const ActionInputs &in) {
    // The tests run from strongest to weakest and the first that applies decides. userFlag 22 with
    // a power above 8 gets case 1 before the flag, the page or the record is looked at.
    const Login &l = in.login;
    const ShownRecord &r = in.record;
    if (l.userFlag == 22 && l.userPower > 8)
        return 1;
    if (on(in.flags.enableModify)) {
        const bool mayEdit = in.page.pageAccess == 3 || in.page.pageCode == 1 || r.approveBack > 0;
        // Ends the search either way: with the flag on but no right to edit, the answer is 0 and
        // the page rules below are not tried.
        return mayEdit ? modifyCaseWithFlag(in) : 0;
    }
    if (in.page.pageCode == 3) {
        if (r.athleteType != 12 || l.userFlag != 30)
            return 0;
        if (l.userPower == 5)
            return 5;
        if (l.userPower == 4)
            return 4;
        const bool managing = in.page.pageAccess == 3 || r.approveBack > 0;
        // The condition is the whole "or": powers 2, 6 and above 8 get case 7 if managing, else 0.
        // Powers 4 and 5 have returned above without needing pageAccess or approveBack.
        return oneOf(l.userPower, {2, 6}) || l.userPower > 8 ? (managing ? 7 : 0) : 0;
    }
    // What is left is case 2: for example userFlag 22 with power 6 on a record of athleteType 12
    // and status 2. Status 1 or athleteType 20 gives 0.
    const bool refused = r.athleteType > 19 || r.status < 2 || l.userFlag != 22 ||
                         !(l.userPower == 6 || l.userPower >= 9);
    return refused ? 0 : 2;
}

// Two ways lead to each button: the flag, which places it in the row, and the gameManager rule,
// which shows it without using a slot. With the approve flag off, a gameManager sees only
// btnApproveOK at status 1, btnApproveFail as well at 2 and 3, and only btnApproveUndo from 4 on.
void approveButtons(const ActionInputs &in, ActionRow &row) {
    const Login &l = in.login;
    const ShownRecord &r = in.record;
    const bool gameManager = l.userFlag == 22 && l.userPower > 8 && r.athleteType > 20;
    if (on(in.flags.enableApprove) && in.page.pageCode != 6) {
        row.caption("btnApproveOK",
                    l.userFlag == 20 ? QStringLiteral("确认资格") : QStringLiteral("审核通过"));
        row.place("btnApproveOK");
        if (l.userFlag == 22)
            row.place("btnApproveFail");
    } else if (gameManager && r.status < 4) {
        row.caption("btnApproveOK", QStringLiteral("确认资格"));
        row.show("btnApproveOK");
        row.setVisible("btnApproveFail", r.status >= 2);
    } else {
        row.hide("btnApproveOK");
        row.hide("btnApproveFail");
    }
    if (on(in.flags.enableApproveUndo) && r.athleteType <= 19 && in.page.pageCode != 6) {
        row.caption("btnApproveUndo",
                    l.userFlag == 20 ? QStringLiteral("取消资格") : QStringLiteral("取消审核"));
        row.place("btnApproveUndo");
    } else if (gameManager && r.status > 3) {
        row.caption("btnApproveUndo", QStringLiteral("取消资格"));
        row.show("btnApproveUndo");
    } else {
        row.hide("btnApproveUndo");
    }
}

// The power limit binds userFlag 20 and 34 only; 30 and 23 pass with any power.
bool declaringOrSchoolUser(const Login &l) {
    return ((l.userFlag == 20 || l.userFlag == 34) && (l.userPower == 2 || l.userPower > 8)) ||
           l.userFlag == 30 || l.userFlag == 23;
}

// The first matching branch decides, so pageCode 1 wins over systemKind. When the button is not
// placed, infoEntryMode keeps the value it came with.
void linkedData(const ActionInputs &in, ActionRow &row, ActionModes &m) {
    const ShownRecord &r = in.record;
    bool placeIt = false;
    int mode = 0;
    if (in.page.pageCode == 1) {
        placeIt = declaringOrSchoolUser(in.login) && (r.enrollType == 0 || r.enrollType == 1);
        mode = 1;
    } else if (in.page.systemKind == 1) {
        placeIt = on(in.flags.enableAttachEnroll);
        mode = 1;
    } else if ((in.page.systemKind == 2 || in.page.systemKind == 6) &&
               oneOf(r.enrollType, {0, 1, 3, 4, 5, 8})) {
        placeIt = declaringOrSchoolUser(in.login) || in.login.userPower >= 99;
        mode = 2;
    }
    if (placeIt) {
        row.place("btnInfoEntry");
        m.infoEntryMode = mode;
    }
}

// The accepted powers differ by userFlag: power 7 passes for 20 and 34 but not for 30, and 22
// needs at least 9.
bool mayRequest(const Login &l) {
    if (l.userFlag == 20 || l.userFlag == 34)
        return l.userPower == 2 || l.userPower >= 6;
    if (l.userFlag == 30)
        return l.userPower == 2 || l.userPower == 6 || l.userPower >= 9;
    return l.userFlag == 22 && l.userPower >= 9;
}

// One hit is enough to refuse. An enrollType of 4, for instance, is refused on pageCode 1, which
// takes only 0 and 1, but not by that rule on other pages.
bool requestRefused(const ActionInputs &in) {
    const ShownRecord &r = in.record;
    const int kind = r.enrollType;
    return in.flags.changeDeclare == 2 || (kind == 0 && r.status < 4) ||
           (kind == 1 && (r.status == 1 || r.status == 3)) || oneOf(kind, {3, 6, 7, 8, 9}) ||
           (in.page.pageCode == 1 && kind != 0 && kind != 1) ||
           (r.athleteType == 12 && r.status < 2);
}

void registrationRequest(const ActionInputs &in, ActionRow &row) {
    if (!mayRequest(in.login))
        return;
    // A refusal hides btnRequest, whereas a user without the right, or a flag that is off, leaves
    // the button as it was.
    if (requestRefused(in)) {
        row.hide("btnRequest");
        return;
    }
    if (!on(in.flags.enableRequestEnroll) || in.record.athleteType > 19)
        return;
    row.place("btnRequest");
    if (in.login.orgType != 1) {
        row.hide("mChangeUnit");
        row.hide("mChangeOldUnit");
        return;
    }
    // At most one of the two entries is enabled: the move away from the current unit, or, for an
    // athlete already at this school, the one that needs a recorded old unit. With oldUnit empty
    // there, both are disabled.
    const bool atProvinceSchool = in.record.unit == QStringLiteral("省体校");
    row.show("mChangeUnit");
    row.show("mChangeOldUnit");
    row.enable("mChangeUnit", !atProvinceSchool);
    row.enable("mChangeOldUnit", atProvinceSchool && !in.record.oldUnit.isEmpty());
}

void schoolRequest(const ActionInputs &in, ActionRow &row) {
    const Login &l = in.login;
    if (in.page.systemKind != 2 || in.record.athleteType != 12 ||
        !(l.userFlag == 30 || l.userFlag == 23) || !l.isSchoolCoach)
        return;
    if (in.flags.enableRequest < 1) {
        row.hide("btnRequest_School");
        return;
    }
    // enableRequest has three levels: below 1 hides the button, 1 gives the first caption, 2 and
    // above the second.
    row.caption("btnRequest_School", in.flags.enableRequest < 2 ? QStringLiteral("体校业务申请")
                                                                : QStringLiteral("体校业务功能"));
    row.place("btnRequest_School");
}

void reportButton(const ActionInputs &in, ActionRow &row) {
    const int kind = in.page.userKind;
    const int power = in.login.userPower;
    if (oneOf(kind, {20, 34, 24, 22})) {
        row.place("btnReport");
    } else if (kind == 30 && power != 3) {
        row.place("btnReport");
        const bool registered = in.record.status >= 2;
        // Kind 30 with power 4 still gets btnReport, but these three entries stay hidden; a power
        // that sees them also needs status 2 or more.
        const bool sees = power == 6 || power == 2 || power > 8;
        for (const char *entry : {"mAthleteInfo", "mAthleteEntry", "mAthleteResult"})
            row.setVisible(entry, sees && registered);
    } else if (in.login.isSchoolCoach && kind == 23) {
        row.place("btnReport");
        for (const char *entry : {"mAthleteInfo_School", "mAthleteInfo_School_Approve",
                                  "mAthleteEntry", "mAthleteResult"})
            row.show(entry);
        row.hide("mAthleteInfo");
        row.hide("mAthleteLog");
    } else {
        row.hide("btnReport");
    }
}

} // namespace

ActionSpot wrappedActionSpot(int designedX, int width, int firstLineRight) {
    constexpr int slotWidth = actionX(1) - actionX(0);
    constexpr int buttonWidth = 88;
    const auto slotsIn = [](int right) {
        // The last slot needs room for the button, not for a full slot width. The floor of 1 also
        // keeps the divisions by perLine below from dividing by zero.
        return std::max(1, (right - actionX(0) - buttonWidth) / slotWidth + 1);
    };
    const int perLine = slotsIn(width);
    const int first = firstLineRight > 0 ? std::min(perLine, slotsIn(firstLineRight)) : perLine;
    const int slot = std::max(0, (designedX - actionX(0)) / slotWidth);
    const int line = slot < first ? 0 : 1 + (slot - first) / perLine;
    const int column = slot < first ? slot : (slot - first) % perLine;
    // The distance between designedX and the start of its slot is kept, so a button set off from
    // the grid stays set off by as much.
    return {actionX(column) + designedX - actionX(slot), 4 + kActionLineHeight * line, line};
}

// Finds the control or adds it hidden, so captioning or enabling a name not seen before does not
// make it visible.
ActionControl &ActionRow::of(const char *name) {
    const QString key = QString::fromLatin1(name);
    for (ActionControl &c : m_controls)
        if (c.name == key)
            return c;
    m_controls.push_back(ActionControl{key, false, {}, {}, {}});
    return m_controls.back();
}

// Each call uses up a slot, even for a name already placed, which then moves and leaves a gap.
// Hiding a control does not give its slot back.
void ActionRow::place(const char *name) {
    ActionControl &c = of(name);
    c.x = actionX(m_slot++);
    c.visible = true;
}

void ActionRow::show(const char *name) {
    of(name).visible = true;
}

void ActionRow::hide(const char *name) {
    of(name).visible = false;
}

void ActionRow::setVisible(const char *name, bool visible) {
    of(name).visible = visible;
}

void ActionRow::caption(const char *name, const QString &text) {
    of(name).caption = text;
}

void ActionRow::enable(const char *name, bool enabled) {
    of(name).enabled = enabled;
}

const ActionControl *ActionRow::find(const QString &name) const {
    for (const ActionControl &c : m_controls)
        if (c.name == name)
            return &c;
    return nullptr;
}

// A name that no rule has touched counts as hidden.
bool ActionRow::isVisible(const char *name) const {
    const ActionControl *c = find(QString::fromLatin1(name));
    return c && c->visible;
}

// Controls that were only shown have no x and are left out, as are placed ones hidden later.
QStringList ActionRow::placedOrder() const {
    std::vector<const ActionControl *> placed;
    for (const ActionControl &c : m_controls)
        if (c.x && c.visible)
            placed.push_back(&c);
    std::sort(placed.begin(), placed.end(),
              [](const ActionControl *a, const ActionControl *b) { return *a->x < *b->x; });
    QStringList names;
    for (const ActionControl *c : placed)
        names << c->name;
    return names;
}

void mainActionRules(const ActionInputs &in, ActionRow &row, ActionModes &modes) {
    const int code = in.page.pageCode;
    // This page has its own short row; modifyMode is not set for it.
    if (code == 35) {
        row.place("btnTeamManage");
        if (on(in.flags.enableModify))
            row.place("btnModify_Athlete");
        return;
    }
    if (code == 8 || code == 25)
        return;
    photoCapture(in, row, modes);
    fingerCapture(in, row, modes);
    // The first slot of an ordinary page goes to btnModify_Athlete when a case applies, since the
    // photo and finger rules place nothing.
    modes.modifyMode = modifyCase(in);
    if (modes.modifyMode > 0)
        row.place("btnModify_Athlete");
    else
        row.hide("btnModify_Athlete");
    if (on(in.flags.enableDeclare))
        row.place("btnDeclare");
    if (on(in.flags.enableDeclareUndo))
        row.place("btnDeclareCancel");
    approveButtons(in, row);
    row.setVisible("myIDCardFrame", in.record.athleteType <= 19);
    linkedData(in, row, modes);
    registrationRequest(in, row);
    schoolRequest(in, row);
}

void lateActionRules(const ActionInputs &in, ActionRow &row) {
    const Login &l = in.login;
    if (in.page.pageCode != 8) {
        reportButton(in, row);
        if (in.page.systemKind == 2 && oneOf(in.page.userKind, {30, 22, 20}))
            row.place("btnQueryTotal");
        if (in.page.systemKind == 2 && oneOf(in.record.schoolStatus, {8, 9, 10}) &&
            in.page.userKind == 30 && (oneOf(l.userPower, {2, 6}) || l.userPower > 8))
            row.place("btnReturnSchool");
    }
    // Decided outside the page test above, so it holds for pageCode 8 too.
    const bool declares = l.userFlag == 20 || (l.userFlag == 22 && l.userPower >= 9);
    row.setVisible("btnDeclareNoIDCard", (in.page.systemKind == 0 || in.page.systemKind == 8) &&
                                             in.flags.hasIDCard == 0 && declares);
}

// A second chance for btnModify_Athlete. The visibility test keeps a button already placed from
// moving to a later slot; modifyMode is not changed here.
void lateModifyRules(const ActionInputs &in, int schoolApproveType, ActionRow &row) {
    if (oneOf(in.page.pageCode, {1, 2, 8, 35}) || row.isVisible("btnModify_Athlete"))
        return;
    const QString power = in.login.userPowerText;
    if (in.record.athleteType == 12 && in.record.requestID > 0 && schoolApproveType == 0 &&
        in.page.userKind == 30 && (power == QLatin1String("4") || power == QLatin1String("5"))) {
        row.place("btnModify_Athlete");
        return;
    }
    // Relies on approveButtons having already set btnApproveOK in this row.
    if (row.isVisible("btnApproveOK") && in.record.enrollType == 0 && in.login.userFlag == 22)
        row.place("btnModify_Athlete");
}

} // namespace athleteform
