// What the entry detail panel offers for an event row, walked over the event types 0 to 10:
// the entry menu's items, the add-entry options and the rights to use the menu.

#include "EntryLayout.h"
#include "EntryMatrices.h"

#include <QHash>

#include <gtest/gtest.h>

namespace {

using namespace entrypage;

// All seven flags get the same text, so one argument switches them together. Keys left out of the
// hash, such as the result type, read as empty strings and so take their defaults.
EventRowFacts rowOf(int type, const char *entryFlag, const char *flags) {
    QHash<QString, QString> values{{"eventtype", QString::number(type)},
                                   {"entryflag", QString::fromUtf8(entryFlag)}};
    for (const char *key : {"teamflag", "reserveflag", "specialflag", "substituteflag",
                            "unitedflag", "enablenonquota", "enableprepare"})
        values.insert(QLatin1String(key), QString::fromUtf8(flags));
    return EventRowFacts::read([&values](const QString &key) { return values.value(key); });
}

// "1" per shown item, in menu order: new, pair, team, reserved, non-quota, special,
// substitute, delete, national rank.
std::string offerOf(const EventRowFacts &row, int right, int power, int nationalRank) {
    // For example "101111101" shows everything except the pair entry (second) and the deletion
    // (eighth).
    const MenuOffer offer = menuOffer(row, right, power, nationalRank);
    std::string shown;
    for (bool v : offer.visible)
        shown += v ? '1' : '0';
    return shown;
}

// Partner row (H hidden, S shown, U unchanged), then reserved, non-quota, special, substitute,
// team, national rank, united.
std::string optionsOf(const EventRowFacts &row, int nationalRank) {
    // The result is one letter and seven digits. "H0111110" means the partner row is hidden,
    // reserved and united are off, and the five options between them are on.
    const EntryOptions o = entryOptions(row, nationalRank);
    std::string out(1, o.partner == PartnerRow::Hidden  ? 'H'
                       : o.partner == PartnerRow::Shown ? 'S'
                                                        : 'U');
    for (bool v :
         {o.reserved, o.nonQuota, o.special, o.substitute, o.team, o.nationalRank, o.united})
        out += v ? '1' : '0';
    return out;
}

TEST(EntryMatrices, MenuOfferAndOptionsByEventType) {
    // Types 6 and 7 have no menu item but still have the options of a pair. Type 8 hides the
    // partner row yet allows united. Types 9 and 10 leave the partner row as it was.
    const struct {
        int type;
        const char *offerAllowed, *offerRefused, *optionsAllowed, *optionsRefused;
    } cases[] = {
        {-1, "101111101", "100000000", "H0111110", "H0000010"},
        {0, "101111101", "100000000", "H0111110", "H0000010"},
        {1, "101111101", "100000000", "H0111110", "H0000010"},
        {2, "110111000", "110000000", "S1111011", "S0000010"},
        {3, "110111000", "110000000", "S1111011", "S0000010"},
        {4, "110111000", "110000000", "S1111011", "S0000010"},
        {5, "110111000", "110000000", "S1111011", "S0000010"},
        {6, "000000000", "000000000", "S1111011", "S0000010"},
        {7, "000000000", "000000000", "S1111011", "S0000010"},
        {8, "100110001", "100000000", "H1111011", "H0000010"},
        {9, "000000000", "000000000", "U0000000", "U0000000"},
        {10, "000000000", "000000000", "U0000000", "U0000000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        // Every kind allowed and the national-rank rule on; then every flag "0" and the rule
        // off.
        EXPECT_EQ(offerOf(rowOf(c.type, "0", "1"), 1, 0, 1), c.offerAllowed);
        // The rule is off here as well, so the last digit drops to 0 together with the flags.
        EXPECT_EQ(offerOf(rowOf(c.type, "0", "0"), 1, 0, 0), c.offerRefused);
        // The flags are empty, not "1": an absent flag counts as allowed for the options.
        EXPECT_EQ(optionsOf(rowOf(c.type, "0", ""), 1), c.optionsAllowed);
        // The national-rank rule stays on, which is why that digit is still 1 in strings such as
        // "H0000010" while the flag-driven ones are 0.
        EXPECT_EQ(optionsOf(rowOf(c.type, "0", "0"), 1), c.optionsRefused);
    }
}

TEST(EntryMatrices, AnEnteredRowOffersOnlyTheDeletionToWhoMayDelete) {
    // Type 9 offers nothing for a row not entered, yet it offers the deletion once there is an
    // entry.
    for (int type : {0, 2, 8, 9}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(offerOf(rowOf(type, "1", "1"), 1, 0, 1), "000000010");
        // Without the right, the user's power decides: 98 is not enough, 99 is.
        EXPECT_EQ(offerOf(rowOf(type, "1", "1"), 0, 98, 1), "000000000");
        EXPECT_EQ(offerOf(rowOf(type, "1", "1"), 0, 99, 1), "000000010");
        EXPECT_TRUE(menuOffer(rowOf(type, "1", "1"), 0, 99, 0).deletePanel);
    }
    // An empty flag counts as entered for the menu, as not entered for the panels.
    const EventRowFacts empty = rowOf(0, "", "1");
    // The two readings of an empty flag differ on purpose of this check: the menu offers only the
    // deletion, while `entryFlag` itself is 0.
    EXPECT_TRUE(empty.enteredForMenu());
    EXPECT_EQ(empty.entryFlag, 0);
    EXPECT_EQ(offerOf(empty, 1, 0, 1), "000000010");
}

TEST(EntryMatrices, MissingRowValuesReadAsTheirDefaults) {
    const EventRowFacts facts = EventRowFacts::read([](const QString &) { return QString(); });
    // Type 9 is the one without menu items in the table above, so a row lacking its type offers no
    // new entry.
    EXPECT_EQ(facts.eventType, 9);
    EXPECT_EQ(facts.resultType, 19);
    EXPECT_EQ(facts.entryId, -1);
    EXPECT_EQ(facts.impowerFlag, 0);
    // These default to true, which is what makes the empty flags above come out as allowed.
    EXPECT_TRUE(facts.quota && facts.team && facts.united);
}

TEST(EntryMatrices, MenuRightsByUserKindGameClassModeAndAuthorisation) {
    // Kind 22 depends on the right alone, and kind 20 needs game class 1 besides. Kind 24 is
    // granted in modes 1 and 5 without the right, and in mode 2 with the authorisation flag. Kind
    // 27 is refused even with the right.
    const struct {
        int kind, gameClass, right, mode, impower;
        bool granted;
    } cases[] = {
        {22, 0, 1, 0, 0, true},  {22, 0, 0, 0, 0, false}, {20, 1, 1, 0, 0, true},
        {20, 0, 1, 0, 0, false}, {24, 0, 0, 1, 0, true},  {24, 0, 0, 5, 0, true},
        {24, 0, 0, 2, 1, true},  {24, 0, 0, 3, 0, false}, {27, 0, 1, 0, 0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << "/" << c.gameClass << "/" << c.right << "/"
                                        << c.mode << "/" << c.impower);
        // Fields not set below keep their defaults, so each case depends only on the five values
        // in its row.
        EntrySession session;
        session.userFlag = c.kind;
        EntryPageState state;
        state.GameClass = c.gameClass;
        state.AthleteEntryRight = c.right;
        state.EntryMode = c.mode;
        EventRowFacts row;
        row.impowerFlag = c.impower;
        EXPECT_EQ(entryMenuRights(session, state, row), c.granted);
    }
}

EntrySession sessionOf(int kind, int power, const char *unit, const char *school,
                       const char *year) {
    EntrySession s;
    s.userFlag = kind;
    s.userPower = power;
    s.unit = QString::fromUtf8(unit);
    s.schoolName = QString::fromUtf8(school);
    s.enrollYear = QString::fromUtf8(year);
    return s;
}

TEST(EntryMatrices, EventListAccessAndTheTreeOfEachUserKind) {
    const EntrySession admin = sessionOf(22, 9, "", "", "2026");
    EntryPageState state;
    // The query flag compares the game's year with the session's: 2026 against 2026 gives "0", and
    // 2025 against 2026 gives "1".
    state.GameEnrollYear = QStringLiteral("2026");
    EXPECT_EQ(eventListAccess(admin, state, false).entryRight, 1);
    EXPECT_EQ(eventListAccess(admin, state, false).queryFlag, "0");
    state.GameEnrollYear = QStringLiteral("2025");
    EXPECT_EQ(eventListAccess(admin, state, false).queryFlag, "1");
    const EntrySession unit = sessionOf(20, 2, "", "", "2026");
    // `state` is reused, so the year is still 2025 here. With everything else equal, the third
    // argument alone turns the entry right on or off.
    state.GameClass = 1;
    EXPECT_EQ(eventListAccess(unit, state, true).entryRight, 1);
    EXPECT_EQ(eventListAccess(unit, state, false).entryRight, 0);

    EXPECT_EQ(eventRowTree(22, 0), EntryTreeKind::Event);
    // For kind 20 the second argument decides: 1 gives the event's tree, 0 the group's.
    EXPECT_EQ(eventRowTree(20, 1), EntryTreeKind::Event);
    EXPECT_EQ(eventRowTree(20, 0), EntryTreeKind::Group);
    EXPECT_EQ(eventRowTree(34, 0), EntryTreeKind::Group);
    EXPECT_EQ(eventRowTree(23, 0), EntryTreeKind::None);
    // Kind 34 gets the group tree when a row is chosen but none after a deletion, so the two
    // functions cannot stand in for each other.
    EXPECT_EQ(deletionTree(34), EntryTreeKind::None);
    EXPECT_EQ(deletionTree(20), EntryTreeKind::Group);
    const EntrySession school = sessionOf(30, 2, "U", "一校", "");
    // Source type 21 filters by the school's name, 20 by the unit, for the same session.
    state.EntrySourceType = 21;
    EXPECT_EQ(groupTreeDelegation(school, state), "一校");
    state.EntrySourceType = 20;
    EXPECT_EQ(groupTreeDelegation(school, state), "U");
}

TEST(EntryLayout, OptionalDetailRowsStandThirtyApart) {
    EntryPageState s;
    s.SportNeedSchoolGrade = 1;
    s.SportNeedWeight = 1;
    // Only the grade and the weight are asked for, yet Height appears between them. A default
    // state gives no row at all, so Height comes with one of these two needs.
    const QList<DetailRow> rows = detailRows(s, false);
    ASSERT_EQ(rows,
              (QList<DetailRow>{DetailRow::SchoolGrade, DetailRow::Height, DetailRow::Weight}));
    // The top is 120 + 30 × index: 120 for the first row, 180 for the third.
    EXPECT_EQ(detailRowTop(0), 120);
    EXPECT_EQ(detailRowTop(2), 180);
    EXPECT_EQ(detailRowTop(int(rows.size())), 210); // the save button's row
    // Three rows add 3 × 30 to the 220 of an area without rows.
    EXPECT_EQ(detailAreaHeight(int(rows.size())), 310);
    EXPECT_TRUE(detailRows(EntryPageState{}, false).isEmpty());
    EXPECT_EQ(detailAreaHeight(0), 220);
    EXPECT_EQ(detailRows(EntryPageState{}, true), QList<DetailRow>{DetailRow::Unit2});
}

TEST(EntryLayout, PageSizesViewerSizesAndPanelHeights) {
    // The heights 861 and 860 sit on either side of the limit: the tall tool bar starts above 860.
    EXPECT_EQ(pageSizes({1200, 861}).toolBarHeight, 50);
    EXPECT_EQ(pageSizes({1200, 861}).gameChooserHeight, 32);
    EXPECT_EQ(pageSizes({1200, 860}).toolBarHeight, 40);
    EXPECT_EQ(pageSizes({1200, 860}).sportImageWidth, 40);
    EXPECT_EQ(pageSizes({999, 700}).eventListWidth, 240);
    // The width is optional and stays unset at this size, so a caller has to test it before use.
    EXPECT_FALSE(pageSizes({1000, 700}).photoPanelWidth.has_value());
    EXPECT_EQ(pageSizes({1500, 1100}).photoPanelHeight, 800);
    EXPECT_EQ(pageSizes({1100, 800}).photoPanelWidth, 900);
    // Both values fit the width less 10 with 260 as the least: 300 gives 290, while 250 would give
    // 240 and is raised to 260.
    EXPECT_EQ(detailContentWidth(250), 260);
    EXPECT_EQ(detailContentWidth(300), 290);
    // Seven results give 40 + 7 × 25 = 215; with none, the 40 remain.
    EXPECT_EQ(resultPanelHeight(7), 215);
    EXPECT_EQ(resultPanelHeight(0), 40);
    // The three square views have a side equal to the picture's width divided by a whole number:
    // 4000 / 4, 2000 / 2, and 2800 / 3 = 933 with the fraction dropped. The 1800 wide picture
    // keeps its size.
    const struct {
        QSize picture, view;
    } views[] = {{{1200, 500}, {700, 600}},
                 {{4000, 3000}, {1000, 1000}},
                 {{2000, 1500}, {1000, 1000}},
                 {{2800, 2000}, {933, 933}},
                 {{1800, 1200}, {1800, 1200}}};
    for (const auto &v : views)
        EXPECT_EQ(bigImageViewSize(v.picture), v.view) << v.picture.width();
}

} // namespace
