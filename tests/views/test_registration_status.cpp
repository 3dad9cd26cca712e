// The registration status text of an athlete row.

#include "Datamodule.h"

#include <gtest/gtest.h>

namespace {

// Pins the Chinese status text for combinations of athlete type, kind and status, including values
// outside the known ranges. For type 12 the kind picks the wording first: status 4 reads "注册已审核"
// under kind 0 but "确认可参赛" under kind 1. Type -3 reads "已退役", and an unlisted type or kind falls
// back to "未知类别".
TEST(RegistrationStatus, TextByAthleteTypeKindAndStatus) {
    const struct {
        int type, kind, status;
        const char *text;
    } cases[] = {
        {23, 7, 2, "待审核"},       {26, 0, 0, "未申报"},     {23, 0, 3, "需修改"},
        {26, 0, 4, "可参赛"},       {23, 0, 1, "未知状态"},   {28, 5, 2, "可参赛"},
        {28, 9, 0, "未申报"},       {21, 0, 1, "未知状态"},   {21, 0, 3, "需修改"},
        {12, 0, 4, "注册已审核"},   {12, 0, 1, "注册被冻结"}, {12, 1, 4, "确认可参赛"},
        {12, 1, 0, "确认待申报"},   {12, 1, 7, "未知状态"},   {12, 0, -1, "未知状态"},
        {12, 2, 4, "二级单位登记"}, {12, 3, 9, "过期状态"},   {12, 4, 0, "体校未申报"},
        {12, 5, 1, "体校未申报"},   {12, 4, 3, "注册未通过"}, {12, 5, 2, "注册待审核"},
        {12, 4, 8, "体校未申报"},   {12, 6, 0, "输送离校"},   {12, 7, 4, "毕业离校"},
        {12, 8, 2, "备案状态"},     {-3, 9, 0, "已退役"},     {12, 10, 0, "未知类别"},
        {20, -1, 4, "未知类别"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TDM::GetRegistrationStatusText(c.type, c.kind, c.status),
                  QString::fromUtf8(c.text))
            << c.type << "," << c.kind << "," << c.status;
}

} // namespace
