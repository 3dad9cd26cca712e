/*
 * Parses a request's JSON body once and then answers lookups by walking it one path name at a
 * time. Body lookups and presence checks share the same step function, so they agree on what a
 * path reaches. The request is held by reference and must outlive the view.
 */
#include "RequestView.h"

#include "JsonText.h"
#include "WireCodec.h"

#include <charconv>

namespace devserver {
namespace {

// The whole text must be the number: "", "1a" and values too large for size_t give nullopt.
std::optional<size_t> indexOf(const std::string &text) {
    size_t index = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), index);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return index;
}

// In an object a name like "0" is a member name; only in an array is it an index.
const rapidjson::Value *step(const rapidjson::Value &value, const std::string &name) {
    if (value.IsObject()) {
        const auto it = value.FindMember(
            rapidjson::Value(name.c_str(), static_cast<rapidjson::SizeType>(name.size())));
        return it == value.MemberEnd() ? nullptr : &it->value;
    }
    const auto index = indexOf(name);
    if (value.IsArray() && index && *index < value.Size())
        return &value[static_cast<rapidjson::SizeType>(*index)];
    return nullptr;
}

} // namespace

RequestView::RequestView(const fake::Received &request) : request_(request) {
    // Numbers stay as the text they were written in, so 1.50 is not reformatted. A body that fails
    // to parse becomes null, in which no name is found.
    body_.Parse<rapidjson::kParseNumbersAsStringsFlag>(request.json.c_str(), request.json.size());
    if (body_.HasParseError())
        body_.SetNull();
    // A write statement travels as Base64; fixtures match and capture its plain text.
    if (request.function == "APP_Open_Sql" && body("sqltype") == "1")
        plainSql_ = fake::base64Decode(body("sqlstr")).value_or(body("sqlstr"));
}

std::string RequestView::body(const std::string &path) const {
    if (path == "sqlstr" && !plainSql_.empty())
        return plainSql_;
    const rapidjson::Value *value = &body_;
    for (const auto &name : fake::splitText(path, '.'))
        if (!(value = step(*value, name)))
            return {};
    return fake::textOf(*value);
}

// A member that is present with an empty or null value counts too, which body alone cannot tell
// from an absent one.
bool RequestView::has(const std::string &path) const {
    const rapidjson::Value *value = &body_;
    for (const auto &name : fake::splitText(path, '.'))
        if (!(value = step(*value, name)))
            return false;
    return true;
}

std::string RequestView::path(int index) const {
    const auto &suffix = request_.suffix;
    // With three parameters, -1 gives 2, the last one, while -4 gives -1 and so an empty string.
    const long at = index < 0 ? static_cast<long>(suffix.size()) + index : index;
    return at >= 0 && at < static_cast<long>(suffix.size()) ? suffix[static_cast<size_t>(at)]
                                                            : std::string();
}

} // namespace devserver
