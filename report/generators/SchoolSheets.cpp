// The team join and leave application and the athlete data sheet of a sports school.
#include "SchoolSheets.h"
#include "FormKit.h"

#include "ReportTable.h"
#include "Report_form_vcl.h"
#include "Rveframe.h"

#include "shared/SqlText.h"

using AthleteSheet::Cell;
using AthleteSheet::Merge;

namespace SchoolSheets {

namespace {

// Describes two sports-school athlete forms as data and hands them to AthleteSheet::build, which
// does the drawing. Each form pairs a field list with a statement that shares one join, and a
// table of cells with a table of merges. What the cell tables cannot express goes into callbacks:
// the application fills its opinion cells in fillMore, while the data sheet adds training history
// rows in grow and a parents' table in follow. Those two need the school id that fillMore stores,
// so fillMore has to run before them.
const QString kAthleteFields = QStringLiteral(
    "fglid;fxm;fxb;foldxm;fSG;fTZ;fQG;fcsly;fcxsj;fGL;fdbdw;fcsxm;fCSDD;fCZSHDD;fSFZ;fZCH;fZCSJ;"
    "fSJZCH;fSJZCSJ;fZJZCH;fZJZCSJ;fYTXMC;fYJLXM;fYRXSJ;fXTXMC;fXJLXM;fXRXSJ;fXJDAH;fBKDD;"
    "fSFSWHJ;fJZKSSJ;fFKBCS;fFKBH;fJZXM;fJZDH;fJZSJ;fJZDW;fJTDZ;fSFYXD;fSFSTX;fBZ;fSZBJ;");

// The athlete with the identity card and the school record, its class and its school.
QString athleteSql(const QString &columns, const QString &orgId, const QString &athleteId) {
    // The left joins keep the athlete's row when the identity card, school record, class or school
    // is not found. The first literal ends in a comma, so `columns` must hold at least one column
    // and must not start with a comma. `.arg` binds to the last literal alone, so a percent sign
    // in `columns` is not taken for a placeholder.
    return QStringLiteral("select a.*,b.fhm,b.fqfjg,b.fyxqx,b.fzz,c.TeamGroupName as GroupName,"
                          "e.ClassName,") +
           columns +
           QStringLiteral(
               " from tbAthlete_Info a left outer join tbAthlete_Idcard b on a.fglid=b.fglid "
               "left outer join (tbAthlete_Info_School c left outer join School..Info_Class e on "
               "c.Schoolid=e.Schoolid and c.ClassID=e.ClassID left outer join Info_School f on "
               "c.OrgID=f.OrgID and c.SchoolID=f.SchoolID) on a.OrgID=c.OrgID and "
               "a.fGlid=c.AthleteID where a.OrgID=%1 and a.fglid=%2")
               .arg(sqlText(orgId), sqlText(athleteId));
}

// clang-format off
const Cell kApplicationCells[] = {
    {0, 0, "姓名", true}, {0, 1, "fxm", false}, {0, 2, "曾用名", true}, {0, 3, "foldxm", false},
    {0, 4, "性别", true}, {0, 5, "fxb", false},
    {1, 0, "出生年月", true}, {1, 1, "fcsly", false}, {1, 2, "入校时间", true},
    {1, 3, "fcxsj", false}, {1, 4, "籍贯", true}, {1, 5, "fQG", false},
    {2, 0, "训练项目", true}, {2, 1, "fcsxm", false}, {2, 4, "训练组别", true},
    {2, 5, "GroupName", false},
    {3, 0, "出生地点", true}, {3, 1, "fCSDD", false},
    {4, 0, "就读班级", true}, {4, 1, "ClassName", false}, {4, 4, "学籍年级", true},
    {4, 5, "fBKDD", false},
    {5, 0, "现教练姓名", true}, {5, 1, "fXJLXM", false}, {5, 4, "运动员等级", true},
    {5, 5, "sportlevel", false},
    {6, 0, "选送学校", true}, {6, 1, "fromUnit", false}, {6, 4, "选送教练", true},
    {6, 5, "fromUnitMaster", false},
    {7, 0, "选送镇区", true}, {7, 1, "FromCounty", false}, {7, 4, "户口地址", true},
    {7, 5, "fFKBCS", false},
    {8, 0, "家长姓名", true}, {8, 1, "fJZXM", false}, {8, 4, "户口本号", true},
    {8, 5, "fFKBH", false},
    {9, 0, "家长单位", true}, {9, 1, "fJZDW", false}, {9, 4, "家长电话", true},
    {9, 5, "fJZSJ", false},
    {10, 0, "家庭地址", true}, {10, 1, "fJTDZ", false},
    {11, 0, "体检\r情况", true}, {11, 1, "=血压", false}, {11, 2, "=胸透", false},
    {11, 3, "=心脏", false}, {11, 4, "=肝功\r能", false}, {11, 6, "=体检\r评定", false},
    {12, 0, "形态\r机能", true}, {12, 1, "=骨龄", false}, {12, 2, "=身高", false},
    {12, 3, "=体重", false}, {12, 4, "=指距", false}, {12, 5, "=神经\r类型", false},
    {12, 6, "=综合\r评定", false},
    {13, 0, "教练员\r意见", true}, {13, 4, "科研所(室)\r意见", true},
    {14, 0, "教务科\r意见", true}, {14, 4, "训练科\r意见", true},
    {15, 0, "校领导\r意见", true}, {16, 0, "离队\r原因", true},
    {17, 0, "教务科\r意见", true}, {17, 4, "训练科\r意见", true},
    {18, 0, "校领导\r意见", true},
};

// An entry reads row, column, columns spanned, rows spanned. {0, 6, 1, 4} keeps column 6 free over
// rows 0 to 3, which is why {3, 1, 5, 1} ends at column 5 while {10, 1, 6, 1} may run to column 6.
// Rows 11 and 12 have no merge because their examination items use the single columns.
const Merge kApplicationMerges[] = {
    {0, 6, 1, 4}, {2, 1, 3, 1}, {3, 1, 5, 1}, {4, 1, 3, 1}, {4, 5, 2, 1}, {5, 1, 3, 1},
    {5, 5, 2, 1}, {6, 1, 3, 1}, {6, 5, 2, 1}, {7, 1, 3, 1}, {7, 5, 2, 1}, {8, 1, 3, 1},
    {8, 5, 2, 1}, {9, 1, 3, 1}, {9, 5, 2, 1}, {10, 1, 6, 1}, {13, 1, 3, 1}, {13, 5, 2, 1},
    {14, 1, 3, 1}, {14, 5, 2, 1}, {15, 1, 6, 1}, {16, 1, 6, 1}, {17, 1, 3, 1}, {17, 5, 2, 1},
    {18, 1, 6, 1},
};

// An entry reads row, column, text and a flag that is true for a printed caption and false for
// content. Content names a field of the answer, so a name added here must also stand in
// dataSheetFields() and be returned by dataSheetSql(). Rows run from 0 to 17 and must stay below
// the layout's row count of 18.
const Cell kDataSheetCells[] = {
    {0, 0, "姓名", true}, {0, 1, "fxm", false}, {0, 2, "曾用名", true}, {0, 3, "foldxm", false},
    {0, 4, "性别", true}, {0, 5, "fxb", false},
    {1, 0, "身高", true}, {1, 1, "fSG", false}, {1, 2, "体重", true}, {1, 3, "fTZ", false},
    {1, 4, "籍贯", true}, {1, 5, "fQG", false},
    {2, 0, "出生年月", true}, {2, 1, "fcsly", false}, {2, 2, "入校时间", true},
    {2, 3, "fcxsj", false}, {2, 4, "参赛年龄", true}, {2, 5, "fGL", false},
    {3, 0, "训练项目", true}, {3, 1, "fcsxm", false}, {3, 4, "训练组别", true},
    {3, 5, "GroupName", false},
    {4, 0, "身份证号", true}, {4, 1, "fhm", false}, {4, 4, "身份证期限", true},
    {4, 5, "fyxqx", false},
    {5, 0, "身份证住址", true}, {5, 1, "fzz", false}, {5, 4, "签发机关", true},
    {5, 5, "fqfjg", false},
    {6, 0, "出生地点", true}, {6, 1, "fCSDD", false},
    {7, 0, "省局注册号", true}, {7, 1, "fZCH", false}, {7, 4, "省局注册时间", true},
    {7, 5, "fZCSJ", false},
    {8, 0, "总局注册号", true}, {8, 1, "fZJZCH", false}, {8, 4, "总局注册时间", true},
    {8, 5, "fZJZCSJ", false},
    {9, 0, "就读班级", true}, {9, 1, "ClassName", false}, {9, 4, "学籍年级", true},
    {9, 5, "fBKDD", false},
    {10, 0, "现教练姓名", true}, {10, 1, "fXJLXM", false}, {10, 4, "运动员等级", true},
    {10, 5, "sportlevel", false},
    {11, 0, "选送学校", true}, {11, 1, "fromUnit", false}, {11, 4, "选送教练", true},
    {11, 5, "fromUnitMaster", false},
    {12, 0, "学籍卡号/学号", true}, {12, 1, "fXJDAH", false}, {12, 4, "训练状态", true},
    {12, 5, "#schoolstatus", false},
    {13, 0, "选送镇区", true}, {13, 1, "FromCounty", false}, {13, 4, "伙食费类别", true},
    {13, 5, "BoardFee", false},
    {14, 0, "家长姓名", true}, {14, 1, "fJZXM", false}, {14, 4, "宿  舍", true},
    {14, 5, "Dorm", false},
    {15, 0, "家长单位", true}, {15, 1, "fJZDW", false}, {15, 4, "家长电话", true},
    {15, 5, "fJZSJ", false},
    {16, 0, "家庭地址", true}, {16, 1, "fJTDZ", false},
    {17, 0, "离校时间", true}, {17, 1, "leaveschoolDate", false}, {17, 4, "离校去向", true},
    {17, 5, "whyleaveschool", false},
};

// The order of entries is not by row, so look for both halves of a row: row 4 has {4, 1, 3, 1} for
// columns 1 to 3 and {4, 5, 2, 1} for columns 5 and 6, with the second caption between them in
// column 4. Row 3 has no second half, since column 6 still belongs to the block that spans rows 0
// to 3.
const Merge kDataSheetMerges[] = {
    {0, 6, 1, 4}, {3, 1, 3, 1}, {4, 1, 3, 1}, {5, 1, 3, 1}, {7, 1, 3, 1}, {8, 1, 3, 1},
    {9, 1, 3, 1}, {10, 1, 3, 1}, {11, 1, 3, 1}, {12, 1, 3, 1}, {13, 1, 3, 1}, {14, 1, 3, 1},
    {15, 1, 3, 1}, {17, 1, 3, 1}, {4, 5, 2, 1}, {5, 5, 2, 1}, {7, 5, 2, 1}, {8, 5, 2, 1},
    {9, 5, 2, 1}, {10, 5, 2, 1}, {11, 5, 2, 1}, {12, 5, 2, 1}, {13, 5, 2, 1}, {14, 5, 2, 1},
    {15, 5, 2, 1}, {17, 5, 2, 1}, {6, 1, 6, 1}, {16, 1, 6, 1},
};
// clang-format on

const QString kSignature = QStringLiteral("签名：           年    月    日");

} // namespace

// The approval steps add up: a higher status keeps the texts of the lower ones. With mode 1 and
// status 6 the coach's text, the academic office's two paragraphs and the training office's
// consent are filled, and the leader's stays empty. With mode 0 the status is ignored and all
// texts are empty.
Opinions joiningOpinions(int adminMode, int approveStatus, const QString &cultureResult) {
    Opinions o;
    // Two empty paragraphs stand in for the result and the consent, so the academic cell gets the
    // same number of lines before and after its approval.
    o.academic = {QString(), QString()};
    if (adminMode <= 0)
        return o;
    o.coach = QStringLiteral("请审批");
    // The result is inserted as it comes. An empty one still prints the label and the unit around
    // nothing.
    if (approveStatus >= 4)
        o.academic = {QStringLiteral("入校文化成绩:") + cultureResult + QStringLiteral("分"),
                      QStringLiteral("同意")};
    if (approveStatus >= 6)
        o.training = QStringLiteral("同意");
    if (approveStatus >= 7)
        o.leader = QStringLiteral("同意");
    return o;
}

// The shared list ends in a semicolon, so the names here continue it directly. AdminMode,
// ApproveStatus and CultureResult have no cell of their own; fillMore reads them to work out the
// opinions.
QString applicationFields() {
    return kAthleteFields +
           QStringLiteral("fXYJFDW;sportlevel;schoolstatus;fhm;fqfjg;fyxqx;fzz;GroupName;"
                          "ClassName;AdminMode;SchoolName;fromUnit;fromUnitMaster;FromCounty;"
                          "leaveschoolDate;whyleaveschool;ApproveStatus;CultureResult");
}

QString applicationSql(const QString &orgId, const QString &athleteId) {
    // These columns are the ones this form needs beyond the shared select list. SchoolName also
    // serves as the sheet's heading, and the last two feed the academic opinion.
    return athleteSql(QStringLiteral("f.AdminMode,f.SchoolName,c.fromUnit,c.fromUnitMaster,"
                                     "c.FromCounty,c.leaveschoolDate,c.whyleaveschool,"
                                     "c.ApproveStatus,c.CultureResult"),
                      orgId, athleteId);
}

// SchoolID is not printed in a cell. It is requested because fillMore passes it on to the history
// and family queries. BoardFee and Dorm are aliases that exist only through dataSheetSql().
QString dataSheetFields() {
    return kAthleteFields +
           QStringLiteral("fXYJFDW;sportlevel;schoolstatus;fhm;fqfjg;fyxqx;fzz;GroupName;"
                          "ClassName;SchoolName;fromUnit;fromUnitMaster;FromCounty;"
                          "leaveschoolDate;whyleaveschool;BoardFee;Dorm;SchoolID");
}

QString dataSheetSql(const QString &orgId, const QString &athleteId) {
    // Fee type and standard, and building and room, are joined in the statement so that each pair
    // fills one cell. In Transact-SQL with its default settings, `+` with a null part gives null,
    // so one missing half empties the whole text.
    return athleteSql(QStringLiteral("f.SchoolName,c.fromUnit,c.fromUnitMaster,c.FromCounty,"
                                     "c.leaveschoolDate,c.whyleaveschool,c.BoardFeeType+'/'+"
                                     "c.BoardStandard as BoardFee,c.DormBuildingNo+' '+"
                                     "c.DormRoomNo as Dorm"),
                      orgId, athleteId);
}

QString historyCountSql(const QString &schoolId, const QString &athleteId) {
    // The alias Counts is the field name that counted() requests and reads; the two have to stay
    // the same.
    return QStringLiteral("select count(*) as Counts from tbAthlete_Resume where SchoolID=%1 and "
                          "athleteID=%2")
        .arg(sqlText(schoolId), sqlText(athleteId));
}

QString historySql(const QString &orgId, const QString &athleteId) {
    return QStringLiteral("select * from tbAthlete_Resume where OrgID=%1 and athleteID=%2")
        .arg(sqlText(orgId), sqlText(athleteId));
}

// Counts the same two appellations that parentTable() later asks for one by one. Other relatives
// therefore do not cause a table that would have headings and no rows.
QString parentCountSql(const QString &schoolId, const QString &athleteId) {
    return QStringLiteral("select count(*) as Counts from School..Info_Family where SchoolID=%1 "
                          "and athleteID=%2 and Appellation in ('父亲','母亲')")
        .arg(sqlText(schoolId), sqlText(athleteId));
}

QString parentSql(const QString &schoolId, const QString &athleteId, const QString &appellation) {
    return QStringLiteral("select * from School..Info_Family where SchoolID=%1 and athleteID=%2 "
                          "and Appellation=%3")
        .arg(sqlText(schoolId), sqlText(athleteId), sqlText(appellation));
}

} // namespace SchoolSheets

using namespace SchoolSheets;

namespace {

using FormKit::caption;

// An opinion cell: its paragraphs centred, then the signature line at the right.
void opinion(TReportTable &t, int row, int col, const QStringList &paragraphs,
             const QString &signature = kSignature) {
    // The paragraphs go in before the signature because the lines of a cell appear in the order
    // they are added. An empty paragraph is added too, which is how the cells left for handwriting
    // get their blank line.
    for (const QString &p : paragraphs)
        t.addText(row, col, p, 0, 1, 1);
    t.addText(row, col, signature, 0, 2, 2);
}

// A failed request counts as 0, so the callers treat it like an empty answer and leave their
// section out.
int counted(TRVE_Frame &frame, const QString &sql) {
    const QJsonArray *rows = frame.OpenSql(QStringLiteral("Counts"), sql);
    return rows ? TRVE_Frame::GetRowInt(rows, 0, QStringLiteral("Counts")) : 0;
}

// The amateur-training history as rows at the end of the grid.
void historyRows(TRVE_Frame &frame, TReportTable &t, const QString &orgId, const QString &athleteId,
                 const QString &schoolId) {
    // Checked before the grid is touched, so an athlete without history gets no heading rows.
    if (counted(frame, historyCountSql(schoolId, athleteId)) <= 0)
        return;
    const QJsonArray *rows =
        frame.OpenSql(QStringLiteral("StartTime;EndTime;TrainingUnit;TeacherName;TrainingPlace;"
                                     "TrainingEvent"),
                      historySql(orgId, athleteId));
    if (!rows)
        return;
    // The row count before appending is the index of the new row: a grid of 18 rows, 0 to 17,
    // takes the section heading in row 18. The count has to be read first, because appendRow()
    // changes it.
    int row = t.rowCount();
    t.appendRow();
    t.mergeCells(row, 0, 7, 1);
    caption(t, row, 0, QStringLiteral("从事业余训练简历"));
    // Appends one row and spreads six texts over the seven columns. Columns 4 and 5 are merged, so
    // the sixth text goes to column 6. The list must hold six entries, as `at` does not accept an
    // index beyond the end.
    const auto line = [&t](const QStringList &texts) {
        const int r = t.rowCount();
        t.appendRow();
        t.mergeCells(r, 4, 2, 1);
        const int cols[] = {0, 1, 2, 3, 4, 6};
        for (int i = 0; i < 6; ++i)
            caption(t, r, cols[i], texts.at(i));
    };
    line({QStringLiteral("起始时间"), QStringLiteral("结束时间"), QStringLiteral("训练项目"),
          QStringLiteral("训练地点"), QStringLiteral("训练单位"), QStringLiteral("带训教练")});
    for (int k = 0; k < rows->size(); ++k) {
        QStringList texts;
        // This order follows the captions above, not the order in which the fields were requested:
        // event, place, unit, coach. A change to one of the two lists needs the same change in the
        // other.
        for (const char *f : {"StartTime", "EndTime", "TrainingEvent", "TrainingPlace",
                              "TrainingUnit", "TeacherName"})
            texts << TRVE_Frame::GetRowText(rows, k, QString::fromLatin1(f));
        line(texts);
    }
}

// The father and the mother, when the school holds either.
void parentTable(TRVE_Frame &frame, const QString &athleteId, const QString &schoolId) {
    if (counted(frame, parentCountSql(schoolId, athleteId)) <= 0)
        return;
    // Three rows are the headings, the father and the mother. When one parent is held, the third
    // row stays in the table as an empty one.
    TReportTable *t =
        frame.BeginEmptyTable(QStringLiteral("20;80;0;0;0;60;0;0;0;0;0"), 3, 11, 0, 1, 1, 0);
    if (!t)
        return;
    t->setLook(FormKit::formLook());
    t->mergeCells(0, 0, 1, 3);
    // Columns 6 and 7 form one cell for the employer and columns 9 and 10 one for the telephone.
    // The heading and field tables below therefore skip 7 and 10.
    for (int r = 0; r < 3; ++r) {
        t->mergeCells(r, 6, 2, 1);
        t->mergeCells(r, 9, 2, 1);
    }
    caption(*t, 0, 0, QStringLiteral("家庭"));
    caption(*t, 0, 0, QStringLiteral("情况"));
    const std::pair<int, const char *> heads[] = {{1, "姓名"}, {2, "关系"},     {3, "生日"},
                                                  {4, "身高"}, {5, "健康情况"}, {6, "工作单位"},
                                                  {8, "职务"}, {9, "联系电话"}};
    for (const auto &[col, text] : heads)
        caption(*t, 0, col, QString::fromUtf8(text));
    int row = 1;
    for (const char *appellation : {"父亲", "母亲"}) {
        const QString who = QString::fromUtf8(appellation);
        const QJsonArray *rows = frame.OpenSql(
            QStringLiteral("Appellation;Name;BirthDay;Height;Weight;WorkFor;Telephone;Profession;"
                           "Healthy"),
            parentSql(schoolId, athleteId, who));
        // A parent who is not found takes no row, since `row` moves on after a written one. With
        // the mother alone on record, her data stands in row 1 directly under the headings.
        if (!rows || rows->isEmpty())
            continue;
        const std::pair<int, const char *> cells[] = {
            {1, "Name"},    {3, "BirthDay"},   {4, "Height"},   {5, "Healthy"},
            {6, "WorkFor"}, {8, "Profession"}, {9, "Telephone"}};
        caption(*t, row, 2, who);
        // Reads answer row 0, so if the school holds several entries for one appellation, the
        // first one returned is printed.
        for (const auto &[col, f] : cells)
            caption(*t, row, col, TRVE_Frame::GetRowText(rows, 0, QString::fromLatin1(f)));
        ++row;
    }
    frame.WriteTableToPaper(0);
}

} // namespace

// The stand-alone form: it does not append to the paper and asks for the view to go to the top.
void TReportForm::AthletePaperSchoolApprove(const QString &orgId, const QString &athleteId,
                                            bool withPhoto) {
    BuildTeamChangeApplication(orgId, athleteId, withPhoto, false, true);
}

void TReportForm::BuildTeamChangeApplication(const QString &orgId, const QString &athleteId,
                                             bool withPhoto, bool append, bool moveToTop) {
    AthleteSheet::Layout layout;
    layout.fields = applicationFields();
    layout.sql = applicationSql(orgId, athleteId);
    layout.heading = QStringLiteral("SchoolName");
    layout.title = QStringLiteral("运动员进队/离队申请表");
    // The print name replaces the slash of the title with an underscore, because a slash cannot be
    // part of a file name.
    layout.fileName = QStringLiteral("运动员进队_离队申请表");
    layout.kindLine = QStringLiteral("资料类别：体校运动员");
    layout.retitleWhenAppending = true;
    // Matches the cell table, whose last row is 18, and the opinion cells written in rows 13 to
    // 18.
    layout.rows = 19;
    layout.cells = kApplicationCells;
    layout.cellCount = int(std::size(kApplicationCells));
    layout.merges = kApplicationMerges;
    layout.mergeCount = int(std::size(kApplicationMerges));
    layout.closingLines = {QStringLiteral(" ")};
    // The fonts here are a third taller than the ones the form was drawn for: at 150 % its
    // two-line captions and opinions took the last rows onto a second page.
    layout.singleSpacedCells = true;
    // Runs with the answer at hand and writes into the cells beside the captions in columns 0 and
    // 4. Rows 13 to 15 take the joining opinions. The research institute's cell in row 13 and the
    // leaving part in rows 16 to 18 get a blank line and a signature line, to be completed by
    // hand.
    layout.fillMore = [](TReportTable &t, const QJsonArray *rows) {
        const Opinions o =
            joiningOpinions(TRVE_Frame::GetRowInt(rows, 0, QStringLiteral("AdminMode")),
                            TRVE_Frame::GetRowInt(rows, 0, QStringLiteral("ApproveStatus")),
                            TRVE_Frame::GetRowText(rows, 0, QStringLiteral("CultureResult")));
        opinion(t, 13, 1, {o.coach});
        opinion(t, 13, 5, {QString()});
        opinion(t, 14, 1, o.academic);
        opinion(t, 14, 5, {o.training});
        opinion(t, 15, 1, {o.leader});
        // The reason for leaving is signed by the coach, so this cell replaces the default
        // signature line with one that names him.
        opinion(t, 16, 1, {QString()}, QStringLiteral("教练签名：           年    月    日"));
        opinion(t, 17, 1, {QString()});
        opinion(t, 17, 5, {QString()});
        opinion(t, 18, 1, {QString()});
    };
    AthleteSheet::build(*myRVE, layout, athleteId, withPhoto, append, moveToTop);
}

void TReportForm::AthletePaperSchool(const QString &orgId, const QString &athleteId,
                                     bool withPhoto) {
    BuildAthleteDataSheet(orgId, athleteId, withPhoto, false, true);
}

void TReportForm::BuildAthleteDataSheet(const QString &orgId, const QString &athleteId,
                                        bool withPhoto, bool append, bool moveToTop) {
    // Shared by the three callbacks below, which hold it by reference. That works as long as
    // build() calls them before it returns; a callback kept for later would refer to variables
    // that are gone.
    QString schoolId;
    AthleteSheet::Layout layout;
    layout.fields = dataSheetFields();
    layout.sql = dataSheetSql(orgId, athleteId);
    layout.heading = QStringLiteral("SchoolName");
    layout.title = layout.fileName = QStringLiteral("青少年运动员资料表");
    layout.kindLine = QStringLiteral("资料类别：体校运动员");
    layout.rows = 18;
    layout.cells = kDataSheetCells;
    layout.cellCount = int(std::size(kDataSheetCells));
    layout.merges = kDataSheetMerges;
    layout.mergeCount = int(std::size(kDataSheetMerges));
    layout.closingLines = {QStringLiteral(" ")};
    layout.fillMore = [&schoolId](TReportTable &, const QJsonArray *rows) {
        schoolId = TRVE_Frame::GetRowText(rows, 0, QStringLiteral("SchoolID"));
    };
    // Adds to the main grid itself, whose length therefore depends on the data, so the 18 rows set
    // above are a starting size. The parents follow as a table of their own because they need
    // eleven columns.
    layout.grow = [&](TRVE_Frame &frame, TReportTable &t) {
        historyRows(frame, t, orgId, athleteId, schoolId);
    };
    layout.follow = [&](TRVE_Frame &frame) { parentTable(frame, athleteId, schoolId); };
    AthleteSheet::build(*myRVE, layout, athleteId, withPhoto, append, moveToTop);
}
