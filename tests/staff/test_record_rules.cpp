// Loading a record: the request by page, the rights flags, the button row they place, the
// rights panels of the account pages and the unit and sport boxes by record kind.

#include "StaffFixture.h"
#include "StaffRecordRules.h"

namespace {

using namespace staffpage;

// Feeds plain values to the staffpage functions that decide how a staff record is requested and
// shown, and compares their results with tables of cases. The button plan is turned into name@x
// texts, so one list comparison covers which buttons appear, their order and their positions.
// Rights are written as letters, which keeps a row of the button table short. The tests share no
// state, so a case can be added or changed on its own.
QStringList placed(const ButtonPlan &plan) {
    QStringList out;
    for (const PlacedButton &b : plan.placed)
        out << b.name + u'@' + QString::number(b.x);
    return out;
}

// Fills the six rights by position, in the order m, t, d, u, a, x, so a new field order in
// RightsFlags has to be followed here. The order of the letters in the text does not matter: "ta"
// sets the second and fifth right, and "" sets none.
RightsFlags flags(const char *which) {
    const QString w = QLatin1String(which);
    return {w.contains('m'), w.contains('t'), w.contains('d'),
            w.contains('u'), w.contains('a'), w.contains('x')};
}

TEST(RecordRules, RequestByPage) {
    // Four different letters show which session value lands under which key, for example "m" under
    // mstaffid and "f" under functionpass.
    const Session s{"o", "u", "m", "f"};
    const struct {
        int code;
        const char *functype, *entryflag;
    } cases[] = {{0, "1", "9"}, {9, "1", "9"}, {10, "1", "1"}, {1, "2", "0"}, {23, "2", "0"}};
    for (const auto &c : cases) {
        const JsonValue body = staffRecordRequest(s, "st", c.code);
        // The whole JSON text is compared, so the order of the keys is part of the rule.
        EXPECT_EQ(body.toJsonText(),
                  QStringLiteral(R"({"functype":"%1","orgid":"o","userid":"u","mstaffid":"m",)"
                                 R"("functionpass":"f","staffid":"st","entryflag":"%2"})")
                      .arg(QLatin1String(c.functype), QLatin1String(c.entryflag)))
            << c.code;
    }
}

TEST(RecordRules, AFlagIsGrantedOnlyAsANumberAboveZero) {
    // The leading blank in " 3" does no harm, whereas a text that is no number, such as "yes",
    // counts as refused.
    for (const char *granted : {"1", "2", " 3"})
        EXPECT_TRUE(flagGranted(QLatin1String(granted))) << granted;
    for (const char *refused : {"", "0", "-1", "yes"})
        EXPECT_FALSE(flagGranted(QLatin1String(refused))) << refused;
}

TEST(RecordRules, ButtonsPlacedByPageAndFlags) {
    const struct {
        const char *name;
        ButtonContext context;
        // The row starts at x 10 and goes on in steps of 90, so a button left out moves the later
        // ones up. btnSchoolCancel is the exception, 100 after its neighbour: 290 follows 190.
        QStringList buttons;
        // In these rows photo is true just where t is granted. modifiable does not hang on m
        // alone: the administrator without rights on page 0 has it too.
        bool modifiable, photo;
    } cases[] = {
        {"coach page, no flags",
         {1, 20, 2, 23, false, {}},
         {"btnFunc@10", "btnReport@100"},
         false,
         false},
        {"administrator on accounts without modify right",
         {0, 22, 9, 20, false, flags("")},
         {"btnModify_Staff@10", "btnReport@100", "btnInitPassword@190"},
         true,
         false},
        {"administrator on accounts, take right",
         {9, 22, 9, 20, false, flags("t")},
         {"btnModify_Staff@10", "btnReport@100", "btnInitPassword@190"},
         true,
         true},
        {"judge approval, everything granted",
         {8, 22, 9, 27, false, flags("mtduax")},
         {"btnModify_Staff@10", "btnJudgeResume@100", "btnFunc@190", "btnDeclare@280",
          "btnDeclareCancel@370", "btnApproveOK@460", "btnApproveFail@550", "btnApproveUndo@640",
          "btnReport@730"},
         true,
         true},
        {"school user on accounts",
         {0, 22, 6, 30, true, flags("a")},
         {"btnApproveOK@10", "btnApproveFail@100", "btnReport@190", "btnSchoolCancel@290"},
         false,
         false},
        {"game staff: approval only for coaches and judges",
         {10, 22, 9, 26, false, flags("a")},
         {"btnFunc@10", "btnReport@100"},
         false,
         false},
        {"game staff coach",
         {10, 22, 9, 23, false, flags("a")},
         {"btnFunc@10", "btnApproveOK@100", "btnApproveFail@190", "btnReport@280"},
         false,
         false},
    };
    for (const auto &c : cases) {
        const ButtonPlan plan = functionButtons(c.context);
        EXPECT_EQ(placed(plan), c.buttons) << c.name;
        EXPECT_EQ(plan.modifiable, c.modifiable) << c.name;
        EXPECT_EQ(plan.photoTake, c.photo) << c.name;
    }
}

TEST(RecordRules, RightsPanelsOfAccountRecords) {
    const struct {
        int kind, power, orgFuncType;
        // The power can take the first right away: kind 22 has both at power 6 and just the second
        // at 9, and kind 30 drops from the first right at 1 to none at 9.
        AccountRights rights;
    } cases[] = {
        {23, 0, 1, {true, false}},   {20, 6, 1, {true, false}}, {34, 9, 1, {false, false}},
        {24, 2, 10, {false, false}}, {30, 1, 1, {true, false}}, {30, 9, 1, {false, false}},
        {22, 9, 1, {false, true}},   {22, 6, 1, {true, true}},  {27, 0, 1, {true, true}},
        {29, 0, 1, {false, false}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(accountRecordRights(c.kind, c.power, c.orgFuncType), c.rights)
            << c.kind << "/" << c.power;
}

TEST(RecordRules, UnitAndSportBoxesByRecordKind) {
    EXPECT_TRUE(recordBoxes(27, 0, false).sportVisible);
    // Kind 20 needs the higher power to see the sport, 9 and not 6, while kind 27 sees it at 0.
    EXPECT_FALSE(recordBoxes(20, 6, false).sportVisible);
    EXPECT_TRUE(recordBoxes(20, 9, false).sportVisible);
    // With true as the third argument the unit is neither shown nor set, and power 9 does not
    // bring the sport back.
    const RecordBoxes schoolWithoutUnit = recordBoxes(30, 9, true);
    EXPECT_FALSE(schoolWithoutUnit.unitVisible || schoolWithoutUnit.setUnit ||
                 schoolWithoutUnit.sportVisible);
    // A kind without a rule is reported through known, so it can be told from a record whose boxes
    // are hidden.
    EXPECT_FALSE(recordBoxes(29, 9, false).known);
}

TEST(RecordRules, CoachTypeAndStatusLines) {
    const struct {
        const char *value;
        // The index is one below the number and ends at 9, so "12" gives 9 and not 11. Empty text,
        // other text and "0" give -1, no selection.
        int index;
    } types[] = {{"", -1}, {"x", -1}, {"0", -1}, {"1", 0}, {"9", 8}, {"12", 9}};
    for (const auto &t : types)
        EXPECT_EQ(coachTypeIndex(QLatin1String(t.value)), t.index) << t.value;
    // The page code chooses the text: 1 joins the second and third argument with "||", 9 takes the
    // last one alone, and 7 shows nothing.
    EXPECT_EQ(recordStatusLine(1, "待审核", "2026", "x"), QStringLiteral("待审核||2026"));
    EXPECT_EQ(recordStatusLine(9, "待审核", "2026", "已审核"), QStringLiteral("已审核"));
    EXPECT_EQ(recordStatusLine(7, "待审核", "2026", "已审核"), QString());
    // Page 1 adds the photo state and writes 无照片 when it is empty; the two calls below return
    // their text unchanged.
    EXPECT_EQ(savedUserLine(1, "帐号：1 ", ""), QStringLiteral("帐号：1 照片状态:无照片"));
    EXPECT_EQ(savedUserLine(3, "照片状态:有", "x"), QStringLiteral("照片状态:有"));
    EXPECT_EQ(savedUserLine(0, "帐号：1 ", "有"), QStringLiteral("帐号：1 "));
}

} // namespace
