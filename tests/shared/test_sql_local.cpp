// The bodies of remote SQL as they leave the engine (read back from the kept payload).
#include "EngineTestSupport.h"
#include "LoopbackPorts.h"

#include "shared/SqlText.h"

#include <gtest/gtest.h>

namespace {

const QString kLoopback = QStringLiteral("127.0.0.1");
// Held for the whole run: a port that refuses at once and that no other test can take.
const arena::test::RefusingPort kRefusing;
// Built from kRefusing, so it must stay below it: objects at namespace scope in one file are
// initialised in the order they are declared.
const QString kClosedPort = QString::number(kRefusing.port());

// Each test gets a new engine, so no user, server or payload is carried over from another test.
// Nothing answers on the closed port; the tests read the body the engine prepared before the
// connection failed.
class RemoteSqlBody : public ::testing::Test {
protected:
    std::unique_ptr<TInterfaceFunc> engine;
    void SetUp() override { engine = makeTestEngine(); }
    // The body that went out: keys in order with their texts.
    QList<QPair<QString, QString>> sentBody() const {
        // The members are kept as a list and not a map, so a comparison with Members also fails
        // when the order of the keys changes. An empty list means that no body could be read, and
        // callers that take the first or last member check for that beforehand.
        QList<QPair<QString, QString>> members;
        const auto body = JsonValue::parse(engine->DecryptText(engine->LastPayload));
        if (!body || !body->isObject())
            return members;
        for (int i = 0; i < body->size(); ++i) {
            // Each member must be a JSON string, numbers included: sqltype is "0" and not 0. A
            // member of another type fails here but is still added, so the later comparison shows
            // it in its place.
            EXPECT_TRUE(body->at(i).isString()) << body->keyAt(i).toStdString();
            members.append({body->keyAt(i), body->at(i).text()});
        }
        return members;
    }
    // The pass phrase and the identity leave the engine as MD5 hashes. They are worked out here
    // with the engine's own Md5Hex, so these tests check where a hash is placed and not how it is
    // made.
    QString pass() const { return TInterfaceFunc::Md5Hex(kTestSqlPassPhrase, true); }
    QString identity() const { return TInterfaceFunc::Md5Hex(kTestIdentity, true); }
};

using Members = QList<QPair<QString, QString>>;

} // namespace

TEST_F(RemoteSqlBody, QueryWithAndWithoutAUser) {
    // sqlText supplies the surrounding quotes and doubles the one inside, so the statement ends in
    // 'O''Neil'.
    const QString sql = QStringLiteral("select OrgID, OrgType from Info_Org where Name=") +
                        sqlText(QStringLiteral("O'Neil"));
    EXPECT_EQ(engine->OpenSql(kLoopback, kClosedPort, QStringLiteral("OrgID;OrgType"), sql),
              nullptr);
    EXPECT_EQ(engine->ResultKind, 0);
    EXPECT_TRUE(
        engine->LastRequestUrl.contains(QStringLiteral("/TResult_ServerMethods1/APP_Open_Sql/")));
    // With no user set, fixed texts fill userid and orgid, and the hashed identity fills mstaffid.
    // The titles are put in lower case, while the statement goes out exactly as given.
    EXPECT_EQ(sentBody(), (Members{{"userid", "Tarveloc_Interface"},
                                   {"orgid", "XXXX"},
                                   {"mstaffid", identity()},
                                   {"functionpass", pass()},
                                   {"sqltype", "0"},
                                   {"encoding", "123456"},
                                   {"titles", "orgid;orgtype"},
                                   {"sqlstr", sql}}));

    // With the server set first, SetUser takes ORG1 as it stands. Without it, SetUser looks the
    // organisation up, as the last test here shows.
    engine->SetServer(kLoopback, kClosedPort);
    engine->SetUser(QStringLiteral("ORG1"), QStringLiteral("U1"), QStringLiteral("S1"),
                    QStringLiteral("FP"));
    engine->OpenSql(kLoopback, kClosedPort, QStringLiteral("A"), QStringLiteral("select 1"));
    // With a user, orgid comes before userid, the reverse of the body above, and mstaffid holds
    // the staff id instead of the hash.
    EXPECT_EQ(sentBody(), (Members{{"orgid", "ORG1"},
                                   {"userid", "U1"},
                                   {"mstaffid", "S1"},
                                   {"functionpass", pass()},
                                   {"sqltype", "0"},
                                   {"encoding", "123456"},
                                   {"titles", "a"},
                                   {"sqlstr", "select 1"}}));
}

TEST_F(RemoteSqlBody, WriteStatementWithAndWithoutAUser) {
    const QString sql = QStringLiteral("update T set Name='中文' where ID=1");
    // A write gives -999 when the server can't be reached, so a caller must not read the result as
    // a row count before testing its sign.
    EXPECT_EQ(engine->ExecSql(kLoopback, kClosedPort, sql), -999);
    EXPECT_EQ(engine->GetLastErrorCode(), -999);
    // Without a user a write differs from a query: orgid is "000", there is no userid, and the
    // identity goes under staffid instead of mstaffid. The statement travels as Base64, with
    // encoding "1" in place of "123456".
    EXPECT_EQ(sentBody(), (Members{{"orgid", "000"},
                                   {"staffid", identity()},
                                   {"functionpass", pass()},
                                   {"sqltype", "1"},
                                   {"encoding", "1"},
                                   {"sqlstr", TInterfaceFunc::Base64Encode(sql)}}));
    // A user set with an empty organisation still counts as no user.
    engine->SetUser(QString(), QStringLiteral("U1"), QStringLiteral("S1"), QStringLiteral("FP"));
    engine->ExecSql(kLoopback, kClosedPort, sql);
    // first() must not be called on an empty list, so the test stops here if no body was read.
    ASSERT_FALSE(sentBody().isEmpty());
    EXPECT_EQ(sentBody().first(), (QPair<QString, QString>{"orgid", "000"}));
    engine->SetServer(kLoopback, kClosedPort);
    engine->SetUser(QStringLiteral("ORG1"), QStringLiteral("U1"), QStringLiteral("S1"),
                    QStringLiteral("FP"));
    engine->ExecSql(kLoopback, kClosedPort, sql);
    EXPECT_EQ(sentBody(), (Members{{"orgid", "ORG1"},
                                   {"userid", "U1"},
                                   {"mstaffid", "S1"},
                                   {"functionpass", pass()},
                                   {"sqltype", "1"},
                                   {"encoding", "1"},
                                   {"sqlstr", TInterfaceFunc::Base64Encode(sql)}}));
}

TEST_F(RemoteSqlBody, FailedOrganisationLookupKeepsTheTarget) {
    // The lookup goes to PlatformHost and PlatformPort, while Host and Port are the target of
    // ordinary calls. The two pairs differ here so that a failed lookup that overwrote the target
    // would show.
    engine->PlatformHost = kLoopback;
    engine->PlatformPort = kClosedPort;
    engine->Host = QStringLiteral("127.1.1.1");
    engine->Port = QStringLiteral("7000");
    engine->OrgName = QStringLiteral("old");
    // No server is set, so SetUser itself sends the lookup and has already failed when it returns.
    engine->SetUser(QStringLiteral("it's"), QStringLiteral("U"), QStringLiteral("S"), QString());
    const auto members = sentBody();
    ASSERT_FALSE(members.isEmpty());
    // The statement is the last member of the body. The quote in the organisation code is doubled,
    // so it can't end the SQL text early.
    EXPECT_EQ(
        members.last().second,
        QStringLiteral("select OrgID,APP_Server_Address,APP_Server_Port,OrgName,OrgSystemName "
                       "from Info_Org where OrgID='it''s'"));
    // The text speaks of a wrong organisation code even though the connection failed. The code
    // -999 tells this from a lookup that was answered with no rows, which leaves 0.
    EXPECT_EQ(engine->GetLastErrorText(), QStringLiteral("机构代码错误！"));
    EXPECT_EQ(engine->GetLastErrorCode(), -999);
    // The organisation is emptied, including the name held before, but the user is still stored
    // and the old target stays in use.
    EXPECT_EQ(engine->OrgID, QString());
    EXPECT_EQ(engine->OrgName, QString());
    EXPECT_FALSE(engine->ServerFixed);
    EXPECT_EQ(engine->Host, QStringLiteral("127.1.1.1"));
    EXPECT_EQ(engine->Port, QStringLiteral("7000"));
    EXPECT_EQ(engine->UserID, QStringLiteral("U"));
}
