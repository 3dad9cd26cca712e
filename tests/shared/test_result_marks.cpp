// What a result cell may hold before it is saved or published, and the message that names the
// cells refused.

#include "QStringPrinting.h"
#include "shared/ResultMarks.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace resultmarks;

TEST(ResultMarks, EachKindTakesItsFormsAndCodesOnly) {
    const struct {
        MarkKind kind;
        std::vector<const char *> accepted, refused;
    } cases[] = {
        {MarkKind::Performance,
         {"", "11.20", "1:58.34", "7.01", "2", "DNF", "DNS", "DQ", "NM"},
         {"1x.2", "11.2a", "11 20", " 11.20", "11.20 ", "+11.20", "-11.20", "１１.２０", "11,20",
          "1*58.34", "1/58", "dnf", "DSQ", "NM ", "X", "-", "O"}},
        {MarkKind::HeightAttempt,
         {"", "O", "X", "-"},
         {"o", "x", "XO", "1.80", "DNS", "P", " O", "Ｏ"}},
        {MarkKind::DistanceAttempt,
         {"", "7.01", "12.5", "X", "-"},
         {"x", "F", "7,01", "+7.01", "7.01m", "７.０１", "DNS", "NM", "O", "--"}},
    };
    for (const auto &c : cases) {
        for (const char *mark : c.accepted)
            EXPECT_TRUE(isAcceptedMark(QString::fromUtf8(mark), c.kind))
                << int(c.kind) << " '" << mark << "'";
        for (const char *mark : c.refused)
            EXPECT_FALSE(isAcceptedMark(QString::fromUtf8(mark), c.kind))
                << int(c.kind) << " '" << mark << "'";
    }
}

TEST(ResultMarks, TheRefusalNamesRowColumnAndValueAndWhatTheColumnsTake) {
    const std::vector<MarkCell> cells = {
        {rowLabel("1", "张伟"), "成绩", "10.95", MarkKind::Performance},
        {rowLabel("2", "王磊"), "成绩", "1x.2", MarkKind::Performance},
        {rowLabel("2", "王磊"), "反应时", "0.1 5", MarkKind::Performance},
        {rowLabel("3"), "第一次", "P", MarkKind::HeightAttempt},
        {rowLabel("4"), "第二次", "X", MarkKind::HeightAttempt},
    };
    EXPECT_EQ(refusedMarks(cells), "第2行（王磊）“成绩”的“1x.2”不是有效成绩\r"
                                   "第2行（王磊）“反应时”的“0.1 5”不是有效成绩\r"
                                   "第3行“第一次”的“P”不是有效成绩\r\r"
                                   "成绩只能由数字、“:”和“.”组成，或填写DNF、DNS、DQ、NM\r"
                                   "每次试跳只能填写O（成功）、X（失败）或-（免跳）");
    EXPECT_EQ(refusedMarks(std::span(cells).first(1)), "") << "nothing refused, nothing said";
    EXPECT_EQ(refusedMarks({}), "");
}

TEST(ResultMarks, AListOfManyRefusalsNamesTenAndCountsTheRest) {
    std::vector<MarkCell> cells;
    for (int i = 1; i <= 13; ++i)
        cells.push_back({rowLabel(QString::number(i)), "第1轮", "x", MarkKind::DistanceAttempt});
    const QStringList lines = refusedMarks(cells).split(u'\r');
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines[0], "第1行“第1轮”的“x”不是有效成绩");
    EXPECT_EQ(lines[9], "第10行“第1轮”的“x”不是有效成绩");
    EXPECT_EQ(lines[10], "……另有3处");
    EXPECT_EQ(lines[12], "每轮成绩只能由数字、“:”和“.”组成，或填写X（犯规）、-（免跳）");
}

} // namespace
