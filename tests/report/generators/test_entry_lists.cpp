// The game entry reports as documents: the delegation entry list in its layouts, the event entry
// list with team entries, and the head counts of one sport and of all sports.
#include "GeneratorTestKit.h"
#include "Oracles.h"
#include "PdfText.h"

#include "../SheetChecks.h"
#include "XlsxBook.h"

#include <QRegularExpression>

#include <algorithm>

using namespace gentest;

namespace {

// The names pair by position with the twelve values that sport() puts into its one row, so a field
// added or moved here needs the same change there.
const QStringList kSettingsFields = {"GameName",       "EntrySourceType", "SportName",
                                     "NeedResult",     "SportEnroll",     "EntryListType",
                                     "NeedBibID",      "NonQuotaLimited", "NonQuotaTitle",
                                     "NonLocal_Title", "GameClass",       "GameUnit"};
// The order is fixed by athletes() and by the full rows that EventListCountsTeamsAndAthletes
// writes itself, each of 22 values. Inserting a field shifts the values after it in both places.
const QStringList kAthleteFields = {
    "DelegationID", "DelegationName", "EntryDelegationName", "ShortName",
    "Name",         "GroupName",      "GroupGender",         "Bone",
    "EventName",    "EventID",        "EventTypeNo",         "AthletesLimited",
    "IsFirstClass", "IsNonQuota",     "IsNonQuotab",         "IsReserved",
    "IsNonLocal",   "BibID",          "EntriesLimited",      "EntryID",
    "EntryName",    "Result"};

// Each test registers rows as answers to queries, builds a report into the window's document and
// compares the document's lines. `server` answers the main queries, `second` the staff of a
// delegation and the counts of an event. An answer registered later for the same key replaces the
// earlier one, which lets a test change the operator that SetUp() gives.
class EntryListTest : public GeneratorTest {
protected:
    // The base runs first because the operator's answer is registered on the server it provides.
    void SetUp() override {
        GeneratorTest::SetUp();
        // This operator has a blank unit, so by default a report covers all delegations and no
        // title names a unit. The key is the same as in operatorIs(), which is how that method
        // overrides this row.
        server->answerFields(
            QStringLiteral("Name;OrgSchoolID;StaffType;OrgUserPower;StaffType;Unit;SchoolName;"
                           "UnitDeclare"),
            rows({"Name", "StaffType", "Unit"}, {{"管理员", "22", ""}}));
    }
    // SportName stays 田径 whatever `enroll` says, which is why the titles of the swimming,
    // basketball and riding tests still read 田径. `enroll` changes only SportEnroll, and `listType`
    // picks the layout of the delegation list.
    void sport(const QString &listType, const QString &enroll = QStringLiteral("田径"),
               const QString &needBib = QString(),
               const QString &needResult = QStringLiteral("1")) {
        // The settings query is recognised by this piece of its from clause, and the values follow
        // the order of kSettingsFields.
        server->answerSql(QStringLiteral("from Info_Game_Sports a left outer join Info_Org b"),
                          rows(kSettingsFields, {{"全市运动会", "0", "田径", needResult, enroll,
                                                  listType, needBib, "1", "", "", "2", ""}}));
    }
    // The operator: kind, unit and declaring unit.
    void operatorIs(const QString &kind, const QString &unit, const QString &declaring) {
        // Call this after SetUp() and before the report is built. Unlike the default row it fills
        // UnitDeclare, which the tests look for as the b.Unit2 or a.Unit2 condition of the
        // queries.
        server->answerFields(
            QStringLiteral("Name;OrgSchoolID;StaffType;OrgUserPower;StaffType;Unit;SchoolName;"
                           "UnitDeclare"),
            rows({"Name", "StaffType", "Unit", "UnitDeclare"},
                 {{"操作员", kind, unit, declaring}}));
    }
    // The delegation list of sport 1001/7 for operator S1, and the `count` lines under its
    // athletes' heading.
    QStringList delegationAthleteLines(int count) {
        // The last two arguments say whether the section follows another one after a page break
        // and whether it finishes the document. Here it starts afresh and stays open.
        window->BuildDelegationEntryList(QStringLiteral("1001"), 7, QStringLiteral("S1"), 0, false,
                                         false);
        const QStringList doc = document();
        const qsizetype at = doc.indexOf(QStringLiteral("运 动 员："));
        if (at < 0) {
            // A gtest ASSERT cannot be used in a function that returns a value, so the failure is
            // recorded and an empty list returned, which then fails the caller's comparison too.
            ADD_FAILURE() << "no athletes' heading:\n" << doc.join('\n').toStdString();
            return {};
        }
        // mid() stops at the end of the document, so a list that is too short gives fewer lines
        // and a failed comparison, not a read past the end.
        return doc.mid(at + 1, count);
    }
    // The point size of the first cell of the document's table `index`.
    double tableTextSize(int index) const {
        const QList<QTextTable *> tables = tablesOf(window->myRVE->rve->document());
        // A missing table gives 0, which no expected size equals, so the test fails without an
        // index out of range.
        if (index >= tables.size())
            return 0;
        // The size is read in row 0, column 1. The expected rows of these lists begin with a bar,
        // so their column 0 is blank and the first text stands in column 1.
        return tables[index]->cellAt(0, 1).firstCursorPosition().charFormat().fontPointSize();
    }
    // The head counts of all sports by SQL: 田径 of two delegations and 游泳 of one, each row's
    // staff its own sport's and delegation's.
    void answerHeadcountOfAllSports() {
        server->answerFields(
            QStringLiteral("GameName;EntrySourceType;SportName;GameClass;GameUnit"),
            rows({"GameName", "SportName", "GameClass"}, {{"全市运动会", " ", "1"}}));
        // The rows of one sport and delegation stand together and differ in gender, so 男 3 and 女 2
        // become one table row with 5, 3 and 2. The 游泳 row writes its gender as F to show that
        // this counts as women just like 女.
        server->answerSql(
            QStringLiteral("as Counts_Female"),
            rows({"SportName", "SportID", "DelegationID", "DelegationName", "Gender", "Counts"},
                 {{"田径", "S1", "D1", "一区", "男", "3"},
                  {"田径", "S1", "D1", "一区", "女", "2"},
                  {"田径", "S1", "D2", "二区", "男", "1"},
                  {"游泳", "S2", "D1", "一区", "F", "4"}}));
        // Counts is the whole staff of a type and Counts_F the women in it, so 2 and 1 print as
        // "2(1)". Types 2 and 8 land in the same column: 8 gives 2(1) for 田径 一区, 2 gives 1(0) for
        // 游泳 一区, and the total there is 3(1).
        const QStringList staffFields = {"StaffType", "Counts", "Counts_F"};
        second->answerSql(QStringLiteral("SportID='S1' and DelegationID='D1'"),
                          rows(staffFields, {{"1", "1", "0"}, {"8", "2", "1"}}));
        second->answerSql(QStringLiteral("SportID='S1' and DelegationID='D2'"),
                          rows(staffFields, {{"3", "1", "1"}}));
        second->answerSql(QStringLiteral("SportID='S2' and DelegationID='D1'"),
                          rows(staffFields, {{"2", "1", "0"}}));
    }
    // Athlete rows: delegation, name, group, gender, event, event type, then the values of the
    // `extra` fields (which take the place of the fixed values of the same field).
    void athletes(const QList<QStringList> &values, const QStringList &extra = {}) {
        QList<QStringList> full;
        // A row needs at least six values. The seventh, the event type, may be left out and reads
        // as "0", but it must be given when `extra` is used, because the extra values start at
        // index 7. The short name is the first character of the delegation (一区 gives 一), and the
        // event's name also serves as its EventID, so rows of the same event name are one event.
        for (const QStringList &v : values)
            full << QStringList{v[0],
                                v[1],
                                v[1],
                                v[1].left(1),
                                v[2],
                                v[3],
                                v[4],
                                "2012",
                                v[5],
                                v[5],
                                v.value(6, "0"),
                                "6",
                                "0",
                                "0",
                                "0",
                                "",
                                "",
                                "7",
                                "1",
                                "1",
                                "",
                                ""} +
                        v.mid(7);
        // The delegation list and the event list both run a query with this text, so one call
        // serves either report. The extra fields come after the 22 fixed ones, in the order of the
        // values past the seventh.
        server->answerSql(QStringLiteral("d.EventTypeNo,EntriesLimited"),
                          rows(kAthleteFields + extra, full));
    }
};

// Five athletes of one group fill a row of four and start a second, padded with empty cells. A new
// delegation starts again with its name and staff lines. Selector 1 shows in the title's ending,
// in the mark 【测试】 and in the table name ending in _Test.
TEST_F(EntryListTest, FourAthletesToARowWithStaffLinesAndTheLegend) {
    sport(QStringLiteral("0")); // 0 lays out like list type 4
    athletes({{"D1", "一区代表团", "张一", "甲组", "M", "100米"},
              {"D1", "一区代表团", "张二", "甲组", "M", "100米"},
              {"D1", "一区代表团", "张三", "甲组", "M", "100米"},
              {"D1", "一区代表团", "张四", "甲组", "M", "100米"},
              {"D1", "一区代表团", "张五", "甲组", "M", "100米"},
              {"D2", "二区代表团", "李一", "乙组", "F", "跳远"}});
    // Only D1 has staff, so D2 shows that the three staff captions are printed even without names.
    // A woman gets (女) after her name, a man no mark.
    second->answerSql(
        QStringLiteral("a.DelegationID='D1'"),
        rows({"Name", "StaffType", "Gender"}, {{"赵领队", "1", "M"}, {"钱教练", "2", "F"}}));
    window->BuildDelegationEntryList(QStringLiteral("1001"), 7, QStringLiteral("S1"), 1, false,
                                     true);
    EXPECT_EQ(printTitle(), QStringLiteral("全市运动会_田径_各代表队报名清单_测试"));
    const QStringList doc = document();
    const QStringList expected = {"全市运动会田径【测试】",
                                  "各 代 表 队 名 单",
                                  "一区代表团",
                                  "领    队：赵领队",
                                  "教    练：钱教练(女)",
                                  "队    医：",
                                  "运 动 员：",
                                  "甲组男子",
                                  "|张一 (2012)|张二 (2012)|张三 (2012)|张四 (2012)|",
                                  "|张五 (2012)||||",
                                  "二区代表团",
                                  "领    队：",
                                  "教    练：",
                                  "队    医：",
                                  "运 动 员：",
                                  "乙组女子",
                                  "|李一 (2012)||||"};
    // The loop indexes `doc` by the expected lines, so a shorter document has to stop the test
    // here. Lines beyond the expected ones are allowed, and the last of them is checked on its own
    // as the legend.
    ASSERT_GE(doc.size(), expected.size()) << doc.join('\n').toStdString();
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_EQ(doc[i], expected[i]) << i << '\n' << doc.join('\n').toStdString();
    EXPECT_TRUE(doc.last().contains(QStringLiteral("△特别名额")));
    EXPECT_TRUE(server->statementWith(QStringLiteral(" union "))
                    .contains(QStringLiteral("Entry_Game_Event_Athletes_Test a")))
        << "list type 4 joins single and mixed groups";
    EXPECT_TRUE(server->statementWith(QStringLiteral(" union "))
                    .contains(QStringLiteral("a.AthleteID not in (select a.AthleteID from "
                                             "Entry_Game_Event_Athletes a left outer join")))
        << "a mixed group leaves out the athletes of a single-gender group of the live entries";
}

// A row holds a bib number, name, age and four events. Six events therefore take two rows, and the
// second leaves number, name and age blank so that it reads as a continuation.
TEST_F(EntryListTest, OneAthletePerRowContinuesHisEvents) {
    sport(QStringLiteral("1"), QStringLiteral("游泳"), QStringLiteral("1"));
    // The sport needs bib numbers, so the athletes without one are counted first. A count of 0
    // must leave the numbering procedure uncalled, which the end of the test checks.
    server->answerFields(QStringLiteral("Counts"), rows({"Counts"}, {{"0"}}));
    // A result on the first event, none on a team event; the quota marks of further events.
    athletes({{"D1", "一区", "周游", "甲组", "男", "项目1", "0", "0", "10.5"},
              {"D1", "一区", "周游", "甲组", "男", "项目2", "0", "4", ""},
              {"D1", "一区", "周游", "甲组", "男", "项目3", "0", "5", ""},
              {"D1", "一区", "周游", "甲组", "男", "项目4", "4", "0", "3"},
              {"D1", "一区", "周游", "甲组", "男", "项目5", "0", "19", ""},
              {"D1", "一区", "周游", "甲组", "男", "项目6", "0", "0", ""}},
             {"IsNonQuota", "Result"});
    window->BuildDelegationEntryList(QStringLiteral("1001"), 7, QStringLiteral("S1"), 0, false,
                                     false);
    const QStringList doc = document();
    const qsizetype at = doc.indexOf(QStringLiteral("甲组男子"));
    // Without this stop a heading that was not found would give -1, and at + 1 would compare the
    // document's first line.
    ASSERT_GE(at, 0) << doc.join('\n').toStdString();
    EXPECT_EQ(doc.value(at + 1),
              QStringLiteral("|  7|周游 |(2012)| 项目1[10.5]|项目2△|项目3◇|项目4|"));
    EXPECT_EQ(doc.value(at + 2), QStringLiteral("||||项目5(测)|项目6|||"));
    EXPECT_TRUE(second->calls.isEmpty() && server->calls.isEmpty())
        << "no athlete without a bib number: no numbering";
}

// Three athletes without a number lead to exactly one call of the numbering procedure for the
// whole sport, with the selector as its last part. Selector 9 also moves the count to the table
// ending in _IRS.
TEST_F(EntryListTest, MissingBibNumbersAreGivenFirst) {
    sport(QStringLiteral("2"), QStringLiteral("游泳"), QStringLiteral("1"));
    server->answerFields(QStringLiteral("Counts"), rows({"Counts"}, {{"3"}}));
    athletes({{"D1", "一区", "周游", "甲组", "男", "50米"}});
    window->BuildDelegationEntryList(QStringLiteral("1001"), 7, QStringLiteral("S1"), 9, false,
                                     false);
    EXPECT_EQ(server->calls, QStringList{"APP_Game_Set_BibID 1001/7/S1/9"});
    EXPECT_TRUE(server->statementWith(QStringLiteral("as Counts from "))
                    .contains(QStringLiteral("from Entry_Game_AthleteInfo_IRS where")))
        << "the athletes without a number are counted in the selector's copy";
}

// An operator with a unit gets a list titled with that unit and narrowed to it by the query. In
// this layout each half row holds number, name, age and height, so three athletes fill one row and
// half of the next, below a header row that repeats the four captions.
TEST_F(EntryListTest, AUnitsOwnListTwoAthletesToARowWithTheHeaderRow) {
    operatorIs(QStringLiteral("20"), QStringLiteral("一区"), QStringLiteral("东城"));
    sport(QStringLiteral("3"));
    // Quota 7 is boxed once a row with a negative athletes limit has been read.
    athletes({{"D1", "一区", "王一", "甲组", "M", "100米", "0", "8", "8", "175", "7", "6"},
              {"D1", "一区", "王二", "甲组", "M", "100米", "0", "", "5", "168", "7", "-1"},
              {"D1", "一区", "王三", "甲组", "M", "100米", "0", "12", "12", "180", "0", "6"}},
             {"ShirtNo", "ShirtNo1", "Height", "IsNonQuota", "AthletesLimited"});
    window->BuildDelegationEntryList(QStringLiteral("1001"), 7, QStringLiteral("S1"), 0, false,
                                     false);
    EXPECT_EQ(printTitle(), QStringLiteral("全市运动会_田径_一区_报名清单"));
    const QStringList doc = document();
    EXPECT_EQ(doc.mid(0, 2), (QStringList{"全市运动会田径", "一区报名清单"}));
    const qsizetype at = doc.indexOf(QStringLiteral("甲组男子"));
    ASSERT_GE(at, 0) << doc.join('\n').toStdString();
    EXPECT_EQ(
        doc.mid(at + 1, 3),
        (QStringList{"|号码|姓  名|参赛年龄|身高(CM)|号码|姓  名|参赛年龄|身高(CM)|",
                     "| 8 |王一 |(2012)|175|   |王二□|(2012)|168|", "|12 |王三 |(2012)|180|||||"}))
        << doc.join('\n').toStdString();
    EXPECT_TRUE(server->statementWith(QStringLiteral("d.EventTypeNo,EntriesLimited"))
                    .contains(QStringLiteral(" and e.DelegationEnroll='一区' and b.Unit2='东城'")));
}

// List type 4 joins two selects by a union. Both are narrowed to the unit, but only the second,
// for mixed groups, also asks for the declaring unit.
TEST_F(EntryListTest, MixedGroupsOfAUnitKeepItsDeclaringUnit) {
    operatorIs(QStringLiteral("24"), QStringLiteral("一区"), QStringLiteral("东城"));
    sport(QStringLiteral("4"));
    athletes({{"D1", "一区", "王一", "甲组", "M", "100米"}});
    window->BuildDelegationEntryList(QStringLiteral("1001"), 7, QStringLiteral("S1"), 0, false,
                                     false);
    const QStringList parts =
        server->statementWith(QStringLiteral(" union ")).split(QStringLiteral(" union "));
    // The two parts are indexed below, so a query without the union, or with a second one, has to
    // stop the test here.
    ASSERT_EQ(parts.size(), 2);
    EXPECT_TRUE(parts[0].contains(QStringLiteral("e.DelegationEnroll='一区'")));
    EXPECT_FALSE(parts[0].contains(QStringLiteral("Unit2"))) << "single-gender groups";
    EXPECT_TRUE(parts[1].contains(QStringLiteral("e.DelegationEnroll='一区' and b.Unit2='东城'")))
        << "mixed groups";
}

// The two 王五 rows follow each other and differ in AthleteID, so they take two cells and are not
// merged into one athlete with two events. Their group is blank, so their row stands directly
// under the athletes' heading without a group line, and the next group still gets its own.
TEST_F(EntryListTest, NamesakesAreTwoAthletesAndAGrouplessRowOpensAGroup) {
    sport(QStringLiteral("4"));
    athletes({{"D1", "一区", "王五", "", "", "100米", "0", "A1"},
              {"D1", "一区", "王五", "", "", "跳远", "0", "A2"},
              {"D1", "一区", "张三", "甲组", "M", "100米", "0", "A3"}},
             {"AthleteID"});
    EXPECT_EQ(delegationAthleteLines(3),
              (QStringList{"|王五 (2012)|王五 (2012)|||", "甲组男子", "|张三 (2012)||||"}));
}

// An athlete's events are joined by spaces in one cell, so 王一 with three rows still takes one half
// row. A reserve flag of 1 adds (R) to that event only. The rows carry bib number 7, but it is not
// printed here, where the sport was set up without the need for numbers.
TEST_F(EntryListTest, TwoAthletesToARowWithTheirEventsInOneCell) {
    sport(QStringLiteral("2"));
    athletes({{"D1", "一区", "王一", "甲组", "X", "100米", "0", "1"},
              {"D1", "一区", "王一", "甲组", "X", "200米", "0", ""},
              {"D1", "一区", "王一", "甲组", "X", "400米", "0", ""},
              {"D1", "一区", "王二", "甲组", "X", "跳远", "0", ""},
              {"D1", "一区", "王三", "甲组", "X", "跳高", "0", ""}},
             {"IsReserved"});
    EXPECT_EQ(delegationAthleteLines(3),
              (QStringList{"甲组", "||王一 (2012)|100米(R) 200米 400米||王二 (2012)|跳远|",
                           "||王三 (2012)|跳高||||"}))
        << "a gender of neither men nor women leaves the group name alone";
}

TEST_F(EntryListTest, NoOperatorRowNoList) {
    // SetUp()'s operator row is still registered. It is the empty third id that leaves the reports
    // without an operator.
    window->myRVE->SetUserIds(QStringLiteral("1001"), QStringLiteral("u1"), QString());
    sport(QStringLiteral("4"));
    // The text put in beforehand makes it visible if a report clears the document before it finds
    // out that there is no operator.
    window->myRVE->NewTextPaper(QStringLiteral("之前"), QStringLiteral("留着"));
    window->BuildDelegationEntryList(QStringLiteral("1001"), 7, QStringLiteral("S1"), 0, false,
                                     false);
    EXPECT_EQ(document(), (QStringList{"之前", "留着"})) << "nothing cleared, nothing written";
    window->BuildEventEntryList(QStringLiteral("1001"), 7, QStringLiteral("S1"), 0, false, false);
    EXPECT_EQ(document(), (QStringList{"之前", "留着"})) << "no event list either";
}

// In a team event the cells show teams: the delegation with 队, its result in brackets and its
// number of athletes. The nine 北京 rows alternate between entry ids 11 and 12, yet become one team
// of 9, because EntriesLimited is 1.
TEST_F(EntryListTest, EventListCountsTeamsAndAthletes) {
    sport(QStringLiteral("4"), QStringLiteral("篮球"));
    // The 2 in the heading 篮球(2队) comes from this count query, not from the rows of the list.
    second->answerFields(QStringLiteral("Counts"), rows({"Counts"}, {{"2"}}));
    QList<QStringList> values;
    // One entry per delegation: the rows of a delegation are one entry whatever their entry ids.
    for (int m = 0; m < 9; ++m)
        values << QStringList{"D1",     "北京", "北京", "京",   QStringLiteral("队员%1").arg(m),
                              "成年组", "M",    "2000", "篮球", "E1",
                              "4",      "0",    "0",    "0",    "0",
                              "",       "",     "0",    "1",    m % 2 ? "12" : "11",
                              "一队",   "12"};
    values << QStringList{"D2",   "上海", "上海", "沪", "沪员", "成年组", "M", "2000",
                          "篮球", "E1",   "4",    "0",  "0",    "0",      "0", "",
                          "",     "0",    "1",    "21", "一队", ""};
    server->answerSql(QStringLiteral("d.EventTypeNo,EntriesLimited"), rows(kAthleteFields, values));
    // The fifth argument is what matters: as a following section the report writes nothing for
    // this sport, while the same call with false writes the list.
    window->BuildEventEntryList(QStringLiteral("1001"), 7, QStringLiteral("S1"), 0, true, false);
    EXPECT_TRUE(document().isEmpty()) << "a team sport has no event list in the booklet";
    window->BuildEventEntryList(QStringLiteral("1001"), 7, QStringLiteral("S1"), 0, false, true);
    const QStringList doc = document();
    EXPECT_EQ(printTitle(), QStringLiteral("全市运动会_田径_各项目参赛运动员名单"));
    EXPECT_TRUE(doc.contains(QStringLiteral("成年组男子"))) << doc.join('\n').toStdString();
    EXPECT_TRUE(doc.contains(QStringLiteral("篮球(2队)")));
    EXPECT_TRUE(doc.contains(QStringLiteral("|北京队[12](9人)|上海队(1人)|||")))
        << doc.join('\n').toStdString();
    EXPECT_TRUE(second->statementWith(QStringLiteral("Count(distinct a.DelegationID)")).size())
        << "one entry per delegation counts delegations";
}

// The event list puts four athletes to a row, each with the short name of the delegation in
// brackets. For this sport the Result field carries the horse's name, printed after the short name
// as in [一 追风]; without a horse only [一] remains.
TEST_F(EntryListTest, EventListOfAUnitFourAthletesToARowWithTheirHorses) {
    operatorIs(QStringLiteral("24"), QStringLiteral("一区"), QStringLiteral("东城"));
    sport(QStringLiteral("4"), QStringLiteral("马术"), QString(), QString());
    // One answer serves both events. The unit after the number comes from the event type: type 0
    // gives 盛装舞步(9人), type 3 gives 团体赛(9队), although the latter has only one row.
    second->answerFields(QStringLiteral("Counts"), rows({"Counts"}, {{"9"}}));
    const char *riders[] = {"骑一", "骑二", "骑三", "骑四", "骑五", "骑六", "骑七", "骑八", "骑九"};
    QList<QStringList> values;
    // The first rider is boxed by quota 7 and the fifth (a negative limit) no longer is; a
    // reserve flag of 0 is no reserve.
    for (const char *rider : riders)
        values << QStringList{"D1",
                              "一区",
                              rider,
                              "成年组",
                              "X",
                              "盛装舞步",
                              "0",
                              values.isEmpty() ? "追风" : "",
                              values.size() == 1 ? "1" : "0",
                              (values.isEmpty() || values.size() == 4) ? "7" : "0",
                              values.size() == 4 ? "-1" : "6"};
    values << QStringList{"D1", "一区", "骑十", "成年组", "X", "团体赛", "3", "", "0", "0", "6"};
    athletes(values, {"Result", "IsReserved", "IsNonQuota", "AthletesLimited"});
    window->BuildEventEntryList(QStringLiteral("1001"), 7, QStringLiteral("S1"), 0, false, false);
    EXPECT_EQ(printTitle(), QStringLiteral("全市运动会_田径_一区_报项清单"));
    const QStringList doc = document();
    // Nine riders fill rows of four, four and one. The group gender X is printed as 混合 here,
    // whereas the delegation list leaves the group name alone for the same value.
    const QStringList expected = {"全市运动会田径",
                                  "一区报项清单",
                                  "成年组混合",
                                  "盛装舞步(9人)",
                                  "|骑一□ [一 追风]|骑二 [一](R)|骑三 [一]|骑四 [一]|",
                                  "|骑五 [一]|骑六 [一]|骑七 [一]|骑八 [一]|",
                                  "|骑九 [一]||||",
                                  "团体赛(9队)",
                                  "|骑十 [一]||||"};
    EXPECT_EQ(doc.mid(0, expected.size()), expected) << doc.join('\n').toStdString();
    // One count is run for each of the two events, and nothing else goes to `second` in this
    // report.
    ASSERT_EQ(second->statements.size(), 2);
    for (const QString &count : second->statements) {
        EXPECT_TRUE(count.startsWith(QStringLiteral("select Count(*) as Counts")))
            << "a relay counts its entries" << count.toStdString();
        // Because the statement has to end here, the test also shows that the counts do not ask
        // for the declaring unit, which the athletes' query below does.
        EXPECT_TRUE(count.endsWith(QStringLiteral(" and e.DelegationEnroll='一区'")))
            << "the unit's own entries are counted";
    }
    EXPECT_EQ(tableTextSize(0), 11) << "plain text: no athletics and swimming results";
    ASSERT_FALSE(doc.isEmpty());
    EXPECT_EQ(doc.last(), QStringLiteral("【备注：*外地户籍,☆优秀队,#示范基地,Θ港澳籍,⊙双计分,"
                                         "★不占名额,※自费,△特别名额, ◇候补,(R)替补队员,(T)"
                                         "参加团体】"));
    const QString query = server->statementWith(QStringLiteral("d.EventTypeNo,EntriesLimited"));
    EXPECT_TRUE(query.contains(QStringLiteral("b.HorseName as Result")));
    EXPECT_TRUE(query.contains(QStringLiteral(" and (d.OnlyResultFlag=0 or d.EventTypeNo=8)")))
        << "events kept for results only are left out";
    EXPECT_TRUE(
        query.contains(QStringLiteral(" and e.DelegationEnroll='一区' and b.Unit2='东城'")));
}

// A blank kind with a blank unit must not be taken for a unit's operator: the second line stays
// the general caption and not a unit's name.
TEST_F(EntryListTest, EventListReadsABlankStaffTypeAsNoKind) {
    operatorIs(QString(), QString(), QString());
    sport(QStringLiteral("4"));
    athletes({{"D1", "一区", "王一", "甲组", "M", "100米"}});
    window->BuildEventEntryList(QStringLiteral("1001"), 7, QStringLiteral("S1"), 0, false, false);
    const QStringList doc = document();
    EXPECT_EQ(doc.value(1), QStringLiteral("各项目参赛运动员名单"));
    EXPECT_TRUE(doc.contains(QStringLiteral("|王一 [一]||||"))) << doc.join('\n').toStdString();
    EXPECT_EQ(tableTextSize(0), 10) << "athletics with results: the table text style";
}

// The server gives each count as "total|men|women". For D1, 教练 "2|1|1" prints as 2(1), 领队 "1|1|0"
// as a plain 1, and 运动员总数 "12|7|5" fills three cells. An age group such as "8|5|3" prints only men
// and women, as [5](3). A count missing from the answer leaves a blank cell.
TEST_F(EntryListTest, HeadcountOfOneSportFromTheServersCounts) {
    server->answerFields(
        QStringLiteral("GameName;EntrySourceType;SportName;GameClass;GameUnit"),
        rows({"GameName", "SportName", "GameClass"}, {{"全市运动会", "田径", "2"}}));
    server->answerFields(QStringLiteral("GroupName;Counts;Gender"),
                         rows({"GroupName"}, {{"甲组"}, {"乙组"}}));
    server->answerFields(
        QStringLiteral("ShowOrder;DelegationID;DelegationName"),
        rows({"DelegationID", "DelegationName"}, {{"D1", "一区"}, {"D2", "二区"}}));
    // D2's answer has no rows.
    server->answerFunctionAnyPath(QStringLiteral("APP_Get_Game_Entry_Total"), QJsonArray());
    // In a delegation's answer the age groups are keyed by delegation name plus group name (一区甲组),
    // whereas the totals below use the group name alone.
    server->answerFunction(QStringLiteral("APP_Get_Game_Entry_Total 1001/7/S1///0/0/0/D1"),
                           QJsonArray{QJsonObject{{"领队", "1|1|0"},
                                                  {"教练", "2|1|1"},
                                                  {"工作人员", "3|2|1"},
                                                  {"运动员总数", "12|7|5"},
                                                  {"一区甲组", "8|5|3"},
                                                  {"一区乙组", "4|2|2"}}});
    // The path ending in 9 in place of a delegation asks for the totals. Its values are shortened
    // on purpose: "1" prints as 1, "2|1" reads its missing women as 0 and prints 2(0), and the
    // absent 乙组 leaves its cell blank.
    server->answerFunction(
        QStringLiteral("APP_Get_Game_Entry_Total 1001/7/S1///0/0/0/9"),
        QJsonArray{QJsonObject{
            {"领队", "1"}, {"教练", "2|1"}, {"运动员总数", "12|7|5"}, {"甲组", "8|5|3"}}});
    window->BuildEntryHeadcount(QStringLiteral("1001"), 7, QStringLiteral("S1"), 0, false, false);
    const QStringList doc = document();
    EXPECT_EQ(printTitle(), QStringLiteral("全市运动会_田径_报名人数统计表"));
    EXPECT_EQ(doc.value(0), QStringLiteral("全市运动会各代表队报名人数统计表"));
    EXPECT_EQ(doc.value(1), QStringLiteral("田径"));
    EXPECT_TRUE(doc.contains(QStringLiteral("一区|1|2(1)| |3(1)|12|7|5|[5](3)|[2](2)")))
        << doc.join('\n').toStdString();
    EXPECT_FALSE(doc.join('\n').contains(QStringLiteral("二区"))) << "no rows, no row";
    EXPECT_TRUE(doc.contains(QStringLiteral("总计|1|2(0)| | |12|7|5|[5](3)| ")))
        << doc.join('\n').toStdString();
    EXPECT_EQ(window->myRVE->Orientation(), 1) << "two age groups turn the page";
}

// An empty answer and a failed one are kept apart. A delegation without rows drops out silently,
// while each failed query gets a line above the table with the row's name and the server's
// message, so a reader can tell that the table is not complete.
TEST_F(EntryListTest, HeadcountSaysAboveItsTableWhichCountsTheServerCouldNotGive) {
    server->answerFields(
        QStringLiteral("GameName;EntrySourceType;SportName;GameClass;GameUnit"),
        rows({"GameName", "SportName", "GameClass"}, {{"全市运动会", "田径", "2"}}));
    server->answerFields(
        QStringLiteral("ShowOrder;DelegationID;DelegationName"),
        rows({"DelegationID", "DelegationName"}, {{"D1", "一区"}, {"D2", "二区"}, {"D3", "三区"}}));
    // D1 counted, D2 without rows, D3 and the totals failed (the kit's server refuses them).
    server->answerFunction(QStringLiteral("APP_Get_Game_Entry_Total 1001/7/S1///0/0/0/D1"),
                           QJsonArray{QJsonObject{{"领队", "1|1|0"}, {"运动员总数", "12|7|5"}}});
    server->answerFunction(QStringLiteral("APP_Get_Game_Entry_Total 1001/7/S1///0/0/0/D2"),
                           QJsonArray());
    window->BuildEntryHeadcount(QStringLiteral("1001"), 7, QStringLiteral("S1"), 0, false, false);
    const QStringList doc = document();
    // Two heading lines, three note lines, the header row and one delegation make seven, which the
    // comparison below reads from index 2 on.
    ASSERT_GE(doc.size(), 7) << doc.join('\n').toStdString();
    EXPECT_EQ(doc.mid(2, 5),
              (QStringList{"本表不完整，以下各行获取数据失败：", "三区：测试服务器拒绝了查询",
                           "总计：测试服务器拒绝了查询",
                           "单位|领队\n人数|教练\n人数|医生\n及其他|工作人\n员总数|运动员\n总数|"
                           "运动员\n男子|运动员\n女子",
                           "一区|1| | | |12|7|5"}))
        << doc.join('\n').toStdString();
    EXPECT_FALSE(doc.join('\n').contains(QStringLiteral("二区"))) << "no rows: no row, no note";
}

// For a unit's operator the caption loses the 各 and the unit's name joins the title and the second
// line. The test covers both ways to the table: with a sport id, and with an empty one that counts
// all sports by SQL.
TEST_F(EntryListTest, HeadcountOfAUnit) {
    operatorIs(QStringLiteral("24"), QStringLiteral("一区"), QStringLiteral("东城"));
    server->answerFields(
        QStringLiteral("GameName;EntrySourceType;SportName;GameClass;GameUnit"),
        rows({"GameName", "SportName", "GameClass"}, {{"全市运动会", "田径", "2"}}));
    server->answerFields(QStringLiteral("ShowOrder;DelegationID;DelegationName"),
                         rows({"DelegationID", "DelegationName"}, {{"D1", "一区"}}));
    window->BuildEntryHeadcount(QStringLiteral("1001"), 7, QStringLiteral("S1"), 0, false, false);
    EXPECT_EQ(printTitle(), QStringLiteral("全市运动会_田径_一区_报名人数统计表"));
    EXPECT_EQ(document().mid(0, 2), (QStringList{"全市运动会代表队报名人数统计表", "一区 田径"}));
    EXPECT_TRUE(server->statementWith(QStringLiteral("select distinct e.ShowOrder"))
                    .contains(QStringLiteral(" and e.DelegationEnroll='一区' and b.Unit2='东城'")));
    server->answerSql(
        QStringLiteral("as Counts_Female"),
        rows({"SportName", "SportID", "DelegationID", "DelegationName", "Gender", "Counts"},
             {{"田径", "S1", "D1", "一区", "男", "3"}}));
    // This call does not follow another section, so it replaces the first report and its title.
    window->BuildEntryHeadcount(QStringLiteral("1001"), 7, QString(), 0, false, false);
    EXPECT_EQ(printTitle(), QStringLiteral("全市运动会_一区_报名人数统计表"));
    EXPECT_TRUE(server->statementWith(QStringLiteral("as Counts_Female"))
                    .contains(QStringLiteral(" and e.DelegationEnroll='一区' and a.Unit2='东城'")))
        << "all sports read the declaring unit of the athlete entry itself";
    const QStringList doc = document();
    EXPECT_TRUE(doc.contains(QStringLiteral("田径|一区||||||3|3|")))
        << doc.join('\n').toStdString();
    EXPECT_TRUE(doc.contains(QStringLiteral("总  计| ||||||3|3|0")))
        << "the totals show a zero, a row leaves it out";
}

// Three reports are built into one document. Each later section adds one page break, the first
// section's title stays, and only the call with a true last argument makes the document read-only.
TEST_F(EntryListTest, SectionsFollowAPageBreakAndFinishWhenAsked) {
    sport(QStringLiteral("4"));
    athletes({{"D1", "一区", "王一", "甲组", "M", "100米"}});
    server->answerFields(
        QStringLiteral("GameName;EntrySourceType;SportName;GameClass;GameUnit"),
        rows({"GameName", "SportName", "GameClass"}, {{"全市运动会", "田径", "2"}}));
    server->answerFields(QStringLiteral("ShowOrder;DelegationID;DelegationName"),
                         rows({"DelegationID", "DelegationName"}, {{"D1", "一区"}}));
    QTextDocument *d = window->myRVE->rve->document();
    // The walk covers all blocks of the document and tests a single flag, because the page break
    // policy is a set of flags that may hold others too.
    auto pageBreaks = [d] {
        int breaks = 0;
        for (QTextBlock b = d->begin(); b.isValid(); b = b.next())
            if (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
                ++breaks;
        return breaks;
    };
    window->BuildDelegationEntryList(QStringLiteral("1001"), 7, QStringLiteral("S1"), 0, false,
                                     false);
    EXPECT_FALSE(window->myRVE->rve->isReadOnly()) << "left open for the next section";
    window->BuildEventEntryList(QStringLiteral("1001"), 7, QStringLiteral("S1"), 0, true, false);
    EXPECT_EQ(pageBreaks(), 1);
    EXPECT_FALSE(window->myRVE->rve->isReadOnly());
    window->BuildEntryHeadcount(QStringLiteral("1001"), 7, QStringLiteral("S1"), 0, true, true);
    EXPECT_EQ(pageBreaks(), 2);
    EXPECT_TRUE(window->myRVE->rve->isReadOnly()) << "the last section finishes the document";
    EXPECT_EQ(printTitle(), QStringLiteral("全市运动会_田径_各代表队报名清单"))
        << "sections that follow keep the first one's title";
    const QStringList doc = document();
    // The delegation list opens with the same line, so the last occurrence is needed to reach the
    // heading of the event list. The head counts start with a different caption.
    EXPECT_EQ(doc.mid(doc.lastIndexOf(QStringLiteral("全市运动会田径")), 2),
              (QStringList{"全市运动会田径", "各项目参赛运动员名单"}));
    ASSERT_FALSE(doc.isEmpty());
    EXPECT_EQ(doc.last(), QStringLiteral("【运动员年龄组人数，方括号[]内为男子运动员人数，"
                                         "圆括号()内为女子运动员人数】"));
    const QList<QTextTable *> tables = tablesOf(d);
    ASSERT_FALSE(tables.isEmpty());
    EXPECT_EQ(tables.last()->format().headerRowCount(), 1) << "the captions repeat on every page";
}

// A sport id of spaces counts as none and leads to the table of all sports. The name of a sport
// stands only in its first row. The totals add up the columns: coaches 2(1) and 1(0) give 3(1),
// men 3 and 1 give 4, women 2 and 4 give 6, and athletes 5, 1 and 4 give 10.
TEST_F(EntryListTest, HeadcountOfAllSportsBySQL) {
    answerHeadcountOfAllSports();
    window->BuildEntryHeadcount(QStringLiteral("1001"), 7, QStringLiteral("  "), 0, false, true);
    const QStringList doc = document();
    EXPECT_EQ(doc.value(1), QStringLiteral("所有项目"));
    const qsizetype first = doc.indexOf(QStringLiteral("田径|一区|1(0)|2(1)|||3(1)|5|3|2"));
    // mid() below starts at this row, so a row that was not found has to stop the test and show
    // the whole document.
    ASSERT_GE(first, 0) << doc.join('\n').toStdString();
    EXPECT_EQ(doc.mid(first, 4).join('\n').toStdString(),
              QStringList({"田径|一区|1(0)|2(1)|||3(1)|5|3|2", "|二区|||1(1)||1(1)|1|1|",
                           "游泳|一区||1(0)|||1(0)|4||4", "总  计| |1(0)|3(1)|1(1)||5(2)|10|4|6"})
                  .join('\n')
                  .toStdString());
    EXPECT_TRUE(second->statementWith(QStringLiteral("as Counts_F"))
                    .contains(QStringLiteral("sum(case when Gender in ('F','女') then 1")))
        << "the women among the staff";
    EXPECT_TRUE(server->statementWith(QStringLiteral("as Counts_Female"))
                    .contains(QStringLiteral("select AthleteID from Entry_Game_Event_Athletes")));
}

// The PDF's text is read back by a tool of its own, which shows that the Chinese names come out as
// text that can be extracted and not just as drawn shapes.
TEST_F(EntryListTest, DelegationListBecomesAReadablePdf) {
    ARENA_REQUIRE_ORACLE("pdftotext");
    sport(QStringLiteral("4"));
    athletes({{"D1", "一区代表团", "张小明", "甲组", "M", "100米"}});
    second->answerSql(QStringLiteral("a.DelegationID='D1'"),
                      rows({"Name", "StaffType"}, {{"赵领队", "1"}}));
    window->BuildDelegationEntryList(QStringLiteral("1001"), 7, QStringLiteral("S1"), 0, false,
                                     true);
    window->ExportPdf();
    // The export has to be confirmed before the file is opened, since the file name is asked for
    // only after it.
    ASSERT_EQ(window->GetExportState(), 9);
    const QString text = arena::test::pdfText(window->GetExportFileName());
    for (const char *expected : {"全市运动会田径", "一区代表团", "赵领队", "张小明", "甲组男子"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << text.toStdString();
}

// A booklet of a delegation list and the head-count table after it, saved as Excel: every table
// of its PDF stands in the workbook under its own headings in the document's order, each row as
// the PDF draws it on one line, and the lines around them each a row of its own.
TEST_F(EntryListTest, TheBookletsWorkbookShowsEveryTableOfThePdfUnderItsOwnHeadings) {
    ARENA_REQUIRE_ORACLE("soffice");
    ARENA_REQUIRE_ORACLE("pdftotext");
    sport(QStringLiteral("4"));
    athletes({{"D1", "一区代表团", "张小明", "甲组", "M", "100米"},
              {"D1", "一区代表团", "李强", "甲组", "M", "100米"}});
    second->answerSql(QStringLiteral("a.DelegationID='D1'"),
                      rows({"Name", "StaffType"}, {{"赵领队", "1"}}));
    window->BuildDelegationEntryList(QStringLiteral("1001"), 7, QStringLiteral("S1"), 0, false,
                                     false);
    answerHeadcountOfAllSports();
    window->BuildEntryHeadcount(QStringLiteral("1001"), 7, QStringLiteral("  "), 0, true, true);
    const QList<QTextTable *> tables = tablesOf(window->myRVE->rve->document());
    ASSERT_GE(tables.size(), 2) << document().join('\n').toStdString();
    ASSERT_TRUE(window->myRVE->TemplateExportable()) << "the road of the recorded cells";
    window->ExportPdf();
    ASSERT_EQ(window->GetExportState(), 9);
    // The lines have to be read before SaveToExcel(), because GetExportFileName() names the
    // workbook from then on.
    const QStringList pdfLines =
        arena::test::pdfText(window->GetExportFileName(), true).split(u'\n');
    window->SaveToExcel();
    ASSERT_EQ(window->GetExportState(), 9);
    const arena::test::BookSheet sheet = arena::test::readOfficeBook(window->GetExportFileName());
    ASSERT_TRUE(sheet.error.isEmpty()) << sheet.error.toStdString();
    for (const char *line : {"一区代表团", "赵领队"}) // lines of the list around its tables
        EXPECT_TRUE(std::any_of(pdfLines.cbegin(), pdfLines.cend(), [&](const QString &l) {
            return l.contains(QString::fromUtf8(line));
        }));
    // The first sheet row still to be searched. It moves past each table that was found, so a
    // table standing out of the document's order is not found and fails the test.
    int at = 0;
    for (QTextTable *table : tables) {
        SCOPED_TRACE(cellText(table, 0, 0).toStdString());
        int row = at;
        // A table is located by its first cell, compared with the first column of the sheet. The
        // lines between the tables are passed over on the way.
        while (row < sheet.rowCount && sheet.at(row, 0).shown() != cellText(table, 0, 0))
            ++row;
        ASSERT_LT(row, sheet.rowCount) << "no table from row " << at;
        // Counts are numbers; names, stacked counts ("2(1)") and labels texts.
        static const QRegularExpression count(QStringLiteral("^([1-9][0-9]{0,8}|0)$"));
        reporttest::expectSheetShowsTable(sheet, row, table, [table](int r, int c) {
            // Row 0 holds the captions and is expected as text even if a caption looks like a
            // number.
            return r > 0 && count.match(cellText(table, r, c)).hasMatch();
        });
        for (int r = 0; r < table->rows(); ++r) {
            QStringList cells; // the words of the row's cells, in order
            bool lines = false;
            for (int c = 0; c < table->columns(); ++c) {
                const QString shown = sheet.at(row + r, c).shown();
                lines = lines || shown.contains(u'\n');
                // The words are escaped because of the brackets in the cells. The cells 田径, 一区 and
                // 1(0) become 田径\s+一区\s+1\(0\), which accepts whatever spacing the PDF puts
                // between columns. Empty cells add nothing to the pattern.
                for (const QString &word : shown.split(u' ', Qt::SkipEmptyParts))
                    cells << QRegularExpression::escape(word);
            }
            if (cells.isEmpty() || lines)
                continue; // a cell of several lines spreads over several lines of the PDF
            const QRegularExpression line(cells.join(QStringLiteral("\\s+")));
            // The pattern is not tied to the ends of a line, so other text on the same line does
            // no harm, but all words of the row must stand on one line and in this order.
            EXPECT_TRUE(std::any_of(pdfLines.cbegin(), pdfLines.cend(),
                                    [&](const QString &l) { return line.match(l).hasMatch(); }))
                << "row " << r
                << " is no line of the PDF: " << sheet.rowText(row + r).toStdString();
        }
        // The search for the next table starts right below this one, so two tables with the same
        // first cell are not matched to the same rows.
        at = row + table->rows();
    }
}

} // namespace
