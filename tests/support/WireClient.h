#pragma once
// A tiny client of the application-server protocol for the server's own tests, written apart
// from the server code (OpenSSL + libcurl) so that the two check each other.
#include <optional>
#include <string>
#include <string_view>

namespace wiretest {

std::string toBase64(std::string_view bytes);
std::optional<std::string> fromBase64(std::string_view text);
std::string encryptPayload(std::string_view json, std::string_view key); // zero padding, Base64
std::optional<std::string> decryptData(std::string_view text, std::string_view key);
std::string signHex(std::string_view key, std::string_view text); // HMAC-SHA256, lower hex
std::string md5Upper(std::string_view text);

struct Call {
    std::string service = "TResult_ServerMethods1";
    std::string function;
    std::string suffix;    // the caller's own path parameters, joined by "/", each one encoded here
    std::string bodyJson;  // empty: no body (GET)
    int mode = 2;          // 0 plain JSON, 1 Base64 payload, 2 AES payload
    std::string extra;     // third element of the parameter array
    bool timed = true;     // client address and Unix time in front of the suffix
    long clockOffset = 0;  // seconds added to the clock
    std::string signKey;   // empty: the client's own key
    std::string cipherKey; // empty: the client's own key
};

struct Reply {
    long status = 0;       // HTTP status; 0 when nothing answered
    bool envelope = false; // the body was {"result":[{...}]}
    int ret = -9999;
    std::string msg;
    int retArray = -1;
    std::string data; // "Data" decoded per "RetArray" back to JSON text; "" when absent
    std::string body;
};

class WireClient {
public:
    WireClient(int port, std::string signKey, std::string cipherKey);
    Reply send(const Call &call) const;
    // A path-parameter call: GET with the client address, the user id and the parameters.
    Reply app(const std::string &function, const std::string &userId,
              const std::string &params) const;

    static constexpr const char *kClientAddress = "127.0.0.1|WIN32";

private:
    int port_;
    std::string signKey_, cipherKey_;
};

} // namespace wiretest
