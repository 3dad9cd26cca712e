// Texts and choices of the detail loader.
#include "AthleteDetailRules.h"

#include <gtest/gtest.h>

using namespace athleteform;

namespace {

TEST(DetailRules, ScoreUnit) {
    EXPECT_EQ(scoreUnitText("U", "50", "2023-12-31"), "U【50%  协议到期 2023-12-31】");
    EXPECT_EQ(scoreUnitText("U", "", ""), "U");
    EXPECT_EQ(scoreUnitText("U", "30", ""), "U【30% 】");
    EXPECT_EQ(scoreUnitText("U", "", "2024-06-30"), "U【 协议到期 2024-06-30】");
    EXPECT_EQ(scoreUnitText("", "30", "2024"), "");
}

TEST(DetailRules, StatusAndRegistrationLabels) {
    EXPECT_EQ(fingerStatusText(1, ""), "已关联身份证...未采集指纹");
    EXPECT_EQ(fingerStatusText(0, "已采2枚"), "未关联身份证...已采2枚");
    EXPECT_EQ(enrollIdLabel("A1", "C9", 6), "注册号:A1  注册证号:C9 ");
    EXPECT_EQ(enrollIdLabel("A1", "C9", 5), "注册号:A1 ");
}

TEST(DetailRules, BirthField) {
    const BirthField passport = birthField(1, 11, "", "p-12345");
    EXPECT_EQ(passport.caption, "出生年月");
    EXPECT_EQ(passport.text, ""); // not "[": the field shows nothing to send back
    EXPECT_EQ(birthField(1, 11, "2010", "P-1").caption, "参赛年龄");
    EXPECT_EQ(birthField(1, 11, "2010", "P-1").text, "2010");
    EXPECT_TRUE(birthField(2, 12, "", "").fromBirthday);
}

TEST(DetailRules, CoachNodesAndHistory) {
    EXPECT_EQ(coachNodeText("王", "国家教练与助理教练", "一级"), "王【国家与助理教练一级】");
    EXPECT_EQ(coachNodeText("王", "高级教练", ""), "王【高教】");
    EXPECT_EQ(coachNodeText("王", "", ""), "王");
    const CoachHistoryRow h = coachHistoryRow("李", "0", "0", "2020-01-01", "2021-01-01");
    EXPECT_EQ(h.text, "李\t次教练\t【已解除】");
    EXPECT_EQ(h.detail, "起始时间:2020-01-01\t截止时间:2021-01-01");
    EXPECT_EQ(h.button, "恢复");
}

} // namespace
