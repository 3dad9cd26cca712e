// The staff registration and data forms: the title variants as a table, the personal-data table
// with its merges and photo, the history sections and the declaration page as documents.
#include "FormTestKit.h"
#include "GeneratorTestKit.h"
#include "StaffForm.h"

using namespace gentest;
using formtest::jpegBase64;
using StaffForm::Person;

namespace {

// Types 31 to 33 use the school's title whatever the flags say. For coaches, registration is
// decided first: a registered school coach still gets the organisation's title, while an
// unregistered one gets the school's and the foreign flag is ignored. Types without a form of
// their own, here 0 and 99, fall back to the user form.
TEST(StaffFormTitles, EveryVariant) {
    struct Case {
        int type;
        bool registered, foreign, schoolCoach;
        const char *title, *subtitle;
    } cases[] = {
        {31, false, false, false, "市体校教职员工资料登记表", "类别：科研人员"},
        {32, true, false, false, "市体校教职员工资料登记表", "类别：文化课教师"},
        {33, false, true, false, "市体校教职员工资料登记表", "类别：学校领导"},
        {26, false, false, false, "演示体育局参赛工作人员资料登记表",
         "参赛单位：一中      参赛项目：田径"},
        {23, true, true, true, "演示体育局外籍体育教练员注册登记表",
         "教练类别：省级运动队教练      注册单位：市体校      注册项目：田径"},
        {23, true, false, false, "演示体育局体育教练员注册登记表",
         "教练类别：省级运动队教练      注册单位：市体校      注册项目：田径"},
        {23, false, true, true, "市体校教练员资料登记表", "项目：田径"},
        {23, false, true, false, "演示体育局外籍体育教练员资料表",
         "教练类别：省级运动队教练      单位：一中      项目：田径"},
        {23, false, false, false, "演示体育局体育教练员资料表",
         "教练类别：省级运动队教练      单位：一中      项目：田径"},
        {27, true, true, false, "演示体育局外籍裁判员注册登记表",
         "注册单位：市体校      注册项目：田径"},
        {27, true, false, false, "演示体育局裁判员注册登记表",
         "注册单位：市体校      注册项目：田径"},
        {27, false, true, false, "演示体育局外籍裁判员资料表", "单位：一中      项目：田径"},
        {27, false, false, false, "演示体育局裁判员资料表", "单位：一中      项目：田径"},
        {0, true, false, false, "演示体育局运动档案系统用户资料登记表", "单位：一中"},
        {99, false, false, false, "演示体育局运动档案系统用户资料登记表", "单位：一中"},
    };
    // Organisation, school and unit have different names, so a mix-up shows at once. The
    // registration forms for coaches and judges name the school as the registering unit, while
    // their data forms name the person's unit.
    for (const Case &c : cases) {
        Person p;
        p.staffType = c.type;
        p.registered = c.registered;
        p.foreign = c.foreign;
        p.schoolCoach = c.schoolCoach;
        p.orgName = QStringLiteral("演示体育局");
        p.schoolName = QStringLiteral("市体校");
        p.unit = QStringLiteral("一中");
        p.sport = QStringLiteral("田径");
        // The category is set for all types, which also proves that the judge and school forms
        // leave it out.
        p.coachCategory = StaffForm::coachCategory(1);
        const StaffForm::Title t = StaffForm::title(p);
        EXPECT_EQ(t.title, QString::fromUtf8(c.title)) << c.type << c.registered << c.foreign;
        EXPECT_EQ(t.subtitle, QString::fromUtf8(c.subtitle)) << c.type << c.registered;
    }
    // Codes outside the known range give an empty string, on both sides of the range.
    for (int code : {0, -1, 22})
        EXPECT_EQ(StaffForm::coachCategory(code), QString()) << code;
    // The unit 年 is added only when it is not there yet, so "8" and "8年" print alike. An empty
    // value leaves the bare unit.
    EXPECT_EQ(StaffForm::teachingYears("8"), "8年");
    EXPECT_EQ(StaffForm::teachingYears("8年"), "8年");
    EXPECT_EQ(StaffForm::teachingYears(""), "年");
}

// The person's data come from server and the photo from second, so a test with a photo has to
// prepare both.
class StaffFormTest : public GeneratorTest {
protected:
    // The arguments cover what changes the form: type 23 for a coach or 27 for a judge, the
    // enrolment status, and "Y" or an empty string for foreign.
    void person(const QString &type, const QString &status, const QString &foreign) {
        // Names and values are matched by position, 17 of each. Adding a column means adding its
        // value at the same place, or the later fields shift.
        server->answerFields(
            StaffForm::personFields(),
            rows({"OrgName", "SchoolName", "StaffType", "CoachType", "Unit", "Sport", "Name",
                  "IsForeign", "OrgSchoolID", "EnrollStatus", "Gender", "Nation", "IDCard",
                  "TeacherAge", "CoachClass", "JudgeCardNo", "Mobile"},
                 {{"演示体育局", "市体校", type, "1", "一中", "田径", "王芳", foreign, "", status,
                   "女", "汉族", "110101198001010022", "8", "国家级", "J-9", "13800000009"}}));
    }
    QList<QTextTable *> tables() const { return formtest::tables(window->myRVE->rve->document()); }
    static int merges(QTextTable *table) { return formtest::mergedCells(table); }
};

// Builds the registration form and then the data form from the same person answer, so the
// difference between them comes from the method called and not from the stored status.
TEST_F(StaffFormTest, RegisteredCoachWithHistoryPhotoAndDeclaration) {
    server->onlyListedFields = true; // the coaching years come only when the query asks for them
    person("23", "4", "");
    second->answerFields("StaffID;PhotoType;PhotoID;Photo",
                         rows({"StaffID", "Photo"}, {{"1001", jpegBase64(QSize(640, 800))}}));
    // Each row is printed in condensed form: post and unit share a cell, and the dates shrink to
    // their years. The first row becomes 主教练【市体校】 and 2015-2018【3年】.
    server->answerFields(
        "Sport;Event;Post;Unit;StartDate;EndDate;Years;BestResult",
        rows({"Sport", "Event", "Post", "Unit", "StartDate", "EndDate", "Years", "BestResult"},
             {{"田径", "短跑", "主教练", "市体校", "2015-03-01", "2018-12-31", "3", "省赛第一"},
              {"游泳", "蛙泳", "助理", "一中", "2010-09-01", "2015-02-28", "5", "市赛第二"}}));
    // The part from the underscore on is dropped before the query, so the SQL must ask for 1001.
    window->CoachPaperEnroll("1001", "1001_2021", true);
    const QString sql = server->statementWith("from Info_Staff a left outer join Info_Org");
    EXPECT_TRUE(sql.contains("a.StaffID='1001'")) << sql.toStdString();
    EXPECT_EQ(printTitle(), "演示体育局体育教练员注册登记表-王芳");
    const QStringList doc = document();
    ASSERT_GE(doc.size(), 3);
    EXPECT_EQ(doc[0], "演示体育局体育教练员注册登记表 ");
    EXPECT_EQ(doc[1], "教练类别：省级运动队教练      注册单位：市体校      注册项目：田径 ");
    const QString all = doc.join('\n');
    EXPECT_TRUE(all.contains("执教年限|8年|岗位")) << all.toStdString();
    EXPECT_TRUE(all.contains("身份证号码|110101198001010022")) << all.toStdString();
    // Each experience row in its own table row, read to its end.
    EXPECT_TRUE(doc.contains("执教经历|田径|短跑|主教练【市体校】|2015-2018【3年】|省赛第一"))
        << all.toStdString();
    EXPECT_TRUE(doc.contains("执教经历|游泳|蛙泳|助理【一中】|2010-2015【5年】|市赛第二"))
        << all.toStdString();
    const QList<QTextTable *> t = tables();
    ASSERT_EQ(t.size(), 5) << all.toStdString(); // personal, experience, research, training,
                                                 // declaration
    EXPECT_EQ(merges(t[0]), 10);
    // The photo cell is the last of six columns and runs down beside the first four rows.
    EXPECT_EQ(t[0]->cellAt(0, 5).rowSpan(), 4);
    // One row of column names and two experience rows, with the section label in the first column
    // merged down all three.
    EXPECT_EQ(t[1]->rows(), 3);
    EXPECT_EQ(t[1]->cellAt(0, 0).rowSpan(), 3);
    EXPECT_EQ(t[3]->rows(), 2) << "an empty training section keeps one empty row";
    EXPECT_EQ(t[3]->cellAt(0, 0).rowSpan(), 2);
    EXPECT_TRUE(all.contains("演示体育局体育教练员注册登记表（续）"));
    // The opinion cell keeps its blank lines and trailing spaces as part of the layout, so the
    // comparison is exact to the space.
    EXPECT_TRUE(all.contains("全国单项体育运动协会意见| \n \n盖章：＿＿＿＿＿＿＿＿＿＿＿\n \n"
                             "＿＿＿＿年＿＿月＿＿日    "))
        << all.toStdString();
    const QList<QSize> photos = formtest::pictures(window->myRVE->rve->document());
    ASSERT_EQ(photos.size(), 1);
    // 640 divided by 8 is 80. The school sheet's smaller picture, 300 pixels wide, is reduced only
    // to a quarter.
    EXPECT_EQ(photos.first().width(), 80) << "640 pixels wide decode at one eighth";

    // These two sections had no answers in the first form. Setting them now fills both in the
    // second form, and the experience answer from above stays in force.
    server->answerFields(
        "ResearchType;Content;AuthorRank;ResearchLevel;PublishDate",
        rows({"ResearchType", "Content", "AuthorRank", "ResearchLevel", "PublishDate"},
             {{"论文", "短跑起跑研究", "第一作者", "省级", "2020-05-01"}}));
    server->answerFields(
        "Unit;TrainingType;Class;TrainingMode;StartDate;EndDate",
        rows({"Unit", "TrainingType", "Class", "TrainingMode", "StartDate", "EndDate"},
             {{"省体育局", "省级", "教练员岗位培训班", "脱产", "2019-07-01", "2019-07-10"}}));
    window->CoachPaper("1001", "1001", true);
    const QString data = document().join('\n');
    EXPECT_TRUE(data.startsWith("演示体育局体育教练员资料表 "));
    EXPECT_EQ(tables().size(), 4) << "the data form has no declaration page";
    // The parts of a research entry are joined into one sentence, and the date 2020-05-01 is cut
    // to its year.
    EXPECT_TRUE(data.contains("科研情况|论文：短跑起跑研究，第一作者，省级，2020年\n |"))
        << "one entry and one filler line: " << data.toStdString();
    // The class name appears twice because its cell covers two columns. The training type goes in
    // brackets after the unit.
    EXPECT_TRUE(data.contains("培训经历|教练员岗位培训班|教练员岗位培训班|省体育局【省级】|脱产|"
                              "2019-07-01"))
        << data.toStdString();
}

// Every cell of the personal-data table, for a foreign coach, a foreign judge and a local user.
TEST_F(StaffFormTest, EveryCellOfThePersonalTable) {
    using formtest::spanned;
    // Only the fields the form asks for: the server answers no others.
    const QStringList fields = StaffForm::personFields().split(';');
    // The flags change labels as well as rows. A foreign coach has 国籍, 护照号 and 专业资质 where the
    // local user has 民族, 身份证号码 and 政治面貌, though the fields behind them are the same. The judge's
    // form takes its grade from CoachClass and replaces the work and teaching rows with card
    // number, body measures and clothing sizes.
    struct Case {
        const char *type, *foreign;
        QStringList grid;
    } cases[] = {
        {"23",
         "Y",
         {"姓名|" + spanned("Name值", 2) + "|性别|Gender值|",
          "出生日期|" + spanned("BirthDay值", 2) + "|国籍|Nation值|",
          "专业资质|" + spanned("Politics值", 2) + "|籍贯|Local值|",
          "护照号|" + spanned("IDCard值", 4) + "|",
          "毕业学校|" + spanned("School值", 3) + "|专业名称|Major值",
          "学历|Education值|学位|Degree值|毕业时间|GraduateTime值",
          "曾经工作地\n点和俱乐部|" + spanned("Department值", 5),
          "执教年限|8年|岗位|Post值|职称|Professional值",
          "执教中国\n通讯地址|" + spanned("Address值", 3) + "|邮政编码|PostalCode值",
          "联系电话|" + spanned("Mobile值", 2) + "|电子信箱|" + spanned("Email值", 2)}},
        {"27",
         "Y",
         {"姓名|" + spanned("Name值", 2) + "|性别|Gender值|",
          "出生日期|" + spanned("BirthDay值", 2) + "|国籍|Nation值|",
          "裁判等级|" + spanned("CoachClass值", 2) + "|籍贯|Local值|",
          "护照号|" + spanned("IDCard值", 4) + "|",
          "毕业学校|" + spanned("School值", 3) + "|专业名称|Major值",
          "学历|Education值|学位|Degree值|裁判证时间|JudgeCardDate值",
          "裁判证号|JudgeCardNo值|身高|Height值|体重|Weight值",
          "上衣尺码|ShirtSize值|裤子尺码|PantsSize值|鞋子尺码|ShoeSize值",
          "通讯地址|" + spanned("Address值", 3) + "|邮政编码|PostalCode值",
          "联系电话|" + spanned("Mobile值", 2) + "|电子信箱|" + spanned("Email值", 2)}},
        {"0",
         "",
         {"姓名|" + spanned("Name值", 2) + "|性别|Gender值|",
          "出生日期|" + spanned("BirthDay值", 2) + "|民族|Nation值|",
          "政治面貌|" + spanned("Politics值", 2) + "|籍贯|Local值|",
          "身份证号码|" + spanned("IDCard值", 4) + "|",
          "毕业学校|" + spanned("School值", 3) + "|专业名称|Major值",
          "学历|Education值|学位|Degree值|毕业时间|GraduateTime值",
          "工作单位|" + spanned("Department值", 5), "执教年限|8年|岗位|Post值|职称|Professional值",
          "通讯地址|" + spanned("Address值", 3) + "|邮政编码|PostalCode值",
          "联系电话|" + spanned("Mobile值", 2) + "|电子信箱|" + spanned("Email值", 2)}},
    };
    for (const Case &c : cases) {
        QStringList values;
        // The values must follow the order of fields, since both lists are paired by position.
        // Type, foreign flag, category and status are codes that steer the form and cannot take
        // the filler; TeacherAge is a number so that the cell reads 8年.
        for (const QString &f : fields)
            values << (f == "StaffType"                          ? QString::fromLatin1(c.type)
                       : f == "IsForeign"                        ? QString::fromLatin1(c.foreign)
                       : f == "TeacherAge"                       ? QStringLiteral("8")
                       : f == "CoachType" || f == "EnrollStatus" ? QStringLiteral("1")
                                                                 : f + "值");
        server->answerFields(StaffForm::personFields(), rows(fields, {values}));
        window->CoachPaperEnroll("1001", "1001", false);
        // Skips title and subtitle and compares the ten rows of the personal table; the later
        // sections are not part of this check.
        EXPECT_EQ(document().mid(2, 10), c.grid) << c.type;
    }
}

TEST_F(StaffFormTest, ForeignJudgeLayoutWithoutTraining) {
    person("27", "4", "Y");
    second->answerFields("StaffID;PhotoType;PhotoID;Photo",
                         rows({"StaffID", "Photo"}, {{"1", ""}}));
    // For a judge the same query is laid out differently: the event stands in Unit with its level
    // already in brackets, and BestResult is a score. The first row is shortened to
    // 2019-05-01至2019-05-03 and 裁判长（12分）.
    server->answerFields("Sport;Event;Post;Unit;StartDate;EndDate;Years;BestResult",
                         rows({"Post", "Unit", "StartDate", "EndDate", "BestResult"},
                              {{"裁判长", "省运会【甲级】", "2019-05-01 08:00", "2019-05-03", "12"},
                               {"记录员", "市赛【乙级】", "2018-01-01", "2018-01-02", ""}}));
    // The id has a leading underscore here, and the last argument turns the photo off.
    window->CoachPaperEnroll("1001", "_1001", false);
    const QString all = document().join('\n');
    EXPECT_TRUE(all.startsWith("演示体育局外籍裁判员注册登记表 ")) << all.toStdString();
    EXPECT_TRUE(all.contains("|国籍|汉族"));
    EXPECT_TRUE(all.contains("裁判等级|国家级"));
    EXPECT_TRUE(all.contains("护照号|110101198001010022"));
    EXPECT_TRUE(all.contains("裁判证号|J-9|身高"));
    EXPECT_TRUE(all.contains("执裁经历|省运会【甲级】|2019-05-01至2019-05-03|裁判长（12分）"))
        << all.toStdString();
    // The second row has no score, so the cell must end right after the post, without empty
    // brackets. The match therefore requires a line end or the end of the text.
    EXPECT_TRUE(all.contains("|记录员\n") || all.endsWith("|记录员")) << all.toStdString();
    EXPECT_FALSE(all.contains("培训经历"));
    EXPECT_TRUE(all.contains("演示体育局外籍裁判员注册登记表（续）"));
    const QList<QTextTable *> t = tables();
    ASSERT_EQ(t.size(), 4);
    // The coach's form has one merge more, in the 工作单位 row, where the judge's has three separate
    // label and value pairs.
    EXPECT_EQ(merges(t[0]), 9) << "the judge's row 6 stays unmerged";
    EXPECT_EQ(t[1]->columns(), 4);
    // The statements of both servers are checked, because the photo is normally read from the
    // second one.
    EXPECT_TRUE(server->statementWith("PhotoType").isEmpty()) << "no photo switch, no photo query";
    EXPECT_TRUE(second->statementWith("PhotoType").isEmpty());
}

// With the switch on, the id is the part before the underscore, or the part after it when nothing
// stands in front. With the switch off, the text is used as it is.
TEST_F(StaffFormTest, TheStaffIdRuleOfEachFlavour) {
    struct Case {
        bool beforeSuffix;
        const char *text, *id;
    } cases[] = {
        {true, "1001_2021", "1001"}, {true, "_1001", "1001"}, {false, "1001_2021", "1001_2021"}};
    for (const Case &c : cases) {
        // Without this, a statement from an earlier pass could satisfy the search and hide a wrong
        // id.
        server->statements.clear();
        StaffForm::build(*window->myRVE, "1001", c.text, false, true, {c.beforeSuffix});
        EXPECT_TRUE(server->statementWith("from Info_Staff a")
                        .contains(QStringLiteral("a.StaffID='%1'").arg(c.id)))
            << c.text;
    }
}

TEST_F(StaffFormTest, UnknownPersonAndUndecodablePhoto) {
    // Nobody is registered yet, so the message replaces the whole form, and the editor must still
    // end up read-only.
    window->CoachPaperEnroll("1001", "404", true);
    EXPECT_EQ(document(), QStringList{"无此教练员数据 "});
    EXPECT_TRUE(window->myRVE->rve->isReadOnly());

    person("23", "0", "");
    // The photo row exists but its content is empty. The form is still built, and the message
    // takes the place of the picture in the photo cell.
    second->answerFields("StaffID;PhotoType;PhotoID;Photo",
                         rows({"StaffID", "Photo"}, {{"1", ""}}));
    window->CoachPaperEnroll("1001", "1001", true);
    EXPECT_TRUE(document().join('\n').contains("|照片获取失败"))
        << document().join('\n').toStdString();
}

} // namespace
