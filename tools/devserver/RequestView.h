#pragma once
// One request's values as fixtures address them: body members by name or dotted path, path
// parameters by position.
#include "Protocol.h"

#include <rapidjson/document.h>

namespace devserver {

class RequestView {
public:
    explicit RequestView(const fake::Received &request);
    // "name", "a.b" or "0.name" (array bodies and nested arrays by index); "" when absent. The
    // SQL of a remote write ("sqlstr" with "sqltype" 1) reads as plain text, not as Base64.
    std::string body(const std::string &path) const;
    // Whether the body has a member at that path at all.
    bool has(const std::string &path) const;
    // The path parameters after the function name, from 0; a negative index counts from the end.
    std::string path(int index) const;
    const fake::Received &request() const { return request_; }

private:
    const fake::Received &request_;
    rapidjson::Document body_;
    std::string plainSql_; // the decoded SQL of a remote write, else empty
};

} // namespace devserver
