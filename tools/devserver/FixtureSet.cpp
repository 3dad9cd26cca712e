#include "FixtureSet.h"

#include "ServerTime.h"
#include "WireCodec.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace devserver {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

std::string jsonText(const rapidjson::Value &value) {
    rapidjson::StringBuffer sb;
    rapidjson::Writer<rapidjson::StringBuffer> w(sb);
    value.Accept(w);
    return {sb.GetString(), sb.GetSize()};
}

std::string textOf(const rapidjson::Value &value) {
    return value.IsString() ? std::string(value.GetString(), value.GetStringLength())
                            : jsonText(value);
}

bool readPairs(const rapidjson::Value &route, const char *name, Pairs &out) {
    if (!route.HasMember(name))
        return true;
    if (!route[name].IsObject())
        return false;
    for (const auto &m : route[name].GetObject())
        out.emplace_back(m.name.GetString(), textOf(m.value));
    return true;
}

// The request's body members as the routes see them; a write statement's SQL is Base64 on the
// wire and is matched as plain text.
std::map<std::string, std::string> requestMembers(const fake::Received &request) {
    std::map<std::string, std::string> members;
    for (auto &[key, value] : fake::memberTexts(request.json))
        members[key] = value;
    if (request.function == "APP_Open_Sql" && members["sqltype"] == "1")
        members["sqlstr"] = fake::base64Decode(members["sqlstr"]).value_or(members["sqlstr"]);
    return members;
}

std::string substitute(std::string text, const fake::Received &request,
                       const Placeholders &values) {
    const auto now = std::chrono::system_clock::now();
    // ${now} uses the format the client sent as the last path parameter.
    const std::string requested =
        request.suffix.empty() ? "yyyy-mm-dd hh:nn:ss" : request.suffix.back();
    for (size_t pos; (pos = text.find("${")) != std::string::npos;) {
        const size_t end = text.find('}', pos);
        if (end == std::string::npos)
            break;
        const std::string name = text.substr(pos + 2, end - pos - 2);
        std::string value;
        if (name == "host")
            value = values.host;
        else if (name == "port")
            value = std::to_string(values.port);
        else if (name == "now")
            value = formatServerTime(requested, now);
        else if (name.rfind("now:", 0) == 0)
            value = formatServerTime(name.substr(4), now);
        text.replace(pos, end - pos + 1, value);
    }
    return text;
}

void substituteAll(rapidjson::Value &value, rapidjson::Document::AllocatorType &alloc,
                   const fake::Received &request, const Placeholders &values) {
    if (value.IsString()) {
        const std::string text(value.GetString(), value.GetStringLength());
        if (text.find("${") != std::string::npos) {
            const std::string replaced = substitute(text, request, values);
            value.SetString(replaced.c_str(), static_cast<rapidjson::SizeType>(replaced.size()),
                            alloc);
        }
    } else if (value.IsArray()) {
        for (auto &item : value.GetArray())
            substituteAll(item, alloc, request, values);
    } else if (value.IsObject()) {
        for (auto &m : value.GetObject())
            substituteAll(m.value, alloc, request, values);
    }
}

int intOf(const rapidjson::Value &value, int fallback) {
    if (value.IsInt())
        return value.GetInt();
    if (value.IsString() && value.GetStringLength() > 0)
        return std::atoi(value.GetString());
    return fallback;
}

} // namespace

size_t FixtureSet::Route::specificity() const {
    return (functitle.empty() ? 0 : 1) + (functype.empty() ? 0 : 1) + match.size() +
           contains.size() + suffix.size();
}

bool FixtureSet::load(const std::string &folder, std::string &error) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (const auto &entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    if (ec) {
        error = "cannot read the fixtures folder " + folder + ": " + ec.message();
        return false;
    }
    std::sort(files.begin(), files.end()); // equally specific routes: the first file wins
    for (const auto &file : files)
        if (!loadFile(file.string(), error))
            return false;
    return true;
}

bool FixtureSet::loadFile(const std::string &path, std::string &error) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    const std::string name = std::filesystem::path(path).filename().string();
    rapidjson::Document doc;
    doc.Parse(text.str().c_str());
    if (doc.HasParseError()) {
        error = name + ": " + rapidjson::GetParseError_En(doc.GetParseError()) + " at offset " +
                std::to_string(doc.GetErrorOffset());
        return false;
    }
    if (!doc.IsObject() || !doc.HasMember("routes") || !doc["routes"].IsArray()) {
        error = name + ": expected an object with a \"routes\" array";
        return false;
    }
    // "Interface_X.json" and "Interface_X.more.json" both serve Interface_X.
    std::string function = name.substr(0, name.find('.'));
    if (doc.HasMember("function") && doc["function"].IsString())
        function = doc["function"].GetString();
    for (const auto &r : doc["routes"].GetArray()) {
        Route route;
        route.source = name;
        const bool shapeOk = r.IsObject() && r.HasMember("answer") && r["answer"].IsObject() &&
                             readPairs(r, "match", route.match) &&
                             readPairs(r, "contains", route.contains) &&
                             (!r.HasMember("suffix") || r["suffix"].IsArray());
        if (!shapeOk) {
            error = name +
                    ": every route needs an \"answer\" object; \"match\" and \"contains\" are "
                    "objects, \"suffix\" an array";
            return false;
        }
        if (r.HasMember("functitle"))
            route.functitle = textOf(r["functitle"]);
        if (r.HasMember("functype"))
            route.functype = textOf(r["functype"]);
        if (r.HasMember("suffix"))
            for (const auto &s : r["suffix"].GetArray())
                route.suffix.push_back(textOf(s));
        route.answer = jsonText(r["answer"]);
        routes_[function].push_back(std::move(route));
    }
    return true;
}

std::optional<fake::Answer> FixtureSet::answer(const fake::Received &request,
                                               const Placeholders &values) const {
    const auto found = routes_.find(request.function);
    if (found == routes_.end())
        return std::nullopt;
    const auto members = requestMembers(request);
    auto member = [&](const std::string &key) {
        const auto it = members.find(key);
        return it == members.end() ? std::string() : it->second;
    };
    const Route *best = nullptr;
    for (const Route &route : found->second) {
        const bool matches =
            (route.functitle.empty() || route.functitle == request.functitle) &&
            (route.functype.empty() || route.functype == request.functype) &&
            std::all_of(route.match.begin(), route.match.end(),
                        [&](const auto &m) { return member(m.first) == m.second; }) &&
            std::all_of(route.contains.begin(), route.contains.end(),
                        [&](const auto &m) {
                            return member(m.first).find(m.second) != std::string::npos;
                        }) &&
            route.suffix.size() <= request.suffix.size() &&
            std::equal(route.suffix.rbegin(), route.suffix.rend(), request.suffix.rbegin());
        if (matches && (!best || route.specificity() > best->specificity()))
            best = &route;
    }
    if (!best)
        return std::nullopt;

    rapidjson::Document doc;
    doc.Parse(best->answer.c_str());
    substituteAll(doc, doc.GetAllocator(), request, values);
    fake::Answer answer;
    answer.msg = "OK";
    answer.dataJson.clear();
    answer.retArray = request.bodyMode == 2 ? 8 : 1; // encrypted questions get encrypted answers
    for (const auto &m : doc.GetObject()) {
        const std::string key = m.name.GetString();
        if (key == "Ret")
            answer.ret = intOf(m.value, -1);
        else if (key == "Msg")
            answer.msg = textOf(m.value);
        else if (key == "RetArray")
            answer.retArray = intOf(m.value, 1);
        else if (key == "Data")
            answer.dataJson = jsonText(m.value);
        else
            answer.extraMembers.emplace_back(key, jsonText(m.value));
    }
    // Encodings 8 and 9 lose every backslash on the client, so texts travel with tokens.
    if (!answer.dataJson.empty() && (answer.retArray == 8 || answer.retArray == 9))
        answer.dataJson = fake::withEscapeTokens(answer.dataJson).value_or(answer.dataJson);
    return answer;
}

} // namespace devserver
