// The rules of the organisation, registration and judge pages, walked as tables: the unlock
// table, the new-organisation code, the page states per year row, the unit list's statement per
// user kind, the items' texts and marks, and the judge lists' statements.

#include "EnrollYearRules.h"
#include "JudgeParaRules.h"
#include "OrgPageRules.h"
#include "UnitRules.h"

#include <QMap>

#include <gtest/gtest.h>

namespace {

// Turns a map into the by-name field reader the rules take. The lambda holds its own copy of the
// map, so a reader made from a temporary map stays valid. A name that isn't in the map reads as an
// empty string, which lets the rows below leave out columns: the 俱乐部 row has no fUnitID or
// fUnitShortName, and its detail starts with a bare "-".
UnitRules::Field rowOf(const QMap<QString, QString> &values) {
    return [values](const QString &name) { return values.value(name); };
}

// Both flags open at 199 and 250, and at 188 on the same server. At 188 without that, the second
// flag opens only for the own organisation and the first stays shut. The rows at 9, 99 and 187 get
// just the second flag even on the same server. 8 and 0 get nothing, although both conditions hold
// there.
TEST(OrgRules, TheUnlockGestureOpensThePanelsThePowerAllows) {
    const struct {
        int power;
        bool own, sameServer;
        OrgRules::Unlock expected;
    } cases[] = {
        {199, false, false, {true, true}}, {250, true, true, {true, true}},
        {188, true, false, {false, true}}, {188, false, false, {false, false}},
        {188, false, true, {true, true}},  {8, true, true, {false, false}},
        {0, true, true, {false, false}},   {9, false, true, {false, true}},
        {99, true, true, {false, true}},   {187, false, true, {false, true}},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports each wrong row; the
    // streamed inputs tell which row it was.
    for (const auto &c : cases)
        EXPECT_EQ(OrgRules::UnlockPanels(c.power, c.own, c.sameServer), c.expected)
            << c.power << " own " << c.own << " same server " << c.sameServer;
}

// The prefix goes in front only at exactly 188: "DEV" and "101" give "DEV101", while 199, which is
// higher, leaves "101" as it is. An empty prefix adds nothing.
TEST(OrgRules, NewOrganisationsOfPower188TakeThePrefix) {
    EXPECT_EQ(OrgRules::NewOrgID("101", "DEV", 188), "DEV101");
    EXPECT_EQ(OrgRules::NewOrgID("101", "DEV", 199), "101");
    EXPECT_EQ(OrgRules::NewOrgID("101", "DEV", 9), "101");
    EXPECT_EQ(OrgRules::NewOrgID("101", "", 188), "101");
}

TEST(OrgRules, FunctionTypesListsAndPictures) {
    EXPECT_EQ(OrgRules::FuncTypeText(0), QStringLiteral("仅体校管理功能"));
    EXPECT_EQ(OrgRules::FuncTypeText(8), QStringLiteral("运动员注册+赛事报名及成绩处理功能"));
    // Codes without a text of their own, negative ones included, share one fallback text instead
    // of giving an empty string.
    for (int other : {9, 12, -1})
        EXPECT_EQ(OrgRules::FuncTypeText(other), QStringLiteral("公开赛事类别")) << other;

    // At power 99 the list is cut to the organisation and its direct children with a Status above
    // 0. The id stands twice in the statement, and its apostrophe has to be doubled in both
    // places.
    EXPECT_EQ(OrgRules::OrgListSql("D'1", 99),
              "select * from Info_Org where OrgType<8 and (OrgID='D''1' or ParentOrgID='D''1') "
              "and Status>0 order by OrgNo desc,OrgID");
    // At 199 the id and Status conditions both drop out, so the id passed in has no effect on the
    // statement.
    EXPECT_EQ(OrgRules::OrgListSql("D'1", 199),
              "select * from Info_Org where OrgType<8 order by OrgNo desc,OrgID");

    // What a picture accepts depends on its entry: the first takes a jpg, the third refuses one.
    const auto &pictures = OrgRules::Pictures();
    EXPECT_TRUE(OrgRules::Accepts(pictures[0], "/tmp/title.jpg"));
    EXPECT_FALSE(OrgRules::Accepts(pictures[2], "/tmp/logo.jpg"));
    // The letters png at the end of a path are not enough: "/tmp/png" has no dot and so no suffix.
    // The next check shows that the suffix is compared without regard to case.
    EXPECT_FALSE(OrgRules::Accepts(pictures[1], "/tmp/png"));
    EXPECT_TRUE(OrgRules::Accepts(pictures[2], "/tmp/logo.PNG"));
    EXPECT_TRUE(OrgRules::PictureFilter(true).startsWith("PNG"));
    EXPECT_TRUE(OrgRules::PictureFilter(false).startsWith(QStringLiteral("所有图片")));
}

TEST(YearRules, EachYearRowGivesThePageItsState) {
    using K = YearRules::Kind;
    using S = YearRules::PageState;
    // Without a year row the first value is -1 and the next two flags are off. With a row the
    // first value repeats initFlag, and 1 or 2 turns the second and third flags off. funcType 10
    // counts for athletes only: {Athlete, true, 0, 10} loses the third and fourth flags but keeps
    // the second, while the coach row with the same numbers keeps all three.
    const struct {
        K kind;
        bool hasRow;
        int initFlag, funcType;
        S expected;
    } cases[] = {
        {K::Athlete, false, 0, 0, {-1, false, false, true}}, // no year
        {K::Athlete, true, 0, 0, {0, true, true, true}},     // open
        {K::Athlete, true, 1, 0, {1, false, false, true}},   // initialised
        {K::Athlete, true, 0, 10, {0, true, false, false}},  // gun organisation
        {K::Athlete, false, 0, 10, {-1, false, false, false}},
        {K::Coach, true, 0, 10, {0, true, true, true}},
        {K::Judge, true, 2, 0, {2, false, false, true}},
        {K::Judge, false, 0, 0, {-1, false, false, true}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(YearRules::StateOf(c.kind, c.hasRow, c.initFlag, c.funcType), c.expected)
            << int(c.kind) << ' ' << c.hasRow << ' ' << c.initFlag << ' ' << c.funcType;
}

TEST(YearRules, TheNewestYearInUseOfEachKind) {
    // "top 1" gives the newest year only together with the descending order, and "Enabled<>0"
    // passes over a later year that is switched off.
    EXPECT_EQ(
        YearRules::NewestYearSql(YearRules::Kind::Coach, "D'1"),
        "select top 1 EnrollYear,InitFlag,Enabled,SBStartDate,SBEndDate,SPStartDate,SPEndDate "
        "from Info_EnrollPara_Coach where OrgID='D''1' and Enabled<>0 order by EnrollYear desc");
    // The athlete statement has EndBirthYear as an extra second column, so the columns of the two
    // kinds can't be read by a shared position.
    EXPECT_TRUE(YearRules::NewestYearSql(YearRules::Kind::Athlete, "D")
                    .startsWith("select top 1 EnrollYear,EndBirthYear,InitFlag,Enabled,"));
    // The two counts belong together: the 19 dates and the four leading columns EnrollYear,
    // EndBirthYear, InitFlag and Enabled make 23. A date added to one list alone breaks one of
    // these checks.
    EXPECT_EQ(YearRules::AthleteDates().size(), 19);
    EXPECT_EQ(QString(YearRules::Of(YearRules::Kind::Athlete).fields).split(';').size(), 23);
}

TEST(UnitRules, TheUnitListByUserKindMatchesTheSearchLiterally) {
    // The start and the order are the same for each user kind; the table holds just the condition
    // that comes between them.
    const QString head = "select * from Info_Unit where OrgID='DEV001' and Type in (0,4,9)";
    // Type 0 units sort by their own fUnitID. The fixed 999 and 9999 give the other types no order
    // of their own within a type, so there the name decides.
    const QString order =
        " order by Type,case when Type=0 then fUnitID when Type=4 then 999 else 9999 end,fUnitName";
    // Kind 22 has no unit condition, kind 20 sees its own unit and those it governs, and kind 24
    // sees its own unit only and ignores the search. For kind 20 the search narrows just the
    // governed units: 一中 stays listed although its name lacks 体校. In "O'Neil_5%" the apostrophe is
    // doubled for the literal, and "_" and "%" get a backslash so that LIKE takes them as plain
    // characters.
    const struct {
        int kind;
        const char *unit, *search, *condition;
    } cases[] = {
        {22, "", "", ""},
        {22, "", "O'Neil_5%", " and fUnitName like '%O''Neil\\_5\\%%' escape '\\'"},
        {20, "第一'中学", "", " and (fUnitName='第一''中学' or (AdminUnit='第一''中学'))"},
        {20, "一中", "体校",
         " and (fUnitName='一中' or (AdminUnit='一中' and fUnitName like '%体校%' escape '\\'))"},
        {24, "二中", "体校", " and fUnitName='二中'"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(UnitRules::UnitListSql("DEV001", c.kind, QString::fromUtf8(c.unit),
                                         QString::fromUtf8(c.search)),
                  head + QString::fromUtf8(c.condition) + order)
            << c.kind << ' ' << c.search;
}

TEST(UnitRules, ItemsShowTheirTypeMarkGoverningUnitMobileAndSwitch) {
    // The detail is the id, "-" and the short name, then the optional parts in a fixed order. Type
    // 0 leaves its governing unit out: the first row has AdminUnit 区局 but shows just "3-一". Types
    // 4 and 2 do show it. A type without a mark, such as 2, gives the bare name.
    const struct {
        QMap<QString, QString> row;
        const char *text, *detail;
    } cases[] = {
        {{{"fUnitName", "一中"},
          {"Type", "0"},
          {"fUnitID", "3"},
          {"fUnitShortName", "一"},
          {"AdminUnit", "区局"}},
         "一中【注册单位】",
         "3-一"},
        {{{"fUnitName", "区局"},
          {"Type", "4"},
          {"fUnitID", "7"},
          {"fUnitShortName", "局"},
          {"AdminUnit", "一区"},
          {"AdminMobile", "138"}},
         "区局【参赛单位】",
         "7-局【一区】（Tel:138）"},
        {{{"fUnitName", "俱乐部"}, {"Type", "9"}, {"EnableUnitDeclare", "1"}},
         "俱乐部【参赛单位，待审核】",
         "-√"},
        {{{"fUnitName", "其他"}, {"Type", "2"}, {"AdminUnit", "一区"}}, "其他", "-【一区】"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(UnitRules::UnitItemText(rowOf(c.row)), QString::fromUtf8(c.text));
        EXPECT_EQ(UnitRules::UnitItemDetail(rowOf(c.row)), QString::fromUtf8(c.detail));
    }
    // An empty mobile takes its square brackets away with it.
    EXPECT_EQ(UnitRules::UnitDeclareDetail("一区", ""), QStringLiteral("一区"));
    EXPECT_EQ(UnitRules::UnitDeclareDetail("一区", "139"), QStringLiteral("一区[139]"));
    EXPECT_EQ(UnitRules::OrgSportDetail("3", "12"), "3\t(12)");
}

TEST(UnitRules, AUnitsDetailShowsTheSwitchesAndPanelsItAllows) {
    using V = UnitRules::UnitView;
    // The sessions differ from the first in one value each: the second in the third value, the
    // last in the user kind. A changed result in the table therefore comes from that value alone.
    const UnitRules::Session admin{22, 9, 1, 5}, otherOrg{22, 9, 2, 5}, unitUser{20, 9, 1, 5};
    // An empty subunit switch counts as "0". The declare switch moves only the second flag, and
    // has no effect while the subunit switch is off: "0" with "1" still gives false. The other
    // organisation gets no flag at all, and the unit user loses the fourth. Type "4" turns the
    // third flag on for the first session and the last two off.
    const struct {
        UnitRules::Session session;
        const char *type, *subunit, *declare;
        V expected;
    } cases[] = {
        {admin, "0", "1", "1", {true, true, false, true, true}},
        {admin, "0", "1", "0", {true, false, false, true, true}},
        {admin, "0", "0", "1", {false, false, false, true, false}},
        {admin, "0", "", "1", {false, false, false, true, false}},
        {otherOrg, "0", "1", "1", {false, false, false, false, false}},
        {unitUser, "0", "1", "1", {true, true, false, false, true}},
        {admin, "4", "1", "1", {true, true, true, false, false}},
        {unitUser, "4", "0", "0", {false, false, false, false, false}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(UnitRules::DetailOf(c.session, c.type, c.subunit, c.declare), c.expected)
            << c.session.userKind << ' ' << c.session.orgType << ' ' << c.type << ' ' << c.subunit;
}

TEST(UnitRules, ABatchSendsItsTypedLinesAsTheyStand) {
    // The heading line is dropped, so a batch holding nothing else comes back empty.
    EXPECT_TRUE(UnitRules::BatchLines({QStringLiteral("【批量添加二级单位名称】")}).isEmpty());
    // A kept line is not trimmed: the blanks around 一区一中 come through.
    EXPECT_EQ(UnitRules::BatchLines({QStringLiteral("【批量添加二级单位名称】"), " 一区一中 "}),
              QStringList{" 一区一中 "});
    // The example line and lines of blanks alone are dropped too, and the rest keep their order.
    // The expected list needs its outer parentheses because the preprocessor would split the macro
    // arguments at the comma inside the braces.
    EXPECT_EQ(UnitRules::BatchLines({QStringLiteral("例如：一区一中"), "  ", QStringLiteral("二中"),
                                     QStringLiteral("三中")}),
              (QStringList{QStringLiteral("二中"), QStringLiteral("三中")}));
}

TEST(JudgeRules, TheDutyAndGameListsBySportOwnSportsOrAll) {
    // This subquery stands for the judge's own sports. It leaves out the 全部项目 entry, which would
    // otherwise be matched as if it were the name of a sport.
    const QString own = "(select distinct SportName from Info_Staff_Sports where OrgID='O' and "
                        "StaffID='S''1' and SportName<>'全部项目')";
    EXPECT_EQ(JudgeRules::DutyListSql("O", "S'1", "", false),
              "select * from Info_Judge_Duty where OrgID='O' and Status=0 order by "
              "SportEnroll,DutyID");
    // A named sport wins over the own-sports flag: the flag is true here, yet the subquery does
    // not appear.
    EXPECT_EQ(JudgeRules::DutyListSql("O", "S'1", "游泳", true),
              QStringLiteral("select * from Info_Judge_Duty where OrgID='O' and Status=0 and "
                             "SportEnroll='游泳' order by SportEnroll,DutyID"));
    EXPECT_EQ(JudgeRules::DutyListSql("O", "S'1", "", true),
              "select * from Info_Judge_Duty where OrgID='O' and Status=0 and SportEnroll in " +
                  own + " order by SportEnroll,DutyID");
    const QString games = "select a.*,b.GameClass from Info_Games_Judge a left join "
                          "Info_GamesClass_Judge b on a.GameClassID=b.ID where a.OrgID='O' and "
                          "a.Status=0 and a.EntryMode in (0,1,2)";
    const QString gameOrder = " order by a.EnrollYear desc,a.SportEnroll,a.JudgeGameID desc";
    // The sport choice works as in the duty list, with the columns under the alias "a" because the
    // statement joins two tables. The year passed in is the lowest one listed.
    EXPECT_EQ(JudgeRules::JudgeGameListSql("O", "S'1", "", true, 2026),
              games + " and a.SportEnroll in " + own + " and a.EnrollYear>=2026" + gameOrder);
    EXPECT_EQ(JudgeRules::JudgeGameListSql("O", "S'1", "田'径", false, 2025),
              games + QStringLiteral(" and a.SportEnroll='田''径' and a.EnrollYear>=2025") +
                  gameOrder);

    // Without a sport the list starts in the day's own year, with one it starts a year earlier.
    // That gives 2026 and 2025 here, the years used in the two game lists above.
    const QDate day(2026, 12, 18);
    EXPECT_EQ(JudgeRules::FirstYear(day, ""), 2026);
    EXPECT_EQ(JudgeRules::FirstYear(day, " "), 2025) << "an untrimmed blank is a sport";
    EXPECT_EQ(JudgeRules::FirstYear(day, QStringLiteral("田径")), 2025);
}

TEST(JudgeRules, ItemTextsAndImportedSports) {
    const auto game = rowOf({{"GameName", "市运会"},
                             {"GameClass", "市级比赛"},
                             {"SportEnroll", "田径"},
                             {"StartTime", "2026-08-08"},
                             {"EndTime", "2026-08-15"},
                             {"EntryStartTime", "2026-06-01"},
                             {"EntryEndTime", "2026-06-30"}});
    EXPECT_EQ(JudgeRules::JudgeGameItemText(game), QStringLiteral("市运会【市级比赛】-田径"));
    EXPECT_EQ(JudgeRules::JudgeGameItemDetail(game),
              QStringLiteral("比赛时间:2026-08-08~2026-08-15  报名时间:2026-06-01~2026-06-30"));
    // This row has lower-case column names. The map lookup is case-sensitive, so a rule asking for
    // "SportName" would read an empty string.
    const auto score = rowOf({{"sportname", "田径"},
                              {"dutyname", "发令员"},
                              {"gameclass", "省级比赛"},
                              {"score", "2.5"}});
    EXPECT_EQ(JudgeRules::DutyScoreText(score), QStringLiteral("田径--发令员"));
    EXPECT_EQ(JudgeRules::DutyScoreDetail(score), QStringLiteral("省级比赛 赛事计 2.5 分"));
    EXPECT_EQ(JudgeRules::DutyItemText(rowOf({{"SportEnroll", "田径"}, {"DutyName", "发令员"}})),
              QStringLiteral("田径-发令员"));
    // Equal names collapse into one; different names are both kept, joined by "|".
    EXPECT_EQ(JudgeRules::ImportedSport("田径", "田径"), QStringLiteral("田径"));
    EXPECT_EQ(JudgeRules::ImportedSport("田径", "田径径赛"), QStringLiteral("田径|田径径赛"));
}

} // namespace
