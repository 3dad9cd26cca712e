/*
 * Works out, without touching a widget, how the detail panel looks for a page, athlete type and
 * login. detailArrangement sets the column widths and organisation captions first, then picks one
 * variant and lets it place, caption, show and hide controls. Both steps append to one change list
 * through Changes, and nothing in it is removed or merged on the way. Order therefore carries
 * meaning: foldedChange lets the last value of a property win, so a variant overrides the columns
 * step and a later hide overrides an earlier show.
 */
#include "AthleteDetailLayout.h"

#include <initializer_list>

namespace athleteform {

namespace {

// A set of controls that move, show and hide together under one key. Groups may share controls:
// "parents" spans the same four fields as parentName, parentTele, parentUnit and familyAddress, so
// that one key hides them all.
struct Group {
    const char *key;
    // Must equal the designed y of the group's first row. In "nationReg" the row is 290 and
    // lbNationFlag is designed at 292, so on row 212 the link lands at 214.
    int rowY; // the designed row; each control keeps its offset from it
    std::initializer_list<const char *> controls;
};

// "nationReg" and "nationNumber" cover the same label and edit, but only the first brings
// lbNationFlag along. "boarding" spans three designed rows, 550, 576 and 602, which keep their
// spacing when the group moves.
const Group kGroups[] = {
    {"schoolReg", 134, {"lbSchoolReg", "edtSchoolReg"}},
    {"trainingSchool", 160, {"lbSchool", "edtSchool_Athlete"}},
    {"schoolTime", 186, {"lbSchoolTime", "edtSchool_Time"}},
    {"trainingTime", 186, {"lbTrainingTime", "edtTrainingTime"}},
    {"coach", 212, {"lbSchoolCoach", "edtCoach_Athlete"}},
    {"coachPanel", 212, {"plAthlete_Coach"}},
    {"coachPanel2", 212, {"plAthlete_Coach2"}},
    {"schoolNum", 238, {"lbSchoolNum", "edtSchoolNum_Athlete"}},
    {"grade", 264, {"lbGrade_Athlete", "cmbGrade_Athlete"}},
    {"class", 264, {"lbClassID", "cmbClassID"}},
    {"nationReg", 290, {"lbNationEnrollNo", "edtNationEnrollNo", "lbNationFlag"}},
    {"nationNumber", 290, {"lbNationEnrollNo", "edtNationEnrollNo"}},
    {"nationPeriod", 316, {"lbNationTime", "edtNationTime", "lbNationTime2", "edtNationTime2"}},
    {"police", 342, {"lbPolice", "edtPolice_Athlete"}},
    {"household", 368, {"lbHousehold", "edtHousehold_Athlete"}},
    {"nativePlace", 368, {"lbNativePlace_Athlete", "edtNativePlace_Athlete"}},
    {"nationality", 628, {"lbNationality", "cmbNationality"}},
    {"parentName", 394, {"lbParantName", "edtParantName_Athlete"}},
    {"parentTele", 394, {"lbParantTele", "edtParantTele_Athlete"}},
    {"parentUnit", 420, {"lbParantUnit", "edtParantUnit_Athlete"}},
    {"familyAddress", 446, {"lbFamilyAddress", "edtParantAddress_Athlete"}},
    {"unitDeclare", 472, {"lbUnitDeclare", "cmbUnitDeclare", "edtUnitDeclare"}},
    {"spare", 472, {"lbRemark", "edtAddon"}},
    {"sendingUnit", 498, {"lbCounty", "cmbCounty"}},
    {"ownStatus", 498, {"lbQuality", "cmbQuality"}},
    {"trainingPeriod",
     524,
     {"lbTrainingStart", "edtTrainingStart", "lbTrainingEnd", "edtTrainingEnd"}},
    {"boarding",
     550,
     {"lbBoardFeelType", "cmbBoardFeelType", "lbBoardStandard", "cmbBoardStandard",
      "lbDormBuildingNo", "cmbDormBuildingNo", "lbDormRoomNo", "edtDormRoomNo", "lbCultureResult",
      "edtCultureResult", "lbBedNo", "edtBedNo"}},
    {"kindMark", 628, {"lbcmbAthleteFlag_Athlete", "cmbAthleteFlag_Athlete"}},
    {"gender", 654, {"lbGender", "edtGender_Athlete"}},
    {"birthYear", 654, {"lbBirthYear", "edtBirthYear"}},
    {"statusRemark", 680, {"lbAthleteRemark", "edtAthleteRemark"}},
    {"parents",
     394,
     {"lbParantName", "edtParantName_Athlete", "lbParantTele", "edtParantTele_Athlete",
      "lbParantUnit", "edtParantUnit_Athlete", "lbFamilyAddress", "edtParantAddress_Athlete"}},
    {"address", 108, {"lbAddress_Athlete", "edtAddress_Athlete"}},
};

// Keys are compared by content and the first match is returned. The reference leads into the
// constant table, so it can be held freely.
const Group &group(const char *key) {
    for (const Group &g : kGroups)
        if (qstrcmp(g.key, key) == 0)
            return g;
    Q_ASSERT_X(false, "group", key);
    // Reached with an unknown key where assertions are compiled out. The caller then works on
    // schoolReg, so a mistyped key shows up as that field moving or vanishing.
    return kGroups[0];
}

// One line of a variant's row table, with the same meaning as the arguments of Changes::row. A
// value of -1 leaves that property unset, so the control keeps the x or width it has.
struct Spot {
    const char *group;
    int y;
    int labelX = -1, inputX = -1, width = -1;
};

// Goes by the name's prefix, not by ControlKind. lbNationFlag therefore counts as a label although
// it is designed as a button, and a group's input x and width pass it by.
bool isLabel(const char *name) {
    return qstrncmp(name, "lb", 2) == 0;
}

// Builds the change list of one arrangement in the order the rules give it.
class Changes {
public:
    // Keeps a reference to the caller's vector, which must outlive this object.
    explicit Changes(std::vector<ControlChange> &out) : m_out(out) {}

    // Appends a fresh change even if the control already has one; foldedChange merges them later.
    // The reference is good only until the next call, since push_back may move the elements, so
    // fill it in before adding another change.
    ControlChange &of(const QString &name) {
        m_out.push_back(ControlChange{name, {}, {}, {}, {}, {}, {}});
        return m_out.back();
    }
    void caption(const char *name, const char *text) {
        of(QString::fromLatin1(name)).caption = QString::fromUtf8(text);
    }
    void prompt(const char *name, const char *text) {
        of(QString::fromLatin1(name)).prompt = QString::fromUtf8(text);
    }
    void show(const char *name, bool on = true) { of(QString::fromLatin1(name)).visible = on; }
    // Hides without moving. It must come after the rows that show the same controls, because row
    // and place both set visible to true.
    void hide(std::initializer_list<const char *> keys) {
        for (const char *key : keys)
            for (const char *name : group(key).controls)
                show(name, false);
    }
    void hideControls(std::initializer_list<const char *> names) {
        for (const char *name : names)
            show(name, false);
    }
    // Shows a field's group on row y; x of the label and the input and the input's width when
    // given.
    void row(const char *key, int y, int labelX = -1, int inputX = -1, int width = -1) {
        // Each control of the group gets its own change. An x given here goes to all labels or all
        // inputs of the group, so pass one only for groups with a single label and input, such as
        // "spare" with 226 and 282.
        const Group &g = group(key);
        bool inputSeen = false;
        for (const char *name : g.controls) {
            const DesignedControl *d = designedControl(QString::fromLatin1(name));
            ControlChange &c = of(QString::fromLatin1(name));
            // The registration-mark link moves with its row; the shown athlete decides whether
            // it shows.
            if (qstrcmp(name, "lbNationFlag") != 0)
                c.visible = true;
            // The new y is the target row plus the designed offset. For "boarding" on row 550,
            // edtBedNo gives 550 + (602 - 550) = 602. Every control in a group needs a designed
            // entry for this.
            c.y = y + (d->y - g.rowY);
            if (isLabel(name) && labelX >= 0)
                c.x = labelX;
            if (!isLabel(name) && inputX >= 0)
                c.x = inputX;
            // Only the first input takes the width; any further input in the group keeps its own.
            if (!isLabel(name) && !inputSeen && width >= 0)
                c.width = width;
            inputSeen = inputSeen || !isLabel(name);
        }
    }
    template <size_t N> void rows(const Spot (&spots)[N]) {
        for (const Spot &s : spots)
            row(s.group, s.y, s.labelX, s.inputX, s.width);
    }
    // For a single control outside the groups. y is the control's own top, with no designed offset
    // added, and the control is shown, so a variant that wants it hidden must say so afterwards.
    void place(const char *name, int y, int x = -1) {
        ControlChange &c = of(QString::fromLatin1(name));
        c.visible = true;
        c.y = y;
        if (x >= 0)
            c.x = x;
    }
    // The history list's place and title; whether it shows is decided with the athlete.
    void history(int y, const char *title, bool periodPanel) {
        // Sets y without visible, so the hidden state that detailArrangement gave the list before
        // the variant ran stays in force.
        of(QStringLiteral("plCoachHistory")).y = y;
        caption("lbList_Title", title);
        show("plCoachTime", periodPanel);
    }

private:
    std::vector<ControlChange> &m_out;
};

constexpr char kCoachHistory[] = "运动员历任教练信息";

// Each variant's rows: the field, its row, and where given the x of label and input and the
// input's width.
const Spot kRegistrationRows[] = {
    {"trainingSchool", 134},     {"schoolTime", 160},      {"trainingTime", 160},
    {"coach", 186, -1, -1, 173}, {"schoolNum", 212},       {"grade", 238},
    {"nationReg", 264},          {"nationPeriod", 290},    {"police", 316},
    {"household", 342},          {"nativePlace", 342},     {"parentName", 368},
    {"parentTele", 368},         {"parentUnit", 394},      {"familyAddress", 420},
    {"unitDeclare", 446},        {"spare", 446, 226, 282}, {"gender", 476},
    {"birthYear", 476},
};

// Row 134 is left free for schoolReg, which variantSchool shows at its designed place. kindMark
// moves from 628 to 472, the row of the hidden unitDeclare. Gender and birthYear are missing
// because schoolTail places them, at a y that depends on the login.
const Spot kSchoolRows[] = {
    {"trainingSchool", 160},     {"schoolTime", 186},     {"trainingTime", 186},
    {"coach", 212, -1, -1, 173}, {"schoolNum", 238},      {"grade", 264},
    {"nationReg", 290},          {"nationPeriod", 316},   {"police", 342},
    {"household", 368},          {"nativePlace", 368},    {"parentName", 394},
    {"parentTele", 394},         {"parentUnit", 420},     {"familyAddress", 446},
    {"spare", 472, 226, 282},    {"kindMark", 472},       {"sendingUnit", 498},
    {"ownStatus", 498},          {"trainingPeriod", 524},
};

// Starts at 108, the address row, which arrangeColumns hides for SystemKind 3.
const Spot kGameRows[] = {
    {"trainingSchool", 108}, {"coach", 134, -1, -1, 173}, {"schoolNum", 160}, {"nationNumber", 190},
    {"gender", 220},         {"birthYear", 220},
};

// The coach edit is 110 wide here because trainingTime shares its row: at 173 it would reach x 281
// and cover that label, which starts at 208.
const Spot kGunsRows[] = {
    {"trainingSchool", 108}, {"coach", 134, -1, -1, 110},
    {"trainingTime", 134},   {"statusRemark", 160},
    {"gender", 190},         {"birthYear", 190},
};

// Native place and nationality share row 108, so both get explicit x values. trainingTime is not
// listed; the team branch of arrangeColumns puts it on row 134, beside schoolTime.
const Spot kTeamRows[] = {
    {"nativePlace", 108, 216, 282},
    {"nationality", 108, 37, 108},
    {"schoolTime", 134},
    {"coach", 160, -1, -1, 173},
    {"grade", 186},
    {"nationReg", 212},
    {"nationPeriod", 238},
    {"trainingPeriod", 264},
    {"sendingUnit", 290},
    {"spare", 290, 226, 282},
    {"ownStatus", 316},
    {"kindMark", 316},
    {"statusRemark", 342},
    {"gender", 368},
    {"birthYear", 368},
};

// Rows come first and the hides last. chkProfessional shows why: place makes it visible at 280,
// 394, then hideControls turns it off, so it ends up positioned and captioned but hidden.
void variantTeam(Changes &c) {
    c.rows(kTeamRows);
    // Lines the second coach panel up with the coach row at 160. Two separate changes are added,
    // one for x and one for y, and folding joins them.
    c.of(QStringLiteral("plAthlete_Coach2")).x = 290;
    c.of(QStringLiteral("plAthlete_Coach2")).y = 160;
    c.caption("lbGrade_Athlete", "文化程度");
    c.show("lbNationFlag", false);
    c.caption("lbCounty", "招收地区");
    c.caption("lbBirthYear", "出生年份");
    c.prompt("edtBirthYear", "无出生年月");
    c.place("lbStatus_Athlete", 394);
    c.place("chkProfessional", 394, 280);
    c.caption("chkProfessional", "是否国家队");
    c.history(424, kCoachHistory, true);
    c.hideControls({"btnReadResultByID", "chkAtSchool", "chkNonLocal", "chkProfessional",
                    "lbStatus_Finger", "lbEnrollID"});
    c.hide({"schoolReg", "trainingSchool", "schoolNum", "police", "household", "parents", "class",
            "unitDeclare", "boarding"});
}

void variantGuns(Changes &c, const Login &login) {
    c.rows(kGunsRows);
    c.caption("lbBirthYear", "出生年份");
    c.prompt("edtBirthYear", "无出生年月");
    c.place("chkProfessional", 220, 280);
    c.caption("chkProfessional", "是否专业运动员");
    int next = 250;
    // With userFlag 20 the gun panel takes 250 to 286 and the history list follows at 286. For
    // other logins the panel is left untouched and the list starts at 250.
    if (login.userFlag == 20) {
        c.place("plAthlete_Guns", 250);
        next = 250 + designedControl(QStringLiteral("plAthlete_Guns"))->height;
    }
    c.history(next, "运动员持枪信息", false);
    c.hide({"schoolReg", "grade", "schoolNum", "police", "household", "parents", "nativePlace",
            "schoolTime", "nationReg", "nationPeriod", "class", "unitDeclare", "spare",
            "sendingUnit", "ownStatus", "boarding", "kindMark", "trainingPeriod"});
    c.hideControls({"chkAtSchool", "chkNonLocal", "lbEnrollID"});
    for (const char *status : {"lbStatus_Finger", "lbStatus_Athlete"}) {
        c.of(QString::fromLatin1(status)).y = 250;
        c.show(status, false);
    }
    // Set although the grade group is hidden. A property without a change stays as it is, so a
    // caption such as variantTeam's 文化程度 would otherwise remain on the label.
    c.caption("lbGrade_Athlete", "学籍年级");
}

void variantGame(Changes &c) {
    c.rows(kGameRows);
    c.caption("lbNationEnrollNo", "注册号:");
    c.caption("lbBirthYear", "出生年份");
    c.prompt("edtBirthYear", "无出生年月");
    c.place("lbStatus_Finger", 250);
    c.place("lbStatus_Athlete", 280);
    // Must follow the place call above, which made the label visible.
    c.show("lbStatus_Athlete", false);
    c.history(310, kCoachHistory, false);
    c.hide({"schoolReg", "grade", "police", "household", "parents", "nativePlace", "schoolTime",
            "trainingTime", "nationPeriod", "class", "unitDeclare", "spare", "sendingUnit",
            "ownStatus", "boarding", "kindMark", "trainingPeriod"});
    c.hideControls({"chkAtSchool", "chkNonLocal", "chkProfessional", "lbEnrollID"});
    c.caption("lbGrade_Athlete", "学籍年级");
}

// The sports-school rows below the training period, by school administration and organisation.
void schoolTail(Changes &c, const Login &login) {
    // The two conditions are independent, which gives four layouts. With both true, boarding fills
    // 550 to 602, the remark is at 628, gender at 654, the status labels at 684 and 714 and the
    // history at 744. With both false, gender is at 550, the check boxes at 580, the status labels
    // at 610 and 640, lbEnrollID at 670 and the history at 700.
    const bool admin = login.schoolAdminMode > 0;
    const bool schoolOrg = login.orgFuncType == 0;
    if (admin)
        c.row("boarding", 550);
    else
        c.hide({"boarding"});
    // Boarding's last row is 602, so the next free one is 602 + 26 = 628.
    int y = admin ? 628 : 550; // the status remark's row, else gender's
    if (schoolOrg) {
        c.row("statusRemark", y);
        y += 26;
    } else {
        c.hide({"statusRemark"});
    }
    c.row("gender", y);
    c.row("birthYear", y);
    y += 30;
    if (schoolOrg) {
        c.hideControls({"chkNonLocal", "chkProfessional", "lbEnrollID"});
    } else {
        c.place("chkNonLocal", y, 108);
        c.place("chkProfessional", y, 280);
        y += 30;
    }
    c.place("lbStatus_Finger", y);
    c.place("lbStatus_Athlete", y + 30);
    y += 60;
    if (!schoolOrg) {
        c.place("lbEnrollID", y);
        y += 30;
    }
    c.history(y, kCoachHistory, true);
}

void variantSchool(Changes &c, const Login &login) {
    c.rows(kSchoolRows);
    c.caption("lbBirthYear", "出生年份");
    c.prompt("edtBirthYear", "无出生年月");
    c.caption("lbGrade_Athlete", "学籍年级");
    c.caption("lbCounty", "选送单位");
    // At 110 the combo ends at x 218, just short of lbClassID at 221 on the same row.
    // variantRegistration hides the class and can use 173.
    c.of(QStringLiteral("cmbGrade_Athlete")).width = 110;
    // Shown without a move, as the designed row 134 is already the right one; the class controls
    // below likewise stay on 264.
    for (const char *name : group("schoolReg").controls)
        c.show(name);
    c.of(QStringLiteral("plAthlete_Coach")).x = 290;
    c.of(QStringLiteral("plAthlete_Coach")).y = 212;
    for (const char *name : group("class").controls)
        c.show(name);
    c.hide({"unitDeclare"});
    c.hideControls({"chkAtSchool"});
    c.caption("chkProfessional", "是否优秀队");
    // Runs last and continues below the training period at 524, the lowest row of kSchoolRows.
    schoolTail(c, login);
}

void variantRegistration(Changes &c, const Login &login) {
    c.rows(kRegistrationRows);
    c.caption("lbBirthYear", "参赛年龄");
    c.prompt("edtBirthYear", "无参赛年龄");
    c.of(QStringLiteral("cmbGrade_Athlete")).width = 173;
    c.of(QStringLiteral("plAthlete_Coach")).x = 290;
    c.of(QStringLiteral("plAthlete_Coach")).y = 186;
    // The unitDeclare row has just shown both the combo and the edit in the same spot, so exactly
    // one must be hidden: userFlag 20 keeps the combo, any other value keeps the edit.
    const bool picks = login.userFlag == 20; // a registration unit picks the second-level unit
    c.show(picks ? "edtUnitDeclare" : "cmbUnitDeclare", false);
    c.place("chkNonLocal", 506, 108);
    c.place("chkProfessional", 506, 280);
    c.place("lbStatus_Finger", 536);
    c.place("lbStatus_Athlete", 566);
    c.place("lbEnrollID", 596);
    c.history(626, kCoachHistory, true);
    c.hide({"schoolReg", "class", "sendingUnit", "ownStatus", "boarding", "statusRemark",
            "kindMark", "trainingPeriod"});
    c.hideControls({"chkAtSchool"});
}

// The tests run from strongest to weakest and the first match decides. An athleteType of 22 on a
// page with SystemKind 2 gives Game, not School, and orgFuncType 6 gives Team whatever the other
// values are.
DetailVariant variantOf(const TAthletePageState &page, int athleteType, const Login &login) {
    if (login.orgFuncType == 6 || page.SystemKind == 6)
        return DetailVariant::Team;
    if (page.SystemKind == 5)
        return DetailVariant::Guns;
    if (athleteType == 22 || athleteType == 25 || page.SystemKind == 3)
        return DetailVariant::Game;
    if (athleteType == 12 || page.SystemKind == 2)
        return DetailVariant::School;
    return DetailVariant::Registration;
}

// The captions of the school rows outside the training teams.
void schoolCaptions(Changes &c, const TAthletePageState &page, const Login &login) {
    // Sending captions need all three parts. SystemKind 2 on PageCode 5 with userFlag 23 qualifies
    // even with an empty SchoolID; on PageCode 1 the same login gets the training captions.
    const bool sending = page.PageCode != 1 && page.PageCode != 2 &&
                         (page.SystemKind == 2 || page.SystemKind == 6) &&
                         (login.userFlag == 23 || login.userFlag == 30 || !page.SchoolID.isEmpty());
    c.caption("lbSchool", sending ? "选送学校" : "训练/就读学校");
    c.caption("lbSchoolCoach", sending ? "选送教练" : "带训教练");
    c.caption("lbSchoolTime", "入校时间");
}

// Part one of the arrangement: columns and the captions that depend on the organisation.
void arrangeColumns(DetailArrangement &a, Changes &c, const TAthletePageState &page,
                    const Login &login) {
    const bool team = login.orgFuncType == 6 || page.SystemKind == 6;
    // The branches are exclusive and their order counts: pages 41 and 31 return before the
    // organisation is looked at. They add no changes of their own, but a variant is still applied
    // afterwards. Optional fields a branch does not set stay empty.
    if (page.PageCode == 41) {
        a.info1Visible = true;
        a.leftCoachVisible = false;
        a.imageAlign = ImageAlign::Right;
        a.image1Width = 270;
        a.leftWidth = 330;
        a.arrange = true;
        return;
    }
    if (page.PageCode == 31) {
        a.info1Visible = true;
        a.leftCoachVisible = true;
        a.leftVisible = false;
        a.leftCoachWidth = 360;
        a.leftCoachText = QStringLiteral("点击赛事名称查询该赛事成绩明细");
        a.leftBottomVisible = false;
        a.gameResultTreeMenu = true;
        return;
    }
    if (login.orgFuncType == 10 || page.SystemKind == 5) {
        a.info1Visible = true;
        a.leftCoachVisible = false;
        a.imageAlign = ImageAlign::Right;
        a.image1Width = 340;
        a.leftWidth = 270;
        a.arrange = true;
        c.caption("lbSchool", "训练地点");
        c.caption("lbSchoolCoach", "带训教练");
        c.caption("lbTrainingTime", "从训时间");
        c.row("trainingTime", 134);
        c.hide({"nationality", "address"});
        return;
    }
    if (team) {
        a.leftVisible = true;
        c.caption("lbQuality", "集训状态");
        c.caption("lbSchoolTime", "入队时间");
        c.caption("lbSchool", "训练/就读学校");
        c.caption("lbSchoolCoach", "带训教练");
        c.caption("lbNationEnrollNo", "全国注册单位");
        c.prompt("edtNationEnrollNo", "已注册无单位填√标记");
        a.info1Visible = true;
        a.leftBottomVisible = true;
        a.image1Width = 270;
        a.arrange = true;
        // Page 35 is tested first, so it keeps its narrow coach column for any login. Otherwise
        // userFlag 23 with userPower 0, or PageAccess 3 with userPower below 6, loses the coach
        // column and gets a left width of 540.
        if (page.PageCode == 35) {
            a.imageAlign = ImageAlign::Right;
            a.leftCoachVisible = true;
            a.leftCoachWidth = 160;
            a.leftWidth = 300;
        } else if ((login.userFlag == 23 && login.userPower == 0) ||
                   (page.PageAccess == 3 && login.userPower < 6)) {
            a.imageAlign = ImageAlign::Right;
            a.leftCoachVisible = false;
            a.leftWidth = 540;
        } else {
            a.imageAlign = ImageAlign::Fill;
            a.leftCoachVisible = true;
            a.leftCoachText = QStringLiteral(" 双击教练员姓名查询该教练员带训的运动员名单");
            a.leftCoachWidth = 200;
            a.leftWidth = 360;
        }
        c.hide({"address"});
        c.caption("lbTrainingTime", "集训时间");
        c.row("trainingTime", 134);
        return;
    }
    a.leftVisible = true;
    a.leftCoachVisible = false;
    a.info1Visible = true;
    a.imageAlign = ImageAlign::Right;
    a.image1Width = 340;
    a.leftWidth = 270;
    a.arrange = true;
    c.caption("lbQuality", "自定义状态");
    const bool address = !(page.SystemKind == 3 || page.SystemKind == 5);
    for (const char *name : group("address").controls)
        c.show(name, address);
    c.caption("lbNationEnrollNo", "全国注册号");
    c.prompt("edtNationEnrollNo", "已注册无注册号填√标记");
    schoolCaptions(c, page, login);
    c.caption("lbTrainingTime", "从训时间");
    // Only a starting point: variantRegistration moves the field to 160 and variantGame hides it.
    c.row("trainingTime", 186);
    c.hide({"nationality"});
}

} // namespace

DetailArrangement detailArrangement(const TAthletePageState &page, int athleteType,
                                    const Login &login) {
    DetailArrangement a;
    // Writes straight into a.changes, so the list is complete when a is returned.
    Changes c(a.changes);
    arrangeColumns(a, c, page, login);
    const bool team = login.orgFuncType == 6 || page.SystemKind == 6;
    a.image1Visible = !team;
    a.recordButtonsVisible = page.PageAccess == 3;
    // Has to be added before the variant runs, so that a variant could still override it; the
    // shown ones only move and title the list.
    c.show("plCoachHistory", false);
    a.variant = variantOf(page, athleteType, login);
    switch (a.variant) {
    case DetailVariant::Team:
        variantTeam(c);
        break;
    case DetailVariant::Guns:
        variantGuns(c, login);
        break;
    case DetailVariant::Game:
        variantGame(c);
        break;
    case DetailVariant::School:
        variantSchool(c, login);
        break;
    case DetailVariant::Registration:
        variantRegistration(c, login);
        break;
    }
    return a;
}

// Reduces the list to one change for one control. A name that does not occur gives a change with
// nothing set, which leaves the control as it is.
ControlChange foldedChange(const std::vector<ControlChange> &changes, const QString &name) {
    ControlChange out{name, {}, {}, {}, {}, {}, {}};
    for (const ControlChange &c : changes) {
        if (c.name != name)
            continue;
        if (c.x)
            out.x = c.x;
        if (c.y)
            out.y = c.y;
        if (c.width)
            out.width = c.width;
        // Tests whether a value is present, not whether it is true, so a hide is carried over too.
        // For chkProfessional in the Team variant the result is x 280, y 394, the caption 是否国家队
        // and visible false.
        if (c.visible)
            out.visible = c.visible;
        if (c.caption)
            out.caption = c.caption;
        if (c.prompt)
            out.prompt = c.prompt;
    }
    return out;
}

} // namespace athleteform
