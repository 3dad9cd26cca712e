// The athlete query by conditions, its attached rank lists, and competition ages.

#include "AthleteQueryRules.h"

#include <gtest/gtest.h>

namespace {

// Sets just the year and the organisation and leaves the other inputs at the initial values of the
// struct, so a test that starts here names only the choices it changes.
total::AthleteQueryInputs defaults() {
    total::AthleteQueryInputs in;
    in.year = 2026;
    in.orgId = "DEV1";
    return in;
}

// Opens the expected condition in both tests that compare it whole. It starts with " and", so it
// can only follow a where clause that already has a term.
const QString Base =
    " and a.AthleteType in (11,12,13) and a.Have_IDCard>0 and rtrim(a.IDCardNo)<>''";

TEST(AthleteQuery, TheFormDefaultsListApprovedLocalAthletes) {
    const total::AthleteQueryPlan p = total::PlanAthleteQuery(defaults());
    EXPECT_EQ(p.title, "运动员名单");
    // JoinAttached returns an optional. With no attached list chosen, an empty rank term still
    // yields the plain condition, so the result can be dereferenced here.
    EXPECT_EQ(*total::JoinAttached(p, {}),
              Base + " and a.ftype in (0,1) and a.Status=4 and fSFSWHJ=0 and "
                     "left(isnull(a.fsfz,''),1)<'8'");
    EXPECT_FALSE(p.showSetBoneAge);
}

TEST(AthleteQuery, ChoicesShapeTitleAndTerms) {
    total::AthleteQueryInputs in = defaults();
    // Against the defaults, athleteNew narrows ftype in (0,1) to ftype=0, approveOk off turns
    // Status=4 into Status>=2, and isLocal off drops the fSFSWHJ and fsfz terms.
    in.athleteNew = true;
    in.noneBoneAge = true;
    in.approveOk = false;
    in.isLocal = false;
    in.genderIndex = 1;
    in.genderText = "女子";
    // A month, not a day: the term compares the first seven characters of fcsly as text, so a
    // birth in 2010-05 itself still matches.
    in.startDate = "2010-05";
    // The blanks around the unit must not reach the SQL, where the term reads a.fDBDW='一区'.
    in.unitText = " 一区 ";
    in.sportText = "田径";
    const total::AthleteQueryPlan p = total::PlanAthleteQuery(in);
    EXPECT_EQ(p.title, "首次注册无参赛年龄女子运动员名单【2010-05以前出生】");
    EXPECT_EQ(*total::JoinAttached(p, {}),
              Base + " and a.fDBDW='一区' and a.fCSXM='田径' and a.ftype=0 and a.Have_BoneAge=0 "
                     "and a.Status>=2 and a.fxb='女' and left(a.fcsly,7)<='2010-05'");
    EXPECT_TRUE(p.showSetBoneAge);

    in.genderIndex = 2; // "全部": neither a word nor a term
    in.genderText = "全部";
    EXPECT_FALSE(total::PlanAthleteQuery(in).title.contains("全部"));
    EXPECT_FALSE(total::PlanAthleteQuery(in).condition.contains("a.fxb"));
}

TEST(AthleteQuery, AttachedListsNeedSportAndPlaceLimit) {
    total::AthleteQueryInputs in = defaults();
    // Sport is asked for before the place limit, so with both missing only the sport message
    // appears. The second message shows once the sport is filled in.
    in.attachedIndex = 1;
    EXPECT_EQ(total::PlanAthleteQuery(in).message, "请选择项目查询！");
    in.sportText = "田径";
    EXPECT_EQ(total::PlanAthleteQuery(in).message, "请输入限定名次！");
    in.rankText = "3";
    in.startDate = "2010-05";
    in.noneBoneAge = true;
    const total::AthleteQueryPlan p = total::PlanAthleteQuery(in);
    EXPECT_EQ(p.title, "无参赛年龄运动员名单【2010-05以前出生】或【上届省运会限定名次】");
    // noneBoneAge is set here as in the test before, yet an attached list keeps showSetBoneAge
    // off.
    EXPECT_FALSE(p.showSetBoneAge);
    // Either rule qualifies an athlete.
    EXPECT_TRUE(total::JoinAttached(p, "N")->endsWith(" and (left(a.fcsly,7)<='2010-05' or N)"));
    // Nothing to attach: no query at all.
    EXPECT_EQ(total::JoinAttached(p, {}), std::nullopt);
    // With no birth month there is nothing to put beside the rank term, so it follows " and "
    // alone, without the "or" and its brackets.
    in.startDate.clear();
    EXPECT_TRUE(total::JoinAttached(total::PlanAthleteQuery(in), "N")->endsWith(" and N"));
}

TEST(AthleteQuery, ReferenceGamesAndRankListsByAttachedList) {
    struct Case {
        int attached;
        const char *reference; // after the organisation term
        const char *gameTerm;
        const char *result;
    };
    // The years count back from the 2026 passed below: 2022 to 2025 is four years back to one year
    // back, '2025' is last year and '2024' the year before. In list 4 the limit of 8 for game type
    // 11 is not the 3 that the test passes.
    const Case cases[] = {
        {1,
         " and a.EnrollYear>='2022' and a.EnrollYear<='2025' and a.GameType=11 order by GameID "
         "desc",
         "a.GameID=5", " and b.Place<=3"},
        {2,
         " and a.EnrollYear>='2022' and a.EnrollYear<='2025' and a.GameType in (11,12,13) order by "
         "GameType,GameID",
         "a.GameID>=5", " and d.GameType in (11,12,13) and d.EnrollYear<='2025' and b.Place<=3"},
        {4, " and a.EnrollYear='2025' and a.GameType in (11,12,13) order by GameType,GameID",
         "a.GameID>=5",
         " and d.EnrollYear<='2025' and ((d.GameType=11 and b.Place<=8) or (d.GameType in (12,13) "
         "and b.Place<=3))"},
        {3, " and a.EnrollYear='2025' and a.GameType in (12,13) order by GameID", "a.GameID>=5",
         " and d.GameType in (12,13) and d.EnrollYear='2025' and b.Place<=3"},
        {5, " and a.EnrollYear='2024' and a.GameType in (12,13) order by GameID", "a.GameID>=5",
         " and d.GameType in (12,13) and d.EnrollYear='2024' and b.Place<=3"},
        {6, " and a.EnrollYear='2025' and a.GameType in (12,13) order by GameID", "a.GameID>=5",
         " and d.GameType in (12,13) and d.EnrollYear='2025' and b.Place<=3"},
        {7, " and a.EnrollYear='2024' and a.GameType in (12,13) order by GameID", "a.GameID>=5",
         " and d.GameType in (12,13) and d.EnrollYear='2024' and b.Place<=3"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.attached);
        // The organisation O'1 carries a quote on purpose: it has to arrive doubled, as 'O''1', or
        // it would end the SQL text early.
        EXPECT_EQ(total::ReferenceGameSql(c.attached, 2026, "O'1"),
                  "select a.GameID from Info_Games a where a.OrgID='O''1'" +
                      QString::fromUtf8(c.reference));
        const QString term = total::RankListTerm(c.attached, 5, 3, 2026, "O'1", "田径");
        EXPECT_TRUE(term.contains(QString::fromUtf8(c.gameTerm) + " and a.OrgID='O''1'" +
                                  QString::fromUtf8(c.result) +
                                  " and c.EventName not like '%接力%'"))
            << term.toStdString();
        // Lists 6 and 7 expect the same years, game types and places as lists 3 and 5; this group
        // term is what tells them apart.
        EXPECT_EQ(term.contains("h.GroupName like '%甲组%'"), c.attached >= 6);
        // List 1 names a single game by its id and needs no alias d. The later lists filter on
        // d.GameType and d.EnrollYear, which fail without this join.
        EXPECT_EQ(term.contains("left join Info_Games d"), c.attached >= 2);
        EXPECT_TRUE(term.endsWith("and c.EventName not like '%组合%' and f.SportEnroll='田径')"));
    }
    EXPECT_TRUE(total::ReferenceGameSql(8, 2026, "O").isEmpty());
    // A reference game of 0 or a place limit of 0 gives an empty term, which JoinAttached then
    // treats as nothing to attach.
    EXPECT_TRUE(total::RankListTerm(1, 0, 3, 2026, "O", "田径").isEmpty());
    EXPECT_TRUE(total::RankListTerm(1, 5, 0, 2026, "O", "田径").isEmpty());
}

TEST(CompetitionAge, BirthYearsFromIdentityNumbers) {
    struct Case {
        const char *idCard;
        const char *age;
        bool sent;
    };
    // The age is whatever stands in characters 7 to 10. A 15-digit number is cut the same way and
    // gives "1003", short numbers give a shorter or empty text, and letters after the year do no
    // harm. Of the four-digit results, 1003, 1899 and 2028 are refused for the year 2026.
    const Case cases[] = {
        {"110101201003150011", "2010", true},
        {"110101100315001", "1003", false},
        {"11010119", "19", false},
        {"110101", "", false},
        {"110101202803150011", "2028", false},
        {"110101189912310011", "1899", false},
        {"1101011990ab150011", "1990", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.idCard);
        EXPECT_EQ(total::CompetitionAge(c.idCard), QString::fromUtf8(c.age));
        EXPECT_EQ(total::IsBirthYear(total::CompetitionAge(c.idCard), 2026), c.sent);
    }
    // The JSON is compared as text, so the order of the members counts as well as their values.
    EXPECT_EQ(
        total::BoneAgeRequest({"O", "FP", "U", "S"}, "A1", "110101201003150011", "2010").toJson(),
        R"({"orgid":"O","athleteid":"A1","idcardno":"110101201003150011","functype":"1",)"
        R"("flagvalue":"2010","remark":"根据身份证【110101201003150011】设置",)"
        R"("functionpass":"FP","userid":"U","mstaffid":"S","functitle":"boneage"})");
}

} // namespace
