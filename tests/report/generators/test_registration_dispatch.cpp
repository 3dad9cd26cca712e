// The registration report codes as tables: which generator and kind every code calls in both
// variants, the two filter rules, the condition of 158 and 159, and the exported code offset.
#include "RegistrationDispatch.h"

#include <gtest/gtest.h>

#include <map>

using namespace RegistrationDispatch;
using G = Generator;

namespace {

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

TEST(CoachDispatch, EveryCodeOfTheRangeInBothVariants) {
    for (int code = 200; code <= 340; ++code) {
        for (Variant v : {Variant::Shown, Variant::Exported}) {
            const auto call = coachCall(code, v, {});
            const auto expected = kCoachShown.find(code);
            if (expected == kCoachShown.end()) {
                EXPECT_FALSE(call) << code;
                continue;
            }
            ASSERT_TRUE(call) << code;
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
        EXPECT_EQ(coachCall(c.code, Variant::Shown, a)->generator, c.generator) << c.code;
    }
    Arguments withSport;
    withSport.sport = QStringLiteral("田径");
    const auto a = coachCall(221, Variant::Shown, withSport),
               b = coachCall(225, Variant::Shown, withSport);
    EXPECT_EQ(a->generator, b->generator) << "221 and 225 make one document with a filter";
    EXPECT_EQ(a->kind, b->kind);
}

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
    const auto agreement = athleteCall(158, a), bases = athleteCall(159, a);
    EXPECT_EQ(agreement->addon,
              QStringLiteral(" and a.fxb='男' and charindex('项目示范',isnull(b.fCSXMNew,''))=0"));
    EXPECT_EQ(bases->addon,
              QStringLiteral(" and a.fxb='男' and charindex('项目示范',isnull(b.fCSXMNew,''))>0"));
    EXPECT_EQ(athleteCall(158, {})->addon,
              QStringLiteral(" and charindex('项目示范',isnull(b.fCSXMNew,''))=0"));
    EXPECT_EQ(athleteCall(114, a)->addon, a.addon) << "other codes pass the condition unchanged";
}

TEST(ExportCode, SpreadsheetOffsetIsTakenOnce) {
    struct Case {
        int code, reduced;
        bool excel;
    };
    const Case cases[] = {{2100, 100, true},   {2210, 210, true},  {2000, 2000, false},
                          {1500, 1500, false}, {4100, 2100, true}, {102, 102, false}};
    for (const Case &c : cases) {
        const ExportCode e = reduceExportCode(c.code);
        EXPECT_EQ(e.code, c.reduced) << c.code;
        EXPECT_EQ(e.excel, c.excel) << c.code;
    }
    EXPECT_FALSE(athleteCall(reduceExportCode(4100).code, {})) << "4100 reduces to 2100 only";
    EXPECT_FALSE(coachCall(2210, Variant::Shown, {})) << "the shown variant knows no offset";
}

} // namespace
