// The combined entry form, its driver and the order-of-play booklet as documents, against rows
// keyed by field list or statement text.
#include "GeneratorTestKit.h"

using namespace gentest;

namespace {

const QString kOperatorFields =
    QStringLiteral("Name;OrgSchoolID;StaffType;OrgUserPower;StaffType;Unit;SchoolName;UnitDeclare");
const QString kShortOperatorFields =
    QStringLiteral("Name;OrgSchoolID;StaffType;OrgUserPower;StaffType;Unit");
const QStringList kAthleteFields = {"AthleteID",
                                    "IsReserved",
                                    "IsTeamMember",
                                    "IsNonQuota",
                                    "IsGenderX",
                                    "fZJZCH",
                                    "Name",
                                    "Gender",
                                    "DelegationName",
                                    "EnrollID",
                                    "Bone",
                                    "SchoolGrade",
                                    "School",
                                    "IsNonQuotab",
                                    "Unit2",
                                    "EntryIsNonQuota",
                                    "IsCrossDelegation",
                                    "Height",
                                    "Weight",
                                    "IsNonLocal",
                                    "IsFirstClass",
                                    "ScoreType",
                                    "Result",
                                    "RankNo",
                                    "EntryName",
                                    "EntryID",
                                    "EntryNo",
                                    "EventID",
                                    "EventName",
                                    "EventTypeNo",
                                    "EntriesLimited",
                                    "IsFetchin",
                                    "AgreementDelegationID",
                                    "DoubleDelegationID",
                                    "ShirtNo",
                                    "Position",
                                    "LeftRight",
                                    "HandleType",
                                    "HitNo",
                                    "BibID",
                                    "IsGoalKeeper",
                                    "ResultTitle",
                                    "Result2",
                                    "ResultTitle2",
                                    "Result3",
                                    "ResultTitle3",
                                    "Result4",
                                    "ResultTitle4",
                                    "Result5",
                                    "ResultTitle5",
                                    "GroupID",
                                    "GroupName",
                                    "GroupName1"};

class EntryFormTest : public GeneratorTest {
protected:
    void SetUp() override {
        GeneratorTest::SetUp();
        operatorKind(QStringLiteral("22"));
        server->answerFields(QStringLiteral("GameName;EntrySourceType;GameType;NonLocal_Title;"
                                            "GameClass;GameUnit;NeedSchoolGrade;NeedCountyScore"),
                             rows({"GameName", "EntrySourceType", "GameType", "NonLocal_Title",
                                   "GameClass", "GameUnit", "NeedSchoolGrade", "NeedCountyScore"},
                                  {{"全市运动会", "0", "10", "", "2", "", "0", ""}}));
        count(QStringLiteral("count(*) as Counts from Entry_Game_Event_Athletes"), "3");
        count(QStringLiteral("count(distinct a.DelegationID)"), "1");
        count(QStringLiteral("count(distinct Gender)"), "2");
        count(QStringLiteral("count(distinct EventName)"), "2");
        server->answerSql(
            QStringLiteral("from Info_Game_Sport_Groups a left outer join Info_Games"),
            rows({"GroupID", "Gender", "GroupName", "GameName", "SportName", "SportEnroll",
                  "NeedRank", "NeedResult", "NonQuotaLimited", "NonQuotaTitle"},
                 {{"G1", "M", "甲组", "全市运动会", "田径", "田径", "1", "0", "1", ""}}));
        server->answerFields(QStringLiteral("EventID;EventName"),
                             rows({"EventID", "EventName"}, {{"E1", "100米"}, {"E2", "跳远"}}));
        server->answerFields(QStringLiteral("DelegationName;EventID;EntryName;EventTitle;EntryID"),
                             QJsonArray());
    }
    void operatorKind(const QString &kind, const QString &unit = QString()) {
        for (const QString &fields : {kOperatorFields, kShortOperatorFields})
            server->answerFields(fields,
                                 rows({"Name", "StaffType", "Unit"}, {{"操作员", kind, unit}}));
    }
    void count(const QString &contained, const char *value) {
        server->answerSql(contained, rows({"Counts"}, {{QString::fromUtf8(value)}}));
    }
    // Athlete rows: id, name, delegation, group, event, event type, rank, non-local; `extra` sets
    // further fields of every row.
    void athletes(const QList<QStringList> &values, const QMap<QString, QString> &extra = {}) {
        QList<QStringList> full;
        for (const QStringList &v : values) {
            QStringList row(kAthleteFields.size());
            auto set = [&](const char *field, const QString &value) {
                row[kAthleteFields.indexOf(QString::fromLatin1(field))] = value;
            };
            set("AthleteID", v[0]);
            set("Name", v[1]);
            set("Gender", QStringLiteral("M"));
            set("DelegationName", v[2]);
            set("GroupID", v[3]);
            set("GroupName1", QStringLiteral("男子") + v[3]);
            set("EventName", v[4]);
            set("EventTypeNo", v.value(5, QStringLiteral("1")));
            set("RankNo", v.value(6));
            set("IsNonLocal", v.value(7, QStringLiteral("0")));
            set("EnrollID", QStringLiteral("R-") + v[0]);
            set("Bone", QStringLiteral("15"));
            for (auto it = extra.begin(); it != extra.end(); ++it)
                row[kAthleteFields.indexOf(it.key())] = it.value();
            full << row;
        }
        server->answerFields(kAthleteFields.join(QLatin1Char(';')), rows(kAthleteFields, full));
    }
    bool form(const QString &selection = QString(), bool append = false, bool unitSections = true) {
        return window->BuildCombinedEntryForm(QStringLiteral("1001"), 7, QStringLiteral("S1"),
                                              selection, QStringLiteral("规则检查：缺少领队\r"), 0,
                                              append, unitSections, true);
    }
};

TEST_F(EntryFormTest, AllGroupsOneRowPerAthleteAndGroupWithLegend) {
    athletes({{"A1", "张一", "一区", "甲组", "100米", "1", "2", "1"},
              {"A1", "张一", "一区", "甲组", "跳远"},
              {"A1", "张一", "一区", "乙组", "跳远"},
              {"A2", "张二", "一区", "乙组", "100米"},
              {"A3", "李三", "二区", "乙组", "跳远"}});
    ASSERT_TRUE(form());
    EXPECT_EQ(document(),
              (QStringList{"全市运动会报名表", "田径  ", "规则检查：缺少领队",
                           "队伍|姓名|注册号|年龄组别|参赛\n年龄|100米|跳远",
                           "一区|张一*|R-A1|男子甲组|15|√[P2]|√", "一区|张一|R-A1|男子乙组|15| |√",
                           "|张二|R-A2|男子乙组|15|√| ", "二区|李三|R-A3|男子乙组|15| |√", " ",
                           "【备注：*:外地户籍,☆优秀队,#示范基地,◎解放军双计,Θ港澳籍,★不占名额,"
                           "□获名次不占名额,※自费,△特别名额, ◇候补,(R)替补队员,(T)参加团体】"}));
    EXPECT_EQ(printTitle(), QStringLiteral("全市运动会_田径__报名表"));
    // The organiser sees every unit: no unit or coach condition in the athlete query.
    const QString query = server->statementWith(QStringLiteral("as GroupName1"));
    EXPECT_FALSE(query.contains(QStringLiteral("DelegationEnroll")));
    EXPECT_TRUE(query.contains(QStringLiteral("from Entry_Game_Event_Athletes a")));
    // A landscape form, shown from its start.
    EXPECT_EQ(window->myRVE->Orientation(), 1);
    EXPECT_EQ(window->myRVE->rve->textCursor().position(), 0);
}

TEST_F(EntryFormTest, UnitFormWithSealStaffMedicalAndJointTeams) {
    operatorKind(QStringLiteral("24"), QStringLiteral("一区体育局"));
    athletes({{"A1", "张一", "一区", "甲组", "100米"}});
    server->answerSql(QStringLiteral("TypeOrder from Entry_Game_Staff"),
                      rows({"DelegationName", "Gender", "Name", "StaffType", "TypeOrder"},
                           {{"一区", "M", "赵领队", "1", "3"}, {"一区", "F", "钱教练", "2", "4"}}));
    server->answerSql(QStringLiteral("a.StaffType in (3,4,9)"),
                      rows({"DelegationName", "Gender", "Name", "StaffType", "Telephone"},
                           {{"一区", "M", "孙医生", "3", ""}}));
    server->answerFields(
        QStringLiteral("DelegationName;EventID;EntryName;EventTitle;EntryID"),
        rows({"DelegationName", "EntryName", "EventTitle"},
             {{"一区", "联队", "男子甲组100米"}, {"二区", "联队", "男子甲组100米"}}));
    ASSERT_TRUE(form(QStringLiteral("G1")));
    const QStringList doc = document();
    ASSERT_GE(doc.size(), 10) << doc.join('\n').toStdString();
    EXPECT_EQ(doc.mid(0, 4), (QStringList{"全市运动会报名表", "一区体育局 田径  男子甲组",
                                          "规则检查：缺少领队", "单位盖章:一区体育局"}));
    EXPECT_EQ(doc[4], QStringLiteral("领队:赵领队\t\t教练:钱教练(女)"));
    EXPECT_EQ(doc[5], QStringLiteral("姓名|注册号|性别|参赛\n年龄|100米|跳远"));
    EXPECT_EQ(doc[6], QStringLiteral("张一|R-A1|M子|15|√| "));
    EXPECT_EQ(doc[7], QStringLiteral("一区\t\t医务单位盖章:\t\t医生:孙医生"));
    EXPECT_EQ(doc.mid(doc.size() - 2),
              (QStringList{"【联合组队说明】", "男子甲组100米\t\t联队\t\t一区、二区"}));
    EXPECT_EQ(printTitle(), QStringLiteral("全市运动会_田径_一区体育局_男子甲组报名表"));
    EXPECT_TRUE(server->statementWith(QStringLiteral("as GroupName1"))
                    .contains(QStringLiteral("e.DelegationEnroll='一区体育局'")));
    // The delegations, the event columns and their count are the group's.
    EXPECT_TRUE(
        server->statementWith(QStringLiteral("count(distinct a.DelegationID)"))
            .contains(QStringLiteral("a.GroupID='G1' and e.DelegationEnroll='一区体育局'")));
    EXPECT_TRUE(server->statementWith(QStringLiteral("select a.EventID,a.EventName"))
                    .contains(QStringLiteral("a.GroupID='G1' and a.OnlyResultFlag=0")));
    EXPECT_TRUE(server->statementWith(QStringLiteral("count(distinct EventName)"))
                    .contains(QStringLiteral("a.GroupID='G1'")));
}

TEST_F(EntryFormTest, EachOperatorSeesOnlyHisPartInTheRowsAndTheJointTeams) {
    struct Case {
        const char *kind, *unitDeclare, *athleteTerm, *jointTerm;
    };
    const Case cases[] = {
        // a sports school without a school name: its own athletes, every joint team
        {"30", "", " and b.SchoolID='SC1'", ""},
        // a unit of a county: its own delegations and the county's athletes; joint teams by unit
        {"24", "二区县", " and e.DelegationEnroll='一区体育局' and b.Unit2='二区县'",
         " and e.DelegationEnroll='一区体育局'"},
        {"23", "", "RelationType=23", "RelationType=23"},
        {"29", "", "RelationType=29", "RelationType=29"},
    };
    athletes({{"A1", "张一", "一区", "甲组", "100米"}});
    for (const Case &c : cases) {
        server->answerFields(kOperatorFields,
                             rows({"Name", "StaffType", "Unit", "UnitDeclare", "OrgSchoolID"},
                                  {{"操作员", c.kind, "一区体育局", c.unitDeclare, "SC1"}}));
        server->statements.clear();
        EXPECT_TRUE(form(QString(), false, false)) << c.kind;
        const QString athletes = server->statementWith(QStringLiteral("as GroupName1"));
        const QString joint = server->statementWith(QStringLiteral("as EventTitle"));
        EXPECT_TRUE(athletes.contains(QString::fromUtf8(c.athleteTerm)))
            << c.kind << ' ' << athletes.toStdString();
        const QString jointTerm = QString::fromUtf8(c.jointTerm);
        EXPECT_EQ(joint.contains(QStringLiteral("DelegationEnroll")) ||
                      joint.contains(QStringLiteral("RelationType")),
                  !jointTerm.isEmpty())
            << c.kind;
        EXPECT_TRUE(joint.contains(jointTerm)) << c.kind;
        EXPECT_FALSE(joint.contains(QStringLiteral("Unit2")) ||
                     joint.contains(QStringLiteral("SchoolID")))
            << c.kind;
    }
}

TEST_F(EntryFormTest, UnitStaffKindsFollowTheGroupsGender) {
    operatorKind(QStringLiteral("24"), QStringLiteral("一区体育局"));
    athletes({{"A1", "张一", "一区", "甲组", "100米"}});
    struct Case {
        const char *selection, *gender, *types;
    };
    const Case cases[] = {
        {"G1", "M", "1,2,5,7,10,11"},        {"G1", "f", "1,2,6,8,10,11"},
        {"G1", "X", "1,2,5,6,7,8,10,11"},    {"", "M", "1,2,5,6,7,8,10,11"},
        {"|甲组", "F", "1,2,5,6,7,8,10,11"},
    };
    for (const Case &c : cases) {
        server->answerSql(
            QStringLiteral("from Info_Game_Sport_Groups a left outer join Info_Games"),
            rows({"GroupID", "Gender", "GroupName", "GameName", "SportName"},
                 {{"G1", c.gender, "甲组", "全市运动会", "田径"}}));
        server->statements.clear();
        EXPECT_TRUE(form(QString::fromUtf8(c.selection)));
        EXPECT_TRUE(
            server->statementWith(QStringLiteral("TypeOrder from Entry_Game_Staff"))
                .contains(
                    QStringLiteral("a.StaffType in (%1) order by").arg(QString::fromUtf8(c.types))))
            << c.selection << ' ' << c.gender;
    }
}

TEST_F(EntryFormTest, TheSportsExtraCellsUnderTheirCaptions) {
    server->answerSql(QStringLiteral("from Info_Game_Sport_Groups a left outer join Info_Games"),
                      rows({"GroupID", "Gender", "GroupName", "GameName", "SportName", "NeedBibID",
                            "NeedWeightAgain", "NeedSchoolGrade", "NeedBallCapNo", "NeedLeftRight",
                            "NeedGrip", "NeedPosition", "NeedHitNo", "NeedGoalKeeper"},
                           {{"G1", "M", "甲组", "全市运动会", "棒球", "1", "1", "1", "1", "1", "1",
                             "1", "1", "1"}}));
    count(QStringLiteral("a.BibID=0"), "0");
    athletes({{"A1", "张一", "一区", "甲组", "100米"}}, {{"BibID", "B9"},
                                                         {"Height", "180"},
                                                         {"Weight", "70"},
                                                         {"SchoolGrade", "初二"},
                                                         {"ShirtNo", "7"},
                                                         {"LeftRight", "左"},
                                                         {"HandleType", "直拍"},
                                                         {"Position", "投手"},
                                                         {"HitNo", "3"},
                                                         {"IsGoalKeeper", "1"}});
    ASSERT_TRUE(form());
    const QStringList doc = document();
    EXPECT_TRUE(doc.contains(QStringLiteral("队伍|姓名|注册号|年龄组别|参赛\n年龄|比赛号|身高|体重|"
                                            "学籍年级|球帽号|使用\n手臂|握拍\n方式|场上位置|击球\n"
                                            "顺序|守门员|100米|跳远")))
        << doc.join('\n').toStdString();
    EXPECT_TRUE(doc.contains(
        QStringLiteral("一区|张一|R-A1|男子甲组|15|B9|180|70|初二|7|左|直拍|投手|3|√|√| ")))
        << doc.join('\n').toStdString();
    EXPECT_TRUE(server->calls.isEmpty()); // no bib number is missing
}

TEST_F(EntryFormTest, CountyCellBeforeTheBibNumberAndNoCountyCellWithTheSchool) {
    const QString gameFields = QStringLiteral("GameName;EntrySourceType;GameType;NonLocal_Title;"
                                              "GameClass;GameUnit;NeedSchoolGrade;NeedCountyScore");
    const QStringList names = gameFields.split(';');
    server->answerSql(QStringLiteral("from Info_Game_Sport_Groups a left outer join Info_Games"),
                      rows({"GroupID", "Gender", "GroupName", "GameName", "SportName",
                            "SportEnroll", "NeedBibID"},
                           {{"G1", "M", "甲组", "全市运动会", "田径", "田径", "1"}}));
    count(QStringLiteral("a.BibID=0"), "2");
    athletes({{"A1", "张一", "一区", "甲组", "100米"}});
    struct Case {
        const char *school, *county, *captions, *row;
    };
    const Case cases[] = {
        {"0", "1", "队伍|姓名|注册号|年龄组别|参赛\n年龄|所属\n县区|比赛号|100米|跳远",
         "一区|张一|R-A1|男子甲组|15|||√| "},
        {"1", "1", "队伍|姓名|就读学校|年龄组别|参赛\n年龄|比赛号|100米|跳远",
         "一区|张一||男子甲组|15||√| "},
    };
    for (const Case &c : cases) {
        server->answerFields(
            gameFields, rows(names, {{"全市运动会", "0", "10", "", "2", "", c.school, c.county}}));
        ASSERT_TRUE(form());
        const QStringList doc = document();
        EXPECT_TRUE(doc.contains(QString::fromUtf8(c.captions))) << doc.join('\n').toStdString();
        EXPECT_TRUE(doc.contains(QString::fromUtf8(c.row))) << doc.join('\n').toStdString();
    }
    // Missing bib numbers are assigned by the server before the rows are read.
    EXPECT_EQ(server->calls.count(QStringLiteral("APP_Game_Set_BibID 1001/7/S1/0")), 2);
}

TEST_F(EntryFormTest, NoEntriesGivesTheNoDataPageOrNothingWhenAppended) {
    count(QStringLiteral("count(*) as Counts from Entry_Game_Event_Athletes"), "0");
    EXPECT_FALSE(form());
    EXPECT_EQ(document(), (QStringList{"全市运动会报名表", "没有报名数据！"}));
    window->myRVE->AddTextLineToPaper(QStringLiteral("前一张表"), 11, 0);
    EXPECT_FALSE(form(QStringLiteral("G2"), true));
    ASSERT_FALSE(document().isEmpty());
    EXPECT_EQ(document().last(), QStringLiteral("前一张表"));
}

TEST_F(EntryFormTest, AnOperatorOrGameNotFoundGivesTheNoDataPageInsteadOfTheLastReport) {
    auto previous = [this] {
        window->myRVE->ClearDocument();
        window->myRVE->AddTextLineToPaper(QStringLiteral("上一份报表"), 11, 0);
    };
    // an operator without a staff record
    server->answerFields(kOperatorFields, QJsonArray());
    previous();
    EXPECT_FALSE(form());
    EXPECT_EQ(document(), (QStringList{"全市运动会报名表", "没有报名数据！"}));
    // a coach of a school game without athletes of his
    server->answerFields(QStringLiteral("GameName;EntrySourceType;GameType;NonLocal_Title;"
                                        "GameClass;GameUnit;NeedSchoolGrade;NeedCountyScore"),
                         rows({"GameName", "GameType"}, {{"全市运动会", "30"}}));
    operatorKind(QStringLiteral("23"));
    server->answerFields(QStringLiteral("DelegationEnroll"), QJsonArray());
    previous();
    EXPECT_FALSE(form());
    EXPECT_EQ(document(), (QStringList{"全市运动会报名表", "没有报名数据！"}));
    // a game the server does not know
    server->answerFields(QStringLiteral("GameName;EntrySourceType;GameType;NonLocal_Title;"
                                        "GameClass;GameUnit;NeedSchoolGrade;NeedCountyScore"),
                         QJsonArray());
    previous();
    EXPECT_FALSE(form());
    EXPECT_EQ(document(), (QStringList{"报名表", "没有报名数据！"}));
    // appended to forms before it, such a form leaves no trace
    previous();
    EXPECT_FALSE(form(QStringLiteral("G2"), true));
    EXPECT_EQ(document(), (QStringList{"上一份报表"}));
}

TEST_F(EntryFormTest, AnUnreadableCountShowsTheServersReason) {
    server->bySql.removeIf([](const auto &rule) {
        return rule.first.contains(QStringLiteral("count(distinct Gender)"));
    });
    EXPECT_FALSE(form());
    EXPECT_EQ(document(), failurePage(QStringLiteral("测试服务器拒绝了查询")));
}

TEST_F(EntryFormTest, AFailedQueryInTheBodyFinishesTheFormWithANote) {
    athletes({{"A1", "张一", "一区", "甲组", "100米"}});
    server->byFields.removeIf([](const auto &rule) {
        return rule.first == QStringLiteral("DelegationName;EventID;EntryName;EventTitle;EntryID");
    });
    EXPECT_TRUE(form());
    const QStringList doc = document();
    ASSERT_FALSE(doc.isEmpty());
    EXPECT_EQ(doc.last(), QStringLiteral("报名表未完整生成：测试服务器拒绝了查询"));
    EXPECT_TRUE(doc.contains(QStringLiteral("一区|张一|R-A1|男子甲组|15|√| ")));

    // The event columns refused: the form ends before its table.
    server->byFields.removeIf(
        [](const auto &rule) { return rule.first == QStringLiteral("EventID;EventName"); });
    EXPECT_TRUE(form());
    EXPECT_EQ(document(), (QStringList{"全市运动会报名表", "田径  ", "规则检查：缺少领队",
                                       "报名表未完整生成：测试服务器拒绝了查询"}));
    // The unit's staff refused: the form ends after the seal line.
    server->answerFields(QStringLiteral("EventID;EventName"),
                         rows({"EventID", "EventName"}, {{"E1", "100米"}}));
    operatorKind(QStringLiteral("24"), QStringLiteral("一区体育局"));
    EXPECT_TRUE(form(QStringLiteral("G1")));
    EXPECT_EQ(document(),
              (QStringList{"全市运动会报名表", "一区体育局 田径  男子甲组", "规则检查：缺少领队",
                           "单位盖章:一区体育局", "报名表未完整生成：测试服务器拒绝了查询"}));
}

} // namespace

namespace {

class EntryDriverTest : public EntryFormTest {
protected:
    void SetUp() override {
        EntryFormTest::SetUp();
        server->answerFields(
            QStringLiteral("GameName;SportName;SportEnroll"),
            rows({"GameName", "SportName", "SportEnroll"}, {{"全市运动会", "田径", "田径"}}));
        count(QStringLiteral("upper(a.Gender)='X'"), "0");
        athletes({{"A1", "张一", "一区", "甲组", "100米"}});
    }
    void groupNames(const QStringList &names) {
        QList<QStringList> values;
        for (const QString &n : names)
            values << QStringList{n};
        server->answerFields(QStringLiteral("GroupName"), rows({"GroupName"}, values));
    }
    void sheet(int selector) {
        window->GameSheet(QStringLiteral("1001"), 7, QStringLiteral("S1"), selector);
    }
    QStringList headings() const {
        QStringList found;
        for (const QString &line : document())
            if (line.startsWith(QStringLiteral("田径  ")) ||
                line.contains(QStringLiteral(" 田径  ")))
                found << line;
        return found;
    }
};

TEST_F(EntryDriverTest, FormsByGroupNameTheNoticeOnTheFirstFormWritten) {
    groupNames({"少年组", "青年组", "成年组"});
    count(QStringLiteral("GroupName='少年组')"), "0");
    sheet(0);
    EXPECT_TRUE(server->calls.contains(QStringLiteral("APP_Game_Check_Entry 1001/S1/7/S1//0/1")));
    EXPECT_EQ(headings(), (QStringList{"田径  青年组", "田径  成年组"}));
    // The check's failure travels to the first form that has entries, and only there.
    EXPECT_EQ(document().count(QStringLiteral("测试服务器拒绝了查询")), 1);
    ASSERT_GT(document().size(), 2);
    EXPECT_EQ(document()[2], QStringLiteral("测试服务器拒绝了查询"));
    EXPECT_EQ(printTitle(), QStringLiteral("全市运动会_田径_报名表"));
    EXPECT_TRUE(server->statementWith(QStringLiteral("as GroupName1"))
                    .contains(QStringLiteral(" and f.GroupName='青年组'")));
    EXPECT_TRUE(server->statementWith(QStringLiteral("group by a.GroupName"))
                    .endsWith(QStringLiteral(" order by min(a.GroupShowOrder),a.GroupName")));
    // Groups put away (show order 999) get no form and do not make the sport print by name.
    EXPECT_TRUE(server->statementWith(QStringLiteral("group by a.GroupName"))
                    .contains(QStringLiteral("a.GroupShowOrder<999 group by")));
    EXPECT_TRUE(server->statementWith(QStringLiteral("upper(a.Gender)='X'"))
                    .endsWith(QStringLiteral("a.GroupShowOrder<999")));
}

TEST_F(EntryDriverTest, FormsByGroupIdInTheGroupsOrder) {
    server->answerFields(
        QStringLiteral("GameName;SportName;SportEnroll"),
        rows({"GameName", "SportName", "SportEnroll"}, {{"全市运动会", "篮球", "篮球"}}));
    server->answerFields(QStringLiteral("GroupID"), rows({"GroupID"}, {{"G1 "}, {"G2"}}));
    sheet(9);
    EXPECT_EQ(headings(), (QStringList{"田径  男子甲组【IRS成绩】", "田径  男子甲组【IRS成绩】"}));
    EXPECT_TRUE(
        server->statementWith(QStringLiteral("select a.GroupID from"))
            .endsWith(QStringLiteral("a.GroupShowOrder<999 order by a.GroupShowOrder,a.GroupID")));
    const QStringList rowQueries = server->statements.filter(QStringLiteral("as GroupName1"));
    ASSERT_EQ(rowQueries.size(), 2);
    EXPECT_TRUE(rowQueries[0].contains(QStringLiteral(" and a.GroupID='G1' ")));
    EXPECT_TRUE(rowQueries[1].contains(QStringLiteral(" and a.GroupID='G2' ")));
}

TEST_F(EntryDriverTest, FewAthletesMeansFewerThanFivePerGroup) {
    operatorKind(QStringLiteral("24"), QStringLiteral("一区体育局"));
    groupNames({"少年组", "青年组"});
    struct Case {
        const char *athletes, *groups;
        QStringList headings;
    };
    const Case cases[] = {
        {"9", "2", {"田径  【IRS成绩】"}},
        {"10", "2", {"田径  少年组【IRS成绩】", "田径  青年组【IRS成绩】"}},
    };
    for (const Case &c : cases) {
        server->answerFields(QStringLiteral("Counts;GroupCounts"),
                             rows({"Counts", "GroupCounts"}, {{c.athletes, c.groups}}));
        sheet(9);
        EXPECT_EQ(headings(), c.headings) << c.athletes;
    }
}

TEST_F(EntryDriverTest, ACountOrGroupListTheServerRefusesShowsWhyInsteadOfTheLastReport) {
    auto previous = [this] {
        window->myRVE->ClearDocument();
        window->myRVE->AddTextLineToPaper(QStringLiteral("上一份报表"), 11, 0);
    };
    // the group names
    previous();
    sheet(9);
    EXPECT_EQ(document(), failurePage(QStringLiteral("测试服务器拒绝了查询")));
    // the unit's athletes and groups
    groupNames({"少年组"});
    operatorKind(QStringLiteral("24"), QStringLiteral("一区体育局"));
    previous();
    sheet(9);
    EXPECT_EQ(document(), failurePage(QStringLiteral("测试服务器拒绝了查询")));
    // the mixed groups
    server->answerFields(QStringLiteral("Counts;GroupCounts"),
                         rows({"Counts", "GroupCounts"}, {{"20", "2"}}));
    server->bySql.removeIf(
        [](const auto &rule) { return rule.first == QStringLiteral("upper(a.Gender)='X'"); });
    previous();
    sheet(9);
    EXPECT_EQ(document(), failurePage(QStringLiteral("测试服务器拒绝了查询")));
}

TEST_F(EntryDriverTest, AUnitWithFewAthletesGetsOneFormOfAllGroupsWithoutTheCheck) {
    operatorKind(QStringLiteral("24"), QStringLiteral("一区体育局"));
    server->answerFields(QStringLiteral("Counts;GroupCounts"),
                         rows({"Counts", "GroupCounts"}, {{"9", "2"}}));
    count(QStringLiteral("count(*) as Counts from VRS_Entry_Game_Event_Athletes"), "9");
    // Nothing belongs to a unit named "": the form must not narrow its events to that unit.
    server->answerSql(QStringLiteral("e.DelegationEnroll=''"), QJsonArray());
    sheet(8);
    EXPECT_TRUE(server->calls.isEmpty()) << server->calls.join('|').toStdString();
    // The results copies are not restricted to the unit, whoever prints them.
    EXPECT_EQ(headings(), (QStringList{"田径  【VRS成绩】"}));
    EXPECT_EQ(printTitle(), QStringLiteral("全市运动会_田径__报名表_VRS成绩"));
    EXPECT_TRUE(
        document().contains(QStringLiteral("队伍|姓名|注册号|年龄组别|参赛\n年龄|100米|跳远")));
    EXPECT_TRUE(server->statementWith(QStringLiteral("count(distinct a.AthleteID)"))
                    .contains(QStringLiteral("from VRS_Entry_Game_Event_Athletes a")));
}

TEST_F(EntryDriverTest, ACoachOrParentGetsFormsByGroupNameAndNoCheck) {
    groupNames({"少年组"});
    for (const char *kind : {"23", "29"}) {
        operatorKind(QString::fromLatin1(kind));
        server->calls.clear();
        server->statements.clear();
        sheet(0);
        EXPECT_TRUE(server->calls.isEmpty()) << kind;
        EXPECT_EQ(headings(), (QStringList{"田径  少年组"})) << kind;
        EXPECT_TRUE(server->statementWith(QStringLiteral("as GroupName1"))
                        .contains(QStringLiteral("RelationType=%1").arg(kind)))
            << kind;
    }
}

TEST_F(EntryDriverTest, TheCombinedFormIsOneFormOfAllGroupsWithoutCheckOrUnitLines) {
    operatorKind(QStringLiteral("24"), QStringLiteral("一区体育局"));
    window->BuildEntryForm(QStringLiteral("1001"), 7, QStringLiteral("S1"), 0, true);
    EXPECT_TRUE(server->calls.isEmpty());
    EXPECT_EQ(headings(), (QStringList{"一区体育局 田径  "}));
    EXPECT_FALSE(document().join('\n').contains(QStringLiteral("单位盖章")));
    EXPECT_TRUE(server->statementWith(QStringLiteral("count(distinct a.AthleteID)")).isEmpty());
}

TEST_F(EntryFormTest, ACoachOfASchoolGameGetsHisUnitsFormOrOnlyHisAthletes) {
    server->answerFields(QStringLiteral("GameName;EntrySourceType;GameType;NonLocal_Title;"
                                        "GameClass;GameUnit;NeedSchoolGrade;NeedCountyScore"),
                         rows({"GameName", "GameType", "GameClass"}, {{"全市运动会", "30", "2"}}));
    operatorKind(QStringLiteral("23"));
    athletes({{"A1", "张一", "一区", "甲组", "100米"}}, {{"fZJZCH", "ZJ-1"}});
    struct Case {
        QStringList units;
        const char *scopeTerm, *title;
    };
    const Case cases[] = {
        {{"一区体育局"},
         " and e.DelegationEnroll='一区体育局' order by",
         "全市运动会_田径_一区体育局_报名表"},
        {{"一区体育局", "二区体育局"}, "RelationType=23) order by", "全市运动会_田径__报名表"},
    };
    for (const Case &c : cases) {
        QList<QStringList> units;
        for (const QString &u : c.units)
            units << QStringList{u};
        server->answerFields(QStringLiteral("DelegationEnroll"), rows({"DelegationEnroll"}, units));
        server->statements.clear();
        ASSERT_TRUE(form(QString(), false, false));
        EXPECT_TRUE(server->statementWith(QStringLiteral("as GroupName1"))
                        .contains(QString::fromUtf8(c.scopeTerm)))
            << c.title;
        EXPECT_EQ(printTitle(), QString::fromUtf8(c.title));
        // A school game registers its athletes by their school number.
        EXPECT_TRUE(document().join('\n').contains(QStringLiteral("张一|ZJ-1|")));
    }
}

TEST_F(EntryFormTest, AnEquestrianSportShowsItsHorsesAsResults) {
    server->answerSql(QStringLiteral("from Info_Game_Sport_Groups a left outer join Info_Games"),
                      rows({"GroupID", "Gender", "GroupName", "GameName", "SportName",
                            "SportEnroll", "NeedResult"},
                           {{"G1", "M", "甲组", "全市运动会", "马术", " 马术 ", "1"}}));
    server->answerFields(QStringLiteral("GameName;EntrySourceType;GameType;NonLocal_Title;"
                                        "GameClass;GameUnit;NeedSchoolGrade;NeedCountyScore"),
                         rows({"GameName", "GameType", "GameClass", "NonLocal_Title"},
                              {{"全市运动会", "10", "2", "省外"}}));
    athletes({{"A1", "张一", "一区", "甲组", "100米"}},
             {{"Result", "追风"}, {"Result2", "P-123"}, {"ResultTitle2", "护照"}});
    ASSERT_TRUE(form());
    EXPECT_TRUE(server->statementWith(QStringLiteral("as GroupName1"))
                    .contains(QStringLiteral("b.HorseName as Result,")));
    const QStringList doc = document();
    EXPECT_TRUE(doc.contains(QStringLiteral("一区|张一|R-A1|男子甲组|15|追风\nP-123| ")))
        << doc.join('\n').toStdString();
    // The organisation's own word for athletes from elsewhere.
    EXPECT_TRUE(doc.join('\n').contains(QStringLiteral("【备注：*:省外,☆优秀队")));
}

TEST_F(EntryDriverTest, NoGroupToPrintReplacesTheDocumentByTheNoDataPage) {
    window->myRVE->AddTextLineToPaper(QStringLiteral("上一份报表"), 11, 0);
    count(QStringLiteral("upper(a.Gender)='X'"), "1");
    groupNames({});
    sheet(9);
    EXPECT_EQ(document(), (QStringList{"全市运动会报名表", "没有报名数据！"}));
}

class OrderOfPlayTest : public EntryFormTest {
protected:
    void SetUp() override {
        EntryFormTest::SetUp();
        game(QStringLiteral("1"));
        server->answerSql(QStringLiteral("from Info_Game_Sports a left outer join Info_Org b"),
                          rows({"GameName", "SportName", "SportEnroll", "EntrySourceType",
                                "GameClass", "EntryListType"},
                               {{"全市运动会", "田径", "田径", "1", "2", "4"}}));
        count(QStringLiteral("count(distinct Gender)"), "1");
        server->answerFields(QStringLiteral("GroupName;Counts;Gender"), QJsonArray());
        server->answerFields(
            QStringLiteral("EventName;IsTeamMember;Gender;GroupName;Athlete_Counts;Entry_Counts"),
            rows({"EventName", "IsTeamMember", "Gender", "GroupName", "Athlete_Counts",
                  "Entry_Counts"},
                 {{"100米", "0", "M", "甲组", "5", "5"}}));
        count(QStringLiteral("from Info_Unit a"), "2");
        server->answerSql(QStringLiteral("select a.fUnitName"),
                          rows({"fUnitName", "fUnitShortName", "Name", "AdminMobile"},
                               {{"一区体育局", "一区", "赵联络", "13900000001"},
                                {"二区体育局", "二区", "钱联络", "13900000002"}}));
    }
    void game(const QString &sourceType) {
        server->answerFields(QStringLiteral("GameName;SportName;NeedResult;SportEnroll;"
                                            "EntryListType;NeedBibID;EntrySourceType"),
                             rows({"GameName", "SportName", "EntrySourceType"},
                                  {{"全市运动会", "田径", sourceType}}));
    }
    void statistics() {
        window->BuildEventEntryStatistics(QStringLiteral("1001"), 7, QStringLiteral("S1"), 0, false,
                                          true);
    }
    void booklet(int selector) {
        window->BuildOrderOfPlay(QStringLiteral("1001"), 7, QStringLiteral("S1"), selector);
    }
};

TEST_F(OrderOfPlayTest, CheckPageSectionsAndContactListForTheOrganiser) {
    booklet(0);
    const QStringList doc = document();
    ASSERT_GE(doc.size(), 3);
    EXPECT_EQ(doc.mid(0, 2), (QStringList{"全市运动会_田径_报名秩序单", "测试服务器拒绝了查询"}));
    const qsizetype statistics = doc.indexOf(QStringLiteral("全市运动会各项目报名统计表"));
    const qsizetype contacts = doc.indexOf(QStringLiteral("全市运动会参赛单位联系人名单"));
    ASSERT_GT(statistics, 1) << doc.join('\n').toStdString();
    EXPECT_GT(contacts, statistics) << doc.join('\n').toStdString();
    EXPECT_TRUE(doc.contains(QStringLiteral("100米|5|5")));
    EXPECT_TRUE(doc.join('\n').contains(QStringLiteral("钱联络")));
    EXPECT_EQ(doc.value(contacts + 1), QStringLiteral("项目：田径 "));
    EXPECT_TRUE(server->statementWith(QStringLiteral("select a.fUnitName"))
                    .endsWith(QStringLiteral(" order by a.fUnitName")));
    EXPECT_EQ(printTitle(), QStringLiteral("全市运动会_田径_报名秩序单"));
    EXPECT_EQ(window->myRVE->Orientation(), 0);
    // The sections ask for their rows in the booklet's order.
    auto first = [this](const char *fields) {
        for (qsizetype i = 0; i < server->fieldLists.size(); ++i)
            if (server->fieldLists[i].startsWith(QString::fromLatin1(fields)))
                return i;
        return qsizetype(-1);
    };
    const qsizetype order[] = {first("AthleteID;IsReserved;IsTeamMember;IsNonQuota;IsNonQuotab"),
                               first("AthleteID;EventID;"),
                               first("GameName;EntrySourceType;SportName;GameClass;GameUnit"),
                               first("EventName;IsTeamMember;"), first("fUnitName;")};
    for (qsizetype i = 0; i < 5; ++i) {
        EXPECT_GE(order[i], 0) << i;
        if (i > 0) {
            EXPECT_GT(order[i], order[i - 1]) << i;
        }
    }
}

TEST_F(OrderOfPlayTest, NoContactListForAUnitOrAGameWithoutEntrySourceType) {
    struct Case {
        const char *kind, *sourceType;
    };
    for (const Case c : {Case{"24", "1"}, Case{"22", "0"}}) {
        operatorKind(QString::fromLatin1(c.kind), QStringLiteral("一区体育局"));
        game(QString::fromLatin1(c.sourceType));
        server->answerFunction(QStringLiteral("APP_Game_Check_Entry 1001/S1/7/S1//0/1"),
                               QJsonArray());
        booklet(0);
        const QStringList doc = document();
        EXPECT_FALSE(doc.contains(QStringLiteral("全市运动会参赛单位联系人名单"))) << c.kind;
        EXPECT_FALSE(doc.contains(QStringLiteral("测试服务器拒绝了查询"))) << c.kind;
        // The statistics end the booklet: it is finished.
        EXPECT_TRUE(window->myRVE->rve->isReadOnly()) << c.kind;
    }
    EXPECT_EQ(printTitle(), QStringLiteral("全市运动会_田径_报名秩序单"));
}

TEST_F(OrderOfPlayTest, ASingleUnitGetsNoContactListAndAnEmptySportNoBooklet) {
    count(QStringLiteral("from Info_Unit a"), "1");
    booklet(9);
    EXPECT_TRUE(server->calls.isEmpty());
    EXPECT_FALSE(document().contains(QStringLiteral("全市运动会参赛单位联系人名单")));
    EXPECT_EQ(printTitle(), QStringLiteral("全市运动会_田径_报名秩序单_IRS成绩"));
    window->BuildOrderOfPlay(QStringLiteral("1001"), 7, QString(), 0);
    EXPECT_TRUE(document().isEmpty());
    // A game and sport lookup the server refuses: an empty booklet too.
    server->byFields.removeIf([](const auto &rule) {
        return rule.first.startsWith(QStringLiteral("GameName;SportName;NeedResult"));
    });
    booklet(9);
    EXPECT_TRUE(document().isEmpty());
}

TEST_F(OrderOfPlayTest, StatisticsOfAUnitCountOnlyItsOwnEntries) {
    operatorKind(QStringLiteral("24"), QStringLiteral("一区体育局"));
    statistics();
    const QStringList doc = document();
    ASSERT_GE(doc.size(), 2);
    EXPECT_EQ(doc.mid(0, 2), (QStringList{"全市运动会各项目报名统计表", "一区体育局 田径"}));
    EXPECT_EQ(printTitle(), QStringLiteral("全市运动会_田径_一区体育局_各项目报名统计表"));
    EXPECT_EQ(window->myRVE->Orientation(), 1);
    EXPECT_TRUE(server->statementWith(QStringLiteral("min(a.Gender) as Gender"))
                    .endsWith(QStringLiteral(" group by a.GroupName order by min(a.GroupID)")));
    // The relay events count although they show only results.
    EXPECT_TRUE(server->statementWith(QStringLiteral("as Entry_Counts"))
                    .contains(QStringLiteral("(c.OnlyResultFlag=0 or c.EventTypeNo=8) and "
                                             "e.DelegationEnroll='一区体育局' group by")));
}

TEST_F(OrderOfPlayTest, StatisticsOfAGameNamedForItsSportAndWithoutEntries) {
    server->answerSql(QStringLiteral("from Info_Game_Sports a left outer join Info_Org b"),
                      rows({"GameName", "SportName", "SportEnroll", "EntrySourceType", "GameClass"},
                           {{"全市田径运动会", "田径", "田径", "1", "2"}}));
    server->answerFields(
        QStringLiteral("EventName;IsTeamMember;Gender;GroupName;Athlete_Counts;Entry_Counts"),
        QJsonArray());
    statistics();
    // The title alone: no table, no totals of nothing.
    EXPECT_EQ(document(), (QStringList{"全市田径运动会各项目报名统计表"}));
    EXPECT_EQ(printTitle(), QStringLiteral("全市田径运动会_各项目报名统计表"));
}

TEST_F(OrderOfPlayTest, AnUnreadableStaffTypeEndsTheBookletWithANote) {
    operatorKind(QStringLiteral("管理"));
    booklet(8);
    EXPECT_EQ(document(), (QStringList{"报名秩序单未完整生成：'管理' is not a whole number"}));
}

} // namespace
