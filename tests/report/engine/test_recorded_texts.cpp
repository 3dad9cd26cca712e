// The recorded cells' texts kept as one buffer give back each text as it was appended, the empty
// ones and those of several lines included, and start afresh when cleared.
#include "RecordedTexts.h"

#include <gtest/gtest.h>

TEST(RecordedTexts, GivesBackEveryTextInItsPlace) {
    const QStringList cases[] = {
        {},
        {QString()},
        {QString(), QStringLiteral("1"), QString()},
        {QStringLiteral("总计\r\n12"), QStringLiteral("a"), QString(), QStringLiteral("bc")},
    };
    for (const QStringList &texts : cases) {
        RecordedTexts recorded;
        recorded.append(texts);
        EXPECT_EQ(recorded.size(), texts.size());
        EXPECT_EQ(recorded.isEmpty(), texts.isEmpty());
        EXPECT_EQ(recorded.toList(), texts);
        for (qsizetype i = 0; i < texts.size(); ++i)
            EXPECT_EQ(recorded.at(i), texts.at(i)) << i;
    }
}

TEST(RecordedTexts, ClearedStartsAfresh) {
    RecordedTexts recorded;
    recorded.append(QStringList{QStringLiteral("old"), QStringLiteral("texts")});
    recorded.clear();
    EXPECT_TRUE(recorded.isEmpty());
    recorded.append(QStringLiteral("new"));
    EXPECT_EQ(recorded.toList(), QStringList{QStringLiteral("new")});
}
