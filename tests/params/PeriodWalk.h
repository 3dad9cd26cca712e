#pragma once
// One period of two date (or year) boxes that a page saves as each is left, walked as a user
// would: an end before its start, typed into either box, is refused naming both boxes, nothing
// goes out and the box keeps what was typed; an end on the start's day, or after it, goes out in
// its plain form, also as a Chinese input method types it.

#include "DateBoxes.h"
#include "TypedDates.h"
#include "platform/Dialogs.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <span>

namespace paramstest {

struct PeriodBoxes {
    QWidget *start, *end;
    QString startCaption, endCaption;
    kit::DateKind kind = kit::DateKind::Day; // days, or years
};

// `open` shows the page afresh; `sent` gives the values its setters sent so far, in order.
inline void walkPeriod(const PeriodBoxes &p, const std::function<void()> &open,
                       const std::function<QStringList()> &sent,
                       const platform::ScriptedDialogs &dialogs) {
    const QString backward = p.endCaption + QStringLiteral("不能早于") + p.startCaption + u'！';
    const auto leaveWith = [&](QWidget *box, const QString &typed, bool refused) {
        SCOPED_TRACE(box->objectName().toStdString() + " " + typed.toStdString());
        const QStringList before = sent();
        const qsizetype told = dialogs.messages().size();
        arena::test::focusInto(box);
        arena::test::typeAndLeave(box, typed);
        if (!refused) {
            ASSERT_EQ(sent().size(), before.size() + 1)
                << dialogs.messages().join('|').toStdString();
            EXPECT_EQ(sent().last(), kit::plainDateText(typed));
            EXPECT_EQ(dialogs.messages().size(), told);
            return;
        }
        ASSERT_GT(dialogs.messages().size(), told);
        EXPECT_EQ(dialogs.messages().last(), backward);
        EXPECT_EQ(sent(), before) << "nothing is sent";
        EXPECT_EQ(views::shownText(box), typed) << "the text stays";
    };
    struct Case {
        const char *start, *end;
        bool endLast, refused;
    };
    const Case days[] = {
        {"2026-03-10", "2026-03-02", true, true},  // the end typed before the start
        {"2026-03-10", "2026-03-02", false, true}, // the start typed after the end
        {"2026-03-02", "2026-03-02", true, false}, // a period of one day
        {"2026-03-02", "2026-03-03", false, false},
        {"２０２６－０３－０２", "２０２６－０３－０３", true, false},
    };
    const Case years[] = {
        {"2012", "2010", true, true},   {"2012", "2010", false, true},
        {"2010", "2010", true, false}, // a span of one year
        {"2010", "2011", false, false}, {"２０１０", "２０１１", true, false},
    };
    const bool inYears = p.kind == kit::DateKind::Year;
    int room = 0;
    for (const Case &c : inYears ? std::span<const Case>(years) : std::span<const Case>(days)) {
        SCOPED_TRACE(std::string(c.start) + " .. " + c.end + (c.endLast ? " end last" : ""));
        open();
        // Room for any start, a day (or year) of its own each time: a value the box holds already
        // (kept from before) is no change and sends nothing.
        ++room;
        leaveWith(p.end,
                  inYears ? QString::number(2099 - room)
                          : QStringLiteral("2099-12-%1").arg(room, 2, 10, QLatin1Char('0')),
                  false);
        leaveWith(p.start,
                  inYears ? QString::number(1900 + room)
                          : QStringLiteral("2000-01-%1").arg(room, 2, 10, QLatin1Char('0')),
                  false);
        const QString start = QString::fromUtf8(c.start), end = QString::fromUtf8(c.end);
        if (c.endLast) {
            leaveWith(p.start, start, false);
            leaveWith(p.end, end, c.refused);
        } else {
            leaveWith(p.end, end, false);
            leaveWith(p.start, start, c.refused);
        }
    }
}

} // namespace paramstest
