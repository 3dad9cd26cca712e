/*
 * Tests the fake server by sending it real HTTP requests. Each FakeServerTest case gets a new
 * server and client, registers answers with on(), sends a call, mostly through interfaceCall, and
 * then compares two views: the Reply as the client decoded it and, where it matters, the Received
 * that the server recorded. The WireCodec test needs no server: it compares the server's encoding,
 * cipher and digest functions with the client's own versions, so that one mistake cannot cancel
 * itself out on both sides.
 */
#include "FakeServer.h"
#include "WireClient.h"
#include "WireCodec.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <thread>

using namespace wiretest;

namespace {

const fake::Keys kKeys{"test-sign-key-0123456789", "Ab1xOm9wDw+fVo/u"};
constexpr const char *kLogin =
    R"({"userid":"MTM4MDAxMzgwMDA=","functitle":"login","functype":"1"})";

class FakeServerTest : public ::testing::Test {
protected:
    // Must stay above client: members are built in this order, and the client is given the port
    // this server already has.
    fake::FakeServer server{kKeys};
    WireClient client{server.port(), kKeys.signKey, kKeys.cipherKey};

    // Takes the call by value, so a test can send the same Call again. The body argument replaces
    // any bodyJson set in it, while a function name already set is kept.
    Reply interfaceCall(const std::string &body, Call call = {}) {
        call.function = call.function.empty() ? "Interface_Test" : call.function;
        call.bodyJson = body;
        return client.send(call);
    }
};

TEST_F(FakeServerTest, AnswersDecodeInEveryEncoding) {
    const std::string rows = R"([{"name":"张三","n":1},{"name":"a~$~b"}])";
    // Codes 8, 9 and 1 carry the same rows, so a difference in the result comes from the encoding;
    // 0 carries a single object. The value with "~$~" inside must come back unsplit.
    struct Case {
        int retArray;
        std::string data;
    } cases[] = {{8, rows}, {9, rows}, {1, rows}, {0, R"({"datetimestr":"2026-12-17"})"}};
    for (const auto &c : cases) {
        // Registering the same route again replaces the earlier answer, so each turn tests its own
        // encoding.
        server.on("Interface_Test", fake::Answer::rows(c.data, c.retArray));
        const Reply r = interfaceCall(kLogin);
        EXPECT_EQ(r.status, 200);
        EXPECT_EQ(r.ret, 0) << c.retArray;
        EXPECT_EQ(r.retArray, c.retArray);
        EXPECT_EQ(r.data, c.data) << c.retArray;
    }
}

TEST_F(FakeServerTest, DecodesAndRecordsBothPayloadModes) {
    server.on("Interface_Test", fake::Answer::rows("[]"));
    for (const int mode : {1, 2}) {
        Call call;
        call.mode = mode;
        call.suffix = "extra/seg";
        // The quotes and the backslash show that this text survives whatever escaping it needs on
        // the way.
        call.extra = "photo \"q\" \\ end";
        EXPECT_EQ(interfaceCall(kLogin, call).ret, 0);
        const fake::Received r = server.last();
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(r.service, "TResult_ServerMethods1");
        EXPECT_EQ(r.function, "Interface_Test");
        EXPECT_EQ(r.bodyMode, mode);
        EXPECT_TRUE(r.signatureOk);
        EXPECT_EQ(r.json, kLogin);
        EXPECT_EQ(r.functitle, "login");
        EXPECT_EQ(r.functype, "1");
        EXPECT_EQ(r.member("userid"), "MTM4MDAxMzgwMDA=");
        EXPECT_EQ(r.extra, call.extra);
        // Stops the test before the indexing below if segments are missing. "extra/seg" splits at
        // its slash and fills the last two of the four places; the client's address is in the
        // first.
        ASSERT_EQ(r.suffix.size(), 4u);
        EXPECT_EQ(r.suffix[0], WireClient::kClientAddress);
        EXPECT_EQ(r.suffix[3], "seg");
    }
    EXPECT_EQ(server.received().size(), 2u);
    server.clear();
    EXPECT_TRUE(server.received().empty());
}

TEST_F(FakeServerTest, RefusesWhatARealServerRefuses) {
    server.on("Interface_Test", fake::Answer::rows("[]"));
    // Each of these calls departs from a valid one in a single respect, so the code that comes
    // back points to that one check.
    Call wrongKey;
    wrongKey.signKey = "another-key";
    Call oldClock;
    oldClock.clockOffset = -1000;
    Call noTime;
    noTime.timed = false;
    Call wrongCipher;
    wrongCipher.cipherKey = "0000000000000000";
    Call vehicleUntimed;
    vehicleUntimed.service = "TVehicle_ServerMethods1";
    vehicleUntimed.timed = false;
    struct Case {
        const char *what;
        Call call;
        std::string body;
        int ret;
        bool signatureOk;
    } cases[] = {
        {"wrong signing key", wrongKey, kLogin, -101, false},
        {"time outside the window", oldClock, kLogin, -101, false},
        {"no address and time", noTime, kLogin, -101, false},
        {"undecryptable payload", wrongCipher, kLogin, -102, true},
        {"payload not JSON", {}, "not json at all", -102, true},
        {"vehicle call without address and time", vehicleUntimed, "", -101, false},
    };
    for (const auto &c : cases) {
        const Reply r = interfaceCall(c.body, c.call);
        EXPECT_EQ(r.ret, c.ret) << c.what;
        EXPECT_EQ(r.msg, c.ret == -101 ? "签名错误" : "数据解密失败") << c.what;
        EXPECT_EQ(server.last().signatureOk, c.signatureOk) << c.what;
    }
    // Refused requests are recorded as well, which the calls to last() above depend on.
    EXPECT_EQ(server.received().size(), std::size(cases));
    // The counterpart of the last case: with address and time in place, the same service accepts
    // an empty body.
    Call vehicleTimed;
    vehicleTimed.service = "TVehicle_ServerMethods1";
    EXPECT_EQ(interfaceCall("", vehicleTimed).ret, 0);
}

TEST_F(FakeServerTest, MostSpecificRouteWins) {
    // With all three routes set, functype "1" reaches -7, functype "2" falls back to the title's
    // -6, and another title to -5. A function with no route at all gives -1.
    server.on("Interface_Test", fake::Answer::error(-5, "any"));
    server.on("Interface_Test", "login", fake::Answer::error(-6, "title"));
    server.on("Interface_Test", "login", "1", fake::Answer::error(-7, "title and type"));
    struct Case {
        std::string function, body;
        int ret;
    } cases[] = {
        {"Interface_Test", kLogin, -7},
        {"Interface_Test", R"({"functitle":"login","functype":"2"})", -6},
        {"Interface_Test", R"({"functitle":"other"})", -5},
        {"Interface_Other", kLogin, -1},
    };
    for (const auto &c : cases) {
        Call call;
        call.function = c.function;
        EXPECT_EQ(interfaceCall(c.body, call).ret, c.ret) << c.body;
    }
    Call other;
    other.function = "Interface_Other";
    EXPECT_EQ(interfaceCall("{}", other).msg, "no route");
    // Same function, title and type as before, so the later answer takes the place of -7.
    server.on("Interface_Test", "login", "1", fake::Answer::error(-8, "later"));
    EXPECT_EQ(interfaceCall(kLogin).ret, -8);
}

TEST_F(FakeServerTest, HandlerSeesTheDecodedRequest) {
    server.on("Interface_Test", [](const fake::Received &r) {
        return fake::Answer::rows(R"([{"echo":")" + r.member("userid") + "\"}]");
    });
    EXPECT_EQ(interfaceCall(kLogin).data, R"([{"echo":"MTM4MDAxMzgwMDA="}])");
}

TEST_F(FakeServerTest, PathCallsArePercentDecoded) {
    server.on("APP_Get_Org_Para", fake::Answer::rows(R"([{"orgname":"市体育局"}])", 1));
    // The slash inside the argument makes two segments, "org 1" and "张三|x". The recorded target
    // keeps the bar as %7C, while the suffix holds decoded text.
    const Reply r = client.app("APP_Get_Org_Para", "u1", "org 1/张三|x");
    EXPECT_EQ(r.ret, 0);
    EXPECT_EQ(r.data, R"([{"orgname":"市体育局"}])");
    const fake::Received got = server.last();
    EXPECT_EQ(got.method, "GET");
    EXPECT_EQ(got.bodyMode, -1);
    EXPECT_NE(got.target.find("%7C"), std::string::npos);
    EXPECT_EQ(got.suffix, (std::vector<std::string>{"127.0.0.1|WIN32", "u1", "org 1", "张三|x"}));
}

TEST_F(FakeServerTest, PlainJsonBodyAndUntimedSignedBody) {
    server.on("APP_Save", fake::Answer::rows("[]", 1));
    Call plain;
    plain.function = "APP_Save";
    plain.mode = 0;
    plain.timed = false;
    EXPECT_EQ(interfaceCall(R"({"functitle":"save"})", plain).ret, 0);
    EXPECT_EQ(server.last().bodyMode, 0);
    EXPECT_EQ(server.last().functitle, "save");

    // The report service carries no time in its path; the signature still has to match.
    server.on("Interface_Report", fake::Answer::rows("[]"));
    Call report;
    report.service = "TReport_ServerMethods1";
    report.function = "Interface_Report";
    report.timed = false;
    EXPECT_EQ(interfaceCall("{}", report).ret, 0);
    // Only the key changes between the two calls, so -101 proves that the signature is still
    // checked when no time is sent.
    report.signKey = "wrong";
    EXPECT_EQ(interfaceCall("{}", report).ret, -101);
}

TEST_F(FakeServerTest, UnknownServiceIsNotFound) {
    Call nowhere;
    nowhere.service = "TNothing_ServerMethods1";
    const Reply r = interfaceCall("{}", nowhere);
    // An unknown service fails at the HTTP level without an envelope, unlike an unknown function,
    // which gets an answer with the message "no route".
    EXPECT_EQ(r.status, 404);
    EXPECT_FALSE(r.envelope);
}

TEST_F(FakeServerTest, RawAnswerAndExtraMembersPassThrough) {
    fake::Answer raw;
    // Sent as the whole body, with no envelope around it.
    raw.raw = "[1,2]";
    server.on("Interface_Raw", raw);
    fake::Answer withExtra = fake::Answer::rows("[]", 1);
    // The value is JSON text and goes in as it stands, so "3" appears as the number 3 without
    // quotes.
    withExtra.extraMembers = {{"Count", "3"}};
    server.on("Interface_Test", withExtra);
    Call rawCall;
    rawCall.function = "Interface_Raw";
    EXPECT_EQ(interfaceCall("{}", rawCall).body, "[1,2]");
    EXPECT_NE(interfaceCall("{}").body.find(R"("Count":3)"), std::string::npos);
}

TEST_F(FakeServerTest, RecordsConcurrentRequests) {
    server.on("Interface_Test", fake::Answer::rows("[]"));
    std::vector<std::thread> threads;
    // Four senders stay within the listener's small connection backlog.
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([this] {
            for (int k = 0; k < 3; ++k)
                interfaceCall("{}");
        });
    // Joined before the count, so that all 4 * 3 = 12 requests are finished; a record lost between
    // threads would make it smaller.
    for (auto &t : threads)
        t.join();
    EXPECT_EQ(server.received().size(), 12u);
}

// A client that keeps its connection would otherwise hold the server's shutdown for seconds.
TEST_F(FakeServerTest, ClosesEachConnectionAfterItsAnswer) {
    server.on("APP_X", fake::Answer::rows("[]", 1));
    const std::string url = "http://127.0.0.1:" + std::to_string(server.port()) +
                            "/datasnap/rest/TResult_ServerMethods1/APP_X/a";
    CURL *curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // Discards the body; returning less than s * n would make curl fail the transfer. The plus
    // turns the lambda into a plain function pointer, which a variadic call needs.
    curl_easy_setopt(
        curl, CURLOPT_WRITEFUNCTION, +[](char *, size_t s, size_t n, void *) { return s * n; });
    long newConnections = 0;
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(curl_easy_perform(curl), CURLE_OK);
        // Counts the connections opened for the last transfer. The handle is reused, so a
        // connection left open by the server would serve the second request and give 0.
        curl_easy_getinfo(curl, CURLINFO_NUM_CONNECTS, &newConnections);
        EXPECT_EQ(newConnections, 1) << "request " << i;
    }
    curl_easy_cleanup(curl);
}

TEST(WireCodec, ServerCodecsAgreeWithTheIndependentClient) {
    // The second text is exactly one 16-byte block, where padding adds a whole further block; the
    // third has multi-byte characters.
    for (const std::string text : {"", "0123456789abcdef", "中文 payload {\"a\":1}"}) {
        const std::string enc = fake::aesEncrypt(text, kKeys.cipherKey);
        EXPECT_EQ(enc, encryptPayload(text, kKeys.cipherKey));
        EXPECT_EQ(fake::aesDecrypt(enc, kKeys.cipherKey), text);
        EXPECT_EQ(fake::base64Encode(text), toBase64(text));
    }
    EXPECT_EQ(fake::aesEncrypt("", kKeys.cipherKey).size(), 24u); // one block of padding
    EXPECT_EQ(fake::hmacSha256Hex(kKeys.signKey, "1700000000P"),
              signHex(kKeys.signKey, "1700000000P"));
    EXPECT_EQ(fake::md5HexUpper("Arena2026"), md5Upper("Arena2026"));
    // In turn: a length that is no multiple of four, padding in the middle, too much padding, a
    // character outside the alphabet, and padding at the start.
    for (const char *bad : {"abc", "ab=c", "a===", "ab!d", "=abc"})
        EXPECT_FALSE(fake::base64Decode(bad)) << bad;
    EXPECT_EQ(fake::base64Decode("YQ=="), "a");
    EXPECT_FALSE(fake::aesDecrypt("YQ==", kKeys.cipherKey)); // not whole blocks
    // "%7C" is decoded, but the cut-off "%2" at the end is kept as it is.
    EXPECT_EQ(fake::percentDecode("a%7Cb%2"), "a|b%2");
}

} // namespace
