// One user action runs an add or save handler once: a double click counts once, a click that
// arrives while the handler still runs is dropped, and a later click is a new action.

#include "OneAction.h"
#include "RowMouse.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

struct Case {
    const char *name;
    // What the user does; `button` is wired, `runs` counts its handler's runs.
    std::function<void(QPushButton &button)> act;
    int runs;
};

const Case Cases[] = {
    {"a double click", [](QPushButton &b) { arena::test::doubleClickWidget(&b); }, 1},
    {"two double clicks",
     [](QPushButton &b) {
         arena::test::doubleClickWidget(&b);
         arena::test::doubleClickWidget(&b);
     },
     2},
    {"two clicks",
     [](QPushButton &b) {
         arena::test::clickWidget(&b);
         arena::test::clickWidget(&b);
     },
     2},
    {"the space bar", [](QPushButton &b) { QTest::keyClick(&b, Qt::Key_Space); }, 1},
};

class OneAction : public ::testing::TestWithParam<Case> {};

TEST_P(OneAction, RunsTheHandlerOncePerAction) {
    QPushButton button(QStringLiteral("添加"));
    int runs = 0;
    kit::onAction(&button, &button, [&runs] { ++runs; });
    EXPECT_TRUE(kit::isOneAction(&button));
    GetParam().act(button);
    EXPECT_EQ(runs, GetParam().runs);
}

INSTANTIATE_TEST_SUITE_P(Actions, OneAction, ::testing::ValuesIn(Cases), [](const auto &info) {
    std::string name;
    for (const char c : std::string(info.param.name))
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
    return name;
});

// The handler's request waits and the event pump lets a click through meanwhile.
TEST(OneActionWhileRunning, AClickDuringTheHandlerIsDroppedAndTheNextOneRuns) {
    QPushButton button(QStringLiteral("保存"));
    int runs = 0;
    kit::onAction(&button, &button, [&] {
        ++runs;
        arena::test::clickWidget(&button);
        button.click();
    });
    arena::test::clickWidget(&button);
    EXPECT_EQ(runs, 1);
    button.click(); // the next action
    EXPECT_EQ(runs, 2);
}

TEST(OneActionWhileRunning, PlainButtonsAreNotMarked) {
    QPushButton button;
    EXPECT_FALSE(kit::isOneAction(&button));
    EXPECT_FALSE(kit::isOneAction(nullptr));
}

} // namespace
