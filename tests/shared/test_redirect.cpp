// A signed request goes only to the address it was built for: a redirect answer is a failed
// request, and the address it names never hears from the engine.
#include "EngineTestSupport.h"

#include "FakeServer.h"
#include "LoopbackServer.h"

#include <QUrl>

#include <gtest/gtest.h>

namespace {

std::string s(const QString &text) {
    return text.toStdString();
}

class Redirect : public ::testing::Test {
protected:
    void SetUp() override {
        engine = makeTestEngine();
        // Every answer sends the client on to the same path on the real server.
        redirector.routes().set_pre_routing_handler(
            [this](const httplib::Request &req, httplib::Response &res) {
                res.status = status;
                res.set_header("Location", s(target(QString::fromStdString(req.path))));
                return httplib::Server::HandlerResponse::Handled;
            });
        redirector.start();
    }
    QString target(const QString &path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server.port()).arg(path);
    }
    QString redirectorPort() const { return redirector.url(QString()).section(u':', -1); }

    fake::FakeServer server{fake::Keys{s(kTestSignKey), s(kTestCipherKey)}};
    arena::test::LoopbackServer redirector;
    std::unique_ptr<TInterfaceFunc> engine;
    int status = 302;
};

} // namespace

TEST_F(Redirect, IsAFailedRequestAndTheNamedAddressIsNotContacted) {
    server.on("Fn", fake::Answer::rows("[]"));
    JsonValue body = JsonValue::object();
    body.add(QStringLiteral("orgid"), QStringLiteral("ORG1"));
    for (const int code : {301, 302, 303, 307, 308}) {
        status = code;
        // A signed business request (POST) and a path-parameter call (GET).
        EXPECT_EQ(engine->CallInterfaceAt(QStringLiteral("127.0.0.1"), redirectorPort(),
                                          QStringLiteral("Fn"), QString(), &body, QString(), false),
                  -999)
            << code;
        const QString signedPath = QUrl(engine->LastRequestUrl).path();
        EXPECT_EQ(
            s(engine->GetLastErrorText()),
            s("无法连接服务器：127.0.0.1:" + redirectorPort() + " " +
              QStringLiteral("拒绝服务器的转向：HTTP %1 至 %2").arg(code).arg(target(signedPath))));
        EXPECT_EQ(engine->CallApp(0, QStringLiteral("127.0.0.1"), redirectorPort(),
                                  QStringLiteral("Fn"), QStringLiteral("x"), nullptr, false),
                  nullptr)
            << code;
        EXPECT_EQ(engine->GetLastErrorCode(), -999) << code;
    }
    EXPECT_TRUE(server.received().empty()) << "a redirect was followed";
}
