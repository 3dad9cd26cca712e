// The importers' rules as case tables: title aliases, words of paths, value derivations.

#include "DmImports_athletes.h"
#include "DmImports_eligibility.h"
#include "DmImports_flags.h"
#include "DmImports_records.h"
#include "DmImports_rows.h"
#include "ImportTestSupport.h"
#include "JsonKeys.h"

#include <gtest/gtest.h>

using namespace importtest;
using namespace imports;

namespace {

// The key whose slot a lone title cell fills in the athlete list, "" when none.
QString athleteKeyOf(const QString &title) {
    // Runs the real column scan over a sheet with a single cell, so a title is tested against the
    // whole alias table and not just against the pattern it is meant for.
    SpreadsheetImportParams params;
    params.slotCount = athletes::Slots;
    for (const athletes::AthleteColumn &column : athletes::columnTable())
        params.columns.append({column.slot, TitleTest(QString::fromUtf8(column.titles))});
    // After the scan this holds one entry per slot with the number of the column found, counted
    // from 1. The lone cell is therefore column 1.
    QList<int> columns;
    SpreadsheetImportFrame::scanColumns(*sheetOf({{title}}), 1, params, columns);
    // Slots are tried in ascending order and the first one that took the cell is reported.
    for (int slot = 0; slot < columns.size(); ++slot)
        if (columns[slot] == 1)
            return slot == athletes::SendingSchool
                       ? QStringLiteral("school(sending)")
                       : QString::fromUtf8(athletes::columnTable()[slot].key);
    return {};
}

} // namespace

// Shows the pattern language: "|" separates alternatives, "=" asks for the whole cell, "+" joins
// conditions, "/" lists words of which one is enough, and "!" excludes. For example 出生+日期/年月/年份
// accepts 出生年月, which has 出生 and 年月, but not 出生地. Case is ignored. Ordinary blanks around a cell
// are ignored too, while the ideographic space U+3000 is not.
TEST(TitleTest, ExactContainsAndExclusion) {
    const struct {
        const char *pattern, *cell;
        bool passes;
    } cases[] = {
        {"=姓名|=NAME", " 姓名 ", true},
        {"=姓名|=NAME", "姓名：", false},
        {"=姓名|=NAME", "name", true},
        {"=NAME", "\u3000NAME", false},
        {"=A队", "a队", true},
        {"项目|SPORT", "Sport name", true},
        {"出生+日期/年月/年份", "出生年月", true},
        {"出生+日期/年月/年份", "出生地", false},
        {"协议+起始+!双重", "协议起始日期", true},
        {"协议+起始+!双重", "双重注册协议起始日期", false},
        {"成绩|RESULT+!OLDRESULT", "OldResult", false},
        {"成绩|RESULT+!OLDRESULT", "result", true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TitleTest(c.pattern).passes(QString::fromUtf8(c.cell)), c.passes)
            << c.pattern << " / " << c.cell;
}

// Many titles contain the words of another column, so a loosened pattern can move a title to the
// wrong key. 监护人单位 must reach parentunit and not parentname, 出生地 is adress and not birth, and 从训单位
// is school although 从训 alone is trainingtime. An empty key means that no slot may claim the
// title, as with 家长.
TEST(AthleteList, TheThirtyFiveTitleTestsAndTheirKeys) {
    const struct {
        const char *title, *key;
    } cases[] = {
        {"姓名", "name"},
        {"NAME", "name"},
        {"单位", "unit"},
        {"注册机构", "unit"},
        {"unit", "unit"},
        {"性别", "gender"},
        {"Gender", "gender"},
        {"生日", "birth"},
        {"出生日期", "birth"},
        {"出生年份", "birth"},
        {"BIRTHDAY", "birth"},
        {"项目", "sport"},
        {"项目类别", "sport"},
        {"身份证号", "idcard"},
        {"IDCARD", "idcard"},
        {"注册证号", "enrollid"},
        {"ENROLLID", "enrollid"},
        {"出生地", "adress"},
        {"LOCAL", "adress"},
        {"选送学校", "school(sending)"},
        {"输送学校", "school(sending)"},
        {"就读学校", "school"},
        {"体校", "school"},
        {"从训单位", "school"},
        {"教练", "coach"},
        {"带训教练", "coach"},
        {"从训时间", "trainingtime"},
        {"从训", "trainingtime"},
        {"入校时间", "schooltime"},
        {"所在年级", "schoolgrade"},
        {"发证机关", "policestation"},
        {"户口本派出所", "policestation"},
        {"户口本号", "householdno"},
        {"籍贯", "native"},
        {"民族", "nation"},
        {"学籍号", "schoolenrollid"},
        {"集训开始日期", "trainingstart"},
        {"集训结束日期", "trainingend"},
        {"选送乡镇", "fromcounty"},
        {"输出单位", "fromcounty"},
        {"运动员类别", "quality"},
        {"阶段", "quality"},
        {"家长姓名", "parentname"},
        {"监护人", "parentname"},
        {"监护人单位", "parentunit"},
        {"联系方式", "parenttele"},
        {"家庭住址", "familyaddress"},
        {"联合培养单位", "agreementunit"},
        {"Agreement", "agreementunit"},
        {"双计", "doubleunit"},
        {"DOUBLE", "doubleunit"},
        {"分成比列", "agreementratio"},
        {"RATIO", "agreementratio"},
        {"所属区县", "unit2"},
        {"县、区", "unit2"},
        {"二级单位", "unit2"},
        {"外地户籍", "nonlocalflag"},
        {"新进人员", "nonlocalflag"},
        {"成绩", "result"},
        {"配对", "partner"},
        {"替补", "partner"},
        {"说明", "remark"},
        {"Remark", "remark"},
        {"备注信息", ""},
        {"家长", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(athleteKeyOf(QString::fromUtf8(c.title)).toStdString(), c.key) << c.title;
}

TEST(AthleteList, RegistrationBodyKeyOrder) {
    // The empty string is the school id, 6 the organisation's function type and 12 the athlete
    // type. This combination yields the longest key list, from which the later expectation is cut
    // down.
    athletes::Session session{"O1", "U1", "S1", "PASS", "", 6, 12, athletes::ListMode::NewTraining};
    // The slots start out empty. The body must still carry their keys, since empty cells are sent
    // as empty values; with no identity number, birth and gender belong to it as well.
    RowValues values(athletes::Slots);
    const QStringList registration12{
        "orgid",         "userid",        "mstaffid",       "functionpass", "functype",
        "sourcemode",    "type",          "unit",           "sport",        "unit2",
        "name",          "idcard",        "birth",          "gender",       "adress",
        "school",        "schoolreg",     "schoolenrollid", "schooltime",   "trainingtime",
        "coach",         "schoolgrade",   "policestation",  "native",       "householdno",
        "familyaddress", "parentname",    "parentunit",     "parenttele",   "fromcounty",
        "quality",       "trainingstart", "trainingend",    "remark",       "nation",
        "doubleunit",    "agreementunit", "agreementratio", "enrollid",     "nonlocalflag",
        "result",        "rankno",        "partner",        "athleteflag",  "functitle"};
    using arena::test::keysOf;
    EXPECT_EQ(keysOf(athletes::registrationBody(values, session)), registration12);

    // With an identity number no birth or gender; other types send one school; no flag
    // outside the new-training mode of a type-6 organisation.
    values[athletes::IdCard] = QStringLiteral("110101201203051234");
    // Type 11 drops schoolreg, and function type 1 drops athleteflag even though the mode is still
    // NewTraining.
    session.athleteType = 11;
    session.orgFuncType = 1;
    // Removing keys from the full list keeps the rest in place, so this also checks that the order
    // doesn't shift when keys drop out.
    QStringList registration11 = registration12;
    for (const char *gone : {"birth", "gender", "schoolreg", "athleteflag"})
        registration11.removeOne(QString::fromLatin1(gone));
    const JsonValue body = athletes::registrationBody(values, session);
    EXPECT_EQ(keysOf(body), registration11);
    // The key rankno is in the list above, so this shows that it is sent with an empty value.
    EXPECT_EQ(arena::test::valueOf(body, "rankno"), QString());
    EXPECT_EQ(arena::test::valueOf(body, "type"), QStringLiteral("11"));

    // A school id alone isn't enough for a leaving body: the function type is still 1, so the
    // exact key list below has no schoolid. It appears once the type is 6.
    session.schoolId = QStringLiteral("SC1");
    EXPECT_EQ(keysOf(athletes::leavingBody(values, session)),
              (QStringList{"orgid", "userid", "mstaffid", "functionpass", "functype", "name",
                           "idcard", "sport", "unit", "remark", "athleteflag"}));
    session.orgFuncType = 6;
    EXPECT_TRUE(athletes::leavingBody(values, session).contains("schoolid"));
}

TEST(AthleteList, ModesGenderAndUnitRules) {
    using athletes::ListMode;
    // The words are looked for in the whole path: 新 in a folder name together with 集训 in the file
    // name gives NewTraining. 集训 also outweighs 退训, so a list naming both is Plain, and 新 without
    // 集训 is Plain too.
    const struct {
        const char *path;
        ListMode mode;
    } modes[] = {
        {"/home/u/新队员/集训名单.xlsx", ListMode::NewTraining},
        {"/home/u/集训退训名单.xlsx", ListMode::Plain},
        {"/home/u/退役名单.xlsx", ListMode::Leaving},
        {"/home/u/退训.xls", ListMode::Leaving},
        {"/home/u/新名单.xlsx", ListMode::Plain},
    };
    for (const auto &c : modes)
        EXPECT_EQ(athletes::listMode(QString::fromUtf8(c.path)), c.mode) << c.path;

    // An empty cell must stay empty and not fall through to one of the two genders.
    const struct {
        const char *text, *gender;
    } genders[] = {{"男", "男"}, {"男性", "男"}, {"女", "女"}, {"F", "女"}, {"", ""}};
    for (const auto &c : genders)
        EXPECT_EQ(athletes::genderText(QString::fromUtf8(c.text)).toStdString(), c.gender)
            << c.text;

    // 体育局 is cut out wherever it follows other text, so 某市体育局某区体育局 becomes 某市某区. At the start of
    // the name it stays, because it is then part of what identifies the unit.
    const struct {
        const char *unit, *sent;
    } units[] = {{"某市体育局", "某市"},
                 {"体育局训练中心", "体育局训练中心"},
                 {"某市体育局某区体育局", "某市某区"},
                 {"第一中学", "第一中学"}};
    for (const auto &c : units)
        EXPECT_EQ(withoutSportsBureau(QString::fromUtf8(c.unit)).toStdString(), c.sent) << c.unit;
}

TEST(AthleteFlags, BoneAgeModesAndResults) {
    // Mode 1 needs the words for changing or setting by identity number; 按身份证 alone gives 0. 变更
    // gives 2, and names without such words give 0.
    const struct {
        const char *path;
        int mode;
    } modes[] = {
        {"/d/按身份证修改骨龄名单.xlsx", 1}, {"/d/根据身份证设置参赛年龄.xls", 1},
        {"/d/按身份证骨龄名单.xlsx", 0},     {"/d/骨龄变更名单.xlsx", 2},
        {"/d/骨龄检测结果表.xlsx", 0},
    };
    for (const auto &c : modes)
        EXPECT_EQ(flags::boneAgeMode(QString::fromUtf8(c.path)), c.mode) << c.path;
    // 组 and 年 are dropped anywhere in the text, so 甲组2010年 becomes 甲2010. Texts beginning with 原
    // or 升 stay as they are, including their 组.
    const struct {
        const char *text, *sent;
    } results[] = {{"U12组", "U12"},
                   {"原U12组", "原U12组"},
                   {"升U14组", "升U14组"},
                   {"2010年", "2010"},
                   {"甲组2010年", "甲2010"}};
    for (const auto &c : results)
        EXPECT_EQ(flags::cleanBoneAge(QString::fromUtf8(c.text)).toStdString(), c.sent) << c.text;
}

TEST(AthleteFlags, VerdictWords) {
    // The longer words contain the shorter ones: 抽查不合格 holds 不合格, which holds 合格. They must be
    // tested from the most specific down, or a failed check would come out as passed. Empty and
    // unknown texts give -1, which is distinct from 0 for 未测.
    const struct {
        const char *text;
        int code;
    } words[] = {{"未测", 0}, {"抽查不合格", 3}, {"不及格", 1}, {"不合格", 1},
                 {"合格", 2}, {"及格", 2},       {"", -1},      {"优秀", -1}};
    for (const auto &c : words)
        EXPECT_EQ(flags::verdictCode(QString::fromUtf8(c.text)), c.code) << c.text;
    // Here 0 means that the path names no verdict, unlike the 0 for 未测 above. The same precedence
    // applies: 抽查不合格 gives 3, not 1 or 2.
    const struct {
        const char *path;
        int code;
    } paths[] = {{"/d/文化考试抽查不合格名单.xls", 3},
                 {"/d/文化考试不合格名单.xls", 1},
                 {"/d/体能测试合格名单.xls", 2},
                 {"/d/文化考试成绩.xls", 0}};
    for (const auto &c : paths)
        EXPECT_EQ(flags::defaultVerdict(QString::fromUtf8(c.path)), c.code) << c.path;
}

TEST(RecordList, GenderDateTimeAndNames) {
    // 男女 holds both gender words and must give X, so the mixed case has to be decided before the
    // single ones. Text without a gender word, such as 甲, gives M, while an empty cell stays
    // empty.
    const struct {
        const char *text, *code;
    } genders[] = {{"男子", "M"}, {"女子", "F"}, {"混合", "X"}, {"男女", "X"}, {"W", "F"},
                   {"f", "F"},    {"m", "M"},    {"甲", "M"},   {"", ""}};
    for (const auto &c : genders)
        EXPECT_EQ(records::genderCode(QString::fromUtf8(c.text)).toStdString(), c.code) << c.text;
    // Three outcomes have to stay apart. Slashed or dashed dates become padded ones, with doubled
    // separators tolerated: 2022//5/3 gives 2022-05-03. Text in another form and empty text pass
    // unchanged. A date with a time attached yields no value at all, which is not the same as an
    // empty string.
    const struct {
        const char *text;
        std::optional<QString> date;
    } dates[] = {{"2022/5/3", "2022-05-03"},           {"2022-5-3", "2022-05-03"},
                 {"2022-05-03", "2022-05-03"},         {"2022//5/3", "2022-05-03"},
                 {"2022年5月3日", "2022年5月3日"},     {"", ""},
                 {"2022-05-03 10:30:00", std::nullopt}};
    for (const auto &c : dates)
        EXPECT_EQ(records::gameDate(QString::fromUtf8(c.text)), c.date) << c.text;
    // Both line endings become a single bar. If \r and \n were replaced separately, the first pair
    // would leave an empty name between two bars.
    EXPECT_EQ(records::athleteNames(QStringLiteral("张三\r\n李四\n王五")),
              QStringLiteral("张三|李四|王五"));
}

TEST(EligibilityList, FileNameWordsByListType) {
    // Kind 0 asks for 黑名单 in the name and kind 1 for 白名单; the code may ask for a further word. An
    // empty message means the name is accepted. The same path can pass for one code and fail for
    // another: 田径抽查黑名单 is fine for code 1, but code 2 wants 体能.
    const struct {
        const char *path;
        int kind, code;
        const char *message;
    } cases[] = {
        {"/d/田径不占名额白名单.xlsx", 1, 3, ""},
        {"/d/田径不占白名单.xlsx", 1, 3, "文件名中必须包含不占名额字样!"},
        {"/d/田径省内参赛次数白名单.xls", 1, 2, ""},
        {"/d/内部/参赛次数白名单.xls", 1, 2, ""},
        {"/d/田径抽查黑名单.xls", 0, 1, ""},
        {"/d/田径抽查黑名单.xls", 0, 2, "文件名中必须包体能字样!"},
        {"/d/田径白名单.xls", 0, 9, "文件名中必须包含黑名单字样!"},
        {"/d/田径黑名单.xls", 1, 5, "文件名中必须包含白名单字样!"},
        {"/d/公开组白名单.xls", 1, 4, ""},
        {"/d/田径白名单.xls", 1, 4, "文件名中必须包含公开组字样!"},
        {"/d/参赛单位黑名单.xls", 0, 10, ""},
        {"/d/单位黑名单.xls", 0, 10, "文件名中必须包参赛单位字样!"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(
            eligibility::fileNameMessage(QString::fromUtf8(c.path), c.kind, c.code).toStdString(),
            c.message)
            << c.path << " " << c.kind << "/" << c.code;
}

TEST(EligibilityList, GroupCountsPassValuesAsValues) {
    // Text values are quoted with inner quotes doubled, so O'1 becomes 'O''1'. The game id is a
    // number and stays unquoted.
    EXPECT_EQ(eligibility::groupCountSql(QStringLiteral("O'1"), 7, QStringLiteral("12"), true),
              QStringLiteral("select count(*) as Counts from Info_Game_Sport_Groups where "
                             "OrgID='O''1' and GameID=7 and SportID='12' and EntrySourceType>=1"));
    // The flag picks the side that is counted. Both ranges include 1, so a group with
    // EntrySourceType 1 is counted by either query, and a count of zero on one side says that the
    // groups lie entirely beyond 1 on the other.
    EXPECT_TRUE(eligibility::groupCountSql("O", 7, "12", false).endsWith("EntrySourceType<=1"));
}
