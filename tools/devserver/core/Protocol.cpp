#include "Protocol.h"

#include "JsonText.h"
#include "WireCodec.h"

#include <rapidjson/document.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace fake {
namespace {

using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;
constexpr const char *kServicePrefix = "/datasnap/rest/";

// Server classes by path; 3 is the only one whose requests always carry address and time.
struct Service {
    const char *name;
    int selector;
};
constexpr std::array<Service, 4> kServices{{{"TResult_ServerMethods1", 0},
                                            {"TReport_ServerMethods1", 1},
                                            {"TSchool_ServerMethods1", 2},
                                            {"TVehicle_ServerMethods1", 3}}};

std::optional<int> selectorOf(const std::string &service) {
    for (const auto &s : kServices)
        if (service == s.name)
            return s.selector;
    return std::nullopt;
}

// A body is a JSON object, or an array where a caller posts a list of objects.
bool isJsonBody(const std::string &text) {
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    return !doc.HasParseError() && (doc.IsObject() || doc.IsArray());
}

bool isUnixTime(const std::string &text, std::time_t now) {
    if (text.empty() || text.size() > 12 || !std::all_of(text.begin(), text.end(), ::isdigit))
        return false;
    return std::labs(std::atol(text.c_str()) - static_cast<long>(now)) <= kTimeWindowSeconds;
}

// Selectors 0 to 2 carry no time text, so the signature may have used any second in the window.
bool signedWithinWindow(const Received &r, const Keys &keys, std::time_t now) {
    for (long dt = -kTimeWindowSeconds; dt <= kTimeWindowSeconds; ++dt)
        if (hmacSha256Hex(keys.signKey, std::to_string(now + dt) + r.payload) == r.signature)
            return true;
    return false;
}

// Splits {"_parameters":["P","S","E"]}; a single element is an extra text without payload.
bool readParameters(Received &r) {
    rapidjson::Document doc;
    doc.Parse(r.body.c_str(), r.body.size());
    if (doc.HasParseError() || !doc.IsObject() || !doc.HasMember("_parameters"))
        return false;
    const auto &params = doc["_parameters"];
    if (!params.IsArray() || params.Empty() || params.Size() > 3)
        return false;
    std::array<std::string, 3> texts;
    for (rapidjson::SizeType i = 0; i < params.Size(); ++i) {
        if (!params[i].IsString())
            return false;
        texts[i].assign(params[i].GetString(), params[i].GetStringLength());
    }
    if (params.Size() == 1) {
        r.extra = texts[0];
        return true;
    }
    r.payload = texts[0];
    r.signature = texts[1];
    r.extra = texts[2];
    return true;
}

// Mode 1 is Base64 of the JSON text itself; anything else must decrypt to a JSON body.
bool decodePayload(Received &r, const Keys &keys) {
    r.bodyMode = 2;
    if (const auto plain = base64Decode(r.payload); plain && isJsonBody(*plain)) {
        r.bodyMode = 1;
        r.json = *plain;
        return true;
    }
    const auto decrypted = aesDecrypt(r.payload, keys.cipherKey);
    if (!decrypted || !isJsonBody(*decrypted))
        return false;
    r.json = *decrypted;
    return true;
}

void splitTarget(Received &r) {
    const std::string path = r.target.substr(0, r.target.find('?'));
    const std::string prefix = kServicePrefix;
    if (path.compare(0, prefix.size(), prefix) != 0)
        return;
    auto segments = splitText(std::string_view(path).substr(prefix.size()), '/');
    for (auto &s : segments)
        s = percentDecode(s);
    r.service = segments[0];
    if (segments.size() > 1)
        r.function = segments[1];
    if (segments.size() > 2)
        r.suffix.assign(segments.begin() + 2, segments.end());
}

Answer refusal(Verdict verdict) {
    switch (verdict) {
    case Verdict::BadSignature:
        return Answer::error(-101, "签名错误");
    case Verdict::BadPayload:
        return Answer::error(-102, "数据解密失败");
    default:
        break;
    }
    Answer notFound;
    notFound.httpStatus = 404;
    notFound.raw = R"({"error":"unknown service or function"})";
    return notFound;
}

Verdict checkBody(Received &r, const Keys &keys, int selector, std::time_t now) {
    if (r.body.empty())
        return Verdict::Accepted;
    if (r.contentType.rfind("application/json", 0) == 0) {
        r.bodyMode = 0;
        r.json = r.body;
        return isJsonBody(r.json) ? Verdict::Accepted : Verdict::BadPayload;
    }
    if (!readParameters(r))
        return Verdict::BadPayload;
    if (r.payload.empty() && r.signature.empty())
        return Verdict::Accepted;
    if (selector == 0)
        selector = 9; // a signed payload on the result service is the encrypted road
    const bool timed = selector >= 3;
    r.signatureOk = timed ? r.suffix.size() >= 2 && isUnixTime(r.suffix[1], now) &&
                                hmacSha256Hex(keys.signKey, r.suffix[1] + r.payload) == r.signature
                          : signedWithinWindow(r, keys, now);
    const bool decoded = decodePayload(r, keys);
    if (!r.signatureOk)
        return Verdict::BadSignature;
    return decoded ? Verdict::Accepted : Verdict::BadPayload;
}

struct TokenPass : rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TokenPass> {
    explicit TokenPass(JsonWriter &writer) : w(writer) {}
    JsonWriter &w;
    bool Null() { return w.Null(); }
    bool Bool(bool b) { return w.Bool(b); }
    bool RawNumber(const char *s, rapidjson::SizeType n, bool) {
        return w.RawValue(s, n, rapidjson::kNumberType);
    }
    bool String(const char *s, rapidjson::SizeType n, bool) {
        std::string out;
        for (const char c : std::string_view(s, n)) {
            switch (c) {
            case '\\':
                out += "~!~";
                break;
            case '"':
                out += "~@~";
                break;
            case '\'':
                out += "~#~";
                break;
            case '/':
                out += "~$~";
                break;
            default:
                out += c;
            }
        }
        return w.String(out.c_str(), static_cast<rapidjson::SizeType>(out.size()));
    }
    bool Key(const char *s, rapidjson::SizeType n, bool) { return w.Key(s, n); }
    bool StartObject() { return w.StartObject(); }
    bool EndObject(rapidjson::SizeType) { return w.EndObject(); }
    bool StartArray() { return w.StartArray(); }
    bool EndArray(rapidjson::SizeType) { return w.EndArray(); }
};

} // namespace

std::string Received::member(const std::string &key) const {
    for (const auto &[name, text] : memberTexts(json))
        if (name == key)
            return text;
    return {};
}

Answer Answer::rows(const std::string &json, int retArray) {
    Answer a;
    a.msg = "OK";
    a.dataJson = json;
    a.retArray = retArray;
    return a;
}

Answer Answer::error(int ret, const std::string &msg) {
    Answer a;
    a.ret = ret;
    a.msg = msg;
    a.dataJson.clear();
    return a;
}

Checked checkRequest(const Inbound &in, const Keys &keys, std::time_t now) {
    Checked c;
    Received &r = c.received;
    r.method = in.method;
    r.target = in.target;
    r.contentType = in.contentType;
    r.body = in.body;
    splitTarget(r);
    const auto selector = selectorOf(r.service);
    if (!selector || r.function.empty())
        c.verdict = Verdict::UnknownService;
    else
        c.verdict = checkBody(r, keys, *selector, now);
    // The vehicle service always signs its address and time into the path, body or not.
    if (c.verdict == Verdict::Accepted && selector == 3 && r.bodyMode < 1 &&
        !(r.suffix.size() >= 2 && isUnixTime(r.suffix[1], now)))
        c.verdict = Verdict::BadSignature;
    r.functitle = r.member("functitle");
    r.functype = r.member("functype");
    if (c.verdict != Verdict::Accepted)
        c.refusal = refusal(c.verdict);
    return c;
}

std::string encodeAnswer(const Answer &answer, const Keys &keys) {
    if (!answer.raw.empty())
        return answer.raw;
    rapidjson::StringBuffer sb;
    JsonWriter w(sb);
    w.StartObject();
    w.Key("result");
    w.StartArray();
    w.StartObject();
    w.Key("Ret");
    w.Int(answer.ret);
    w.Key("Msg");
    w.String(answer.msg.c_str(), static_cast<rapidjson::SizeType>(answer.msg.size()));
    if (!answer.dataJson.empty()) {
        w.Key("RetArray");
        w.Int(answer.retArray);
        w.Key("Data");
        if (answer.retArray == 8 || answer.retArray == 9) {
            const std::string text = answer.retArray == 8
                                         ? aesEncrypt(answer.dataJson, keys.cipherKey)
                                         : base64Encode(answer.dataJson);
            w.String(text.c_str(), static_cast<rapidjson::SizeType>(text.size()));
        } else {
            w.RawValue(answer.dataJson.c_str(), answer.dataJson.size(), rapidjson::kArrayType);
        }
    }
    for (const auto &[key, value] : answer.extraMembers) {
        w.Key(key.c_str(), static_cast<rapidjson::SizeType>(key.size()));
        w.RawValue(value.c_str(), value.size(), rapidjson::kObjectType);
    }
    w.EndObject();
    w.EndArray();
    w.EndObject();
    return sb.GetString();
}

const char *verdictText(Verdict verdict) {
    switch (verdict) {
    case Verdict::Accepted:
        return "accepted";
    case Verdict::UnknownService:
        return "refused: unknown service";
    case Verdict::BadSignature:
        return "refused: signature";
    case Verdict::BadPayload:
        return "refused: payload";
    }
    return "";
}

std::vector<std::pair<std::string, std::string>> memberTexts(const std::string &json) {
    std::vector<std::pair<std::string, std::string>> out;
    rapidjson::Document doc;
    doc.Parse<rapidjson::kParseNumbersAsStringsFlag>(json.c_str(), json.size());
    if (doc.HasParseError() || !doc.IsObject())
        return out;
    for (const auto &m : doc.GetObject())
        out.emplace_back(std::string(m.name.GetString(), m.name.GetStringLength()),
                         textOf(m.value));
    return out;
}

std::optional<std::string> withEscapeTokens(const std::string &json) {
    rapidjson::StringBuffer sb;
    JsonWriter w(sb);
    TokenPass pass(w);
    rapidjson::Reader reader;
    rapidjson::StringStream in(json.c_str());
    if (reader.Parse<rapidjson::kParseNumbersAsStringsFlag>(in, pass).IsError())
        return std::nullopt;
    return std::string(sb.GetString(), sb.GetSize());
}

} // namespace fake
