#pragma once
// An add road whose list cannot be read again after the server took the add, pressed twice:
// the first press sends the add and says that the record was added and why the list could not be
// read; the second asks before the same record goes again, and the answer No (the scripted
// dialogs' default) sends nothing.
#include "FailedAnswers.h"

#include "platform/Dialogs.h"

#include <functional>

namespace fake {

struct TakenAddRoad {
    const char *name;             // of the test case
    const char *named;            // the record as the page names it: "赛事“春季联赛”"
    std::function<void()> press;  // types the inputs, answers the page's own questions, presses
    std::function<size_t()> adds; // the add requests the server received so far
};

// The note begins so; the list or the record whose read failed and the reason follow.
inline QString takenNote(const char *named) {
    return QStringLiteral("已添加") + QString::fromUtf8(named) + QStringLiteral("，但未能重新读取");
}

inline QString takenQuestion(const char *named) {
    return QString::fromUtf8(named) +
           QStringLiteral("刚才已经添加，只是添加后未能重新读取。\r\r是否仍要再添加一次？");
}

// The messages shown since the `from`-th, the questions left out.
inline QStringList toldSince(const platform::ScriptedDialogs &dialogs, qsizetype from) {
    QStringList told;
    for (const platform::ScriptedDialogs::Shown &shown : dialogs.shown().mid(from))
        if (shown.kind != platform::ScriptedDialogs::Kind::Confirm)
            told << shown.text;
    return told;
}

// The two presses of `road` while its list read fails as `failure` does. The add is told once:
// a record that the page could not read again either is not told on its own.
inline void pressTwice(const TakenAddRoad &road, const platform::ScriptedDialogs &dialogs,
                       const FailedAnswer &failure) {
    qsizetype shown = dialogs.messages().size();
    const qsizetype told = dialogs.shown().size();
    road.press();
    ASSERT_EQ(road.adds(), 1u);
    const QStringList first = dialogs.messages().mid(shown);
    ASSERT_FALSE(first.isEmpty());
    EXPECT_TRUE(first.last().startsWith(takenNote(road.named))) << first.join(" | ").toStdString();
    EXPECT_EQ(toldSince(dialogs, told).size(), 1) << first.join(" | ").toStdString();
    EXPECT_TRUE(toldFailure(first.last(), failure));

    shown = dialogs.messages().size();
    road.press();
    EXPECT_EQ(road.adds(), 1u) << "the same record twice without a word";
    const QStringList second = dialogs.messages().mid(shown);
    EXPECT_TRUE(second.contains(takenQuestion(road.named))) << second.join(" | ").toStdString();
}

} // namespace fake
