// The record lists' delete, link and unlink dispatcher over plain values, and the record menus'
// tables.
#include "FitnessUser.h"
#include "QStringPrinting.h"
#include "RecordLists.h"
#include "update/ModuleCalls.h"

#include <gtest/gtest.h>

#include <QMap>

using namespace athleteform;

namespace {

// Baseline state that the dispatcher tests start from: access 3 on page 1, athlete A1 and a user
// of kind 30 with power 9. A test copies it and changes only the field it is about. staffId and
// functionPass come back joined as "S1|P1", the second parameter of the server calls expected
// below.
RecordListState editing() {
    RecordListState s;
    s.pageAccess = 3;
    s.pageCode = 1;
    s.athleteId = "A1";
    s.userFlag = 30;
    s.userPower = 9;
    s.orgId = "O1";
    s.staffId = "S1";
    s.functionPass = "P1";
    return s;
}

// The lambda keeps its own copy of the map, so the returned callback stays usable after a
// temporary map passed in is gone. A key that the map lacks yields an empty string, which lets a
// test row leave out the columns it does not care about.
RecordValue values(const QMap<QString, QString> &map) {
    return [map](const QString &key) { return map.value(key); };
}

// Builds the question in full, with the label put in place of %1, so a changed word or line break
// in the dispatcher's text fails the comparison.
QString del(const char *what) {
    return QStringLiteral(
               "继续操作将删除该项%1！\r\r删除以后不可恢复，请谨慎操作！\r\r是否继续操作？")
        .arg(QString::fromUtf8(what));
}

// One list code with its row and the single step expected from it. text is the whole statement for
// a Sql step and the function name for a Call. params comes last with an empty default, so that
// Sql rows can stop after text, and the test then also proves that such a step carries no
// parameters.
struct Case {
    int code;
    QMap<QString, QString> row;
    QString question;
    RecordStep::Kind kind;
    QString text;
    QStringList params = {};
};

} // namespace

TEST(RecordListDispatcher, EveryCodeAsksItsQuestionAndSendsItsStatementOrCall) {
    // Shared by codes 1 and 2, which differ only in the table they delete from. Two values are
    // awkward on purpose: " 3 " has to arrive as the bare number 3, and X'1 has to arrive as
    // 'X''1' with its quote doubled.
    const QMap<QString, QString> test{
        {"athleteid", "A1"}, {"typeno", " 3 "}, {"schoolid", "X'1"}, {"testdate", "2024-05-01"}};
    // The expected texts also fix where a value comes from. The row of code 5 has no orgid, so O1
    // must come from the state, and the same holds for code 13. Quoting belongs to the column and
    // not to the look of the value: gameid=12 stands bare while resumeid='5' is quoted. Codes 11,
    // 12 and 14 share one server function and differ in their question.
    const Case cases[] = {
        {1, test, del("测试成绩记录"), RecordStep::Sql,
         "delete from School..Result_Test where SchoolID='X''1' and AthleteID='A1' and TypeNo=3 "
         "and TestDate='2024-05-01'"},
        {2, test, del("测试成绩记录"), RecordStep::Sql,
         "delete from School..Result_outline where SchoolID='X''1' and AthleteID='A1' and TypeNo=3 "
         "and TestDate='2024-05-01'"},
        {4,
         {{"athleteid", "A1"}, {"courseyear", "2024"}, {"schoolid", "X1"}, {"term", "上"}},
         del("成绩记录"),
         RecordStep::Sql,
         "delete from school..Result_Achievement where SchoolID='X1' and CourseYear='2024' and "
         "Term='上' and athleteid='A1'"},
        {5,
         {{"athleteid", "A1"}, {"enrollyear", "2024"}, {"gameid", "12"}},
         del("成绩记录"),
         RecordStep::Sql,
         "delete from tbAthlete_Culture_Results where OrgID='O1' and EnrollYear='2024' and "
         "gameid=12 and athleteid='A1'"},
        {6,
         {{"athleteid", "A1"}, {"orgid", "O1"}, {"schoolid", "X1"}, {"trainingdate", "2024-03-02"}},
         del("医疗档案记录"),
         RecordStep::Sql,
         "delete from tbAthlete_Medical where SchoolID='X1' and AthleteID='A1' and OrgID='O1' and "
         "TrainingDate='2024-03-02'"},
        // The level is the shown athlete's, whatever the row says.
        {7,
         {{"athleteid", "A9"}, {"levelname", "一级运动员"}, {"levelevent", "100米"}},
         del("运动等级记录"),
         RecordStep::Call,
         "APP_School_Athlete_DeleteLevel",
         {"O1", "S1|P1", "A1", "一级运动员", "100米"}},
        {8,
         {{"athleteid", "A1"}, {"schoolid", "X1"}, {"appellation", "父亲"}},
         del("家长资料"),
         RecordStep::Sql,
         "delete from School..Info_Family where SchoolID='X1' and AthleteID='A1' and "
         "Appellation='父亲'"},
        {9,
         {{"athleteid", "A1"}, {"orgid", "O1"}, {"resumeid", "5"}},
         del("从从训简历记录 "),
         RecordStep::Sql,
         "delete from tbAthlete_Resume where OrgID='O1' and AthleteID='A1' and resumeid='5'"},
        {11,
         {{"schoolid", "X1"}, {"planid", "7"}},
         del("外训记录"),
         RecordStep::Call,
         "APP_School_Delete_TrainingPlan",
         {"O1", "S1|P1", "X1", "7"}},
        {12,
         {{"schoolid", "X1"}, {"planid", "8"}},
         del("外赛记录"),
         RecordStep::Call,
         "APP_School_Delete_TrainingPlan",
         {"O1", "S1|P1", "X1", "8"}},
        {13,
         {{"resultid", "44"}, {"sportname", "射击"}},
         del("大赛备战记录"),
         RecordStep::Sql,
         "delete from IRS_GameResult_Athlete where OrgID='O1' and ResultID=44"},
        {14,
         {{"schoolid", "X1"}, {"planid", "9"}},
         del("外来训练单位记录"),
         RecordStep::Call,
         "APP_School_Delete_TrainingPlan",
         {"O1", "S1|P1", "X1", "9"}},
        {21,
         {{"schoolid", "X1"}, {"trainingid", "3"}},
         del("集训记录"),
         RecordStep::Call,
         "APP_School_Delete_Training",
         {"O1", "S1|P1", "X1", "3"}},
    };
    RecordListState state = editing();
    // The same state runs through all codes, and code 21 is the one this field is set for. The
    // gate test below leaves it unset, clears athleteId and expects code 21 not to act.
    state.trainingAthleteId = "A1";
    for (const Case &c : cases) {
        const RecordPlan plan = planRecordChange(c.code, values(c.row), state);
        ASSERT_TRUE(plan.act) << c.code;
        EXPECT_TRUE(plan.refusal.isEmpty()) << c.code;
        EXPECT_EQ(plan.question, c.question) << c.code;
        // Has to be an ASSERT: the lines after it index steps[0], which must not be reached with
        // an empty list. The streamed code tells which row of the table failed.
        ASSERT_EQ(plan.steps.size(), 1) << c.code;
        EXPECT_EQ(plan.steps[0].kind, c.kind) << c.code;
        EXPECT_EQ(plan.steps[0].text, c.text) << c.code;
        EXPECT_EQ(plan.steps[0].params, c.params) << c.code;
        EXPECT_TRUE(plan.reload) << c.code;
    }
}

TEST(RecordListDispatcher, GameResultsByTypeModeAndStorage) {
    // resulttype decides the branch for code 3: "0" is the school's own result, "1" an outside
    // one, "2" an outside one that has been linked. The maps further down are copies of this one
    // with only that value changed.
    const QMap<QString, QString> own{{"resultid", "15"}, {"schoolid", "X'1"}, {"resulttype", "0"}};
    RecordListState s = editing();
    // The state s is carried through the whole test and changed step by step, so the order of the
    // blocks matters. At this point schoolOnly and linkMode have not been touched, and the result
    // goes from two tables, both keyed by school and ID.
    RecordPlan plan = planRecordChange(3, values(own), s);
    EXPECT_EQ(plan.question, del("成绩记录"));
    ASSERT_EQ(plan.steps.size(), 2);
    EXPECT_EQ(plan.steps[0].text,
              "delete from school..Result_Game where SchoolID='X''1' and ID=15");
    EXPECT_EQ(plan.steps[1].text,
              "delete from school..Result_Game_Master where schoolid='X''1' and id=15");
    // With schoolOnly the same result lives in other tables. The key is now OrgID from the state
    // instead of the row's SchoolID, and the coach rows go in a second step after the result. The
    // flag stays on for the rest of the test.
    s.schoolOnly = true;
    plan = planRecordChange(3, values(own), s);
    ASSERT_EQ(plan.steps.size(), 2);
    EXPECT_EQ(plan.steps[0].text,
              "delete from IRS_GameResult_Athlete where OrgID='O1' and ResultID=15");
    EXPECT_EQ(plan.steps[1].text,
              "delete from IRS_GameResult_Athlete_Coach where OrgID='O1' and ResultID=15");

    // Outside link mode: an outside result is refused, a linked one is unlinked at once.
    QMap<QString, QString> outside = own;
    outside["resulttype"] = "1";
    plan = planRecordChange(3, values(outside), s);
    EXPECT_EQ(plan.refusal, "外部成绩记录不能删除！");
    EXPECT_TRUE(plan.steps.isEmpty());
    QMap<QString, QString> linked = own;
    linked["resulttype"] = "2";
    // Unlinking destroys nothing: the record only goes from Type 2 back to Type 1. That is why no
    // question is expected here, while reload is still true because the list has to be read again.
    plan = planRecordChange(3, values(linked), s);
    EXPECT_TRUE(plan.question.isEmpty());
    ASSERT_EQ(plan.steps.size(), 1);
    EXPECT_EQ(plan.steps[0].text,
              "update IRS_GameResult_Athlete set Type=1 where OrgID='O1' and ResultID=15");
    EXPECT_TRUE(plan.reload);

    // Link mode: link and unlink without a question and without a reload.
    s.linkMode = true;
    plan = planRecordChange(3, values(outside), s);
    EXPECT_TRUE(plan.question.isEmpty());
    EXPECT_FALSE(plan.reload);
    EXPECT_EQ(plan.steps[0].text,
              "update IRS_GameResult_Athlete set Type=2 where OrgID='O1' and ResultID=15");
    // Without a reload the caller needs the new values from the plan itself. Linking turns type 1
    // into 2 and the caption into 解除, and unlinking turns 2 into 1 and the caption into 关联. The
    // caption names what the next click will do, not the state just reached.
    EXPECT_EQ(plan.newResultType, "2");
    EXPECT_EQ(plan.newButtonText, "解除");
    plan = planRecordChange(3, values(linked), s);
    EXPECT_EQ(plan.newResultType, "1");
    EXPECT_EQ(plan.newButtonText, "关联");
    EXPECT_FALSE(planRecordChange(3, values(own), s).act); // an own result in link mode
}

TEST(RecordListDispatcher, GatesRightsAndBadKeys) {
    const QMap<QString, QString> medical{{"athleteid", "A1"}, {"trainingdate", "2024-03-02"}};
    // Access 4 is the query mode. Code 8 then gives a plan that does not act, whereas code 6 is
    // decided by the user's kind and power.
    RecordListState query = editing();
    query.pageAccess = 4;
    EXPECT_FALSE(planRecordChange(8, values({{"appellation", "父亲"}}), query).act);
    // Medical records pass the query mode for the school's users with the right power.
    EXPECT_TRUE(planRecordChange(6, values(medical), query).refusal.isEmpty());
    // Kind 22 is refused even with power 99, so a high power does not make up for the wrong kind
    // of user.
    query.userFlag = 22;
    query.userPower = 99;
    EXPECT_EQ(planRecordChange(6, values(medical), query).refusal, "没有删除权限！");
    EXPECT_TRUE(recordMenuOpens(6, query)); // the menu opens, the item then refuses
    EXPECT_FALSE(recordMenuOpens(8, query));

    RecordListState noAthlete = editing();
    noAthlete.athleteId.clear();
    EXPECT_FALSE(planRecordChange(8, values({{"appellation", "父亲"}}), noAthlete).act);
    // A training plan is deleted by school and plan id, with no athlete among its parameters, so
    // code 11 still acts when none is chosen. Family records and code 21 do not.
    EXPECT_TRUE(planRecordChange(11, values({{"planid", "7"}}), noAthlete).act);
    EXPECT_FALSE(planRecordChange(21, values({{"trainingid", "3"}}), noAthlete).act);
    // On page 31 code 3 acts without a chosen athlete. Its delete statements identify the result
    // by its id together with the school or the organisation.
    noAthlete.pageCode = 31;
    EXPECT_TRUE(
        planRecordChange(3, values({{"resultid", "1"}, {"resulttype", "0"}}), noAthlete).act);

    // Neither code has a list, 10 being a gap between 9 and 11. Both must end in a plan that does
    // nothing and must not fall through to a neighbour's delete.
    EXPECT_FALSE(planRecordChange(0, values({}), editing()).act);
    EXPECT_FALSE(planRecordChange(10, values({}), editing()).act);
    // A number column gets no statement from a text that is no number; a "/" stays inside the
    // path value of a server call.
    const RecordPlan bad = planRecordChange(1, values({{"typeno", "3 or 1=1"}}), editing());
    // TypeNo is written without quotes, so extra words in the value would become part of the
    // condition. The whole plan is refused; the value is not cut down to its leading 3.
    EXPECT_FALSE(bad.refusal.isEmpty());
    EXPECT_TRUE(bad.steps.isEmpty());
    const RecordPlan slash = planRecordChange(
        7, values({{"levelname", "a/b"}, {"levelevent", "100米/200米"}}), editing());
    ASSERT_EQ(slash.steps.size(), 1);
    EXPECT_EQ(slash.steps[0].params, QStringList({"O1", "S1|P1", "A1", "a/b", "100米/200米"}));
    // The mapping is no fixed offset: 2 gives 12 but 3 gives 14, because 13 is the list of 大赛备战记录,
    // which is deleted by a statement and not as a training plan.
    EXPECT_EQ(trainingPlanListCode(3), 14);
    EXPECT_EQ(trainingPlanListCode(2), 12);
}

TEST(RecordMenus, SchoolMenuEnablingByUserKindAndPower) {
    // Names are compared as a list, so their order counts too. Within kind 30 each power opens its
    // own items, and 4 and 5 open the same one. Kind 22 gets nothing even with power 9.
    const struct {
        int kind, power;
        QStringList enabled;
    } rows[] = {
        {30, 4, {"mInfo_ResultCulture"}},
        {30, 5, {"mInfo_ResultCulture"}},
        {30, 0, {"mInfo_ResultTest", "mAthleteFitness_School"}},
        {30, 1, {"mInfo_AthleteMedical"}},
        {22, 9, {}},
        {20, 0, {}},
    };
    for (const auto &r : rows)
        EXPECT_EQ(enabledSchoolMenuItems(r.kind, r.power), r.enabled) << r.kind << "/" << r.power;
    // Only the number of items is compared here: kind 23 reaches ten with power 0, kind 30 with
    // power 9.
    EXPECT_EQ(enabledSchoolMenuItems(23, 0).size(), 10);
    EXPECT_EQ(enabledSchoolMenuItems(30, 9).size(), 10);
}

TEST(FitnessPage, FilterAndIdentityOfTheUser) {
    // The blank before the closing bracket is part of the expected text, with one id as with
    // several.
    EXPECT_EQ(arena::update::fitnessQueryAddon({"A1"}), " a.fGlid in ('A1' )");
    EXPECT_EQ(arena::update::fitnessQueryAddon({"A1", "A2", "A3"}),
              " a.fGlid in ('A1','A2','A3' )");
    // Kind 20 leaves the two middle parts of the text empty but keeps their separators, so S1
    // stays in fourth place. In these cases powerCode is the power plus an amount for the kind:
    // 80+3 for kind 20, 70+0 for kind 30, 50+1 for kind 25. With the last argument false nothing
    // is added and the power 1 remains.
    const FitnessUser unit = fitnessUser({20, 3, "一中", "X1", "体校", "S1"});
    EXPECT_EQ(unit.text, "一中|||S1");
    EXPECT_EQ(unit.powerCode, 83);
    const FitnessUser school = fitnessUser({30, 0, "一中", "X1", "体校", "S1"});
    EXPECT_EQ(school.text, "一中|X1|体校|S1");
    EXPECT_EQ(school.powerCode, 70);
    EXPECT_EQ(fitnessUser({25, 1, "", "", "", "S1"}).powerCode, 51);
    EXPECT_EQ(fitnessUser({25, 1, "", "", "", "S1", false}).powerCode, 1);
}
