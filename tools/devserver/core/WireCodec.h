#pragma once
// Byte-level codecs of the application-server protocol, written against OpenSSL so that they
// serve as an oracle for the client's own cipher and encoders.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fake {

std::string base64Encode(std::string_view bytes);
// Strict standard alphabet with "=" padding; nullopt on anything else.
std::optional<std::string> base64Decode(std::string_view text);

// AES-128-ECB over the text plus 1 to 16 zero bytes, returned as Base64. The key text's first
// 16 bytes are the key; a shorter one is zero-filled.
std::string aesEncrypt(std::string_view plain, std::string_view keyText);
// Inverse of aesEncrypt; trailing zero bytes are stripped. nullopt when the text is not Base64
// of whole blocks.
std::optional<std::string> aesDecrypt(std::string_view base64, std::string_view keyText);

std::string hmacSha256Hex(std::string_view key, std::string_view data); // lower-case hex
std::string md5HexUpper(std::string_view bytes);
std::string percentDecode(std::string_view text);
std::vector<std::string> splitText(std::string_view text, char separator);

} // namespace fake
