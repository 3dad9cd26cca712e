#include "SheetNumbers.h"

#include <QString>

#include <gtest/gtest.h>

using report::output::sheetNumber;

TEST(SheetNumbers, OnlyTextsThatAWorkbookShowsAlikeBecomeNumbers) {
    const struct {
        const char *text;
        bool number;
        double value;
        int decimals;
    } cases[] = {
        {"12", true, 12, 0},
        {"0", true, 0, 0},
        {"-3", true, -3, 0},
        {"0.5", true, 0.5, 1},
        {"10.50", true, 10.5, 2}, // shown again with its two decimals
        {"123456789", true, 123456789, 0},
        {"123456789.123456", true, 123456789.123456, 6}, // fifteen digits
        {"1234567890", false, 0, 0},                     // ten digits: an identifier
        {"13800138000", false, 0, 0},                    // a phone number
        {"110101201012151234", false, 0, 0},             // an identity number
        {"11010120101215123X", false, 0, 0},
        {"110101201012151", false, 0, 0}, // the old fifteen-digit identity number
        {"0012", false, 0, 0},            // a code with leading zeros
        {"00.5", false, 0, 0},
        {"2010-12", false, 0, 0}, // a date as typed
        {"2010-12-15", false, 0, 0},
        {"1:02.35", false, 0, 0}, // a result with ":"
        {"12:30", false, 0, 0},
        {"12.5%", false, 0, 0},
        {"1,000", false, 0, 0},
        {"+3", false, 0, 0},
        {".5", false, 0, 0},
        {"5.", false, 0, 0},
        {"1e5", false, 0, 0},
        {"1.5E+10", false, 0, 0},
        {" 12", false, 0, 0},
        {"12 ", false, 0, 0},
        {"-0", false, 0, 0}, // a workbook would drop the sign
        {"-0.00", false, 0, 0},
        {"-", false, 0, 0},
        {"", false, 0, 0},
        {"１２", false, 0, 0}, // full-width digits
        {"A90002", false, 0, 0},
        {"1.2345678901234567", false, 0, 0}, // more digits than a double keeps
        // The bounds exactly: nine whole digits, fifteen in all, a sign only before a number
        // that shows alike.
        {"-123456789", true, -123456789, 0},
        {"-1234567890", false, 0, 0},
        {"-012", false, 0, 0},
        {"-0.5", true, -0.5, 1},
        {"0.12345678901234", true, 0.12345678901234, 14}, // fifteen digits with the 0
        {"0.123456789012345", false, 0, 0},               // sixteen
        {"1234567.12345678", true, 1234567.12345678, 8},  // fifteen
        {"1234567.123456789", false, 0, 0},               // sixteen
        {"1234567890123456", false, 0, 0},                // sixteen whole digits
        {"--1", false, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const auto number = sheetNumber(QString::fromUtf8(c.text));
        ASSERT_EQ(number.has_value(), c.number);
        if (!number)
            continue;
        EXPECT_DOUBLE_EQ(number->value, c.value);
        EXPECT_EQ(number->decimals, c.decimals);
    }
}

TEST(SheetNumbers, TextHeadingsNameIdentifiersPhonesAndValidityDates) {
    using report::output::textHeading;
    for (const char *heading :
         {"注册号", "参赛号", "编号", "代码", "身份证号码", "注册号：", "证 号", "联系方式", "电话",
          "联系电话", "电话2", "手机", "有效期", "证件有效期至"})
        EXPECT_TRUE(textHeading(QString::fromUtf8(heading))) << heading;
    for (const char *heading :
         {"序号", "人数", "总分", "成绩", "名次", "号数", "3号", "A01号", "", "操作数量"})
        EXPECT_FALSE(textHeading(QString::fromUtf8(heading))) << heading;
}
