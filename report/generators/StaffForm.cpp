// The staff registration and data forms: a personal-data table with the photo, the experience,
// research and training sections and, for a registered person, the declaration page.
#include "StaffForm.h"
#include "FormKit.h"
#include "GeneratorKit.h"
#include "PersonRecords.h"

#include "ReportTable.h"
#include "ReportTextHelpers.h"
#include "Report_form_vcl.h"
#include "Rveframe.h"

#include "shared/SqlText.h"

namespace StaffForm {

namespace {

// Builds the registration or data form of one staff member. build() reads a single person row into
// a Person, and its staff type and flags then choose the titles, the captions and the sections.
// The sections go to the paper in a fixed order: personal data, experience, research, training and
// the declaration. They share the frame's current table, so one table must be written to the paper
// before the next is begun. The statement builders name their columns to suit the field lists that
// the sections request.
const QString kGap = QStringLiteral("      ");

} // namespace

// The staff type picks the wording, and within coaches and judges the flags refine it. Types
// without a case of their own get the general user form. The subtitle is used again on the
// declaration page.
Title title(const Person &p) {
    switch (p.staffType) {
    case 31:
    case 32:
    case 33: {
        static const char *const kinds[] = {"科研人员", "文化课教师", "学校领导"};
        // The three types are consecutive, so the type less 31 is the index: 32 gives index 1, the
        // teacher. A new type in this group needs its text at the matching place in the array.
        return {p.schoolName + QStringLiteral("教职员工资料登记表"),
                QStringLiteral("类别：") + QString::fromUtf8(kinds[p.staffType - 31])};
    }
    case 26:
        return {p.orgName + QStringLiteral("参赛工作人员资料登记表"),
                QStringLiteral("参赛单位：") + p.unit + kGap + QStringLiteral("参赛项目：") +
                    p.sport};
    case 23:
        // Registration is tested before the school coach, so a registered coach who belongs to a
        // school gets the organisation's registration form and not the school's data form.
        if (p.registered)
            return {p.orgName + (p.foreign ? QStringLiteral("外籍体育教练员注册登记表")
                                           : QStringLiteral("体育教练员注册登记表")),
                    QStringLiteral("教练类别：") + p.coachCategory + kGap +
                        QStringLiteral("注册单位：") + p.schoolName + kGap +
                        QStringLiteral("注册项目：") + p.sport};
        if (p.schoolCoach)
            return {p.schoolName + QStringLiteral("教练员资料登记表"),
                    QStringLiteral("项目：") + p.sport};
        return {p.orgName + (p.foreign ? QStringLiteral("外籍体育教练员资料表")
                                       : QStringLiteral("体育教练员资料表")),
                QStringLiteral("教练类别：") + p.coachCategory + kGap + QStringLiteral("单位：") +
                    p.unit + kGap + QStringLiteral("项目：") + p.sport};
    case 27:
        // A judge's subtitle names the school as registering unit when registered, and the
        // person's own unit otherwise.
        if (p.registered)
            return {p.orgName + (p.foreign ? QStringLiteral("外籍裁判员注册登记表")
                                           : QStringLiteral("裁判员注册登记表")),
                    QStringLiteral("注册单位：") + p.schoolName + kGap +
                        QStringLiteral("注册项目：") + p.sport};
        return {p.orgName + (p.foreign ? QStringLiteral("外籍裁判员资料表")
                                       : QStringLiteral("裁判员资料表")),
                QStringLiteral("单位：") + p.unit + kGap + QStringLiteral("项目：") + p.sport};
    default:
        return {p.orgName + QStringLiteral("运动档案系统用户资料登记表"),
                QStringLiteral("单位：") + p.unit};
    }
}

// Has two wordings: whoever is not a judge gets the coach's title. It does not look at the
// registered flag, because build() calls for this page after checking it.
QString declarationTitle(const Person &p) {
    if (p.judge())
        return p.orgName + (p.foreign ? QStringLiteral("外籍裁判员注册登记表（续）")
                                      : QStringLiteral("裁判员注册登记表（续）"));
    return p.orgName + (p.foreign ? QStringLiteral("外籍体育教练员注册登记表（续）")
                                  : QStringLiteral("体育教练员注册登记表（续）"));
}

// A code below 0 or past the end of the list gives an empty text, so an unknown category leaves a
// gap in the subtitle and does not stop the form.
QString coachCategory(int code) {
    const QStringList &names = CoachCategoryNames();
    return code >= 0 && code < names.size() ? names.at(code) : QString();
}

// The years may be stored with or without their unit: "8" becomes "8年", while "8年" stays as it is.
// An empty text becomes the unit alone.
QString teachingYears(const QString &text) {
    return text.contains(QStringLiteral("年")) ? text : text + QStringLiteral("年");
}

// One list serves judges, coaches and other staff, so a given form leaves some of the fields
// unused. OrgName and SchoolName come from the joined tables in personSql().
QString personFields() {
    return QStringLiteral(
        "OrgName;SchoolName;StaffType;CoachType;Unit;Sport;Name;IsForeign;OrgSchoolID;Status;"
        "EnrollStatus;Gender;BirthDay;ShirtSize;PantsSize;ShoeSize;Height;Weight;CoachClass;"
        "JudgeCardDate;JudgeCardNo;Nation;Politics;Local;IDCard;School;Major;Education;Degree;"
        "GraduateTime;Department;Post;Professional;Address;PostalCode;Mobile;Email;TeacherAge");
}

QString personSql(const QString &orgId, const QString &staffId) {
    // The left joins keep the person when no organisation or school matches; the names are then
    // empty in the titles. A school is matched by organisation and school id together.
    return QStringLiteral("select a.*,b.OrgName,c.SchoolName from Info_Staff a left outer join "
                          "Info_Org b on a.OrgID=b.OrgID left outer join Info_School c on "
                          "a.OrgID=c.OrgID and a.OrgSchoolID=c.SchoolID where a.OrgID=%1 and "
                          "a.StaffID=%2")
        .arg(sqlText(orgId), sqlText(staffId));
}

QString photoSql(const QString &orgId, const QString &staffId) {
    return QStringLiteral("select StaffID,PhotoType,PhotoID,Photo from Info_Staff_Photo where "
                          "OrgID=%1 and StaffID=%2 and PhotoType=20 and PhotoID=0")
        .arg(sqlText(orgId), sqlText(staffId));
}

// Both variants return the field names that experienceSection() requests. The judge's variant
// renames its columns to them: the game with its class becomes Unit, the duty becomes Post and the
// score BestResult. Coaches and other staff read their résumé table directly, newest start first.
QString experienceSql(const QString &orgId, const QString &staffId, bool judge) {
    if (!judge)
        return QStringLiteral("select * from Info_Staff_Resume where OrgID=%1 and StaffID=%2 "
                              "order by StartDate desc")
            .arg(sqlText(orgId), sqlText(staffId));
    // A score of 0 is sent as an empty text, which later suppresses the bracketed score. Other
    // scores are converted to whole numbers. Event is a constant empty text here, kept so that the
    // field exists in both variants.
    return QStringLiteral(
               "select a.GameName+'【'+c.GameClass+'】' as Unit,a.SportEnroll as Sport,'' as "
               "Event,a.DutyStartDate as StartDate,a.DutyEndDate as EndDate,d.DutyName as Post,"
               "a.DutyDays as Years,a.DutyScore,(case when a.Score=0 then '' else "
               "convert(varchar(20),convert(int,a.Score)) end) as BestResult from "
               "Info_Judge_Resume a left outer join info_staff b on a.OrgID=b.OrgID and "
               "a.StaffID=b.StaffID left outer join Info_GamesClass_Judge c on a.GameClassID=c.ID "
               "left outer join Info_Judge_Duty d on a.OrgID=d.OrgID and "
               "a.SportEnroll=d.SportEnroll and a.DutyID=d.DutyID left outer join "
               "Info_Judge_Score_EnrollYear f on a.OrgID=f.OrgID and a.SportEnroll=f.SportEnroll "
               "and a.StaffID=f.StaffID and a.EnrollYear=f.EnrollYear where a.OrgID=%1 and "
               "a.StaffID=%2 order by a.EnrollYear desc,a.REsumeID desc")
        .arg(sqlText(orgId), sqlText(staffId));
}

QString researchSql(const QString &orgId, const QString &staffId) {
    // Sorting by type first keeps the works of one kind together in the printed list, with the
    // newest first within each kind.
    return QStringLiteral("select ResearchType,Content,AuthorRank,ResearchLevel,PublishDate from "
                          "Info_Staff_Publish where OrgID=%1 and StaffID=%2 order by ResearchType,"
                          "PublishDate desc")
        .arg(sqlText(orgId), sqlText(staffId));
}

QString trainingSql(const QString &orgId, const QString &staffId) {
    return QStringLiteral("select Unit,TrainingType,Class,TrainingMode,StartDate,EndDate from "
                          "Info_Staff_Training where OrgID=%1 and StaffID=%2 order by StartDate "
                          "desc")
        .arg(sqlText(orgId), sqlText(staffId));
}

} // namespace StaffForm

using namespace StaffForm;

namespace {

using FormKit::caption;
using FormKit::value;

// The name goes through fromLatin1, so field names passed here must be plain ASCII.
QString field(const QJsonArray *rows, int row, const char *name) {
    return TRVE_Frame::GetRowText(rows, row, QString::fromLatin1(name));
}

// A six-column table with column 0 at 80 and, with the photo, the last column at 100.
TReportTable *sixColumns(TRVE_Frame &frame, int rows, bool withPhoto) {
    // Begins the table and returns it unwritten, or null when it could not be begun. The callers
    // check for null, fill the cells and leave or do the writing themselves.
    TReportTable *t = frame.BeginEmptyTable(withPhoto ? QStringLiteral("80;0;0;0;0;100")
                                                      : QStringLiteral("80;0;0;0;0;0"),
                                            rows, 6, 0, 1, 1, 0);
    if (t)
        t->setLook(FormKit::formLook());
    return t;
}

// The rows of a list section: the caption row and one per answer row, at least one more.
int listRows(const QJsonArray *rows) {
    // An empty or failed answer gives 2 rows and an answer of three gives 4. The extra row keeps a
    // place for entries by hand and lets the section caption span two rows. The explicit type for
    // qMax is there because the literal and the size may differ in type.
    return 1 + qMax<qsizetype>(1, rows ? rows->size() : 0);
}

// Fills the ten-row table but does not write it to the paper, so that staffPhoto() can still place
// the picture in it. Judges and other staff differ in rows 6 and 7, and foreigners in several
// captions.
void personalTable(TRVE_Frame &frame, const QJsonArray *rows, const Person &p, bool withPhoto) {
    TReportTable *t = sixColumns(frame, 10, withPhoto);
    if (!t)
        return;
    const bool judge = p.judge(), foreign = p.foreign;
    // The photo cell takes column 5 over rows 0 to 3 even when no photo is wanted. The merges of
    // these rows therefore stop at column 4.
    t->mergeCells(0, 5, 1, 4);
    t->mergeCells(0, 1, 2, 1);
    t->mergeCells(1, 1, 2, 1);
    t->mergeCells(2, 1, 2, 1);
    t->mergeCells(3, 1, 4, 1);
    t->mergeCells(4, 1, 3, 1);
    // A judge's row 6 holds three pairs of caption and value and needs its single columns. For
    // others it is one wide cell for the workplace.
    if (!judge)
        t->mergeCells(6, 1, 5, 1);
    t->mergeCells(8, 1, 3, 1);
    t->mergeCells(9, 1, 2, 1);
    t->mergeCells(9, 4, 2, 1);
    const auto f = [rows](const char *name) { return field(rows, 0, name); };
    caption(*t, 0, 0, QStringLiteral("姓名"));
    value(*t, 0, 1, f("Name"));
    caption(*t, 0, 3, QStringLiteral("性别"));
    value(*t, 0, 4, f("Gender"));
    caption(*t, 1, 0, QStringLiteral("出生日期"));
    value(*t, 1, 1, f("BirthDay"));
    caption(*t, 1, 3, foreign ? QStringLiteral("国籍") : QStringLiteral("民族"));
    value(*t, 1, 4, f("Nation"));
    // Judge is tested before foreign, so a foreign judge gets the judge's grade here. The value
    // depends on the judge flag alone: both other captions stand over the Politics field.
    caption(*t, 2, 0,
            judge     ? QStringLiteral("裁判等级")
            : foreign ? QStringLiteral("专业资质")
                      : QStringLiteral("政治面貌"));
    value(*t, 2, 1, judge ? f("CoachClass") : f("Politics"));
    caption(*t, 2, 3, QStringLiteral("籍贯"));
    value(*t, 2, 4, f("Local"));
    caption(*t, 3, 0, foreign ? QStringLiteral("护照号") : QStringLiteral("身份证号码"));
    value(*t, 3, 1, f("IDCard"));
    caption(*t, 4, 0, QStringLiteral("毕业学校"));
    value(*t, 4, 1, f("School"));
    caption(*t, 4, 4, QStringLiteral("专业名称"));
    value(*t, 4, 5, f("Major"));
    caption(*t, 5, 0, QStringLiteral("学历"));
    value(*t, 5, 1, f("Education"));
    caption(*t, 5, 2, QStringLiteral("学位"));
    value(*t, 5, 3, f("Degree"));
    caption(*t, 5, 4, judge ? QStringLiteral("裁判证时间") : QStringLiteral("毕业时间"));
    value(*t, 5, 5, judge ? f("JudgeCardDate") : f("GraduateTime"));
    if (judge) {
        const char *const row6[] = {"裁判证号", "JudgeCardNo", "身高",     "Height",
                                    "体重",     "Weight",      "上衣尺码", "ShirtSize",
                                    "裤子尺码", "PantsSize",   "鞋子尺码", "ShoeSize"};
        for (int i = 0; i < 12; i += 2) {
            // `i` steps over pairs, six array entries to a table row. For i = 4 this gives row 6,
            // column 4, the weight; for i = 6 it gives row 7, column 0, the jacket size.
            const int row = 6 + i / 6, col = i % 6;
            caption(*t, row, col, QString::fromUtf8(row6[i]));
            value(*t, row, col + 1, f(row6[i + 1]));
        }
    } else {
        // The `\r` splits the long caption into two lines for the narrow first column.
        caption(*t, 6, 0,
                foreign ? QStringLiteral("曾经工作地\r点和俱乐部") : QStringLiteral("工作单位"));
        value(*t, 6, 1, f("Department"));
        caption(*t, 7, 0, QStringLiteral("执教年限"));
        value(*t, 7, 1, teachingYears(f("TeacherAge")));
        caption(*t, 7, 2, QStringLiteral("岗位"));
        value(*t, 7, 3, f("Post"));
        caption(*t, 7, 4, QStringLiteral("职称"));
        value(*t, 7, 5, f("Professional"));
    }
    caption(*t, 8, 0,
            !judge && foreign ? QStringLiteral("执教中国\r通讯地址") : QStringLiteral("通讯地址"));
    value(*t, 8, 1, f("Address"));
    caption(*t, 8, 4, QStringLiteral("邮政编码"));
    value(*t, 8, 5, f("PostalCode"));
    caption(*t, 9, 0, QStringLiteral("联系电话"));
    value(*t, 9, 1, f("Mobile"));
    caption(*t, 9, 3, QStringLiteral("电子信箱"));
    value(*t, 9, 4, f("Email"));
}

// Works on the table that personalTable() left open, so it has to run after that and before the
// table is written. The picture goes to row 0, column 5, the start of the merged block.
void staffPhoto(TRVE_Frame &frame, const QString &orgId, const QString &staffId) {
    TReportTable *t = frame.CurrentTable();
    const QJsonArray *rows = frame.OpenSqlSecondSession(
        QStringLiteral("StaffID;PhotoType;PhotoID;Photo"), photoSql(orgId, staffId));
    if (t)
        FormKit::photoCell(*t, 0, 5, rows, QStringLiteral("Photo"), true, QSize(),
                           QStringLiteral("Photo"));
}

// Column 0 carries the section caption down all rows; an empty section keeps one empty row.
void closeListSection(TReportTable &t) {
    // Uses the row count at the time of the call, so it belongs after the last change to the
    // number of rows.
    t.mergeCells(0, 0, 1, t.rowCount());
}

void experienceSection(TRVE_Frame &frame, const QString &orgId, const QString &staffId, bool judge,
                       bool withPhoto) {
    // A failed request is handled like an empty one: the section still appears, with its headings
    // and one blank row.
    const QJsonArray *rows =
        frame.OpenSql(QStringLiteral("Sport;Event;Post;Unit;StartDate;EndDate;Years;BestResult"),
                      experienceSql(orgId, staffId, judge));
    const int count = rows ? int(rows->size()) : 0;
    TReportTable *t = nullptr;
    // Judges get four columns, with a wide one for the game's name, and other staff the six
    // columns of the personal table. The caption lists below have four and six entries to match,
    // since their index is the column.
    if (judge) {
        t = frame.BeginEmptyTable(QStringLiteral("80;280;0;140"), listRows(rows), 4, 0, 1, 1, 0);
        if (t)
            t->setLook(FormKit::formLook());
    } else {
        t = sixColumns(frame, listRows(rows), withPhoto);
    }
    if (!t)
        return;
    const QStringList captions =
        judge ? QStringList{QStringLiteral("执裁经历"), QStringLiteral("赛事"),
                            QStringLiteral("时间"), QStringLiteral("岗位")}
              : QStringList{QStringLiteral("执教经历"), QStringLiteral("专项"),
                            QStringLiteral("项目"),     QStringLiteral("岗位"),
                            QStringLiteral("年限"),     QStringLiteral("最好成绩")};
    for (int c = 0; c < captions.size(); ++c)
        caption(*t, 0, c, captions.at(c));
    for (int k = 0; k < count; ++k) {
        const auto f = [rows, k](const char *name) { return field(rows, k, name); };
        if (judge) {
            const QString event = f("Event"), best = f("BestResult");
            caption(*t, k + 1, 1, f("Unit"));
            // The first ten characters are the length of a yyyy-MM-dd date, which cuts off a time
            // behind it. An empty event adds no brackets.
            caption(*t, k + 1, 2,
                    f("StartDate").left(10) + QStringLiteral("至") + f("EndDate").left(10) +
                        (event.isEmpty() ? QString()
                                         : QStringLiteral("【") + event + QStringLiteral("】")));
            caption(*t, k + 1, 3,
                    f("Post") + (best.isEmpty()
                                     ? QString()
                                     : QStringLiteral("（") + best + QStringLiteral("分）")));
        } else {
            caption(*t, k + 1, 1, f("Sport"));
            caption(*t, k + 1, 2, f("Event"));
            caption(*t, k + 1, 3,
                    f("Post") + QStringLiteral("【") + f("Unit") + QStringLiteral("】"));
            // The first four characters stand for the year, so a cell shows start year, end year
            // and the number of years in brackets. The brackets are printed even if the number is
            // empty.
            caption(*t, k + 1, 4,
                    f("StartDate").left(4) + QLatin1Char('-') + f("EndDate").left(4) +
                        QStringLiteral("【") + f("Years") + QStringLiteral("年】"));
            value(*t, k + 1, 5, f("BestResult"));
        }
    }
    closeListSection(*t);
    frame.WriteTableToPaper(0);
}

void researchSection(TRVE_Frame &frame, const QString &orgId, const QString &staffId) {
    const QJsonArray *rows =
        frame.OpenSql(QStringLiteral("ResearchType;Content;AuthorRank;ResearchLevel;PublishDate"),
                      researchSql(orgId, staffId));
    // The list sits in one cell over columns 1 to 5, a paragraph for each work, so the table needs
    // a single row however long the answer is. It is not given the photo width, as its last column
    // has no content of its own.
    TReportTable *t = sixColumns(frame, 1, false);
    if (!t)
        return;
    t->mergeCells(0, 1, 5, 1);
    caption(*t, 0, 0, QStringLiteral("科研情况"));
    const int count = rows ? int(rows->size()) : 0;
    for (int k = 0; k < count; ++k) {
        const auto f = [rows, k](const char *name) { return field(rows, k, name); };
        value(*t, 0, 1,
              f("ResearchType") + QStringLiteral("：") + f("Content") + QStringLiteral("，") +
                  f("AuthorRank") + QStringLiteral("，") + f("ResearchLevel") +
                  QStringLiteral("，") + f("PublishDate").left(4) + QStringLiteral("年"));
    }
    // Brings the cell to at least two lines: no works add two blank lines, one work adds one, and
    // two or more add none.
    for (int filler = count; filler < 2; ++filler)
        t->addText(0, 1, QStringLiteral(" "), 0, 1, 1);
    frame.WriteTableToPaper(0);
}

void trainingSection(TRVE_Frame &frame, const QString &orgId, const QString &staffId,
                     bool withPhoto) {
    const QJsonArray *rows =
        frame.OpenSql(QStringLiteral("Unit;TrainingType;Class;TrainingMode;StartDate;EndDate"),
                      trainingSql(orgId, staffId));
    TReportTable *t = sixColumns(frame, listRows(rows), withPhoto);
    if (!t)
        return;
    // The course name needs two columns, so columns 1 and 2 are merged in the heading and in the
    // data rows alike. Captions and values accordingly go from column 1 to column 3.
    for (int r = 0; r < t->rowCount(); ++r)
        t->mergeCells(r, 1, 2, 1);
    caption(*t, 0, 0, QStringLiteral("培训经历"));
    caption(*t, 0, 1, QStringLiteral("培训班名称"));
    caption(*t, 0, 3, QStringLiteral("主办单位"));
    caption(*t, 0, 4, QStringLiteral("培训形式"));
    caption(*t, 0, 5, QStringLiteral("培训时间"));
    const int count = rows ? int(rows->size()) : 0;
    for (int k = 0; k < count; ++k) {
        const auto f = [rows, k](const char *name) { return field(rows, k, name); };
        caption(*t, k + 1, 1, f("Class"));
        value(*t, k + 1, 3,
              f("Unit") + QStringLiteral("【") + f("TrainingType") + QStringLiteral("】"));
        caption(*t, k + 1, 4, f("TrainingMode"));
        caption(*t, k + 1, 5, f("StartDate"));
    }
    // The caption cell is stretched over the rows before the table goes to the paper; after that
    // call the table is finished.
    closeListSection(*t);
    frame.WriteTableToPaper(0);
}

// Starts on a new page and repeats the subtitle, so that the signed sheet can be matched to its
// form if the pages are separated.
void declarationPage(TRVE_Frame &frame, const Person &p, const QString &subtitle) {
    frame.AddPageBreak();
    frame.AddTextLineToPaper(declarationTitle(p), 2, 1);
    frame.AddTextLineToPaper(subtitle, 0, 1);
    TReportTable *t = frame.BeginEmptyTable(QStringLiteral("80;0"), 4, 2, 0, 1, 1, 0);
    if (!t)
        return;
    t->setLook(FormKit::formLook());
    const QString line = QStringLiteral("＿＿＿＿＿＿＿＿＿＿＿");
    const QString date = QStringLiteral("＿＿＿＿年＿＿月＿＿日    ");
    const QString blank = QStringLiteral(" ");
    // Adds a line at the right of the text column. Repeated calls for one row stack their lines,
    // so the order of the calls below is the order on the paper.
    const auto right = [t](int row, const QString &text) { t->addText(row, 1, text, 0, 2, 2); };
    t->addText(0, 0, QStringLiteral("申请人签名"), 0, 2, 2);
    right(0, blank);
    value(*t, 0, 1,
          QStringLiteral("本人保证以上信息真实、准确，并愿意承担由于以上信息虚假带来的一切法律责"
                         "任和后果。"));
    right(0, blank);
    right(0, QStringLiteral("申请人签名：") + line);
    const char *const opinions[] = {"教练员聘用单位意见", "省级单项体育协会意见",
                                    "全国单项体育运动协会意见"};
    // Rows 1 to 3 take the opinions at index 0 to 2; row 0 belongs to the applicant. The blank
    // lines leave room to write and to place the seal.
    for (int row = 1; row <= 3; ++row) {
        caption(*t, row, 0, QString::fromUtf8(opinions[row - 1]));
        right(row, blank);
        right(row, blank);
        right(row, (row == 3 ? QStringLiteral("盖章：") : QStringLiteral("单位公章：")) + line);
        right(row, blank);
        // The first two bodies also name the person who handled the case. The national association
        // in row 3 does not, so its cell has five lines where the others have seven.
        if (row < 3) {
            right(row, QStringLiteral("经办人员签名：") + line);
            right(row, blank);
        }
        right(row, date);
    }
    frame.WriteTableToPaper(0);
}

} // namespace

// Asking for enrolment does not by itself give the registration form: build() also wants an
// enrolment status of at least 2 and otherwise makes the plain data form.
void TReportForm::CoachPaperEnroll(const QString &orgId, const QString &staffText, bool withPhoto) {
    BuildStaffRegistrationForm(orgId, staffText, withPhoto, true);
}

void TReportForm::CoachPaper(const QString &orgId, const QString &staffText, bool withPhoto) {
    BuildStaffRegistrationForm(orgId, staffText, withPhoto, false);
}

// The two flavours share StaffForm::build and differ in the settings object passed to it, so a
// change to the form's content belongs there and reaches both.
void TReportForm::BuildStaffRegistrationForm(const QString &orgId, const QString &staffText,
                                             bool withPhoto, bool enrolment) {
    if (flavour() == Flavour::Paperline)
        return BuildStaffRegistrationPaper(orgId, staffText, withPhoto, enrolment);
    StaffForm::build(*myRVE, orgId, staffText, withPhoto, enrolment,
                     StaffForm::Flavour::Docsmith());
}

void TReportForm::BuildStaffRegistrationPaper(const QString &orgId, const QString &staffId,
                                              bool withPhoto, bool enrolment) {
    // The print library's frame keeps the print title as built and clears in its own way.
    StaffForm::build(*myRVE, orgId, staffId, withPhoto, enrolment, StaffForm::Flavour::Paperline());
}

void StaffForm::build(TRVE_Frame &frame, const QString &orgId, const QString &staffText,
                      bool withPhoto, bool enrolment, const Flavour &flavour) {
    // Held as a named local so that it lasts until the form is finished. The refusal is checked
    // before the editor is opened and cleared, so a refused run leaves the present document as it
    // was.
    const ReportGen::GeneratorRun run;
    if (run.refused())
        return;
    FormKit::openEditor(frame);
    frame.ClearDocument();
    // Depending on the flavour, the caller's text may carry more than the id, and judgeKey() then
    // takes the key out of it. The later queries use this result and not the raw text.
    const QString staffId =
        flavour.staffIdBeforeSuffix ? PersonRecords::judgeKey(staffText) : staffText;
    const QJsonArray *rows = frame.OpenSql(personFields(), personSql(orgId, staffId));
    // A failed request and an unknown person end alike, with a one-line notice on the cleared
    // paper. The document is locked on this way out too.
    if (!rows || rows->isEmpty()) {
        frame.AddTextLineToPaper(QStringLiteral("无此教练员数据 "), 2, 1);
        return frame.LockDocument();
    }
    // Copies out of the answer what the titles and later sections need. After personalTable()
    // nothing reads `rows` again, so the queries of the following sections do not depend on it.
    Person p;
    p.staffType = TRVE_Frame::GetRowInt(rows, 0, QStringLiteral("StaffType"));
    p.foreign = TRVE_Frame::HasRowText(rows, 0, QStringLiteral("IsForeign"));
    // Both conditions count: enrolment asked for with status 2 gives the registration form with
    // its declaration page, while status 1 gives the data form. CoachPaper() passes false and so
    // does not reach the declaration.
    p.registered = enrolment && TRVE_Frame::GetRowInt(rows, 0, QStringLiteral("EnrollStatus")) >= 2;
    // An empty school id means the coach belongs to no school, and the title then names the
    // organisation.
    p.schoolCoach = p.staffType == 23 && !field(rows, 0, "OrgSchoolID").isEmpty();
    p.orgName = field(rows, 0, "OrgName");
    p.schoolName = field(rows, 0, "SchoolName");
    p.unit = field(rows, 0, "Unit");
    p.sport = field(rows, 0, "Sport");
    p.coachCategory = coachCategory(TRVE_Frame::GetRowInt(rows, 0, QStringLiteral("CoachType")));
    const Title t = title(p);
    frame.SetPrnTitle(t.title + QLatin1Char('-') + field(rows, 0, "Name"));
    frame.AddTextLineToPaper(t.title + QLatin1Char(' '), 2, 1);
    frame.AddTextLineToPaper(t.subtitle + QLatin1Char(' '), 0, 1);
    personalTable(frame, rows, p, withPhoto);
    // The photo has to go in before the next call writes the table, because it looks for the
    // frame's current table.
    if (withPhoto)
        staffPhoto(frame, orgId, staffId);
    frame.WriteTableToPaper(0);
    experienceSection(frame, orgId, staffId, p.judge(), withPhoto);
    researchSection(frame, orgId, staffId);
    // The training section is left out for foreigners; experience and research are printed for
    // them as for others.
    if (!p.foreign)
        trainingSection(frame, orgId, staffId, withPhoto);
    if (p.registered)
        declarationPage(frame, p, t.subtitle);
    // The closing line, the page orientation and endForm() come after all sections, whichever of
    // them were printed.
    frame.AddTextLineToPaper(QStringLiteral(" "), 8, 2);
    frame.SetPageOrientation(0);
    FormKit::endForm(frame, true);
}
