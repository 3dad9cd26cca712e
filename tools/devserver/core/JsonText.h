#pragma once
// JSON values as the texts that routes and fixtures compare: strings unchanged, everything else
// (numbers as written when parsed as strings, true, false, null, nested values) as JSON text.
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <string>

namespace fake {

inline std::string jsonText(const rapidjson::Value &value) {
    rapidjson::StringBuffer sb;
    rapidjson::Writer<rapidjson::StringBuffer> w(sb);
    value.Accept(w);
    return {sb.GetString(), sb.GetSize()};
}

inline std::string textOf(const rapidjson::Value &value) {
    return value.IsString() ? std::string(value.GetString(), value.GetStringLength())
                            : jsonText(value);
}

} // namespace fake
