// The detail panel as designed: every control at its place with its caption, before a variant
// moves it.
#include "AthleteDetailLayout.h"

namespace athleteform {

namespace {

using K = ControlKind;

// Placeholder of the three edits that take a place: edtAddress_Athlete, edtPolice_Athlete and
// edtParantAddress_Athlete. The table stores the bare pointer, not a copy, so a prompt must live
// as long as the table; string literals do.
const char *const kPlacePrompt = "需包含省市县区街道乡镇等字样";
// Goes with the boxes of this panel that athleteDateBoxes lists as Month: edtSchool_Time,
// edtTrainingTime, edtNationTime and edtNationTime2. Nothing in the code ties the two tables
// together, so a box that changes kind there needs its prompt changed here as well.
const char *const kMonthPrompt = "格式:yyyy-mm";
// The same pairing for this panel's Day boxes, edtTrainingStart and edtTrainingEnd, which expect
// the day as well as the month.
const char *const kDayPrompt = "格式:yyyy-mm-dd";

// The designed places; labels are 26 high with their text right-aligned, inputs 24 high.
const std::vector<DesignedControl> kDesigned = {
    {"lbUnit_Athlete", K::Label, 32, 2, 65, 26, "注册单位"},
    {"cmbUnit_Athlete", K::ComboEdit, 108, 3, 189, 24, ""},
    {"btnSave_Athlete", K::Button, 312, 6, 81, 34, "保存资料"},
    {"lbSport_Athlete", K::Label, 32, 30, 65, 26, "从训项目"},
    {"cmbSport_Athlete", K::ComboEdit, 108, 30, 189, 24, ""},
    {"chkAtSchool", K::Check, 297, 47, 129, 22, "学籍在选送学校"},
    {"lbName_Athlete", K::Label, 32, 56, 65, 26, "姓    名"},
    {"edtName_Athlete", K::Edit, 108, 56, 190, 24, ""},
    {"btnDeleteAthlete", K::Button, 312, 68, 81, 34, "删除资料"},
    {"lbIDCard_Athlete", K::Label, 32, 82, 65, 26, "身份证号"},
    {"edtIDCard_Athlete", K::Edit, 108, 82, 190, 24, "", "18位数字，最后1位可为X"},
    {"lbAddress_Athlete", K::Label, 37, 108, 60, 26, "出生地点"},
    {"edtAddress_Athlete", K::Edit, 108, 108, 284, 24, "", kPlacePrompt},
    {"lbSchoolReg", K::Label, 8, 134, 89, 26, "学籍所在学校"},
    {"edtSchoolReg", K::Edit, 108, 134, 284, 24, ""},
    {"lbSchool", K::Label, 8, 160, 89, 26, "从训体校/学校"},
    {"edtSchool_Athlete", K::Edit, 108, 160, 284, 24, ""},
    {"lbSchoolTime", K::Label, 32, 186, 65, 26, "入校时间"},
    {"edtSchool_Time", K::Edit, 108, 186, 110, 24, "", kMonthPrompt},
    {"lbTrainingTime", K::Label, 208, 186, 69, 26, "从训时间"},
    {"edtTrainingTime", K::Edit, 282, 186, 110, 24, "", kMonthPrompt},
    {"lbSchoolCoach", K::Label, 32, 212, 65, 26, "带训教练"},
    {"edtCoach_Athlete", K::Edit, 108, 212, 173, 24, ""},
    {"plAthlete_Coach", K::Panel, 290, 212, 100, 46, ""},
    {"plAthlete_Coach2", K::Panel, 398, 212, 100, 74, ""},
    {"lbSchoolNum", K::Label, 32, 238, 65, 26, "学籍档案号"},
    {"edtSchoolNum_Athlete", K::Edit, 108, 238, 173, 24, ""},
    {"lbGrade_Athlete", K::Label, 32, 264, 65, 26, "学籍年级"},
    {"cmbGrade_Athlete", K::ComboEdit, 108, 264, 110, 24, ""},
    {"lbClassID", K::Label, 221, 264, 57, 26, "所属班级"},
    {"cmbClassID", K::ComboEdit, 282, 264, 110, 24, ""},
    {"lbNationEnrollNo", K::Label, 8, 290, 89, 26, "全国注册号"},
    // Wide enough for its longest prompt, "已注册无注册号填√标记"; the mark link moves over.
    {"edtNationEnrollNo", K::Edit, 108, 290, 140, 24, "", "已注册无注册号填√"},
    {"lbNationFlag", K::Button, 254, 292, 169, 22, "无注册号的点击此处标记注册"},
    {"lbNationTime", K::Label, 2, 316, 97, 26, "全国注册协议时间"},
    {"edtNationTime", K::Edit, 108, 316, 110, 24, "", kMonthPrompt},
    {"lbNationTime2", K::Label, 212, 316, 65, 26, "截止时间"},
    {"edtNationTime2", K::Edit, 282, 316, 110, 24, "", kMonthPrompt},
    {"lbPolice", K::Label, 32, 342, 65, 26, "户口派出所"},
    {"edtPolice_Athlete", K::Edit, 108, 342, 284, 24, "", kPlacePrompt},
    {"lbHousehold", K::Label, 8, 368, 89, 26, "户口本号"},
    {"edtHousehold_Athlete", K::Edit, 108, 368, 110, 24, ""},
    {"lbNativePlace_Athlete", K::Label, 216, 368, 60, 26, "籍贯"},
    {"edtNativePlace_Athlete", K::Edit, 282, 368, 110, 24, ""},
    {"lbParantName", K::Label, 32, 394, 65, 26, "家长姓名"},
    {"edtParantName_Athlete", K::Edit, 108, 394, 110, 24, ""},
    {"lbParantTele", K::Label, 212, 394, 65, 26, "家长电话"},
    {"edtParantTele_Athlete", K::Edit, 282, 394, 110, 24, ""},
    {"lbParantUnit", K::Label, 32, 420, 65, 26, "家长单位"},
    {"edtParantUnit_Athlete", K::Edit, 108, 420, 284, 24, ""},
    {"lbFamilyAddress", K::Label, 32, 446, 65, 26, "家庭住址"},
    {"edtParantAddress_Athlete", K::Edit, 108, 446, 284, 24, "", kPlacePrompt},
    {"lbUnitDeclare", K::Label, 24, 472, 73, 26, "所属二级单位"},
    {"cmbUnitDeclare", K::Combo, 108, 472, 114, 24, ""},
    {"edtUnitDeclare", K::Edit, 108, 472, 110, 24, ""},
    {"lbRemark", K::Label, 226, 472, 51, 26, "备用信息"},
    {"edtAddon", K::Edit, 282, 472, 110, 24, "", "不超过20字符", 20},
    {"lbCounty", K::Label, 40, 498, 57, 26, "选送单位"},
    {"cmbCounty", K::ComboEdit, 108, 498, 110, 24, ""},
    {"lbQuality", K::Label, 214, 498, 66, 26, "自定义状态"},
    {"cmbQuality", K::ComboEdit, 282, 498, 110, 24, ""},
    {"lbTrainingStart", K::Label, 24, 524, 73, 26, "集训开始时间"},
    {"edtTrainingStart", K::Edit, 108, 524, 110, 24, "", kDayPrompt},
    {"lbTrainingEnd", K::Label, 222, 524, 57, 26, "集训截止"},
    {"edtTrainingEnd", K::Edit, 282, 524, 110, 24, "", kDayPrompt},
    {"lbBoardFeelType", K::Label, 32, 550, 65, 26, "伙食费类别"},
    {"cmbBoardFeelType", K::ComboEdit, 108, 550, 110, 24, ""},
    {"lbBoardStandard", K::Label, 211, 550, 65, 26, "伙食标准"},
    {"cmbBoardStandard", K::ComboEdit, 282, 550, 110, 24, ""},
    {"lbDormBuildingNo", K::Label, 32, 576, 65, 26, "宿舍栋次"},
    {"cmbDormBuildingNo", K::ComboEdit, 108, 576, 110, 24, ""},
    {"lbDormRoomNo", K::Label, 211, 576, 65, 26, "宿舍房号"},
    {"edtDormRoomNo", K::Edit, 282, 576, 110, 24, "", "数字房间号"},
    {"lbCultureResult", K::Label, 9, 602, 89, 26, "入学文化成绩"},
    {"edtCultureResult", K::Edit, 108, 602, 110, 24, ""},
    {"lbBedNo", K::Label, 211, 602, 65, 26, "床位号"},
    {"edtBedNo", K::Edit, 282, 602, 110, 24, "", "数字床位号"},
    {"lbcmbAthleteFlag_Athlete", K::Label, 8, 628, 94, 26, "运动员类别标识"},
    {"cmbAthleteFlag_Athlete", K::ComboEdit, 108, 628, 110, 24, ""},
    {"lbNationality", K::Label, 216, 628, 60, 26, "民族"},
    {"cmbNationality", K::ComboEdit, 282, 628, 110, 24, ""},
    {"chkNonLocal", K::Check, 224, 628, 113, 22, "是否外地户籍"},
    {"chkProfessional", K::Check, 334, 628, 120, 22, "是否专业运动员"},
    {"lbGender", K::Label, 64, 654, 33, 26, "性别"},
    {"edtGender_Athlete", K::Edit, 108, 654, 110, 24, ""},
    {"lbBirthYear", K::Label, 224, 654, 50, 26, "参赛年龄"},
    {"edtBirthYear", K::Edit, 282, 654, 110, 24, "", "未设置"},
    {"lbAthleteRemark", K::Label, 32, 680, 65, 26, "状态备注"},
    {"edtAthleteRemark", K::Edit, 108, 680, 284, 24, ""},
    {"lbStatus_Finger", K::Label, 24, 696, 380, 30, ""},
    {"plAthlete_Guns", K::Panel, 0, 704, 440, 36, ""},
    {"lbStatus_Athlete", K::Label, 24, 724, 380, 30, ""},
    {"lbEnrollID", K::Label, 24, 739, 380, 30, ""},
    {"plCoachHistory", K::Panel, 0, 800, 440, 280, ""},
};

} // namespace

// Gives out the whole table, in the order written, by reference to the one constant copy. Places
// may coincide: cmbUnitDeclare and edtUnitDeclare both start at 108, 472, and chkNonLocal lies
// across the 民族 row at 628. The variants sort this out by moving or hiding controls, so an overlap
// here is no reason to shift a row. A changed y also shifts the control in each variant that
// places it through its group, unless the group's rowY changes by the same amount.
const std::vector<DesignedControl> &designedDetailControls() {
    // The vector is filled during static initialisation, so neither accessor may be called from
    // the initialiser of a global in another source file, where the table might still be empty.
    return kDesigned;
}

// Finds a control's designed entry by its exact, case-sensitive name. The pointer leads into the
// constant table, so it stays valid while the program runs and must not be deleted. For example,
// "plAthlete_Guns" gives the entry with height 36, which variantGuns adds to 250 to start the
// history list at 286.
const DesignedControl *designedControl(const QString &name) {
    // A plain scan is enough for a table of this size. The first match wins, so a second entry
    // with the same name would not be found here, though it would still be in the list that
    // designedDetailControls returns.
    for (const DesignedControl &d : kDesigned)
        if (name == QLatin1String(d.name))
            return &d;
    // A name without an entry gives null. That is normal for some controls the variants change,
    // such as lbList_Title, plCoachTime and btnReadResultByID, which are not in this table.
    // Controls listed in a group of AthleteDetailLayout.cpp do need an entry, because Changes::row
    // reads their designed y from the result.
    return nullptr;
}

} // namespace athleteform
