// Sessions opened by name and by id against the scripted Info_Org / Info_Games /
// Info_Game_Sports world, and the credentials that re-target the organisation.
#include "VrsTestBed.h"

#include <gtest/gtest.h>

using namespace vrstest;

namespace {
// Substring search over each recorded SQL statement, so a test can pin one condition without
// fixing the whole text or its position. With nothing recorded it returns false.
bool anyStatementHas(const VrsTestBed &bed, const char *text) {
    for (const std::string &sql : bed.sqlStatements()) {
        if (sql.find(text) != std::string::npos)
            return true;
    }
    return false;
}
} // namespace

TEST(SessionById, OpensWithSportAndBuildsTheArrangementAddress) {
    VrsTestBed bed;
    TSQLServerFunc &c = bed.client();
    c.OpenGameSessionById(QStringLiteral("1001"), QStringLiteral("17"), QStringLiteral("S01"));
    ASSERT_TRUE(c.IsGameSessionOpen());
    EXPECT_TRUE(c.IsOrgSet());
    EXPECT_EQ(c.GameID, QStringLiteral("17"));
    // The call passes ids only, so the name expected here has to come from the row that answers
    // the game query.
    EXPECT_EQ(c.GameName, QStringLiteral("测试赛事"));
    EXPECT_EQ(c.LanguageType, 2);
    EXPECT_EQ(c.SportID, QStringLiteral("S01"));
    EXPECT_EQ(c.GetSportEnroll(), QStringLiteral("1"));
    EXPECT_EQ(c.ServerAddress, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(c.GetArrangeWebUrl(),
              QStringLiteral("http://127.0.0.1/web/mainArrange?orgid=1001&gameid=17"));
    // One statement each for the organisation, the game and the sport. An open without a sport
    // stops at two.
    EXPECT_EQ(bed.sqlStatements().size(), 3u);
}

TEST(SessionById, SportlessForms) {
    struct Case {
        const char *sport;
        size_t queries;
        const char *sportId;
    };
    // The comparison with XX is case-sensitive: upper case means no sport and skips the third
    // query, while lower-case xx is looked up like a real code. The scripted sport row then
    // supplies S01, which shows that SportID is taken from the answer and not from the argument.
    const Case cases[] = {{"", 2, ""}, {"XX", 2, ""}, {"xx", 3, "S01"}};
    for (const Case &k : cases) {
        // A new bed for each case keeps the statement count from adding up across cases.
        VrsTestBed bed;
        TSQLServerFunc &c = bed.client();
        c.OpenGameSessionById(QStringLiteral("1001"), QStringLiteral("17"),
                              QString::fromLatin1(k.sport));
        EXPECT_TRUE(c.IsGameSessionOpen()) << k.sport;
        EXPECT_EQ(bed.sqlStatements().size(), k.queries) << k.sport;
        EXPECT_EQ(c.SportID, QString::fromLatin1(k.sportId)) << k.sport;
    }
}

TEST(SessionById, Failures) {
    struct Case {
        const char *name;
        bool orgFound, gameFound, sportFound;
        const char *message;
        bool serverKept;
    };
    const Case cases[] = {
        {"organisation not found", false, true, true, "赛事代码无效！", false},
        {"game not found", true, false, true, "赛事代码无效！", true},
        {"sport not found", true, true, false, "大项代码无效！", true},
    };
    for (const Case &k : cases) {
        VrsTestBed bed;
        TSQLServerFunc &c = bed.client();
        // A good session comes first, so that the refused one below has a game, a sport and a
        // server address to clear.
        c.OpenGameSessionById(QStringLiteral("1001"), QStringLiteral("17"), QStringLiteral("S01"));
        ASSERT_TRUE(c.IsGameSessionOpen());
        // Resets the whole scripted world to its defaults before the flags of this case go in, so
        // just the lookup named by the case fails.
        bed.world() = {};
        bed.world().orgFound = k.orgFound;
        bed.world().gameFound = k.gameFound;
        bed.world().sportFound = k.sportFound;
        c.OpenGameSessionById(QStringLiteral("1001"), QStringLiteral("18"), QStringLiteral("S02"));
        EXPECT_FALSE(c.IsGameSessionOpen()) << k.name;
        EXPECT_FALSE(c.IsOrgSet()) << k.name;
        // Empty means that neither the old game 17 nor the requested 18 survives. This holds even
        // in the sport case, where the organisation and the game were both found before the
        // refusal.
        EXPECT_TRUE(c.GameID.isEmpty()) << k.name;
        EXPECT_TRUE(c.SportID.isEmpty()) << k.name;
        EXPECT_EQ(c.ErrorCode, -999) << k.name;
        EXPECT_EQ(c.LastErrorText(), QString::fromUtf8(k.message)) << k.name;
        // Two kinds of failure are kept apart: a lookup that was answered but found nothing leaves
        // the read failure empty and fills the open failure instead.
        EXPECT_TRUE(c.SessionReadFailure().isEmpty()) << k.name << ": every read was answered";
        EXPECT_EQ(c.SessionOpenFailure(), QString::fromUtf8(k.message)) << k.name;
        // The address depends on how far the open got. A missing organisation clears the one left
        // by the first session; a missing game or sport leaves an address set, although the
        // session itself is closed.
        EXPECT_EQ(!c.ServerAddress.isEmpty(), k.serverKept) << k.name;
    }
}

// A set-up given no game (none, 0, a negative or no number) is a game not chosen: no failure
// of the session to tell; one given a game tells the refusal until a set-up opens.
TEST(SessionById, OnlyAGameGivenMakesAFailureToOpen) {
    for (const char *game : {"", " ", "0", "-3", "abc"}) {
        VrsTestBed bed;
        TSQLServerFunc &c = bed.client();
        // The game lookup would fail in any case, so what is under test is whether that gets
        // reported, not whether the session opens.
        bed.world().gameFound = false;
        c.OpenGameSessionById(QStringLiteral("1001"), QString::fromLatin1(game), QString());
        EXPECT_FALSE(c.IsGameSessionOpen()) << game;
        EXPECT_EQ(c.SessionOpenFailure(), QString()) << game;
    }
    // From here one client goes through all the calls, because the failure text is state that
    // lasts between them: a refused name sets it, a successful open empties it, and a blank name
    // must not set it again.
    VrsTestBed bed;
    TSQLServerFunc &c = bed.client();
    bed.world().gameFound = false;
    c.OpenGameSessionByName(QStringLiteral("1001"), QStringLiteral("春季赛"), QString());
    EXPECT_EQ(c.SessionOpenFailure(), QStringLiteral("赛事名称未设置！"));
    bed.world().gameFound = true;
    c.OpenGameSessionById(QStringLiteral("1001"), QStringLiteral("17"), QString());
    ASSERT_TRUE(c.IsGameSessionOpen());
    EXPECT_EQ(c.SessionOpenFailure(), QString());
    c.OpenGameSessionByName(QStringLiteral("1001"), QStringLiteral("  "), QString());
    EXPECT_EQ(c.SessionOpenFailure(), QString()) << "no game named";
}

TEST(SessionByName, GameTextMatchesByNameOrByNumber) {
    struct Case {
        const char *game;
        bool byNumber;
    };
    // Only a positive number adds the id condition: 17 gives (GameName='17' or GameID=17), whereas
    // 0 and -3 are numbers too but are matched as names alone.
    const Case cases[] = {{"17", true}, {"0", false}, {"-3", false}, {"春季赛", false}};
    for (const Case &k : cases) {
        VrsTestBed bed;
        // The sport has to stay blank here. A sport query carries GameID=17 itself, taken from the
        // game that was found, and would make the check below true for every case.
        bed.client().OpenGameSessionByName(QStringLiteral("1001"), QString::fromUtf8(k.game),
                                           QString());
        EXPECT_TRUE(bed.client().IsGameSessionOpen()) << k.game;
        EXPECT_EQ(anyStatementHas(bed, "GameID=17"), k.byNumber) << k.game;
        EXPECT_TRUE(anyStatementHas(bed, "GameName=")) << k.game;
    }
}

// A sport of blanks counts as none, hence two statements. The apostrophe in the game name must be
// doubled, or it would end the SQL literal early and leave the rest of the name as stray SQL.
TEST(SessionByName, BlankSportOpensWithoutSportAndQuotesAreEscaped) {
    VrsTestBed bed;
    TSQLServerFunc &c = bed.client();
    c.OpenGameSessionByName(QStringLiteral("1001"), QStringLiteral("O'Neil杯"),
                            QStringLiteral("   "));
    EXPECT_TRUE(c.IsGameSessionOpen());
    EXPECT_TRUE(c.SportID.isEmpty());
    EXPECT_EQ(bed.sqlStatements().size(), 2u);
    EXPECT_TRUE(anyStatementHas(bed, "'O''Neil杯'"));
}

TEST(SessionByName, StatementsForEachOrganisationType) {
    // The game query carries its own conditions; Info_Org lives on the platform server only.
    const std::string org = "select OrgID,OrgName,OrgType,APP_Server_Address,APP_Server_Port,"
                            "Info_Web_Address from Info_Org where OrgID='1001'";
    const std::string games =
        "select OrgID,GameID,GameName,LanguageType,ResultStatus,EndDate from Info_Games where ";
    // GameID=17 appears here even when the game was typed as a name, so the number comes from the
    // game row. The sport text is matched against both the name and the id.
    const std::string sport = "select OrgID,GameID,SportID,SportName,SportEnroll from "
                              "Info_Game_Sports where OrgID='1001' and GameID=17 and "
                              "(SportName='游泳' or SportID='游泳')";
    // Types 0 and 8 search the games of the organisation itself. Type 9 searches by ParentOrgID
    // among games with OrgType=8, and the name-or-number rule applies in the same way to both
    // forms.
    const struct {
        int orgType;
        const char *game;
        std::string gameCondition;
    } cases[] = {
        {0, "春季赛", "OrgID='1001' and GameName='春季赛'"},
        {8, "17", "OrgID='1001' and (GameName='17' or GameID=17)"},
        {9, "春季赛", "ParentOrgID='1001' and OrgType=8 and GameName='春季赛'"},
        {9, "17", "ParentOrgID='1001' and OrgType=8 and (GameName='17' or GameID=17)"},
    };
    for (const auto &k : cases) {
        VrsTestBed bed;
        bed.world().orgType = k.orgType;
        bed.client().OpenGameSessionByName(QStringLiteral("1001"), QString::fromUtf8(k.game),
                                           QStringLiteral("游泳"));
        EXPECT_TRUE(bed.client().IsGameSessionOpen()) << k.orgType << " " << k.game;
        // Comparing the whole list pins the order and the number of statements as well as their
        // text: organisation, game, sport.
        EXPECT_EQ(bed.sqlStatements(),
                  (std::vector<std::string>{org, games + k.gameCondition, sport}))
            << k.orgType << " " << k.game;
    }
}

TEST(SessionByName, APlaceholderInAnIdStaysAsTyped) {
    VrsTestBed bed;
    bed.world().orgType = 9;
    // The id contains %2 to catch text built by chained QString::arg calls, where a marker inside
    // a value already inserted would be replaced by the next argument. It must reach the SQL
    // unchanged.
    bed.client().OpenGameSessionByName(QStringLiteral("10%2"), QStringLiteral("17"), QString());
    EXPECT_TRUE(
        anyStatementHas(bed, "ParentOrgID='10%2' and OrgType=8 and (GameName='17' or GameID=17)"));
}

TEST(SessionByName, OrganisationOfTypeNineTakesTheChildThatHoldsTheGame) {
    VrsTestBed bed;
    bed.world().orgType = 9;
    // The game row names organisation 2002 while the caller asks for 1001. The session takes over
    // 2002, and the arrangement address is built from it.
    bed.world().gameOrgId = QStringLiteral("2002");
    TSQLServerFunc &c = bed.client();
    c.OpenGameSessionByName(QStringLiteral("1001"), QStringLiteral("春季赛"),
                            QStringLiteral("游泳"));
    ASSERT_TRUE(c.IsGameSessionOpen());
    EXPECT_EQ(c.OrgID, QStringLiteral("2002"));
    EXPECT_EQ(c.GetArrangeWebUrl(),
              QStringLiteral("http://127.0.0.1/web/mainArrange?orgid=2002&gameid=17"));
    // The sport is still looked up under the organisation given.
    ASSERT_EQ(bed.sqlStatements().size(), 3u);
    // Index 2 is the sport query, since the organisation and the game are read before it; the size
    // check above guards the access.
    EXPECT_NE(bed.sqlStatements()[2].find("from Info_Game_Sports where OrgID='1001' "),
              std::string::npos);
}

TEST(SessionByName, Failures) {
    struct Case {
        bool orgFound, gameFound, sportFound;
        const char *message;
    };
    // Opened by name, each lookup has its own text. Opened by id, a missing organisation and a
    // missing game share one.
    const Case cases[] = {{false, true, true, "机构代码错误！"},
                          {true, false, true, "赛事名称未设置！"},
                          {true, true, false, "大项名称未设置！"}};
    for (const Case &k : cases) {
        VrsTestBed bed;
        bed.world().orgFound = k.orgFound;
        bed.world().gameFound = k.gameFound;
        bed.world().sportFound = k.sportFound;
        TSQLServerFunc &c = bed.client();
        c.OpenGameSessionByName(QStringLiteral("1001"), QStringLiteral("春季赛"),
                                QStringLiteral("游泳"));
        EXPECT_FALSE(c.IsGameSessionOpen()) << k.message;
        EXPECT_FALSE(c.IsOrgSet()) << k.message;
        // Unlike a refused open by id, no address is left here even when the organisation was
        // found and only the game or the sport was missing.
        EXPECT_TRUE(c.ServerAddress.isEmpty()) << k.message;
        EXPECT_EQ(c.LastErrorText(), QString::fromUtf8(k.message));
    }
}

TEST(Session, WithoutKeysTheFirstQueryFails) {
    VrsTestBed bed;
    // This client gets a host and a port but no keys. Because it points at the bed's server, a
    // request that did go out would show up in received(); the empty list at the end proves that
    // both opens fail before sending.
    TSQLServerFunc bare;
    bare.GetEngine()->PlatformHost = QStringLiteral("127.0.0.1");
    bare.GetEngine()->PlatformPort = QString::number(bed.server().port());
    bare.OpenGameSessionByName(QStringLiteral("1001"), QStringLiteral("17"), QString());
    EXPECT_FALSE(bare.IsGameSessionOpen());
    EXPECT_EQ(bare.ErrorText, QStringLiteral("机构代码错误！"));
    bare.OpenGameSessionById(QStringLiteral("1001"), QStringLiteral("17"), QString());
    EXPECT_EQ(bare.ErrorText, QStringLiteral("赛事代码无效！"));
    EXPECT_TRUE(bed.server().received().empty());
}

TEST(Credentials, RetargetOrKeepTheOrganisation) {
    VrsTestBed bed;
    bed.openSession();
    TSQLServerFunc &c = bed.client();
    // An empty organisation id swaps the user, staff and pass values and keeps the organisation
    // and the open game. No lookup is needed, so nothing reaches the server.
    c.SetCredentials(QString(), QStringLiteral("u9"), QStringLiteral("s9"), QStringLiteral("p9"));
    EXPECT_TRUE(c.IsOrgSet());
    EXPECT_TRUE(c.IsGameSessionOpen());
    EXPECT_EQ(c.GetEngine()->UserID, QStringLiteral("u9"));
    EXPECT_TRUE(bed.server().received().empty());

    // A non-empty id is looked up again. When it is not found the organisation is unset but the
    // game session still reports open, so IsGameSessionOpen alone does not tell whether a call can
    // go through.
    bed.world().orgFound = false;
    c.SetCredentials(QStringLiteral("9999"), QStringLiteral("u9"), QStringLiteral("s9"),
                     QStringLiteral("p9"));
    EXPECT_FALSE(c.IsOrgSet());
    EXPECT_TRUE(c.IsGameSessionOpen());
    EXPECT_EQ(c.ErrorText, QStringLiteral("机构代码错误！"));
    // The call is refused with -999 for want of an organisation, and its text replaces the one
    // left by SetCredentials.
    EXPECT_EQ(c.GetMatchesList(QString()), -999);
    EXPECT_EQ(c.LastErrorText(), QStringLiteral("赛事机构未设置！"));
}

TEST(Credentials, RequestsCarryTheHandedIdentity) {
    VrsTestBed bed;
    bed.openSession();
    TSQLServerFunc &c = bed.client();
    // An empty row list is still a successful answer, so GetMatchesList returns 0 and the request
    // can be examined.
    bed.server().on("Interface_VRS_Arrange_Func", fake::Answer::rows("[]"));
    c.SetCredentials(QString(), QStringLiteral("u9"), QStringLiteral("s9"), QStringLiteral("p9"));
    ASSERT_EQ(c.GetMatchesList(QString()), 0);
    // The request mixes two sources: the user, staff and pass handed over last, and the
    // organisation, game and sport of the session opened before.
    const Seen seen = bed.sent().at(0);
    EXPECT_EQ(seen.value("userid"), QStringLiteral("u9"));
    EXPECT_EQ(seen.value("mstaffid"), QStringLiteral("s9"));
    EXPECT_EQ(seen.value("functionpass"), QStringLiteral("p9"));
    EXPECT_EQ(seen.value("orgid"), QStringLiteral("1001"));
    EXPECT_EQ(seen.value("gameid"), QStringLiteral("17"));
    EXPECT_EQ(seen.value("sportid"), QStringLiteral("S01"));
}
