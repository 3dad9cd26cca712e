/*
 * Builds signed requests to a server on this machine, sends them with libcurl and decodes the
 * answer. WireClient::send joins the path, packs the body as plain JSON, Base64 or AES text,
 * performs the transfer and hands the raw body to readEnvelope, which fills the decoded fields of
 * the Reply. The crypto helpers come in pairs that undo each other: encryptPayload with
 * decryptData, toBase64 with fromBase64. A client holds just its port and two keys, and send is
 * const and keeps its curl handle local, so calls share no changing state.
 */
#include "WireClient.h"

#include <curl/curl.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <ctime>
#include <memory>
#include <mutex>
#include <vector>

namespace wiretest {
namespace {

// Two digits a byte, the high half first: 47 gives "2f", or "2F" with upper set.
std::string toHex(const unsigned char *p, unsigned n, bool upper) {
    static const char *lo = "0123456789abcdef";
    static const char *up = "0123456789ABCDEF";
    std::string s;
    for (unsigned i = 0; i < n; ++i) {
        s += (upper ? up : lo)[p[i] / 16];
        s += (upper ? up : lo)[p[i] % 16];
    }
    return s;
}

// AES-128 in ECB mode; enc is 1 to encrypt and 0 to decrypt. A key text shorter than 16 bytes is
// filled up with zero bytes, a longer one is cut at 16.
std::string ecb(const std::string &in, std::string_view keyText, int enc) {
    unsigned char key[16] = {};
    keyText.copy(reinterpret_cast<char *>(key), 16);
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    EVP_CipherInit_ex(ctx, EVP_aes_128_ecb(), nullptr, key, nullptr, enc);
    // OpenSSL's own padding is off because the protocol pads with zeros, so the input must be a
    // whole number of 16-byte blocks; encryptPayload pads to that and decryptData checks for it.
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    std::vector<unsigned char> out(in.size() + 32);
    int n1 = 0, n2 = 0;
    EVP_CipherUpdate(ctx, out.data(), &n1, reinterpret_cast<const unsigned char *>(in.data()),
                     int(in.size()));
    EVP_CipherFinal_ex(ctx, out.data() + n1, &n2);
    EVP_CIPHER_CTX_free(ctx);
    return std::string(reinterpret_cast<char *>(out.data()), size_t(n1 + n2));
}

// Path segments travel percent-encoded; "/" stays a separator between parameters.
std::string encodePath(std::string_view text) {
    CURL *curl = curl_easy_init();
    std::string out;
    size_t start = 0;
    while (true) {
        const size_t pos = text.find('/', start);
        const std::string_view seg =
            text.substr(start, pos == std::string_view::npos ? pos : pos - start);
        char *esc = curl_easy_escape(curl, seg.data(), int(seg.size()));
        out += esc;
        curl_free(esc);
        if (pos == std::string_view::npos)
            break;
        out += '/';
        start = pos + 1;
    }
    curl_easy_cleanup(curl);
    return out;
}

// The text as a JSON string, quotes included, with quotes, backslashes and control characters
// escaped.
std::string jsonString(const std::string &text) {
    rapidjson::StringBuffer sb;
    rapidjson::Writer<rapidjson::StringBuffer> w(sb);
    w.String(text.c_str(), rapidjson::SizeType(text.size()));
    return sb.GetString();
}

// curl may deliver one body in several pieces, so this appends. Returning a count other than the
// one received would make curl abort the transfer.
size_t collect(char *p, size_t size, size_t n, void *user) {
    static_cast<std::string *>(user)->append(p, size * n);
    return size * n;
}

// Takes a number written either as 8 or as "8"; an empty string or another JSON type gives the
// fallback.
int intOf(const rapidjson::Value &v, int fallback) {
    if (v.IsInt())
        return v.GetInt();
    if (v.IsString() && v.GetStringLength() > 0)
        return std::atoi(v.GetString());
    return fallback;
}

// Decodes r.body into the other fields. A body without the expected shape leaves them at their
// defaults, with envelope false.
void readEnvelope(Reply &r, const std::string &cipherKey) {
    rapidjson::Document doc;
    doc.Parse(r.body.c_str());
    if (doc.HasParseError() || !doc.IsObject() || !doc.HasMember("result") ||
        !doc["result"].IsArray() || doc["result"].Empty() || !doc["result"][0].IsObject())
        return;
    const auto &e = doc["result"][0];
    r.envelope = true;
    if (e.HasMember("Ret"))
        r.ret = intOf(e["Ret"], -9999);
    if (e.HasMember("Msg") && e["Msg"].IsString())
        r.msg = e["Msg"].GetString();
    // Read before "Data", because its value chooses how "Data" is decoded.
    if (e.HasMember("RetArray"))
        r.retArray = intOf(e["RetArray"], -1);
    if (!e.HasMember("Data"))
        return;
    const auto &data = e["Data"];
    // 8 marks encrypted text and 9 plain Base64. Text that fails to decode yields a visible marker
    // instead of an empty string, so a test can tell it from absent data.
    if (r.retArray == 8 && data.IsString())
        r.data = decryptData(data.GetString(), cipherKey).value_or("<undecryptable>");
    else if (r.retArray == 9 && data.IsString())
        r.data = fromBase64(data.GetString()).value_or("<not base64>");
    else {
        // Other data is written back as compact JSON, so a string keeps its quotes here.
        rapidjson::StringBuffer sb;
        rapidjson::Writer<rapidjson::StringBuffer> w(sb);
        data.Accept(w);
        r.data = sb.GetString();
    }
}

} // namespace

std::string toBase64(std::string_view bytes) {
    // Four characters for every three bytes begun, plus one for the NUL that EVP_EncodeBlock
    // writes: 16 bytes need 24 + 1. The returned length leaves the NUL out, and the resize drops
    // it.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n =
        EVP_EncodeBlock(reinterpret_cast<unsigned char *>(out.data()),
                        reinterpret_cast<const unsigned char *>(bytes.data()), int(bytes.size()));
    out.resize(size_t(n));
    return out;
}

std::optional<std::string> fromBase64(std::string_view text) {
    if (text.size() % 4 != 0)
        return std::nullopt;
    std::string out(text.size() / 4 * 3 + 1, '\0');
    const int n =
        EVP_DecodeBlock(reinterpret_cast<unsigned char *>(out.data()),
                        reinterpret_cast<const unsigned char *>(text.data()), int(text.size()));
    if (n < 0)
        return std::nullopt;
    // EVP_DecodeBlock counts the bytes that "=" stands for as decoded zeros. "TQ==" returns 3, and
    // taking off the two pads leaves the single byte "M".
    size_t pads = 0;
    while (pads < text.size() && text[text.size() - 1 - pads] == '=')
        ++pads;
    out.resize(size_t(n) - pads);
    return out;
}

std::string encryptPayload(std::string_view json, std::string_view key) {
    std::string padded(json);
    // Adds 1 to 16 zero bytes: 20 bytes get 12, and a text of exactly 16 gets a whole further
    // block. At least one NUL therefore follows the JSON, which is where decryptData cuts.
    padded.append(16 - json.size() % 16, '\0');
    return toBase64(ecb(padded, key, 1));
}

std::optional<std::string> decryptData(std::string_view text, std::string_view key) {
    const auto bytes = fromBase64(text);
    if (!bytes || bytes->size() % 16 != 0)
        return std::nullopt;
    std::string plain = ecb(*bytes, key, 0);
    // Cuts at the first NUL; without one, find gives npos and the whole text stays.
    return plain.substr(0, plain.find('\0'));
}

std::string signHex(std::string_view key, std::string_view text) {
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned n = 0;
    HMAC(EVP_sha256(), key.data(), int(key.size()),
         reinterpret_cast<const unsigned char *>(text.data()), text.size(), md, &n);
    return toHex(md, n, false);
}

std::string md5Upper(std::string_view text) {
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned n = 0;
    EVP_Digest(text.data(), text.size(), md, &n, EVP_md5(), nullptr);
    return toHex(md, n, true);
}

WireClient::WireClient(int port, std::string signKey, std::string cipherKey)
    : port_(port), signKey_(std::move(signKey)), cipherKey_(std::move(cipherKey)) {
    // curl's lazy global set-up is not thread-safe; tests send from several threads.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_ALL); });
}

Reply WireClient::send(const Call &call) const {
    // Keys set in the call replace the client's own for this call, and the same cipher key later
    // decrypts the reply.
    const std::string signKey = call.signKey.empty() ? signKey_ : call.signKey;
    const std::string cipherKey = call.cipherKey.empty() ? cipherKey_ : call.cipherKey;
    // Taken once, so that the time in the path and the time under the signature are the same.
    const std::string time = std::to_string(std::time(nullptr) + call.clockOffset);
    std::string suffix = call.timed ? std::string(kClientAddress) + "/" + time : std::string();
    if (!call.suffix.empty())
        suffix += (suffix.empty() ? "" : "/") + call.suffix;
    std::string url = "http://127.0.0.1:" + std::to_string(port_) + "/datasnap/rest/" +
                      call.service + "/" + call.function +
                      (suffix.empty() ? "" : "/" + encodePath(suffix));

    std::string body, contentType;
    if (!call.bodyJson.empty() && call.mode == 0) {
        body = call.bodyJson;
        contentType = "Content-Type: application/json";
    } else if (!call.bodyJson.empty()) {
        // Base64 and hex digits hold nothing that JSON must escape, so both go in as they are,
        // while extra goes through jsonString. The signature covers the time directly followed by
        // the encoded payload, not extra.
        const std::string p =
            call.mode == 1 ? toBase64(call.bodyJson) : encryptPayload(call.bodyJson, cipherKey);
        body = "{\"_parameters\":[\"" + p + "\",\"" + signHex(signKey, time + p) + "\"";
        if (!call.extra.empty())
            body += "," + jsonString(call.extra);
        body += "]}";
        contentType = "Content-Type: text/plain";
    }

    Reply r;
    CURL *curl = curl_easy_init();
    curl_slist *headers =
        contentType.empty() ? nullptr : curl_slist_append(nullptr, contentType.c_str());
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // Keeps a proxy set in the environment from catching requests to the local server.
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 20L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &r.body);
    // Headers exist exactly when there is a body. CURLOPT_POSTFIELDS makes the request a POST and
    // does not copy the text, so body must live until the transfer is over.
    if (headers) {
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, long(body.size()));
    }
    // On a failed transfer status stays 0, which tells it from an HTTP error status.
    if (curl_easy_perform(curl) == CURLE_OK)
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    readEnvelope(r, cipherKey);
    return r;
}

Reply WireClient::app(const std::string &function, const std::string &userId,
                      const std::string &params) const {
    Call call;
    call.function = function;
    // The client address is put in front by hand here, without a time; a timed call would add the
    // address again.
    call.timed = false;
    call.suffix = std::string(kClientAddress) + "/" + userId + (params.empty() ? "" : "/" + params);
    return send(call);
}

} // namespace wiretest
