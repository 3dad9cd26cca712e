#include "DateBoxes.h"
#include "Found.h"
#include "NullableDateEdit.h"
#include "TypedDates.h"
#include "platform/Dialogs.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using arena::test::leave;
using arena::test::typeAndLeave;
using arena::test::typeInto;

class DateBoxes : public ::testing::Test {
protected:
    platform::ScriptedDialogs dialogs;
    QWidget page;
};

// Each kind of box: a typed text its rule refuses is told on leaving with the caption, and stays.
TEST_F(DateBoxes, LeavingABoxWithARefusedTextTellsItAndKeepsIt) {
    auto *day = new QLineEdit(&page);
    auto *month = new QComboBox(&page);
    month->setEditable(true);
    auto *date = new TNullableDateEdit(&page);
    views::holdDate(day, {QStringLiteral("生日")});
    views::holdDate(month, {QStringLiteral("入校时间"), kit::DateKind::Month});
    views::holdDate(date, {QStringLiteral("申报开始日期"), kit::DateKind::Day, true});
    date->SetText(QStringLiteral("2026-01-10"));
    QSignalSpy edited(date, &TNullableDateEdit::dateEdited);
    const struct {
        QWidget *box;
        const char *typed, *told;
    } cases[] = {
        {day, "2026-02-30", "生日“2026-02-30”不是有效日期！"},
        {day, "abc", "生日的格式应为yyyy-mm-dd！"},
        {month, "2026-13", "入校时间“2026-13”不是有效年月！"},
        {date, "2026-13-01", "申报开始日期“2026-13-01”不是有效日期！"},
        {date, "", "请输入申报开始日期！"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        typeAndLeave(c.box, QString::fromUtf8(c.typed));
        ASSERT_FALSE(dialogs.messages().isEmpty());
        EXPECT_EQ(dialogs.messages().last(), QString::fromUtf8(c.told));
        EXPECT_EQ(views::shownText(c.box), QString::fromUtf8(c.typed));
        EXPECT_EQ(arena::test::typingBoxOf(c.box)->toolTip(), QString::fromUtf8(c.told));
    }
    EXPECT_EQ(date->Text(), "2026-01-10") << "a refused text is not the box's date";
    EXPECT_EQ(edited.size(), 0);

    const qsizetype told = dialogs.messages().size();
    typeAndLeave(day, QString());
    typeAndLeave(month, QStringLiteral("2021-09"));
    typeAndLeave(date, QStringLiteral("2026-01-12"));
    EXPECT_EQ(dialogs.messages().size(), told) << "an empty optional box and right values pass";
    EXPECT_EQ(date->Text(), "2026-01-12");
    EXPECT_TRUE(arena::test::typingBoxOf(day)->toolTip().isEmpty());
}

// What the page filled in and the user only passes through is not the user's to answer for.
TEST_F(DateBoxes, PassingThroughAFilledBoxTellsNothing) {
    auto *month = new QLineEdit(&page);
    views::holdDate(month, {QStringLiteral("从训时间"), kit::DateKind::Month});
    month->setText(QStringLiteral("2024- ")); // as a server may hold it
    Q_EMIT month->editingFinished();
    leave(month);
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_TRUE(views::typedInto({month}).isEmpty());
    typeInto(month, QStringLiteral("2024-13"));
    EXPECT_EQ(views::typedInto({month}), QList<QWidget *>{month});
}

TEST_F(DateBoxes, ASaveIsRefusedAtTheFirstBoxThatRefusesAndSendsWhatShows) {
    auto *start = new TNullableDateEdit(&page);
    auto *end = new TNullableDateEdit(&page);
    auto *time = new QLineEdit(&page);
    auto *loose = new QLineEdit(&page); // held to nothing
    views::holdDates(&page, {});
    views::holdDate(start, {QStringLiteral("开始时间"), kit::DateKind::Day, true,
                            QStringLiteral("请输入开始日期")});
    views::holdDate(end, {QStringLiteral("结束时间")});
    views::holdDate(time, {QStringLiteral("开始时间"), kit::DateKind::Time});
    start->SetText(QStringLiteral("2026-03-01"));
    end->SetText(QStringLiteral("2026-03-02"));
    typeInto(end, QStringLiteral("2026-02-30")); // typed, the box not left
    typeInto(time, QStringLiteral("25:00"));
    loose->setText(QStringLiteral("abc"));
    EXPECT_TRUE(views::datesRefused({start, end, time, loose}));
    EXPECT_EQ(dialogs.messages(),
              QStringList{QStringLiteral("结束时间“2026-02-30”不是有效日期！")});
    EXPECT_EQ(end->edit()->text(), "2026-02-30");
    EXPECT_EQ(end->Text(), "2026-03-02");

    typeInto(end, QStringLiteral("2026-03-05"));
    typeInto(time, QStringLiteral("09:30"));
    EXPECT_FALSE(views::datesRefused({start, end, time, loose}));
    EXPECT_EQ(end->Text(), "2026-03-05") << "the typed date is the one sent";
    start->SetText(QString());
    EXPECT_TRUE(views::datesRefused({start}));
    EXPECT_EQ(dialogs.messages().last(), QStringLiteral("请输入开始日期"));
}

TEST_F(DateBoxes, ABoxTakesTheRuleOfTheFieldItShowsAndLetsItGo) {
    auto *box = new QLineEdit(&page);
    views::holdDate(box, {QStringLiteral("截止日期")});
    views::holdDate(box, {QStringLiteral("协议起始时间"), kit::DateKind::Month});
    typeAndLeave(box, QStringLiteral("2026-13"));
    EXPECT_EQ(dialogs.messages().last(), QStringLiteral("协议起始时间“2026-13”不是有效年月！"));
    views::holdDate(box, {});
    EXPECT_EQ(views::dateRuleOf(box), nullptr);
    typeAndLeave(box, QStringLiteral("moved away"));
    EXPECT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(views::dateRefusalOf(box).isEmpty());
}

// A date as a Chinese input method types it, in each kind of box (one whose keys the page holds to
// digits and "-" too): taken without a word, shown and sent in its plain form.
TEST_F(DateBoxes, ADateTypedByAnInputMethodIsTakenInItsPlainForm) {
    auto *day = new QLineEdit(&page);
    auto *keys = new QLineEdit(&page);
    keys->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9-]*"), keys));
    auto *month = new QComboBox(&page);
    month->setEditable(true);
    auto *date = new TNullableDateEdit(&page);
    auto *monthDate = new TNullableDateEdit(&page, TNullableDateEdit::Format::Month);
    views::holdDate(day, {QStringLiteral("生日")});
    views::holdDate(keys, {QStringLiteral("截止日期")});
    views::holdDate(month, {QStringLiteral("入校时间"), kit::DateKind::Month});
    views::holdDate(date, {QStringLiteral("申报开始日期")});
    views::holdDate(monthDate, {QStringLiteral("持枪证时间"), kit::DateKind::Month});
    const struct {
        QWidget *box;
        const char *typed, *plain;
    } cases[] = {
        {day, "２０２６－０１－０５", "2026-01-05"},  {keys, "２０２６－０１－０５", "2026-01-05"},
        {keys, "2026－01－05", "2026-01-05"},         {month, "２０２６－０３", "2026-03"},
        {date, "２０２６－０１－０５", "2026-01-05"}, {monthDate, "２０２６－０３", "2026-03"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        typeInto(c.box, QString::fromUtf8(c.typed));
        ASSERT_EQ(views::shownText(c.box), QString::fromUtf8(c.typed)) << "every key got in";
        EXPECT_TRUE(views::dateRefusalOf(c.box).isEmpty());
        leave(c.box);
        EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join('|').toStdString();
        EXPECT_EQ(views::shownText(c.box), QString::fromUtf8(c.plain));
    }
    EXPECT_EQ(date->Text(), "2026-01-05");
    EXPECT_EQ(monthDate->Text(), "2026-03");

    typeInto(keys, QStringLiteral("２０２６－１３－０１"));
    EXPECT_TRUE(views::datesRefused({keys}));
    EXPECT_EQ(dialogs.messages().last(),
              QStringLiteral("截止日期“２０２６－１３－０１”不是有效日期！"));
    EXPECT_EQ(keys->text(), QStringLiteral("２０２６－１３－０１")) << "kept as typed";
    typeInto(keys, QStringLiteral("２０２６－１２－０１"));
    typeInto(date, QStringLiteral("２０２６－１２－０２"));
    EXPECT_FALSE(views::datesRefused({keys, date}));
    EXPECT_EQ(keys->text(), "2026-12-01") << "what is sent is what shows";
    EXPECT_EQ(date->Text(), "2026-12-02");
    EXPECT_EQ(views::typedInto({keys}), QList<QWidget *>{keys}) << "still the user's";
}

// Two boxes that make a period, of each kind: an end before the start is refused in either box,
// as it is left and as the page sends, naming both; the texts stay, and the mark goes once the
// other box mends it.
TEST_F(DateBoxes, APeriodThatRunsBackIsRefusedNamingBothBoxes) {
    auto *from = new QLineEdit(&page);
    auto *to = new QLineEdit(&page);
    auto *start = new TNullableDateEdit(&page);
    auto *end = new TNullableDateEdit(&page);
    views::holdDate(from, {QStringLiteral("开始时间")});
    views::holdDate(to, {QStringLiteral("结束时间")});
    views::holdDate(start, {QStringLiteral("申报开始日期"), kit::DateKind::Day, true});
    views::holdDate(end, {QStringLiteral("申报截止日期"), kit::DateKind::Day, true});
    views::holdPeriod(from, to);
    views::holdPeriod(start, end);
    QSignalSpy edited(end, &TNullableDateEdit::dateEdited);
    const QString toBack = QStringLiteral("结束时间不能早于开始时间！");
    const QString endBack = QStringLiteral("申报截止日期不能早于申报开始日期！");

    typeAndLeave(from, QStringLiteral("2026-01-05"));
    typeAndLeave(to, QStringLiteral("1899-12-31"));
    ASSERT_EQ(dialogs.messages(), QStringList{toBack});
    EXPECT_EQ(to->text(), "1899-12-31");
    EXPECT_EQ(to->toolTip(), toBack);
    EXPECT_TRUE(views::datesRefused({from, to}));
    EXPECT_EQ(dialogs.messages().last(), toBack);
    typeAndLeave(from, QStringLiteral("1899-12-01")); // the start mended instead
    EXPECT_EQ(dialogs.messages().size(), 2);
    EXPECT_TRUE(to->toolTip().isEmpty());
    EXPECT_FALSE(views::datesRefused({from, to}));
    typeAndLeave(from, QStringLiteral("2026-01-05")); // and turned back from the start's side
    EXPECT_EQ(dialogs.messages().last(), toBack);
    EXPECT_EQ(from->text(), "2026-01-05");
    typeInto(to, QStringLiteral("2026-01-05"));
    EXPECT_FALSE(views::datesRefused({to})) << "an end on the start's day";

    // Date boxes: a date typed that turns the period back is told as the box is left.
    start->SetText(QStringLiteral("2026-01-10"));
    end->SetText(QStringLiteral("2026-03-31"));
    typeAndLeave(end, QStringLiteral("2025-01-01"));
    EXPECT_EQ(dialogs.messages().last(), endBack);
    EXPECT_EQ(end->edit()->text(), "2025-01-01");
    EXPECT_EQ(end->Text(), "2026-03-31") << "a period turned back is not the box's date";
    EXPECT_EQ(views::dateRefusalOf(start), endBack) << "either box of the period";
    // Picked from the calendar, as the pages that save a date as it is chosen take it.
    end->SetText(QStringLiteral("2026-03-31"));
    end->ShowPopup();
    auto *calendar = arena::test::found(end->findChild<QCalendarWidget *>(), "calendar");
    const qsizetype before = dialogs.messages().size();
    Q_EMIT calendar->clicked(QDate(2025, 12, 31));
    EXPECT_EQ(dialogs.messages().size(), before + 1);
    EXPECT_EQ(dialogs.messages().last(), endBack);
    EXPECT_EQ(end->Text(), "2026-03-31");
    EXPECT_EQ(edited.size(), 0) << "nothing for the page to send";
    end->ShowPopup();
    Q_EMIT calendar->clicked(QDate(2026, 1, 10));
    EXPECT_EQ(end->Text(), "2026-01-10") << "a period of one day";
    EXPECT_EQ(edited.size(), 1);
    const qsizetype told = dialogs.messages().size();
    start->SetText(QStringLiteral("2024-12-01"));
    EXPECT_TRUE(views::dateRefusalOf(end).isEmpty());
    EXPECT_FALSE(views::dateHeldBack(end));
    EXPECT_EQ(dialogs.messages().size(), told);
    views::holdPeriod(start, nullptr);
    end->SetText(QStringLiteral("2024-01-01"));
    EXPECT_TRUE(views::dateRefusalOf(end).isEmpty()) << "a period let go";
}

// The boxes a save checks: all of a new record, whatever filled them (the form's own values too);
// of a record shown for change, those typed into.
TEST_F(DateBoxes, ANewRecordChecksTheDatesTheFormFilledAsTypedOnes) {
    page.setObjectName("page");
    auto *record = new QWidget(&page);
    auto *filled = new QLineEdit(record);
    auto *typed = new QLineEdit(record);
    filled->setObjectName("edtFilled");
    typed->setObjectName("edtTyped");
    const QList<views::DateBoxRow> rows = {{"资料", "edtFilled", "入校时间", kit::DateKind::Month},
                                           {"资料", "edtTyped", "从训时间", kit::DateKind::Month}};
    views::holdDates(&page, rows);
    filled->setText(QStringLiteral("2026-13")); // as the form fills it, not typed
    typeInto(typed, QStringLiteral("2026-09"));
    const QList<QWidget *> both{filled, typed};
    EXPECT_EQ(views::recordDates(&page, rows, "资料", record, true), both);
    ASSERT_TRUE(views::datesRefused(views::recordDates(&page, rows, "资料", record, true)));
    EXPECT_EQ(dialogs.messages().last(), QStringLiteral("入校时间“2026-13”不是有效年月！"));
    EXPECT_EQ(views::recordDates(&page, rows, "资料", record, false), QList<QWidget *>{typed});
    EXPECT_FALSE(views::datesRefused(views::recordDates(&page, rows, "资料", record, false)));
}

} // namespace
