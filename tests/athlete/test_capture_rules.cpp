// The capture rules of the athlete form as tables: photo kinds the user may change, the picture
// menu's delete items, the enlarged view's size, the card readings the form starts, the linked
// card's menu, and the key orders of the capture requests.
#include "AthleteCaptureRequests.h"
#include "AthleteCardRules.h"
#include "AthletePictureRules.h"
#include "BodyText.h"

#include <gtest/gtest.h>

using namespace athleteform;
using athletetest::keysOf;
using athletetest::valueOf;

namespace {

Login login() {
    Login l;
    l.orgId = "O1";
    l.userId = "U1";
    l.staffId = "S1";
    l.functionPass = "P1";
    return l;
}

TEST(CaptureRules, PhotoKindsWithRulesOfTheirOwn) {
    struct Case {
        int kind, take, addon;
        bool changeable;
    } const cases[] = {
        {21, 0, 0, true},  // household pages: always
        {90, 0, 1, true},  // add-on pictures with their own right
        {90, 0, 0, false}, // ... and otherwise the general right
        {90, 1, 0, true},  {11, 0, 1, false}, {11, 1, 0, true},
        {92, 1, 0, true}, // the menu deletes bone-age photos under the general right
        {92, 0, 1, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(photoKindChangeable(c.kind, c.take, c.addon), c.changeable)
            << c.kind << " take " << c.take << " addon " << c.addon;
}

TEST(CaptureRules, PictureMenuDeleteItemsByPageAndPower) {
    struct Case {
        int pageUserKind, power, access;
        bool takeVisible;
        int finger;
        bool image, fingerItem;
    } const cases[] = {
        {23, 0, 3, true, 1, true, false},  {20, 2, 3, true, 1, true, true},
        {20, 5, 3, true, 1, false, false}, {24, 6, 3, true, 1, true, true},
        {34, 9, 3, true, 1, true, true},   {22, 3, 3, true, 1, true, true},
        {22, 2, 3, true, 1, false, false}, {30, 10, 3, true, 1, true, true},
        {21, 9, 3, true, 1, false, false}, // other kinds: never
        {22, 9, 4, true, 1, false, false}, // a query page shows neither
        {22, 9, 3, false, 1, false, true}, // no take button: no picture deletion
        {22, 9, 3, true, 0, true, false},  // no fingerprint right: no fingerprint deletion
    };
    for (const Case &c : cases) {
        const PictureMenuItems items =
            pictureMenuVisible(c.pageUserKind, c.power, c.access, c.takeVisible, c.finger);
        EXPECT_EQ(items.imageDelete, c.image) << c.pageUserKind << "/" << c.power;
        EXPECT_EQ(items.fingerDelete, c.fingerItem) << c.pageUserKind << "/" << c.power;
    }
    EXPECT_TRUE(pictureMenuEnabled(1, true, 1).imageDelete);
    EXPECT_FALSE(pictureMenuEnabled(1, true, 1).fingerDelete);
    EXPECT_FALSE(pictureMenuEnabled(2, true, 1).imageDelete);
    EXPECT_TRUE(pictureMenuEnabled(2, false, 1).fingerDelete);
}

TEST(CaptureRules, EnlargedViewOpensAtAFractionOfLargePictures) {
    const std::pair<QSize, QSize> cases[] = {
        {{800, 500}, {700, 600}},    {{4000, 599}, {700, 600}},    {{4000, 3000}, {1000, 750}},
        {{3601, 2000}, {900, 500}},  {{3600, 2000}, {1200, 666}},  {{2701, 900}, {900, 300}},
        {{2000, 1500}, {1000, 750}}, {{1900, 1200}, {1900, 1200}},
    };
    for (const auto &[picture, view] : cases)
        EXPECT_EQ(enlargedViewSize(picture), view) << picture.width() << "x" << picture.height();
}

TEST(CaptureRules, CardReadingsAndTheirRefusals) {
    const QString unknown = QStringLiteral("运动员类别不明，无法执行！");
    const QString noUnit = QStringLiteral("请先选择申报单位！");
    EXPECT_EQ(registerByCard(-4, "一中", "田径", {}).refusal, unknown);
    EXPECT_EQ(registerByCard(11, "一中", {}, {}).refusal, QStringLiteral("请先选择申报项目！"));
    EXPECT_EQ(registerByCard(11, {}, "田径", {}).refusal, noUnit);
    const CardReading school = registerByCard(12, {}, "田径", "X1"); // type 12 needs no unit
    EXPECT_TRUE(school.refusal.isEmpty());
    EXPECT_EQ(school.workMode, 3);
    EXPECT_EQ(school.athleteType, 12);
    EXPECT_EQ(school.sport, "田径");
    EXPECT_EQ(school.schoolId, "X1");

    EXPECT_EQ(declareByCard(21, "一中").refusal, unknown);
    EXPECT_TRUE(declareByCard(12, {}).refusal.isEmpty());
    const CardReading declare = declareByCard(11, "一中");
    EXPECT_EQ(declare.workMode, 4);
    EXPECT_EQ(declare.athleteType, -3);
    EXPECT_TRUE(declare.sport.isEmpty() && declare.schoolId.isEmpty());

    EXPECT_EQ(lookUpByCard(31, "一中", 22, {}).refusal, unknown);
    EXPECT_TRUE(lookUpByCard(-4, "一中", 22, {}).refusal.isEmpty());
    EXPECT_TRUE(lookUpByCard(12, {}, 22, {}).refusal.isEmpty());
    struct Case {
        int type, userFlag, athleteType, workMode;
        const char *schoolId;
    } const lookups[] = {
        {16, 22, 16, 4, ""},
        {16, 30, 16, 0, ""},
        {11, 30, -3, 0, "X1"},
        {11, 22, -3, 0, ""},
    };
    for (const Case &c : lookups) {
        const CardReading r = lookUpByCard(c.type, "一中", c.userFlag, "X1");
        EXPECT_EQ(r.athleteType, c.athleteType) << c.type << "/" << c.userFlag;
        EXPECT_EQ(r.workMode, c.workMode) << c.type << "/" << c.userFlag;
        EXPECT_EQ(r.schoolId, QString::fromLatin1(c.schoolId)) << c.type << "/" << c.userFlag;
    }
}

TEST(CaptureRules, LinkedCardMenuWithOrWithoutUnlinking) {
    struct Case {
        CardMenuInputs in;
        CardMenu menu;
    } const cases[] = {
        {{0, 3, 22, 9, 0, 0}, CardMenu::None},          // no linked card
        {{1, 4, 22, 8, 0, 0}, CardMenu::None},          // query page below full power
        {{1, 4, 22, 9, 0, 0}, CardMenu::WithUnlink},    // full power on a query page
        {{1, 3, 30, 9, 1, 4}, CardMenu::WithUnlink},    // school, undeclared, school enrolment
        {{1, 3, 30, 9, 2, 0}, CardMenu::None},          // school, declared
        {{1, 3, 20, 2, 2, 0}, CardMenu::WithUnlink},    // unit, first registration
        {{1, 3, 24, 6, 0, 0}, CardMenu::WithUnlink},    // unit user kind 24 with power 6
        {{1, 3, 20, 9, 3, 0}, CardMenu::WithoutUnlink}, // status past declaring
        {{1, 3, 34, 9, 0, 1}, CardMenu::WithoutUnlink}, // annual confirmation
        {{1, 3, 24, 9, 0, 1}, CardMenu::None},          // 24 never opens without unlinking
        {{1, 3, 20, 5, 0, 0}, CardMenu::None},
    };
    for (const Case &c : cases)
        EXPECT_EQ(cardMenu(c.in), c.menu)
            << c.in.userFlag << "/" << c.in.userPower << " status " << c.in.athleteStatus;
}

TEST(CaptureRequests, KeyOrders) {
    EXPECT_EQ(keysOf(photoDeleteBody(login(), "A1", 11)),
              QStringList({"orgid", "userid", "mstaffid", "athleteid", "functionpass", "phototype",
                           "functitle"}));
    const JsonValue finger = photoDeleteBody(login(), "A1", 98, "右手食指");
    EXPECT_EQ(keysOf(finger), QStringList({"orgid", "userid", "mstaffid", "athleteid",
                                           "functionpass", "phototype", "finger", "functitle"}));
    EXPECT_EQ(valueOf(finger, "phototype"), "98");
    EXPECT_EQ(valueOf(finger, "functitle"), "photodelete");

    EXPECT_EQ(photoUploadParams(login(), "A1", 11), "U1|S1|P1/O1/A1/11");
    EXPECT_EQ(keysOf(cardUnlinkBody(login(), "A1")),
              QStringList({"orgid", "athleteid", "functype", "infotype", "functionpass"}));
}

} // namespace
