// The one-table game sheets: the roster's column sets, the unit in the subtitle, the relation
// filter of coaches and parents, and the staff forms, entry sheets and roster as statements.
#include "GameSheets.h"
#include "GeneratorTestKit.h"

using namespace GameSheets;
using namespace gentest;

namespace {

TEST(RosterColumns, ChoiceOverTheSettings) {
    struct Case {
        bool equestrian, bib, fees, county, school;
        const char *set;
    };
    const Case cases[] = {
        {true, false, true, true, true, "E1"},    {true, true, false, true, false, "E2"},
        {true, false, false, false, true, "E3"},  {true, false, false, false, false, "E4"},
        {false, true, true, false, false, "B1"},  {false, true, false, true, true, "B2"},
        {false, true, false, false, true, "B3"},  {false, true, false, false, false, "B4"},
        {false, false, true, true, true, "N1"},   {false, false, false, true, false, "N2"},
        {false, false, false, false, true, "N3"}, {false, false, false, false, false, "N4"},
    };
    for (const Case &c : cases) {
        const RosterColumns r =
            rosterColumns({c.equestrian, c.bib, c.fees, c.county, c.school}, "自费名额");
        EXPECT_EQ(r.name, QString::fromLatin1(c.set));
        EXPECT_EQ(r.fields.count(';'), r.captions.count(';')) << c.set;
        EXPECT_EQ(r.fields.count(';'), r.specs.count(';')) << c.set;
    }
    const RosterColumns b2 = rosterColumns({false, true, false, true, false}, "代训名额");
    EXPECT_TRUE(b2.captions.contains(QStringLiteral("优秀队;代训名额;外地\r户籍")));
    EXPECT_FALSE(rosterColumns({true, false, false, false, false}, "T").fields.contains("Remark"));
    EXPECT_FALSE(
        rosterColumns({false, false, true, false, false}, "T").fields.contains("N_Status"));
}

GameReport::OperatorRow operatorOf(int kind) {
    GameReport::OperatorRow op;
    op.staffType = kind;
    op.staffId = QStringLiteral("S9");
    op.schoolName = QStringLiteral("市体校");
    return op;
}

TEST(SheetScope, RelationsAndTheUnitShown) {
    EXPECT_EQ(relationTerms(operatorOf(22), "1001", "a.AthleteID"), QString());
    EXPECT_EQ(relationTerms(operatorOf(23), "1001", "a.AthleteID"),
              QStringLiteral(" and a.AthleteID in (select AthleteID from Info_Athlete_Staff where "
                             "OrgID='1001' and StaffID='S9' and IsInDuty<>0 and RelationType=23)"));
    EXPECT_TRUE(
        relationTerms(operatorOf(29), "1001", "x").endsWith(QStringLiteral("RelationType=29)")));
    EXPECT_EQ(relationTerms(operatorOf(26), "1001", "x"), QStringLiteral(" and 1=0"))
        << "a kind no rule names sees no identity numbers";
    const GameReport::Scope empty;
    EXPECT_EQ(unitShown(operatorOf(20), 1, empty, false), std::nullopt);
    EXPECT_EQ(unitShown(operatorOf(20), 2, empty, false), std::optional<QString>(QString()));
    EXPECT_EQ(unitShown(operatorOf(30), 2, empty, false), std::optional<QString>("市体校"));
    EXPECT_EQ(unitShown(operatorOf(34), 1, {"一中", "", false}, false),
              std::optional<QString>("一中"));
    EXPECT_EQ(unitShown(operatorOf(34), 1, {"一中", "", false}, true), std::nullopt);
    EXPECT_EQ(unitShown(operatorOf(20), 1, empty, true), std::optional<QString>(QString()));
}

class SheetTest : public GeneratorTest {
protected:
    void SetUp() override {
        GeneratorTest::SetUp();
        server->answerFields(
            QStringLiteral("Name;OrgSchoolID;StaffType;OrgUserPower;StaffType;Unit;SchoolName;"
                           "UnitDeclare"),
            rows({"StaffType", "Unit", "UnitDeclare"}, {{"20", "一中", "高一"}}));
    }
    QString statement() const { return server->statements.last(); }
};

TEST_F(SheetTest, StaffFormsOfTheDelegationAndOfASport) {
    server->answerFields(QStringLiteral("GameName;EntrySourceType;GameClass;GameUnit"),
                         rows({"GameName", "GameClass"}, {{"全市运动会", "2"}}));
    window->BuildDelegationStaffForm("1001", 7, 0);
    EXPECT_TRUE(statement().contains(QStringLiteral(
        "a.SportID='XXXX' and a.StaffType in (11,12,13,14,15,16) and e.DelegationEnroll='一中' and "
        "b.UnitDeclare='高一'")))
        << statement().toStdString();
    EXPECT_TRUE(statement().endsWith(QStringLiteral("TypeOrder,a.SavedTime")));
    EXPECT_EQ(printTitle(), QStringLiteral("全市运动会团部人员报名表_单位：一中_"));
    server->answerSql(QStringLiteral("from Info_Game_Sports a left outer join Info_Games c"),
                      rows({"GameName", "SportName", "GameClass"}, {{"全市运动会", "田径", "2"}}));
    window->BuildStaffEntryForm("1001", 7, "S1", 9);
    EXPECT_TRUE(statement().contains(QStringLiteral("a.SportID='S1' and a.StaffType<18 order by")))
        << "a results source drops the delegation filter";
    EXPECT_EQ(printTitle(), QStringLiteral("全市运动会工作人员报名表_项目：田径_单位：_"));
}

TEST_F(SheetTest, EntrySheetsAndRosterReadTheSelectorsTables) {
    server->answerSql(QStringLiteral("c.GameName,c.GameType"),
                      rows({"GameName", "GameType", "SportName", "SportEnroll", "GameClass"},
                           {{"全市运动会", "11", "马术", " 马术 ", "2"}}));
    window->BuildTeamEntrySheet("1001", 7, "S1", 8);
    EXPECT_TRUE(statement().contains(QStringLiteral("from VRS_Entry_Game_Event_Athletes a")));
    EXPECT_TRUE(statement().contains(QStringLiteral("as Result,e.DelegationName")));
    EXPECT_TRUE(statement().contains(QStringLiteral("HorseName")));
    EXPECT_TRUE(statement().contains(QStringLiteral("d.OnlyResultFlag=0 order by e.ShowOrder")));
    EXPECT_EQ(printTitle(), QStringLiteral("全市运动会马术项目各代表队报名清单_单位：_"));
    server->answerSql(QStringLiteral("c.GameName,c.GameType,c.GameClass"),
                      rows({"GameName", "GameType", "GameClass", "EnrollYear", "SportName",
                            "SportEnroll", "FeeFlag", "DisableFeeFlag", "NeedBibID"},
                           {{"全市运动会", "48", "2", "2026", "田径", "田径", "1", "0", "1"}}));
    window->BuildEventAthleteRoster("1001", 7, "S1", 0);
    EXPECT_TRUE(statement().contains(QStringLiteral("from Entry_Game_Event_Athletes b")));
    EXPECT_TRUE(statement().contains(QStringLiteral("left(rtrim(isnull(h.fdwfz,'')),4)>='2026'")));
    EXPECT_TRUE(statement().endsWith(QStringLiteral("order by e.ShowOrder,a.DelegationID,"
                                                    "a.SchoolGrade,a.Name")));
    EXPECT_EQ(server->fieldLists.last(),
              rosterColumns({false, true, true, false, false}, "").fields);
}

TEST_F(SheetTest, EmptySportOrMissingGameWritesNothing) {
    window->myRVE->NewTextPaper(QStringLiteral("之前"), QStringLiteral("的报表"));
    window->BuildEventAthleteRoster("1001", 7, "", 0);
    window->BuildSubEventEntrySheet("1001", 7, "", 0);
    EXPECT_EQ(document(), (QStringList{"之前", "的报表"}));
}

} // namespace
