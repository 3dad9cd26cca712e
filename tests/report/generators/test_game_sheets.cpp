// The one-table game sheets: the roster's column sets, the unit in the subtitle, the relation
// filter of coaches and parents, and the staff forms, entry sheets and roster as statements.
#include "GameSheets.h"
#include "GeneratorTestKit.h"

#include <QHash>

using namespace GameSheets;
using namespace gentest;

namespace {

// This map is kept apart from the column sets so that a caption shifted against its field shows
// up. 自费名额 is a variable title, so the test below has to pass exactly that text to rosterColumns.
const QHash<QString, QString> kRosterCaptions{{"DelegationName", "代表单位"},
                                              {"GroupName1", "参赛组别"},
                                              {"Name1", "姓名"},
                                              {"AthleteGender", "性别"},
                                              {"BibID", "比赛号"},
                                              {"SchoolGrade", "学籍年级"},
                                              {"Bone", "参赛年龄"},
                                              {"EnrollID", "注册号"},
                                              {"Unit2", "所属县区"},
                                              {"School", "就读学校"},
                                              {"IDCardNo", "身份证号"},
                                              {"FeeRequired", "应缴费\r（元）"},
                                              {"FeePaid", "已缴费\r（元）"},
                                              {"IsFirstClass", "优秀队"},
                                              {"IsNonQuota", "自费名额"},
                                              {"IsNonLocal", "外地\r户籍"},
                                              {"fJZXM", "家长姓名"},
                                              {"fJZSJ", "家长电话"},
                                              {"N_Status", "全国注册"},
                                              {"Remark", "备注"},
                                              {"Horse1", "马匹1"},
                                              {"Horse2", "马匹2"}};

// The letter of the set comes from the kind of roster: equestrian wins over bib numbers (E), then
// bib (B), then neither (N). The digit comes from the first setting that holds, in the order fees,
// county, school, none. For example, {false, true, false, true, true} has both county and school,
// and county wins, giving B2.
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
        const QStringList fields = r.fields.split(';'), captions = r.captions.split(';'),
                          specs = r.specs.split(';');
        // The three lists are separate strings joined by semicolons and are read below with one
        // index. A difference in length must end the test here, or the loop would read past the
        // shorter list.
        ASSERT_EQ(fields.size(), captions.size()) << c.set;
        ASSERT_EQ(fields.size(), specs.size()) << c.set;
        // Every column under its own caption; fees with two decimals, the non-local tick.
        for (qsizetype i = 0; i < fields.size(); ++i) {
            // The default "?" makes a field that is absent from the map fail, even if its caption
            // happened to be empty.
            EXPECT_EQ(captions[i], kRosterCaptions.value(fields[i], QStringLiteral("?")))
                << c.set << ' ' << fields[i].toStdString();
            // The prefix covers both FeeRequired and FeePaid.
            if (fields[i].startsWith(QStringLiteral("Fee")))
                EXPECT_EQ(specs[i], QStringLiteral("50C2")) << c.set;
            if (fields[i] == QStringLiteral("IsNonLocal"))
                EXPECT_EQ(specs[i], QStringLiteral("40BC")) << c.set;
        }
        // Repeated delegation and group cells stay empty; a horse roster keys on the group.
        const QStringList keys =
            c.equestrian ? QStringList{"60KC", "60QKC"} : QStringList{"60QKC", "60QKC"};
        EXPECT_EQ(specs.mid(0, 2), keys) << c.set;
        // A horse roster shows the bib number whatever the bib setting says: E1 is chosen with bib
        // false and must still hold BibID.
        EXPECT_EQ(fields.contains(QStringLiteral("BibID")), c.equestrian || c.bib) << c.set;
    }
    // The second argument becomes the caption of the non-quota column, between 优秀队 and the
    // non-local column.
    const RosterColumns b2 = rosterColumns({false, true, false, true, false}, "代训名额");
    EXPECT_TRUE(b2.captions.contains(QStringLiteral("优秀队;代训名额;外地\r户籍")));
    EXPECT_FALSE(rosterColumns({true, false, false, false, false}, "T").fields.contains("Remark"));
    EXPECT_FALSE(
        rosterColumns({false, false, true, false, false}, "T").fields.contains("N_Status"));
}

GameReport::OperatorRow operatorOf(int kind) {
    // The unit is left empty on purpose: where 市体校 appears in an expectation, it can only come
    // from the school name.
    GameReport::OperatorRow op;
    op.staffType = kind;
    op.staffId = QStringLiteral("S9");
    op.schoolName = QStringLiteral("市体校");
    return op;
}

// For coaches (23) and parents (29) the relation type in the subquery equals the operator's kind.
// Kind 22 gets no filter at all, while kind 26 gets a condition that is false for every row, so an
// unlisted kind sees nothing instead of everything.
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
    // No value and an empty value are different results. Without a value the title has no unit
    // part, as in the coach's staff form below; with an empty one the label is still printed, as
    // 单位：_.
    EXPECT_EQ(unitShown(operatorOf(20), 1, empty, false), std::nullopt);
    EXPECT_EQ(unitShown(operatorOf(20), 2, empty, false), std::optional<QString>(QString()));
    EXPECT_EQ(unitShown(operatorOf(30), 2, empty, false), std::optional<QString>("市体校"));
    EXPECT_EQ(unitShown(operatorOf(34), 1, {"一中", "", false}, false),
              std::optional<QString>("一中"));
    // The last argument selects the rule of the staff forms. For kinds 20 and 34 in game class 1
    // the two rules are mirror images: the sheets show the unit of 34 and none for 20, the staff
    // forms the reverse.
    EXPECT_EQ(unitShown(operatorOf(34), 1, {"一中", "", false}, true), std::nullopt);
    EXPECT_EQ(unitShown(operatorOf(20), 1, empty, true), std::optional<QString>(QString()));
    EXPECT_EQ(unitShown(operatorOf(30), 1, {"二中", "", false}, true),
              std::optional<QString>("二中"))
        << "the staff forms name a school's unit value, not its school name";
    EXPECT_EQ(unitShown(operatorOf(23), 2, empty, true), std::nullopt);
}

// The role texts and ranks of the two staff forms, row by row of their table.
TEST(StaffRoles, TextsAndRanksOfBothForms) {
    struct Role {
        StaffForm form;
        int type;
        const char *text;
    };
    // The same number can mean different roles in the two forms: 11 is 团长 for a delegation and
    // 领队兼教练 for a sport, and 14 is 其他人员 or 机械员. A role therefore has to be looked up together with
    // its form.
    const Role roles[] = {
        {StaffForm::Delegation, 11, "团长"},     {StaffForm::Delegation, 12, "副团长"},
        {StaffForm::Delegation, 13, "团部官员"}, {StaffForm::Delegation, 14, "其他人员"},
        {StaffForm::Delegation, 15, "超编人员"}, {StaffForm::Delegation, 16, "联络员"},
        {StaffForm::Sport, 1, "领队"},           {StaffForm::Sport, 2, "教练"},
        {StaffForm::Sport, 3, "医生"},           {StaffForm::Sport, 4, "联系人"},
        {StaffForm::Sport, 5, "男队领队"},       {StaffForm::Sport, 6, "女队领队"},
        {StaffForm::Sport, 7, "男队教练"},       {StaffForm::Sport, 8, "女队教练"},
        {StaffForm::Sport, 9, "工作人员"},       {StaffForm::Sport, 10, "男女队教练"},
        {StaffForm::Sport, 11, "领队兼教练"},    {StaffForm::Sport, 12, "副团长"},
        {StaffForm::Sport, 13, "团部官员"},      {StaffForm::Sport, 14, "机械员"},
        {StaffForm::Sport, 15, "超编人员"},
    };
    // The words around the number keep the match exact: "when 1 then" is not found inside "when 11
    // then".
    for (const Role &r : roles)
        EXPECT_TRUE(staffRoleColumns(r.form).contains(
            QStringLiteral("when %1 then '%2'").arg(r.type).arg(QString::fromUtf8(r.text))))
            << r.type << ' ' << r.text;
    // Types without a branch of their own in the sport form fall to 其他人员.
    EXPECT_TRUE(staffRoleColumns(StaffForm::Sport)
                    .contains(QStringLiteral("else '其他人员' end) as Type")));
    // Ranks: heads 1, deputies 2, officials 3, supernumeraries 4, the others and liaison 9;
    // leaders 3, doctors 5, contacts 9 and everybody else 4.
    EXPECT_TRUE(staffRoleColumns(StaffForm::Delegation)
                    .endsWith(QStringLiteral("(case a.StaffType when 11 then 1 when 12 then 2 when "
                                             "13 then 3 when 15 then 4 else 9 end) as TypeOrder")));
    EXPECT_TRUE(staffRoleColumns(StaffForm::Sport)
                    .endsWith(QStringLiteral("(case when a.StaffType in (1,5,6,11) then 3 when "
                                             "a.StaffType=3 then 5 when a.StaffType=4 then 9 else "
                                             "4 end) as TypeOrder")));
}

// Fixture for the sheets: each test starts as an operator of kind 20 with unit 一中 and declaring
// unit 高一, answers the lookups it needs, runs a generator on the window, and then checks the last
// statement, the print title or the document. A test that needs another operator answers the same
// field list again.
class SheetTest : public GeneratorTest {
protected:
    void SetUp() override {
        // The base class has to be set up first, because the next statement already uses its
        // server.
        GeneratorTest::SetUp();
        server->answerFields(
            QStringLiteral("Name;OrgSchoolID;StaffType;OrgUserPower;StaffType;Unit;SchoolName;"
                           "UnitDeclare"),
            rows({"StaffType", "Unit", "UnitDeclare"}, {{"20", "一中", "高一"}}));
    }
    QString statement() const {
        // Calling last() on an empty list is not allowed, so a generator that sent nothing yields
        // an empty string and the expectation fails normally instead of crashing.
        return server->statements.isEmpty() ? QString() : server->statements.last();
    }
    // The last statement computes each of these columns.
    void expectColumns(std::initializer_list<const char *> columns) const {
        for (const char *column : columns)
            EXPECT_TRUE(statement().contains(QString::fromUtf8(column))) << column;
    }
};

// The three builds show the delegation filter in its three states: both unit terms for an ordinary
// source, none for a results source, and a subquery over the coach's athletes. The coach's answer
// replaces the operator from the fixture, so the order of the steps matters.
TEST_F(SheetTest, StaffFormsOfTheDelegationAndOfASport) {
    server->answerFields(QStringLiteral("GameName;EntrySourceType;GameClass;GameUnit"),
                         rows({"GameName", "GameClass"}, {{"全市运动会", "2"}}));
    // The delegation form belongs to no single sport, so its rows are expected under the fixed
    // sport code XXXX and the six delegation staff types.
    window->BuildDelegationStaffForm("1001", 7, 0);
    EXPECT_TRUE(statement().contains(QStringLiteral(
        "a.SportID='XXXX' and a.StaffType in (11,12,13,14,15,16) and e.DelegationEnroll='一中' and "
        "b.UnitDeclare='高一'")))
        << statement().toStdString();
    // Within one rank the rows follow the time they were saved.
    EXPECT_TRUE(statement().endsWith(QStringLiteral("TypeOrder,a.SavedTime")));
    expectColumns(
        {"(case when isnull(e.ShortName,'')<>'' then e.ShortName else e.DelegationName end) as "
         "DelegationName",
         "(case when upper(isnull(a.Gender,'')) in ('F','女') then '女子' else '男子' end) as "
         "Gender1"});
    EXPECT_EQ(printTitle(), QStringLiteral("全市运动会团部人员报名表_单位：一中_"));
    server->answerSql(QStringLiteral("from Info_Game_Sports a left outer join Info_Games c"),
                      rows({"GameName", "SportName", "GameClass"}, {{"全市运动会", "田径", "2"}}));
    window->BuildStaffEntryForm("1001", 7, "S1", 9);
    // "order by" right after the type condition proves that neither the delegation nor the
    // declaring-unit term was added. The title below still prints the unit label, with nothing
    // behind it.
    EXPECT_TRUE(statement().contains(QStringLiteral("a.SportID='S1' and a.StaffType<18 order by")))
        << "a results source drops the delegation filter";
    EXPECT_EQ(printTitle(), QStringLiteral("全市运动会工作人员报名表_项目：田径_单位：_"));
    // A coach sees the staff of the delegations his athletes are entered for.
    server->answerFields(
        QStringLiteral("Name;OrgSchoolID;StaffType;OrgUserPower;StaffType;Unit;SchoolName;"
                       "UnitDeclare"),
        rows({"StaffType"}, {{"23"}}));
    window->BuildStaffEntryForm("1001", 7, "S1", 0);
    EXPECT_TRUE(statement().contains(QStringLiteral(
        "a.StaffType<18 and a.DelegationID in (select x.DelegationID from "
        "Entry_Game_Event_Athletes x where x.OrgID='1001' and x.GameID=7 and x.AthleteID in "
        "(select AthleteID from Info_Athlete_Staff where OrgID='1001' and StaffID='S1' and "
        "IsInDuty<>0 and RelationType=23)) order by")))
        << statement().toStdString();
    // A coach has no unit to show, so the label itself is missing here, unlike in the results
    // source's title above.
    EXPECT_EQ(printTitle(), QStringLiteral("全市运动会工作人员报名表_项目：田径_"));
}

TEST_F(SheetTest, EntrySheetsAndRosterReadTheSelectorsTables) {
    // SportEnroll carries blanks around 马术 and the sport's own name doesn't mention horses. The
    // sheets must still select HorseName and show the 马匹 column.
    server->answerSql(QStringLiteral("c.GameName,c.GameType"),
                      rows({"GameName", "GameType", "SportName", "SportEnroll", "GameClass"},
                           {{"全市运动会", "11", "盛装舞步", " 马术 ", "2"}}));
    // The rows are answered for the VRS table alone, so a generator reading another table would
    // not find them.
    server->answerSql(QStringLiteral("from VRS_Entry_Game_Event_Athletes a"),
                      rows({"DelegationName", "Name1"}, {{"一区", "张小明"}}));
    window->BuildTeamEntrySheet("1001", 7, "S1", 8);
    EXPECT_TRUE(statement().contains(QStringLiteral("from VRS_Entry_Game_Event_Athletes a")));
    EXPECT_TRUE(statement().contains(QStringLiteral("as Result,e.DelegationName")));
    EXPECT_TRUE(statement().contains(QStringLiteral("HorseName")));
    EXPECT_TRUE(statement().contains(QStringLiteral("d.OnlyResultFlag=0 order by e.ShowOrder")));
    // The first expression marks the entry by the first character of its name. With event type 3
    // and EntriesLimited 2, an entry 甲队 gives [甲]; with EntriesLimited 1 it gives an empty mark.
    // Event type 2 is marked whatever the limit. The second expression takes the first branch that
    // holds, so IsNonQuota 2 or 6 hides a fetched-in mark.
    expectColumns(
        {"(case when d.EventTypeNo=2 or (d.EventTypeNo in (3,4,5) and d.EntriesLimited<>1) then "
         "'['+left(isnull(c.EntryName,''),1)+']' else '' end)",
         "(case when b.IsNonQuota=2 then '※' when b.IsNonQuota=6 then '□' when "
         "isnull(b.IsFetchin,0)<>0 then 'Θ' else '' end)"});
    EXPECT_EQ(printTitle(), QStringLiteral("全市运动会盛装舞步项目各代表队报名清单_单位：_"));
    // The team sheet is sorted by delegation, so the delegation is its first column after the
    // number. In the sheet by sub-event below, it moves behind the horse, since there the group
    // and event lead both the sorting and the columns.
    EXPECT_TRUE(document().contains(QStringLiteral(
        "序号|代表单位|参赛组别|参赛小项|标识|马匹|姓名|性别|比赛号|身份证号|学籍年级|"
        "注册号|参赛年龄|备注")))
        << document().join('\n').toStdString();
    window->BuildSubEventEntrySheet("1001", 7, "S1", 8);
    EXPECT_TRUE(statement().endsWith(QStringLiteral(
        "order by f.GroupShowOrder,a.GroupID,a.EventID,e.ShowOrder,a.DelegationID,a.EntryID,"
        "a.EntryNo")));
    EXPECT_EQ(printTitle(), QStringLiteral("全市运动会盛装舞步项目各小项报名清单_单位：_"));
    EXPECT_TRUE(document().contains(QStringLiteral(
        "序号|参赛组别|参赛小项|标识|马匹|代表单位|姓名|性别|比赛号|身份证号|学籍年级|"
        "注册号|参赛年龄|备注")))
        << document().join('\n').toStdString();
    // A query with this text also contains the shorter key answered at the start of the test, so
    // the roster checks rely on this answer being the one returned.
    server->answerSql(QStringLiteral("c.GameName,c.GameType,c.GameClass"),
                      rows({"GameName", "GameType", "GameClass", "EnrollYear", "SportName",
                            "SportEnroll", "FeeFlag", "DisableFeeFlag", "NeedBibID"},
                           {{"全市运动会", "48", "2", "2026", "田径", "田径", "1", "0", "1"}}));
    window->BuildEventAthleteRoster("1001", 7, "S1", 0);
    EXPECT_TRUE(statement().contains(QStringLiteral("from Entry_Game_Event_Athletes b")));
    // The year is compared as text, which works because both sides are four digits: '2026' passes
    // and '2025' does not.
    EXPECT_TRUE(statement().contains(QStringLiteral("left(rtrim(isnull(h.fdwfz,'')),4)>='2026'")));
    EXPECT_TRUE(statement().endsWith(QStringLiteral("order by e.ShowOrder,a.DelegationID,"
                                                    "a.SchoolGrade,a.Name")));
    ASSERT_FALSE(server->fieldLists.isEmpty());
    // The settings read from the game row are fees on and bib numbers on, which is set B1. Just
    // the field list is compared, so the empty title passed here has no effect.
    EXPECT_EQ(server->fieldLists.last(),
              rosterColumns({false, true, true, false, false}, "").fields);
    // FeeFlag stays 1 while NeedSchoolGrade is new. Under selector 8 the fee setting must be
    // ignored, so the choice falls through to the school columns, set B3; with fees honoured it
    // would be B1.
    server->answerSql(
        QStringLiteral("c.GameName,c.GameType,c.GameClass"),
        rows({"GameName", "GameType", "GameClass", "SportName", "FeeFlag", "DisableFeeFlag",
              "NeedBibID", "NonQuotaLimited", "NonQuotaTitle", "NeedSchoolGrade"},
             {{"全市运动会", "11", "2", "田径", "1", "0", "1", "0", "代训名额", "1"}}));
    server->answerSql(QStringLiteral("from VRS_Entry_Game_Event_Athletes b"),
                      rows({"DelegationName", "Name1"}, {{"一区", "张小明"}}));
    window->BuildEventAthleteRoster("1001", 7, "S1", 8);
    ASSERT_FALSE(server->fieldLists.isEmpty());
    EXPECT_EQ(server->fieldLists.last(),
              rosterColumns({false, true, false, false, true}, "").fields)
        << "the results copies show no fees, even in a game that charges them";
    ASSERT_FALSE(document().isEmpty());
    // The game row offers the title 代训名额 but has NonQuotaLimited 0, so the heading must keep the
    // default 自费名额.
    EXPECT_TRUE(document().join('\n').contains(QStringLiteral("|优秀队|自费名额|")))
        << document().join('\n').toStdString();
}

TEST_F(SheetTest, EmptySportOrMissingGameWritesNothing) {
    // A paper written beforehand makes the check meaningful: an unchanged document shows that the
    // generators returned without even clearing it.
    window->myRVE->NewTextPaper(QStringLiteral("之前"), QStringLiteral("的报表"));
    window->BuildEventAthleteRoster("1001", 7, "", 0);
    window->BuildSubEventEntrySheet("1001", 7, "", 0);
    EXPECT_EQ(document(), (QStringList{"之前", "的报表"}));
}

} // namespace
