// The cells of the entry lists and head counts: marks, event cells, team labels, headings, staff
// lines and the pieces of the server's counts.
#include "EntryCells.h"

#include "../ReportTestSupport.h"

using namespace EntryCells;
using GameReport::Flavour;

namespace {

// Fixes the exact text of single cells and lines in entry lists and head counts. Each test passes
// plain values or a small input struct to one function of EntryCells and compares the returned
// string, blanks and line breaks included, so no server or window is involved. The mark tests come
// first because the event cells carry marks too; labels, headings, staff lines and the splitting
// of "a|b|c" counts follow. Many inputs are texts that may be empty, padded or "0", and the cases
// show how each of these reads.
TEST(DelegationMarks, OneMarkOfEachKindInOrder) {
    struct Case {
        int scoreType;
        const char *agreement;
        const char *nonLocal;
        int firstClass;
        const char *nonQuotab;
        int nonQuota;
        bool fetchin, negative;
        const char *marks;
    };
    // At most one mark comes from each kind. Score type 6 with agreement D1 gives only #, so the
    // score type wins over the agreement. First class 3 gives ◎ even with quota 2, but a non-quota
    // text of "1" turns it into ★. Quota 7 shows □ only once a negative limit was seen. The blank
    // after #, & and * belongs to the result.
    const Case cases[] = {
        {2, "", "", 0, "0", 0, false, false, "# "}, {6, "D1", "", 0, "0", 0, false, false, "# "},
        {7, "", "", 0, "0", 0, false, false, "& "}, {0, "D1", "1", 0, "0", 0, false, false, "⊙* "},
        {0, "", "", 3, "1", 0, false, false, "★"},  {0, "", "", 3, "0", 2, false, false, "◎"},
        {0, "", "", 2, "1", 0, false, false, "★"},  {0, "", "", 2, "0", 0, false, false, "☆"},
        {0, "", "", 0, "0", 2, false, false, "※"},  {0, "", "", 0, "0", 7, false, false, " "},
        {0, "", "", 0, "0", 7, false, true, "□"},   {0, "", "", 0, "0", 4, false, false, "△"},
        {0, "", "", 0, "0", 5, false, false, "◇"},  {0, "", "", 0, "0", 19, true, false, "(测)Θ"},
    };
    for (const Case &c : cases) {
        MarkInput in;
        in.scoreType = c.scoreType;
        in.agreementDelegationId = QString::fromUtf8(c.agreement);
        in.isNonLocal = QString::fromUtf8(c.nonLocal);
        in.isFirstClass = c.firstClass;
        in.isNonQuotab = QString::fromUtf8(c.nonQuotab);
        in.isNonQuota = c.nonQuota;
        in.isFetchin = c.fetchin;
        in.negativeLimitSeen = c.negative;
        EXPECT_EQ(delegationListMarks(in, Flavour::Docsmith), QString::fromUtf8(c.marks))
            << c.marks;
    }
}

// The text is trimmed before it is judged: " 0 " is as unset as an empty text, while any other
// content, such as "Y", counts as set.
TEST(EntryFlags, ZeroIsUnset) {
    for (const char *unset : {"", " ", "0", " 0 "})
        EXPECT_FALSE(flagSet(QString::fromUtf8(unset))) << unset;
    for (const char *set : {"1", "2", "Y"})
        EXPECT_TRUE(flagSet(QString::fromUtf8(set))) << set;
    // Every other field keeps its default, so the single blank is what an athlete without marks
    // gets.
    MarkInput zero;
    zero.isNonLocal = QStringLiteral("0");
    EXPECT_EQ(delegationListMarks(zero, Flavour::Docsmith), QStringLiteral(" "))
        << "a non-local flag of 0 adds no mark";
}

TEST(EventCells, TheExamplesOfAPairsEvent) {
    // The same input is altered step by step, so each later expectation also rests on the fields
    // set before it.
    EventCellInput in;
    in.name = QStringLiteral("李明");
    in.marks.isNonLocal = QStringLiteral("1");
    in.marks.isNonQuota = 2;
    in.shortName = QStringLiteral("京");
    in.entryName = QStringLiteral("一对");
    in.result = QStringLiteral("8.52");
    in.eventTypeNo = 2;
    in.entriesLimited = 2;
    in.resultsShown = true;
    in.reserve = true;
    // 京 and 一对 join to 京一, dropping the last character of the entry name. The blank before the
    // bracket follows a name of two characters.
    EXPECT_EQ(eventListCell(in, Flavour::Docsmith), QStringLiteral("李明*※ [京一 8.52](R)"));
    in.name = QStringLiteral("欧阳明");
    in.entriesLimited = 1;
    in.reserve = false;
    in.teamMember = true;
    EXPECT_EQ(eventListCell(in, Flavour::Docsmith), QStringLiteral("欧阳明*※[京 8.52](T)"))
        << "no blank after three characters; one entry per delegation shows no entry name";
    // A cross-delegation entry shows its full entry name instead of the short name, even though
    // entriesLimited is still 1.
    in.crossDelegation = true;
    in.entryName = QStringLiteral("联队A");
    EXPECT_EQ(eventListCell(in, Flavour::Docsmith), QStringLiteral("欧阳明*※[联队A 8.52](T)"));
}

TEST(EventCells, QuotaMarksAndTheFetchinMark) {
    struct Case {
        int quota;
        const char *quotaText;
        bool fetchin, noLimit;
        const char *cell;
    };
    // The quota number and its text are read separately: number 10 with the text "10" gives one Θ
    // for a fetchin athlete, but " 10" gives two, so the leading blank matters. Quota 7 shows □
    // until negativeLimitSeen is set, the reverse of the delegation list above.
    const Case cases[] = {
        {10, "10", true, false, "王五Θ [A]"}, {10, " 10", true, false, "王五ΘΘ [A]"},
        {7, "7", false, false, "王五□ [A]"},  {7, "7", false, true, "王五 [A]"},
        {6, "6", false, false, "王五▽ [A]"},  {1, "1", false, false, "王五★ [A]"},
        {3, "3", false, false, "王五★ [A]"},  {19, "19", false, false, "王五(测) [A]"},
    };
    for (const Case &c : cases) {
        EventCellInput in;
        in.name = QStringLiteral("王五");
        in.shortName = QStringLiteral("A");
        in.marks.isNonQuota = c.quota;
        in.marks.isNonQuotaText = QString::fromUtf8(c.quotaText);
        in.marks.isFetchin = c.fetchin;
        in.marks.negativeLimitSeen = c.noLimit;
        EXPECT_EQ(eventListCell(in, Flavour::Docsmith), QString::fromUtf8(c.cell)) << c.cell;
    }
}

// A limit of one entry makes the plain 北京队, a limit of two adds the entry's own name, and a joint
// entry shows its name without the delegation. The number in brackets depends on the last
// argument.
TEST(TeamLabels, OneEntryPerDelegationOrSeveral) {
    EXPECT_EQ(teamEntryLabel("北京", "二队", false, 1, "12", true), QStringLiteral("北京队[12]"));
    EXPECT_EQ(teamEntryLabel("北京", "二队", false, 2, "12", true), QStringLiteral("北京二队[12]"));
    EXPECT_EQ(teamEntryLabel("北京", "京津联队", true, 2, "12", false), QStringLiteral("京津联队"));
}

TEST(Headings, EventUnitsAndGroupGenders) {
    // The event type picks the counting word: 人 for 0, 对 for 2 and 队 for 3. In boat sports, marked
    // by the last argument, type 1 counts 艇 instead.
    EXPECT_EQ(eventHeading("100米", "12", 0, false), QStringLiteral("100米(12人)"));
    EXPECT_EQ(eventHeading("双打", "4", 2, false), QStringLiteral("双打(4对)"));
    EXPECT_EQ(eventHeading("4x100米", "6", 3, false), QStringLiteral("4x100米(6队)"));
    EXPECT_EQ(eventHeading("单人艇", "5", 1, true), QStringLiteral("单人艇(5艇)"));
    EXPECT_EQ(eventHeading("八人艇", "3", 4, true), QStringLiteral("八人艇(3队)"));
    // Gender may come as a Chinese word or a letter. An X adds nothing here, while 混 with the last
    // argument true adds 混合.
    EXPECT_EQ(groupHeading("甲组", "女", false), QStringLiteral("甲组女子"));
    EXPECT_EQ(groupHeading("甲组", "M", false), QStringLiteral("甲组男子"));
    EXPECT_EQ(groupHeading("甲组", "X", false), QStringLiteral("甲组"));
    EXPECT_EQ(groupHeading("甲组", "混", true), QStringLiteral("甲组混合"));
    EXPECT_EQ(sportClass("沙滩排球"), 0);
    EXPECT_EQ(sportClass("排球"), 0);
    EXPECT_EQ(sportClass("游泳"), 1);
    // An empty sport falls into class 2, the same as a sport like 举重 that has no class of its own.
    EXPECT_EQ(sportClass(""), 2);
    EXPECT_EQ(sportClass("举重"), 2);
    EXPECT_TRUE(boatSport("皮划艇静水"));
}

TEST(StaffLines, LabelsTagsAndTheTelephoneOfOrganisation570) {
    // The staff type decides both the line and the tag: 11 is listed with the leaders but tagged
    // 兼教练, and 14 and 0 both end up under 工作人员. The (女) mark comes from the gender field alone,
    // written either 女 or F.
    const QJsonArray staff =
        makeRows({"Name", "StaffType", "Gender", "Telephone"}, {{"张领队", "1", "M", "13900000001"},
                                                                {"李兼教", "11", "女", ""},
                                                                {"王教练", "7", "M", ""},
                                                                {"刘工作", "14", "F", ""},
                                                                {"孙男领", "5", "M", "13900000002"},
                                                                {"周女领", "6", "女", ""},
                                                                {"吴女教", "8", "F", ""},
                                                                {"郑双教", "10", "M", ""},
                                                                {"冯队医", "3", "M", ""},
                                                                {"陈司机", "0", "M", ""}});
    EXPECT_EQ(
        staffLines(&staff, "1001"),
        (QStringList{"领    队：张领队 李兼教【兼教练】(女) 孙男领【男队】 周女领【女队】(女)",
                     "教    练：王教练【男队】 吴女教【女队】(女) 郑双教【男女队】",
                     "队    医：冯队医", "工作人员：刘工作(女) 陈司机"}));
    // first() needs a non-empty list, so the test stops here if no line came back.
    ASSERT_FALSE(staffLines(&staff, "570").isEmpty());
    // Organisation 570 gets telephone numbers behind the leaders; those without a number get no
    // empty brackets.
    EXPECT_EQ(staffLines(&staff, "570").first(),
              QStringLiteral("领    队：张领队[13900000001] 李兼教【兼教练】(女) "
                             "孙男领【男队】[13900000002] 周女领【女队】(女)"));
    // Without staff the first three labels still appear, but the line for other staff is left out.
    EXPECT_EQ(staffLines(nullptr, "1001"), (QStringList{"领    队：", "教    练：", "队    医："}));
}

TEST(HeadcountPieces, StaffAthleteAndAgeGroupCells) {
    // The first part is the count and the third goes in brackets when it is not zero; the middle
    // part is not shown. With both flags set the brackets appear even for a missing third part, as
    // in 5(0).
    EXPECT_EQ(staffCountCell("0|0|0", false, false), QStringLiteral(" "));
    EXPECT_EQ(staffCountCell("5||2", false, false), QStringLiteral("5(2)"));
    EXPECT_EQ(staffCountCell("5|1|0", false, false), QStringLiteral("5"));
    EXPECT_EQ(staffCountCell("5|1", false, false), QStringLiteral("5"));
    EXPECT_EQ(staffCountCell("5|1", true, true), QStringLiteral("5(0)"));
    EXPECT_EQ(staffCountCell("5|1", true, false), QStringLiteral("5")) << "leaders in the totals";
    EXPECT_EQ(staffCountCell(" ", false, false), QStringLiteral(" "));
    EXPECT_EQ(staffCountCell("", false, false), QStringLiteral(" "));
    // Always three cells: a part that is zero or missing becomes a blank, so the columns stay
    // aligned.
    EXPECT_EQ(athleteCountCells("0|0|0"), (QStringList{" ", " ", " "}));
    EXPECT_EQ(athleteCountCells("12|7|5"), (QStringList{"12", "7", "5"}));
    EXPECT_EQ(athleteCountCells("12|7"), (QStringList{"12", "7", " "}));
    EXPECT_EQ(athleteCountCells("12|0|5"), (QStringList{"12", " ", "5"}));
    EXPECT_EQ(athleteCountCells("12"), (QStringList{"12", " ", " "}));
    // The second part goes in square and the third in round brackets, with a line break between
    // them for three age groups but not for two.
    EXPECT_EQ(ageGroupCell("4|3|1", 3), QStringLiteral("[3]\r(1)"));
    EXPECT_EQ(ageGroupCell("4|3|1", 2), QStringLiteral("[3](1)"));
    EXPECT_EQ(ageGroupCell("4|0|4", 2), QStringLiteral("(4)"));
    // Without a third part only the total is shown. "4|0|0" gives an empty text, whereas a plain
    // "0" gives one blank.
    EXPECT_EQ(ageGroupCell("4|3", 2), QStringLiteral("4"));
    EXPECT_EQ(ageGroupCell("4|0|0", 2), QString());
    EXPECT_EQ(ageGroupCell("0", 2), QStringLiteral(" "));
}

TEST(HeadcountStyle, SmallerTextForMoreAgeGroups) {
    // The index is the number of age groups, so the style changes at 4 and again at 6 groups.
    const int styles[] = {12, 12, 12, 12, 13, 13, 18, 18}; // 0 to 7 groups
    for (int groups = 0; groups < 8; ++groups) {
        EXPECT_EQ(headcountTextStyle(groups, true), styles[groups]) << groups;
        // With the flag off the number of groups has no influence.
        EXPECT_EQ(headcountTextStyle(groups, false), 12) << "all sports, " << groups;
    }
}

} // namespace
