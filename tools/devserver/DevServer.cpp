#include "DevServer.h"

#include "WireCodec.h"

namespace devserver {

DevServer::DevServer(const Settings &settings, FixtureSet fixtures, Placeholders self)
    : fixtures_(std::move(fixtures)), self_(std::move(self)),
      sqlPassHash_(fake::md5HexUpper(settings.value("SqlPassPhrase"))),
      sqlQueryNumber_(settings.value("SqlQueryNumber")) {}

// Remote SQL runs only for clients that know the shared pass phrase and query number.
bool DevServer::sqlAllowed(const fake::Received &request) const {
    if (request.member("functionpass") != sqlPassHash_)
        return false;
    const std::string type = request.member("sqltype");
    return type == "1" ? request.member("encoding") == "1"
                       : type == "0" && request.member("encoding") == sqlQueryNumber_;
}

fake::Answer DevServer::answer(const fake::Received &request) const {
    if (request.function == "APP_Open_Sql" && !sqlAllowed(request))
        return fake::Answer::error(-103, "无权执行SQL语句！");
    if (auto fixture = fixtures_.answer(request, self_))
        return *fixture;
    // No route is no success: a call the fixtures do not expect, or one whose body lacks what
    // its route compares, fails as a real server would refuse it.
    std::string what = request.function;
    if (!request.functitle.empty())
        what += " [" + request.functitle + "]";
    return fake::Answer::error(-1, "开发服务器没有该功能的数据：" + what);
}

std::string DevServer::logLine(const fake::Received &request, const std::string &verdict) {
    std::string line =
        "devserver: " + request.method + " " + request.service + "/" + request.function;
    if (!request.functitle.empty())
        line += " [" + request.functitle +
                (request.functype.empty() ? "" : "/" + request.functype) + "]";
    return line + " -> " + verdict;
}

} // namespace devserver
