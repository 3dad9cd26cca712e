// One athlete's school-record sheets through the report library's recording stand-in: the item
// lists they ask for, the queries they send and the columns they hand over.

#include "AthleteReportFixture.h"
#include "AthleteReportsRecords.h"
#include "Datamodule.h"

using namespace athletetest;
using namespace athleteform::records;

namespace {

class RecordSheets : public AthleteReportFixture {
protected:
    // The class name is set because the culture sheet prints it in its subtitle. The one dummy row
    // has none of the sheets' columns: these tests look at headings, widths and queries, not at
    // cells.
    void SetUp() override {
        AthleteReportFixture::SetUp();
        showSheetAthlete();
        form->CurClassName = "初一(2)班";
        sqlRows(R"([{"x":"1"}])");
    }
    // The one StandardTablePDF call since the last look, without its rows.
    QString pdf() {
        // If there is not exactly one call, or it is a different one, the calls are returned
        // joined, so the failed comparison shows what was made instead.
        const QStringList made = reports();
        if (made.size() != 1 || !made[0].startsWith(u"StandardTablePDF("))
            return made.join(u'|');
        const QString call = made[0];
        // The rows are the first argument and end in "}],". Skipping these three characters leaves
        // the text from the column names on.
        return call.mid(call.indexOf(u"}],") + 3);
    }
    QString lastSql() const {
        const auto sent = requestsOf(org, "APP_Open_Sql");
        // Gives an empty string when no query was sent, as back() must not be called on an empty
        // list.
        return sent.empty() ? QString() : member(sent.back(), "sqlstr");
    }
};

TEST_F(RecordSheets, CultureAndOutlineColumnsShareTheirWidth) {
    org.on("APP_School_Get_Courses", fake::Answer::rows(R"([
        {"fieldname":"c1","coursename":"语文"},{"fieldname":"c2","coursename":"数学"},
        {"fieldname":"c3","coursename":"英语"}])"));
    choose("mAthlete_Culture");
    // Three courses get 133C each, and 32+48+3*133 makes 479. The outline sheet below has seven
    // items at 45C, and 64+52+52+7*45 makes 483. The item columns thus shrink with their number
    // while the sheet keeps about the same width.
    EXPECT_EQ(pdf(), "CourseYear;Term;c1;c2;c3,年度;学期;语文;数学;英语,32C;48C;133C;133C;133C,,"
                     "一校运动员历年文化课成绩表,姓名：张三  班级：初一(2)班,,0,1,32)");
    EXPECT_EQ(lastSql(), "select * from school..Result_Achievement where AthleteID='A1' and "
                         "SchoolID='X1' order by CourseYear desc,Term desc");
    EXPECT_EQ(lastParams(requestsOf(org, "APP_School_Get_Courses").at(0), 2), "O1/X1");

    QString items = "[";
    // The first arg fills %1 with the comma, left out before the first item. The second fills both
    // places of %2, so item 3 becomes o3 with the title 项3.
    for (int i = 1; i <= 7; ++i)
        items += QStringLiteral(R"(%1{"fieldname":"o%2","testitemname":"项%2"})")
                     .arg(i > 1 ? "," : "")
                     .arg(i);
    org.on("APP_School_Get_OutlineItems", fake::Answer::rows((items + "]").toStdString()));
    choose("mAthlete_Outline");
    EXPECT_TRUE(
        pdf().startsWith("testdate;Result;GeneralScore;o1;o2;o3;o4;o5;o6;o7,测试日期;"
                         "测试结果;综合分;项1;项2;项3;项4;项5;项6;项7,64C;52C;52C;45C;45C;"
                         "45C;45C;45C;45C;45C,,一校运动员大纲考核成绩表,姓名：张三  项目：田径"));
    // The outline items depend on the sport as well, so the path has a third part that the courses
    // do not have.
    EXPECT_EQ(lastParams(requestsOf(org, "APP_School_Get_OutlineItems").at(0), 3), "O1/X1/田径");
}

TEST_F(RecordSheets, WithoutItemsOrAthleteNothingIsPrinted) {
    // The two ways of having no items, an empty list and an error answer, must end alike. The item
    // list is asked for first, and without items no query for the records follows.
    org.on("APP_School_Get_Courses", fake::Answer::rows("[]"));
    org.on("APP_School_Get_OutlineItems", fake::Answer::error(-1, "没有"));
    choose("mAthlete_Culture");
    choose("mAthlete_Outline");
    EXPECT_TRUE(reports().isEmpty());
    EXPECT_TRUE(requestsOf(org, "APP_Open_Sql").empty());

    form->CurAthleteID.clear();
    // Removes the item requests made above, so an empty record now proves that no sheet sends
    // anything without an athlete.
    org.clear();
    for (const char *item : {"mAthlete_Culture", "mAthlete_Outline", "mAthlete_GameList",
                             "mAthlete_Level", "MenuItem52", "MenuItem47"})
        choose(item);
    EXPECT_TRUE(org.received().empty());
    EXPECT_TRUE(reports().isEmpty());
    // Covers the whole test: the error answer for the outline items is not told to the user
    // either.
    EXPECT_TRUE(dialogs->messages().isEmpty());
}

TEST_F(RecordSheets, LevelAwardsAndRequests) {
    choose("mAthlete_Level");
    EXPECT_EQ(pdf(), "Leveldate;gameName;LevelEvent;levelResult;Level;Approve;remark,比赛时间;"
                     "比赛名称;比赛项目;比赛成绩;获评等级;批准单位;备注,56C;120C;56C;48C;48C;56C;"
                     "32C,,一校运动员运动等级评定记录,姓名：张三  项目：田径,,0,1,32)");
    EXPECT_EQ(lastSql(), "select * from school..result_level where SchoolID='X1' and "
                         "AthleteID='A1' order by Leveldate desc");
    choose("MenuItem52");
    EXPECT_TRUE(pdf().contains(",一校运动员运动等级申报记录,"));
    // left(RequestTime,7) keeps year and month, for example 2024-05 out of 2024-05-01.
    EXPECT_TRUE(lastSql().startsWith("select *,left(RequestTime,7) as RequestDate from"));
}

TEST_F(RecordSheets, GameResultsAddThoseOfTheSameIdentityNumber) {
    // An identity number adds a second select by union, for results stored under another athlete
    // id. Its condition a.AthleteID<>'A1' keeps the athlete's own results from being fetched by
    // both halves.
    const struct {
        bool schoolOnly;
        QString idCard, head, tail;
    } cases[] = {
        {true, "", "select a.Type,",
         "where a.OrgID='O1' and a.SchoolID='X1' and a.Type in (0,1) "
         "and a.AthleteID='A1' order by ResultID desc"},
        {true, "110", "select a.Type,", " union select a.Type,"},
        {false, "", "select 0 as Type,",
         "where a.SchoolID='X1' and a.AthleteID='A1' order by "
         "gameDate desc,ResultID desc"},
        {false, "110", "select 0 as Type,", " union select a.Type,"},
    };
    for (const auto &c : cases) {
        dm->SchoolOnlyMode = c.schoolOnly;
        form->CurIDNumber = c.idCard;
        choose("mAthlete_GameList");
        const QString sql = lastSql();
        EXPECT_TRUE(sql.startsWith(c.head)) << sql.toStdString();
        EXPECT_TRUE(sql.contains(c.tail)) << sql.toStdString();
        // Comparing the two truth values checks both directions: the condition is there with an
        // identity number and absent without one.
        EXPECT_EQ(sql.contains("a.IDCardNo='110' and a.AthleteID<>'A1'"), !c.idCard.isEmpty())
            << sql.toStdString();
        EXPECT_EQ(pdf(), "gameDate;gameAddr;gameName;EventName;gameResult;gameRank;RecordType;"
                         "Ismain;mastername;gameClass,比赛时间;比赛地点;比赛名称;项目;成绩;名次;"
                         "破纪录;主力;教练;备注,56C;56C;100C;48C;48C;32C;48C;32C;56C;40C,,"
                         "一校运动员取得的比赛成绩记录,姓名：张三  项目：田径,,0,1,32)");
    }
    // Looks at the last case of the loop, where schoolOnly is off and the number is 110. The
    // athlete's own results are given the type 0 there, and the added half takes types 1 and 2.
    EXPECT_TRUE(lastSql().contains("a.Type in (1,2) and a.IDCardNo='110'"));
}

} // namespace
