// The school's list reports of the athlete form: coach lists, rosters by training status,
// line-up and result-class summaries, plan and national-team lists. Each is checked for its
// statement, its lists and its texts; every value crosses as a quoted literal.
#include "AthleteReportsClasses.h"
#include "AthleteReportsPlans.h"
#include "AthleteReportsRosters.h"
#include "QStringPrinting.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QRegularExpression>
#include <QStringList>

using namespace athleteform::reports;

namespace {

// Calls the report functions for one fixed school and compares the strings they return; no
// statement is run here. A returned table carries a title, a subtitle, a statement and three lists
// joined by semicolons: captions, fields and specs, matched by position. Helpers cut a statement
// into its condition and its order, so a test can check one part, while the longer tests compare
// the statement whole. The school id holds a quote on purpose: SCH'01 has to appear as 'SCH''01'
// in each statement.
const SchoolKeys kSchool{"DEV001", "SCH'01", "演示市体育运动学校"};

// An empty part counts as well, so "a;b" gives 2, "a;b;" gives 3 and an empty list gives 1. A
// stray semicolon in one of the lists therefore shows up as a difference.
int itemCount(const QString &list) {
    return int(list.split(';').size());
}

// The condition part of a statement: between its first " where " and its " order by ".
QString whereOf(const QString &sql) {
    // The 7 is the length of " where ", so the cut starts at the first condition. The statement
    // must contain that word in lower case; a later " where " inside a subselect stays part of the
    // result.
    const qsizetype from = sql.indexOf(" where ") + 7;
    // The search begins after the " where " found above. Without an order the length passed on is
    // -1, which makes mid() return everything up to the end.
    const qsizetype to = sql.indexOf(" order by ", from);
    return sql.mid(from, to < 0 ? -1 : to - from);
}

// Takes the last " order by ", which is the order of the whole statement, and skips its 10
// characters. A statement without an order gives an empty string.
QString orderOf(const QString &sql) {
    const qsizetype at = sql.lastIndexOf(" order by ");
    return at < 0 ? QString() : sql.mid(at + 10);
}

} // namespace

TEST(ReportLists, EveryListHasAsManyCaptionsAndSpecsAsFields) {
    // Empty arguments stand for no group and no extra scope, so the plain form of each list is
    // checked.
    QList<ReportTable> tables{coachList(kSchool, {}, {}), coachAthleteList(kSchool, "S1", "李")};
    for (int member = 1; member <= 5; ++member)
        tables << roster(kSchool, member, {}, {});
    for (ClassPeriod p : {ClassPeriod::CurrentYear, ClassPeriod::LastYear, ClassPeriod::AllYears})
        tables << resultClassSummary(kSchool, p, "2026", {});
    // The line-up function returns a report that wraps its table; only that table joins the
    // others.
    tables << lineUpSummary(kSchool, "2026", "2026", {}).table;
    for (int type = 1; type <= 3; ++type)
        tables << planList(kSchool, type, "2026", "2026", {});
    tables << nationalTeamList(kSchool, "2026", "2026", {}, true);
    for (const ReportTable &t : tables) {
        // The assertions below are shared by all the tables, so the title is needed to tell which
        // one failed.
        SCOPED_TRACE(t.title.toStdString());
        EXPECT_EQ(itemCount(t.captions), itemCount(t.fields));
        EXPECT_EQ(itemCount(t.specs), itemCount(t.fields));
        EXPECT_TRUE(t.title.startsWith(kSchool.schoolName));
        EXPECT_TRUE(t.sql.contains("'SCH''01'")) << "the school id travels as a quoted literal";
    }
}

namespace {

// The printed width of each column by its field: the digits of its spec item ("48KC" is 48).
QMap<QString, int> widthsByField(const ReportTable &t) {
    QMap<QString, int> widths;
    const QStringList fields = t.fields.split(';');
    const QStringList specs = t.specs.split(';');
    // Stops at the shorter list, so a field without a spec gets no entry and value() later reads 0
    // for it, which fails a minimum of 48. A field named twice would keep only its last width.
    for (qsizetype i = 0; i < fields.size() && i < specs.size(); ++i)
        widths[fields[i]] = QString(specs[i]).remove(QRegularExpression("[^0-9]")).toInt();
    return widths;
}

} // namespace

// A month ("2019-09") wraps onto two lines below 48; the coach list keeps its page width, so
// the months take their room from wider text columns, not from the page.
TEST(ReportLists, TheCoachListPrintsItsMonthsOnOneLine) {
    const QMap<QString, int> widths = widthsByField(coachList(kSchool, {}, {}));
    for (const char *month :
         {"Birth", "GraduateTime", "WorkTime", "UnitTime", "DutyTime", "ProfessionalTime"})
        EXPECT_GE(widths.value(month), 48) << month;
    int total = 0;
    for (int w : widths)
        total += w;
    // The sum is fixed, so a column can grow only if others shrink: taking one from 48 to 50 means
    // taking 2 away elsewhere.
    EXPECT_EQ(total, 940);
}

// The third argument is a ready condition that already starts with " and ". It is put in as it
// stands after the built conditions, so it has to arrive complete and quoted, and it must come
// before the order.
TEST(ReportLists, CoachListsByGroupWithTheScopeBeforeTheOrder) {
    const ReportTable all = coachList(kSchool, {}, " and isnull(e.groupname,c.Sport)='田径'");
    // Groups come in by left joins, so a coach whose sport belongs to no group is still listed,
    // with isnull() falling back to the sport itself. Dates are cut as text: left(...,7) turns
    // 2019-09-15 into 2019-09, left(...,4) into 2019.
    EXPECT_EQ(all.sql,
              "select isnull(e.groupname,c.Sport) as GroupSport,c.Name,c.coachclass,c.Gender,"
              "left(c.Birthday,7) as Birth,c.Nation,c.Local,c.School,c.Major,c.Education,"
              "c.Degree,left(c.GraduateTime,7) as GraduateTime,left(c.TeacherAge,7) as WorkTime,"
              "left(c.UnitTime,7) as UnitTime,c.Duty,left(c.DutyTime,7) as DutyTime,"
              "c.Professional,left(c.ProfessionalTime,7) as ProfessionalTime,c.DutyType,"
              "c.DutyLevel,c.Politics,left(c.PoliticsTime,4) as PoliticsTime,c.idcard,c.Remark "
              "from Info_staff c left join (School..Info_Master_Group_Team d left join "
              "School..Info_Master_Group e on d.schoolid=e.schoolid and d.GroupID=e.GroupID) on "
              "c.OrgSchoolID=d.schoolid and c.Sport=d.TeamName where c.OrgID='DEV001' and "
              "c.StaffType=23 and c.OrgSchoolID='SCH''01' and "
              "isnull(e.groupname,c.Sport)='田径' order by GroupSport,c.Name");
    EXPECT_EQ(all.title, "演示市体育运动学校教练员名单");
    EXPECT_EQ(all.subtitle, "");
    // Guards the at(10) below, which needs at least 11 captions; ASSERT ends the test before the
    // index could run out of range.
    ASSERT_GT(all.captions.split(';').size(), 10);
    EXPECT_EQ(all.captions.split(';').at(10), "参加工\r作时间");

    // The group name carries a quote to follow it along both ways: doubled inside the statement,
    // unchanged in the printed subtitle.
    const ReportTable group = coachList(kSchool, "水上'中心", {});
    EXPECT_EQ(whereOf(group.sql), "c.OrgID='DEV001' and c.StaffType=23 and "
                                  "c.OrgSchoolID='SCH''01' and "
                                  "isnull(e.groupname,c.Sport)='水上''中心'");
    EXPECT_EQ(group.subtitle, "水上'中心");
    EXPECT_EQ(group.title, all.title);
}

TEST(ReportLists, StatusLabelsAndTheRosterKinds) {
    // Codes outside the five named ones get an empty label rather than dropping the row.
    EXPECT_EQ(trainingStatusLabelColumn(),
              "case b.AthleteFlag when 0 then '正式' when 1 then '集训' when 2 then '临时集训' "
              "when 8 then '已输送' when 9 then '已退役' else '' end as Type");
    struct Case {
        int member;
        const char *caption, *title, *filter;
        int columns;
    };
    // The caption is the menu's wording and the title the printed one. They differ for member 4,
    // where the caption starts with 全部 and the title does not.
    const Case cases[] = {
        {1, "正式运动员名单", "正式运动员名单", "b.AthleteFlag=0", 12},
        {2, "集训运动员名单", "集训运动员名单", "b.AthleteFlag=1", 15},
        {3, "临时集训运动员名单", "临时集训运动员名单", "b.AthleteFlag=2", 15},
        {4, "全部在训运动员名单", "在训运动员名单", "b.AthleteFlag<8", 15},
        {5, "已退役/输送运动员名单", "已退役/输送运动员名单", "b.AthleteFlag>=8", 13},
    };
    // Comes before the loop because at() is called there with indexes up to 4.
    ASSERT_EQ(rosterKinds().size(), 5);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.member);
        // Members count from 1 and the list from 0, so member 5 is at index 4. The next check
        // makes sure that the entry itself agrees with its place.
        const RosterKind &kind = rosterKinds().at(c.member - 1);
        EXPECT_EQ(kind.member, c.member);
        EXPECT_STREQ(kind.caption, c.caption);
        const ReportTable t = roster(kSchool, c.member, {}, {});
        EXPECT_EQ(t.title, kSchool.schoolName + QString::fromUtf8(c.title));
        // The printed columns are a selection from the statement's: member 4 prints 15 while its
        // statement selects 18. Adding a column to the select alone therefore prints nothing new.
        EXPECT_EQ(itemCount(t.fields), c.columns);
        EXPECT_TRUE(whereOf(t.sql).contains(QString(" and ") + c.filter));
        EXPECT_EQ(orderOf(t.sql), "a.fCSXM,b.AthleteFlag,a.fXM");
    }
    EXPECT_TRUE(roster(kSchool, 5, {}, {}).fields.contains("leaveschoolDate"));
}

TEST(ReportLists, GroupAndSchoolRostersShareTheQueryAndDifferInTheirFilter) {
    const QString scope = " and a.fGlid in (select 1)";
    const ReportTable group = roster(kSchool, 4, "球类中心", scope);
    // The status filter comes first, then the group, then the caller's scope. The origin column
    // uses the county and falls back to the unit when the county is null or empty.
    EXPECT_EQ(group.sql,
              "select isnull(e.groupname,a.fCSXM) as GroupSport,a.fCSXM,a.fXM,a.fXB,"
              "left(fCSly,7) as Birth,fQG,fBKDD,case when b.FromCounty is null or "
              "b.FromCounty='' then b.fromUnit else b.FromCounty end as FromUnit,"
              "left(a.fcxsj,7) as fCXSJ,left(a.fXRXSJ,7) as fXRXSJ,fSFZ,Remark,"
              "left(TeamDate,7) as TriningStart,left(TeamDateEnd,7) as TrainingEnd,Quality,"
              "a.fXJLXM,case b.AthleteFlag when 0 then '正式' when 1 then '集训' when 2 then "
              "'临时集训' when 8 then '已输送' when 9 then '已退役' else '' end as Type,"
              "left(b.leaveschoolDate,7) as leaveschoolDate from tbAthlete_info a left join "
              "tbAthlete_info_School b on a.OrgID=b.OrgID and a.fGlid=b.AthleteID left join "
              "(School..Info_Master_Group_Team d left join School..Info_Master_Group e on "
              "d.schoolid=e.schoolid and d.GroupID=e.GroupID) on a.SchoolID=d.schoolid and "
              "a.fCSXM=d.TeamName where a.OrgID='DEV001' and a.SchoolID='SCH''01' and "
              "b.AthleteFlag<8 and isnull(e.groupname,a.fCSXM)='球类中心' and a.fGlid in "
              "(select 1) order by a.fCSXM,b.AthleteFlag,a.fXM");
    EXPECT_EQ(group.subtitle, "球类中心");
    // With no group the whole isnull() condition has to disappear; comparing with an empty name
    // would look for athletes of a nameless group.
    const ReportTable school = roster(kSchool, 4, {}, scope);
    EXPECT_EQ(whereOf(school.sql), "a.OrgID='DEV001' and a.SchoolID='SCH''01' and "
                                   "b.AthleteFlag<8 and a.fGlid in (select 1)");
    EXPECT_EQ(school.subtitle, "");
    EXPECT_EQ(school.fields, group.fields);
}

TEST(ReportLists, TheAthletesOfACoachAreHisCurrentOnes) {
    const ReportTable t = coachAthleteList(kSchool, "S'7", "李教练");
    // The subselect has a " where " of its own, which stays in the compared text because the cut
    // is made at the first one. IsInDuty<>0 leaves out links to athletes the coach no longer
    // trains.
    EXPECT_EQ(whereOf(t.sql), "a.OrgID='DEV001' and a.SchoolID='SCH''01' and a.fGlid in "
                              "(select athleteID from Info_Athlete_Staff where Orgid='DEV001' "
                              "and StaffID='S''7' and IsInDuty<>0)");
    EXPECT_TRUE(t.sql.startsWith("select a.fCSXM,a.fXM,"));
    // This list starts with the sport and not the group, so it does without the group tables.
    EXPECT_FALSE(t.sql.contains("Info_Master_Group"));
    EXPECT_EQ(orderOf(t.sql), "a.fCSXM,b.AthleteFlag,a.fXM");
    EXPECT_EQ(t.title, "演示市体育运动学校教练员带训运动员名单");
    EXPECT_EQ(t.subtitle, "李教练");
    EXPECT_EQ(t.specs, "60KC;40C;48C;32C;48C;48C;48C;48C;48C;48C;120C;48C;48C;48C;60C");
}

TEST(ReportLists, ClassLabelsAndSortKeysOfTheYearlySummaries) {
    // Class 3 reads 第3档, while 0 or null reads the given text, since null>0 is not true. The cast
    // turns the number into text before the parts are joined.
    EXPECT_EQ(classLabelColumn("c.ResultClassID", "未获得成绩", "ResultClass"),
              "case when c.ResultClassID>0 then '第'+cast(c.ResultClassID as varchar(10))+'档' "
              "else '未获得成绩' end as ResultClass");
    const ReportTable cur =
        resultClassSummary(kSchool, ClassPeriod::CurrentYear, "2026", " and a.fCSXM='田径'");
    // The year appears twice with different effects. In the join it picks the class row of that
    // year, and an athlete without one keeps his line with 未获得成绩; in the where part it decides who
    // is listed. The sort key turns class 0 into 99, so classes 3, 0 and 1 print as 1, 3, 0.
    EXPECT_EQ(cur.sql,
              "select a.fCSXM as SportName,a.fXM,a.fXB,a.fXRXSJ,a.fCXSJ,a.fXJLXM,b.FromCounty,"
              "case when c.ResultClassID>0 then '第'+cast(c.ResultClassID as varchar(10))+'档' "
              "else '未获得成绩' end as ResultClass,case when c.BestResultClassID>0 then "
              "'第'+cast(c.BestResultClassID as varchar(10))+'档' else '无记录' end as "
              "BestResultClassID,c.BestResultYear from tbAthlete_Info_School b left join "
              "tbAthlete_info a on b.OrgID=a.OrgID and b.SchoolID=a.SchoolID and "
              "b.AthleteID=a.fGlid left join tbAthlete_Info_School_ResultClass c on "
              "b.OrgID=c.OrgID and b.SchoolID=c.SchoolID and b.AthleteID=c.AthleteID and "
              "c.EnrollYear='2026' where a.OrgID='DEV001' and b.SchoolID='SCH''01' and "
              "b.LastResultYear='2026' and b.ResultClassID>0 and a.fCSXM='田径' order by "
              "a.fCSXM,case when c.ResultClassID=0 then 99 else c.ResultClassID end,a.fXM");
    EXPECT_EQ(cur.title, "演示市体育运动学校2026年度运动员成绩档次汇总表");
    ASSERT_FALSE(cur.captions.split(';').isEmpty());
    EXPECT_EQ(cur.captions.split(';').last(), "历史最佳\r成绩年份");

    // The period does not shift the year: the caller passes 2025 itself, and that value reaches
    // the statement and the title.
    const ReportTable last = resultClassSummary(kSchool, ClassPeriod::LastYear, "2025", {});
    EXPECT_TRUE(last.sql.contains("c.EnrollYear='2025'"));
    EXPECT_TRUE(last.sql.contains("b.LastResultYear='2025'"));
    EXPECT_EQ(last.title, "演示市体育运动学校2025年度运动员成绩档次汇总表");
    ASSERT_FALSE(last.captions.split(';').isEmpty());
    EXPECT_EQ(last.captions.split(';').last(), "历史最\r佳年份");
    // Only the wording of the captions changes between the two periods; the printed columns stay
    // the same.
    EXPECT_EQ(last.fields, cur.fields);
}

TEST(ReportLists, TheAllYearsSummarySortsByTheBetterOfBestAndLatestClass) {
    // A year is passed although this period has no use for it, so the next check can prove that it
    // reaches neither condition nor join.
    const ReportTable all = resultClassSummary(kSchool, ClassPeriod::AllYears, "2026", {});
    EXPECT_FALSE(all.sql.contains("2026")) << "no year in the history";
    EXPECT_FALSE(all.sql.contains("ResultClass c"));
    EXPECT_TRUE(all.sql.contains("b.LastResultYear,case when b.ResultClassID>0"));
    EXPECT_EQ(whereOf(all.sql), "a.OrgID='DEV001' and b.SchoolID='SCH''01' and "
                                "b.ResultClassID>0");
    // The smaller class is the better one. Best 1 and latest 3 sort as 1, best 4 and latest 2 as
    // 2. The test for a best class above 0 matters: without it, best 0 and latest 2 would sort as
    // 0, ahead of class 1.
    EXPECT_EQ(orderOf(all.sql), "a.fCSXM,case when b.BestResultClassID>0 and "
                                "b.BestResultClassID<b.ResultClassID then b.BestResultClassID when "
                                "b.ResultClassID>0 then b.ResultClassID else 99 end,a.fXM");
    EXPECT_EQ(all.title, "演示市体育运动学校运动员历年成绩档次汇总表");
    ASSERT_GT(all.captions.split(';').size(), 7);
    EXPECT_EQ(all.captions.split(';').at(7), "最新\r成绩年度");
}

TEST(ReportLists, TheLineUpOfTheRegistrationYearInCompetitionOrder) {
    // The two years differ to show where each goes: the first, with its quote, into the condition
    // as '2026''', the second into the title.
    const LineUpReport r = lineUpSummary(kSchool, "2026'", "2027", " and a.SportName='田径'");
    // The section field is also the first sort key, so the rows of one game stand together.
    EXPECT_EQ(r.sectionField, "GameName");
    EXPECT_EQ(whereOf(r.table.sql), "a.OrgID='DEV001' and a.SchoolID='SCH''01' and a.Type=9 and "
                                    "a.EnrollYear='2026''' and a.SportName='田径'");
    EXPECT_EQ(orderOf(r.table.sql), "a.GameName,a.SportName,b.fxm");
    EXPECT_TRUE(r.table.sql.contains("a.GameGroup+a.EventName as EventName1"));
    EXPECT_EQ(r.table.title, "演示市体育运动学校2027年度备战阵容汇总表");
    EXPECT_EQ(r.table.subtitle, "");
}

TEST(ReportLists, PlanListsOfTheYearByKind) {
    struct Case {
        int type;
        bool gameName;
        const char *title;
    };
    const Case cases[] = {{1, false, "年度队伍外训计划及情况记录表"},
                          {2, true, "年度队伍外赛计划表"},
                          {3, true, "年度外单位来训情况"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        const ReportTable t = planList(kSchool, c.type, "2026", "2026", " and GroupSport='田径'");
        // Compares presence with the flag, so kind 1 fails if the game name turns up and kinds 2
        // and 3 fail if it is missing.
        EXPECT_EQ(t.sql.contains("GameName,"), c.gameName);
        EXPECT_EQ(whereOf(t.sql), QString("OrgID='DEV001' and PlanType=%1 and SchoolID='SCH''01' "
                                          "and PlanYear='2026' and GroupSport='田径'")
                                      .arg(c.type));
        // Within a group the newest plans come first.
        EXPECT_EQ(orderOf(t.sql), "GroupSport,PlanYear desc,StartDate desc");
        EXPECT_EQ(t.title, kSchool.schoolName + "2026" + QString::fromUtf8(c.title));
    }
    EXPECT_FALSE(planList(kSchool, 3, "2026", "2026", {}).fields.contains("Address"));
    ASSERT_GT(planList(kSchool, 3, "2026", "2026", {}).captions.split(';').size(), 1);
    EXPECT_EQ(planList(kSchool, 3, "2026", "2026", {}).captions.split(';').at(1), "单位名称");
}

TEST(ReportLists, TheNationalTeamListWithAndWithoutItsCoaches) {
    const ReportTable both = nationalTeamList(kSchool, "2026", "2026", {}, true);
    // The same athleteID column points to an athlete when Type is 0 and to a staff member when it
    // is 1, hence two selects with different joins. The year test keeps stays that end in 2026 or
    // later: 2027-03-01 passes, 2025-12-31 does not. The order follows the union and applies to
    // both halves, so it uses the output names.
    EXPECT_EQ(both.sql,
              "select '运动员' as Type,b.fXM as Name,b.fXB as Gender,left(b.fcsly,4) as "
              "Birthyear,a.TrainingType,a.GroupSport,a.TeamName,a.Address,a.StartDate,a.EndDate,"
              "a.Remark,a.IsFinished from Info_School_Training a left join tbAthlete_info b on "
              "a.OrgID=b.OrgID and a.athleteID=b.fGlid where a.OrgID='DEV001' and a.Type=0 and "
              "a.SchoolID='SCH''01' and left(a.EndDate,4)>='2026' union select '教练员' as "
              "Type,c.Name,c.Gender,left(c.BirthDay,4) as Birthyear,a.TrainingType,"
              "a.GroupSport,a.TeamName,a.Address,a.StartDate,a.EndDate,a.Remark,a.IsFinished "
              "from Info_School_Training a left join Info_staff c on a.OrgID=c.OrgID and "
              "a.athleteID=c.StaffID and c.StaffType=23 where a.OrgID='DEV001' and a.Type=1 "
              "and a.SchoolID='SCH''01' and left(a.EndDate,4)>='2026' order by Type desc,"
              "GroupSport,Name");
    EXPECT_EQ(both.title, "演示市体育运动学校2026年度在国家队集训人员名单");

    // The scope names the alias b, which belongs to the athletes' select; the coaches' select
    // joins its people as c.
    const ReportTable athletes =
        nationalTeamList(kSchool, "2026", "2026", " and b.fGlid in (select 1)", false);
    EXPECT_FALSE(athletes.sql.contains("union"));
    EXPECT_FALSE(athletes.sql.contains("order by")) << "the server's order";
    EXPECT_TRUE(athletes.sql.endsWith("left(a.EndDate,4)>='2026' and b.fGlid in (select 1)"));
}
