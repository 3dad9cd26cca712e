// The classified-list items: checks, conditions and titles.

#include "ClassifiedLists.h"
#include "shared/AthleteRegisterList.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// Runs menu item names through FindClassifiedItem and ClassifiedRequest and compares the message,
// kind, title and SQL condition that come back. One helper supplies a fixed user, enrol year and
// day, the other does the lookup, and the tests change only the inputs they examine. A non-empty
// message means the list is refused, an empty one that it can be shown. The fixed year and day
// must stay as they are, because expected titles and conditions contain values such as 2026, 2027
// and 2026-03-05.
total::ListInputs inputs(const char *unit, const char *sport, bool yearSelected = false) {
    total::ListInputs in;
    in.unitText = QString::fromUtf8(unit);
    in.sportText = QString::fromUtf8(sport);
    in.yearSelected = yearSelected;
    in.enrollYear = "2026";
    in.userFlag = 22;
    in.userPower = 9;
    in.userId = "U7";
    in.today = QDate(2026, 3, 5);
    return in;
}

// An unknown name is recorded as a failure and yields an empty request, so the null pointer is
// never dereferenced and the calling test goes on. ASSERT_NE would not compile here, since it
// needs a function that returns void.
total::ListRequest request(const char *item, const total::ListInputs &in) {
    const total::ClassifiedItem *found = total::FindClassifiedItem(QString::fromLatin1(item));
    EXPECT_NE(found, nullptr) << item;
    return found ? total::ClassifiedRequest(*found, in) : total::ListRequest{};
}

const char AnyUnitOrSport[] = "请至少选择一个查询条件，注册单位或注册项目！";
const char NoPastYears[] = "该功能不支持往年数据查询！";

// The set drops duplicates, so 33 in both counts proves that the names are unique. Items are
// looked up by name, and a repeated name would make that lookup ambiguous.
TEST(ClassifiedLists, TheTableHoldsThirtyThreeNamedItems) {
    QSet<QString> names;
    for (const total::ClassifiedItem &i : total::ClassifiedItems())
        names << QString::fromLatin1(i.name);
    EXPECT_EQ(total::ClassifiedItems().size(), 33u);
    EXPECT_EQ(names.size(), 33);
}

// When both checks fail, the missing unit or sport is reported and the year is not mentioned. An
// item may have both checks, one of them or neither, so each row states the inputs and the single
// message expected from them.
TEST(ClassifiedLists, ChecksComeBeforeTheList) {
    struct Case {
        const char *item, *unit, *sport;
        bool yearSelected;
        const char *message; // "" for a list
    };
    const Case cases[] = {
        {"mEnroll_List_New", "", "", false, ""},
        {"mEnroll_List_New", "", "", true, ""},
        {"mEnroll_List_New_1", "", "", false, AnyUnitOrSport},
        {"mEnroll_List_New_1", "", "田径", true, NoPastYears},
        {"mEnroll_List_New_1", "", "", true, AnyUnitOrSport}, // only the first message
        {"mEnroll_List_New_3", "一区", "", true, ""},
        // Group index 1: the group-0 check does not apply.
        {"MenuItem9", "", "", false, ""},
        {"mAthleteList_Game", "", "", false, AnyUnitOrSport},
        {"mListNationValid2", "", "", false, AnyUnitOrSport},
        {"mAthelteList_NoGame", " ", "", false, ""}, // blanks count as filled
        {"MenuItem176", "", "", true, NoPastYears},
        {"mBonageList", "", "", true, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item);
        const total::ListRequest r = request(c.item, inputs(c.unit, c.sport, c.yearSelected));
        EXPECT_EQ(r.message, QString::fromUtf8(c.message));
    }
}

TEST(ClassifiedLists, ConditionsTitlesAndKinds) {
    struct Case {
        const char *item, *unit, *sport;
        int kind;
        const char *title;
        // The condition starts with " and " because it continues an existing where clause. The
        // identity-card item compares an end year with 2027, the year after 2026: a value like
        // 2017-2027 yields the four characters after the dash, one without a dash its first four,
        // and a null yields '0000', which also passes the comparison.
        const char *condition;
    };
    // In the first row " 一区 " is trimmed in both title and condition, while the quote in 田'径 is
    // doubled only in the condition. The second row shows that a blank unit adds no suffix and no
    // filter, although the check for a filled box accepts it. Not every item adds the suffix:
    // MenuItem58 filters by 一区 but keeps its plain title.
    const Case cases[] = {
        {"mEnroll_List_New", " 一区 ", "田'径", 0, "首次注册申报名单_一区_田'径",
         " and a.AthleteType in (11,12,13) and b.OP_Flag>=1 and b.fDeclared=1 and b.ftype=0 and "
         "a.fDBDW='一区' and a.fCSXM='田''径'"},
        {"mEnroll_List_New", " ", "", 0, "首次注册申报名单",
         " and a.AthleteType in (11,12,13) and b.OP_Flag>=1 and b.fDeclared=1 and b.ftype=0"},
        {"MenuItem58", "一区", "", 1, "年度确认审核通过清单",
         " and a.AthleteType in (11,12,13) and b.OP_Flag=11 and b.fDeclared=1 and b.ftype=1 and "
         "b.fOK<>0 and a.fDBDW='一区'"},
        {"mEnroll_List_Confirm_1", "", "", 0, "年度确认身份证即将到期名单",
         " and a.Status>=2 and b.ftype=1 and (case when fyxqx is null then '0000' when "
         "charindex('-',fyxqx)=0 then left(fyxqx,4) else substring(fyxqx,charindex('-',fyxqx)+1,4) "
         "end)<='2027'"},
        {"mListNationValid", "", "", 11, "全国注册（有效期内）运动员汇总名单",
         " and a.AthleteType in (11,12,13) and a.Status>=2 and a.ftype in (0,1) and "
         "rtrim(isnull(a.fzjzch,'')) not in ('','无') and "
         "rtrim(left(isnull(a.fdwfz,''),4))>='2026'"},
        {"MenuItem179", "", "", 7, "年度项目示范基地申请名单",
         " and a.AthleteType in (11,12,13) and b.OP_Flag>=1 and b.fDeclared=1 and b.ftype in (0,1) "
         "and b.fChangeDeclared>=2 and b.fChangeType=7 and b.fCSXMNew like '%项目示范%'"},
        {"mAthleteList_Game", "", "田径", 16, "当年可参赛运动员汇总名单_田径",
         " and a.AthleteType in (11,12,13) and a.ftype in (0,1) and a.status=4 and "
         "a.Have_BoneAge>0 and (a.Have_IDCard>0 or a.female>0) and a.fCSXM='田径'"},
        {"mBoneageList_Today", "", "", 9, "骨龄采集序号对照表【2026-03-05】",
         " and a.AthleteType in (11,12,13) and b.OP_Flag>=1 and b.fDeclared=1 and b.BoneAgeNo>0 "
         "and left(b.BoneAgeTime,10)='2026-03-05'"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item);
        const total::ListRequest r = request(c.item, inputs(c.unit, c.sport));
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.title, QString::fromUtf8(c.title));
        // The text is compared whole, so the order of the parts counts: the item's own conditions
        // first, then the unit, then the sport.
        EXPECT_EQ(r.condition, QString::fromUtf8(c.condition));
    }
}

TEST(ClassifiedLists, EveryItemsKindTitleAndChecks) {
    // With both boxes empty: the unit-or-sport message or a list; with a sport and a selected
    // year: the year message or a list.
    struct Case {
        const char *item;
        int kind;
        const char *title;
        // The first flag expects a refusal when unit and sport are both empty, the second a
        // refusal when a past year is selected.
        bool needsUnitOrSport, refusesPastYears;
    };
    const Case cases[] = {
        {"mEnroll_List_New", 0, "首次注册申报名单", false, false},
        {"mEnroll_List_New_1", 3, "首次注册资料不全名单", true, true},
        {"mEnroll_List_New_2", 3, "首次注册审核退回名单", true, true},
        {"mEnroll_List_New_3", 1, "首次注册审核结果清单", true, false},
        {"MenuItem37", 1, "首次注册审核通过清单", true, false},
        {"MenuItem128", 1, "首次注册省外户籍名单", false, false},
        {"mEnroll_List_Confirm", 0, "年度确认申报名单", true, false},
        {"mEnroll_List_Confirm_1", 0, "年度确认身份证即将到期名单", false, true},
        {"mEnroll_List_Confirm_2", 1, "年度确认审核结果清单", true, false},
        {"MenuItem58", 1, "年度确认审核通过清单", true, false},
        {"MenuItem9", 2, "无参赛年龄运动员汇总名单", false, true},
        {"MenuItem10", 2, "外地户籍运动员汇总名单", false, true},
        {"MenuItem12", 2, "优秀队运动员汇总名单", false, true},
        {"MenuItem13", 5, "已交流运动员汇总名单", false, true},
        {"MenuItem14", 6, "双计分运动员汇总名单", false, true},
        {"MenuItem1", 2, "身份证即将到期运动员汇总名单", false, true},
        {"mListNationEnroll", 11, "全国注册运动员汇总名单", false, true},
        {"mListNationAll", 11, "全国注册（历年注册）运动员汇总名单", false, true},
        {"mListNationValid", 11, "全国注册（有效期内）运动员汇总名单", false, true},
        {"mListNationValid2", 11, "全国注册（有效期内）运动员汇总名单", true, true},
        {"mListNationRecord", 11, "全国注册备案运动员汇总名单", false, true},
        {"mListFitnessOK", 12, "年度体能测试成绩汇总名单", false, false},
        {"mListCultureOK", 13, "年度文化测试成绩汇总名单", false, false},
        {"mListFitnessCulture1", 14, "年度体能测试及文化考试汇总名单", false, false},
        {"mAthleteList_Game", 16, "当年可参赛运动员汇总名单", true, true},
        {"mAthelteList_NoGame", 1, "当年不可参赛运动员汇总名单", true, true},
        {"MenuItem176", 4, "年度转项申请名单", false, true},
        {"MenuItem177", 5, "年度交流申请名单", false, true},
        {"MenuItem178", 6, "年度协议计分申请名单", false, true},
        {"MenuItem179", 7, "年度项目示范基地申请名单", false, true},
        {"mListBoneageToTake", 1, "待采集骨龄运动员名单", false, false},
        {"mBonageList", 9, "骨龄采集序号对照表", false, false},
        {"mBoneageList_Today", 9, "骨龄采集序号对照表【2026-03-05】", false, false},
    };
    // An item added to the table fails here until it gets a row above.
    ASSERT_EQ(std::size(cases), total::ClassifiedItems().size());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item);
        const total::ListRequest empty = request(c.item, inputs("", ""));
        EXPECT_EQ(empty.message, c.needsUnitOrSport ? QString::fromUtf8(AnyUnitOrSport) : "");
        // The sport is filled in so that the unit-or-sport check passes and only the year check
        // can answer.
        const total::ListRequest past = request(c.item, inputs("", "田径", true));
        EXPECT_EQ(past.message, c.refusesPastYears ? QString::fromUtf8(NoPastYears) : "");
        // Kind and title are read from a request that was not refused: items that need a unit or
        // sport get 一区, the others reuse the empty request.
        const total::ListRequest listed =
            c.needsUnitOrSport ? request(c.item, inputs("一区", "")) : empty;
        EXPECT_EQ(listed.kind, c.kind);
        // Only the start is compared, because a filled unit can add a suffix such as _一区.
        EXPECT_TRUE(listed.title.startsWith(QString::fromUtf8(c.title)));
    }
}

// Powers 6, 4 and 3 are limited to the numbers collected under their own user id, while 9 and 5
// see the full list. With both boxes empty the user filter is the last condition, which is why
// endsWith is enough.
TEST(ClassifiedLists, BoneAgeCollectorsSeeTheirOwnNumbers) {
    for (const int power : {9, 6, 4, 3, 5}) {
        total::ListInputs in = inputs("", "");
        in.userPower = power;
        const bool own = power == 6 || power == 4 || power == 3;
        EXPECT_EQ(request("mBonageList", in).condition.endsWith(" and b.BoneAgeUser='U7'"), own)
            << power;
    }
    // The limit depends on the user flag as well: power 6 sets it under flag 22, the default of
    // the inputs, but not under flag 20.
    total::ListInputs unitUser = inputs("", "");
    unitUser.userFlag = 20;
    unitUser.userPower = 6;
    EXPECT_FALSE(request("mBonageList", unitUser).condition.contains("BoneAgeUser"));
}

// Field names go into the SQL as identifiers, where doubling quotes gives no protection, so a name
// with blanks, quotes or punctuation is dropped whole. Of the four names given, the two made of
// letters, digits and underscores remain, in their given order, after the two fixed columns.
TEST(ClassifiedLists, MissingDataTakesOnlyPlainFlagFieldNames) {
    total::ListInputs in = inputs("一区", "");
    in.photoFlagFields = {"Have_Residence_1", "Have Photo;--", "x'or'1", "Have_SchollCard"};
    EXPECT_TRUE(request("mEnroll_List_New_1", in)
                    .condition.contains(" and (a.Have_IDCARD=0 or a.Have_FingerPrint=0 or "
                                        "a.Have_Residence_1=0 or a.Have_SchollCard=0) and "));
    // Without extra fields the two fixed columns still form a complete bracket, with no dangling
    // "or".
    in.photoFlagFields.clear();
    EXPECT_TRUE(request("mEnroll_List_New_1", in)
                    .condition.contains(" and (a.Have_IDCARD=0 or a.Have_FingerPrint=0) and "));
    EXPECT_TRUE(total::PhotoTitlesSql("O'1").contains("OrgID='O''1' and athletetype=11"));
}

// The layout's own kind is compared with the one asked for, so an item whose kind gets some other
// kind's layout fails under its name.
TEST(ClassifiedLists, EveryKindHasItsLayout) {
    for (const total::ClassifiedItem &i : total::ClassifiedItems())
        EXPECT_EQ(registerlist::LayoutFor(i.kind).kind, i.kind) << i.name;
}

} // namespace
