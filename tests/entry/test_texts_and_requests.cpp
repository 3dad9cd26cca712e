// The entry page's texts that follow rules (result filter, composed message, save path) and
// its request bodies: the kind codes of the adding actions and the keys in the server's order.

#include "EntryRequests.h"
#include "EntryTexts.h"
#include "JsonKeys.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

using namespace entrypage;

using arena::test::keysOf;

QString valueOf(const JsonValue &body, const char *key) {
    const JsonValue *v = body.value(QLatin1String(key));
    return v ? v->text() : QStringLiteral("<none>");
}

TEST(EntryTexts, FormattedResultsKeepDigitsAndSeparators) {
    // `rejected` lists each refused character on its own, in typing order. `*`, `/` and `;` turn
    // into a colon and are not reported, so "1*23/45" gives "1:23:45" with an empty list. The
    // full-width digit １ is refused like a letter, so "a b１" keeps nothing and reports four
    // entries, the space included.
    const struct {
        const char *typed, *kept;
        QStringList rejected;
    } cases[] = {
        {"1*23/45", "1:23:45", {}},
        {"9.87", "9.87", {}},
        {"12a", "12", {"a"}},
        {"1;2", "1:2", {}},
        {"a b１", "", {"a", " ", "b", "１"}},
    };
    for (const auto &c : cases) {
        const FilteredResult f = filterResultText(QString::fromUtf8(c.typed));
        EXPECT_EQ(f.text, QString::fromUtf8(c.kept)) << c.typed;
        EXPECT_EQ(f.rejected, c.rejected) << c.typed;
    }
    // The free types are not one range: 0 and 19 qualify while 1, between them, does not.
    EXPECT_TRUE(resultTypeIsFree(0));
    EXPECT_TRUE(resultTypeIsFree(19));
    EXPECT_FALSE(resultTypeIsFree(1));
}

TEST(EntryTexts, MessageOfTheChosenAthletesAndEvent) {
    const QStringList three{"张三", "李四", "王五"};
    // The brackets appear only with names and the event part only with an event. `test` puts 测试
    // before 报名, and `needResult` ends the text with "=". With neither names nor event the message
    // stays empty even when both flags are 1, as the last row shows.
    const struct {
        QStringList names;
        const char *event;
        int test, needResult;
        const char *message;
    } cases[] = {
        {three, "", 0, 0, "【张三;李四;王五】"},
        {{}, "男子100米", 0, 1, "报名田径男子100米="},
        {{"张三"}, "男子100米", 1, 0, "【张三】测试报名田径男子100米"},
        {{}, "", 1, 1, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(composeEntryMessage(c.names, QString::fromUtf8(c.event), c.test,
                                      QStringLiteral("田径"), c.needResult),
                  QString::fromUtf8(c.message));
    // The marks around a name must be gone before toggling: *张三★ and ⊙张三◎ both come down to 张三, so
    // the third call removes what the first one added and 李四 is left.
    QStringList names;
    toggleMessageName(names, messageName(QStringLiteral("*张三★")));
    toggleMessageName(names, messageName(QStringLiteral("李四")));
    toggleMessageName(names, messageName(QStringLiteral("⊙张三◎")));
    EXPECT_EQ(names, QStringList{"李四"});
}

TEST(EntryTexts, PicturesAreSavedUnderPlainFolderAndFileNames) {
    const QString docs = QStringLiteral("/home/u/Documents");
    EXPECT_EQ(pictureFolder(docs, "市运会", "田径"),
              QStringLiteral("/home/u/Documents/参赛学籍证明/市运会/田径"));
    // An empty middle name drops its level from the path instead of leaving a double slash.
    EXPECT_EQ(pictureFolder(docs, "", "田径"),
              QStringLiteral("/home/u/Documents/参赛学籍证明/田径"));
    // Names from the server cannot lead out of the folder.
    EXPECT_EQ(pictureFolder(docs, "../../etc", ".."),
              QStringLiteral("/home/u/Documents/参赛学籍证明/etc"));
    EXPECT_EQ(pictureFileName("张三", "A1"), QStringLiteral("张三-A1.png"));
    // Of a name with slashes only the last part stays, so the result holds no separator.
    EXPECT_EQ(pictureFileName("a/../b", "1"), QStringLiteral("b-1.png"));
    EXPECT_EQ(feeLine("60", "0"), QStringLiteral("应缴报名费：60元，已缴报名费：0元"));
}

class Requests : public ::testing::Test {
protected:
    void SetUp() override {
        // Filled by position, so the values must follow the field order of EntrySession.
        session = {"O1", "U1", "S1", "P1", 20, 9, "一中", "", "2026"};
        state.GameID = 7;
        state.SportID = state.EntrySportID = QStringLiteral("SP");
        state.EventID = QStringLiteral("E1");
        state.AthleteID = QStringLiteral("A1");
        state.DelegationID = QStringLiteral("D1");
        // Differs from -1, so the tests can tell a body that carries the state's entry from one
        // that sends the fixed -1.
        state.EntryID = 42;
        state.TestMode = 1;
    }
    EntrySession session;
    EntryPageState state;
    // These four keys stay together in this order in each body form below; the forms differ in
    // what comes before and after them.
    const QStringList sessionKeys{"orgid", "userid", "mstaffid", "functionpass"};
};

TEST_F(Requests, TheKindCodesOfTheEightAddingActions) {
    const struct {
        EntryAction action;
        // kindLive and kindPrepare are the isnonquota codes with SportEnablePrepare at 0 and at 1.
        // Only Nonquota depends on the flag, going from 2 to 7. The two pairing actions alone send
        // the state's entry 42, and they differ from each other just in isreserved.
        const char *reserved, *team, *kindLive, *kindPrepare, *entryId;
    } cases[] = {
        {EntryAction::New, "0", "0", "0", "0", "-1"},
        {EntryAction::Team, "0", "1", "0", "0", "-1"},
        {EntryAction::Nonquota, "0", "0", "2", "7", "-1"},
        {EntryAction::Special, "0", "0", "4", "4", "-1"},
        {EntryAction::Substitute, "0", "0", "5", "5", "-1"},
        {EntryAction::NationalRank, "0", "0", "6", "6", "-1"},
        {EntryAction::PairingEntry, "0", "0", "0", "0", "42"},
        {EntryAction::PairingReserve, "1", "0", "0", "0", "42"},
    };
    // The loop checks only the rows above, so this count makes a ninth action fail until the table
    // is extended.
    ASSERT_EQ(entryActions().size(), 8);
    for (const auto &c : cases) {
        SCOPED_TRACE(entryActionSpec(c.action).handler);
        // The flag is read while the body is built, so it is set before each call. The state
        // outlives the loop pass, and without this reset the next row would start with the 1 set
        // below.
        state.SportEnablePrepare = 0;
        const JsonValue live = menuEntryBody(session, state, c.action);
        EXPECT_EQ(valueOf(live, "isreserved"), c.reserved);
        EXPECT_EQ(valueOf(live, "isteammember"), c.team);
        EXPECT_EQ(valueOf(live, "isnonquota"), c.kindLive);
        EXPECT_EQ(valueOf(live, "entryid"), c.entryId);
        state.SportEnablePrepare = 1;
        EXPECT_EQ(valueOf(menuEntryBody(session, state, c.action), "isnonquota"), c.kindPrepare);
    }
    EXPECT_EQ(QString::fromUtf16(entryActionSpec(EntryAction::New).noGameText),
              QStringLiteral("赛事信息不明确！"));
    EXPECT_EQ(QString::fromUtf16(entryActionSpec(EntryAction::Team).noGameText),
              QStringLiteral("赛事信息不明确，报名！"));
}

TEST_F(Requests, EntryBodiesKeepTheServersKeyOrder) {
    // The whole key list is compared, so an added, missing or moved key fails. This form carries
    // all five result keys although the fixture fills none of them.
    const QStringList menuForm =
        QStringList{"functype", "functitle"} + sessionKeys +
        QStringList{"gameid",     "sportid",     "eventid", "athleteid",  "delegationid",
                    "partnerno",  "partnername", "result",  "result2",    "result3",
                    "result4",    "result5",     "rankno",  "isreserved", "isteammember",
                    "isnonquota", "entryid",     "testmode"};
    const JsonValue menu = menuEntryBody(session, state, EntryAction::New);
    EXPECT_EQ(keysOf(menu), menuForm);
    EXPECT_EQ(valueOf(menu, "functype"), "5");
    EXPECT_EQ(valueOf(menu, "testmode"), "1");

    PanelEntry panel;
    panel.partnerName = QStringLiteral(" 李四 ");
    // Each pair is a code and the typed text. These four rows come out as result, rankno and
    // result2, in that order; the empty text of code "2" still sends its key, and " 12.5 " is
    // trimmed to "12.5".
    panel.results = {{"1", " 12.5 "}, {"9", "3"}, {"7", "x"}, {"2", ""}};
    panel.special = panel.substitute = panel.united = true;
    const JsonValue button = panelEntryBody(session, state, panel);
    // Unlike the menu form, this one has no partnerno, adds isunited and carries only the result
    // keys that the panel's rows yield.
    const QStringList buttonForm =
        QStringList{"functype", "functitle"} + sessionKeys +
        QStringList{"gameid",       "sportid",    "eventid",  "athleteid", "delegationid",
                    "partnername",  "result",     "rankno",   "result2",   "isreserved",
                    "isteammember", "isnonquota", "isunited", "entryid",   "testmode"};
    EXPECT_EQ(keysOf(button), buttonForm);
    EXPECT_EQ(valueOf(button, "partnername"), "李四");
    EXPECT_EQ(valueOf(button, "result"), "12.5");
    EXPECT_EQ(valueOf(button, "isnonquota"), "4"); // special before the waiting list
    EXPECT_EQ(valueOf(button, "isunited"), "1");
    // The state holds entry 42, but the panel's body does not take it over.
    EXPECT_EQ(valueOf(button, "entryid"), "-1");

    // An undo is addressed by game, sport, event and athlete; it sends neither entryid nor
    // delegationid.
    const QStringList undoForm =
        QStringList{"functype", "functitle"} + sessionKeys +
        QStringList{"gameid", "sportid", "eventid", "athleteid", "testmode"};
    EXPECT_EQ(keysOf(entryUndoBody(session, state)), undoForm);
    // There is no functype here, and functitle moves from the front to the very end.
    const QStringList pairingForm =
        sessionKeys + QStringList{"gameid",       "sportid",  "eventid",  "athleteid",
                                  "delegationid", "testmode", "functitle"};
    EXPECT_EQ(keysOf(pairingListBody(session, state, 7, "SP", "E1", "A1", "D1")), pairingForm);
}

TEST_F(Requests, TheQuotaKindOfThePanelsTicks) {
    // From the third row on, each row clears the highest tick of the one before and leaves the
    // lower ones set. That pins the precedence: nonQuota (2), special (4), substitute (5),
    // nationalRank (6).
    const struct {
        bool nonQuota, special, substitute, nationalRank;
        int kind;
    } cases[] = {{false, false, false, false, 0},
                 {true, true, true, true, 2},
                 {false, true, true, true, 4},
                 {false, false, true, true, 5},
                 {false, false, false, true, 6}};
    for (const auto &c : cases) {
        PanelEntry p;
        p.nonQuota = c.nonQuota;
        p.special = c.special;
        p.substitute = c.substitute;
        p.nationalRank = c.nationalRank;
        EXPECT_EQ(panelQuotaKind(p), c.kind);
    }
    EXPECT_FALSE(resultKeyOf("abc").has_value());
    // An empty optional is unequal to any string, so this also proves that a key was found.
    EXPECT_EQ(resultKeyOf("5"), QStringLiteral("result5"));
    EXPECT_FALSE(resultKeyOf("6").has_value());
}

} // namespace
