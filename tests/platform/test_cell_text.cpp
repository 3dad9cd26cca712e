/*
 * Checks how cell values become text, in three tables that share no state: plain numbers, the
 * reading of a number format as date, time or neither, and serial dates written out under such a
 * format. The last table builds its NumberFormat values by hand, so a fault in classifying formats
 * does not show up there.
 */
#include "platform/CellText.h"

#include <gtest/gtest.h>

using namespace platform::cell;

// Negative zero loses its sign, 0.1 + 0.2 keeps 17 digits while 0.1 stays short, and 1e20 is
// written out where 1.5e21 takes an exponent.
TEST(CellText, Numbers) {
    const struct {
        double value;
        const char *text;
    } cases[] = {
        {12, "12"},
        {-3, "-3"},
        {0, "0"},
        {-0.0, "0"},
        {1234567890123.0, "1234567890123"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {3.14159, "3.14159"},
        {-0.000125, "-0.000125"},
        {1e-7, "1e-07"},
        {1.5e21, "1.5e+21"},
        {1e20, "100000000000000000000"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(numberText(c.value).toStdString(), c.text) << c.value;
}

TEST(CellText, NumberFormatsThatMeanDates) {
    const struct {
        int id;
        // Empty for the rows where the id alone must decide the kind; the rows with id 164 are
        // decided by the code.
        const char *code;
        DateKind kind;
        int decimals;
    } cases[] = {
        {14, "", DateKind::Date, 0},
        {20, "", DateKind::Time, 0},
        {22, "", DateKind::DateTime, 0},
        {47, "", DateKind::Time, 1},
        {31, "", DateKind::Date, 0},
        {2, "", DateKind::None, 0},
        {164, "yyyy\\-mm\\-dd", DateKind::Date, 0},
        {164, "[$-804]yyyy\"年\"m\"月\"d\"日\"", DateKind::Date, 0},
        {164, "h\"时\"mm\"分\"", DateKind::Time, 0},
        {164, "mm:ss.00", DateKind::Time, 2},
        {164, "[h]:mm:ss", DateKind::Time, 0},
        {164, "m/d/yy h:mm AM/PM", DateKind::DateTime, 0},
        {164, "0.00E+00", DateKind::None, 0},
        {164, "General", DateKind::None, 0},
        {164, "\"day\"0", DateKind::None, 0},
        {164, "[Red]0.00;[Blue]-0.00", DateKind::None, 0},
        {164, "0.0%", DateKind::None, 0},
    };
    for (const auto &c : cases) {
        // The codes hold Chinese literals, hence the decoding from UTF-8.
        const NumberFormat format = classifyNumberFormat(c.id, QString::fromUtf8(c.code));
        EXPECT_EQ(format.kind, c.kind) << c.id << " " << c.code;
        EXPECT_EQ(format.secondDecimals, c.decimals) << c.code;
    }
}

// Serial 60 gives 1900-02-29, a day the real calendar lacks, so 61 is March 1. 45366.99999999 lies
// under a millisecond before midnight and rounds up into the next date, not to 24:00:00. A
// negative serial comes back as its number.
TEST(CellText, SerialDates) {
    const NumberFormat date{DateKind::Date, 0};
    const NumberFormat time{DateKind::Time, 0};
    const NumberFormat both{DateKind::DateTime, 0};
    const struct {
        double serial;
        // The 1904 count starts 1462 days later, so 43904 there is the same day as 45366 here.
        bool date1904;
        NumberFormat format;
        const char *text;
    } cases[] = {
        {45366, false, date, "2024-03-15"},
        {45366 - 1462, true, date, "2024-03-15"},
        {45366.75, false, date, "2024-03-15"},
        {1, false, date, "1900-01-01"},
        {59, false, date, "1900-02-28"},
        {60, false, date, "1900-02-29"},
        {61, false, date, "1900-03-01"},
        {0.5, false, time, "12:00:00"},
        {45366.99999999, false, both, "2024-03-16 00:00:00"},
        {45366 + 8.0 / 24 + 5.0 / 1440 + 9.0 / 86400, false, both, "2024-03-15 08:05:09"},
        {65.32 / 86400, false, NumberFormat{DateKind::Time, 2}, "00:01:05.32"},
        {-1, false, date, "-1"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(serialDateText(c.serial, c.date1904, c.format).toStdString(), c.text) << c.serial;
}
