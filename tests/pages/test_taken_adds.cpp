// Which adds a page asks about again: only the same record (kind, parent, name) taken while its
// list could not be read, until a list of the same kind and parent reads.

#include "TakenAdds.h"
#include "platform/Dialogs.h"

#include <gtest/gtest.h>

namespace {

kit::AddedRecord group(const char *parent, const char *name) {
    return {QStringLiteral("年龄组"), QString::fromUtf8(parent), QString::fromUtf8(name)};
}

TEST(TakenAdds, OnlyTheSameRecordUnlistedIsAskedAboutAgain) {
    platform::ScriptedDialogs dialogs;
    kit::TTakenAdds taken;
    taken.Taken({group("7/1", "男子甲组")}, QStringLiteral("无法连接服务器"));
    ASSERT_EQ(dialogs.messages().size(), 1);

    const struct {
        const char *what;
        kit::AddedRecord record;
        bool asked;
    } cases[] = {
        {"the same", group("7/1", "男子甲组"), true},
        {"typed with blanks", group("7/1", " 男子甲组 "), true},
        {"another sport's", group("7/2", "男子甲组"), false},
        {"another name", group("7/1", "女子甲组"), false},
        {"another kind", {QStringLiteral("小项"), "7/1", QStringLiteral("男子甲组")}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const qsizetype shown = dialogs.messages().size();
        EXPECT_EQ(taken.MayAdd({c.record}), !c.asked) << "asked, the answer No keeps it";
        EXPECT_EQ(dialogs.messages().size() - shown, c.asked ? 1 : 0);
    }

    // Another sport's list read shows none of this sport's; a list of the same kind and parent
    // that reads shows it, and it is asked about no more.
    taken.Taken({group("7/2", "男子乙组")}, QString());
    EXPECT_FALSE(taken.MayAdd({group("7/1", "男子甲组")}));
    taken.Taken({group("7/1", "男子乙组")}, QString());
    const qsizetype shown = dialogs.messages().size();
    EXPECT_TRUE(taken.MayAdd({group("7/1", "男子甲组")}));
    EXPECT_EQ(dialogs.messages().size(), shown);
}

} // namespace
