/*
 * Runs the face comparison of TDM against a small HTTP server on the loopback that hands out
 * tokens and match results. A test starts the service, points the deployment settings at its
 * address, and then calls through `dm`. The service counts requests and keeps the last values
 * received, so a test can tell how often a token was fetched and which one was used. The token is
 * held in `dm->Func->FaceToken`; setting it beforehand decides whether a call begins with a token
 * request.
 */
#include "DmFixture.h"
#include "LoopbackPorts.h"

#include <httplib.h>

#include <atomic>
#include <thread>

using namespace coretest;

namespace {

// A small stand-in of the face service on the loopback.
class FakeFaceService {
public:
    // The order matters: handlers first, then the port, then the thread. The port must be known
    // before `url()` is used.
    FakeFaceService() {
        server.Get("/oauth/2.0/token", [this](const httplib::Request &req, httplib::Response &res) {
            ++tokenRequests;
            // Joined into one text so that a test can compare the three parameters at once.
            lastQuery = req.get_param_value("client_id") + "|" +
                        req.get_param_value("client_secret") + "|" +
                        req.get_param_value("grant_type");
            res.set_content(tokenAnswer, "application/json");
        });
        server.Post("/rest/2.0/face/v3/match",
                    [this](const httplib::Request &req, httplib::Response &res) {
                        ++matchRequests;
                        lastToken = req.get_param_value("access_token");
                        lastBody = req.body;
                        res.set_content(answer, "application/json");
                    });
        server.set_keep_alive_max_count(1); // no idle connection holds up stop()
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // Without this wait a short test could call `stop()` before the server listens, and the
        // join in the destructor might then never return.
        while (!server.is_running())
            std::this_thread::yield();
    }
    ~FakeFaceService() {
        // Must come before the join, since the thread stays in its listening loop until the server
        // is stopped.
        server.stop();
        thread.join();
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(port); }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    // Atomic because the handlers run on the server's threads while the test reads and resets the
    // counts.
    std::atomic<int> tokenRequests{0}, matchRequests{0};
    std::string tokenAnswer = R"({"access_token":"tok-1","expires_in":2592000})";
    // Plain strings written by the handlers; read them only after the call that caused the request
    // has returned.
    std::string lastQuery, lastToken, lastBody;
    std::string answer = R"({"error_code":0,"error_msg":"SUCCESS","result":{"score":88.5}})";
};

class Face : public DmFixture {
protected:
    // May be called again within a test to move to another address, as the transport failure test
    // does.
    void useHost(const QString &url) {
        DeploymentSettings::setOverrideForTests("FaceApiHost", url);
        DeploymentSettings::setOverrideForTests("FaceApiKey", "TestClientIdOfTwentyFour");
        DeploymentSettings::setOverrideForTests("FaceSecretKey",
                                                "testsecret0123456789abcdefghijkl");
    }
    // Two images in an array form the body of one comparison.
    JsonValue pair() const {
        JsonValue body = JsonValue::array();
        body.append(JsonValue::object().add("image", "AAAA").add("image_type", "BASE64"));
        body.append(JsonValue::object().add("image", "BBBB").add("image_type", "BASE64"));
        return body;
    }
};

// The new token is returned and also kept in two places, which must agree.
TEST_F(Face, TokenFromTheService) {
    FakeFaceService service;
    useHost(service.url());
    EXPECT_EQ(dm->RefreshFaceApiToken(), "tok-1");
    EXPECT_EQ(dm->FaceApiToken, "tok-1");
    EXPECT_EQ(dm->Func->FaceToken, "tok-1");
    EXPECT_EQ(service.tokenRequests, 1);
    EXPECT_EQ(service.lastQuery,
              "TestClientIdOfTwentyFour|testsecret0123456789abcdefghijkl|client_credentials");
}

// Nothing listens on this port, so the failure comes from the connection and not from an answer of
// the service.
TEST_F(Face, ATokenThatFailsInTransportIsTriedOnce) {
    useHost(QStringLiteral("http://127.0.0.1:%1").arg(refusingPort()));
    EXPECT_EQ(dm->RefreshFaceApiToken(), "");
    EXPECT_EQ(dm->GetLastErrorCode(), -999);
    EXPECT_FALSE(dm->GetLastErrorText().isEmpty());
}

// A comparison waits on at most one token request, and sends nothing without a token.
TEST_F(Face, EachComparisonAsksForATokenAtMostOnce) {
    FakeFaceService service;
    useHost(service.url());
    // The last two columns are the expected requests. With an expired stored token the first match
    // gets 111, one token is fetched and the match is sent again, making 1 and 2. That second
    // match gets 111 too and must not start another round. A token fetched within the same
    // comparison and refused is not replaced, hence 1 and 1.
    const struct {
        const char *name, *tokenAnswer, *storedToken, *matchAnswer;
        int tokenRequests, matchRequests;
    } cases[] = {
        {"no token given", R"({"error":"invalid_client"})", "", "", 1, 0},
        {"a new token refused", R"({"access_token":"tok-1"})", "",
         R"({"error_code":110,"error_msg":"Access token invalid"})", 1, 1},
        {"a stored token that works", R"({"access_token":"tok-1"})", "tok-0",
         R"({"error_code":0,"result":{"score":90}})", 0, 1},
        {"a stored token expired", R"({"access_token":"tok-1"})", "tok-0",
         R"({"error_code":111,"error_msg":"Access token expired"})", 1, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        service.tokenAnswer = c.tokenAnswer;
        service.answer = c.matchAnswer;
        service.tokenRequests = service.matchRequests = 0;
        // An empty text means that no token is stored, so the comparison has to ask for one first.
        dm->Func->FaceToken = QString::fromLatin1(c.storedToken);
        dm->CompareFace("AAAA", "BBBB", TDMFace::IDCardPhoto);
        EXPECT_EQ(service.tokenRequests, c.tokenRequests);
        EXPECT_EQ(service.matchRequests, c.matchRequests);
    }
}

struct CompareCase {
    const char *answer;
    int code;
    const char *text;
    bool result;
};

// Each answer is mapped to a last error and a result. The service's own code and text are passed
// on; an answer without a code gives -2, and one that is not JSON gives -1 without touching the
// text.
TEST_F(Face, ComparisonAnswers) {
    FakeFaceService service;
    useHost(service.url());
    // A stored token, so that the calls can send the match at once.
    dm->Func->FaceToken = "tok-9";
    const CompareCase cases[] = {
        {R"({"error_code":0,"error_msg":"SUCCESS","result":{"score":88.5}})", 0, "", true},
        {R"({"error_code":222202,"error_msg":"pic not has face"})", 222202, "pic not has face",
         false},
        {R"({"error_code":18})", 18, "", false},
        {R"({"error_msg":"x"})", -2, "无效的接口返回值！", false},
        {"not json", -1, "kept", false},
    };
    const JsonValue body = pair();
    for (const CompareCase &c : cases) {
        SCOPED_TRACE(c.answer);
        service.answer = c.answer;
        // Puts a known text in place, which shows in the last case that the error text was left
        // alone.
        dm->Func->SetLastError(0, "kept");
        const JsonValue *result = dm->FaceService().PostFaceRequest("match", body, false);
        EXPECT_EQ(dm->GetLastErrorCode(), c.code);
        EXPECT_EQ(dm->GetLastErrorText(), QString::fromUtf8(c.text));
        EXPECT_EQ(result != nullptr, c.result);
        if (result) {
            // The returned pointer is the inner "result" object, so the score is read from it
            // directly.
            EXPECT_EQ(TDM::GetJsonObjectText(result, "score"), "88.5");
        }
    }
    EXPECT_EQ(service.lastToken, "tok-9");
    EXPECT_EQ(qs(service.lastBody), body.toJsonText());
    EXPECT_EQ(workStarts, 0);
}

TEST_F(Face, ComparisonCallbacksAndTransportFailure) {
    FakeFaceService service;
    useHost(service.url());
    dm->FaceService().PostFaceRequestAlt("match", pair(), true);
    EXPECT_EQ(workStarts, 1);
    EXPECT_EQ(workEnds, 1);

    // The stored setting is replaced while the first service still runs; the next call must
    // already use the new address.
    useHost(QStringLiteral("http://127.0.0.1:%1").arg(refusingPort()));
    EXPECT_EQ(dm->FaceService().PostFaceRequest("match", pair(), true), nullptr);
    EXPECT_EQ(dm->GetLastErrorCode(), -999);
    EXPECT_TRUE(dm->GetLastErrorText().endsWith("【match】"));
    // The panel is closed after a failed connection as well.
    EXPECT_EQ(workEnds, 2);
}

} // namespace
