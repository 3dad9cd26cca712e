// Sessions opened by name and by id against the scripted Info_Org / Info_Games /
// Info_Game_Sports world, and the credentials that re-target the organisation.
#include "VrsTestBed.h"

#include <gtest/gtest.h>

using namespace vrstest;

namespace {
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
    EXPECT_EQ(c.GameName, QStringLiteral("测试赛事"));
    EXPECT_EQ(c.LanguageType, 2);
    EXPECT_EQ(c.SportID, QStringLiteral("S01"));
    EXPECT_EQ(c.GetSportEnroll(), QStringLiteral("1"));
    EXPECT_EQ(c.ServerAddress, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(c.GetArrangeWebUrl(),
              QStringLiteral("http://127.0.0.1/web/mainArrange?orgid=1001&gameid=17"));
    EXPECT_EQ(bed.sqlStatements().size(), 3u);
}

TEST(SessionById, SportlessForms) {
    struct Case {
        const char *sport;
        size_t queries;
        const char *sportId;
    };
    const Case cases[] = {{"", 2, ""}, {"XX", 2, ""}, {"xx", 3, "S01"}};
    for (const Case &k : cases) {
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
        c.OpenGameSessionById(QStringLiteral("1001"), QStringLiteral("17"), QStringLiteral("S01"));
        ASSERT_TRUE(c.IsGameSessionOpen());
        bed.world() = {};
        bed.world().orgFound = k.orgFound;
        bed.world().gameFound = k.gameFound;
        bed.world().sportFound = k.sportFound;
        c.OpenGameSessionById(QStringLiteral("1001"), QStringLiteral("18"), QStringLiteral("S02"));
        EXPECT_FALSE(c.IsGameSessionOpen()) << k.name;
        EXPECT_FALSE(c.IsOrgSet()) << k.name;
        EXPECT_TRUE(c.GameID.isEmpty()) << k.name;
        EXPECT_TRUE(c.SportID.isEmpty()) << k.name;
        EXPECT_EQ(c.ErrorCode, -999) << k.name;
        EXPECT_EQ(c.LastErrorText(), QString::fromUtf8(k.message)) << k.name;
        EXPECT_EQ(!c.ServerAddress.isEmpty(), k.serverKept) << k.name;
    }
}

TEST(SessionByName, GameTextMatchesByNameOrByNumber) {
    struct Case {
        const char *game;
        bool byNumber;
    };
    const Case cases[] = {{"17", true}, {"0", false}, {"-3", false}, {"春季赛", false}};
    for (const Case &k : cases) {
        VrsTestBed bed;
        bed.client().OpenGameSessionByName(QStringLiteral("1001"), QString::fromUtf8(k.game),
                                           QString());
        EXPECT_TRUE(bed.client().IsGameSessionOpen()) << k.game;
        EXPECT_EQ(anyStatementHas(bed, "GameID=17"), k.byNumber) << k.game;
        EXPECT_TRUE(anyStatementHas(bed, "GameName=")) << k.game;
    }
}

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

TEST(SessionByName, OrganisationOfTypeNineSearchesItsChildren) {
    VrsTestBed bed;
    bed.world().orgType = 9;
    bed.world().gameOrgId = QStringLiteral("2002");
    TSQLServerFunc &c = bed.client();
    c.OpenGameSessionByName(QStringLiteral("1001"), QStringLiteral("春季赛"),
                            QStringLiteral("游泳"));
    ASSERT_TRUE(c.IsGameSessionOpen());
    EXPECT_TRUE(anyStatementHas(bed, "ParentOrgID='1001' and OrgType=8"));
    EXPECT_EQ(c.OrgID, QStringLiteral("2002"));
    EXPECT_EQ(c.GetArrangeWebUrl(),
              QStringLiteral("http://127.0.0.1/web/mainArrange?orgid=2002&gameid=17"));
    // the sport is still looked up under the organisation given
    EXPECT_TRUE(anyStatementHas(bed, "from Info_Game_Sports where OrgID='1001'"));
}

TEST(SessionByName, Failures) {
    struct Case {
        bool orgFound, gameFound, sportFound;
        const char *message;
    };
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
        EXPECT_TRUE(c.ServerAddress.isEmpty()) << k.message;
        EXPECT_EQ(c.LastErrorText(), QString::fromUtf8(k.message));
    }
}

TEST(Session, WithoutKeysTheFirstQueryFails) {
    VrsTestBed bed;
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
    c.SetCredentials(QString(), QStringLiteral("u9"), QStringLiteral("s9"), QStringLiteral("p9"));
    EXPECT_TRUE(c.IsOrgSet());
    EXPECT_TRUE(c.IsGameSessionOpen());
    EXPECT_EQ(c.GetEngine()->UserID, QStringLiteral("u9"));
    EXPECT_TRUE(bed.server().received().empty());

    bed.world().orgFound = false;
    c.SetCredentials(QStringLiteral("9999"), QStringLiteral("u9"), QStringLiteral("s9"),
                     QStringLiteral("p9"));
    EXPECT_FALSE(c.IsOrgSet());
    EXPECT_TRUE(c.IsGameSessionOpen());
    EXPECT_EQ(c.ErrorText, QStringLiteral("机构代码错误！"));
    EXPECT_EQ(c.GetMatchesList(QString()), -999);
    EXPECT_EQ(c.LastErrorText(), QStringLiteral("赛事机构未设置！"));
}

TEST(Credentials, RequestsCarryTheHandedIdentity) {
    VrsTestBed bed;
    bed.openSession();
    TSQLServerFunc &c = bed.client();
    bed.server().on("Interface_VRS_Arrange_Func", fake::Answer::rows("[]"));
    c.SetCredentials(QString(), QStringLiteral("u9"), QStringLiteral("s9"), QStringLiteral("p9"));
    ASSERT_EQ(c.GetMatchesList(QString()), 0);
    const Seen seen = bed.sent().at(0);
    EXPECT_EQ(seen.value("userid"), QStringLiteral("u9"));
    EXPECT_EQ(seen.value("mstaffid"), QStringLiteral("s9"));
    EXPECT_EQ(seen.value("functionpass"), QStringLiteral("p9"));
    EXPECT_EQ(seen.value("orgid"), QStringLiteral("1001"));
    EXPECT_EQ(seen.value("gameid"), QStringLiteral("17"));
    EXPECT_EQ(seen.value("sportid"), QStringLiteral("S01"));
}
