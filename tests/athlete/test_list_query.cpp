// The athlete list request: guards, the three modes, the keys in their order and the "addon"
// condition, and the texts of a listed athlete.
#include "AthleteListQuery.h"
#include "JsonKeys.h"

#include <gtest/gtest.h>

using namespace athleteform;

namespace {

Login manager() {
    Login l;
    l.orgId = "O1";
    l.userId = "U1";
    l.staffId = "S1";
    l.functionPass = "P1";
    l.userFlag = 22;
    l.userPower = 9;
    l.orgFuncType = 1;
    return l;
}

TAthletePageState page(int code, int athleteType, int userKind = 22) {
    TAthletePageState s;
    s.PageCode = code;
    s.AthleteType = athleteType;
    s.PageUserKind = userKind;
    s.PageQueried = true;
    return s;
}

using arena::test::keysOf;

QString member(const JsonValue &body, const char *key) {
    const JsonValue *v = body.value(QString::fromLatin1(key));
    return v ? v->text() : QString("<none>");
}

const QStringList kSession{"functype", "functitle",    "orgid", "userid",
                           "mstaffid", "functionpass", "gameid"};

TEST(ListQuery, FilterModeKeysAndAddonWithAQuoteInTheUnit) {
    TAthletePageState s = page(2, -3);
    s.AllowOpenQuery = true;
    ListQueryBar bar;
    bar.unitVisible = bar.sportVisible = true;
    bar.unitText = "  O'Hara 体校 ";
    bar.sportText = "田径";
    bar.approvePanel = true;
    bar.onlyToDo = {true, true};
    bar.onlyAllInfo = {true, true};
    bar.unitDeclarePanel = true;
    bar.unitDeclare = {true, 0, "二中'分部"};
    const ListQuery q = listQuery(s, {}, bar, manager());
    ASSERT_FALSE(q.stop);
    EXPECT_EQ(q.mode, ListQueryMode::Filter);
    const QStringList filterKeys{"declareflag", "athletetype", "status", "unit", "sport", "addon"};
    EXPECT_EQ(keysOf(q.body), kSession + filterKeys);
    EXPECT_EQ(member(q.body, "unit"), "O'Hara 体校"); // typed text travels only in keys
    EXPECT_EQ(member(q.body, "status"), "2");
    EXPECT_EQ(member(q.body, "declareflag"), "2");
    EXPECT_EQ(member(q.body, "addon"),
              " 1=1  and (a.Have_IDCard>0 and a.Have_FingerPrint>0 and a.Have_Photo>0 and "
              "((a.Have_Residence_1>0 and a.Have_Residence_2>0 and a.Have_SchollCard>0) or "
              "a.fType=1)) and a.fDBDW2='二中''分部'");
    EXPECT_EQ(q.baseListFilter, " 1=1 ");
    EXPECT_TRUE(q.showProgress);
}

TEST(ListQuery, GameAthletesSendNoConditionAndAnEntryGameMarksTheType) {
    TAthletePageState s = page(30, 28);
    s.EntryGameID = 7;
    s.AllowOpenQuery = true;
    ListQueryBar bar;
    bar.approvePanel = true;
    bar.onlyOK = {true, true};
    const ListQuery q = listQuery(s, {}, bar, manager());
    EXPECT_EQ(member(q.body, "athletetype"), "-4");
    EXPECT_EQ(member(q.body, "declareflag"), "9");
    EXPECT_EQ(member(q.body, "status"), "-1");
    EXPECT_EQ(member(q.body, "addon"), "<none>");
    EXPECT_EQ(member(q.body, "gameid"), "7");
}

TEST(ListQuery, GroupAndCoachModes) {
    Login coach = manager();
    coach.isSchoolCoach = true;
    coach.schoolId = "SCH'1";
    const ListQuery group = listQuery(page(35, 12), {"XX", "射击组"}, {}, coach);
    EXPECT_EQ(group.mode, ListQueryMode::Group);
    const QStringList treeKeys{"athletetype", "status", "addon"};
    EXPECT_EQ(keysOf(group.body), kSession + treeKeys);
    EXPECT_EQ(member(group.body, "athletetype"), "12");
    EXPECT_EQ(member(group.body, "addon"),
              "(a.fCSXM='射击组' or a.fCSXM in (select distinct d.TeamName from "
              "school..Info_Master_Group_Team d left join School..Info_Master_Group e on "
              "d.schoolid=e.schoolid and d.GroupID=e.GroupID where d.schoolid='SCH''1' and "
              "e.GroupName='射击组'))");
    EXPECT_TRUE(group.showProgress);

    const ListQuery nowhere = listQuery(page(35, 12), {"XX", "射击组"}, {}, manager());
    EXPECT_EQ(member(nowhere.body, "addon"), " 1=2 ");

    Login lowManager = manager();
    lowManager.userPower = 6;
    ListQueryBar bar;
    bar.allCoachedAthletes = false;
    const ListQuery coachMode = listQuery(page(35, 12), {"C'7", ""}, bar, lowManager);
    EXPECT_EQ(coachMode.mode, ListQueryMode::Coach); // "XX" without a group is a staff id
    EXPECT_EQ(member(coachMode.body, "status"), "-2");
    EXPECT_EQ(member(coachMode.body, "addon"),
              "a.fGlid in (select athleteID from Info_Athlete_Staff where Orgid='O1' and "
              "StaffID='C''7' and IsInDuty<>0)");
    EXPECT_FALSE(coachMode.showProgress);
    EXPECT_EQ(listQuery(page(35, 12), {"XX", ""}, {}, manager()).mode, ListQueryMode::Coach);
}

TEST(ListQuery, Guards) {
    struct Case {
        const char *what;
        TAthletePageState page;
        ListQueryBar bar;
        int orgFuncType;
        const char *message; // "" runs the query
    };
    ListQueryBar empty;
    ListQueryBar named;
    named.nameText = " 张三 ";
    ListQueryBar toDo;
    toDo.approvePanel = true;
    toDo.onlyToDo = {true, true};
    ListQueryBar withClass;
    withClass.classBox = {true, 0, "C1"};
    TAthletePageState school = page(9, 12);
    school.QuerySchoolID = "SCH1";
    TAthletePageState unitPage = page(9, -3, 20);
    const Case cases[] = {
        {"manager, nothing chosen", page(9, -3), empty, 1, "请先选择注册单位或项目！"},
        {"manager, open query",
         [] {
             TAthletePageState s = page(9, -3);
             s.AllowOpenQuery = true;
             return s;
         }(),
         empty, 1, ""},
        {"manager, function type 10", page(9, -3), empty, 10, ""},
        {"name typed", page(9, -3), named, 1, ""},
        {"to-do ticked", page(9, -3), toDo, 1, ""},
        {"school chosen, no sport", school, empty, 1, "请先选择注册项目！"},
        {"school chosen, first class counts", school, withClass, 1, ""},
        {"unit user", unitPage, empty, 1, "请先选择注册项目！"},
        {"school user on page 7", page(7, 12, 30), empty, 1, ""},
        {"coach: no guard", page(9, -3, 23), empty, 1, ""},
    };
    for (const Case &c : cases) {
        Login l = manager();
        l.orgFuncType = c.orgFuncType;
        const ListQuery q = listQuery(c.page, {}, c.bar, l);
        EXPECT_EQ(q.stop, *c.message != 0) << c.what;
        EXPECT_EQ(q.message, QString::fromUtf8(c.message)) << c.what;
    }
    TAthletePageState first = page(9, -3);
    first.PageQueried = false;
    EXPECT_FALSE(listQuery(first, {}, empty, manager()).showMessage); // the automatic query
    ListQueryBar game;
    game.gamePanel = true;
    const ListQuery noGame = listQuery(first, {}, game, manager());
    EXPECT_TRUE(noGame.showMessage);
    EXPECT_EQ(noGame.message, QStringLiteral("请先选择报名赛事！"));
}

TEST(ListQuery, SchoolConditionsAndLeftSchoolRewrite) {
    TAthletePageState s = page(25, 12);
    s.QuerySchoolID = "SCH1";
    s.SchoolID = "SCH1";
    s.AllowOpenQuery = true;
    s.BaseListFilter = " a.Status=4 and a.SchoolStatus<8 ";
    ListQueryBar bar;
    bar.sportText = "射击";
    const ListQuery atSchool = listQuery(s, {}, bar, manager());
    EXPECT_EQ(member(atSchool.body, "addon"),
              " a.Status=4 and a.SchoolStatus<8  and a.SchoolStatus<8 and a.Schoolid='SCH1'");
    EXPECT_EQ(member(atSchool.body, "schoolid"), "SCH1");
    bar.leaveSchool = true;
    EXPECT_EQ(member(listQuery(s, {}, bar, manager()).body, "addon"),
              " a.Status=4 and a.SchoolStatus<=10  and a.Schoolid='SCH1'");
}

TEST(ListQuery, ItemTexts) {
    const auto row = *JsonValue::parse(QByteArray(
        R"({"name":"张三","status":"已注册","statusint1":"2","enrolltype":"0","athletetype":"11",
            "unit":"一中","sport":"田径","gender":"男","birthyear":"2010","coach":"李教练",
            "idcard":"110","nationality":"汉族","schooltime":"2022-09-01","training":"集训"})"));
    auto status = [](int type, int kind, int st) {
        return QString("S%1/%2/%3").arg(type).arg(kind).arg(st);
    };
    const ListItemText approval = listItemText(row, page(2, -3), manager(), status);
    EXPECT_EQ(approval.text, "张三\t\tS11/0/2");
    EXPECT_EQ(approval.detail, "一中\t田径\t男  2010");
    TAthletePageState plain = page(18, -3, 30);
    plain.SchoolID = "SCH1";
    EXPECT_EQ(listItemText(row, plain, manager(), status).text, "张三\t\t已注册");
    EXPECT_EQ(listItemText(row, plain, manager(), status).detail, "一中\t田径\t男  李教练");
    Login team = manager();
    team.orgFuncType = 6;
    const ListItemText squad = listItemText(row, plain, team, status);
    EXPECT_EQ(squad.text, "张三\t\t已注册\t110(汉族)");
    EXPECT_EQ(squad.detail, "田径\t男\t2010\t李教练\t入队:2022-09\t集训");
}

// A listed athlete keeps the answer fields the page reads back by their data keys; "statusint"
// is the registration status of "statusint1".
TEST(ListQuery, ARowKeepsItsFieldsUnderTheirDataKeys) {
    const auto row = *JsonValue::parse(QByteArray(
        R"({"requestid":"R1","statusint":"9","statusint1":"2","enrolltype":"1","coach":"李教练",
            "gender":"男","birthyear":"2010","idcard":"110","sport":"田径","unit":"一中",
            "athletetype":"11","name":"张三","athleteid":"A1","status":"已注册"})"));
    const QStringList keys = listRowDataKeys();
    const QStringList values = listRowDataValues(listRowFields().texts(row));
    ASSERT_EQ(values.size(), keys.size());
    QList<QPair<QString, QString>> kept;
    for (qsizetype i = 0; i < keys.size(); ++i)
        kept.append({keys[i], values[i]});
    EXPECT_EQ(kept, (QList<QPair<QString, QString>>{{"athleteid", "A1"},
                                                    {"name", "张三"},
                                                    {"athletetype", "11"},
                                                    {"unit", "一中"},
                                                    {"sport", "田径"},
                                                    {"idcard", "110"},
                                                    {"birthyear", "2010"},
                                                    {"gender", "男"},
                                                    {"coach", "李教练"},
                                                    {"statusint", "2"},
                                                    {"requestid", "R1"},
                                                    {"enrolltype", "1"}}));
}

} // namespace
