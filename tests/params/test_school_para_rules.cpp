// The school parameter page's rules without widgets: path fields, list items of the thirteen
// codes, delete statements, confirmations and the SQL it writes.

#include "SchoolParaRules.h"

#include <QMap>
#include <QString>
#include <gtest/gtest.h>

#include <ostream>

// Checks the page's rules as plain functions, with rows and keys as input and texts, conditions
// and SQL as output, so no widget or server is needed. Rows become list items with a title, a
// detail and stored values; the delete rules later read those values by key to write their
// statements. The two sides therefore have to agree on the key names. PrintTo stands outside the
// unnamed namespace because googletest finds it by the argument's type, and QString is global.
inline void PrintTo(const QString &text, std::ostream *out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

using namespace schoolpara;

// The fields are told apart by position, so an empty text must still be sent as a field. With one
// text given, the result still has nine fields, the last two of them empty.
TEST(SchoolParaPaths, FieldsKeepTheirEmptyPlaces) {
    EXPECT_EQ(setParaFields("org", staffPassField("staff", "pass"), "school", 31, "t1", "t2", "t3"),
              QStringList({"org", "staff|pass", "school", "31", "-1", "0", "t1", "t2", "t3"}));
    EXPECT_EQ(setParaFields("org", "staff|pass", "school", 3, "一线"),
              QStringList({"org", "staff|pass", "school", "3", "-1", "0", "一线", "", ""}))
        << "a kind with one text ends in two empty fields";
}

// One expected layout. In these cases orgFuncType changes the result only for code 9.
struct ItemCase {
    int code;
    ParaRow row;
    int orgFuncType;
    QString text, detail;
};

// One row with every field set, changed per case where a rule depends on a value.
ParaRow full() {
    // The values are given by position, so a field inserted into ParaRow would shift those after
    // it. No two values are alike, so a layout that takes the wrong field is noticed.
    return {"S1", "12", "名称", "备注", "1", "详情", "0", "旧值", "新值", "田径队", "短跑组", "T9"};
}

// Works on a fresh row each time, so a change made for one case cannot reach another.
ParaRow with(std::function<void(ParaRow &)> change) {
    ParaRow row = full();
    change(row);
    return row;
}

TEST(SchoolParaListRules, EveryCodeLaysItsRowOut) {
    // Codes 1 to 3 put the id on the detail line, the others behind the name. For code 9 a
    // paraflag of "0" or empty gives "非奥项目", and the processed mark appears only with orgFuncType
    // 6. For code 35 an empty team takes its tab with it, so the detail starts at "新值".
    const ItemCase cases[] = {
        {1, full(), 1, "名称", "(12)"},
        {2, full(), 1, "名称", "(12)"},
        {3, full(), 1, "名称", "(12)"},
        {4, full(), 1, "名称(12)", "详情"},
        {5, full(), 1, "名称(12)", "备注[1]"},
        {6, full(), 1, "名称(12)", "[备注]"},
        {7, full(), 1, "名称(12)", "备注(1)"},
        {7, with([](ParaRow &r) { r.processed = "1"; }), 1, "名称(12)", "备注(1)【已毕业】"},
        {9, full(), 1, "名称(12)", "【奥运项目】"},
        {9, full(), 6, "名称(12)", "【奥运项目】【非全运项目】"},
        {9, with([](ParaRow &r) { r.paraflag = "0", r.processed = "1"; }), 6, "名称(12)",
         "【非奥项目】【全运项目】"},
        {9, with([](ParaRow &r) { r.paraflag = ""; }), 1, "名称(12)", "【非奥项目】"},
        {32, full(), 1, "名称(12)", "详情"},
        {35, full(), 1, "名称(12)【旧值】", "田径队\t新值\t[备注]"},
        {35, with([](ParaRow &r) { r.teamname.clear(); }), 1, "名称(12)【旧值】", "新值\t[备注]"},
        {36, full(), 1, "名称(12)【旧值】", "田径队\t短跑组\t[备注;新值]"},
        {37, full(), 1, "名称(12)", "备注\t旧值"},
        {38, full(), 1, "名称(12)", "备注\t旧值"},
    };
    for (const ItemCase &c : cases) {
        const ParaItem item = paraItem(c.code, c.row, c.orgFuncType);
        EXPECT_EQ(item.text, c.text) << c.code;
        EXPECT_EQ(item.detail, c.detail) << c.code;
    }
    // Compares the order as well as the members. The codes have gaps: there is no 8, and 32 is
    // followed by 35.
    QList<int> codes;
    for (const ParaList &list : paraLists())
        codes << list.code;
    EXPECT_EQ(codes, (QList<int>{1, 2, 3, 4, 5, 6, 7, 9, 32, 35, 36, 37, 38}));
}

// These keys are what the delete rules ask for. A training group (32) needs its team, and test and
// outline items (35, 36) also need the type number; a grade (5) is found by the school and its own
// id.
TEST(SchoolParaListRules, ItemsKeepTheValuesTheirDeleteReads) {
    using Values = QList<QPair<QString, QString>>;
    const Values common{{"schoolid", "S1"}, {"paraid", "12"}, {"paraname", "名称"}};
    EXPECT_EQ(paraItem(5, full(), 1).values, common);
    EXPECT_EQ(paraItem(32, full(), 1).values, (common + Values{{"teamid", "T9"}}));
    EXPECT_EQ(paraItem(35, full(), 1).values, (common + Values{{"typeno", "1"}, {"teamid", "T9"}}));
    EXPECT_EQ(paraItem(36, full(), 1).values, (common + Values{{"typeno", "1"}, {"teamid", "T9"}}));
}

// A quote inside a name is doubled, so "O'Neil队" becomes 'O''Neil队' and stays one literal. An
// empty type drops both its part and the "and", so the team condition stands alone. Code 7 has a
// default condition that leaves graduated classes out, code 5 has none.
TEST(SchoolParaListRules, FilterConditionsWriteTheirNamesAsLiterals) {
    EXPECT_EQ(typeCondition("身体形态"), "b.TypeName='身体形态'");
    EXPECT_EQ(testTeamCondition("专项测试", "O'Neil队"),
              "b.TypeName='专项测试' and c.TeamName='O''Neil队'");
    EXPECT_EQ(testTeamCondition("", "田径队"), "c.TeamName='田径队'");
    EXPECT_EQ(outlineTeamCondition("田径队"), "c.TeamName='田径队'");
    EXPECT_EQ(defaultCondition(7), " Graduated=0 ");
    EXPECT_EQ(defaultCondition(5), "");
}

TEST(SchoolParaDeleteRules, EveryListDeletesByItsKeys) {
    // The name of the list widget finds the rule, and reload is the code of the list to load after
    // the delete.
    struct Case {
        const char *list;
        QStringList sql;
        int reload;
    };
    // The table name replaces %1; the school condition comes first in each statement.
    const QString where = "delete from %1 where SchoolID='S1' and ";
    // Some ids are written as bare numbers (QualityID=12) and others as text (UnitID='12'). A
    // coach group takes two statements, the rows of its teams first and then the group itself. A
    // training group is deleted by team and name instead of an id, so its name is escaped.
    const Case cases[] = {
        {"ListQuality", {where.arg("school..Info_Quality") + "QualityID=12"}, 3},
        {"ListCounty", {where.arg("school..info_fromCounty") + "UnitID='12'"}, 1},
        {"ListUnit2", {where.arg("school..Info_Unit") + "UnitID='12'"}, 2},
        {"ListTeams", {where.arg("school..Info_Team") + "TeamID='12'"}, 9},
        {"ListGrades", {where.arg("school..Info_Grade") + "GradeID=12"}, 5},
        {"ListClasses", {where.arg("school..Info_Class") + "ClassID=12"}, 7},
        {"ListCoachGroup",
         {where.arg("school..Info_Master_Group_Team") + "GroupID=12",
          where.arg("school..Info_Master_Group") + "GroupID=12"},
         4},
        {"ListTrainingGroup",
         {where.arg("school..Info_TeamGroup") + "TeamID='T9' and GroupName='O''Neil组'"},
         32},
        {"ListTest",
         {where.arg("school..Info_TestItems") + "TypeNo=5 and TeamID='T9' and TestItemID='12'"},
         35},
        {"ListOutLine",
         {where.arg("school..Info_OutlineItems") + "TypeNo=5 and TeamID='T9' and TestItemID='12'"},
         36},
        {"ListCourse", {where.arg("school..Info_Course") + "CourseID=12"}, 6},
        {"ListDeptment", {where.arg("school..Info_School_Office") + "OfficeID=12"}, 37},
        {"ListAward", {where.arg("school..Info_School_Award") + "AwardID=12"}, 38},
    };
    // Stands in for the values stored with a list item. It holds the keys of all lists together,
    // so each rule picks out the ones it needs.
    const QMap<QString, QString> item{{"schoolid", "S1"},
                                      {"paraid", "12"},
                                      {"paraname", "O'Neil组"},
                                      {"typeno", "5"},
                                      {"teamid", "T9"}};
    for (const Case &c : cases) {
        const DeleteRule *rule = deleteRuleFor(c.list);
        ASSERT_NE(rule, nullptr) << c.list;
        // The last argument receives a refused value; a caller who does not need it may pass
        // nullptr.
        EXPECT_EQ(deleteStatements(
                      *rule, [&](const QString &k) { return item.value(k); }, nullptr),
                  c.sql)
            << c.list;
        EXPECT_EQ(rule->reloadCode, c.reload) << c.list;
    }
    // Thirteen rules for thirteen cases: a rule added without a case here makes the count fail.
    EXPECT_EQ(deleteRules().size(), 13);
}

// GradeID is written without quotes, so a value that is not a number gives no statements at all,
// and the value comes back through bad. UnitID is quoted text, so the same kind of value is
// accepted with its quotes doubled.
TEST(SchoolParaDeleteRules, AnIdThatMustBeANumberAndIsNoneWritesNothing) {
    QString bad;
    const auto sql = deleteStatements(
        *deleteRuleFor("ListGrades"),
        [](const QString &k) { return k == "paraid" ? QString("1 or 1=1") : QString("S1"); }, &bad);
    EXPECT_EQ(sql, std::nullopt);
    EXPECT_EQ(bad, "1 or 1=1");
    EXPECT_EQ(deleteStatements(
                  *deleteRuleFor("ListCounty"),
                  [](const QString &k) { return k == "paraid" ? "x' or '1" : "S1"; }, nullptr),
              QStringList{"delete from school..info_fromCounty where SchoolID='S1' and "
                          "UnitID='x'' or ''1'"})
        << "a text key stays one literal";
}

// The coach group question ends in a full-width question mark, the other three in a plain one. The
// name to be added keeps its blanks.
TEST(SchoolParaTexts, ConfirmationsKeepTheirQuestionMarks) {
    EXPECT_EQ(addConfirmation(" 一线 "), "是否确定添加【 一线 】?");
    EXPECT_EQ(stageConfirmation("添加小学年级班级"), "是否确定要【添加小学年级班级】?");
    EXPECT_EQ(coachGroupConfirmation("田径队", "短跑中心"),
              "是否确定将【田径队】添加到教练组【短跑中心】？");
    EXPECT_EQ(deleteConfirmation("田径队"), "是否确定要删除【田径队】?");
}

TEST(SchoolParaSchoolRules, ItemsShowTypeWordsMarksAndUnits) {
    // Types other than 11, 22 and 33 get the word for an unknown type, 0 included.
    const QList<QPair<int, QString>> words = {{11, "省级体校"},
                                              {22, "市级体校"},
                                              {33, "县区体校"},
                                              {44, "未知类别体校"},
                                              {0, "未知类别体校"}};
    for (const auto &[type, word] : words)
        EXPECT_EQ(schoolTypeWord(type), word) << type;
    EXPECT_EQ(schoolItemText("一体校", "S1", 1), "一体校(S1)☆");
    EXPECT_EQ(schoolItemText("一体校", "S1", 0), "一体校(S1)");
    // These names are not the same as the words above: the third reads "县区级体校" instead of "县区体校",
    // and the fourth is "其他类别". One list cannot replace the other.
    EXPECT_EQ(schoolTypeNames(), (QStringList{"省级体校", "市级体校", "县区级体校", "其他类别"}));
    // The unit follows the tab, also where the type word holds the unit's letters.
    EXPECT_EQ(withUnit("市级体校\t体校", "东区体育局"), "市级体校\t东区体育局");
    // An empty unit still leaves the tab in the text, and the new unit goes behind it.
    EXPECT_EQ(withUnit("市级体校\t", "东区体育局"), "市级体校\t东区体育局");
}

TEST(SchoolParaSql, StatementsWriteEveryValueAsALiteral) {
    EXPECT_EQ(renameSchoolSql("O'体校", "S1", "org9"),
              "update school..Info_School set SchoolName='O''体校' where SchoolID='S1' and "
              "OrgID='org9'");
    EXPECT_EQ(athleteCountSql("org9", "S1"),
              "select count(*) as Counts from tbAthlete_Info where OrgID='org9' and SchoolID='S1'");
    EXPECT_EQ(candidatesSql(qualityBulk(), "org9", "S1"),
              "select distinct Quality from tbAthlete_Info_School where orgid='org9' and "
              "schoolid='S1' and Quality not in (select qualityname from school..Info_Quality "
              "where schoolid='S1')");
    // The three base flags start at 0 when the details row is created.
    EXPECT_EQ(detailsInsertSql("S1", "一体校"),
              "insert into school..Info_SchoolDetails (SchoolID,SchoolName,IsZJBase,IsZXBase,"
              "IsSJBase) values ('S1','一体校',0,0,0)");
    // One text separated by semicolons, with the key SchoolID last, so the order is part of what
    // is checked.
    EXPECT_EQ(detailsFieldList(), "IsZJBase;IsZXBase;IsSJBase;Address;postalcode;TelephoneNo;"
                                  "Governing;StartDate;Scale;Area;Building;Teachers;SchoolID");
}

// Blanks around the number are ignored, so " 2 " sets the flag, and so does a negative number. An
// empty text or a word such as "否" is no number and counts as not set.
TEST(SchoolParaDetailRules, OnlyANonZeroNumberSetsAFlag) {
    const QList<QPair<QString, bool>> cases = {{"1", true},  {" 2 ", true}, {"-1", true},
                                               {"0", false}, {"", false},   {"否", false}};
    for (const auto &[value, set] : cases)
        EXPECT_EQ(flagSet(value), set) << value.toStdString();
}

} // namespace
