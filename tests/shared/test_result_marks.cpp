// What a result cell may hold before it is saved or published, the plain form it is sent in, and
// the message that names the cells refused.

#include "QStringPrinting.h"
#include "shared/ResultMarks.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace resultmarks;

// Each kind of column: what it takes as typed, what it refuses.
TEST(ResultMarks, EachKindTakesItsShapesAndCodesOnly) {
    // The empty text is listed as accepted for every kind but BarHeight, whose row leaves that
    // case out. In a time, a part after a colon needs two digits and stays below 60: "59:59.999"
    // passes, while "1:60.00" and "1:5.3" do not. Arabic-Indic digits are refused, although
    // full-width digits are read as plain ones in the next test.
    const struct {
        MarkKind kind;
        std::vector<const char *> accepted, refused;
    } cases[] = {
        {MarkKind::Time,
         {"", "11.20", "11", "9.5", "10.853", "1:58.34", "59:59.999", "2:05:30", "12:00:00.1",
          "DNF", "DNS", "DQ", "NM"},
         {"99:99.99", "1:2:3",  "1:60.00", "1:5.3",      "1:58.3456", "1.",      ".5",
          "1..2",     "11.2.3", "1.5:30",  "1:02:03:04", "1:58:",     ":58",     "1x.2",
          "11.2a",    "11 20",  "+11.20",  "-11.20",     "11,20",     "1*58.34", "DSQ",
          "X",        "-",      "O",       "١١"}},
        {MarkKind::Distance,
         {"", "6.61", "1.85", "12.5", "7", "DNS", "NM"},
         {"6.615", "1:2:3", "6:10", "6,61", "+6.61", "6.61m", "6.", "X", "-", "DSQ"}},
        {MarkKind::Performance,
         {"", "10.95", "1:58.34", "6.61", "DQ"},
         {"1:2:3", "99:99.99", "1x.2", "X"}},
        {MarkKind::ReactionTime,
         {"", "0.141", "0.1", "0", "0.999"},
         {"1", "1.000", "1.2", "0.1415", "DNF", "DNS", ".141", "-0.1", "0.15s", "0:00.1"}},
        {MarkKind::Wind,
         {"", "+1.2", "-0.5", "2", "0.0", "+12", "-3"},
         {"1x", "abc", "1.25", "+", "--1", "+-1", "1:2", ".5", "1.", "DNF"}},
        {MarkKind::Place, {"", "1", "8", "12"}, {"0", "-3", "abc", "1.5", "01", "+1", "DQ"}},
        {MarkKind::HeightAttempt, {"", "O", "X", "-"}, {"XO", "1.80", "DNS", "P", "0", "--"}},
        {MarkKind::HeightAfterClear, {""}, {"O", "X", "-"}},
        {MarkKind::HeightAfterPass, {""}, {"O", "X", "-"}},
        {MarkKind::HeightAfterOut, {""}, {"O", "X", "-"}},
        {MarkKind::DistanceAttempt,
         {"", "7.01", "12.5", "X", "-"},
         {"F", "7,01", "+7.01", "7.01m", "7.015", "1:02", "DNS", "NM", "O", "--"}},
        {MarkKind::BarHeight, {"1.85", "2", "1.8"}, {"1.855", "X", "-1.8", "1e2", "inf"}},
    };
    // EXPECT keeps the loop going after a failure, so one run shows each wrong pair of kind and
    // text. The kind is printed as its number in the enum.
    for (const auto &c : cases) {
        for (const char *mark : c.accepted)
            EXPECT_TRUE(isAcceptedMark(QString::fromUtf8(mark), c.kind))
                << int(c.kind) << " '" << mark << "'";
        // A refused text must fail for its own column only: "1.80" is refused as a height attempt,
        // yet "1.85" is a good distance. The kind therefore has to travel with the text.
        for (const char *mark : c.refused)
            EXPECT_FALSE(isAcceptedMark(QString::fromUtf8(mark), c.kind))
                << int(c.kind) << " '" << mark << "'";
    }
}

// What an input method gives is read as the judge meant it, and saved in its plain form.
TEST(ResultMarks, TypedFormsAreReadAsTheirPlainForm) {
    // Covers full-width digits, letters, points, colons and signs, the ideographic full stop used
    // as a decimal point, blanks around the text including U+3000, and lower case codes. The kind
    // in each row serves the acceptance check only, since plainMark gets nothing but the text.
    const struct {
        const char *typed;
        MarkKind kind;
        const char *plain;
    } cases[] = {
        {"１１.２０", MarkKind::Time, "11.20"},
        {"１：５８．３４", MarkKind::Time, "1:58.34"},
        {"10。85", MarkKind::Time, "10.85"},
        {" 11.20 ", MarkKind::Time, "11.20"},
        {"\u300010.95\u3000", MarkKind::Time, "10.95"},
        {"dnf", MarkKind::Time, "DNF"},
        {" dq", MarkKind::Distance, "DQ"},
        {"ｎｍ", MarkKind::Distance, "NM"},
        {"０.１５２", MarkKind::ReactionTime, "0.152"},
        {"＋１.２", MarkKind::Wind, "+1.2"},
        {"－0.5", MarkKind::Wind, "-0.5"},
        {"\u22120.5", MarkKind::Wind, "-0.5"}, // the minus sign, as a bulletin prints it
        {"\u2212", MarkKind::HeightAttempt, "-"},
        {"３", MarkKind::Place, "3"},
        {"o", MarkKind::HeightAttempt, "O"},
        {"Ｘ", MarkKind::HeightAttempt, "X"},
        {"x", MarkKind::DistanceAttempt, "X"},
    };
    for (const auto &c : cases) {
        // The two checks are independent: isAcceptedMark is given the text as typed, not the
        // result of plainMark, so it has to read the plain form by itself. A caller may thus ask
        // about raw input without converting it first.
        EXPECT_EQ(plainMark(QString::fromUtf8(c.typed)), QString::fromUtf8(c.plain)) << c.typed;
        EXPECT_TRUE(isAcceptedMark(QString::fromUtf8(c.typed), c.kind)) << c.typed;
    }
    // Only the blanks at the ends go. Closing up the one inside would turn "1 1" into 11, a
    // different mark that the column would then take.
    EXPECT_EQ(plainMark("1 1"), "1 1") << "a blank inside stays, and is refused";
    // Reading a text in its plain form does not widen what a column takes: "dnf" becomes "DNF",
    // which is good for a time but still refused for a reaction time.
    EXPECT_FALSE(isAcceptedMark("dnf", MarkKind::ReactionTime)) << "no code in any case";
}

// The service keeps no empty place: its 0 is the empty place it stands for, and only that.
TEST(ResultMarks, APlaceGivenBackAsZeroIsShownAsNoPlace) {
    // The text is brought to its plain form before it is compared, so " 0" and the full-width zero
    // also give an empty place. The comparison is with the text "0" and not with the number zero,
    // which is why "00" and "0.0" come back unchanged.
    const struct {
        const char *read, *shown;
    } cases[] = {{"0", ""},    {" 0", ""},   {"０", ""},     {"", ""},    {"1", "1"},
                 {"10", "10"}, {"00", "00"}, {"0.0", "0.0"}, {"DQ", "DQ"}};
    for (const auto &c : cases)
        EXPECT_EQ(shownPlace(QString::fromUtf8(c.read)), QString::fromUtf8(c.shown)) << c.read;
    // Showing and typing follow different rules: shownPlace turns a 0 into the empty text, while
    // the acceptance check refuses the same 0 when it is entered.
    EXPECT_FALSE(isAcceptedMark("0", MarkKind::Place)) << "a typed 0 is no place of 1 or more";
}

// Fixes the whole message: one line for each refused cell in the order given, a blank line, then
// the rule of each kind that was refused. Lines end in a carriage return alone, so code that
// splits the message must split on that.
TEST(ResultMarks, TheRefusalNamesRowColumnAndValueAndTheRuleOfEachColumn) {
    // Of the seven cells the first and the sixth are good and must leave no trace. The labels
    // cover a row with a name, a row without one, and an empty label for a value that belongs to
    // no row, where the line starts with the column.
    const std::vector<MarkCell> cells = {
        {rowLabel("1", "张伟"), "成绩", "１０.９５", MarkKind::Time},
        {rowLabel("2", "王磊"), "成绩", "1x.2", MarkKind::Time},
        {rowLabel("2", "王磊"), "反应时", "DNF", MarkKind::ReactionTime},
        {rowLabel("3"), "风速2", "1x", MarkKind::Wind},
        {rowLabel("3"), "第一次", "P", MarkKind::HeightAttempt},
        {rowLabel("4"), "第二次", "X", MarkKind::HeightAttempt},
        {{}, "本组风速", "abc", MarkKind::Wind},
    };
    // Five lines but four rules: Wind is refused twice, in row 3 and in the last cell, and its
    // rule is given once, at the place of its first refusal.
    EXPECT_EQ(refusedMarks(cells),
              "第2行（王磊）“成绩”的“1x.2”不是有效成绩\r"
              "第2行（王磊）“反应时”的“DNF”不是有效反应时\r"
              "第3行“风速2”的“1x”不是有效风速\r"
              "第3行“第一次”的“P”不是有效成绩\r"
              "“本组风速”的“abc”不是有效风速\r\r" +
                  ruleOf(MarkKind::Time) + u'\r' + ruleOf(MarkKind::ReactionTime) + u'\r' +
                  ruleOf(MarkKind::Wind) + u'\r' + ruleOf(MarkKind::HeightAttempt));
    // The span holds just the first cell, whose full-width digits are accepted. The result must be
    // empty, without a stray separator or rule, so a caller can take an empty text as leave to go
    // on.
    EXPECT_EQ(refusedMarks(std::span(cells).first(1)), "") << "nothing refused, nothing said";
    EXPECT_EQ(refusedMarks({}), "");
}

// Each column's rule says what it takes: the reaction time offers no code.
TEST(ResultMarks, EachRuleNamesWhatItsColumnTakes) {
    // Looks for fragments rather than whole sentences, so a rule can be reworded as long as it
    // still names its limits. The saysNot column catches a rule that offers a code or a form its
    // column would refuse.
    const struct {
        MarkKind kind;
        std::vector<const char *> says, saysNot;
    } cases[] = {
        {MarkKind::Time, {"时:分:秒", "小于60", "3位小数", "DNF、DNS、DQ、NM"}, {}},
        {MarkKind::Distance, {"米数", "两位小数", "DNF、DNS、DQ、NM"}, {"时:分:秒"}},
        {MarkKind::ReactionTime, {"小于1", "3位小数"}, {"DNF", "DNS"}},
        {MarkKind::Wind, {"+、-号", "一位小数"}, {"DNF"}},
        {MarkKind::Place, {"从1起的整数"}, {"DNF"}},
        {MarkKind::HeightAfterClear, {"成功（O）后"}, {}},
        {MarkKind::HeightAfterPass, {"免跳（-）后"}, {}},
        {MarkKind::HeightAfterOut, {"连续三次", "淘汰"}, {}},
        {MarkKind::DistanceAttempt, {"两位小数", "X（犯规）"}, {"DNF"}},
    };
    // On failure the whole rule is printed, since the missing or unwanted fragment alone would not
    // show what the user reads.
    for (const auto &c : cases) {
        const QString rule = ruleOf(c.kind);
        for (const char *text : c.says)
            EXPECT_TRUE(rule.contains(QString::fromUtf8(text))) << rule.toStdString();
        for (const char *text : c.saysNot)
            EXPECT_FALSE(rule.contains(QString::fromUtf8(text))) << rule.toStdString();
    }
}

// A long list is cut so that the message stays readable: ten refusals are named, the others are
// only counted, and the rule still closes the message.
TEST(ResultMarks, AListOfManyRefusalsNamesTenAndCountsTheRest) {
    std::vector<MarkCell> cells;
    for (int i = 1; i <= 13; ++i)
        cells.push_back({rowLabel(QString::number(i)), "第1轮", "F", MarkKind::DistanceAttempt});
    const QStringList lines = refusedMarks(cells).split(u'\r');
    // Ten named lines, one line with the count, one blank line and one rule make 13. That this
    // equals the number of cells is chance. ASSERT stops here because the lines below are read by
    // index.
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines[0], "第1行“第1轮”的“F”不是有效成绩");
    EXPECT_EQ(lines[9], "第10行“第1轮”的“F”不是有效成绩");
    // 13 refused less the 10 named leaves 3.
    EXPECT_EQ(lines[10], "……另有3处");
    // Index 11 is the blank line, so the rule stands at 12, once for all thirteen cells of the
    // same kind.
    EXPECT_EQ(lines[12], ruleOf(MarkKind::DistanceAttempt));
}

} // namespace
