// The texts the rules page composes itself: the memo lines that read groups and events back,
// which memo lines the imports send, the delegation list's items and the event panel's look by
// event kind.

#include "EventCodes.h"
#include "RuleItemTexts.h"

#include <gtest/gtest.h>

namespace {

using namespace RuleItemTexts;

// The argument has to be well-formed JSON, because the parse result is dereferenced without a
// check. It may be an array or a single object; the delegation test passes one row that way.
JsonValue rows(const char *json) {
    return *JsonValue::parse(QByteArray(json));
}

// A limit of 0, an empty one, one that is not a number and one that is missing all leave their
// phrase out. So the first group drops AthletesPerEvent 0, and the second keeps just 每项限报1人 from
// its 1.
TEST(ReadBackLines, GroupsReadAsTheImportWritesThem) {
    const JsonValue groups = rows(R"([
      {"Gender":"m","GroupName":"甲组","StartDate":"2001","EndDate":"2003",
       "AthletesLimited":"3","EventsLimited":"2","AthletesPerEvent":"0"},
      {"Gender":"F","GroupName":"乙组","StartDate":"2010-01-01","EndDate":"",
       "AthletesLimited":"","EventsLimited":"x","AthletesPerEvent":"1"},
      {"Gender":"","GroupName":"混合组","StartDate":"2004","EndDate":"2005"}])");
    // The gender letter is read in either case. 至 stays although the end date is empty, and an
    // empty gender reads 混合, which is put before the name whatever the name says, hence 混合混合组.
    EXPECT_EQ(GroupLines(groups),
              (QStringList{"男子甲组，2001至2003，限报3人，每人限报2项",
                           "女子乙组，2010-01-01至，每项限报1人", "混合混合组，2004至2005"}));
}

// The unit follows the event type: 人 for 0 and -1, 对 for 2, 队 for 4 and 5. A boat sport turns type
// 0 into 艇 but leaves type 5 at 队. Types 8 and 9 show no entry limit, and neither does type -1 in
// a boat sport. The member bounds appear for types 5 and 8, while types 0 and 4 drop them although
// the row carries 5 and 1 or 6 and 4.
TEST(ReadBackLines, EventLimitsCountPersonsPairsTeamsOrBoats) {
    const struct {
        const char *enroll, *type, *limit, *most, *fewest, *reserves, *line;
    } cases[] = {
        {"田径", "0", "3", "5", "1", "0", "100米，限报3人"},
        {"田径", "2", "2", "", "", "1", "100米，限报2对，替补1人"},
        {"田径", "4", "2", "6", "4", "2", "100米，限报2队，替补2人"},
        {"田径", "5", "1", "12", "8", "", "100米，限报1队，最多12人，最少8人"},
        {"田径", "8", "1", "5", "3", "", "100米，最多5人，最少3人"},
        {"田径", "9", "1", "", "", "", "100米"},
        {"田径", "-1", "1", "", "", "", "100米，限报1人"},
        {"皮划艇", "0", "2", "", "", "", "100米，限报2艇"},
        {"激流回旋", "5", "2", "", "", "", "100米，限报2队"},
        {"赛艇", "-1", "2", "", "", "", "100米"},
        {"田径", "0", "0", "", "", "0", "100米"},
    };
    for (const auto &c : cases) {
        // Each case gets its own one-row list. The boat unit carries on from row to row within a
        // list, so putting the cases into one list would change the lines after 皮划艇.
        JsonValue row = JsonValue::object();
        row.add("EventName", "100米")
            .add("EntriesLimited", QString::fromUtf8(c.limit))
            .add("EntryReservesLimited", QString::fromUtf8(c.reserves))
            .add("EntryAthletesLimited", QString::fromUtf8(c.most))
            .add("EntryAthletesNoLess", QString::fromUtf8(c.fewest))
            .add("EventTypeNo", QString::fromUtf8(c.type))
            .add("SportEnroll", QString::fromUtf8(c.enroll));
        JsonValue list = JsonValue::array();
        list.append(row);
        EXPECT_EQ(EventLines(list), QStringList{QString::fromUtf8(c.line)}) << c.enroll << c.type;
    }
    // Once a row names a boat sport, the rows after it count boats too.
    EXPECT_EQ(EventLines(rows(R"([
      {"EventName":"单人","EntriesLimited":"1","EventTypeNo":"0","SportEnroll":""},
      {"EventName":"双人","EntriesLimited":"1","EventTypeNo":"2","SportEnroll":"皮划艇"},
      {"EventName":"四人","EntriesLimited":"1","EventTypeNo":"3","SportEnroll":""}])")),
              (QStringList{"单人，限报1人", "双人，限报1艇", "四人，限报1艇"}));
}

// A line is dropped when it is blank, begins with 例如 or holds 【 at any place, so 乙组【新】 goes
// although it looks like a group. The lines that stay are not trimmed: 丙组 keeps its trailing
// blank.
TEST(ImportLines, GroupLinesSkipTheExamplesAndBlanks) {
    const QStringList memo{"【例如：甲组 男子女子2001-2003，限报3人，每人限报2项】",
                           "甲组 男子2010-2011，限报3人",
                           " ",
                           "",
                           "例如 乙组",
                           "  乙组【新】 女子2012",
                           "丙组 混合2013 "};
    EXPECT_EQ(GroupImportLines(memo),
              (QStringList{"甲组 男子2010-2011，限报3人", "丙组 混合2013 "}));
    // An empty memo is no line at all, not one empty line. Splitting keeps the blank in front of
    // b.
    EXPECT_EQ(MemoLines(""), QStringList());
    EXPECT_EQ(MemoLines("a\n b"), (QStringList{"a", " b"}));
}

// Whether to send and what to send are decided apart. A single blank after the two headers is
// enough to send, yet it adds no line, so the result is an empty list. A line with 单项 in it counts
// as a header: 单项 100米 alone sends nothing, and 跳远单项 is left out of the lines that go.
TEST(ImportLines, EventLinesNeedALineAfterTheHeaders) {
    const QString format1 = QStringLiteral("【单项名称 限报人数 替补人数】添加单项格式");
    const QString format2 =
        QStringLiteral("【全能名称 小项1 小项2 小项3 小项4 小项5】全能设置格式");
    const struct {
        QStringList memo;
        // No value means that nothing is sent; an empty list means that a request goes out without
        // lines. The two must stay distinct.
        std::optional<QStringList> sent;
    } cases[] = {
        {{}, std::nullopt},
        {{format1, format2}, std::nullopt},
        {{format1, QStringLiteral("单项 100米")}, std::nullopt},
        {{format1, format2, " "}, QStringList()}, // as choosing a game leaves it
        {{format1, " 100米 3 1 ", "跳远单项", "", "【x】", "跳高，限报2人"},
         QStringList{" 100米 3 1 ", "跳高，限报2人"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(EventImportLines(c.memo), c.sent) << c.memo.join('|').toStdString();
}

// An order of 0 or x gives no number prefix, while 3 gives 3-. The short name stands in brackets
// when there is one, and ※ appears for status 1 but not for 0 or -1. In the detail each set flag
// brings its own leading tab, so a row without DelegationEnroll starts with a tab. A flag of 2
// counts as set, and an empty one does not.
TEST(DelegationItems, TextAndDetailShowWhatIsSet) {
    const struct {
        const char *row, *text, *detail;
    } cases[] = {
        {R"({"ShowOrder":"0","DelegationName":"一中","ShortName":"","Status":"0",
             "DelegationEnroll":"演示市第一中学","NoScorePlace":"0","AutoDoubleScore":"0",
             "AutoDoubleMedal":"0"})",
         "一中", "演示市第一中学"},
        {R"({"ShowOrder":"3","DelegationName":"体校队","ShortName":"体校","Status":"1",
             "DelegationEnroll":"体校","NoScorePlace":"1","AutoDoubleScore":"","AutoDoubleMedal":"1"})",
         "3-体校队【体校】※", "体校\t不参与总分排名\t自动双计牌"},
        {R"({"ShowOrder":"x","DelegationName":"区队","Status":"-1","AutoDoubleScore":"2"})", "区队",
         "\t自动双计分"},
    };
    for (const auto &c : cases) {
        const JsonValue row = rows(c.row);
        EXPECT_EQ(DelegationText(row), QString::fromUtf8(c.text));
        EXPECT_EQ(DelegationDetail(row), QString::fromUtf8(c.detail));
    }
}

// The gender inputs need both a kind with member limits and the gender X: kind 5 with X has them,
// kind 8 with M has not, and kind 2 with x has not because pairs have no member limits. Reserves
// are offered from kind 2 upwards.
TEST(EventKinds, CaptionAndInputsFollowTheKindAndGender) {
    const struct {
        int kind;
        const char *gender, *caption;
        bool members, genders, reserves;
    } cases[] = {
        {0, "M", "每单位限报人数", false, false, false},
        {1, "X", "每单位限报人数", false, false, false},
        {2, "x", "每单位限报对数", false, false, true},
        {3, "F", "每单位限报对数", false, false, true},
        {4, "M", "每单位限报队数", true, false, true}, // relays: as loaded, also after a save
        {5, "X", "每单位限报队数", true, true, true},
        {8, "M", "每单位限报队数", true, false, true},
        {6, "X", "每单位限报数", true, true, true},
        {9, "", "每单位限报数", true, false, true},
        {-1, "X", "每单位限报人数", false, false, false},
    };
    for (const auto &c : cases) {
        const RuleCodes::EventKindLayout look = RuleCodes::EventKindLayoutOf(c.kind, c.gender);
        EXPECT_EQ(look.caption, QString::fromUtf8(c.caption)) << c.kind;
        EXPECT_EQ(look.memberLimits, c.members) << c.kind;
        EXPECT_EQ(look.genderLimits, c.genders) << c.kind << c.gender;
        EXPECT_EQ(look.reserves, c.reserves) << c.kind;
    }
    // Right after a save: the four member limits together, by the kind alone.
    const struct {
        int kind;
        const char *caption;
        bool limits;
    } saved[] = {
        {0, "每单位限报人数", false}, {1, "每单位限报人数", false}, {2, "每单位限报对数", false},
        {3, "每单位限报对数", false}, {4, "每单位限报队数", false}, {5, "每单位限报队数", true},
        {8, "每单位限报队数", true},  {9, "每单位限报数", true},    {10, "每单位限报数", true},
    };
    // The gender passed is M throughout, and still the gender limits come on for 5, 8, 9 and 10.
    // As loaded, kind 8 with M hides them. Kind 4 differs the other way: it has member limits when
    // loaded and none after a save.
    for (const auto &c : saved) {
        const RuleCodes::EventKindLayout look = RuleCodes::EventKindLayoutAfterSave(c.kind, "M");
        EXPECT_EQ(look.caption, QString::fromUtf8(c.caption)) << c.kind;
        EXPECT_EQ(look.memberLimits, c.limits) << c.kind;
        EXPECT_EQ(look.genderLimits, c.limits) << c.kind;
    }
    // A position in these lists is not the code itself. Class code 6 stands at index 2, before
    // code 2 at index 3, and type code 7 has no entry, so it gives -1 while index 6 holds code 8.
    EXPECT_EQ(RuleCodes::EventClassCodes().indexOfCode(6), 2);
    EXPECT_EQ(RuleCodes::EventClassCodes().indexOfCode(2), 3);
    EXPECT_EQ(RuleCodes::EventTypeCodes().indexOfCode(7), -1);
    EXPECT_EQ(RuleCodes::EventTypeCodes().codeAt(6), 8);
}

} // namespace
