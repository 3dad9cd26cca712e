// The built devserver with stateful fixtures, driven over the wire as the program drives it:
// encrypted business calls, remote SQL in Base64, path parameters and a JSON array body.
#include "DevServerChild.h"
#include "WireClient.h"

#include <gtest/gtest.h>

namespace {

using namespace wiretest;

const std::string kStateFixtures = ARENA_TEST_DATA "/devserver/state";

// The child is a plain member, not a static one, so each test starts its own process and finds the
// tables as the fixtures give them.
class StateOverTheWire : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.start(kStateFixtures)) << "devserver did not start";
    }

    Reply business(const std::string &body) const {
        Call call;
        call.function = "Interface_Athlete_Demo";
        call.bodyJson = body;
        return client().send(call);
    }
    // The unit is pasted into the JSON without escaping, so it must hold no quotes or backslashes.
    Reply list(const std::string &unit) const {
        return business(R"({"functitle":"athletelist","unit":")" + unit + "\"}");
    }
    // Sends the SQL as sqltype 1 in Base64, which also keeps its quotes from breaking the JSON
    // body. The pass is the digest of the configured phrase. at() is used because operator[]
    // cannot be called on the map in a const method.
    Reply sqlWrite(const std::string &sql) const {
        Call call;
        call.function = "APP_Open_Sql";
        call.bodyJson = R"({"userid":"Tarveloc_Interface","orgid":"DEV001","functionpass":")" +
                        md5Upper(settings.at("SqlPassPhrase")) +
                        R"(","sqltype":"1","encoding":"1","titles":"","sqlstr":")" + toBase64(sql) +
                        "\"}";
        return client().send(call);
    }
    // Built anew for each call so that it picks up the port the child has now; a client kept
    // across the restart below would hold the earlier one.
    WireClient client() const {
        return WireClient(server.port, settings.at("SignKey"), settings.at("CipherKey"));
    }

    devtest::Child server;
    std::map<std::string, std::string> settings = devtest::deploymentValues();
};

TEST_F(StateOverTheWire, ANewAthleteIsListedDeclaredAndGoneAfterARestart) {
    const Reply registered =
        business(R"({"functitle":"register","name":"赵新","unit":"第一中学"})");
    ASSERT_EQ(registered.ret, 0) << registered.msg;
    EXPECT_EQ(registered.retArray, 8);
    // The fixtures hold 1001 and 1002 for this unit, and the new row gets the next number.
    EXPECT_EQ(registered.data, R"([{"athleteid":"1003"}])");
    EXPECT_EQ(list("第一中学").data, R"([{"athleteid":"1001","name":"张小明","status":"0"},)"
                                     R"({"athleteid":"1002","name":"李小红","status":"1"},)"
                                     R"({"athleteid":"1003","name":"赵新","status":"0"}])");

    const Reply declared =
        sqlWrite("update Info_Athlete set Status='1', DeclareTime=now() where AthleteID='1003'");
    EXPECT_EQ(declared.ret, 0) << declared.msg;
    // Reads the row through another function than the one that made it, which shows that business
    // calls, SQL and path calls work on the same table.
    const Reply one = client().app("APP_Get_Athlete", "10001", "1003");
    EXPECT_EQ(one.retArray, 1);
    EXPECT_NE(one.data.find(R"("status":"1")"), std::string::npos) << one.data;

    Call batch; // a JSON array posted as plain JSON
    batch.function = "APP_Athlete_Batch";
    batch.mode = 0;
    batch.bodyJson = R"([{"name":"甲","unit":"第二中学"},{"name":"乙","unit":"第二中学"}])";
    // Two items add two rows, 1004 and 1005, and the answer tells the id of the last one. The
    // items name no status, and the list shows it as an empty text.
    EXPECT_EQ(client().send(batch).data, R"([{"athleteid":"1005"}])");
    EXPECT_EQ(list("第二中学").data, R"([{"athleteid":"1004","name":"甲","status":""},)"
                                     R"({"athleteid":"1005","name":"乙","status":""}])");

    // The tables live in the memory of the process. A stop and a start on the same folder drop the
    // two batch rows and 1003, while nothing has been written back to the fixtures.
    server.stop();
    ASSERT_TRUE(server.start(kStateFixtures));
    EXPECT_EQ(list("第二中学").data, "[]");
    EXPECT_EQ(list("第一中学").data.find("1003"), std::string::npos);
}

} // namespace
