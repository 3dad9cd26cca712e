// Writing a JSON value as UTF-8 text.
//
// This file must not see RAPIDJSON_SSE2: the writer's vector scan copies control characters
// that follow a multi-byte character unescaped, which makes the text invalid JSON.
#include "shared/JsonValue.h"

#ifdef RAPIDJSON_SSE2
#error "the JSON writer is built without the vector scan"
#endif
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

void writeValue(Writer &w, const JsonValue &v) {
    switch (v.type()) {
    case JsonValue::Type::Null:
        w.Null();
        break;
    case JsonValue::Type::Bool:
        w.Bool(v.boolValue());
        break;
    case JsonValue::Type::Number:
        w.RawValue(v.utf8().data(), size_t(v.utf8().size()), rapidjson::kNumberType);
        break;
    case JsonValue::Type::String:
        w.String(v.utf8().data(), rapidjson::SizeType(v.utf8().size()));
        break;
    case JsonValue::Type::Array:
        w.StartArray();
        for (int i = 0; i < v.size(); ++i)
            writeValue(w, v.at(i));
        w.EndArray();
        break;
    case JsonValue::Type::Object:
        w.StartObject();
        for (int i = 0; i < v.size(); ++i) {
            const QByteArray key = v.keyAt(i).toUtf8();
            w.Key(key.constData(), rapidjson::SizeType(key.size()));
            writeValue(w, v.at(i));
        }
        w.EndObject();
        break;
    }
}

} // namespace

QByteArray JsonValue::toJson() const {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writeValue(writer, *this);
    return QByteArray(buffer.GetString(), qsizetype(buffer.GetSize()));
}
