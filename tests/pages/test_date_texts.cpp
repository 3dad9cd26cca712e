#include "DateTexts.h"

#include <gtest/gtest.h>

namespace {

using kit::DateKind;

struct Case {
    DateKind kind;
    bool required;
    const char *text, *refusal;
};

// What each kind takes and how it names what it does not: the caption, the form asked for, or
// the value that does not exist.
const Case Cases[] = {
    {DateKind::Day, false, "2026-02-28", ""},
    {DateKind::Day, false, " 2024-02-29 ", ""},
    {DateKind::Day, false, "2026-02-30", "开始时间“2026-02-30”不是有效日期！"},
    {DateKind::Day, false, "2026-13-01", "开始时间“2026-13-01”不是有效日期！"},
    {DateKind::Day, false, "abc", "开始时间的格式应为yyyy-mm-dd！"},
    {DateKind::Day, false, "2026-2-3", "开始时间的格式应为yyyy-mm-dd！"},
    {DateKind::Day, false, "2026/02/03", "开始时间的格式应为yyyy-mm-dd！"},
    {DateKind::Day, false, "", ""},
    {DateKind::Day, true, "  ", "请输入开始时间！"},
    {DateKind::Month, false, "2026-12", ""},
    {DateKind::Month, false, "2021-09-01", ""}, // a whole day names its month
    {DateKind::Month, false, "2026-13", "开始时间“2026-13”不是有效年月！"},
    {DateKind::Month, false, "2026-00", "开始时间“2026-00”不是有效年月！"},
    {DateKind::Month, false, "2026-13-01", "开始时间“2026-13-01”不是有效年月！"},
    {DateKind::Month, false, "2026-02-30", "开始时间“2026-02-30”不是有效年月！"},
    {DateKind::Month, false, "abc", "开始时间的格式应为yyyy-mm！"},
    {DateKind::Month, false, "2026-9", "开始时间的格式应为yyyy-mm！"},
    {DateKind::Time, false, "09:30", ""},
    {DateKind::Time, false, "23:59", ""},
    {DateKind::Time, false, "25:00", "开始时间“25:00”不是有效时间！"},
    {DateKind::Time, false, "09:60", "开始时间“09:60”不是有效时间！"},
    {DateKind::Time, false, "9:30", "开始时间的格式应为hh:mm！"},
    {DateKind::Time, false, "2026-02-30", "开始时间的格式应为hh:mm！"},
    {DateKind::Time, true, "", "请输入开始时间！"},
    {DateKind::Moment, false, "2026-03-01 09:30:00", ""},
    {DateKind::Moment, false, "2026-02-30 09:30:00", "开始时间“2026-02-30 09:30:00”不是有效时间！"},
    {DateKind::Moment, false, "2026-03-01 24:00:00", "开始时间“2026-03-01 24:00:00”不是有效时间！"},
    {DateKind::Moment, false, "2026-03-01", "开始时间的格式应为yyyy-mm-dd hh:mm:ss！"},
};

TEST(DateTexts, EachKindTakesItsFormAndNamesTheCaptionOfWhatItRefuses) {
    for (const Case &c : Cases) {
        const kit::DateRule rule{QStringLiteral("开始时间"), c.kind, c.required};
        EXPECT_EQ(kit::dateRefusal(rule, QString::fromUtf8(c.text)), QString::fromUtf8(c.refusal))
            << int(c.kind) << " " << c.text;
    }
}

TEST(DateTexts, ARequiredBoxLeftEmptyGetsThePagesOwnTextWhereItHasOne) {
    const kit::DateRule own{QStringLiteral("开始时间"), DateKind::Day, true,
                            QStringLiteral("请输入开始日期")};
    EXPECT_EQ(kit::dateRefusal(own, QString()), QStringLiteral("请输入开始日期"));
    EXPECT_EQ(kit::dateRefusal(own, QStringLiteral("2026-02-30")),
              QStringLiteral("开始时间“2026-02-30”不是有效日期！"))
        << "a wrong text is named alike on every page";
}

} // namespace
