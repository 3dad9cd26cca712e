/*
 * Runs the date rules of the kit over tables of typed texts and compares the whole message, where
 * an empty one means the text is taken. Single texts go through dateRefusal, pairs through
 * periodRefusal, and plainDateText gives the form that is sent. The three have to agree on
 * full-width input: what the check takes must also be turned into plain characters and compared by
 * its date. The tests share no state, so a new case is just another row.
 */
#include "DateTexts.h"

#include <gtest/gtest.h>

namespace {

using kit::DateKind;

// One typed text under one rule. The refusal is the complete message with the caption 开始时间 in it,
// so it depends on the caption the test below gives the rule.
struct Case {
    DateKind kind;
    // Matters for blank text only: "" is taken when false, while two blanks are refused with
    // 请输入开始时间！ when true.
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
    {DateKind::Year, false, "2010", ""},
    {DateKind::Year, false, "0000", "开始时间“0000”不是有效年份！"},
    {DateKind::Year, false, "201", "开始时间的格式应为yyyy！"},
    {DateKind::Year, false, "2010-01", "开始时间的格式应为yyyy！"},
    {DateKind::Year, false, "２０１０", ""},
    // As a Chinese input method types them: full-width digits, "－", "：" and the wide blank.
    {DateKind::Day, false, "２０２６－０１－０５", ""},
    {DateKind::Day, false, "2026－01－05", ""},
    {DateKind::Day, false, "２０２６-01-０５", ""},
    {DateKind::Day, false, "\u3000２０２６－０１－０５\u3000", ""},
    {DateKind::Day, false, "２０２６－１３－０１", "开始时间“２０２６－１３－０１”不是有效日期！"},
    {DateKind::Day, false, "2026—01—05", "开始时间的格式应为yyyy-mm-dd！"}, // a dash is no "-"
    {DateKind::Month, false, "２０２６－０３", ""},
    {DateKind::Month, false, "２０２１－０９－０１", ""},
    {DateKind::Month, false, "２０２６－１３", "开始时间“２０２６－１３”不是有效年月！"},
    {DateKind::Time, false, "０９：３０", ""},
    {DateKind::Moment, false, "２０２６－０３－０１\u3000０９：３０：００", ""},
};

// The form is judged before the value: 2026-2-3 lacks its zeros and is told the form, 2026-02-30
// has the form and is told that no such date exists. A month given as a whole day needs that day
// to exist, so 2026-02-30 fails there too. The message quotes the text as typed, full-width digits
// included.
TEST(DateTexts, EachKindTakesItsFormAndNamesTheCaptionOfWhatItRefuses) {
    for (const Case &c : Cases) {
        const kit::DateRule rule{QStringLiteral("开始时间"), c.kind, c.required};
        // The kind and the text are printed on failure, since many rows share the same message.
        EXPECT_EQ(kit::dateRefusal(rule, QString::fromUtf8(c.text)), QString::fromUtf8(c.refusal))
            << int(c.kind) << " " << c.text;
    }
}

// No rule is passed, so the conversion works by character and not by kind: full-width digits, "－"
// and "：" become plain ones, blanks at the ends go, and a wide blank between date and time becomes
// an ordinary space. Plain text comes back unchanged.
TEST(DateTexts, WhatAnInputMethodTypesIsSentInItsPlainForm) {
    const std::pair<const char *, const char *> cases[] = {
        {"２０２６－０１－０５", "2026-01-05"},
        {" 2026－01－05\u3000", "2026-01-05"},
        {"２０２６－０３", "2026-03"},
        {"０９：３０", "09:30"},
        {"２０２６－０３－０１\u3000０９：３０：００", "2026-03-01 09:30:00"},
        {"2026-03-02", "2026-03-02"},
    };
    for (const auto &[typed, plain] : cases)
        EXPECT_EQ(kit::plainDateText(QString::fromUtf8(typed)), QString::fromUtf8(plain)) << typed;
}

// A period runs forward: an end before its start is refused with both captions, whatever the
// kind; an end on the start's day (month, moment) or after it is taken, and so is a period one of
// whose texts is empty or no date of its kind, which its own rule names.
TEST(DateTexts, APeriodWhoseEndComesBeforeItsStartIsRefusedNamingBoth) {
    // The message names the end first and the start second, the reverse of the argument order of
    // periodRefusal.
    const char *const refused = "结束时间不能早于开始时间！";
    // Three rows fix the boundary: against a start of 2026-01-05, an end on the 4th is refused, on
    // the 5th and 6th taken. Others rule out comparing raw text: 2026-03 sorts before 2026-03-15
    // but is the same month, and the full-width ２０１０ sorts after 2011 but is the earlier year.
    const struct {
        DateKind kind;
        const char *start, *end, *refusal;
    } cases[] = {
        {DateKind::Day, "2026-01-05", "1899-12-31", refused},
        {DateKind::Day, "2026-12-30", "2026-12-20", refused},
        {DateKind::Day, "2026-01-05", "2026-01-04", refused},
        {DateKind::Day, "2026-01-05", "2026-01-05", ""},
        {DateKind::Day, "2026-01-05", "2026-01-06", ""},
        {DateKind::Day, "２０２６－０１－０５", "２０２５－１２－３１", refused},
        {DateKind::Day, "2026-01-05", "", ""},
        {DateKind::Day, "", "2026-01-05", ""},
        {DateKind::Day, "2026-01-05", "2025-02-30", ""},
        {DateKind::Day, "abc", "2025-01-01", ""},
        {DateKind::Month, "2026-03", "2026-02", refused},
        {DateKind::Month, "2026-03", "2026-03", ""},
        {DateKind::Month, "2026-03-15", "2026-03", ""}, // a whole day stands for its month
        {DateKind::Month, "2026-03", "2026-02-28", refused},
        {DateKind::Time, "17:00", "09:00", refused},
        {DateKind::Time, "09:00", "09:00", ""},
        {DateKind::Moment, "2026-03-01 09:30:00", "2026-03-01 09:29:59", refused},
        {DateKind::Moment, "2026-03-01 09:30:00", "2026-03-01 09:30:00", ""},
        {DateKind::Year, "2012", "2010", refused},
        {DateKind::Year, "2010", "2010", ""},
        {DateKind::Year, "２０１０", "2011", ""},
    };
    for (const auto &c : cases) {
        // Both ends get the same kind, so the two texts are compared as the same sort of value;
        // only the captions differ, and the message is built from them.
        const kit::DateRule start{QStringLiteral("开始时间"), c.kind};
        const kit::DateRule end{QStringLiteral("结束时间"), c.kind};
        EXPECT_EQ(
            kit::periodRefusal(start, QString::fromUtf8(c.start), end, QString::fromUtf8(c.end)),
            QString::fromUtf8(c.refusal))
            << int(c.kind) << " " << c.start << " " << c.end;
    }
}

TEST(DateTexts, ARequiredBoxLeftEmptyGetsThePagesOwnTextWhereItHasOne) {
    // The fourth member is the page's own text for an empty box. It differs from the general
    // wording, 日期 for 时间 and no "！", so the test can tell which one was used.
    const kit::DateRule own{QStringLiteral("开始时间"), DateKind::Day, true,
                            QStringLiteral("请输入开始日期")};
    // A null QString counts as empty, and the page's text comes back exactly as given, with
    // nothing added.
    EXPECT_EQ(kit::dateRefusal(own, QString()), QStringLiteral("请输入开始日期"));
    // The own text covers the empty box only; a wrong date under the same rule still gets the
    // message built from the caption.
    EXPECT_EQ(kit::dateRefusal(own, QStringLiteral("2026-02-30")),
              QStringLiteral("开始时间“2026-02-30”不是有效日期！"))
        << "a wrong text is named alike on every page";
}

} // namespace
