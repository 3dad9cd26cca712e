// The registration report codes as tables: which generator and kind every code calls in both
// variants, the two filter rules, the condition of 158 and 159, and the exported code offset.
#include "GeneratorTestKit.h"
#include "RegistrationDispatch.h"

#include <gtest/gtest.h>

#include <map>

using namespace RegistrationDispatch;
using G = Generator;

namespace {

// What a code should resolve to. The condition passed along with a call is not part of it and is
// checked on its own for 158 and 159.
struct Expected {
    G generator;
    int kind;
};

// Every defined coach and judge code with neither filter, in the shown variant.
const std::map<int, Expected> kCoachShown = {
    {210, {G::CoachList, 1}},          {211, {G::CoachList, 2}},
    {220, {G::CoachCountOverview, 0}}, {221, {G::CoachCountOverview, 1}},
    {222, {G::CoachCountOverview, 2}}, {223, {G::CoachCountOverview, 3}},
    {224, {G::CoachCountOverview, 4}}, {225, {G::CoachCountTable, 1}},
    {226, {G::CoachCountTable, 2}},    {227, {G::CoachCountTable, 3}},
    {228, {G::CoachCountTable, 4}},    {310, {G::JudgeList, 1}},
    {311, {G::JudgeList, 2}},          {312, {G::JudgeList, 3}},
    {320, {G::JudgeCountOverview, 0}}, {321, {G::JudgeCountOverview, 1}},
    {322, {G::JudgeCountOverview, 2}}, {323, {G::JudgeCountOverview, 3}},
    {324, {G::JudgeCountOverview, 4}}, {325, {G::JudgeCountTable, 1}},
    {326, {G::JudgeCountTable, 2}},    {327, {G::JudgeCountTable, 3}},
    {328, {G::JudgeCountTable, 4}},    {331, {G::JudgeList, 4}},
};

// Runs ten codes before the first defined one, 210, and nine past the last, 331, so the gaps and
// both ends are checked for giving no call.
TEST(CoachDispatch, EveryCodeOfTheRangeInBothVariants) {
    for (int code = 200; code <= 340; ++code) {
        for (Variant v : {Variant::Shown, Variant::Exported}) {
            const auto call = coachCall(code, v, {});
            const auto expected = kCoachShown.find(code);
            if (expected == kCoachShown.end()) {
                EXPECT_FALSE(call) << code;
                continue;
            }
            // Ends the test on an empty result, because the lines below reach through call.
            ASSERT_TRUE(call) << code;
            // The table holds the shown variant, and just two codes differ when exported: 310 goes
            // from kind 1 to 2 and 311 from kind 2 to 0. The generator stays the same for both.
            int kind = expected->second.kind;
            if (v == Variant::Exported && code == 310)
                kind = 2; // the exported variant lists the registered judges
            if (v == Variant::Exported && code == 311)
                kind = 0; // and all judges
            EXPECT_EQ(call->generator, expected->second.generator) << code;
            EXPECT_EQ(call->kind, kind) << code;
        }
    }
}

TEST(CoachDispatch, CountRuleTakesTheTableWithAnyFilter) {
    struct Case {
        int code;
        const char *unit, *sport;
        G generator;
    };
    // Either filter alone moves an overview code to the table. A single space counts as a filter,
    // so the test is for an empty string, with no trimming. Code 225 is a table code already and
    // stays one without a filter.
    const Case cases[] = {
        {220, "", "", G::CoachCountOverview},  {220, "一中", "", G::CoachCountTable},
        {220, "", "田径", G::CoachCountTable}, {220, " ", "", G::CoachCountTable},
        {321, "", "", G::JudgeCountOverview},  {321, "", "游泳", G::JudgeCountTable},
        {225, "", "", G::CoachCountTable},
    };
    for (const Case &c : cases) {
        Arguments a;
        a.unit = QString::fromUtf8(c.unit);
        a.sport = QString::fromUtf8(c.sport);
        // Reaches through the result unchecked, which holds only while each code listed above is a
        // defined one.
        EXPECT_EQ(coachCall(c.code, Variant::Shown, a)->generator, c.generator) << c.code;
    }
    Arguments withSport;
    withSport.sport = QStringLiteral("田径");
    // Code 221 is overview kind 1 and 225 is table kind 1. A sport moves 221 to the table and
    // keeps its kind, so both end as table kind 1.
    const auto a = coachCall(221, Variant::Shown, withSport),
               b = coachCall(225, Variant::Shown, withSport);
    EXPECT_EQ(a->generator, b->generator) << "221 and 225 make one document with a filter";
    EXPECT_EQ(a->kind, b->kind);
}

// Athlete codes with neither filter. In the count tables by unit or sport, kind 0 is headed as
// first registration, 1 as yearly confirmation and -1 as yearly registration; other generators
// number their kinds differently. Codes 146 to 148, 160 to 171 and 189 have no entry and must give
// no call. Codes 158 and 159 share generator and kind, and differ in their condition alone.
const std::map<int, Expected> kAthleteCodes = {
    {100, {G::YouthPendingList, 0}},         {101, {G::YouthPendingList, 1}},
    {102, {G::YouthDeclaredSummary, 0}},     {103, {G::YouthDeclaredSummary, 1}},
    {104, {G::YouthIncompleteList, 0}},      {105, {G::YouthIncompleteList, 1}},
    {106, {G::YouthReturnedList, 0}},        {107, {G::YouthReturnedList, 1}},
    {108, {G::YouthApprovedList, 0}},        {109, {G::YouthApprovedList, 1}},
    {110, {G::YouthApprovalResults, 0}},     {111, {G::YouthApprovalResults, 1}},
    {112, {G::SportChangeRequests, 2}},      {113, {G::ExchangeRequests, 2}},
    {114, {G::DoubleScoringRequests, 2}},    {115, {G::NonLocalAthleteSummary, 7}},
    {116, {G::NonLocalAthleteSummary, 11}},  {117, {G::NonLocalAthleteSummary, 12}},
    {118, {G::NonLocalAthleteSummary, 13}},  {119, {G::NonLocalAthleteSummary, 14}},
    {120, {G::YouthApprovedList, 2}},        {121, {G::NonLocalAthleteSummary, 1}},
    {122, {G::NonLocalAthleteSummary, 2}},   {123, {G::NonLocalAthleteSummary, 3}},
    {124, {G::NonLocalAthleteSummary, 4}},   {125, {G::NonLocalAthleteSummary, 5}},
    {126, {G::NonLocalAthleteSummary, 6}},   {127, {G::NonLocalAthleteSummary, 8}},
    {128, {G::NonLocalAthleteSummary, 9}},   {129, {G::NonLocalAthleteSummary, 10}},
    {130, {G::YouthRegistrationCounts, 0}},  {131, {G::YouthRegistrationCounts, 1}},
    {132, {G::YouthRegistrationCounts, -1}}, {133, {G::YouthQualifiedCounts, 0}},
    {134, {G::YouthQualifiedCounts, 1}},     {135, {G::YouthQualifiedCounts, -1}},
    {136, {G::YouthRegistrationCounts, 4}},  {137, {G::YouthRegistrationCounts, 3}},
    {138, {G::YouthRegistrationCounts, 8}},  {139, {G::YouthRegistrationCounts, 9}},
    {140, {G::DeclaredCountsByUnit, 0}},     {141, {G::DeclaredCountsByUnit, 1}},
    {142, {G::DeclaredCountsByUnit, -1}},    {143, {G::QualifiedCountsByUnit, 0}},
    {144, {G::QualifiedCountsByUnit, 1}},    {145, {G::QualifiedCountsByUnit, -1}},
    {149, {G::YouthQualifiedCounts, 2}},     {150, {G::DeclaredCountsBySport, 0}},
    {151, {G::DeclaredCountsBySport, 1}},    {152, {G::DeclaredCountsBySport, -1}},
    {153, {G::QualifiedCountsBySport, 0}},   {154, {G::QualifiedCountsBySport, 1}},
    {155, {G::QualifiedCountsBySport, -1}},  {156, {G::SportChangeRequests, -1}},
    {157, {G::ExchangeRequests, -1}},        {158, {G::DoubleScoringRequests, -1}},
    {159, {G::DoubleScoringRequests, -1}},   {172, {G::SchoolDeclaredSummary, 0}},
    {173, {G::SchoolDeclaredSummary, 1}},    {174, {G::SchoolIncompleteList, 0}},
    {175, {G::SchoolIncompleteList, 1}},     {176, {G::SchoolReturnedList, 0}},
    {177, {G::SchoolReturnedList, 1}},       {178, {G::SchoolApprovedList, 0}},
    {179, {G::SchoolApprovedList, 1}},       {180, {G::SchoolApprovalResults, 0}},
    {181, {G::SchoolApprovalResults, 1}},    {182, {G::SchoolDeclaredSummary, -1}},
    {183, {G::SchoolIncompleteList, -1}},    {184, {G::SchoolPendingList, -1}},
    {185, {G::SchoolReturnedList, -1}},      {186, {G::SchoolApprovedList, -1}},
    {187, {G::SchoolApprovalResults, -1}},   {188, {G::SchoolNonLocalList, -1}},
    {190, {G::SubUnitDeclaredSummary, 0}},   {191, {G::SubUnitIncompleteList, 0}},
    {192, {G::SubUnitEligibleList, 0}},      {193, {G::SubUnitNonLocalList, 0}},
};

TEST(AthleteDispatch, EveryCodeOfTheRange) {
    // Starts ten codes before 100 and ends seven past 193, so codes beyond both ends are also
    // checked for giving no call.
    for (int code = 90; code <= 200; ++code) {
        const auto call = athleteCall(code, {});
        const auto expected = kAthleteCodes.find(code);
        if (expected == kAthleteCodes.end()) {
            EXPECT_FALSE(call) << code;
            continue;
        }
        ASSERT_TRUE(call) << code;
        EXPECT_EQ(call->generator, expected->second.generator) << code;
        EXPECT_EQ(call->kind, expected->second.kind) << code;
    }
}

TEST(AthleteDispatch, FilterRuleBreaksAUnitDownBySportAndASportByUnit) {
    struct Case {
        int code;
        const char *unit, *sport;
        G generator;
    };
    // The unit is looked at first: with a unit the counts go by sport, even when a sport is given
    // too. A sport alone gives counts by unit, and with neither the code keeps its own generator.
    // Codes 130 and 135 show the two families, declared and qualified. A single space again counts
    // as a unit.
    const Case cases[] = {
        {130, "一中", "田径", G::DeclaredCountsBySport},
        {130, "一中", "", G::DeclaredCountsBySport},
        {130, "", "田径", G::DeclaredCountsByUnit},
        {130, "", "", G::YouthRegistrationCounts},
        {135, " ", "", G::QualifiedCountsBySport},
        {134, "", "田径", G::QualifiedCountsByUnit},
        {140, "", "", G::DeclaredCountsByUnit},
        {150, "一中", "", G::DeclaredCountsBySport},
    };
    for (const Case &c : cases) {
        Arguments a;
        a.unit = QString::fromUtf8(c.unit);
        a.sport = QString::fromUtf8(c.sport);
        EXPECT_EQ(athleteCall(c.code, a)->generator, c.generator) << c.code << c.unit << c.sport;
    }
}

TEST(AthleteDispatch, DemonstrationBasesSplitTheDoubleScoringRequests) {
    Arguments a;
    a.addon = QStringLiteral(" and a.fxb='男'");
    // Both codes get the same arguments, so any difference between the two conditions comes from
    // the code alone.
    const auto agreement = athleteCall(158, a), bases = athleteCall(159, a);
    // The added term goes behind the caller's condition. charindex gives 0 when the text is not
    // found, so =0 here and >0 for 159 put each request under exactly one of the two codes.
    // Without isnull a null fCSXMNew would make both comparisons unknown, and the request would be
    // in neither list.
    EXPECT_EQ(agreement->addon,
              QStringLiteral(" and a.fxb='男' and charindex('项目示范',isnull(b.fCSXMNew,''))=0"));
    EXPECT_EQ(bases->addon,
              QStringLiteral(" and a.fxb='男' and charindex('项目示范',isnull(b.fCSXMNew,''))>0"));
    // With no condition from the caller the term still begins with " and ", as it is joined to
    // conditions that are already there.
    EXPECT_EQ(athleteCall(158, {})->addon,
              QStringLiteral(" and charindex('项目示范',isnull(b.fCSXMNew,''))=0"));
    // Code 114 uses the same generator as 158 and 159, with kind 2, but is not split.
    EXPECT_EQ(athleteCall(114, a)->addon, a.addon) << "other codes pass the condition unchanged";
}

TEST(ExportCode, SpreadsheetOffsetIsTakenOnce) {
    struct Case {
        int code, reduced;
        bool excel;
    };
    // Codes above 2000 lose 2000 and are marked for the spreadsheet: 2210 becomes 210. The limit
    // itself is not included, so 2000 stays 2000 with excel false. Code 4100 loses the offset one
    // time and becomes 2100, not 100.
    const Case cases[] = {{2100, 100, true},   {2210, 210, true},  {2000, 2000, false},
                          {1500, 1500, false}, {4100, 2100, true}, {102, 102, false}};
    for (const Case &c : cases) {
        const ExportCode e = reduceExportCode(c.code);
        EXPECT_EQ(e.code, c.reduced) << c.code;
        EXPECT_EQ(e.excel, c.excel) << c.code;
    }
    // 2100 is no athlete code, so a code with a doubled offset finds no report rather than landing
    // on 100.
    EXPECT_FALSE(athleteCall(reduceExportCode(4100).code, {})) << "4100 reduces to 2100 only";
    EXPECT_FALSE(coachCall(2210, Variant::Shown, {})) << "the shown variant knows no offset";
}

} // namespace

// Every defined code dispatched on a report window: the heading of the document it builds, so a
// code that reaches the wrong generator, or a generator given the wrong arguments, shows.
namespace documents {

using namespace gentest;

// Gives canned rows to the statements behind the reports, so that a code can be dispatched on a
// real window and judged by the page it writes. The tests change only the recorded statements
// between codes; the answers set here stay in place for the whole loop.
class DispatchedDocument : public GeneratorTest {
protected:
    // The base fixture is set up first, before its server is given any answers. The current year
    // 2024 is what the titles and the year conditions show when a test passes no year.
    void SetUp() override {
        GeneratorTest::SetUp();
        currentYear(QStringLiteral("2024"));
        // Answers can be keyed by the fields asked for instead of by a piece of the statement.
        // Several names are joined with semicolons, as in the StaffType key below, and the row
        // gives its values in that order.
        server->answerFields(QStringLiteral("fUnitName"),
                             rows({"fUnitName"}, {{"一中"}, {"二中"}}));
        server->answerFields(QStringLiteral("RowCount"), rows({"RowCount"}, {{"3"}}));
        server->answerFields(
            QStringLiteral("StaffType;Unit;UnitDeclare;OrgSchoolID"),
            rows({"StaffType", "Unit", "UnitDeclare", "OrgSchoolID"}, {{"20", "一中", "", ""}}));
        server->answerSql(QStringLiteral("a.fGlid as fGlid"),
                          rows({"fxm", "fdbdw", "fcsxm"}, {{"张小明", "一中", "田径"}}));
        // The name served here is the one that heads the coach list when a school id is passed, as
        // in the case with SC1.
        server->answerSql(QStringLiteral("School..Info_School where"),
                          rows({"SchoolName"}, {{"市体校"}}));
        // The coach and judge statements both start with Info_Staff a and a left outer join, so
        // each key runs on to the joined table. A shorter key would fit both.
        server->answerSql(QStringLiteral("from Info_Staff a left outer join School..Info_School"),
                          rows({"Name"}, {{"王教练"}}));
        server->answerSql(QStringLiteral("from Info_Staff a left outer join Info_Judge_Sports"),
                          rows({"Name"}, {{"周正"}}));
        server->answerSql(QStringLiteral("from Info_Judge_Resume b"), rows({"Name"}, {{"周正"}}));
    }
    // The heading, and the first table row of a count table (its captions).
    QString headingOf(const QStringList &doc) const {
        const QString first = doc.value(0);
        return doc.value(2).startsWith(QStringLiteral("单位|合计")) ||
                       doc.value(2).startsWith(QStringLiteral("项目|合计"))
                   ? first + QLatin1Char('/') + doc.value(2)
                   : first;
    }
};

TEST_F(DispatchedDocument, AthleteCodesBuildTheirHeadings) {
    struct Case {
        int code;
        const char *heading;
    };
    // clang-format off
    const Case cases[] = {
        {100, "青少年运动员首次注册待审核名单"}, {101, "青少年运动员年度确认待审核名单"},
        {102, "青少年运动员首次注册申报汇总表"}, {103, "青少年运动员年度确认申报汇总表"},
        {104, "青少年运动员首次注册资料不全名单"}, {105, "青少年运动员年度确认资料不全名单"},
        {106, "青少年运动员首次注册审核退回名单"}, {107, "青少年运动员年度确认审核退回名单"},
        {108, "青少年运动员首次注册审核通过名单"}, {109, "青少年运动员年度确认审核通过名单"},
        {110, "青少年运动员首次注册审核结果清单"}, {111, "青少年运动员年度确认审核结果清单"},
        {112, "青少年运动员申请转项名单"}, {113, "青少年运动员申请交流名单"},
        {114, "青少年运动员申请双计分名单"},
        {115, "首次注册青少年运动员省外户籍汇总名单"},
        {116, "首次注册青少年运动员省外户籍有参赛年龄名单"},
        {117, "首次注册青少年运动员省外户籍无参赛年龄名单"},
        {118, "首次注册青少年运动员省外户籍有参赛年龄名单（含未申报）"},
        {119, "首次注册青少年运动员参赛年龄导入名单"}, {120, "青少年运动员年度注册合格名单"},
        {121, "青少年运动员省外户籍汇总名单"}, {122, "青少年运动员优秀队员汇总名单"},
        {123, "青少年运动员已交流汇总名单"}, {124, "青少年运动员双计分汇总名单"},
        {125, "青少年运动员身份证即将到期汇总名单"},
        {126, "青少年运动员参赛年龄与出生年份不符汇总名单"},
        {127, "青少年运动员全国注册(有效)汇总名单"}, {128, "青少年运动员省外户籍未全国注册名单"},
        {129, "青少年运动员省外户籍已全国注册名单"},
        {130, "青少年运动员首次注册申报及审核统计表/单位|合计|待审核|审核通过|审核退回"},
        {131, "青少年运动员年度确认申报及审核统计表/单位|合计|待审核|审核通过|审核退回"},
        {132, "青少年运动员年度注册申报及审核统计表/单位|合计|待审核|审核通过|审核退回"},
        {133, "青少年运动员首次注册合格人数统计表/单位|合计"},
        {134, "青少年运动员年度确认合格人数统计表/单位|合计"},
        {135, "青少年运动员年度注册合格人数统计表/单位|合计"},
        {136, "青少年运动员既有注册登记人数统计表/单位|合计|男|女"},
        {137, "青少年运动员注册过期人数统计表/单位|合计|男|女"},
        {138, "青少年运动员备案人数统计表/单位|合计|男|女"},
        {139, "青少年运动员退役人数统计表/单位|合计|男|女"},
        {140, "青少年运动员首次注册申报统计表（单位统计）/单位|合计|男|女|首注|确认"},
        {141, "青少年运动员年度确申报统计表（单位统计）/单位|合计|男|女|首注|确认"},
        {142, "青少年运动员年度注册申报统计表（单位统计）/单位|合计|男|女|首注|确认"},
        {143, "青少年运动员首次注册合格统计表（单位统计）/单位|合计|男|女|首注|确认"},
        {144, "青少年运动员年度确合格统计表（单位统计）/单位|合计|男|女|首注|确认"},
        {145, "青少年运动员年度注册合格统计表（单位统计）/单位|合计|男|女|首注|确认"},
        {149, "青少年运动员年度报名参赛人数统计表/单位|合计"},
        {150, "青少年运动员首次注册申报统计表（项目统计）/项目|合计|男|女|首注|确认"},
        {151, "青少年运动员年度确认申报统计表（项目统计）/项目|合计|男|女|首注|确认"},
        {152, "青少年运动员年度注册申报统计表（项目统计）/项目|合计|男|女|首注|确认"},
        {153, "青少年运动员首次注册合格统计表（项目统计）/项目|合计|男|女|首注|确认"},
        {154, "青少年运动员年度确认合格统计表（项目统计）/项目|合计|男|女|首注|确认"},
        {155, "青少年运动员年度注册合格统计表（项目统计）/项目|合计|男|女|首注|确认"},
        {156, "青少年运动员申请转项名单"}, {157, "青少年运动员申请交流名单"},
        {158, "青少年运动员申请双计分名单"}, {159, "青少年运动员申请双计分名单"},
        {172, "中学锦标赛运动员首次注册申报汇总表"}, {173, "中学锦标赛运动员年度确认申报汇总表"},
        {174, "中学锦标赛运动员首次注册资料不全名单"},
        {175, "中学锦标赛运动员年度确认资料不全名单"},
        {176, "中学锦标赛运动员首次注册审核退回名单"},
        {177, "中学锦标赛运动员年度确认审核退回名单"},
        {178, "中学锦标赛运动员首次注册审核通过名单"},
        {179, "中学锦标赛运动员年度确认审核通过名单"},
        {180, "中学锦标赛运动员首次注册审核结果清单"},
        {181, "中学锦标赛运动员年度确认审核结果清单"},
        {182, "中学锦标赛运动员注册申报汇总表"}, {183, "中学锦标赛运动员注册资料不全名单"},
        {184, "中学锦标赛运动员注册待审核名单"}, {185, "中学锦标赛运动员注册审核退回名单"},
        {186, "中学锦标赛运动员注册审核通过名单"}, {187, "中学锦标赛运动员注册审核结果清单"},
        {188, "中学锦标赛运动员注册省外户籍名单"},
        {190, "二级单位运动员注册汇总表"}, {191, "二级单位运动员资料不全名单"},
        {192, "二级单位可参赛运动员名单"}, {193, "二级单位省外户籍运动员名单"},
    };
    // clang-format on
    for (const Case &c : cases) {
        // The athlete codes are expected to give the same heading in both variants, so one entry
        // serves for two runs.
        for (Variant v : {Variant::Shown, Variant::Exported}) {
            // Without this the athlete type check below could be met by a statement of an earlier
            // code.
            server->statements.clear();
            // All filters stay empty, which keeps 130 to 135 on their own generators instead of
            // the counts by unit or sport.
            dispatchAthlete(*window, c.code, v, {QStringLiteral("1001"), {}, {}, {}, {}, {}});
            const QStringList doc = document();
            // Some codes share a heading, such as 112 with 156, and 158 with 159. Those are told
            // apart by the kind and condition checks further up, not here.
            EXPECT_EQ(headingOf(doc), QString::fromUtf8(c.heading)) << c.code << '\n'
                                                                    << doc.join('\n').toStdString();
            // The middle-school lists take the school-group athletes, every other code the youth.
            const bool school = c.code >= 172 && c.code <= 188;
            // Codes 190 to 193 lie past the school range, so the lists of second-level units are
            // expected to take the youth types 11, 12 and 13. If no statement reads the athlete
            // table the search gives an empty string and the check fails.
            EXPECT_TRUE(server->statementWith(QStringLiteral("tbAthlete_Info a"))
                            .contains(school ? QStringLiteral(" and a.AthleteType=16")
                                             : QStringLiteral(" and a.AthleteType in (11,12,13)")))
                << c.code;
        }
    }
}

TEST_F(DispatchedDocument, CoachAndJudgeCodesBuildTheirHeadings) {
    // Unlike the athlete cases, each one names its variant, since 310 and 311 change their kind
    // when exported. The statement term is needed where headings match: 310 has the same title in
    // both variants, and only status >=2 against =4 shows which list was built.
    struct Case {
        int code;
        const char *sport, *schoolId;
        Variant variant;
        const char *heading;
        const char *sqlHolds; // a term the report's statement holds, or null
    };
    const Variant S = Variant::Shown, E = Variant::Exported;
    // clang-format off
    const Case cases[] = {
        {210, "", "", S, "2024年度演示体育局注册教练员名单", "a.EnrollStatus>=2"},
        {210, "", "SC1", E, "2024年度市体校注册教练员名单", "a.OrgSchoolID='SC1'"},
        {211, "", "", E, "2024年度演示体育局注册教练员名单", "a.EnrollStatus=4"},
        {220, "", "", S, "教练员登记人数统计表/单位|合计", nullptr},
        {224, "", "", E, "教练员注册人数（审核通过）统计表/单位|合计", nullptr},
        {220, "田径", "", S, "教练员登记人数统计表/单位|合计|男|女", "a.Sport='田径'"},
        {226, "", "", S, "教练员注册人数（审核通过）统计表/单位|合计|男|女", "a.EnrollStatus=4"},
        {310, "", "", S, "2024年度演示体育局注册裁判员名单", "f.EnrollStatus>=2"},
        {310, "", "", E, "2024年度演示体育局注册裁判员名单", "f.EnrollStatus=4"},
        {311, "", "", E, "演示体育局裁判员名单", nullptr},
        {312, "", "", S, "演示体育局裁判员登记分类名单", nullptr},
        {320, "", "", S, "裁判员登记人数统计表/单位|合计", nullptr},
        {321, "游泳", "", E, "裁判员注册申报人数统计表/单位|合计|男|女", "f.Sport='游泳'"},
        {328, "", "", S, "裁判员注册人数（审核通过）统计表/单位|合计|男|女", "f.EnrollYear='2024'"},
        {331, "田径", "", E, "演示体育局裁判员执裁简历清单", "b.SportEnroll='田径'"},
    };
    // clang-format on
    for (const Case &c : cases) {
        server->statements.clear();
        // The arguments go by position: the sport is fourth and the school id fifth. A value moved
        // by one place would still compile, as the fields around them take strings too.
        dispatchCoach(*window, c.code, c.variant,
                      {QStringLiteral("1001"),
                       {},
                       {},
                       QString::fromUtf8(c.sport),
                       QString::fromUtf8(c.schoolId),
                       {}});
        const QStringList doc = document();
        EXPECT_EQ(headingOf(doc), QString::fromUtf8(c.heading)) << c.code << '\n'
                                                                << doc.join('\n').toStdString();
        // A null term skips this check and leaves the heading to decide. The search needs a real
        // fragment, since an empty one is contained in any statement.
        if (c.sqlHolds) {
            EXPECT_FALSE(server->statementWith(QString::fromUtf8(c.sqlHolds)).isEmpty())
                << c.code << ' ' << server->statements.join('\n').toStdString();
        }
    }
}

} // namespace documents
