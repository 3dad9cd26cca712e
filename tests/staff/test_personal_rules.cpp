// The personal centre's rules without widgets.

#include "PersonalRules.h"

#include <gtest/gtest.h>

using namespace personal;

namespace {

TEST(PersonalRules, SchoolRowByAccountKind) {
    struct Case {
        int kind;
        const char *schoolId, *schoolName;
        bool linked, linkButton;
        std::optional<QString> item;
    };
    const Case cases[] = {
        // Athletes and accounts without a kind never see the row; the box holds the name anyway.
        {0, "S1", "一体校", false, false, "一体校"},
        {21, "", "", false, false, ""},
        // Coaches and school administrators: the linked school, or the button to link one.
        {23, "S1", "一体校", true, false, "一体校"},
        {23, "", "", false, true, std::nullopt},
        {30, "S1", "一体校", true, false, "一体校"},
        {30, "", "", false, true, std::nullopt},
        // A school id whose name the login did not give still counts as linked.
        {23, "S1", "", true, false, std::nullopt},
        // Every other kind: no row.
        {20, "S1", "一体校", false, false, "一体校"},
        {22, "", "", false, false, std::nullopt},
        {27, "", "", false, false, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << "/" << c.schoolId);
        const SchoolRow row = schoolRowFor(c.kind, c.schoolId, QString::fromUtf8(c.schoolName));
        EXPECT_EQ(row.linked, c.linked);
        EXPECT_EQ(row.linkButton, c.linkButton);
        EXPECT_EQ(row.item, c.item);
    }
}

TEST(PersonalRules, ColumnsFillTheirBoxButNeverBelow600) {
    const std::pair<int, int> cases[] = {{0, 600}, {599, 600}, {600, 599}, {900, 899}};
    for (const auto &[box, height] : cases)
        EXPECT_EQ(columnHeight(box), height) << box;
}

TEST(PersonalRules, PasswordChangeComparesAsTypedAndTestsTrimmed) {
    struct Case {
        const char *typed, *repeated;
        const char *refusal;
        const char *tested; // what reached the rules, or nullptr
    };
    const Case cases[] = {
        {"Coach2027", "Coach2027", "", "Coach2027"},
        {"Coach2027 ", "Coach2027", "两次输入的密码不一致，请重新输入！", nullptr},
        {" Coach2027 ", " Coach2027 ", "", "Coach2027"},
        {" 1234 ", " 1234 ", "用户密码太过简单！", "1234"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        std::optional<QString> tested;
        // A stand-in for the data module's rules that refuses short passwords.
        const auto rule = [&](const QString &password, QString &message) {
            tested = password;
            if (password.size() >= 8)
                return 0;
            message = QStringLiteral("用户密码太过简单！");
            return -82;
        };
        EXPECT_EQ(passwordChangeRefusal(c.typed, c.repeated, rule), QString::fromUtf8(c.refusal));
        EXPECT_EQ(tested, c.tested ? std::optional<QString>(c.tested) : std::nullopt);
    }
}

} // namespace
