#include "WireCodec.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/md5.h>

#include <array>
#include <memory>

namespace fake {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int alphabetIndex(char c) {
    const auto pos = kAlphabet.find(c);
    return pos == std::string_view::npos ? -1 : static_cast<int>(pos);
}

std::string hex(const unsigned char *data, size_t size, const char *digits) {
    std::string out;
    out.reserve(size * 2);
    for (size_t i = 0; i < size; ++i) {
        out += digits[data[i] >> 4];
        out += digits[data[i] & 0x0f];
    }
    return out;
}

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Runs AES-128-ECB over whole blocks without OpenSSL padding: the protocol pads with zeros itself.
std::string aesBlocks(const std::string &input, std::string_view keyText, bool encrypt) {
    std::array<unsigned char, 16> key{};
    for (size_t i = 0; i < key.size() && i < keyText.size(); ++i)
        key[i] = static_cast<unsigned char>(keyText[i]);
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    EVP_CipherInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, key.data(), nullptr, encrypt ? 1 : 0);
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    std::string out(input.size() + 16, '\0');
    int written = 0;
    int tail = 0;
    auto *dst = reinterpret_cast<unsigned char *>(out.data());
    EVP_CipherUpdate(ctx.get(), dst, &written,
                     reinterpret_cast<const unsigned char *>(input.data()),
                     static_cast<int>(input.size()));
    EVP_CipherFinal_ex(ctx.get(), dst + written, &tail);
    out.resize(static_cast<size_t>(written + tail));
    return out;
}

} // namespace

std::string base64Encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t n = std::min<size_t>(3, bytes.size() - i);
        unsigned v = 0;
        for (size_t k = 0; k < 3; ++k)
            v = (v << 8) | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        for (size_t k = 0; k < 4; ++k)
            out += k <= n ? kAlphabet[(v >> (18 - 6 * k)) & 0x3f] : '=';
    }
    return out;
}

std::optional<std::string> base64Decode(std::string_view text) {
    if (text.size() % 4 != 0)
        return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        int pads = 0;
        if (i + 4 == text.size() && text[i + 3] == '=')
            pads = text[i + 2] == '=' ? 2 : 1;
        unsigned v = 0;
        for (int k = 0; k < 4; ++k) {
            const int idx = k < 4 - pads ? alphabetIndex(text[i + k]) : 0;
            if (idx < 0)
                return std::nullopt;
            v = (v << 6) | static_cast<unsigned>(idx);
        }
        for (int k = 0; k < 3 - pads; ++k)
            out += static_cast<char>((v >> (16 - 8 * k)) & 0xff);
    }
    return out;
}

std::string aesEncrypt(std::string_view plain, std::string_view keyText) {
    std::string padded(plain);
    padded.append(16 - plain.size() % 16, '\0');
    return base64Encode(aesBlocks(padded, keyText, true));
}

std::optional<std::string> aesDecrypt(std::string_view base64, std::string_view keyText) {
    const auto bytes = base64Decode(base64);
    if (!bytes || bytes->empty() || bytes->size() % 16 != 0)
        return std::nullopt;
    std::string plain = aesBlocks(*bytes, keyText, false);
    while (!plain.empty() && plain.back() == '\0')
        plain.pop_back();
    return plain;
}

std::string hmacSha256Hex(std::string_view key, std::string_view data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char *>(data.data()), data.size(), digest, &size);
    return hex(digest, size, "0123456789abcdef");
}

std::string md5HexUpper(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr);
    return hex(digest, size, "0123456789ABCDEF");
}

std::string percentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    auto hexValue = [](char c) {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const int hi = hexValue(text[i + 1]);
            const int lo = hexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::vector<std::string> splitText(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t pos; (pos = text.find(separator, start)) != std::string_view::npos; start = pos + 1)
        parts.emplace_back(text.substr(start, pos - start));
    parts.emplace_back(text.substr(start));
    return parts;
}

} // namespace fake
