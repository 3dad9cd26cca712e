#pragma once
// The application server's side of the wire protocol: checking one request envelope as a real
// server does, and writing one answer envelope. Shared by the test fake server and the devserver.
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fake {

struct Keys {
    std::string signKey;   // HMAC key text (its bytes are the key)
    std::string cipherKey; // AES-128 key text (its bytes are the key, 16 bytes)
};

// What one request looked like on arrival, after the server's own checks.
struct Received {
    std::string method;              // "GET" / "POST"
    std::string target;              // request target as received (path + query, still encoded)
    std::string service;             // "TResult_ServerMethods1", ...
    std::string function;            // "Interface_User_Login", "APP_Open_Sql", ...
    std::vector<std::string> suffix; // percent-decoded path segments after the function name
    std::string contentType;
    std::string body;  // raw body bytes
    int bodyMode = -1; // -1 no body, 0 plain JSON, 1 Base64 payload, 2 AES payload
    std::string payload, signature, extra; // P, S, E of {"_parameters":[...]} (modes 1/2)
    bool signatureOk = false;              // HMAC over time-text + P verified (modes 1/2)
    std::string json; // the body's JSON text, an object or an array (decoded / decrypted / as sent)
    std::string functitle, functype; // members of that object when present
    // String/number text of a top-level member of json, "" if absent.
    std::string member(const std::string &key) const;
};

// One scripted answer. The answer envelope is {"result":[{...answer element...}]}.
struct Answer {
    int ret = 0;
    std::string msg;
    int retArray = 8;            // 0 object, 8 AES text, 9 Base64 text, other = plain array
    std::string dataJson = "[]"; // rows (or object for 0) as JSON text; empty: no "Data" at all
    std::vector<std::pair<std::string, std::string>> extraMembers; // raw JSON values
    std::string raw; // when not empty: sent exactly as the HTTP body
    int httpStatus = 200;
    static Answer rows(const std::string &json, int retArray = 8);
    static Answer error(int ret, const std::string &msg);
};

using Handler = std::function<Answer(const Received &)>;

enum class Verdict { Accepted, UnknownService, BadSignature, BadPayload };

struct Checked {
    Received received;
    Verdict verdict = Verdict::Accepted;
    Answer refusal; // the answer to send when the verdict is not Accepted
};

struct Inbound {
    std::string method, target, contentType, body;
};

// A signed time more than this far from the server clock is refused, as a replay guard.
constexpr long kTimeWindowSeconds = 300;

Checked checkRequest(const Inbound &in, const Keys &keys, std::time_t now);
std::string encodeAnswer(const Answer &answer, const Keys &keys);
const char *verdictText(Verdict verdict);

// Top-level members of a JSON object as texts (strings unchanged, numbers as written, true,
// false, null as words, nested values as JSON text); empty when the text is not an object.
std::vector<std::pair<std::string, std::string>> memberTexts(const std::string &json);

// Puts the text tokens that stand for a backslash, double quote, single quote and "/" into every
// string value of the JSON text, as the server does before sending rows; nullopt on bad JSON.
std::optional<std::string> withEscapeTokens(const std::string &json);

} // namespace fake
