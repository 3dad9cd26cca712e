// The youth athlete registration form: nineteen rows of captions and values with the photo in
// the top right corner, and the unit's seal line under it.
#include "AthleteForm.h"

#include "Report_form_vcl.h"

#include "shared/SqlText.h"

namespace AthleteForm {

// clang-format off
const Cell kCells[] = {
    {0, 0, "姓名", true}, {0, 1, "fxm", false}, {0, 2, "曾用名", true}, {0, 3, "foldxm", false},
    {0, 4, "性别", true}, {0, 5, "fxb", false},
    {1, 0, "身高", true}, {1, 1, "fSG", false}, {1, 2, "体重", true}, {1, 3, "fTZ", false},
    {1, 4, "籍贯", true}, {1, 5, "fQG", false},
    {2, 0, "出生年月", true}, {2, 1, "fcsly", false}, {2, 2, "从训时间", true},
    {2, 3, "fcxsj", false}, {2, 4, "参赛年龄", true}, {2, 5, "fGL", false},
    {3, 0, "代表单位", true}, {3, 1, "fdbdw", false}, {3, 4, "参赛项目", true},
    {3, 5, "fcsxm", false},
    {4, 0, "身份证号", true}, {4, 1, "fhm", false}, {4, 4, "身份证期限", true},
    {4, 5, "fyxqx", false},
    {5, 0, "身份证住址", true}, {5, 1, "fzz", false}, {5, 4, "签发机关", true},
    {5, 5, "fqfjg", false},
    {6, 0, "出生地点", true}, {6, 1, "fCSDD", false},
    {7, 0, "注  册  号", true}, {7, 1, "fZCH", false}, {7, 4, "首次注册时间", true},
    {7, 5, "fZCSJ", false},
    {8, 0, "总局注册号", true}, {8, 1, "fZJZCH", false}, {8, 4, "总局注册时间", true},
    {8, 5, "fZJZCSJ", false},
    {9, 0, "就读体校/学校", true}, {9, 1, "fXTXMC", false}, {9, 4, "入校时间", true},
    {9, 5, "fXRXSJ", false},
    {10, 0, "现教练姓名", true}, {10, 1, "fXJLXM", false}, {10, 4, "学籍年级", true},
    {10, 5, "fBKDD", false},
    {11, 0, "学籍卡号/学号", true}, {11, 1, "fXJDAH", false}, {11, 4, "现学校标识码", true},
    {11, 5, "fSZBJ", false},
    {12, 0, "是否省外户籍", true}, {12, 1, "*fSFSWHJ", false},
    {12, 4, "代表单位居住\r开始时间", true}, {12, 5, "fJZKSSJ", false},
    {13, 0, "户口所在地\r派出所", true}, {13, 1, "fFKBCS", false},
    {14, 0, "户口本号", true}, {14, 1, "fFKBH", false}, {14, 4, "协议计分单位", true},
    {14, 5, "fXYJFDW", false},
    {15, 0, "家长姓名", true}, {15, 1, "fJZXM", false}, {15, 4, "家长电话", true},
    {15, 5, "fJZSJ", false},
    {16, 0, "家长单位", true}, {16, 1, "fJZDW", false},
    {17, 0, "家庭地址", true}, {17, 1, "fJTDZ", false},
    {18, 0, "备注", true}, {18, 1, "fBZ", false},
};
// Counted from the array itself, so a cell added to or dropped from kCells needs no second edit.
// The header declares kCells without a size, so code that includes only the header has to take the
// length from here.
const int kCellCount = int(std::size(kCells));

// Each entry reads as row, column, columns spanned, rows spanned. {3, 1, 3, 1} stretches the value
// at row 3, column 1 over columns 1 to 3, which is why the next caption of that row sits in column
// 4. {0, 6, 1, 4} joins the last column over rows 0 to 3 for the photo, so values in column 5 are
// widened over column 6 only from row 4 on.
const Merge kMerges[] = {
    {0, 6, 1, 4}, {3, 1, 3, 1}, {4, 1, 3, 1}, {4, 5, 2, 1}, {5, 1, 3, 1}, {5, 5, 2, 1},
    {6, 1, 6, 1}, {7, 1, 3, 1}, {7, 5, 2, 1}, {8, 1, 3, 1}, {8, 5, 2, 1}, {9, 1, 3, 1},
    {9, 5, 2, 1}, {10, 1, 3, 1}, {10, 5, 2, 1}, {11, 1, 3, 1}, {11, 5, 2, 1}, {12, 1, 3, 1},
    {12, 5, 2, 1}, {13, 1, 6, 1}, {14, 1, 3, 1}, {14, 5, 2, 1}, {15, 1, 3, 1}, {15, 5, 2, 1},
    {16, 1, 6, 1}, {17, 1, 6, 1}, {18, 1, 6, 1},
};
const int kMergeCount = int(std::size(kMerges));
// clang-format on

QString fieldList() {
    // Names are parted by semicolons. A field that kCells shows has to be here too, without the
    // leading asterisk that "*fSFSWHJ" carries there. The list is wider than the form: fSJZCH, for
    // one, has no cell.
    return QStringLiteral(
        "fglid;fxm;fxb;foldxm;fSG;fTZ;fQG;fcsly;fcxsj;fGL;fdbdw;fcsxm;fCSDD;fCZSHDD;fSFZ;fZCH;"
        "fZCSJ;fSJZCH;fSJZCSJ;fZJZCH;fZJZCSJ;fYTXMC;fYJLXM;fYRXSJ;fXTXMC;fXJLXM;fXRXSJ;fXJDAH;"
        "fBKDD;fSFSWHJ;fJZKSSJ;fFKBCS;fFKBH;fJZXM;fJZDH;fJZSJ;fJZDW;fJTDZ;fSFYXD;fSFSTX;fBZ;"
        "fSZBJ;fXYJFDW;fhm;fqfjg;fyxqx;fzz;OrgName");
}

// The outer joins keep the athlete's row when there is no identity card or organisation record;
// those columns then come back null. An athlete of another organisation gives no row, as both keys
// must match. Both values go into one arg() call, which replaces the markers in a single pass, so
// a "%2" inside the first value stays as it is.
QString athleteSql(const QString &orgId, const QString &athleteId) {
    return QStringLiteral("select a.*,b.fhm,b.fqfjg,b.fyxqx,b.fzz,f.OrgName from tbAthlete_Info a "
                          "left outer join tbAthlete_Idcard b on a.fglid=b.fglid left outer join "
                          "Info_Org f on a.OrgID=f.OrgID where a.OrgID=%1 and a.fglid=%2")
        .arg(sqlText(orgId), sqlText(athleteId));
}

} // namespace AthleteForm

using namespace AthleteForm;

// The single form: it is not appended to what the frame holds, and it asks for the move to the
// top.
void TReportForm::AthletePaper(const QString &orgId, const QString &athleteId, bool withPhoto) {
    BuildAthleteRegistrationForm(orgId, athleteId, withPhoto, false, true);
}

// Only describes the form as data; AthleteSheet::build does the query and the drawing. The append
// and moveToTop flags pass through untouched.
void TReportForm::BuildAthleteRegistrationForm(const QString &orgId, const QString &athleteId,
                                               bool withPhoto, bool append, bool moveToTop) {
    AthleteSheet::Layout layout;
    layout.fields = fieldList();
    layout.sql = athleteSql(orgId, athleteId);
    // A field name, not a text to print: the Info_Org join of the query supplies it, so the name
    // must stay in both the field list and the select.
    layout.heading = QStringLiteral("OrgName");
    layout.title = layout.fileName = QStringLiteral("青少年运动员注册登记表");
    layout.kindLine = QStringLiteral("注册类别：省青少年运动员");
    layout.rows = kRows;
    // Each array goes with its own count; change the two together.
    layout.cells = kCells;
    layout.cellCount = kCellCount;
    layout.merges = kMerges;
    layout.mergeCount = kMergeCount;
    layout.photoShown = QSize(120, 160);
    // The spaces after the seal caption are part of a right-aligned line's text, so trimming them
    // changes the line.
    layout.closingLines = {QStringLiteral(" "), QStringLiteral(" "),
                           QStringLiteral(" 单位盖章：                ")};
    // Right aligned and single spaced ("Right_100"), so that the seal line stays on the form's
    // page under a full table.
    layout.closingParaStyle = 5;
    AthleteSheet::build(*myRVE, layout, athleteId, withPhoto, append, moveToTop);
}
