// The game reports' common ground: the entry tables of each selector, the operator's scope in
// every variant, and the paths of the entry functions.
#include "GameReportFrame.h"

#include <gtest/gtest.h>

using namespace GameReport;

namespace {

// Selectors 1, 2 and 5 read the same test tables, but the expected tags are filled for 1 alone, so
// a tag can't be derived from the table names. Selector 8 mixes sources: its athletes come from
// the VRS table while its staff come from the test staff table.
TEST(EntrySources, TablesAndTagsBySelector) {
    struct Case {
        int selector;
        const char *athletes, *staff, *printTag, *headingTag;
    };
    const Case cases[] = {
        {0, "Entry_Game_Event_Athletes", "Entry_Game_Staff", "", ""},
        {8, "VRS_Entry_Game_Event_Athletes", "Entry_Game_Staff_Test", "_VRS成绩", "【VRS成绩】"},
        {9, "Entry_Game_Event_Athletes_IRS", "Entry_Game_Staff_IRS", "_IRS成绩", "【IRS成绩】"},
        {1, "Entry_Game_Event_Athletes_Test", "Entry_Game_Staff_Test", "_测试", "【测试】"},
        {2, "Entry_Game_Event_Athletes_Test", "Entry_Game_Staff_Test", "", ""},
        {5, "Entry_Game_Event_Athletes_Test", "Entry_Game_Staff_Test", "", ""},
    };
    for (const Case &c : cases) {
        const EntrySourceTables &t = entrySourceTables(c.selector);
        EXPECT_STREQ(t.eventAthletes, c.athletes) << c.selector;
        EXPECT_STREQ(t.staff, c.staff) << c.selector;
        EXPECT_STREQ(t.printTitleTag, c.printTag) << c.selector;
        EXPECT_STREQ(t.headingTag, c.headingTag) << c.selector;
    }
    EXPECT_STREQ(entrySourceTables(8).athleteInfo, "VRS_Entry_Game_AthleteInfo");
    EXPECT_STREQ(entrySourceTables(9).eventEntries, "Entry_Game_Event_Entries_IRS");
}

// The operator every scope case starts from: unit U, declaring unit D, school S (id SC).
OperatorRow operatorOf(int kind) {
    // The values all differ, so a scope result shows which operator field it was taken from: "D"
    // in the unit column can only be the declaring unit.
    OperatorRow op;
    op.staffType = kind;
    op.unit = QStringLiteral("U");
    op.unitDeclare = QStringLiteral("D");
    op.schoolName = QStringLiteral("S");
    op.schoolId = QStringLiteral("SC");
    return op;
}

// The first four members are the input of a scope rule and the last three its expected result. The
// rows are filled by position, so a new member has to be added to every table below as well.
struct ScopeCase {
    int kind, gameClass, sourceType, selector;
    const char *unit, *declaring;
    bool bySchool;
};

void walk(Scope (*rule)(const ScopeInput &), const std::vector<ScopeCase> &cases,
          const char *name) {
    for (const ScopeCase &c : cases) {
        const Scope s = rule({operatorOf(c.kind), c.gameClass, c.sourceType, c.selector});
        // The expectations sit in one shared loop, so a failure's line number doesn't tell the row
        // apart; this text names the rule and the four inputs instead.
        const std::string at = std::string(name) + " kind " + std::to_string(c.kind) + " class " +
                               std::to_string(c.gameClass) + " type " +
                               std::to_string(c.sourceType) + " selector " +
                               std::to_string(c.selector);
        EXPECT_EQ(s.unit, QString::fromUtf8(c.unit)) << at;
        EXPECT_EQ(s.declaringUnit, QString::fromUtf8(c.declaring)) << at;
        EXPECT_EQ(s.bySchool, c.bySchool) << at;
    }
}

// A results selector (8 or 9) empties the unit: kind 24 in class 1 gives "U" under selector 0 and
// "" under 9. In class 2 the declaring unit survives this, as {20, 2, 0, 8} still gives "D". For
// kind 30, source type 1 with selector 0 names the school, while type 0 or selector 8 switches to
// bySchool. Kind 34 in class 1 puts its declaring unit in the unit's place.
TEST(OperatorScope, CanonicalRuleAndHeadCounts) {
    const std::vector<ScopeCase> cases = {
        // game class 1
        {20, 1, 0, 0, "", "", false},
        {22, 1, 0, 0, "", "", false},
        {24, 1, 0, 0, "U", "", false},
        {24, 1, 0, 9, "", "", false},
        {27, 1, 0, 0, "", "", false},
        {29, 1, 0, 0, "", "", false},
        {30, 1, 1, 0, "S", "", false},
        {30, 1, 0, 0, "", "", true},
        {30, 1, 1, 8, "", "", true},
        {34, 1, 0, 0, "D", "", false},
        // another game class
        {20, 2, 0, 0, "U", "D", false},
        {20, 2, 0, 8, "", "D", false},
        {22, 2, 0, 0, "", "", false},
        {24, 2, 0, 0, "U", "D", false},
        {27, 2, 0, 0, "", "", false},
        {29, 2, 0, 0, "", "", false},
        {30, 2, 1, 0, "S", "", false},
        {30, 2, 0, 0, "", "", true},
        {34, 2, 0, 9, "", "D", false},
        {34, 2, 0, 0, "U", "D", false},
    };
    walk(canonicalScope, cases, "canonical");
    walk(headcountScope, cases, "headcount");
}

// In class 2 the school is named from source type 21 on, and type 20 still goes by school id. The
// class 1 row is not bound to that limit: type 1 already gives "S".
TEST(OperatorScope, EntryListsNeedASchoolSourceAboveTwenty) {
    const std::vector<ScopeCase> cases = {
        {30, 2, 20, 0, "", "", true},  {30, 2, 21, 0, "S", "", false},
        {30, 1, 1, 0, "S", "", false}, {24, 2, 0, 0, "U", "D", false},
        {22, 2, 0, 0, "", "", false},  {20, 2, 0, 9, "", "D", false},
        {29, 2, 30, 0, "", "", false},
    };
    walk(delegationListScope, cases, "delegation list");
    walk(eventListScope, cases, "event list");
}

TEST(OperatorScope, TermsPreferTheUnitThenTheSchool) {
    const OperatorRow op = operatorOf(20);
    EXPECT_EQ(scopeTerms({"一中", "高一", false}, op, "b.Unit2", "b.SchoolID"),
              QStringLiteral(" and e.DelegationEnroll='一中' and b.Unit2='高一'"));
    // The trailing false drops the declaring-unit term even though the scope holds 高一; the
    // delegation term stays.
    EXPECT_EQ(scopeTerms({"一中", "高一", false}, op, "b.Unit2", "b.SchoolID", false),
              QStringLiteral(" and e.DelegationEnroll='一中'"));
    // A scope by school carries no id of its own, so SC comes from the operator row.
    EXPECT_EQ(scopeTerms({"", "", true}, op, "b.Unit2", "b.SchoolID"),
              QStringLiteral(" and b.SchoolID='SC'"));
    // The quote is doubled because the value is placed inside an SQL literal.
    EXPECT_EQ(scopeTerms({"O'Neil", "", false}, op, "b.Unit2", "b.SchoolID"),
              QStringLiteral(" and e.DelegationEnroll='O''Neil'"));
}

TEST(EntryPaths, AsTheServerExpectsThem) {
    EXPECT_EQ(entryCheckPath("org", "staffid", 12, "sport"),
              QStringLiteral("org/staffid/12/sport//0/1"));
    EXPECT_EQ(bibPath("1001", 7, "S01", 9), QStringLiteral("1001/7/S01/9"));
    // Empty segments are kept between the slashes, so each later value stays at its position.
    EXPECT_EQ(entryTotalPath("1001", 7, "S01", 8, "D3"), QStringLiteral("1001/7/S01///8/0/0/D3"));
    EXPECT_EQ(entryTotalPath("1001", 7, "S01", 0, "9"), QStringLiteral("1001/7/S01///0/0/0/9"));
}

TEST(EntryTitles, SportLeftOutWhenTheGameNamesIt) {
    EXPECT_EQ(gameAndSport("全市田径运动会", "田径"), QStringLiteral("全市田径运动会"));
    EXPECT_EQ(gameAndSport("全市运动会", "田径", "_"), QStringLiteral("全市运动会_田径"));
    // An empty sport is contained in any game name, yet the separator is still expected; the name
    // check alone would leave it out.
    EXPECT_EQ(gameAndSport("全市运动会", "", "_"), QStringLiteral("全市运动会_"));
    EXPECT_EQ(nonQuotaTitle(1, "  "), QStringLiteral("自费"));
    EXPECT_EQ(nonQuotaTitle(0, "自筹"), QString());
    EXPECT_EQ(nonLocalTitle(""), QStringLiteral("外地户籍"));
    EXPECT_EQ(entryLegend("外地户籍", ""),
              QStringLiteral("\r【备注：*外地户籍,☆优秀队,#示范基地,Θ港澳籍,⊙双计分,★不占名额,"
                             "△特别名额, ◇候补,(R)替补队员,(T)参加团体】\r"));
    // A non-quota title adds its ※ entry between ★ and △; with the empty title above, that entry
    // is missing altogether.
    EXPECT_TRUE(entryLegend("省外", "自费").contains(QStringLiteral("★不占名额,※自费,△特别名额")));
}

} // namespace
